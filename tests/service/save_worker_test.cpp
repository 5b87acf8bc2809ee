/*
 * Runs the station with the board worked on its worker thread, and drives the calibration,
 * oscilloscope, program parameter and installation commands while the configuration store cannot
 * be written, because a folder stands where the store writes its new file. Each test queues the
 * modal answers and dialog scripts and then triggers a menu action. It checks that the refusal is
 * shown exactly once and that the configuration in force and the record file stay as they were.
 * After letting the worker run through several clock ticks, it checks that the simulated board
 * took no factor or configuration line.
 */
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QSpinBox>
#include <QTest>
#include <gtest/gtest.h>

#include "service/calibration.h"
#include "service/oscilloscope.h"
#include "support/stationfixture.h"

// The service and setup commands that store the configuration, with the board's work on
// its worker thread as the station runs: a configuration the store refuses is told, and
// neither the board nor the station goes on with what was not stored.
namespace {

struct SaveFixture : RunFixture {
  void SetUp() override {
    RunFixture::SetUp();
    // Every test here starts with the board handled on the worker thread, after the base setup.
    startOnWorker();
  }
  void TearDown() override {
    // The blocking folder is removed before the base teardown, so a test that stops early after
    // refuseStore does not leave it behind.
    allowStore();
    RunFixture::TearDown();
  }
  // The store cannot be written from now on: a folder stands where its new file goes.
  void refuseStore() { ASSERT_TRUE(QDir().mkpath(env.store->temporaryPath())); }
  // removeRecursively also returns true when the folder is absent, so teardown calls it whether or
  // not the store was refused.
  void allowStore() { QDir(env.store->temporaryPath()).removeRecursively(); }
  // The message the refused save tells, answered OK; checked once the command is done.
  void expectRefusal() { env.ui.queueAnswer(ModalUi::Answer::Ok); }
  void checkRefusalTold(qsizetype shownBefore) {
    // Only the texts shown since shownBefore count. QStringList::filter matches the prefix
    // anywhere in a text, and exactly one match is required; on failure all those texts are
    // printed.
    const QStringList texts = env.ui.shownTexts().mid(shownBefore);
    const QString prefix = QStringLiteral("Impossibile scrivere %1: ").arg(env.store->path());
    EXPECT_EQ(texts.filter(prefix).size(), 1) << texts.join('\n').toStdString();
  }
  // Lines the board took, once the worker had time for every pending request.
  QList<QByteArray> boardLinesAfterTicks() {
    // Six rounds of 150 ms of window loop, each followed by 200 ms on the test clock, give the
    // worker 1200 ms of test time before the board's lines are read.
    for (int i = 0; i < 6; ++i) {
      runWindowLoop(150);
      env.clock.advance(200);
    }
    QList<QByteArray> lines;
    sim([&](SimBoard& b) { lines = b.receivedLines(); });
    return lines;
  }
  // Board lines are told apart by their first character: the tests look for '(' carrying factors
  // and 'C' carrying a configuration.
  static bool anyStartsWith(const QList<QByteArray>& lines, char c) {
    return std::any_of(lines.begin(), lines.end(), [c](const QByteArray& l) { return l.startsWith(c); });
  }
  // The line calibration, closed with "Salva" and the given factors.
  void calibrate(const std::array<QString, 4>& factors, bool refused) {
    env.ui.expectMessage(QStringLiteral("Verificare che la macchina sia vuota, premere Yes per eseguire la calibrazione."),
                         ModalUi::Answer::Yes);
    // When the save is to be refused, an OK for the refusal message is queued too, so
    // allAnswersTaken shows whether that message came up.
    if (refused) expectRefusal();
    env.ui.queueDialog([factors](QDialog& d) {
      auto& w = static_cast<TCalibrazione_Linee&>(d);
      w.show();
      // The factors go straight into the dialog's model rather than its fields, and Button3 closes
      // the dialog as Salva.
      for (int i = 0; i < 4; ++i) w.model().kappa[i] = factors[i];
      QTest::mouseClick(w.Button3, Qt::LeftButton);
      return d.result();
    });
    main->own<QAction>(QStringLiteral("Calibrazione1"))->trigger();
  }
};

}  // namespace

