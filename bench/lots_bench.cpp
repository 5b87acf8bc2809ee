// Measures the lot windows on an archive of a plant's years (1,000,000 lots over five years
// by default, 200 producers: one producer has 5,000 lots), on SQLite and on PostgreSQL:
//   - the lot list window shown with its first screen painted, and scrolled to the oldest
//     lot (the first row) and to the middle of the archive;
//   - the memory an open lot window adds (resident size before and after, one and two
//     windows), and what stays once they are closed;
//   - the archive search of one producer's lots shown in its window, beside the engine's
//     own client (sqlite3, psql) running the same statements inside one connection, timed
//     by the client itself (.timer on, \timing).
//
//   bench/run-lots-bench            (starts a throwaway PostgreSQL server with fsync on, then this)
//   lots_bench [lots] [producers] [postgresql-connection]

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QListView>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <functional>

#include "bench/archive.h"
#include "db/databaseacc.h"
#include "lots/lotarchive.h"
#include "lots/lotlistmodel.h"
#include "lots/tlistabolla.h"
#include "lots/tricercabolle.h"

namespace {

using bench::seconds;

constexpr int kRounds = 5;
constexpr int kYears = 5;

// The resident size of the process, in megabytes.
// What the process gave back to the allocator is given back to the system first, so the
// figure is the memory in use.
double residentMb() {
  malloc_trim(0);
  QFile f(QStringLiteral("/proc/self/status"));
  if (!f.open(QIODevice::ReadOnly)) return -1;
  for (const QByteArray& line : f.readAll().split('\n'))
    if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
  return -1;
}

// The best and the first of a few rounds: a quiet machine's figure, and a cold one's.
struct Timing {
  double best = 1e9;
  double first = -1;
};
// `setup` before each round, untimed.
template <typename F>
Timing rounds(F&& work, const std::function<void()>& setup = {}) {
  Timing t;
  for (int i = 0; i < kRounds; ++i) {
    if (setup) setup();
    QElapsedTimer timer;
    timer.start();
    work();
    const double s = seconds(timer);
    if (t.first < 0) t.first = s;
    t.best = std::min(t.best, s);
  }
  return t;
}

// Fills the archive inside the engine, one statement: `lots` lots over `days` days from
// 1 January 2022, lot n of producer (n mod producers) + 1, with class totals; and the
// producers. A million lots in seconds, where a row at a time takes minutes on a server.
bool fillFast(TDatabase& db, bool postgres, int lots, int producers, int days) {
  QStringList columns = {QStringLiteral("num"), QStringLiteral("data"), QStringLiteral("programma"),
                         QStringLiteral("bolla"), QStringLiteral("produttore"), QStringLiteral("totpartita"),
                         QStringLiteral("totq5")};
  const qint64 span = static_cast<qint64>(days) * 86400;
  const QString date =
      postgres ? QStringLiteral("TIMESTAMP '2022-01-01 06:00:00' + ((n - 1) * %1 / %2) * INTERVAL '1 second'").arg(span).arg(lots)
               : QStringLiteral("strftime('%Y-%m-%d %H:%M:%S.000', '2022-01-01 06:00:00', '+' || ((n - 1) * %1 / %2) || ' seconds')")
                     .arg(span)
                     .arg(lots);
  const QString text = postgres ? QStringLiteral("CAST(%1 AS VARCHAR)") : QStringLiteral("CAST(%1 AS TEXT)");
  QStringList values = {QStringLiteral("n"), date, text.arg(QStringLiteral("n % 40 + 1")),
                        QStringLiteral("'DDT' || ") + text.arg(QStringLiteral("n")),
                        text.arg(QStringLiteral("n % %1 + 1").arg(producers)), QStringLiteral("500 + n % 5000"),
                        QStringLiteral("n * 7 % 20000")};
  for (int q = 1; q <= 4; ++q)
    for (int c = 1; c <= 15; ++c) {
      columns << QStringLiteral("tot%1q%2").arg(c).arg(q);
      values << (c <= 8 ? QStringLiteral("(n * %1) % 300000").arg(7919 + c * 104729 + q) : QStringLiteral("0"));
    }
  const QString select = QStringLiteral("SELECT %1 FROM ").arg(values.join(','));
  const QString sql =
      postgres ? QStringLiteral("INSERT INTO bolle (%1) %2 generate_series(CAST(1 AS BIGINT), %3) AS s(n)").arg(columns.join(','), select).arg(lots)
               : QStringLiteral("INSERT INTO bolle (%1) WITH RECURSIVE s(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM s WHERE n < %3) %2 s")
                     .arg(columns.join(','), select)
                     .arg(lots);
  QSqlQuery q(db.db());
  // A fill of a million rows is no statement of the station's: no time-out.
  if (postgres) q.exec(QStringLiteral("SET statement_timeout = 0"));
  if (!q.exec(sql)) {
    std::fprintf(stderr, "fill: %s\n", q.lastError().text().toLocal8Bit().constData());
    return false;
  }
  if (postgres) q.exec(QStringLiteral("SET statement_timeout TO DEFAULT"));
  if (!q.exec(QStringLiteral("INSERT INTO produttori (num, codice, descrizione) SELECT n, %1, 'Azienda agricola ' || %1 FROM %2")
                  .arg(text.arg(QStringLiteral("n")),
                       postgres ? QStringLiteral("generate_series(1, %1) AS s(n)").arg(producers)
                                : QStringLiteral("(WITH RECURSIVE s(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM s WHERE n < %1) "
                                                 "SELECT n FROM s)")
                                      .arg(producers)))) {
    std::fprintf(stderr, "fill: %s\n", q.lastError().text().toLocal8Bit().constData());
    return false;
  }
  return true;
}

// The client's own time for `statements`, run `kRounds` times in one connection: the best
// round's sum of what the client reports for each statement; -1 when it failed.
double clientTime(const QString& program, const QStringList& args, const QStringList& statements,
                  const QProcessEnvironment& env) {
  const bool psql = program == QLatin1String("psql");
  QByteArray script = psql ? "\\o /dev/null\n\\timing on\n" : ".output /dev/null\n.timer on\n";
  for (int r = 0; r < kRounds; ++r)
    for (const QString& s : statements) script += s.toUtf8() + ";\n";
  QProcess p;
  p.setProcessEnvironment(env);
  p.setProcessChannelMode(QProcess::MergedChannels);
  p.start(program, args);
  p.write(script);
  p.closeWriteChannel();
  if (!p.waitForFinished(600000) || p.exitCode() != 0) {
    std::fprintf(stderr, "%s failed: %s\n", program.toLocal8Bit().constData(), p.readAll().constData());
    return -1;
  }
  const QRegularExpression time(psql ? QStringLiteral("Time: ([0-9.]+) ms") : QStringLiteral("Run Time: real ([0-9.]+)"));
  QList<double> each;
  for (auto m = time.globalMatch(QString::fromLocal8Bit(p.readAll())); m.hasNext();)
    each << m.next().captured(1).toDouble() / (psql ? 1000.0 : 1.0);
  if (each.size() != kRounds * statements.size()) {
    std::fprintf(stderr, "%s: %lld timings for %lld statements\n", program.toLocal8Bit().constData(),
                 static_cast<long long>(each.size()), static_cast<long long>(kRounds * statements.size()));
    return -1;
  }
  double best = 1e9;
  for (int r = 0; r < kRounds; ++r) {
    double sum = 0;
    for (qsizetype i = 0; i < statements.size(); ++i) sum += each[r * statements.size() + i];
    best = std::min(best, sum);
  }
  return best;
}

// Paints what the window shows now, as the screen would.
void paint(QWidget& w) {
  QCoreApplication::processEvents();
  (void)w.grab();
}

void key(QWidget* w, int key) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
  QCoreApplication::sendEvent(w, &press);
}

