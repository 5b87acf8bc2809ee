#include "link/tpolling.h"

#include <chrono>

#include "base/eventlog.h"
#include "base/text.h"
#include "link/clPort.h"

bool AuxLineCutter::feed(const QByteArray& bytes) {
  pending_ += bytes;
  if (pending_.size() <= kPendingCap) return false;
  pending_ = pending_.right(kPendingCap);
  return true;
}

std::optional<QString> AuxLineCutter::takeLine() {
  for (;;) {
    qsizetype end = -1;
    for (qsizetype i = 0; i < pending_.size(); ++i)
      if (pending_[i] == '\r' || pending_[i] == '\n') {
        end = i;
        break;
      }
    if (end < 0) return std::nullopt;
    const QByteArray line = pending_.left(end);
    // CR LF counts as one line end; a CR whose LF has not come yet ends the line alone,
    // and that LF will end only an empty line, which is dropped.
    const qsizetype cut = pending_[end] == '\r' && end + 1 < pending_.size() && pending_[end + 1] == '\n' ? 2 : 1;
    pending_.remove(0, end + cut);
    if (!line.isEmpty()) return text::fromCp1252(line);
  }
}

QByteArray AuxLineCutter::takeUnfinished() {
  qsizetype end = pending_.size();
  while (end > 0 && pending_[end - 1] != '\r' && pending_[end - 1] != '\n') --end;
  QByteArray unfinished = pending_.mid(end);
  pending_.truncate(end);
  return unfinished;
}

tPolling::tPolling(int portNumber, QString devicePath, EventLog* log, int passMs)
    : port_(portNumber), devicePath_(std::move(devicePath)), log_(log), passMs_(passMs) {}

tPolling::~tPolling() { stop(); }

bool tPolling::start() {
  if (thread_.joinable()) return portOpen();
  // The port is opened here, before the thread exists, so the caller knows at once
  // whether the scanner's line is there; the passes try again when it is not.
  line_ = std::make_unique<cPort>(port_, 9600, devicePath_);
  const bool open = openLine();
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stop_ = false;
    open_ = open;
  }
  thread_ = std::thread([this] { run(); });
  return open;
}

bool tPolling::openLine() {
  // A closed line follows its device to where the port map puts it now.
  if (locate && !line_->isOpen()) {
    if (const QString now = locate(); !now.isEmpty() && now != line_->devicePath())
      line_ = std::make_unique<cPort>(port_, 9600, now);
  }
  const Status opened = line_->Open();
  if (opened) {
    if (down_ && log_)
      log_->append(QStringLiteral("linea ausiliaria %1: COM%2 (%3)\r\n")
                       .arg(everOpen_ ? QStringLiteral("riaperta") : QStringLiteral("aperta"))
                       .arg(port_)
                       .arg(line_->devicePath()));
    openFailureLogged_ = down_ = false;
    everOpen_ = true;
    return true;
  }
  down_ = true;
  logOnce(openFailureLogged_,
          QStringLiteral("linea ausiliaria: impossibile aprire COM%1 (%2)").arg(port_).arg(opened.failure().logLine()));
  // A device that opened and then refused a setting is let go again; its failure is told above.
  if (line_->isOpen()) (void)line_->Close();
  return false;
}

void tPolling::stop() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stop_ = true;
  }
  wake_.notify_all();
  if (thread_.joinable()) thread_.join();
}

int tPolling::LineCount() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return static_cast<int>(queue_.size());
}

QString tPolling::TakeLine() {
  std::lock_guard<std::mutex> lock(mutex_);
  if (queue_.empty()) return {};
  QString line = std::move(queue_.front());
  queue_.pop_front();
  return line;
}

bool tPolling::portOpen() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return open_;
}

int tPolling::passes() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return passes_;
}

void tPolling::logOnce(bool& flag, const QString& text) {
  if (flag) return;
  flag = true;
  if (log_) log_->append(text + QStringLiteral("\r\n"));
}

void tPolling::run() {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    // The first pass comes one interval after the start, as every later one.
    if (wake_.wait_for(lock, std::chrono::milliseconds(passMs_), [this] { return stop_; })) break;
    lock.unlock();
    pass();
    lock.lock();
    ++passes_;
    open_ = line_->isOpen();
  }
  lock.unlock();
  // The scanner's line ends with the thread; a close the device refuses leaves nothing to do.
  if (line_->isOpen()) (void)line_->Close();
}

void tPolling::checkLine() {
  if (!line_->isOpen() || !line_->lost()) return;
  // The scanner was unplugged: its descriptor goes, and the next passes open it again.
  if (log_) log_->append(QStringLiteral("linea ausiliaria persa (%1): chiusa, sara' riaperta\r\n").arg(line_->loss().logLine()));
  line_->Release();
  down_ = true;
  openFailureLogged_ = false;
  // A code cut off by the loss would be joined to the first one after the scanner is back
  // and reach the list as a code nobody scanned.
  if (const QByteArray cut = cutter_.takeUnfinished(); !cut.isEmpty() && log_)
    log_->append(QStringLiteral("linea ausiliaria: codice incompleto \"%1\" scartato con la linea\r\n")
                     .arg(text::visible(cut)));
}

void tPolling::pass() {
  const bool open = line_->isOpen() || openLine();
  if (LineCount() >= kQueueCap) {
    // Nobody takes the lines: the scanner's input waits in the port instead.
    logOnce(queueFullLogged_, QStringLiteral("linea ausiliaria: %1 codici in attesa, lettura sospesa").arg(kQueueCap));
    return;
  }
  queueFullLogged_ = false;
  if (open) {
    QByteArray chunk;
    if (line_->Read(chunk, kReadSize) && cutter_.feed(chunk))
      logOnce(pendingCapLogged_, QStringLiteral("linea ausiliaria: testo senza fine riga oltre %1 caratteri scartato")
                                     .arg(AuxLineCutter::kPendingCap));
    checkLine();
  }
  // Codes read before the line went away still come, one a pass.
  if (auto line = cutter_.takeLine()) {
    // A code the lot's files cannot hold (a byte Windows-1252 leaves unused) would stop
    // the export of its lot: it never reaches the list, and the log says what came.
    if (const auto c = text::firstUnheld(*line)) {
      if (log_)
        log_->append(QStringLiteral("linea ausiliaria: codice a barre \"%1\" rifiutato, contiene il carattere %2\r\n")
                         .arg(*line, text::describeCharacter(*c)));
      return;
    }
    std::lock_guard<std::mutex> lock(mutex_);
    queue_.push_back(std::move(*line));
  }
}
