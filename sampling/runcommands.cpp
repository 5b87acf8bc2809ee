/*
 * Carries out the board's side of zeroing and reading the lot's totals over the link, then derives
 * hourly production and crew cost from them. Zeroing sends the letter with "1" between two pauses,
 * then re-reads the totals. Reading asks each weighing line in turn and adds its class values into
 * a copy of the running totals. That copy replaces the shown totals only when the read is usable.
 * Both paths set state.serviceMode to kBusy and mark the view busy for their duration, then clear
 * both. The production measure relies on state.productionStart and productionBaseline.
 */
#include "sampling/runcommands.h"

#include <QCoreApplication>
#include <QStringList>
#include <cmath>

#include "base/clock.h"
#include "base/modalui.h"
#include "base/text.h"
#include "config/configuration.h"
#include "link/cSelvik.h"
#include "programs/programs.h"
#include "sampling/runningtotals.h"
#include "sampling/runstate.h"
#include "sampling/runview.h"
#include "reject/thread_Trevik.h"
#include "base/eventlog.h"

namespace {
// tr gives on-screen text only; say gives Words, which carry both a shown and a logged form.
QString tr(const char* s) { return QCoreApplication::translate("RunCommands", s); }
// A sentence of the run's that may reach the event log.
Words say(const char* s) { return Words::of("RunCommands", s); }
}  // namespace

RunCommands::RunCommands(RunContext context) : context_(std::move(context)) {}

// Callers stop when this returns false; the operator has already had the error message.
bool RunCommands::boardOnOrTell() {
  if (context_.state.boardOn) return true;
  context_.ui.message(say(QT_TRANSLATE_NOOP("RunCommands", "La centralina è spenta, accenderla per favore!")), ModalUi::Icon::Error);
  return false;
}

Words RunCommands::zeroQuestion() { return say(QT_TRANSLATE_NOOP("RunCommands", "I totali verranno azzerati, vuoi continuare ?")); }

// The memorised zero beeps and uses longer, unequal pauses; the running zero waits kZeroPause on
// each side.
bool RunCommands::zeroForNextLot(bool memorised) {
  if (!memorised) return zeroBoardTotals("V", kZeroPause, kZeroPause);
  context_.ui.beep();
  return zeroBoardTotals("v", kMemoZeroBefore, kMemoZeroAfter);
}

// Without a running unit nothing happens, and R keeps its value.
void RunCommands::zeroReject() {
  tTrevik* unit = context_.reject();
  if (!unit || !unit->running()) return;
  unit->request(tTrevik::Z);
  // The new lot starts without reject: a weight from before the zeroing never enters it.
  context_.totals.R = 0;
}

// The memorised read is one series with a short wait per answer. The running read makes two
// series, each after kRejectPause. A success in the second series overwrites the first, but a
// failure there does not undo it.
void RunCommands::readRejectWeight(bool memorised) {
  tTrevik* unit = context_.reject();
  if (!unit || !unit->running()) return;
  std::optional<qint64> weight;
  if (memorised) {
    weight = reject::readWeight(*unit, kRejectAttempts, Clock::unitsToUs(kRejectMemoWait));
  } else {
    // Two series of attempts, each after a pause; the later answer is the one taken.
    for (int series = 0; series < 2; ++series) {
      context_.clock.waitUnits(kRejectPause);
      if (const auto w = reject::readWeight(*unit, kRejectAttempts, Clock::unitsToUs(kRejectWait))) weight = w;
    }
  }
  if (weight) {
    context_.totals.R = *weight;
    return;
  }
  // The last weight stays: the reject is not made 0 because the unit did not answer.
  context_.view.showRejectUnit(reject::errorText());
  context_.log.append(QStringLiteral("scarti: peso non letto, resta l'ultimo (%1 g)\r\n").arg(context_.totals.R));
}

