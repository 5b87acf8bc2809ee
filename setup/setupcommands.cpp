#include "setup/setupcommands.h"

#include <QCoreApplication>
#include <QDialog>
#include <QLineEdit>
#include <memory>
#include <optional>

#include "base/eventlog.h"
#include "base/modalui.h"
#include "config/configuration.h"
#include "config/settingsstore.h"
#include "link/portmap.h"
#include "sampling/boardside.h"
#include "sampling/stationview.h"
#include "setup/installation.h"

namespace {
QString tr(const char* s) { return QCoreApplication::translate("SetupCommands", s); }
}  // namespace

SetupCommands::SetupCommands(BoardDoor& door, Configuration& configuration, SettingsStore& store, QDir workDir,
                             StationView& view, const Windows& windows, Hooks hooks)
    : door_(door),
      configuration_(configuration),
      store_(store),
      workDir_(std::move(workDir)),
      view_(view),
      windows_(windows),
      hooks_(std::move(hooks)) {}

void SetupCommands::Impostazione1Click() {
  door_.guarded([this] {
    TInstallazione* w = windows_.installation;
    Tpasswd* p = windows_.password;
    if (!w || !p) return;
    if (!serviceLock_ &&
        door_.ui().message(tr("Attenzione! le modifiche apportate nel quadro che segue possono alterare il funzionamento "
                           "della macchina. Si vuole proseguire?"),
                        ModalUi::Icon::Information, ModalUi::Buttons::YesNo) != ModalUi::Answer::Yes)
      return;
    p->passwd->clear();
    if (!serviceLock_) {
      if (door_.ui().exec(*p) != QDialog::Accepted) return;
      // Compared exactly and never logged; a wrong one opens nothing, without a word.
      const bool right = p->passwd->text() == configuration_.config().password_inst;
      p->passwd->clear();
      if (!right) return;
      serviceLock_ = true;
    }
    const BoardSnapshot board = door_.snapshot();
    const bool threePasses = board.boardModel > 1;
    MachineConfig& c = configuration_.config();
    const InstallationForm shown =
        installation::fill(c, board.magnetOption >= 1, threePasses, w->form().magnetChoice);
    const QList<int> ports = installation::portEntries(PortMap::fromStore(store_).existingPorts(), shown.ports);
    w->showForm(shown, ports, threePasses);
    // What the dialog shows now: a field the installer leaves so keeps the stored value.
    const InstallationForm opened = w->form();
    auto taken = std::make_shared<std::optional<installation::Taken>>();
    const auto takeForm = [this, w, board, opened]() -> std::optional<installation::Taken> {
      auto r = installation::take(w->form(), configuration_.config(), board.magnetOption >= 1, &opened);
      if (const QString* error = std::get_if<QString>(&r)) {
        door_.ui().message(*error, ModalUi::Icon::Error);
        return std::nullopt;
      }
      return std::get<installation::Taken>(r);
    };
    w->SaveClick = [takeForm, taken] {
      *taken = takeForm();
      return taken->has_value();
    };
    if (hooks_.printInstallation)
      w->PrintClick = [this, takeForm] {
        if (const auto t = takeForm()) hooks_.printInstallation(t->config);
      };
    const bool saved = door_.ui().exec(*w) == QDialog::Accepted && taken->has_value();
    w->SaveClick = {};
    w->PrintClick = {};
    // The two "/3 Passi" entries belong to this opening only.
    w->showForm(w->form(), ports, false);
    if (!saved) return;
    c = (*taken)->config;
    // The installation stores the language the station shows; with none checked the
    // stored one stays.
    const QString language = hooks_.languageCode();
    if (!language.isEmpty()) c.langinterface = language;
    restartLinks((*taken)->magnetOption,
                 language.isEmpty() ? Configuration::Language::Kept : Configuration::Language::Written);
  });
}

