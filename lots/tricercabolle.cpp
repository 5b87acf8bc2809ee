/*
 * Builds the lot search window: criteria above a list of the lots found, with their count. The
 * criteria are an optional date range, a producer code, a lot number and a program. The window
 * does no searching itself: its buttons call handlers the owner sets, and filter() hands them the
 * criteria. showLots puts the owner's result model on screen. Opening and printing act on the
 * number stored in the current row's data.
 */
#include "lots/tricercabolle.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/listwindow.h"
#include "base/text.h"

TRicercaBolle::TRicercaBolle(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("RicercaBolle"));
  setWindowTitle(tr("Ricerca Bolle"));
  auto* v = new QVBoxLayout(this);
  auto* criteria = new QGroupBox(tr("Cerca le bolle"), this);
  auto* g = new QGridLayout(criteria);
  FiltroData = new QCheckBox(tr("Dal"), criteria);
  FiltroData->setObjectName(QStringLiteral("FiltroData"));
  DataDa = new QDateEdit(QDate::currentDate(), criteria);
  DataDa->setObjectName(QStringLiteral("DataDa"));
  DataA = new QDateEdit(QDate::currentDate(), criteria);
  DataA->setObjectName(QStringLiteral("DataA"));
  // The dates start disabled to match the unchecked "Dal" box, and the toggle keeps them in step.
  // filter reads them only while the box is ticked.
  for (QDateEdit* d : {DataDa, DataA}) {
    d->setCalendarPopup(true);
    d->setDisplayFormat(text::shortDateFormat());
    d->setEnabled(false);
  }
  connect(FiltroData, &QCheckBox::toggled, this, [this](bool on) {
    DataDa->setEnabled(on);
    DataA->setEnabled(on);
  });
  g->addWidget(FiltroData, 0, 0);
  g->addWidget(DataDa, 0, 1);
  g->addWidget(new QLabel(tr("al")), 0, 2);
  g->addWidget(DataA, 0, 3);

  CodProd = new QLineEdit(criteria);
  CodProd->setObjectName(QStringLiteral("CodProd"));
  CodProd->setMaximumWidth(80);
  Cambia = new QPushButton(tr("Cambia"), criteria);
  Cambia->setObjectName(QStringLiteral("Cambia"));
  Cambia->setAutoDefault(false);
  NomeProd = new QLineEdit(criteria);
  NomeProd->setObjectName(QStringLiteral("NomeProd"));
  NomeProd->setReadOnly(true);
  NomeProd->setFocusPolicy(Qt::NoFocus);
  // Typing a code by hand clears the shown name, which no longer belongs to that code. A code set
  // with setText, as after a choice, does not emit textEdited, so its name stays.
  connect(CodProd, &QLineEdit::textEdited, NomeProd, &QLineEdit::clear);
  g->addWidget(new QLabel(tr("Produttore")), 1, 0);
  g->addWidget(CodProd, 1, 1);
  g->addWidget(Cambia, 1, 2);
  g->addWidget(NomeProd, 1, 3);

  Bolla = new QLineEdit(criteria);
  Bolla->setObjectName(QStringLiteral("Bolla"));
  Bolla->setMaximumWidth(120);
  Programma = new QComboBox(criteria);
  Programma->setObjectName(QStringLiteral("Programma"));
  Programma->setMinimumWidth(220);
  g->addWidget(new QLabel(tr("Bolla N.")), 2, 0);
  g->addWidget(Bolla, 2, 1);
  g->addWidget(new QLabel(tr("Programma")), 3, 0);
  g->addWidget(Programma, 3, 1, 1, 3);
  Cerca = new QPushButton(tr("Cerca"), criteria);
  Cerca->setObjectName(QStringLiteral("Cerca"));
  Cerca->setDefault(true);
  g->addWidget(Cerca, 3, 4);
  g->setColumnStretch(3, 1);
  v->addWidget(criteria);

  auto* count = new QHBoxLayout;
  count->addWidget(new QLabel(tr("Numero  Bolle")));
  NumMax = new QLineEdit(this);
  NumMax->setObjectName(QStringLiteral("NumMax"));
  NumMax->setReadOnly(true);
  NumMax->setFocusPolicy(Qt::NoFocus);
  NumMax->setAlignment(Qt::AlignRight);
  NumMax->setMaximumWidth(80);
  count->addWidget(NumMax);
  count->addStretch();
  v->addLayout(count);
  ListaBox = listView(this);
  v->addWidget(ListaBox, 1);
  auto* buttons = new QHBoxLayout;
  const auto button = [this, buttons](const char* name, const QString& caption) {
    auto* b = new QPushButton(caption, this);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    buttons->addWidget(b);
    return b;
  };
  Esporta = button("Esporta", tr("Esporta per AS400"));
  buttons->addStretch();
  Stampa = button("Stampa", tr("Stampa"));
  Apri = button("Apri", tr("Apri"));
  v->addLayout(buttons);

  connect(Cerca, &QPushButton::clicked, this, [this] {
    if (onSearch) onSearch();
  });
  connect(Cambia, &QPushButton::clicked, this, [this] {
    if (onChangeProducer) onChangeProducer();
  });
  // Shared by "Apri" and by activating a row. Nothing happens without a selection, since
  // selectedLot then gives 0.
  const auto open = [this] {
    if (const int n = selectedLot(); n > 0 && onOpen) onOpen(n);
  };
  connect(Apri, &QPushButton::clicked, this, open);
  connect(Stampa, &QPushButton::clicked, this, [this] {
    if (const int n = selectedLot(); n > 0 && onPrint) onPrint(n);
  });
  // Exports the lots listedLots returns; an empty optional from it cancels the export.
  connect(Esporta, &QPushButton::clicked, this, [this] {
    if (!onExport || !listedLots) return;
    if (const std::optional<QList<int>> lots = listedLots()) onExport(*lots);
  });
  connect(ListaBox, &QListView::activated, this, open);
  resize(760, 600);
}

