/*
 * Runs the data layer's tables and connection against a real archive, once on SQLite and once on
 * PostgreSQL, through the DbTest fixture and its module dm. Tests drive a table as the station
 * does: Open, Insert or Edit, set fields, Post, then walk with First and Next or look rows up with
 * FindKey. Failures must come back as a Status or Result carrying Italian text, and the data layer
 * shows nothing to the user by itself. Other tests use TDatabase directly: scan for statements
 * with bound values, Batch for a transaction, reconnection after a dropped session, index upkeep
 * and the schema definition.
 */
#include <QElapsedTimer>
#include <QTcpServer>
#include <algorithm>

#include "tests/db/dbfixture.h"

namespace {

// Visits every row from First until Eof and collects its num; the table is left at Eof, so callers
// look a row up again before reading a field.
QList<int> walk(TTable& t) {
  QList<int> nums;
  for (step(t.First()); !t.Eof(); step(t.Next())) nums << t.FieldByName(QStringLiteral("num")).AsInteger();
  return nums;
}

// A program row with every column the station requires.
bool storeProgram(TTable& t, const QString& code, const QString& description) {
  // If Insert fails, no field is set and the row is reported as not stored.
  if (!t.Insert()) return false;
  EXPECT_TRUE(t.FieldByName(QStringLiteral("codiceprog")).SetAsString(code));
  EXPECT_TRUE(t.FieldByName(QStringLiteral("descrizione")).SetAsString(description));
  // Each of the 16 weight limits of quality 1 gets 50 + 10 × b, so pesocal16q1 holds 210, which a
  // later test reads back.
  for (int b = 1; b <= 16; ++b) EXPECT_TRUE(t.FieldByName(QStringLiteral("pesocal%1q1").arg(b)).SetAsInteger(50 + 10 * b));
  for (int c = 1; c <= 3; ++c) EXPECT_TRUE(t.FieldByName(QStringLiteral("nomecal%1q1").arg(c)).SetAsString(QStringLiteral("C%1").arg(c)));
  // Only Post's outcome is returned; the setters are checked with EXPECT, so a refused value still
  // fails the test.
  return t.Post().ok();
}

}  // namespace

TEST_P(DbTest, LotsAreWalkedInOrderFoundByKeyAndRestrictedToARange) {
  TTable& t = dm->Table3;
  ASSERT_TRUE(t.Open());
  EXPECT_TRUE(found(t.IsEmpty()));
  EXPECT_TRUE(t.Eof());
  // Rows go in out of order, 30, 10, 20, 40; the walk must return them ordered by num.
  for (int n : {30, 10, 20, 40}) ASSERT_TRUE(storeLot(t, n, QStringLiteral("B%1").arg(n)));
  EXPECT_EQ(walk(t), (QList<int>{10, 20, 30, 40}));
  EXPECT_EQ(t.RecordCount(), 4);

  ASSERT_TRUE(found(t.FindKey(20)));
  EXPECT_EQ(t.FieldByName(QStringLiteral("bolla")).AsString(), QStringLiteral("B20"));
  ASSERT_TRUE(found(t.Next()));
  EXPECT_EQ(t.FieldByName(QStringLiteral("num")).AsInteger(), 30);
  // The key is given as the text "25", which no row has; a failed FindKey keeps the current row at
  // 30 instead of moving.
  EXPECT_FALSE(found(t.FindKey(QStringLiteral("25"))));
  EXPECT_EQ(t.FieldByName(QStringLiteral("num")).AsInteger(), 30) << "a key not found leaves the row";
  ASSERT_TRUE(found(t.Last()));
  EXPECT_EQ(t.FieldByName(QStringLiteral("num")).AsInteger(), 40);
  EXPECT_FALSE(found(t.Next()));
  EXPECT_TRUE(t.Eof());

  // The range includes both ends, so 20 and 30 remain and RecordCount follows it; FindKey outside
  // the range fails.
  t.SetRange(20, 30);
  EXPECT_EQ(walk(t), (QList<int>{20, 30}));
  EXPECT_EQ(t.RecordCount(), 2);
  EXPECT_FALSE(found(t.FindKey(40))) << "outside the range";
  t.CancelRange();
  EXPECT_EQ(walk(t).size(), 4);

  // Edit, delete and empty.
  ASSERT_TRUE(found(t.FindKey(30)));
  ASSERT_TRUE(t.Edit());
  EXPECT_TRUE(t.FieldByName(QStringLiteral("note")).SetAsString(QStringLiteral("corretta")));
  ASSERT_TRUE(t.Post());
  ASSERT_TRUE(found(t.FindKey(30)));
  EXPECT_EQ(t.FieldByName(QStringLiteral("note")).AsString(), QStringLiteral("corretta"));
  // After Delete the row that followed, 40, becomes current.
  ASSERT_TRUE(t.Delete());
  EXPECT_EQ(t.FieldByName(QStringLiteral("num")).AsInteger(), 40) << "the next row becomes current";
  EXPECT_EQ(walk(t), (QList<int>{10, 20, 40}));
  t.Close();
  ASSERT_TRUE(t.Open());
  // Close and Open put the cursor on the first row, 10.
  EXPECT_EQ(t.FieldByName(QStringLiteral("num")).AsInteger(), 10) << "opening goes to the first row";
  ASSERT_TRUE(t.EmptyTable());
  EXPECT_TRUE(found(t.IsEmpty()));
  // shown() records what reached the user; every step above succeeded, so nothing may appear.
  EXPECT_TRUE(env.ui.shown().isEmpty()) << env.ui.shownTexts().join('\n').toStdString();
}

