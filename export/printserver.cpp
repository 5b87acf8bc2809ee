#include "export/printserver.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "config/settingsstore.h"

namespace {
// Loopback: the server answers or refuses at once; these are the longest waits.
constexpr int kConnectMs = 1000;
constexpr int kWriteMs = 1000;
// After the server closed its side, how long a reset (the command came too late) may
// take to come back on the loopback.
constexpr int kAfterCloseMs = 20;

enum class Peer { Open, Closed, Reset };

// What the server did to the connection within `waitMs` (0: what has already arrived),
// seen on the descriptor without reading from it: the server's own bytes, if it ever sends
// any, stay for the socket. A close is watched on for a reset that may follow it. `error`
// gets the system's reason of a reset.
Peer watch(int fd, int waitMs, int* error) {
  QElapsedTimer t;
  t.start();
  pollfd p{fd, POLLRDHUP, 0};
  bool closed = false;
  for (;;) {
    const int left = std::max(0, waitMs - static_cast<int>(t.elapsed()));
    p.revents = 0;
    const int r = ::poll(&p, 1, left);
    if (r < 0 && errno == EINTR) continue;
    if (r <= 0) return closed ? Peer::Closed : Peer::Open;
    int soError = 0;
    socklen_t len = sizeof soError;
    if (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &soError, &len) != 0) soError = errno;
    if (soError == 0 && (p.revents & (POLLERR | POLLHUP | POLLNVAL))) soError = ECONNRESET;
    if (soError != 0) {
      *error = soError;
      return Peer::Reset;
    }
    if (!(p.revents & POLLRDHUP)) return closed ? Peer::Closed : Peer::Open;
    // Closed by the server: from now on only a reset (error, hang-up) is waited for.
    if (closed || left == 0) return Peer::Closed;
    closed = true;
    p.events = 0;
  }
}
// A connection to the print server on the loopback, made here rather than by the socket
// so that a server that drops it at once is seen with the system's own reason: the
// connected descriptor, or nothing and `error`.
int connectLoopback(quint16 port, int waitMs, int* error) {
  const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (fd < 0) {
    *error = errno;
    return -1;
  }
  sockaddr_in to{};
  to.sin_family = AF_INET;
  to.sin_port = htons(port);
  to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  int r = ::connect(fd, reinterpret_cast<const sockaddr*>(&to), sizeof to);
  int code = r == 0 ? 0 : errno;
  if (code == EINPROGRESS) {
    pollfd p{fd, POLLOUT, 0};
    do r = ::poll(&p, 1, waitMs);
    while (r < 0 && errno == EINTR);
    socklen_t len = sizeof code;
    if (r == 0) code = ETIMEDOUT;
    else if (r < 0) code = errno;
    else if (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &code, &len) != 0) code = errno;
  }
  if (code != 0) {
    ::close(fd);
    *error = code;
    return -1;
  }
  return fd;
}

// The whole command written within `waitMs`, or the system's reason. A peer gone meanwhile
// gives EPIPE or ECONNRESET, never a signal.
int writeAll(int fd, const QByteArray& bytes, int waitMs) {
  QElapsedTimer t;
  t.start();
  qsizetype done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::send(fd, bytes.constData() + done, static_cast<size_t>(bytes.size() - done), MSG_NOSIGNAL);
    if (n > 0) {
      done += n;
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK) return errno;
    const int left = waitMs - static_cast<int>(t.elapsed());
    if (left <= 0) return ETIMEDOUT;
    pollfd p{fd, POLLOUT, 0};
    if (::poll(&p, 1, left) < 0 && errno != EINTR) return errno;
  }
  return 0;
}

}  // namespace

PrintServerClient::PrintServerClient(const SettingsStore& store) {
  const QString section = QString::fromLatin1(kSection);
  const qint32 port = store.integer(section, QStringLiteral("port"))
                          .value_or(store.readText(section, QStringLiteral("port"), QString::number(kDefaultPort)).toInt());
  port_ = port > 0 && port < 65536 ? static_cast<quint16>(port) : kDefaultPort;
}

PrintServerClient::~PrintServerClient() { close(); }

bool PrintServerClient::open() {
  if (fd_ >= 0) return true;
  int code = 0;
  fd_ = connectLoopback(port_, kConnectMs, &code);
  if (fd_ < 0) return false;
  connectedAt_.start();
  return true;
}

void PrintServerClient::close() {
  if (fd_ < 0) return;
  ::close(fd_);
  fd_ = -1;
  connectedAt_.invalidate();
}

bool PrintServerClient::isOpen() const { return fd_ >= 0; }

Status PrintServerClient::send(const QString& command) {
  // The reason goes to the event log only, whose lines are the station's own: Italian,
  // whatever the operator's language. The operator reads, in theirs, which server did not
  // take the command.
  const auto fail = [&](const QString& why) {
    close();
    const char* source = QT_TRANSLATE_NOOP("PrintServerClient", "il server di stampa 127.0.0.1:%1 non ha preso il comando");
    return Status(Failure(Words{QCoreApplication::translate("PrintServerClient", source).arg(port_), why}));
  };
  const QString dropped = QStringLiteral("server di stampa 127.0.0.1:%1: connessione interrotta dal server, comando non ricevuto (%2)");
  const auto reason = [](int code) { return QString::fromLocal8Bit(std::strerror(code)); };
  int code = 0;
  // A connection the server has closed or reset since (a print server restarted, one that
  // drops what it accepts) is no place for a command: a new one is opened.
  if (fd_ >= 0 && watch(fd_, 0, &code) != Peer::Open) close();
  if (fd_ < 0) {
    fd_ = connectLoopback(port_, kConnectMs, &code);
    if (fd_ < 0) {
      // Reset while the connection was being made: the server took it and dropped it.
      if (code == ECONNRESET || code == EPIPE) return fail(dropped.arg(port_).arg(reason(code)));
      return fail(QStringLiteral("server di stampa 127.0.0.1:%1 non raggiungibile: %2").arg(port_).arg(reason(code)));
    }
    connectedAt_.start();
  }
  // Dropped already: said with the system's reason.
  if (watch(fd_, 0, &code) == Peer::Reset) return fail(dropped.arg(port_).arg(reason(code)));
  if (const int written = writeAll(fd_, command.toLatin1(), kWriteMs); written != 0) {
    if (written == EPIPE || written == ECONNRESET) return fail(dropped.arg(port_).arg(reason(written)));
    return fail(QStringLiteral("server di stampa 127.0.0.1:%1: comando non scritto (%2)").arg(port_).arg(reason(written)));
  }
  // The bytes are with the system; they count as sent only on a connection that is still
  // there. A server that drops what it accepted does so at once: a connection younger than
  // the settling time is watched until it is that old, an older one is looked at once.
  const qint64 age = connectedAt_.isValid() ? connectedAt_.elapsed() : 0;
  const int settle = static_cast<int>(std::max<qint64>(0, kSettleMs - age));
  Peer peer = watch(fd_, settle, &code);
  // A server that closed its side had read the command (a close with bytes unread resets
  // the connection); a reset still to come means the command came after the close.
  if (peer == Peer::Closed) peer = watch(fd_, kAfterCloseMs, &code) == Peer::Reset ? Peer::Reset : Peer::Closed;
  if (peer == Peer::Reset) return fail(dropped.arg(port_).arg(reason(code)));
  if (peer == Peer::Closed) close();  // the next command opens a new connection
  return {};
}
