/*
 * Tests the close of a lot from start to end on the station fixture, with the simulated board and
 * a simulated print server. The board's end of lot is seen by poll(), which arms Timer2; elapse()
 * advances the manual clock and runs the main cycle by hand, and the close then stores, exports,
 * prints and zeroes the board. Each test then checks what each step left behind: the lot in the
 * archive, the files in c/camp, the commands the print server received, the lines the board took
 * and the status panel. Further tests cover the barcode list, the quality alarm, export name
 * clashes and a print server that is down.
 */
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTest>
#include <gtest/gtest.h>
#include <unistd.h>

#include "app/runmenu.h"
#include "base/text.h"
#include "export/endoflot.h"
#include "export/expfildata.h"
#include "lots/lotarchive.h"
#include "lots/lots.h"
#include "sim/simprintserver.h"
#include "support/stationfixture.h"

namespace {

// The station, the simulated board and the simulated print server: lots closed by the
// station from start to end.
struct EndOfLotFixture : RunFixture {
  SimPrintServer printServer;

  // The print server is started and its port written to the store before any test calls working(),
  // so the station reads this port when it starts.
  void SetUp() override {
    RunFixture::SetUp();
    ASSERT_TRUE(printServer.start(0));
    EXPECT_TRUE(env.store->writeInteger(QStringLiteral("printserver"), QStringLiteral("port"), printServer.port()));
    // Program 7 is stored so that runProgram(7) in working() can select it, and so that the lot
    // records "07" as its program.
    storeProgram(7, QStringLiteral("Pesche gialle"));
  }
  void working() {
    start();
    // The first poll must come before runProgram(7); the tests build on the station being in this
    // state.
    poll();
    runProgram(7);
  }
  Lots& lots() { return *main->station().lots(); }
  // Lets Timer2 elapse and the close run.
  void elapse() {
    // The clock moves by exactly Timer2's interval and the main cycle is run once by hand, so the
    // close runs without waiting in real time. processEvents then lets the window take what the
    // close posted before the test checks it.
    env.clock.advance(main->station().endOfLot().timerIntervalMs());
    main->mainCycle().Timer1Timer();
    QCoreApplication::processEvents();
  }
  QStringList printed() {
    // Waits up to 100 × 10 ms, about one second, for the first command to arrive. If none comes,
    // it returns the empty list, so a test expecting no print still passes after that second.
    for (int i = 0; i < 100 && printServer.received().isEmpty(); ++i) ::usleep(10000);
    return printServer.received();
  }
  QStringList exports() {
    // Only files are listed, sorted by name, so tests with several exports can compare them in
    // order.
    return QDir(env.path(QStringLiteral("c/camp"))).entryList(QDir::Files, QDir::Name);
  }
};

}  // namespace

