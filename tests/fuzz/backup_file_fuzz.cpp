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
  QFile::remove(path);
  SettingsStore store(path);
  if (!store.writeText(QStringLiteral("ports"), QStringLiteral("COM1"), QStringLiteral("/dev/ttyUSB0")))
    fuzz::fail("store written");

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
    const auto section = [](const SettingsStore& s) {
      QStringList shown;
      for (const SettingsStore::Entry& e : s.entries(QStringLiteral("morvel")))
        shown << e.name + QLatin1Char('=') + s.jsonText(QStringLiteral("morvel"), e.name);
      return shown;
    };
    FUZZ_CHECK(section(copy) == section(again), section(again).join(QLatin1Char('\n')) + QStringLiteral("\n---\n") +
                                                    section(copy).join(QLatin1Char('\n')));
  }
  return 0;
}
