/*
 * Builds the oscilloscope dialog: line, threshold, reading-window and phase controls beside a
 * chart that plots one trace of kSamples samples as two series. Every handler reads and writes the
 * model through model_, which points at the dialog's own copy until bind() points it elsewhere.
 * Capturing, "Aggiorna" and a close during a capture go to the CaptureClick, UpdateClick and
 * onClose callbacks. After the caller changes the model, the show* methods bring the widgets in
 * line with it.
 */
#include "service/oscilloscope.h"

#include <QEvent>

#include <QCheckBox>
#include <QChart>
#include <QChartView>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QPushButton>
#include <QSpinBox>
#include <QValueAxis>
#include <QVBoxLayout>
#include <algorithm>

#include "base/text.h"

namespace {
// Read-only edits also lose focus, so Tab moves only between the edits the operator can type in.
QLineEdit* edit(const QString& name, QWidget* parent, bool readOnly) {
  auto* e = new QLineEdit(parent);
  e->setObjectName(name);
  e->setReadOnly(readOnly);
  if (readOnly) e->setFocusPolicy(Qt::NoFocus);
  e->setAlignment(Qt::AlignRight);
  e->setMaximumWidth(80);
  return e;
}
// The range is set before the value: with QSpinBox's default range of 0 to 99, a starting 300
// would be clamped to 99. Both happen before the constructor connects valueChanged, so no handler
// runs for the starting value.
QSpinBox* spinner(const char* name, int low, int high, int value, QWidget* parent) {
  auto* s = new QSpinBox(parent);
  s->setObjectName(QString::fromLatin1(name));
  s->setRange(low, high);
  s->setValue(value);
  return s;
}
// With autoDefault off, none of these buttons becomes the dialog's default button, so Enter in an
// edit presses none of them.
QPushButton* button(const char* name, const QString& caption, QWidget* parent) {
  auto* b = new QPushButton(caption, parent);
  b->setObjectName(QString::fromLatin1(name));
  b->setAutoDefault(false);
  return b;
}
}  // namespace

