/*
 * Tests the main window's start-up, layout, configuration, controller link, event log and
 * distribution chart on a fresh test environment. The working folder has no archive, so each test
 * first expects the missing-database message. The fixture publishes port 1 as a missing device,
 * and the link test publishes its own pseudo-terminal served by a simulated board. Log checks
 * compare the log file with lines prefixed by the environment clock's date and time.
 */
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTabWidget>
#include <gtest/gtest.h>

#include "app/distributionchart.h"
#include "app/tmain.h"
#include "bench/benchutil.h"
#include "db/databaseacc.h"
#include "sampling/maincycle.h"
#include "sampling/runcommands.h"
#include "link/portmap.h"
#include "sim/ptypeer.h"
#include "sim/simboard.h"
#include "base/text.h"
#include "support/testenv.h"

namespace {

struct MainFixture : ::testing::Test {
  TestEnv env;
  // The station built from the environment with no arguments; tests set its fields before building
  // a window on it.
  StationEnvironment station{env.workDir, *env.store, env.ui, env.clock, *env.log, {}, true};

  // COM1 is a device that is not there, so no test touches this machine's serial ports.
  void SetUp() override {
    // Port 1 is published as a path that does not exist, so the station finds no board on it.
    ASSERT_TRUE(PortMap::publish(*env.store, 1, noBoard()));
    env.noDevices();
  }
  QString noBoard() const { return env.path(QStringLiteral("no-board")); }
  // A working folder without an archive: the station says so once, at start-up.
  void expectNoArchive() {
    // Said once at start-up, and expected before each window is built.
    env.ui.expectMessage(QStringLiteral("Il database %1 non esiste: crearlo con \"campionatrice --create-database\"")
                             .arg(env.path(QStringLiteral("tavikdata.sqlite"))));
  }

  QByteArray stamp() const {
    // Exact comparisons with the log rely on the environment clock giving this same reading when
    // the lines were written.
    const QDateTime now = env.clock.now();
    return (text::formatShortDate(now.date()) + QLatin1Char(' ') + text::formatLongTime(now.time()) +
            QStringLiteral(" | "))
        .toLatin1();
  }
};

}  // namespace

TEST_F(MainFixture, ShowAndCloseWriteTheirLogEntriesInAnEmptyWorkingFolder) {
  // Inline: the log must hold nothing between the show and the close, and the board's own
  // state is read as the show left it.
  station.boardOnWorker = false;
  {
    expectNoArchive();
    TMain main(station);
    main.show();
    EXPECT_EQ(main.windowTitle(), QStringLiteral("Morvel Campionatrice / -----")) << "the start-up language sets it";
    EXPECT_EQ(main.panelText(3), QStringLiteral("0 - Centralina off "));
    EXPECT_EQ(main.runState().boardModelText, QStringLiteral("-----"));
    EXPECT_EQ(main.runState().currentProgram, 9999);
    EXPECT_EQ(main.runState().baseCaption, QStringLiteral("Morvel Campionatrice"));
    EXPECT_EQ(main.configuration().configurationLine().right(3), QStringLiteral("L50"));
    main.close();
  }
  // The expected log, in order: a start marker, the ports found, the start line, the failed
  // opening of COM1 and COM2 with the system's error text, and the stop line.
  const QByteArray s = stamp();
  const QByteArray ports = PortMap::fromStore(*env.store).enumerate().toLatin1();
  EXPECT_EQ(env.readFile(QStringLiteral("morvel.log")),
            s + ">START<" + s + ports + s + "start Pilto\r\n" + s + "linea centralina: impossibile aprire COM1 (" +
                noBoard().toLocal8Bit() + ": apertura: No such file or directory)\r\n" + s +
                "linea ausiliaria: impossibile aprire COM2 (" + env.path(QStringLiteral("no-device-COM2")).toLocal8Bit() +
                ": apertura: No such file or directory)\r\n" + s + "Stop Pilto\r\n");
}

