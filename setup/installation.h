#pragma once

#include <QDialog>
#include <QList>
#include <QString>
#include <array>
#include <functional>
#include <variant>

#include "setup/installationrules.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QToolButton;

// "Installazione": everything that describes the machine.
class TInstallazione : public QDialog {
  Q_OBJECT

 public:
  explicit TInstallazione(QWidget* parent = nullptr);
  // Shows the form; the port lists hold `ports` (0 first), and the magnet list the two
  // "/3 Passi" entries when `threePasses`.
  void showForm(const InstallationForm& f, const QList<int>& ports, bool threePasses);
  InstallationForm form() const;
  // The direction's picture, built into the program.
  static QPixmap encoderPicture(bool right);

  std::function<bool()> SaveClick;     // "Salva": whether the dialog may close with OK
  std::function<void()> PrintClick;    // "Stampa"; the button is hidden without it

  std::array<QComboBox*, 3> ComSel{};  // ComSel1 board, ComSel2 barcode, ComSel3 reject
  QComboBox* LineeSel1 = nullptr;
  QComboBox* UsciteSel2 = nullptr;
  QComboBox* TipoAttivMagn1 = nullptr;
  QLineEdit* DurataMagn = nullptr;
  QToolButton* SpeedButton1 = nullptr;
  QLineEdit* FaseZero = nullptr;
  QLineEdit* Apertura = nullptr;
  std::array<QLineEdit*, 4> Ini{}, Fin{}, Kappa{};
  std::array<QComboBox*, 4> Comboq{};  // comboq1, Comboq2..Comboq4
  QLineEdit* rittara = nullptr;
  QComboBox* tiptara = nullptr;
  QLineEdit* NumTazze1 = nullptr;
  QLineEdit* distfc = nullptr;
  QLineEdit* pgest = nullptr;
  QLineEdit* ritfc = nullptr;
  std::array<QLineEdit*, 30> Dist{};
  QPushButton* Button1 = nullptr;  // Salva
  QPushButton* Button2 = nullptr;  // Stampa

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  void showDirection();
  bool rotRight_ = false;
};

// "Password Accesso Servizio".
class Tpasswd : public QDialog {
  Q_OBJECT

 public:
  explicit Tpasswd(QWidget* parent = nullptr);
  QLineEdit* passwd = nullptr;
  QPushButton* Entra = nullptr;
};

// "Parametri  Programma": the station's own options.
class TParProg : public QDialog {
  Q_OBJECT

 public:
  explicit TParProg(QWidget* parent = nullptr);
  void showForm(const ProgramParametersForm& f);
  ProgramParametersForm form() const;

  std::function<void(int)> onAutoRefresh;  // the spinner's position, at once
  std::function<void()> BrowseClick;       // "Sfoglia.."

  QCheckBox* Archiviazione = nullptr;
  QCheckBox* StpGrammi = nullptr;
  QCheckBox* TxRemoto = nullptr;
  QCheckBox* StampaBolla = nullptr;
  QCheckBox* FinePartita = nullptr;
  QCheckBox* Grafici = nullptr;  // the distribution page with the lot report
  QComboBox* TotaliSmb1 = nullptr;
  QLabel* TotaliLabel = nullptr;
  QComboBox* NumCopie = nullptr;
  QLineEdit* Delay_refresh = nullptr;
  QSpinBox* UpDown1 = nullptr;
  std::array<QLineEdit*, 4> limpesoq{};  // limpesoq2..limpesoq4, Edit1
  std::array<QSpinBox*, 4> UpDownQ{};    // UpDownQ2..UpDownQ5
  QLineEdit* direxp = nullptr;
  QPushButton* BitBtn1 = nullptr;  // Sfoglia..
  QPushButton* Button1 = nullptr;  // Salva
};