TTestOscilloscopio::TTestOscilloscopio(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("TestOscilloscopio"));
  setWindowTitle(tr("Funzione Oscilloscopio"));
  auto* columns = new QHBoxLayout(this);
  auto* side = new QVBoxLayout;
  columns->addLayout(side);

  auto* trace = new QGridLayout;
  trace->addWidget(new QLabel(tr("Linea in esame")), 0, 0);
  Linea = edit(QStringLiteral("Linea"), this, true);
  Linea->setText(QStringLiteral("1"));
  UpDown1 = spinner("UpDown1", 1, 4, 1, this);
  trace->addWidget(Linea, 0, 1);
  trace->addWidget(UpDown1, 0, 2);
  trace->addWidget(new QLabel(tr("Tazza")), 1, 0);
  Tazza = edit(QStringLiteral("Tazza"), this, true);
  trace->addWidget(Tazza, 1, 1);
  trace->addWidget(new QLabel(tr("minimo")), 2, 0);
  Minimo = edit(QStringLiteral("Minimo"), this, true);
  trace->addWidget(Minimo, 2, 1);
  trace->addWidget(new QLabel(tr("massimo")), 3, 0);
  Massimo = edit(QStringLiteral("Massimo"), this, true);
  trace->addWidget(Massimo, 3, 1);
  trace->addWidget(new QLabel(tr("Soglia lnnesco")), 4, 0);
  Limite = edit(QStringLiteral("Limite"), this, true);
  // No valueChanged fires for the starting value, so the edit is given the text of 300 here, as
  // UpDown2Click would write it.
  Limite->setText(oscilloscope::thresholdText(300));
  UpDown2 = spinner("UpDown2", oscilloscope::kMinThreshold, oscilloscope::kMaxThreshold, 300, this);
  trace->addWidget(Limite, 4, 1);
  trace->addWidget(UpDown2, 4, 2);
  side->addLayout(trace);

  auto* windows = new QGroupBox(tr("Finestre di lettura"), this);
  auto* wg = new QGridLayout(windows);
  //: column heading: the sample where the reading window starts
  wg->addWidget(new QLabel(tr("Inizio")), 0, 1);
  //: column heading: the sample where the reading window ends
  wg->addWidget(new QLabel(tr("Fine")), 0, 2);
  for (int i = 0; i < 4; ++i) {
    wg->addWidget(new QLabel(tr("L %1").arg(i + 1)), i + 1, 0);
    Inizio[i] = edit(i == 0 ? QStringLiteral("inizio1") : QStringLiteral("Inizio%1").arg(i + 1), windows, false);
    Fine[i] = edit(QStringLiteral("Fine%1").arg(i + 1), windows, false);
    // Borders are typed as at most three characters; they become numbers only when a capture
    // starts and reads them.
    Inizio[i]->setMaxLength(3);
    Fine[i]->setMaxLength(3);
    wg->addWidget(Inizio[i], i + 1, 1);
    wg->addWidget(Fine[i], i + 1, 2);
  }
  side->addWidget(windows);

  auto* phase = new QGroupBox(tr("Regolazione Fase"), this);
  auto* pg = new QGridLayout(phase);
  pg->addWidget(new QLabel(tr("Fase Zero")), 0, 0);
  Fase = edit(QStringLiteral("Fase"), phase, true);
  UpDown3 = spinner("UpDown3", 0, 99, 0, phase);
  pg->addWidget(Fase, 0, 1);
  pg->addWidget(UpDown3, 0, 2);
  Update = button("Update", tr("Aggiorna"), phase);
  pg->addWidget(Update, 1, 0, 1, 3);
  side->addWidget(phase);

  saveflag = new QCheckBox(tr("Salva su File"), this);
  saveflag->setObjectName(QStringLiteral("saveflag"));
  side->addWidget(saveflag);
  auto* cov = new QHBoxLayout;
  cov->addWidget(new QLabel(tr("Copertura")));
  copertura = edit(QStringLiteral("copertura"), this, true);
  copertura->setMaximumWidth(120);
  copertura->setFont(QFont(QStringLiteral("Monospace")));
  cov->addWidget(copertura);
  side->addLayout(cov);
  scartate = new QLabel(this);
  scartate->setObjectName(QStringLiteral("scartate"));
  side->addWidget(scartate);
  side->addStretch(1);
  Capture = button("Capture", tr("Cattura"), this);
  Button1 = button("Button1", tr("Zoom"), this);
  Button2 = button("Button2", tr("Globale"), this);
  side->addWidget(Capture);
  auto* zoom = new QHBoxLayout;
  zoom->addWidget(Button1);
  zoom->addWidget(Button2);
  side->addLayout(zoom);

  // The chart: the samples inside the reading window in green, outside it in red.
  auto* chart = new QChart;
  chart->legend()->hide();
  chart->setMargins(QMargins(4, 4, 4, 4));
  green = new QLineSeries(chart);
  green->setName(tr("finestra di lettura"));
  green->setPen(QPen(QColor(0, 128, 0), 2));
  red = new QLineSeries(chart);
  red->setName(tr("fuori finestra"));
  red->setPen(QPen(QColor(255, 0, 0), 2));
  chart->addSeries(red);
  chart->addSeries(green);
  axisX = new QValueAxis(chart);
  axisX->setRange(1, OscilloscopeModel::kSamples);
  axisX->setTickType(QValueAxis::TicksDynamic);
  // Ticks fall on every fifth sample counted from 0: on the range 1..100 that labels 5, 10, ...
  // 100.
  axisX->setTickAnchor(0);
  axisX->setTickInterval(5);
  axisX->setLabelFormat(QStringLiteral("%2d"));
  axisX->setTitleText(tr("campione"));
  axisY = new QValueAxis(chart);
  axisY->setRange(0, 1023);
  axisY->setTickCount(9);
  axisY->setLabelFormat(QStringLiteral("%d"));
  axisY->setTitleText(tr("peso (g)"));
  chart->addAxis(axisX, Qt::AlignBottom);
  chart->addAxis(axisY, Qt::AlignLeft);
  // Each series is attached to both axes, so later setYRange calls rescale its drawing.
  for (QLineSeries* s : {green, red}) {
    s->attachAxis(axisX);
    s->attachAxis(axisY);
  }
  Chartfx1 = new QChartView(chart, this);
  Chartfx1->setObjectName(QStringLiteral("Chartfx1"));
  // Without antialiasing: a trace is redrawn ten times a second, and the samples sit on
  // whole positions anyway.
  Chartfx1->setRenderHint(QPainter::Antialiasing, false);
  Chartfx1->setMinimumSize(640, 420);
  columns->addWidget(Chartfx1, 1);
  clearChart();

  connect(UpDown1, &QSpinBox::valueChanged, this, &TTestOscilloscopio::UpDown1Click);
  connect(UpDown2, &QSpinBox::valueChanged, this, &TTestOscilloscopio::UpDown2Click);
  connect(UpDown3, &QSpinBox::valueChanged, this, &TTestOscilloscopio::UpDown3Click);
  // The lambdas dereference model_ when they fire, not when they are made, so a model bound after
  // construction receives the checkbox's state.
  connect(saveflag, &QCheckBox::toggled, this, [this](bool on) { model_->save = on; });
  connect(Capture, &QPushButton::clicked, this, [this] {
    if (CaptureClick) CaptureClick();
  });
  // "Aggiorna" closes with the OK result; the opening stores the phase and opens again.
  connect(Update, &QPushButton::clicked, this, [this] {
    // Without an UpdateClick the dialog accepts at once; a callback returning false keeps it open.
    if (!UpdateClick || UpdateClick()) accept();
  });
  // Zoom fits Y to the shown minimum and maximum. For example, 200 and 700 give 200..800, and
  // edits holding no number give 0..1228.
  connect(Button1, &QPushButton::clicked, this, [this] { setYRange(oscilloscope::zoom(Minimo->text(), Massimo->text())); });
  connect(Button2, &QPushButton::clicked, this, [this] { setYRange(oscilloscope::kGlobal); });
  resize(1180, 640);
}

