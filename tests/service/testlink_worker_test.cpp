#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <gtest/gtest.h>

#include "link/cSelvik.h"
#include "service/calibration.h"
#include "service/machinetests.h"
#include "service/oscilloscope.h"
#include "service/servicecommands.h"
#include "support/stationfixture.h"

// The streaming service tests driven as a technician drives them, with the board's work on
// its worker thread as the station runs: a start clicked twice, or a window closed while its
// start is still on its way to the board, never leaves a reader on the line. Once the
// window is gone the board's stream has ended and the status poll talks to the board again.
namespace {

struct ServiceLinkFixture : RunFixture {
  void SetUp() override {
    RunFixture::SetUp();
    startOnWorker();
  }
  // The letter of the test whose reader the link runs (0: none), once every command handed
  // to the worker before is done and its answer has reached the window.
  char linkStreaming() {
    return onBoardSide([](BoardSide& b) { return b.link ? b.link->streaming() : char(0); });
  }
  int linesTaken(const QByteArray& line) {
    int n = 0;
    sim([&](SimBoard& b) { n = static_cast<int>(b.receivedLines().count(line)); });
    return n;
  }
  // Whether the board has taken the line exactly once (it may take it a moment after the
  // link is done with it).
  bool takenOnce(const QByteArray& line) {
    return eventually([&](SimBoard& b) { return b.receivedLines().count(line) == 1; });
  }
  // A technician's double click: a click, then the double click's press and release.
  static void doubleClick(QWidget* w) {
    QTest::mouseClick(w, Qt::LeftButton);
    QTest::mouseDClick(w, Qt::LeftButton);
    QTest::mouseRelease(w, Qt::LeftButton);
  }
  void expectEmptyMachine() {
    env.ui.expectMessage(QStringLiteral("Verificare che la macchina sia vuota, premere Yes per eseguire la calibrazione."),
                         ModalUi::Answer::Yes);
  }
  // The service command of the menu, its window driven by what the test queued; once it is
  // done, the board is back.
  void runService(const char* action) {
    main->own<QAction>(QString::fromLatin1(action))->trigger();
    EXPECT_TRUE(env.ui.allAnswersTaken());
    expectBoardBack();
  }
  // After a test window: no reader on the line, the board's stream ended by ESC, and the
  // status poll asks the board again and finds it on.
  void expectBoardBack() {
    EXPECT_EQ(linkStreaming(), 0) << "no reader left on the line";
    EXPECT_TRUE(eventually([](SimBoard& b) { return b.streaming() == 0; })) << "ESC ended the board's stream";
    sim([](SimBoard& b) { b.clearReceived(); });
    EXPECT_TRUE(waitFor([&] { return linesTaken("A0") > 0 && main->station().snapshot().boardOn; }))
        << "the status poll finds the board again\n" << log().toStdString();
  }
};

}  // namespace

TEST_F(ServiceLinkFixture, ADoubleClickOnIniziaRunsOneCalibrationThatTheDialogShowsAndFineEnds) {
  expectEmptyMachine();
  env.ui.queueDialog([&](QDialog& d) {
    auto& w = static_cast<TCalibrazione_Linee&>(d);
    w.show();
    sim([](SimBoard& b) { b.clearReceived(); });
    doubleClick(w.Button1);
    EXPECT_EQ(linkStreaming(), 'P');
    EXPECT_TRUE(w.model().running) << "the dialog shows the calibration the board runs";
    EXPECT_FALSE(w.Button3->isEnabled());
    EXPECT_TRUE(takenOnce("P200")) << "the board is asked once";
    EXPECT_TRUE(waitFor([&] { return !w.NPass[3]->text().isEmpty(); })) << "the board's passes show";
    QTest::mouseClick(w.Button2, Qt::LeftButton);
    EXPECT_EQ(linkStreaming(), 0) << "Fine ends the calibration";
    EXPECT_FALSE(w.model().running);
    EXPECT_TRUE(w.Button3->isEnabled());
    EXPECT_TRUE(eventually([](SimBoard& b) { return b.streaming() == 0; })) << "the board heard ESC";
    QTest::keyClick(&w, Qt::Key_Escape);
    return d.result();
  });
  runService("Calibrazione1");
}

TEST_F(ServiceLinkFixture, ACalibrationDialogClosedRightAfterIniziaEndsTheCalibrationItStarted) {
  for (const bool salva : {true, false}) {
    SCOPED_TRACE(salva ? "Salva" : "Esc");
    expectEmptyMachine();
    env.ui.queueDialog([&](QDialog& d) {
      auto& w = static_cast<TCalibrazione_Linee&>(d);
      w.show();
      QTest::mouseClick(w.Button1, Qt::LeftButton);
      // Before the board has taken the start: the dialog does not know it runs yet.
      if (salva) QTest::mouseClick(w.Button3, Qt::LeftButton);
      else QTest::keyClick(&w, Qt::Key_Escape);
      EXPECT_FALSE(w.isVisible());
      return d.result();
    });
    runService("Calibrazione1");
    EXPECT_FALSE(main->station().service().calibrationModel().running);
  }
}

