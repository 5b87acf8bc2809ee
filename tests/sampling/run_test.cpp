/*
 * Drives the station's main window against a simulated sorting board through RunFixture, and
 * checks what the poll cycle sends on the link, shows, logs and stores in the archive. Each test
 * sets up the simulated board with sim(), opens the window with start(), and advances it with
 * poll(), working(), Timer1Timer() or station().tick(). It then compares the board's received
 * lines, the labels, the panel texts, the log and the rows of totali_temp or programmi. Boxes and
 * dialogs are answered from env.ui's queue, so answers must be queued before the action that
 * raises them. Cost and hourly production read env.clock, which moves only when a test advances
 * it.
 */
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlQuery>
#include <gtest/gtest.h>

#include "base/text.h"
#include "lots/lots.h"
#include "programs/tlistaprogrammi.h"
#include "programs/tnewprogram.h"
#include "sampling/runcommands.h"
#include "sim/simscanner.h"
#include "support/stationfixture.h"

namespace {

// Built in one place so every test compares the same bytes the initialisation sends; the tests
// only count it or match it whole, they never parse it.
QByteArray configurationLine() {
  return "C2081000020802080208020801000100010001000050" + QByteArray(60, '0') + "L50";
}

}  // namespace

// Each case powers the board on afresh with a model and an old-board flag, opens a new window, and
// checks the first poll's lines in order. Counting the expectations: model 3 and model 2 give 13
// lines, model 1 gives 11, model 0 gives 9, and an old board gives 7, with no ">1" and no "-0".
TEST_F(RunFixture, TheFirstPollIdentifiesAndInitialisesEachBoardModel) {
  struct Case { int model; bool old; QList<QByteArray> expected; QString caption; };
  // chopped(1) drops the last character of the built parameters line before it is compared with
  // the lines the board received.
  const QByteArray params = cSelvik::machineParametersLine(0, 0, 0, 1).chopped(1);
  // Model 1 receives a parameters line built from other arguments before the totals, then the
  // usual one after them, with no "-40".
  const QByteArray paramsModel1 = cSelvik::machineParametersLine(0, 0, 94, 0).chopped(1);
  // After the identification the current program is 999, so the board's "00" is a program
  // change: the totals are read before the initialisation.
  const QList<QByteArray> totals = {"V20", "V21", "V22", "V23"};
  const QList<Case> cases = {
      {3, false, QList<QByteArray>{"A0", ">0", ">1", params, "-2"} + totals + QList<QByteArray>{params, "-40", configurationLine(), "-0"},
       QStringLiteral("Morvel Campionatrice / DRAVO-1 REL.3.02 : Dravo-1")},
      {2, false, QList<QByteArray>{"A0", ">0", ">1", params, "-2"} + totals + QList<QByteArray>{params, "-40", configurationLine(), "-0"},
       QStringLiteral("Morvel Campionatrice / DRAVO-1 REL.3.02 : Dravo")},
      {1, false, QList<QByteArray>{"A0", ">0", ">1", paramsModel1} + totals + QList<QByteArray>{params, configurationLine(), "-0"},
       QStringLiteral("Morvel Campionatrice / DRAVO-1 REL.3.02 : Piltomod")},
      {0, false, QList<QByteArray>{"A0", ">0", ">1"} + totals + QList<QByteArray>{configurationLine(), "-0"},
       QStringLiteral("Morvel Campionatrice / DRAVO-1 REL.3.02 : Pilto")},
      // An old board is never identified: the caption stays as the start-up language set it.
      {0, true, QList<QByteArray>{"A0", ">0"} + totals + QList<QByteArray>{configurationLine()},
       QStringLiteral("Morvel Campionatrice / -----")},
  };
  // The board is reconfigured inside the loop, so every case runs against the same simulated board
  // with different settings.
  for (const Case& c : cases) {
    sim([&](SimBoard& b) {
      b.powerOn();
      b.settings.model = c.model;
      b.settings.oldBoard = c.old;
      // Clearing what the board received means lines() returns only the traffic of this case's
      // first poll.
      b.clearReceived();
    });
    start();
    poll();
    // lines(n) takes as many lines as expected, so a missing, extra or reordered line fails the
    // comparison.
    EXPECT_EQ(lines(c.expected.size()), c.expected) << "model " << c.model << (c.old ? " old" : "");
    EXPECT_EQ(main->windowTitle(), c.caption);
    EXPECT_TRUE(main->runState().boardOn);
    EXPECT_EQ(main->panelText(3), QStringLiteral("0 - Accesa    "));
    // Only the old board beeps, because it gives no identity.
    EXPECT_EQ(env.ui.beepCount() > 0, c.old) << "an old board beeps for its missing identity";
    // The numtazza field appears only for models 2 and 3 on a board that is not old.
    EXPECT_EQ(main->own<QLineEdit>(QStringLiteral("numtazza"))->isVisible(), c.model >= 2 && !c.old);
    EXPECT_TRUE(log().endsWith("init Dravo board\r\n"));
    // The Lavorazione menu is checked after one more tick, not right after the poll.
    main->mainCycle().Timer1Timer();
    EXPECT_TRUE(main->own<QMenu>(QStringLiteral("Lavorazione"))->isEnabled());
    // Closing and dropping the window, then clearing the record of boxes and beeps, gives the next
    // case a fresh start.
    main->close();
    main.reset();
    env.ui.clearRecord();
  }
}

