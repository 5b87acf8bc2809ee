#pragma once

#include <QPointer>

#include "base/modalui.h"

class QDialog;

// The interactive ModalUi's screen: Qt's message boxes and file dialogs, and the station's
// own windows, shown modally on the window's thread.
class MessageBoxScreen : public ModalUi::Screen {
 public:
  ModalUi::Answer message(QWidget* parent, const QString& text, ModalUi::Icon icon, ModalUi::Buttons buttons) override;
  std::optional<QString> fileName(QWidget* parent, const ModalUi::FileRequest& request, const QString& folder,
                                  bool save) override;
  int exec(QDialog& window) override;
  void beep() override;
  void closeShown() override;

 private:
  QPointer<QDialog> open_;  // the box or window shown now
};
