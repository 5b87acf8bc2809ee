#include "sampling/maincycle.h"

#include "reject/thread_Trevik.h"

#include <QCoreApplication>
#include <QStringList>

#include "base/eventlog.h"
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

MainCycle::MainCycle(RunContext context, RunCommands& commands) : c_(std::move(context)), commands_(commands) {}

QString MainCycle::cadenceText(const QString& cadence) {
  return cadence.mid(0, 2) + QLatin1Char(',') + cadence.mid(2, 1) + QStringLiteral("tz/s");
}

void MainCycle::Timer1Timer() {
  RunState& s = c_.state;
  // The menus follow the board; they are touched only when it comes on or goes off.
  if (!menusEnabled_ || *menusEnabled_ != s.boardOn) {
    c_.view.setBoardMenusEnabled(s.boardOn);
    menusEnabled_ = s.boardOn;
  }
  if (!s.boardOn) s.boardIdentified = false;

  if (cSelvik* link = c_.link()) {
    bool transferStep = false;
    if (s.calibrationRequest && link->SendCalibrationFactors(s.calibrationFactors)) s.calibrationRequest = false;
    ProgramTransfer& transfer = c_.programs.transfer;
    if (transfer.running) {
      Busy busy(c_.view);
      if (transfer.TransferStep(*link) || transfer.failedLine.isEmpty()) {
        showNotice(s, c_.view,
                   {"MainCycle", QT_TRANSLATE_NOOP("MainCycle", "Trasf. =%1 %"), text::fixedRight(transfer.percent(), 3)});
      } else {
        // The board did not take a line: it must not grade with a half program.
        showNotice(s, c_.view,
                   {"MainCycle", QT_TRANSLATE_NOOP("MainCycle", "Trasf. interrotto (%1 %)"), QString::number(transfer.percent())});
        c_.log.append(QStringLiteral("trasferimento programma interrotto: riga non accettata ") +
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
  if (hooks.barcodeLine) hooks.barcodeLine();
  superviseReject();
}

void MainCycle::showNotice(RunState& state, RunView& view, RunState::Notice notice) {
  state.notice = std::move(notice);
  view.showNotice(state.notice.text());
}

QString MainCycle::offText() { return QCoreApplication::translate("MainCycle", "0 - Centralina off "); }

void MainCycle::superviseReject() {
  tTrevik* unit = c_.reject();
  if (!unit || !unit->running()) return;
  const reject::Supervision seen = reject::supervise(*unit, c_.state.reject);
  // The reject total follows every new weight the unit gives.
  if (seen.weight) c_.totals.R = *seen.weight;
  if (seen.panel) c_.view.showRejectUnit(*seen.panel);
}

void MainCycle::statusPoll() {
  RunState& s = c_.state;
  if (s.pollCounter < kPollEvery) {
    ++s.pollCounter;
    return;
  }
  s.pollCounter = 1;
  cSelvik* link = c_.link();
  if (!link) return;

  if (!link->RequestStatus(cSelvik::kShortTimeout)) {
    c_.view.showBoardState(MainCycle::offText(), false);
    s.boardOn = false;
    return;
  }
  s.boardOn = true;
  s.status = link->GetStatus();
  const rcStateMachine& st = s.status;

  if (!st.fc[0].isEmpty()) {
    c_.log.append(QStringLiteral("ALBERO - ") + text::visible(st.cup) + QStringLiteral("\r\n"));
    QStringList fc;
    for (const QString& f : st.fc) fc << text::visible(f);
    c_.log.append(QStringLiteral("FC - ") + fc.join(QLatin1Char('/')) + QStringLiteral("\r\n"));
  }
  c_.view.showBoardAnswering();

  if (!s.boardIdentified) identify();

  const QChar state = st.state.isEmpty() ? QChar() : st.state.at(0);
  if (state >= QLatin1Char('0') && state <= QLatin1Char('3')) {
    c_.view.showBoardState(cSelvik::stateText(state), true);
    c_.view.showFeedBlocked(true);
  } else if (state == QLatin1Char('4')) {
    c_.view.showBoardState(cSelvik::stateText(state), true);
    s.state5Latch = false;
    s.zeroedAwaitingWork = false;
    workingChecks();
  } else if (state == QLatin1Char('5')) {
    if (!s.state5Latch) {
      s.state5Latch = true;
      if (c_.configuration.config().fine_part_auto > 0) s.endOfLotRequest = true;
    }
    c_.view.showBoardState(cSelvik::stateText(state), true);
    workingChecks();
  }

  if (!state.isNull()) s.lastBoardState = state.unicode() - '0';

  c_.view.showCadence(cadenceText(st.cadence));
  c_.view.showCups(st.cup.left(3), st.wrongCups);

  if (const auto p = text::strictInt(st.program); p && *p != s.currentProgram) {
    s.currentProgram = *p;
    c_.programs.ShowCurrentProgram(*p);
    if (*p < 1) c_.totals.zero();  // no program: the running totals start from zero
    commands_.Totali1Click();
    c_.log.append(QStringLiteral("update program  vis ") + QString::number(*p) + QStringLiteral("\r\n"));
  }

  if (state == QLatin1Char('0') || s.reinitRequest) initialise();
}

void MainCycle::workingChecks() {
  RunState& s = c_.state;
  const int p = text::strictInt(s.status.program).value_or(99);
  if (p > 0 && p < 99) c_.view.showFeedBlocked(false);

  // The program of the interrupted lot goes back into a board that has none, whenever the
  // archive holds it (whatever the number of programs); one it does not hold, or one that
  // does not fit the board, is forgotten and never sent.
  if (p == 0 && s.rememberedProgram > 0) {
    s.serviceMode = RunState::kBusy;
    const Programs::BoardLoad load = c_.programs.LoadProgramForBoard(s.rememberedProgram, s.lastBoardState);
    s.serviceMode = 0;
    if (load.result == Programs::BoardLoad::Loaded) {
      c_.log.append(QStringLiteral("reload prog (") + QString::number(s.rememberedProgram) + QStringLiteral(")\r\n"));
    } else {
      c_.log.append(QStringLiteral("reload prog (") + QString::number(s.rememberedProgram) +
                    QStringLiteral(") non eseguito: ") + load.message + QStringLiteral("\r\n"));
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
  RunState& s = c_.state;
  cSelvik* link = c_.link();
  const MachineConfig& config = c_.configuration.config();
  Busy busy(c_.view);
  if (link->RequestIdentity(cSelvik::kShortTimeout)) {
    s.currentProgram = 999;
    s.boardIdentified = true;
    s.boardModelText = QStringLiteral("old board");
    const QString identity = link->GetIdentity();
    QString caption = c_.state.baseCaption;
    if (!identity.isEmpty()) {
      s.boardModelText = identity;
      caption = s.baseCaption + QStringLiteral(" / ") + s.boardModelText;
      c_.view.setCaption(caption);
    }
    if (link->RequestModel(cSelvik::kShortTimeout)) {
      s.boardModel = link->GetModel();
      s.modelSuffix = cSelvik::modelSuffix(s.boardModel);
      c_.view.setCaption(caption + s.modelSuffix);
    } else {
      s.boardModel = 0;
      s.modelSuffix.clear();
    }
  }
  const auto hideCupFields = [this] {
    c_.view.setWrongCupsVisible(false);
    c_.view.setCupVisible(false);
  };
  switch (s.boardModel) {
    case 0:
      c_.view.setTareTableEnabled(false);
      hideCupFields();
      break;
    case 1:
      link->SendMachineParameters(config.delay_tara, 0, 94, 0);
      c_.view.setTareTableEnabled(false);
      hideCupFields();
      break;
    case 2:
    case 3:
    case 4:
      c_.view.setTareTableEnabled(!s.oldBoard);
      c_.view.setCupVisible(true);
      link->SendMachineParameters(config.delay_tara, config.distanza_fc, config.point_gest, config.ritfc);
      if (link->HasIdentity() && link->ReadEncoderDirection(cSelvik::kShortTimeout)) {
        const int direction = link->GetEncoderDirection();
        showNotice(s, c_.view,
                   {"MainCycle", direction == 1 ? QT_TRANSLATE_NOOP("MainCycle", "set Encoder orario")
                                                : QT_TRANSLATE_NOOP("MainCycle", "set Encoder antiorario"), QString()});
        // The board gets the direction the installation chose, never its own one back.
        if (direction != (config.rotdirectionRight ? 1 : 0))
          link->SetEncoderDirection(config.rotdirectionRight, cSelvik::kShortTimeout);
      }
      break;
    default:
      break;
  }
}

void MainCycle::initialise() {
  RunState& s = c_.state;
  cSelvik* link = c_.link();
  const MachineConfig& config = c_.configuration.config();
  Busy busy(c_.view);
  if (s.boardModel > 0)
    link->SendMachineParameters(config.delay_tara, config.distanza_fc, config.point_gest, config.ritfc);
  if (s.boardModel > 1) link->SendMagnetOption(s.magnetOption >= 1 ? 1 : 0);
  link->SendCommand("C", c_.configuration.configurationLine().toLatin1());
  s.reinitRequest = false;
  if (link->HasIdentity()) link->SetEncoderDirection(config.rotdirectionRight, cSelvik::kShortTimeout);
  if (s.resetRequested) {
    link->SendCommand("Z", "");
    s.resetRequested = false;
  }
  c_.totals.ShowTotals(c_.view, config.totaligrammi == 1);
  c_.log.append(QStringLiteral("init Dravo board\r\n"));
}
