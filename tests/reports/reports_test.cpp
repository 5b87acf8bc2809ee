/*
 * Tests the report prints by driving the main window the way a user would. Each fixture test fills
 * an SQLite archive with programs, producers and lots, builds the window with its timer stopped,
 * queues answers for the dialogs a menu action opens, and then triggers the action. No printer may
 * be installed, so every print lands in a PDF in the work directory. The helpers below read that
 * PDF back with the pdftotext, pdfinfo, pdfimages and pdftoppm command-line tools. The plain TEST
 * cases check the distribution-chart maths and the number masks directly, without a window.
 */
#include <QAction>
#include <QCheckBox>
#include <QDateEdit>
#include <QListView>
#include <QPrintPreviewDialog>
#include <QProcess>
#include <QSqlQuery>
#include <QTimer>
#include <gtest/gtest.h>

#include "app/tmain.h"
#include "bench/benchutil.h"
#include "base/text.h"
#include "db/databaseacc.h"
#include "link/portmap.h"
#include "lots/tlistabolla.h"
#include "reports/distribution.h"
#include "reports/reports.h"
#include "support/testenv.h"

namespace {

// The text of a PDF, as pdftotext reads it keeping the layout.
QString pdfText(const QString& path) {
  // The "-" output argument sends the text to standard output. If the tool is missing or overruns
  // the 30 s wait, the result is empty, so the caller's contains() checks fail instead of the test
  // hanging.
  QProcess p;
  p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
  p.waitForFinished(30000);
  return QString::fromUtf8(p.readAllStandardOutput());
}

// The number of pages of a PDF and the images on page `page`, as pdfinfo and pdfimages
// list them.
int pdfPages(const QString& path) {
  QProcess p;
  p.start(QStringLiteral("pdfinfo"), {path});
  p.waitForFinished(30000);
  // Reads the count from pdfinfo's "Pages:" line. It returns -1 when that line is absent, so an
  // unreadable file never passes as a page count.
  const QRegularExpressionMatch m =
      QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(QString::fromUtf8(p.readAllStandardOutput()));
  return m.hasMatch() ? m.captured(1).toInt() : -1;
}
// Only the chosen page is listed, because "-f" and "-l" both take `page`. Empty lines are skipped,
// so a trailing newline adds nothing. For example, two head lines plus three image rows give 5 - 2
// = 3. With no output at all the result is -2, which no expected count matches.
int pdfImages(const QString& path, int page) {
  QProcess p;
  p.start(QStringLiteral("pdfimages"), {QStringLiteral("-list"), QStringLiteral("-f"), QString::number(page),
                                        QStringLiteral("-l"), QString::number(page), path});
  p.waitForFinished(30000);
  // Two lines of heads, then an image a line.
  return static_cast<int>(QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts).size()) - 2;
}
// The same as pdfText, but limited to one page so page 1 and page 2 can be checked apart.
QString pdfPageText(const QString& path, int page) {
  QProcess p;
  p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-f"), QString::number(page),
                                        QStringLiteral("-l"), QString::number(page), path, QStringLiteral("-")});
  p.waitForFinished(30000);
  return QString::fromUtf8(p.readAllStandardOutput());
}

// The first page of a PDF as a PNG beside the screenshots, to be looked at.
void render(const QString& pdf, const char* name) {
  // At 80 dpi, "-singlefile" converts only the first page and writes it as `name`.png, with no
  // page suffix, into SCREENSHOT_DIR. A non-zero exit code fails the test and reports the image
  // name.
  QProcess p;
  p.start(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("80"),
                                       QStringLiteral("-singlefile"), pdf,
                                       QStringLiteral(SCREENSHOT_DIR "/") + QString::fromLatin1(name)});
  p.waitForFinished(30000);
  EXPECT_EQ(p.exitCode(), 0) << name;
}