void SetupCommands::restartLinks(bool magnetOption, Configuration::Language language) {
  if (const Status saved = configuration_.SaveConfiguration(language); !saved) {
    // The station goes on with what is stored, not with what was not.
    door_.ui().message(saved.error(), ModalUi::Icon::Error);
    hooks_.applyConfiguration();
    return;
  }
  hooks_.applyConfiguration();
  view_.showProgramDescription(QString());
  view_.showCadence(QString());
  auto failed = std::make_shared<BoardSide::Unopened>();
  const LinkPlan plan = LinkPlan::of(configuration_.config(), store_, workDir_);
  door_.onBoard(tr("Riavvio linee"), [plan, magnetOption, failed](BoardSide& b) {
    // The old links go first, so their ports are free for the new ones. A board link
    // whose port does not open stays, and is tried again at every poll, as at start-up:
    // the station goes on, and the lot in progress with it.
    b.closeLinks();
    *failed = b.openLinks(plan, BoardSide::BoardOpen::Last);
    b.state.magnetOption = magnetOption ? 1 : 0;
    b.state.boardOn = false;
    b.state.boardIdentified = false;
    b.state.currentProgram = 9999;
    b.state.resetRequested = true;
    b.state.reinitRequest = true;
  }, [this, failed] {
    for (const BoardSide::Unopened::Refused& refused : failed->refused) {
      const Words fix = BoardSide::Unopened::fix(refused);
      door_.log().append(QStringLiteral("installazione: %1\r\n").arg(fix.logged));
      door_.ui().message(fix, ModalUi::Icon::Error);
    }
    if (failed->missing.isEmpty()) return;
    Words ports;
    for (const Words& p : failed->missing) ports = ports.shown.isEmpty() ? p : ports + Words::given(QStringLiteral(", ")) + p;
    door_.log().append(QStringLiteral("installazione: porte non disponibili: %1\r\n").arg(ports.logged));
    door_.ui().message(tr("Com non disponibile nel computer: %1. La stazione continua senza questa linea e riprova ad "
                       "aprirla.")
                        .arg(ports.shown),
                    ModalUi::Icon::Error);
  });
}

void SetupCommands::Programma2Click() {
  door_.guarded([this] {
    TParProg* w = windows_.parameters;
    if (!w) return;
    MachineConfig& c = configuration_.config();
    // A previous lot to be resumed would keep archiving on; the station never resumes one.
    w->showForm(programparameters::fill(c, false));
    // The refresh changes at once; the store does not keep it.
    w->onAutoRefresh = [this](int value) {
      configuration_.config().autorefresh = value;
      door_.onBoard(tr("Rinfresco totali"), [value](BoardSide& b) {
        b.configuration.config().autorefresh = value;
        b.state.autoRefreshSetting = value;
      });
    };
    w->BrowseClick = [this, w] {
      ModalUi::FileRequest r;
      r.title = tr("Directory Esportazione AS400");
      r.initialFolder = w->direxp->text();
      r.filter = tr("text file (*.txt)");
      r.defaultSuffix = QStringLiteral(".txt");
      if (const auto file = door_.ui().saveFileName(r)) w->direxp->setText(programparameters::folderOf(*file));
    };
    const bool saved = door_.ui().exec(*w) == QDialog::Accepted;
    w->onAutoRefresh = {};
    w->BrowseClick = {};
    if (!saved) return;
    programparameters::take(w->form(), c);
    if (const Status stored = configuration_.SaveConfiguration(); !stored) {
      // The station and the board go on with the options stored.
      door_.ui().message(stored.error(), ModalUi::Icon::Error);
      hooks_.applyConfiguration();
      view_.setUnitCaptions(configuration_.config().totaligrammi == 1);
      return;
    }
    view_.setUnitCaptions(c.totaligrammi == 1);
    // Saving leaves the configuration line without its suffix; the board's copy keeps a
    // whole line and takes the new options (export folder, archiving, limits).
    if (!oldBoard_) configuration_.appendSuffix();
    hooks_.handConfigurationToBoard();
    hooks_.readTotals();
  });
}