TEST_P(DbTest, ValuesKeepTheirTypesAndTextsAreCutToTheirColumns) {
  TTable& p = dm->Table1;
  ASSERT_TRUE(p.Open());
  // A 60-character description is read back at 45: text is cut to its column's length rather than
  // refused.
  ASSERT_TRUE(storeProgram(p, QStringLiteral("05"), QString(60, QLatin1Char('d'))));
  ASSERT_TRUE(storeProgram(p, QStringLiteral("12"), QStringLiteral("Pesche")));
  ASSERT_TRUE(found(p.FindKey(QStringLiteral("05"))));
  EXPECT_EQ(p.FieldByName(QStringLiteral("codiceprog")).AsString(), QStringLiteral("05"));
  EXPECT_EQ(p.FieldByName(QStringLiteral("descrizione")).AsString().size(), 45);
  // Field names are matched without regard to letter case.
  EXPECT_EQ(p.FieldByName(QStringLiteral("PESOCAL16Q1")).AsInteger(), 210) << "names in any letter case";
  // A column never set reads as null, and its text is empty.
  EXPECT_TRUE(p.FieldByName(QStringLiteral("pesocal1q2")).IsNull());
  EXPECT_EQ(p.FieldByName(QStringLiteral("pesocal1q2")).AsString(), QString());
  ASSERT_TRUE(found(p.Next()));
  EXPECT_EQ(p.FieldByName(QStringLiteral("codiceprog")).AsString(), QStringLiteral("12"));

  TTable& lots = dm->Table3;
  ASSERT_TRUE(lots.Open());
  ASSERT_TRUE(lots.Insert());
  // num is an integer column; the text " 7 " is accepted with its blanks, and the row is then
  // found by the key 7.
  EXPECT_TRUE(lots.FieldByName(QStringLiteral("num")).SetAsString(QStringLiteral(" 7 ")));
  // Milliseconds are given so that the check below shows the stored date keeps them.
  const QDateTime when(QDate(2026, 12, 31), QTime(23, 59, 58, 123));
  EXPECT_TRUE(lots.FieldByName(QStringLiteral("data")).SetAsDateTime(when));
  EXPECT_TRUE(lots.FieldByName(QStringLiteral("bolla")).SetAsString(QStringLiteral("DDT-2026-00001234")));
  EXPECT_TRUE(lots.FieldByName(QStringLiteral("programma")).SetAsInteger(5));
  EXPECT_TRUE(lots.FieldByName(QStringLiteral("totpartita")).SetAsString(QStringLiteral("900")));
  ASSERT_TRUE(lots.Post());
  ASSERT_TRUE(found(lots.FindKey(7)));
  EXPECT_EQ(lots.FieldByName(QStringLiteral("data")).AsDateTime(), when);
  // bolla keeps 15 of the 17 characters given.
  EXPECT_EQ(lots.FieldByName(QStringLiteral("bolla")).AsString(), QStringLiteral("DDT-2026-000012"));
  EXPECT_EQ(lots.FieldByName(QStringLiteral("programma")).AsString(), QStringLiteral("5"));
  EXPECT_EQ(lots.FieldByName(QStringLiteral("totpartita")).AsFloat(), 900.0);
  // A fractional column shows two decimals after a comma: 900 displays as "900,00", six
  // characters.
  EXPECT_EQ(lots.FieldByName(QStringLiteral("totpartita")).DisplayText().size(), 6);  // "900,00"
}

TEST_P(DbTest, RowsMissingARequiredColumnOrHoldingANonNumberAreRefused) {
  TTable& lots = dm->Table3;
  ASSERT_TRUE(lots.Open());
  ASSERT_TRUE(lots.Insert());
  EXPECT_TRUE(lots.FieldByName(QStringLiteral("num")).SetAsInteger(1));
  EXPECT_TRUE(lots.FieldByName(QStringLiteral("data")).SetAsDateTime(QDateTime::currentDateTime()));
  // bolla is required and was not set, so Post refuses with its message; the Status carries it and
  // nothing is shown.
  EXPECT_EQ(lots.Post().error(), QStringLiteral("Il campo 'bolla' della tabella bolle deve avere un valore"));
  EXPECT_TRUE(env.ui.shown().isEmpty()) << "the data layer tells nobody: its caller does";
  // Cancel drops the unsaved insert, leaving the table empty.
  lots.Cancel();
  EXPECT_TRUE(found(lots.IsEmpty()));

  env.ui.clearRecord();
  ASSERT_TRUE(lots.Insert());
  EXPECT_TRUE(lots.FieldByName(QStringLiteral("num")).SetAsInteger(2));
  EXPECT_TRUE(lots.FieldByName(QStringLiteral("data")).SetAsDateTime(QDateTime::currentDateTime()));
  EXPECT_TRUE(lots.FieldByName(QStringLiteral("bolla")).SetAsString(QStringLiteral("X")));
  // A text that is not an integer is refused by the setter itself, with the value and the column
  // in the message.
  EXPECT_EQ(lots.FieldByName(QStringLiteral("tot3q2")).SetAsString(QStringLiteral("12a")).error(),
            QStringLiteral("'12a' non è un valore intero valido per il campo tot3q2"));
  // The refused value marks the row, so Post fails although every required column is set.
  EXPECT_EQ(lots.Post().error(), QStringLiteral("Il record della tabella bolle contiene un valore non valido e non è stato salvato"))
      << "a row with a refused value is not stored";
  lots.Cancel();
  EXPECT_TRUE(found(lots.IsEmpty()));

  TTable& p = dm->Table1;
  ASSERT_TRUE(p.Open());
  ASSERT_TRUE(p.Insert());
  EXPECT_TRUE(p.FieldByName(QStringLiteral("codiceprog")).SetAsString(QStringLiteral("01")));
  EXPECT_TRUE(p.FieldByName(QStringLiteral("descrizione")).SetAsString(QStringLiteral("Mele")));
  // The 16 weight limits storeProgram fills are missing here; the first, pesocal1q1, is named.
  EXPECT_EQ(p.Post().error(), QStringLiteral("Il campo 'pesocal1q1' della tabella programmi deve avere un valore"))
      << "the weight limits of quality 1 are required";
  p.Cancel();
  EXPECT_TRUE(found(p.IsEmpty()));
}

// totali_temp is keyed by tot1q1 (see the schema test), so a second row with the same tot1q1, 100,
// is refused by the engine.
TEST_P(DbTest, TheRunningTotalsTableTakesOneRowPerFirstTotal) {
  TTable& t = dm->Table5;
  ASSERT_TRUE(t.Open());
  QString refused;
  for (int i = 0; i < 2; ++i) {
    ASSERT_TRUE(t.Insert());
    EXPECT_TRUE(t.FieldByName(QStringLiteral("tot1q1")).SetAsInteger(100));
    EXPECT_TRUE(t.FieldByName(QStringLiteral("totq5")).SetAsInteger(200));
    const Status posted = t.Post();
    // Only the first of the two inserts may post.
    EXPECT_EQ(posted.ok(), i == 0);
    if (!posted) refused = posted.error();
  }
  // Cancel drops the refused second insert, so one row remains.
  t.Cancel();
  EXPECT_EQ(t.RecordCount(), 1);
  // The engine's own words for the duplicate, after the station's.
  EXPECT_TRUE(refused.startsWith(QStringLiteral("Errore del database sulla tabella totali_temp: "))) << refused.toStdString();
  ASSERT_TRUE(found(t.First()));
  // totgen is 100 + 200 = 300, and percq1 is 100 / 300 × 100 = 33.333…; its displayed text begins
  // with 33.
  EXPECT_EQ(t.FieldByName(QStringLiteral("totgen")).AsInteger(), 300);
  EXPECT_NEAR(t.FieldByName(QStringLiteral("percq1")).AsFloat(), 33.3333333, 1e-6);
  EXPECT_EQ(t.FieldByName(QStringLiteral("percq1")).DisplayText().left(2), QStringLiteral("33"));
  // After EmptyTable the same key, 100, posts again.
  ASSERT_TRUE(t.EmptyTable());
  ASSERT_TRUE(t.Insert());
  EXPECT_TRUE(t.FieldByName(QStringLiteral("tot1q1")).SetAsInteger(100));
  EXPECT_TRUE(t.Post());
}

