// The barcode scanner's bytes, in reads of any size, cut into lines: every line is whole
// (no line end inside, never empty), and the text kept while no line end comes is bounded.
#include <fuzzer/FuzzedDataProvider.h>

#include "fuzzsupport.h"
#include "link/tpolling.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider in(data, size);
  AuxLineCutter cutter;
  QByteArray fed;
  while (in.remaining_bytes() > 0) {
    const std::string chunk = in.ConsumeRandomLengthString(64);
    const QByteArray bytes(chunk.data(), static_cast<qsizetype>(chunk.size()));
    const bool discarded = cutter.feed(bytes);
    fed += bytes;
    FUZZ_CHECK(cutter.pending().size() <= AuxLineCutter::kPendingCap, QString());
    FUZZ_CHECK(discarded == (cutter.pending().size() == AuxLineCutter::kPendingCap && discarded), QString());
    // What is pending is always the tail of what came, the oldest part gone first.
    FUZZ_CHECK(fed.endsWith(cutter.pending()), QString());
    // The reader takes at most one line a pass.
    const int takes = in.ConsumeIntegralInRange(0, 2);
    for (int i = 0; i < takes; ++i) {
      const auto line = cutter.takeLine();
      if (!line) break;
      FUZZ_CHECK(!line->isEmpty(), QString());
      FUZZ_CHECK(!line->contains(QLatin1Char('\r')) && !line->contains(QLatin1Char('\n')), *line);
    }
  }
  while (const auto line = cutter.takeLine())
    FUZZ_CHECK(!line->isEmpty() && !line->contains(QLatin1Char('\r')) && !line->contains(QLatin1Char('\n')), *line);
  // Whatever stays holds no line end that would end a non-empty line.
  const QByteArray rest = cutter.pending();
  for (qsizetype i = 0; i < rest.size(); ++i)
    FUZZ_CHECK(rest[i] != '\r' && rest[i] != '\n', QString::fromLatin1(rest.toPercentEncoding()));
  return 0;
}
