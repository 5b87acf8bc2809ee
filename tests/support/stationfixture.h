#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <array>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <unistd.h>

#include "app/tmain.h"
#include "bench/benchutil.h"
#include "db/databaseacc.h"
#include "link/portmap.h"
#include "programs/programbuffer.h"
#include "sampling/maincycle.h"
#include "setup/installation.h"
#include "sim/ptypeer.h"
#include "sim/simboard.h"
#include "support/testenv.h"

// The installation asked for: the operator confirms and types the installer's password;
// the installation dialog itself is queued by the test.
inline void queueInstallerPassword(ModalUi& ui) {
  ui.queueAnswer(ModalUi::Answer::Yes);
  ui.queueDialog([](QDialog& d) {
    auto& p = static_cast<Tpasswd&>(d);
    p.passwd->setText(QStringLiteral("5"));
    p.Entra->click();
    return d.result();
  });
}

// The station's main window against the simulated board on a pseudo-terminal, the board's
// waits on a manual clock. The main cycle is driven tick by tick on the window's thread;
// a test that does not step it asks for the board's worker (`onWorker`) before `start`.
struct RunFixture : ::testing::Test {
  TestEnv env;
  SimBoard* board = nullptr;
  std::unique_ptr<PtyPeer> peer;
  StationEnvironment station{env.workDir, *env.store, env.ui, env.clock, *env.log, {}};
  std::unique_ptr<TDataModule1> data;
  std::unique_ptr<TMain> main;

  void SetUp() override {
    data = std::make_unique<TDataModule1>(TDatabase::parse(QStringLiteral("sqlite:tavikdata.sqlite"), env.workDir));
    ASSERT_TRUE(data->Database1.createTables());
    SimBoard::Settings s;
    s.phaseMs = 0;
    s.fillRate = 0;  // no fruit: the tests set the totals they check
    board = new SimBoard(s);
    peer = std::make_unique<PtyPeer>(std::unique_ptr<SerialDevice>(board));
    ASSERT_TRUE(peer->start());
    ASSERT_TRUE(PortMap::publish(*env.store, 5, peer->devicePath()));
    env.noDevices();
    setKey("porta_com", "5");
  }
  void TearDown() override {
    if (main) {
      main->close();
      if (station.boardOnWorker) waitFor([&] { return main->station().closed(); });
    }
    main.reset();
    // The station never sends a line that breaks the board's layouts.
    if (peer) sim([](SimBoard& b) { EXPECT_EQ(b.protocolErrorTexts().join('\n').toStdString(), ""); });
    peer.reset();
  }

