#include <QSqlError>
#include <QSqlQuery>
#include <gtest/gtest.h>
#include <atomic>
#include <thread>

#include "base/modalui.h"
#include "db/dbfixture.h"

// Stations sharing one archive (a SQLite file or a PostgreSQL server): each keeps its own
// lot in progress and remembered program, and a write that meets another's lock waits.

namespace {

struct StationsTest : DbTest {
  TDatabase::Target as(const QString& station) const {
    TDatabase::Target t = target;
    t.station = station;
    return t;
  }
  // The lot in progress stored as the running totals store it: the station's row emptied
  // and written again in one transaction.
  static QString storeTotals(TDataModule1& d, qint64 first, qint64 reject) {
    TTable& t = d.Table5;
    t.Close();
    TDatabase::Batch batch(d.Database1);
    Status ok = batch.began();
    if (ok) ok = t.Open();
    if (ok) ok = t.EmptyTable();
    if (ok) ok = t.Insert();
    if (ok) ok = t.FieldByName(QStringLiteral("tot1q1")).SetAsInteger(first);
    if (ok) ok = t.FieldByName(QStringLiteral("totq5")).SetAsInteger(reject);
    if (ok) ok = t.Post();
    if (ok) ok = batch.commit();
    if (!ok) t.Cancel();
    t.Close();
    return ok.error();
  }
  // The header as the exit command stores it: the first row edited, or one inserted.
  static Status storeHeader(TDataModule1& d, int program, int producer) {
    TTable& t = d.Table4;
    if (Status o = t.Open(); !o) return o;
    const Result<bool> first = t.First();
    Status ok = Status::of(first);
    if (ok) ok = *first ? t.Edit() : t.Insert();
    if (ok) ok = t.FieldByName(QStringLiteral("programma")).SetAsInteger(program);
    if (ok) ok = t.FieldByName(QStringLiteral("produttore")).SetAsInteger(producer);
    if (ok) ok = t.Post();
    if (!ok) t.Cancel();
    t.Close();
    return ok;
  }

  static std::optional<qint64> read(TTable& t, const char* column) {
    t.Close();
    if (!t.Open() || !found(t.First())) return std::nullopt;
    const qint64 v = t.FieldByName(QString::fromLatin1(column)).AsLargeInt();
    t.Close();
    return v;
  }
  int count(const QString& sql) {
    QSqlQuery q(dm->Database1.db());
    EXPECT_TRUE(q.exec(sql)) << q.lastError().text().toStdString();
    return q.next() ? q.value(0).toInt() : -1;
  }
};

}  // namespace

TEST_P(StationsTest, EachStationKeepsItsOwnLotInProgressAndRememberedProgram) {
  TDataModule1 a(as(QStringLiteral("banco-A"))), b(as(QStringLiteral("banco-B")));
  ASSERT_EQ(storeTotals(a, 100, 7), QString());
  ASSERT_EQ(storeTotals(b, 100, 9), QString()) << "the same first total on two stations is no duplicate";
  ASSERT_TRUE(storeHeader(b, 12, 40));
  ASSERT_EQ(storeTotals(a, 250, 8), QString()) << "a store empties only the station's own row";

  EXPECT_EQ(read(a.Table5, "tot1q1"), 250);
  EXPECT_EQ(read(b.Table5, "totq5"), 9);
  EXPECT_EQ(read(a.Table4, "programma"), std::nullopt) << "A never takes B's program for its own";
  EXPECT_EQ(read(b.Table4, "programma"), 12);
  ASSERT_TRUE(storeHeader(a, 3, 1));
  ASSERT_TRUE(storeHeader(a, 5, 1));
  EXPECT_EQ(read(a.Table4, "programma"), 5);
  EXPECT_EQ(read(b.Table4, "programma"), 12);
  EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM totali_temp")), 2);
  EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM \"temporary\" WHERE stazione = 'banco-A'")), 1);

  // A row a station writes stays its own, whatever the caller puts in its station column.
  TTable& t = a.Table4;
  ASSERT_TRUE(t.Open() && found(t.First()) && t.Edit());
  EXPECT_TRUE(t.FieldByName(QStringLiteral("stazione")).SetAsString(QStringLiteral("banco-B")));
  EXPECT_TRUE(t.FieldByName(QStringLiteral("produttore")).SetAsInteger(77));
  ASSERT_TRUE(t.Post());
  t.Close();
  EXPECT_EQ(read(b.Table4, "produttore"), 40);
  EXPECT_EQ(read(a.Table4, "produttore"), 77);
  EXPECT_TRUE(env.ui.shown().isEmpty()) << env.ui.shownTexts().join(QLatin1Char('\n')).toStdString();
}

