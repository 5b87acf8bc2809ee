/*
 * Splits a byte stream read from a cPort into frames that run from a given letter to a CR, and
 * parses their fixed-column fields. The frames functions work only on their arguments: take cuts
 * one frame off a buffer, and each parser checks a minimum body length before slicing columns.
 * StreamReader runs one thread that polls the port's descriptor, appends reads to its buffer and
 * hands each frame to the subclass's onFrame. Subclasses either pass parsed records to push or
 * keep the latest values under a mutex for other threads to read.
 */
#include "link/testreaders.h"

#include <poll.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <future>

#include "link/clPort.h"

namespace frames {

std::optional<QByteArray> take(QByteArray& buffer, char letter) {
  const qsizetype s = buffer.indexOf(letter);
  const qsizetype c = buffer.indexOf('\r');
  // A frame exists only when the letter comes before the first CR; anything before the letter is
  // removed with it. With letter 'T' and buffer "xx\rT12\rT3", the CR comes first, so the step
  // below drops "xx\r", and the next call returns "T12\r".
  if (s >= 0 && c >= 0 && s < c) {
    const QByteArray frame = buffer.mid(s, c - s + 1);
    buffer.remove(0, c + 1);
    return frame;
  }
  // The remains of an unfinished or foreign line before the next frame go.
  if (c >= 0 && buffer.indexOf(letter, c + 1) >= 0) buffer.remove(0, c + 1);
  // A CR with no later letter stays until a letter arrives or the reader trims its buffer.
  return std::nullopt;
}

int wholeValue(const QByteArray& field) {
  qsizetype i = 0;
  while (i < field.size() && field.at(i) == ' ') ++i;
  bool negative = false;
  if (i < field.size() && (field.at(i) == '-' || field.at(i) == '+')) negative = field.at(i++) == '-';
  qint64 v = 0;
  // Leading spaces and one sign are allowed; digits stop at the first other character, so "  -12x"
  // gives -12 and a blank field gives 0.
  for (; i < field.size() && field.at(i) >= '0' && field.at(i) <= '9' && v < 1'000'000'000; ++i) v = v * 10 + (field.at(i) - '0');
  return static_cast<int>(negative ? -v : v);
}

namespace {
// The body of a frame: its characters from the letter up to (without) the CR.
QByteArray body(const QByteArray& frame) { return frame.endsWith('\r') ? frame.chopped(1) : frame; }
// mid clamps at the end, so a field past the body comes out short or empty.
QString field(const QByteArray& b, int from, int count) { return QString::fromLatin1(b.mid(from, count)); }
}  // namespace

std::optional<rcTracciaGrafica> trace(const QByteArray& frame) {
  const QByteArray b = body(frame);
  // The letter, three 4-character fields at columns 1, 5 and 9, then 100 samples of 4 from column
  // 13: sample 99 ends at column 412, so 413 characters are needed.
  if (b.size() < 13 + 400) return std::nullopt;
  rcTracciaGrafica r;
  r.cup = field(b, 1, 4);
  r.minimum = field(b, 5, 4);
  r.maximum = field(b, 9, 4);
  for (int k = 0; k < 100; ++k) r.samples[k] = field(b, 13 + 4 * k, 4);
  r.frame = frame;
  return r;
}

std::optional<rcCOntrolloTazzeVuote> emptyCup(const QByteArray& frame) {
  const QByteArray b = body(frame);
  if (b.size() < 6) return std::nullopt;
  // Column 1 holds one character, columns 2 to 5 four, and everything from column 6 is free text,
  // possibly empty.
  return rcCOntrolloTazzeVuote{field(b, 1, 1), field(b, 2, 4), QString::fromLatin1(b.mid(6))};
}

std::optional<rcCalibrazioneLinee> calibration(const QByteArray& frame) {
  const QByteArray b = body(frame);
  if (b.size() < 14) return std::nullopt;
  // Three 4-character fields from columns 2, 6 and 10 end at column 13, hence 14 characters.
  return rcCalibrazioneLinee{field(b, 1, 1), field(b, 2, 4), field(b, 6, 4), field(b, 10, 4)};
}

std::optional<Memorised> memorised(const QByteArray& frame) {
  const QByteArray b = body(frame);
  // The line digit must be 1 to 4, so tTestMemorizzato can use it as an index from 0 to 3.
  if (b.size() < 14 || b.at(1) < '1' || b.at(1) > '4') return std::nullopt;
  return Memorised{b.at(1) - '0', wholeValue(b.mid(2, 4)), wholeValue(b.mid(6, 4)), wholeValue(b.mid(10, 4))};
}

std::optional<std::array<int, 7>> encoder(const QByteArray& frame) {
  const QByteArray b = body(frame);
  // A 3-character value at column 1, then six 4-character fields from column 4 to 27.
  if (b.size() < 28) return std::nullopt;
  std::array<int, 7> v{};
  v[0] = wholeValue(b.mid(1, 3));
  for (int i = 0; i < 6; ++i) v[1 + i] = wholeValue(b.mid(4 + 4 * i, 4));
  return v;
}

}  // namespace frames

StreamReader::StreamReader(cPort& port, char letter, int readSize, Priority priority)
    : port_(port), letter_(letter), readSize_(readSize), priority_(priority) {}

StreamReader::~StreamReader() { Terminate(); }

void StreamReader::Run(const QByteArray& alreadyRead) {
  if (thread_.joinable()) return;
  // Bytes read before the reader started are parsed first.
  buffer_ = alreadyRead;
  stop_ = false;
  priorityRefused_.clear();
  std::promise<QString> started;
  std::future<QString> refused = started.get_future();
  thread_ = std::thread([this, started = std::move(started)]() mutable {
    // The kernel thread id, so that setpriority below changes the nice value of this thread alone.
    const pid_t self = static_cast<pid_t>(::syscall(SYS_gettid));
    threadId_ = self;
    QString why;
    if (priority_ == Priority::BelowNormal) {
      // A nice value of this thread alone; raising it needs no rights, but a system may
      // still refuse it (a sandbox's filter): then the reader runs at the station's own.
      errno = 0;
      // errno is cleared because -1 is also a valid nice value, so only errno tells a failure.
      const int current = ::getpriority(PRIO_PROCESS, static_cast<id_t>(self));
      if (errno != 0 || ::setpriority(PRIO_PROCESS, static_cast<id_t>(self), current + kBelowNormalNice) != 0)
        why = QString::fromLocal8Bit(std::strerror(errno));
    }
    started.set_value(why);
    loop();
  });
  // Run blocks until the thread has tried its priority, so priorityRefused is settled on return:
  // empty when set or not asked.
  priorityRefused_ = refused.get();
}

QString StreamReader::priorityRefused() const { return priorityRefused_; }

// The loop checks stop_ at each pass, so the join waits at most for the current poll and read.
void StreamReader::Terminate() {
  stop_ = true;
  if (thread_.joinable()) thread_.join();
  threadId_ = 0;
}

void StreamReader::loop() {
  QByteArray chunk;
  while (!stop_) {
    // One frame per pass; a frame already in the buffer (or behind the remains of a line
    // just dropped) needs no new bytes.
    const qsizetype before = buffer_.size();
    if (const auto frame = frames::take(buffer_, letter_)) {
      ++frames_;
      // A frame that does not parse still counts in frames_, and is also counted as dropped.
      if (!onFrame(*frame)) countDropped();
      continue;
    }
    // Remains were just dropped without a frame; the next frame may already be buffered, so look
    // again before waiting.
    if (buffer_.size() != before) continue;
    pollfd p{port_.handle(), POLLIN, 0};
    if (p.fd < 0) break;
    if (::poll(&p, 1, kWaitCapMs) <= 0) continue;
    if (port_.Read(chunk, readSize_)) buffer_ += chunk;
    // A lost line ends the thread; bytes already in the buffer are kept.
    if (port_.lost()) break;
    // A stream with no frame end is not kept without bound.
    if (buffer_.size() > kBufferCap) buffer_ = buffer_.right(kBufferCap / 2);
  }
}

QByteArray tTracciaGrafica::lastFrame() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return last_;
}

