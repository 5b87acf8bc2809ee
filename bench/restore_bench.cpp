// Restores machine-configuration backups of 1,000, 10,000 and 100,000 lines (every line a
// value of its own, as a backup an installer's tool grew) into an empty settings store and
// prints the time of each and the time per line: a restore takes time in proportion to its
// file, so the time per line stays about the same from the smallest to the largest.
//
//   cmake --build build/run --target restore_bench && build/run/bench/restore_bench

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

#include "config/settingsstore.h"
#include "export/backup.h"

namespace {

QByteArray backupOf(int lines) {
  QByteArray text;
  text.reserve(lines * 32);
  for (int i = 0; i < lines; ++i) {
    if (i % 2 == 0)
      text += "String(valore" + QByteArray::number(i) + ")=testo " + QByteArray::number(i) + "\r\n";
    else
      text += "Integer(numero" + QByteArray::number(i) + ")=" + QByteArray::number(i) + "\r\n";
  }
  return text;
}

}  // namespace

int main(int argc, char* argv[]) {
  QCoreApplication app(argc, argv);
  std::printf("goal: a restore in time linear in its file (the time per line about the same at every size)\n");
  for (const int lines : {1000, 10000, 100000}) {
    const QByteArray text = backupOf(lines);
    double best = 1e9;
    for (int round = 0; round < 3; ++round) {
      QTemporaryDir dir;
      SettingsStore store(QDir(dir.path()).filePath(QStringLiteral("settings.json")));
      QElapsedTimer t;
      t.start();
      const Result<int> written = ConfigBackup::restoreText(store, text);
      const double s = t.nsecsElapsed() / 1e9;
      if (!written.ok() || *written != lines) {
        std::fprintf(stderr, "restore of %d lines failed: %s\n", lines, written.ok() ? "short" : qPrintable(written.error()));
        return 1;
      }
      best = std::min(best, s);
    }
    std::printf("restore of %6d lines (%7lld bytes): %8.3f s   %6.2f us per line\n", lines,
                static_cast<long long>(text.size()), best, best * 1e6 / lines);
  }
  return 0;
}
