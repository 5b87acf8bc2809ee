#include "fuzzsupport.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>
#include <cstdlib>
#include <memory>

namespace fuzz {

const QDir& scratch() {
  static int argc = 1;
  static char name[] = "fuzz";
  static char* argv[] = {name, nullptr};
  static QCoreApplication* app = QCoreApplication::instance() ? nullptr : new QCoreApplication(argc, argv);
  (void)app;
  static const std::unique_ptr<QTemporaryDir> dir = [] {
    const QString shm = QStringLiteral("/dev/shm");
    const QString base = QFileInfo(shm).isWritable() ? shm : QDir::tempPath();
    auto d = std::make_unique<QTemporaryDir>(base + QStringLiteral("/campionatrice-fuzz.XXXXXX"));
    if (!d->isValid()) fail("scratch folder", d->errorString());
    return d;
  }();
  static const QDir folder(dir->path());
  return folder;
}

// Plain system calls: a QFile's engine, buffers and checks cost each input more than the
// parsing under test.
void writeFile(const QString& path, const QByteArray& bytes) {
  const QByteArray name = QFile::encodeName(path);
  const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) fail("file written", path + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(errno)));
  qsizetype done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      const int error = errno;
      ::close(fd);
      fail("file written", path + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(error)));
    }
    done += n;
  }
  ::close(fd);
}

QByteArray readFile(const QString& path) {
  const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return {};
  QByteArray out;
  char block[4096];
  while (true) {
    const ssize_t n = ::read(fd, block, sizeof block);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    out.append(block, n);
  }
  ::close(fd);
  return out;
}

void fail(const char* invariant, const QString& detail) {
  std::fprintf(stderr, "INVARIANT BROKEN: %s\n%s\n", invariant, detail.toLocal8Bit().constData());
  std::fflush(stderr);
  std::abort();
}

}  // namespace fuzz
