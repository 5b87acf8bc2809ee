#pragma once

#include <QDialog>
#include <QList>
#include <QString>
#include <functional>

#include "base/text.h"
#include "lots/lotdata.h"

class QLineEdit;
class QPushButton;

// The lot data window "Dati Bolla".
class TModDati : public QDialog {
  Q_OBJECT

 public:
  explicit TModDati(QWidget* parent = nullptr);

  void bind(LotData& data) { data_ = &data; }
  LotData& data() { return *data_; }
  // "Cambia": choose the producer (set by the owner).
  std::function<void()> onChangeProducer;
  // Shows the data again (after the producer was chosen).
  void showData();
  // What "Salva" runs; the window closes only when it succeeds (or when there is none).
  std::function<bool()> saveAction;
  // The fields as the operator typed them, with their captions.
  QList<text::TypedField> typedFields() const;

  QLineEdit* Numero = nullptr;
  QLineEdit* totPartita = nullptr;
  QLineEdit* Codice = nullptr;
  QLineEdit* Descrizione = nullptr;
  QPushButton* Cambia = nullptr;
  QLineEdit* Note = nullptr;
  QPushButton* Salva = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  LotData own_;
  LotData* data_ = &own_;
};
