/*
 * Builds three Qt dialogs in code: the installation sheet, the service password prompt and the
 * program parameters. Each dialog lays out its widgets once in the constructor; `showForm` fills
 * them from a plain form struct and `form()` reads them back into a new one, so a caller loads
 * values, runs the dialog and then collects the result. Work outside the dialog (saving, printing,
 * browsing, applying the auto-refresh) goes through callback members that may be left empty, and
 * each use checks them first. Number fields keep their set width in a property, so `showNumber`
 * can widen a field for a longer stored value and narrow it again later. The encoder direction
 * lives in `rotRight_` and is shown only as the tool button's picture and tooltip.
 */
#include "setup/installation.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QIcon>
#include <QPixmap>
#include <QSignalBlocker>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>

#include "base/text.h"

// Q_INIT_RESOURCE cannot be used inside a namespace, so it sits in a global static function,
// called before any `:/setup` image is loaded.
static void initSetupResources() { Q_INIT_RESOURCE(setup); }

namespace {

// A number field's own width; the field widens to show a stored value wider than it.
constexpr const char* kWidth = "fieldWidth";

// Character width to pixels, counting at least three characters: width 2 gives 16 + 11·3 = 49,
// width 4 gives 16 + 44 = 60.
int fieldPixels(int width) { return 16 + 11 * std::max(width, 3); }

// The width is the larger of the field's own width and the value's length, read fresh on each
// call: Kappa (own width 4) showing "12345" gets max length 5 and 71 pixels, then shrinks back to
// 4 for "12". The max length is set before the text because QLineEdit cuts text longer than its
// max length.
void showNumber(QLineEdit* e, const QString& value) {
  const int width = std::max(e->property(kWidth).toInt(), static_cast<int>(value.size()));
  e->setMaxLength(width);
  e->setMaximumWidth(fieldPixels(width));
  e->setText(value);
}

// The width, in characters, is kept twice: as the max length for typing and in the `kWidth`
// property that `showNumber` falls back to.
QLineEdit* numberField(const QString& name, int width, QWidget* parent) {
  auto* e = new QLineEdit(parent);
  e->setObjectName(name);
  e->setMaxLength(width);
  e->setProperty(kWidth, width);
  // Digits only (the blanks in front of a right-aligned value may stay).
  e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("^ *[0-9]*$")), e));
  e->setAlignment(Qt::AlignRight);
  e->setMaximumWidth(fieldPixels(width));
  return e;
}

QComboBox* choice(const QString& name, const QStringList& items, QWidget* parent) {
  auto* c = new QComboBox(parent);
  c->setObjectName(name);
  c->addItems(items);
  return c;
}

// Port 0 reads as "non abilitata", any other n as "COMn". Only the label is built here; the number
// itself goes in as the item's data in `showForm`.
QString portText(int port) {
  return port == 0 ? QCoreApplication::translate("TInstallazione", "non abilitata") : QStringLiteral("COM%1").arg(port);
}

}  // namespace

