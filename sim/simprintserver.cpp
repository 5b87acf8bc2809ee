/*
 * Runs the simulated print server. start binds a loopback TCP listener, records the port it
 * actually got and starts a thread in run, which polls the listener and its clients, stores each
 * read as one command under the mutex and reports it through onCommand. stop ends and joins that
 * thread before closing the listener.
 */
#include "sim/simprintserver.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QList>

// Joins the thread before the members it uses go away.
SimPrintServer::~SimPrintServer() { stop(); }

bool SimPrintServer::start(quint16 port) {
  listenFd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (listenFd_ < 0) {
    error_ = QString::fromLocal8Bit(std::strerror(errno));
    return false;
  }
  const int yes = 1;
  ::setsockopt(listenFd_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  a.sin_port = htons(port);
  if (::bind(listenFd_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(listenFd_, 8) != 0) {
    error_ = QString::fromLocal8Bit(std::strerror(errno));
    ::close(listenFd_);
    listenFd_ = -1;
    return false;
  }
  // When port 0 was asked, this gives the port the system chose.
  socklen_t len = sizeof a;
  ::getsockname(listenFd_, reinterpret_cast<sockaddr*>(&a), &len);
  port_ = ntohs(a.sin_port);
  stop_ = false;
  thread_ = std::thread([this] { run(); });
  return true;
}

void SimPrintServer::stop() {
  stop_ = true;
  if (thread_.joinable()) thread_.join();
  // The listener is closed only after the join, so run never polls a closed descriptor.
  if (listenFd_ >= 0) ::close(listenFd_);
  listenFd_ = -1;
}

QStringList SimPrintServer::received() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return received_;
}

void SimPrintServer::run() {
  QList<int> clients;
  while (!stop_) {
    QList<pollfd> fds{{listenFd_, POLLIN, 0}};
    // A deaf server leaves whatever its clients send in their connections.
    if (!deaf_)
      for (int c : clients) fds.append({c, POLLIN, 0});
    // The 100 ms time-out bounds how long stop waits for the loop to see stop_.
    if (::poll(fds.data(), fds.size(), 100) <= 0) continue;
    if (fds[0].revents & POLLIN) {
      const int c = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
      if (c >= 0) clients.append(c);
    }
    for (int i = 1; i < fds.size(); ++i) {
      if (!(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
      char buf[256];
      const ssize_t n = ::read(fds[i].fd, buf, sizeof buf);
      // End of stream or a read error: the client is closed and dropped.
      if (n <= 0) {
        ::close(fds[i].fd);
        clients.removeAll(fds[i].fd);
        continue;
      }
      // A command is what one write brought: "P" and the counter, no terminator.
      const QString command = QString::fromLatin1(buf, static_cast<int>(n));
      {
        std::lock_guard<std::mutex> lock(mutex_);
        received_.append(command);
      }
      // Runs on the server's thread, outside the lock.
      if (onCommand) onCommand(command);
    }
  }
  for (int c : clients) ::close(c);
}
