// The reject unit's replies: "---" and fixed fields when a command worked, "E" and a
// two-digit code when it did not. A reply parses into values in range or is refused.
#include "fuzzsupport.h"
#include "reject/clKestin.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray reply = fuzz::bytes(data, size);
  const QString shown = QString::fromLatin1(reply.toPercentEncoding());
  const kestin::Reply r = kestin::parse(reply);
  switch (r.kind) {
    case kestin::Reply::Ok:
      FUZZ_CHECK(reply.startsWith("---") && reply.endsWith('\r'), shown);
      FUZZ_CHECK(r.body == reply.mid(3, reply.size() - 4), shown);
      break;
    case kestin::Reply::Error:
      FUZZ_CHECK(r.errorCode >= 0 && r.errorCode < kestin::kErrorCodes, shown);
      break;
    case kestin::Reply::Bad:
      FUZZ_CHECK(r.body.isEmpty(), shown);
      break;
  }
  if (const auto s = kestin::status(r)) {
    FUZZ_CHECK(r.kind == kestin::Reply::Ok, shown);
    FUZZ_CHECK(s->firstTimeMs >= 0 && s->firstTimeMs <= 99900 && s->secondTimeMs >= 0 && s->secondTimeMs <= 99900, shown);
    FUZZ_CHECK(s->active >= 0 && s->active <= 9 && s->state >= 0 && s->state <= 9, shown);
  }
  const auto parts = kestin::weightParts(r);
  if (parts) FUZZ_CHECK(parts->first >= 0 && parts->first <= 99999999 && parts->second >= 0 && parts->second <= 99999999, shown);
  const auto d = kestin::decimals(r);
  if (d) FUZZ_CHECK(*d >= 0 && *d <= 3, shown);
  if (parts && d) {
    const auto grams = kestin::weightGrams(parts->first, parts->second, *d);
    FUZZ_CHECK(grams && *grams >= 0, shown);
  }
  return 0;
}
