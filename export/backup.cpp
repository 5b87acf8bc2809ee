#include "export/backup.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <cstring>
#include <unistd.h>

#include "base/modalui.h"
#include "base/text.h"
#include "config/configuration.h"
#include "config/settingsstore.h"

namespace {

QString tr(const char* s) { return QCoreApplication::translate("ConfigBackup", s); }

const char* const kNoDisk = "Dischetto sul floppy non presente o non leggibile!";

QString section() { return QString::fromLatin1(Configuration::kSection); }

}  // namespace

ConfigBackup::ConfigBackup(SettingsStore& store, ModalUi& ui) : store_(store), ui_(ui) {}

Result<ConfigBackup::Text> ConfigBackup::backupText(const SettingsStore& store) {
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
  for (const SettingsStore::Entry& e : store.entries(section())) {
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
  if (error) return Result<Text>::fail(*error);
  return out;
}

Result<int> ConfigBackup::restoreText(SettingsStore& store, const QByteArray& text) {
  int written = 0;
  store.beginBatch();
  for (QByteArray raw : text.split('\n')) {
    if (raw.endsWith('\r')) raw.chop(1);
    const QString line = text::fromCp1252(raw);
    const bool isText = line.startsWith(QLatin1String("String("));
    const bool isInteger = line.startsWith(QLatin1String("Integer("));
    if (!isText && !isInteger) continue;
    const int open = line.indexOf(QLatin1Char('('));
    const int close = line.indexOf(QLatin1String(")="), open + 1);
    if (close < 0) continue;
    const QString name = line.mid(open + 1, close - open - 1);
    const QString value = line.mid(close + 2);
    if (name.isEmpty()) continue;
    // Inside the batch a write only collects the value; the commit writes them all or none.
    if (isText) {
      (void)store.writeText(section(), name, value);
    } else {
      const auto number = text::strictInt(value);
      if (!number) continue;
      (void)store.writeInteger(section(), name, *number);
    }
    ++written;
  }
  if (Status committed = store.commit(); !committed) return committed.failure();
  return written;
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
  if (!info.absoluteDir().exists()) return false;

  // A store that cannot be read holds nothing to save: an empty backup would be told as
  // saved and later restore nothing.
  if (Status read = store_.reload(); !read) {
    ui_.tell(read.failure());
    return false;
  }
  const Result<Text> text = backupText(store_);
  if (!text.ok()) {
    ui_.tell(text.failure());
    return false;
  }
  const QByteArray& content = text->bytes;
  for (int i = 0; i < text->skipped; ++i) ui_.beep();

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
  if (!info.absoluteDir().exists()) return false;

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
