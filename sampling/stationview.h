#pragma once

#include <QImage>
#include <QString>

#include "programs/programs.h"
#include "sampling/runview.h"

// Everything the station object shows: what the sampling run shows, the current program,
// and the few steps of the show sequence that touch the main window itself. The main
// window implements it, and alone knows which control shows what; tests may implement it
// without a screen.
class StationView : public RunView, public ProgramDisplay {
 public:
  // The caption as the window was first shown.
  virtual QString caption() const = 0;
  // Every class, quality and grand total and percentage emptied.
  virtual void clearTotalsDisplays() = 0;
  // "gr" or "Kg" after every total.
  virtual void setUnitCaptions(bool grams) = 0;
  // The customer logo; a null image empties its place.
  virtual void showCustomerLogo(const QImage& logo) = 0;
  // The keyboard focus on the lot number field.
  virtual void focusLotNumber() = 0;
  // The station asks to be closed once the command or tick under way has finished.
  virtual void closeWhenIdle() = 0;
  // The command the board's worker is carrying out; empty when none.
  virtual void showCommand(const QString& text) = 0;
  // The barcode queue (Memo1) and the quality alarm's picture (Image2).
  virtual void showBarcodes(const QStringList& lines) = 0;
  virtual void showAlarmPicture(const QImage& picture) = 0;
  // The lot data typed in F3 beside the totals: the delivery-note number and the quantity.
  virtual void showLotData(const QString& number, const QString& quantity) = 0;
  // The menu entries of the commands that talk to the board (program, start, totals, print,
  // lot), switched off while the board's worker carries out a command.
  virtual void setBoardCommandsEnabled(bool enabled) = 0;
  // The entries of the menu "Lingua", by their place in `kLanguages`: whether a module for
  // the language is there, and the check mark of the language in force.
  virtual void setLanguageAvailable(int language, bool available) = 0;
  virtual void setLanguageChecked(int language, bool checked) = 0;
  // Every caption of the windows in the language now in force (a switch is posted to the
  // windows as an event; the station needs them switched before it goes on).
  virtual void retranslate() = 0;
};
