/*
 * Builds each test's own environment under a temporary root that is removed when the test ends.
 * The root holds a work folder for the station's files, a settings store at a fixed path and an
 * event log driven by the manual clock; the scripted UI writes to the same log. Relative file
 * names resolve against the work folder.
 */
#include "support/testenv.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>

TestEnv::TestEnv() {
  root.setAutoRemove(true);
  QDir(root.path()).mkpath(QStringLiteral("work"));
  workDir = QDir(root.filePath(QStringLiteral("work")));
  store = std::make_unique<SettingsStore>(settingsPath());
  log = std::make_unique<EventLog>(workDir, clock);
  // The UI gets the log only after the log exists, so that the UI's messages land in the same file
  // the tests read.
  ui.setEventLog(log.get());
}

QString TestEnv::settingsPath() const {
  return root.filePath(QStringLiteral("config/Corvane elettronica snc/settings.json"));
}

QByteArray TestEnv::readFile(const QString& name) const {
  // Absolute names are used as given; any other name is taken inside workDir.
  QFile f(QFileInfo(name).isAbsolute() ? name : path(name));
  // A missing or unreadable file reads as an empty array, so a content check fails instead of
  // erroring.
  if (!f.open(QIODevice::ReadOnly)) return {};
  return f.readAll();
}

void TestEnv::writeFile(const QString& name, const QByteArray& bytes) const {
  QFile f(QFileInfo(name).isAbsolute() ? name : path(name));
  // Parent folders are made first, since the settings folder does not exist until the first write.
  QDir().mkpath(QFileInfo(f.fileName()).absolutePath());
  f.open(QIODevice::WriteOnly);
  f.write(bytes);
}

void TestEnv::writeSettings(const QByteArray& json) {
  writeFile(settingsPath(), json);
  // A file a test damages on purpose reads as empty; the tests look at what the store says.
  (void)store->reload();
}

void TestEnv::noDevices(std::initializer_list<int> ports) {
  EXPECT_TRUE(store->writeText(QStringLiteral("morvel"), QStringLiteral("porta_scarti"), QStringLiteral("0")));
  // Each port n is mapped in the "ports" group to a no-device-COMn path in the work folder, which
  // is never created.
  for (int n : ports)
    EXPECT_TRUE(
        store->writeText(QStringLiteral("ports"), QStringLiteral("COM%1").arg(n), path(QStringLiteral("no-device-COM%1").arg(n))));
}

// A failed step fails the test and returns false. A step that succeeded returns the flag it
// carries.
bool found(const Result<bool>& step) {
  EXPECT_TRUE(step.ok()) << step.error().toStdString();
  return step.ok() && *step;
}

void step(const Result<bool>& result) { EXPECT_TRUE(result.ok()) << result.error().toStdString(); }