TEST_F(MainFixture, TheMainWindowHasEveryNamedControl) {
  expectNoArchive();
  TMain main(station);
  main.show();
  // Four qualities, fifteen classes and four prefixes give 240 labels, named prefix, class, 'Q',
  // quality, for example TotC3Q2.
  for (int q = 1; q <= 4; ++q)
    for (int c = 1; c <= 15; ++c)
      for (const char* p : {"NomeCal", "PesoCal", "TotC", "TotP"}) {
        const QString name = QString::fromLatin1(p) + QString::number(c) + 'Q' + QString::number(q);
        EXPECT_NE(main.own<QLabel>(name), nullptr) << name.toStdString();
      }
  for (int q = 1; q <= 5; ++q) {
    EXPECT_NE(main.own<QLabel>(QStringLiteral("LavoratoQ%1").arg(q)), nullptr);
    EXPECT_NE(main.own<QLabel>(QStringLiteral("LavoratoPQ%1").arg(q)), nullptr);
  }
  // All 66 unit labels read "gr" by default; the configuration test shows them as "Kg".
  for (int u = 1; u <= 66; ++u) {
    auto* unit = main.own<QLabel>(QStringLiteral("unit%1").arg(u));
    ASSERT_NE(unit, nullptr) << u;
    EXPECT_EQ(unit->text(), QStringLiteral("gr"));
  }
  for (const char* name : {"TotaleG", "Label53", "Label55", "Image1", "Image2", "Production",
                           "LavorPrec", "Costo"})
    EXPECT_NE(main.own<QLabel>(QString::fromLatin1(name)), nullptr) << name;
  for (const char* name : {"numBolla", "totPartita", "numtazza", "tazzebad"})
    EXPECT_NE(main.own<QLineEdit>(QString::fromLatin1(name)), nullptr) << name;
  EXPECT_NE(main.own<QPlainTextEdit>(QStringLiteral("Memo1")), nullptr);
  auto* preview = main.own<QCheckBox>(QStringLiteral("PreviewStampa"));
  ASSERT_NE(preview, nullptr);
  EXPECT_EQ(preview->text(), QStringLiteral("Preview stampa"));
  auto* tabs = main.centralWidget()->findChild<QTabWidget*>();
  ASSERT_NE(tabs, nullptr);
  ASSERT_EQ(tabs->count(), 4);
  EXPECT_EQ(tabs->tabText(3), QStringLiteral("Qualita 4"));
  EXPECT_EQ(main.own<QLineEdit>(QStringLiteral("totPartita"))->text(), QStringLiteral("0"));
  EXPECT_FALSE(main.own<QLabel>(QStringLiteral("Label53"))->isVisible());
  EXPECT_FALSE(main.own<QLabel>(QStringLiteral("Production"))->isVisible());
  EXPECT_FALSE(main.own<QLabel>(QStringLiteral("Label55"))->isVisible()) << "v_tazzebad off";
  EXPECT_NE(main.own<QAction>(QStringLiteral("SalvasuFloppy1")), nullptr);
  EXPECT_NE(main.own<QAction>(QStringLiteral("RipristinadaFloppy1")), nullptr);

  auto* bar = main.own<QStatusBar>(QStringLiteral("StatusBar1"));
  ASSERT_NE(bar, nullptr);
  // At least the machine's own widths; the two state panels hold the longest translation.
  const int widths[] = {205, 90, 240, 145, 130};
  for (int i = 0; i < 5; ++i) {
    auto* panel = bar->findChild<QLabel*>(QStringLiteral("StatusBar1Panel%1").arg(i));
    ASSERT_NE(panel, nullptr);
    EXPECT_GE(panel->width(), widths[i]);
  }
  // The third status bar panel is right-aligned.
  EXPECT_TRUE(bar->findChild<QLabel*>(QStringLiteral("StatusBar1Panel2"))->alignment() & Qt::AlignRight);

  // Representative figures, so the screenshot shows the grid as the operator reads it.
  for (int c = 1; c <= 15; ++c) {
    main.own<QLabel>(QStringLiteral("NomeCal%1Q1").arg(c))->setText(QStringLiteral("Cal %1").arg(c));
    main.own<QLabel>(QStringLiteral("PesoCal%1Q1").arg(c))->setText(QStringLiteral("%1 - %2").arg(60 + c * 20).arg(80 + c * 20));
    main.own<QLabel>(QStringLiteral("TotC%1Q1").arg(c))->setText(QString::number(123456 + c * 1111));
    main.own<QLabel>(QStringLiteral("TotP%1Q1").arg(c))->setText(QStringLiteral("6,25"));
  }
  main.own<QLabel>(QStringLiteral("TotaleG"))->setText(QStringLiteral("2123456"));
  main.resize(1280, 800);
  QApplication::processEvents();
  const QString shot = QStringLiteral(SCREENSHOT_DIR) + QStringLiteral("/main-window.png");
  EXPECT_TRUE(main.grab().save(shot));
}