TEST_F(EndOfLotFixture, ALotIsClosedStoredExportedPrintedAndTheBoardZeroed) {
  working();
  lots().lotData.numero = QStringLiteral("4711");
  lots().lotData.codice = QStringLiteral("12");
  lots().lotData.descrizione = QStringLiteral("Verdi Frutta");
  lots().lotData.totPartita = QStringLiteral("900");
  main->station().run().addBarcode(QStringLiteral("8001234567890"));
  main->station().run().addBarcode(QStringLiteral("8009999999999"));
  main->station().run().addBarcode(QStringLiteral("8007777777777"));
  sim([](SimBoard& b) {
    b.setTotal(0, 2, 3000);  // line 1 grades quality 1
    b.setTotal(1, 3, 1000);
    b.endLotNow();
    // The lines received so far are cleared, so lines() later shows only what the poll and the
    // close sent.
    b.clearReceived();
  });
  poll();
  EXPECT_TRUE(main->station().endOfLot().timerArmed()) << "state 5 arms the close";
  poll();
  EXPECT_TRUE(main->station().endOfLot().timerArmed()) << "a second state 5 does not arm it again";
  elapse();

  // Stored as lot 1 with the board's memorised grams and the operator's data.
  LotRecord lot;
  LotArchive archive(*data);
  // The close stores this lot as number 1, the first in the fresh archive.
  ASSERT_TRUE(found(archive.loadLot(1, lot)));
  EXPECT_EQ(lot.bolla, QStringLiteral("4711"));
  EXPECT_EQ(lot.programma, QStringLiteral("07"));
  EXPECT_EQ(lot.produttore, QStringLiteral("12"));
  EXPECT_EQ(lot.totpartita, QStringLiteral("900"));
  EXPECT_EQ(lot.t(2, 1), QStringLiteral("3000"));
  EXPECT_EQ(lot.t(3, 1), QStringLiteral("1000")) << "lines 1 and 2 grade quality 1";
  // Only the first scanned barcode goes with the lot; the other two stay queued for the next lot.
  EXPECT_EQ(lot.codicebarre, QStringLiteral("8001234567890"));
  EXPECT_EQ(main->station().run().barcodes(), (QStringList{QStringLiteral("8009999999999"), QStringLiteral("8007777777777")}));

  // Its line for the host computer, byte for byte, in ddhhnnss.txt.
  const QStringList files = exports();
  ASSERT_EQ(files.size(), 1);
  // The name is the day of the month followed by six more digits, matching the ddhhnnss form.
  EXPECT_TRUE(QRegularExpression(QStringLiteral("^%1\\d{6}\\.txt$").arg(env.clock.now().toString(QStringLiteral("dd"))))
                  .match(files[0])
                  .hasMatch())
      << files[0].toStdString();
  ExportLot expected;
  expected.bolla = QStringLiteral("4711");
  expected.programma = QStringLiteral("07");
  expected.codicebarre = QStringLiteral("8001234567890");
  expected.produttore = QStringLiteral("12");
  expected.totpartita = 900;
  // tot is indexed from 0, so tot[1] is class 2 (3000 g) and tot[2] is class 3 (1000 g), matching
  // t(2,1) and t(3,1) above.
  expected.tot[1] = 3000;
  expected.tot[2] = 1000;
  EXPECT_EQ(env.readFile(QStringLiteral("c/camp/") + files[0]),
            *expfil::exportLine(expected, text::decimalSeparator()));

  // Printed, zeroed without a question (the board's own end), the lot data emptied.
  EXPECT_EQ(printed(), QStringList{QStringLiteral("P1")});
  EXPECT_TRUE(log().contains("send print server cmd =P1\r\n"));
  // The board took a lowercase v1 here, with no question asked. In the next test, where the
  // operator answers the zeroing question, it takes V1.
  EXPECT_TRUE(lines().contains("v1"));
  EXPECT_TRUE(lots().lotData.numero.isEmpty());
  EXPECT_EQ(main->own<QLineEdit>(QStringLiteral("totPartita"))->text(), QStringLiteral("0"));
  EXPECT_FALSE(main->own<QLabel>(QStringLiteral("Image2"))->isVisibleTo(main.get())) << "all in quality 1";
  // Said without a box, until the next lot's first grams.
  EXPECT_EQ(main->panelText(2), QStringLiteral("Bolla 1 archiviata, esportata in %1, stampa inviata").arg(files[0]));
  // The panel message lasts until the next lot's first grams. Setting 500 g, then a poll with F1
  // in between, must replace it.
  sim([](SimBoard& b) { b.setTotal(0, 1, 500); });
  poll();
  main->FormKeyDown(Qt::Key_F1);
  QCoreApplication::processEvents();
  poll();
  EXPECT_NE(main->panelText(2), QStringLiteral("Bolla 1 archiviata, esportata in %1, stampa inviata").arg(files[0]));
}

