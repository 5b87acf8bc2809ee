// Measures the station's start-up on an archive of many lots on PostgreSQL: from the main
// window made to the board's first status poll (the simulated board on a pseudo-terminal,
// the board on its worker as in a plant). Run it with 10 lots and with 1,000,000: the
// start-up reads no lot list, so both should take the same.
//
//   startup_bench POSTGRESQL-CONNECTION [lots]     (1,000,000 lots by default)
//   (a server with fsync on, as a plant runs it: PG_TEST_FSYNC=on scripts/pg-test-server)

#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <mutex>
#include <vector>

#include "app/station.h"
#include "app/tmain.h"
#include "bench/archive.h"
#include "bench/benchutil.h"
#include "bench/workplace.h"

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

  polls.clock.start();
  place.peer->with<SimBoard>([&polls](SimBoard& b) {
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
  main.close();
  runWindowLoop(30000, [&] { return main.station().closed(); });
  return 0;
}
