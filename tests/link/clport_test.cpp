/*
 * Checks cPort against a pseudo-terminal whose master side the test reads and writes, while the
 * port opens the slave path. Port numbers outside 1 to 99 and missing devices open nothing. One
 * device is held by one open port at a time, with DTR and RTS raised only while it is open. A
 * single write sends at most 600 bytes, a read hands back only what is already waiting, and a
 * hung-up line is reported as lost while its descriptor stays for the owner to release.
 */
#include <QElapsedTimer>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <unistd.h>

#include "link/clPort.h"

namespace {

// A bare pseudo-terminal: the test reads and writes its master side.
struct Pty {
  int master = -1;
  QString slave;
  Pty() {
    // O_NOCTTY keeps the test process from taking the terminal as its controlling one; grantpt and
    // unlockpt must follow before the slave path can be opened.
    master = ::posix_openpt(O_RDWR | O_NOCTTY);
    ::grantpt(master);
    ::unlockpt(master);
    slave = QString::fromLocal8Bit(::ptsname(master));
  }
  ~Pty() { hangUp(); }
  // The far end goes away, as an unplugged adapter: the station's side is hung up.
  void hangUp() {
    if (master >= 0) ::close(master);
    master = -1;
  }
  // Waits up to waitMs for the first bytes, then only 50 ms for each further piece, so it returns
  // soon after the line goes quiet; a read of end of file or an error also ends it.
  QByteArray readAll(int waitMs = 200) {
    QByteArray got;
    char buf[4096];
    pollfd p{master, POLLIN, 0};
    while (::poll(&p, 1, waitMs) > 0) {
      const ssize_t n = ::read(master, buf, sizeof buf);
      if (n <= 0) break;
      got.append(buf, n);
      waitMs = 50;
    }
    return got;
  }
  void write(const QByteArray& b) { ASSERT_EQ(::write(master, b.constData(), b.size()), b.size()); }
};

}  // namespace

TEST(cPort, PortNumbersOutsideOneTo99OpenNothing) {
  Pty pty;
  for (int n : {0, 100}) {
    cPort port(n, 19200, pty.slave);
    EXPECT_FALSE(port.Open()) << n;
    EXPECT_FALSE(port.isOpen());
    EXPECT_FALSE(port.Close()) << "closing a port that never opened fails quietly";
  }
  cPort missing(3, 19200, QStringLiteral("/dev/does-not-exist"));
  EXPECT_FALSE(missing.Open());
  EXPECT_FALSE(missing.Close());
}

TEST(cPort, UseIsExclusiveAndModemLinesFollowOpenAndClose) {
  Pty pty;
  cPort first(1, 19200, pty.slave);
  ASSERT_TRUE(first.Open());
  EXPECT_TRUE(first.dtr());
  EXPECT_TRUE(first.rts());
  cPort second(1, 19200, pty.slave);
  EXPECT_FALSE(second.Open()) << "the device is held by the first port";
  EXPECT_TRUE(first.Close());
  EXPECT_FALSE(first.dtr());
  EXPECT_FALSE(first.rts());
  EXPECT_TRUE(second.Open()) << "free again after close";
}

TEST(cPort, WritesSendAtMost600BytesInOneCall) {
  Pty pty;
  cPort port(1, 9600, pty.slave);
  ASSERT_TRUE(port.Open());
  EXPECT_TRUE(port.Write(QByteArray()));
  QByteArray big(700, 'x');
  // Index 599 is the 600th byte, so receiving exactly 600 bytes that end in 'L' shows the cut
  // falls right after it.
  big[599] = 'L';
  EXPECT_TRUE(port.Write(big));
  const QByteArray got = pty.readAll();
  EXPECT_EQ(got.size(), 600);
  EXPECT_EQ(got.back(), 'L');
}

TEST(cPort, ReadsReturnWhatIsWaitingWithoutWaitingForMore) {
  Pty pty;
  cPort port(1, 19200, pty.slave);
  ASSERT_TRUE(port.Open());
  QByteArray out("stale");
  QElapsedTimer t;
  t.start();
  EXPECT_FALSE(port.Read(out, 1));
  EXPECT_TRUE(out.isEmpty());
  EXPECT_LT(t.elapsed(), 100);
  EXPECT_FALSE(port.lost()) << "a quiet line is no lost line";

  // The literal is split after the NUL so that \0 and 678 are not read as one octal escape; the
  // explicit length 9 keeps the NUL, where a C string would stop.
  pty.write(QByteArray("01234\0" "678", 9) + "9");
  QByteArray got;
  for (int i = 0; i < 100 && got.isEmpty(); ++i) port.Read(got, 600);
  // The bytes may arrive in more than one piece; collect the rest.
  QByteArray more;
  while (got.size() < 10 && port.Read(more, 600)) got += more;
  EXPECT_EQ(got, QByteArray("01234\0" "6789", 10));
  EXPECT_EQ(got.at(5), '\0');

  pty.write("abc");
  QByteArray one;
  for (int i = 0; i < 100 && one.isEmpty(); ++i) port.Read(one, 1);
  EXPECT_EQ(one, QByteArray("a"));
}

TEST(cPort, ALineHungUpUnderAReadIsLostWithItsDevice) {
  Pty pty;
  cPort port(1, 9600, pty.slave);
  ASSERT_TRUE(port.Open());
  pty.hangUp();
  // A hung-up terminal polls readable and reads as end of file: that is the loss, not a
  // quiet line to be polled for ever.
  QByteArray out;
  EXPECT_FALSE(port.Read(out, 25));
  EXPECT_TRUE(out.isEmpty());
  ASSERT_TRUE(port.lost());
  EXPECT_TRUE(port.loss().logLine().startsWith(pty.slave + QStringLiteral(": linea chiusa"))) << port.loss().logLine().toStdString();
  EXPECT_TRUE(port.isOpen()) << "the loss is told; releasing the descriptor is the owner's";
  port.Release();
  EXPECT_FALSE(port.isOpen());
}
