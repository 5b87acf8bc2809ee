#pragma once

#include <QDialog>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

#include "base/listwindow.h"
#include "base/result.h"
#include "base/text.h"
#include "lots/producerarchive.h"

class QLineEdit;

class ModalUi;
class TListaProduttori;

// The producer the operator picks for a lot ("Cambia"): the list with every producer,
// titled for the lot windows; its code and name, or nothing when cancelled or no longer
// there.
struct ChosenProducer {
  QString code;
  QString name;
};
std::optional<ChosenProducer> chooseProducer(Producers& producers, TListaProduttori& list, ModalUi& ui);

// The producer list window "Lista Produttori".
class TListaProduttori : public ListWindow {
  Q_OBJECT
 public:
  explicit TListaProduttori(QWidget* parent = nullptr);
  // The titles the lot windows show it with when choosing a lot's producer.
  void borrowForLot();
};

// The producer window "Dato Produttore": the code and the name, and "Salva".
class TProduttori : public QDialog {
  Q_OBJECT
 public:
  explicit TProduttori(QWidget* parent = nullptr);
  QLineEdit* Edit1 = nullptr;  // "codice produttore"
  QLineEdit* Edit2 = nullptr;  // "descrizione produttore"
  // What "Salva" runs; the window closes only when it succeeds.
  std::function<bool()> saveAction;
  // The name as the operator typed it, with its caption.
  QList<text::TypedField> typedFields() const;
};
