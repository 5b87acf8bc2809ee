/*
 * Converts the test values between the board's units and the shown ones through the weight
 * multiplier, and builds the magnet and tare-table commands.
 */
#include "service/machinetestrules.h"

#include "base/text.h"

namespace machinetests {

QString scaledWeight(const QString& received, int m) {
  if (m < 2) return received;
  if (received.isEmpty()) return received;
  const auto v = text::strictInt(received.trimmed());
  // "0150" with multiplier 3 gives "0450".
  return QString::number(v ? static_cast<qint64>(*v) * m : 0).rightJustified(4, QLatin1Char('0'));
}

QString tareWeight(const QString& received, int m) {
  const qint64 v = text::lenientInt(received);
  return QString::number(m > 0 ? v * m : v).rightJustified(4);
}

QString emptyCupLimitShown(int position, int m) {
  return QString::number(m > 0 ? position * m : position).rightJustified(3, QLatin1Char('0'));
}

QByteArray emptyCupLimitSent(const QString& shown, int m) {
  // The validated limit in its 3 digits, never the raw text.
  int v = std::max(0, text::lenientInt(shown));
  if (m > 0) v /= m;
  // Shown "300" with multiplier 2 sends "150"; a negative value sends "000", and any result is
  // capped at "999".
  return QByteArray::number(std::min(v, 999)).rightJustified(3, '0');
}

QString emptyCupValue(const QString& received, int m) {
  if (m < 2 || received.isEmpty()) return received;
  // The first character is the sign: "+0012" with multiplier 2 shows "+0024".
  return received.left(1) + scaledWeight(received.mid(1), m);
}

QList<QByteArray> magnetCommands(int& current, int group, int exit) {
  QList<QByteArray> out;
  if (current != group) {
    out << "U000";
    current = group;
  }
  out << "U" + QByteArray::number(group) + QByteArray::number(exit).rightJustified(2, '0');
  return out;
}

QByteArray tareTableRequest(int cups) {
  // 600 cups ask for "001512", and 0 cups ask for "001001".
  return "001" + QByteArray::number(std::clamp(cups, 1, kMaxCups) % 1000).rightJustified(3, '0');
}

}  // namespace machinetests
