#include "tests/db/dbfixture.h"

namespace {

// The rows of `bolle` counted one by one, on the given connection.
qint64 counted(TDatabase& db) {
  QSqlQuery q(db.db());
  EXPECT_TRUE(q.exec(QStringLiteral("SELECT COUNT(*) FROM bolle"))) << q.lastError().text().toStdString();
  return q.next() ? q.value(0).toLongLong() : -1;
}

std::optional<qint64> kept(TDatabase& db) {
  const Result<std::optional<qint64>> k = db.keptLotCount();
  EXPECT_TRUE(k.ok()) << k.error().toStdString();
  return k.ok() ? *k : std::nullopt;
}

bool exec(TDatabase& db, const QString& sql) {
  QSqlQuery q(db.db());
  const bool ok = q.exec(sql);
  EXPECT_TRUE(ok) << sql.toStdString() << ": " << q.lastError().text().toStdString();
  return ok;
}

class LotCounterTest : public DbTest {
 protected:
  // Removes the counter as an archive made before it has none.
  void dropCounter(TDatabase& db) {
    ASSERT_TRUE(exec(db, QStringLiteral("DROP TRIGGER IF EXISTS bolle_conta_ins") + (postgres() ? QStringLiteral(" ON bolle") : QString())));
    ASSERT_TRUE(exec(db, QStringLiteral("DROP TRIGGER IF EXISTS bolle_conta_del") + (postgres() ? QStringLiteral(" ON bolle") : QString())));
    if (postgres()) {
      ASSERT_TRUE(exec(db, QStringLiteral("DROP FUNCTION bolle_conta() CASCADE")));
    }
    ASSERT_TRUE(exec(db, QStringLiteral("DROP TABLE bolle_conteggio")));
  }
};

}  // namespace

TEST_P(LotCounterTest, TheKeptCountFollowsTwoStationsStoringDeletingAndEmptying) {
  TDatabase& a = dm->Database1;
  EXPECT_EQ(kept(a), std::optional<qint64>(0));
  TDataModule1 other(target);
  TDatabase& b = other.Database1;
  ASSERT_TRUE(dm->Table3.Open());
  ASSERT_TRUE(other.Table3.Open());
  const auto same = [&](const char* step) {
    for (TDatabase* db : {&a, &b}) EXPECT_EQ(kept(*db), std::optional<qint64>(counted(*db))) << step;
  };
  for (int n = 1; n <= 3; ++n) ASSERT_TRUE(storeLot(dm->Table3, n, QStringLiteral("A%1").arg(n)));
  for (int n = 4; n <= 5; ++n) ASSERT_TRUE(storeLot(other.Table3, n, QStringLiteral("B%1").arg(n)));
  same("both stations stored");
  EXPECT_EQ(counted(a), 5);
  // Several rows in one statement, and a delete of several, as another program may write.
  ASSERT_TRUE(exec(b, QStringLiteral("INSERT INTO bolle (num, data, bolla) VALUES (6, '2026-09-01 10:00:00', 'X6'), "
                                     "(7, '2026-09-01 10:00:00', 'X7'), (8, '2026-09-01 10:00:00', 'X8')")));
  ASSERT_TRUE(exec(a, QStringLiteral("DELETE FROM bolle WHERE num IN (2, 7, 99)")));
  same("rows written by statements of several rows");
  ASSERT_TRUE(found(other.Table3.FindKey(4)));
  ASSERT_TRUE(other.Table3.Delete());
  same("a lot deleted by the other station");
  {
    // A transaction undone leaves the count as it was.
    TDatabase::Batch batch(b);
    ASSERT_TRUE(storeLot(other.Table3, 20, QStringLiteral("R")));
    ASSERT_TRUE(exec(b, QStringLiteral("DELETE FROM bolle WHERE num = 1")));
  }
  same("a transaction rolled back");
  EXPECT_EQ(counted(a), 5);
  ASSERT_TRUE(other.Table3.EmptyTable());
  same("the archive emptied");
  EXPECT_EQ(kept(a), std::optional<qint64>(0));
  if (postgres()) {
    ASSERT_TRUE(storeLot(dm->Table3, 1, QStringLiteral("T")));
    ASSERT_TRUE(exec(b, QStringLiteral("TRUNCATE bolle")));
    same("the archive truncated");
    ASSERT_TRUE(storeLot(dm->Table3, 2, QStringLiteral("U")));
    same("a lot after the truncate");
  }
}

