/*
 * Builds the lot data window, whose five line edits mirror the fields of a bound LotData. The
 * operator's typing goes straight into that LotData, and showData copies the LotData back into the
 * edits. Until bind is called the window edits its own LotData. "Cambia" and "Salva" only call the
 * handlers the owner sets.
 */
#include "lots/tmoddati.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/fields.h"

TModDati::TModDati(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("ModDati"));
  setWindowTitle(tr("Dati Bolla"));
  auto* v = new QVBoxLayout(this);
  auto* form = new QFormLayout;
  // Creates one edit whose typing is capped at the field's length. Typing is copied into the given
  // member of whatever data_ points to when the signal fires, so binding other data later needs no
  // reconnection. textEdited reports only typing, not setText, so showData does not write back
  // into the data.
  const auto field = [this](const char* name, int length, QString LotData::*member) {
    auto* e = new QLineEdit(this);
    e->setObjectName(QString::fromLatin1(name));
    fields::limitTyping(e, length);
    connect(e, &QLineEdit::textEdited, this, [this, e, member] { data_->*member = e->text(); });
    return e;
  };
  Numero = field("Numero", LotData::kNumeroLength, &LotData::numero);
  totPartita = field("totPartita", LotData::kTotPartitaLength, &LotData::totPartita);
  Codice = field("Codice", LotData::kCodiceLength, &LotData::codice);
  Descrizione = field("Descrizione", LotData::kDescrizioneLength, &LotData::descrizione);
  Note = field("Note", LotData::kNoteLength, &LotData::note);
  Numero->setMaximumWidth(100);
  totPartita->setMaximumWidth(100);
  totPartita->setAlignment(Qt::AlignRight);
  Codice->setMaximumWidth(80);
  form->addRow(tr("Bolla ritiro N:"), Numero);
  form->addRow(tr("Totale Partita kg:"), totPartita);
  v->addLayout(form);

  auto* producer = new QGroupBox(tr("Produttore"), this);
  auto* pf = new QFormLayout(producer);
  Cambia = new QPushButton(tr("Cambia"), producer);
  Cambia->setObjectName(QStringLiteral("Cambia"));
  Cambia->setAutoDefault(false);
  auto* code = new QHBoxLayout;
  code->addWidget(Codice);
  code->addWidget(Cambia);
  code->addStretch();
  pf->addRow(tr("Codice :"), code);
  pf->addRow(tr("Descrizione :"), Descrizione);
  v->addWidget(producer);
  auto* note = new QFormLayout;
  note->addRow(tr("Note :"), Note);
  v->addLayout(note);

  Salva = new QPushButton(tr("Salva"), this);
  Salva->setObjectName(QStringLiteral("Salva"));
  Salva->setAutoDefault(false);
  v->addWidget(Salva, 0, Qt::AlignRight);
  connect(Salva, &QPushButton::clicked, this, [this] {
    if (!saveAction || saveAction()) accept();
  });
  // The handler may change codice and descrizione in the data. showData then puts them on screen,
  // and it runs even when no handler is set.
  connect(Cambia, &QPushButton::clicked, this, [this] {
    if (onChangeProducer) onChangeProducer();
    showData();
  });
  // Enter goes from the delivery note to the quantity, and from there to "Salva".
  connect(Numero, &QLineEdit::returnPressed, this, [this] { totPartita->setFocus(); });
  connect(totPartita, &QLineEdit::returnPressed, this, [this] { Salva->setFocus(); });
  resize(420, 280);
}

QList<text::TypedField> TModDati::typedFields() const {
  return {{tr("Bolla ritiro N:"), data_->numero},
          {tr("Totale Partita kg:"), data_->totPartita},
          {tr("Codice :"), data_->codice},
          {tr("Descrizione :"), data_->descrizione},
          {tr("Note :"), data_->note}};
}

void TModDati::showData() {
  Numero->setText(data_->numero);
  totPartita->setText(data_->totPartita);
  Codice->setText(data_->codice);
  Descrizione->setText(data_->descrizione);
  Note->setText(data_->note);
}

// Refreshes from the bound data each time the window opens, so a reused window never shows the
// previous lot. Focus goes to Numero after the base class has shown the window.
void TModDati::showEvent(QShowEvent* event) {
  showData();
  QDialog::showEvent(event);
  Numero->setFocus();
}
