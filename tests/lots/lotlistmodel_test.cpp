#include <QLineEdit>
#include <QListView>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QSqlQuery>
#include <QTest>
#include <gtest/gtest.h>

#include "db/dbfixture.h"
#include "lots/lotlistmodel.h"
#include "lots/tlistabolla.h"
#include "lots/tricercabolle.h"

namespace {

// The lot list read a page at a time, on SQLite and on PostgreSQL, against the whole list
// as buildLotList reads it.
struct LotListModelTest : DbTest {
  // Lots 1..n but every seventh, dated a minute apart, of producers 1..9 (producer 9 has no
  // name: a new producer).
  void fill(int n) {
    QSqlDatabase d = dm->Database1.db();
    ASSERT_TRUE(d.transaction());
    QSqlQuery q(d);
    ASSERT_TRUE(q.prepare(QStringLiteral("INSERT INTO bolle (num, data, programma, bolla, produttore) VALUES (?, ?, ?, ?, ?)")));
    for (int num = 1; num <= n; ++num) {
      if (num % 7 == 0) continue;
      q.bindValue(0, num);
      q.bindValue(1, TDatabase::dateTimeText(QDateTime(QDate(2026, 1, 1), QTime(6, 0)).addSecs(60LL * num)));
      q.bindValue(2, QString::number(num % 12 + 1).rightJustified(2, QLatin1Char('0')));
      q.bindValue(3, QStringLiteral("DDT%1").arg(num));
      q.bindValue(4, QString::number(num % 9 + 1));
      ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
    }
    for (int p = 1; p <= 8; ++p)
      ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO produttori (num, codice, descrizione) VALUES (%1, '%1', 'Azienda %1')").arg(p)));
    ASSERT_TRUE(d.commit());
  }
  // Another station's connection to the same archive.
  bool otherStation(const QString& sql) {
    TDataModule1 other(target);
    if (!other.Database1.Connect()) return false;
    const bool done = QSqlQuery(other.Database1.db()).exec(sql);
    other.Database1.Disconnect();
    return done;
  }
  // The pages of the rows a list view has on screen.
  static int pagesOnScreen(const QListView& view) {
    const QModelIndex top = view.indexAt(QPoint(1, 1));
    QModelIndex bottom = view.indexAt(QPoint(1, view.viewport()->height() - 2));
    if (!bottom.isValid()) bottom = view.model()->index(view.model()->rowCount() - 1, 0);
    return bottom.row() / LotListModel::kPageRows - top.row() / LotListModel::kPageRows + 1;
  }
  static ListEntry row(const LotListModel& m, int r) {
    const QModelIndex i = m.index(r);
    return {i.data().toString(), i.data(ListModel::kDataRole)};
  }
};

}  // namespace

TEST_P(LotListModelTest, EveryRowIsTheLotListsEntryInWhateverOrderTheRowsAreRead) {
  fill(5000);
  LotArchive archive(*dm);
  LotFilter producer3;
  producer3.produttore = QStringLiteral("3");
  LotFilter days;
  days.from = QDate(2026, 1, 2);
  days.to = QDate(2026, 1, 3);
  for (const LotFilter& filter : {LotFilter{}, producer3, days}) {
    const QList<ListEntry> whole = archive.buildLotList(filter).value().entries;
    ASSERT_GT(whole.size(), LotListModel::kPageRows);
    LotListModel m(archive);
    ASSERT_TRUE(m.open(filter));
    ASSERT_EQ(m.rowCount(), whole.size());
    EXPECT_EQ(m.pagesKept(), 0) << "nothing read before it is shown";
    const auto same = [&](int r) {
      const ListEntry e = row(m, r);
      EXPECT_EQ(e.text, whole[r].text) << "row " << r;
      EXPECT_EQ(e.data, whole[r].data) << "row " << r;
    };
    // The newest and the oldest first (the window opens on one end, Home or End goes to
    // the other), then down from the top, up from the bottom, and jumps.
    same(static_cast<int>(whole.size()) - 1);
    same(0);
    for (int r = 0; r < whole.size(); ++r) same(r);
    for (int r = static_cast<int>(whole.size()) - 1; r >= 0; --r) same(r);
    QRandomGenerator rng(7);
    for (int i = 0; i < 200; ++i) same(static_cast<int>(rng.bounded(static_cast<int>(whole.size()))));
    EXPECT_LE(m.pagesKept(), LotListModel::kKeptPages) << "only the last pages shown are kept";
    m.close();
    EXPECT_EQ(m.rowCount(), 0);
    EXPECT_EQ(m.pagesKept(), 0);
  }
  EXPECT_TRUE(env.ui.shown().isEmpty()) << env.ui.shownTexts().join('\n').toStdString();
}