TEST_P(DbTest, AnUpdateOfARowChangedByAnotherStationIsRefused) {
  ASSERT_TRUE(dm->Table3.Open());
  ASSERT_TRUE(storeLot(dm->Table3, 1, QStringLiteral("A")));
  // other is a second module on the same archive, standing for another station with its own
  // connection.
  TDataModule1 other(target);
  TTable& mine = dm->Table3;
  TTable& theirs = other.Table3;
  ASSERT_TRUE(found(mine.FindKey(1)));
  ASSERT_TRUE(found(theirs.FindKey(1)));
  ASSERT_TRUE(theirs.Edit());
  EXPECT_TRUE(theirs.FieldByName(QStringLiteral("note")).SetAsString(QStringLiteral("loro")));
  ASSERT_TRUE(theirs.Post());

  // A change of another column does not touch theirs.
  ASSERT_TRUE(mine.Edit());
  EXPECT_TRUE(mine.FieldByName(QStringLiteral("produttore")).SetAsString(QStringLiteral("P1")));
  // This update is accepted because it changes only produttore, while theirs changed note: the
  // refusal depends on the columns written, not only on the row.
  ASSERT_TRUE(mine.Post());
  // A change of the same column is refused: theirs is not overwritten.
  ASSERT_TRUE(mine.Edit());
  EXPECT_TRUE(mine.FieldByName(QStringLiteral("note")).SetAsString(QStringLiteral("mia")));
  // Unlike the other refusals, this one is shown to the user, so the message is announced as
  // expected before Post.
  env.ui.expectMessage(QStringLiteral("Il record della tabella bolle è stato modificato o cancellato da un'altra stazione: la "
                                      "modifica non è stata salvata. Rileggere i dati e riprovare."));
  EXPECT_FALSE(mine.Post());
  mine.Cancel();
  ASSERT_TRUE(found(theirs.FindKey(1)));
  // theirs keeps its note "loro" and also reads the P1 that mine's accepted update wrote.
  EXPECT_EQ(theirs.FieldByName(QStringLiteral("note")).AsString(), QStringLiteral("loro"));
  EXPECT_EQ(theirs.FieldByName(QStringLiteral("produttore")).AsString(), QStringLiteral("P1"));
}

TEST_P(DbTest, CalculatedColumnsOfAStoredLot) {
  TTable& t = dm->Table3;
  ASSERT_TRUE(t.Open());
  // For lot 1 the total is 1 + 2 = 3 and the shares are 1/3 and 2/3, rounded to two decimals:
  // 33.33 and 66.67. With totpartita 900 the weights become 900 × 33.33 / 100 = 299.97 and 900 ×
  // 66.67 / 100 = 600.03.
  ASSERT_TRUE(storeLot(t, 1, QStringLiteral("A"),
                       {{QStringLiteral("tot1q1"), 1}, {QStringLiteral("tot2q1"), 2}, {QStringLiteral("totpartita"), 900}}));
  ASSERT_TRUE(storeLot(t, 2, QStringLiteral("B"), {{QStringLiteral("tot4q3"), 300000}, {QStringLiteral("totq5"), 100000}}));
  ASSERT_TRUE(found(t.FindKey(1)));
  EXPECT_EQ(t.FieldByName(QStringLiteral("totale_gen")).AsInteger(), 3);
  EXPECT_DOUBLE_EQ(t.FieldByName(QStringLiteral("perc1q1")).AsFloat(), 33.33);
  EXPECT_DOUBLE_EQ(t.FieldByName(QStringLiteral("perc2q1")).AsFloat(), 66.67);
  // Quality 1 as a whole holds 3 of the 3, so Percq1 is 100; the odd letter case shows the lookup
  // ignores it.
  EXPECT_DOUBLE_EQ(t.FieldByName(QStringLiteral("Percq1")).AsFloat(), 100.0);
  EXPECT_NEAR(t.FieldByName(QStringLiteral("ttot1q1")).AsFloat(), 299.97, 1e-9);
  EXPECT_NEAR(t.FieldByName(QStringLiteral("ttot2q1")).AsFloat(), 600.03, 1e-9);
  EXPECT_NEAR(t.FieldByName(QStringLiteral("ttotq1")).AsFloat(), 900.0, 1e-9);
  EXPECT_TRUE(t.FieldByName(QStringLiteral("perc1q1")).DisplayText().endsWith(QStringLiteral("33")));
  ASSERT_TRUE(found(t.Next()));
  // Lot 2 holds 300000 in tot4q3 and 100000 in totq5: of 400000, 75 % and 25 %.
  EXPECT_EQ(t.FieldByName(QStringLiteral("totaleq3")).AsInteger(), 300000);
  EXPECT_DOUBLE_EQ(t.FieldByName(QStringLiteral("perc4q3")).AsFloat(), 75.0);
  EXPECT_DOUBLE_EQ(t.FieldByName(QStringLiteral("PERCQ5")).AsFloat(), 25.0);
  // ttotq5 is 0 because totpartita was not set for this lot.
  EXPECT_DOUBLE_EQ(t.FieldByName(QStringLiteral("ttotq5")).AsFloat(), 0.0) << "no lot quantity";
  // A change of a stored column shows in the calculated ones at once.
  ASSERT_TRUE(t.Edit());
  EXPECT_TRUE(t.FieldByName(QStringLiteral("totq5")).SetAsInteger(0));
  // With totq5 at 0, 300000 of 300000 gives 100 before any Post; Cancel then drops the change.
  EXPECT_DOUBLE_EQ(t.FieldByName(QStringLiteral("perc4q3")).AsFloat(), 100.0);
  t.Cancel();
}

