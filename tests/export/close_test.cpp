#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "app/tmain.h"
#include "bench/benchutil.h"
#include "db/databaseacc.h"
#include "export/endoflot.h"
#include "link/portmap.h"
#include "lots/lots.h"
#include "sim/ptypeer.h"
#include "sim/simboard.h"
#include "sim/simprintserver.h"
#include "support/testenv.h"

// The close of a lot as the station runs it: the board's work on its worker thread, a real
// SQLite archive, the simulated board on a pseudo-terminal and the simulated print server.
// The board's long waits pass on the manual clock; the tests wait (for real, briefly) for
// what the worker does.
namespace {

struct CloseFixture : ::testing::Test {
  TestEnv env;
  std::unique_ptr<PtyPeer> peer;
  SimPrintServer printServer;
  StationEnvironment station{env.workDir, *env.store, env.ui, env.clock, *env.log, {}, true};
  std::unique_ptr<TMain> main;

  void SetUp() override {
    TDatabase setup(TDatabase::parse(QStringLiteral("sqlite:tavikdata.sqlite"), env.workDir));
    ASSERT_TRUE(setup.createTables());
    SimBoard::Settings s;
    s.phaseMs = 0;
    s.fillRate = 0;  // no fruit: the tests set the totals they close
    peer = std::make_unique<PtyPeer>(std::make_unique<SimBoard>(s));
    ASSERT_TRUE(peer->start());
    ASSERT_TRUE(PortMap::publish(*env.store, 5, peer->devicePath()));
    env.noDevices();
    setKey("porta_com", "5");
    ASSERT_TRUE(printServer.start(0));
    EXPECT_TRUE(env.store->writeInteger(QStringLiteral("printserver"), QStringLiteral("port"), printServer.port()));
    sim([](SimBoard& b) {
      std::array<int, 16> limits{};
      for (int i = 0; i < 16; ++i) limits[i] = 80 + 20 * i;
      b.selectProgram(7, limits);
    });
  }
  void TearDown() override {
    stop();
    sim([](SimBoard& b) { EXPECT_EQ(b.protocolErrorTexts().join('\n').toStdString(), ""); });
  }

  void setKey(const char* key, const QString& value) {
    EXPECT_TRUE(env.store->writeText(QStringLiteral("morvel"), QString::fromLatin1(key), value));
  }
  void sim(const std::function<void(SimBoard&)>& f) { peer->with<SimBoard>(f); }
  bool waitFor(const std::function<bool()>& done, int ms = 15000) {
    runWindowLoop(ms, done);
    return done();
  }
  QByteArray log() const { return env.readFile(QStringLiteral("morvel.log")); }
  // The station started (again) on the same archive, working with program 7. No exit
  // command kept a lot in progress: the start says so.
  void start(int boxesAfter = 0) {
    env.ui.expectMessage(QStringLiteral("Bolla temporanea non presente!"));
    for (int i = 0; i < boxesAfter; ++i) env.ui.queueAnswer(ModalUi::Answer::Ok);
    main = std::make_unique<TMain>(station);
    main->show();
    ASSERT_TRUE(waitFor([&] { return main->station().snapshot().boardOn && main->station().snapshot().currentProgram == 7; }))
        << log().toStdString();
  }
  void stop() {
    if (!main) return;
    main->close();
    waitFor([&] { return main->station().closed(); }, 10000);
    main.reset();
  }
  Lots& lots() { return *main->station().lots(); }
  // The board ends its lot with these grams on line 1, classes 1 to 3; the close is armed
  // by the next poll and runs when Timer2 elapses.
  void endLot(qint64 grams) {
    sim([grams](SimBoard& b) {
      b.setTotal(0, 1, grams);
      b.setTotal(0, 2, 2 * grams);
      b.setTotal(0, 3, 3 * grams);
      b.endLotNow();
    });
    ASSERT_TRUE(waitFor([&] { return main->station().snapshot().lastBoardState == 5; })) << log().toStdString();
    // The poll that saw state 5 armed the close; Timer2 elapses.
    runWindowLoop(1500);
    env.clock.advance(EndOfLot::kInitialDelayMs + 1000);
  }
  QVariant sql(const QString& statement) {
    QVariant result;
    {
      QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("check"));
      db.setDatabaseName(env.path(QStringLiteral("tavikdata.sqlite")));
      EXPECT_TRUE(db.open());
      QSqlQuery q(db);
      EXPECT_TRUE(q.exec(statement)) << statement.toStdString() << q.lastError().text().toStdString();
      if (q.next()) result = q.value(0);
    }
    QSqlDatabase::removeDatabase(QStringLiteral("check"));
    return result;
  }
  int lotsStored() { return sql(QStringLiteral("SELECT COUNT(*) FROM bolle")).toInt(); }
  int boardTook(const QByteArray& line) {
    int n = 0;
    sim([&](SimBoard& b) { n = static_cast<int>(b.receivedLines().count(line)); });
    return n;
  }
  QStringList files(const QString& folder) {
    return QDir(env.path(folder)).entryList(QDir::Files, QDir::Name);
  }
};

}  // namespace

