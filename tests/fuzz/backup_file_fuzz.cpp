// The installer's backup file "morvelinst" as it comes from a USB stick: either every line it
// holds in its layout is restored into the store, or (a value its key cannot take) none is;
// nothing else is, and no value of another section is touched.
#include <QFile>

#include "config/settingsstore.h"
#include "export/backup.h"
#include "fuzzsupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray text = fuzz::bytes(data, size);
  const QString path = fuzz::scratch().filePath(QStringLiteral("backup-settings.json"));
  // A store holding a value of another section, as the store itself writes it.
  fuzz::writeFile(path, "{\n    \"ports\": {\n        \"COM1\": \"/dev/ttyUSB0\"\n    }\n}\n");
  SettingsStore store(path);
  if (store.fileState().failed()) fuzz::fail("store read", store.fileState().failure().text);

  const Result<int> restored = ConfigBackup::restoreText(store, text);
  FUZZ_CHECK(store.readText(QStringLiteral("ports"), QStringLiteral("COM1"), {}) == QStringLiteral("/dev/ttyUSB0"),
             QStringLiteral("another section kept"));
  if (restored.failed()) {
    // A backup holding a value its key cannot take is refused whole: nothing was written.
    FUZZ_CHECK(store.entries(QStringLiteral("morvel")).isEmpty(), restored.failure().text);
    return 0;
  }
  FUZZ_CHECK(*restored >= 0 && *restored <= text.count('\n') + 1, QString::number(*restored));

  // What was restored is stored, and its backup restores the same values again.
  SettingsStore again(path);
  FUZZ_CHECK(!again.fileState().failed(), QString());
  const Result<ConfigBackup::Text> backup = ConfigBackup::backupText(again);
  if (backup.ok()) {
    const QString copyPath = fuzz::scratch().filePath(QStringLiteral("backup-copy.json"));
    QFile::remove(copyPath);
    SettingsStore copy(copyPath);
    const Result<int> second = ConfigBackup::restoreText(copy, backup->bytes);
    FUZZ_CHECK(second.ok(), QString());
    // Each value with its kind: a text as text, an integer as its number. Compared value by
    // value; the two sections are shown only when they differ.
    const QString morvel = QStringLiteral("morvel");
    const QList<SettingsStore::Entry> want = again.entries(morvel), got = copy.entries(morvel);
    bool same = want.size() == got.size();
    for (qsizetype i = 0; same && i < want.size(); ++i) {
      const SettingsStore::Entry &w = want[i], &g = got[i];
      same = w.name == g.name && w.kind == g.kind &&
             (w.kind == SettingsStore::Kind::Text      ? again.text(morvel, w.name) == copy.text(morvel, g.name)
              : w.kind == SettingsStore::Kind::Integer ? again.integer(morvel, w.name) == copy.integer(morvel, g.name)
                                                       : again.jsonText(morvel, w.name) == copy.jsonText(morvel, g.name));
    }
    if (!same) {
      const auto section = [&morvel](const SettingsStore& s) {
        QStringList shown;
        for (const SettingsStore::Entry& e : s.entries(morvel))
          shown << e.name + QLatin1Char('=') + QString::number(static_cast<int>(e.kind)) + QLatin1Char(':') + s.jsonText(morvel, e.name);
        return shown.join(QLatin1Char('\n'));
      };
      fuzz::fail("a backup restores the values it was made from", section(again) + QStringLiteral("\n---\n") + section(copy));
    }
  }
  return 0;
}
