/*
 * Drives the service menu against the simulated board while the station runs. It covers the line
 * calibration and its Salva, the machine tests, the oscilloscope with its trace files and phase
 * update, the board reset, and closing the window during a test. Each test starts the station and
 * polls until the board is on. It then queues modal answers and dialog scripts before triggering a
 * menu action, and the scripts act on the dialog while it is modal. Afterwards the test checks the
 * service mode, the configuration and store, the log, and the lines the board received.
 */
#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <QValueAxis>
#include <gtest/gtest.h>

#include "service/calibration.h"
#include "service/machinetests.h"
#include "service/oscilloscope.h"
#include "setup/installation.h"
#include "support/stationfixture.h"

namespace {

// Counts the times a window is shown.
struct ShowCounter : QObject {
  int shown = 0;
  // Returning false lets the Show event go on to the window, so counting does not change how it
  // shows.
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Show) ++shown;
    return false;
  }
};

}  // namespace

TEST_F(RunFixture, ALineCalibrationRunsAgainstTheBoardAndSalvaSendsTheFactors) {
  // A language entry is written to the store before the station starts, so it is part of what the
  // station reads at start.
  EXPECT_TRUE(env.store->writeText(QStringLiteral("sarnel"), QStringLiteral("langinterface"), QStringLiteral("uk")));
  start();
  poll();
  ASSERT_TRUE(main->runState().boardOn);
  // A totals refresh set in the program parameters holds for this run without a save.
  env.ui.queueDialog([&](QDialog& d) {
    auto& w = static_cast<TParProg&>(d);
    w.show();
    w.UpDown1->setFocus();
    // Five Up presses and then Escape set the totals refresh to 5 for this run only; nothing is
    // saved.
    for (int i = 0; i < 5; ++i) QTest::keyClick(w.UpDown1, Qt::Key_Up);
    QTest::keyClick(&w, Qt::Key_Escape);
    return d.result();
  });
  main->own<QAction>(QStringLiteral("Programma2"))->trigger();
  ASSERT_EQ(main->runState().autoRefreshSetting, 5);
  // These are the morvel entry names before the calibration. Salva may add only kpeso1 to kpeso4,
  // with duplicates removed when those names already exist. Both lists are sorted, since their
  // order is not compared.
  const QStringList storedBefore = [&] {
    QStringList names;
    for (const auto& e : env.store->entries(QStringLiteral("morvel"))) names << e.name;
    return names;
  }();
  env.ui.expectMessage(QStringLiteral("Verificare che la macchina sia vuota, premere Yes per eseguire la calibrazione."),
                       ModalUi::Answer::Yes);
  env.ui.queueDialog([&](QDialog& d) {
    auto& w = static_cast<TCalibrazione_Linee&>(d);
    w.show();
    EXPECT_EQ(w.Kappa[0]->text(), QStringLiteral("1000"));
    EXPECT_EQ(main->runState().serviceMode, 3) << "the status poll rests";
    // The sample weight 149 is put in both the field and the model. Being under 150, it makes
    // Button1 show the range message without starting, while 200 then starts the calibration.
    w.PesoCamp->setText(QStringLiteral("149"));
    w.model().pesoCamp = QStringLiteral("149");
    env.ui.expectMessage(QStringLiteral("Il peso campione per linea deve essere da 150 a 999 grammi"));
    w.Button1->click();
    EXPECT_FALSE(w.model().running);
    w.model().pesoCamp = QStringLiteral("200");
    w.Button1->click();
    EXPECT_TRUE(w.model().running);
    EXPECT_FALSE(w.Button3->isEnabled()) << "no Salva while the board calibrates";
    QElapsedTimer t;
    t.start();
    // The main timer is driven by hand, with events processed and 5 ms sleeps, for up to 5 s of
    // real time, until the fourth line has reported its passes.
    while (t.elapsed() < 5000 && w.model().npass[3].isEmpty()) {
      main->mainCycle().Timer1Timer();
      QCoreApplication::processEvents();
      ::usleep(5000);
    }
    EXPECT_FALSE(w.model().npass[3].isEmpty()) << "every line reported its passes";
    EXPECT_FALSE(w.NPass[0]->text().isEmpty());
    EXPECT_TRUE(w.grab().save(QStringLiteral(SCREENSHOT_DIR "/line-calibration.png")));
    // Button2 ends the calibration, and the board's stream must stop before the factors are set.
    w.Button2->click();
    EXPECT_FALSE(w.model().running);
    EXPECT_TRUE(eventually([](SimBoard& b) { return b.streaming() == 0; })) << "Fine sent ESC";
    const QString values[] = {QStringLiteral(" 985"), QStringLiteral("1000"), QStringLiteral("1010"), QStringLiteral(" 995")};
    for (int i = 0; i < 4; ++i) w.model().kappa[i] = values[i];
    QTest::mouseClick(w.Button3, Qt::LeftButton);
    return d.result();
  });
  sim([](SimBoard& b) { b.clearReceived(); });
  main->own<QAction>(QStringLiteral("Calibrazione1"))->trigger();
  EXPECT_TRUE(env.ui.allAnswersTaken());
  EXPECT_EQ(main->runState().serviceMode, 0);
  // ' 985' becomes 985 in the configuration, and the store keeps the third factor as kpeso3 =
  // 1010.
  EXPECT_EQ(main->configuration().config().kpeso[0], 985);
  EXPECT_EQ(env.store->readText(QStringLiteral("morvel"), QStringLiteral("kpeso3"), QString()), QStringLiteral("1010"));
  QStringList storedAfter;
  for (const auto& e : env.store->entries(QStringLiteral("morvel"))) storedAfter << e.name;
  QStringList expected = storedBefore;
  for (int i = 1; i <= 4; ++i) expected << QStringLiteral("kpeso%1").arg(i);
  expected.removeDuplicates();
  expected.sort();
  storedAfter.sort();
  EXPECT_EQ(storedAfter, expected) << "Salva stores the factors and nothing else: the installer's language still counts";
  EXPECT_EQ(main->configuration().config().autorefresh, 5) << "the refresh set for this run stays";
  EXPECT_EQ(main->runState().autoRefreshSetting, 5);
  // One more tick lets the station send the factors line, with each factor zero-padded to four
  // digits.
  main->mainCycle().Timer1Timer();
  EXPECT_TRUE(eventually([](SimBoard& b) { return b.receivedLines().contains("(0985100010100995"); }))
      << "a Dravo-1 takes the factors";
  EXPECT_TRUE(log().contains("iniz calibrazione\r\n"));
  EXPECT_TRUE(log().contains("fine calibrazione\r\n"));
}

