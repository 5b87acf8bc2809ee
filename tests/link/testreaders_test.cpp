/*
 * Tests the frame parsers in frames and the stream readers that run them on a serial port.
 * frames::take cuts one frame out of a growing buffer, and the other frames functions pick
 * fixed-width or space-separated fields out of a single frame. The reader tests put a Streamer, a
 * SerialDevice that sends one queued chunk per tick, behind a PtyPeer pseudo-terminal and open a
 * cPort on that terminal for the readers. Each reader's thread is started with Run and stopped
 * with Terminate; eventually polls the reader's results because they arrive on that thread.
 */
#include <QElapsedTimer>
#include <QFile>
#include <QThread>
#include <deque>
#include <gtest/gtest.h>
#include <mutex>
#include <sys/syscall.h>
#include <unistd.h>

#include "link/clPort.h"
#include "link/testreaders.h"
#include "sim/ptypeer.h"
#include "sim/serialdevice.h"

TEST(StreamFrames, FramesAreCutOnlyAtTheirLetterAndCr) {
  // Foreign text before a frame, a frame split over two reads, two frames in one read.
  QByteArray buffer = "garbage\rN1001 015";
  // take needs both the letter and a CR after it; until both are there it returns nothing and
  // leaves the buffer alone.
  EXPECT_FALSE(frames::take(buffer, 'N').has_value()) << "no CR after the letter yet";
  buffer += "\rN2002";
  // The frame runs from the letter through its CR. "garbage\r" before it is removed from the
  // buffer but not returned.
  EXPECT_EQ(frames::take(buffer, 'N'), QByteArray("N1001 015\r")) << "the text before the letter goes with it";
  EXPECT_EQ(buffer, QByteArray("N2002"));
  buffer += "   7\rN3003\r";
  EXPECT_EQ(frames::take(buffer, 'N'), QByteArray("N2002   7\r"));
  EXPECT_EQ(frames::take(buffer, 'N'), QByteArray("N3003\r"));
  // A line without the letter stays until a frame follows it, then goes.
  buffer = "noise\r";
  // A line without the letter is kept as long as no frame has begun after it.
  EXPECT_FALSE(frames::take(buffer, 'S').has_value());
  EXPECT_EQ(buffer, QByteArray("noise\r"));
  buffer += "S1";
  // Once the letter arrives, the line before it is dropped even though the new frame is still
  // incomplete.
  EXPECT_FALSE(frames::take(buffer, 'S').has_value());
  EXPECT_EQ(buffer, QByteArray("S1"));

  // Fields only inside the frame's own CR.
  EXPECT_FALSE(frames::calibration("P1000\r").has_value()) << "a short frame";
  // Fields are cut at fixed widths after the letter: one character for the line, then four each
  // for passes, coefficient and weight.
  const auto p = frames::calibration("P20012098500200\r");
  ASSERT_TRUE(p.has_value());
  EXPECT_EQ(p->line, QStringLiteral("2"));
  EXPECT_EQ(p->passes, QStringLiteral("0012"));
  EXPECT_EQ(p->coefficient, QStringLiteral("0985"));
  EXPECT_EQ(p->weight, QStringLiteral("0020"));
  // In "N10003 -20" the letter is followed by the line, the four-digit cup and the four-character
  // value, so "N30012" carries an empty value.
  const auto n = frames::emptyCup("N30012\r");
  ASSERT_TRUE(n.has_value());
  EXPECT_EQ(n->value, QString()) << "an empty value shows empty";
  // The value keeps its leading blank.
  EXPECT_EQ(frames::emptyCup("N30012 -17\r")->value, QStringLiteral(" -17"));
  const auto s2 = frames::memorised("S2 101  50 175\r");
  ASSERT_TRUE(s2.has_value());
  EXPECT_EQ(s2->line, 2);
  EXPECT_EQ(s2->cup, 101);
  EXPECT_EQ(s2->net, 175);
  EXPECT_FALSE(frames::memorised("S7 101  50 175\r").has_value()) << "no line 7";
  // The encoder frame yields seven numbers, from 12 at index 0 to -4 at index 6.
  const auto t = frames::encoder("T 12 500   0   1   2   3  -4\r");
  ASSERT_TRUE(t.has_value());
  EXPECT_EQ((*t)[0], 12);
  EXPECT_EQ((*t)[6], -4);
  // wholeValue skips leading blanks, reads digits up to the first other character, and gives 0
  // when there are no digits.
  EXPECT_EQ(frames::wholeValue(" 250"), 250);
  EXPECT_EQ(frames::wholeValue("12x"), 12);
  EXPECT_EQ(frames::wholeValue("abc"), 0);
  // A trace frame is the header "O0001 100 900" followed by 100 right-justified four-character
  // samples, here 500 to 599.
  QByteArray o = "O0001 100 900";
  for (int k = 0; k < 100; ++k) o += QByteArray::number(500 + k).rightJustified(4);
  EXPECT_EQ(frames::trace(o + "\r")->samples[99], QStringLiteral(" 599"));
  // A frame cut short of its 100 samples gives nothing.
  EXPECT_FALSE(frames::trace(o.left(200) + "\r").has_value());
}