TEST_P(LotListModelTest, TheWindowOpensOnTheNewestLotAndALotIsChosenByNumberWithoutReadingItsRow) {
  fill(3000);
  LotArchive archive(*dm);
  LotListModel m(archive);
  ASSERT_TRUE(m.open());
  const int rows = m.rowCount();
  TListaBolla list;
  list.setModel(&m);
  EXPECT_EQ(list.NumMax->text(), QString::number(rows).rightJustified(5));
  list.show();
  QCoreApplication::processEvents();
  (void)list.grab();
  const int newest = pagesOnScreen(*list.ListaBox);
  EXPECT_EQ(m.pagesKept(), newest) << "the newest lots, no other page to size the rows on";
  EXPECT_EQ(list.ListaBox->currentIndex().row(), rows - 1);
  EXPECT_TRUE(list.ListaBox->currentIndex().data().toString().startsWith(QStringLiteral(" 3000 ")))
      << list.ListaBox->currentIndex().data().toString().toStdString();
  EXPECT_EQ(list.ListaBox->verticalScrollBar()->value(), list.ListaBox->verticalScrollBar()->maximum());
  QTest::keyClick(list.ListaBox, Qt::Key_Home);
  EXPECT_EQ(list.ListaBox->currentIndex().row(), 0);
  EXPECT_TRUE(list.ListaBox->currentIndex().data().toString().startsWith(QStringLiteral("    1 ")));
  EXPECT_EQ(m.pagesKept(), newest + pagesOnScreen(*list.ListaBox)) << "the two ends, no more";

  // Lot 1500 (its row never shown) by its number; a missing number is no choice.
  const int kept = m.pagesKept();
  EXPECT_FALSE(list.chooseData(1498)) << "every seventh lot is missing";
  EXPECT_FALSE(list.chooseData(4000));
  EXPECT_TRUE(list.isVisible());
  ASSERT_TRUE(list.chooseData(1500));
  EXPECT_EQ(list.chosenLot(), 1500);
  EXPECT_EQ(list.chosenIndex(), 1500 - 1500 / 7 - 1);
  EXPECT_EQ(m.pagesKept(), kept) << "found by a count, its page not read";
  EXPECT_EQ(row(m, list.chosenIndex()).data.toInt(), 1500);

  // In a search, a lot the filter does not take is no choice.
  LotFilter producer3;
  producer3.produttore = QStringLiteral("3");
  ASSERT_TRUE(m.open(producer3));
  EXPECT_EQ(m.rowOf(1500), -1) << "1500 is of producer 7";
  EXPECT_EQ(m.rowOf(1496), 143) << "167 lots 2, 11, ... 1496 of producer 3, 23 of them multiples of 7";
  EXPECT_TRUE(env.ui.shown().isEmpty()) << env.ui.shownTexts().join('\n').toStdString();
}

TEST_P(LotListModelTest, TheSearchWindowReadsOnlyTheLotsItShows) {
  fill(3000);
  LotArchive archive(*dm);
  LotListModel found(archive);
  LotFilter producer3;
  producer3.produttore = QStringLiteral("3");
  ASSERT_TRUE(found.open(producer3));
  ASSERT_GT(found.rowCount(), 2 * LotListModel::kPageRows);
  TRicercaBolle search;
  search.show();
  search.showLots(&found);
  QCoreApplication::processEvents();
  (void)search.grab();
  EXPECT_EQ(search.selectedLot(), 2) << "the search shows its oldest lot first";
  EXPECT_EQ(found.pagesKept(), pagesOnScreen(*search.ListaBox)) << "the first lots, no other page to size the rows on";
}

