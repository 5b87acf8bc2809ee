/*
 * Exercises the settings store against a real file in a per-test folder from TestEnv. Values
 * written under a section and name are read back with the kind they were written with, by the same
 * store or by a fresh one on the same path. The tests also fix how the store treats the file
 * itself: reads never create it, and each write reads the file again so another writer's changes
 * survive. A damaged file is moved aside, a file that cannot be read is never replaced, and a
 * batch is saved once on commit. A reader on another thread never sees a half-written save.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "support/testenv.h"

TEST(SettingsStore, ValuesKeepTheirKindAcrossARoundTrip) {
  TestEnv env;
  // Before any write the file does not exist, so the name is absent and readText falls back to the
  // default it is given, "1" here.
  EXPECT_FALSE(env.store->contains(QStringLiteral("morvel"), QStringLiteral("porta_com")));
  EXPECT_EQ(env.store->readText(QStringLiteral("morvel"), QStringLiteral("porta_com"), QStringLiteral("1")),
            QStringLiteral("1"));
  EXPECT_FALSE(QFileInfo::exists(env.settingsPath())) << "reading never creates the store";

  ASSERT_TRUE(env.store->writeText(QStringLiteral("morvel"), QStringLiteral("porta_com"), QStringLiteral("3")));
  ASSERT_TRUE(env.store->writeInteger(QStringLiteral("morvel"), QStringLiteral("ncopie"), 2));
  ASSERT_TRUE(env.store->writeText(QStringLiteral("ports"), QStringLiteral("COM3"), QStringLiteral("/dev/ttyUSB0")));

  // A second store on the same path knows only what the first one saved, so these checks show what
  // reached the file, not what sits in the first store's memory.
  SettingsStore again(env.settingsPath());
  EXPECT_EQ(again.kind(QStringLiteral("morvel"), QStringLiteral("porta_com")), SettingsStore::Kind::Text);
  EXPECT_EQ(again.kind(QStringLiteral("morvel"), QStringLiteral("ncopie")), SettingsStore::Kind::Integer);
  EXPECT_EQ(again.text(QStringLiteral("morvel"), QStringLiteral("porta_com")), QStringLiteral("3"));
  EXPECT_EQ(again.integer(QStringLiteral("morvel"), QStringLiteral("ncopie")), 2);
  // A value stored as an integer gives no text: text() does not convert between kinds, it returns
  // an empty optional.
  EXPECT_FALSE(again.text(QStringLiteral("morvel"), QStringLiteral("ncopie")).has_value());
  EXPECT_EQ(again.readText(QStringLiteral("ports"), QStringLiteral("COM3"), {}), QStringLiteral("/dev/ttyUSB0"));
  // Only porta_com and ncopie were written to this section; the COM3 entry lives in the ports
  // section and is not counted.
  EXPECT_EQ(again.entries(QStringLiteral("morvel")).size(), 2);
}

TEST(SettingsStore, AWriteKeepsWhatAnotherProgramWroteMeanwhile) {
  TestEnv env;
  // Two stores on one file stand for two programs; env.store must read the file again before its
  // write, or the COM9 entry saved by other would be lost.
  SettingsStore other(env.settingsPath());
  ASSERT_TRUE(other.writeText(QStringLiteral("ports"), QStringLiteral("COM9"), QStringLiteral("/dev/pts/4")));
  ASSERT_TRUE(env.store->writeText(QStringLiteral("morvel"), QStringLiteral("numlinee"), QStringLiteral("4")));
  SettingsStore check(env.settingsPath());
  EXPECT_EQ(check.readText(QStringLiteral("ports"), QStringLiteral("COM9"), {}), QStringLiteral("/dev/pts/4"));
  EXPECT_EQ(check.readText(QStringLiteral("morvel"), QStringLiteral("numlinee"), {}), QStringLiteral("4"));
}

TEST(SettingsStore, ADamagedFileIsSetAsideNotOverwritten) {
  TestEnv env;
  // The JSON stops in the middle of an object, so the file cannot be parsed.
  env.writeSettings("{ \"morvel\": { \"porta_com\": \"2\", ");
  EXPECT_FALSE(env.store->fileState()) << "the damaged file is told";
  EXPECT_EQ(env.store->readText(QStringLiteral("morvel"), QStringLiteral("porta_com"), QStringLiteral("1")),
            QStringLiteral("1"));
  // The write succeeds on a damaged file: the damaged bytes are first kept byte for byte under the
  // .damaged suffix, then the new file holds only what was written since.
  ASSERT_TRUE(env.store->writeText(QStringLiteral("morvel"), QStringLiteral("numlinee"), QStringLiteral("3")));
  EXPECT_EQ(env.readFile(env.settingsPath() + ".damaged"), QByteArray("{ \"morvel\": { \"porta_com\": \"2\", "));
  SettingsStore check(env.settingsPath());
  EXPECT_TRUE(check.fileState()) << check.fileState().error().toStdString();
  EXPECT_EQ(check.readText(QStringLiteral("morvel"), QStringLiteral("numlinee"), {}), QStringLiteral("3"));
}

TEST(SettingsStore, ABatchIsWrittenOnceOnCommit) {
  TestEnv env;
  env.store->beginBatch();
  EXPECT_TRUE(env.store->writeText(QStringLiteral("morvel"), QStringLiteral("a"), QStringLiteral("1")));
  EXPECT_TRUE(env.store->writeInteger(QStringLiteral("morvel"), QStringLiteral("b"), 2));
  // Inside a batch, writes report success but change only memory; the file appears at commit.
  EXPECT_FALSE(QFileInfo::exists(env.settingsPath()));
  ASSERT_TRUE(env.store->commit());
  SettingsStore check(env.settingsPath());
  EXPECT_EQ(check.entries(QStringLiteral("morvel")).size(), 2);
}

TEST(SettingsStore, AFileThatCannotBeReadIsReportedAndNeverReplaced) {
  TestEnv env;
  // A store in the way that cannot be read, also by root: a folder under its name.
  QDir().mkpath(env.settingsPath());
  // reload reports the failure, and the same error then stays available through fileState.
  const Status read = env.store->reload();
  EXPECT_TRUE(env.store->unreadable());
  EXPECT_TRUE(read.error().startsWith(QStringLiteral("Impossibile leggere il file delle impostazioni "))) << read.error().toStdString();
  EXPECT_EQ(env.store->fileState().error(), read.error());
  // Writing over a file the store could not read would throw away whatever it holds, so the write
  // is refused and the reason for the failed read travels as its cause.
  const Status written = env.store->writeText(QStringLiteral("morvel"), QStringLiteral("numlinee"), QStringLiteral("3"));
  EXPECT_EQ(written.error(),
            QStringLiteral("Il file delle impostazioni %1 non è leggibile: nessun valore è stato scritto").arg(env.settingsPath()));
  EXPECT_EQ(written.failure().cause, read.error()) << "the cause is why the file could not be read";
  EXPECT_TRUE(QFileInfo(env.settingsPath()).isDir()) << "neither renamed nor replaced";
  EXPECT_FALSE(QFileInfo::exists(env.settingsPath() + ".damaged"));
}

TEST(SettingsStore, ASaveThatCannotWriteSaysSoAndALeftoverTemporaryFileGoes) {
  TestEnv env;
  ASSERT_TRUE(env.store->writeText(QStringLiteral("morvel"), QStringLiteral("numlinee"), QStringLiteral("2")));
  // A save killed after writing its temporary file left it behind.
  env.writeFile(env.store->temporaryPath(), "{ half");
  // Opening a store removes a leftover temporary file, here one holding the broken text "{ half",
  // and still reads the last complete save, value "2".
  SettingsStore next(env.settingsPath());
  EXPECT_FALSE(QFileInfo::exists(next.temporaryPath()));
  EXPECT_EQ(next.readText(QStringLiteral("morvel"), QStringLiteral("numlinee"), {}), QStringLiteral("2"));

  // The temporary file cannot be made (a folder in its way): the store stays as it was.
  QDir().mkpath(next.temporaryPath());
  // With a folder at the temporary path the save cannot begin, so the error names the settings
  // file and the real file keeps "2" rather than "4".
  const Status written = next.writeText(QStringLiteral("morvel"), QStringLiteral("numlinee"), QStringLiteral("4"));
  EXPECT_TRUE(written.error().startsWith(QStringLiteral("Impossibile scrivere %1: ").arg(env.settingsPath())))
      << written.error().toStdString();
  QDir().rmdir(next.temporaryPath());
  EXPECT_EQ(SettingsStore(env.settingsPath()).readText(QStringLiteral("morvel"), QStringLiteral("numlinee"), {}),
            QStringLiteral("2"));
}

TEST(SettingsStore, AReaderOnAnotherThreadNeverSeesTheStoreHalfWritten) {
  // The board's worker reads the export folder during a close while the window's thread
  // saves the installation in one batch, which reads the file again before replacing it.
  TestEnv env;
  SettingsStore& store = *env.store;
  ASSERT_TRUE(store.writeText(QStringLiteral("morvel"), QStringLiteral("direxp"), QStringLiteral("c:\\camp")));
  std::atomic<bool> done{false};
  std::atomic<int> wrong{0}, reads{0};
  // The reader uses the same store object with no lock of its own; any read that gives something
  // other than the value written before the loop counts as wrong, an empty string included.
  std::thread reader([&] {
    while (!done.load()) {
      if (store.readText(QStringLiteral("morvel"), QStringLiteral("direxp"), QString()) != QLatin1String("c:\\camp"))
        ++wrong;
      ++reads;
    }
  });
  // 40 batches of 20 integer writes make 800 writes and 40 commits, each commit replacing the file
  // while the reader keeps reading.
  for (int i = 0; i < 40; ++i) {
    store.beginBatch();
    for (int k = 0; k < 20; ++k)
      EXPECT_TRUE(store.writeInteger(QStringLiteral("morvel"), QStringLiteral("uscita%1").arg(k + 1), i));
    EXPECT_TRUE(store.commit());
  }
  done = true;
  reader.join();
  // reads must be above zero, so the test cannot pass without the reader having run.
  EXPECT_GT(reads.load(), 0);
  EXPECT_EQ(wrong.load(), 0) << "of " << reads.load() << " reads";
}

TEST(SettingsStore, EveryValueOfTheFileIsFoundByItsNameWhateverItsCharacters) {
  // Names beyond ASCII among others, as another program or an old backup may have left
  // them: a value that is listed is found by its name, with its kind.
  TestEnv env;
  // A name with characters beyond ASCII among ASCII letters and brackets; its value is an integer,
  // while every plain name holds text.
  const QString odd = QString::fromLatin1("limpercq2)\xc3\xcf\xf2\xf0Integer(limpercq3");
  QJsonObject section;
  for (const char* name : {"limpercq2", "limpercq3", "limpercq4", "apermagn", "zeta"})
    section.insert(QString::fromLatin1(name), QString::fromLatin1(name));
  section.insert(odd, 5);
  section.insert(QString::fromUtf8("velocità"), QStringLiteral("lenta"));
  env.writeSettings(QJsonDocument(QJsonObject{{QStringLiteral("morvel"), section}}).toJson());
  ASSERT_TRUE(env.store->fileState());
  const QList<SettingsStore::Entry> entries = env.store->entries(QStringLiteral("morvel"));
  // Seven entries: the five ASCII names, the odd name and velocità.
  ASSERT_EQ(entries.size(), section.size());
  for (const SettingsStore::Entry& e : entries) {
    // Each listed name must be found again by kind and by contains, so a name the store lists but
    // cannot look up fails here.
    EXPECT_EQ(env.store->kind(QStringLiteral("morvel"), e.name), e.kind) << e.name.toStdString();
    EXPECT_TRUE(env.store->contains(QStringLiteral("morvel"), e.name)) << e.name.toStdString();
  }
  EXPECT_EQ(env.store->integer(QStringLiteral("morvel"), odd), 5);
  EXPECT_EQ(env.store->text(QStringLiteral("morvel"), QString::fromUtf8("velocità")), QStringLiteral("lenta"));

  // The same file with every character beyond ASCII written as an escape: plain ASCII bytes,
  // the same names.
  QString escaped;
  for (const QChar c : QString::fromUtf8(QJsonDocument(QJsonObject{{QStringLiteral("morvel"), section}}).toJson()))
    escaped += c.unicode() < 0x80 ? QString(c) : QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
  // toLatin1 loses nothing here, since every character left is below 0x80.
  env.writeSettings(escaped.toLatin1());
  ASSERT_TRUE(env.store->reload());
  for (const SettingsStore::Entry& e : env.store->entries(QStringLiteral("morvel")))
    EXPECT_TRUE(env.store->contains(QStringLiteral("morvel"), e.name)) << e.name.toStdString();
  EXPECT_EQ(env.store->integer(QStringLiteral("morvel"), odd), 5);
  EXPECT_EQ(env.store->text(QStringLiteral("morvel"), QString::fromUtf8("velocità")), QStringLiteral("lenta"));
}
