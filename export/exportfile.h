#pragma once

#include <QDir>
#include <QString>

#include "base/result.h"

// The per-lot files the host computer takes from the export folder: "ddhhnnss.txt", the
// second the lot was closed. The host's reader takes every ".txt" of the folder and removes
// it once read; a name still there is a lot the host has not taken.
namespace exportfile {

// The name after `name` when that one is taken: the next second of the same eight-digit
// form ("05235959" then "06000000", the 31st then the 1st).
QString nextName(const QString& name);

// Gives the lot's written file `partial` the first ".txt" name from `base` on that no file
// holds, never replacing one (another station sharing the folder, a clock that repeats a
// second, a lot a month ago at the same second): the name taken. A name that already holds
// exactly this lot's line is the lot's own (its close renamed it, then was ended before it
// noted so): taken as it is. A failure when the file could not be renamed; `partial` stays.
Result<QString> claim(const QString& partial, const QDir& dir, const QString& base);

// How many names are tried before the export is told as impossible (an hour of seconds).
inline constexpr int kNamesTried = 3600;

}  // namespace exportfile
