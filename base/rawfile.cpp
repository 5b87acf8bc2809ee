#include "base/rawfile.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace rawfile {

std::optional<QByteArray> readWhole(const QString& path, int& error) {
  const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    error = errno;
    return std::nullopt;
  }
  QByteArray bytes;
  struct stat info {};
  if (::fstat(fd, &info) == 0 && info.st_size > 0) bytes.reserve(static_cast<qsizetype>(info.st_size));
  char block[8192];
  while (true) {
    const ssize_t n = ::read(fd, block, sizeof block);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      error = errno;
      ::close(fd);
      return std::nullopt;
    }
    if (n == 0) break;
    bytes.append(block, n);
  }
  ::close(fd);
  return bytes;
}

int writeAll(int fd, const QByteArray& bytes) {
  for (qsizetype done = 0; done < bytes.size();) {
    const ssize_t n = ::write(fd, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno;
    if (n == 0) return ENOSPC;
    done += n;
  }
  return 0;
}

int writeSynced(const QString& path, const QByteArray& bytes, const QString& modeOf) {
  const QByteArray name = QFile::encodeName(path);
  const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) return errno;
  // The file it replaces keeps its permissions (a settings file closed to other users).
  struct stat old {};
  int error = 0;
  if (!modeOf.isEmpty() && ::stat(QFile::encodeName(modeOf).constData(), &old) == 0 && ::fchmod(fd, old.st_mode & 07777) != 0)
    error = errno;
  if (error == 0) error = writeAll(fd, bytes);
  if (error == 0 && ::fsync(fd) != 0 && errno != EINVAL) error = errno;
  if (::close(fd) != 0 && error == 0) error = errno;
  if (error != 0) ::unlink(name.constData());
  return error;
}

int syncFolder(const QString& folder) {
  const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return errno;
  // A file system that cannot sync a folder (EINVAL) keeps its entries as it can.
  const int error = ::fsync(fd) == 0 || errno == EINVAL ? 0 : errno;
  ::close(fd);
  return error;
}

int replace(const QString& from, const QString& to) {
  if (::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) != 0) return errno;
  // Renamed: the new file is in place whatever the folder's sync answers (a folder that
  // cannot be opened for it), and a failure now would have it written again.
  (void)syncFolder(QFileInfo(to).absolutePath());
  return 0;
}

QString target(const QString& path) {
  // A file reached through a link is replaced where the link points, the link kept.
  const QFileInfo info(path);
  return info.isSymLink() && !info.canonicalFilePath().isEmpty() ? info.canonicalFilePath() : path;
}

int replaceWhole(const QString& path, const QByteArray& bytes) {
  const QString file = target(path);
  const QString fresh = file + QStringLiteral(".new");
  if (const int error = writeSynced(fresh, bytes, file)) return error;
  if (const int error = replace(fresh, file)) {
    ::unlink(QFile::encodeName(fresh).constData());
    return error;
  }
  return 0;
}

int renameNoReplace(const QString& from, const QString& to) {
  const QByteArray a = QFile::encodeName(from), b = QFile::encodeName(to);
  // Renamed: in place whatever the folder's sync answers.
  const auto synced = [&] {
    (void)syncFolder(QFileInfo(to).absolutePath());
    return 0;
  };
  if (::renameat2(AT_FDCWD, a.constData(), AT_FDCWD, b.constData(), RENAME_NOREPLACE) == 0) return synced();
  int error = errno;
  if (error != EINVAL && error != ENOSYS && error != ENOTSUP && error != EOPNOTSUPP) return error;
  // A file system without that rename (a network share): a hard link refuses a taken name too.
  if (::link(a.constData(), b.constData()) == 0) {
    ::unlink(a.constData());
    return synced();
  }
  error = errno;
  if (error != EPERM && error != ENOTSUP && error != EOPNOTSUPP && error != ENOSYS) return error;
  // Neither (a FAT stick): looked at, then renamed; only another writer in the same instant
  // could take the name between the two.
  struct stat info {};
  if (::lstat(b.constData(), &info) == 0) return EEXIST;
  if (::rename(a.constData(), b.constData()) != 0) return errno;
  return synced();
}

}  // namespace rawfile