// A board already identified that falls back to state 0 is initialised again without a new
// identification. A pending reset request then sends "Z" as the last line and clears the request.
TEST_F(RunFixture, ABoardInStateZeroIsInitialisedAgainAndAResetIsSentWhenAsked) {
  start();
  poll();
  // The first poll's lines carry the configuration line exactly once.
  EXPECT_EQ(lines(9).count(configurationLine()), 1);
  sim([](SimBoard& b) { b.powerOn(); });  // back to state 0 while seen on
  // The request is set before the poll that meets state 0, so the same poll both initialises and
  // resets.
  main->runState().resetRequested = true;
  sim([](SimBoard& b) { b.clearReceived(); });
  poll();
  const QList<QByteArray> again = lines(6);
  EXPECT_FALSE(again.contains(">0")) << "still identified: no second identification";
  EXPECT_EQ(again.count(configurationLine()), 1);
  EXPECT_EQ(again.last(), QByteArray("Z"));
  EXPECT_FALSE(main->runState().resetRequested);
  // Two initialisations are logged: one at start-up and one after the drop to state 0.
  EXPECT_EQ(log().count("init Dravo board\r\n"), 2);
}

// A program change updates the captions, class names and weight ranges, and reads the four totals
// lines. Program 7's row is then stored in totali_temp.
TEST_F(RunFixture, AProgramChangeShowsTheProgramAndReadsTheTotals) {
  storeProgram(7, QStringLiteral("Pesche gialle"));
  start();
  poll();
  sim([](SimBoard& b) {
    std::array<int, 16> limits{};
    // With limits of 80 + 20·i, limits[2] = 120 and limits[3] = 140, which gives class 3 the range
    // "120-140" below.
    for (int i = 0; i < 16; ++i) limits[i] = 80 + 20 * i;
    b.selectProgram(7, limits);
    b.setTotal(0, 3, 1500);
    b.setTotal(1, 3, 3000);
    b.clearReceived();
  });
  poll();
  EXPECT_EQ(main->runState().currentProgram, 7);
  EXPECT_EQ(main->panelText(0), QStringLiteral("Pesche gialle"));
  EXPECT_EQ(label(QStringLiteral("NomeCal3Q1")), QStringLiteral("N3"));
  EXPECT_EQ(label(QStringLiteral("PesoCal3Q1")), QStringLiteral("120-140"));
  // The totals lines must all appear among the lines sent after the change.
  const QList<QByteArray> sent = lines();
  for (const char* v : {"V20", "V21", "V22", "V23"}) EXPECT_TRUE(sent.contains(v)) << v;
  EXPECT_TRUE(log().contains("update program  vis 7\r\n"));
  EXPECT_EQ(label(QStringLiteral("TotC3Q1")), QStringLiteral("    4500")) << "lines 1 and 2 grade quality 1";
  EXPECT_EQ(label(QStringLiteral("TotaleG")), QStringLiteral("    4500"));
  EXPECT_EQ(label(QStringLiteral("TotP3Q1")).left(3), QStringLiteral("100"));

  // A fixed size keeps the saved screenshot comparable from run to run.
  main->resize(1280, 800);
  QApplication::processEvents();
  EXPECT_TRUE(main->grab().save(QStringLiteral(SCREENSHOT_DIR) + QStringLiteral("/main-window-running.png")));

  // totali_temp holds the totals read, with their percentages.
  TTable& t = data->Table5;
  // The table holds a single row, the one written by the read after the change.
  ASSERT_TRUE(t.Open());
  EXPECT_EQ(t.RecordCount(), 1);
  EXPECT_EQ(t.FieldByName(QStringLiteral("tot3q1")).AsInteger(), 4500);
  EXPECT_DOUBLE_EQ(t.FieldByName(QStringLiteral("percq1")).AsFloat(), 100.0);
  t.Close();

  // The same program again changes nothing.
  sim([](SimBoard& b) { b.clearReceived(); });
  // Polling again on the same program sends no totals request and logs no new program update.
  poll();
  EXPECT_FALSE(lines().contains("V20"));
  EXPECT_EQ(log().count("update program  vis"), 2) << "999 after the identification, then 7";
}

TEST_F(RunFixture, TotalsOfLinesOnTheSameQualityAddUpInTheirUnits) {
  setKey("qualitaL1", "2");
  setKey("qualitaL2", "2");
  setKey("qualitaL3", "5");
  setKey("xmoltiply", "10");
  start();
  poll();
  sim([](SimBoard& b) {
    b.setTotal(0, 1, 123);
    b.setTotal(1, 1, 100);
    b.setTotal(2, 1, 999);  // the reject line adds nothing
    b.setTotal(3, 15, 7);   // line 4 grades quality 1
  });
  main->runCommands().TotaliClick();
  EXPECT_EQ(main->totals().T[1][0], 2230);
  EXPECT_EQ(main->totals().T[0][0], 0);
  EXPECT_EQ(main->totals().T[0][14], 70);
  EXPECT_EQ(main->totals().G, 2300);
  EXPECT_EQ(label(QStringLiteral("LavoratoQ2")), QStringLiteral("    2230"));
  EXPECT_EQ(label(QStringLiteral("LavoratoPQ2")), QStringLiteral("97.00").replace('.', text::decimalSeparator()));
}

