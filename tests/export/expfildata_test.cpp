/*
 * Tests the export of lots for the host. It covers the fixed-width line of each lot and the
 * numbers in it, which must match printf's "%.2f" byte for byte. It also covers the day files
 * written from the bolle table and their behaviour on missing, locked or full folders and on
 * characters a line cannot hold. Further tests check the mapping of stored drive paths, file names
 * and separators under other locales, and the claiming of sequential names in a folder that
 * several processes share.
 */
#include <QCoreApplication>
#include <QDateEdit>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSqlQuery>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>
#include <QSet>
#include <vector>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>

#include "config/drivemap.h"
#include "db/databaseacc.h"
#include "export/expfildata.h"
#include "export/exportfile.h"
#include "filesizelimit.h"
#include "support/testenv.h"

namespace {

// Only these four fields are set; every other field keeps its default and is written as blanks or
// zeros.
ExportLot example() {
  ExportLot lot;
  lot.bolla = QStringLiteral("123");
  lot.programma = QStringLiteral("5");
  lot.produttore = QStringLiteral("00012");
  lot.totpartita = 1500;
  return lot;
}

// The lots of an archive exported into the folders of a working folder.
struct ExportFixture : ::testing::Test {
  TestEnv env;
  // A SQLite database in the test's working folder, so each test starts with empty tables.
  TDataModule1 data{TDatabase::parse(QStringLiteral("sqlite:tavikdata.sqlite"), env.workDir)};
  LotExport lotExport{data, *env.store, env.workDir, env.ui};

  void SetUp() override {
    ASSERT_TRUE(data.Database1.createTables());
    // The separator is fixed so these tests do not depend on the machine's locale; the system's
    // own separator is tested in a child process further down.
    lotExport.decimalSeparator = [] { return QLatin1Char('.'); };
  }
  // Each row has program '7', producer '12', quantity 100 and tot1q1 10; the date goes through
  // dateTimeText so that the export's date filter reads it in the same form.
  void lot(int num, const QDateTime& when, const char* bolla) {
    QSqlQuery q(data.Database1.db());
    ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO bolle (num, data, bolla, programma, produttore, totpartita, tot1q1) "
                                      "VALUES (%1, '%2', '%3', '7', '12', 100, 10)")
                           .arg(num)
                           .arg(TDatabase::dateTimeText(when), QLatin1String(bolla))));
  }
  // A missing file gives an empty list. Splitting on '\n' keeps each line's '\r', and the empty
  // piece after the last newline is dropped.
  QList<QByteArray> lines(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    QList<QByteArray> l = f.readAll().split('\n');
    if (!l.isEmpty() && l.last().isEmpty()) l.removeLast();
    return l;
  }
  // Today's file in the default folder, which is c:\camp mapped under the working folder.
  QString today() const { return env.path(QStringLiteral("c/camp/") + expfil::fileName(QDate::currentDate())); }
};

}  // namespace

TEST(ExportLine, TheExampleLotByteForByteInBothDecimalSeparators) {
  for (const QChar sep : {QLatin1Char('.'), QLatin1Char(',')}) {
    // The first five fields are the note right-aligned to 8, the program to 3, an 18-blank field,
    // the producer as stored and the quantity 10 wide with two decimals: 8+4+19+6+11 = 48 bytes.
    QByteArray expected = "     123,  5,                  ,00012,   1500" + QByteArray(1, char(sep.unicode())) + "00";
    // The 24 empty fields of ",      0.00" take 11 bytes each: 264 + 48 = 312.
    for (int i = 0; i < 24; ++i) expected += ",      0" + QByteArray(1, char(sep.unicode())) + "00";
    expected += "\r\n";
    const auto line = expfil::exportLine(example(), sep);
    ASSERT_TRUE(line.ok()) << line.error().toStdString();
    EXPECT_EQ(*line, expected) << QString(sep).toStdString();
    EXPECT_EQ(line->size(), 312 + 2);
  }
}