TEST_F(EndOfLotFixture, ALotWithoutItsDeliveryNoteIsKeptUntilTheNumberIsTyped) {
  // limpercq3 is set to 10; quality 2's limit is left at its default of 0.
  setKey("limpercq3", "10");
  working();
  main->station().run().addBarcode(QStringLiteral("BAR-1"));
  sim([](SimBoard& b) {
    b.setTotal(0, 1, 9000);
    b.setTotal(1, 1, 1000);  // 10 % of quality... 1: within every limit but quality 2's 0
  });
  // F9 with fine_part_auto 1: the running totals, and the zeroing asks.
  env.ui.expectMessage(QStringLiteral(
      "La bolla non è stata chiusa: la bolla non è stata archiviata (manca il numero della bolla: scriverlo nel campo "
      "Bolla (o con F3) e premere F9, o attendere il nuovo tentativo). La partita resta nella centralina. La chiusura "
      "sarà ritentata fra 20 secondi; F9 la ritenta subito."));
  // F9 with no lot number typed: the close is refused with the box expected above, and the zeroing
  // question is never reached.
  main->FormKeyDown(Qt::Key_F9);
  elapse();
  EXPECT_TRUE(env.ui.allAnswersTaken());
  LotRecord lot;
  LotArchive archive(*data);
  EXPECT_FALSE(found(archive.loadLot(1, lot))) << "refused: nothing stored";
  EXPECT_TRUE(exports().isEmpty());
  EXPECT_TRUE(printServer.received().isEmpty());
  EXPECT_EQ(main->station().run().barcodes(), QStringList{QStringLiteral("BAR-1")}) << "the barcode waits";
  // The board took no V1, so its totals are still there for the next try.
  EXPECT_FALSE(lines().contains("V1")) << "the board keeps its totals";
  EXPECT_EQ(main->panelText(2), QStringLiteral("Bolla non chiusa"));

  lots().lotData.numero = QStringLiteral("88");
  // Once the number is typed, the same F9 closes the lot; this time the zeroing asks, and the
  // answer is Yes.
  env.ui.expectMessage(QStringLiteral("I totali verranno azzerati, vuoi continuare ?"), ModalUi::Answer::Yes);
  main->FormKeyDown(Qt::Key_F9);
  elapse();
  EXPECT_TRUE(env.ui.allAnswersTaken());
  ASSERT_TRUE(found(archive.loadLot(1, lot)));
  EXPECT_EQ(lot.bolla, QStringLiteral("88"));
  // The barcode kept through the failed close now goes with the stored lot.
  EXPECT_EQ(lot.codicebarre, QStringLiteral("BAR-1"));
  EXPECT_EQ(printed(), QStringList{QStringLiteral("P1")});
  EXPECT_TRUE(lines().contains("V1"));
  EXPECT_NE(main->panelText(2), QStringLiteral("Bolla non chiusa")) << "the lot is stored: its failure is over";
}

TEST_F(EndOfLotFixture, TheOperatorDeletesAndCorrectsScansInTheBarcodeList) {
  working();
  lots().lotData.numero = QStringLiteral("31");
  RunMenu& run = main->station().run();
  // The first scan read twice, the second misread.
  for (const char* code : {"8001234567890", "8001234567890", "800999999999X"}) run.addBarcode(QString::fromLatin1(code));
  auto* memo = main->own<QPlainTextEdit>(QStringLiteral("Memo1"));
  ASSERT_FALSE(memo->isReadOnly());
  // The click gives the memo focus, so the key presses below edit it.
  QTest::mouseClick(memo->viewport(), Qt::LeftButton, {}, QPoint(4, 4));
  // The repeated line selected and deleted, with its line end.
  QTest::keyClick(memo, Qt::Key_Home, Qt::ControlModifier);
  QTest::keyClick(memo, Qt::Key_Down);
  QTest::keyClick(memo, Qt::Key_End, Qt::ShiftModifier);
  QTest::keyClick(memo, Qt::Key_Delete);
  QTest::keyClick(memo, Qt::Key_Delete);
  EXPECT_EQ(run.barcodes(), (QStringList{QStringLiteral("8001234567890"), QStringLiteral("800999999999X")}));
  // The misread one corrected; a scan that arrives meanwhile goes to the end and leaves the
  // operator's cursor where it was.
  QTest::keyClick(memo, Qt::Key_End);
  run.addBarcode(QStringLiteral("8005555555555"));
  QTest::keyClick(memo, Qt::Key_Backspace);
  QTest::keyClicks(memo, QStringLiteral("9"));
  EXPECT_EQ(memo->toPlainText(), QStringLiteral("8001234567890\n8009999999999\n8005555555555"));
  // A line emptied by hand is passed over.
  QTest::keyClick(memo, Qt::Key_Home, Qt::ControlModifier);
  QTest::keyClick(memo, Qt::Key_End, Qt::ShiftModifier);
  QTest::keyClick(memo, Qt::Key_Delete);
  EXPECT_EQ(run.barcodes(), (QStringList{QString(), QStringLiteral("8009999999999"), QStringLiteral("8005555555555")}));

  sim([](SimBoard& b) {
    b.setTotal(0, 2, 3000);
    b.endLotNow();
  });
  poll();
  elapse();
  LotRecord lot;
  LotArchive archive(*data);
  ASSERT_TRUE(found(archive.loadLot(1, lot)));
  // The close skips the empty entry and gives the lot the next one.
  EXPECT_EQ(lot.codicebarre, QStringLiteral("8009999999999")) << "the corrected scan, not the blank line";
  EXPECT_EQ(memo->toPlainText(), QStringLiteral("8005555555555")) << "the next lot's";
  EXPECT_EQ(run.barcodes(), QStringList{QStringLiteral("8005555555555")});
}

