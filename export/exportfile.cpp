/*
 * Names and claims the per-lot export files: nextName steps an eight-digit "ddhhmmss" name on by
 * one second, and claim renames the lot's written partial file to the first free name from `base`
 * on. It never replaces a file, and it takes a name that already holds the same bytes as the lot's
 * own.
 */
#include "export/exportfile.h"

#include <QCoreApplication>
#include <cerrno>
#include <cstring>
#include <optional>

#include "base/rawfile.h"
#include "base/words.h"

namespace exportfile {

namespace {
Words say(const char* s) { return Words::of("LotExport", s); }
}  // namespace

QString nextName(const QString& name) {
  // The name must be eight characters that parse as an integer, so non-digits and other lengths
  // fall to the plain counter below.
  bool ok = name.size() == 8;
  const int v = ok ? name.toInt(&ok) : 0;
  int d = v / 1000000, h = v / 10000 % 100, m = v / 100 % 100, s = v % 100;
  // A name that is not a valid day and time steps as a plain counter: "12345678" (hour 34) gives
  // "12345679", "99999999" wraps to "00000000", and a non-number gives "00000000".
  if (!ok || v < 0 || d < 1 || d > 31 || h > 23 || m > 59 || s > 59) {
    // Not a name of the close's own form: the next number of eight digits.
    return QString::number(ok && v >= 0 ? (v + 1) % 100000000 : 0).rightJustified(8, QLatin1Char('0'));
  }
  // The carries run from seconds up to the day: "05235959" gives "06000000", and "31235959" gives
  // "01000000".
  if (++s == 60) {
    s = 0;
    if (++m == 60) {
      m = 0;
      if (++h == 24) {
        h = 0;
        if (++d == 32) d = 1;
      }
    }
  }
  return QString::asprintf("%02d%02d%02d%02d", d, h, m, s);
}

Result<QString> claim(const QString& partial, const QDir& dir, const QString& base) {
  std::optional<QByteArray> mine;
  QString name = base;
  for (int tried = 0; tried < kNamesTried; ++tried, name = nextName(name)) {
    const QString file = name + QStringLiteral(".txt");
    // A non-zero result is the system's error number; only EEXIST, meaning the name is taken,
    // moves on to compare and try the next name.
    const int error = rawfile::renameNoReplace(partial, dir.filePath(file));
    if (error == 0) return file;
    if (error != EEXIST)
      return Result<QString>::fail(say(QT_TRANSLATE_NOOP("LotExport", "Il file %1 non è stato scritto: %2"))
                                       .arg(QDir::toNativeSeparators(dir.filePath(file)), QString::fromLocal8Bit(std::strerror(error))));
    int readError = 0;
    // The lot's bytes are read only at the first taken name, then reused for every later
    // comparison.
    if (!mine) mine = rawfile::readWhole(partial, readError);
    if (!mine)
      return Result<QString>::fail(say(QT_TRANSLATE_NOOP("LotExport", "Il file %1 non è stato scritto: %2"))
                                       .arg(QDir::toNativeSeparators(partial), QString::fromLocal8Bit(std::strerror(readError))));
    const std::optional<QByteArray> there = rawfile::readWhole(dir.filePath(file), readError);
    // A target that cannot be read, or whose bytes differ, counts as someone else's file, and the
    // loop tries the next name.
    if (there && *there == *mine) {
      QFile::remove(partial);
      return file;
    }
  }
  return Result<QString>::fail(say(QT_TRANSLATE_NOOP("LotExport", "Nessun nome libero per il file della bolla da %1.txt in %2"))
                                   .arg(base, QDir::toNativeSeparators(dir.absolutePath())));
}

}  // namespace exportfile
