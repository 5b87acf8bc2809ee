#include "base/eventlog.h"

#include <QFile>

#include "base/clock.h"
#include "base/text.h"

EventLog::EventLog(const QDir& workDir, const Clock& clock)
    : path_(workDir.filePath(QString::fromLatin1(kFileName))), clock_(clock) {}

QByteArray EventLog::formatEntry(const QString& message) const {
  const QDateTime now = clock_.now();
  const QString entry = text::formatShortDate(now.date()) + QLatin1Char(' ') +
                        text::formatLongTime(now.time()) + QStringLiteral(" | ") + message;
  // Windows-1252 as the installations' logs are; a character it cannot hold is written
  // as its code ("<U+4E2D>"), never as "?". The entry is cut to 255 bytes; a long one
  // keeps its line end within them, so the next entry starts on a line of its own.
  QByteArray bytes = text::toCp1252Visible(entry);
  if (bytes.size() <= kMaxEntry) return bytes;
  const QByteArray end = bytes.endsWith("\r\n") ? QByteArray("\r\n") : bytes.endsWith('\n') ? QByteArray("\n") : QByteArray();
  bytes.truncate(kMaxEntry - end.size());
  return bytes + end;
}

Status EventLog::write(const QString& message) {
  std::lock_guard<std::mutex> lock(mutex_);
  QFile file(path_);
  if (!file.open(QIODevice::ReadWrite) || !file.seek(file.size())) return Status::fail(file.errorString());
  const QByteArray entry = formatEntry(message);
  if (file.write(entry) != entry.size()) return Status::fail(file.errorString());
  return {};
}