TEST_F(CloseFixture, OnlyAWholeFinalReadingIsStoredAndTheCloseTriesAgain) {
  start();
  lots().lotData.numero = QStringLiteral("4711");
  // Line 2's memorised totals come half: the lot stays on the board, nothing is stored.
  sim([](SimBoard& b) { b.faults.badTotalsLine = 1; });
  const QString stop = QStringLiteral(
      "La bolla non è stata chiusa: i totali finali non sono stati letti per intero (la risposta della linea 2 non "
      "ha il formato dei totali). La partita resta nella centralina.");
  env.ui.expectMessage(stop + QStringLiteral(" La chiusura sarà ritentata fra 20 secondi; F9 la ritenta subito."));
  endLot(1000);
  ASSERT_TRUE(waitFor([&] { return log().contains("non sono stati letti per intero"); })) << log().toStdString();
  EXPECT_EQ(lotsStored(), 0);
  EXPECT_EQ(boardTook("v1"), 0) << "the board keeps the lot";
  EXPECT_EQ(main->panelText(2), QStringLiteral("Bolla non chiusa"));

  // It tries again by itself: the event log says it every time, the operator was told once.
  env.clock.advance(EndOfLot::kRetryDelayMs + 1000);
  ASSERT_TRUE(waitFor([&] { return log().count("non sono stati letti per intero") == 2; })) << log().toStdString();
  EXPECT_EQ(lotsStored(), 0);

  // The line answers again; F9 closes the lot at once, with the board's whole totals.
  sim([](SimBoard& b) { b.faults = {}; });
  main->FormKeyDown(Qt::Key_F9);
  ASSERT_TRUE(waitFor([&] { return boardTook("v1") == 1; })) << log().toStdString();
  EXPECT_EQ(lotsStored(), 1);
  EXPECT_EQ(sql(QStringLiteral("SELECT tot2q1 FROM bolle WHERE num = 1")).toLongLong(), 2000);
  EXPECT_EQ(sql(QStringLiteral("SELECT bolla FROM bolle WHERE num = 1")).toString(), QStringLiteral("4711"));
  // The worker removes the close's row once the board took the zeroing.
  EXPECT_TRUE(waitFor([&] { return sql(QStringLiteral("SELECT COUNT(*) FROM chiusure")).toInt() == 0; }))
      << "the close is whole";
  EXPECT_TRUE(env.ui.allAnswersTaken());
}

TEST_F(CloseFixture, AStatusWithoutItsLayoutNeverEndsALot) {
  start();
  lots().lotData.numero = QStringLiteral("1");
  sim([](SimBoard& b) {
    b.setTotal(0, 1, 500);
    b.faults.replyWith = "5" + QByteArray(13, '\x7f') + "\r";
  });
  runWindowLoop(3000);  // two polls answered with the mangled reply
  sim([](SimBoard& b) { b.faults = {}; });
  env.clock.advance(EndOfLot::kInitialDelayMs + 1000);
  runWindowLoop(2500);
  EXPECT_EQ(lotsStored(), 0);
  EXPECT_EQ(boardTook("v1") + boardTook("V1"), 0) << "the board's lot is untouched";
  EXPECT_EQ(main->station().snapshot().lastBoardState, 4);
}

