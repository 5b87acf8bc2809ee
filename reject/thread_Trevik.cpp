/*
 * Runs the reject unit's exchanges on a thread of its own, so that the station never waits on the
 * serial line. The station ORs request bits in with request(); run() sleeps on the condition until
 * some are pending, takes them all at once, opens the line again if it is down, and serves V, Z,
 * P, D, T and M in that order. Each answer goes through publish(), which changes the shared
 * results under the mutex, raises a generation number and signals an eventfd that waitFor() sleeps
 * on. The requests, the stop flag and the results are shared under the mutex; the outage flags
 * belong to the thread alone.
 */
#include "reject/thread_Trevik.h"

#include <atomic>
#include <pthread.h>
#include <sys/eventfd.h>
#include <time.h>
#include <unistd.h>

#include "base/clock.h"
#include "base/eventlog.h"
#include "base/text.h"

namespace {
// Pre-incremented in the constructor, so the first object gets 1 and 0 is never any object's
// identity.
std::atomic<quint64> lastIdentity{0};
}

tTrevik::tTrevik(int portNumber, QString devicePath, Clock& clock, EventLog* log)
    : port_(portNumber), identity_(++lastIdentity), devicePath_(std::move(devicePath)), clock_(clock), log_(log) {
  // An eventfd counter: publish() adds one to it and waitFor() reads it back to zero. When it
  // cannot be made it stays -1 and publish() signals nothing.
  resultFd_ = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
}

tTrevik::~tTrevik() {
  stop();
  if (resultFd_ >= 0) ::close(resultFd_);
}

bool tTrevik::start() {
  // Refuses a port outside 1 to 98 and a thread that is already running.
  if (!validPort(port_) || thread_.joinable()) return false;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // Cleared under the lock, so a stop left over from an earlier run does not end the new thread
    // at its first wait.
    stop_ = false;
  }
  link_ = std::make_unique<cKestin>(port_, devicePath_, clock_);
  down_ = openFailureTold_ = everOpen_ = false;
  const Status opened = link_->Open();
  everOpen_ = opened.ok();
  if (!opened) {
    if (log_)
      log_->append(QStringLiteral("linea scarti: impossibile aprire COM%1 (%2)\r\n").arg(port_).arg(opened.failure().logLine()));
    // Marked as told here, so reopen() does not log the same failure again. The thread still
    // starts and tries the line again at each pass.
    down_ = openFailureTold_ = true;
  }
  setLineOpen(opened.ok());
  thread_ = std::thread([this] { run(); });
  return true;
}

void tTrevik::stop() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // Set under the lock before the notify, so the wait's predicate cannot miss it; it also cuts
    // short a retry pause.
    stop_ = true;
  }
  wake_.notify_all();
  if (thread_.joinable()) thread_.join();
  if (link_) link_->Close();
}

double tTrevik::cpuMs() const {
  if (!thread_.joinable()) return 0;
  clockid_t id;
  timespec ts{};
  // native_handle() is not const, hence the cast. The result is 0 when no thread runs or its clock
  // cannot be read.
  if (pthread_getcpuclockid(const_cast<std::thread&>(thread_).native_handle(), &id) != 0 ||
      clock_gettime(id, &ts) != 0)
    return 0;
  return ts.tv_sec * 1000.0 + ts.tv_nsec / 1e6;
}

void tTrevik::request(unsigned requests) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    requests_ |= requests;
    // A zeroing marks the current weight as suspect at once, before the thread has served it. The
    // publish after a successful Z clears the mark again.
    if (requests & Z) results_.tBeforeZero = true;
  }
  wake_.notify_all();
}

tTrevik::Results tTrevik::results() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return results_;
}

void tTrevik::publish(const std::function<void(Results&)>& change) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    change(results_);
    // The link's error flags are copied on every publish, inside the same lock as the change.
    results_.errors = link_->errors();
  }
  const quint64 one = 1;
  if (resultFd_ >= 0) (void)!::write(resultFd_, &one, sizeof one);
}

bool tTrevik::waitFor(const std::function<bool(const Results&)>& ready, qint64 us) {
  const qint64 deadline = clock_.monotonicUs() + us;
  for (;;) {
    // Checked before any wait, so a condition that already holds returns true at once.
    if (ready(results())) return true;
    const qint64 left = deadline - clock_.monotonicUs();
    if (left <= 0 || clock_.interrupted() || !running()) return false;
    // Reading drains the counter, so the next wait sleeps until the next publish; the loop then
    // tests `ready` again.
    if (clock_.waitReadable(resultFd_, left)) {
      quint64 count = 0;
      (void)!::read(resultFd_, &count, sizeof count);
    }
  }
}