TEST_P(DbTest, MissingTablesAndUnreachableDatabasesAreReportedNotCreated) {
  // A database without the tables: nothing is there to list, and nothing is created.
  TDatabase::Target empty = target;
  // On PostgreSQL a fresh empty database is made through the admin connection; on SQLite the
  // target names a file that does not exist.
  if (postgres()) {
    empty.database = pgName + QStringLiteral("_e");
    ASSERT_TRUE(admin(QStringLiteral("CREATE DATABASE %1").arg(empty.database)));
  } else {
    empty = TDatabase::parse(QStringLiteral("sqlite:empty.sqlite"), env.workDir);
  }
  {
    TDataModule1 bare(empty);
    if (!postgres()) {
      // SQLite reports the absent file as a database that does not exist and points to the option
      // that creates one; Exists must not create the file along the way.
      EXPECT_EQ(bare.Table3.Exists().error(), QStringLiteral("Il database %1 non esiste: crearlo con \"campionatrice --create-database\"")
                                                  .arg(env.path(QStringLiteral("empty.sqlite"))))
          << "no such file: not connected";
      EXPECT_FALSE(QFileInfo::exists(env.path(QStringLiteral("empty.sqlite")))) << "the station creates no database";
    } else {
      // On PostgreSQL the connection succeeds but the table is missing, which Exists reports as
      // not found and Open as an error.
      EXPECT_FALSE(found(bare.Table3.Exists()));
      EXPECT_EQ(bare.Table3.Open().error(), QStringLiteral("La tabella bolle non esiste nel database"));
    }
  }
  // The drop comes after bare's block has ended, since PostgreSQL will not drop a database that
  // still has open sessions.
  if (postgres()) admin(QStringLiteral("DROP DATABASE %1").arg(empty.database));

  env.ui.clearRecord();
  TDatabase::Target down = target;
  // Nothing listens on port 1; on SQLite the target carries an error from the start, whose shown
  // text Open must return unchanged.
  if (postgres()) down.port = 1;
  else down.error = Words::given(QStringLiteral("Alias tavikdata non valido: nowhere"));
  TDataModule1 unreachable(down);
  const Status opened = unreachable.Table1.Open();
  ASSERT_FALSE(opened);
  // PostgreSQL: the client library's words, after the station's.
  if (postgres()) EXPECT_TRUE(opened.error().startsWith(QStringLiteral("Impossibile aprire il database"))) << opened.error().toStdString();
  else EXPECT_EQ(opened.error(), down.error.shown);
  EXPECT_TRUE(env.ui.shown().isEmpty()) << "the data layer tells nobody";
}

TEST(Schema, TheScriptDefinesTheFiveTablesWithTheirColumns) {
  struct Case { const char* table; int columns; const char* key; };
  // Column counts and order keys of the five tables; statements holds at least the table and its
  // primary index.
  for (const Case& c : {Case{"programmi", 175, "codiceprog"}, Case{"produttori", 3, "codice"}, Case{"bolle", 69, "num"},
                        Case{"temporary", 3, "programma"}, Case{"totali_temp", 62, "tot1q1"}}) {
    const TableDef* t = schema::table(QString::fromLatin1(c.table));
    ASSERT_NE(t, nullptr) << c.table;
    EXPECT_EQ(t->columns.size(), c.columns) << c.table;
    EXPECT_EQ(t->orderKey, QString::fromLatin1(c.key));
    EXPECT_GE(t->statements.size(), 2) << "the table and its PRIMARY index";
  }
  const TableDef* lots = schema::table(QStringLiteral("bolle"));
  // indexOf matches NOTE to note regardless of case; that column is 90 characters long.
  EXPECT_EQ(lots->columns[lots->indexOf(QStringLiteral("NOTE"))].length, 90);
  EXPECT_TRUE(lots->columns[lots->indexOf(QStringLiteral("bolla"))].notNull);
  // codiceprog is fixed-width text, the column whose padded keys the fixed-width key test looks
  // up.
  EXPECT_EQ(schema::table(QStringLiteral("programmi"))->columns[schema::table(QStringLiteral("programmi"))->indexOf(QStringLiteral("codiceprog"))].type,
            ColumnDef::Type::FixedText);
}

TEST_P(DbTest, AStationWhoseConnectionWasDroppedConnectsAgainAtTheNextCommand) {
  // SQLite has no server session that could be ended.
  if (!postgres()) GTEST_SKIP() << "a server connection";
  TTable& t = dm->Table3;
  ASSERT_TRUE(t.Open());
  ASSERT_TRUE(storeLot(t, 1, QStringLiteral("A")));
  t.Close();
  // The server ends every session of the station's database, as a restart would.
  ASSERT_TRUE(admin(QStringLiteral("SELECT pg_terminate_backend(pid) FROM pg_stat_activity "
                                   "WHERE datname = '%1' AND pid <> pg_backend_pid()").arg(pgName)));
  // The first command after the drop fails, and the message naming the target is shown.
  env.ui.expectMessage(QStringLiteral("La connessione al database %1 si è interrotta; riprovare il comando")
                           .arg(dm->Database1.target().describe()));
  // Either Open or the FindKey after it meets the ended session, so the pair must fail.
  EXPECT_FALSE(t.Open() && found(t.FindKey(1))) << "the command that meets the dropped connection fails";
  t.Close();
  env.ui.clearRecord();
  // The failed command leaves the module able to connect again, so Open and FindKey now succeed.
  ASSERT_TRUE(t.Open());
  EXPECT_TRUE(found(t.FindKey(1))) << "the next command works again";
  EXPECT_EQ(t.FieldByName(QStringLiteral("bolla")).AsString(), QStringLiteral("A"));
  EXPECT_TRUE(env.ui.shown().isEmpty());
}

