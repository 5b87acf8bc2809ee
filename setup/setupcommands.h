#pragma once

#include <QDir>
#include <functional>

#include "config/configuration.h"

class BoardDoor;
class SettingsStore;
class StationView;
class TInstallazione;
class Tpasswd;
class TParProg;
struct MachineConfig;

// The installer's commands of "Servizio", "Installazione": the machine's set-up behind the
// service password ("Calibratrice"), after which the links are made anew on the ports
// chosen and the board is reset and configured again, and the station's own options
// ("Programma").
class SetupCommands {
 public:
  struct Windows {
    TInstallazione* installation = nullptr;
    Tpasswd* password = nullptr;
    TParProg* parameters = nullptr;
  };
  // What the set-up asks of the station around it.
  struct Hooks {
    // The configuration just stored taken into force (the station's, the windows', the board's).
    std::function<void()> applyConfiguration;
    // The configuration as it now is handed to the board's side (no reload).
    std::function<void()> handConfigurationToBoard;
    // The totals read again (F1).
    std::function<void()> readTotals;
    // The code of the language the station shows; empty when none is checked.
    std::function<QString()> languageCode;
    // The installation sheet printed; none: "Stampa" does nothing.
    std::function<void(const MachineConfig&)> printInstallation;
  };
  SetupCommands(BoardDoor& door, Configuration& configuration, SettingsStore& store, QDir workDir, StationView& view,
                const Windows& windows, Hooks hooks);

  void Impostazione1Click();
  void Programma2Click();
  // Opened by the service password, until the station ends.
  bool serviceLockOpen() const { return serviceLock_; }
  // Started with "-o": the configuration line keeps no suffix.
  void setOldBoard(bool old) { oldBoard_ = old; }

 private:
  // After the installation was saved: the links set up again on the new ports, the board
  // reset and configured anew.
  void restartLinks(bool magnetOption, Configuration::Language language);

  BoardDoor& door_;
  Configuration& configuration_;
  SettingsStore& store_;
  const QDir workDir_;
  StationView& view_;
  Windows windows_;
  Hooks hooks_;
  bool serviceLock_ = false;
  bool oldBoard_ = false;
};