TEST(ExportLine, WideValuesAreWrittenWholeAndSharesFollowTheLot) {
  ExportLot lot = example();
  lot.bolla = QStringLiteral("ABCDEFGHIJKL");
  // A 12-character note is 4 past its width of 8, so the line grows by 4 instead of being cut.
  EXPECT_EQ(expfil::exportLine(lot, QLatin1Char('.'))->size(), 312 + 4 + 2) << "a 12-character delivery note";
  EXPECT_TRUE(expfil::exportLine(lot, QLatin1Char('.'))->startsWith("ABCDEFGHIJKL,  5,"));

  // 1 g and 2 g of quality 1 over a lot of 900 kg; class 1 of quality 3 and quality 5.
  lot = example();
  lot.totpartita = 900;
  lot.tot[0] = 1;
  lot.tot[1] = 2;
  // trimmed() drops the CRLF so that the last field is a number only; 5 + 24 fields = 29.
  const QList<QByteArray> f = expfil::exportLine(lot, QLatin1Char('.'))->trimmed().split(',');
  ASSERT_EQ(f.size(), 29);
  EXPECT_EQ(f[4], "    900.00");
  // Fields 17 and 18 hold the shares as percentages rounded to hundredths (1/3 → 33.33, 2/3 →
  // 66.67). Fields 5 and 6 are the lot at those percentages: 900 × 33.33 / 100 = 299.97 and 900 ×
  // 66.67 / 100 = 600.03, which add back to 900.
  EXPECT_EQ(f[5], "    299.97");
  EXPECT_EQ(f[6], "    600.03");
  EXPECT_EQ(f[17], "     33.33");
  EXPECT_EQ(f[18], "     66.67");

  // With the quantity unset, its field keeps its width of 10 but holds no number.
  lot.totpartita.reset();
  EXPECT_EQ(expfil::exportLine(lot, QLatin1Char('.'))->split(',')[4], QByteArray(10, ' ')) << "no quantity: blanks";

  // A character the file cannot hold is refused, never written as "?".
  lot.bolla = QStringLiteral("B\u4e2d");
  // The refusal is a Result error whose text names the refused value.
  const Result<QByteArray> refused = expfil::exportLine(lot, QLatin1Char('.'));
  ASSERT_FALSE(refused.ok());
  EXPECT_TRUE(refused.error().contains(QStringLiteral("B\u4e2d"))) << refused.error().toStdString();
}

