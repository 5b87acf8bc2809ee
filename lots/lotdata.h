#pragma once

#include <QString>

// The data of the lot in progress that the operator types while it runs (F3), stored with
// the lot at its end.
struct LotData {
  QString numero;                          // delivery-note number
  QString totPartita = QStringLiteral("0");  // lot quantity in kilograms
  QString codice;                          // producer code
  QString descrizione;                     // producer name
  QString note;

  static constexpr int kNumeroLength = 6;
  static constexpr int kTotPartitaLength = 6;
  static constexpr int kCodiceLength = 4;
  static constexpr int kDescrizioneLength = 20;
  static constexpr int kNoteLength = 30;
};