TEST_F(RunFixture, TheMachineTestsShowTheBoardsValuesAndEndWithEsc) {
  start();
  poll();
  ASSERT_TRUE(main->runState().boardOn);
  // Saves a grab of the dialog under SCREENSHOT_DIR; the test only checks that the file was
  // written.
  const auto shot = [](QWidget& w, const char* name) {
    EXPECT_TRUE(w.grab().save(QStringLiteral(SCREENSHOT_DIR "/") + QString::fromLatin1(name)));
  };
  // Cells: the four load cells, asked at every tick.
  env.ui.queueDialog([&](QDialog& d) {
    auto& w = static_cast<TTestCelle&>(d);
    w.show();
    // The cells test runs in service mode 1, and the mode goes back to 0 once the dialog closes.
    EXPECT_EQ(main->runState().serviceMode, 1);
    EXPECT_TRUE(ticksUntil(*main, [&] { return !w.Cella[3]->text().isEmpty(); }));
    shot(w, "test-cells.png");
    return int(QDialog::Accepted);
  });
  main->own<QAction>(QStringLiteral("ControlloCELLE1"))->trigger();
  EXPECT_EQ(main->runState().serviceMode, 0);

  // Memorised net: the tares first, then the lines' values while the board streams.
  env.ui.queueDialog([&](QDialog& d) {
    auto& w = static_cast<TTestMem&>(d);
    w.show();
    EXPECT_EQ(w.Tara[0]->text(), QStringLiteral("  43")) << "the R reply";
    // Waits until the fourth net value is neither blank nor 0, which shows that streamed values
    // arrived.
    EXPECT_TRUE(ticksUntil(*main, [&] { return !w.Netto[3]->text().trimmed().isEmpty() && w.Netto[3]->text().trimmed() != "0"; }));
    shot(w, "test-memorised.png");
    return int(QDialog::Accepted);
  });
  main->own<QAction>(QStringLiteral("Memorizzato1"))->trigger();
  EXPECT_TRUE(eventually([](SimBoard& b) { return b.streaming() == 0; })) << "ESC ended the stream";
  // Both the simulated board and the station's link must show no stream once the dialog is closed.
  EXPECT_EQ(main->link()->streaming(), 0);

  // Encoder.
  env.ui.queueDialog([&](QDialog& d) {
    auto& w = static_cast<TTestEncoder&>(d);
    w.show();
    // Waits for the encoder reading to reach at least 500.
    EXPECT_TRUE(ticksUntil(*main, [&] { return w.Valore->text().trimmed().toInt() >= 500; }));
    shot(w, "test-encoder.png");
    return int(QDialog::Accepted);
  });
  main->own<QAction>(QStringLiteral("Encoder1"))->trigger();
  EXPECT_TRUE(eventually([](SimBoard& b) { return b.streaming() == 0; }));

  // Magnets: dynamic 5, dynamic 6, static 6; closing turns every magnet off.
  const QString question = QStringLiteral("Verificare che la macchina sia vuota, premere Yes per eseguire la calibrazione.");
  // The magnets window opens only after its question is answered Yes, and the board's lines are
  // cleared so exactly its six lines are read.
  env.ui.expectMessage(question, ModalUi::Answer::Yes);
  sim([](SimBoard& b) { b.clearReceived(); });
  env.ui.queueDialog([&](QDialog& d) {
    auto& w = static_cast<TTestMagneti&>(d);
    w.UpDown1->setValue(5);
    w.Button1->click();
    w.UpDown1->setValue(6);
    w.Button1->click();
    w.UpDown2->setValue(6);
    w.Button2->click();
    EXPECT_EQ(w.UscitaStat->text(), QStringLiteral("06"));
    shot(w, "test-magnets.png");
    return int(QDialog::Accepted);
  });
  main->own<QAction>(QStringLiteral("TestMagneti1"))->trigger();
  QList<QByteArray> sent = lines(6);
  // Button1 with UpDown1 sends U1 plus two digits and Button2 with UpDown2 sends U2 plus two
  // digits, with U000 between them and on closing.
  EXPECT_EQ(sent, (QList<QByteArray>{"U000", "U105", "U106", "U000", "U206", "U000"}));

  // Empty cups with the limit 15: N015, and the cups beyond it shown.
  env.ui.expectMessage(question, ModalUi::Answer::Yes);
  env.ui.queueDialog([&](QDialog& d) {
    auto& w = static_cast<TTestTazzeVuote&>(d);
    // The limit starts as 010 and follows the spin box in three digits: 15 shows as 015, and
    // Button1 sends N015.
    EXPECT_EQ(w.LimiteGr->text(), QStringLiteral("010"));
    w.UpDown1->setValue(15);
    EXPECT_EQ(w.LimiteGr->text(), QStringLiteral("015"));
    w.Button1->click();
    EXPECT_TRUE(ticksUntil(*main, [&] { return !w.Valore[0]->text().isEmpty(); }));
    shot(w, "test-empty-cups.png");
    return int(QDialog::Accepted);
  });
  main->own<QAction>(QStringLiteral("ControlloTazze1"))->trigger();
  EXPECT_TRUE(eventually([](SimBoard& b) { return b.receivedLines().contains("N015"); }));
  EXPECT_TRUE(eventually([](SimBoard& b) { return b.streaming() == 0; }));
  EXPECT_TRUE(log().contains("iniz controllo tazze\r\n"));
  EXPECT_TRUE(log().contains("fine controllo tazze\r\n"));

  // The tare table of the 100 cups.
  env.ui.queueDialog([&](QDialog& d) {
    auto& w = static_cast<Ttabtara&>(d);
    // One row per cup, and the second column must not keep the ---- placeholder.
    EXPECT_EQ(w.StringGrid1->rowCount(), 100);
    EXPECT_NE(w.StringGrid1->item(0, 1)->text(), QStringLiteral("----")) << "filled from the board's table";
    EXPECT_FALSE(main->transferWindow().isVisible()) << "the transfer window goes before the table shows";
    shot(w, "tare-table.png");
    return int(QDialog::Accepted);
  });
  sim([](SimBoard& b) { b.clearReceived(); });
  ShowCounter transfer;
  // The counter is installed just before the action, so it counts only showings during this
  // command.
  main->transferWindow().installEventFilter(&transfer);
  main->own<QAction>(QStringLiteral("TabellaTara1"))->trigger();
  EXPECT_TRUE(eventually([](SimBoard& b) { return b.receivedLines().contains("R001100"); }));
  EXPECT_EQ(transfer.shown, 1) << "shown while the board sends the table";
  EXPECT_TRUE(env.ui.allAnswersTaken());
  EXPECT_EQ(main->runState().serviceMode, 0);

  // A board that sends no table: the operator is told, the log has why, no table shows.
  sim([](SimBoard& b) { b.faults.noReply = true; });
  env.ui.expectMessage(QStringLiteral("Il comando R non ha ricevuto una risposta corretta"));
  main->own<QAction>(QStringLiteral("TabellaTara1"))->trigger();
  EXPECT_TRUE(ticksUntil(*main, [&] { return env.ui.allAnswersTaken(); }));
  EXPECT_TRUE(log().contains("tabella tara: Nessuna risposta dalla centralina")) << log().toStdString();
  EXPECT_TRUE(ticksUntil(*main, [&] { return main->runState().serviceMode == 0; }));
  // The faults are set back to none.
  sim([](SimBoard& b) { b.faults = {}; });
}