TEST_P(StationsTest, TwoStationsStoringAtOnceNeitherCollideNorFailOnTheOthersLock) {
  // Each station on its own thread with its own connection, as two machines: running
  // totals, header and numbered lots, many times over.
  constexpr int kRounds = 20;
  std::atomic<int> failures{0};
  QStringList errors[2];
  std::vector<int> numbers[2];
  const auto station = [&](int s) {
    ModalUi ui(ModalUi::Mode::Scripted);
    TDataModule1 d(as(QStringLiteral("banco-%1").arg(s)));
    for (int i = 0; i < kRounds; ++i) {
      if (const QString e = storeTotals(d, 1000 + i, s); !e.isEmpty()) errors[s] << e;
      if (const Status h = storeHeader(d, s + 1, i); !h) errors[s] << h.error();
      const Result<int> n = d.Table3.insertNumbered(
          [&]() -> Result<int> {
            int next = 1;
            const Result<bool> read = d.Database1.scan(QStringLiteral("bolle"), QStringLiteral("SELECT MAX(num) FROM bolle"), {},
                                                       [&](const TDatabase::Row& r) { next = static_cast<int>(r.integer(0)) + 1; });
            if (!read.ok() || !*read) return Failure(read.ok() ? QStringLiteral("no bolle") : read.error());
            return next;
          },
          [&](int n) {
            Status ok = d.Table3.FieldByName(QStringLiteral("num")).SetAsInteger(n);
            if (ok) ok = d.Table3.FieldByName(QStringLiteral("data")).SetAsDateTime(QDateTime(QDate(2026, 9, 1), QTime(10, 0)));
            if (ok) ok = d.Table3.FieldByName(QStringLiteral("bolla")).SetAsString(QStringLiteral("S%1-%2").arg(s).arg(i));
            return ok;
          });
      if (n.ok()) numbers[s].push_back(*n);
      else errors[s] << n.error();
    }
    errors[s] << ui.shownTexts();
    d.Table3.Close();
    failures += static_cast<int>(errors[s].size());
  };
  std::thread one(station, 0), two(station, 1);
  one.join();
  two.join();
  EXPECT_EQ(failures.load(), 0) << errors[0].join(QLatin1Char('\n')).toStdString() << "\n"
                                << errors[1].join(QLatin1Char('\n')).toStdString();
  EXPECT_EQ(count(QStringLiteral("SELECT COUNT(DISTINCT num) FROM bolle")), 2 * kRounds) << "every lot, each its own number";
  EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM totali_temp")), 2);
  EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM totali_temp WHERE tot1q1 = %1").arg(1000 + kRounds - 1)), 2);
  EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM \"temporary\"")), 2);
}