TInstallazione::TInstallazione(QWidget* parent) : QDialog(parent) {
  initSetupResources();
  setObjectName(QStringLiteral("Installazione"));
  setWindowTitle(tr("Installazione"));
  auto* top = new QVBoxLayout(this);
  auto* columns = new QHBoxLayout;
  top->addLayout(columns);

  // The machine: ports, lines, exits, magnets, encoder.
  auto* machine = new QGroupBox(tr("Macchina"), this);
  auto* mg = new QGridLayout(machine);
  const QStringList portLabels = {tr("Seriale Centralina"), tr("Seriale S. Barcode"), tr("Seriale S. Scarti")};
  // The three port boxes start empty; `showForm` fills them from the ports it is given.
  for (int i = 0; i < 3; ++i) {
    ComSel[i] = choice(QStringLiteral("ComSel%1").arg(i + 1), {}, machine);
    mg->addWidget(new QLabel(portLabels[i]), i, 0);
    mg->addWidget(ComSel[i], i, 1);
  }
  QStringList lines, exits;
  for (int n = 1; n <= 4; ++n) lines << QString::number(n);
  for (int n = 1; n <= 30; ++n) exits << text::fixedRight(n, 2);
  // In these boxes item i stands for i + 1 lines or exits; `showForm` and `form()` both keep that
  // offset.
  LineeSel1 = choice(QStringLiteral("LineeSel1"), lines, machine);
  UsciteSel2 = choice(QStringLiteral("UsciteSel2"), exits, machine);
  // Only the two basic choices are added here; `showForm` appends the two three-step ones when
  // asked.
  TipoAttivMagn1 = choice(QStringLiteral("TipoAttivMagn1"), {tr("variabile"), tr("100%")}, machine);
  DurataMagn = numberField(QStringLiteral("DurataMagn"), 2, machine);
  mg->addWidget(new QLabel(tr("Numero linee")), 3, 0);
  mg->addWidget(LineeSel1, 3, 1);
  mg->addWidget(new QLabel(tr("Numero Uscite")), 4, 0);
  mg->addWidget(UsciteSel2, 4, 1);
  mg->addWidget(new QLabel(tr("Tipo attiv. Magn.")), 5, 0);
  mg->addWidget(TipoAttivMagn1, 5, 1);
  mg->addWidget(new QLabel(tr("Durata Att.")), 6, 0);
  mg->addWidget(DurataMagn, 6, 1);
  SpeedButton1 = new QToolButton(machine);
  SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
  SpeedButton1->setIconSize(QSize(64, 64));
  mg->addWidget(new QLabel(tr("verso rotazione encoder")), 7, 0);
  mg->addWidget(SpeedButton1, 7, 1);
  columns->addWidget(machine);

  // Weighing: phase, magnet opening, reading windows, weight factors, qualities.
  auto* weighing = new QGroupBox(tr("Parametri Pesatura"), this);
  auto* wg = new QGridLayout(weighing);
  FaseZero = numberField(QStringLiteral("FaseZero"), 2, weighing);
  Apertura = numberField(QStringLiteral("Apertura"), 2, weighing);
  wg->addWidget(new QLabel(tr("Fase Zero Encoder")), 0, 0);
  wg->addWidget(FaseZero, 0, 1);
  wg->addWidget(new QLabel(tr("Apertura Magneti")), 1, 0);
  wg->addWidget(Apertura, 1, 1);
  QStringList qualities;
  for (int q = 1; q <= 5; ++q) qualities << tr("Qualità%1").arg(q);
  // Each line has its own column 1 + l. Row 2 holds the heading, row 3 the Ini/Fin pair, row 4
  // Kappa and row 5 the quality.
  for (int l = 0; l < 4; ++l) {
    wg->addWidget(new QLabel(tr("Linea %1").arg(l + 1)), 2, 1 + l);
    Ini[l] = numberField(QStringLiteral("Ini%1").arg(l + 1), 2, weighing);
    Fin[l] = numberField(QStringLiteral("Fin%1").arg(l + 1), 2, weighing);
    Kappa[l] = numberField(QStringLiteral("Kappa%1").arg(l + 1), 4, weighing);
    // The first quality box's object name differs in case from the other three; anything that
    // finds widgets by name must use it as written.
    Comboq[l] = choice(l == 0 ? QStringLiteral("comboq1") : QStringLiteral("Comboq%1").arg(l + 1), qualities, weighing);
    auto* io = new QHBoxLayout;
    io->addWidget(Ini[l]);
    io->addWidget(Fin[l]);
    wg->addLayout(io, 3, 1 + l);
    wg->addWidget(Kappa[l], 4, 1 + l);
    wg->addWidget(Comboq[l], 5, 1 + l);
  }
  wg->addWidget(new QLabel(tr("Lettura I/F")), 3, 0);
  wg->addWidget(new QLabel(tr("K-peso")), 4, 0);
  wg->addWidget(new QLabel(tr("Qualita linee")), 5, 0);
  wg->setRowStretch(6, 1);
  columns->addWidget(weighing, 1);

  auto* right = new QVBoxLayout;
  auto* tare = new QGroupBox(tr("Sistema Tara"), this);
  auto* tg = new QGridLayout(tare);
  rittara = numberField(QStringLiteral("rittara"), 3, tare);
  QStringList tares = {tr("TARA/LINEA"), tr("TARA/TAZZA")};
  // Two fixed tare kinds plus six incremental ones (1 to 6 g) make eight items, the range that
  // `showForm` clamps to.
  for (int g = 1; g <= 6; ++g) tares << tr("TARA INC.(%1gr)").arg(g);
  tiptara = choice(QStringLiteral("tiptara"), tares, tare);
  NumTazze1 = numberField(QStringLiteral("NumTazze1"), 4, tare);
  tg->addWidget(new QLabel(tr("Rit. Tara")), 0, 0);
  tg->addWidget(rittara, 0, 1);
  tg->addWidget(new QLabel(tr("Tipo Tara")), 1, 0);
  tg->addWidget(tiptara, 1, 1);
  tg->addWidget(new QLabel(tr("Numero Tazze/L.")), 2, 0);
  tg->addWidget(NumTazze1, 2, 1);
  right->addWidget(tare);
  auto* end = new QGroupBox(tr("Fine Campione"), this);
  auto* eg = new QGridLayout(end);
  distfc = numberField(QStringLiteral("distfc"), 3, end);
  pgest = numberField(QStringLiteral("pgest"), 2, end);
  ritfc = numberField(QStringLiteral("ritfc"), 2, end);
  eg->addWidget(new QLabel(tr("Dist. FC")), 0, 0);
  eg->addWidget(distfc, 0, 1);
  eg->addWidget(new QLabel(tr("Durata FC")), 1, 0);
  eg->addWidget(pgest, 1, 1);
  eg->addWidget(new QLabel(tr("ritardo FC")), 2, 0);
  eg->addWidget(ritfc, 2, 1);
  right->addWidget(end);
  right->addStretch(1);
  columns->addLayout(right);

  auto* exitsBox = new QGroupBox(tr("Uscite"), this);
  auto* xg = new QGridLayout(exitsBox);
  xg->addWidget(new QLabel(tr("Distanza Uscite")), 0, 0, 1, 10);
  // Thirty fields in two rows of fifteen, below the heading in row 0: exit 16 (u = 15) goes to row
  // 2, column 0.
  for (int u = 0; u < 30; ++u) {
    Dist[u] = numberField(QStringLiteral("Dist%1").arg(u + 1), 2, exitsBox);
    auto* cell = new QVBoxLayout;
    cell->addWidget(new QLabel(tr("Us. %1").arg(u + 1)), 0, Qt::AlignHCenter);
    cell->addWidget(Dist[u]);
    xg->addLayout(cell, 1 + u / 15, u % 15);
  }
  top->addWidget(exitsBox);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  Button2 = new QPushButton(tr("Stampa"), this);
  Button2->setObjectName(QStringLiteral("Button2"));
  // With auto-default off, Enter typed in a field presses neither Print nor Save.
  Button2->setAutoDefault(false);
  Button1 = new QPushButton(tr("Salva"), this);
  Button1->setObjectName(QStringLiteral("Button1"));
  Button1->setAutoDefault(false);
  buttons->addWidget(Button2);
  buttons->addWidget(Button1);
  top->addLayout(buttons);

  // A click only flips the direction in the dialog; it reaches the caller through `form()`.
  connect(SpeedButton1, &QToolButton::clicked, this, [this] {
    rotRight_ = !rotRight_;
    showDirection();
  });
  connect(Button1, &QPushButton::clicked, this, [this] {
    // With no save callback the dialog simply closes as accepted; a callback that returns false
    // keeps it open.
    if (!SaveClick || SaveClick()) accept();
  });
  connect(Button2, &QPushButton::clicked, this, [this] {
    if (PrintClick) PrintClick();
  });
}

