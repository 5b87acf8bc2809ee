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

// `bytes` into a new file `path` (replacing one of that name), every byte on the disk
// before it returns: 0, or the error number; on an error no file of that name is left. With
// `modeOf`, the new file takes that file's permissions when it exists.
int writeSynced(const QString& path, const QByteArray& bytes, const QString& modeOf = {});

// `from` renamed to `to`, then the folder of `to` synced so that the new name survives a
// power cut: 0 once renamed, or the rename's error number.
int replace(const QString& from, const QString& to);

// The file a path names: a link's target, so that a replacement keeps the link.
QString target(const QString& path);

// The whole file replaced in one step: written beside it under `path` + ".new" with its
// permissions, synced, renamed over it and its folder synced (through a link, the file it
// points to). A reader, or a station ended at any moment, finds the old file or the new one,
// never half of one.
int replaceWhole(const QString& path, const QByteArray& bytes);

// `from` renamed to `to` only when no file is named `to`: 0, EEXIST when the name is
// taken (nothing changed), or another error number. The folder is synced after it (a sync
// that fails does not undo the rename: 0 all the same).
int renameNoReplace(const QString& from, const QString& to);

// The folder's entries on the disk (a file renamed or created in it).
int syncFolder(const QString& folder);

}  // namespace rawfile
