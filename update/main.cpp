// campionatrice-update: started by the station's "Controllo Aggiornamenti On-line".
//
//   campionatrice-update --check PROGRAM
//     reads the update source (the settings store's section "update", key "source") and says
//     whether a verified release newer than the station exists, changing nothing: its version
//     on standard output and exit code 0, or the reason and the code of export/updateoutcome.h.
//   campionatrice-update PROGRAM [--workdir FOLDER] [-- STATION'S ARGUMENTS]
//     waits for the station to close, installs the newest verified release newer than it,
//     and starts the station again as it was started: its arguments, its working folder.
//     What it did goes to "campionatrice-update.log" beside the program, and the outcome to
//     "campionatrice-update.result", which the station tells the operator at its next start.
#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>
#include <QThread>
#include <csignal>
#include <cstdio>

#include "config/settingsstore.h"
#include "export/updateoutcome.h"
#include "update/updater.h"

namespace {

using updateoutcome::Result;

QString logPath;

void say(const QString& text) {
  std::fprintf(stderr, "campionatrice-update: %s\n", text.toLocal8Bit().constData());
  QFile log(logPath);
  if (log.open(QIODevice::Append))
    log.write((QDateTime::currentDateTime().toString(Qt::ISODate) + QStringLiteral(" ") + text + QStringLiteral("\n")).toUtf8());
}

// The outcome for the station's next start, written whole or not at all.
void leaveResult(const QString& program, const Result& r) {
  QSaveFile f(QFileInfo(program).absolutePath() + QLatin1Char('/') + updateoutcome::resultFileName());
  if (!f.open(QIODevice::WriteOnly) || f.write(r.encode()) < 0 || !f.commit())
    say(QStringLiteral("esito non registrato per la stazione: %1").arg(f.errorString()));
}

// The choice both modes make: the newest release newer than the installed program whose
// checksum matches. `accept` checks one candidate (only reading, or installing it); the
// reasons of the refused ones are gathered.
Result choose(const QString& program, const std::function<std::optional<QString>(const updater::Release&)>& accept) {
  Result r;
  if (updater::packaged(program)) {
    r.code = updateoutcome::Packaged;
    r.reason = QStringLiteral("%1 è installato dal gestore dei pacchetti del sistema, che lo aggiorna").arg(program);
    return r;
  }
  const updater::Version installed = updater::installedVersion(program);
  if (!installed.failure.isEmpty()) {
    r.code = updateoutcome::VersionUnknown;
    r.reason = QStringLiteral("la versione installata non si legge: %1").arg(installed.failure);
    return r;
  }
  r.installed = installed.version;
  const SettingsStore store;
  const QString source = store.readText(QStringLiteral("update"), QStringLiteral("source"), QString());
  if (source.trimmed().isEmpty()) {
    r.code = updateoutcome::NoSource;
    r.reason = QStringLiteral("nessuna sorgente di aggiornamento (sezione \"update\", chiave \"source\")");
    return r;
  }
  const QDir dir(source);
  if (!dir.exists() || !dir.isReadable()) {
    r.code = updateoutcome::SourceMissing;
    r.version = source;
    r.reason = QStringLiteral("la sorgente di aggiornamento %1 non esiste o non si legge").arg(source);
    return r;
  }
  const QList<updater::Release> candidates = updater::newer(dir, installed.version);
  if (candidates.isEmpty()) {
    r.code = updateoutcome::NothingNewer;
    r.reason = QStringLiteral("nessuna versione più recente della %1 in %2").arg(installed.version, source);
    return r;
  }
  QStringList refused;
  for (const updater::Release& c : candidates) {
    if (const auto bad = accept(c)) {
      say(QStringLiteral("versione %1 rifiutata: %2").arg(c.version, *bad));
      refused << QStringLiteral("%1 (%2)").arg(c.version, *bad);
      continue;
    }
    r.code = updateoutcome::Available;
    r.version = c.version;
    return r;
  }
  r.code = updateoutcome::Refused;
  r.reason = QStringLiteral("versioni rifiutate: %1").arg(refused.join(QStringLiteral("; ")));
  return r;
}

// The fault tests end the updater at a step of the installation, as a power cut would:
// CAMPIONATRICE_FAULT_UPDATE="conservata:KILL". Nothing happens unless it is set.
updater::StepHook faultHook() {
  const QByteArray fault = qgetenv("CAMPIONATRICE_FAULT_UPDATE");
  if (fault.isEmpty()) return {};
  const QList<QByteArray> parts = fault.split(':');
  const QByteArray at = parts.value(0);
  const int sig = parts.value(1) == "TERM" ? SIGTERM : SIGKILL;
  return [at, sig](const char* step) {
    if (at == step) ::raise(sig);
  };
}

int check(const QString& program) {
  const Result r = choose(program, [](const updater::Release& c) { return updater::verify(c); });
  if (r.code == updateoutcome::Available) {
    std::printf("%s\n", r.version.toUtf8().constData());
  } else {
    say(r.reason);
    std::printf("%s\n%s\n", (r.code == updateoutcome::SourceMissing ? r.version : r.installed).toUtf8().constData(),
                r.reason.toUtf8().constData());
  }
  return r.code;
}

int update(const QString& program, QString workDir, const QStringList& stationArguments) {
  // The station's working folder when it was not given, read while it still runs.
  QList<updater::Running> stations = updater::running(program);
  if (workDir.isEmpty() && !stations.isEmpty()) workDir = stations.first().workDir;
  if (workDir.isEmpty()) workDir = QFileInfo(program).absolutePath();

  // The station closes by itself after starting the updater; it is waited for.
  QElapsedTimer waited;
  waited.start();
  while (!(stations = updater::running(program)).isEmpty() && waited.elapsed() < 120000) QThread::msleep(200);
  if (!stations.isEmpty()) {
    Result r;
    r.code = updateoutcome::StillRunning;
    r.reason = QStringLiteral("la stazione non si è chiusa: nessun aggiornamento");
    say(r.reason);
    leaveResult(program, r);
    return 1;
  }

  updater::removeLeftovers(program);
  const updater::StepHook step = faultHook();
  std::optional<QString> installFailure;
  // A release is accepted only once the copy of it that is now the program has matched. A
  // release at fault is refused and the next one tried; a failure of the program's folder
  // stops the update with the old program in place.
  Result r = choose(program, [&](const updater::Release& c) -> std::optional<QString> {
    if (installFailure) return QStringLiteral("non provata");
    const std::optional<updater::Failure> failed = updater::install(c, program, step);
    if (!failed) return std::nullopt;
    if (!failed->releaseAtFault) installFailure = failed->reason;
    return failed->reason;
  });
  if (installFailure) {
    r.code = updateoutcome::InstallFailed;
    r.reason = QStringLiteral("installazione non riuscita, resta la versione %1: %2").arg(r.installed, *installFailure);
  }
  if (r.code == updateoutcome::Available)
    say(QStringLiteral("versione %1 installata (la %2 resta come %3.previous)").arg(r.version, r.installed, program));
  else
    say(r.reason);
  leaveResult(program, r);

  qint64 pid = 0;
  if (!QProcess::startDetached(program, stationArguments, workDir, &pid)) {
    say(QStringLiteral("%1 non riparte").arg(program));
    return 1;
  }
  // The pid is for whoever follows the station (./run of a trial station).
  say(QStringLiteral("stazione riavviata (pid %1) in %2 con %3 argomenti").arg(pid).arg(workDir).arg(stationArguments.size()));
  return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
  QCoreApplication app(argc, argv);
  const QStringList args = app.arguments().mid(1);
  bool checkOnly = false;
  QString program, workDir;
  QStringList stationArguments;
  bool usage = false;
  for (int i = 0; i < args.size(); ++i) {
    const QString& a = args[i];
    if (a == QLatin1String("--")) {
      stationArguments = args.mid(i + 1);
      break;
    }
    if (a == QLatin1String("--check")) checkOnly = true;
    else if (a == QLatin1String("--workdir") && i + 1 < args.size()) workDir = args[++i];
    else if (program.isEmpty() && !a.startsWith(QLatin1String("--"))) program = a;
    else usage = true;
  }
  if (usage || program.isEmpty()) {
    std::fputs("Uso: campionatrice-update [--check] PROGRAMMA_DELLA_STAZIONE [--workdir CARTELLA] [-- ARGOMENTI]\n",
               stderr);
    return updateoutcome::Usage;
  }
  program = QFileInfo(program).absoluteFilePath();
  logPath = QFileInfo(program).absolutePath() + QStringLiteral("/campionatrice-update.log");
  return checkOnly ? check(program) : update(program, workDir, stationArguments);
}