// F8 asks before zeroing. A No sends nothing, and a Yes sends "V1" first and sets the production
// baseline. An hour later, the hourly production and the crew's cost are worked out from that
// zero.
TEST_F(RunFixture, ZeroingSendsV1AndRestartsTheHourlyProduction) {
  // One person at 37486 lire an hour: 625 lire a minute.
  env.writeFile(QStringLiteral("c31.cst"), " 1 37486 0     0 0     0");
  start();
  poll();
  sim([](SimBoard& b) {
    // The board already holds a total before the zero, so the reading taken at the zero is not
    // empty.
    b.setTotal(0, 1, 2000001);
    b.clearReceived();
  });
  const QString question = QStringLiteral("I totali verranno azzerati, vuoi continuare ?");
  env.ui.expectMessage(question, ModalUi::Answer::No);
  main->FormKeyDown(Qt::Key_F8);
  EXPECT_TRUE(lines().isEmpty()) << "answered No: nothing sent";
  // Time is taken on the fixture's clock, which the pauses around "V1" advance.
  const qint64 before = env.clock.monotonicMs();
  env.ui.expectMessage(question, ModalUi::Answer::Yes);
  main->FormKeyDown(Qt::Key_F8);
  // 345.6 ms before and after "V1" at least (a loaded machine may let an echo wait pass).
  EXPECT_GE(env.clock.monotonicMs() - before, 691);
  const QList<QByteArray> sent = lines(5);
  ASSERT_FALSE(sent.isEmpty());
  EXPECT_EQ(sent.front(), QByteArray("V1"));
  EXPECT_EQ(main->runState().productionBaseline, 1);

  // An hour later the board has counted 2000001 g: 20 quintals an hour.
  sim([](SimBoard& b) { b.setTotal(0, 1, 2000001); });
  // Only the fixture's clock moves, so an hour passes at once for the production and cost
  // arithmetic.
  env.clock.advance(60 * 60 * 1000);
  main->runCommands().TotaliClick();
  EXPECT_EQ(label(QStringLiteral("Production")), QStringLiteral("Produzione oraria =   20 ql/h"));
  // The production text is filled in even though its label stays hidden.
  EXPECT_FALSE(main->own<QLabel>(QStringLiteral("Production"))->isVisible());
  // The crew's hour since the zero: 37500 lire, over 2000 kg. (The zero's own reading,
  // at a cost of 0, does not silence the cost for the rest of the run.)
  const QChar sep = text::decimalSeparator();
  // 625 lire a minute for 60 minutes is 37500 lire, shown as 19.37 EUR. Over 2000 kg that rounds
  // to 0.010 EUR/Kg.
  EXPECT_EQ(label(QStringLiteral("Costo")), QStringLiteral("Costo: 19") + sep + QStringLiteral("37 EUR  -  0") + sep + QStringLiteral("010 EUR/Kg"));
  EXPECT_EQ(main->runState().costSoFar, 37500);
}

// A lot in progress remembering program 3 is in Table4 before start-up. Once the board works
// without a program, program 3 is transferred to it line by line.
TEST_F(RunFixture, TheRememberedProgramIsReloadedIntoAWorkingBoardWithoutOne) {
  for (int n = 1; n <= 4; ++n) storeProgram(n, QStringLiteral("P%1").arg(n));
  ASSERT_TRUE(data->Table4.Open());
  ASSERT_TRUE(data->Table4.Insert());
  EXPECT_TRUE(data->Table4.FieldByName(QStringLiteral("programma")).SetAsInteger(3));
  EXPECT_TRUE(data->Table4.FieldByName(QStringLiteral("produttore")).SetAsInteger(12));
  ASSERT_TRUE(data->Table4.Post());
  data->Table4.Close();
  // The second argument is true here and in the other tests whose archive holds a lot in progress.
  start({}, true);
  EXPECT_TRUE(env.ui.shown().isEmpty()) << "a lot in progress: nothing to tell";
  EXPECT_EQ(main->runState().rememberedProgram, 3);
  working();
  EXPECT_TRUE(log().contains("reload prog (3)\r\n")) << log().toStdString();
  // The transfer starts once the board was already seen working at the poll before.
  if (!main->programs().transfer.running) poll();
  ASSERT_TRUE(main->programs().transfer.running);
  // The transfer suspends the polls until its last step.
  int ticks = 0;
  // The loop is capped at 100 ticks, so a transfer that never ends fails the count instead of
  // hanging the test.
  while (main->programs().transfer.running && ticks < 100) {
    main->mainCycle().Timer1Timer();
    ++ticks;
  }
  // The transfer takes exactly 55 ticks, and the polls stay suspended until its last step.
  EXPECT_EQ(ticks, 55);
  EXPECT_EQ(main->panelText(2), QStringLiteral("Trasf. =100 %"));
  // The board's side runs asynchronously, so eventually() waits until all of the transfer's lines
  // and the program switch have reached it.
  EXPECT_TRUE(eventually([](SimBoard& b) { return b.programLines().size() == ProgramTransfer::kLines; }));
  EXPECT_TRUE(eventually([](SimBoard& b) { return b.program() == 3; }));
}

// With the board on the worker and no lot in Table4, start-up tells the operator once, and the
// board side remembers no program.
TEST_F(RunFixture, AnEmptyLotInProgressIsReportedAtStartUp) {
  onWorker();
  start();
  EXPECT_EQ(env.ui.shownTexts(), QStringList{QStringLiteral("Bolla temporanea non presente!")});
  // The remembered program lives on the board side, so it is read there through onBoardSide.
  EXPECT_EQ(onBoardSide([](BoardSide& b) { return b.state.rememberedProgram; }), 0);
}

TEST_F(RunFixture, TheAutomaticRefreshReadsTheTotalsEvery44TimesNPlusOnePolls) {
  // The autorefresh key is written to the custom section before start, so start-up reads it.
  EXPECT_TRUE(env.store->writeText(QStringLiteral("custom"), QStringLiteral("autorefresh"), QStringLiteral("1")));
  start();
  working();
  sim([](SimBoard& b) { b.clearReceived(); });
  // With N = 1 the period is 45 polls, and within these 91 polls the test expects exactly two
  // totals readings.
  poll(91);
  EXPECT_EQ(lines().count("V20"), 2) << "at the first working poll, then 45 polls later";
}

