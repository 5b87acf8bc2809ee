#include "config/settingsstore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <algorithm>
#include <cerrno>
#include <sys/stat.h>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>
#include <limits>

#include "base/rawfile.h"

namespace {

bool isInteger(const QJsonValue& v) {
  if (!v.isDouble()) return false;
  const double d = v.toDouble();
  return std::floor(d) == d && d >= std::numeric_limits<qint32>::min() &&
         d <= std::numeric_limits<qint32>::max();
}

// A sentence of the store's, in the operator's language and in the station's own.
Words say(const char* text) { return Words::of("SettingsStore", text); }

// The object as a parse gave it, rebuilt key by key (the sections' objects too). An object
// read by QJsonDocument keeps names beyond ASCII in an order its own look-up does not
// follow: such a value is listed but cannot be found by its name. Inserted one by one, every
// name is found again.
QJsonObject rebuilt(const QJsonObject& parsed) {
  QJsonObject out;
  for (auto it = parsed.begin(); it != parsed.end(); ++it)
    out.insert(it.key(), it.value().isObject() ? QJsonValue(rebuilt(it.value().toObject())) : it.value());
  return out;
}

}  // namespace

QString SettingsStore::defaultPath() {
  QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
  if (base.isEmpty() || !QDir::isAbsolutePath(base)) base = QDir::homePath() + "/.config";
  return QDir(base).filePath(QString::fromLatin1(kRoot) + "/settings.json");
}

SettingsStore::SettingsStore(QString path) : path_(std::move(path)) {
  // A save killed between writing its temporary file and replacing the store left the
  // temporary file; the store itself is whole (the old or the new one).
  (void)::unlink(QFile::encodeName(temporaryPath()).constData());
  // What the read found is kept for fileState().
  (void)reload();
}

Status SettingsStore::reload() {
  const std::lock_guard<std::recursive_mutex> lock(mutex_);
  int error = 0;
  std::optional<QByteArray> bytes = rawfile::readWhole(path_, error);
  if (bytes && readBytes_ && *bytes == *readBytes_) return readFailure_ ? Status(*readFailure_) : Status();
  root_ = QJsonObject();
  damaged_ = false;
  unreadable_ = false;
  readFailure_.reset();
  readBytes_.reset();
  if (!bytes && error == ENOENT) return {};
  if (!bytes) {
    readFailure_ = Failure(say(QT_TRANSLATE_NOOP("SettingsStore", "Impossibile leggere il file delle impostazioni %1: %2"))
                               .arg(path_, QString::fromLocal8Bit(std::strerror(error))));
    unreadable_ = true;
    return *readFailure_;
  }
  QJsonParseError parse{};
  const QJsonDocument doc = QJsonDocument::fromJson(*bytes, &parse);
  readBytes_ = std::move(bytes);
  if (parse.error != QJsonParseError::NoError || !doc.isObject()) {
    readFailure_ = Failure(say(QT_TRANSLATE_NOOP("SettingsStore", "Il file delle impostazioni %1 non è valido: %2"))
                               .arg(path_, parse.error != QJsonParseError::NoError
                                               ? Words::given(parse.errorString())
                                               : say(QT_TRANSLATE_NOOP("SettingsStore", "non contiene un oggetto"))));
    damaged_ = true;
    return *readFailure_;
  }
  // Only a name written in bytes beyond ASCII leaves the parsed object unable to find it
  // (a name written with escapes is found): only then is it rebuilt name by name.
  const bool plainNames = std::none_of(readBytes_->cbegin(), readBytes_->cend(), [](char c) { return (c & 0x80) != 0; });
  root_ = plainNames ? doc.object() : rebuilt(doc.object());
  return {};
}

Status SettingsStore::fileState() const {
  const std::lock_guard<std::recursive_mutex> lock(mutex_);
  return readFailure_ ? Status(*readFailure_) : Status();
}

bool SettingsStore::contains(const QString& section, const QString& name) const {
  const std::lock_guard<std::recursive_mutex> lock(mutex_);
  return root_.value(section).toObject().contains(name);
}

std::optional<SettingsStore::Kind> SettingsStore::kind(const QString& section,
                                                       const QString& name) const {
  const std::lock_guard<std::recursive_mutex> lock(mutex_);
  const QJsonObject s = root_.value(section).toObject();
  if (!s.contains(name)) return std::nullopt;
  const QJsonValue v = s.value(name);
  if (v.isString()) return Kind::Text;
  if (isInteger(v)) return Kind::Integer;
  return Kind::Other;
}

std::optional<QString> SettingsStore::text(const QString& section, const QString& name) const {
  const std::lock_guard<std::recursive_mutex> lock(mutex_);
  const QJsonValue v = root_.value(section).toObject().value(name);
  if (!v.isString()) return std::nullopt;
  return v.toString();
}

std::optional<qint32> SettingsStore::integer(const QString& section, const QString& name) const {
  const std::lock_guard<std::recursive_mutex> lock(mutex_);
  const QJsonValue v = root_.value(section).toObject().value(name);
  if (!isInteger(v)) return std::nullopt;
  return static_cast<qint32>(v.toDouble());
}

QString SettingsStore::jsonText(const QString& section, const QString& name) const {
  const std::lock_guard<std::recursive_mutex> lock(mutex_);
  QJsonArray wrapper{root_.value(section).toObject().value(name)};
  QByteArray json = QJsonDocument(wrapper).toJson(QJsonDocument::Compact);
  return QString::fromUtf8(json.mid(1, json.size() - 2));
}

