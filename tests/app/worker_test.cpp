#include <QAction>
#include <QCheckBox>
#include <QPushButton>
#include <QLineEdit>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <gtest/gtest.h>

#include "app/tmain.h"
#include "bench/benchutil.h"
#include "db/databaseacc.h"
#include "link/portmap.h"
#include "programs/programs.h"
#include "programs/tlistaprogrammi.h"
#include "sim/ptypeer.h"
#include "sim/simboard.h"
#include "sim/simkestin.h"
#include "setup/installation.h"
#include "reject/errmap.h"
#include "support/stationfixture.h"
#include "support/testenv.h"

namespace {

// The station as it runs for real: the board's exchanges on the worker, real time. The
// window's thread is watched by a 10 ms timer; its worst lateness is the longest the
// window could not paint or take a key. The tests hold it under kStallMs, below the
// shortest wait of the board's protocol (432 ms), so any exchange on the window's thread
// fails them while a busy test machine does not; the 100 ms goal is stall_bench's.
constexpr qint64 kStallMs = 400;
struct WorkerFixture : ::testing::Test {
  TestEnv env;
  SystemClock clock;
  StationEnvironment station{env.workDir, *env.store, env.ui, clock, *env.log, {}, true};
  std::unique_ptr<PtyPeer> peer;
  std::unique_ptr<TMain> main;

  void SetUp() override {
    TDatabase setup(TDatabase::parse(QStringLiteral("sqlite:tavikdata.sqlite"), env.workDir));
    ASSERT_TRUE(setup.createTables());
    SimBoard::Settings s;
    s.phaseMs = 0;
    peer = std::make_unique<PtyPeer>(std::make_unique<SimBoard>(s));
    ASSERT_TRUE(peer->start());
    ASSERT_TRUE(PortMap::publish(*env.store, 5, peer->devicePath()));
    env.noDevices();
    EXPECT_TRUE(env.store->writeText(QStringLiteral("morvel"), QStringLiteral("porta_com"), QStringLiteral("5")));
    env.ui.expectMessage(QStringLiteral("Bolla temporanea non presente!"));
    main = std::make_unique<TMain>(station);
    main->show();
  }
  void TearDown() override {
    if (main) {
      main->close();
      runFor(3000, [&] { return main->station().closed(); });
    }
    main.reset();
    peer->with<SimBoard>([](SimBoard& b) { EXPECT_EQ(b.protocolErrorTexts().join('\n').toStdString(), ""); });
  }
  void sim(const std::function<void(SimBoard&)>& f) { peer->with<SimBoard>(f); }

  qint64 runFor(int ms, const std::function<bool()>& done = {}) { return runWindowLoop(ms, done); }
  QByteArray log() const { return env.readFile(QStringLiteral("morvel.log")); }
};

}  // namespace

TEST_F(WorkerFixture, TheWindowKeepsWorkingWhileTheBoardIsOffAndClosesAtOnce) {
  // The board is identified and initialised by the worker.
  runFor(8000, [&] { return main->panelText(3).startsWith(QLatin1Char('1')) || main->panelText(3).startsWith(QLatin1Char('4')); });
  ASSERT_TRUE(main->station().snapshot().boardOn) << log().toStdString();
  EXPECT_TRUE(log().contains("init Dravo board\r\n"));

  // Switched off: every poll now waits about 10 s for echoes that never come.
  sim([](SimBoard& b) { b.powerOff(); });
  const qint64 worst = runFor(3000);
  EXPECT_LT(worst, kStallMs) << "the window's thread stalled for " << worst << " ms";

  // Closing does not wait for the board.
  QElapsedTimer closing;
  closing.start();
  main->close();
  runFor(5000, [&] { return main->station().closed(); });
  EXPECT_TRUE(main->station().closed());
  EXPECT_LT(closing.elapsed(), 2000);
  EXPECT_TRUE(log().endsWith("Stop Pilto\r\n")) << log().toStdString();
  EXPECT_EQ(main->link(), nullptr);
}