void run(const QString& engine, const TDatabase::Target& target, int lots, int producers, const QString& program,
         const QStringList& args, const QProcessEnvironment& env) {
  const QByteArray name = engine.toLocal8Bit();
  const char* e = name.constData();
  const bool postgres = engine == QLatin1String("PostgreSQL");
  TDataModule1 dm(target);
  bench::must(dm.Database1.createTables(), "create");
  QSqlQuery(dm.Database1.db()).exec(QStringLiteral("DELETE FROM bolle"));
  QSqlQuery(dm.Database1.db()).exec(QStringLiteral("DELETE FROM produttori"));
  QElapsedTimer filled;
  filled.start();
  if (!fillFast(dm.Database1, postgres, lots, producers, kYears * 365 + 1)) return;
  if (postgres) {
    // As autovacuum leaves an archive of years: statistics and the visibility map made.
    for (const char* sql : {"VACUUM ANALYZE bolle", "VACUUM ANALYZE produttori"})
      QSqlQuery(dm.Database1.db()).exec(QString::fromLatin1(sql));
    QSqlQuery fsync(dm.Database1.db());
    fsync.exec(QStringLiteral("SHOW fsync"));
    std::printf("%-10s fsync %s\n", e, fsync.next() ? fsync.value(0).toString().toLatin1().constData() : "?");
  }
  std::printf("%-10s archive of %d lots over %d years, %d producers, filled in %.1f s\n", e, lots, kYears, producers,
              seconds(filled));

  LotArchive archive(dm);
  // The windows exist from the start of the station, shown once before (fonts, styles).
  TListaBolla first, second;
  for (TListaBolla* w : {&first, &second}) {
    w->show();
    paint(*w);
    w->hide();
  }

  LotListModel list(archive);
  // Memory: the resident size before, with one and two lot windows open and scrolled end
  // to end, and once they are closed.
  const double before = residentMb();
  LotListModel secondList(archive);
  const auto openScrolled = [&](TListaBolla& w, LotListModel& m) {
    bench::must(m.open(), "open");
    w.setModel(&m);
    w.ListaBox->setCurrentIndex(QModelIndex());
    w.show();
    paint(w);
    QScrollBar* bar = w.ListaBox->verticalScrollBar();
    for (int step = 0; step <= 100; ++step) {
      bar->setValue(static_cast<int>(static_cast<qint64>(bar->maximum()) * step / 100));
      paint(w);
    }
  };
  openScrolled(first, list);
  const double one = residentMb();
  openScrolled(second, secondList);
  const double two = residentMb();
  first.hide();
  second.hide();
  list.close();
  secondList.close();
  releaseRowLayout(first.ListaBox);
  releaseRowLayout(second.ListaBox);
  paint(first);
  const double after = residentMb();
  std::printf("%-10s memory: %.1f MB before; one window open +%.1f MB; two +%.1f MB; closed +%.1f MB   (goal < 30 MB a window)\n",
              e, before, one - before, two - before, after - before);

  // The lot list: opened, shown and its first screen (the newest lots) painted; then the
  // oldest lot (Home) and the middle of the archive (the scroll bar dragged there).
  const Timing shown = rounds([&] {
    first.hide();
    bench::must(list.open(), "open");
    first.setModel(&list);
    first.clearChoice();
    first.ListaBox->setCurrentIndex(QModelIndex());
    first.show();
    paint(first);
  });
  const QString newest = first.ListaBox->currentIndex().data().toString();
  const Timing oldest = rounds(
      [&] {
        key(first.ListaBox, Qt::Key_Home);
        paint(first);
      },
      [&] {
        // The window as it opens: on the newest lot, no page but the ends read.
        bench::must(list.open(), "open");
        first.ListaBox->setCurrentIndex(list.index(list.rowCount() - 1));
        paint(first);
      });
  const QString top = first.ListaBox->currentIndex().data().toString();
  QScrollBar* bar = first.ListaBox->verticalScrollBar();
  const Timing middle = rounds(
      [&] {
        bar->setValue(bar->maximum() / 2 + static_cast<int>(QRandomGenerator::global()->bounded(1000)));
        paint(first);
      },
      [&] {
        bar->setValue(0);
        paint(first);
      });
  first.hide();
  list.close();
  std::printf("%-10s lot list window shown, first screen painted   best %7.1f ms  first %7.1f ms   (goal < 300 ms)\n", e,
              shown.best * 1000, shown.first * 1000);
  std::printf("%-10s   newest row: %s\n", e, newest.toLocal8Bit().constData());
  std::printf("%-10s scrolled to the oldest lot (Home), painted   best %7.1f ms  first %7.1f ms   (goal < 300 ms)\n", e,
              oldest.best * 1000, oldest.first * 1000);
  std::printf("%-10s   oldest row: %s\n", e, top.toLocal8Bit().constData());
  std::printf("%-10s scrolled to the middle (bar dragged), painted best %7.1f ms  first %7.1f ms\n", e, middle.best * 1000,
              middle.first * 1000);

  // The archive search of a producer with lots / producers lots: the search window opened
  // on them and painted, beside the client running the statements it runs.
  const QString producer = QString::number(producers / 2);
  LotFilter filter;
  filter.produttore = producer;
  TRicercaBolle search;
  search.show();
  paint(search);
  LotListModel found(archive);
  const QString where = QStringLiteral(" WHERE produttore = '%1'").arg(producer);
  const QStringList statements = {
      QStringLiteral("SELECT codice, descrizione FROM produttori ORDER BY num"),
      QStringLiteral("SELECT COUNT(*) FROM bolle") + where,
      QStringLiteral("SELECT ") + LotEntries::kLotColumns + QStringLiteral(" FROM bolle") + where +
          QStringLiteral(" ORDER BY num ASC LIMIT %1").arg(LotListModel::kPageRows)};
  const auto measureSearch = [&](const char* archiveState) {
    const Timing searched = rounds(
        [&] {
          bench::must(found.open(filter), "search");
          search.showLots(&found);
          paint(search);
        },
        [&] { found.close(); });
    const int hits = found.rowCount();
    found.close();
    // The same statements, the station's reading alone (no window).
    const Timing read = rounds([&] {
      bench::must(found.open(filter), "search");
      (void)found.index(0).data();
      found.close();
    });
    const double client = clientTime(program, args, statements, env);
    std::printf("%-10s search of producer %s (%d lots), %s\n", e, producer.toLocal8Bit().constData(), hits, archiveState);
    std::printf("%-10s   window painted        best %7.1f ms  first %7.1f ms   client %7.1f ms   ratio %.2f   (goal < 2)\n", e,
                searched.best * 1000, searched.first * 1000, client * 1000, client > 0 ? searched.best / client : 0);
    std::printf("%-10s   statements read alone best %7.1f ms                    client %7.1f ms   ratio %.2f\n", e,
                read.best * 1000, client * 1000, client > 0 ? read.best / client : 0);
    // Where the window's time goes, one round: the opening, the list given to the window,
    // the first paint.
    found.close();
    paint(search);
    QElapsedTimer phase;
    phase.start();
    bench::must(found.open(filter), "search");
    const double opening = seconds(phase);
    phase.restart();
    search.showLots(&found);
    const double given = seconds(phase);
    phase.restart();
    paint(search);
    const double firstPaint = seconds(phase);
    const int pagesRead = found.pagesKept();
    found.close();
    std::printf("%-10s   of which: opening %.1f ms, the list given %.1f ms, painted %.1f ms (%d pages of rows read)\n", e,
                opening * 1000, given * 1000, firstPaint * 1000, pagesRead);
    // The same with the first page read before the window is given the list: what the
    // window itself costs.
    paint(search);
    bench::must(found.open(filter), "search");
    (void)found.index(0).data();
    phase.restart();
    search.showLots(&found);
    paint(search);
    std::printf("%-10s   the window given a list already read, painted: %.1f ms\n", e, seconds(phase) * 1000);
    found.close();
    const Timing painted = rounds([&] { search.update(); paint(search); });
    std::printf("%-10s   the window painted again, nothing read: best %5.1f ms\n", e, painted.best * 1000);
  };
  measureSearch("the archive's indexes as they are");
  // The index on the producer a plant's archive has (the setup command creates it, a DBA can
  // add it by hand); harmless when it is there already under its own name.
  QSqlQuery(dm.Database1.db()).exec(QStringLiteral("CREATE INDEX IF NOT EXISTS lots_bench_produttore ON bolle (produttore)"));
  if (postgres) QSqlQuery(dm.Database1.db()).exec(QStringLiteral("ANALYZE bolle"));
  measureSearch("with an index on produttore");
}

}  // namespace