TEST_F(MainFixture, TheConfigurationShapesTheWindow) {
  // totaligrammi 0 turns the units to "Kg", and v_tazzebad "si" shows the bad-cups field;
  // customer.bmp in the working folder becomes the logo in Image1.
  EXPECT_TRUE(env.store->writeText(QStringLiteral("morvel"), QStringLiteral("totaligrammi"), QStringLiteral("0")));
  EXPECT_TRUE(env.store->writeText(QStringLiteral("morvel"), QStringLiteral("v_tazzebad"), QStringLiteral("si")));
  QImage logo(40, 20, QImage::Format_RGB32);
  logo.fill(Qt::blue);
  ASSERT_TRUE(logo.save(env.path(QStringLiteral("customer.bmp")), "BMP"));
  expectNoArchive();
  TMain main(station);
  main.show();
  EXPECT_FALSE(main.own<QLabel>(QStringLiteral("Image1"))->pixmap().isNull());
  EXPECT_EQ(main.own<QLabel>(QStringLiteral("unit1"))->text(), QStringLiteral("Kg"));
  EXPECT_EQ(main.own<QLabel>(QStringLiteral("unit66"))->text(), QStringLiteral("Kg"));
  EXPECT_TRUE(main.own<QLabel>(QStringLiteral("Label55"))->isVisible());
  EXPECT_TRUE(main.own<QLineEdit>(QStringLiteral("tazzebad"))->isVisible());
}

TEST_F(MainFixture, OldBoardModeKeepsTheLineWithoutSuffix) {
  station.boardOnWorker = false;  // reads the board's own state
  // "-o" as the first argument selects the old board, and the configuration line is then 103
  // characters long.
  station.arguments = {QStringLiteral("-o")};
  expectNoArchive();
  TMain main(station);
  main.show();
  EXPECT_TRUE(main.runState().oldBoard);
  EXPECT_EQ(main.configuration().configurationLine().size(), 103);
}

TEST_F(MainFixture, AFaultyConfigurationIsReportedAndStartUpGoesOn) {
  // "cento" is not an integer, so start-up reports it first and then goes on: the board panel and
  // the log's start line still appear.
  EXPECT_TRUE(env.store->writeText(QStringLiteral("morvel"), QStringLiteral("numtazze"), QStringLiteral("cento")));
  env.ui.expectMessage(QStringLiteral("'cento' non è un valore intero valido (numtazze)"));
  expectNoArchive();
  TMain main(station);
  main.show();
  ASSERT_FALSE(env.ui.shown().isEmpty());
  EXPECT_TRUE(env.ui.shown().front().text.contains(QStringLiteral("cento")));
  EXPECT_EQ(main.panelText(3), QStringLiteral("0 - Centralina off "));
  EXPECT_TRUE(env.readFile(QStringLiteral("morvel.log")).contains("start Pilto"));
}