TEST_F(RunFixture, TheOscilloscopeCapturesTracesToTheLinesFileAndAggiornaSendsThePhase) {
  start();
  poll();
  ASSERT_TRUE(main->runState().boardOn);
  const QString question = QStringLiteral(
      "Attenzione! nel quadro che segue è possibile alterare il funzionamento della macchina, si vuole proseguire?");
  // Counts the CRLF-ended lines in the trace file of a line, ondal<N>.osc, where N is the line
  // chosen with UpDown1.
  const auto traceLines = [&](int line) {
    return env.readFile(QStringLiteral("ondal%1.osc").arg(line)).count("\r\n");
  };
  // Answering No leaves the service mode at 0, because no window opens.
  env.ui.expectMessage(question, ModalUi::Answer::No);
  main->own<QAction>(QStringLiteral("Oscilloscopio1"))->trigger();
  EXPECT_EQ(main->runState().serviceMode, 0) << "No: nothing opens";

  env.ui.expectMessage(question, ModalUi::Answer::Yes);
  env.ui.queueDialog([&](QDialog& d) {
    auto& w = static_cast<TTestOscilloscopio&>(d);
    w.show();
    EXPECT_EQ(main->runState().serviceMode, 6);
    EXPECT_EQ(w.Capture->text(), QStringLiteral("cattura"));
    EXPECT_EQ(w.axisY->max(), 1023);
    EXPECT_EQ(w.Inizio[2]->text(), QStringLiteral(" 20"));
    EXPECT_EQ(w.Fase->text(), QStringLiteral("  0"));
    w.UpDown1->setValue(3);
    w.saveflag->setChecked(true);
    sim([](SimBoard& b) { b.clearReceived(); });
    w.Capture->click();
    EXPECT_EQ(w.Capture->text(), QStringLiteral("Ferma"));
    EXPECT_TRUE(eventually([](SimBoard& b) { return b.receivedLines().contains("O3300"); }));
    // Each trace writes a T= header line and a line of 100 comma-separated samples, so four lines
    // mean two traces.
    EXPECT_TRUE(ticksUntil(*main, [&] { return traceLines(3) >= 4; })) << "two lines per trace";
    const QList<QByteArray> file = env.readFile(QStringLiteral("ondal3.osc")).split('\n');
    EXPECT_TRUE(file[0].startsWith("T=")) << file[0].toStdString();
    EXPECT_EQ(file[1].split(',').size(), 100);
    // A change of line during the capture applies at the next one.
    w.UpDown1->setValue(1);
    const int before = traceLines(3);
    EXPECT_TRUE(ticksUntil(*main, [&] { return traceLines(3) >= before + 2; }));
    EXPECT_FALSE(QFile::exists(env.path(QStringLiteral("ondal1.osc"))));
    EXPECT_TRUE(w.copertura->text().endsWith(QStringLiteral(" /  100"))) << w.copertura->text().toStdString();
    EXPECT_GT(w.Massimo->text().trimmed().toInt(), 300) << "the plateau of cup and fruit";
    // Button1 fits the axis to the shown minimum and to a maximum above the shown one; Button2
    // sets the maximum to 1024.
    w.Button1->click();
    EXPECT_EQ(w.axisY->min(), w.Minimo->text().trimmed().toInt());
    EXPECT_GT(w.axisY->max(), w.Massimo->text().trimmed().toInt());
    w.Button2->click();
    EXPECT_EQ(w.axisY->max(), 1024);
    EXPECT_TRUE(w.grab().save(QStringLiteral(SCREENSHOT_DIR "/oscilloscope.png")));
    // The phase: the chart follows it, "Aggiorna" stores it and nothing else; the reading
    // windows typed here are for looking at the trace.
    w.UpDown3->setValue(10);
    w.Inizio[0]->setText(QStringLiteral("25"));
    w.Fine[0]->setText(QStringLiteral("15"));
    // Aggiorna keeps phase 10 and drops the typed 25 and 15: the next window and the store show
    // only the phase.
    w.Update->click();
    return d.result();
  });
  // "Aggiorna" opens the window again at the stored phase; closing it while capturing
  // ends the board's stream.
  env.ui.queueDialog([&](QDialog& d) {
    auto& w = static_cast<TTestOscilloscopio&>(d);
    w.show();
    EXPECT_EQ(w.Fase->text(), QStringLiteral(" 10"));
    EXPECT_EQ(main->station().service().oscilloscopeModel().openingPhase, 10);
    EXPECT_EQ(w.Inizio[0]->text(), QStringLiteral(" 20")) << "the machine's window, as stored";
    // Reopening does not resume capturing; Capture is pressed again to start the stream that the
    // rejection must end.
    EXPECT_FALSE(main->station().service().oscilloscopeModel().capturing);
    w.Capture->click();
    EXPECT_TRUE(eventually([](SimBoard& b) { return b.streaming() == 'O'; }));
    w.reject();
    return int(QDialog::Rejected);
  });
  main->own<QAction>(QStringLiteral("Oscilloscopio1"))->trigger();
  EXPECT_TRUE(env.ui.allAnswersTaken());
  EXPECT_TRUE(eventually([](SimBoard& b) { return b.streaming() == 0; })) << "ESC sent at the close";
  EXPECT_EQ(main->runState().serviceMode, 0);
  EXPECT_EQ(main->configuration().config().zeroencoder, 10);
  EXPECT_EQ(main->configuration().config().inenc[0], 20);
  EXPECT_EQ(env.store->readText(QStringLiteral("morvel"), QStringLiteral("zeroencoder"), QString()), QStringLiteral("10"));
  // Only the phase is written to the store; the window starts and ends are not.
  EXPECT_FALSE(env.store->contains(QStringLiteral("morvel"), QStringLiteral("inenc1")));
  EXPECT_FALSE(env.store->contains(QStringLiteral("morvel"), QStringLiteral("fienc1")));
  sim([](SimBoard& b) { b.clearReceived(); });
  poll(2);
  // The configuration line carries the phase (positions 7-8) and the stored window, then Z.
  EXPECT_TRUE(eventually([](SimBoard& b) {
    const QList<QByteArray> l = b.receivedLines();
    for (int i = 0; i < l.size(); ++i)
      if (l[i].startsWith('C') && l[i].mid(7, 6) == "102080") return l.indexOf("Z", i) > i;
    return false;
  }));
}

