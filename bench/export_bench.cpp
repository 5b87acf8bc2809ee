// Exports a year of lots (50,000) by date range into the host computer's text file and
// prints the time beside sqlite3 producing the same rows (goal: within 2x).
//
//   cmake --build build/run --target export_bench && build/run/bench/export_bench [lots]

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

#include "base/modalui.h"
#include "bench/archive.h"
#include "config/settingsstore.h"
#include "export/expfildata.h"

int main(int argc, char* argv[]) {
  // Offscreen is set only when the caller chose no platform, so an explicit QT_QPA_PLATFORM is
  // kept.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QCoreApplication app(argc, argv);
  const int lots = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 50000;
  QTemporaryDir dir;
  const QDir work(dir.path());
  ModalUi ui(ModalUi::Mode::Scripted);
  SettingsStore store(work.filePath(QStringLiteral("settings.json")));
  const TDatabase::Target target = TDatabase::parse(QStringLiteral("sqlite:bench.sqlite"), work);
  TDataModule1 dm(target);
  // A failure to fill the archive ends with status 1 before any timing starts.
  if (!bench::prepareArchive(dm, QStringLiteral("SQLite"), lots, 0, 365)) return 1;

  LotExport lotExport(dm, store, work, ui);
  // The range runs to the last millisecond of 31 August, so every lot of that year falls inside
  // it.
  const QDateTime from(QDate(2024, 9, 1), QTime(0, 0)), to(QDate(2025, 8, 31), QTime(23, 59, 59, 999));
  double best = 1e9;
  // Keeping the fastest of five rounds drops rounds slowed by cold caches or other load; the
  // client is timed the same way below.
  for (int round = 0; round < 5; ++round) {
    QElapsedTimer t;
    t.start();
    // On failure the scripted UI's shown texts carry the reason, printed before exiting with 1.
    if (!lotExport.exportRange(from, to)) {
      std::fprintf(stderr, "export failed: %s\n", ui.shownTexts().join(QStringLiteral("; ")).toLocal8Bit().constData());
      return 1;
    }
    best = std::min(best, bench::seconds(t));
  }
  // With no folder set, QDir of an empty string is the current directory.
  const QString file = QDir(lotExport.folder().value_or(QString())).filePath(expfil::fileName(QDate::currentDate()));
  // Same columns, date bounds and order as the export, so sqlite3 produces the same rows.
  const QByteArray sql = "SELECT " + expfil::selectColumns().toLatin1() + " FROM bolle WHERE data >= '" +
                         TDatabase::dateTimeText(from).toLatin1() + "' AND data <= '" +
                         TDatabase::dateTimeText(to).toLatin1() + "' ORDER BY num;\n";
  double client = 1e9;
  for (int round = 0; round < 5; ++round) client = std::min(client, bench::client(QStringLiteral("sqlite3"), {target.file}, sql));
  std::printf("goal: the export within 2x of sqlite3 producing the same rows (best of 5)\n");
  // A ratio above 1 means the export is slower than sqlite3; a client time of 0 prints ratio 0
  // instead of dividing.
  std::printf("export of %d lots by date range: %.3f s (%lld bytes)   sqlite3 %.3f s   ratio %.2f\n", lots, best,
              static_cast<long long>(QFileInfo(file).size()), client, client > 0 ? best / client : 0);
  return 0;
}
