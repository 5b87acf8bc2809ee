#include "sampling/maincycle.h"

#include "reject/thread_Trevik.h"

#include <QCoreApplication>
#include <QStringList>

#include "base/eventlog.h"
#include "base/modalui.h"
#include "base/text.h"
#include "config/configuration.h"
#include "link/cSelvik.h"
#include "programs/programs.h"
#include "sampling/runcommands.h"
#include "sampling/runningtotals.h"
#include "sampling/runstate.h"
#include "sampling/runview.h"

namespace {


// A busy cursor for as long as the station waits for the board.
struct Busy {
  RunView& view;
  explicit Busy(RunView& v) : view(v) { view.setBusy(true); }
  ~Busy() { view.setBusy(false); }
};

}  // namespace

MainCycle::MainCycle(RunContext context, RunCommands& commands) : context_(std::move(context)), commands_(commands) {}

QString MainCycle::cadenceText(const QString& cadence) {
  return cadence.mid(0, 2) + QLatin1Char(',') + cadence.mid(2, 1) + QStringLiteral("tz/s");
}

void MainCycle::Timer1Timer() {
  RunState& s = context_.state;
  // The menus follow the board; they are touched only when it comes on or goes off.
  if (!menusEnabled_ || *menusEnabled_ != s.boardOn) {
    context_.view.setBoardMenusEnabled(s.boardOn);
    menusEnabled_ = s.boardOn;
  }
  if (!s.boardOn) s.boardIdentified = false;

  if (cSelvik* link = context_.link()) {
    bool transferStep = false;
    // Factors the board did not take stay requested and go again at the next tick.
    if (s.calibrationRequest && link->SendCalibrationFactors(s.calibrationFactors)) s.calibrationRequest = false;
    ProgramTransfer& transfer = context_.programs.transfer;
    if (transfer.running) {
      Busy busy(context_.view);
      if (transfer.TransferStep(*link) || transfer.failedLine.isEmpty()) {
        showNotice(s, context_.view,
                   {"MainCycle", QT_TRANSLATE_NOOP("MainCycle", "Trasf. =%1 %"), text::fixedRight(transfer.percent(), 3)});
      } else {
        // The board did not take a line: it must not grade with a half program.
        showNotice(s, context_.view,
                   {"MainCycle", QT_TRANSLATE_NOOP("MainCycle", "Trasf. interrotto (%1 %)"), QString::number(transfer.percent())});
        context_.log.append(QStringLiteral("trasferimento programma interrotto: riga non accettata ") +
                      text::visible(transfer.failedLine) + QStringLiteral("\r\n"));
      }
      transferStep = true;
    }
    if (!transferStep) {
      if (s.serviceMode == 0) statusPoll();
      if (hooks.serviceDisplayStep && s.serviceMode != 0 && s.serviceMode != RunState::kBusy)
        hooks.serviceDisplayStep(s.serviceMode);
    }
    if (hooks.endOfLot) hooks.endOfLot();
  }
  if (hooks.hostSteps) hooks.hostSteps();
  if (hooks.barcodeLine) hooks.barcodeLine();
  superviseReject();
}

void MainCycle::showNotice(RunState& state, RunView& view, RunState::Notice notice) {
  state.notice = std::move(notice);
  view.showNotice(state.notice.text());
}

QString MainCycle::offText() { return QCoreApplication::translate("MainCycle", "0 - Centralina off "); }

void MainCycle::superviseReject() {
  tTrevik* unit = context_.reject();
  if (!unit || !unit->running()) return;
  const reject::Supervision seen = reject::supervise(*unit, context_.state.reject);
  // The reject total follows every new weight the unit gives.
  if (seen.weight) context_.totals.R = *seen.weight;
  if (seen.panel) context_.view.showRejectUnit(*seen.panel);
}

