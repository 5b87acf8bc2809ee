/*
 * Writes and reads small files by laying new bytes over the start of what the file already holds,
 * so a file never gets shorter. contentAfter builds the merged content. writeAtStart puts it in
 * place in one call. prepare writes it to pendingPath, and a later install moves it over the file,
 * so prepare must come first for the same path. Each failure comes back as a translated text that
 * names the path and the system's error.
 */
#include "base/sidefile.h"

#include <QCoreApplication>
#include <QFile>
#include <cerrno>
#include <cstring>

#include "base/rawfile.h"

namespace sidefile {

namespace {
QString cannotWrite(const QString& path, int error) {
  return QCoreApplication::translate("sidefile", "Impossibile scrivere il file %1: %2")
      .arg(path, QString::fromLocal8Bit(std::strerror(error)));
}
}  // namespace

std::optional<QString> contentAfter(const QString& path, const QByteArray& bytes, QByteArray& content) {
  int error = 0;
  const std::optional<QByteArray> old = rawfile::readWhole(path, error);
  // A missing file (ENOENT) is no failure: the content is then just `bytes`. Any other read error
  // stops before anything is written.
  if (!old && error != ENOENT) return cannotWrite(path, error);
  content = bytes;
  // Example: the file holds 10 bytes and `bytes` is 4, so the content is the 4 new bytes plus the
  // old bytes 4 to 9, still 10 in all.
  if (old && old->size() > bytes.size()) content += old->sliced(bytes.size());
  return std::nullopt;
}

std::optional<QString> writeAtStart(const QString& path, const QByteArray& bytes) {
  QByteArray content;
  if (auto error = contentAfter(path, bytes, content)) return error;
  if (const int error = rawfile::replaceWhole(path, content)) return cannotWrite(path, error);
  return std::nullopt;
}

std::optional<QString> prepare(const QString& path, const QByteArray& bytes) {
  QByteArray content;
  if (auto error = contentAfter(path, bytes, content)) return error;
  if (const int error = rawfile::writeSynced(pendingPath(path), content, rawfile::target(path)))
    return cannotWrite(pendingPath(path), error);
  return std::nullopt;
}

std::optional<QString> install(const QString& path) {
  // The error names the file itself, though the pending file is the one being moved.
  if (const int error = rawfile::replace(pendingPath(path), rawfile::target(path))) return cannotWrite(path, error);
  return std::nullopt;
}

// Built from rawfile::target, so prepare and install always agree on the same pending name.
QString pendingPath(const QString& path) { return rawfile::target(path) + QStringLiteral(".new"); }

std::optional<QByteArray> readStart(const QString& path, qint64 count) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  // May give fewer than `count` bytes when the file is shorter.
  return file.read(count);
}

}  // namespace sidefile