// The station with an archive: programs 05 and 07 (weights from 120 g in steps of 30 g),
// producers 1 and 2, a company header, and no board and no printer.
struct ReportsFixture : ::testing::Test {
  // Supplies the work directory, settings store, scripted UI, clock and log that the station
  // environment below is built from.
  TestEnv env;
  StationEnvironment station{env.workDir, *env.store, env.ui, env.clock, *env.log, {}, true};
  // Created in SetUp. The main window is created only in start(), so SetUp can fill the archive
  // before the station opens it.
  std::unique_ptr<TDataModule1> data;
  std::unique_ptr<TMain> main;

  void SetUp() override {
    // Checked first, because every expected message and file name below assumes that the print
    // falls back to a PDF.
    ASSERT_FALSE(ReportOutput::printerInstalled()) << "the tests print into PDF files: no printer may be installed";
    ASSERT_TRUE(PortMap::publish(*env.store, 1, env.path(QStringLiteral("no-board"))));
    env.noDevices();
    // Each of the four lines is padded to 24 characters and the lines are joined with no
    // separator, which makes a 96-byte fixed-width header. All four lines are shorter than 24, so
    // none is cut.
    QByteArray header;
    for (const char* line : {"Cooperativa Ortofrutta", "Via dei Campi 12", "48018 Faenza (RA)", "Tel 0546 000000"})
      header += QByteArray(line).leftJustified(24, ' ');
    env.writeFile(QStringLiteral("pilto.az"), header);
    // The database path is relative, and is resolved against the test's work directory.
    data = std::make_unique<TDataModule1>(TDatabase::parse(QStringLiteral("sqlite:tavikdata.sqlite"), env.workDir));
    ASSERT_TRUE(data->Database1.createTables());
    // Fills quality q with 16 weight limits, 90 + 30·b, giving 120, 150, … 570, and 15 class
    // names. Class c lies between limits c and c+1, so class 1 reads "120-150" and class 15 reads
    // "540-570", as the lot print expects.
    for (const char* code : {"05", "07"}) {
      QString columns = QStringLiteral("codiceprog, descrizione"), values = QStringLiteral("'%1', 'Mele %1'").arg(code);
      for (int q = 1; q <= 4; ++q) {
        for (int b = 1; b <= 16; ++b) {
          columns += QStringLiteral(", pesocal%1q%2").arg(b).arg(q);
          values += QStringLiteral(", %1").arg(90 + 30 * b);
        }
        for (int c = 1; c <= 15; ++c) {
          columns += QStringLiteral(", nomecal%1q%2").arg(c).arg(q);
          values += QStringLiteral(", 'Cal%1-%2'").arg(c).arg(q);
        }
      }
      sql(QStringLiteral("INSERT INTO programmi (%1) VALUES (%2)").arg(columns, values));
    }
    sql(QStringLiteral("INSERT INTO produttori (num, codice, descrizione) VALUES (1, '1', 'Rossi Giovanni')"));
    sql(QStringLiteral("INSERT INTO produttori (num, codice, descrizione) VALUES (2, '2', 'Bianchi Maria')"));
  }
  void TearDown() override {
    if (main) {
      main->close();
      runWindowLoop(10000, [&] { return main->station().closed(); });
    }
    main.reset();
  }
  // Because this helper returns void, a failing ASSERT only leaves the helper. The test goes on,
  // but it is marked failed and shows the SQL statement.
  void sql(const QString& statement) {
    QSqlQuery q(data->Database1.db());
    ASSERT_TRUE(q.exec(statement)) << statement.toStdString();
  }
  // Lot n of producer 1 on `programma`, with the given totals and lot quantity.
  void lot(int n, const char* programma, const QList<std::pair<const char*, int>>& totals, int quantity = 0,
           const char* when = "2026-12-01 09:30:00.000") {
    // Each lot belongs to producer 1. Its delivery note is "DDTn" and its note is "nota n", so the
    // prints can be matched back to n.
    QString columns = QStringLiteral("num, data, programma, bolla, produttore, note, totpartita");
    // Each arg() call fills the lowest-numbered placeholder left. n fills all three %1, when and
    // programma fill %2 and %3, and quantity fills %4.
    QString values = QStringLiteral("%1, '%2', '%3', 'DDT%1', '1', 'nota %1', %4").arg(n).arg(QLatin1String(when),
                                                                                            QLatin1String(programma)).arg(quantity);
    // Column names such as tot1q1 (class 1, quality 1) or totq5 come in as given, so a test sets
    // only the totals it checks.
    for (const auto& [column, v] : totals) {
      columns += QStringLiteral(", ") + QLatin1String(column);
      values += QStringLiteral(", %1").arg(v);
    }
    sql(QStringLiteral("INSERT INTO bolle (%1) VALUES (%2)").arg(columns, values));
  }
  void start() {
    // Queued before the window is built and shown, so the answer is ready for the message it
    // raises while starting.
    env.ui.expectMessage(QStringLiteral("Bolla temporanea non presente!"));
    main = std::make_unique<TMain>(station);
    main->show();
    // Stopped so that no timer cycle runs between the scripted steps.
    main->timer1()->stop();
  }
  // Valid only after start(), since it dereferences the station of the main window.
  Reports& reports() { return *main->station().reports(); }
  void expectPdf(const QString& name) {
    env.ui.expectMessage(QStringLiteral("Nessuna stampante installata: la stampa è nel file %1").arg(env.path(name)));
  }
  // Prints lot n from the menu "Bolle", with "Partita" and the distribution page as given.
  void printLot(int n, bool partita, bool grafici = false) {
    // The callback runs once the lot list opens. Partita must be unticked every time the dialog
    // opens. Partita and Grafici are then set as asked, and lot n is chosen before accepting.
    env.ui.queueDialog([n, partita, grafici](QDialog& d) {
      auto& list = static_cast<TListaBolla&>(d);
      EXPECT_FALSE(list.Partita->isChecked()) << "unticked at every print";
      EXPECT_TRUE(list.Grafici->isVisibleTo(&list)) << "the print offers the distribution page";
      list.Partita->setChecked(partita);
      list.Grafici->setChecked(grafici);
      EXPECT_TRUE(list.chooseData(n));
      return int(QDialog::Accepted);
    });
    main->own<QAction>(QStringLiteral("StampaBolla1"))->trigger();
  }
};

}  // namespace

