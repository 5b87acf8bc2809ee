/*
 * Tests AuxLineCutter, which cuts the auxiliary line's bytes into text lines, and tPolling, the
 * thread that reads a scanner on that line pass by pass and queues the lines it finds for
 * TakeLine. The cutter cases feed each read and then drain takeLine. ScannerFixture runs a
 * SimScanner behind a PtyPeer, and each test builds tPolling from a COM number, a device path, the
 * event log and the wait in milliseconds between passes. After start, the tests poll portOpen,
 * passes, LineCount and the log file through waitFor while the reader runs on its own thread; stop
 * ends it.
 */
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include "base/eventlog.h"
#include "link/portmap.h"
#include "link/tpolling.h"
#include "sim/ptypeer.h"
#include "sim/simscanner.h"
#include "support/testenv.h"

TEST(AuxLineCutter, EveryLineEndEndsALineAndEmptyLinesAreDropped) {
  struct Case {
    QList<QByteArray> reads;
    QStringList lines;
    QByteArray left;
  };
  // Each case gives the reads fed in order, the lines expected out of them, and the text still
  // pending at the end.
  const QList<Case> cases = {
      {{"8012345678901\r\n"}, {"8012345678901"}, ""},
      {{"A1\r\nB2\r\n"}, {"A1", "B2"}, ""},
      {{"abc\rdef\rghi"}, {"abc", "def"}, "ghi"},            // CR alone loses nothing
      {{"abc\r", "\nxyz\r\n"}, {"abc", "xyz"}, ""},           // the LF after the read is no line
      {{"x\ny\n"}, {"x", "y"}, ""},                           // LF alone
      {{"\r\n", "\r\n\r\n"}, {}, ""},                         // empty lines
      {{"123456789012345678901234567890", "\r\n"}, {"123456789012345678901234567890"}, ""},
  };
  for (const Case& c : cases) {
    AuxLineCutter cut;
    QStringList got;
    for (const QByteArray& r : c.reads) {
      cut.feed(r);
      while (auto l = cut.takeLine()) got << *l;
    }
    EXPECT_EQ(got, c.lines) << c.reads.join("|").toStdString();
    EXPECT_EQ(cut.pending(), c.left);
  }
  AuxLineCutter flood;
  // A feed that stays within kPendingCap returns false. A feed beyond it returns true and drops
  // the oldest bytes, so pending keeps the cap's size and ends with the newest bytes.
  EXPECT_FALSE(flood.feed(QByteArray(AuxLineCutter::kPendingCap, 'x')));
  EXPECT_TRUE(flood.feed("yz")) << "text without a line end beyond the cap is discarded";
  EXPECT_EQ(flood.pending().size(), AuxLineCutter::kPendingCap);
  EXPECT_TRUE(flood.pending().endsWith("yz"));

  // What a lost line left unfinished goes; the complete lines before it stay.
  AuxLineCutter cut;
  cut.feed("A1\r\nB2\rPAR");
  // takeUnfinished removes only the partial text after the last line end; A1 and B2 stay queued.
  EXPECT_EQ(cut.takeUnfinished(), QByteArray("PAR"));
  EXPECT_EQ(cut.takeLine(), QStringLiteral("A1"));
  EXPECT_EQ(cut.takeLine(), QStringLiteral("B2"));
  EXPECT_EQ(cut.takeUnfinished(), QByteArray());
  cut.feed("XYZ");
  EXPECT_EQ(cut.takeUnfinished(), QByteArray("XYZ"));
  EXPECT_TRUE(cut.pending().isEmpty());
}

namespace {

// The reader against the simulated scanner on a pseudo-terminal, with short passes.
struct ScannerFixture : ::testing::Test {
  TestEnv env;
  SimScanner* scanner = new SimScanner();
  PtyPeer peer{std::unique_ptr<SerialDevice>(scanner)};
  void SetUp() override { ASSERT_TRUE(peer.start()) << peer.errorString().toStdString(); }
  void send(const std::function<void(SimScanner&)>& f) { peer.with<SimScanner>(f); }
  // The check runs once more after the timeout, so a condition met at the last moment still
  // counts.
  static bool waitFor(const std::function<bool()>& check, int ms = 5000) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) {
      if (check()) return true;
      QThread::msleep(2);
    }
    return check();
  }
  QByteArray log() const { return env.readFile(QStringLiteral("morvel.log")); }
};

}  // namespace

