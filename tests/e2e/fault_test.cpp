#include "e2e/machinerun.h"

#include <QRegularExpression>
#include <cstdio>

using namespace e2e;

// What the world does to a running station: the board's line pulled out and plugged in
// again, a board that floods the line, a board whose state bounces, a print server that
// hangs. Each runs a lot of the simulated machine through the real station and checks the
// lot that reaches the archive against what the board counted.
namespace {

struct Fault : MachineRun {
  // A lot under way on program 3; the close starts a second after the end of the lot (the
  // reject unit's second time 0).
  void startLot(const QStringList& stationOptions = {}) {
    startSim(ownPrintServer() + QStringList{QStringLiteral("--reject-port"), QStringLiteral("3"),
                                            QStringLiteral("--scanner-port"), QStringLiteral("0")});
    command("scarti times 120 0");
    startStation(QStringList{QStringLiteral("--demo")} + stationOptions);
    ASSERT_TRUE(waitFor([&] { return log().contains("init Dravo board\r\n"); }, 60000)) << log().toStdString();
    command("program 3");
    ASSERT_TRUE(waitFor([&] { return log().contains("update program  vis 3\r\n"); }, 30000)) << log().toStdString();
  }
  // The simulator's answer to a command: the first line of its output from now on that
  // starts with `answer`.
  QByteArray ask(const QByteArray& line, const QByteArray& answer) {
    simSaid({});
    const qsizetype from = simOut.size();
    command(line);
    QByteArray found;
    waitFor([&] {
      simSaid({});
      const qsizetype at = simOut.indexOf(answer, from);
      if (at < 0) return false;
      const qsizetype end = simOut.indexOf('\n', at);
      if (end < 0) return false;
      found = simOut.mid(at, end - at);
      return true;
    }, 10000);
    return found;
  }
  bool simSaid(const QByteArray& text) {
    sim.waitForReadyRead(20);
    simOut += sim.readAllStandardOutput();
    return simOut.contains(text);
  }
  // The grams the board has graded in the lot (all its lines).
  qint64 boardTotal() { return boardSays(QStringLiteral("total")); }
  // A figure of the simulator's status line.
  qint64 boardSays(const QString& figure) {
    const QByteArray status = ask("status", "power=");
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral(" %1=(\\d+)").arg(figure)).match(QString::fromLatin1(status));
    EXPECT_TRUE(m.hasMatch()) << status.toStdString();
    return m.captured(1).toLongLong();
  }
  // The grams of every class and quality of a stored lot.
  qint64 storedTotal(int lot) {
    QStringList cells;
    for (int q = 1; q <= 4; ++q)
      for (int c = 1; c <= 15; ++c) cells << QStringLiteral("tot%1q%2").arg(c).arg(q);
    return sql(QStringLiteral("SELECT %1 FROM bolle WHERE num = %2").arg(cells.join(QLatin1Char('+'))).arg(lot)).toLongLong();
  }
  // Ends the lot at the board; the close has run once it zeroed the board and its record
  // is gone.
  qint64 endLotAndWaitForTheClose() {
    command("end-lot");
    const qint64 total = boardTotal();
    EXPECT_GT(total, 0) << "the lot had fruit";
    const int zeroed = static_cast<int>(traced().count("\nv1"));
    EXPECT_TRUE(waitFor([&] {
      return traced().count("\nv1") > zeroed && sql(QStringLiteral("SELECT COUNT(*) FROM chiusure")).toInt() == 0 &&
             sql(QStringLiteral("SELECT COUNT(*) FROM bolle")).toInt() > 0;
    }, 60000)) << log().toStdString();
    return total;
  }
  qint64 polls() const { return traced().count("\nA"); }
  QStringList exported() const { return QDir(work + QStringLiteral("/c/camp")).entryList({QStringLiteral("*.txt")}, QDir::Files); }

  QByteArray simOut;
};

}  // namespace

// A USB adapter pulled out in the middle of a lot and plugged in again: its terminal comes
// back under another device name, published under the same COM number.
TEST_F(Fault, TheBoardsLineUnpluggedMidLotIsTakenUpAgainAndTheLotClosesWhole) {
  startLot();
  QThread::msleep(1500);  // fruit
  const QByteArray unplugged = ask("replug 1500", "ok: board line unplugged");
  ASSERT_FALSE(unplugged.isEmpty()) << simOut.toStdString();
  ASSERT_TRUE(waitFor([&] { return log().contains("linea centralina persa"); }, 10000)) << log().toStdString();
  ASSERT_TRUE(waitFor([&] { return simSaid("controller board back on COM1"); }, 10000)) << simOut.toStdString();
  QElapsedTimer back;
  back.start();
  const qint64 before = polls();
  // Polled again within seconds, and working again.
  ASSERT_TRUE(waitFor([&] { return polls() >= before + 2; }, 8000)) << log().toStdString();
  EXPECT_LT(back.elapsed(), 8000);
  EXPECT_TRUE(log().contains("linea centralina riaperta: COM1")) << log().toStdString();
  QThread::msleep(1000);  // more fruit on the same lot

  const qint64 total = endLotAndWaitForTheClose();
  QThread::msleep(2000);  // nothing more comes
  stopStation();
  EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM bolle")).toInt(), 1) << log().toStdString();
  EXPECT_EQ(storedTotal(1), total) << "the lot holds the grams before and after the replug";
  EXPECT_EQ(traced().count("\nv1"), 1);
  EXPECT_EQ(exported().size(), 1);
}