void TTestOscilloscopio::FormShow() {
  Capture->setText(tr("cattura"));
  setYRange({0, 1023});
}

void TTestOscilloscopio::showCapturing() {
  Capture->setText(model_->capturing ? tr("Ferma") : tr("cattura"));
}

// With no skipped traces the label is emptied rather than showing a count of 0.
void TTestOscilloscopio::showSkipped() {
  scartate->setText(model_->skipped ? tr("Tracce senza tazza valida: %1").arg(model_->skipped) : QString());
}

void TTestOscilloscopio::changeEvent(QEvent* event) {
  // The captions the capture sets, and the chart's axes, which are no widgets, in the new
  // language.
  if (event->type() == QEvent::LanguageChange) {
    showCapturing();
    showSkipped();
    axisX->setTitleText(tr("campione"));
    axisY->setTitleText(tr("peso (g)"));
  }
  QDialog::changeEvent(event);
}

// setChecked emits toggled only when the state changes, and the handler then writes the same value
// back into the model.
void TTestOscilloscopio::showSave() { saveflag->setChecked(model_->save); }

void TTestOscilloscopio::clearChart() {
  QList<QPointF> zero;
  zero.reserve(OscilloscopeModel::kSamples);
  for (int x = 1; x <= OscilloscopeModel::kSamples; ++x) zero.append(QPointF(x, 0));
  green->replace(zero);
  red->replace(zero);
}

void TTestOscilloscopio::DisegnaTraccia(int shift) {
  const OscilloscopeModel& m = *model_;
  // The shift is the phase spinner's offset from the opening phase: phase 12 with opening phase 10
  // gives shift 2, so position 1 plots sample 2.
  const oscilloscope::Drawing d = oscilloscope::draw(m.samples, shift, m.windowStart, m.windowEnd);
  QList<QPointF> g, r;
  g.reserve(OscilloscopeModel::kSamples);
  r.reserve(OscilloscopeModel::kSamples);
  for (int x = 1; x <= OscilloscopeModel::kSamples; ++x) {
    g.append(QPointF(x, d.green[x - 1]));
    r.append(QPointF(x, d.red[x - 1]));
  }
  green->replace(g);
  red->replace(r);
}

void TTestOscilloscopio::showTrace(const rcTracciaGrafica& trace, int numtazze) {
  copertura->setText(oscilloscope::coverage(model_->hits, numtazze));
  showSkipped();
  Tazza->setText(trace.cup);
  Minimo->setText(trace.minimum);
  Massimo->setText(trace.maximum);
  // The trace is drawn with the shift the phase spinner holds now, so a moved phase applies to new
  // traces too.
  DisegnaTraccia(model_->shift());
}

// High is kept at least one above low, so the axis never gets an empty or inverted range. Minimum
// and maximum 500 give 500..501, and minimum 700 with maximum 600 gives 700..701.
void TTestOscilloscopio::setYRange(oscilloscope::Range r) { axisY->setRange(r.low, std::max(r.high, r.low + 1)); }

// Choosing another line restarts the hit and skipped counts, so the coverage counts this line
// alone; the copertura and scartate texts keep their old values until the next showTrace.
void TTestOscilloscopio::UpDown1Click(int position) {
  Linea->setText(QString::number(position));
  std::fill(model_->hits.begin(), model_->hits.end(), 0);
  model_->skipped = 0;
}

void TTestOscilloscopio::UpDown2Click(int position) { Limite->setText(oscilloscope::thresholdText(position)); }

// Only the shown text follows UpDown2; the threshold reaches the board only when a capture starts
// and reads that text.
void TTestOscilloscopio::UpDown3Click(int position) {
  Fase->setText(text::fixedRight(position, 3));
  // The phase takes its new value before the redraw, so the chart shows this position.
  model_->phase = position;
  DisegnaTraccia(model_->shift());
}

// accept, reject and closing the window all end in done, so this one place sees every close.
void TTestOscilloscopio::done(int result) {
  // Closing in any way stops a capture under way.
  if (model_->capturing && onClose) onClose();
  QDialog::done(result);
}
