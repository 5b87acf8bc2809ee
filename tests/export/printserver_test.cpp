#include <QElapsedTimer>
#include <QThread>
#include <arpa/inet.h>
#include <atomic>
#include <chrono>
#include <cerrno>
#include <cstring>
#include <gtest/gtest.h>
#include <mutex>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

#include "export/printserver.h"
#include "support/testenv.h"

namespace {

// A print server on the loopback, on a thread of its own: it accepts every connection and
// either keeps it and reads what comes, or drops it at once with a reset (SO_LINGER 0), as
// a server that is there and takes nothing.
class LoopbackServer {
 public:
  enum class Mode { Keep, Reset };

  // `resetAfterMs`: how long after accepting a Reset server drops the connection.
  explicit LoopbackServer(Mode mode, int resetAfterMs = 0) : mode_(mode), resetAfterMs_(resetAfterMs) {
    listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof a;
    if (::bind(listener_, reinterpret_cast<sockaddr*>(&a), len) != 0 || ::listen(listener_, 8) != 0 ||
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&a), &len) != 0)
      ADD_FAILURE() << std::strerror(errno);
    port_ = ntohs(a.sin_port);
    thread_ = std::thread([this] { run(); });
  }
  ~LoopbackServer() {
    stop_ = true;
    thread_.join();
    for (int fd : kept_) ::close(fd);
    ::close(listener_);
  }
  quint16 port() const { return port_; }
  int accepted() const { return accepted_; }
  QByteArray received() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return received_;
  }
  // The server closes the connections it keeps (a print server restarted).
  void closeKept() { closeKept_ = true; }
  int kept() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return static_cast<int>(kept_.size());
  }

 private:
  void run() {
    while (!stop_) {
      if (closeKept_.exchange(false)) {
        std::lock_guard<std::mutex> lock(mutex_);
        for (int fd : kept_) ::close(fd);
        kept_.clear();
      }
      std::vector<pollfd> fds{{listener_, POLLIN, 0}};
      for (int fd : kept_) fds.push_back({fd, POLLIN, 0});
      if (::poll(fds.data(), fds.size(), 5) <= 0) continue;
      if (fds[0].revents & POLLIN) {
        const int fd = ::accept(listener_, nullptr, nullptr);
        if (fd < 0) continue;
        ++accepted_;
        if (mode_ == Mode::Reset) {
          if (resetAfterMs_ > 0) std::this_thread::sleep_for(std::chrono::milliseconds(resetAfterMs_));
          const linger hard{1, 0};
          ::setsockopt(fd, SOL_SOCKET, SO_LINGER, &hard, sizeof hard);
          ::close(fd);
        } else {
          std::lock_guard<std::mutex> lock(mutex_);
          kept_.push_back(fd);
        }
      }
      for (size_t i = 1; i < fds.size(); ++i)
        if (fds[i].revents & POLLIN) {
          char buf[256];
          const ssize_t n = ::read(fds[i].fd, buf, sizeof buf);
          std::lock_guard<std::mutex> lock(mutex_);
          if (n > 0) received_.append(buf, n);
        }
    }
  }

  Mode mode_;
  int resetAfterMs_;
  int listener_ = -1;
  quint16 port_ = 0;
  std::thread thread_;
  std::atomic<bool> stop_{false}, closeKept_{false};
  std::atomic<int> accepted_{0};
  std::vector<int> kept_;  // the server's thread only, or under the lock
  mutable std::mutex mutex_;
  QByteArray received_;
};

bool waitFor(const std::function<bool()>& check, int ms = 5000) {
  QElapsedTimer t;
  t.start();
  while (t.elapsed() < ms) {
    if (check()) return true;
    QThread::msleep(2);
  }
  return check();
}

void usePort(TestEnv& env, quint16 port) {
  EXPECT_TRUE(env.store->writeInteger(QString::fromLatin1(PrintServerClient::kSection), QStringLiteral("port"), port));
}

}  // namespace

TEST(PrintServer, AServerThatAcceptsAndResetsIsNeverTakenForOneThatReceived) {
  // At once (before the command is written) and a moment later (after it was written).
  for (const int resetAfterMs : {0, 30}) {
    TestEnv env;
    LoopbackServer server(LoopbackServer::Mode::Reset, resetAfterMs);
    usePort(env, server.port());
    PrintServerClient client(*env.store);
    // Opened at start-up, as the station does; the server drops it.
    client.open();
    ASSERT_TRUE(waitFor([&] { return server.accepted() == 1; }));
    for (const char* command : {"P1", "P2"}) {
      const Status sent = client.send(QString::fromLatin1(command));
      ASSERT_FALSE(sent) << command << " reset after " << resetAfterMs;
      // The event log's line carries the reason; the operator reads which server.
      const QString error = sent.failure().logLine();
      EXPECT_EQ(sent.error(), QStringLiteral("il server di stampa 127.0.0.1:%1 non ha preso il comando").arg(server.port()));
      EXPECT_TRUE(error.contains(QStringLiteral("connessione interrotta dal server, comando non ricevuto")))
          << error.toStdString();
      EXPECT_TRUE(error.contains(QString::fromLocal8Bit(std::strerror(ECONNRESET))) ||
                  error.contains(QStringLiteral("remote host closed")))
          << "the system's own reason: " << error.toStdString();
    }
    // The first command went on the connection opened at start-up; the next one, on a
    // connection of its own.
    EXPECT_GE(server.accepted(), 2) << "a dropped connection is opened again";
  }
}

TEST(PrintServer, ACommandIsSentOnTheKeptConnectionAndAfterTheServerRestartsOnANewOne) {
  TestEnv env;
  LoopbackServer server(LoopbackServer::Mode::Keep);
  usePort(env, server.port());
  PrintServerClient client(*env.store);
  for (const char* command : {"P1", "P2"}) {
    const Status sent = client.send(QString::fromLatin1(command));
    ASSERT_TRUE(sent) << sent.error().toStdString();
  }
  ASSERT_TRUE(waitFor([&] { return server.received() == "P1P2"; })) << server.received().toStdString();
  EXPECT_EQ(server.accepted(), 1) << "one connection, kept";

  server.closeKept();
  ASSERT_TRUE(waitFor([&] { return server.kept() == 0; }));
  const Status third = client.send(QStringLiteral("P3"));
  ASSERT_TRUE(third) << third.error().toStdString();
  ASSERT_TRUE(waitFor([&] { return server.received().endsWith("P3"); })) << server.received().toStdString();
  EXPECT_EQ(server.accepted(), 2) << "the closed connection was opened again";
}

TEST(PrintServer, NoServerIsToldWithTheSystemsReason) {
  TestEnv env;
  quint16 port = 0;
  {
    LoopbackServer gone(LoopbackServer::Mode::Keep);
    port = gone.port();
  }
  usePort(env, port);
  PrintServerClient client(*env.store);
  const Status sent = client.send(QStringLiteral("P1"));
  ASSERT_FALSE(sent);
  const QString error = sent.failure().logLine();
  EXPECT_TRUE(error.startsWith(QStringLiteral("server di stampa 127.0.0.1:%1 non raggiungibile: ").arg(port)))
      << error.toStdString();
}
