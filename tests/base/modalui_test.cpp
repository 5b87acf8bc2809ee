/*
 * Exercises ModalUi, through which the tests drive message boxes, file choosers, dialogs and
 * beeps, in three modes. Scripted (env.ui) answers from a queue and records what it shows.
 * Unattended answers affirmatively and writes the text to the event log. Interactive shows real
 * boxes through a MessageBoxScreen. In the thread tests a worker asks for a box while the main
 * thread pumps events through serveUntil, so the box appears on the window's thread while the
 * worker blocks for its answer. A process-wide handler decides what happens when a scripted
 * message was not expected.
 */
#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QThread>
#include <QTimer>
#include <atomic>
#include <gtest/gtest.h>
#include <thread>

#include "base/modalscreen.h"
#include "support/testenv.h"

TEST(ModalUi, ScriptedAnswersAreTakenInOrderAndEverythingShownIsRecorded) {
  TestEnv env;
  // A queued answer goes to the next message whatever its text. expectMessage also ties the answer
  // to a text; when no answer is given, an Information box yields Ok.
  env.ui.queueAnswer(ModalUi::Answer::No);
  EXPECT_EQ(env.ui.message(QStringLiteral("Cancellare?"), ModalUi::Icon::Question, ModalUi::Buttons::YesNo),
            ModalUi::Answer::No);
  env.ui.expectMessage(QStringLiteral("Ancora?"), ModalUi::Answer::Yes);
  EXPECT_EQ(env.ui.message(QStringLiteral("Ancora?"), ModalUi::Icon::Question, ModalUi::Buttons::YesNo),
            ModalUi::Answer::Yes);
  env.ui.expectMessage(QStringLiteral("Fatto"));
  EXPECT_EQ(env.ui.message(QStringLiteral("Fatto"), ModalUi::Icon::Information), ModalUi::Answer::Ok);
  EXPECT_TRUE(env.ui.allAnswersTaken());
  // shown() keeps every message in order, whether it was queued or expected.
  ASSERT_EQ(env.ui.shown().size(), 3);
  EXPECT_EQ(env.ui.shown()[0].icon, ModalUi::Icon::Question);
  EXPECT_EQ(env.ui.shownTexts().last(), QStringLiteral("Fatto"));

  env.ui.queueFile(QStringLiteral("/tmp/x"));
  EXPECT_EQ(env.ui.saveFileName({}).value_or(QString()), QStringLiteral("/tmp/x"));
  // With no file queued the chooser returns nullopt, the same result as a user who cancels.
  EXPECT_FALSE(env.ui.openFileName({}).has_value());  // nothing queued: cancelled

  QDialog dialog;
  dialog.setWindowTitle(QStringLiteral("Password"));
  // The queued function stands in for the user. It gets the real dialog, so what it does stays
  // visible afterwards, and its return value becomes the result of exec.
  env.ui.queueDialog([](QDialog& d) {
    d.setProperty("filled", true);
    return int(QDialog::Rejected);
  });
  EXPECT_EQ(env.ui.exec(dialog), QDialog::Rejected);
  EXPECT_TRUE(dialog.property("filled").toBool());
  env.ui.beep();
  EXPECT_EQ(env.ui.beepCount(), 1);
}

TEST(ModalUi, UnattendedAnswersAffirmativelyAndLogsTheText) {
  TestEnv env;
  ModalUi ui(ModalUi::Mode::Unattended);
  ui.setEventLog(env.log.get());
  EXPECT_EQ(ui.message(QStringLiteral("Bolla temporanea non presente!"), ModalUi::Icon::Information),
            ModalUi::Answer::Ok);
  EXPECT_EQ(ui.message(QStringLiteral("Uscire?"), ModalUi::Icon::Question, ModalUi::Buttons::YesNoCancel),
            ModalUi::Answer::Yes);
  // The station folder "c:\\" is mapped to the home folder, as localFolder does, and the suggested
  // name "a" is joined to it.
  const auto file = ui.saveFileName({QStringLiteral("Salva"), QStringLiteral("c:\\"), QStringLiteral("a"), {}, {}});
  ASSERT_TRUE(file.has_value());
  EXPECT_EQ(*file, QDir(QDir::homePath()).filePath(QStringLiteral("a")));
  QDialog dialog;
  EXPECT_EQ(ui.exec(dialog), QDialog::Accepted);
  const QByteArray log = env.readFile(QStringLiteral("morvel.log"));
  // Each unattended text is logged with a CR LF after it.
  EXPECT_TRUE(log.contains("Bolla temporanea non presente!\r\n"));
  EXPECT_TRUE(log.contains("Uscire?\r\n"));
}

TEST(ModalUi, StationFoldersMapToThisMachine) {
  // A drive letter, with or without a backslash, becomes the home folder; a Unix path is kept as
  // it is.
  EXPECT_EQ(ModalUi::localFolder(QStringLiteral("c:\\")), QDir::homePath());
  EXPECT_EQ(ModalUi::localFolder(QStringLiteral("D:")), QDir::homePath());
  EXPECT_EQ(ModalUi::localFolder(QStringLiteral("/media/usb")), QStringLiteral("/media/usb"));
}