TEST_F(SaveFixture, ACalibrationThatCannotBeStoredSendsTheBoardNoFactors) {
  // The record file's bytes are kept from before the command so the refused save can be shown to
  // leave them untouched.
  const QByteArray record = env.readFile(QStringLiteral("c31.cfg"));
  refuseStore();
  // The board's lines are cleared first, so only lines sent after the refused command are checked.
  sim([](SimBoard& b) { b.clearReceived(); });
  const qsizetype shown = env.ui.shown().size();
  calibrate({QStringLiteral(" 985"), QStringLiteral("1000"), QStringLiteral("1010"), QStringLiteral(" 995")}, true);
  EXPECT_TRUE(env.ui.allAnswersTaken());
  checkRefusalTold(shown);
  EXPECT_EQ(main->configuration().config().kpeso[0], 1000) << "the factors in force stay";
  EXPECT_EQ(env.readFile(QStringLiteral("c31.cfg")), record);
  const QList<QByteArray> lines = boardLinesAfterTicks();
  EXPECT_FALSE(anyStartsWith(lines, '(')) << "no factors that were not stored";
  EXPECT_FALSE(anyStartsWith(lines, 'C')) << "nor a configuration";

  // Stored, the same factors go to the board.
  allowStore();
  // The same four factors again, now with the store writable and no refusal expected.
  calibrate({QStringLiteral(" 985"), QStringLiteral("1000"), QStringLiteral("1010"), QStringLiteral(" 995")}, false);
  EXPECT_EQ(main->configuration().config().kpeso[0], 985);
  // Each wait round moves the clock 200 ms. The factors ' 985', '1000', '1010', ' 995' reach the
  // board zero-padded in one line, as (0985100010100995.
  EXPECT_TRUE(waitFor([&] {
    env.clock.advance(200);
    bool sent = false;
    sim([&](SimBoard& b) { sent = b.receivedLines().contains("(0985100010100995"); });
    return sent;
  })) << log().toStdString();
}

// The oscilloscope script sets the phase to 10 and a reading window of 25 to 75 on the first line,
// then presses Aggiorna, whose save is refused.
TEST_F(SaveFixture, AnOscilloscopePhaseThatCannotBeStoredIsNotSent) {
  const QString question = QStringLiteral(
      "Attenzione! nel quadro che segue è possibile alterare il funzionamento della macchina, si vuole proseguire?");
  refuseStore();
  env.ui.expectMessage(question, ModalUi::Answer::Yes);
  env.ui.queueDialog([](QDialog& d) {
    auto& w = static_cast<TTestOscilloscopio&>(d);
    w.show();
    w.UpDown3->setValue(10);
    w.Inizio[0]->setText(QStringLiteral("25"));
    w.Fine[0]->setText(QStringLiteral("75"));
    w.Update->click();
    return d.result();
  });
  const qsizetype shown = env.ui.shown().size();
  expectRefusal();
  sim([](SimBoard& b) { b.clearReceived(); });
  main->own<QAction>(QStringLiteral("Oscilloscopio1"))->trigger();
  // A second opening would need a second queued dialog, so every answer being taken shows the
  // window did not come back.
  EXPECT_TRUE(env.ui.allAnswersTaken()) << "the window is not opened again after a refused save";
  checkRefusalTold(shown);
  const MachineConfig& c = main->configuration().config();
  EXPECT_EQ(c.zeroencoder, 0) << "the phase in force stays";
  // The first window start stays at the default of a fresh MachineConfig.
  EXPECT_EQ(c.inenc[0], MachineConfig().inenc[0]);
  EXPECT_FALSE(anyStartsWith(boardLinesAfterTicks(), 'C')) << "the board is not configured with a phase not stored";
}