TEST_F(ReportsFixture, AStoredLotIsPrintedIntoAPdfWhenNoPrinterIsInstalled) {
  // Lots 1 and 4 sit on either side of lot 3, so the print must pick the lot by number. Lot 3's
  // quantity of 900 is ignored here because Partita stays unticked.
  lot(1, "05", {{"tot1q1", 5}});
  // The program is stored as "5", but the sheet must still find program 05 and print "Mele 05".
  lot(3, "5", {{"tot1q1", 1000}, {"tot2q1", 3000}, {"tot1q2", 500}, {"totq5", 500}}, 900);
  lot(4, "07", {{"tot1q1", 7}});
  start();
  expectPdf(QStringLiteral("bolla3.pdf"));
  printLot(3, false);
  ASSERT_TRUE(env.ui.allAnswersTaken());
  const QString text = pdfText(env.path(QStringLiteral("bolla3.pdf")));
  for (const char* expected : {"Cooperativa Ortofrutta", "48018 Faenza (RA)", "STAMPA BOLLA", "Numero Bolla:", "DDT3",
                               "Numero Registrazione :", "Codice Programma :", "Mele 05", "Codice Produttore :",
                               "Rossi Giovanni", "QUALITA 1", "QUALITA 4", "calibro", "peso", "Totali", "Perc.",
                               "Cal1-1", "Cal15-4", "120-150", "540-570", "Totale Generale", "Note:", "nota 3"})
    EXPECT_TRUE(text.contains(QString::fromLatin1(expected))) << expected << "\n" << text.toStdString();
  // Class 1 of quality 1: 1000 g, 20.00 % of 5000 g; quality 1 is 80 %, quality 5 is 10 %.
  EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("Cal1-1\\s+120-150\\s+1000\\s+20.00")))) << text.toStdString();
  EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("Totale Q1\\s+4000\\s+80\\b")))) << text.toStdString();
  EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("Totale Q5\\s+500\\s+10\\b")))) << text.toStdString();
  EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("Totale Generale\\s+5000")))) << text.toStdString();
  render(env.path(QStringLiteral("bolla3.pdf")), "report-lot");
}

