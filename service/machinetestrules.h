#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// The rules of the machine tests' fields.
namespace machinetests {

// A weight as the board sends it, shown with the weight multiplier: unchanged below 2,
// otherwise times it with at least 4 digits ("0000" for a text that is no number; empty
// stays empty).
QString scaledWeight(const QString& received, int xmoltiply);
// A tare of the memorised-net test: times the multiplier when above 0, in 4 characters.
QString tareWeight(const QString& received, int xmoltiply);
// The limit the empty-cup test shows for a spinner position, and the one it sends.
QString emptyCupLimitShown(int position, int xmoltiply);
QByteArray emptyCupLimitSent(const QString& shown, int xmoltiply);
// An empty-cup value as shown: as received below 2, otherwise its sign and the scaled rest.
QString emptyCupValue(const QString& received, int xmoltiply);
// The commands of the magnet test when "Inizio" is pressed in a group (1 dynamic,
// 2 static) for an exit: U000 first when the group changes.
QList<QByteArray> magnetCommands(int& currentGroup, int group, int exit);
// The tare table's request for n cups: "001" and n in 3 digits; n capped at 512.
QByteArray tareTableRequest(int cups);
constexpr int kMaxCups = 512;

}  // namespace machinetests
