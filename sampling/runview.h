#pragma once

#include <QString>
#include <array>

#include "base/machine.h"

// The running totals as texts, as the main window shows them.
struct TotalsDisplay {
  // [quality - 1][class - 1]
  std::array<std::array<QString, machine::kClasses>, machine::kQualities> classes;
  // Qualities 1 to 4, then the reject unit's as the fifth.
  std::array<QString, machine::kQualities + 1> qualities;
  QString grandTotal;
  // The same totals in grams, for the pictures drawn from them.
  std::array<std::array<qint64, machine::kClasses>, machine::kQualities> classGrams{};
  std::array<qint64, machine::kQualities + 1> qualityGrams{};
};

// The shares of the grand total as texts; empty while nothing has been graded.
struct SharesDisplay {
  std::array<std::array<QString, machine::kClasses>, machine::kQualities> classes;
  std::array<QString, machine::kQualities + 1> qualities;
};

// What the sampling run shows and switches on the main window. The main window implements
// it and alone knows which control shows what.
class RunView {
 public:
  virtual ~RunView() = default;

  // The class, quality and grand totals with their shares, and the shares alone (as the
  // archive calculated them for the lot in progress).
  virtual void showTotals(const TotalsDisplay& totals, const SharesDisplay& shares) = 0;
  virtual void showShares(const SharesDisplay& shares) = 0;

  // The status bar: the cadence, a notice of the station (a program transfer, the close of
  // a lot, the encoder), the board's state, the reject unit's state.
  virtual void showCadence(const QString& text) = 0;
  virtual void showNotice(const QString& text) = 0;
  // `boardOn` false: the text says the board is off (and stands at the panel's right).
  virtual void showBoardState(const QString& text, bool boardOn) = 0;
  // The board answered: its state's place is set for a state, whatever it still shows.
  virtual void showBoardAnswering() = 0;
  virtual void showRejectUnit(const QString& text) = 0;
  // The window's caption (with the board's identity and model).
  virtual void setCaption(const QString& caption) = 0;

  // The cup under the reading head and the count of cups in the wrong place.
  virtual void showCups(const QString& cup, const QString& wrongCups) = 0;
  virtual void setCupVisible(bool visible) = 0;
  virtual void setWrongCupsVisible(bool visible) = 0;
  // The warning that the board has stopped feeding (no program graded).
  virtual void showFeedBlocked(bool blocked) = 0;
  // The hourly production, the crew cost, the previous lot's line.
  virtual void showProduction(const QString& text) = 0;
  virtual void setProductionVisible(bool visible) = 0;
  virtual void showCrewCost(const QString& text) = 0;
  virtual void showPreviousLot(const QString& text) = 0;
  // The quality alarm's picture, shown or hidden.
  virtual void showQualityAlarm(bool on) = 0;

  // The menus that need the board ("Lavorazione", "Assistenza"), and the tare table entry.
  virtual void setBoardMenusEnabled(bool enabled) = 0;
  virtual void setTareTableEnabled(bool enabled) = 0;
  // A busy cursor while the station waits for the board.
  virtual void setBusy(bool busy) = 0;
};
