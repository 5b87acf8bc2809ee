#pragma once

#include <QDialog>
#include <QString>
#include <array>
#include <functional>

#include "lots/crew.h"

class QLabel;
class QLineEdit;

// The cost dialog "Impostazione Costi".
class TImpCosti : public QDialog {
  Q_OBJECT

 public:
  explicit TImpCosti(QWidget* parent = nullptr);
  void bind(crew::CostModel& model) { model_ = &model; }
  crew::CostModel& model() { return *model_; }
  void showModel();
  // What "Salva" runs; the window closes only when it succeeds.
  std::function<bool()> saveAction;

  std::array<QLineEdit*, crew::kCategories> NPers{};
  std::array<QLineEdit*, crew::kCategories> CostoL{};  // not visible
  std::array<QLineEdit*, crew::kCategories> CostoE{};
  QLineEdit* CostoCompL = nullptr;  // not visible
  QLineEdit* CostoCompE = nullptr;
  QLineEdit* CostoMinutoL = nullptr;  // not visible
  QLineEdit* CostoMinutoE = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  crew::CostModel own_;
  crew::CostModel* model_ = &own_;
};

// The company header dialog "Impostazione Azienda": four lines of 24 characters.
class TImpAzienda : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kMaxCharacters = 96;
  explicit TImpAzienda(QWidget* parent = nullptr);
  // Fills the text with the header lines, the caret after the first character.
  void setLines(const QStringList& lines);
  // The first four lines of the text.
  QStringList lines() const;
  std::function<bool()> saveAction;
  class QPlainTextEdit* Memo1 = nullptr;
};
