#include "fuzzsupport.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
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

void writeFile(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
    fail("file written", path + QStringLiteral(": ") + f.errorString());
}

QByteArray readFile(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void fail(const char* invariant, const QString& detail) {
  std::fprintf(stderr, "INVARIANT BROKEN: %s\n%s\n", invariant, detail.toLocal8Bit().constData());
  std::fflush(stderr);
  std::abort();
}

}  // namespace fuzz