TEST_F(MainFixture, TheRestoreCommandReappliesTheConfiguration) {
  expectNoArchive();
  TMain main(station);
  main.show();
  EXPECT_EQ(main.configuration().config().numlinee, 2);
  // The restore file holds one String(key)=value line per setting, ended by CRLF; queueFile
  // answers the file dialog with its path.
  env.writeFile(QStringLiteral("morvelinst"), "String(numlinee)=4\r\nString(totaligrammi)=1\r\n");
  env.ui.queueFile(env.path(QStringLiteral("morvelinst")));
  env.ui.expectMessage(QStringLiteral("Ripristino effettuato!"));
  main.own<QAction>(QStringLiteral("RipristinadaFloppy1"))->trigger();
  EXPECT_EQ(env.ui.shownTexts().last(), QStringLiteral("Ripristino effettuato!"));
  EXPECT_EQ(main.configuration().config().numlinee, 4);
  // The restored numlinee of 4 leads the configuration line.
  EXPECT_TRUE(main.configuration().configurationLine().startsWith(QLatin1Char('4')));
  EXPECT_EQ(main.configuration().configurationLine().right(3), QStringLiteral("L50"));

  const QString usb = env.root.filePath(QStringLiteral("usb"));
  QDir().mkpath(usb);
  // The save goes to the folder of the path chosen, where morvelinst is written whatever file name
  // was given.
  env.ui.queueFile(usb + QStringLiteral("/a"));
  env.ui.expectMessage(QStringLiteral("Salvataggio effettuato!"));
  main.own<QAction>(QStringLiteral("SalvasuFloppy1"))->trigger();
  EXPECT_EQ(env.ui.shownTexts().last(), QStringLiteral("Salvataggio effettuato!"));
  EXPECT_TRUE(env.readFile(usb + QStringLiteral("/morvelinst")).contains("String(numlinee)=4\r\n"));
}

TEST_F(MainFixture, TheControllerLinkOpensOnTheConfiguredPortAndClosesWithTheWindow) {
  // A simulated board served on a pseudo-terminal, published as port 12 and named as the port the
  // settings use.
  PtyPeer peer{std::make_unique<SimBoard>()};
  ASSERT_TRUE(peer.start());
  ASSERT_TRUE(PortMap::publish(*env.store, 12, peer.devicePath()));
  EXPECT_TRUE(env.store->writeText(QStringLiteral("morvel"), QStringLiteral("porta_com"), QStringLiteral("12")));
  station.boardOnWorker = false;  // the test talks to the board on the station's link itself
  {
    station.arguments = {QStringLiteral("-o")};
    expectNoArchive();
    TMain main(station);
    main.show();
    // The link opens on the configured port at 9600 baud with the quality alarm off.
    ASSERT_NE(main.link(), nullptr);
    EXPECT_TRUE(main.link()->port().isOpen());
    EXPECT_EQ(main.link()->port().baudRate(), 9600);
    EXPECT_FALSE(main.link()->qualityAlarm);
    // The ports present, written down at start-up.
    const QString listed = PortMap::fromStore(*env.store).enumerate();
    EXPECT_TRUE(listed.split(QLatin1Char(',')).contains(QStringLiteral("12")));
    EXPECT_TRUE(env.readFile(QStringLiteral("morvel.log")).contains(stamp() + listed.toLatin1()));
    EXPECT_EQ(main.panelText(3), QStringLiteral("0 - Centralina off "));
    // The board answers on the link the station opened.
    ASSERT_TRUE(main.link()->RequestStatus(cSelvik::kShortTimeout));
    EXPECT_EQ(main.link()->GetStatus().state, QStringLiteral("0"));
    main.close();
    // Closing the window drops the link.
    EXPECT_EQ(main.link(), nullptr);
  }
  const QByteArray ports = PortMap::fromStore(*env.store).enumerate().toLatin1();
  EXPECT_TRUE(ports.contains("12"));
  EXPECT_TRUE(env.readFile(QStringLiteral("morvel.log")).contains(" | " + ports)) << "the ports found, COM12 among them";

  // Port 99 is not published, so no link is made and the board panel stays off.
  EXPECT_TRUE(env.store->writeText(QStringLiteral("morvel"), QStringLiteral("porta_com"), QStringLiteral("99")));
  station.arguments = {};
  expectNoArchive();
  TMain noLink(station);
  noLink.show();
  EXPECT_EQ(noLink.link(), nullptr);
  EXPECT_EQ(noLink.panelText(3), QStringLiteral("0 - Centralina off "));
}