TEST_P(StationsTest, AWriteWaitsForAnotherStationsLockAndTellsOneHeldTooLong) {
  TDataModule1 a(as(QStringLiteral("banco-A")));
  ASSERT_EQ(storeTotals(a, 1, 1), QString());
  {
    // The bounded wait is in force on the station's connection.
    QSqlQuery q(a.Database1.db());
    ASSERT_TRUE(q.exec(postgres() ? QStringLiteral("SHOW lock_timeout") : QStringLiteral("PRAGMA busy_timeout")));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), postgres() ? QStringLiteral("3s") : QString::number(TDatabase::kLockTimeoutMs));
  }

  // Another station (another program) holds the table locked for a moment: the store waits
  // and goes through. The store reads before it writes, as every store does; on SQLite a
  // transaction begun without the write lock would be refused at once.
  const auto holdLock = [&](int ms, std::atomic<bool>& held) {
    const QString name = QStringLiteral("holder");
    {
      QSqlDatabase d = QSqlDatabase::addDatabase(target.driver, name);
      if (postgres()) {
        d.setHostName(target.host);
        d.setPort(target.port);
        d.setDatabaseName(target.database);
        d.setUserName(QStringLiteral("root"));
        d.setPassword(QStringLiteral("47kolmar31"));
      } else {
        d.setDatabaseName(target.file);
      }
      if (d.open()) {
        QSqlQuery q(d);
        const bool locked =
            postgres() ? q.exec(QStringLiteral("BEGIN")) && q.exec(QStringLiteral("LOCK TABLE totali_temp IN EXCLUSIVE MODE"))
                       : q.exec(QStringLiteral("BEGIN IMMEDIATE")) &&
                             q.exec(QStringLiteral("INSERT INTO produttori (num, codice) VALUES (99, 'x')"));
        held = locked;
        held.notify_all();
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
        q.exec(QStringLiteral("ROLLBACK"));
      } else {
        held = true;
        held.notify_all();
      }
      d.close();
    }
    QSqlDatabase::removeDatabase(name);
  };
  {
    std::atomic<bool> held{false};
    std::thread other(holdLock, 400, std::ref(held));
    held.wait(false);
    // The station's reading view begins now, while the other holds its lock.
    EXPECT_EQ(read(a.Table5, "tot1q1"), 1);
    EXPECT_EQ(storeTotals(a, 2, 2), QString());
    other.join();
  }
  EXPECT_EQ(read(a.Table5, "tot1q1"), 2);
  EXPECT_TRUE(env.ui.shown().isEmpty()) << env.ui.shownTexts().join(QLatin1Char('\n')).toStdString();

  // Held past the station's time-out: the store is refused, told, and the row stays.
  TDataModule1 b(as(QStringLiteral("banco-B")));
  b.Database1.setLockTimeoutMs(150);
  ASSERT_EQ(storeTotals(b, 5, 5), QString());
  {
    std::atomic<bool> held{false};
    std::thread other(holdLock, 1500, std::ref(held));
    held.wait(false);
    const QString error = storeTotals(b, 6, 6);
    EXPECT_FALSE(error.isEmpty());
    EXPECT_TRUE(error.contains(QStringLiteral("lock"))) << error.toStdString();
    other.join();
  }
  EXPECT_EQ(read(b.Table5, "tot1q1"), 5) << "the previous row kept";
}

