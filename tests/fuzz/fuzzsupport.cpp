/*
 * Holds the helpers every fuzz target shares: a scratch folder made once per process, a whole-file
 * write that stops the run when it fails, a whole-file read that gives an empty array when it
 * fails, and the stop itself. The first call of scratch() also makes the Qt application object if
 * none exists yet.
 */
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

#include "base/rawfile.h"

namespace fuzz {

const QDir& scratch() {
  static int argc = 1;
  static char name[] = "fuzz";
  static char* argv[] = {name, nullptr};
  // Function-local statics are built once, on the first call; when an application already exists,
  // none is made and the pointer stays null.
  static QCoreApplication* app = QCoreApplication::instance() ? nullptr : new QCoreApplication(argc, argv);
  (void)app;
  static const std::unique_ptr<QTemporaryDir> dir = [] {
    const QString shm = QStringLiteral("/dev/shm");
    const QString base = QFileInfo(shm).isWritable() ? shm : QDir::tempPath();
    // QTemporaryDir replaces the trailing XXXXXX with a unique suffix, so runs side by side get
    // separate folders.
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
  const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  // An open failure keeps errno before close can change it; otherwise the write's own code
  // decides, zero meaning written.
  const int error = fd < 0 ? errno : rawfile::writeAll(fd, bytes);
  if (fd >= 0) ::close(fd);
  if (error != 0) fail("file written", path + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(error)));
}

QByteArray readFile(const QString& path) {
  int error = 0;
  // The error code is not looked at: a failed read and an empty file both give an empty array.
  return rawfile::readWhole(path, error).value_or(QByteArray());
}

void fail(const char* invariant, const QString& detail) {
  std::fprintf(stderr, "INVARIANT BROKEN: %s\n%s\n", invariant, detail.toLocal8Bit().constData());
  std::fflush(stderr);
  // Aborting rather than exiting makes libFuzzer keep the input as a crash.
  std::abort();
}

}  // namespace fuzz