TEST(ModalUi, AMessageATestDidNotExpectFailsItNamingTheText) {
  // The tests' own handler is set aside for a recording one, so this test can look at
  // what a test that meets an unexpected box would be told.
  QStringList told;
  // The handler is process-wide. It is put back to a failing one before the checks, or later tests
  // would record unexpected boxes silently.
  ModalUi::setUnexpectedMessageHandler([&](const QString& what) { told << what; });
  TestEnv env;
  EXPECT_EQ(env.ui.message(QStringLiteral("Azzerare?"), ModalUi::Icon::Question, ModalUi::Buttons::YesNo),
            ModalUi::Answer::Yes)
      << "the run goes on with the affirmative answer";
  env.ui.expectMessage(QStringLiteral("Fatto"));
  // A text other than the expected one is reported as a mismatch; the call still returns, and its
  // result is ignored here.
  env.ui.message(QStringLiteral("Errore"), ModalUi::Icon::Error);
  ModalUi::setUnexpectedMessageHandler(
      [](const QString& what) { ADD_FAILURE() << "scripted modal UI: " << what.toStdString(); });
  EXPECT_EQ(told, (QStringList{QStringLiteral("unexpected message \"Azzerare?\""),
                               QStringLiteral("message \"Errore\" where \"Fatto\" was expected")}));
}

namespace {
// Serves the window's thread until the worker has its answer; one that never comes within
// 5 s fails the test, and its box is closed so the worker can end.
void serveUntil(ModalUi& ui, const std::atomic<int>& answer) {
  // The loop works in 20 ms slices, so the worker's request is picked up quickly and the 5 s limit
  // is checked often.
  QElapsedTimer t;
  t.start();
  while (answer.load() < 0 && t.elapsed() < 5000) QApplication::processEvents(QEventLoop::AllEvents, 20);
  if (answer.load() >= 0) return;
  ADD_FAILURE() << "no answer within 5 s";
  // closeBoxes ends the box on screen so that the worker's call returns. The wait after it has no
  // limit, because without that return worker.join would hang.
  ui.closeBoxes();
  while (answer.load() < 0) QApplication::processEvents(QEventLoop::AllEvents, 20);
}
}  // namespace

TEST(ModalUi, ABoxAskedForFromAnotherThreadIsShownOnTheWindowsThread) {
  TestEnv env;
  ModalUi ui(ModalUi::Mode::Interactive, std::make_unique<MessageBoxScreen>());
  // -1 means no answer yet; serveUntil takes any value from 0 up as an answer.
  std::atomic<int> answer{-1};
  std::atomic<bool> askedOnWindowThread{false};
  std::thread worker([&] {
    answer = static_cast<int>(ui.message(QStringLiteral("Azzerare?"), ModalUi::Icon::Question, ModalUi::Buttons::YesNo));
  });
  // The window's thread shows the box and keeps running its timers while it is up.
  int beats = 0;
  QTimer beat;
  QObject::connect(&beat, &QTimer::timeout, [&] {
    ++beats;
    // Waiting for more than five beats proves the timer kept firing while the modal box was up,
    // before No is clicked.
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); box && beats > 5) {
      // The timer runs on the main thread, so this compares the box's thread with the window's
      // thread, not with the worker's.
      askedOnWindowThread = box->thread() == QThread::currentThread();
      EXPECT_EQ(box->text(), QStringLiteral("Azzerare?"));
      box->button(QMessageBox::No)->click();
    }
  });
  beat.start(10);
  // The worker's request reaches the main thread only through its event loop, so the main thread
  // must keep pumping events until the answer arrives.
  serveUntil(ui, answer);
  worker.join();
  beat.stop();
  EXPECT_EQ(answer.load(), static_cast<int>(ModalUi::Answer::No));
  EXPECT_TRUE(askedOnWindowThread.load());
  EXPECT_GT(beats, 5) << "the window's timers ran while the worker waited for the answer";

  // Unattended and scripted answer on the asking thread.
  ModalUi unattended(ModalUi::Mode::Unattended);
  unattended.setEventLog(env.log.get());
  env.ui.expectMessage(QStringLiteral("Fatto"));
  // Unattended and scripted answers are given on the worker itself; the main thread only joins and
  // pumps no events.
  std::thread other([&] {
    EXPECT_EQ(unattended.message(QStringLiteral("Pronto?"), ModalUi::Icon::Question, ModalUi::Buttons::YesNo),
              ModalUi::Answer::Yes);
    EXPECT_EQ(env.ui.message(QStringLiteral("Fatto"), ModalUi::Icon::Information), ModalUi::Answer::Ok);
  });
  other.join();
  // An unattended message is logged with the prefix "unattended: ".
  EXPECT_TRUE(env.readFile(QStringLiteral("morvel.log")).contains("unattended: Pronto?"));

  // A closing station closes the box that is up and answers the next ones at once. (The
  // box runs its own loop: a timer, as the close request would, finds it there.)
  ModalUi closingUi(ModalUi::Mode::Interactive, std::make_unique<MessageBoxScreen>());
  std::atomic<int> late{-1};
  QTimer closer;
  QObject::connect(&closer, &QTimer::timeout, [&] {
    // closeBoxes is called only while a message box is the active modal widget, so the close
    // reaches it inside its own loop.
    if (qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) closingUi.closeBoxes();
  });
  closer.start(20);
  std::thread closing([&] {
    late = static_cast<int>(closingUi.message(QStringLiteral("Ancora?"), ModalUi::Icon::Question, ModalUi::Buttons::YesNo));
  });
  serveUntil(closingUi, late);
  closing.join();
  closer.stop();
  // A box that was closed counts as No.
  EXPECT_EQ(late.load(), static_cast<int>(ModalUi::Answer::No));
  // After closing, later questions get the same No at once, on the calling thread and without a
  // box.
  EXPECT_EQ(closingUi.message(QStringLiteral("Dopo?"), ModalUi::Icon::Question, ModalUi::Buttons::YesNo),
            ModalUi::Answer::No);
}