void tTrevik::setLineOpen(bool open) {
  std::lock_guard<std::mutex> lock(mutex_);
  results_.lineOpen = open;
}

void tTrevik::reopen() {
  // An open line is left alone; only a line that failed to open or was lost gets another try.
  if (link_->isOpen()) return;
  if (locate) link_->moveTo(locate());
  const Status opened = link_->Open();
  if (opened) {
    if (down_ && log_)
      log_->append(QStringLiteral("linea scarti %1: COM%2 (%3)\r\n")
                       .arg(everOpen_ ? QStringLiteral("riaperta") : QStringLiteral("aperta"))
                       .arg(port_)
                       .arg(link_->devicePath()));
    down_ = openFailureTold_ = false;
    everOpen_ = true;
  } else {
    // Told once an outage; every pass with a request tries again.
    if (!openFailureTold_ && log_)
      log_->append(QStringLiteral("linea scarti: impossibile aprire COM%1 (%2)\r\n").arg(port_).arg(opened.failure().logLine()));
    down_ = openFailureTold_ = true;
  }
  // Mirrors the outcome into the published results whether the open succeeded or failed.
  setLineOpen(link_->isOpen());
}

void tTrevik::checkLine() {
  const auto loss = link_->takeLoss();
  if (!loss) return;
  if (log_) log_->append(QStringLiteral("linea scarti persa (%1): chiusa, sara' riaperta\r\n").arg(loss->logLine()));
  down_ = true;
  // Cleared so that the first failed reopen of this new outage is logged.
  openFailureTold_ = false;
  setLineOpen(false);
}

void tTrevik::run() {
  QByteArray badTold;  // a run of the same bad reply is logged once
  for (;;) {
    unsigned pending = 0;
    {
      std::unique_lock<std::mutex> lock(mutex_);
      wake_.wait(lock, [this] { return stop_ || requests_ != 0; });
      if (stop_) break;
      // The requests of this pass are taken in one step; V and Z go back when refused.
      pending = requests_;
      requests_ = 0;
    }
    // A line that did not open, or that was lost, is opened again at each pass: the
    // supervision's status requests make that about once a second while the unit is away.
    reopen();
    unsigned retry = 0;
    if (pending & V) {
      // A refused V is not published; it only goes back for a retry.
      if (link_->CmdV()) publish([](Results& r) { ++r.vGeneration; });
      else retry |= V;
    }
    if (pending & Z) {
      if (link_->CmdZ()) {
        publish([this](Results& r) {
          ++r.zGeneration;
          r.weight = 0;
          // A zeroing asked again meanwhile keeps the weights that follow suspect.
          r.tBeforeZero = (requests_ & Z) != 0;
        });
      } else {
        retry |= Z;
      }
    }
    // P, D and T raise their generation even when the unit gave no answer, so a waiter sees that
    // the exchange ended; the ok flag tells whether it succeeded.
    if (pending & P) {
      const auto s = link_->CmdP();
      publish([&s](Results& r) {
        ++r.pGeneration;
        r.pOk = s.has_value();
        if (s) r.status = *s;
      });
    }
    // D is served before T, so decimals answered in this pass already apply to the weight read in
    // the same pass.
    if (pending & D) {
      const auto d = link_->CmdD();
      publish([&d](Results& r) {
        ++r.dGeneration;
        r.dOk = d.has_value();
        if (d) r.decimals = *d;
      });
    }
    if (pending & T) {
      const auto parts = link_->CmdT();
      publish([&parts](Results& r) {
        ++r.tGeneration;
        // The reply is converted with the decimals published so far; with no usable grams the
        // previous weight stays, and only tOk shows the failure.
        const auto grams = parts ? kestin::weightGrams(parts->first, parts->second, r.decimals) : std::nullopt;
        r.tOk = grams.has_value();
        if (grams) r.weight = *grams;
      });
    }
    if (pending & M) link_->CmdM();
    checkLine();
    const QByteArray bad = link_->lastBadReply();
    if (!bad.isEmpty() && bad != badTold && log_)
      log_->append(QStringLiteral("scarti: risposta non valida %1\r\n").arg(text::visible(bad)));
    // Kept even when empty, so a bad reply that comes back after a good one is logged again.
    badTold = bad;
    if (retry) {
      // A command the unit did not take is tried again at a measured pace.
      std::unique_lock<std::mutex> lock(mutex_);
      // The refused bits are put back, so the next wait's predicate holds at once. After the
      // kRetryMs pause, or at once on a stop, the next pass retries them together with anything
      // requested meanwhile.
      requests_ |= retry;
      wake_.wait_for(lock, std::chrono::milliseconds(kRetryMs), [this] { return stop_; });
    }
  }
  link_->Close();
}
