/*
 * Runs one simulated serial device behind a raw pseudo-terminal: start() opens the terminal and
 * runs run() on a thread of its own. That thread polls the master every 5 ms, hands each read to
 * the device's onBytes, calls onTick when idle, and writes the result back through send() at the
 * device's character pace. The device is touched only under mutex_, which with() also takes.
 * unplug() makes the replacement terminal before stopping the thread and closing the old one, and
 * plugIn() restarts the thread on the new terminal.
 */
#include "sim/ptypeer.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

PtyPeer::PtyPeer(std::unique_ptr<SerialDevice> device) : device_(std::move(device)) {}

PtyPeer::~PtyPeer() { stop(); }

// Counts from start(); unplug and plugIn keep start_, so the device's time runs on across a
// replug.
qint64 PtyPeer::nowMs() const {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start_)
      .count();
}

bool PtyPeer::openTerminal(int& master, int& slaveKeep, QString& path) {
  master = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
  char name[128];
  // On any failure the errno text goes into error_ and a master already opened is closed.
  if (master < 0 || ::grantpt(master) != 0 || ::unlockpt(master) != 0 || ::ptsname_r(master, name, sizeof name) != 0) {
    error_ = QString::fromLocal8Bit(std::strerror(errno));
    if (master >= 0) ::close(master);
    master = -1;
    return false;
  }
  // Raw from the start: no echo by the terminal itself, no CR/NL translation.
  slaveKeep = ::open(name, O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (slaveKeep < 0) {
    error_ = QString::fromLocal8Bit(std::strerror(errno));
    ::close(master);
    master = -1;
    return false;
  }
  // The raw mode is set on the slave held open here, so it is in place before the station opens
  // the device.
  termios tio{};
  ::tcgetattr(slaveKeep, &tio);
  ::cfmakeraw(&tio);
  ::tcsetattr(slaveKeep, TCSANOW, &tio);
  path = QString::fromLocal8Bit(name);
  return true;
}

bool PtyPeer::start() {
  if (!openTerminal(master_, slaveKeep_, slavePath_)) return false;
  start_ = std::chrono::steady_clock::now();
  running_ = true;
  thread_ = std::thread([this] { run(); });
  return true;
}

void PtyPeer::closeTerminal() {
  if (master_ >= 0) ::close(master_);
  if (slaveKeep_ >= 0) ::close(slaveKeep_);
  master_ = slaveKeep_ = -1;
}

void PtyPeer::stop() {
  // exchange makes a second call, such as the destructor's after main's stop(), join nothing.
  if (running_.exchange(false) && thread_.joinable()) thread_.join();
  closeTerminal();
}

bool PtyPeer::unplug() {
  int master = -1, keep = -1;
  QString path;
  if (!openTerminal(master, keep, path)) return false;
  // The old thread and terminal go only after the new terminal exists, so the two device names
  // differ.
  if (running_.exchange(false) && thread_.joinable()) thread_.join();
  closeTerminal();
  master_ = master;
  slaveKeep_ = keep;
  slavePath_ = path;
  return true;
}

bool PtyPeer::plugIn() {
  // Refused while the thread runs or when no terminal is open.
  if (running_ || master_ < 0) return false;
  running_ = true;
  thread_ = std::thread([this] { run(); });
  return true;
}

void PtyPeer::send(const QByteArray& bytes, int charDelayUs) {
  if (bytes.isEmpty()) return;
  if (charDelayUs <= 0) {
    qsizetype done = 0;
    while (done < bytes.size()) {
      const ssize_t n = ::write(master_, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
      if (n < 0 && errno == EINTR) continue;
      // A write error or a write of 0 abandons the rest of the reply.
      if (n <= 0) return;
      done += n;
    }
    return;
  }
  // Paced by absolute deadlines, so the sleeps' own slack does not add up over a reply.
  auto next = std::chrono::steady_clock::now();
  for (char c : bytes) {
    // A paced reply stops between characters once running_ is cleared, so stop and unplug wait at
    // most about one character's delay.
    if (!running_) return;
    next += std::chrono::microseconds(charDelayUs);
    std::this_thread::sleep_until(next);
    while (::write(master_, &c, 1) < 0 && errno == EINTR) {
    }
  }
}

void PtyPeer::run() {
  char buffer[1024];
  while (running_) {
    pollfd p{master_, POLLIN, 0};
    const int r = ::poll(&p, 1, 5);
    QByteArray out;
    int delay = 0;
    if (r > 0 && (p.revents & POLLIN)) {
      const ssize_t n = ::read(master_, buffer, sizeof buffer);
      if (n > 0) {
        std::lock_guard<std::mutex> lock(mutex_);
        out = device_->onBytes(QByteArray(buffer, static_cast<qsizetype>(n)), nowMs());
        // A reply of the device's own (a fault's text) is copied while the device is
        // locked: the test thread may change the device's copy meanwhile.
        out.detach();
        delay = device_->charDelayUs();
      }
    } else {
      std::lock_guard<std::mutex> lock(mutex_);
      out = device_->onTick(nowMs());
      out.detach();
      delay = device_->charDelayUs();
    }
    // The reply is written outside the lock, so with() callers are not held up for the whole
    // length of a slow reply.
    send(out, delay);
  }
}
