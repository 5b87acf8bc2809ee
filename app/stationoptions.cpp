/*
 * Reads the station's command-line switches and makes the start-up decisions that depend on where
 * the program runs and which archive it uses. StationOptions::parse turns the argument list into
 * flags and a list of unknown words, and usage gives the text that lists the switches. The station
 * helpers decide whether the program runs from a package layout and which folder holds its data.
 * They also find an SQLite archive left in the folder the program was started from, and build the
 * SQL that creates its database login. noteArchiveUsed, archiveUsedBefore and offerArchive share
 * one settings entry: the first records the archive file once it exists, and offerArchive refuses
 * to create an empty archive in its place while that entry names it.
 */
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QMessageAuthenticationCode>
#include <QPasswordDigestor>
#include <QRandomGenerator>
#include <QFileInfo>
#include <QStandardPaths>

#include "base/eventlog.h"
#include "base/modalui.h"
#include "base/words.h"
#include "config/settingsstore.h"

#include "app/station.h"

// Each argument is matched on its own, in any order, and a repeated switch just sets its flag
// again. Index 0 is the first parameter, and "-o" counts only there: {"-o", "--demo"} sets
// oldBoard and demo, while {"--demo", "-o"} sets demo and lists "-o" as unknown.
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
      // After the first position, every word that is not a known switch is kept in unknown, in the
      // order given.
      options.unknown << a;
    }
  }
  return options;
}

// The whole text is one message of the "StationOptions" translation context, so a loaded
// translation replaces it at once; keep it in step with the switches parse accepts.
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
      "Installata dal pacchetto, la stazione usa sempre la cartella dei dati dell'utente, comunque\n"
      "avviata (anche --create-database); altrimenti, senza --user-data, la cartella corrente.\n");
}

// Returns one SQL statement for the login named user, with user and password inserted as given.
// When own is false it is a plain CREATE ROLE with the password as text. When own is true it
// carries a SCRAM-SHA-256 verifier instead, and it creates the role or, if the role exists,
// changes its password.
QString station::roleStatement(const QString& user, const QString& password, bool own) {
  if (!own) return QStringLiteral("CREATE ROLE %1 LOGIN PASSWORD '%2';\n").arg(user, password);
  // The plant's own password never leaves the station as text: the server is given its
  // SCRAM-SHA-256 verifier, from which the password cannot be read back.
  QByteArray salt(16, Qt::Uninitialized);
  // A fresh 16-byte salt on every call, each byte drawn from 0 to 255, so two runs for the same
  // password give different verifiers.
  for (char& c : salt) c = static_cast<char>(QRandomGenerator::system()->bounded(256));
  // The count is written into the verifier, and the server repeats that many PBKDF2 rounds when it
  // checks a login; changing it affects only verifiers made afterwards.
  constexpr int kIterations = 4096;
  // The server prepares a password (SASLprep) before it hashes it; its normal form is what
  // that does to the passwords people type.
  const QByteArray prepared = password.normalized(QString::NormalizationForm_KC).toUtf8();
  // PBKDF2 with HMAC-SHA-256, 32 bytes long: the salted password of SCRAM, from which both keys
  // below are derived.
  const QByteArray salted = QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, prepared, salt, kIterations, 32);
  // HMAC keyed with the salted password over the text "Client Key"; only its SHA-256 hash, the
  // stored key, goes into the verifier.
  const QByteArray clientKey = QMessageAuthenticationCode::hash("Client Key", salted, QCryptographicHash::Sha256);
  const QByteArray storedKey = QCryptographicHash::hash(clientKey, QCryptographicHash::Sha256);
  // Same HMAC over "Server Key": the key the server uses to prove itself to the client.
  const QByteArray serverKey = QMessageAuthenticationCode::hash("Server Key", salted, QCryptographicHash::Sha256);
  // Layout "SCRAM-SHA-256$<iterations>:<salt>$<stored key>:<server key>", with the three byte
  // strings in Base64; with 4096 iterations the text starts "SCRAM-SHA-256$4096:".
  const QString verifier = QStringLiteral("SCRAM-SHA-256$%1:%2$%3:%4")
                               .arg(kIterations)
                               .arg(QString::fromLatin1(salt.toBase64()), QString::fromLatin1(storedKey.toBase64()),
                                    QString::fromLatin1(serverKey.toBase64()));
  // A server that has the login already (with the built-in password) takes the new one.
  return QStringLiteral("DO $$ BEGIN\n"
                        "  IF EXISTS (SELECT FROM pg_roles WHERE rolname = '%1') THEN ALTER ROLE %1 LOGIN PASSWORD '%2';\n"
                        "  ELSE CREATE ROLE %1 LOGIN PASSWORD '%2'; END IF;\n"
                        "END $$;\n")
      .arg(user, verifier);
}