TEST_F(MainFixture, AnEventLogThatCannotBeWrittenIsToldOnceAtStartUp) {
  // A directory named like the log file stops the log from being written; the queued Ok answers
  // its warning.
  env.workDir.mkdir(QStringLiteral("morvel.log"));  // in the way, also for root
  env.ui.queueAnswer(ModalUi::Answer::Ok);
  expectNoArchive();
  {
    TMain main(station);
    main.show();
    main.close();
  }
  // Two messages: the unwritable log's warning first, then the missing archive.
  ASSERT_EQ(env.ui.shown().size(), 2);
  const QString told = env.ui.shownTexts().front();
  EXPECT_TRUE(told.startsWith(QStringLiteral("Il registro eventi %1 non può essere scritto (").arg(env.path(QStringLiteral("morvel.log")))))
      << told.toStdString();
  EXPECT_TRUE(told.endsWith(QStringLiteral("): la stazione lavora senza registro")));
  EXPECT_EQ(env.ui.shown().front().icon, ModalUi::Icon::Warning);
}

namespace {
// The bar heights of a picture, in class order.
std::vector<double> heights(const distribution::Picture& p) {
  std::vector<double> h;
  for (const auto& b : p.classes) h.push_back(b.percent);
  return h;
}
// The bar labels of a picture, in class order.
std::vector<QString> labels(const distribution::Picture& p) {
  std::vector<QString> l;
  for (const auto& b : p.classes) l.push_back(b.label);
  return l;
}
}  // namespace