  void setKey(const char* key, const char* value) {
    EXPECT_TRUE(env.store->writeText(QStringLiteral("morvel"), QString::fromLatin1(key), QString::fromLatin1(value)));
  }
  // Starts the station; an archive without a lot in progress says so.
  void start(const QStringList& arguments = {}, bool lotInProgress = false) {
    if (!lotInProgress) env.ui.expectMessage(QStringLiteral("Bolla temporanea non presente!"), ModalUi::Answer::Ok);
    station.arguments = arguments;
    main = std::make_unique<TMain>(station);
    main->show();
    main->timer1()->stop();
  }
  // The board's work on its worker thread, as the station runs for real.
  void onWorker() { station.boardOnWorker = true; }
  // Starts the station with the board's work on its worker and waits until the status poll
  // has found the board.
  void startOnWorker() {
    onWorker();
    start();
    ASSERT_TRUE(waitFor([&] { return main->station().snapshot().boardOn && main->station().snapshot().lastBoardState > 0; }, 15000))
        << log().toStdString();
  }
  // Reads the board's side where it lives: on the worker when the station runs one, the
  // value handed back to the window's thread with the command's end.
  template <typename Read>
  auto onBoardSide(Read read) {
    using Value = decltype(read(std::declval<BoardSide&>()));
    std::optional<Value> got;
    bool done = false;
    main->station().onBoard(QString(), [&](BoardSide& b) { got = read(b); }, [&] { done = true; });
    EXPECT_TRUE(waitFor([&] { return done; })) << "the board's worker never took the read";
    return got.value_or(Value{});
  }
  // Lets the window's thread serve the worker until the check holds, or for a while.
  bool waitFor(const std::function<bool()>& done, int ms = 10000) {
    runWindowLoop(ms, done);
    return done();
  }
  void sim(const std::function<void(SimBoard&)>& f) { peer->with<SimBoard>(f); }
  void poll(int polls = 1) {
    for (int i = 0; i < polls * 12; ++i) main->mainCycle().Timer1Timer();
  }
  // The board takes program n as if chosen at the machine (limits from 100 g in steps of
  // 20 g), and the station follows it.
  void runProgram(int n) {
    sim([n](SimBoard& b) {
      std::array<int, 16> limits{};
      for (int i = 0; i < 16; ++i) limits[i] = 80 + 20 * i;
      b.selectProgram(n, limits);
    });
    poll();
    ASSERT_EQ(main->runState().currentProgram, n);
  }
  // The command lines the board has taken, once it has taken `count` or after a while.
  QList<QByteArray> lines(int atLeast = 0) {
    QList<QByteArray> got;
    for (int i = 0; i < 200; ++i) {
      sim([&](SimBoard& b) { got = b.receivedLines(); });
      if (got.size() >= atLeast) break;
      ::usleep(5000);
    }
    return got;
  }
  // The board works on its own thread: waits (for real, briefly) until the check holds.
  bool eventually(const std::function<bool(SimBoard&)>& check) {
    for (int i = 0; i < 200; ++i) {
      bool done = false;
      sim([&](SimBoard& b) { done = check(b); });
      if (done) return true;
      ::usleep(5000);
    }
    return false;
  }
  // The installation asked for: the operator confirms and types the installer's password;
  // the installation dialog itself is queued by the test.
  void openInstallation() { queueInstallerPassword(env.ui); }
  QByteArray log() const { return env.readFile(QStringLiteral("morvel.log")); }
  QString label(const QString& name) { return main->own<QLabel>(name)->text(); }
  void storeProgram(int n, const QString& description) {
    TTable& t = data->Table1;
    ASSERT_TRUE(t.Open());
    ASSERT_TRUE(t.Insert());
    EXPECT_TRUE(t.FieldByName(QStringLiteral("codiceprog")).SetAsString(program::code(n)));
    EXPECT_TRUE(t.FieldByName(QStringLiteral("descrizione")).SetAsString(description));
    for (int q = 1; q <= 4; ++q)
      for (int b = 1; b <= 16; ++b) EXPECT_TRUE(t.FieldByName(QStringLiteral("pesocal%1q%2").arg(b).arg(q)).SetAsInteger(60 + 20 * b));
    for (int q = 1; q <= 4; ++q)
      for (int c = 1; c <= 15; ++c) EXPECT_TRUE(t.FieldByName(QStringLiteral("nomecal%1q%2").arg(c).arg(q)).SetAsString(QStringLiteral("N%1").arg(c)));
    for (int q = 1; q <= 4; ++q)
      for (int c = 1; c <= 12; ++c)
        EXPECT_TRUE(t.FieldByName(QStringLiteral("uscite%1q%2").arg(c).arg(q)).SetAsString(QString::number(c).rightJustified(2, QLatin1Char('0')) + QStringLiteral("000000")));
    ASSERT_TRUE(t.Post());
    t.Close();
  }
  // Brings the simulated board to work (state 4).
  void working() {
    for (int i = 0; i < 6 && main->runState().status.state != QStringLiteral("4"); ++i) poll();
    ASSERT_EQ(main->runState().status.state, QStringLiteral("4"));
  }
};

// Ticks the main cycle (the display steps of a test) until the check holds, for real.
inline bool ticksUntil(TMain& main, const std::function<bool()>& check) {
  QElapsedTimer t;
  t.start();
  while (t.elapsed() < 5000) {
    main.mainCycle().Timer1Timer();
    QCoreApplication::processEvents();
    if (check()) return true;
    ::usleep(5000);
  }
  return false;
}
