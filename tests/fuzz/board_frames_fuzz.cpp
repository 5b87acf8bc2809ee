// The board's streams of the service tests, as the readers cut and read them: a frame is its
// letter through the first CR after it, and its fields come only from inside it. The
// oscilloscope's trace frames go on into its drawing, as in the window.
#include <fuzzer/FuzzedDataProvider.h>

#include "fuzzsupport.h"
#include "link/testreaders.h"
#include "service/oscilloscopemodel.h"

namespace {

constexpr char kLetters[] = {'O', 'N', 'P', 'S', 'T'};

void readFrame(char letter, const QByteArray& frame) {
  const QString shown = QString::fromLatin1(frame.toPercentEncoding());
  switch (letter) {
    case 'O': {
      if (const auto t = frames::trace(frame)) {
        FUZZ_CHECK(t->frame == frame, shown);
        std::array<int, OscilloscopeModel::kSamples> samples{};
        for (int k = 0; k < OscilloscopeModel::kSamples; ++k) {
          FUZZ_CHECK(t->samples[k].size() == 4 && !t->samples[k].contains(QLatin1Char('\r')), shown);
          samples[k] = oscilloscope::sampleValue(t->samples[k]);
        }
        // The phase shift the window allows (-99 to 99), taken from the cup to vary it.
        const int shift = oscilloscope::sampleValue(t->cup) % 100;
        const int start = oscilloscope::sampleValue(t->minimum), end = oscilloscope::sampleValue(t->maximum);
        (void)oscilloscope::draw(samples, shift, start, end);
      }
      break;
    }
    case 'N':
      if (const auto e = frames::emptyCup(frame)) FUZZ_CHECK(!e->value.contains(QLatin1Char('\r')), shown);
      break;
    case 'P':
      break;
    case 'S':
      if (const auto m = frames::memorised(frame)) {
        FUZZ_CHECK(m->line >= 1 && m->line <= 4, shown);
        for (int v : {m->cup, m->tare, m->net}) FUZZ_CHECK(v > -10000 && v < 10000, shown);
      }
      break;
    case 'T':
      if (const auto e = frames::encoder(frame))
        for (int v : *e) FUZZ_CHECK(v > -10000 && v < 10000, shown);
      break;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider in(data, size);
  const char letter = in.PickValueInArray(kLetters);
  // The stream arrives in reads of any size, as the line hands them over.
  QByteArray buffer;
  int taken = 0;
  while (in.remaining_bytes() > 0) {
    const std::string chunk = in.ConsumeRandomLengthString(700);
    buffer.append(chunk.data(), static_cast<qsizetype>(chunk.size()));
    while (const auto frame = frames::take(buffer, letter)) {
      const QString shown = QString::fromLatin1(frame->toPercentEncoding());
      FUZZ_CHECK(frame->size() >= 2 && frame->front() == letter && frame->back() == '\r', shown);
      FUZZ_CHECK(frame->indexOf('\r') == frame->size() - 1, shown);
      readFrame(letter, *frame);
      ++taken;
    }
    // What stays is bounded by what came: the reader caps its buffer on top of this.
    FUZZ_CHECK(buffer.size() <= static_cast<qsizetype>(size), QString());
  }
  // The whole-number fields of any text.
  const int v = frames::wholeValue(buffer);
  (void)v;
  (void)taken;
  return 0;
}