// When the board goes off, the cycle clears boardOn and shows it on the panel. Function keys and
// the program menu are then refused, and the menu is disabled at the next tick. Switched on again,
// the board is identified anew.
TEST_F(RunFixture, ABoardSwitchedOffAndOnIsIdentifiedAnew) {
  start();
  poll();
  sim([](SimBoard& b) { b.powerOff(); });
  poll();
  EXPECT_FALSE(main->runState().boardOn);
  EXPECT_EQ(main->panelText(3), QStringLiteral("0 - Centralina off "));
  main->FormKeyDown(Qt::Key_F2);
  EXPECT_TRUE(env.ui.dialogTitles().isEmpty()) << "a function key does nothing while the board is off";
  env.ui.expectMessage(QStringLiteral("La centralina è spenta, accenderla per favore!"));
  // This click raises the queued box and opens no dialog.
  main->station().run().Programma1Click();
  EXPECT_TRUE(env.ui.dialogTitles().isEmpty());
  main->mainCycle().Timer1Timer();
  EXPECT_FALSE(main->own<QMenu>(QStringLiteral("Lavorazione"))->isEnabled());
  sim([](SimBoard& b) {
    b.powerOn();
    b.clearReceived();
  });
  poll();
  // The identification request is among the first three lines after power-on.
  EXPECT_TRUE(lines(3).contains(">0"));
  EXPECT_TRUE(main->runState().boardIdentified);
}

// cadenceText puts a comma before the last digit. totalText with true pads the raw count to 8
// characters; with false it shows thousands to one decimal in 6 characters, so 12345 → 12.3 and
// 1234 → 1.2. storedPercentText uses the locale's separator with two decimals and no padding,
// while percentText always uses a point.
TEST(RunDisplay, TotalsAndPercentagesAreFormattedForTheOperator) {
  EXPECT_EQ(MainCycle::cadenceText(QStringLiteral("085")), QStringLiteral("08,5tz/s"));
  EXPECT_EQ(RunningTotals::totalText(12345, true), QStringLiteral("   12345"));
  EXPECT_EQ(RunningTotals::totalText(12345, false), QStringLiteral("  12.3"));
  EXPECT_EQ(RunningTotals::totalText(1234, false), QStringLiteral("   1.2"));
  EXPECT_EQ(RunningTotals::totalText(0, false), QStringLiteral("   0.0"));
  const QChar sep = text::decimalSeparator();
  EXPECT_EQ(RunningTotals::storedPercentText(12.3456), QStringLiteral("12") + sep + QStringLiteral("30"));
  EXPECT_EQ(RunningTotals::storedPercentText(5.678), QStringLiteral("5") + sep + QStringLiteral("68"));
  EXPECT_EQ(RunningTotals::storedPercentText(100), QStringLiteral("100") + sep + QStringLiteral("00"));
  EXPECT_EQ(RunningTotals::storedPercentText(0.01234), QStringLiteral("0") + sep + QStringLiteral("01"));
  EXPECT_EQ(RunningTotals::percentText(100.0 / 3), QStringLiteral("33.33"));
  // The quintals are right-aligned in four characters.
  EXPECT_EQ(RunCommands::productionText(7), QStringLiteral("Produzione oraria =    7 ql/h"));
}

// A line the board refuses stops the transfer and leaves the board without the program. The next
// transfer starts again from the first line.
TEST_F(RunFixture, ATransferStoppedByARefusedLineSaysSoAndStartsAgainFromTheFirstLine) {
  storeProgram(3, QStringLiteral("Albicocche"));
  start();
  working();
  main->programs().LoadProgramForBoard(3, main->runState().lastBoardState);
  ASSERT_TRUE(main->programs().transfer.running);
  for (int i = 0; i < 10; ++i) main->mainCycle().Timer1Timer();
  // 9 of 52 lines is 17.3 %, shown as 17.
  EXPECT_EQ(main->panelText(2), QStringLiteral("Trasf. = 17 %"));  // 9 of 52 lines
  // With noEcho the board stops echoing, and the next line sent counts as refused.
  sim([](SimBoard& b) { b.faults.noEcho = true; });
  main->mainCycle().Timer1Timer();
  EXPECT_FALSE(main->programs().transfer.running) << "a refused line stops the transfer";
  EXPECT_EQ(main->panelText(2), QStringLiteral("Trasf. interrotto (17 %)"));
  EXPECT_TRUE(log().contains("trasferimento programma interrotto: riga non accettata G06006000000\r\n")) << log().toStdString();
  sim([](SimBoard& b) { EXPECT_EQ(b.program(), 0) << "the board never grades with half a program"; });

  // Clearing the faults and the received lines lets the second attempt be examined on its own.
  sim([](SimBoard& b) {
    b.faults = {};
    b.clearReceived();
  });
  main->programs().LoadProgramForBoard(3, main->runState().lastBoardState);
  int ticks = 0;
  while (main->programs().transfer.running && ticks++ < 100) main->mainCycle().Timer1Timer();
  EXPECT_EQ(main->panelText(2), QStringLiteral("Trasf. =100 %"));
  // What the board took after the restart, without the tail of the refused attempts that
  // may still have been on its way.
  QList<QByteArray> whole;
  EXPECT_TRUE(eventually([&](SimBoard& b) {
    whole.clear();
    for (const QByteArray& l : b.receivedLines())
      if ((l.startsWith('F') && l.size() == 52) || (l.startsWith('G') && l.size() == 12)) whole << l;
    return whole.size() == 52;
  }));
  ASSERT_EQ(whole.size(), 52);
  // A program 3 transfer begins with "F030", so the first kept line shows the restart.
  EXPECT_TRUE(whole.front().startsWith("F030")) << "the transfer starts again from the first line";
  EXPECT_TRUE(eventually([](SimBoard& b) { return b.program() == 3; }));
}

