#pragma once

#include <QString>

class SettingsStore;

// The name this station goes by in an archive it shares with other stations: its own lot
// in progress, remembered program and close in progress are kept under it. The text
// "stazione" of the section "databases" when set, otherwise the machine's host name.
// At most 40 characters, the width of the column that keeps it.
namespace station {
constexpr int kNameWidth = 40;
QString name(const SettingsStore& store);
}  // namespace station