void MainCycle::statusPoll() {
  RunState& s = context_.state;
  if (s.pollCounter < kPollEvery) {
    ++s.pollCounter;
    return;
  }
  s.pollCounter = 1;
  cSelvik* link = context_.link();
  if (!link) return;

  if (!link->RequestStatus(cSelvik::kShortTimeout)) {
    context_.view.showBoardState(MainCycle::offText(), false);
    s.boardOn = false;
    return;
  }
  s.boardOn = true;
  s.status = link->GetStatus();
  const rcStateMachine& st = s.status;

  if (!st.fc[0].isEmpty()) {
    context_.log.append(QStringLiteral("ALBERO - ") + text::visible(st.cup) + QStringLiteral("\r\n"));
    QStringList fc;
    for (const QString& f : st.fc) fc << text::visible(f);
    context_.log.append(QStringLiteral("FC - ") + fc.join(QLatin1Char('/')) + QStringLiteral("\r\n"));
  }
  context_.view.showBoardAnswering();

  if (!s.boardIdentified) identify();

  const QChar state = st.state.isEmpty() ? QChar() : st.state.at(0);
  if (state >= QLatin1Char('0') && state <= QLatin1Char('3')) {
    context_.view.showBoardState(cSelvik::stateText(state), true);
    context_.view.showFeedBlocked(true);
  } else if (state == QLatin1Char('4')) {
    context_.view.showBoardState(cSelvik::stateText(state), true);
    s.state5Latch = false;
    s.zeroedAwaitingWork = false;
    workingChecks();
  } else if (state == QLatin1Char('5')) {
    if (!s.state5Latch) {
      s.state5Latch = true;
      if (context_.configuration.config().fine_part_auto > 0) s.endOfLotRequest = true;
    }
    context_.view.showBoardState(cSelvik::stateText(state), true);
    workingChecks();
  }

  if (!state.isNull()) s.lastBoardState = state.unicode() - '0';

  context_.view.showCadence(cadenceText(st.cadence));
  context_.view.showCups(st.cup.left(3), st.wrongCups);

  if (const auto p = text::strictInt(st.program); p && *p != s.currentProgram) {
    s.currentProgram = *p;
    // Met by the cycle itself at every program change: an archive still out of reach for
    // the same reason is told once.
    if (const Result<bool> shown = context_.programs.ShowCurrentProgram(*p); !shown.ok()) context_.ui.tell(shown.failure(), true);
    if (*p < 1) context_.totals.zero();  // no program: the running totals start from zero
    commands_.Totali1Click();
    context_.log.append(QStringLiteral("update program  vis ") + QString::number(*p) + QStringLiteral("\r\n"));
  }

  if (state == QLatin1Char('0') || s.reinitRequest) initialise();
}

void MainCycle::workingChecks() {
  RunState& s = context_.state;
  const int p = text::strictInt(s.status.program).value_or(99);
  if (p > 0 && p < 99) context_.view.showFeedBlocked(false);

  // The program of the interrupted lot goes back into a board that has none, whenever the
  // archive holds it (whatever the number of programs); one it does not hold, or one that
  // does not fit the board, is forgotten and never sent.
  if (p == 0 && s.rememberedProgram > 0) {
    s.serviceMode = RunState::kBusy;
    const Programs::BoardLoad load = context_.programs.LoadProgramForBoard(s.rememberedProgram, s.lastBoardState);
    s.serviceMode = 0;
    if (load.result == Programs::BoardLoad::Loaded) {
      context_.log.append(QStringLiteral("reload prog (") + QString::number(s.rememberedProgram) + QStringLiteral(")\r\n"));
    } else {
      context_.log.append(QStringLiteral("reload prog (") + QString::number(s.rememberedProgram) +
                    QStringLiteral(") non eseguito: ") + load.message + QStringLiteral("\r\n"));
      if (load.failure) context_.ui.tell(*load.failure, true);
      s.rememberedProgram = 0;
    }
  }

  if (s.autoRefreshCountdown > 0) {
    --s.autoRefreshCountdown;
  } else {
    s.autoRefreshCountdown = s.autoRefreshSetting * 44;
    if (s.autoRefreshSetting > 0) commands_.Totali1Click();
  }
}