TEST_P(DbTest, AReadByStatementGivesEveryValueAsStoredAndAFailedOneLeavesTheConnectionUsable) {
  TTable& t = dm->Table3;
  ASSERT_TRUE(t.Open());
  // The bolla holds a letter beyond ASCII and a question mark, so neither may disturb binding.
  ASSERT_TRUE(storeLot(t, 1, QStringLiteral("Città ?")));
  ASSERT_TRUE(storeLot(t, 2, QStringLiteral("B")));
  ASSERT_TRUE(storeLot(t, 3, QStringLiteral("C")));
  t.Close();
  {
    // Besides the date, row 1 gets a null produttore and a tot1q1 of 1234567890123, too large for
    // 32 bits, which must come back whole as a qint64.
    QSqlQuery q(dm->Database1.db());
    // Fractions of a second the server writes with fewer digits than it was given.
    ASSERT_TRUE(q.exec(QStringLiteral("UPDATE bolle SET data = '2024-03-05 06:07:08.340', produttore = NULL, "
                                "tot1q1 = 1234567890123 WHERE num = 1")));
    ASSERT_TRUE(q.exec(QStringLiteral("UPDATE bolle SET data = '2024-03-05 06:07:09' WHERE num = 2")));
    ASSERT_TRUE(q.exec(QStringLiteral("UPDATE bolle SET data = '2024-12-31 23:59:59.999' WHERE num = 3")));
  }
  // One row as read through each of Row's accessors, kept to compare with what was stored.
  struct Read {
    qint64 num;
    QString bolla;
    bool producerNull;
    QDate date;
    QTime time;
    QDateTime value;
    qint64 total;
  };
  QList<Read> rows;
  // A '?' inside quotes is text, not a bound value; a bound null and a bound number.
  const Result<bool> read = dm->Database1.scan(
      QStringLiteral("bolle"),
      QStringLiteral("SELECT num, bolla, produttore, data, tot1q1 FROM bolle WHERE bolla <> 'x?y' AND "
                     "(num >= ? OR num = ?) ORDER BY num"),
      {QVariant(1), QVariant()}, [&rows](const TDatabase::Row& row) {
        // Row gives each column by its place in the SELECT list: 0 num, 1 bolla, 2 produttore, 3
        // data, 4 tot1q1. data is read both as one QDateTime and split into date and time.
        Read r{row.integer(0), row.text(1), row.isNull(2), {}, {}, TDatabase::toDateTime(row.value(3)), row.integer(4)};
        EXPECT_TRUE(row.dateTime(3, &r.date, &r.time));
        QString appended = QStringLiteral(">");
        // With true, appendText adds the text without its trailing padding, as the check below
        // shows.
        row.appendText(1, appended, true);
        EXPECT_EQ(appended, QStringLiteral(">") + r.bolla.trimmed());
        rows << r;
      });
  // On failure the failure's text is printed.
  ASSERT_TRUE(found(read)) << (read.failed() ? read.failure().text.toStdString() : "");
  // The bound 1 and null make the filter num >= 1 OR num = NULL, which holds for all three rows
  // through num >= 1; they arrive in num order.
  ASSERT_EQ(rows.size(), 3);
  EXPECT_EQ(rows[0].num, 1);
  EXPECT_EQ(rows[0].bolla.trimmed(), QStringLiteral("Città ?"));
  EXPECT_TRUE(rows[0].producerNull);
  EXPECT_EQ(rows[0].total, 1234567890123);
  // The 340 ms survive both ways of reading the date.
  EXPECT_EQ(QDateTime(rows[0].date, rows[0].time), QDateTime(QDate(2024, 3, 5), QTime(6, 7, 8, 340)));
  EXPECT_EQ(rows[0].value, QDateTime(QDate(2024, 3, 5), QTime(6, 7, 8, 340)));
  EXPECT_EQ(QDateTime(rows[1].date, rows[1].time), QDateTime(QDate(2024, 3, 5), QTime(6, 7, 9)));
  // 999 ms is kept, not rounded up into the next year.
  EXPECT_EQ(rows[2].value, QDateTime(QDate(2024, 12, 31), QTime(23, 59, 59, 999)));

  // A statement the engine refuses is a failure with the engine's cause; the next read works.
  const Result<bool> refused = dm->Database1.scan(QStringLiteral("bolle"), QStringLiteral("SELECT nocolumn FROM bolle"),
                                                  {}, [](const TDatabase::Row&) { ADD_FAILURE() << "no row"; });
  // The statement is refused before any row, so the callback must never run.
  ASSERT_TRUE(refused.failed());
  EXPECT_TRUE(refused.failure().cause.contains(QStringLiteral("nocolumn"))) << refused.failure().cause.toStdString();
  qint64 count = 0;
  // A count on the same connection right after the failure shows it is still usable: 3 rows.
  EXPECT_TRUE(found(dm->Database1.scan(QStringLiteral("bolle"), QStringLiteral("SELECT COUNT(*) FROM bolle"), {},
                                       [&count](const TDatabase::Row& row) { count = row.integer(0); })));
  EXPECT_EQ(count, 3);
}

TEST_P(DbTest, AReadRepeatedAfterAnotherStationChangedTheTableGivesTheTableAsItIsNow) {
  ASSERT_TRUE(dm->Database1.Connect());
  // prova is made with plain SQL beside the station's tables, so that its columns can be changed
  // under the scan.
  ASSERT_TRUE(QSqlQuery(dm->Database1.db()).exec(QStringLiteral("CREATE TABLE prova (a INTEGER)")));
  ASSERT_TRUE(QSqlQuery(dm->Database1.db()).exec(QStringLiteral("INSERT INTO prova (a) VALUES (1)")));
  // Reads the row where a = 1 with the same statement text each time and collects the given number
  // of columns, so a result shaped for old columns gives wrong or too few values.
  const auto read = [&](int columns) {
    QList<qint64> values;
    const Result<bool> r = dm->Database1.scan(QStringLiteral("prova"), QStringLiteral("SELECT * FROM prova WHERE a = ?"), {1},
                                              [&](const TDatabase::Row& row) {
                                                for (int c = 0; c < columns; ++c) values << row.integer(c);
                                              });
    EXPECT_TRUE(found(r)) << (r.failed() ? r.failure().logLine().toStdString() : "");
    return values;
  };
  EXPECT_EQ(read(1), QList<qint64>{1});
  EXPECT_EQ(read(1), QList<qint64>{1}) << "the same read again";
  {
    // Another station (an older or newer one) adds a column.
    TDataModule1 other(target);
    ASSERT_TRUE(other.Database1.Connect());
    // other's connection changes the table on its own; the change must show through dm's next
    // read.
    ASSERT_TRUE(QSqlQuery(other.Database1.db()).exec(QStringLiteral("ALTER TABLE prova ADD COLUMN b INTEGER DEFAULT 7")));
  }
  // SELECT * must now include the new column b with its default 7.
  EXPECT_EQ(read(2), (QList<qint64>{1, 7}));
  // The table dropped and made again with other columns.
  {
    TDataModule1 other(target);
    ASSERT_TRUE(other.Database1.Connect());
    ASSERT_TRUE(QSqlQuery(other.Database1.db()).exec(QStringLiteral("DROP TABLE prova")));
    ASSERT_TRUE(QSqlQuery(other.Database1.db()).exec(QStringLiteral("CREATE TABLE prova (a INTEGER, c INTEGER, d INTEGER)")));
    ASSERT_TRUE(QSqlQuery(other.Database1.db()).exec(QStringLiteral("INSERT INTO prova VALUES (1, 2, 3)")));
  }
  // After the drop and new create with a, c and d, the read gives 1, 2, 3.
  EXPECT_EQ(read(3), (QList<qint64>{1, 2, 3}));
  if (GetParam() == std::string("postgresql")) {
    // On the server: one statement of this read, prepared again in place of the stale one.
    const auto preparedHere = [&] {
      qint64 n = -1;
      EXPECT_TRUE(found(dm->Database1.scan(QStringLiteral("prova"),
                                           QStringLiteral("SELECT COUNT(*) FROM pg_prepared_statements WHERE statement LIKE "
                                                          "'SELECT * FROM prova%'"),
                                           {}, [&n](const TDatabase::Row& row) { n = row.integer(0); })));
      return n;
    };
    // pg_prepared_statements lists this session's statements only; exactly one copy of the prova
    // read shows the stale one was replaced, not kept beside a new one.
    EXPECT_EQ(preparedHere(), 1);
    // A server that forgot the connection's statements (a pooler between them, DISCARD ALL).
    ASSERT_TRUE(QSqlQuery(dm->Database1.db()).exec(QStringLiteral("DEALLOCATE ALL")));
    // DEALLOCATE ALL dropped every prepared statement of the session without the data layer
    // knowing; the read must still work.
    EXPECT_EQ(read(3), (QList<qint64>{1, 2, 3}));
    EXPECT_EQ(read(3), (QList<qint64>{1, 2, 3})) << "and prepared again for the next read";
    EXPECT_EQ(preparedHere(), 1);
  }
}