TEST_F(CloseFixture, AWaitingExportNeverHoldsTheBoardAndIsWrittenByItselfWhenTheFolderComesBack) {
  // The export folder is the host's share, not mounted.
  setKey("direxp", QStringLiteral("d:\\host"));
  EXPECT_TRUE(env.store->writeText(QStringLiteral("drives"), QStringLiteral("D"), env.path(QStringLiteral("share"))));
  start();
  lots().lotData.numero = QStringLiteral("A1");
  endLot(1000);
  // Stored and the board zeroed for the next lot; the export waits, told in the status bar
  // and in the event log, with no box that would hold the board.
  ASSERT_TRUE(waitFor([&] { return boardTook("v1") == 1; })) << log().toStdString();
  EXPECT_EQ(lotsStored(), 1);
  // Released from the board once it took the zeroing: only its host steps are left.
  EXPECT_TRUE(waitFor([&] { return sql(QStringLiteral("SELECT fase FROM chiusure WHERE num = 1")).toInt() == 1 + CloseJournal::kReleased; }))
      << log().toStdString();
  const QByteArray waiting = "Esportazione in attesa, bolla 1: La cartella di esportazione d:\\host";
  EXPECT_EQ(log().count(waiting), 1) << log().toStdString();
  EXPECT_TRUE(waitFor([&] { return main->panelText(2).startsWith(QStringLiteral("Esportazione in attesa, bolla 1: La cartella")); }))
      << main->panelText(2).toStdString();
  // Tried again and again, spaced out; the log says it once.
  for (int i = 0; i < 6; ++i) {
    env.clock.advance(EndOfLot::kExportRetryMaxMs);
    runWindowLoop(300);
  }
  EXPECT_EQ(log().count(waiting), 1) << log().toStdString();
  EXPECT_TRUE(printServer.received().isEmpty()) << "nothing is printed before its export";

  // The next lot runs and closes meanwhile; its export waits behind the first.
  ASSERT_TRUE(waitFor([&] { return main->station().snapshot().lastBoardState == 4; }));
  lots().lotData.numero = QStringLiteral("B2");
  endLot(5000);
  ASSERT_TRUE(waitFor([&] { return lotsStored() == 2 && boardTook("v1") == 2; })) << log().toStdString();
  EXPECT_EQ(sql(QStringLiteral("SELECT tot1q1 FROM bolle WHERE num = 2")).toLongLong(), 5000);

  // A restart finds both waiting and goes on trying; the board is not zeroed again.
  stop();
  start();
  ASSERT_TRUE(waitFor([&] { return log().count(waiting) == 2; })) << log().toStdString();

  // The share is back: within the longest spacing both lots are handed over, in order.
  QDir().mkpath(env.path(QStringLiteral("share/host")));
  env.clock.advance(EndOfLot::kExportRetryMaxMs);
  ASSERT_TRUE(waitFor([&] { return printServer.received().size() == 2; }))
      << printServer.received().join(' ').toStdString() << "\n" << log().toStdString();
  EXPECT_EQ(printServer.received(), (QStringList{QStringLiteral("P1"), QStringLiteral("P2")}));
  const QStringList exported = files(QStringLiteral("share/host"));
  ASSERT_EQ(exported.size(), 2) << exported.join(' ').toStdString();
  QByteArray both;
  for (const QString& f : exported) {
    EXPECT_TRUE(f.endsWith(QStringLiteral(".txt"))) << f.toStdString();
    const QByteArray text = env.readFile(QStringLiteral("share/host/") + f);
    EXPECT_EQ(text.count("\r\n"), 1) << "one lot a file";
    both += text;
  }
  EXPECT_TRUE(both.contains("      A1,") && both.contains("      B2,")) << both.toStdString();
  EXPECT_TRUE(waitFor([&] { return sql(QStringLiteral("SELECT COUNT(*) FROM chiusure")).toInt() == 0; })) << log().toStdString();
  EXPECT_TRUE(log().contains("esportazioni in attesa scritte")) << log().toStdString();
  EXPECT_TRUE(waitFor([&] { return !main->panelText(2).contains(QStringLiteral("Esportazione in attesa")); }));
  EXPECT_EQ(boardTook("v1"), 2);
  EXPECT_EQ(lotsStored(), 2);
  EXPECT_TRUE(env.ui.allAnswersTaken());
}