void MainCycle::identify() {
  RunState& s = context_.state;
  cSelvik* link = context_.link();
  const MachineConfig& config = context_.configuration.config();
  Busy busy(context_.view);
  // A board that does not answer the identity is an old one: it keeps the model it had.
  if (link->RequestIdentity(cSelvik::kShortTimeout)) {
    s.currentProgram = 999;
    s.boardIdentified = true;
    s.boardModelText = QStringLiteral("old board");
    const QString identity = link->GetIdentity();
    QString caption = context_.state.baseCaption;
    if (!identity.isEmpty()) {
      s.boardModelText = identity;
      caption = s.baseCaption + QStringLiteral(" / ") + s.boardModelText;
      context_.view.setCaption(caption);
    }
    if (link->RequestModel(cSelvik::kShortTimeout)) {
      s.boardModel = link->GetModel();
      s.modelSuffix = cSelvik::modelSuffix(s.boardModel);
      context_.view.setCaption(caption + s.modelSuffix);
    } else {
      s.boardModel = 0;
      s.modelSuffix.clear();
    }
  }
  const auto hideCupFields = [this] {
    context_.view.setWrongCupsVisible(false);
    context_.view.setCupVisible(false);
  };
  switch (s.boardModel) {
    case 0:
      context_.view.setTareTableEnabled(false);
      hideCupFields();
      break;
    case 1:
      // A parameter line the board did not take has beeped; the next initialisation
      // (state 0) sends it again.
      (void)link->SendMachineParameters(config.delay_tara, 0, 94, 0);
      context_.view.setTareTableEnabled(false);
      hideCupFields();
      break;
    case 2:
    case 3:
    case 4:
      context_.view.setTareTableEnabled(!s.oldBoard);
      context_.view.setCupVisible(true);
      (void)link->SendMachineParameters(config.delay_tara, config.distanza_fc, config.point_gest, config.ritfc);
      if (link->HasIdentity() && link->ReadEncoderDirection(cSelvik::kShortTimeout)) {
        const int direction = link->GetEncoderDirection();
        showNotice(s, context_.view,
                   {"MainCycle", direction == 1 ? QT_TRANSLATE_NOOP("MainCycle", "set Encoder orario")
                                                : QT_TRANSLATE_NOOP("MainCycle", "set Encoder antiorario"), QString()});
        // The board gets the direction the installation chose, never its own one back.
        if (direction != (config.rotdirectionRight ? 1 : 0))
          (void)link->SetEncoderDirection(config.rotdirectionRight, cSelvik::kShortTimeout);
      }
      break;
    default:
      break;
  }
}

void MainCycle::initialise() {
  RunState& s = context_.state;
  cSelvik* link = context_.link();
  const MachineConfig& config = context_.configuration.config();
  Busy busy(context_.view);
  // Each line the board does not take has beeped; a board that stays in state 0 is
  // initialised again at the next poll, so none is retried here.
  if (s.boardModel > 0)
    (void)link->SendMachineParameters(config.delay_tara, config.distanza_fc, config.point_gest, config.ritfc);
  if (s.boardModel > 1) (void)link->SendMagnetOption(s.magnetOption >= 1 ? 1 : 0);
  (void)link->SendCommand("C", context_.configuration.configurationLine().toLatin1());
  s.reinitRequest = false;
  if (link->HasIdentity()) (void)link->SetEncoderDirection(config.rotdirectionRight, cSelvik::kShortTimeout);
  if (s.resetRequested) {
    (void)link->SendCommand("Z", "");
    s.resetRequested = false;
  }
  context_.totals.ShowTotals(context_.view, config.totaligrammi == 1);
  context_.log.append(QStringLiteral("init Dravo board\r\n"));
}