TEST_F(ServiceLinkFixture, ADoubleClickOnInizioRunsOneEmptyCupTestWhoseCupsShowAndInizioAgainRestartsIt) {
  expectEmptyMachine();
  env.ui.queueDialog([&](QDialog& d) {
    auto& w = static_cast<TTestTazzeVuote&>(d);
    w.show();
    sim([](SimBoard& b) { b.clearReceived(); });
    doubleClick(w.Button1);
    EXPECT_EQ(linkStreaming(), 'N');
    EXPECT_TRUE(takenOnce("N010")) << "the board is asked once";
    EXPECT_TRUE(waitFor([&] { return !w.Valore[0]->text().isEmpty(); })) << "the cups the board reports show";
    // A new limit, then "Inizio": the report restarts with it.
    w.UpDown1->setFocus();
    QTest::keyClick(w.UpDown1, Qt::Key_Up);
    EXPECT_EQ(w.LimiteGr->text(), QStringLiteral("011"));
    QTest::mouseClick(w.Button1, Qt::LeftButton);
    EXPECT_EQ(linkStreaming(), 'N');
    EXPECT_TRUE(takenOnce("N011"));
    w.Valore[0]->clear();
    EXPECT_TRUE(waitFor([&] { return !w.Valore[0]->text().isEmpty(); })) << "the restarted report shows";
    QTest::keyClick(&w, Qt::Key_Escape);
    return d.result();
  });
  runService("ControlloTazze1");
}

TEST_F(ServiceLinkFixture, DoubleClicksOnCaptureStartAndStopOneCaptureAndAWindowClosedWhileItStartsEndsIt) {
  env.ui.expectMessage(QStringLiteral("Attenzione! nel quadro che segue è possibile alterare il funzionamento della "
                                      "macchina, si vuole proseguire?"),
                       ModalUi::Answer::Yes);
  env.ui.queueDialog([&](QDialog& d) {
    auto& w = static_cast<TTestOscilloscopio&>(d);
    w.show();
    sim([](SimBoard& b) { b.clearReceived(); });
    doubleClick(w.Capture);
    EXPECT_EQ(linkStreaming(), 'O');
    EXPECT_TRUE(takenOnce("O1300")) << "the board is asked once";
    EXPECT_EQ(w.Capture->text(), QStringLiteral("Ferma"));
    doubleClick(w.Capture);
    EXPECT_EQ(linkStreaming(), 0) << "a double click on Ferma starts no new capture";
    EXPECT_TRUE(takenOnce("O1300"));
    EXPECT_EQ(w.Capture->text(), QStringLiteral("cattura"));
    // A capture started, and the window closed before the board has taken it.
    doubleClick(w.Capture);
    QTest::keyClick(&w, Qt::Key_Escape);
    EXPECT_FALSE(w.isVisible());
    return d.result();
  });
  runService("Oscilloscopio1");
  EXPECT_FALSE(main->station().service().oscilloscopeModel().capturing) << "the model shows no capture";
}

TEST_F(ServiceLinkFixture, NoExchangeOfTheWorkerTouchesTheLineWhileATestsReaderOwnsIt) {
  ASSERT_TRUE(onBoardSide([](BoardSide& b) {
    b.state.serviceMode = 3;
    return b.link->StartLineCalibration("200").ok();
  }));
  sim([](SimBoard& b) { b.clearReceived(); });
  const auto kinds = onBoardSide([](BoardSide& b) {
    const auto kind = [](const auto& done) { return done.ok() ? 0 : done.failure().kind; };
    cSelvik& l = *b.link;
    return std::vector<int>{kind(l.QueryFour("Q", cSelvik::kMediumTimeout)), kind(l.QueryFour("R", cSelvik::kMediumTimeout)),
                            kind(l.RequestTareTable("001100", cSelvik::kTarePerCup)),
                            kind(l.CollectReply(cSelvik::kShortTimeout))};
  });
  EXPECT_EQ(kinds, std::vector<int>(4, cSelvik::kLineBusy));
  EXPECT_EQ(linesTaken("Q") + linesTaken("R") + linesTaken("R001100"), 0) << "nothing written while the reader owns the line";
  EXPECT_EQ(linkStreaming(), 'P') << "the reader keeps the line";
  EXPECT_TRUE(onBoardSide([](BoardSide& b) {
    b.state.serviceMode = 0;
    return b.link->StopLineCalibration().ok();
  }));
  expectBoardBack();
}