TEST_F(CloseFixture, AClockThatRepeatsASecondGivesEachLotAFileOfItsOwn) {
  // The autumn change of time: the lots close in the same second of the day.
  env.clock.holdWallClock(QDateTime(QDate(2026, 10, 25), QTime(2, 30, 7)));
  start();
  for (const char* lot : {"R1", "R2"}) {
    lots().lotData.numero = QString::fromLatin1(lot);
    const int before = boardTook("v1");
    endLot(1000);
    ASSERT_TRUE(waitFor([&] { return boardTook("v1") == before + 1; })) << log().toStdString();
    ASSERT_TRUE(waitFor([&] { return main->station().snapshot().lastBoardState == 4; }));
  }
  ASSERT_TRUE(waitFor([&] { return printServer.received().size() == 2; })) << log().toStdString();
  EXPECT_EQ(files(QStringLiteral("c/camp")), (QStringList{QStringLiteral("25023007.txt"), QStringLiteral("25023008.txt")}));
  EXPECT_TRUE(env.readFile(QStringLiteral("c/camp/25023007.txt")).startsWith("      R1,"));
  EXPECT_TRUE(env.readFile(QStringLiteral("c/camp/25023008.txt")).startsWith("      R2,"));
  EXPECT_TRUE(log().contains("bolla 2 esportata in 25023008.txt: il file 25023007.txt c'era gia'")) << log().toStdString();
}

TEST_F(CloseFixture, WithoutStoringTheNextLotStartsWithoutThisLotsDataAndBarcode) {
  setKey("archiviazione", QStringLiteral("0"));
  start();
  lots().lotData.numero = QStringLiteral("N1");
  lots().lotData.codice = QStringLiteral("12");
  lots().lotData.note = QStringLiteral("nota");
  lots().lotData.totPartita = QStringLiteral("900");
  main->station().run().addBarcode(QStringLiteral("BAR-1"));
  main->station().run().addBarcode(QStringLiteral("BAR-2"));
  endLot(1000);
  ASSERT_TRUE(waitFor([&] { return boardTook("v1") == 1 && printServer.received().size() == 1; })) << log().toStdString();
  EXPECT_EQ(lotsStored(), 0);
  EXPECT_TRUE(files(QStringLiteral("c/camp")).isEmpty());
  EXPECT_EQ(printServer.received(), QStringList{QStringLiteral("P0")}) << "the lot counter unchanged";
  EXPECT_TRUE(waitFor([&] { return lots().lotData.numero.isEmpty(); }));
  EXPECT_TRUE(lots().lotData.codice.isEmpty());
  EXPECT_TRUE(lots().lotData.note.isEmpty());
  EXPECT_EQ(lots().lotData.totPartita, QStringLiteral("0"));
  EXPECT_EQ(main->station().run().barcodes(), QStringList{QStringLiteral("BAR-2")});
}

TEST_F(CloseFixture, ALotIsNeverStoredIntoAnArchiveFileThatIsNoLongerTheOneNamed) {
  start();
  // Another file takes the archive's name while the station works (a copy put back by hand).
  {
    TDatabase other(TDatabase::parse(QStringLiteral("sqlite:other.sqlite"), env.workDir));
    ASSERT_TRUE(other.createTables());
  }
  ASSERT_EQ(::rename(QFile::encodeName(env.path(QStringLiteral("other.sqlite"))).constData(),
                     QFile::encodeName(env.path(QStringLiteral("tavikdata.sqlite"))).constData()),
            0);
  lots().lotData.numero = QStringLiteral("S1");
  env.ui.queueAnswer(ModalUi::Answer::Ok);
  endLot(1000);
  ASSERT_TRUE(waitFor([&] { return log().contains("stato sostituito da un altro"); })) << log().toStdString();
  const QStringList replaced = env.ui.shownTexts().filter(QStringLiteral("La bolla non è stata chiusa: la bolla non è stata archiviata (il file dell'archivio"));
  ASSERT_EQ(replaced.size(), 1) << env.ui.shownTexts().join('\n').toStdString();
  EXPECT_TRUE(replaced[0].contains(QStringLiteral("riavviare la stazione per usare quello nuovo"))) << replaced[0].toStdString();
  EXPECT_TRUE(replaced[0].contains(QStringLiteral("La partita resta nella centralina")));
  EXPECT_EQ(lotsStored(), 0);
  EXPECT_EQ(boardTook("v1"), 0) << "the lot stays on the board";
  EXPECT_TRUE(files(QStringLiteral("c/camp")).isEmpty());
  stop();

  // Started again on the new file, which is then deleted under it; the board still shows
  // the end of its lot, which arms the close again.
  start();
  ASSERT_TRUE(QFile::remove(env.path(QStringLiteral("tavikdata.sqlite"))));
  env.ui.queueAnswer(ModalUi::Answer::Ok);
  runWindowLoop(1500);
  env.clock.advance(EndOfLot::kInitialDelayMs + 1000);
  ASSERT_TRUE(waitFor([&] { return log().contains("non c'") && log().contains("cancellato o spostato"); })) << log().toStdString();
  EXPECT_EQ(boardTook("v1"), 0) << "the lot stays on the board";
  EXPECT_TRUE(files(QStringLiteral("c/camp")).isEmpty());
  EXPECT_FALSE(QFileInfo::exists(env.path(QStringLiteral("tavikdata.sqlite")))) << "no archive made in its place";
}

