/*
 * Tests LotArchive and the Producers archive on SQLite and on PostgreSQL, once for each engine
 * named in the instantiation at the end. LotDbTest builds on DbTest, whose dm, target, env and
 * postgres() the tests use; lot() makes a LotRecord with a few fields and cells filled, and
 * count() runs a one-value SQL query. The tests cover how new lot numbers are chosen (the smallest
 * free number, a race with another station, a kept count that has fallen out of step), how a
 * stored row comes back normalised, the filtered listing, and producer codes. Most tests also
 * check that nothing was shown to the user.
 */
#include <QSqlError>
#include <QSqlQuery>
#include <gtest/gtest.h>

#include "db/dbfixture.h"
#include "lots/lotarchive.h"
#include "lots/producerarchive.h"

namespace {

// The archive of lots and the producers, on SQLite and on PostgreSQL.
struct LotDbTest : DbTest {
  LotRecord lot(const QString& bolla, const QString& producer = QStringLiteral("1")) {
    LotRecord r;
    r.programma = QStringLiteral("05");
    r.date = QDate(2026, 12, 1);
    r.time = QTime(9, 30, 15);
    r.bolla = bolla;
    r.produttore = producer;
    // t takes a row and a column; the leading blank in (15, 4) checks that the store accepts it.
    r.t(1, 1) = QStringLiteral("1000");
    r.t(15, 4) = QStringLiteral(" 2500");
    r.totq5 = QStringLiteral("70");
    r.totpartita = QStringLiteral("900");
    return r;
  }
  // Returns -1 when the query yields no row; a failed exec is also recorded as a test failure.
  int count(const char* sql) {
    QSqlQuery q(dm->Database1.db());
    EXPECT_TRUE(q.exec(QString::fromLatin1(sql)));
    return q.next() ? q.value(0).toInt() : -1;
  }
};

}  // namespace

TEST_P(LotDbTest, NumbersGoToTheSmallestFreeAndNewLotsNeverReplaceStoredOnes) {
  LotArchive archive(*dm);
  EXPECT_EQ(archive.nextLotNumber(), 1);
  // In Edit mode a lot is stored under the number given, and that number is returned.
  for (int n : {2, 3}) ASSERT_EQ(archive.storeLot(n, lot(QStringLiteral("B%1").arg(n)), LotArchive::StoreMode::Edit), n);
  // Lots 2 and 3 leave 1 free, so the listing offers 1 next.
  EXPECT_EQ(archive.buildLotList()->next, 1);
  ASSERT_EQ(archive.storeLot(1, lot(QStringLiteral("B1")), LotArchive::StoreMode::Edit), 1);
  EXPECT_EQ(archive.buildLotList()->next, 4);
  EXPECT_TRUE(archive.deleteLot(3));
  // Deleting a number that has no lot still reports success.
  EXPECT_TRUE(archive.deleteLot(77));  // not there: nothing happens
  ASSERT_EQ(archive.storeLot(4, lot(QStringLiteral("B4")), LotArchive::StoreMode::Edit), 4);
  const LotArchive::Listing l = archive.buildLotList().value();
  // After 3 is deleted, the lots are 1, 2 and 4, so the next number is 3.
  EXPECT_EQ(l.next, 3) << "lots 1, 2, 4";
  EXPECT_EQ(l.count, 3);

  // A new lot announced as 3 while another station takes 3, and then 5 at the last moment.
  LotRecord mine = lot(QStringLiteral("MINE"));
  // A second data module on the same target acts as another station.
  TDataModule1 other(target);
  LotArchive theirs(other);
  ASSERT_EQ(theirs.storeLot(3, lot(QStringLiteral("THEIRS")), LotArchive::StoreMode::Edit), 3);
  bool raced = false;
  // beforeInsert is called with the number about to be inserted; on 5 it lets the other station
  // take 5 first, once only.
  archive.beforeInsert = [&](int n) {
    if (n == 5 && !raced) {
      raced = true;
      ASSERT_EQ(theirs.storeLot(5, lot(QStringLiteral("RACE")), LotArchive::StoreMode::Edit), 5);
    }
  };
  // The lot announced as 3 finds 3 and 4 taken, tries 5, loses it to the race, and lands on 6,
  // which is returned.
  EXPECT_EQ(archive.storeLot(3, mine, LotArchive::StoreMode::New), 6);
  EXPECT_TRUE(raced);
  LotRecord back;
  for (const auto& [n, bolla] : {std::pair{3, "THEIRS"}, {5, "RACE"}, {6, "MINE"}}) {
    ASSERT_TRUE(found(archive.loadLot(n, back))) << n;
    EXPECT_EQ(back.bolla, QString::fromLatin1(bolla)) << n;
  }
  // Rows 1 to 6, one each.
  EXPECT_EQ(count("SELECT COUNT(*) FROM bolle"), 6);
  EXPECT_TRUE(env.ui.shown().isEmpty()) << env.ui.shownTexts().join('\n').toStdString();
}