TEST_P(StationsTest, TheSetupCommandBringsAnArchiveOfTheOlderLayoutUpToDateKeepingItsRows) {
  // The older layout: no station column, the unique indexes that made stations collide.
  dm.reset();
  if (postgres()) {
    ASSERT_TRUE(admin(QStringLiteral("DROP DATABASE %1").arg(pgName)));
    ASSERT_TRUE(admin(QStringLiteral("CREATE DATABASE %1").arg(pgName)));
  } else {
    QFile::remove(target.file);
  }
  {
    TDatabase old(as(QStringLiteral("banco-A")));
    ASSERT_TRUE(old.Connect(true));
    QSqlQuery q(old.db());
    QStringList totals;
    for (int qu = 1; qu <= 4; ++qu)
      for (int c = 1; c <= 15; ++c) totals << QStringLiteral("tot%1q%2 INTEGER").arg(c).arg(qu);
    for (const QString& s :
         {QStringLiteral("CREATE TABLE \"temporary\" (programma INTEGER, produttore INTEGER)"),
          QStringLiteral("CREATE UNIQUE INDEX temporary_PRIMARY ON \"temporary\" (programma)"),
          QStringLiteral("CREATE TABLE totali_temp (%1, totq5 INTEGER)").arg(totals.join(QStringLiteral(", "))),
          QStringLiteral("CREATE UNIQUE INDEX totali_temp_PRIMARY ON totali_temp (tot1q1)"),
          QStringLiteral("INSERT INTO \"temporary\" (programma, produttore) VALUES (7, 21)"),
          QStringLiteral("INSERT INTO totali_temp (tot1q1, totq5) VALUES (100, 30)")})
      ASSERT_TRUE(q.exec(s)) << s.toStdString() << ": " << q.lastError().text().toStdString();
  }

  // A station that runs on it before the setup command: one station's tables, as before,
  // said once in the event log.
  {
    TDataModule1 a(as(QStringLiteral("banco-A")));
    a.Database1.setEventLog(env.log.get());
    TDataModule1 again(as(QStringLiteral("banco-A")));
    again.Database1.setEventLog(env.log.get());
    EXPECT_EQ(read(a.Table4, "programma"), 7);
    EXPECT_EQ(read(again.Table4, "programma"), 7);
    EXPECT_FALSE(a.Table4.perStation());
    ASSERT_EQ(storeTotals(a, 100, 31), QString()) << "the row replaced, never a duplicate";
    EXPECT_EQ(read(a.Table5, "totq5"), 31);
    ASSERT_TRUE(storeHeader(a, 8, 21));
    EXPECT_EQ(read(a.Table4, "programma"), 8);
    const QString log = QString::fromLatin1(env.readFile(QStringLiteral("morvel.log")));
    EXPECT_EQ(log.count(QStringLiteral("totali_temp non ha la colonna stazione")), 1) << log.toStdString();
    EXPECT_EQ(log.count(QStringLiteral("temporary non ha la colonna stazione")), 1) << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("--create-database")));
  }

  // The setup command, run on station A: the rows are A's, the old indexes gone, the new
  // tables there.
  {
    TDatabase setup(as(QStringLiteral("banco-A")));
    const Status created = setup.createTables();
    ASSERT_TRUE(created) << created.error().toStdString();
    EXPECT_TRUE(setup.createTables()) << "running it again changes nothing";
  }
  dm = std::make_unique<TDataModule1>(as(QStringLiteral("banco-A")));
  ASSERT_TRUE(dm->Database1.Connect());
  EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM totali_temp WHERE stazione = 'banco-A' AND totq5 = 31")), 1);
  EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM \"temporary\" WHERE stazione = 'banco-A' AND programma = 8")), 1);
  EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM chiusure")), 0);
  TDataModule1 a(as(QStringLiteral("banco-A"))), b(as(QStringLiteral("banco-B")));
  EXPECT_EQ(read(a.Table4, "programma"), 8);
  EXPECT_TRUE(a.Table4.perStation());
  EXPECT_EQ(read(b.Table4, "programma"), std::nullopt);
  EXPECT_EQ(storeTotals(b, 100, 1), QString()) << "the same first total as A's: no longer a collision";
  ASSERT_TRUE(storeHeader(b, 8, 2)) << "the same program as A's: no longer a collision";
  EXPECT_EQ(read(a.Table5, "totq5"), 31);
  EXPECT_TRUE(env.ui.shown().isEmpty()) << env.ui.shownTexts().join(QLatin1Char('\n')).toStdString();
}