TEST_F(ScannerFixture, APassTakesAtMost25BytesAndOneLine) {
  // 30 ms between passes.
  tPolling reader(2, peer.devicePath(), env.log.get(), 30);
  reader.start();
  ASSERT_TRUE(waitFor([&] { return reader.portOpen(); }));
  send([](SimScanner& s) {
    // Thirty characters plus CR and LF make 32 bytes, more than the 25 a pass takes, so the line
    // needs at least two passes.
    s.scan(QStringLiteral("123456789012345678901234567890"));  // 32 bytes with CR LF
  });
  ASSERT_TRUE(waitFor([&] { return reader.LineCount() == 1; }));
  EXPECT_GE(reader.passes(), 2) << "the 32 bytes take two passes";
  EXPECT_EQ(reader.TakeLine(), QStringLiteral("123456789012345678901234567890"));

  send([](SimScanner& s) { s.sendRaw("A1\r\nB2\r\n"); });
  ASSERT_TRUE(waitFor([&] { return reader.LineCount() >= 1; }));
  // Both lines arrive in one read, but a pass hands out at most one line, so B2 must come on a
  // later pass.
  const int passesAtA1 = reader.passes();
  ASSERT_TRUE(waitFor([&] { return reader.LineCount() == 2; }));
  EXPECT_GT(reader.passes(), passesAtA1) << "the second line comes with the next pass";
  EXPECT_EQ(reader.TakeLine(), QStringLiteral("A1"));
  EXPECT_EQ(reader.TakeLine(), QStringLiteral("B2"));
  EXPECT_EQ(reader.TakeLine(), QString()) << "a line taken is never handed out again";
}

TEST_F(ScannerFixture, AFullQueueLeavesTheInputInThePortAndLogsOnce) {
  // A 1 ms wait; the codes run from C001 to one past kQueueCap. The expected texts, 251 waiting
  // and C252 last, imply a cap of 251.
  tPolling reader(2, peer.devicePath(), env.log.get(), 1);
  reader.start();
  ASSERT_TRUE(waitFor([&] { return reader.portOpen(); }));
  send([](SimScanner& s) {
    for (int i = 1; i <= tPolling::kQueueCap + 1; ++i) s.scan(QStringLiteral("C%1").arg(i, 3, 10, QLatin1Char('0')));
  });
  ASSERT_TRUE(waitFor([&] { return reader.LineCount() == tPolling::kQueueCap; }, 15000));
  const int passes = reader.passes();
  // More than five passes later the queue still holds exactly the cap: while it is full, the extra
  // input stays unread in the port, and the full queue is logged only once.
  ASSERT_TRUE(waitFor([&] { return reader.passes() > passes + 5; }));
  EXPECT_EQ(reader.LineCount(), tPolling::kQueueCap);
  EXPECT_EQ(log().count("251 codici in attesa"), 1);
  EXPECT_EQ(reader.TakeLine(), QStringLiteral("C001"));
  // Taking one line frees a slot, and the line that waited comes in on a later pass.
  ASSERT_TRUE(waitFor([&] { return reader.LineCount() == tPolling::kQueueCap; }));
  QString last;
  while (reader.LineCount() > 0) last = reader.TakeLine();
  EXPECT_EQ(last, QStringLiteral("C252")) << "the 252nd line waited and was not lost";
}