int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const int lots = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 1000000;
  const int producers = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 200;
  const QString pg = argc > 3 ? QString::fromLocal8Bit(argv[3]) : qEnvironmentVariable("CAMPIONATRICE_TEST_PG");
  std::printf("goals: window painted and scrolled to the oldest lot under 300 ms, under 30 MB a window, the search "
              "within 2x of the client (best and first of %d rounds)\n",
              kRounds);

  QTemporaryDir dir;
  const TDatabase::Target sqlite = TDatabase::parse(QStringLiteral("sqlite:bench.sqlite"), QDir(dir.path()));
  run(QStringLiteral("SQLite"), sqlite, lots, producers, QStringLiteral("sqlite3"), {sqlite.file},
      QProcessEnvironment::systemEnvironment());
  std::printf("SQLite     archive file %.0f MB\n", QFileInfo(sqlite.file).size() / 1048576.0);
  if (pg.isEmpty()) {
    std::printf("PostgreSQL: no server given (bench/run-lots-bench starts one)\n");
    return 0;
  }
  const TDatabase::Target target = TDatabase::parse(pg, QDir(dir.path()));
  run(QStringLiteral("PostgreSQL"), target, lots, producers, QStringLiteral("psql"), bench::psqlArgs(target),
      bench::psqlEnvironment());
  return 0;
}
