// Measures the archive's point work and its searches with archives of years (10,000,
// 100,000 and 1,000,000 lots over five years), on SQLite and on PostgreSQL: opening one
// stored lot, storing one lot, the archive's part of the close of a lot (the lot counter,
// the lot stored under the next free number, its export line read back, the print
// command), the search of a producer's lots and the export of 60,000 lots by date. Each
// stands beside the engine's own client (sqlite3, psql) running the statements the station
// runs, timed inside the client's one connection (".timer on", "\timing on").
//
//   bench/run-db-bench [sizes]      (starts a PostgreSQL server with fsync on, then this)
//   db_bench [sizes] [postgresql-connection] [postgresql]      sizes: 10000,100000,1000000

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "base/modalui.h"
#include "bench/archive.h"
#include "config/settingsstore.h"
#include "db/databaseacc.h"
#include "export/expfildata.h"
#include "lots/lotarchive.h"

namespace {

using bench::seconds;

double median(std::vector<double> v) {
  if (v.empty()) return -1;
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

// The client's time of each group of `per` statements, median over the groups.
double clientMedian(const QList<double>& times, int per) {
  std::vector<double> groups;
  for (int i = 0; i + per <= times.size(); i += per) {
    double sum = 0;
    for (int j = 0; j < per; ++j) sum += times[i + j];
    groups.push_back(sum);
  }
  return median(groups);
}

struct Client {
  QString program;
  QStringList args;
  QProcessEnvironment env;
  QList<double> times(const QByteArray& statements) const { return bench::clientTimes(program, args, statements, env); }
};

QByteArray literal(const QString& s) { return "'" + s.toUtf8().replace("'", "''") + "'"; }

void line(const QString& engine, int lots, const char* what, double station, double client) {
  std::printf("%-10s %8d lots  %-44s %9.2f ms   client %9.2f ms   ratio %5.2f\n", engine.toLocal8Bit().constData(), lots,
              what, station * 1000, client * 1000, client > 0 ? station / client : 0);
  std::fflush(stdout);
}

void run(const QString& engine, const TDatabase::Target& target, int lots, const Client& client) {
  ModalUi ui(ModalUi::Mode::Scripted);
  TDataModule1 dm(target);
  QElapsedTimer timer;
  timer.start();
  const int producers = std::max(1, lots / 5000);  // about 5,000 lots each
  if (!bench::fillYears(dm, lots, producers)) std::exit(1);
  std::printf("%-10s %8d lots  archive built in %.1f s (%d producers)\n", engine.toLocal8Bit().constData(), lots,
              seconds(timer), producers);
  if (const Result<std::optional<qint64>> kept = dm.Database1.keptLotCount(); kept.failed() || !*kept || **kept != lots)
    std::printf("  the lot counter is not kept: the close counts the rows\n");
  // A station that has just connected: a fresh connection, its tables not yet open.
  dm.Database1.Disconnect();
  LotArchive archive(dm);
  QRandomGenerator rng(7);
  std::vector<int> keys;
  for (int i = 0; i < 200; ++i) keys.push_back(static_cast<int>(rng.bounded(lots)) + 1);

  // Opening one stored lot.
  std::vector<double> open;
  LotRecord record;
  for (int k : keys) {
    timer.restart();
    if (!bench::must(archive.loadLot(k, record), "open")) std::exit(1);
    open.push_back(seconds(timer));
  }
  QByteArray script;
  for (int k : keys) script += "SELECT * FROM bolle WHERE num = " + QByteArray::number(k) + ";\n";
  line(engine, lots, "open one lot", median(open), clientMedian(client.times(script), 1));

  // Storing one lot: read by its number, its changed column written.
  std::vector<double> store;
  script.clear();
  for (int i = 0; i < 50; ++i) {
    const int k = keys[static_cast<size_t>(i)];
    bench::must(Status::of(archive.loadLot(k, record)), "store");
    const QString before = record.note;
    record.note = QStringLiteral("nota %1").arg(i);
    timer.restart();
    bench::must(Status::of(archive.storeLot(k, record, LotArchive::StoreMode::Edit)), "store");
    store.push_back(seconds(timer));
    script += "SELECT * FROM bolle WHERE num = " + QByteArray::number(k) + ";\nUPDATE bolle SET note = " +
              literal(record.note + QStringLiteral("x")) + " WHERE num = " + QByteArray::number(k) +
              " AND note = " + literal(record.note) + ";\n";
  }
  line(engine, lots, "store one lot", median(store), clientMedian(client.times(script), 2));

  // The archive's part of the close: the lot counter, the lot under the next free number,
  // its export line read back, the print command.
  QTemporaryDir dir;
  SettingsStore store2(QDir(dir.path()).filePath(QStringLiteral("settings.json")));
  LotExport lotExport(dm, store2, QDir(dir.path()), ui);
  lotExport.decimalSeparator = [] { return QLatin1Char(','); };
  std::vector<double> close, counting, storing, exporting;
  QByteArray printed;
  record.bolla = QStringLiteral("CHIUSURA");
  for (int i = 0; i < 30; ++i) {
    timer.restart();
    const Result<int> counted = archive.countLots();
    const double c = seconds(timer);
    const Result<int> n = archive.storeNewLot(record, {}, counted.ok() ? std::optional<int>(*counted) : std::nullopt);
    const double s = seconds(timer);
    bench::must(Status::of(counted), "close");
    bench::must(Status::of(n), "close");
    bench::must(lotExport.write(QDir(dir.path()).filePath(QStringLiteral("close.t")), QStringLiteral("num = ?"), {*n}), "close");
    printed = "P" + QByteArray::number(*counted + 1);
    close.push_back(seconds(timer));
    counting.push_back(c);
    storing.push_back(s - c);
    exporting.push_back(close.back() - s);
  }
  const int next = lots + 31;
  script.clear();
  const QByteArray columns = "num, data, programma, bolla, produttore, note, totpartita, codicebarre, totq5";
  // The lot counter as the station reads it: the kept count with the triggers that keep it.
  const QByteArray counter =
      engine == QLatin1String("SQLite")
          ? "SELECT min(lotti), count(*) FROM bolle_conteggio WHERE (SELECT count(*) FROM sqlite_master WHERE type = "
            "'trigger' AND lower(tbl_name) = 'bolle' AND name IN ('bolle_conta_ins', 'bolle_conta_del')) = 2;\n"
          : "SELECT min(lotti), count(*) FROM bolle_conteggio WHERE (SELECT count(*) FROM pg_trigger g WHERE g.tgrelid = "
            "to_regclass('bolle') AND g.tgname IN ('bolle_conta_ins', 'bolle_conta_del', 'bolle_conta_svuota') AND "
            "g.tgenabled IN ('O', 'A')) = 3;\n";
  for (int i = 0; i < 30; ++i) {
    const QByteArray n = QByteArray::number(next + i);
    script += counter +
              "SELECT num FROM bolle WHERE num >= 1 AND num <= 2147483647 ORDER BY num DESC LIMIT 1;\n"
              "SELECT (SELECT COUNT(*) FROM bolle WHERE num IS NULL) + (SELECT COUNT(*) FROM bolle WHERE num < 1) + "
              "(SELECT COUNT(*) FROM bolle WHERE num > " + QByteArray::number(next + i - 1) + ");\n"
              "BEGIN;\nINSERT INTO bolle (" + columns + ") VALUES (" + n +
              ", '2026-09-01 10:00:00.000', '01 ', 'CHIUSURA', '1', '', 0, '', 0);\nCOMMIT;\n"
              "SELECT " + expfil::selectColumns().toLatin1() + " FROM bolle WHERE num = " + n + " ORDER BY num;\n";
  }
  const QList<double> closeTimes = client.times(script);
  line(engine, lots, "close: count, store, export line, print", median(close), clientMedian(closeTimes, 7));
  // Its parts: the counter, the numbered store, the export line read and its file written
  // (the client writes no file: its part is the statement alone).
  QList<double> countTimes, storeTimes, readTimes;
  for (int i = 0; i + 7 <= closeTimes.size(); i += 7) {
    countTimes << closeTimes[i];
    storeTimes << closeTimes.mid(i + 1, 5);
    readTimes << closeTimes[i + 6];
  }
  line(engine, lots, "  of which the lot counter", median(counting), clientMedian(countTimes, 1));
  line(engine, lots, "  of which the store under the next number", median(storing), clientMedian(storeTimes, 5));
  line(engine, lots, "  of which the export line and its file", median(exporting), clientMedian(readTimes, 1));
  (void)printed;

  // The search of one producer's lots (producer 1: about 5,000), with the producers' names.
  LotFilter filter;
  filter.produttore = QStringLiteral("1");
  std::vector<double> search;
  int found = 0;
  for (int i = 0; i < 5; ++i) {
    timer.restart();
    const Result<LotArchive::Listing> listing = archive.buildLotList(filter);
    bench::must(Status::of(listing), "search");
    search.push_back(seconds(timer));
    found = listing->count;
  }
  script.clear();
  for (int i = 0; i < 5; ++i)
    script += "SELECT codice, descrizione FROM produttori ORDER BY num;\n"
              "SELECT num, data, programma, bolla, produttore FROM bolle WHERE produttore = '1' ORDER BY num;\n";
  const QByteArray what = "search by a producer (" + QByteArray::number(found) + " lots)";
  line(engine, lots, what.constData(), median(search), clientMedian(client.times(script), 2));

  // The export of 60,000 lots by date (a year of a busy machine), or of all when fewer.
  const int span = std::min(lots, 60000);
  const qint64 seconds5 = 5LL * 365 * 86400;
  const QDateTime origin(QDate(2021, 9, 1), QTime(6, 0));
  const qint64 first = (lots - span) / 2;
  const QDateTime from = origin.addSecs(first * seconds5 / lots);
  const QDateTime to = origin.addSecs((first + span - 1) * seconds5 / lots);
  std::vector<double> exported;
  const QString file = QDir(dir.path()).filePath(QStringLiteral("year.t"));
  for (int i = 0; i < 3; ++i) {
    timer.restart();
    bench::must(lotExport.write(file, QStringLiteral("data >= ? AND data <= ?"),
                                {TDatabase::dateTimeText(from), TDatabase::dateTimeText(to)}),
                "export");
    exported.push_back(seconds(timer));
  }
  script.clear();
  for (int i = 0; i < 3; ++i)
    script += "SELECT " + expfil::selectColumns().toLatin1() + " FROM bolle WHERE data >= " +
              literal(TDatabase::dateTimeText(from)) + " AND data <= " + literal(TDatabase::dateTimeText(to)) +
              " ORDER BY num;\n";
  const QByteArray exportWhat = "export by date (" + QByteArray::number(QFile(file).size() / 314) + " lots)";
  line(engine, lots, exportWhat.constData(), median(exported), clientMedian(client.times(script), 1));
  if (!ui.shown().isEmpty())
    std::printf("  told: %s\n", ui.shownTexts().join(QStringLiteral("; ")).toLocal8Bit().constData());
}

}  // namespace

int main(int argc, char* argv[]) {
  QCoreApplication app(argc, argv);
  QList<int> sizes;
  for (const QString& s : QString::fromLocal8Bit(argc > 1 ? argv[1] : "10000,100000,1000000").split(QLatin1Char(',')))
    sizes << s.toInt();
  const QString pg = argc > 2 ? QString::fromLocal8Bit(argv[2]) : qEnvironmentVariable("CAMPIONATRICE_TEST_PG");
  std::printf("goals: each point work under 50 ms and within 2x of the client; the search and the export within 2x\n");

  // "db_bench SIZES CONNECTION postgresql": PostgreSQL alone.
  const bool sqliteToo = argc <= 3 || QString::fromLocal8Bit(argv[3]) != QLatin1String("postgresql");
  QTemporaryDir dir;
  for (int lots : sqliteToo ? sizes : QList<int>()) {
    const TDatabase::Target sqlite =
        TDatabase::parse(QStringLiteral("sqlite:bench-%1.sqlite").arg(lots), QDir(dir.path()));
    run(QStringLiteral("SQLite"), sqlite, lots, {QStringLiteral("sqlite3"), {sqlite.file}, QProcessEnvironment::systemEnvironment()});
    QFile::remove(sqlite.file);
  }
  if (pg.isEmpty()) {
    std::printf("PostgreSQL: no server given (bench/run-db-bench starts one)\n");
    return 0;
  }
  const TDatabase::Target target = TDatabase::parse(pg, QDir(dir.path()));
  for (int lots : sizes)
    run(QStringLiteral("PostgreSQL"), target, lots, {QStringLiteral("psql"), bench::psqlArgs(target), bench::psqlEnvironment()});
  return 0;
}