// Only the path is built, under the work folder; whether the file exists is not checked here.
QString station::helpFile(const QDir& workDir) { return workDir.filePath(QStringLiteral("help/Tavik.hlp")); }

bool station::installed() {
  // Installed: the program's data beside it, as the package lays them out
  // (/usr/bin/campionatrice, /usr/share/campionatrice); a build tree has none.
  const QString program = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
  // When /proc/self/exe cannot be resolved, the program counts as not installed.
  if (program.isEmpty()) return false;
  // Example: /usr/bin/campionatrice leads to /usr/bin/../share/campionatrice/tavik.ENG, and only
  // that one file's presence decides.
  return QFileInfo(QFileInfo(program).absolutePath() + QStringLiteral("/../share/campionatrice/tavik.ENG")).exists();
}

// Returns the absolute path of tavikdata.sqlite in startedIn when the two folders differ and only
// startedIn holds that file; otherwise it returns an empty string.
QString station::strandedArchive(const QDir& startedIn, const QDir& workDir) {
  // Folders are compared by canonical path, so links and relative forms of one folder count as the
  // same. canonicalFilePath is empty for a folder that does not exist, so two missing folders also
  // count as the same.
  if (QFileInfo(startedIn.absolutePath()).canonicalFilePath() == QFileInfo(workDir.absolutePath()).canonicalFilePath()) return {};
  const QString name = QStringLiteral("tavikdata.sqlite");
  if (!QFileInfo::exists(startedIn.filePath(name)) || QFileInfo::exists(workDir.filePath(name))) return {};
  return startedIn.absoluteFilePath(name);
}

// %1 is the work folder and %2 the stranded archive, both shown with the platform's separators.
Words station::strandedWords(const QString& archive, const QString& workDir) {
  return Words::of("StationOptions", QT_TRANSLATE_NOOP("StationOptions",
                                                       "La stazione installata lavora nella cartella %1, ma il suo archivio "
                                                       "è in %2, la cartella da cui è stata avviata. Spostare in %1 "
                                                       "l'archivio e gli altri file della stazione, poi riavviarla: "
                                                       "nessun archivio vuoto è stato creato."))
      .arg(QDir::toNativeSeparators(workDir), QDir::toNativeSeparators(archive));
}

// GenericDataLocation is the user's data folder, $XDG_DATA_HOME or ~/.local/share on Linux; this
// only names the subfolder and does not create it.
QString station::userDataFolder() {
  return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)).filePath(QStringLiteral("campionatrice"));
}

// True only when all of these hold: the target uses SQLite, its parse left no error to show, its
// file is the one the default connection resolves to in workDir (compared as absolute paths), and
// that file does not exist. An archive elsewhere, on another driver or with an error is never
// offered.
bool station::ownArchiveMissing(const TDatabase::Target& target, const QDir& workDir) {
  const TDatabase::Target own = TDatabase::parse(QString::fromLatin1(TDatabase::kDefaultConnection), workDir);
  return target.driver == QLatin1String("QSQLITE") && target.error.shown.isEmpty() &&
         QFileInfo(target.file).absoluteFilePath() == QFileInfo(own.file).absoluteFilePath() && !QFileInfo::exists(target.file);
}

namespace {
// The settings entry shared by noteArchiveUsed and archiveUsedBefore; archivePath gives the
// absolute path that is stored and compared.
const QString kArchiveSection = QStringLiteral("archivio");
const QString kUsedKey = QStringLiteral("usato");
QString archivePath(const TDatabase::Target& target) { return QFileInfo(target.file).absoluteFilePath(); }
}  // namespace