// Picks the clockwise or anticlockwise picture and registers the resources first, as the
// constructor does.
QPixmap TInstallazione::encoderPicture(bool right) {
  initSetupResources();
  return QPixmap(right ? QStringLiteral(":/setup/resources/encrigth.bmp") : QStringLiteral(":/setup/resources/encleft.bmp"));
}

void TInstallazione::showDirection() {
  SpeedButton1->setIcon(QIcon(encoderPicture(rotRight_)));
  SpeedButton1->setToolTip(rotRight_ ? tr("orario") : tr("antiorario"));
}

void TInstallazione::showEvent(QShowEvent* e) {
  // Until the reports can print the sheet, the button is absent rather than dead.
  Button2->setVisible(static_cast<bool>(PrintClick));
  QDialog::showEvent(e);
}

// The port lists are rebuilt from `ports` on each call. A stored port missing from the list falls
// back to the first listed one; with an empty list the box has no selection and `form()` reads
// port 0.
void TInstallazione::showForm(const InstallationForm& f, const QList<int>& ports, bool threePasses) {
  for (int i = 0; i < 3; ++i) {
    QComboBox* c = ComSel[i];
    c->clear();
    for (int p : ports) c->addItem(portText(p), p);
    const int at = c->findData(f.ports[i]);
    c->setCurrentIndex(at >= 0 ? at : 0);
  }
  LineeSel1->setCurrentIndex(f.lines - 1);
  UsciteSel2->setCurrentIndex(f.exits - 1);
  while (TipoAttivMagn1->count() > 2) TipoAttivMagn1->removeItem(2);
  if (threePasses) TipoAttivMagn1->addItems({tr("60% /3 Passi"), tr("100% /3 Passi")});
  // A choice outside the box's items leaves the current selection as it was, e.g. 3 when only two
  // items exist.
  if (f.magnetChoice >= 0 && f.magnetChoice < TipoAttivMagn1->count()) TipoAttivMagn1->setCurrentIndex(f.magnetChoice);
  showNumber(DurataMagn, f.durataMagn);
  showNumber(FaseZero, f.faseZero);
  showNumber(Apertura, f.apertura);
  for (int l = 0; l < 4; ++l) {
    showNumber(Ini[l], f.ini[l]);
    showNumber(Fin[l], f.fin[l]);
    showNumber(Kappa[l], f.kappa[l]);
    Comboq[l]->setCurrentIndex(f.quality[l]);
  }
  showNumber(rittara, f.rittara);
  // Clamped to the eight tare items: 9 selects the last one, -1 the first.
  tiptara->setCurrentIndex(std::clamp(f.tareIndex, 0, 7));
  showNumber(NumTazze1, f.numTazze);
  showNumber(distfc, f.distfc);
  showNumber(pgest, f.pgest);
  showNumber(ritfc, f.ritfc);
  for (int u = 0; u < 30; ++u) showNumber(Dist[u], f.dist[u]);
  rotRight_ = f.rotRight;
  showDirection();
}