TEST(StationsSqlite, AReadLeftUnfinishedNeverHoldsAnOldViewOfTheFile) {
  // The window's connection prints the lot in progress (its table left open at its row)
  // and walks a few lots without going to their end; the worker's connection then stores
  // the lots of the day. The window's next reads (the lot list, the daily export) see them.
  TestEnv env;
  const TDatabase::Target target = TDatabase::parse(QStringLiteral("sqlite:tavikdata.sqlite"), env.workDir);
  {
    TDatabase setup(target);
    ASSERT_TRUE(setup.createTables());
  }
  TDataModule1 window(target), worker(target);
  const auto store = [&](int n) {
    TTable& t = worker.Table3;
    return t.Insert() && t.FieldByName(QStringLiteral("num")).SetAsInteger(n) &&
           t.FieldByName(QStringLiteral("data")).SetAsDateTime(QDateTime(QDate(2026, 9, 1), QTime(10, 0).addSecs(n))) &&
           t.FieldByName(QStringLiteral("bolla")).SetAsString(QStringLiteral("B%1").arg(n)) && t.Post();
  };
  const auto lotsSeen = [&] {
    int n = -1;
    EXPECT_TRUE(found(window.Database1.scan(QStringLiteral("bolle"), QStringLiteral("SELECT COUNT(*) FROM bolle"), {},
                                            [&](const TDatabase::Row& r) { n = static_cast<int>(r.integer(0)); })));
    return n;
  };
  // More lots than a walk reads at a time: its first run stops in the middle of the table.
  for (int n = 1; n <= 150; ++n) ASSERT_TRUE(store(n));
  {
    TTable& t = worker.Table5;
    ASSERT_TRUE(t.Open() && t.Insert() && t.FieldByName(QStringLiteral("tot1q1")).SetAsInteger(5) && t.Post());
  }
  // F7: the lot in progress read, its table left open.
  ASSERT_TRUE(window.Table5.Open());
  ASSERT_TRUE(found(window.Table5.First()));
  // A walk of the lots left after its first row.
  ASSERT_TRUE(window.Table3.Open());
  ASSERT_TRUE(found(window.Table3.First()));
  for (int n = 151; n <= 160; ++n) ASSERT_TRUE(store(n));
  EXPECT_EQ(lotsSeen(), 160) << "the lots stored after the reading";
  // The walk left behind ends without harm, and the next walk sees every lot.
  while (found(window.Table3.Next())) {
  }
  int walked = 0;
  for (bool more = found(window.Table3.First()); more; more = found(window.Table3.Next())) ++walked;
  EXPECT_EQ(walked, 160);
  // And the window's own write goes through.
  ASSERT_TRUE(window.Table5.Edit());
  EXPECT_TRUE(window.Table5.FieldByName(QStringLiteral("totq5")).SetAsInteger(9));
  EXPECT_TRUE(window.Table5.Post());
  EXPECT_TRUE(env.ui.shown().isEmpty()) << env.ui.shownTexts().join(QLatin1Char('\n')).toStdString();
}

TEST(StationsSqlite, AWalkLongerThanOneRunGoesThroughRowsSharingAKey) {
  // Producers share codes; a walk read in runs never skips nor repeats one.
  TestEnv env;
  const TDatabase::Target target = TDatabase::parse(QStringLiteral("sqlite:tavikdata.sqlite"), env.workDir);
  TDataModule1 d(target);
  ASSERT_TRUE(d.Database1.createTables());
  TTable& t = d.Table2;
  ASSERT_TRUE(t.Open());
  {
    TDatabase::Batch batch(d.Database1);
    for (int i = 1; i <= 400; ++i)
      ASSERT_TRUE(t.Insert() && t.FieldByName(QStringLiteral("num")).SetAsInteger(i) &&
                  t.FieldByName(QStringLiteral("codice")).SetAsString(QStringLiteral("%1").arg(i / 7, 4, 10, QLatin1Char('0'))) &&
                  t.Post());
    ASSERT_TRUE(batch.commit());
  }
  QSet<int> seen;
  int rows = 0;
  for (bool more = found(t.First()); more; more = found(t.Next())) {
    ++rows;
    seen.insert(t.FieldByName(QStringLiteral("num")).AsInteger());
  }
  EXPECT_EQ(rows, 400);
  EXPECT_EQ(seen.size(), 400);
}

INSTANTIATE_TEST_SUITE_P(Engines, StationsTest, ::testing::Values("sqlite", "postgresql"),
                         [](const auto& info) { return std::string(info.param); });