void station::noteArchiveUsed(SettingsStore& store, const TDatabase::Target& target) {
  // Only an SQLite archive that parsed without error and exists on disk is recorded, so a missing
  // file is never written down as used.
  if (target.driver != QLatin1String("QSQLITE") || !target.error.shown.isEmpty() || !QFileInfo::exists(target.file)) return;
  // The store is written only when the recorded path changes; the result of the write is
  // discarded.
  if (store.text(kArchiveSection, kUsedKey) == archivePath(target)) return;
  (void)store.writeText(kArchiveSection, kUsedKey, archivePath(target));
}

bool station::archiveUsedBefore(const SettingsStore& store, const TDatabase::Target& target) {
  // The file's existence is not checked here; offerArchive asks ownArchiveMissing first.
  return target.driver == QLatin1String("QSQLITE") && store.text(kArchiveSection, kUsedKey) == archivePath(target);
}

// Yields true when the archive exists, is not this station's default file, or was created now.
// Yields false when the station starts without an archive, because the file vanished after use or
// the operator said No. Yields a Failure when the folder or the tables could not be made. A null
// store skips the used-before check, so the operator is always asked.
Result<bool> station::offerArchive(const TDatabase::Target& target, const QDir& workDir, ModalUi& ui, EventLog& log,
                                   const SettingsStore* store) {
  if (!ownArchiveMissing(target, workDir)) return true;
  const QString file = QDir::toNativeSeparators(target.file);
  if (store && archiveUsedBefore(*store, target)) {
    // The lots of this station were in it: an empty archive in its place would hide their
    // loss, and the next lot would take the number of one stored before.
    const Words gone = Words::of("StationOptions", QT_TRANSLATE_NOOP("StationOptions",
                                                                     "L'archivio %1, usato finora da questa stazione, non "
                                                                     "c'è più. La stazione parte senza archivio: le bolle "
                                                                     "non si archiviano. Rimettere il file al suo posto e "
                                                                     "riavviare; solo se è perduto, crearne uno nuovo con "
                                                                     "campionatrice --create-database."))
                           .arg(file);
    log.append(QStringLiteral("avvio: %1\r\n").arg(gone.logged));
    ui.message(gone, ModalUi::Icon::Error);
    return false;
  }
  const Words question = Words::of("StationOptions", QT_TRANSLATE_NOOP("StationOptions",
                                                                       "L'archivio %1 non esiste. Crearlo ora, vuoto?\n\n"
                                                                       "No: la stazione parte senza archivio (le bolle non "
                                                                       "si archiviano finché l'archivio non c'è)."))
                             .arg(file);
  // Any answer other than Yes counts as No.
  if (ui.message(question, ModalUi::Icon::Question, ModalUi::Buttons::YesNo) != ModalUi::Answer::Yes) {
    log.append(QStringLiteral("avvio: archivio %1 non creato (scelta dell'operatore)\r\n").arg(file));
    return false;
  }
  const QString folder = QFileInfo(target.file).absolutePath();
  // mkpath also succeeds when the folder already exists, so only a folder that cannot be made
  // stops here.
  if (!QDir().mkpath(folder)) {
    const Words failed = Words::of("StationOptions", QT_TRANSLATE_NOOP("StationOptions", "Impossibile creare la cartella %1"))
                             .arg(QDir::toNativeSeparators(folder));
    log.append(QStringLiteral("avvio: %1\r\n").arg(failed.logged));
    return Failure(failed);
  }
  TDatabase database(target);
  const Status created = database.createTables();
  // The connection is closed before the result is read, on success and failure alike, so none
  // opened here stays open.
  database.Disconnect();
  if (!created) {
    log.append(QStringLiteral("avvio: archivio %1 non creato: %2\r\n").arg(file, created.failure().logLine()));
    return created.failure();
  }
  log.append(QStringLiteral("avvio: archivio creato: %1\r\n").arg(file));
  return true;
}