// Leaves from and to unset when the date box is unticked. The texts are trimmed, and "(tutti)"
// gives an empty program code.
LotFilter TRicercaBolle::filter() const {
  LotFilter f;
  if (FiltroData->isChecked()) {
    f.from = DataDa->date();
    f.to = DataA->date();
  }
  f.produttore = CodProd->text().trimmed();
  f.bolla = Bolla->text().trimmed();
  f.programma = Programma->currentData().toString();
  return f;
}

// Rebuilds the program choices but keeps the selected code. With "B" chosen and codes {"A", "B"},
// the combo ends on index 2, after "(tutti)" and "A". A code no longer present makes findData
// return -1, and max turns that into "(tutti)". A code without a text shows as an empty entry.
void TRicercaBolle::setPrograms(const QStringList& codes, const QStringList& texts) {
  const QString current = Programma->currentData().toString();
  Programma->clear();
  Programma->addItem(tr("(tutti)"), QString());
  for (int i = 0; i < codes.size(); ++i) Programma->addItem(texts.value(i), codes[i]);
  Programma->setCurrentIndex(std::max(0, Programma->findData(current)));
}

// The model is set only when it is a different one, and a null model counts as zero rows. The
// count is right-justified in five characters, so 42 becomes "   42". The first row is selected so
// that "Apri" works at once.
void TRicercaBolle::showLots(ListModel* lots) {
  if (ListaBox->model() != lots) ListaBox->setModel(lots);
  const int count = lots ? lots->rowCount() : 0;
  NumMax->setText(QString::number(count).rightJustified(5));
  if (count > 0) selectRow(0);
}

// 0 means no lot: there is no current row, or the row's data is not a number.
int TRicercaBolle::selectedLot() const {
  const QModelIndex current = ListaBox->currentIndex();
  return current.isValid() ? current.data(ListModel::kDataRole).toInt() : 0;
}

void TRicercaBolle::selectRow(int row) {
  showRow(ListaBox, row);
}
