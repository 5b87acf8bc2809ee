#pragma once

#include <QDir>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <memory>

#include "base/words.h"
#include "link/portrights.h"
#include "config/configuration.h"
#include "db/databaseacc.h"
#include "programs/programs.h"
#include "reject/clKestin.h"
#include "sampling/maincycle.h"
#include "sampling/runcommands.h"
#include "sampling/runningtotals.h"
#include "sampling/runstate.h"

class Clock;
class EventLog;
class ModalUi;
class ProgramDisplay;
class RunView;
class SettingsStore;
class cSelvik;
class tPolling;
class tTrevik;

// The lines of the links as the configuration and the port map give them.
struct LinkPlan {
  int board = 0, reject = 0, aux = 0;
  QString boardDevice, rejectDevice, auxDevice, traceLog;

  static LinkPlan of(const MachineConfig& c, const SettingsStore& store, const QDir& workDir);
};

// What the window's side knows of the board between two ticks: a copy the worker
// publishes after every tick and every piece of work. The window's side reads this and
// never the board's side itself.
struct BoardSnapshot {
  bool boardOn = false;
  int currentProgram = 9999;
  int lastBoardState = 0;
  QString productionText;
  QString costText;
  int boardModel = 0;
  int magnetOption = 0;
  QString boardModelText;
  // The reject unit as its thread last reported it; `identity` changes with every new
  // link (the installation saved makes the links anew).
  struct Reject {
    bool present = false;
    bool running = false;
    bool lineOpen = false;
    quint64 identity = 0;
    std::array<bool, kestin::kErrorCodes> errors{};
  } reject;
  // The barcode scanner's line.
  struct Aux {
    bool present = false;
    bool portOpen = false;
    int passes = 0;
  } aux;
};

// The board's side of the station: the run state, the running totals, a copy of the
// configuration, its own archive connection and program copy, the run commands, the main
// cycle and the links. Only the board's worker uses it (inline: the window's thread);
// commands reach it through `BoardDoor::onBoard`, never by holding it.
class BoardSide {
 public:
  struct Env {
    SettingsStore& store;
    QDir workDir;
    ModalUi& ui;
    Clock& clock;
    EventLog& log;
    int auxPassMs;
  };
  BoardSide(const Env& env, RunView& view, ProgramDisplay& display);
  virtual ~BoardSide();
  BoardSide(const BoardSide&) = delete;
  BoardSide& operator=(const BoardSide&) = delete;

  // F9: the lot in progress closed now (the end of lot is built above the sampling run).
  virtual void closeLotNow() = 0;

  // Makes and opens the links of the ports above 0; returns the lines whose port did not
  // open. At start-up the board's line opens before the others start; after the
  // installation, after them. A board link whose port did not open stays, and is tried
  // again at every poll.
  enum class BoardOpen { First, Last };
  struct Unopened {
    QList<Words> missing;  // the lines ("COM2 (centralina)") whose port the computer does not give
    // A port that exists but is closed to this user: its line and why, told later (at
    // start-up once the operator's language is in force) with `fix`.
    struct Refused {
      const char* line;  // "COM%1 (centralina)", marked for the translations
      int port;
      portrights::Refusal refusal;
    };
    QList<Refused> refused;
    static Words fix(const Refused& r);
  };
  Unopened openLinks(const LinkPlan& plan, BoardOpen open);
  // Stops and closes every link, so their ports are free.
  void closeLinks();

  BoardSnapshot snapshot() const;

  Env env;
  Configuration configuration;  // a copy: the window's side hands every change over
  RunState state;
  RunningTotals totals;
  TDataModule1 data;  // its own archive connection, opened on the worker's thread
  Programs programs;  // its own program buffer and transfer; never the editor's
  RunCommands runCommands;
  MainCycle mainCycle;
  std::unique_ptr<cSelvik> link;
  // The reject unit's thread: the supervision and the reads run on the worker.
  std::unique_ptr<tTrevik> reject;
  std::unique_ptr<tPolling> aux;  // the barcode scanner's line; none for port 0

 protected:
  RunContext context(RunView& view);
};

// The one way commands reach the board: work handed to the board's worker, the snapshot it
// publishes, what is shown on the window's thread, the operator and the event log.
class BoardDoor {
 public:
  using Work = std::function<void(BoardSide&)>;
  virtual ~BoardDoor() = default;
  // Hands work to the board's worker; `what` shows in the status bar, with the busy
  // cursor, until it is done; `then` runs on the window's thread afterwards.
  virtual void onBoard(const QString& what, Work work, std::function<void()> then = {}) = 0;
  // Runs `show` on the window's thread, later (from the worker: queued; dropped once the
  // station is gone).
  virtual void toWindow(std::function<void()> show) = 0;
  virtual BoardSnapshot snapshot() const = 0;
  // A command of the window's thread: not run once the station closes; a close asked
  // while it runs waits for it.
  virtual void guarded(const std::function<void()>& command) = 0;
  virtual ModalUi& ui() = 0;
  virtual EventLog& log() = 0;
};