TEST_F(EndOfLotFixture, TheQualityAlarmFollowsTheLimitsAndGoesToTheBoard) {
  // A share exactly at its limit is not exceeded; 10.004 against 10 is, so even a small excess
  // raises the alarm.
  EXPECT_FALSE(EndOfLot::limitsExceeded({0, 10.0, 0, 0}, {0, 10, 0, 0})) << "exactly at the limit";
  EXPECT_TRUE(EndOfLot::limitsExceeded({0, 10.004, 0, 0}, {0, 10, 0, 0}));
  EXPECT_TRUE(EndOfLot::limitsExceeded({0.01, 0, 0, 0}, {0, 0, 0, 0})) << "the default limits are 0";
  setKey("archiviazione", "0");
  setKey("qualitaL2", "2");  // line 2 grades quality 2
  working();
  sim([](SimBoard& b) {
    b.setTotal(0, 1, 900);
    b.setTotal(1, 1, 100);
    b.endLotNow();
  });
  poll();
  elapse();
  // archiviazione 0 with stampa 1: nothing stored or exported, the counter sent unchanged.
  EXPECT_TRUE(exports().isEmpty());
  // P0 is sent because nothing was stored, so the lot counter did not move.
  EXPECT_EQ(printed(), QStringList{QStringLiteral("P0")});
  auto* image2 = main->own<QLabel>(QStringLiteral("Image2"));
  EXPECT_TRUE(image2->isVisibleTo(main.get())) << "10 % of quality 2 against the limit 0";
  EXPECT_FALSE(image2->pixmap().isNull()) << "the red picture";
  sim([](SimBoard& b) { b.clearReceived(); });
  poll();
  // The alarm shows as A1 in the board's status lines until it is cleared; afterwards the status
  // carries A0.
  EXPECT_TRUE(lines().contains("A1")) << "every following status carries the alarm";
  // The operator clears it by clicking the picture, which takes the click while it shows.
  EXPECT_TRUE(image2->isEnabled()) << "a picture that takes no click cannot be cleared";
  // Clicking the picture hides it and disables it, which clears the alarm.
  QTest::mouseClick(image2, Qt::LeftButton);
  EXPECT_FALSE(image2->isVisibleTo(main.get()));
  EXPECT_FALSE(image2->isEnabled());
  sim([](SimBoard& b) { b.clearReceived(); });
  poll();
  EXPECT_TRUE(lines().contains("A0"));
}

