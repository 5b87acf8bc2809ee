#include "export/backup.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>
#include <cerrno>
#include <cstring>
#include <unistd.h>
#include <optional>
#include <variant>
#include <vector>

#include "base/modalui.h"
#include "base/text.h"
#include "config/configuration.h"
#include "config/settingsstore.h"

namespace {

QString tr(const char* s) { return QCoreApplication::translate("ConfigBackup", s); }
// A sentence that may reach the event log, in the operator's language and in the station's own.
Words say(const char* s) { return Words::of("ConfigBackup", s); }

const char* const kNoDisk = "Dischetto sul floppy non presente o non leggibile!";

QString section() { return QString::fromLatin1(Configuration::kSection); }

}  // namespace

ConfigBackup::ConfigBackup(Configuration& configuration, ModalUi& ui)
    : configuration_(configuration), store_(configuration.store()), ui_(ui) {}

Result<ConfigBackup::Text> ConfigBackup::backupText(const SettingsStore& store,
                                                    const QList<Configuration::KeyValue>& inForce) {
  Text out;
  std::optional<QString> error;
  const auto line = [&](const QString& text) {
    QChar unheld;
    if (const auto bytes = text::toCp1252(text, &unheld)) {
      out.bytes += *bytes + "\r\n";
    } else if (!error) {
      error = text::notSingleByteMessage(unheld, QString::fromLatin1(kFileName)) + QStringLiteral(" (%1)").arg(text);
    }
  };
  int values = 0;
  // Marked at both ends, so that a restore knows a whole file from a cut one; a station
  // that predates the marks skips both lines.
  out.bytes += QByteArray(kBeginMark) + "\r\n";
  for (const SettingsStore::Entry& e : store.entries(section())) {
    if (e.kind != SettingsStore::Kind::Other) ++values;
    switch (e.kind) {
      case SettingsStore::Kind::Text:
        line("String(" + e.name + ")=" + *store.text(section(), e.name));
        break;
      case SettingsStore::Kind::Integer:
        line("Integer(" + e.name + ")=" + QString::number(*store.integer(section(), e.name)));
        break;
      case SettingsStore::Kind::Other:
        ++out.skipped;
        break;
    }
  }
  for (const Configuration::KeyValue& v : inForce) {
    if (store.contains(section(), v.name)) continue;
    ++values;
    if (const QString* t = std::get_if<QString>(&v.value)) line("String(" + v.name + ")=" + *t);
    else line("Integer(" + v.name + ")=" + QString::number(std::get<qint32>(v.value)));
  }
  if (error) return Result<Text>::fail(*error);
  if (values == 0) out.bytes.clear();  // nothing to save: no backup
  else out.bytes += QByteArray(kEndMark) + QByteArray::number(values) + "\r\n";
  return out;
}

