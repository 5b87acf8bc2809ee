#pragma once

#include <QDialog>
#include <QString>
#include <array>
#include <functional>
#include <optional>

#include "service/calibrationrules.h"

class QLabel;
class QLineEdit;
class QPushButton;

// The dialog "Calibrazione Linee".
class TCalibrazione_Linee : public QDialog {
  Q_OBJECT

 public:
  explicit TCalibrazione_Linee(QWidget* parent = nullptr);
  void bind(CalibrationModel& model) { model_ = &model; }
  CalibrationModel& model() { return *model_; }
  void showModel();

  std::function<void()> onStart;  // "Inizia"
  std::function<void()> onStop;   // "Fine", and any close
  std::function<bool()> saveAction;

  QLineEdit* PesoCamp = nullptr;
  QPushButton* Button1 = nullptr;  // Inizia
  QPushButton* Button2 = nullptr;  // Fine
  QPushButton* Button3 = nullptr;  // Salva
  QLabel* Animate1 = nullptr;
  std::array<QLineEdit*, 4> Kappa{};
  std::array<QLabel*, 4> NPass{};
  std::array<QLabel*, 4> Peso{};
  std::array<QPushButton*, 4> BitBtn{};

 protected:
  void changeEvent(QEvent* event) override;
  void done(int result) override;

 private:
  // The running caption's place, as wide as its text in the language in force.
  void reserveRunningCaption();
  CalibrationModel own_;
  CalibrationModel* model_ = &own_;
};