// A board that sends bytes of its own without end. The window keeps its pace, the station's
// memory does not follow the flood, and when it stops the lot goes on and closes whole.
struct Flood : Fault, ::testing::WithParamInterface<const char*> {};

TEST_P(Flood, TheWindowKeepsItsPaceMemoryStaysFlatAndTheLotClosesWhole) {
  // The sanitizer's own quarantine of freed memory is kept small: what grows is the station's.
  env.insert(QStringLiteral("ASAN_OPTIONS"), env.value(QStringLiteral("ASAN_OPTIONS")) +
                                                 QStringLiteral(":quarantine_size_mb=1:thread_local_quarantine_size_kb=64"));
  startLot();
  QThread::msleep(1000);
  // Warmed up: the station has made what it keeps for a lot.
  const qint64 rssBefore = stationRssKb();
  const Beat beatBefore = heartbeat();
  // Far more than a 19200 baud line carries: whatever the station kept of it would show.
  constexpr int kFloodMs = 6000;
  ASSERT_FALSE(ask(QByteArray("flood ") + GetParam() + " " + QByteArray::number(kFloodMs) + " 1000000", "ok: flood").isEmpty())
      << simOut.toStdString();
  QElapsedTimer flooding;
  flooding.start();
  qint64 rssPeak = rssBefore;
  while (flooding.elapsed() < kFloodMs) {
    QThread::msleep(250);
    rssPeak = std::max(rssPeak, stationRssKb());
  }
  const Beat beatAfter = heartbeat();
  // A 100 ms timer on the window's thread ran all along, never a second late.
  EXPECT_GE(beatAfter.beats - beatBefore.beats, kFloodMs / 100 / 2) << log().toStdString();
  EXPECT_LT(beatAfter.worstLateMs, 1000);
  // The station took the flood off the line (the board writes no faster than it is read),
  // and its memory did not follow it: what a buffer without a bound would keep shows in
  // tens of megabytes, beyond the sanitizer's own noise of a few.
  const qint64 floodedKb = boardSays(QStringLiteral("flooded")) / 1024;
  EXPECT_GT(floodedKb, 50);
  EXPECT_LT(rssPeak - rssBefore, 20 * 1024) << floodedKb << " kB flooded";
  std::printf("flood of %s: %lld kB taken, station memory %+lld kB, window at worst %lld ms late\n", GetParam(),
              static_cast<long long>(floodedKb), static_cast<long long>(rssPeak - rssBefore),
              static_cast<long long>(beatAfter.worstLateMs));

  // After the flood the board is polled and answers again.
  const qint64 floodEnd = polls();
  ASSERT_TRUE(waitFor([&] { return polls() >= floodEnd + 2; }, 15000)) << log().toStdString();
  const qint64 total = endLotAndWaitForTheClose();
  stopStation();
  EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM bolle")).toInt(), 1) << log().toStdString();
  EXPECT_EQ(storedTotal(1), total);
  EXPECT_EQ(traced().count("\nv1"), 1);
}

INSTANTIATE_TEST_SUITE_P(Bytes, Flood, ::testing::Values("garbage", "nul"));

// A board whose status shows 4 and 5 in turn, poll after poll, while the lot runs and after
// its end: one close, of the lot's own grams, and no lot from the bounces.
TEST_F(Fault, AStateFlappingBetweenWorkAndEndClosesEachLotOnce) {
  startLot();
  command("fault flap");
  // Bounces while the lot runs: each "end" is seen, and the close it arms runs.
  QThread::msleep(6000);
  const qint64 total = endLotAndWaitForTheClose();
  // More bounces after the close.
  QThread::msleep(5000);
  EXPECT_GT(boardTotal(), 0) << "the next lot runs";
  stopStation();
  EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM bolle")).toInt(), 1) << log().toStdString();
  EXPECT_EQ(storedTotal(1), total);
  EXPECT_EQ(traced().count("\nv1"), 1) << "the lot in progress is never zeroed by a bounce";
  EXPECT_EQ(traced().count("print server: P"), 1);
  EXPECT_EQ(exported().size(), 1);
}

// A print server that takes the connection and never reads: the lot is stored, exported
// and the board zeroed all the same, lot after lot, and the window keeps its pace.
TEST_F(Fault, APrintServerThatNeverReadsDoesNotHoldTheClose) {
  startLot();
  command("print-server deaf");
  QThread::msleep(1000);
  for (int lot = 1; lot <= 2; ++lot) {
    const qint64 total = endLotAndWaitForTheClose();
    ASSERT_TRUE(waitFor([&] { return sql(QStringLiteral("SELECT COUNT(*) FROM bolle")).toInt() == lot; }, 30000));
    EXPECT_EQ(storedTotal(lot), total);
    QThread::msleep(1500);  // the next lot's fruit
  }
  stopStation();
  EXPECT_EQ(exported().size(), 2);
  EXPECT_EQ(traced().count("\nv1"), 2);
  EXPECT_FALSE(traced().contains("print server: P")) << "the server read nothing";
  // What the station did with each print command is told.
  EXPECT_EQ(log().count("send print server cmd =P") + log().count("print server: comando P"), 2) << log().toStdString();
  EXPECT_LT(heartbeat().worstLateMs, 1000);
}
