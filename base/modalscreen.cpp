/*
 * Shows the station's modal windows through Qt: message boxes whose icon and button set come from
 * ModalUi's enums, Qt's own file dialog, and any other dialog. MessageBoxScreen keeps a pointer to
 * the window it is running only while that window's exec() lasts, so closeShown() can reject it.
 * ModalUi::exec first moves to the window's thread and records the dialog's title. It then answers
 * by mode: in unattended mode it reports the dialog and accepts it, in scripted mode it runs the
 * next queued fill, and in interactive mode it hands the dialog to the screen unless the station
 * is closing.
 */
#include "base/modalscreen.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>

ModalUi::Answer MessageBoxScreen::message(QWidget* parent, const QString& text, ModalUi::Icon icon,
                                          ModalUi::Buttons buttons) {
  using Icon = ModalUi::Icon;
  using Buttons = ModalUi::Buttons;
  QMessageBox box(parent);
  box.setText(text);
  box.setWindowTitle(QApplication::applicationDisplayName());
  switch (icon) {
    case Icon::Information: box.setIcon(QMessageBox::Information); break;
    case Icon::Warning: box.setIcon(QMessageBox::Warning); break;
    case Icon::Error: box.setIcon(QMessageBox::Critical); break;
    case Icon::Question: box.setIcon(QMessageBox::Question); break;
    case Icon::None: box.setIcon(QMessageBox::NoIcon); break;
  }
  switch (buttons) {
    case Buttons::Ok: box.setStandardButtons(QMessageBox::Ok); break;
    case Buttons::OkCancel: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
    case Buttons::YesNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
    case Buttons::YesNoCancel:
      box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
      break;
  }
  // open_ points at the stack box only for as long as exec() runs, and is cleared before the box
  // goes out of scope.
  open_ = &box;
  const int result = box.exec();
  open_ = nullptr;
  switch (result) {
    case QMessageBox::Ok: return ModalUi::Answer::Ok;
    case QMessageBox::Yes: return ModalUi::Answer::Yes;
    case QMessageBox::No: return ModalUi::Answer::No;
    // Any result other than Ok, Yes or No, Cancel among them, is answered as Cancel.
    default: return ModalUi::Answer::Cancel;
  }
}

std::optional<QString> MessageBoxScreen::fileName(QWidget* parent, const ModalUi::FileRequest& request,
                                                  const QString& folder, bool save) {
  QFileDialog dialog(parent, request.title, folder, request.filter);
  // Qt's own dialog on every desktop, so it behaves the same wherever the station runs.
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  QString suffix = request.defaultSuffix;
  // The dialog takes the suffix without its dot, so ".csv" becomes "csv".
  if (suffix.startsWith(QLatin1Char('.'))) suffix.remove(0, 1);
  dialog.setDefaultSuffix(suffix);
  if (!request.initialName.isEmpty()) dialog.selectFile(request.initialName);
  // A cancelled dialog, or one with nothing picked, gives no name; otherwise the first selected
  // file is the answer.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().front();
}

int MessageBoxScreen::exec(QDialog& window) {
  open_ = &window;
  const int result = window.exec();
  open_ = nullptr;
  return result;
}

void MessageBoxScreen::beep() { QApplication::beep(); }

void MessageBoxScreen::closeShown() {
  // Rejecting ends the running exec() with Rejected, so the caller waiting on it goes on.
  if (open_) open_->reject();
}

int ModalUi::exec(QDialog& dialog) {
  // Windows live on the window's thread, whoever asks for them.
  if (offWindowThread()) return onWindowThread<int>([&] { return exec(dialog); });
  {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    // Every dialog's title is recorded before the mode decides the answer.
    dialogTitles_.append(dialog.windowTitle());
  }
  switch (mode_) {
    case Mode::Unattended:
      report(Words::given(dialog.windowTitle()));
      return QDialog::Accepted;
    case Mode::Scripted:
      // Each dialog takes the next queued fill, whose return value is its result; once the queue
      // is empty, dialogs are accepted.
      if (!dialogs_.empty()) {
        auto fill = std::move(dialogs_.front());
        dialogs_.pop_front();
        return fill(dialog);
      }
      return QDialog::Accepted;
    case Mode::Interactive:
      break;
  }
  {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    // While the station closes, no new window is shown.
    if (closing_) return QDialog::Rejected;
  }
  // With no screen, the dialog is reported and accepted, as in unattended mode.
  if (!screen_) {
    report(Words::given(dialog.windowTitle()));
    return QDialog::Accepted;
  }
  return screen_->exec(dialog);
}