// A Down key on the copies field and 12 in the fourth limit are confirmed with Button1. Because
// the store refuses them, the copies stay 1, that limit stays 0 and the configuration line keeps
// its length of 106.
TEST_F(SaveFixture, ProgramParametersThatCannotBeStoredStayAsTheyWere) {
  refuseStore();
  env.ui.queueDialog([](QDialog& d) {
    auto& w = static_cast<TParProg&>(d);
    w.show();
    w.NumCopie->setFocus();
    QTest::keyClick(w.NumCopie, Qt::Key_Down);
    w.UpDownQ[3]->setValue(12);
    QTest::mouseClick(w.Button1, Qt::LeftButton);
    return d.result();
  });
  const qsizetype shown = env.ui.shown().size();
  expectRefusal();
  main->own<QAction>(QStringLiteral("Programma2"))->trigger();
  EXPECT_TRUE(env.ui.allAnswersTaken());
  checkRefusalTold(shown);
  const MachineConfig& c = main->configuration().config();
  EXPECT_EQ(c.ncopie, 1) << "the parameters in force stay";
  EXPECT_EQ(c.limpercq[3], 0);
  EXPECT_EQ(main->configuration().configurationLine().size(), 106) << "the line in force keeps its suffix";
}

TEST_F(SaveFixture, AnInstallationThatCannotBeStoredLeavesTheLinksAndTheStationAsTheyWere) {
  const QByteArray record = env.readFile(QStringLiteral("c31.cfg"));
  // The stored cup count is read with '-' as the default, so the comparison also holds when the
  // entry is absent.
  const QString storedCups = env.store->readText(QStringLiteral("morvel"), QStringLiteral("numtazze"), QStringLiteral("-"));
  const int program = main->station().snapshot().currentProgram;
  refuseStore();
  openInstallation();
  env.ui.queueDialog([](QDialog& d) {
    auto& w = static_cast<TInstallazione&>(d);
    w.show();
    // The whole field is selected first, so the typed 120 replaces its content instead of being
    // added to it.
    w.NumTazze1->selectAll();
    QTest::keyClicks(w.NumTazze1, QStringLiteral("120"));
    QTest::mouseClick(w.Button1, Qt::LeftButton);
    return d.result();
  });
  const qsizetype shown = env.ui.shown().size();
  expectRefusal();
  sim([](SimBoard& b) { b.clearReceived(); });
  main->own<QAction>(QStringLiteral("Impostazione1"))->trigger();
  EXPECT_TRUE(env.ui.allAnswersTaken());
  checkRefusalTold(shown);
  // The typed 120 does not take effect; the count in force stays 100.
  EXPECT_EQ(main->configuration().config().numtazze, 100) << "the configuration in force is the stored one";
  EXPECT_EQ(env.store->readText(QStringLiteral("morvel"), QStringLiteral("numtazze"), QStringLiteral("-")), storedCups);
  EXPECT_EQ(env.readFile(QStringLiteral("c31.cfg")), record) << "the record file is put back";
  const QList<QByteArray> lines = boardLinesAfterTicks();
  EXPECT_FALSE(anyStartsWith(lines, 'C')) << "the board is not configured anew";
  EXPECT_FALSE(lines.contains("Z")) << "nor reset";
  // Besides no configuration line, neither Z nor >0 may reach the board.
  EXPECT_FALSE(lines.contains(">0")) << "nor identified again: its link was not made anew";
  const BoardSnapshot after = main->station().snapshot();
  // The station keeps the board on and the same current program as before the command.
  EXPECT_TRUE(after.boardOn);
  EXPECT_EQ(after.currentProgram, program);
  EXPECT_FALSE(log().contains("installazione:")) << log().toStdString();
}
