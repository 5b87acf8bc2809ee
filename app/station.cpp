#include "app/station.h"

#include <csignal>

#include <QCoreApplication>
#include <QDialog>
#include <QFile>
#include <QThread>

#include "app/boardworker.h"
#include "app/languages.h"
#include "app/runmenu.h"
#include "app/threadview.h"
#include "base/clock.h"
#include "base/eventlog.h"
#include "base/jpeg.h"
#include "base/modalui.h"
#include "config/settingsstore.h"
#include "db/databaseacc.h"
#include "export/backup.h"
#include "export/endoflot.h"
#include "export/exportcommands.h"
#include "export/expfildata.h"
#include "export/texpfiltdata.h"
#include "export/printserver.h"
#include "link/cSelvik.h"
#include "link/portmap.h"
#include "link/tpolling.h"
#include "lots/tricercabolle.h"
#include "programs/programcommands.h"
#include "programs/programs.h"
#include "programs/tlistaprogrammi.h"
#include "programs/tnewprogram.h"
#include "reject/rejectsupervision.h"
#include "reject/thread_Trevik.h"
#include "reports/reports.h"
#include "sampling/maincycle.h"
#include "sampling/runcommands.h"
#include "sampling/stationview.h"
#include "service/servicecommands.h"
#include "setup/setupcommands.h"

static void initAppResources() { Q_INIT_RESOURCE(resources); }

namespace {
QString tr(const char* s) { return QCoreApplication::translate("Station", s); }

// The quality alarm's picture, shipped with the station.
QByteArray alarmPicture() {
  initAppResources();
  QFile f(QStringLiteral(":/app/resources/alarm.jpg"));
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
}  // namespace

// The board's side of this station: the sampling run's parts, and above them the end of
// lot with its own archive, export and close journal, and the print server's client, all
// used on the board's worker only.
struct Station::StationBoard final : BoardSide {
  StationBoard(const Env& e, StationView& view, EndOfLotWindow& window)
      : BoardSide(e, view, view),
        archive(data),
        lotExport(data, e.store, e.workDir, e.ui),
        journal(data),
        endOfLot(EndOfLot::Deps{state, totals, runCommands, configuration, archive, lotExport, journal, e.clock, e.ui,
                                e.log, view, [this] { return link.get(); }, [this] { return reject.get(); }, window}) {
    lotExport.exportFolder = [this] { return configuration.config().direxp; };
    lotExport.eventLog = &e.log;
    mainCycle.hooks.endOfLot = [this] { endOfLot.tick(); };
    mainCycle.hooks.hostSteps = [this] { endOfLot.hostTick(); };
  }
  void closeLotNow() override { endOfLot.Partita1Click(); }
  // Made on first use, on the thread that uses it (the worker; inline, the window's).
  PrintServerClient& printServerClient() {
    if (!printServer) printServer = std::make_unique<PrintServerClient>(env.store);
    return *printServer;
  }

  LotArchive archive;
  LotExport lotExport;
  CloseJournal journal;  // the closes of this station under way, kept with the lots
  EndOfLot endOfLot;
  std::unique_ptr<PrintServerClient> printServer;
};

// What the end of lot, on the board's worker, needs of the window's side: each call is
// carried out on the window's thread (the worker waits for it, as for a message box).
class Station::EndOfLotSide : public EndOfLotWindow {
 public:
  explicit EndOfLotSide(Station& station) : s_(station) {}
  LotData lotData() override {
    return s_.onWindowThread<LotData>([this] {
      LotData d = s_.lots_ ? s_.lots_->lotData : LotData();
      // The trial station numbers the lots nobody typed a delivery note for.
      if (d.numero.trimmed().isEmpty() && StationOptions::parse(s_.env_.arguments).demo)
        d.numero = QStringLiteral("DEMO%1").arg(++demoLots_);
      return d;
    });
  }
  QString firstBarcode() override {
    return s_.onWindowThread<QString>([this] { return s_.run_->firstBarcode(); });
  }
  void dropFirstBarcode() override {
    s_.onWindowThread<bool>([this] {
      s_.run_->dropFirstBarcode();
      return true;
    });
  }
  // On the worker itself: the window never waits for the print server.
  Status sendPrintCommand(const QString& command) override {
    return s_.board_->printServerClient().send(command);
  }
  void clearLotData() override {
    s_.onWindowThread<bool>([this] {
      if (s_.lots_) {
        LotData& d = s_.lots_->lotData;
        d.codice.clear();
        d.descrizione.clear();
        d.note.clear();
        d.numero.clear();
        d.totPartita = QStringLiteral("0");
      }
      s_.view_.showLotData(QString(), QStringLiteral("0"));
      return true;
    });
  }

