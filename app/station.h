#pragma once

#include <QDir>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <mutex>

#include "base/words.h"
#include "app/languages.h"
#include "app/runmenu.h"
#include "config/configuration.h"
#include "export/exportcommands.h"
#include "lots/lots.h"
#include "sampling/boardside.h"
#include "sampling/runningtotals.h"
#include "sampling/runstate.h"
#include "service/servicecommands.h"
#include "setup/setupcommands.h"

class Clock;
class ConfigBackup;
struct ProgramEditorModel;
class QObject;
class EventLog;
class MainCycle;
class ModalUi;
class ProgramCommands;
class Programs;
class RunCommands;
class SettingsStore;
class StationView;
class TDataModule1;
class TListaProgrammi;
class TNewProgram;
class TPeriodoStampa;
class Texpfiltdata;
class TErr_map;
class TCalibrazione_Linee;
class TTestCelle;
class TTestMem;
class TTestEncoder;
class TTestMagneti;
class TTestTazzeVuote;
class Ttabtara;
class TrasfView;
class TTestOscilloscopio;
class TInstallazione;
class Tpasswd;
class TParProg;
struct OscilloscopeModel;
struct rcTracciaGrafica;
struct CalibrationModel;
class tTrevik;
class EndOfLot;
class ExportCommands;
class LanguageMenu;
class RunMenu;
class ServiceCommands;
class SetupCommands;
class BoardSide;
class PrintServerClient;
class LotExport;
class Reports;
class cSelvik;
struct RunContext;

// What the station receives from the program entry: the working folder, the settings
// store, the modal UI, the clock, the event log and the command line. Tests build one with
// a temporary folder, a scripted modal UI and a manual clock.
struct StationEnvironment {
  QDir workDir;
  SettingsStore& store;
  ModalUi& ui;
  Clock& clock;
  EventLog& log;
  QStringList arguments;  // without the program name
  // The board's exchanges on a worker thread of their own (the station), or inline on the
  // window's thread, ticked by Timer1 (tests that step the cycle tick by tick).
  bool boardOnWorker = false;
  // The time between two passes of the auxiliary line reader (tests shorten it).
  int auxPassMs = 2000;
  // The station's program file; empty: the one running. The updater is looked for beside it.
  QString programPath{};
  // The run's first entry, ">START<", already written (by a first start's questions, which
  // come before the station): the show sequence does not write it again.
  bool startLogged = false;
};

// The command line: "-o" as the first parameter (exactly, case-sensitive) selects the old
// board; the options of our own may follow it.
struct StationOptions {
  bool oldBoard = false;
  bool unattended = false;
  bool createDatabase = false;
  bool databaseRole = false;
  bool demo = false;
  bool help = false;
  bool version = false;  // --version: the release, for the updater
  bool userData = false;  // --user-data: the working folder is station::userDataFolder()
  QStringList unknown;

  static StationOptions parse(const QStringList& arguments);
  static QString usage();
};

// The application's fixed settings.
namespace station {
constexpr const char* kApplicationTitle = "Vellan Campionatrice";
constexpr const char* kMainCaption = "Morvel Campionatrice";
// The help file, relative to the working folder.
QString helpFile(const QDir& workDir);
// The working folder of a station installed for its user (--user-data): the folder
// "campionatrice" of the user's data folder ($XDG_DATA_HOME, ~/.local/share).
QString userDataFolder();
// Whether this program is the one the package installed (its data folder beside it): it
// then works in userDataFolder() however it is started.
bool installed();
// The archive an installed station left in the folder it was started from, when its data
// folder has none (an installation that worked in the current folder): its path, or empty.
QString strandedArchive(const QDir& startedIn, const QDir& workDir);
Words strandedWords(const QString& archive, const QString& workDir);
// At a first start, the station's own SQLite archive (the working folder's, the settings
// naming none) that does not exist yet is offered to be made, empty: the operator says yes
// or starts without. An archive the settings name is never made here: one that is missing
// (a share not mounted yet) is told as missing, as before.
// True: the archive is there (made now, or there before, or not one the station makes);
// false: the operator chose to start without; the failure of making it otherwise.
Result<bool> offerArchive(const TDatabase::Target& target, const QDir& workDir, ModalUi& ui, EventLog& log,
                          const SettingsStore* store = nullptr);
// The station's SQLite archive, noted in the settings at every start that finds it: an
// archive the station used before and that is gone is told as gone, never made anew empty
// (`offerArchive` given the store).
// The SQL that makes the archive's login on a PostgreSQL server: with the built-in password
// as it is, with the plant's own (`own`) only as its SCRAM-SHA-256 verifier, given to the
// login that is there already or made with it.
QString roleStatement(const QString& user, const QString& password, bool own);
void noteArchiveUsed(SettingsStore& store, const TDatabase::Target& target);
bool archiveUsedBefore(const SettingsStore& store, const TDatabase::Target& target);
// Whether the archive is the station's own (the working folder's SQLite file) and missing:
// the one `offerArchive` offers.
bool ownArchiveMissing(const TDatabase::Target& target, const QDir& workDir);
}  // namespace station