TEST_F(MainFixture, TheDistributionFollowsEveryTotalsReadingAndTheQualityTab) {
  expectNoArchive();
  TMain main(station);
  main.show();
  auto* chart = main.own<DistributionChart>(QStringLiteral("DistributionChart"));
  ASSERT_NE(chart, nullptr);
  // Before any class is named there are no bars.
  EXPECT_TRUE(chart->picture().classes.empty()) << "no program, no bars";
  // Names three classes of quality 1 and two of quality 2.
  for (const auto& [c, name] : {std::pair{1, "AAA"}, std::pair{2, "AA"}, std::pair{3, "A"}})
    main.showClass(c, 1, QString::fromLatin1(name), QStringLiteral("100-200"));
  main.showClass(1, 2, QStringLiteral("Extra"), QStringLiteral("90-100"));
  main.showClass(2, 2, QStringLiteral("Prima"), QStringLiteral("100-110"));

  TotalsDisplay totals;
  SharesDisplay shares;
  // Quality 1 has 1000, 3000 and 0 grams, so its bars are 25, 75 and 0 percent of 4000.
  totals.classGrams[0] = {1000, 3000, 0};
  totals.classGrams[1] = {0, 500};
  // A class of no name that still holds weight is drawn under its number.
  totals.classGrams[1][6] = 1500;
  // The five qualities total 8000 grams, so the split is 50, 25, 0, 0 and 25 percent.
  totals.qualityGrams = {4000, 2000, 0, 0, 2000};
  main.showTotals(totals, shares);
  const auto& picture = chart->picture();
  EXPECT_EQ(chart->quality(), 1);
  EXPECT_EQ(labels(picture), (std::vector<QString>{"AAA", "AA", "A"}));
  EXPECT_EQ(heights(picture), (std::vector<double>{25.0, 75.0, 0.0}));
  EXPECT_EQ(picture.split, (std::array<double, 5>{50.0, 25.0, 0.0, 0.0, 25.0}));

  auto* tabs = main.centralWidget()->findChild<QTabWidget*>(QStringLiteral("PageControl1"));
  ASSERT_NE(tabs, nullptr);
  // The second tab switches the chart to quality 2: classes Extra and Prima, plus the unnamed
  // seventh class labelled "7". Its 2000 grams give 0, 500 / 2000 = 25 and 1500 / 2000 = 75
  // percent.
  tabs->setCurrentIndex(1);
  EXPECT_EQ(chart->quality(), 2);
  EXPECT_EQ(chart->picture().title, QStringLiteral("Qualita 2"));
  EXPECT_EQ(labels(chart->picture()), (std::vector<QString>{"Extra", "Prima", "7"}));
  EXPECT_EQ(heights(chart->picture()), (std::vector<double>{0.0, 25.0, 75.0}));

  // The next reading moves the bars of the tab shown; the same reading again draws nothing.
  PaintCounter painted;
  chart->installEventFilter(&painted);
  QApplication::processEvents();
  const int before = painted.paints;
  main.showTotals(totals, shares);
  QApplication::processEvents();
  EXPECT_EQ(painted.paints, before) << "an unchanged reading is not redrawn";
  // Class 2 of quality 2 rises to 1500 and the quality to 3000, so the bars become 0, 50 and 50
  // percent.
  totals.classGrams[1][1] = 1500;
  totals.qualityGrams[1] = 3000;
  main.showTotals(totals, shares);
  QApplication::processEvents();
  EXPECT_GT(painted.paints, before);
  EXPECT_EQ(heights(chart->picture()), (std::vector<double>{0.0, 50.0, 50.0}));

  // A lot zeroed: the bars drop to nothing, the class names stay.
  main.showTotals(TotalsDisplay{}, shares);
  // Only the two named classes remain, both at 0; the unnamed class, now without weight, is no
  // longer drawn, and the split is all zero.
  EXPECT_EQ(heights(chart->picture()), (std::vector<double>{0.0, 0.0}));
  EXPECT_EQ(chart->picture().split, (std::array<double, 5>{}));
  chart->removeEventFilter(&painted);
}

TEST_F(MainFixture, EverythingTheSidePanelCanShowFitsTheStationsScreen) {
  // The screen of 1280 x 800 the station is made for: with the quality alarm up, the feed
  // blocked and the production shown at once, the totals of the qualities and the status
  // bar stay on it.
  expectNoArchive();
  TMain main(station);
  // The size is set before show, as on the station's screen.
  main.resize(1280, 800);
  main.show();
  main.showQualityAlarm(true);
  main.showFeedBlocked(true);
  main.setProductionVisible(true);
  main.showProduction(QStringLiteral("Produzione 12.345 kg/h"));
  QApplication::processEvents();
  EXPECT_LE(main.minimumSizeHint().height(), 800);
  EXPECT_LE(main.height(), 800);
  auto* bar = main.own<QStatusBar>(QStringLiteral("StatusBar1"));
  ASSERT_NE(bar, nullptr);
  // The bottom edge of the status bar, mapped into the window, must still lie within 800 pixels.
  EXPECT_LE(bar->mapTo(&main, QPoint(0, bar->height())).y(), 800);
  EXPECT_FALSE(main.own<QLabel>(QStringLiteral("Image1"))->isVisible()) << "the alarm in the logo's place";
  // Cleared, the alarm gives the logo its place back.
  main.showQualityAlarm(false);
  QApplication::processEvents();
  EXPECT_TRUE(main.own<QLabel>(QStringLiteral("Image1"))->isVisible());
  EXPECT_LE(main.height(), 800);
  main.close();
}