namespace {
// Makes the archive refuse every new row of the running totals, as a full disk or a
// column too narrow for a total would.
void refuseTotalsRows(TDataModule1& data) {
  // The connection is opened first so db() can run the statement.
  ASSERT_TRUE(data.Database1.Connect());
  QSqlQuery q(data.Database1.db());
  // The trigger aborts every insert into totali_temp with the text 'rifiutato', which later
  // appears in the box and the log.
  ASSERT_TRUE(q.exec(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON totali_temp "
                                    "BEGIN SELECT RAISE(ABORT, 'rifiutato'); END")));
}
// Returns tot1q1 of the first row of totali_temp, or -1 when the table is empty.
qint64 storedFirstTotal(TDataModule1& data) {
  TTable& t = data.Table5;
  EXPECT_TRUE(t.Open());
  const qint64 v = found(t.First()) ? t.FieldByName(QStringLiteral("tot1q1")).AsLargeInt() : -1;
  t.Close();
  return v;
}
}  // namespace

// The first reading stores 1111. After the refusal is installed, two more readings fail: the old
// row stays, the board's new total is still shown, and each attempt is logged.
TEST_F(RunFixture, ARefusedTotalsStoreKeepsThePreviousRowAndIsToldOnce) {
  start();
  poll();
  sim([](SimBoard& b) { b.setTotal(0, 1, 1111); });
  main->runCommands().TotaliClick();
  ASSERT_EQ(storedFirstTotal(*data), 1111);

  refuseTotalsRows(*data);
  sim([](SimBoard& b) { b.setTotal(0, 1, 2222); });
  // A single answer is queued for the two clicks, and the test expects two boxes shown in all.
  env.ui.queueAnswer(ModalUi::Answer::Ok);  // the engine's words
  main->runCommands().TotaliClick();
  main->runCommands().TotaliClick();
  ASSERT_EQ(env.ui.shown().size(), 2);
  EXPECT_TRUE(env.ui.shownTexts().last().startsWith(QStringLiteral("Errore del database sulla tabella totali_temp: rifiutato")))
      << env.ui.shownTexts().last().toStdString();
  // The old row survives because the delete and the insert are committed together or not at all.
  EXPECT_EQ(storedFirstTotal(*data), 1111) << "emptying and refilling is one transaction";
  EXPECT_EQ(label(QStringLiteral("TotC1Q1")), QStringLiteral("    2222")) << "the board's totals are shown all the same";
  EXPECT_EQ(log().count("totali_temp non salvati: Errore del database sulla tabella totali_temp: rifiutato"), 2);
}

// A close requested from inside a box raised during a tick waits for that tick to finish. It
// completes once events are processed, releasing the link.
TEST_F(RunFixture, AClosePassingThroughAModalBoxOfATickWaitsForTheTick) {
  storeProgram(7, QStringLiteral("Pesche"));
  start();
  // Twelve ticks bring the board into a state where the program change below is picked up.
  for (int i = 0; i < 12; ++i) main->station().tick();
  refuseTotalsRows(*data);
  sim([](SimBoard& b) { b.selectProgram(7, {}); });
  // The program change reads and stores the totals; the refusal's box is up when SIGTERM
  // (or the window's close button) arrives.
  bool closedInside = true;
  // The callback runs while the refusal's box is up, which is still inside the tick.
  env.ui.queueAnswer(ModalUi::Answer::Ok, [&] {
    main->close();
    closedInside = main->station().closed();
  });
  for (int i = 0; i < 12; ++i) main->station().tick();
  EXPECT_FALSE(closedInside) << "the close waits while the tick holds the link";
  EXPECT_TRUE(log().contains("update program  vis 7\r\n")) << "the tick ran to its end";
  // The pending close completes here, outside the tick.
  QApplication::processEvents();
  EXPECT_TRUE(main->station().closed());
  EXPECT_EQ(main->link(), nullptr);
  EXPECT_TRUE(log().endsWith("Stop Pilto\r\n"));
  main->station().tick();  // a tick after the close does nothing
}

namespace {
// Chooses, in the program list of F2, the entry of a program code.
std::function<int(QDialog&)> chooseProgram(const QString& code) {
  // The dialog is assumed to be the program list of F2. The entry whose code matches exactly is
  // chosen; if none matches, nothing is chosen and the dialog's current result is returned.
  return [code](QDialog& d) {
    auto& list = static_cast<TListaProgrammi&>(d);
    for (int i = 0; i < list.entries().size(); ++i)
      if (list.entries()[i].code == code) list.choose(i);
    return d.result();
  };
}
}  // namespace