// The reverse of `showForm`. Number fields come back as raw text, including any leading blanks the
// validator allowed.
InstallationForm TInstallazione::form() const {
  InstallationForm f;
  // A port box with no items has current index -1; it then gives port 0 instead of reading missing
  // data.
  for (int i = 0; i < 3; ++i) f.ports[i] = ComSel[i]->currentIndex() >= 0 ? ComSel[i]->currentData().toInt() : 0;
  f.lines = LineeSel1->currentIndex() + 1;
  f.exits = UsciteSel2->currentIndex() + 1;
  f.magnetChoice = TipoAttivMagn1->currentIndex();
  f.rotRight = rotRight_;
  f.durataMagn = DurataMagn->text();
  f.faseZero = FaseZero->text();
  f.apertura = Apertura->text();
  f.rittara = rittara->text();
  f.numTazze = NumTazze1->text();
  f.distfc = distfc->text();
  f.pgest = pgest->text();
  f.ritfc = ritfc->text();
  for (int l = 0; l < 4; ++l) {
    f.ini[l] = Ini[l]->text();
    f.fin[l] = Fin[l]->text();
    f.kappa[l] = Kappa[l]->text();
    f.quality[l] = Comboq[l]->currentIndex();
  }
  f.tareIndex = tiptara->currentIndex();
  for (int u = 0; u < 30; ++u) f.dist[u] = Dist[u]->text();
  return f;
}

