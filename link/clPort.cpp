#include "link/clPort.h"

#include <QFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace {

speed_t speedFor(int baud) {
  switch (baud) {
    case 1200: return B1200;
    case 2400: return B2400;
    case 4800: return B4800;
    case 9600: return B9600;
    case 19200: return B19200;
    case 38400: return B38400;
    case 57600: return B57600;
    case 115200: return B115200;
    default: return B0;
  }
}

// Pseudo-terminals and other devices without modem lines refuse the line commands so.
bool withoutModemLines(int err) { return err == ENOTTY || err == EINVAL; }

}  // namespace

cPort::cPort(int portNumber, int baudRate, QString devicePath)
    : port_(portNumber), baud_(baudRate), path_(std::move(devicePath)) {}

Failure cPort::failure(const char* what, int err) const {
  return Failure(QStringLiteral("%1: %2").arg(path_, QString::fromLatin1(what)), QString::fromLocal8Bit(std::strerror(err)));
}

void cPort::markLost(const char* what, int err) {
  if (lost_) return;
  lost_ = true;
  loss_ = failure(what, err);
}

void cPort::markHungUp() {
  if (lost_) return;
  lost_ = true;
  loss_ = Failure(QStringLiteral("%1: linea chiusa").arg(path_),
                  QStringLiteral("il dispositivo ha chiuso la linea (hang-up)"));
}

cPort::~cPort() {
  // Whatever Close answered, the device is released with the object, so a port whose
  // modem lines failed is not held (and locked) until the station ends.
  if (fd_ >= 0) ::close(fd_);
}

Status cPort::Open() {
  if (port_ < 1 || port_ > 99) return failure("numero di porta non valido", EINVAL);
  if (fd_ >= 0) return failure("porta gia' aperta", EBUSY);
  const speed_t speed = speedFor(baud_);
  if (speed == B0) return failure("velocita' non supportata", EINVAL);
  if (path_.isEmpty()) return failure("nessun dispositivo", ENODEV);

  // Non-blocking open, so a device waiting for carrier does not hang the station.
  const int fd = ::open(QFile::encodeName(path_).constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return failure("apertura", errno);
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int err = errno;
    ::close(fd);
    return failure("in uso da un altro programma", err);
  }
  fd_ = fd;
  lost_ = false;
  loss_ = Failure();

  termios tio{};
  if (::tcgetattr(fd_, &tio) != 0) return failure("tcgetattr", errno);
  ::cfmakeraw(&tio);
  tio.c_cflag &= ~(CSTOPB | PARENB | CRTSCTS | CSIZE);
  tio.c_cflag |= CS8 | CLOCAL | CREAD;
  tio.c_iflag &= ~(IXON | IXOFF | IXANY);
  // A read returns at once with what is there; the callers wait on the descriptor.
  tio.c_cc[VMIN] = 0;
  tio.c_cc[VTIME] = 0;
  if (::cfsetispeed(&tio, speed) != 0 || ::cfsetospeed(&tio, speed) != 0) return failure("velocita'", errno);
  if (::tcsetattr(fd_, TCSANOW, &tio) != 0) return failure("tcsetattr", errno);

  // Writes block until the bytes are with the driver; reads never block (VMIN 0, VTIME 0).
  const int flags = ::fcntl(fd_, F_GETFL);
  if (flags < 0 || ::fcntl(fd_, F_SETFL, flags & ~O_NONBLOCK) != 0) return failure("fcntl", errno);

  if (!setLine(TIOCM_DTR, true) || !setLine(TIOCM_RTS, true)) return failure("linee DTR/RTS", errno);
  return {};
}

Status cPort::Close() {
  if (fd_ < 0) return failure("chiusura", EBADF);
  const bool rtsDropped = setLine(TIOCM_RTS, false);
  const int rtsErr = errno;
  const bool dtrDropped = setLine(TIOCM_DTR, false);
  if (!rtsDropped || !dtrDropped) return failure("linee DTR/RTS", rtsDropped ? errno : rtsErr);
  const int r = ::close(fd_);
  const int err = errno;
  fd_ = -1;
  if (r != 0) return failure("chiusura", err);
  return {};
}

void cPort::Release() {
  if (fd_ < 0) return;
  ::close(fd_);
  fd_ = -1;
}

bool cPort::setLine(int line, bool high) {
  if (fd_ < 0) return false;
  int bits = line;
  if (::ioctl(fd_, high ? TIOCMBIS : TIOCMBIC, &bits) != 0) {
    if (!withoutModemLines(errno)) return false;
    noModemLines_ = true;
  }
  (line == TIOCM_DTR ? dtr_ : rts_) = high;
  return true;
}

bool cPort::lineState(int line) const {
  if (fd_ >= 0 && !noModemLines_) {
    int bits = 0;
    if (::ioctl(fd_, TIOCMGET, &bits) == 0) return (bits & line) != 0;
  }
  return line == TIOCM_DTR ? dtr_ : rts_;
}

bool cPort::dtr() const { return lineState(TIOCM_DTR); }
bool cPort::rts() const { return lineState(TIOCM_RTS); }

Status cPort::Write(const QByteArray& data) {
  if (fd_ < 0) return failure("scrittura", EBADF);
  const qsizetype n = data.size() > kMaxBlock ? kMaxBlock : data.size();
  if (n == 0) return {};
  ssize_t written;
  do {
    written = ::write(fd_, data.constData(), static_cast<size_t>(n));
  } while (written < 0 && errno == EINTR);
  if (written == n) return {};
  if (written >= 0) return failure("scrittura incompleta", EAGAIN);
  const int err = errno;
  if (err != EAGAIN) markLost("scrittura", err);
  return failure("scrittura", err);
}

void cPort::purge() {
  if (fd_ >= 0) ::tcflush(fd_, TCIFLUSH);
}

bool cPort::Read(QByteArray& out, int maxBytes) {
  out.clear();
  if (fd_ < 0) return false;
  if (maxBytes < 1) maxBytes = 1;
  if (maxBytes > kMaxBlock) maxBytes = kMaxBlock;
  pollfd p{fd_, POLLIN, 0};
  int r;
  do {
    r = ::poll(&p, 1, 1);
  } while (r < 0 && errno == EINTR);
  if (r <= 0 || !(p.revents & POLLIN)) {
    // A device that went away (an unplugged adapter) reports an error or a hang-up at
    // once; keep the read's usual 1 ms so a caller's loop does not spin.
    if (r > 0) {
      if (p.revents & POLLNVAL) markLost("lettura", EBADF);
      else if (p.revents & (POLLERR | POLLHUP)) markHungUp();
      ::usleep(1000);
    }
    return false;
  }
  char buffer[kMaxBlock];
  ssize_t got;
  do {
    got = ::read(fd_, buffer, static_cast<size_t>(maxBytes));
  } while (got < 0 && errno == EINTR);
  if (got < 0 && errno != EAGAIN) markLost("lettura", errno);
  // A terminal that was hung up (a USB adapter pulled out, the far end of a
  // pseudo-terminal closed) polls readable for ever and reads as end of file: nothing will
  // come on this descriptor again. A read of nothing without the hang-up is only a wake-up
  // with no byte behind it.
  if (got == 0 && (p.revents & (POLLHUP | POLLERR))) markHungUp();
  if (got <= 0) {
    if (lost_) ::usleep(1000);
    return false;
  }
  out = QByteArray(buffer, static_cast<qsizetype>(got));
  return true;
}
