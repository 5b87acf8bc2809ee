#pragma once

#include <QByteArray>
#include <QDialog>
#include <QDir>
#include <QString>
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "service/oscilloscopemodel.h"

class QCheckBox;
class QChart;
class QChartView;
class QLabel;
class QLineEdit;
class QLineSeries;
class QPushButton;
class QSpinBox;
class QValueAxis;

// "Funzione Oscilloscopio": the load-cell signal of one line, cup by cup.
class TTestOscilloscopio : public QDialog {
  Q_OBJECT

 public:
  explicit TTestOscilloscopio(QWidget* parent = nullptr);
  void bind(OscilloscopeModel& model) { model_ = &model; }
  OscilloscopeModel& model() { return *model_; }

  // Opening: the chart's Y axis at 0..1023, the capture button at "cattura".
  void FormShow();
  // The capture button's caption for the model's state.
  void showCapturing();
  // A trace just taken into the model: its fields, the coverage, the drawing.
  void showTrace(const rcTracciaGrafica& trace, int numtazze);
  // The count of the traces without a valid cup, as the model has it.
  void showSkipped();
  // "Salva su File" as the model has it.
  void showSave();
  // Both series to 0.
  void clearChart();
  void DisegnaTraccia(int shift);
  void setYRange(oscilloscope::Range r);

  std::function<void()> CaptureClick;  // start or stop, on the board
  std::function<bool()> UpdateClick;   // "Aggiorna": whether the window may close with OK
  std::function<void()> onClose;       // any close while capturing

  QLineEdit* Linea = nullptr;
  QSpinBox* UpDown1 = nullptr;
  QLineEdit* Tazza = nullptr;
  QLineEdit* Minimo = nullptr;
  QLineEdit* Massimo = nullptr;
  QLineEdit* Limite = nullptr;
  QSpinBox* UpDown2 = nullptr;
  std::array<QLineEdit*, 4> Inizio{};  // inizio1, Inizio2..Inizio4
  std::array<QLineEdit*, 4> Fine{};
  QLineEdit* Fase = nullptr;
  QSpinBox* UpDown3 = nullptr;
  QPushButton* Update = nullptr;
  QCheckBox* saveflag = nullptr;
  QLineEdit* copertura = nullptr;
  QLabel* scartate = nullptr;
  QPushButton* Capture = nullptr;
  QPushButton* Button1 = nullptr;  // Zoom
  QPushButton* Button2 = nullptr;  // Globale
  QChartView* Chartfx1 = nullptr;
  QLineSeries* green = nullptr;
  QLineSeries* red = nullptr;
  QValueAxis* axisX = nullptr;
  QValueAxis* axisY = nullptr;

 protected:
  void done(int result) override;
  void changeEvent(QEvent* event) override;

 private:
  void UpDown1Click(int position);
  void UpDown2Click(int position);
  void UpDown3Click(int position);
  OscilloscopeModel own_;
  OscilloscopeModel* model_ = &own_;
};