TEST_F(ScannerFixture, StopReturnsAtOnceAndAScannerPluggedInLaterIsPickedUp) {
  QTemporaryDir dir;
  const QString device = dir.filePath(QStringLiteral("scanner"));
  // The path lies in an empty temporary directory, so nothing can be opened there yet.
  tPolling reader(4, device, env.log.get(), 20);
  reader.start();
  ASSERT_TRUE(waitFor([&] { return reader.passes() >= 3; }));
  EXPECT_FALSE(reader.portOpen());
  EXPECT_EQ(log().count("linea ausiliaria: impossibile aprire COM4"), 1) << "logged once, tried at every pass";
  // A symlink to the peer's terminal makes the device appear at the path the reader is retrying.
  ASSERT_TRUE(QFile::link(peer.devicePath(), device));  // plugged in
  send([](SimScanner& s) { s.scan(QStringLiteral("LATE1")); });
  ASSERT_TRUE(waitFor([&] { return reader.LineCount() == 1; }));
  EXPECT_EQ(reader.TakeLine(), QStringLiteral("LATE1"));
  reader.stop();

  // With 60 s between passes, stop must return within 500 ms, so it has to cut the wait short
  // rather than sleep it out.
  tPolling slow(4, device, env.log.get(), 60'000);
  slow.start();
  QElapsedTimer t;
  t.start();
  slow.stop();
  EXPECT_LT(t.elapsed(), 500) << "the stop wakes the wait between passes";
  EXPECT_FALSE(slow.running());
}

TEST_F(ScannerFixture, ALineWithACharacterTheFilesCannotHoldIsRefusedAndLoggedNeverQueued) {
  tPolling reader(2, peer.devicePath(), env.log.get(), 5);
  reader.start();
  ASSERT_TRUE(waitFor([&] { return reader.portOpen(); }));
  // 0x81 is a byte Windows-1252 leaves unused: no lot's file could carry it.
  send([](SimScanner& s) { s.sendRaw("AB\x81" "CD\r\nOK\xe0" "1\r\n"); });
  ASSERT_TRUE(waitFor([&] { return reader.LineCount() == 1; }));
  EXPECT_EQ(reader.TakeLine(), QStringLiteral("OK\u00e0" "1")) << "the next code comes through";
  EXPECT_EQ(reader.LineCount(), 0);
  // The log shows the refused character as U+0081 in place of the raw byte.
  EXPECT_EQ(log().count("linea ausiliaria: codice a barre \"AB<U+0081>CD\" rifiutato, contiene il carattere U+0081"), 1)
      << log().toStdString();
}

// A USB adapter pulled out and plugged in again: its terminal comes back under another
// device name, published under the same COM number.
TEST_F(ScannerFixture, TheScannersLineUnpluggedAndPluggedBackIsOpenedAgainAndItsScansComeThrough) {
  ASSERT_TRUE(PortMap::publish(*env.store, 2, peer.devicePath()));
  tPolling reader(2, peer.devicePath(), env.log.get(), 20);
  // locate reads COM2's mapping from the store each time it is called, so publishing the new
  // terminal under COM2 is what leads the reader back to the scanner.
  reader.locate = [store = env.store->path()] { return PortMap::mappedNow(store, 2); };
  ASSERT_TRUE(reader.start());
  send([](SimScanner& s) { s.scan(QStringLiteral("BEFORE1")); });
  ASSERT_TRUE(waitFor([&] { return reader.LineCount() == 1; }));
  EXPECT_EQ(reader.TakeLine(), QStringLiteral("BEFORE1"));

  // A code cut off by the unplugging: it must not join the next one.
  send([](SimScanner& s) { s.sendRaw("CUT"); });
  const int passes = reader.passes();
  // Three passes make sure the reader has taken "CUT" in before the line goes away.
  ASSERT_TRUE(waitFor([&] { return reader.passes() >= passes + 3; }));
  const QString gone = peer.devicePath();
  ASSERT_TRUE(peer.unplug()) << peer.errorString().toStdString();
  // A hung-up line reads as nothing at every pass; it is taken for what it is.
  ASSERT_TRUE(waitFor([&] { return !reader.portOpen(); })) << log().toStdString();
  const int down = reader.passes();
  ASSERT_TRUE(waitFor([&] { return reader.passes() >= down + 5; })) << "passes while the scanner is away";
  EXPECT_FALSE(reader.portOpen());

  // plugIn brings the terminal back under another name, checked below, and publishing it again
  // under COM2 is how the reader can find it.
  ASSERT_TRUE(peer.plugIn());
  ASSERT_TRUE(PortMap::publish(*env.store, 2, peer.devicePath()));
  ASSERT_NE(peer.devicePath(), gone);
  ASSERT_TRUE(waitFor([&] { return reader.portOpen(); })) << log().toStdString();
  send([](SimScanner& s) {
    s.scan(QStringLiteral("AFTER1"));
    s.scan(QStringLiteral("AFTER2"));
  });
  ASSERT_TRUE(waitFor([&] { return reader.LineCount() == 2; })) << log().toStdString();
  EXPECT_EQ(reader.TakeLine(), QStringLiteral("AFTER1"));
  EXPECT_EQ(reader.TakeLine(), QStringLiteral("AFTER2"));

  // The loss and the reopening once each, not once a pass.
  const QByteArray log = this->log();
  // The loss is logged once with the old device path, and the cut code is logged once as dropped
  // along with the line.
  EXPECT_EQ(log.count("linea ausiliaria persa (" + gone.toLocal8Bit() + ": linea chiusa"), 1) << log.toStdString();
  EXPECT_EQ(log.count("linea ausiliaria: codice incompleto \"CUT\" scartato con la linea\r\n"), 1) << log.toStdString();
  // At most one open failure is logged, since the first retry after plugging in may already
  // succeed.
  EXPECT_LE(log.count("linea ausiliaria: impossibile aprire COM2"), 1) << log.toStdString();
  EXPECT_EQ(log.count("linea ausiliaria riaperta: COM2 (" + peer.devicePath().toLocal8Bit() + ")\r\n"), 1)
      << log.toStdString();
}
