/*
 * Decides, records and answers each box, file dialog and beep by mode. An interactive message, or
 * any file request, made off the window's thread is first run again on that thread while the
 * caller waits. The call is recorded under the recursive mutex and then answered by itself
 * (unattended), from the queued answers (scripted) or by the Screen (interactive). closeBoxes
 * raises a closing flag that message checks before crossing threads, before showing a box and
 * after it, so a box answered once closing began gives the negative answer.
 */
#include "base/modalui.h"

#include <QDir>
#include <QRegularExpression>
#include <cstdio>

#include "base/eventlog.h"

namespace {
std::function<void(const QString&)>& unexpectedHandler() {
  static std::function<void(const QString&)> handler;
  return handler;
}
}  // namespace

void ModalUi::setUnexpectedMessageHandler(std::function<void(const QString&)> handler) {
  unexpectedHandler() = std::move(handler);
}

ModalUi::ModalUi(Mode mode, std::unique_ptr<Screen> screen) : mode_(mode), screen_(std::move(screen)) {}

bool ModalUi::offWindowThread() const {
  const QCoreApplication* app = QCoreApplication::instance();
  return app && QThread::currentThread() != app->thread();
}

// The flag is set under the lock before the shown box is closed, so a message returning from the
// screen at that moment already sees closing_.
void ModalUi::closeBoxes() {
  {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    closing_ = true;
  }
  if (screen_) screen_->closeShown();
}

QList<ModalUi::Shown> ModalUi::shown() const {
  std::lock_guard<std::recursive_mutex> lock(mutex_);
  return shown_;
}
ModalUi::~ModalUi() = default;

// The answer of a box the station closed itself: the safe one.
ModalUi::Answer ModalUi::negative(Buttons buttons) {
  // Ok alone has no refusing button, so it stays Ok; YesNo gives No; those with Cancel give
  // Cancel.
  switch (buttons) {
    case Buttons::Ok: return Answer::Ok;
    case Buttons::YesNo: return Answer::No;
    case Buttons::OkCancel:
    case Buttons::YesNoCancel: return Answer::Cancel;
  }
  return Answer::Cancel;
}

ModalUi::Answer ModalUi::affirmative(Buttons buttons) {
  return (buttons == Buttons::YesNo || buttons == Buttons::YesNoCancel) ? Answer::Yes
                                                                        : Answer::Ok;
}

void ModalUi::report(const Words& what) {
  if (log_) log_->append(QStringLiteral("unattended: ") + what.logged + QStringLiteral("\r\n"));
  std::fprintf(stderr, "campionatrice: %s\n", what.shown.toLocal8Bit().constData());
  std::fflush(stderr);
}

ModalUi::Answer ModalUi::message(const QString& text, Icon icon, Buttons buttons) {
  return message(Words::given(text), icon, buttons);
}

ModalUi::Answer ModalUi::message(const Words& words, Icon icon, Buttons buttons) {
  const QString& text = words.shown;
  // Refused at once when closing; otherwise the same call runs on the window's thread, where
  // offWindowThread is false, and this thread blocks for its answer.
  if (mode_ == Mode::Interactive && offWindowThread()) {
    {
      std::lock_guard<std::recursive_mutex> lock(mutex_);
      if (closing_) return negative(buttons);
    }
    return onWindowThread<Answer>([&] { return message(words, icon, buttons); });
  }
  std::unique_lock<std::recursive_mutex> lock(mutex_);
  shown_.append({text, icon, buttons});
  switch (mode_) {
    case Mode::Unattended:
      report(words);
      return affirmative(buttons);
    case Mode::Scripted: {
      if (!answers_.empty()) {
        // Copied and popped before whileShown runs, so a whileShown that shows another message
        // finds the queue already moved on; the recursive mutex lets that nested call lock again
        // on this thread.
        const Queued q = answers_.front();
        answers_.pop_front();
        if (q.whileShown) q.whileShown();
        if (q.text.isEmpty() || q.text == text) return q.answer;
        if (unexpectedHandler())
          unexpectedHandler()(QStringLiteral("message \"%1\" where \"%2\" was expected").arg(text, q.text));
        return q.answer;
      }
      if (unexpectedHandler()) unexpectedHandler()(QStringLiteral("unexpected message \"%1\"").arg(text));
      return affirmative(buttons);
    }
    case Mode::Interactive:
      break;
  }

  if (closing_) return negative(buttons);
  if (!screen_) {
    report(words);
    return affirmative(buttons);
  }
  // Unlocked while the box runs its own loop; closeShown can end it meanwhile, and closing_ read
  // after relocking turns whatever it answered into the negative answer.
  lock.unlock();  // the box runs its own loop; other threads may record meanwhile
  const Answer answer = screen_->message(parent_, text, icon, buttons);
  lock.lock();
  if (closing_) return negative(buttons);
  return answer;
}

void ModalUi::beep() {
  {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    ++beeps_;
  }
  if (mode_ != Mode::Interactive || !screen_) return;
  Screen* screen = screen_.get();
  if (offWindowThread()) QMetaObject::invokeMethod(QCoreApplication::instance(), [screen] { screen->beep(); }, Qt::QueuedConnection);
  else screen->beep();
}

QString ModalUi::localFolder(const QString& stationFolder) {
  static const QRegularExpression driveRoot(QStringLiteral("^[A-Za-z]:[\\\\/]?$"));
  if (stationFolder.isEmpty() || driveRoot.match(stationFolder).hasMatch())
    return QDir::homePath();
  return stationFolder;
}

std::optional<QString> ModalUi::fileName(const FileRequest& request, bool save) {
  if (offWindowThread()) return onWindowThread<std::optional<QString>>([&] { return fileName(request, save); });
  std::lock_guard<std::recursive_mutex> lock(mutex_);
  fileRequests_.append(request);
  const QString folder = localFolder(request.initialFolder);
  switch (mode_) {
    case Mode::Unattended: {
      const QString chosen = QDir(folder).filePath(request.initialName);
      report(Words::given(request.title + QStringLiteral(": ") + chosen));
      return chosen;
    }
    case Mode::Scripted:
      if (!files_.empty()) {
        const QueuedFile f = files_.front();
        files_.pop_front();
        if (f.chosen) return f.path;
      }
      return std::nullopt;
    case Mode::Interactive:
      break;
  }
  if (!screen_) {
    report(Words::given(request.title));
    return std::nullopt;
  }
  return screen_->fileName(parent_, request, folder, save);
}

std::optional<QString> ModalUi::saveFileName(const FileRequest& request) {
  return fileName(request, true);
}

std::optional<QString> ModalUi::openFileName(const FileRequest& request) {
  return fileName(request, false);
}

QStringList ModalUi::shownTexts() const {
  std::lock_guard<std::recursive_mutex> lock(mutex_);
  QStringList texts;
  for (const Shown& s : shown_) texts << s.text;
  return texts;
}

// Clears only what was recorded, not the queued answers, files or dialogs, so allAnswersTaken
// still sees leftovers.
void ModalUi::clearRecord() {
  std::lock_guard<std::recursive_mutex> lock(mutex_);
  shown_.clear();
  fileRequests_.clear();
  dialogTitles_.clear();
  beeps_ = 0;
}
