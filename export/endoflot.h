#pragma once

#include <QDateTime>
#include <QString>
#include <array>
#include <functional>
#include <optional>

#include "base/words.h"
#include "lots/lotdata.h"

#include "export/closejournal.h"

class Clock;
class Configuration;
class EventLog;
class LotArchive;
class LotExport;
class ModalUi;
class RunCommands;
class RunView;
class RunningTotals;
class tTrevik;
class cSelvik;
struct RunState;

// What the end of lot needs from the window's side: the lot data the operator typed, the
// barcode queue, the print server, the quality alarm's picture. The station implements it,
// carrying each call to the window's thread.
class EndOfLotWindow {
 public:
  virtual ~EndOfLotWindow() = default;
  virtual LotData lotData() = 0;
  // The first barcode of the queue (empty when there is none), and its removal once the lot
  // that took it is stored.
  virtual QString firstBarcode() = 0;
  virtual void dropFirstBarcode() = 0;
  // Sends the command to the print server; the failure says why it was not sent.
  virtual Status sendPrintCommand(const QString& command) = 0;
  // The lot data emptied for the next lot (quantity "0"), on the main window too.
  virtual void clearLotData() = 0;
};

// The close of a lot: armed by the board's state 5 or by F9, started when Timer2 elapses,
// it reads the final totals, checks the quality limits, stores the lot, writes its line
// for the host computer, tells the print server to print, and zeroes the board for the
// next lot. It runs on the board's worker, between two ticks.
//
// Every lot reaches the archive and the host once: the lot is stored together with the
// record of its close (`CloseJournal`), and each later step advances that record, so a
// close stopped at any step (an export folder missing, the station ended) is finished,
// not repeated, by the next run of the close, in this run or the next one. Only a whole
// reading of every weighing line is stored; a close that cannot store its lot keeps it
// on the board, tells the operator why and tries again by itself a few times; F9 tries
// again at once.
class EndOfLot {
 public:
  struct Deps {
    RunState& state;
    RunningTotals& totals;
    RunCommands& commands;
    Configuration& configuration;
    LotArchive& archive;
    LotExport& lotExport;
    CloseJournal& journal;
    Clock& clock;
    ModalUi& ui;
    EventLog& log;
    RunView& view;
    std::function<cSelvik*()> link;
    std::function<tTrevik*()> reject;
    EndOfLotWindow& window;
  };
  explicit EndOfLot(Deps deps);

  static constexpr int kInitialDelayMs = 15000;
  // A close that could not store its lot tries again by itself this many times, this far
  // apart (a lock another station holds, a server restarting).
  static constexpr int kRetries = 3;
  static constexpr int kRetryDelayMs = 20000;
  // A waiting export is tried again after 5 s, then twice as long each time up to a minute.
  static constexpr int kExportRetryFirstMs = 5000;
  static constexpr int kExportRetryMaxMs = 60000;

  // Every tick, after the status poll: the latch's request arms the automatic path, and an
  // elapsed Timer2 runs the close.
  void tick();
  // Every tick, whatever the board does: the exports that wait (a host folder missing, a
  // full disk) are tried again by themselves, spaced out up to kExportRetryMaxMs, without
  // touching the board.
  void hostTick();
  // F9.
  void Partita1Click();
  // The close itself; never twice at once.
  void ChiusuraBolla();
  // The close's own work between the board's final totals and its zeroing, for the lot
  // the totals hold now: stored with its close record, exported, the print server told.
  // False when it stopped (told as the close tells it).
  bool closeLot();

  // Timer2: armed (not restarted when armed again), its interval the reject unit's
  // second time + 1 s once the unit told it.
  bool timerArmed() const { return armed_; }
  qint64 timerIntervalMs() const { return intervalMs_; }
  void setTimerInterval(qint64 ms);
  // A close that stopped and will run again by itself (after kRetryDelayMs, or when the
  // board answers again).
  bool retryPending() const { return retryAtUs_.has_value() || waitingForBoard_; }

  // The quality alarm of the lot's percentages of qualities 2 to 5 against their limits.
  static bool limitsExceeded(const std::array<double, 4>& percentages, const std::array<int, 4>& limits);
  // The file name of the export of a lot closed at `when`: "ddhhnnss".
  static QString exportBaseName(const QDateTime& when);

  // A lot stored whose export waits, and why (empty when none waits).
  int exportWaitingLot() const { return waitingLot_; }
  QString exportWaitingWhy() const { return waitingWhy_.logged; }

  int lotCounter() const { return counter_; }

  // The steps of a close, in order, named for the fault tests that end the station at each:
  // "archiviata" (lot and its close record stored), "scritta" (the ".t" file written),
  // "esportata" (renamed to ".txt"), "stampata" (print command given), "azzeramento"
  // (before the zeroing), "azzerata" (the board zeroed, the record not yet removed).
  std::function<void(const char* step)> onStep;

 private:
  void arm();
  void setAlarm(bool on);
  void step(const char* name);
  // The close could not go on: the operator and the event log are told in plain words,
  // and it runs again by itself while retries are left.
  void stopped(const Words& why);
  void finished();
  // The lot on the board stored with its close record; nothing when it was refused.
  Result<CloseJournal::Entry> storeLot();
  // The host steps of a close under way: its export, then its print command, each noted
  // in its record. An export that cannot be written now waits (`Waiting`: noted, retried
  // by hostTick); a record the archive refused stops (`failure` says why).
  enum class HandOver { Done, Waiting, Failed };
  HandOver handOver(CloseJournal::Entry& e, Words& failure);
  Status exportLot(CloseJournal::Entry& e);
  // The export of lot `num` waits for this reason: told in the status bar, and in the
  // event log once per change; retried after the next delay.
  void exportWaits(int num, const Words& why);
  void exportsDone();
  // The status bar's notice taken away when it is this one.
  void clearNotice(const char* source);
  // The exports of the released closes, tried again.
  void retryExports();
  // Whether the command reached the server (false too when printing is off).
  bool print(int counter);
  // Whether the board still holds the lot of this close: its end standing (state 5) and
  // the final reading equal to the stored lot.
  bool onBoard(const CloseJournal::Entry& e);
  // The plain words of a failure of the archive.
  static Words archiveWords(const Failure& failure);

  Deps deps_;
  bool armed_ = false;
  qint64 armedAtUs_ = 0;
  qint64 intervalMs_ = kInitialDelayMs;
  bool running_ = false;
  bool automaticEnd_ = false;
  bool armedForLot_ = false;      // armed by the board's end or F9, not only to finish earlier closes
  int closingProgram_ = 0;        // the program that graded the lot, taken when the close is armed
  std::optional<qint64> retryAtUs_;
  int retries_ = 0;
  bool waitingForBoard_ = false;
  bool told_ = false;             // the operator was shown this close's failure
  bool journalChecked_ = false;   // closes left by an earlier run looked for
  bool journalToldVolatile_ = false;
  int counter_ = -1;  // the lots in the archive; counted when first needed
  std::optional<qint64> exportRetryAtUs_;
  bool exportsLookedFor_ = false;
  bool unstoredHandedOver_ = false;
  QString exportedAs_;  // the file the last export wrote
  bool printed_ = false;  // the last print command reached the server  // a lot not stored (archiviazione 0) took its data and printed
  int exportDelayMs_ = kExportRetryFirstMs;
  int waitingLot_ = 0;
  Words waitingWhy_;
};