TEST_P(LotDbTest, AStoredLotComesBackAsItWasStored) {
  LotArchive archive(*dm);
  LotRecord r = lot(QStringLiteral("4711"));
  r.note = QStringLiteral("ab\ncd\r\nef\rg");
  r.codicebarre = QStringLiteral("123456789012345678901234567890");
  r.totpartita.clear();
  // 100000 is wider than five digits, which the listing checks below.
  ASSERT_EQ(archive.storeLot(100000, r, LotArchive::StoreMode::Edit), 100000);
  // Stored again with other values: replaced, never a second row.
  r.t(1, 1) = QStringLiteral("1234");
  ASSERT_EQ(archive.storeLot(100000, r, LotArchive::StoreMode::Edit), 100000);
  EXPECT_EQ(count("SELECT COUNT(*) FROM bolle"), 1);

  LotRecord back;
  back.producerName = QStringLiteral("kept");
  ASSERT_TRUE(found(archive.loadLot(100000, back)));
  // CR LF and LF are removed and a lone CR is kept: "ab\ncd\r\nef\rg" comes back as "abcdef\rg".
  EXPECT_EQ(back.note, QStringLiteral("abcdef\rg")) << "line breaks joined, a lone CR kept";
  // The 30-character barcode comes back cut to 18.
  EXPECT_EQ(back.codicebarre, QStringLiteral("123456789012345678")) << "cut to its column";
  EXPECT_EQ(back.totpartita, QStringLiteral("0")) << "an empty lot quantity is 0";
  EXPECT_EQ(back.t(1, 1), QStringLiteral("1234"));
  EXPECT_EQ(back.t(15, 4), QStringLiteral("2500")) << "leading blanks accepted";
  EXPECT_EQ(back.t(2, 1), QStringLiteral("0"));
  EXPECT_EQ(back.totq5, QStringLiteral("70"));
  EXPECT_EQ(back.programma, QStringLiteral("05"));
  EXPECT_EQ(back.date, QDate(2026, 12, 1));
  EXPECT_EQ(back.time, QTime(9, 30, 15));
  EXPECT_EQ(back.producerName, QStringLiteral("kept")) << "the name is not part of the row";
  const LotArchive::Listing l = archive.buildLotList().value();
  ASSERT_EQ(l.entries.size(), 1);
  EXPECT_EQ(l.entries[0].data.toInt(), 100000) << "the entry keeps its number whatever its width";
  EXPECT_TRUE(l.entries[0].text.startsWith(QStringLiteral("100000 "))) << l.entries[0].text.toStdString();
  // Producer 1 has no row in this test, so the listing shows "<nuovo produttore>" in place of a
  // name.
  EXPECT_TRUE(l.entries[0].text.endsWith(QStringLiteral(" 05  4711 1 <nuovo produttore>")))
      << "the program in its 3 characters: " << l.entries[0].text.toStdString();
  // Another program's row with the program unpadded lines up the same.
  ASSERT_TRUE(found(archive.loadLot(100000, back)));
  back.programma = QStringLiteral("7");
  ASSERT_EQ(archive.storeLot(7, back, LotArchive::StoreMode::Edit), 7);
  QSqlQuery raw(dm->Database1.db());
  // The raw update stores the program without padding, bypassing the archive.
  ASSERT_TRUE(raw.exec(QStringLiteral("UPDATE bolle SET programma = '7' WHERE num = 7")));
  EXPECT_TRUE(archive.buildLotList().value().entries[0].text.endsWith(QStringLiteral(" 7   4711 1 <nuovo produttore>")))
      << archive.buildLotList().value().entries[0].text.toStdString();
  EXPECT_TRUE(archive.deleteLot(7));

  // A lot the store refuses leaves the archive as it was, and says why.
  LotRecord bad = lot(QString());
  // An empty bolla is refused, and the Result carries the store's message.
  EXPECT_EQ(archive.storeLot(1, bad, LotArchive::StoreMode::New).error(),
            QStringLiteral("Il campo 'bolla' della tabella bolle deve avere un valore"));
  bad = lot(QStringLiteral("X"));
  bad.t(3, 2) = QStringLiteral("12a");
  // The refused edit leaves row 100000 as it was, so bolla is still 4711.
  EXPECT_EQ(archive.storeLot(100000, bad, LotArchive::StoreMode::Edit).error(),
            QStringLiteral("'12a' non è un valore intero valido per il campo tot3q2"));
  EXPECT_EQ(count("SELECT COUNT(*) FROM bolle"), 1);
  ASSERT_TRUE(found(archive.loadLot(100000, back)));
  EXPECT_EQ(back.bolla, QStringLiteral("4711"));
  // A missing lot gives not found and leaves the record untouched.
  EXPECT_FALSE(found(archive.loadLot(5, back)));
  EXPECT_EQ(back.bolla, QStringLiteral("4711")) << "a missing lot leaves the record as it was";
  EXPECT_TRUE(env.ui.shown().isEmpty()) << "the archive tells nobody: the command that stores does";
}