 private:
  Station& s_;
  int demoLots_ = 0;
};

template <typename R>
R Station::onWindowThread(const std::function<R()>& work) {
  if (QThread::currentThread() == window_.thread()) return work();
  R result{};
  QMetaObject::invokeMethod(context_.get(), [&] { result = work(); }, Qt::BlockingQueuedConnection);
  return result;
}

Station::Station(StationEnvironment& env, StationView& view, QObject& window, const Windows& windows)
    : env_(env),
      view_(view),
      window_(window),
      editor_(*windows.editor),
      context_(std::make_unique<QObject>()),
      configuration_(env.store, env.workDir),
      backup_(std::make_unique<ConfigBackup>(configuration_, env.ui)) {
  TNewProgram& editor = editor_;
  TListaProgrammi& list = *windows.list;
  // The archive's connections open with the first table a command opens.
  data_ = std::make_unique<TDataModule1>(TDatabase::resolve(env.store, env.workDir));
  // An archive of the older layout (one station's lot in progress) is noted in the log.
  data_->Database1.setEventLog(&env.log);
  data_->Database1.setMaintainsArchive(false);
  programs_ = std::make_unique<Programs>(*data_, configuration_.config());
  programs_->setDisplay(&view_);
  programs_->setEventLog(&env.log);
  programCommands_ = std::make_unique<ProgramCommands>(*programs_, editor, list, env.ui);
  programCommands_->currentProgram = [this] { return snapshot().currentProgram; };
  programCommands_->onCurrentProgramEdited = [this](int n, const ProgramEditorModel& edited) {
    run_->sendEditedProgram(n, edited);
  };
  const LotWindows& lotWindows = windows.lots;
  if (lotWindows.editor) {
    LotWindows own = lotWindows;
    own.programList = &list;
    lots_ = std::make_unique<Lots>(*data_, *programs_, configuration_.config(), env.ui, env.workDir, own);
    lots_->lotInProgress = [this] { return lotInProgress_; };
    lots_->onCostsTaken = [this](const crew::Taken& taken) {
      const qint64 perMinute = taken.costPerMinute;
      onBoard(tr("Costi del personale"), [perMinute](BoardSide& b) { b.state.costPerMinute = perMinute; });
    };
    reports_ = std::make_unique<Reports>(*data_, *programs_, *lots_, configuration_.config(), env.ui, env.workDir,
                                         Reports::Windows{lotWindows.list, &list, lotWindows.producerList, windows.period});
    reports_->preview = [this] { return run_->preview(); };
    lotExport_ = std::make_unique<LotExport>(*data_, env.store, env.workDir, env.ui);
    lotExport_->exportFolder = [this] { return configuration_.config().direxp; };
    lotExport_->eventLog = &env.log;
    if (TRicercaBolle* search = lotWindows.search) {
      search->onPrint = [this](int n) { reports_->printStoredLot(n, false, configuration_.config().stampa_grafici == 1); };
      search->onExport = [this](const QList<int>& lots) { exports_->exportSearch(lots); };
    }
  }
  run_ = std::make_unique<RunMenu>(
      *this, view_,
      RunMenu::Parts{*programs_, *programCommands_, list, editor, lots_.get(), reports_.get(), windows.errorMap},
      [this] { return boardWork_ > 0; });
  service_ = std::make_unique<ServiceCommands>(
      *this, configuration_, env.workDir,
      windows.service,
      [this] {
        // The save left the line without its suffix.
        if (!oldBoard_) configuration_.appendSuffix();
        handConfigurationToBoard();
      });
  exports_ = std::make_unique<ExportCommands>(
      *this, view_, ExportCommands::Parts{lotExport_.get(), windows.exportRange, lots_.get(), *data_, *backup_},
      env.programPath, [this] { ApplyConfiguration(); });
  exports_->stationArguments = env.arguments;
  exports_->stationWorkDir = env.workDir.absolutePath();
  boardView_ = std::make_unique<ThreadView>(view_, *context_);
  languages_ = std::make_unique<LanguageMenu>(*this, configuration_, env.store, env.workDir, view_, *boardView_,
                                              [this] { run_->Totali1Click(); });
  SetupCommands::Hooks setupHooks{[this] { ApplyConfiguration(); }, [this] { handConfigurationToBoard(); },
                                  [this] { run_->Totali1Click(); }, [this] { return languages_->checkedCode(); }, {}};
  if (reports_)
    setupHooks.printInstallation = [this](const MachineConfig& c) {
      reports_->printInstallation(reports_->installationSheet(c));
    };
  setup_ = std::make_unique<SetupCommands>(*this, configuration_, env.store, env.workDir, view_,
                                           windows.setup,
                                           std::move(setupHooks));
  endOfLotSide_ = std::make_unique<EndOfLotSide>(*this);
  board_ = std::make_unique<StationBoard>(
      BoardSide::Env{env.store, env.workDir, env.ui, env.clock, env.log, env.auxPassMs}, *boardView_, *endOfLotSide_);
  board_->mainCycle.hooks.serviceDisplayStep = [this](int mode) { service_->displayStep(*board_, mode); };
  // The fault tests end the station at a chosen step of a close, as a power cut ("KILL")
  // or the system's shutdown ("TERM") would: CAMPIONATRICE_FAULT_CLOSE="esportata:KILL".
  if (const QByteArray fault = qgetenv("CAMPIONATRICE_FAULT_CLOSE"); !fault.isEmpty()) {
    const QList<QByteArray> parts = fault.split(':');
    const QByteArray at = parts.value(0);
    const int sig = parts.value(1) == "TERM" ? SIGTERM : SIGKILL;
    board_->endOfLot.onStep = [at, sig](const char* step) {
      if (at == step) ::raise(sig);
    };
  }
  // One barcode a tick from the auxiliary reader into the list the next lots take.
  board_->mainCycle.hooks.barcodeLine = [this] {
    tPolling* aux = board_->aux.get();
    if (!aux || aux->LineCount() == 0) return;
    const QString line = aux->TakeLine();
    toWindow([this, line] { run_->addBarcode(line); });
  };
  worker_ = std::make_unique<BoardWorker>(env.boardOnWorker ? BoardWorker::Mode::Thread : BoardWorker::Mode::Inline,
                                          MainCycle::kTickMs, [this] {
                                            board_->mainCycle.Timer1Timer();
                                            publishSnapshot();
                                          });
}

Station::~Station() {
  shutdown();
  // Calls still queued for the window's thread go with their context, before what they use.
  context_.reset();
}

void Station::shutdown() {
  // The worker ends before what it uses goes; its boxes are served meanwhile.
  if (worker_->started() && !workerEnded_) {
    stopping_ = true;
    env_.clock.interrupt();
    env_.ui.closeBoxes();
    worker_->stop();
    worker_->join([] { QCoreApplication::processEvents(); });
    workerEnded_ = true;
  }
}

BoardSide& Station::board() { return *board_; }
RunState& Station::runState() { return board_->state; }
RunningTotals& Station::totals() { return board_->totals; }
Programs& Station::programs() { return board_->programs; }
RunCommands& Station::runCommands() { return board_->runCommands; }
MainCycle& Station::mainCycle() { return board_->mainCycle; }
cSelvik* Station::link() { return board_->link.get(); }
EndOfLot& Station::endOfLot() { return board_->endOfLot; }
ModalUi& Station::ui() { return env_.ui; }
EventLog& Station::log() { return env_.log; }
bool Station::ticksOnWindowThread() const { return worker_->mode() == BoardWorker::Mode::Inline; }

BoardSnapshot Station::snapshot() const {
  // Inline, or before the worker starts, the board's side is on this thread: it is read as
  // it is now.
  if (worker_->mode() == BoardWorker::Mode::Inline || !boardStarted_) return board_->snapshot();
  std::lock_guard<std::mutex> lock(snapshotMutex_);
  return snapshot_;
}

void Station::publishSnapshot() {
  const BoardSnapshot now = board_->snapshot();
  std::lock_guard<std::mutex> lock(snapshotMutex_);
  snapshot_ = now;
}

void Station::guarded(const std::function<void()>& command) {
  if (closed_ || stopping_) return;
  ++busy_;
  command();
  if (--busy_ == 0 && closePending_) {
    closePending_ = false;
    view_.closeWhenIdle();
  }
}

void Station::toWindow(std::function<void()> show) {
  if (QThread::currentThread() == window_.thread()) show();
  else QMetaObject::invokeMethod(context_.get(), std::move(show), Qt::QueuedConnection);
}

void Station::onBoard(const QString& what, Work work, std::function<void()> then) {
  if (stopping_ || closed_) return;
  if (!boardStarted_) {
    // Before the worker starts (the show sequence), the board's side is this thread's.
    work(*board_);
    publishSnapshot();
    if (then) guarded(then);
    return;
  }
  // The window says the command is under way until the worker has done it, and the
  // commands that talk to the board wait for it.
  if (boardWork_++ == 0) {
    view_.showCommand(what);
    view_.setBusy(true);
    view_.setBoardCommandsEnabled(false);
  }
  worker_->post([this, work = std::move(work), then = std::move(then)] {
    work(*board_);
    publishSnapshot();
    const auto done = [this, then] {
      if (--boardWork_ == 0) {
        view_.showCommand(QString());
        view_.setBusy(false);
        view_.setBoardCommandsEnabled(true);
      }
      if (then && !stopping_ && !closed_) guarded(then);
    };
    if (worker_->mode() == BoardWorker::Mode::Inline) done();
    else QMetaObject::invokeMethod(context_.get(), done, Qt::QueuedConnection);
  });
}

void Station::tick() {
  if (inTick_ || closed_ || !ticksOnWindowThread()) return;
  inTick_ = true;
  guarded([this] {
    board_->mainCycle.Timer1Timer();
    publishSnapshot();
  });
  inTick_ = false;
}

void Station::FormShow() {
  EventLog& log = env_.log;
  RunState& state = board_->state;  // the worker has not started yet
  // Told once: the station runs without its log, and every later entry fails the same way.
  if (const Status logged = env_.startLogged ? Status() : log.write(QStringLiteral(">START<")); !logged)
    env_.ui.message(tr("Il registro eventi %1 non può essere scritto (%2): la stazione lavora senza registro")
                        .arg(log.path(), logged.error()),
                    ModalUi::Icon::Warning);

  const QList<int> ports = PortMap::fromStore(env_.store).existingPorts();
  QStringList numbers;
  for (int n : ports) numbers << QString::number(n);
  // The installation dialog lists the ports again at each opening (an adapter plugged in
  // meanwhile is there); the start-up only writes them down.
  log.append(numbers.join(QLatin1Char(',')));

  // The configuration sets the automatic refresh again.
  state.autoRefreshSetting = 0;
  state.autoRefreshCountdown = 0;

  oldBoard_ = StationOptions::parse(env_.arguments).oldBoard;
  state.oldBoard = oldBoard_;
  setup_->setOldBoard(oldBoard_);
  // An old board has no tare table to read.
  if (oldBoard_) view_.setTareTableEnabled(false);

  state.baseCaption = view_.caption();
  state.boardModelText = QStringLiteral("-----");
  log.append(QStringLiteral("start Pilto\r\n"));

  ApplyConfiguration();

  state.reset(env_.clock.now());

  view_.showCustomerLogo(loadJpegOrBmp(env_.workDir.path(), QStringLiteral("customer")));
  if (lots_) lots_->loadCompanyHeader();

  view_.clearTotalsDisplays();
  view_.setUnitCaptions(configuration_.config().totaligrammi == 1);

  view_.setProductionVisible(false);
  view_.showProduction(QString());
  view_.showPreviousLot(QString());

  if (lots_) {
    lots_->loadCosts();
    LotData& d = lots_->lotData;
    d.codice.clear();
    d.descrizione.clear();
    d.note.clear();
    d.numero.clear();
  }

  // The links on their lines: the board's (counting as off until it answers a status
  // poll; a port that did not open is logged and tried again at every poll), the reject
  // unit's and the barcode scanner's, each on its own thread.
  view_.showBoardState(MainCycle::offText(), false);
  view_.showRejectUnit(reject::offText());
  // A port missing at start-up is logged and tried again at every poll, as the operator
  // may plug the adapter in later; one that is there but closed to this user will stay
  // closed until the user's groups change, so its fix is told, in the operator's language,
  // at the end of the start.
  const BoardSide::Unopened unopened =
      board_->openLinks(LinkPlan::of(configuration_.config(), env_.store, env_.workDir), BoardSide::BoardOpen::First);

  // An archive that cannot be reached is told once, with its cause, and not again by every
  // list the show sequence fills.
  const Status archive = data_->Database1.Connect();
  if (!archive) {
    env_.ui.tell(archive.failure());
  } else {
    // The lots are not read here: the next free number and the lot counter are learnt by
    // the command that needs them, at that moment, and a list when a window shows it, so
    // the start-up takes as long with a million lots as with ten.
    if (const Status listed = programs_->RefreshProgramList(); !listed) env_.ui.tell(listed.failure());
  }

  view_.showCrewCost(QString());

  // The lot in progress left by the previous run: its program is reloaded into a board
  // that reports none. "Bolla temporanea non presente!" only when the archive was read
  // and holds no lot.
  const Result<LotHeader::Read> header =
      archive ? lotHeader_.ReadLotHeader(*data_, &state.rememberedProgram) : Result<LotHeader::Read>(archive.failure());
  if (archive && header.failed()) env_.ui.tell(header.failure());
  lotInProgress_ = header.ok() && *header == LotHeader::Read::Found;
  if (header.ok() && *header == LotHeader::Read::Empty)
    env_.ui.message(Words::of("Station", QT_TRANSLATE_NOOP("Station", "Bolla temporanea non presente!")),
                    ModalUi::Icon::Information);

  state.productionStart = RunState::minutesSinceOrigin(env_.clock.now());
  state.productionBaseline = 0;
  publishSnapshot();

  // The language: the entries whose modules are here, then the one configured.
  languages_->AggiornaLingue();
  if (const auto language = languageOfCode(configuration_.config().langinterface))
    languages_->switchLanguage(*language, false);
  // What the last update did, in the operator's language.
  exports_->tellLastUpdate();
  for (const BoardSide::Unopened::Refused& refused : unopened.refused) {
    const Words fix = BoardSide::Unopened::fix(refused);
    env_.log.append(QStringLiteral("avvio: %1\r\n").arg(fix.logged));
    env_.ui.message(fix, ModalUi::Icon::Error);
  }

  view_.focusLotNumber();
  view_.showAlarmPicture(decodeJpeg(alarmPicture()));
  // From here on the board is the worker's. The print server's connection is its first
  // work.
  if (!ticksOnWindowThread()) env_.clock.resume();
  boardStarted_ = true;
  worker_->start([this] {
    // What the worker made and used is closed on its own thread.
    board_->printServer.reset();
    board_->data.Database1.Disconnect();
    toWindow([this] { workerEnded(); });
  });
  worker_->post([this] { board_->printServerClient().open(); });
}

void Station::workerEnded() {
  workerEnded_ = true;
  view_.closeWhenIdle();
}

bool Station::FormClose() {
  if (closed_) return true;
  if (worker_->started() && !workerEnded_) {
    // The worker may be inside an exchange with a board that does not answer, or waiting
    // for a box it raised: the exchange is abandoned at its next wait, the box closed, and
    // the close sequence runs when the worker has ended.
    if (!stopping_) {
      stopping_ = true;
      env_.clock.interrupt();
      env_.ui.closeBoxes();
      worker_->stop();
    }
    return false;
  }
  if (busy_ > 0) {
    // A modal box of a tick or command is open: the work it belongs to still holds the
    // link. Close once it has finished.
    closePending_ = true;
    return false;
  }
  worker_->join({});
  closed_ = true;
  board_->printServer.reset();  // inline, the window's thread made it
  view_.showBoardState(MainCycle::offText(), false);
  env_.log.append(QStringLiteral("Stop Pilto\r\n"));
  board_->closeLinks();
  return true;
}

void Station::ApplyConfiguration() {
  if (const Status loaded = configuration_.LoadConfiguration(); !loaded) {
    env_.ui.tell(loaded.failure());
    return;
  }
  const MachineConfig& c = configuration_.config();
  editor_.setMultiplier(c.xmoltiply);
  view_.setWrongCupsVisible(c.v_tazzebad);
  if (!oldBoard_) configuration_.appendSuffix();
  handConfigurationToBoard();
}

void Station::handConfigurationToBoard() {
  // The board's side works on its own copy.
  const MachineConfig copy = configuration_.config();
  const QString line = configuration_.configurationLine();
  onBoard(tr("Configurazione"), [copy, line](BoardSide& b) {
    b.configuration.adopt(copy, line);
    b.state.autoRefreshSetting = copy.autorefresh;
  });
}