TEST_F(WorkerFixture, ABoardSilentDuringATransferOrSlowNeverStallsTheWindow) {
  {
    // A program in the archive, stored as another program would.
    TDataModule1 dm(TDatabase::parse(QStringLiteral("sqlite:tavikdata.sqlite"), env.workDir));
    TTable& t = dm.Table1;
    ASSERT_TRUE(t.Open());
    ASSERT_TRUE(t.Insert());
    EXPECT_TRUE(t.FieldByName(QStringLiteral("codiceprog")).SetAsString(QStringLiteral("04")));
    EXPECT_TRUE(t.FieldByName(QStringLiteral("descrizione")).SetAsString(QStringLiteral("Susine")));
    for (int b = 1; b <= 16; ++b) EXPECT_TRUE(t.FieldByName(QStringLiteral("pesocal%1q1").arg(b)).SetAsInteger(50 + 10 * b));
    for (int c = 1; c <= 15; ++c) EXPECT_TRUE(t.FieldByName(QStringLiteral("nomecal%1q1").arg(c)).SetAsString(QStringLiteral("S%1").arg(c)));
    for (int c = 1; c <= 12; ++c) EXPECT_TRUE(t.FieldByName(QStringLiteral("uscite%1q1").arg(c)).SetAsString(QStringLiteral("01020304")));
    ASSERT_TRUE(t.Post());
  }
  runFor(8000, [&] { return main->station().snapshot().boardOn && main->station().snapshot().lastBoardState > 0; });
  ASSERT_TRUE(main->station().snapshot().boardOn);

  // A slow board: every character takes 20 ms (its status still comes within 432 ms).
  sim([](SimBoard& b) { b.faults.slowCharMs = 20; });
  EXPECT_LT(runFor(2000), kStallMs);
  // F1 on the slow board: handed to the worker; the window says so and waits for it.
  main->FormKeyDown(Qt::Key_F1);
  EXPECT_EQ(main->commandText(), QStringLiteral("Lettura dei totali"));
  EXPECT_FALSE(main->own<QAction>(QStringLiteral("Totali1"))->isEnabled());
  EXPECT_EQ(main->cursor().shape(), Qt::WaitCursor);
  EXPECT_LT(runFor(1000), kStallMs);
  sim([](SimBoard& b) { b.faults = {}; });
  runFor(20000, [&] { return main->commandText().isEmpty(); });
  EXPECT_TRUE(main->own<QAction>(QStringLiteral("Totali1"))->isEnabled()) << "enabled again when done";
  EXPECT_NE(main->cursor().shape(), Qt::WaitCursor);

  // F2 hands the load to the worker; the board goes silent while the lines go out.
  env.ui.queueDialog([](QDialog& d) {
    static_cast<TListaProgrammi&>(d).choose(0);
    return d.result();
  });
  main->FormKeyDown(Qt::Key_F2);
  runFor(5000, [&] {
    int lines = 0;
    sim([&](SimBoard& b) { lines = static_cast<int>(b.programLines().size()); });
    return lines >= 10;
  });
  sim([](SimBoard& b) { b.powerOff(); });
  EXPECT_LT(runFor(2500), kStallMs) << "a line without its echo waits on the worker, not on the window";

  QElapsedTimer closing;
  closing.start();
  main->close();
  runFor(5000, [&] { return main->station().closed(); });
  EXPECT_LT(closing.elapsed(), 2000);
  EXPECT_TRUE(log().endsWith("Stop Pilto\r\n")) << log().toStdString();
}

TEST_F(WorkerFixture, TheRejectUnitReachesTheWindowInTheSnapshotWhileTheInstallationMakesItsLinkAnew) {
  // A reject unit reporting an error, on its own line.
  PtyPeer rejectPeer{std::make_unique<SimKestin>()};
  ASSERT_TRUE(rejectPeer.start());
  rejectPeer.with<SimKestin>([](SimKestin& k) {
    k.settings.state = 4;
    k.faults.errorCode = 13;
  });
  main->close();
  runFor(3000, [&] { return main->station().closed(); });
  main.reset();
  ASSERT_TRUE(PortMap::publish(*env.store, 6, rejectPeer.devicePath()));
  EXPECT_TRUE(env.store->writeText(QStringLiteral("morvel"), QStringLiteral("porta_scarti"), QStringLiteral("6")));
  EXPECT_TRUE(env.store->writeText(QStringLiteral("morvel"), QStringLiteral("porta_aux"), QStringLiteral("0")));
  env.ui.expectMessage(QStringLiteral("Bolla temporanea non presente!"));
  main = std::make_unique<TMain>(station);
  main->show();
  runFor(10000, [&] { return main->station().snapshot().reject.errors[13]; });
  ASSERT_TRUE(main->station().snapshot().reject.errors[13]) << log().toStdString();
  const quint64 before = main->station().snapshot().reject.identity;

  // "Salva" in the installation: the worker makes the links anew while the window goes on
  // showing the error map from the snapshot, never from the worker's link.
  queueInstallerPassword(env.ui);
  env.ui.queueDialog([&](QDialog& d) {
    static_cast<TInstallazione&>(d).Button1->click();
    return d.result();
  });
  main->own<QAction>(QStringLiteral("Impostazione1"))->trigger();
  int shown = 0;
  for (int i = 0; i < 20; ++i) {
    env.ui.queueDialog([&](QDialog& d) {
      auto* box = d.findChild<QCheckBox*>(QStringLiteral("CheckBox9"));
      if (box && box->isChecked()) ++shown;
      return int(QDialog::Accepted);
    });
    main->own<QAction>(QStringLiteral("MappaerroriKestin1"))->trigger();
    runFor(20);
  }
  EXPECT_GT(shown, 0);
  runFor(10000, [&] {
    const BoardSnapshot s = main->station().snapshot();
    return s.reject.identity != before && s.reject.errors[13];
  });
  const BoardSnapshot after = main->station().snapshot();
  EXPECT_TRUE(after.reject.present);
  EXPECT_NE(after.reject.identity, before) << "a new link";
  EXPECT_TRUE(after.reject.errors[13]) << "the new link's errors reach the window";
  main->close();
  runFor(3000, [&] { return main->station().closed(); });
  main.reset();
}

TEST_F(WorkerFixture, AWindowDestroyedWhileTheWorkerWaitsEndsTheWorkerAndLeavesNoCallBehind) {
  runFor(8000, [&] { return main->station().snapshot().boardOn; });
  ASSERT_TRUE(main->station().snapshot().boardOn);
  // The board goes silent: the worker is inside a wait of seconds, its calls queued.
  sim([](SimBoard& b) { b.powerOff(); });
  runFor(600);
  main->FormKeyDown(Qt::Key_F1);
  main->close();  // the worker is told to stop; the window stays until it has
  main.reset();   // and is destroyed at once
  // Whatever the worker had queued for the window went with the station, and the worker
  // let the board's line go: a new station takes it and hears the board.
  runFor(300);
  sim([](SimBoard& b) { b.powerOn(0); });
  env.ui.expectMessage(QStringLiteral("Bolla temporanea non presente!"));
  main = std::make_unique<TMain>(station);
  main->show();
  runFor(10000, [&] { return main->station().snapshot().boardOn; });
  EXPECT_TRUE(main->station().snapshot().boardOn) << log().toStdString();
}
