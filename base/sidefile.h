#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// Small single-byte files of fixed records kept in the working folder.
namespace sidefile {

// Writes `bytes` at the start of the file, creating it when missing. An existing file is
// overwritten from its start and not shortened, as its readers expect. The new content is
// written beside the file, synced and put in its place in one step: a station ended at any
// moment leaves the old file or the new one. On failure the error text is returned.
std::optional<QString> writeAtStart(const QString& path, const QByteArray& bytes);

// The same in two steps, for a file that must change together with another store: the new
// content written and synced beside the file (`pendingPath`), then put in its place.
std::optional<QString> prepare(const QString& path, const QByteArray& bytes);
std::optional<QString> install(const QString& path);
QString pendingPath(const QString& path);

// The file's new content: `bytes` over the start of what `path` holds (none: `bytes`).
std::optional<QString> contentAfter(const QString& path, const QByteArray& bytes, QByteArray& content);

// Up to `count` bytes from the start of the file; nullopt when it does not exist or cannot
// be read.
std::optional<QByteArray> readStart(const QString& path, qint64 count);

}  // namespace sidefile