TEST_F(ReportsFixture, TheDistributionPageFollowsTheLotWhenTickedAndOnlyThen) {
  // Qualities 1 and 3 hold weight, 2 and 4 none: a picture each for 1 and 3, then the split.
  lot(3, "05", {{"tot1q1", 1000}, {"tot2q1", 3000}, {"tot4q3", 500}, {"totq5", 500}});
  start();
  const QString pdf = env.path(QStringLiteral("bolla3.pdf"));
  expectPdf(QStringLiteral("bolla3.pdf"));
  printLot(3, false);
  ASSERT_TRUE(env.ui.allAnswersTaken());
  // The same file name is overwritten by each print, so the page and image counts always describe
  // the latest one.
  EXPECT_EQ(pdfPages(pdf), 1) << "unticked, the paper is as it was";
  EXPECT_EQ(pdfImages(pdf, 1), 0);
  EXPECT_FALSE(main->lotList().Grafici->isVisibleTo(&main->lotList())) << "other commands choosing a lot do not offer it";

  expectPdf(QStringLiteral("bolla3.pdf"));
  printLot(3, false, true);
  ASSERT_TRUE(env.ui.allAnswersTaken());
  ASSERT_EQ(pdfPages(pdf), 2);
  EXPECT_TRUE(pdfPageText(pdf, 1).contains(QStringLiteral("STAMPA BOLLA")));
  const QString second = pdfPageText(pdf, 2);
  for (const char* expected : {"DISTRIBUZIONE CALIBRI", "Cooperativa Ortofrutta", "QUALITA 1", "QUALITA 3",
                               "Ripartizione qualità"})
    EXPECT_TRUE(second.contains(QString::fromUtf8(expected))) << expected << "\n" << second.toStdString();
  for (const char* absent : {"QUALITA 2", "QUALITA 4"})
    EXPECT_FALSE(second.contains(QString::fromLatin1(absent))) << absent << " holds no weight";
  // Qualities 1 and 3 get one picture each, and the split gets a third.
  EXPECT_EQ(pdfImages(pdf, 2), 3) << "a picture for each quality with weight and one for the split";
  QProcess p;
  // The "-f 2" option starts the single-file conversion at page 2, the distribution page.
  p.start(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("80"), QStringLiteral("-f"),
                                       QStringLiteral("2"), QStringLiteral("-singlefile"), pdf,
                                       QStringLiteral(SCREENSHOT_DIR "/report-lot-distribution")});
  p.waitForFinished(30000);
  EXPECT_EQ(p.exitCode(), 0);

  // Asked for in the program parameters, the tick starts ticked.
  main->configuration().config().stampa_grafici = 1;
  env.ui.queueDialog([](QDialog& d) {
    EXPECT_TRUE(static_cast<TListaBolla&>(d).Grafici->isChecked());
    return int(QDialog::Rejected);
  });
  main->own<QAction>(QStringLiteral("StampaBolla1"))->trigger();
  EXPECT_TRUE(env.ui.allAnswersTaken());
}