TEST(ExportLine, NumbersAreWrittenAsPrintfWritesThemForEveryValue) {
  // The host has always read the C library's "%.2f"; the line's own writer must give the
  // same bytes: ties of the binary value, values near a hundredth's half, shares of a lot,
  // the extremes.
  const auto printf2 = [](double v) {
    char buf[400];
    std::snprintf(buf, sizeof buf, "%.2f", v);
    QByteArray b(buf);
    // A value that rounds to zero from below prints "-0.00" in printf; the line writer is expected
    // to give "0.00" instead.
    return b == "-0.00" ? QByteArray("0.00") : b;
  };
  const auto ours = [](double v, char decimal = '.') {
    // hundredths writes into the caller's buffer and returns the byte count.
    char buf[expfil::kNumberBytes];
    return QByteArray(buf, expfil::hundredths(v, decimal, buf));
  };
  // The list holds exact binary ties (0.125, 0.375) and values stored just below a tie (2.675,
  // 1.005). It also holds the smallest subnormal, numbers past 2^53 whose last digits are not
  // exact, and the infinities. The largest double prints 309 digits plus ".00", which still fits
  // printf2's 400 bytes.
  for (double v : {0.0, -0.0, 0.005, 0.015, 0.125, 0.375, -0.125, 2.675, 1.005, 0.0049999999999999999, -0.004, 1e-300,
                   5e-324, 99.995, 299.97, 1234567.895, 9.0e16 - 8, 9.0e16, 1e20, -1e20, 1.7976931348623157e308,
                   std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()})
    EXPECT_EQ(ours(v), printf2(v)) << v;
  // The decimal character is the only thing the separator changes.
  EXPECT_EQ(ours(-12.5, ','), "-12,50");
  EXPECT_EQ(ours(std::nan("")), printf2(std::nan("")));
  // A fixed seed, so that any failing value comes back on every run.
  std::mt19937_64 random(20261213);
  std::uniform_int_distribution<qint64> grams(0, 90'000'000), share(0, 10'000);
  std::uniform_int_distribution<quint64> bits;
  for (int i = 0; i < 200'000; ++i) {
    // Built the way a share of a lot is: up to 90,000,000 g times a percentage with hundredths
    // (0.00–100.00), divided by 100.
    const double lotShare = static_cast<double>(grams(random)) * (static_cast<double>(share(random)) / 100.0) / 100.0;
    EXPECT_EQ(ours(lotShare), printf2(lotShare)) << lotShare;
    // Eighths end in .125, .375, .625 or .875, ties that sit exactly between two hundredths.
    const double tie = static_cast<double>(grams(random)) / 8.0;
    EXPECT_EQ(ours(tie), printf2(tie)) << tie;
    double any;
    const quint64 b = bits(random);
    // Random bit patterns reach every class of double, including NaNs and subnormals; ASSERT stops
    // at the first mismatch instead of reporting 200,000.
    std::memcpy(&any, &b, sizeof any);
    ASSERT_EQ(ours(any), printf2(any)) << b;
  }
}

TEST(DriveMapping, StoredPathsFindTheirFoldersOnThisMachine) {
  const QDir work(QStringLiteral("/srv/station"));
  const DriveMap drives({{QLatin1Char('D'), QStringLiteral("/mnt/usb")}}, work);
  // A drive with no mapping, such as c:, becomes a lowercase folder under the working folder. A
  // mapped drive goes to its folder. Unix paths stay as they are, and relative paths go under the
  // working folder.
  EXPECT_EQ(drives.localPath(QStringLiteral("c:\\camp")), QStringLiteral("/srv/station/c/camp"));
  EXPECT_EQ(drives.localPath(QStringLiteral("D:\\export\\host")), QStringLiteral("/mnt/usb/export/host"));
  EXPECT_EQ(drives.localPath(QStringLiteral("/var/export")), QStringLiteral("/var/export"));
  EXPECT_EQ(drives.localPath(QStringLiteral("export")), QStringLiteral("/srv/station/export"));
  EXPECT_TRUE(drives.isDefaultDrive(QStringLiteral("c:\\camp")));
  // d: is not the default drive even though D is mapped.
  EXPECT_FALSE(drives.isDefaultDrive(QStringLiteral("d:\\camp")));
}

TEST_F(ExportFixture, TheDailyExportTakesTheWholeDayAndARangeWholeDays) {
  const QDate day = QDate::currentDate();
  // Lots 1 and 3 lie at the two ends of today; lot 2 is one second before it. Only lots 1 and 3
  // belong to the day.
  lot(1, QDateTime(day, QTime(0, 0, 0)), "MIDNIGHT");
  lot(2, QDateTime(day.addDays(-1), QTime(23, 59, 59)), "YESTERDAY");
  lot(3, QDateTime(day, QTime(23, 59, 59)), "LATE");
  ASSERT_TRUE(lotExport.exportDaily()) << "the default folder is made";
  QList<QByteArray> got = lines(today());
  ASSERT_EQ(got.size(), 2);
  // "MIDNIGHT" fills the 8 bytes exactly, while "LATE" is padded with four blanks.
  EXPECT_TRUE(got[0].startsWith("MIDNIGHT,  7,"));
  EXPECT_TRUE(got[1].startsWith("    LATE,  7,"));

  // A range of whole days replaces the file of the day.
  ASSERT_TRUE(lotExport.exportRange(QDateTime(day.addDays(-1), QTime(0, 0)), QDateTime(day, QTime(23, 59, 59, 999))));
  EXPECT_EQ(lines(today()).size(), 3);
  ASSERT_TRUE(lotExport.exportRange(QDateTime(day, QTime(0, 0)), QDateTime(day.addDays(-1), QTime(23, 59, 59, 999))));
  EXPECT_TRUE(QFile::exists(today()));
  // The file is written even when the range holds nothing.
  EXPECT_EQ(lines(today()).size(), 0) << "from after to: an empty file";
  EXPECT_TRUE(env.ui.shown().isEmpty()) << env.ui.shownTexts().join('\n').toStdString();
}

TEST_F(ExportFixture, AFolderThatIsMissingOrNotWritableIsToldAndNoFileIsLeft) {
  lot(1, QDateTime::currentDateTime(), "X");
  const QString missing = env.path(QStringLiteral("host/in"));
  lotExport.exportFolder = [missing] { return missing; };
  // arg() fills both %1 with the same path.
  env.ui.expectMessage(QStringLiteral("La cartella di esportazione %1 (%1) non esiste: i dati per l'AS400 non sono stati esportati")
                           .arg(missing));
  EXPECT_FALSE(lotExport.exportDaily());
  EXPECT_FALSE(QDir(missing).exists()) << "only the default folder is made";

  // A folder nobody may write into, root included: refused with the system's reason.
  const QString locked = QStringLiteral("/proc");
  lotExport.exportFolder = [locked] { return locked; };
  const QString file = QDir(locked).filePath(expfil::fileName(QDate::currentDate()));
  // Ok answers the failure dialog. The count of 2 below includes the message of the missing
  // folder.
  env.ui.queueAnswer(ModalUi::Answer::Ok);
  EXPECT_FALSE(lotExport.exportDaily());
  ASSERT_EQ(env.ui.shown().size(), 2);
  EXPECT_TRUE(env.ui.shown().last().text.startsWith(QStringLiteral("Il file %1 non è stato scritto: ").arg(file)))
      << env.ui.shown().last().text.toStdString();
  EXPECT_FALSE(QFile::exists(file));
}

TEST_F(ExportFixture, AWriteTheDiskRefusesIsToldAndLeavesNoFileUnderItsName) {
  // Three lines, about 950 bytes, on a disk that takes 400: the buffered bytes fail when
  // they are written out, after every line was accepted.
  for (int n = 1; n <= 3; ++n) lot(n, QDateTime::currentDateTime(), "FULL");
  ASSERT_TRUE(QDir().mkpath(env.path(QStringLiteral("c/camp"))));
  const QString path = today();
  QFile old(path);
  // A file already under today's name, whose content must survive the failed write.
  ASSERT_TRUE(old.open(QIODevice::WriteOnly));
  old.write("previous\r\n");
  old.close();
  env.ui.queueAnswer(ModalUi::Answer::Ok);
  bool written = true;
  {
    // The limit holds only inside this block and is lifted before the next export.
    FileSizeLimit full(400);
    written = lotExport.exportDaily();
  }
  EXPECT_FALSE(written) << "a short file never counts as exported";
  ASSERT_EQ(env.ui.shown().size(), 1);
  EXPECT_TRUE(env.ui.shown().first().text.startsWith(QStringLiteral("Il file %1 non è stato scritto: ").arg(path)))
      << env.ui.shown().first().text.toStdString();
  // "\r" stays because lines() splits on '\n' only.
  EXPECT_EQ(lines(path), QList<QByteArray>{"previous\r"}) << "the file the host may be reading stays as it was";
  EXPECT_EQ(QDir(env.path(QStringLiteral("c/camp"))).entryList(QDir::Files), QStringList{QFileInfo(path).fileName()})
      << "no temporary file is left beside it";

  // The same export with room on the disk.
  ASSERT_TRUE(lotExport.exportDaily());
  EXPECT_EQ(lines(path).size(), 3);
}

TEST_F(ExportFixture, ALotAnotherProgramStoredWithACharacterTheFileCannotHoldIsLeftOutAndNamed) {
  // With the event log set, each lot left out is also written to morvel.log.
  lotExport.eventLog = env.log.get();
  const QString now = TDatabase::dateTimeText(QDateTime::currentDateTime());
  lot(1, QDateTime::currentDateTime(), "GOOD");
  QSqlQuery q(data.Database1.db());
  // Rows written straight into the table. Lot 2 has a character outside Latin-1 in bolla. Lot 3
  // has one beyond U+FFFF in codicebarre, two UTF-16 units that must be named as one character.
  ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO bolle (num, data, bolla) VALUES (2, '%1', 'B\u4e2d')").arg(now)));
  ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO bolle (num, data, bolla, codicebarre) VALUES (3, '%1', 'SMILE', 'A\U0001F600')").arg(now)));
  lot(4, QDateTime::currentDateTime(), "LAST");
  // One Ok for the single message that covers every lot left out.
  env.ui.queueAnswer(ModalUi::Answer::Ok);
  ASSERT_TRUE(lotExport.exportDaily()) << "the other lots are exported";
  const QList<QByteArray> got = lines(today());
  ASSERT_EQ(got.size(), 2);
  EXPECT_TRUE(got[0].startsWith("    GOOD,  7,"));
  EXPECT_TRUE(got[1].startsWith("    LAST,  7,"));
  EXPECT_EQ(lotExport.leftOut(), (QList<int>{2, 3}));

  // Told once for the export, naming each lot, its field and the whole character.
  ASSERT_EQ(env.ui.shown().size(), 1);
  const QString told = env.ui.shown().first().text;
  EXPECT_TRUE(told.contains(QStringLiteral("N. 2: La bolla B\u4e2d contiene il carattere '\u4e2d' (U+4E2D) in bolla")))
      << told.toStdString();
  EXPECT_TRUE(told.contains(QStringLiteral("N. 3: La bolla SMILE contiene il carattere '\U0001F600' (U+1F600) in codicebarre")))
      << told.toStdString();
  const QByteArray log = env.readFile(QStringLiteral("morvel.log"));
  EXPECT_EQ(log.count("bolla non esportata"), 2) << log.toStdString();
  // In the log, each such character is written as its code in angle brackets.
  EXPECT_TRUE(log.contains("N. 2: La bolla B<U+4E2D> contiene il carattere '<U+4E2D>' (U+4E2D) in bolla")) << log.toStdString();

  // The end of lot's file of that one lot: written (empty), so no close waits on it.
  const QString single = env.path(QStringLiteral("single.t"));
  env.ui.queueAnswer(ModalUi::Answer::Ok);
  // The only lot is left out, yet the export succeeds and the file exists, empty.
  EXPECT_TRUE(lotExport.exportLots({2}, single));
  EXPECT_TRUE(QFile::exists(single));
  EXPECT_TRUE(lines(single).isEmpty());
  // leftOut holds the lots of the last export only.
  EXPECT_EQ(lotExport.leftOut(), QList<int>{2});
  // The queued Ok was taken, so this export showed its message too.
  EXPECT_TRUE(env.ui.allAnswersTaken());
}

// The export under the regional settings of another country: run by the test below in a
// child process whose locale the environment sets, as a station's system would.
TEST(ExportNames, DISABLED_InTheLocaleOfTheEnvironment) {
  // Only the parent test sets this variable; run directly, the test fails here.
  const QString separator = qEnvironmentVariable("EXPECTED_DECIMAL");
  ASSERT_FALSE(separator.isEmpty()) << "run by ExportNames.DayMonthYearWhateverTheLocale";
  // The child's locale must really have been applied, or the checks below would prove nothing.
  ASSERT_EQ(QLocale::system().decimalPoint(), separator) << QLocale::system().name().toStdString();
  // Names written out: the host looks for exactly these.
  EXPECT_EQ(expfil::fileName(QDate(2007, 3, 5)), QStringLiteral("05_03_2007.txt"));
  EXPECT_EQ(expfil::fileName(QDate(2026, 12, 31)), QStringLiteral("31_12_2026.txt"));
  EXPECT_EQ(expfil::fileName(QDate(2031, 1, 9)), QStringLiteral("09_01_2031.txt"));

  TestEnv env;
  TDataModule1 data{TDatabase::parse(QStringLiteral("sqlite:tavikdata.sqlite"), env.workDir)};
  ASSERT_TRUE(data.Database1.createTables());
  QSqlQuery q(data.Database1.db());
  ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO bolle (num, data, bolla, programma, produttore, totpartita, tot1q1) "
                                    "VALUES (1, '%1', 'L1', '7', '12', 100, 10)")
                         .arg(TDatabase::dateTimeText(QDateTime::currentDateTime()))));
  // No decimalSeparator is set here, so the export uses the system's.
  LotExport lotExport{data, *env.store, env.workDir, env.ui};  // the system's separator
  ASSERT_TRUE(lotExport.exportDaily());
  const QDate d = QDate::currentDate();
  // The name is built independently with printf-style padding, not with fileName.
  const QString name = QString::asprintf("%02d_%02d_%04d.txt", d.day(), d.month(), d.year());
  const QByteArray line = env.readFile(QStringLiteral("c/camp/") + name);
  ASSERT_FALSE(line.isEmpty()) << name.toStdString();
  // Quantity 100 as "    100" + separator + "00": ten bytes, followed by the comma.
  EXPECT_TRUE(line.contains("    100" + separator.toLatin1() + "00,")) << line.toStdString();
}