TEST_P(DbTest, AReadOfManyRowsGivesThemAllInOrderAloneOrInsideABatch) {
  ASSERT_TRUE(dm->Database1.Connect());
  QSqlQuery q(dm->Database1.db());
  ASSERT_TRUE(q.exec(QStringLiteral("CREATE TABLE prova (a INTEGER, t VARCHAR(10))")));
  // The recursive query gives x from 1 to 2001, each with the text 'r' and its number, so the last
  // row's text is r2001.
  ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO prova (a, t) SELECT x, 'r' || x FROM (WITH RECURSIVE s(x) AS "
                                    "(SELECT 1 UNION ALL SELECT x + 1 FROM s WHERE x < 2001) SELECT x FROM s) AS n")));
  const auto readAll = [&](int from) {
    QList<qint64> got;
    QString last;
    const Result<bool> r = dm->Database1.scan(
        QStringLiteral("prova"), QStringLiteral("SELECT a, t FROM prova WHERE a >= ? ORDER BY a"), {from},
        [&](const TDatabase::Row& row) {
          got << row.integer(0);
          last = row.text(1);
        });
    EXPECT_TRUE(found(r)) << (r.failed() ? r.failure().logLine().toStdString() : "");
    EXPECT_EQ(last, QStringLiteral("r2001"));
    return got;
  };
  QList<qint64> expected;
  for (int i = 2; i <= 2001; ++i) expected << i;
  // Reading from 2 gives the 2000 values 2 to 2001, in order.
  EXPECT_EQ(readAll(2), expected);
  {
    // Batch opens a transaction on dm's connection; q runs on that same connection, so its DELETE
    // belongs to the batch.
    TDatabase::Batch batch(dm->Database1);
    ASSERT_TRUE(batch.began());
    ASSERT_TRUE(q.exec(QStringLiteral("DELETE FROM prova WHERE a < 1001")));
    // The delete leaves 1001 to 2001, which is 1001 rows, and the scan inside the batch must see
    // that before commit.
    EXPECT_EQ(readAll(1).size(), 1001) << "the batch's own change is seen";
    EXPECT_TRUE(batch.commit());
  }
  // A refused read is told with its cause; it leaves no transaction open behind it.
  const Result<bool> refused = dm->Database1.scan(QStringLiteral("prova"), QStringLiteral("SELECT nocolumn FROM prova"), {},
                                                  [](const TDatabase::Row&) {});
  ASSERT_TRUE(refused.failed());
  EXPECT_TRUE(refused.failure().cause.contains(QStringLiteral("nocolumn"))) << refused.failure().cause.toStdString();
  if (GetParam() == std::string("postgresql")) {
    // Refused by the server in the middle, after the thousand rows before the failing one
    // were handed on.
    int handed = 0;
    // After the delete the rows are 1001 to 2001. a - 2001 is zero only at 2001, so the server
    // fails on that row. The check expects the other 1000 rows, 1001 to 2000, to have reached the
    // callback first.
    const Result<bool> broken =
        dm->Database1.scan(QStringLiteral("prova"), QStringLiteral("SELECT 1 / (a - 2001) FROM prova"), {},
                           [&handed](const TDatabase::Row&) { ++handed; });
    ASSERT_TRUE(broken.failed());
    EXPECT_EQ(broken.failure().cause.contains(QStringLiteral("division by zero")), true) << broken.failure().cause.toStdString();
    EXPECT_EQ(handed, 1000);
  }
  // q runs on dm's connection outside any batch; had the refused reads left a transaction open,
  // this insert would stay uncommitted and other could not count it.
  ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO prova (a, t) VALUES (5000, 'x')")));
  TDataModule1 other(target);
  ASSERT_TRUE(other.Database1.Connect());
  QSqlQuery theirs(other.Database1.db());
  ASSERT_TRUE(theirs.exec(QStringLiteral("SELECT COUNT(*) FROM prova WHERE a = 5000")) && theirs.next());
  EXPECT_EQ(theirs.value(0).toInt(), 1) << "the insert after the refused read was committed";
}

TEST_P(DbTest, FixedWidthKeysAreFoundWithOrWithoutTheirTrailingBlanks) {
  // Programs written by another program: "01" without the blank the station pads with,
  // "02 " as the station writes it, and "03".
  ASSERT_TRUE(dm->Database1.Connect());
  // The codes go in through plain SQL, so the station's padding is not applied and "01" and "03"
  // are stored without a trailing blank.
  for (const char* code : {"01", "02 ", "03"}) {
    QSqlQuery q(dm->Database1.db());
    QString columns = QStringLiteral("codiceprog, descrizione"), values = QStringLiteral("'%1', 'P'").arg(QLatin1String(code));
    // The 16 weight limits and 3 names of quality 1 are required, so the plain insert supplies
    // them.
    for (int b = 1; b <= 16; ++b) {
      columns += QStringLiteral(", pesocal%1q1").arg(b);
      values += QStringLiteral(", %1").arg(b);
    }
    for (int c = 1; c <= 3; ++c) {
      columns += QStringLiteral(", nomecal%1q1").arg(c);
      values += QStringLiteral(", 'x'");
    }
    ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO programmi (%1) VALUES (%2)").arg(columns, values))) << q.lastError().text().toStdString();
  }
  TTable& p = dm->Table1;
  ASSERT_TRUE(p.Open());
  // Each code is looked up with and without a trailing blank, and AsString gives it without the
  // blank.
  for (const char* code : {"01", "02", "03", "01 ", "02 "}) {
    ASSERT_TRUE(found(p.FindKey(QString::fromLatin1(code)))) << code;
    EXPECT_EQ(p.FieldByName(QStringLiteral("codiceprog")).AsString(), QString::fromLatin1(code).trimmed());
  }
  // After a look-up the walk goes on with the next program, never the same one again.
  ASSERT_TRUE(found(p.FindKey(QStringLiteral("01"))));
  ASSERT_TRUE(found(p.Next()));
  EXPECT_EQ(p.FieldByName(QStringLiteral("codiceprog")).AsString(), QStringLiteral("02"));
  ASSERT_TRUE(found(p.Next()));
  EXPECT_EQ(p.FieldByName(QStringLiteral("codiceprog")).AsString(), QStringLiteral("03"));
  EXPECT_FALSE(found(p.Next()));

  // The bounds "01" and "02" take in the row stored as "02 ", so both rows are walked.
  p.SetRange(QStringLiteral("01"), QStringLiteral("02"));
  QStringList walked;
  for (step(p.First()); !p.Eof(); step(p.Next())) walked << p.FieldByName(QStringLiteral("codiceprog")).AsString();
  EXPECT_EQ(walked, (QStringList{QStringLiteral("01"), QStringLiteral("02")}));
  p.CancelRange();

  ASSERT_TRUE(found(p.FindKey(QStringLiteral("02"))));
  // Delete must remove the row stored as "02 " although it was looked up as "02".
  ASSERT_TRUE(p.Delete());
  EXPECT_FALSE(found(p.FindKey(QStringLiteral("02"))));
  EXPECT_TRUE(found(p.FindKey(QStringLiteral("01"))) && found(p.FindKey(QStringLiteral("03")))) << "the others stay";
  p.Close();
}

