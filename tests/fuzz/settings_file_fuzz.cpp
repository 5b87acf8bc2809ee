// The settings file as another program or a damaged disk may leave it. The store either
// loads the file whole or refuses it whole (and then holds nothing of it); the machine
// configuration loads from whatever it holds; and the next write loses no stored value: a
// refused file is set aside byte for byte, a loaded one keeps every value it had.
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include "config/configuration.h"
#include "config/settingsstore.h"
#include "fuzzsupport.h"

namespace {

const QString kSection = QStringLiteral("fuzz");

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QDir& dir = fuzz::scratch();
  const QString path = dir.filePath(QStringLiteral("settings.json"));
  const QByteArray original = fuzz::bytes(data, size);
  QFile::remove(path + QStringLiteral(".damaged"));
  fuzz::writeFile(path, original);

  SettingsStore store(path);
  const bool loaded = !store.fileState().failed();
  QJsonParseError error{};
  const QJsonDocument doc = QJsonDocument::fromJson(original, &error);
  const bool valid = error.error == QJsonParseError::NoError && doc.isObject();
  FUZZ_CHECK(loaded == valid, store.fileState().failed() ? store.fileState().failure().text : QString());
  const QJsonObject root = valid ? doc.object() : QJsonObject();

  // Loaded whole: every value of every section is there, with its kind; refused whole:
  // nothing of the file is.
  for (auto s = root.begin(); s != root.end(); ++s) {
    const QJsonObject values = s.value().toObject();
    const QList<SettingsStore::Entry> entries = store.entries(s.key());
    FUZZ_CHECK(entries.size() == values.size(), s.key());
    for (const SettingsStore::Entry& e : entries) {
      FUZZ_CHECK(values.contains(e.name), e.name);
      FUZZ_CHECK(store.kind(s.key(), e.name) == e.kind, e.name);
      if (e.kind == SettingsStore::Kind::Text) FUZZ_CHECK(store.text(s.key(), e.name) == values.value(e.name).toString(), e.name);
      if (e.kind == SettingsStore::Kind::Integer) FUZZ_CHECK(store.integer(s.key(), e.name).has_value(), e.name);
      // A value of another kind is told in messages by its JSON text.
      if (e.kind == SettingsStore::Kind::Other) {
        FUZZ_CHECK(!store.integer(s.key(), e.name) && !store.text(s.key(), e.name), e.name);
        (void)store.jsonText(s.key(), e.name);
      }
    }
  }
  if (!loaded)
    for (const char* section : {"morvel", "sarnel", "ports", "databases", "custom"})
      FUZZ_CHECK(store.entries(QString::fromLatin1(section)).isEmpty(), QString::fromLatin1(section));

  // The station's configuration from whatever the store holds.
  Configuration configuration(store, dir);
  const Status load = configuration.LoadConfiguration();
  if (load.failed()) FUZZ_CHECK(!load.failure().text.isEmpty(), QString());
  (void)configuration.configurationLine();

  // The next write keeps what was stored.
  const Status written = store.writeText(kSection, QStringLiteral("x"), QStringLiteral("1"));
  FUZZ_CHECK(!written.failed(), written.failed() ? written.failure().text : QString());
  SettingsStore after(path);
  FUZZ_CHECK(!after.fileState().failed(), QString());
  FUZZ_CHECK(after.text(kSection, QStringLiteral("x")) == QStringLiteral("1"), QString());
  if (!valid) {
    FUZZ_CHECK(fuzz::readFile(path + QStringLiteral(".damaged")) == original, QStringLiteral("the damaged file set aside whole"));
  } else {
    const QJsonObject now = QJsonDocument::fromJson(fuzz::readFile(path)).object();
    for (auto s = root.begin(); s != root.end(); ++s) {
      if (s.key() == kSection || !s.value().isObject()) continue;
      FUZZ_CHECK(now.value(s.key()) == s.value(), QStringLiteral("section %1 kept").arg(s.key()));
    }
  }
  return 0;
}