TEST(ExportNames, DayMonthYearWhateverTheLocale) {
  const struct {
    const char* locale;
    const char* decimal;
  } cases[] = {{"it_IT.UTF-8", ","}, {"de_DE.UTF-8", ","}, {"en_US.UTF-8", "."}};
  for (const auto& c : cases) {
    QProcess child;
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    // Every other locale variable is removed, so LC_ALL alone decides.
    for (const char* v : {"LANG", "LANGUAGE", "LC_NUMERIC", "LC_TIME", "LC_MESSAGES"}) e.remove(QString::fromLatin1(v));
    e.insert(QStringLiteral("LC_ALL"), QString::fromLatin1(c.locale));
    e.insert(QStringLiteral("EXPECTED_DECIMAL"), QString::fromLatin1(c.decimal));
    child.setProcessEnvironment(e);
    child.setProcessChannelMode(QProcess::MergedChannels);
    // The same test binary, filtered to the disabled test above, with the flag that lets a
    // disabled test run.
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=ExportNames.DISABLED_InTheLocaleOfTheEnvironment"),
                 QStringLiteral("--gtest_also_run_disabled_tests")});
    ASSERT_TRUE(child.waitForFinished(60000)) << c.locale;
    const QByteArray out = child.readAll();
    EXPECT_EQ(child.exitCode(), 0) << c.locale << "\n" << out.toStdString();
    // Exit code 0 alone would also come from a filter that matched nothing; this checks that
    // exactly one test ran and passed.
    EXPECT_TRUE(out.contains("[  PASSED  ] 1 test")) << c.locale << "\n" << out.toStdString();
  }
}