TEST_P(LotDbTest, TheArchiveSearchFindsLotsByDateProducerNoteAndProgram) {
  LotArchive archive(*dm);
  Producers producers(*dm);
  ASSERT_EQ(producers.newProducer(QStringLiteral("Rossi")), 1);
  const auto store = [&](int n, QDate d, const char* producer, const char* program, const char* bolla) {
    LotRecord r = lot(QString::fromLatin1(bolla), QString::fromLatin1(producer));
    r.date = d;
    // Storing every lot at 23:59:59 means the date filter must include the whole of its last day.
    r.time = QTime(23, 59, 59);
    r.programma = QString::fromLatin1(program);
    ASSERT_EQ(archive.storeLot(n, r, LotArchive::StoreMode::Edit), n);
  };
  store(1, QDate(2026, 11, 30), "1", "05", "A1");
  // Lots stored with the programs "5" and " 5" still match the filter "05" below.
  store(2, QDate(2026, 12, 1), "1", "5", "A2");   // the same program, written by another program
  store(3, QDate(2026, 12, 2), "2", "07", "A3");
  store(4, QDate(2026, 12, 3), "1", " 5", "A4");
  const auto found = [&](const LotFilter& f) {
    QList<int> nums;
    const Result<LotArchive::Listing> listing = archive.buildLotList(f);
    for (const ListEntry& e : listing->entries) nums << e.data.toInt();
    return nums;
  };
  LotFilter f;
  f.from = QDate(2026, 12, 1);
  f.to = QDate(2026, 12, 2);
  EXPECT_EQ(found(f), (QList<int>{2, 3})) << "whole days, the last one to its last second";
  f = {};
  f.produttore = QStringLiteral("1");
  EXPECT_EQ(found(f), (QList<int>{1, 2, 4}));
  f.programma = QStringLiteral("05");
  EXPECT_EQ(found(f), (QList<int>{1, 2, 4}));
  f.bolla = QStringLiteral("A2");
  EXPECT_EQ(found(f), (QList<int>{2}));
  const LotArchive::Listing all = archive.buildLotList().value();
  // Producer 1 now exists, so its name appears in the listing.
  EXPECT_TRUE(all.entries[0].text.endsWith(QStringLiteral(" A1 1 Rossi"))) << all.entries[0].text.toStdString();
}

