/*
 * Lets the operator pick a lot's producer from the producer list, and builds the two producer
 * windows. chooseProducer fills the list window from the archive's listing and gives it the lot
 * windows' titles. It then runs the window modally and reloads the name of the chosen code.
 */
#include "lots/producers.h"

#include <QCoreApplication>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/fields.h"
#include "base/modalui.h"
#include "base/text.h"

// A failed listing is reported and the list is shown empty, so the window still opens. The name is
// loaded again after the choice, so a producer deleted while the list was open yields nothing
// rather than a stale name.
std::optional<ChosenProducer> chooseProducer(Producers& producers, TListaProduttori& list, ModalUi& ui) {
  const Result<Producers::Listing> listing = producers.buildProducerList();
  if (listing.failed()) ui.message(listing.error(), ModalUi::Icon::Error);
  list.setEntries(listing.ok() ? listing->entries : QList<ListEntry>());
  list.borrowForLot();
  list.clearChoice();
  std::optional<ChosenProducer> chosen;
  if (ui.exec(list) == QDialog::Accepted && list.chosenIndex() >= 0) {
    const QString code = list.chosenData().toString();
    const Result<std::optional<QString>> name = producers.loadProducer(code);
    if (name.failed()) ui.message(name.error(), ModalUi::Icon::Error);
    else if (*name) chosen = ChosenProducer{code, **name};
  }
  // Reached on every path, cancel and failure included, so each borrowForLot is paired with a
  // restore.
  list.restore();
  return chosen;
}

TListaProduttori::TListaProduttori(QWidget* parent)
    : ListWindow(QStringLiteral("ListaProduttori"), tr("Lista Produttori"), tr("Numero  Produttori"),
                 tr("Selezionare il produttore"), 4, parent) {
  resize(460, 520);
}

void TListaProduttori::borrowForLot() {
  borrow(tr("Lista Produttori"), tr("Numero Produttori"), tr("selezionare il produttore"));
}

// Only the name is reported; the code field is not among the typed fields.
QList<text::TypedField> TProduttori::typedFields() const { return {{tr("descrizione produttore"), Edit2->text()}}; }

TProduttori::TProduttori(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("Produttori"));
  setWindowTitle(tr("Dato Produttore"));
  auto* v = new QVBoxLayout(this);
  auto* form = new QFormLayout;
  Edit1 = new QLineEdit(this);
  Edit1->setObjectName(QStringLiteral("Edit1"));
  Edit1->setMaximumWidth(90);
  Edit2 = new QLineEdit(this);
  Edit2->setObjectName(QStringLiteral("Edit2"));
  Edit2->setMaxLength(45);
  Edit2->setMinimumWidth(320);
  form->addRow(tr("codice produttore"), Edit1);
  form->addRow(tr("descrizione produttore"), Edit2);
  v->addLayout(form);
  fields::addSaveButton(this, v, &saveAction)->setDefault(true);
}