TEST(Distribution, ThePictureIsTheShareOfEachClassInItsQualityWhateverTheData) {
  // Only A, B and a blank name are set; classes 4 to 15 have empty names.
  std::array<QString, 15> names{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral(" ")};
  const struct {
    std::array<qint64, 15> grams;
    std::vector<double> heights;
    std::vector<QString> labels;
  } cases[] = {
      {{1, 3}, {25, 75}, {"A", "B"}},
      {{}, {0, 0}, {"A", "B"}},                       // nothing weighed: no division by zero
      {{0, 0, 0, 0, 2}, {0, 0, 100}, {"A", "B", "5"}},  // weight in a class with no name
      {{-4, 4}, {0, 100}, {"A", "B"}},                // a negative total read from a foreign archive
  };
  for (const auto& c : cases) {
    // The fifth argument holds quality weights of 1, 1, 0, 0 and 2 out of 4. That gives a split of
    // 25, 25, 0, 0, 50 whatever the class grams are.
    const auto p = distribution::fromGrams({}, names, c.grams, {1, 1, 0, 0, 2}, {});
    std::vector<double> h;
    std::vector<QString> l;
    for (const auto& b : p.classes) {
      h.push_back(b.percent);
      l.push_back(b.label);
    }
    EXPECT_EQ(h, c.heights);
    EXPECT_EQ(l, c.labels);
    EXPECT_EQ(p.split, (std::array<double, 5>{25, 25, 0, 0, 50}));
  }
}

TEST(Distribution, TheLotsQuantityScaleIsRoundAndReachesTheLargestLot) {
  const struct {
    qint64 grams;
    double step;
    std::vector<QString> labels;
  } cases[] = {
      {0, 1, {"0", "1"}},  // no quantity: a scale all the same
      {-5, 1, {"0", "1"}},
      {3600, 1, {"0", "1", "2", "3", "4"}},
      {5000, 1, {"0", "1", "2", "3", "4", "5"}},  // a largest lot on a mark is the top
      {450, 0.1, {"0.0", "0.1", "0.2", "0.3", "0.4", "0.5"}},
      {12, 0.005, {"0.000", "0.005", "0.010", "0.015"}},
      {1'000'000, 200, {"0", "200", "400", "600", "800", "1000"}},
      {123'456'789, 50000, {"0", "50000", "100000", "150000"}},
  };
  for (const auto& c : cases) {
    // Marks are in kilograms, with the step kept round and the decimals of the labels following
    // the step. For example, 3600 g is 3.6 kg, which gives step 1 and marks 0 to 4. 123,456,789 g
    // gives step 50000 and a top of 150000.
    const distribution::Scale s = distribution::quantityScale(c.grams);
    EXPECT_DOUBLE_EQ(s.step, c.step) << c.grams;
    std::vector<QString> labels;
    for (double m : s.marks) labels.push_back(s.label(m));
    EXPECT_EQ(labels, c.labels) << c.grams;
    // The top mark times 1000 is in grams and must not fall below the lot.
    EXPECT_GE(s.top() * 1000, static_cast<double>(c.grams));
  }
}

TEST_F(ReportsFixture, PreviewStampaShowsTheReportInThePreviewInsteadOfPrintingIt) {
  lot(1, "05", {{"tot1q1", 5}});
  start();
  main->own<QCheckBox>(QStringLiteral("PreviewStampa"))->setChecked(true);
  // The dialogs are answered in order: first the lot list, which chooses lot 1, then the preview
  // that follows it.
  env.ui.queueDialog([](QDialog& d) { return static_cast<ListWindow&>(d).chooseData(1) ? int(QDialog::Accepted) : 0; });
  env.ui.queueDialog([](QDialog& d) {
    EXPECT_NE(qobject_cast<QPrintPreviewDialog*>(&d), nullptr) << "the preview window";
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Bolla 1"));
    return int(QDialog::Accepted);
  });
  main->own<QAction>(QStringLiteral("StampaBolla1"))->trigger();
  // Previewing must not also write the PDF.
  EXPECT_FALSE(QFile::exists(env.path(QStringLiteral("bolla1.pdf"))));
  EXPECT_TRUE(env.ui.allAnswersTaken());
}