TEST_P(LotListModelTest, AnotherStationsLotsWhileTheListIsOpenComeAtTheNextOpening) {
  fill(1000);
  LotArchive archive(*dm);
  LotListModel m(archive);
  ASSERT_TRUE(m.open());
  const int rows = m.rowCount();
  EXPECT_EQ(row(m, rows - 1).data.toInt(), 1000);
  // Another station fills the gap of 7 and stores 1001, and deletes lot 500, while the
  // list shows its newest lots.
  ASSERT_TRUE(otherStation(QStringLiteral("INSERT INTO bolle (num, data, bolla) VALUES (7, '2026-01-01 06:07:00.000', 'ALTRA')")));
  ASSERT_TRUE(otherStation(QStringLiteral("INSERT INTO bolle (num, data, bolla) VALUES (1001, '2026-01-02 06:07:00.000', 'NUOVA')")));
  ASSERT_TRUE(otherStation(QStringLiteral("DELETE FROM bolle WHERE num = 500")));
  EXPECT_EQ(m.rowCount(), rows) << "the count of the opening";
  // Every row read since is a stored lot (or stands for nothing) and says its own number;
  // the rows read before stay as they were read.
  int previous = 0;
  for (int r = 0; r < rows; ++r) {
    const ListEntry e = row(m, r);
    if (!e.data.isValid()) continue;
    EXPECT_EQ(e.text.left(5).trimmed().toInt(), e.data.toInt()) << "row " << r;
    EXPECT_GE(e.data.toInt(), previous) << "row " << r << ": in ascending number";
    EXPECT_NE(e.data.toInt(), 500) << "row " << r;
    previous = e.data.toInt();
  }
  EXPECT_TRUE(row(m, 6).text.contains(QStringLiteral(" ALTRA "))) << "read after the other station stored it";
  // A lot stored meanwhile is no choice yet: the window did not show it.
  EXPECT_EQ(m.rowOf(1001), -1);

  // The next opening lists them.
  ASSERT_TRUE(m.open());
  EXPECT_EQ(m.rowCount(), rows + 1);
  EXPECT_TRUE(row(m, rows).text.startsWith(QStringLiteral(" 1001 ")));
  EXPECT_TRUE(row(m, 6).text.contains(QStringLiteral(" ALTRA "))) << row(m, 6).text.toStdString();
  EXPECT_EQ(m.rowOf(7), 6);
  EXPECT_EQ(m.rowOf(500), -1);
  EXPECT_TRUE(env.ui.shown().isEmpty()) << env.ui.shownTexts().join('\n').toStdString();
}

TEST_P(LotListModelTest, APageTheArchiveCannotGiveShowsNothingAndIsToldOnce) {
  fill(600);
  LotArchive archive(*dm);
  LotListModel m(archive);
  QStringList told;
  m.onReadFailure = [&told](const Failure& f) { told << f.text; };
  ASSERT_TRUE(m.open());
  EXPECT_EQ(row(m, 0).data.toInt(), 1);
  // The table is replaced by one the list cannot read (a DBA's mistake) while it is open.
  ASSERT_TRUE(otherStation(QStringLiteral("ALTER TABLE bolle RENAME TO vecchie")));
  ASSERT_TRUE(otherStation(QStringLiteral("CREATE TABLE bolle (num INTEGER)")));
  EXPECT_FALSE(row(m, 300).data.isValid());
  EXPECT_FALSE(row(m, 500).data.isValid());
  EXPECT_TRUE(row(m, 0).text.startsWith(QStringLiteral("    1 "))) << "what was read stays";
  EXPECT_TRUE(told.isEmpty()) << "never told from inside the paint";
  QCoreApplication::processEvents();
  EXPECT_EQ(told.size(), 1) << told.join('\n').toStdString();
  TListaBolla list;
  list.setModel(&m);
  list.choose(300);
  EXPECT_EQ(list.chosenIndex(), -1) << "a row that stands for nothing is no choice";
}

INSTANTIATE_TEST_SUITE_P(Engines, LotListModelTest, ::testing::Values("sqlite", "postgresql"),
                         [](const auto& info) { return std::string(info.param); });
