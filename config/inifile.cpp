/*
 * Reads and rewrites INI text files line by line. writeEntries loads the lines, applies each write
 * in order to that list, then saves it through QSaveFile as Latin-1 text with CR LF ends.
 * readEntry scans the same lines without changing the file. Section and entry names are matched
 * without regard to case.
 */
#include "config/inifile.h"

#include "base/rawfile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>

namespace inifile {

namespace {

// A sentence of the settings files', in the operator's language and in the station's own.
Words say(const char* source) { return Words::of("inifile", source); }

// A bracketed line gives its trimmed name, so "  [Porte] " gives "Porte"; any other line, and
// "[]", gives an empty string and counts as no header.
QString sectionOf(const QString& line) {
  const QString t = line.trimmed();
  if (t.startsWith(QLatin1Char('[')) && t.endsWith(QLatin1Char(']')))
    return t.mid(1, t.size() - 2).trimmed();
  return {};
}

bool isEntry(const QString& line, const QString& name) {
  const int eq = line.indexOf(QLatin1Char('='));
  // eq > 0 rejects a line that starts with '='; the name is trimmed, so " Com =3" matches "com".
  return eq > 0 && line.left(eq).trimmed().compare(name, Qt::CaseInsensitive) == 0;
}

// The file's lines; a missing file has none, one that cannot be read gives the reason.
Result<QStringList> readLines(const QString& path) {
  QFile file(path);
  if (!file.exists()) return QStringList();
  if (!file.open(QIODevice::ReadOnly)) return Result<QStringList>::fail(file.errorString());
  // Latin-1 maps each byte to one character, so any file decodes; the CR of a CR LF line is
  // chopped below.
  QStringList lines = QString::fromLatin1(file.readAll()).split(QLatin1Char('\n'));
  for (QString& l : lines)
    if (l.endsWith(QLatin1Char('\r'))) l.chop(1);
  // A final newline leaves an empty last piece; dropping it keeps each rewrite from adding a blank
  // line.
  if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
  return lines;
}

}  // namespace

Status writeEntries(const QString& path, const QList<Write>& writes) {
  const Result<QStringList> read = readLines(path);
  if (!read.ok())
    return Status::fail(say(QT_TRANSLATE_NOOP("inifile", "Impossibile leggere %1: %2")).arg(path, read.error()),
                        read.error());
  QStringList lines = *read;

  for (const Write& w : writes) {
    int sectionStart = -1;
    for (int i = 0; i < lines.size(); ++i) {
      // Only the first section with the name is used; a later duplicate is never changed.
      if (sectionOf(lines[i]).compare(w.section, Qt::CaseInsensitive) == 0) {
        sectionStart = i;
        break;
      }
    }
    const QString entry = w.name + QLatin1Char('=') + w.value;
    if (sectionStart < 0) {
      // A blank line separates the new section from what comes before, unless one is already
      // there.
      if (!lines.isEmpty() && !lines.last().isEmpty()) lines << QString();
      lines << QLatin1Char('[') + w.section + QLatin1Char(']') << entry;
      continue;
    }
    int end = sectionStart + 1;
    bool replaced = false;
    // The scan stops at the next header, so end is that header's index or the line count.
    for (; end < lines.size() && sectionOf(lines[end]).isEmpty(); ++end) {
      if (isEntry(lines[end], w.name)) {
        lines[end] = entry;
        replaced = true;
        break;
      }
    }
    if (replaced) continue;
    // Insert after the last non-blank line of the section.
    int at = end;
    while (at > sectionStart + 1 && lines[at - 1].trimmed().isEmpty()) --at;
    // For "[A]", "x=1", "", "[B]": end is 3, at steps back to 2, and the entry goes after "x=1".
    lines.insert(at, entry);
  }

  QSaveFile file(path);
  const auto failed = [&] {
    return Status::fail(say(QT_TRANSLATE_NOOP("inifile", "Impossibile scrivere %1: %2")).arg(path, file.errorString()),
                        file.errorString());
  };
  if (!file.open(QIODevice::WriteOnly)) return failed();
  file.write((lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1());
  // If writing or committing fails, the file on disk stays as it was.
  if (!file.commit()) return failed();
  // The new name on the disk too: a power cut after the save leaves the new file.
  (void)rawfile::syncFolder(QFileInfo(path).absolutePath());
  return {};
}

std::optional<QString> readEntry(const QString& path, const QString& section, const QString& name) {
  const QStringList lines = readLines(path).value_or(QStringList());
  bool inSection = false;
  for (const QString& line : lines) {
    const QString s = sectionOf(line);
    if (!s.isEmpty()) {
      // Every header resets inSection, so duplicate sections of the name are all searched, unlike
      // writeEntries.
      inSection = s.compare(section, Qt::CaseInsensitive) == 0;
      continue;
    }
    // The value is everything after the first '=', untrimmed: "n= 5" gives " 5".
    if (inSection && isEntry(line, name)) return line.mid(line.indexOf(QLatin1Char('=')) + 1);
  }
  return std::nullopt;
}

}  // namespace inifile