TEST_F(EndOfLotFixture, TheLatchAndF9FollowFinePartAuto) {
  // With fine_part_auto at 0, the board's state 5 arms nothing; only F9, through the main cycle,
  // arms the close.
  setKey("fine_part_auto", "0");
  working();
  sim([](SimBoard& b) { b.endLotNow(); });
  poll();
  EXPECT_FALSE(main->station().endOfLot().timerArmed()) << "state 5 arms nothing";
  main->FormKeyDown(Qt::Key_F9);
  main->mainCycle().Timer1Timer();
  EXPECT_TRUE(main->station().endOfLot().timerArmed()) << "F9 asks the main cycle, which arms";
}

TEST_F(EndOfLotFixture, AnExportFileOfTheSameNameIsNeverOverwrittenAndTheLotTakesTheNextFreeName) {
  working();
  lots().lotData.numero = QStringLiteral("1");
  // The host's files of every second the close may take (same day, hour, minute, second:
  // lots of a month ago the host has not taken yet).
  const QDateTime from = env.clock.now();
  QStringList host;
  // Writes a file for each of the 120 seconds starting from the clock's current time. The close,
  // running within that span, finds every name taken up to from + 120 s.
  for (int s = 0; s < 120; ++s) {
    host << EndOfLot::exportBaseName(from.addSecs(s)) + QStringLiteral(".txt");
    env.writeFile(QStringLiteral("c/camp/") + host.last(), "the host's file\r\n");
  }
  sim([](SimBoard& b) {
    b.setTotal(0, 2, 3000);
    b.endLotNow();
  });
  poll();
  elapse();
  // None of the host's files was overwritten.
  for (const QString& name : host) EXPECT_EQ(env.readFile(QStringLiteral("c/camp/") + name), QByteArray("the host's file\r\n"));
  QStringList fresh = exports();
  for (const QString& name : host) fresh.removeAll(name);
  ASSERT_EQ(fresh.size(), 1) << fresh.join(' ').toStdString();
  EXPECT_EQ(fresh[0], EndOfLot::exportBaseName(from.addSecs(120)) + QStringLiteral(".txt")) << "the first free second";
  // The export line begins with the lot number right-aligned in a padded field, here "1".
  EXPECT_TRUE(env.readFile(QStringLiteral("c/camp/") + fresh[0]).startsWith("       1,"));
  EXPECT_TRUE(log().contains("c'era gia'")) << log().toStdString();
  EXPECT_EQ(printed(), QStringList{QStringLiteral("P1")}) << "exported, then printed";
  EXPECT_TRUE(lines().contains("v1"));
}

TEST_F(EndOfLotFixture, TheLatchArmsOncePerLotAndAnUnreachablePrintServerIsNoSentCommand) {
  working();
  // The print server is stopped before the close, so the P1 command cannot be delivered.
  printServer.stop();
  lots().lotData.numero = QStringLiteral("A");
  sim([](SimBoard& b) {
    b.setTotal(0, 2, 3000);
    b.endLotNow();
  });
  poll();
  ASSERT_TRUE(main->station().endOfLot().timerArmed());
  elapse();
  EXPECT_FALSE(main->station().endOfLot().timerArmed());
  EXPECT_TRUE(log().contains("print server: comando P1 non inviato")) << log().toStdString();
  // The log records the command only when it was actually sent, so no "send" line appears here.
  EXPECT_FALSE(log().contains("send print server cmd")) << "a command that was not sent is not logged as sent";
  EXPECT_TRUE(main->panelText(2).startsWith(QStringLiteral("Stampa non inviata: il server di stampa 127.0.0.1:%1 non ha preso "
                                                          "il comando. Controllare che il programma del server di stampa sia avviato")
                                               .arg(printServer.port())))
      << main->panelText(2).toStdString();
  // The zeroing started the next lot (state 4): its end arms the close again.
  poll();
  // The zeroing was still sent, so the board is working on the next lot (state 4) even though
  // printing failed.
  EXPECT_EQ(main->runState().lastBoardState, 4);
  sim([](SimBoard& b) { b.endLotNow(); });
  poll();
  // The new lot's end arms the close again, once for this lot.
  EXPECT_TRUE(main->station().endOfLot().timerArmed());
}