TEST(ExportFile, TheNextNameIsTheNextSecondOfTheSameForm) {
  // The expected names read as two digits each of day, hour, minute and second. A second is added
  // with every carry, and day 31 wraps to 01.
  const QList<std::pair<const char*, const char*>> cases = {
      {"05143007", "05143008"}, {"05143059", "05143100"}, {"05145959", "05150000"},
      {"05235959", "06000000"}, {"31235959", "01000000"},
      // A name of another form (another program's row): the next number of eight digits.
      {"99999999", "00000000"}, {"0514300", "00000000"}, {"abcdefgh", "00000000"},
  };
  for (const auto& [name, next] : cases)
    EXPECT_EQ(exportfile::nextName(QString::fromLatin1(name)), QString::fromLatin1(next)) << name;
}

TEST(ExportFile, ALotTakesTheFirstFreeNameAndNeverReplacesAFileTheHostHasNotTaken) {
  TestEnv env;
  const QDir dir(env.path(QStringLiteral("camp")));
  ASSERT_TRUE(dir.mkpath(QStringLiteral(".")));
  env.writeFile(QStringLiteral("camp/05143007.txt"), "the host's lot A\r\n");
  env.writeFile(QStringLiteral("camp/05143008.txt"), "the host's lot B\r\n");
  env.writeFile(QStringLiteral("camp/x.t"), "our lot\r\n");
  // The partial file is moved to the first free name from 05143007 on: 07 and 08 are taken, so it
  // gets 09.
  const Result<QString> taken = exportfile::claim(dir.filePath(QStringLiteral("x.t")), dir, QStringLiteral("05143007"));
  ASSERT_TRUE(taken.ok()) << taken.error().toStdString();
  EXPECT_EQ(*taken, QStringLiteral("05143009.txt"));
  EXPECT_EQ(env.readFile(QStringLiteral("camp/05143007.txt")), "the host's lot A\r\n");
  EXPECT_EQ(env.readFile(QStringLiteral("camp/05143008.txt")), "the host's lot B\r\n");
  EXPECT_EQ(env.readFile(QStringLiteral("camp/05143009.txt")), "our lot\r\n");
  // The partial file is gone once it has its name.
  EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("x.t"))));

  // The same lot written again by a close that was ended after its rename: its own file.
  env.writeFile(QStringLiteral("camp/y.t"), "our lot\r\n");
  // Same content as 05143009: that name is given back, and no fourth file is made. y.t is gone
  // too, since only 3 files remain.
  const Result<QString> again = exportfile::claim(dir.filePath(QStringLiteral("y.t")), dir, QStringLiteral("05143007"));
  ASSERT_TRUE(again.ok());
  EXPECT_EQ(*again, QStringLiteral("05143009.txt"));
  EXPECT_EQ(dir.entryList(QDir::Files).size(), 3) << dir.entryList(QDir::Files).join(' ').toStdString();

  // A folder that refuses the rename: told, the written file kept for the next try.
  env.writeFile(QStringLiteral("camp/z.t"), "lot Z\r\n");
  const QDir gone(env.path(QStringLiteral("gone")));
  // The target folder does not exist.
  const Result<QString> refused = exportfile::claim(dir.filePath(QStringLiteral("z.t")), gone, QStringLiteral("05143007"));
  ASSERT_TRUE(refused.failed());
  EXPECT_TRUE(refused.error().contains(QStringLiteral("non è stato scritto"))) << refused.error().toStdString();
  // The partial file stays where it was written.
  EXPECT_TRUE(QFileInfo::exists(dir.filePath(QStringLiteral("z.t"))));
}