TEST_P(LotCounterTest, AnArchiveWithoutACounterItCanTrustIsCountedAndGivenOneOnce) {
  TDatabase& a = dm->Database1;
  ASSERT_TRUE(dm->Table3.Open());
  for (int n = 1; n <= 4; ++n) ASSERT_TRUE(storeLot(dm->Table3, n, QStringLiteral("A%1").arg(n)));
  dm->Table3.Close();
  dropCounter(a);
  // As a connection that never saw the counter finds it.
  a.Disconnect();
  ASSERT_TRUE(a.Connect(true));
  EXPECT_EQ(kept(a), std::nullopt) << "an archive made before the counter";

  // A station reaching it adds the counter, counted from the lots already there.
  {
    TDataModule1 station(target);
    station.Database1.setEventLog(env.log.get());
    ASSERT_TRUE(station.Table3.Open());
    EXPECT_EQ(kept(station.Database1), std::optional<qint64>(4));
    ASSERT_TRUE(storeLot(station.Table3, 5, QStringLiteral("S")));
  }
  EXPECT_EQ(kept(a), std::optional<qint64>(5));
  EXPECT_TRUE(QString::fromUtf8(env.readFile(QStringLiteral("morvel.log"))).contains(QStringLiteral("creato il contatore dei lotti")));

  // A restore of the archive's data brings the row it saved beside the one there, or
  // leaves a trigger out: the count is not trusted, and the setup command counts again.
  ASSERT_TRUE(exec(a, QStringLiteral("INSERT INTO bolle_conteggio (lotti) VALUES (3)")));
  EXPECT_EQ(kept(a), std::nullopt);
  ASSERT_TRUE(a.createTables());
  EXPECT_EQ(kept(a), std::optional<qint64>(5));
  ASSERT_TRUE(exec(a, QStringLiteral("DROP TRIGGER bolle_conta_del") + (postgres() ? QStringLiteral(" ON bolle") : QString())));
  EXPECT_EQ(kept(a), std::nullopt);
  if (postgres()) {
    ASSERT_TRUE(a.createTables());
    ASSERT_TRUE(exec(a, QStringLiteral("ALTER TABLE bolle DISABLE TRIGGER bolle_conta_ins")));
    EXPECT_EQ(kept(a), std::nullopt) << "a trigger that does not fire";
  }
  ASSERT_TRUE(a.createTables());
  EXPECT_EQ(kept(a), std::optional<qint64>(counted(a)));
  EXPECT_TRUE(env.ui.shown().isEmpty()) << env.ui.shownTexts().join('\n').toStdString();
}

// A plant's archive whose lots a DBA owns: the station's role may store lots but not put
// triggers on them.
TEST_P(LotCounterTest, AnArchiveWhereTheCounterCannotBeMadeIsCountedAndTheLogSaysSoOnce) {
  if (!postgres()) GTEST_SKIP() << "rights on a table are PostgreSQL's";
  dropCounter(dm->Database1);
  giveTheLotsToTheDba();
  if (HasFatalFailure()) return;

  for (int run = 0; run < 2; ++run) {
    TDataModule1 station(target);
    station.Database1.setEventLog(env.log.get());
    ASSERT_TRUE(station.Table3.Open());
    ASSERT_TRUE(storeLot(station.Table3, 10 + run, QStringLiteral("B%1").arg(run)));
    EXPECT_EQ(kept(station.Database1), std::nullopt);
    EXPECT_EQ(counted(station.Database1), run + 1);
  }
  const QString log = QString::fromUtf8(env.readFile(QStringLiteral("morvel.log")));
  EXPECT_EQ(log.count(QStringLiteral("il contatore dei lotti manca")), 1) << log.toStdString();
  EXPECT_TRUE(log.contains(QStringLiteral("permission denied for table bolle"))) << log.toStdString();
  EXPECT_TRUE(env.ui.shown().isEmpty()) << env.ui.shownTexts().join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Engines, LotCounterTest, ::testing::Values("sqlite", "postgresql"),
                         [](const auto& info) { return std::string(info.param); });