Result<int> ConfigBackup::restoreText(SettingsStore& store, const QByteArray& text) {
  struct Value {
    QString name;
    std::variant<QString, qint32> value;
  };
  // Every value read and checked first: a restore takes the whole backup or nothing.
  std::vector<Value> values;
  QHash<QString, size_t> at;  // a name given twice: its last value, in its first place
  const auto refused = [](const Words& why) {
    return Result<int>::fail(say(QT_TRANSLATE_NOOP("ConfigBackup", "Ripristino annullato, nessun valore è stato scritto: %1")).arg(why));
  };
  // Only a whole file is taken: a stick pulled or a copy cut in the middle of a value leaves
  // a last line without its end, or a marked backup without its end mark.
  if (!text.isEmpty() && !text.endsWith('\n'))
    return refused(say(QT_TRANSLATE_NOOP("ConfigBackup", "il file è troncato (l'ultima riga, %1, non è completa)"))
                       .arg(qint64{text.count('\n') + 1}));
  int lineNumber = 0;
  int valueLines = 0;
  bool begun = false;
  std::optional<int> endMark;  // the count of values the end mark gives
  qsizetype from = 0;
  while (from < text.size()) {
    qsizetype end = text.indexOf('\n', from);
    if (end < 0) end = text.size();
    QByteArrayView raw(text.constData() + from, end - from);
    from = end + 1;
    ++lineNumber;
    if (raw.endsWith('\r')) raw.chop(1);
    if (endMark) {
      if (raw.trimmed().isEmpty()) continue;
      return refused(say(QT_TRANSLATE_NOOP("ConfigBackup", "la riga %1 viene dopo la fine del file")).arg(qint64{lineNumber}));
    }
    if (lineNumber == 1 && raw == QByteArrayView(kBeginMark)) {
      begun = true;
      continue;
    }
    if (raw.startsWith(QByteArrayView(kEndMark))) {
      bool ok = false;
      const int count = QByteArray(raw.sliced(qstrlen(kEndMark)).toByteArray()).toInt(&ok);
      if (!ok || count < 0)
        return refused(say(QT_TRANSLATE_NOOP("ConfigBackup", "la riga di fine (riga %1) non è valida")).arg(qint64{lineNumber}));
      endMark = count;
      continue;
    }
    const bool isText = raw.startsWith("String(");
    const bool isInteger = raw.startsWith("Integer(");
    if (!isText && !isInteger) continue;
    ++valueLines;
    // The name between the opening parenthesis and the first ")=" after it; the value the
    // rest of the line. Both are single-byte text: each byte is one character.
    const qsizetype open = raw.indexOf('(');
    const qsizetype close = raw.indexOf(")=", open + 1);
    if (close < 0) continue;
    const QByteArrayView nameBytes = raw.sliced(open + 1, close - open - 1);
    if (nameBytes.isEmpty()) continue;
    const QString name = text::fromCp1252(nameBytes.toByteArray());
    const QString value = text::fromCp1252(raw.sliced(close + 2).toByteArray());
    Value v{name, value};
    if (isInteger) {
      const auto number = text::strictInt(value);
      if (!number)
        return Result<int>::fail(say(QT_TRANSLATE_NOOP("ConfigBackup",
                                                       "Ripristino annullato, nessun valore è stato scritto: riga %1, "
                                                       "'%2' non è un numero intero (%3)"))
                                     .arg(lineNumber)
                                     .arg(value, name));
      v.value = *number;
    }
    if (const std::optional<Words> wrong = Configuration::checkValue(name, v.value))
      return Result<int>::fail(
          say(QT_TRANSLATE_NOOP("ConfigBackup", "Ripristino annullato, nessun valore è stato scritto: riga %1, %2"))
              .arg(lineNumber)
              .arg(*wrong));
    if (const auto known = at.constFind(name); known != at.constEnd()) {
      values[*known].value = v.value;
    } else {
      at.insert(name, values.size());
      values.push_back(std::move(v));
    }
  }
  if (begun && !endMark)
    return refused(say(QT_TRANSLATE_NOOP("ConfigBackup", "il file è troncato (manca la riga di fine)")));
  if (endMark && *endMark != valueLines)
    return refused(say(QT_TRANSLATE_NOOP("ConfigBackup", "il file non è completo (%1 valori invece di %2)"))
                       .arg(qint64{valueLines})
                       .arg(qint64{*endMark}));
  if (values.empty()) return 0;
  store.beginBatch();
  // Inside the batch a write only collects the value; the commit writes them all or none.
  for (const Value& v : values) {
    if (const QString* t = std::get_if<QString>(&v.value)) (void)store.writeText(section(), v.name, *t);
    else (void)store.writeInteger(section(), v.name, std::get<qint32>(v.value));
  }
  if (Status committed = store.commit(); !committed) return committed.failure();
  return static_cast<int>(values.size());
}