TEST(ExportFile, StationsClosingInTheSameSecondEachGetAFileOfTheirOwn) {
  // Separate processes, as stations sharing the host's folder are, all renaming at once.
  TestEnv env;
  const QDir dir(env.path(QStringLiteral("camp")));
  ASSERT_TRUE(dir.mkpath(QStringLiteral(".")));
  constexpr int kStations = 8;
  for (int round = 0; round < 5; ++round) {
    std::vector<pid_t> children;
    for (int st = 0; st < kStations; ++st) {
      const QString partial = dir.filePath(QStringLiteral("r%1-s%2.t").arg(round).arg(st));
      // Each round and station writes its own content, so no two files can pass for the same lot.
      env.writeFile(QStringLiteral("camp/r%1-s%2.t").arg(round).arg(st), QStringLiteral("round %1 station %2\r\n").arg(round).arg(st).toLatin1());
      const pid_t pid = ::fork();
      ASSERT_GE(pid, 0);
      // The child leaves with _exit, skipping the test framework's teardown it copied from the
      // parent; its exit code reports the claim.
      if (pid == 0) _exit(exportfile::claim(partial, dir, QStringLiteral("05143007")).ok() ? 0 : 1);
      children.push_back(pid);
    }
    for (const pid_t pid : children) {
      int status = 0;
      ASSERT_EQ(::waitpid(pid, &status, 0), pid);
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
  }
  const QStringList files = dir.entryList({QStringLiteral("*.txt")}, QDir::Files);
  // Five rounds of eight stations: 40 names, all taken from the same start.
  ASSERT_EQ(files.size(), 5 * kStations) << files.join(' ').toStdString();
  QSet<QByteArray> lines;
  for (const QString& f : files) lines.insert(env.readFile(QStringLiteral("camp/") + f));
  EXPECT_EQ(lines.size(), 5 * kStations) << "every lot in a file of its own, none overwritten";
  // No partial file was left behind in any round.
  EXPECT_TRUE(dir.entryList({QStringLiteral("*.t")}, QDir::Files).isEmpty());
}