TEST_F(RunFixture, AnOscilloscopeTraceFileThatCannotBeOpenedIsToldOnceAndTheCaptureGoesOn) {
  start();
  poll();
  ASSERT_TRUE(main->runState().boardOn);
  // A folder with the trace file's name makes the file impossible to open.
  ASSERT_TRUE(QDir(env.workDir).mkdir(QStringLiteral("ondal2.osc")));  // a folder where the file should be
  env.ui.queueAnswer(ModalUi::Answer::Yes);
  env.ui.queueDialog([&](QDialog& d) {
    auto& w = static_cast<TTestOscilloscopio&>(d);
    w.UpDown1->setValue(2);
    w.saveflag->setChecked(true);
    // The OK for the file message is queued just before Capture, since the failure comes during
    // the capture.
    env.ui.queueAnswer(ModalUi::Answer::Ok);  // the file's message
    w.Capture->click();
    // The save box is unticked after the failure, while the cup shown keeps changing as traces
    // arrive.
    EXPECT_TRUE(ticksUntil(*main, [&] { return !w.saveflag->isChecked(); })) << "unticked after the failure";
    const QString first = w.Tazza->text();
    EXPECT_TRUE(ticksUntil(*main, [&] { return w.Tazza->text() != first; })) << "the capture goes on drawing";
    w.Capture->click();
    EXPECT_EQ(w.Capture->text(), QStringLiteral("cattura"));
    return int(QDialog::Rejected);
  });
  main->own<QAction>(QStringLiteral("Oscilloscopio1"))->trigger();
  EXPECT_TRUE(env.ui.allAnswersTaken());
  int told = 0;
  // Each bool adds 0 or 1, so told counts the texts that start with the message; it must be 1 even
  // over several traces.
  for (const QString& t : env.ui.shownTexts()) told += t.startsWith(QStringLiteral("Impossibile scrivere le tracce su ondal2.osc"));
  EXPECT_EQ(told, 1);
  EXPECT_TRUE(log().contains("oscilloscopio: ondal2.osc non scritto"));
}