// The reject unit is zeroed before the pause, so it zeroes together with the board. The letter
// plus "1" makes the command, for example "V1".
bool RunCommands::zeroBoardTotals(const QByteArray& letter, int pauseBefore, int pauseAfter) {
  if (!boardOnOrTell()) return false;
  zeroReject();
  context_.view.setBusy(true);
  context_.state.serviceMode = RunState::kBusy;
  context_.clock.waitUnits(pauseBefore);
  cSelvik* link = context_.link();
  // Nothing is sent without a link or once the clock is interrupted. The pause after is still
  // taken either way.
  const bool taken = link && !context_.clock.interrupted() && link->SendCommand(letter, "1");
  if (!taken)
    context_.log.append(QStringLiteral("azzeramento ") + QString::fromLatin1(letter) +
                  (context_.clock.interrupted() ? QStringLiteral("1 non inviato: la stazione si chiude\r\n")
                                          : QStringLiteral("1 non accettato dalla centralina\r\n")));
  context_.clock.waitUnits(pauseAfter);
  context_.state.serviceMode = 0;
  context_.view.setBusy(false);
  // The totals are re-read whether or not the board took the zero.
  TotaliClick();
  // The hourly production measures from the zeroed board.
  context_.state.productionStart = RunState::minutesSinceOrigin(context_.clock.now());
  // Setting 1 rather than 0 keeps hourlyProduction from taking the current G as its baseline, so
  // production counts from the zeroed board.
  context_.state.productionBaseline = 1;
  return taken;
}

RunCommands::Reading RunCommands::readTotals(bool memorised) {
  Reading result;
  if (!boardOnOrTell()) {
    result.problem = say(QT_TRANSLATE_NOOP("RunCommands", "la centralina è spenta"));
    return result;
  }
  cSelvik* link = context_.link();
  if (!link) {
    result.problem = say(QT_TRANSLATE_NOOP("RunCommands", "nessuna linea verso la centralina"));
    return result;
  }
  context_.view.setBusy(true);
  // The reject weight is read before totals is copied, so the copy carries the fresh R into sum().
  readRejectWeight(memorised);
  const MachineConfig& config = context_.configuration.config();
  context_.state.serviceMode = RunState::kBusy;
  // The lines are gathered apart and take the place of the shown totals only when the
  // read is whole: a reply without its layout leaves the previous totals as they were.
  RunningTotals read = context_.totals;
  bool line1 = false;
  bool line4 = false;
  bool bad = false;
  QStringList missing;
  for (int l = 1; l <= machine::kWeighingLines && !bad; ++l) {
    const QByteArray code = "2" + QByteArray::number(l - 1);
    const Status answered = context_.clock.interrupted() ? Status::fail(say(QT_TRANSLATE_NOOP("RunCommands", "la stazione si chiude")))
                            : memorised            ? link->RequestMemorisedTotals(code, cSelvik::kLongTimeout)
                                                   : link->RequestTotals(code, cSelvik::kLongTimeout);
    if (!answered) {
      bad = answered.failure().kind == cSelvik::kBadReply;
      if (bad) result.problem = say(QT_TRANSLATE_NOOP("RunCommands", "la risposta della linea %1 non ha il formato dei totali")).arg(l);
      else missing << QString::number(l);
      continue;
    }
    if (l == 1) {
      line1 = true;
      read.clearClasses();
    }
    if (!line1) continue;
    if (l == 4) line4 = true;
    // qualitaL holds zero-based qualities: a value of 2 puts the line into quality 3.
    const int q = config.qualitaL[l - 1] + 1;
    if (q < 1 || q > machine::kQualities) continue;  // the reject line has no classes
    const rcRichiestaTotali t = memorised ? link->GetMemorisedTotals() : link->GetTotals();
    // The multiplier is at least 1. With xmoltiply 10, a class value " 125" adds 1250.
    const qint64 m = config.xmoltiply > 0 ? config.xmoltiply : 1;
    for (int c = 1; c <= machine::kClasses; ++c) read.t(q, c) += t.classValue[c - 1].trimmed().toLongLong() * m;
  }
  if (line1 && line4 && !bad) {
    context_.totals = read;
    context_.totals.sum();
    context_.totals.ShowTotals(context_.view, config.totaligrammi == 1);
    context_.totals.StoreLotInProgress(context_.data, context_.view, context_.ui, &context_.log);
    result.taken = true;
  }
  result.whole = result.taken && missing.isEmpty();
  // A malformed-reply message set in the loop takes precedence. Otherwise the missing lines are
  // listed, for example "2, 3".
  if (!result.whole && result.problem.shown.isEmpty())
    result.problem = missing.isEmpty() ? say(QT_TRANSLATE_NOOP("RunCommands", "la centralina non ha risposto"))
                                       : say(QT_TRANSLATE_NOOP("RunCommands", "nessuna risposta dalla linea %1")).arg(missing.join(QStringLiteral(", ")));
  context_.state.serviceMode = 0;
  context_.view.setBusy(false);
  // Production and cost are refreshed even after a failed read, from whatever totals are shown.
  hourlyProduction();
  return result;
}

