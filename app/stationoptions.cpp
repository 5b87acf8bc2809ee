#include <QCoreApplication>
#include <QFileInfo>
#include <QStandardPaths>

#include "base/eventlog.h"
#include "base/modalui.h"
#include "base/words.h"

#include "app/station.h"

StationOptions StationOptions::parse(const QStringList& arguments) {
  StationOptions options;
  for (int i = 0; i < arguments.size(); ++i) {
    const QString& a = arguments[i];
    if (i == 0 && a == QLatin1String("-o")) {
      options.oldBoard = true;
    } else if (a == QLatin1String("--unattended")) {
      options.unattended = true;
    } else if (a == QLatin1String("--create-database")) {
      options.createDatabase = true;
    } else if (a == QLatin1String("--demo")) {
      options.demo = true;
    } else if (a == QLatin1String("--database-role")) {
      options.databaseRole = true;
    } else if (a == QLatin1String("--help") || a == QLatin1String("-h")) {
      options.help = true;
    } else if (a == QLatin1String("--version")) {
      options.version = true;
    } else if (a == QLatin1String("--user-data")) {
      options.userData = true;
    } else if (i == 0) {
      // Any other first parameter (-O, -o2 ...) leaves the station in normal mode; only
      // options of our own are checked.
      if (a.startsWith(QLatin1String("--"))) options.unknown << a;
    } else {
      options.unknown << a;
    }
  }
  return options;
}

QString StationOptions::usage() {
  return QCoreApplication::translate(
      "StationOptions",
      "Uso: campionatrice [-o] [--unattended] [--user-data] | --create-database | --database-role\n"
      "  -o             centralina vecchia: linea a 9600 baud, riga di configurazione corta\n"
      "                 (solo come primo parametro)\n"
      "  --unattended   risponde OK o Si a ogni messaggio e finestra modale e ne scrive il\n"
      "                 testo nel registro eventi e sullo standard error\n"
      "  --demo         stazione di prova: una bolla chiusa senza numero di bolla prende il numero\n"
      "                 DEMO e un progressivo, cosi' le bolle del campione simulato si archiviano\n"
      "  --create-database  crea le tabelle mancanti nel database dell'alias tavikdata\n"
      "                 (sezione \"databases\" delle impostazioni; senza, il file SQLite\n"
      "                 tavikdata.sqlite della cartella di lavoro) ed esce\n"
      "  --database-role  scrive l'istruzione SQL che crea su un server PostgreSQL l'utente con\n"
      "                 cui la stazione accede all'archivio (da passare a psql) ed esce\n"
      "  --user-data    cartella di lavoro: campionatrice nella cartella dei dati dell'utente\n"
      "                 ($XDG_DATA_HOME, ~/.local/share), creata se manca (il menu la usa)\n"
      "Senza --user-data la cartella di lavoro e' la cartella corrente.\n");
}

QString station::helpFile(const QDir& workDir) { return workDir.filePath(QStringLiteral("help/Tavik.hlp")); }

QString station::userDataFolder() {
  return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)).filePath(QStringLiteral("campionatrice"));
}

bool station::ownArchiveMissing(const TDatabase::Target& target, const QDir& workDir) {
  const TDatabase::Target own = TDatabase::parse(QString::fromLatin1(TDatabase::kDefaultConnection), workDir);
  return target.driver == QLatin1String("QSQLITE") && target.error.shown.isEmpty() &&
         QFileInfo(target.file).absoluteFilePath() == QFileInfo(own.file).absoluteFilePath() && !QFileInfo::exists(target.file);
}

Result<bool> station::offerArchive(const TDatabase::Target& target, const QDir& workDir, ModalUi& ui, EventLog& log) {
  if (!ownArchiveMissing(target, workDir)) return true;
  const QString file = QDir::toNativeSeparators(target.file);
  const Words question = Words::of("StationOptions", QT_TRANSLATE_NOOP("StationOptions",
                                                                       "L'archivio %1 non esiste. Crearlo ora, vuoto?\n\n"
                                                                       "No: la stazione parte senza archivio (le bolle non "
                                                                       "si archiviano finché l'archivio non c'è)."))
                             .arg(file);
  if (ui.message(question, ModalUi::Icon::Question, ModalUi::Buttons::YesNo) != ModalUi::Answer::Yes) {
    log.append(QStringLiteral("avvio: archivio %1 non creato (scelta dell'operatore)\r\n").arg(file));
    return false;
  }
  const QString folder = QFileInfo(target.file).absolutePath();
  if (!QDir().mkpath(folder)) {
    const Words failed = Words::of("StationOptions", QT_TRANSLATE_NOOP("StationOptions", "Impossibile creare la cartella %1"))
                             .arg(QDir::toNativeSeparators(folder));
    log.append(QStringLiteral("avvio: %1\r\n").arg(failed.logged));
    return Failure(failed);
  }
  TDatabase database(target);
  const Status created = database.createTables();
  database.Disconnect();
  if (!created) {
    log.append(QStringLiteral("avvio: archivio %1 non creato: %2\r\n").arg(file, created.failure().logLine()));
    return created.failure();
  }
  log.append(QStringLiteral("avvio: archivio creato: %1\r\n").arg(file));
  return true;
}