TEST_P(DbTest, AWalkReadsItsRowsInRunsAndNoRunSplitsTheRowsOfOneKey) {
  // Producers keyed by a code that several rows may share: runs of rows around the width of
  // one run, a key shared by rows on both sides of a run's end, a key shared by more rows
  // than a run holds.
  QSqlDatabase d = dm->Database1.db();
  QSqlQuery q(d);
  // One transaction holds all 493 rows: 125 single A keys, 7 rows of B, 60 single C keys, 300 rows
  // of D and one of E.
  ASSERT_TRUE(d.transaction());
  ASSERT_TRUE(q.prepare(QStringLiteral("INSERT INTO produttori (num, codice, descrizione) VALUES (?, ?, ?)")));
  QStringList expected;
  int num = 0;
  const auto add = [&](const QString& code, int rows) {
    for (int i = 0; i < rows; ++i) {
      q.bindValue(0, ++num);
      q.bindValue(1, code);
      q.bindValue(2, QStringLiteral("%1/%2").arg(code).arg(i));
      ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
      expected << QStringLiteral("%1/%2").arg(code).arg(i);
    }
  };
  // Three-digit codes, A000 to A124, sort as text in the same order as their numbers.
  for (int i = 0; i < 125; ++i) add(QStringLiteral("A%1").arg(i, 3, 10, QLatin1Char('0')), 1);
  add(QStringLiteral("B"), 7);
  for (int i = 0; i < 60; ++i) add(QStringLiteral("C%1").arg(i, 3, 10, QLatin1Char('0')), 1);
  add(QStringLiteral("D"), 300);
  add(QStringLiteral("E"), 1);
  ASSERT_TRUE(d.commit());

  TTable& p = dm->Table2;
  ASSERT_TRUE(p.Open());
  QStringList walked;
  for (step(p.First()); !p.Eof(); step(p.Next())) walked << p.FieldByName(QStringLiteral("descrizione")).AsString();
  // Within one key the rows come in no set order.
  QStringList sortedWalk = walked, sortedExpected = expected;
  std::sort(sortedWalk.begin(), sortedWalk.end());
  std::sort(sortedExpected.begin(), sortedExpected.end());
  // Sorted, the walk and the inserted descriptions must match, so every row comes once.
  EXPECT_EQ(sortedWalk, sortedExpected) << "every row once";
  QStringList keys;
  // The key is the part of each description before '/', as add wrote it.
  for (const QString& w : walked) keys << w.section(QLatin1Char('/'), 0, 0);
  QStringList sortedKeys = keys;
  std::sort(sortedKeys.begin(), sortedKeys.end());
  EXPECT_EQ(keys, sortedKeys) << "in the order of the key";
  EXPECT_TRUE(env.ui.shown().isEmpty()) << env.ui.shownTexts().join('\n').toStdString();
}