TEST_F(ReportsFixture, TheProjectionPrintsTheLotsKilogramsAndALotWithoutQuantityItsSample) {
  // Lot 1 weighs 1 g and 2 g with a lot quantity of 900, so it is projected to kilograms through
  // the rounded shares. 33.33 % of 900 gives 299.97, and 66.67 % gives 600.03.
  lot(1, "05", {{"tot1q1", 1}, {"tot2q1", 2}}, 900);
  // The same totals with no quantity, which has to fall back to the sample layout.
  lot(2, "05", {{"tot1q1", 1}, {"tot2q1", 2}}, 0);
  start();
  const auto projected = reports().storedLotSheet(1, true);
  ASSERT_TRUE(projected.has_value());
  EXPECT_EQ(projected->layout, LotSheet::Layout::stp_totpart);
  EXPECT_EQ(projected->totals[LotSheet::cell(1, 1)], QStringLiteral("299.97"));
  EXPECT_EQ(projected->totals[LotSheet::cell(2, 1)], QStringLiteral("600.03"));
  EXPECT_EQ(projected->qualityTotals[0], QStringLiteral("900.00"));
  EXPECT_EQ(projected->lotQuantity, QStringLiteral("900.00"));
  EXPECT_EQ(projected->percents[LotSheet::cell(1, 1)], QStringLiteral("33.33"));
  EXPECT_EQ(projected->qualityPercents[0], QStringLiteral("100"));
  EXPECT_EQ(projected->qualityPercents[1], QString()) << "the mask ###.## writes no 0";
  EXPECT_EQ(reports().storedLotSheet(2, true)->layout, LotSheet::Layout::QuickRep1) << "no quantity: the sample";

  expectPdf(QStringLiteral("bolla1.pdf"));
  printLot(1, true);
  // Ticking Partita in the print list also sets the lot editor's flag.
  EXPECT_TRUE(main->station().lots()->model.corr) << "the editor's Partita follows the list's";
  const QString text = pdfText(env.path(QStringLiteral("bolla1.pdf")));
  EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("299.97\\s+Kg\\s+33.33")))) << text.toStdString();
  EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("Totale Generale\\s+900.00\\s+Kg")))) << text.toStdString();
  EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("Totale Partita\\s+900.00\\s+Kg")))) << text.toStdString();
  EXPECT_FALSE(text.contains(QStringLiteral("Codice Produttore"))) << "the projection has no producer box";
  render(env.path(QStringLiteral("bolla1.pdf")), "report-lot-projected");
}

TEST_F(ReportsFixture, RangesFollowTheWeightMultiplierAndMissingDataAreTold) {
  lot(1, "5", {{"tot1q1", 10}});
  lot(2, "09", {{"tot1q1", 10}});
  // With xmoltiply set to 10, every weight limit is multiplied by ten, so class 1 of program 05
  // becomes 1200-1500.
  EXPECT_TRUE(env.store->writeText(QStringLiteral("morvel"), QStringLiteral("xmoltiply"), QStringLiteral("10")));
  start();
  const auto sheet = reports().storedLotSheet(1, false);
  ASSERT_TRUE(sheet.has_value());
  EXPECT_EQ(sheet->programDescription, QStringLiteral("Mele 05")) << "programma 5 is program 05";
  EXPECT_EQ(sheet->ranges[LotSheet::cell(1, 1)], QStringLiteral("1200-1500")) << "grams, as the screens show them";
  env.ui.expectMessage(QStringLiteral("Il programma 09 della bolla 2 non è in archivio: la bolla non può essere stampata"));
  // Program 09 is not in the archive, so there is no sheet and the user is told why.
  EXPECT_FALSE(reports().storedLotSheet(2, false).has_value());
  env.ui.expectMessage(QStringLiteral("La bolla 7 non è più in archivio"));
  // Lot 7 was never stored.
  EXPECT_FALSE(reports().storedLotSheet(7, false).has_value());
  EXPECT_TRUE(env.ui.allAnswersTaken());
}