TEST_F(CloseFixture, TheLotKeepsItsProgramAndALotEndingDuringTheZeroingIsClosedToo) {
  start();
  lots().lotData.numero = QStringLiteral("7A");
  endLot(1000);
  // Before Timer2's close runs, the board is given program 8 (F2 at the machine).
  sim([](SimBoard& b) {
    std::array<int, 16> limits{};
    for (int i = 0; i < 16; ++i) limits[i] = 100 + 20 * i;
    b.selectProgram(8, limits);
  });
  ASSERT_TRUE(waitFor([&] { return main->station().snapshot().currentProgram == 8; }));
  env.clock.advance(EndOfLot::kInitialDelayMs + 1000);
  ASSERT_TRUE(waitFor([&] { return boardTook("v1") == 1; })) << log().toStdString();
  ASSERT_EQ(lotsStored(), 1);
  EXPECT_EQ(sql(QStringLiteral("SELECT programma FROM bolle WHERE num = 1")).toString().trimmed(), QStringLiteral("07"))
      << "the program that graded the lot";

  // The next lot ends before any poll has seen the board work after the zeroing.
  lots().lotData.numero = QStringLiteral("8B");
  sim([](SimBoard& b) {
    b.setTotal(0, 4, 700);
    b.endLotNow();
  });
  ASSERT_TRUE(waitFor([&] { return main->station().snapshot().lastBoardState == 5; }));
  runWindowLoop(1500);
  env.clock.advance(EndOfLot::kInitialDelayMs + 1000);
  ASSERT_TRUE(waitFor([&] { return lotsStored() == 2 && boardTook("v1") == 2; })) << log().toStdString();
  EXPECT_EQ(sql(QStringLiteral("SELECT tot4q1 FROM bolle WHERE num = 2")).toLongLong(), 700);
  EXPECT_EQ(sql(QStringLiteral("SELECT programma FROM bolle WHERE num = 2")).toString().trimmed(), QStringLiteral("08"));

  // A board that goes on showing the end of the lot just closed gives no second, empty lot.
  sim([](SimBoard& b) { b.endLotNow(); });
  ASSERT_TRUE(waitFor([&] { return main->station().snapshot().lastBoardState == 5; }));
  runWindowLoop(1500);
  env.clock.advance(EndOfLot::kInitialDelayMs + 1000);
  ASSERT_TRUE(waitFor([&] { return log().contains("fine partita senza totali: nessuna bolla"); })) << log().toStdString();
  EXPECT_EQ(lotsStored(), 2);
  EXPECT_EQ(boardTook("v1"), 2);
}

TEST_F(CloseFixture, ACloseThatFindsTheBoardOffRunsWhenItAnswersAgain) {
  start();
  lots().lotData.numero = QStringLiteral("9");
  sim([](SimBoard& b) {
    b.setTotal(0, 1, 1200);
    b.endLotNow();
  });
  ASSERT_TRUE(waitFor([&] { return main->station().snapshot().lastBoardState == 5; }));
  runWindowLoop(1500);
  // The board goes off (a power dip, the links restarting after the installation) just
  // as Timer2 elapses.
  sim([](SimBoard& b) { b.powerOff(); });
  ASSERT_TRUE(waitFor([&] { return !main->station().snapshot().boardOn; }, 30000));
  env.ui.expectMessage(QStringLiteral("La centralina è spenta, accenderla per favore!"));
  env.clock.advance(EndOfLot::kInitialDelayMs + 1000);
  ASSERT_TRUE(waitFor([&] { return log().contains("chiusura bolla in attesa della centralina"); }, 30000));
  EXPECT_EQ(lotsStored(), 0);
  // On again, with its end of lot kept (memorised totals survive the dip).
  sim([](SimBoard& b) {
    b.powerOn(0);
    b.setTotal(0, 1, 1200);
    b.endLotNow();
  });
  ASSERT_TRUE(waitFor([&] { return lotsStored() == 1; }, 30000)) << log().toStdString();
  EXPECT_EQ(sql(QStringLiteral("SELECT tot1q1 FROM bolle WHERE num = 1")).toLongLong(), 1200);
  EXPECT_TRUE(waitFor([&] { return boardTook("v1") == 1; })) << log().toStdString();
  EXPECT_TRUE(env.ui.allAnswersTaken());
}