// A program deleted between the listing and the choice is neither sent nor kept on screen. A
// program the board reports but the archive lacks is only named, and F6 refuses to edit it.
TEST_F(RunFixture, AProgramTheArchiveDoesNotHoldIsNeverSentNorShown) {
  for (int n : {10, 20, 30}) storeProgram(n, QStringLiteral("P%1").arg(n));
  start();
  working();
  sim([](SimBoard& b) { b.clearReceived(); });
  // F2: the operator picks 20, which another station deletes before the choice.
  env.ui.queueDialog([&](QDialog& d) {
    QSqlQuery q(data->Database1.db());
    // LIKE '20%' removes every code that starts with 20, the chosen one among them.
    EXPECT_TRUE(q.exec(QStringLiteral("DELETE FROM programmi WHERE codiceprog LIKE '20%'")));
    return chooseProgram(QStringLiteral("20"))(d);
  });
  env.ui.expectMessage(QStringLiteral("Il programma 20 non è presente nell'archivio: non è stato inviato alla centralina."));
  // The connection is open before F2, so the query inside the dialog callback can run.
  ASSERT_TRUE(data->Database1.Connect());
  main->FormKeyDown(Qt::Key_F2);
  EXPECT_FALSE(main->programs().transfer.running);
  EXPECT_EQ(main->panelText(0), QStringLiteral("Programma 20 non presente in archivio"));
  EXPECT_EQ(label(QStringLiteral("NomeCal1Q1")), QStringLiteral("Programma 20"));
  // The other class names are cleared, so nothing of an earlier program remains.
  EXPECT_EQ(label(QStringLiteral("NomeCal2Q1")), QString()) << "no class of another program stays";
  EXPECT_TRUE(log().contains("programma 20 non presente in archivio: non inviato\r\n"));

  // The board reports a program the archive does not hold.
  sim([](SimBoard& b) { b.selectProgram(7, {}); });
  poll();
  // The panel shows the code with two digits, while the log uses the plain number.
  EXPECT_EQ(main->panelText(0), QStringLiteral("Programma 07 non presente in archivio"));
  EXPECT_TRUE(log().contains("programma 7 non presente in archivio\r\n"));
  // Twenty ticks give any transfer time to begin; the board must still hold no program lines.
  for (int i = 0; i < 20; ++i) main->mainCycle().Timer1Timer();
  sim([](SimBoard& b) { EXPECT_TRUE(b.programLines().isEmpty()) << "nothing was sent"; });

  // F6 edits the current program only when there is one in the archive.
  env.ui.expectMessage(QStringLiteral("Il programma 07 non è presente nell'archivio."));
  main->FormKeyDown(Qt::Key_F6);
  // 999 counts as no current program, so F6 gives a different message.
  main->runState().currentProgram = 999;  // as an identification leaves it
  env.ui.expectMessage(QStringLiteral("Non c'è un programma corrente da modificare."));
  main->FormKeyDown(Qt::Key_F6);
  EXPECT_TRUE(env.ui.dialogTitles().filter(QStringLiteral("Modifica programma")).isEmpty());
}

// The interrupted lot's program is reloaded only when the archive holds it. Otherwise the reload
// is logged as not done and the remembered program is forgotten.
TEST_F(RunFixture, TheProgramOfTheInterruptedLotIsReloadedWheneverTheArchiveHoldsIt) {
  struct Case { QList<int> programs; int remembered; bool sent; };
  const Case cases[] = {{{10, 20, 30}, 20, true}, {{1, 5, 30}, 2, false}};
  for (const Case& c : cases) {
    // A fresh station, board and archive for each case.
    TearDown();
    data.reset();
    QFile::remove(env.path(QStringLiteral("tavikdata.sqlite")));
    SetUp();
    for (int n : c.programs) storeProgram(n, QStringLiteral("P%1").arg(n));
    ASSERT_TRUE(data->Table4.Open());
    ASSERT_TRUE(data->Table4.Insert());
    EXPECT_TRUE(data->Table4.FieldByName(QStringLiteral("programma")).SetAsInteger(c.remembered));
    ASSERT_TRUE(data->Table4.Post());
    data->Table4.Close();
    start({}, true);
    working();
    // The transfer may start only at the poll after the board is seen working, so one more poll is
    // made when needed.
    if (!main->programs().transfer.running) poll();
    int ticks = 0;
    while (main->programs().transfer.running && ticks++ < 100) main->mainCycle().Timer1Timer();
    if (c.sent) {
      EXPECT_TRUE(log().contains("reload prog (20)\r\n")) << log().toStdString();
      EXPECT_TRUE(eventually([](SimBoard& b) { return b.program() == 20; }));
    } else {
      EXPECT_TRUE(log().contains("reload prog (2) non eseguito: Il programma 02 non")) << log().toStdString();
      EXPECT_EQ(main->runState().rememberedProgram, 0) << "forgotten, not tried at every poll";
      sim([](SimBoard& b) { EXPECT_TRUE(b.programLines().isEmpty()) << "nothing of stale data sent"; });
    }
  }
}

