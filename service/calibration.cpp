/*
 * Builds the line-calibration dialog over a text model. Edits write into the model at once, and
 * the correction buttons change its coefficients and redraw them. showModel copies the model back
 * into the widgets and locks editing while a calibration runs. Start, stop and save go to
 * callbacks the owner sets, and any close stops a running calibration first. Until bind is called,
 * the dialog works on a model of its own.
 */
#include "service/calibration.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/text.h"

TCalibrazione_Linee::TCalibrazione_Linee(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("Calibrazione_Linee"));
  setWindowTitle(tr("Calibrazione Linee"));
  auto* v = new QVBoxLayout(this);
  auto* automatic = new QGroupBox(tr("Procedura Automatica"), this);
  auto* a = new QHBoxLayout(automatic);
  a->addWidget(new QLabel(tr("Peso Campione")));
  PesoCamp = new QLineEdit(automatic);
  PesoCamp->setObjectName(QStringLiteral("PesoCamp"));
  PesoCamp->setMaximumWidth(70);
  a->addWidget(PesoCamp);
  // Not auto-default, so Enter pressed in a field of the dialog does not press one of these
  // buttons.
  const auto button = [this](const char* name, const QString& caption, QWidget* parent) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    return b;
  };
  Button1 = button("Button1", tr("Inizia"), automatic);
  //: button: ends the calibration under way (a verb)
  Button2 = button("Button2", tr("Fine"), automatic);
  a->addWidget(Button1);
  a->addWidget(Button2);
  Animate1 = new QLabel(automatic);
  Animate1->setObjectName(QStringLiteral("Animate1"));
  reserveRunningCaption();
  a->addWidget(Animate1);
  v->addWidget(automatic);

  auto* manual = new QGroupBox(tr("Procedura Manuale"), this);
  auto* g = new QGridLayout(manual);
  const QStringList heads = {tr("Linea"), tr("- N° -"), tr("- KAPPA -"), tr("Peso")};
  for (int c = 0; c < heads.size(); ++c) g->addWidget(new QLabel(heads[c]), 0, c);
  for (int i = 0; i < 4; ++i) {
    g->addWidget(new QLabel(QString::number(i + 1)), i + 1, 0);
    NPass[i] = new QLabel(manual);
    NPass[i]->setObjectName(QStringLiteral("NPass%1").arg(i + 1));
    Kappa[i] = new QLineEdit(manual);
    Kappa[i]->setObjectName(QStringLiteral("Kappa%1").arg(i + 1));
    Kappa[i]->setMaximumWidth(80);
    Peso[i] = new QLabel(manual);
    Peso[i]->setObjectName(QStringLiteral("Peso%1").arg(i + 1));
    g->addWidget(NPass[i], i + 1, 1);
    g->addWidget(Kappa[i], i + 1, 2);
    g->addWidget(Peso[i], i + 1, 3);
    // Only the user's edits emit textEdited, so writing the model back in showModel does not echo
    // into it.
    connect(Kappa[i], &QLineEdit::textEdited, this, [this, i](const QString& t) { model_->kappa[i] = t; });
  }
  v->addWidget(manual);

  auto* corrections = new QGroupBox(tr("Correzione errori"), this);
  auto* c = new QGridLayout(corrections);
  const char* names[] = {"BitBtn1", "BitBtn2", "BitBtn3", "BitBtn4"};
  const QString captions[] = {tr("+5gr"), tr("+1gr"), tr("-1gr"), tr("-5gr")};
  c->addWidget(new QLabel(tr("Sovrapeso")), 0, 0);
  c->addWidget(new QLabel(tr("Sottopeso")), 1, 0);
  for (int i = 0; i < 4; ++i) {
    // The button order follows the Correction enum (Plus5, Plus1, Minus1, Minus5), and i / 2 puts
    // the first two on the Sovrapeso row and the last two on Sottopeso.
    BitBtn[i] = button(names[i], captions[i], corrections);
    c->addWidget(BitBtn[i], i / 2, 1 + i % 2);
    connect(BitBtn[i], &QPushButton::clicked, this, [this, i] {
      calibration::correct(model_->kappa, static_cast<calibration::Correction>(i));
      showModel();
    });
  }
  v->addWidget(corrections);
  Button3 = button("Button3", tr("Salva"), this);
  v->addWidget(Button3, 0, Qt::AlignRight);

  connect(PesoCamp, &QLineEdit::textEdited, this, [this](const QString& t) { model_->pesoCamp = t; });
  connect(Button1, &QPushButton::clicked, this, [this] {
    if (onStart) onStart();
  });
  connect(Button2, &QPushButton::clicked, this, [this] {
    if (onStop) onStop();
  });
  connect(Button3, &QPushButton::clicked, this, [this] {
    // Without a save action the dialog simply closes; with one, it closes only when the action
    // returns true.
    if (!saveAction || saveAction()) accept();
  });
  resize(420, 420);
}

void TCalibrazione_Linee::showModel() {
  // Set only when different, so a field being typed in keeps its cursor instead of being rewritten
  // with the same text.
  if (PesoCamp->text() != model_->pesoCamp) PesoCamp->setText(model_->pesoCamp);
  for (int i = 0; i < 4; ++i) {
    if (Kappa[i]->text() != model_->kappa[i]) Kappa[i]->setText(model_->kappa[i]);
    NPass[i]->setText(model_->npass[i]);
    Peso[i]->setText(model_->peso[i]);
    // While a calibration runs, the coefficients, the corrections and Salva are locked, and only
    // the readings change.
    Kappa[i]->setEnabled(!model_->running);
    BitBtn[i]->setEnabled(!model_->running);
  }
  Button3->setEnabled(!model_->running);
  Animate1->setText(model_->running ? tr("calibrazione in corso...") : QString());
}

void TCalibrazione_Linee::reserveRunningCaption() {
  // Empty while no calibration runs, so its place is kept for the caption it shows then:
  // the window never cuts it, nor moves the buttons when a calibration starts.
  Animate1->setMinimumWidth(Animate1->fontMetrics().horizontalAdvance(tr("calibrazione in corso...")) + 4);
}

void TCalibrazione_Linee::changeEvent(QEvent* event) {
  // The caption a running calibration shows, in the new language.
  if (event->type() == QEvent::LanguageChange) {
    reserveRunningCaption();
    // Set again because the caption was translated in the old language.
    Animate1->setText(model_->running ? tr("calibrazione in corso...") : QString());
  }
  QDialog::changeEvent(event);
}

void TCalibrazione_Linee::done(int result) {
  // Closing in any way stops a calibration under way.
  if (model_->running && onStop) onStop();
  QDialog::done(result);
}