TEST_F(RunFixture, AResetMakesTheStationMeetTheBoardAnew) {
  start();
  poll();
  ASSERT_TRUE(main->runState().boardOn);
  env.ui.expectMessage(QStringLiteral("Verificare che la macchina sia vuota, premere Yes per eseguire la calibrazione."),
                       ModalUi::Answer::Yes);
  main->own<QAction>(QStringLiteral("ResetCentralina1"))->trigger();
  // Right after the reset the board counts as off and the current program is 9999.
  EXPECT_FALSE(main->runState().boardOn);
  EXPECT_EQ(main->runState().currentProgram, 9999);
  EXPECT_TRUE(log().contains("Reset da operatore\r\n"));
  sim([](SimBoard& b) { b.clearReceived(); });
  poll(2);
  // Two polls bring the board back: its lines include Z, and the board is on again.
  EXPECT_TRUE(eventually([](SimBoard& b) { return b.receivedLines().contains("Z"); }))
      << "the reset follows the configuration";
  EXPECT_TRUE(main->runState().boardOn);
}

TEST_F(RunFixture, ClosingTheStationWithATestRunningEndsTheStreamCleanly) {
  start();
  poll();
  env.ui.queueDialog([&](QDialog& d) {
    // The encoder test streams with 'T' while its dialog is open.
    EXPECT_EQ(main->link()->streaming(), 'T');
    main->close();  // the window's close button, with the encoder test open
    // Closing from inside the modal dialog does not close the station while the test is still
    // running.
    EXPECT_FALSE(main->station().closed()) << "the test ends first";
    return int(d.result());
  });
  main->own<QAction>(QStringLiteral("Encoder1"))->trigger();
  QCoreApplication::processEvents();
  // Once events are processed after the dialog returns, the station is closed and ESC has reached
  // the board.
  EXPECT_TRUE(main->station().closed());
  EXPECT_TRUE(eventually([](SimBoard& b) { return b.streaming() == 0; })) << "ESC reached the board";
  // The window is destroyed here, inside the test.
  main.reset();
}
