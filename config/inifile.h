#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <optional>

#include "base/result.h"

// A settings file in INI form: bracketed section names, one "name=value" entry per line.
// Writing keeps every other section, entry and comment of an existing file as it was.
namespace inifile {

struct Write {
  QString section;
  QString name;
  QString value;
};

// Applies the writes to the file (created when missing); the failure says why the file
// could not be read or written (then it is as it was). Single-byte text, CR LF line ends.
Status writeEntries(const QString& path, const QList<Write>& writes);

// The value of one entry, or nothing (also when the file cannot be read: its reader takes
// its default).
std::optional<QString> readEntry(const QString& path, const QString& section, const QString& name);

}  // namespace inifile