// F6's editor opened on program 5 keeps its contents while the main cycle switches the board to 7.
// Saving it then neither changes program 05 in the archive nor sends anything to the board.
TEST_F(RunFixture, AnEditOfTheCurrentProgramIsNeverOverwrittenByTheMainCycle) {
  storeProgram(5, QStringLiteral("Cinque"));
  storeProgram(7, QStringLiteral("Sette"));
  start();
  working();
  sim([](SimBoard& b) {
    std::array<int, 16> limits{};
    for (int i = 0; i < 16; ++i) limits[i] = 80 + 20 * i;
    b.selectProgram(5, limits);
  });
  poll();
  ASSERT_EQ(main->runState().currentProgram, 5);
  // Collects program 05's 64 class weights (4 qualities × 16 classes) and its description, so any
  // change in the stored row is caught.
  const auto stored05 = [&] {
    TTable& t = data->Table1;
    EXPECT_TRUE(t.Open());
    EXPECT_TRUE(found(t.FindKey(QStringLiteral("05"))));
    QStringList row;
    for (int q = 1; q <= 4; ++q)
      for (int b = 1; b <= 16; ++b) row << t.FieldByName(QStringLiteral("pesocal%1q%2").arg(b).arg(q)).AsString();
    row << t.FieldByName(QStringLiteral("descrizione")).AsString();
    t.Close();
    return row;
  };
  const QStringList before = stored05();

  // F2 loads 7; F6 opens program 5 while the transfer of 7 runs; the board takes 7 and
  // reports it; then the operator saves.
  env.ui.queueDialog(chooseProgram(QStringLiteral("07")));
  main->FormKeyDown(Qt::Key_F2);
  ASSERT_TRUE(main->programs().transfer.running);
  env.ui.queueDialog([&](QDialog& d) {
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Modifica programma N. 5"));
    // The main cycle is ticked from inside the modal editor, up to 100 times, until the board
    // reports program 7.
    for (int i = 0; i < 100 && main->runState().currentProgram != 7; ++i) main->station().tick();
    EXPECT_EQ(main->runState().currentProgram, 7) << "the main cycle went on meanwhile";
    EXPECT_EQ(main->programEditor().NomeProgramma->text(), QStringLiteral("Cinque")) << "the editor was not touched";
    main->programEditor().Button1Click();
    return d.result();
  });
  main->FormKeyDown(Qt::Key_F6);
  EXPECT_EQ(stored05(), before) << "program 05 in the archive is unchanged";
  EXPECT_FALSE(main->programs().transfer.running) << "the edit of 5 is not sent to a board running 7";
  EXPECT_EQ(main->panelText(0), QStringLiteral("Sette")) << "the board's program is shown";
}

// The archive is built by running the station binary with --create-database, then feeding the demo
// data to sqlite3 on standard input. Each demo program is transferred and checked on the board,
// and the board then grades with the last one.
TEST_F(RunFixture, TheDemoArchiveOfTheTrialStationLoadsAndGrades) {
  // The archive exactly as ./run makes it: the setup command, then the demo data.
  data.reset();
  QFile::remove(env.path(QStringLiteral("tavikdata.sqlite")));
  QProcess setup;
  setup.setWorkingDirectory(env.workDir.path());
  setup.start(QStringLiteral(STATION_BINARY), {QStringLiteral("--create-database")});
  ASSERT_TRUE(setup.waitForFinished(60000));
  ASSERT_EQ(setup.exitCode(), 0) << setup.readAllStandardError().toStdString();
  QProcess demo;
  demo.setWorkingDirectory(env.workDir.path());
  demo.setStandardInputFile(QStringLiteral(DEMO_DATA));
  demo.start(QStringLiteral("sqlite3"), {QStringLiteral("tavikdata.sqlite")});
  ASSERT_TRUE(demo.waitForFinished(60000));
  ASSERT_EQ(demo.exitCode(), 0) << demo.readAllStandardError().toStdString();
  // The data module is made again so it opens the archive just built.
  data = std::make_unique<TDataModule1>(TDatabase::parse(QStringLiteral("sqlite:tavikdata.sqlite"), env.workDir));

  start({}, true);  // the demo holds a lot in progress
  working();
  struct Demo { const char* code; QByteArray firstLimits; };
  for (const Demo& d : {Demo{"01", "100120135"}, Demo{"02", "080100115"}, Demo{"03", "050060067"}}) {
    sim([](SimBoard& b) { b.clearReceived(); });
    env.ui.queueDialog(chooseProgram(QString::fromLatin1(d.code)));
    main->FormKeyDown(Qt::Key_F2);
    int ticks = 0;
    while (main->programs().transfer.running && ticks++ < 100) main->mainCycle().Timer1Timer();
    QList<QByteArray> received;
    EXPECT_TRUE(eventually([&](SimBoard& b) {
      received.clear();
      for (const QByteArray& l : b.receivedLines())
        if (l.startsWith('F') || l.startsWith('G')) received << l;
      return received.size() == 52;
    })) << d.code;
    const int n = QByteArray(d.code).toInt();
    // A transfer's first line is "F", the code, "0" and the limits of the first class.
    EXPECT_TRUE(received.front().startsWith("F" + QByteArray(d.code) + "0" + d.firstLimits)) << received.front().toStdString();
    // mid(3, 3) takes the second three-digit limit, so "100120135" gives 120 for boundary(0, 1).
    EXPECT_TRUE(eventually([&](SimBoard& b) { return b.program() == n && b.boundary(0, 1) == d.firstLimits.mid(3, 3).toInt(); }));
  }
  // The board grades with the last one.
  sim([](SimBoard& b) {
    b.settings.fillRate = 1;
    b.settings.meanWeight = 70;
    b.settings.sdWeight = 5;
  });
  ::usleep(300000);
  EXPECT_TRUE(eventually([](SimBoard& b) {
    qint64 sum = 0;
    for (int c = 0; c < 15; ++c) sum += b.total(0, c);
    return sum > 0;
  }));
}

