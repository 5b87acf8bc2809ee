#pragma once

#include <QList>
#include <QString>
#include <functional>
#include <memory>

class BoardDoor;
class ConfigBackup;
class LotExport;
class Lots;
class StationView;
class TDataModule1;
class UpdateCheck;
namespace updateoutcome {
struct Result;
}
class Texpfiltdata;

// The commands that hand the archive over: the exports for the host computer (by dates,
// the day's, the lots a search found), the backup of the settings and its restore, and the
// ways out of the station ("Fine", and the update, which leaves through the same steps).
class ExportCommands {
 public:
  struct Parts {
    LotExport* lotExport = nullptr;     // none: no exports (tests of the cycle)
    Texpfiltdata* exportRange = nullptr;
    Lots* lots = nullptr;
    TDataModule1& data;                 // the window's side's archive connection
    ConfigBackup& backup;
  };
  // `restored`: the configuration restored from a backup taken into force. `programPath`:
  // the station's program file (empty: the one running); the updater is beside it.
  ExportCommands(BoardDoor& door, StationView& view, Parts parts, QString programPath, std::function<void()> restored);
  ~ExportCommands();

  void exportfrom1Click();
  void esportagiornaliero1Click();
  // The export of the lots the archive search lists.
  void exportSearch(const QList<int>& lots);
  void SalvasuFloppy1Click();
  void RipristinadaFloppy1Click();
  void FineClick();
  // "Controllo Aggiornamenti On-line": the updater is first asked, without the window
  // waiting, what it would install; nothing to install is told and the station stays open.
  // A verified newer release: the exit command's storing and export, then the updater
  // started and the station closed; a failure at any step keeps it open.
  void ControlloAggiornamentiOnline1Click();
  // At the start: what the last update installed, or why it installed nothing.
  void tellLastUpdate();

  // How the station was started, for the updater to start it again the same way: its
  // arguments (without the program name) and its working folder.
  QStringList stationArguments;
  QString stationWorkDir;

 private:
  // The exit command; `beforeClose` runs once the lot is stored, and may keep the station open.
  void exitStation(std::function<bool()> beforeClose);
  bool startUpdater();
  void updateChecked(const updateoutcome::Result& result);
  QString programFile() const;

  BoardDoor& door_;
  StationView& view_;
  Parts parts_;
  QString programPath_;
  std::function<void()> restored_;
  std::unique_ptr<UpdateCheck> updateCheck_;
};