bool tTracciaGrafica::onFrame(const QByteArray& frame) {
  auto r = frames::trace(frame);
  if (!r) return false;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // Only frames that parse replace last_, under the mutex that lastFrame also takes.
    last_ = frame;
  }
  push(std::move(*r));
  return true;
}

bool tControlloTazzeVuote::onFrame(const QByteArray& frame) {
  auto r = frames::emptyCup(frame);
  if (!r) return false;
  push(std::move(*r));
  return true;
}

bool tCalibrazioneLinee::onFrame(const QByteArray& frame) {
  auto r = frames::calibration(frame);
  if (!r) return false;
  push(std::move(*r));
  return true;
}

rcTestMemorizzato tTestMemorizzato::GetLine(int line) const {
  const int l = line >= 1 && line <= 4 ? line : 1;
  std::lock_guard<std::mutex> lock(mutex_);
  const auto& v = values_[l - 1];
  // Right-justified to width 4 and never cut: 7 gives "   7", 12345 stays five characters.
  const auto text = [](int n) { return QString::number(n).rightJustified(4); };
  return rcTestMemorizzato{QString::number(l), text(v[0]), text(v[1]), text(v[2])};
}

bool tTestMemorizzato::onFrame(const QByteArray& frame) {
  const auto m = frames::memorised(frame);
  if (!m) return false;
  std::lock_guard<std::mutex> lock(mutex_);
  values_[m->line - 1] = {m->cup, m->tare, m->net};
  return true;
}

rcTestEncoder tTestEncoder::GetValues() const {
  std::lock_guard<std::mutex> lock(mutex_);
  const auto text = [](int n) { return QString::number(n).rightJustified(4); };
  rcTestEncoder r;
  r.turns = text(values_[0]);
  r.value = text(values_[1]);
  for (int i = 0; i < 5; ++i) r.errors[i] = text(values_[2 + i]);
  return r;
}

bool tTestEncoder::onFrame(const QByteArray& frame) {
  const auto v = frames::encoder(frame);
  if (!v) return false;
  std::lock_guard<std::mutex> lock(mutex_);
  // The whole array is replaced under the lock, so GetValues never mixes two frames.
  values_ = *v;
  return true;
}