TEST_F(ReportsFixture, TheProgramProducerAndInstallationSheetsPrint) {
  // Lot 1 holds 1000 + 500 + 100 = 1600 g. Quality 1 is 1000/1600 = 62.5 % of it and quality 2 is
  // 500/1600, shown rounded as 31.3 %.
  lot(1, "05", {{"tot1q1", 1000}, {"tot2q2", 500}, {"totq5", 100}}, 0, "2026-11-03 08:00:00.000");
  lot(2, "07", {{"tot3q1", 2000}}, 0, "2026-11-20 18:30:00.000");
  // Lot 3 is dated in December, outside the November period asked for below, so it must not
  // appear.
  lot(3, "07", {{"tot3q1", 9999}}, 0, "2026-12-05 07:00:00.000");  // outside the period
  start();
  // Program 07, chosen in the list titled for the print.
  env.ui.queueDialog([](QDialog& d) {
    EXPECT_EQ(d.windowTitle(), QStringLiteral(" Stampa Programma "));
    // Row 1 is the second program in the list, which is 07.
    static_cast<TListaProgrammi&>(d).choose(1);
    return int(QDialog::Accepted);
  });
  expectPdf(QStringLiteral("programma07.pdf"));
  main->own<QAction>(QStringLiteral("StampaProgramma1"))->trigger();
  QString text = pdfText(env.path(QStringLiteral("programma07.pdf")));
  for (const char* expected : {"STAMPA PROGRAMMA", "Programma :", "07", "Descrizione:", "Mele 07", "Qualita 1",
                               "Qualita 4", "calibro", "Pesi", "Cal15-3", "540-570"})
    EXPECT_TRUE(text.contains(QString::fromLatin1(expected))) << expected << "\n" << text.toStdString();
  // "Pesi" heads the weights of both upper tables, and in the lower row only Qualita 3's.
  QStringList heads;
  for (const QString& line : text.split(u'\n'))
    if (line.contains(QStringLiteral("calibro"))) heads << line;
  ASSERT_EQ(heads.size(), 2) << text.toStdString();
  EXPECT_EQ(heads[0].count(QStringLiteral("Pesi")), 2) << heads[0].toStdString();
  EXPECT_EQ(heads[1].count(QStringLiteral("Pesi")), 1) << heads[1].toStdString();
  EXPECT_LT(heads[1].indexOf(QStringLiteral("Pesi")), heads[1].lastIndexOf(QStringLiteral("calibro")));
  EXPECT_EQ(main->programList().windowTitle(), QStringLiteral("Lista Programmi"));
  render(env.path(QStringLiteral("programma07.pdf")), "report-program");

  // Producer 1 from 1 to 30 November: two lots and their sums.
  env.ui.queueDialog([](QDialog& d) {
    static_cast<ListWindow&>(d).chooseData(QStringLiteral("1"));
    return int(QDialog::Accepted);
  });
  env.ui.queueDialog([](QDialog& d) {
    auto& w = static_cast<TPeriodoStampa&>(d);
    w.DataDa->setDate(QDate(2026, 11, 1));
    w.DataA->setDate(QDate(2026, 11, 30));
    return int(QDialog::Accepted);
  });
  expectPdf(QStringLiteral("produttore1.pdf"));
  main->own<QAction>(QStringLiteral("StampaProduttore1"))->trigger();
  text = pdfText(env.path(QStringLiteral("produttore1.pdf")));
  for (const char* expected : {"RIEPILOGO BOLLE PRODUTTORE", "Rossi Giovanni", "DDT1", "DDT2", "TOTALE", "2 bolle"})
    EXPECT_TRUE(text.contains(QString::fromLatin1(expected))) << expected << "\n" << text.toStdString();
  EXPECT_FALSE(text.contains(QStringLiteral("DDT3"))) << "outside the period";
  EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("DDT1\\s+05\\s+1000\\s+62.5\\s+500\\s+31.3")))) << text.toStdString();
  // Quality 1 across lots 1 and 2 is 1000 + 2000 = 3000 g out of 1600 + 2000 = 3600 g, which is
  // 83.3 %.
  EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("TOTALE\\s+2 bolle\\s+3000\\s+83.3")))) << text.toStdString();
  EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("\\b3600\\b")))) << "the grand total";
  // After the table, the two lots as a picture on the same page.
  EXPECT_TRUE(text.contains(QString::fromUtf8("Quantità e qualità per bolla"))) << text.toStdString();
  EXPECT_EQ(pdfPages(env.path(QStringLiteral("produttore1.pdf"))), 1);
  EXPECT_EQ(pdfImages(env.path(QStringLiteral("produttore1.pdf")), 1), 1);
  render(env.path(QStringLiteral("produttore1.pdf")), "report-producer");

  // The installation, from the configuration; the end of the sample shows its values.
  EXPECT_TRUE(env.store->writeText(QStringLiteral("morvel"), QStringLiteral("distanza fc"), QStringLiteral("35")));
  EXPECT_TRUE(env.store->writeText(QStringLiteral("morvel"), QStringLiteral("point gest"), QStringLiteral("12")));
  // An incremental tare of 3 g, and a magnets' activation type that is not the tare.
  EXPECT_TRUE(env.store->writeText(QStringLiteral("morvel"), QStringLiteral("taratazza"), QStringLiteral("S")));
  EXPECT_TRUE(env.store->writeText(QStringLiteral("morvel"), QStringLiteral("tarainc"), QStringLiteral("S")));
  EXPECT_TRUE(env.store->writeText(QStringLiteral("morvel"), QStringLiteral("lev_dtara"), QStringLiteral("3")));
  EXPECT_TRUE(env.store->writeText(QStringLiteral("morvel"), QStringLiteral("tipoatt"), QStringLiteral("7")));
  // Applied before the sheet is built, so the installation print reads the values just written.
  main->ApplyConfiguration();
  expectPdf(QStringLiteral("installazione.pdf"));
  reports().printInstallation(reports().installationSheet(main->configuration().config()));
  text = pdfText(env.path(QStringLiteral("installazione.pdf")));
  for (const char* expected : {"STAMPA INSTALLAZIONE", "Numero Linee =", "Fine Campione", "punto iniz. peso L4 =",
                               "Seriale Centralina =", "sinistra"})
    EXPECT_TRUE(text.contains(QString::fromLatin1(expected))) << expected << "\n" << text.toStdString();
  EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("Kappa\\s+L1 =\\s+1000")))) << text.toStdString();
  EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("Distanza FC =\\s+35")))) << text.toStdString();
  EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("Durata FC =\\s+12")))) << text.toStdString();
  EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("Tipo Tara =\\s+TARA INC\\.\\(3gr\\)")))) << text.toStdString();
  render(env.path(QStringLiteral("installazione.pdf")), "report-installation");
  EXPECT_TRUE(env.ui.allAnswersTaken());
}

TEST(ReportMask, WritesAsTheMaskSays) {
  struct Case { double v; const char* mask; const char* out; };
  // The mask follows the "#" and "0" rule: "#" drops zero digits and "0" keeps them. So 0 under
  // "###.##" gives an empty string and 0.5 gives ".5", while "##0.00" prints 0.00. Trailing
  // fraction zeros go as well, so 100 gives "100".
  for (const Case& c : {Case{100, "###.##", "100"}, Case{12.5, "###.##", "12.5"}, Case{33.333, "###.##", "33.33"},
                        Case{0, "###.##", ""}, Case{0.5, "###.##", ".5"}, Case{7, "##0.00", "7.00"},
                        Case{0, "##0.00", "0.00"}})
    EXPECT_EQ(report::masked(c.v, QString::fromLatin1(c.mask)),
              QString::fromLatin1(c.out).replace(QLatin1Char('.'), text::decimalSeparator()))
        << c.v << " " << c.mask;
}