TEST_P(DbTest, TheSearchIndexesAreMadeWithTheArchiveAndAddedToOneThatLacksThem) {
  // Looks the name up in the engine's catalog: pg_class entries of kind 'i' on PostgreSQL,
  // sqlite_master entries of type index on SQLite, compared in lower case.
  const auto indexed = [this](const char* name) {
    QSqlQuery q(dm->Database1.db());
    q.prepare(postgres() ? QStringLiteral("SELECT 1 FROM pg_class WHERE relkind = 'i' AND relname = ?")
                         : QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'index' AND lower(name) = ?"));
    q.addBindValue(QString::fromLatin1(name));
    EXPECT_TRUE(q.exec()) << q.lastError().text().toStdString();
    return q.next();
  };
  // The fixture's archive already holds all three lookup indexes.
  for (const char* name : {"bolle_produttore", "bolle_data", "bolle_bolla"}) EXPECT_TRUE(indexed(name)) << name;

  // An archive of an older layout, its lots kept: the station that reaches it adds them.
  ASSERT_TRUE(storeLot(dm->Table3, 1, QStringLiteral("B1")));
  dm->Table3.Close();
  QSqlQuery q(dm->Database1.db());
  // Dropping two of the indexes gives an archive of the older layout, with the lot still in it.
  for (const char* name : {"bolle_produttore", "bolle_data"})
    ASSERT_TRUE(q.exec(QStringLiteral("DROP INDEX %1").arg(QString::fromLatin1(name))));
  {
    // The window's connection leaves that to the board's: it never waits for an index.
    TDataModule1 window(target);
    // With setMaintainsArchive(false), opening the table on this connection makes no index.
    window.Database1.setMaintainsArchive(false);
    ASSERT_TRUE(window.Table3.Open());
    EXPECT_FALSE(indexed("bolle_produttore")) << "made on the window's connection";
  }
  {
    TDataModule1 station(target);
    // The event log receives the line naming each index made.
    station.Database1.setEventLog(env.log.get());
    ASSERT_TRUE(station.Table3.Open());
    EXPECT_EQ(station.Table3.FieldByName(QStringLiteral("bolla")).AsString(), QStringLiteral("B1"));
  }
  for (const char* name : {"bolle_produttore", "bolle_data"}) EXPECT_TRUE(indexed(name)) << name;
  const QString log = QString::fromUtf8(env.readFile(QStringLiteral("morvel.log")));
  EXPECT_TRUE(log.contains(QStringLiteral("creato l'indice bolle_produttore"))) << log.toStdString();
  EXPECT_TRUE(env.ui.shown().isEmpty()) << env.ui.shownTexts().join('\n').toStdString();
}

// A plant's archive whose tables a DBA owns: the station's role may read and write the
// lots but not make indexes on them.
TEST_P(DbTest, AnArchiveWhereTheIndexesCannotBeMadeStillWorksAndTheLogSaysSoOnce) {
  if (!postgres()) GTEST_SKIP() << "rights on a table are PostgreSQL's";
  QSqlQuery q(dm->Database1.db());
  for (const char* name : {"bolle_produttore", "bolle_data"})
    ASSERT_TRUE(q.exec(QStringLiteral("DROP INDEX %1").arg(QString::fromLatin1(name))));
  giveTheLotsToTheDba();
  // An ASSERT in a helper returns only from that helper, so HasFatalFailure is checked to end this
  // test as well.
  if (HasFatalFailure()) return;

  // Two stations in turn meet the missing indexes. The log must carry the notice once over both
  // runs, with the engine's refusal "must be owner" as its cause, while the lots are still stored
  // and found.
  for (int run = 0; run < 2; ++run) {
    TDataModule1 station(target);
    station.Database1.setEventLog(env.log.get());
    TTable& t = station.Table3;
    ASSERT_TRUE(t.Open());
    ASSERT_TRUE(storeLot(t, 10 + run, QStringLiteral("B%1").arg(run)));
    ASSERT_TRUE(found(t.FindKey(10 + run)));
    EXPECT_EQ(t.FieldByName(QStringLiteral("bolla")).AsString(), QStringLiteral("B%1").arg(run));
  }
  const QString log = QString::fromUtf8(env.readFile(QStringLiteral("morvel.log")));
  EXPECT_EQ(log.count(QStringLiteral("mancano gli indici bolle_produttore, bolle_data")), 1) << log.toStdString();
  EXPECT_TRUE(log.contains(QStringLiteral("must be owner"))) << log.toStdString();
  EXPECT_TRUE(env.ui.shown().isEmpty()) << env.ui.shownTexts().join('\n').toStdString();
}

// The fourth argument names each instance after its engine, so the results read as sqlite and
// postgresql.
INSTANTIATE_TEST_SUITE_P(Engines, DbTest, ::testing::Values("sqlite", "postgresql"),
                         [](const auto& info) { return std::string(info.param); });

TEST(Archive, AFileThatIsNotADatabaseOrIsLockedIsToldAsSuch) {
  TestEnv env;
  // 4096 bytes of 'x' carry no SQLite header, so the engine finds no database in them.
  env.writeFile(QStringLiteral("tavikdata.sqlite"), QByteArray(4096, 'x'));
  {
    TDataModule1 dm(TDatabase::parse(QStringLiteral("sqlite:tavikdata.sqlite"), env.workDir));
    // The engine's words follow the station's.
    const Status opened = dm.Table1.Open();
    ASSERT_FALSE(opened);
    const QString told = opened.error();
    EXPECT_TRUE(told.startsWith(QStringLiteral("Impossibile usare il database SQLite %1: ").arg(env.path(QStringLiteral("tavikdata.sqlite")))))
        << told.toStdString();
    EXPECT_TRUE(told.contains(QStringLiteral("not a database"))) << told.toStdString();
    // The failed open leaves the file unchanged: nothing is created or written over it.
    EXPECT_EQ(env.readFile(QStringLiteral("tavikdata.sqlite")), QByteArray(4096, 'x')) << "the file is left as it was";
  }

  // Another program holds the archive locked.
  QFile::remove(env.path(QStringLiteral("tavikdata.sqlite")));
  const TDatabase::Target target = TDatabase::parse(QStringLiteral("sqlite:locked.sqlite"), env.workDir);
  {
    TDatabase setup(target);
    // createTables makes the schema in a new file; setup is gone at the end of the block, so only
    // other holds the file afterwards.
    ASSERT_TRUE(setup.createTables());
  }
  {
    QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("other"));
    other.setDatabaseName(target.file);
    ASSERT_TRUE(other.open());
    QSqlQuery q(other);
    // In exclusive locking mode, once a write has been made inside BEGIN EXCLUSIVE, this
    // connection keeps the whole file locked until ROLLBACK.
    ASSERT_TRUE(q.exec(QStringLiteral("PRAGMA locking_mode=EXCLUSIVE")));
    ASSERT_TRUE(q.exec(QStringLiteral("BEGIN EXCLUSIVE")));
    ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO produttori (num, codice) VALUES (1, 'x')")));
    env.ui.clearRecord();
    TDataModule1 dm(target);
    // A 50 ms wait for the lock keeps the test short; the open must then fail as locked, not be
    // taken for a missing database.
    dm.Database1.setLockTimeoutMs(50);
    const Status opened = dm.Table2.Open();
    ASSERT_FALSE(opened);
    EXPECT_TRUE(opened.error().contains(QStringLiteral("locked"))) << opened.error().toStdString();
    EXPECT_FALSE(opened.error().contains(QStringLiteral("non esiste")));
    q.exec(QStringLiteral("ROLLBACK"));
    other.close();
  }
  // removeDatabase comes after the block, once other and q no longer exist, because Qt expects no
  // handle still using a connection it removes.
  QSqlDatabase::removeDatabase(QStringLiteral("other"));
}

TEST(Archive, AServerThatNeverAnswersIsToldWithinItsTimeOutAndOnceWhileItStaysSo) {
  TestEnv env;
  // Takes connections (the system does) and never says a word.
  QTcpServer silent;
  // The system accepts connections on the listening socket though nothing ever reads or answers,
  // so the client connects and then waits for a reply.
  ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
  const TDatabase::Target target =
      TDatabase::parse(QStringLiteral("postgresql://127.0.0.1:%1/tavikdata").arg(silent.serverPort()), env.workDir);
  TDatabase db(target);
  // An Ok answer is queued for any dialog that might appear; the checks below require that none
  // does.
  env.ui.queueAnswer(ModalUi::Answer::Ok);
  QElapsedTimer t;
  t.start();
  const Status first = db.Connect();
  ASSERT_FALSE(first);
  // The first attempt must end within the connect time-out plus 3 s.
  EXPECT_LT(t.elapsed(), (TDatabase::kConnectTimeoutS + 3) * 1000);
  const Status second = db.Connect();
  ASSERT_FALSE(second);
  EXPECT_TRUE(env.ui.shown().isEmpty()) << "the data layer tells nobody";
  EXPECT_FALSE(first.failure().repeated);
  // The second failure has the same cause as the first, so it is marked repeated.
  EXPECT_TRUE(second.failure().repeated);
  // Told as the main cycle tells what it meets by itself.
  env.ui.tell(first.failure(), true);
  env.ui.tell(second.failure(), true);
  // tell with a repeated failure shows nothing new, so only the first reaches the user.
  ASSERT_EQ(env.ui.shown().size(), 1) << "the same failure is told once";
  EXPECT_TRUE(env.ui.shownTexts().front().startsWith(QStringLiteral("Impossibile aprire il database PostgreSQL")));
}
