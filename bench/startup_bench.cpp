// Measures the station's start-up and its end-of-lot close on an archive of many lots on
// PostgreSQL, the board on its worker as in a plant and the simulated board on a
// pseudo-terminal:
// - start-up: from the main window made to the board's first status poll. Run it with 10
//   lots and with 1,000,000: the start-up reads no lot list, so both should take the same;
// - the close: the board ends a lot, the station stores it, exports it, tells the print
//   server and zeroes the board. The board's status polls are timed as the board received
//   them; the longest gap between two polls while the lot is closed, beside the usual gap,
//   tells whether the board waited for the archive.
//
//   startup_bench POSTGRESQL-CONNECTION [lots]     (1,000,000 lots by default)
//   (a server with fsync on, as a plant runs it: PG_TEST_FSYNC=on scripts/pg-test-server)

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <algorithm>
#include <cstdio>
#include <mutex>
#include <vector>

#include "app/station.h"
#include "app/tmain.h"
#include "bench/archive.h"
#include "bench/benchutil.h"
#include "bench/workplace.h"
#include "export/endoflot.h"
#include "lots/lots.h"
#include "sim/simprintserver.h"

namespace {

// The station's status polls, as the board received them (µs on the bench's clock).
struct Polls {
  std::mutex mutex;
  std::vector<qint64> at;
  QElapsedTimer clock;
  qint64 now() const { return clock.nsecsElapsed() / 1000; }
};

}  // namespace

int main(int argc, char* argv[]) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("BENCH_NO_REJECT", "1");
  QApplication app(argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "usage: startup_bench POSTGRESQL-CONNECTION [lots]\n");
    return 2;
  }
  const QString pg = QString::fromLocal8Bit(argv[1]);
  const int lots = argc > 2 ? std::max(0, atoi(argv[2])) : 1000000;

  Polls polls;  // outlives the simulated board's thread, which records into it
  Workplace place;
  if (!place.store.writeText(QString::fromLatin1(TDatabase::kSection), QString::fromLatin1(TDatabase::kAlias), pg))
    Workplace::fail("cannot write the settings");
  {
    TDataModule1 dm(TDatabase::resolve(place.store, place.work));
    QElapsedTimer built;
    built.start();
    if (!bench::fillYears(dm, lots, std::max(1, lots / 5000))) Workplace::fail("cannot fill the archive");
    std::printf("PostgreSQL archive of %d lots built in %.1f s\n", lots, built.elapsed() / 1000.0);
  }

  SimPrintServer printServer;
  if (!printServer.start(0) ||
      !place.store.writeInteger(QStringLiteral("printserver"), QStringLiteral("port"), printServer.port()))
    Workplace::fail("cannot start the print server");
  polls.clock.start();
  place.peer->with<SimBoard>([&polls](SimBoard& b) {
    // A program on the board (the close stores the lot's program), no fruit: the close
    // stores the totals given below.
    std::array<int, 16> limits{};
    for (int i = 0; i < 16; ++i) limits[i] = 80 + 20 * i;
    b.selectProgram(7, limits);
    b.onLine = [&polls](const QByteArray& line) {
      if (!line.startsWith('A')) return;
      std::lock_guard<std::mutex> lock(polls.mutex);
      polls.at.push_back(polls.now());
    };
  });

  // Start-up: from the window made to the board's first status poll.
  const qint64 starting = polls.now();
  StationEnvironment env = place.environment(true);
  TMain main(env);
  main.show();
  runWindowLoop(15000, [&] {
    std::lock_guard<std::mutex> lock(polls.mutex);
    return !polls.at.empty();
  });
  qint64 firstPoll = -1;
  {
    std::lock_guard<std::mutex> lock(polls.mutex);
    if (!polls.at.empty()) firstPoll = polls.at.front();
  }
  if (firstPoll < 0) Workplace::fail("the board was never polled");
  std::printf("start-up to the first poll with %d lots: %.1f ms\n", lots, (firstPoll - starting) / 1000.0);
  std::fflush(stdout);

  // The close: the board ends its lot; the station arms the close at the next poll and runs
  // it when its delay has passed; the board's zeroing ends it.
  runWindowLoop(10000, [&] { return main.station().snapshot().currentProgram == 7; });
  main.station().lots()->lotData.numero = QStringLiteral("B1");  // the lot's delivery note
  place.peer->with<SimBoard>([](SimBoard& b) {
    for (int line = 0; line < 4; ++line)
      for (int cls = 1; cls <= 8; ++cls) b.setTotal(line, cls, 1000 * cls + line);
    b.endLotNow();
  });
  const qint64 ended = polls.now();
  // Closed: the print server told and the board zeroed for the next lot (back to state 4).
  const auto zeroed = [&] {
    if (printServer.received().isEmpty()) return false;
    bool working = false;
    place.peer->with<SimBoard>([&working](SimBoard& b) { working = b.state() == '4'; });
    return working;
  };
  runWindowLoop(EndOfLot::kInitialDelayMs + 30000, zeroed);
  if (!zeroed()) {
    std::fprintf(stderr, "board state %d, program %d\n", main.station().snapshot().lastBoardState,
                 main.station().snapshot().currentProgram);
    // What the station said meanwhile.
    QFile log(place.work.filePath(QStringLiteral("morvel.log")));
    if (log.open(QIODevice::ReadOnly)) std::fprintf(stderr, "%s\n", log.readAll().right(3000).constData());
    Workplace::fail("the lot was never closed");
  }
  const qint64 done = polls.now();
  runWindowLoop(2000);
  std::vector<qint64> gaps;
  qint64 closing = 0;
  {
    std::lock_guard<std::mutex> lock(polls.mutex);
    for (size_t i = 1; i < polls.at.size(); ++i) {
      const qint64 gap = polls.at[i] - polls.at[i - 1];
      gaps.push_back(gap);
      // The gaps that end after the lot ended and begin before the polls after the zeroing.
      if (polls.at[i] > ended && polls.at[i - 1] < done) closing = std::max(closing, gap);
    }
  }
  std::sort(gaps.begin(), gaps.end());
  const qint64 usual = gaps.empty() ? 0 : gaps[gaps.size() / 2];
  std::printf("end-of-lot close with %d lots: lot ended to board zeroed %.1f s (the close's delay %d s); "
              "longest gap between two polls meanwhile %.1f ms, usual gap %.1f ms; %d print commands\n",
              lots, (done - ended) / 1e6, EndOfLot::kInitialDelayMs / 1000, closing / 1000.0, usual / 1000.0,
              static_cast<int>(printServer.received().size()));
  std::fflush(stdout);
  main.close();
  runWindowLoop(30000, [&] { return main.station().closed(); });
  return 0;
}
