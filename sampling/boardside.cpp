/*
 * Sets up and takes down the board's side of the station. `LinkPlan::of` pairs each port number
 * from the configuration with its device path from the port map. The constructor builds the
 * configuration copy, its own archive connection, the programs, the run commands and the main
 * cycle around one `RunContext`. `openLinks` creates the board, reject and barcode links and sorts
 * the lines that did not open into missing or refused. `closeLinks` frees the ports, and
 * `snapshot` copies the run state and link status for the window's side.
 */
#include "sampling/boardside.h"

#include <QCoreApplication>

#include "base/eventlog.h"
#include "config/settingsstore.h"
#include "link/cSelvik.h"
#include "link/portmap.h"
#include "link/portrights.h"
#include "link/tpolling.h"
#include "reject/thread_Trevik.h"

namespace {
// A line's name, told to the operator and written to the event log.
Words say(const char* s) { return Words::of("BoardSide", s); }
}  // namespace

LinkPlan LinkPlan::of(const MachineConfig& c, const SettingsStore& store, const QDir& workDir) {
  // The trace log is always "oscilloscopio.log" in the working folder.
  const PortMap ports = PortMap::fromStore(store);
  return {c.porta_com,
          c.porta_scarti,
          c.porta_aux,
          ports.devicePath(c.porta_com),
          ports.devicePath(c.porta_scarti),
          ports.devicePath(c.porta_aux),
          workDir.filePath(QStringLiteral("oscilloscopio.log"))};
}

// Members start in declaration order, so `configuration` exists before `programs` reads its config
// and `runCommands` before `mainCycle` takes it.
BoardSide::BoardSide(const Env& e, RunView& view, ProgramDisplay& display)
    : env(e),
      configuration(e.store, e.workDir),
      data(TDatabase::resolve(e.store, e.workDir)),
      programs(data, configuration.config()),
      runCommands(context(view)),
      mainCycle(context(view), runCommands) {
  programs.setDisplay(&display);
  programs.setEventLog(&e.log);
  data.Database1.setEventLog(&e.log);
}

BoardSide::~BoardSide() { closeLinks(); }

RunContext BoardSide::context(RunView& view) {
  // The link and the reject unit are handed over as getters, not pointers, so the cycle sees links
  // made or dropped later: null before `openLinks` and after `closeLinks`.
  return RunContext{state,     totals, configuration, data,  programs, [this] { return link.get(); },
                    env.clock, env.ui, env.log,       view,  [this] { return reject.get(); }};
}

Words BoardSide::Unopened::fix(const Refused& r) {
  return portrights::fix(say(r.line).arg(qint64{r.port}), r.refusal, portrights::Identity::current());
}

BoardSide::Unopened BoardSide::openLinks(const LinkPlan& p, BoardOpen open) {
  Unopened failed;
  // A port the current user may not open is recorded with its refusal; any other failure counts as
  // missing.
  const auto unopened = [&](const char* line, int port, const QString& device) {
    if (const auto refusal = portrights::refusalNow(device))
      failed.refused << Unopened::Refused{line, port, *refusal};
    else
      failed.missing << say(line).arg(qint64{port});
  };
  // Where a line's COM number is now: each line reads the port map again before it opens a
  // lost line, as an adapter plugged in again may come back under another device name.
  const auto where = [store = env.store.path()](int port) -> std::function<QString()> {
    return [store, port] { return PortMap::mappedNow(store, port); };
  };
  const auto openBoard = [&] {
    if (link && !link->Open()) unopened(QT_TRANSLATE_NOOP("BoardSide", "COM%1 (centralina)"), p.board, p.boardDevice);
  };
  // The board link needs a port from 1 to 98 and runs at 9600 baud for an old board, 19200
  // otherwise. It is kept even when `Open` fails.
  if (p.board > 0 && p.board < 99) {
    link = std::make_unique<cSelvik>(p.board, state.oldBoard ? 9600 : 19200, p.boardDevice, env.clock, env.ui);
    link->setEventLog(&env.log);
    link->setTraceLog(p.traceLog);
    link->locate = where(p.board);
  }
  if (open == BoardOpen::First) openBoard();
  if (tTrevik::validPort(p.reject)) {
    reject = std::make_unique<tTrevik>(p.reject, p.rejectDevice, env.clock, &env.log);
    reject->locate = where(p.reject);
    // The line state is checked even when `start` fails.
    if (reject->start()) reject->request(tTrevik::P | tTrevik::M);
    if (!reject->results().lineOpen) unopened(QT_TRANSLATE_NOOP("BoardSide", "COM%1 (unità scarti)"), p.reject, p.rejectDevice);
  }
  // The barcode line accepts ports from 1 to 99.
  if (p.aux > 0 && p.aux <= 99) {
    aux = std::make_unique<tPolling>(p.aux, p.auxDevice, &env.log, env.auxPassMs);
    aux->locate = where(p.aux);
    if (!aux->start()) unopened(QT_TRANSLATE_NOOP("BoardSide", "COM%1 (lettore barcode)"), p.aux, p.auxDevice);
  }
  if (open == BoardOpen::Last) openBoard();
  return failed;
}

void BoardSide::closeLinks() {
  // Links are stopped and released one by one; the destructor relies on this to free every port.
  if (link) {
    // The port is released with the link whatever its modem lines answer.
    (void)link->Close();
    link.reset();
  }
  if (reject) {
    reject->stop();
    reject.reset();
  }
  if (aux) {
    aux->stop();
    aux.reset();
  }
}

BoardSnapshot BoardSide::snapshot() const {
  BoardSnapshot s{state.boardOn,      state.currentProgram, state.lastBoardState, state.productionText, state.costText,
                  state.boardModel,   state.magnetOption,   state.boardModelText, {},                   {}};
  // The reject and barcode parts stay at their defaults, not present, when their link was never
  // made.
  if (reject) {
    const tTrevik::Results r = reject->results();
    s.reject = {true, reject->running(), r.lineOpen, reject->identity(), r.errors};
  }
  if (aux) s.aux = {true, aux->portOpen(), aux->passes()};
  return s;
}
