// Program entry of the station: the application, the working folder, the settings store,
// the event log and the main window; then the message loop until the main window closes.

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QSaveFile>
#include <QTimer>
#include <QSocketNotifier>
#include <csignal>
#include <algorithm>
#include <memory>
#include <cstdio>
#include <sys/socket.h>
#include <unistd.h>

#include "app/station.h"
#include "app/tmain.h"
#include "base/clock.h"
#include "base/eventlog.h"
#include "base/modalscreen.h"
#include "config/settingsstore.h"
#include "db/databaseacc.h"

namespace {

int signalPipe[2] = {-1, -1};

void onSignal(int) {
  const char c = 1;
  // Only async-signal-safe work here: wake the message loop.
  [[maybe_unused]] ssize_t n = ::write(signalPipe[1], &c, 1);
}

QtMessageHandler defaultHandler = nullptr;

// The offscreen platform warns about window hints it cannot carry out; that says nothing
// about the station and would bury its own messages.
void messageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (message.contains(QLatin1String("propagateSizeHints"))) return;
  if (defaultHandler) defaultHandler(type, context, message);
}

bool hasDisplay() {
  return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
         !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

}  // namespace

int main(int argc, char* argv[]) {
  QStringList arguments;
  for (int i = 1; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  StationOptions options = StationOptions::parse(arguments);
  if (options.help) {
    std::fputs(StationOptions::usage().toLocal8Bit().constData(), stdout);
    return 0;
  }
  if (options.version) {
    std::printf("campionatrice %s\n", STATION_VERSION);
    return 0;
  }

  if (options.databaseRole) {
    // The station's own login, for the server of a shared archive; printed here so that it
    // need not be written down anywhere else. A plant that set its own password gets the
    // statement with that password's verifier, never the password itself.
    QCoreApplication app(argc, argv);
    SettingsStore store;
    QMap<QString, QString> login;
    TDatabase::Database1Login(login);
    const TDatabase::Target target = TDatabase::resolve(store, QDir(QDir::currentPath()));
    const bool own = !target.password.isEmpty();
    const QString sql = station::roleStatement(login.value(QStringLiteral("USER NAME")),
                                               own ? target.password : login.value(QStringLiteral("PASSWORD")), own);
    std::fputs(sql.toUtf8().constData(), stdout);
    return 0;
  }

  // The working folder of a station installed for its user, as the menu entry starts it:
  // its side files, event log and (unless the settings name another) its archive.
  QString unusableDataFolder;
  const QString startedIn = QDir::currentPath();
  // The station installed from the package keeps one working folder, however it is
  // started (the menu, a shell in any folder, the setup command): two archives for one
  // station would split its lots.
  if (options.userData || station::installed()) {
    const QString folder = station::userDataFolder();
    if (!QDir().mkpath(folder) || !QDir::setCurrent(folder)) {
      unusableDataFolder = folder;
      std::fprintf(stderr, "campionatrice: impossibile usare la cartella dei dati %s\n", folder.toLocal8Bit().constData());
    }
  }

  // An installation that ran in the folder it was started from (before it kept to its data
  // folder) left its archive there: never an empty one beside it.
  const QString stranded = options.userData ? QString() : station::strandedArchive(QDir(startedIn), QDir(QDir::currentPath()));

  if (options.createDatabase) {
    if (!unusableDataFolder.isEmpty()) return 1;
    // The setup command: no window, no operator; its one error is printed below.
    QCoreApplication app(argc, argv);
    if (!stranded.isEmpty()) {
      std::fprintf(stderr, "campionatrice: %s\n", station::strandedWords(stranded, QDir::currentPath()).logged.toLocal8Bit().constData());
      return 1;
    }
    ModalUi ui(ModalUi::Mode::Scripted);
    SettingsStore store;
    const TDatabase::Target target = TDatabase::resolve(store, QDir(QDir::currentPath()));
    TDatabase database(target);
    if (const Status created = database.createTables(); !created) {
      std::fprintf(stderr, "campionatrice: %s\n", created.error().toLocal8Bit().constData());
      return 1;
    }
    std::printf("campionatrice: tables ready in %s\n", target.describe().toLocal8Bit().constData());
    return 0;
  }

  if (!hasDisplay()) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    options.unattended = true;
    std::fputs("campionatrice: nessuno schermo: avvio sulla piattaforma offscreen, senza operatore "
               "(--unattended)\n",
               stderr);
  }

  defaultHandler = qInstallMessageHandler(messageHandler);
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("campionatrice"));
  QApplication::setApplicationDisplayName(QString::fromLatin1(station::kApplicationTitle));
  QApplication::setOrganizationName(QString::fromLatin1(SettingsStore::kRoot));

  for (const QString& u : options.unknown)
    std::fprintf(stderr, "campionatrice: opzione sconosciuta ignorata: %s\n", u.toLocal8Bit().constData());
  if (!unusableDataFolder.isEmpty()) {
    // Started from the menu nobody reads the standard error: the window says it.
    ModalUi(options.unattended ? ModalUi::Mode::Unattended : ModalUi::Mode::Interactive, std::make_unique<MessageBoxScreen>())
        .message(QCoreApplication::translate("StationOptions", "Impossibile usare la cartella dei dati %1").arg(unusableDataFolder),
                 ModalUi::Icon::Error);
    return 1;
  }

  const QDir workDir(QDir::currentPath());
  app.setProperty("helpFile", station::helpFile(workDir));

  SystemClock clock;
  EventLog log(workDir, clock);
  ModalUi ui(options.unattended ? ModalUi::Mode::Unattended : ModalUi::Mode::Interactive,
             std::make_unique<MessageBoxScreen>());
  ui.setEventLog(&log);
  SettingsStore store;
  if (const Status read = store.fileState(); !read) ui.message(read.failure().words(), ModalUi::Icon::Warning);
  // A first start (no settings, or no archive of the station's own) asks and writes before
  // the station starts; any other start does none of this work.
  const TDatabase::Target archiveTarget = TDatabase::resolve(store, workDir);
  bool startLogged = false;
  if (!QFileInfo::exists(store.path()) || station::ownArchiveMissing(archiveTarget, workDir)) {
    // Every run's log begins with its start, before a first start's questions.
    startLogged = log.write(QStringLiteral(">START<")).ok();
    // It speaks the configured language from its first question on (the station takes it
    // again in its show sequence).
    Configuration configured(store, workDir);
    (void)configured.LoadConfiguration();  // a configuration that cannot be read is told by the station
    LanguageModules language(workDir, QString(), installedDataDir());
    if (const auto chosen = languageOfCode(configured.config().langinterface)) (void)language.switchTo(*chosen);
    // A station's first start: its settings written as they stand (the defaults), so that
    // the installer finds them to edit; its own archive offered to be made.
    if (!QFileInfo::exists(store.path()))
      if (const Status saved = configured.SaveConfiguration(); !saved) ui.tell(saved.failure());
    if (!stranded.isEmpty() && station::ownArchiveMissing(archiveTarget, workDir)) {
      const Words told = station::strandedWords(stranded, workDir.path());
      log.append(QStringLiteral("avvio: %1\r\n").arg(told.logged));
      ui.message(told, ModalUi::Icon::Error);
    } else if (const Result<bool> archive = station::offerArchive(archiveTarget, workDir, ui, log, &store);
               archive.failed()) {
      ui.tell(archive.failure());
    }
  }
  station::noteArchiveUsed(store, archiveTarget);

  StationEnvironment env{workDir, store, ui, clock, log, arguments};
  env.startLogged = startLogged;
  // The board's exchanges never run on the window's thread.
  env.boardOnWorker = true;
  TMain main(env);

  // SIGTERM and SIGINT close the station through its close sequence, like the window's
  // close button.
  if (::socketpair(AF_UNIX, SOCK_STREAM, 0, signalPipe) == 0) {
    auto* notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, &app);
    QObject::connect(notifier, &QSocketNotifier::activated, &main, [&main]() {
      char c;
      [[maybe_unused]] ssize_t n = ::read(signalPipe[0], &c, 1);
      main.close();
    });
    struct sigaction sa {};
    sa.sa_handler = onSignal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &sa, nullptr);
    sigaction(SIGINT, &sa, nullptr);
  }

  // The fault tests and the soak measure watch the window's thread from outside: with
  // CAMPIONATRICE_HEARTBEAT=FILE a 100 ms timer of that thread rewrites FILE with how many
  // times it has run and how late it was at worst, in milliseconds.
  if (const QString beatFile = qEnvironmentVariable("CAMPIONATRICE_HEARTBEAT"); !beatFile.isEmpty()) {
    auto* beat = new QTimer(&app);
    auto since = std::make_shared<QElapsedTimer>();
    auto counts = std::make_shared<std::pair<qint64, qint64>>(0, 0);  // beats, worst lateness
    since->start();
    QObject::connect(beat, &QTimer::timeout, &app, [beatFile, since, counts] {
      counts->first += 1;
      counts->second = std::max(counts->second, since->restart() - 100);
      QSaveFile f(beatFile);
      if (!f.open(QIODevice::WriteOnly)) return;
      f.write(QByteArray::number(counts->first) + ' ' + QByteArray::number(counts->second) + '\n');
      f.commit();
    });
    beat->start(100);
  }

  main.show();
  return app.exec();
}