// F7 reads the totals again and, with no printer installed, writes the lot in progress to a PDF.
// The test reads that file back as text. The distribution page is added only when the parameters
// ask for it, and a program missing from the archive prints nothing.
TEST_F(RunFixture, F7ReadsTheTotalsAgainAndPrintsTheLotInProgress) {
  storeProgram(7, QStringLiteral("Pesche gialle"));
  env.writeFile(QStringLiteral("c31.cst"), " 1 37486 0     0 0     0");
  start();
  poll();
  runProgram(7);
  // The operator's lot data, then more fruit: F7 prints what the board counts now.
  Lots& lots = *main->station().lots();
  lots.lotData.codice = QStringLiteral("12");
  lots.lotData.descrizione = QStringLiteral("Verdi Frutta");
  lots.lotData.note = QStringLiteral("campione serale");
  sim([](SimBoard& b) { b.setTotal(0, 2, 2500); });
  // Half an hour on the fixture's clock gives the production and cost lines something to show.
  env.clock.advance(30 * 60 * 1000);
  const QString pdf = env.path(QStringLiteral("bolla_in_corso.pdf"));
  env.ui.expectMessage(QStringLiteral("Nessuna stampante installata: la stampa è nel file %1").arg(pdf));
  main->FormKeyDown(Qt::Key_F7);
  EXPECT_TRUE(env.ui.allAnswersTaken());
  // The program number is stored right-aligned in two characters.
  EXPECT_EQ(main->station().lots()->record.programma, QStringLiteral(" 7"));
  const auto pdfText = [&pdf] {
    QProcess p;
    // -layout keeps the columns on one line, so the regular expressions below can match a row
    // across its spaces.
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
  };
  const QString text = pdfText();
  EXPECT_FALSE(text.contains(QStringLiteral("DISTRIBUZIONE CALIBRI"))) << "only when the program parameters ask for it";
  for (const char* expected : {"STAMPA BOLLA", "Totali Temporanei", "Codice Programma :", "07", "Pesche gialle",
                               "Verdi Frutta", "campione serale", "Produzione oraria", "Costo:"})
    EXPECT_TRUE(text.contains(QString::fromLatin1(expected))) << expected << "\n" << text.toStdString();
  // Class N2 is the only one counted, so its 2500 is 100.00 percent.
  EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("N2\\s+100-120\\s+2500\\s+100.00")))) << text.toStdString();
  EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("Totale Generale\\s+2500")))) << text.toStdString();
  // A PNG of the report is rendered for the screenshots; its exit code is not checked.
  QProcess::execute(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("80"),
                                                 QStringLiteral("-singlefile"), pdf,
                                                 QStringLiteral(SCREENSHOT_DIR "/report-lot-in-progress")});
  // Asked for in the program parameters, the distribution follows as the second page.
  main->configuration().config().stampa_grafici = 1;
  env.ui.expectMessage(QStringLiteral("Nessuna stampante installata: la stampa è nel file %1").arg(pdf));
  main->FormKeyDown(Qt::Key_F7);
  EXPECT_TRUE(env.ui.allAnswersTaken());
  EXPECT_TRUE(pdfText().contains(QStringLiteral("DISTRIBUZIONE CALIBRI")));

  // A board whose program the archive does not hold: the operator is told, nothing printed.
  sim([](SimBoard& b) {
    std::array<int, 16> limits{};
    for (int i = 0; i < 16; ++i) limits[i] = 80 + 20 * i;
    b.selectProgram(9, limits);
  });
  poll();
  env.ui.expectMessage(QStringLiteral("errore programma in stampa"));
  main->FormKeyDown(Qt::Key_F7);
  EXPECT_TRUE(env.ui.allAnswersTaken());
}

// A scanner on a pseudo-terminal is published as port 2 and selected as the auxiliary port. Each
// barcode reaches the run's list and the memo, one per pass, and closing during the wait between
// passes returns quickly.
TEST_F(RunFixture, BarcodesFromTheScannerReachTheListOnePerPass) {
  // The raw pointer is handed to the unique_ptr inside PtyPeer, which owns it from then on.
  auto* scanner = new SimScanner();
  PtyPeer scannerPeer{std::unique_ptr<SerialDevice>(scanner)};
  ASSERT_TRUE(scannerPeer.start());
  ASSERT_TRUE(PortMap::publish(*env.store, 2, scannerPeer.devicePath()));
  setKey("porta_aux", "2");
  // A 40 ms pass keeps the reader's passes short within the test.
  station.auxPassMs = 40;
  onWorker();
  start();
  // The port is open before the presence flag is checked, which comes from the same snapshot.
  ASSERT_TRUE(waitFor([&] { return main->station().snapshot().aux.portOpen; }));
  ASSERT_TRUE(main->station().snapshot().aux.present);
  scannerPeer.with<SimScanner>([](SimScanner& s) {
    s.scan(QStringLiteral("8012345678901"));
    s.scan(QStringLiteral("8012345678902"));
  });
  ASSERT_TRUE(waitFor([&] { return main->station().run().barcodes().size() == 2; }));
  EXPECT_EQ(main->station().run().barcodes(), (QStringList{QStringLiteral("8012345678901"), QStringLiteral("8012345678902")}));
  EXPECT_EQ(main->own<QPlainTextEdit>(QStringLiteral("Memo1"))->toPlainText(),
            QStringLiteral("8012345678901\n8012345678902"));
  const int passes = main->station().snapshot().aux.passes;
  EXPECT_GE(passes, 2) << "one line a pass";
  // Closing while the reader waits between passes returns at once.
  QElapsedTimer t;
  t.start();
  main->close();
  waitFor([&] { return main->station().closed(); });
  main.reset();
  // A close that had to sit out a whole wait would exceed the 1500 ms allowed here.
  EXPECT_LT(t.elapsed(), 1500);
}

// Port 0 for both keys opens neither the reader nor the board link.
TEST_F(RunFixture, PortZeroMeansNoReaderAndNoBoardLink) {
  setKey("porta_aux", "0");
  setKey("porta_com", "0");
  onWorker();
  start();
  runWindowLoop(500);  // a few of the worker's passes
  EXPECT_FALSE(main->station().snapshot().aux.present);
  // The links belong to the board side, so they are checked there through onBoardSide.
  EXPECT_TRUE(onBoardSide([](BoardSide& b) { return b.link == nullptr && b.aux == nullptr; }));
}