// The station: the composition root. It owns everything that lives for the whole run,
// creates the subsystems' commands once and wires them, runs the show and close sequences,
// and owns the threading: the board's side (`BoardSide`) belongs to the board's worker, and
// every command reaches it through this object as the `BoardDoor` (work handed to the
// worker, the snapshot it publishes, calls carried to the window's thread).
class Station final : public BoardDoor {
 public:
  // The windows the commands show, created by the main window.
  struct Windows {
    TNewProgram* editor = nullptr;
    TListaProgrammi* list = nullptr;
    LotWindows lots;              // none: no lots, reports or exports (tests of the cycle)
    TPeriodoStampa* period = nullptr;
    Texpfiltdata* exportRange = nullptr;
    TErr_map* errorMap = nullptr;
    ServiceCommands::Windows service;
    SetupCommands::Windows setup;
  };
  Station(StationEnvironment& env, StationView& view, QObject& window, const Windows& windows);
  // Ends the worker first (its boxes served meanwhile), then what it used.
  ~Station() override;
  Station(const Station&) = delete;
  Station& operator=(const Station&) = delete;

  // The show sequence, once; it ends by starting the board's worker.
  void FormShow();
  // The close sequence, once. While a command of the window is under way (a modal window
  // inside it) or the worker still runs, it is not run: the worker is told to stop (an
  // exchange under way is abandoned at its next wait, a box it raised is closed), and the
  // view is asked to close again when that has happened. Returns whether it has run.
  bool FormClose();
  bool closed() const { return closed_; }
  // A command handed to the board's worker is not done yet.
  bool boardBusy() const { return boardWork_ > 0; }
  // Ends the board's worker and waits for it, serving its boxes and calls meanwhile; the
  // window calls it before it lets the station go.
  void shutdown();

  // Loads the configuration, hands it to the windows that keep their own copies and to the
  // board's side, and, unless the old board was chosen, appends the suffix to the line.
  void ApplyConfiguration();

  // One tick of Timer1 (inline only; the worker ticks by itself). A tick that opens a
  // modal window never lets a second one start.
  void tick();
  bool ticksOnWindowThread() const;
  // Whether a tick or a command is under way on the window's thread.
  bool busy() const { return busy_ > 0; }

  // The door to the board.
  void onBoard(const QString& what, Work work, std::function<void()> then = {}) override;
  void toWindow(std::function<void()> show) override;
  BoardSnapshot snapshot() const override;
  void guarded(const std::function<void()>& command) override;
  ModalUi& ui() override;
  EventLog& log() override;

  // The subsystems' commands.
  RunMenu& run() { return *run_; }
  ServiceCommands& service() { return *service_; }
  SetupCommands& setup() { return *setup_; }
  ExportCommands& exports() { return *exports_; }
  LanguageMenu& languages() { return *languages_; }
  ProgramCommands& programCommands() { return *programCommands_; }
  Lots* lots() { return lots_.get(); }  // null without their windows
  Reports* reports() { return reports_.get(); }
  Configuration& configuration() { return configuration_; }
  Programs& editorPrograms() { return *programs_; }
  const StationEnvironment& environment() const { return env_; }

  // The board's side, for tests that step it inline.
  BoardSide& board();
  RunState& runState();
  RunningTotals& totals();
  Programs& programs();
  RunCommands& runCommands();
  MainCycle& mainCycle();
  cSelvik* link();  // null when `porta_com` is 99 or more
  EndOfLot& endOfLot();

 private:
  struct StationBoard;
  class EndOfLotSide;
  // Runs the work on the window's thread and waits for it (from the worker).
  template <typename R>
  R onWindowThread(const std::function<R()>& work);
  void publishSnapshot();
  void workerEnded();
  // The configuration as it now is, handed to the board's side.
  void handConfigurationToBoard();

  StationEnvironment& env_;
  StationView& view_;
  QObject& window_;
  TNewProgram& editor_;
  // The context of every call queued to the window's thread: it goes with the station, so
  // a call still queued then is dropped, never run on a station that is gone.
  std::unique_ptr<QObject> context_;
  Configuration configuration_;
  LotHeader lotHeader_;
  std::unique_ptr<ConfigBackup> backup_;
  std::unique_ptr<TDataModule1> data_;
  std::unique_ptr<Programs> programs_;
  std::unique_ptr<ProgramCommands> programCommands_;
  std::unique_ptr<Lots> lots_;
  std::unique_ptr<Reports> reports_;
  std::unique_ptr<LotExport> lotExport_;
  std::unique_ptr<RunMenu> run_;
  std::unique_ptr<ServiceCommands> service_;
  std::unique_ptr<SetupCommands> setup_;
  std::unique_ptr<ExportCommands> exports_;
  std::unique_ptr<StationView> boardView_;
  std::unique_ptr<LanguageMenu> languages_;
  std::unique_ptr<EndOfLotSide> endOfLotSide_;
  std::unique_ptr<StationBoard> board_;
  std::unique_ptr<class BoardWorker> worker_;
  mutable std::mutex snapshotMutex_;
  BoardSnapshot snapshot_;
  int busy_ = 0;
  int boardWork_ = 0;  // commands handed to the worker and not done yet
  bool inTick_ = false;
  bool oldBoard_ = false;  // started with "-o"
  bool lotInProgress_ = false;  // the start-up found a lot in progress
  bool closePending_ = false;
  bool stopping_ = false;
  bool boardStarted_ = false;  // the show sequence handed the board's side to the worker
  bool workerEnded_ = false;
  bool closed_ = false;
};
