/*
 * Runs the updater beside the program as a child process to check for updates without blocking,
 * and turns its exit code and output into an updateoutcome::Result. start launches it with
 * "--check" and the program path, and the finished handler builds the result and hands it to
 * `done`. takeLast reads and removes the outcome file the updater left, and describe and
 * describeLast turn a result into the operator's text. process_ holds at most one check, and a
 * running one blocks a new start.
 */
#include "export/updatecheck.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

namespace {
QString tr(const char* s) { return QCoreApplication::translate("UpdateCheck", s); }
// A sentence told at the start-up, when nobody may be at the window to read it.
Words say(const char* s) { return Words::of("UpdateCheck", s); }
}  // namespace

UpdateCheck::UpdateCheck() = default;
UpdateCheck::~UpdateCheck() {
  // A check still under way ends with the station; it changes nothing.
  if (process_ && process_->state() != QProcess::NotRunning) {
    // Disconnecting first keeps the kill's finished signal from reaching the handler, so `done` is
    // not called while the station closes; the wait is bounded to five seconds.
    process_->disconnect();
    process_->kill();
    process_->waitForFinished(5000);
  }
}

QString UpdateCheck::updaterOf(const QString& program) {
  return QDir(QFileInfo(program).absolutePath()).filePath(QStringLiteral("campionatrice-update"));
}

bool UpdateCheck::running() const { return process_ && process_->state() != QProcess::NotRunning; }

Status UpdateCheck::start(const QString& program, std::function<void(const updateoutcome::Result&)> done) {
  // While a check runs, a second start reports success but never starts anything, and its `done`
  // is never called.
  if (running()) return {};
  process_ = std::make_unique<QProcess>();
  QProcess* p = process_.get();
  p->setWorkingDirectory(QFileInfo(program).absolutePath());
  QObject::connect(p, &QProcess::finished, p, [p, done = std::move(done)](int code, QProcess::ExitStatus status) {
    // Standard output carries a version on its first line and the reason on its second; a missing
    // line reads as empty through value().
    const QList<QByteArray> lines = p->readAllStandardOutput().split('\n');
    updateoutcome::Result r;
    r.code = code;
    const QString first = QString::fromUtf8(lines.value(0)).trimmed();
    r.reason = QString::fromUtf8(lines.value(1)).trimmed();
    // For Available the first line is the release found, and for SourceMissing it is the source
    // that describe names; for every other code it is the installed version.
    if (code == updateoutcome::Available) r.version = first;
    else if (code == updateoutcome::SourceMissing) r.version = first;
    else r.installed = first;
    // Only 0 and 10 to 15 count as answers of a check. InstallFailed, StillRunning and Usage
    // become -1, so exit code 2 gives the reason "codice di uscita 2", followed by the last line
    // of standard error if there is one.
    const bool known = code == updateoutcome::Available || (code >= updateoutcome::NoSource && code <= updateoutcome::Packaged);
    if (status != QProcess::NormalExit || !known || (code == updateoutcome::Available && r.version.isEmpty())) {
      // Not an answer of the check: told with what the updater said.
      r.code = -1;
      const QString said = QString::fromLocal8Bit(p->readAllStandardError()).trimmed();
      r.reason = status != QProcess::NormalExit ? QStringLiteral("terminato da un segnale")
                                                 : QStringLiteral("codice di uscita %1").arg(code);
      if (!said.isEmpty()) r.reason += QStringLiteral(": ") + said.section(QLatin1Char('\n'), -1);
    }
    done(r);
  });
  p->start(updaterOf(program), {QStringLiteral("--check"), program});
  // A local program's start is known within milliseconds (the exec's own answer).
  if (!p->waitForStarted(10000)) {
    Failure f{updaterOf(program), p->errorString()};
    // Dropping the process makes running() false again, so a later start can retry.
    process_.reset();
    return f;
  }
  return {};
}

QString UpdateCheck::describe(const updateoutcome::Result& r) {
  switch (r.code) {
    case updateoutcome::NoSource:
      return tr("Nessuna sorgente di aggiornamento impostata: la stazione resta aperta");
    case updateoutcome::SourceMissing:
      return tr("La sorgente di aggiornamento %1 non si trova (chiavetta non inserita?): la stazione resta aperta")
          .arg(r.version);
    case updateoutcome::NothingNewer:
      return tr("Nessuna versione più recente della %1: la stazione resta aperta").arg(r.installed);
    case updateoutcome::Refused:
      return tr("Gli aggiornamenti trovati non sono integri e sono stati rifiutati: la stazione resta aperta\n%1")
          .arg(r.reason);
    case updateoutcome::VersionUnknown:
      return tr("La versione installata non si legge: nessun aggiornamento\n%1").arg(r.reason);
    case updateoutcome::Packaged:
      return tr("La stazione è installata dal gestore dei pacchetti del sistema: aggiornarla con il gestore dei "
                "pacchetti");
    // Any code without its own text, -1 and Available included, is told as a failed check with its
    // reason.
    default:
      return tr("Il controllo degli aggiornamenti non è riuscito (%1): la stazione resta aperta").arg(r.reason);
  }
}

Result<std::optional<updateoutcome::Result>> UpdateCheck::takeLast(const QString& program) {
  const QString path = QDir(QFileInfo(program).absolutePath()).filePath(updateoutcome::resultFileName());
  QFile f(path);
  // A missing file is a success that carries no outcome, not a failure.
  if (!f.exists()) return std::optional<updateoutcome::Result>();
  if (!f.open(QIODevice::ReadOnly)) return Failure{path, f.errorString()};
  const QByteArray text = f.read(64 * 1024);
  f.close();
  // Told once: taken away before it is told.
  if (!f.remove()) return Failure{path, f.errorString()};
  const std::optional<updateoutcome::Result> r = updateoutcome::Result::decode(text);
  if (!r) return Failure{path, QStringLiteral("esito dell'aggiornamento illeggibile")};
  return r;
}

Words UpdateCheck::describeLast(const updateoutcome::Result& r) {
  if (r.code == updateoutcome::Available)
    return say(QT_TRANSLATE_NOOP("UpdateCheck", "Aggiornamento installato: versione %1 (prima %2)")).arg(r.version, r.installed);
  if (r.code == updateoutcome::StillRunning)
    return say(QT_TRANSLATE_NOOP("UpdateCheck", "Aggiornamento non installato: la stazione non si era chiusa"));
  // Every outcome other than an installed release or a station that did not close is told through
  // the updater's own reason.
  return say(QT_TRANSLATE_NOOP("UpdateCheck", "Aggiornamento non installato: %1")).arg(r.reason);
}
