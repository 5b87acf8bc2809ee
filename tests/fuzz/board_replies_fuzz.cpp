// The board's replies to the station's requests: status, totals, model, the four values and
// the cup tare table. A reply either has its layout and parses into values in range, or is
// refused; the parsers never read outside the reply.
#include <fuzzer/FuzzedDataProvider.h>

#include <memory>

#include "fuzzsupport.h"
#include "link/cSelvik.h"

namespace {

bool digitsOnly(const QString& s) {
  for (QChar c : s)
    if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
  return !s.isEmpty();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider in(data, size);
  // The tare request's payload (first cup, number of cups) travels with the reply.
  const QByteArray payload = QByteArray::fromStdString(in.ConsumeBytesAsString(6));
  const std::string rest = in.ConsumeRemainingBytesAsString();
  // The reply alone in a buffer of its own size, so a read past it is caught.
  const QByteArray reply(rest.data(), static_cast<qsizetype>(rest.size()));
  const QString shown = QString::fromLatin1(reply.toPercentEncoding());

  if (cSelvik::validStatus(reply)) {
    const rcStateMachine s = cSelvik::parseStatus(reply);
    FUZZ_CHECK(s.state.size() == 1 && s.state[0] >= QLatin1Char('0') && s.state[0] <= QLatin1Char('5'), shown);
    FUZZ_CHECK(s.program.size() == 2 && digitsOnly(s.program), shown);
    FUZZ_CHECK(s.cadence.size() == 3 && digitsOnly(s.cadence), shown);
    FUZZ_CHECK(s.cup.size() == 3 && digitsOnly(s.cup), shown);
  } else {
    (void)cSelvik::parseStatus(reply);
  }

  const rcRichiestaTotali totals = cSelvik::parseTotals(reply);
  if (cSelvik::validTotals(reply)) {
    for (const QString& v : totals.classValue) {
      FUZZ_CHECK(v.size() == 8, shown);
      FUZZ_CHECK(digitsOnly(v.trimmed()), shown);
    }
  }

  const int model = cSelvik::modelFromReply(reply);
  if (cSelvik::validModel(reply)) FUZZ_CHECK(model >= 0 && model <= 10, QStringLiteral("model %1 from %2").arg(model).arg(shown));
  (void)cSelvik::modelSuffix(model);

  const rcTestCelle cells = cSelvik::parseFour(reply);
  for (const QString& v : cells.values) FUZZ_CHECK(v.size() <= 4 && !v.contains(QLatin1Char('\r')), shown);

  auto table = std::make_unique<rcTestTaraTazza>();
  cSelvik::parseTareTable(reply, payload, *table);
  for (const QString& t : table->tare) FUZZ_CHECK(t.size() <= 4, shown);
  return 0;
}