Tpasswd::Tpasswd(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("passwd"));
  setWindowTitle(tr("Password Accesso Servizio"));
  auto* v = new QVBoxLayout(this);
  v->addWidget(new QLabel(tr("Password")));
  passwd = new QLineEdit(this);
  passwd->setObjectName(QStringLiteral("passwd"));
  passwd->setEchoMode(QLineEdit::Password);  // a technician's password is not shown to bystanders
  v->addWidget(passwd);
  Entra = new QPushButton(tr("Entra"), this);
  Entra->setObjectName(QStringLiteral("Entra"));
  Entra->setDefault(true);
  v->addWidget(Entra);
  connect(Entra, &QPushButton::clicked, this, [this] {
    // The dialog only checks that something was typed; an empty entry counts as a cancel. The text
    // itself is judged by whoever reads `passwd` after the dialog is accepted.
    if (passwd->text().isEmpty()) reject();
    else accept();
  });
  resize(300, 120);
}

TParProg::TParProg(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("ParProg"));
  setWindowTitle(tr("Parametri  Programma"));
  auto* top = new QVBoxLayout(this);
  auto* flags = new QGroupBox(tr("Flag Generali"), this);
  auto* fg = new QVBoxLayout(flags);
  const auto check = [&](const char* name, const QString& caption) {
    auto* c = new QCheckBox(caption, flags);
    c->setObjectName(QString::fromLatin1(name));
    fg->addWidget(c);
    return c;
  };
  Archiviazione = check("Archiviazione", tr("Archiviazione"));
  StpGrammi = check("StpGrammi", tr("Stampa grammature"));
  TxRemoto = check("TxRemoto", tr("Trasmis. al remoto"));
  StampaBolla = check("StampaBolla", tr("Stampa Bolla"));
  FinePartita = check("FinePartita", tr("Fine Partita Autom."));
  Grafici = check("Grafici", tr("Grafici distribuzione"));
  // The totals unit is hidden and disabled, yet it still carries `grams` through `showForm` and
  // `form()`.
  TotaliLabel = new QLabel(tr("Totali espressi in"), flags);
  TotaliLabel->hide();
  TotaliSmb1 = choice(QStringLiteral("TotaliSmb1"), {tr("grammi"), tr("Kilogrammi")}, flags);
  TotaliSmb1->hide();
  TotaliSmb1->setEnabled(false);
  fg->addWidget(TotaliLabel);
  fg->addWidget(TotaliSmb1);
  top->addWidget(flags);

  auto* g = new QGridLayout;
  QStringList copies;
  for (int n = 1; n <= 9; ++n) copies << QString::number(n);
  NumCopie = choice(QStringLiteral("NumCopie"), copies, this);
  g->addWidget(new QLabel(tr("Numero Copie Bolle")), 0, 0);
  g->addWidget(NumCopie, 0, 1);
  Delay_refresh = new QLineEdit(this);
  Delay_refresh->setObjectName(QStringLiteral("Delay_refresh"));
  // Read-only mirror of the spin box next to it, which is the field the user actually changes (0
  // to 59).
  Delay_refresh->setReadOnly(true);
  Delay_refresh->setMaximumWidth(50);
  UpDown1 = new QSpinBox(this);
  UpDown1->setObjectName(QStringLiteral("UpDown1"));
  UpDown1->setRange(0, 59);
  UpDown1->setMaximumWidth(70);
  g->addWidget(new QLabel(tr("Auto Rinfresco Totali")), 1, 0);
  g->addWidget(Delay_refresh, 1, 1);
  g->addWidget(UpDown1, 1, 2);
  top->addLayout(g);

  auto* limits = new QGroupBox(tr("Avviso limite Percentuale raggiunta"), this);
  auto* lg = new QGridLayout(limits);
  // Four rows for the limits of qualities 2 to 5. Each spin box writes its value into the
  // read-only edit beside it.
  for (int q = 0; q < 4; ++q) {
    limpesoq[q] = new QLineEdit(limits);
    limpesoq[q]->setObjectName(q < 3 ? QStringLiteral("limpesoq%1").arg(q + 2) : QStringLiteral("Edit1"));
    limpesoq[q]->setReadOnly(true);
    limpesoq[q]->setMaximumWidth(50);
    UpDownQ[q] = new QSpinBox(limits);
    UpDownQ[q]->setObjectName(QStringLiteral("UpDownQ%1").arg(q + 2));
    UpDownQ[q]->setRange(0, 59);
    UpDownQ[q]->setMaximumWidth(70);
    lg->addWidget(new QLabel(tr("Limite Perc. Q%1").arg(q + 2)), q, 0);
    lg->addWidget(limpesoq[q], q, 1);
    lg->addWidget(UpDownQ[q], q, 2);
    connect(UpDownQ[q], &QSpinBox::valueChanged, this, [this, q](int v) { limpesoq[q]->setText(QString::number(v)); });
  }
  top->addWidget(limits);

  auto* exp = new QHBoxLayout;
  exp->addWidget(new QLabel(tr("Directory esp-AS400")));
  direxp = new QLineEdit(this);
  direxp->setObjectName(QStringLiteral("direxp"));
  exp->addWidget(direxp, 1);
  BitBtn1 = new QPushButton(tr("Sfoglia.."), this);
  BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
  BitBtn1->setAutoDefault(false);
  exp->addWidget(BitBtn1);
  top->addLayout(exp);

  Button1 = new QPushButton(tr("Salva"), this);
  Button1->setObjectName(QStringLiteral("Button1"));
  Button1->setAutoDefault(false);
  top->addWidget(Button1, 0, Qt::AlignRight);

  // Every change is passed on at once through `onAutoRefresh`, before and without Save. This is
  // why `showForm` silences the spin box while loading it.
  connect(UpDown1, &QSpinBox::valueChanged, this, [this](int v) {
    Delay_refresh->setText(text::fixedRight(v, 2));
    if (onAutoRefresh) onAutoRefresh(v);
  });
  connect(BitBtn1, &QPushButton::clicked, this, [this] {
    if (BrowseClick) BrowseClick();
  });
  // Save only accepts; the caller reads the values with `form()`.
  connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
  resize(460, 520);
}