QString RunCommands::productionText(qint64 quintals) {
  return tr("Produzione oraria = ") + QString::number(quintals).rightJustified(4) + QStringLiteral(" ql/h");
}

// A baseline of 0 takes the current G, so the first measure shows 0. With baseline 1, G 5,000,001
// and 30 minutes elapsed, that is 5,000,000 g per 0.5 h divided by 100000, giving 100 ql/h.
void RunCommands::hourlyProduction() {
  RunState& s = context_.state;
  if (s.productionBaseline == 0) s.productionBaseline = context_.totals.G;
  const qint64 current = context_.totals.G;
  const double now = RunState::minutesSinceOrigin(context_.clock.now());
  const double minutes = now - s.productionStart;
  qint64 p = 0;
  // No elapsed time, or no growth over the baseline, gives 0.
  if (minutes > 0 && s.productionBaseline < current) {
    const double quintals = static_cast<double>(current - s.productionBaseline) / (minutes / 60.0) / 100000.0;
    p = static_cast<qint64>(std::nearbyint(quintals));
  }
  s.productionText = productionText(p);
  context_.view.showProduction(s.productionText);
  crewCost();
}

QString RunCommands::costText(qint64 costLire, std::optional<double> perKgEur) {
  const auto eur = [](double v, int decimals) {
    return QString::number(v, 'f', decimals).replace(QLatin1Char('.'), text::decimalSeparator());
  };
  // The lire cost is shown in EUR with two decimals, and the per-kilogram cost with three. In
  // both, the point is replaced by the system's decimal separator.
  QString t = tr("Costo: %1 EUR").arg(eur(static_cast<double>(costLire) / RunState::kLirePerEur, 2));
  if (perKgEur) t += tr("  -  %1 EUR/Kg").arg(eur(*perKgEur, 3));
  return t;
}

void RunCommands::crewCost() {
  RunState& s = context_.state;
  // Without a crew cost there is nothing to show. (The cost so far is not what decides
  // it: right after a zero it is 0, and the cost would never be shown again.)
  if (s.costPerMinute <= 0) {
    s.costText.clear();
    context_.view.showCrewCost(QString());
    return;
  }
  const double now = RunState::minutesSinceOrigin(context_.clock.now());
  // The cost is elapsed minutes times costPerMinute, rounded: 30 minutes at 2000 gives 60000 lire.
  s.costSoFar = static_cast<qint64>(std::nearbyint((now - s.productionStart) * static_cast<double>(s.costPerMinute)));
  const qint64 current = context_.totals.G;
  std::optional<double> perKg;
  if (s.productionBaseline < current) {
    // The cost is divided by the grams gained over 1000, that is per kilogram: 60000 lire over
    // 5000 kg is 12 lire/kg.
    s.costPerKgLire = static_cast<double>(s.costSoFar) / (static_cast<double>(current - s.productionBaseline) / 1000.0);
    s.costPerKgEur = s.costPerKgLire / RunState::kLirePerEur;
    perKg = s.costPerKgEur;
  }
  s.costText = costText(s.costSoFar, perKg);
  context_.view.showCrewCost(s.costText);
}