TEST_F(CloseFixture, AnArchiveLockedByAnotherStationIsToldInPlainWordsAndRetried) {
  start();
  lots().lotData.numero = QStringLiteral("L1");
  {
    // Another station holds the archive locked while the close stores.
    QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("other"));
    other.setDatabaseName(env.path(QStringLiteral("tavikdata.sqlite")));
    ASSERT_TRUE(other.open());
    QSqlQuery lock(other);
    ASSERT_TRUE(lock.exec(QStringLiteral("BEGIN IMMEDIATE")));
    // The lot in progress cannot be kept either: told by the totals reading, then the close.
    env.ui.queueAnswer(ModalUi::Answer::Ok);
    env.ui.queueAnswer(ModalUi::Answer::Ok);
    endLot(1000);
    // The close logs its failure, then tells it in a box the window shows: the box is the
    // last of the two.
    const QString told = QStringLiteral(
        "La bolla non è stata chiusa: la bolla non è stata archiviata (l'archivio è occupato da un'altra stazione). "
        "La partita resta nella centralina. La chiusura sarà ritentata fra 20 secondi; F9 la ritenta subito.");
    EXPECT_TRUE(waitFor([&] { return env.ui.shownTexts().contains(told); }, 30000))
        << env.ui.shownTexts().join('\n').toStdString() << "\n" << log().toStdString();
    EXPECT_TRUE(log().contains("occupato da un'altra stazione"));
    ASSERT_TRUE(lock.exec(QStringLiteral("ROLLBACK")));
    other.close();
  }
  QSqlDatabase::removeDatabase(QStringLiteral("other"));
  EXPECT_EQ(lotsStored(), 0) << log().toStdString();
  EXPECT_EQ(boardTook("v1"), 0);
  // The lock is gone: the close's own retry stores the lot, once.
  env.clock.advance(EndOfLot::kRetryDelayMs + 1000);
  ASSERT_TRUE(waitFor([&] { return boardTook("v1") == 1; }, 30000)) << log().toStdString();
  EXPECT_EQ(lotsStored(), 1);
}

namespace {
// A print server that never answers: its queue of connections is full, so a connection to
// it is neither taken nor refused until the client gives up.
struct DeafServer {
  int listener = -1;
  std::vector<int> waiting;
  quint16 port = 0;
  DeafServer() {
    listener = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in at{};
    at.sin_family = AF_INET;
    at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof at;
    if (::bind(listener, reinterpret_cast<sockaddr*>(&at), len) != 0 || ::listen(listener, 0) != 0) return;
    ::getsockname(listener, reinterpret_cast<sockaddr*>(&at), &len);
    port = ntohs(at.sin_port);
    for (int i = 0; i < 4; ++i) {
      const int c = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
      ::connect(c, reinterpret_cast<sockaddr*>(&at), len);
      waiting.push_back(c);
    }
  }
  ~DeafServer() {
    for (int c : waiting) ::close(c);
    ::close(listener);
  }
};
}  // namespace

TEST_F(CloseFixture, APrintServerThatNeverAnswersNeverHoldsTheWindow) {
  // The window's thread is watched while the close talks to the server; a wait for it on
  // the window's thread (a second for the connection, a second for the write) shows.
  constexpr qint64 kStallMs = 400;
  DeafServer deaf;
  ASSERT_NE(deaf.port, 0);
  EXPECT_TRUE(env.store->writeInteger(QStringLiteral("printserver"), QStringLiteral("port"), deaf.port));
  setKey("stampa", QStringLiteral("1"));
  start();
  lots().lotData.numero = QStringLiteral("L1");
  endLot(1000);
  qint64 worst = 0;
  QElapsedTimer t;
  t.start();
  while (t.elapsed() < 20000 && !log().contains("comando P1 non inviato"))
    worst = std::max(worst, runWindowLoop(100));
  ASSERT_TRUE(log().contains("comando P1 non inviato")) << log().toStdString();
  EXPECT_LT(worst, kStallMs) << "the window's thread waited " << worst << " ms for the print server";
  EXPECT_EQ(lotsStored(), 1);
}