TEST_P(LotDbTest, ProducersAreListedByCodeAsTextAndNewOnesTakeTheFreeNumber) {
  Producers producers(*dm);
  EXPECT_EQ(producers.buildProducerList()->next, 1);
  for (int n = 1; n <= 12; ++n) ASSERT_EQ(producers.newProducer(QStringLiteral("P%1").arg(n)), n);
  Producers::Listing l = producers.buildProducerList().value();
  QStringList codes;
  for (const ListEntry& e : l.entries) codes << e.data.toString();
  // Codes sort as text, so 10, 11 and 12 come before 2.
  EXPECT_EQ(codes.join(','), QStringLiteral("1,10,11,12,2,3,4,5,6,7,8,9"));
  // The code is right-aligned in four characters inside the parentheses.
  EXPECT_EQ(l.entries[1].text, QStringLiteral("(  10) P10"));
  EXPECT_EQ(l.next, 13);

  // The edit gives a new name and keeps number and code; a deleted number is given again.
  ASSERT_TRUE(producers.storeProducer(QStringLiteral("5"), QStringLiteral("Bianchi")));
  EXPECT_EQ(producers.loadProducer(QStringLiteral("5")), QStringLiteral("Bianchi"));
  // A missing producer gives a successful Result holding an empty optional.
  EXPECT_FALSE(producers.loadProducer(QStringLiteral("99")).value().has_value());
  EXPECT_TRUE(producers.deleteProducer(QStringLiteral("3")));
  EXPECT_EQ(producers.buildProducerList()->next, 3);
  EXPECT_EQ(producers.newProducer(QStringLiteral("Nuovo")), 3);
  EXPECT_EQ(producers.loadProducer(QStringLiteral("3")), QStringLiteral("Nuovo"));
  // A name longer than its column is cut by the store.
  ASSERT_TRUE(producers.storeProducer(QStringLiteral("4"), QString(50, QLatin1Char('x'))));
  // The 50-character name is cut to the column's 45.
  EXPECT_EQ(producers.loadProducer(QStringLiteral("4")).value()->size(), 45);
  EXPECT_TRUE(env.ui.shown().isEmpty()) << env.ui.shownTexts().join('\n').toStdString();
}

TEST_P(LotDbTest, TheLotCounterCountsTheRowsWhenTheArchiveKeepsNoCountItCanTrust) {
  LotArchive archive(*dm);
  // In New mode with number 0 the archive picks the number itself.
  for (const char* bolla : {"A", "B", "C"}) ASSERT_TRUE(archive.storeLot(0, lot(QString::fromLatin1(bolla)), LotArchive::StoreMode::New).ok());
  EXPECT_EQ(archive.countLots(), 3);
  // A trigger lost (a DBA's restore): the kept count stays behind, and is not believed.
  QSqlQuery q(dm->Database1.db());
  // PostgreSQL's DROP TRIGGER needs the table named, and SQLite's does not accept it.
  ASSERT_TRUE(q.exec(QStringLiteral("DROP TRIGGER bolle_conta_ins") + (postgres() ? QStringLiteral(" ON bolle") : QString())))
      << q.lastError().text().toStdString();
  for (const char* bolla : {"D", "E"}) ASSERT_TRUE(archive.storeLot(0, lot(QString::fromLatin1(bolla)), LotArchive::StoreMode::New).ok());
  EXPECT_EQ(count("SELECT lotti FROM bolle_conteggio"), 3);
  // The kept count stays at 3 while there are 5 rows, and both countLots and nextLotNumber still
  // give the true figures.
  EXPECT_EQ(archive.countLots(), 5);
  EXPECT_EQ(archive.nextLotNumber(), 6);
}

