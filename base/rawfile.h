#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// Whole files through plain system calls, for the files read and written often (the
// settings store at every load and save): no file engine, no buffers on the way.
namespace rawfile {

// The whole file; nothing when it cannot be read, with the error number in `error`
// (ENOENT: there is none).
std::optional<QByteArray> readWhole(const QString& path, int& error);

// Every byte of `bytes` to the open descriptor; 0, or the error number of the write that
// failed (ENOSPC when the disk took no byte).
int writeAll(int fd, const QByteArray& bytes);

}  // namespace rawfile