bool ConfigBackup::backup() {
  const auto chosen = ui_.saveFileName({tr("Selezionare un file nella Directory dove salvare i dati"),
                                        QStringLiteral("c:\\"), QStringLiteral("a"), QString(),
                                        QString()});
  if (!chosen) {
    ui_.message(tr(kNoDisk), ModalUi::Icon::Error);
    return false;
  }
  const QFileInfo info(*chosen);
  // A folder that is not there (a stick pulled while the dialog was open) holds no backup:
  // told, never a silent nothing.
  if (!info.absoluteDir().exists()) {
    ui_.message(tr("La cartella %1 non esiste: il file %2 non è stato scritto")
                    .arg(QDir::toNativeSeparators(info.absolutePath()), QString::fromLatin1(kFileName)),
                ModalUi::Icon::Error);
    return false;
  }

  // A store that cannot be read holds nothing to save: an empty backup would be told as
  // saved and later restore nothing.
  if (Status read = store_.reload(); !read) {
    ui_.tell(read.failure());
    return false;
  }
  // The configuration in force: the defaults of a station never saved among it. The
  // operator's language is the section's only once chosen at the station.
  QList<Configuration::KeyValue> inForce = configuration_.keyValues();
  inForce.removeIf([](const Configuration::KeyValue& v) { return v.name == QLatin1String(Configuration::kLanguageKey); });
  const Result<Text> text = backupText(store_, inForce);
  if (!text.ok()) {
    ui_.tell(text.failure());
    return false;
  }
  const QByteArray& content = text->bytes;
  for (int i = 0; i < text->skipped; ++i) ui_.beep();
  if (content.isEmpty()) {
    // A backup without a single value would restore nothing: it is not one.
    ui_.message(tr("Nessun valore della configurazione da salvare: il file %1 non è stato scritto")
                    .arg(QString::fromLatin1(kFileName)),
                ModalUi::Icon::Error);
    return false;
  }

  // Every byte on the stick, and every error of it seen, before the file takes its name:
  // the commit alone writes out the buffered bytes and syncs without looking at the result,
  // and a full or pulled stick would leave a short backup that counts as saved.
  QSaveFile file(info.absoluteDir().filePath(QString::fromLatin1(kFileName)));
  QString why;
  if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() || !file.flush())
    why = file.errorString();
  else if (::fsync(file.handle()) != 0 && errno != EINVAL)
    why = QString::fromLocal8Bit(std::strerror(errno));
  else if (!file.commit())
    why = file.errorString();
  if (!why.isEmpty()) {
    file.cancelWriting();
    ui_.message(tr("Impossibile scrivere il file %1: %2").arg(file.fileName(), why), ModalUi::Icon::Error);
    return false;
  }
  ui_.message(tr("Salvataggio effettuato!"), ModalUi::Icon::Information);
  return true;
}

bool ConfigBackup::restore() {
  // The file the backup wrote is "morvelinst", without a suffix: the dialog shows it and
  // adds nothing to the name chosen.
  const auto chosen = ui_.openFileName({tr("apriil file di configurazione"), QStringLiteral("c:\\"),
                                        QString::fromLatin1(kFileName),
                                        tr("Configurazione (%1);;Tutti i file (*)").arg(QString::fromLatin1(kFileName)),
                                        QString()});
  if (!chosen) {
    ui_.message(tr(kNoDisk), ModalUi::Icon::Error);
    return false;
  }
  const QFileInfo info(*chosen);
  if (!info.absoluteDir().exists()) {
    ui_.message(tr("La cartella %1 non esiste: nessun valore è stato ripristinato")
                    .arg(QDir::toNativeSeparators(info.absolutePath())),
                ModalUi::Icon::Error);
    return false;
  }

  QFile file(*chosen);
  if (!file.open(QIODevice::ReadOnly)) {
    ui_.message(tr("Impossibile leggere il file %1: %2").arg(*chosen, file.errorString()),
                ModalUi::Icon::Error);
    return false;
  }
  const Result<int> written = restoreText(store_, file.readAll());
  if (!written.ok()) {
    ui_.tell(written.failure());
    return false;
  }
  if (*written == 0) return false;
  ui_.message(tr("Ripristino effettuato!"), ModalUi::Icon::Information);
  return true;
}