void TParProg::showForm(const ProgramParametersForm& f) {
  FinePartita->setChecked(f.finePartita);
  Archiviazione->setChecked(f.archiviazione);
  Archiviazione->setEnabled(f.archiviazioneEnabled);
  StampaBolla->setChecked(f.stampaBolla);
  TxRemoto->setChecked(f.txRemoto);
  StpGrammi->setChecked(f.stpGrammi);
  Grafici->setChecked(f.grafici);
  TotaliSmb1->setCurrentIndex(f.grams ? 0 : 1);
  NumCopie->setCurrentIndex(f.copies - 1);
  {
    const QSignalBlocker quiet(UpDown1);  // showing the value is no change of it
    UpDown1->setValue(f.autorefresh);
  }
  // Written by hand because the blocked spin box did not send the signal that would have updated
  // it.
  Delay_refresh->setText(text::fixedRight(f.autorefresh, 2));
  for (int q = 0; q < 4; ++q) {
    // The spin boxes are not blocked, so their signal also fills the edits. The edit is still set
    // directly because no signal comes when the value is unchanged.
    UpDownQ[q]->setValue(f.limits[q]);
    limpesoq[q]->setText(QString::number(f.limits[q]));
  }
  direxp->setText(f.direxp);
}

ProgramParametersForm TParProg::form() const {
  ProgramParametersForm f;
  f.finePartita = FinePartita->isChecked();
  f.archiviazione = Archiviazione->isChecked();
  // The enabled state is read back from the widget, so the flag round-trips whatever `showForm`
  // set.
  f.archiviazioneEnabled = Archiviazione->isEnabled();
  f.stampaBolla = StampaBolla->isChecked();
  f.txRemoto = TxRemoto->isChecked();
  f.stpGrammi = StpGrammi->isChecked();
  f.grafici = Grafici->isChecked();
  f.grams = TotaliSmb1->currentIndex() == 0;
  f.copies = NumCopie->currentIndex() + 1;
  f.autorefresh = UpDown1->value();
  for (int q = 0; q < 4; ++q) f.limits[q] = UpDownQ[q]->value();
  f.direxp = direxp->text();
  return f;
}
