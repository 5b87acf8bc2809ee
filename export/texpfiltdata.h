#pragma once

#include <QDialog>

class QDateEdit;
class QPushButton;

// The window "Esporta Bolle con filtro per DATA": two dates and "ESPORTA". It keeps the
// dates last picked; the first time it shows today.
class Texpfiltdata : public QDialog {
  Q_OBJECT
 public:
  explicit Texpfiltdata(QWidget* parent = nullptr);
  QDateEdit* DateTimePicker1 = nullptr;
  QDateEdit* DateTimePicker2 = nullptr;
  QPushButton* Button1 = nullptr;
};
