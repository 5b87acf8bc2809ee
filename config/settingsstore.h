#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <map>
#include <mutex>
#include <optional>

#include "base/result.h"

// The keyed per-user store of the station: a root "Corvane elettronica snc" holding
// sections of named values of two kinds, text and 32-bit integer. It is kept as one JSON
// file: a section is a JSON object, a text value a JSON string, an integer value a JSON
// number. Reading never creates anything; every write replaces the file atomically, after
// reading it again so that values written meanwhile by someone else are kept.
//
// The window's thread and the board's worker share one store (the worker reads the export
// folder and the drive map during a close while an installation is saved): every call
// holds the store's lock, and a batch holds it from beginBatch() to commit(), so a reader
// never sees the store half read again or half written.
class SettingsStore {
 public:
  static constexpr const char* kRoot = "Corvane elettronica snc";

  enum class Kind { Text, Integer, Other };

  struct Entry {
    QString name;
    Kind kind;
  };

  // The file `$XDG_CONFIG_HOME/Corvane elettronica snc/settings.json`, by default below
  // ~/.config.
  static QString defaultPath();

  explicit SettingsStore(QString path = defaultPath());

  QString path() const { return path_; }

  // Rereads the file. A file that is not a valid store is set aside (renamed with the
  // suffix ".damaged") the first time something is written, so that no stored value is
  // lost, and the store reads as empty; the failure tells what happened. A file that
  // cannot be read at all (permissions) is never taken for damaged: it reads as empty and
  // every write is refused, so it is neither renamed nor replaced. A missing file is an
  // empty store, no failure.
  Status reload();
  // What the last read of the file found (the one at construction, or the last reload):
  // done, or why the store reads as empty. The station tells it once at start-up.
  Status fileState() const;
  bool unreadable() const { return unreadable_; }

  // The temporary file a save writes before it replaces the store; one left by a save
  // that was killed is removed when the store is opened.
  QString temporaryPath() const { return path_ + QStringLiteral(".saving"); }

  bool contains(const QString& section, const QString& name) const;
  std::optional<Kind> kind(const QString& section, const QString& name) const;

  // The stored text, or nothing when absent or not a text.
  std::optional<QString> text(const QString& section, const QString& name) const;
  // The stored integer, or nothing when absent or not an integer.
  std::optional<qint32> integer(const QString& section, const QString& name) const;

  // A stored value as its JSON text (for messages about a value of the wrong kind).
  QString jsonText(const QString& section, const QString& name) const;

  QString readText(const QString& section, const QString& name, const QString& def) const;
  qint32 readInteger(const QString& section, const QString& name, qint32 def) const;

  // The names and kinds of every value of a section, in the store's order.
  QList<Entry> entries(const QString& section) const;

  // Writes one value. Inside a batch the write is kept until commit() and cannot fail;
  // otherwise it is on disk when the call returns, or the failure says why the file could
  // not be written (and nothing of it was).
  Status writeText(const QString& section, const QString& name, const QString& value);
  Status writeInteger(const QString& section, const QString& name, qint32 value);
  // The value taken out of the section (nothing when it has none).
  Status remove(const QString& section, const QString& name);

  // Groups many writes into one replacement of the file; every beginBatch() is followed by
  // commit() on the same thread. The commit's failure is the batch's: none of its values
  // was written.
  void beginBatch();
  Status commit();

 private:
  Status write(const QString& section, const QString& name, const QJsonValue& value);
  Status flush();

  mutable std::recursive_mutex mutex_;
  QString path_;
  QJsonObject root_;
  // Section -> name -> value written inside the current batch: kept apart from the
  // sections so that each write costs the same however many came before it.
  std::map<QString, std::map<QString, QJsonValue>> pending_;
  bool inBatch_ = false;
  bool damaged_ = false;
  bool unreadable_ = false;
  std::optional<Failure> readFailure_;  // what the last read found wrong
  // The bytes root_ (or the failure) was read from, while root_ is still just that: a read
  // of the same bytes again (every load and every write reads the file first) keeps what
  // it found instead of parsing it once more.
  std::optional<QByteArray> readBytes_;
};