TEST_P(LotDbTest, TheNextNumberIsTheSmallestFreeOneWhereverTheGapLiesInALargeArchive) {
  // Lots 1..2000 with the numbers of `gone` missing and the rows of `extra` besides; the
  // gap is found on the index, by halves, wherever it lies.
  struct Case {
    const char* what;
    QList<int> gone;
    QList<int> extra;
    int next;
  };
  const QList<Case> cases = {
      {"no gap", {}, {}, 2001},
      {"the first number free", {1}, {}, 1},
      {"a gap far inside", {1377, 1900}, {}, 1377},
      {"a gap just below the top", {1999}, {}, 1999},
      {"the top free", {2000}, {}, 2000},
      {"numbers below 1 are none of the lots", {}, {0, -4}, 2001},
      {"a run of gaps", {513, 514, 515}, {0}, 513},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QSqlDatabase d = dm->Database1.db();
    QSqlQuery q(d);
    ASSERT_TRUE(q.exec(QStringLiteral("DELETE FROM bolle")));
    ASSERT_TRUE(d.transaction());
    // The 2000 inserts run in one transaction; only the number changes between rows.
    ASSERT_TRUE(q.prepare(QStringLiteral("INSERT INTO bolle (num, data, bolla) VALUES (?, '2026-09-01 10:00:00.000', 'B')")));
    QList<int> numbers = c.extra;
    for (int n = 1; n <= 2000; ++n)
      if (!c.gone.contains(n)) numbers << n;
    for (int n : numbers) {
      q.bindValue(0, n);
      ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
    }
    ASSERT_TRUE(d.commit());
    LotArchive archive(*dm);
    EXPECT_EQ(archive.nextLotNumber(), c.next);
    EXPECT_EQ(archive.buildLotList()->next, c.next) << "the list's walk agrees";
    // countLots counts every row, including the numbers below 1.
    EXPECT_EQ(archive.countLots(), numbers.size());
  }

  // An archive whose numbers another program left without their unique index, with a number
  // twice: the count cannot vouch for the numbers below the top, the gap is still found.
  QSqlQuery q(dm->Database1.db());
  // Without the unique index a number can be stored twice.
  ASSERT_TRUE(q.exec(QStringLiteral("DROP INDEX bolle_PRIMARY")));
  // Removing 700 and adding a second 701 keeps the row count at 1998, so the count cannot tell
  // which numbers below the top are missing.
  ASSERT_TRUE(q.exec(QStringLiteral("DELETE FROM bolle WHERE num = 700")));
  ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO bolle (num, data, bolla) VALUES (701, '2026-09-01 10:00:00.000', 'B')")));
  TDataModule1 other(target);
  LotArchive archive(other);
  // 513 to 515 are still missing from the last case, so 513 is found first.
  EXPECT_EQ(archive.nextLotNumber(), 513);
  ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO bolle (num, data, bolla) VALUES (513, '2026-09-01 10:00:00.000', 'B'), "
                                    "(514, '2026-09-01 10:00:00.000', 'B'), (515, '2026-09-01 10:00:00.000', 'B')")));
  // Once 513 to 515 are filled in, the first gap is 700.
  EXPECT_EQ(archive.nextLotNumber(), 700);
  EXPECT_EQ(archive.buildLotList()->next, 700);
  EXPECT_TRUE(env.ui.shown().isEmpty()) << env.ui.shownTexts().join('\n').toStdString();
}

// The engine name is appended to each test's name.
INSTANTIATE_TEST_SUITE_P(Engines, LotDbTest, ::testing::Values("sqlite", "postgresql"),
                         [](const auto& info) { return std::string(info.param); });
