#pragma once

#include <QString>
#include <optional>

#include "reject/thread_Trevik.h"

// What the station keeps of the reject unit between two ticks. It belongs to one unit's
// thread object: a unit whose link was made anew (the installation saved) starts from
// these values again, as at start-up, so its decimals are asked and its results taken.
struct RejectState {
  quint64 unit = 0;           // the identity of the unit followed; 0 before the first
  int pCountdown = 10;        // ticks until the next status request
  bool decimalsKnown = false;
  quint64 seenP = 0, seenT = 0, seenD = 0;  // the results already taken
  int endOfLotDelayMs = 0;    // the unit's second time + 1000 ms
  // What panel 4 shows of this unit, so that a language switch shows it again: off, the
  // error, or a state digit.
  static constexpr int kPanelOff = -1, kPanelError = -2;
  int panel = kPanelOff;
};

namespace reject {

// Panel 4's texts.
QString offText();    // "0-SCARTI off "
QString errorText();  // "? - errore scarti "
// The text of a state digit; empty for a digit without one.
QString stateText(int digit);
// Panel 4's text for what the supervision last showed, in the language in force.
QString panelText(const RejectState& state);

// What one tick of the supervision found.
struct Supervision {
  std::optional<qint64> weight;          // a new reject weight for the lot in progress
  std::optional<QString> panel;          // a new text for panel 4
  std::optional<int> endOfLotDelayMs;    // a new delay for the end of lot
};
// One tick: the status asked every 11 ticks (51 once the unit answers), the weight taken
// while the unit works, the decimals asked until it gives them, the unit woken while idle.
Supervision supervise(tTrevik& unit, RejectState& state);

// Reads the reject weight now: asks for it and waits for an answer newer than the request,
// `attempts` times at most, `waitUs` each; a weight read before a zeroing still to be done
// is never taken. Nothing when no attempt gave one.
std::optional<qint64> readWeight(tTrevik& unit, int attempts, qint64 waitUs);

}  // namespace reject
