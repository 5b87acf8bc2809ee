#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class BoardDoor;
class Lots;
class ProgramCommands;
class Programs;
class Reports;
class StationView;
class TErr_map;
class TListaProgrammi;
class TNewProgram;
struct ProgramEditorModel;

// The operator's commands of the sampling run: the menu "Lavorazione" and its function
// keys (F1 totals, F2 program, F3 lot data, F6 program edit, F7 print, F8 zeroing, F9 end of
// lot), the lot number and quantity typed in the main window, the barcode queue, the
// quality alarm's picture, the crew costs, and the reject unit's entries of "Servizio".
class RunMenu {
 public:
  struct Parts {
    Programs& programs;  // the window's side's programs (the list and the editor work on them)
    ProgramCommands& programCommands;
    TListaProgrammi& list;
    TNewProgram& editor;
    Lots* lots = nullptr;        // none: no lots, reports or exports (tests of the cycle)
    Reports* reports = nullptr;
    TErr_map* errorMap = nullptr;
  };
  // `boardBusy`: a command handed to the board is not done yet.
  RunMenu(BoardDoor& door, StationView& view, Parts parts, std::function<bool()> boardBusy);

  void FormKeyDown(int key);
  void Programma1Click();
  void ModificaPU1Click();
  void Start1Click();
  void Totali1Click();
  void Stampa3Click();
  void Partita1Click();
  void Image2Click();
  // F3, and Enter in the main window's lot number and lot quantity.
  void Dati1Click();
  void lotNumberEntered(const QString& text);
  void lotQuantityEntered(const QString& text);
  void CostiPersonaleClick();
  // The reject unit: its status asked now, its error map shown (menu and status bar).
  void AggiornaTempiScarti1Click();
  void MappaerroriKestin1Click();
  // The barcode list (Memo1), one scan a line, as the operator sees it: the auxiliary line
  // reader adds the scans, the operator deletes or corrects a line by hand, and each lot
  // stored takes the first bar code.
  void addBarcode(const QString& line);
  void barcodesEdited(const QStringList& lines);
  // The bar code of the next lot: the first line that is not blank, without its blanks;
  // empty when there is none.
  QString firstBarcode() const;
  // Takes that line off the list, with the blank lines above it.
  void dropFirstBarcode();
  const QStringList& barcodes() const { return barcodes_; }
  // Hands a stored edit of program n to the worker, for a board that still runs n.
  void sendEditedProgram(int n, const ProgramEditorModel& edited);
  void setPreview(bool preview) { preview_ = preview; }
  bool preview() const { return preview_; }

 private:
  bool boardOnOrTell();

  BoardDoor& door_;
  StationView& view_;
  Parts parts_;
  std::function<bool()> boardBusy_;
  QStringList barcodes_;
  bool preview_ = false;
};