QString SettingsStore::readText(const QString& section, const QString& name,
                                const QString& def) const {
  return text(section, name).value_or(def);
}

qint32 SettingsStore::readInteger(const QString& section, const QString& name, qint32 def) const {
  return integer(section, name).value_or(def);
}

QList<SettingsStore::Entry> SettingsStore::entries(const QString& section) const {
  const std::lock_guard<std::recursive_mutex> lock(mutex_);
  QList<Entry> result;
  const QJsonObject s = root_.value(section).toObject();
  for (auto it = s.begin(); it != s.end(); ++it) {
    const QJsonValue v = it.value();
    result.append({it.key(), v.isString() ? Kind::Text : isInteger(v) ? Kind::Integer
                                                                       : Kind::Other});
  }
  return result;
}

Status SettingsStore::writeText(const QString& section, const QString& name, const QString& value) {
  return write(section, name, QJsonValue(value));
}

Status SettingsStore::writeInteger(const QString& section, const QString& name, qint32 value) {
  return write(section, name, QJsonValue(static_cast<double>(value)));
}

Status SettingsStore::remove(const QString& section, const QString& name) {
  // An undefined value takes the name out of the section when the store is merged.
  return write(section, name, QJsonValue(QJsonValue::Undefined));
}

Status SettingsStore::write(const QString& section, const QString& name, const QJsonValue& value) {
  const std::lock_guard<std::recursive_mutex> lock(mutex_);
  pending_[section][name] = value;
  if (inBatch_) return {};
  return flush();
}

void SettingsStore::beginBatch() {
  // Held until commit(): the other thread waits for the whole batch.
  mutex_.lock();
  inBatch_ = true;
}

Status SettingsStore::commit() {
  const std::lock_guard<std::recursive_mutex> lock(mutex_);
  const bool batch = inBatch_;
  inBatch_ = false;
  Status written = flush();
  if (batch) mutex_.unlock();  // the batch's own hold
  return written;
}

Status SettingsStore::flush() {
  if (pending_.empty()) return {};
  // Read the file again so that values written by another program since our last read
  // (the simulator's port map, an installer's edit) are not lost. What the read found is
  // acted on below: an unreadable file refuses the write, a damaged one is set aside.
  const Status read = reload();
  if (unreadable_) {
    // Writing now would replace values we cannot see.
    pending_.clear();
    return Status::fail(say(QT_TRANSLATE_NOOP("SettingsStore", "Il file delle impostazioni %1 non è leggibile: nessun valore è stato scritto")).arg(path_),
                        read.failed() ? read.failure().loggedText() : QString());
  }
  if (damaged_ && QFileInfo::exists(path_)) {
    const QString aside = path_ + ".damaged";
    QFile::remove(aside);
    if (!QFile::rename(path_, aside)) {
      pending_.clear();
      return Status::fail(say(QT_TRANSLATE_NOOP("SettingsStore", "Il file delle impostazioni %1 non è valido e non può essere messo da "
                             "parte; nessun valore è stato scritto"))
                              .arg(path_));
    }
    damaged_ = false;
  }
  // From here root_ is no longer what the file holds.
  readBytes_.reset();
  for (auto& [section, values] : pending_) {
    // The section and the new values merged in name order, then built in that order: each
    // value is added at the end of the section, so a batch of any size costs time in
    // proportion to it (a restore of a large backup), never a copy of the section for
    // every value.
    const QJsonObject before = root_.value(section).toObject();
    for (auto v = before.begin(); v != before.end(); ++v) values.emplace(v.key(), v.value());
    QJsonObject merged;
    for (const auto& [name, value] : values) merged.insert(name, value);
    root_.insert(section, merged);
  }
  pending_.clear();

  // Written beside the store, flushed to the disk, then put in its place in one step: a
  // reader sees the old store or the new one, never half of one.
  const QString temporary = temporaryPath();
  const QByteArray temporaryName = QFile::encodeName(temporary);
  const QByteArray bytes = QJsonDocument(root_).toJson(QJsonDocument::Indented);
  int fd = -1;
  const auto failed = [&](int error) {
    if (fd >= 0) ::close(fd);
    ::unlink(temporaryName.constData());
    // The store reads again as the file is: the values of this write are not in it.
    (void)reload();
    return Status::fail(say(QT_TRANSLATE_NOOP("SettingsStore", "Impossibile scrivere %1: %2"))
                            .arg(path_, QString::fromLocal8Bit(std::strerror(error))));
  };
  const auto create = [&] { return ::open(temporaryName.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666); };
  fd = create();
  if (fd < 0 && errno == ENOENT) {
    // The first write of a new station: the store's folder is made.
    QDir().mkpath(QFileInfo(path_).absolutePath());
    fd = create();
  }
  if (fd < 0) return failed(errno);
  // The new store keeps the permissions of the old one: a store closed to other users
  // (it may hold the archive's password) stays closed.
  struct stat old {};
  if (::stat(QFile::encodeName(path_).constData(), &old) == 0 && ::fchmod(fd, old.st_mode & 07777) != 0) return failed(errno);
  if (const int error = rawfile::writeAll(fd, bytes)) return failed(error);
  if (::fsync(fd) != 0) return failed(errno);
  const int closed = ::close(fd);
  fd = -1;
  if (closed != 0) return failed(errno);
  if (::rename(temporaryName.constData(), QFile::encodeName(path_).constData()) != 0) return failed(errno);
  // The new name on the disk as well: a power cut after the save finds the new store.
  (void)rawfile::syncFolder(QFileInfo(path_).absolutePath());
  return {};
}