namespace {

// A board that sends the chunks it is given, one per tick.
struct Streamer : SerialDevice {
  std::mutex m;
  std::deque<QByteArray> chunks;
  // Bytes written to the board are ignored; it only sends.
  QByteArray onBytes(const QByteArray&, qint64) override { return {}; }
  QByteArray onTick(qint64) override {
    std::lock_guard<std::mutex> lock(m);
    // After the queue runs dry, each tick sends nothing.
    if (chunks.empty()) return {};
    QByteArray c = chunks.front();
    chunks.pop_front();
    return c;
  }
};

// Polls every 5 ms for at most 5 seconds.
bool eventually(const std::function<bool()>& check) {
  QElapsedTimer t;
  t.start();
  while (t.elapsed() < 5000) {
    if (check()) return true;
    QThread::msleep(5);
  }
  return false;
}

}  // namespace

TEST(StreamReaders, ReadersKeepTheirFramesFromTheLine) {
  auto* streamer = new Streamer;
  PtyPeer peer{std::unique_ptr<SerialDevice>(streamer)};
  ASSERT_TRUE(peer.start());
  cPort port(9, 19200, peer.devicePath());
  ASSERT_TRUE(port.Open());
  {
    tTestEncoder encoder(port);
    EXPECT_EQ(encoder.GetValues().turns, QStringLiteral("   0")) << "values before the first frame";
    // The text passed to Run is the start of the first frame; the first chunk completes it. The
    // second chunk's "junk\r" is dropped, and the third completes frame 2 with 9 as its fifth
    // error.
    encoder.Run("T  1 100");  // the first frame began in the start's own read
    peer.with<Streamer>([](Streamer& s) {
      s.chunks = {"   0   0   0   0   0\r", "junk\rT  2 200", "   0   0   0   0   9\r"};
    });
    ASSERT_TRUE(eventually([&] { return encoder.GetValues().turns == QStringLiteral("   2"); }));
    EXPECT_EQ(encoder.GetValues().errors[4], QStringLiteral("   9"));
    encoder.Terminate();
    EXPECT_FALSE(encoder.running());
  }
  {
    tControlloTazzeVuote cups(port);
    cups.Run();
    // The third frame is split across the two chunks as "N1" and "0003 -20". "N9\r" is too short
    // and is counted as a frame but dropped, which is why frames() must reach 4.
    peer.with<Streamer>([](Streamer& s) { s.chunks = {"N10001  12\rN20002\rN1", "0003 -20\rN9\r"}; });
    ASSERT_TRUE(eventually([&] { return cups.frames() >= 4; }));
    EXPECT_EQ(cups.Take()->value, QStringLiteral("  12"));
    EXPECT_EQ(cups.Take()->value, QString());
    EXPECT_EQ(cups.Take()->cup, QStringLiteral("0003"));
    EXPECT_FALSE(cups.Take().has_value()) << "the short frame N9 is dropped";
    EXPECT_EQ(cups.dropped(), 1);
  }
  EXPECT_TRUE(port.Close());
}

namespace {
// The nice value of one thread of this process, as the system schedules it.
int niceOf(pid_t thread) {
  // -100 lies outside the nice range of -20 to 19, so it marks a stat file that could not be read.
  QFile f(QStringLiteral("/proc/self/task/%1/stat").arg(thread));
  if (!f.open(QIODevice::ReadOnly)) return -100;
  const QByteArray stat = f.readAll();
  // The fields after the command's closing parenthesis; the nice value is the 19th field.
  const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
  return fields.size() > 16 ? fields[16].toInt() : -100;
}
}  // namespace

TEST(StreamReaders, FourReadersGiveWayToTheWindowAndTheEmptyCupsKeepTheStationsPriority) {
  auto* streamer = new Streamer;
  PtyPeer peer{std::unique_ptr<SerialDevice>(streamer)};
  ASSERT_TRUE(peer.start());
  cPort port(9, 19200, peer.devicePath());
  ASSERT_TRUE(port.Open());
  // The test thread's nice value is the baseline that the readers are compared with.
  const int station = niceOf(static_cast<pid_t>(::syscall(SYS_gettid)));
  ASSERT_GT(station, -100);
  // check starts a reader, confirms it reported no refusal to change its priority, reads its
  // thread's nice value, and stops it before the next reader is tried.
  const auto check = [&](StreamReader& reader, int expected, const char* name) {
    reader.Run();
    EXPECT_EQ(reader.priorityRefused(), QString()) << name;
    EXPECT_EQ(niceOf(reader.threadId()), expected) << name;
    reader.Terminate();
  };
  // The four below-normal readers should sit kBelowNormalNice above the station, capped at 19, the
  // highest nice value Linux allows.
  const int below = std::min(station + StreamReader::kBelowNormalNice, 19);
  tTracciaGrafica traces(port);
  check(traces, below, "oscilloscope");
  tCalibrazioneLinee calibration(port);
  check(calibration, below, "line calibration");
  tTestMemorizzato memorised(port);
  check(memorised, below, "memorised net");
  tTestEncoder encoder(port);
  check(encoder, below, "encoder");
  tControlloTazzeVuote cups(port);
  // The empty-cups reader keeps the station's own priority.
  check(cups, station, "empty cups");
  EXPECT_EQ(niceOf(static_cast<pid_t>(::syscall(SYS_gettid))), station) << "the caller's own priority unchanged";
  EXPECT_TRUE(port.Close());
}
