#include <gtest/gtest.h>

#include <QFileInfo>

#include "app/station.h"
#include "support/testenv.h"

TEST(StationOptions, OnlyAnExactFirstMinusOSelectsTheOldBoard) {
  struct Case { QStringList args; bool old; bool unattended; };
  const Case cases[] = {
      {{QStringLiteral("-o")}, true, false},
      {{QStringLiteral("-o"), QStringLiteral("--unattended")}, true, true},
      {{QStringLiteral("-O")}, false, false},
      {{QStringLiteral("-o2")}, false, false},
      {{QStringLiteral("--unattended"), QStringLiteral("-o")}, false, true},
      {{}, false, false},
  };
  for (const Case& c : cases) {
    const StationOptions o = StationOptions::parse(c.args);
    EXPECT_EQ(o.oldBoard, c.old) << c.args.join(' ').toStdString();
    EXPECT_EQ(o.unattended, c.unattended) << c.args.join(' ').toStdString();
  }
  EXPECT_EQ(StationOptions::parse({QStringLiteral("--bogus")}).unknown, QStringList{QStringLiteral("--bogus")});
}

// A first start: the station's own SQLite archive is offered to be made, once asked.
TEST(FirstStart, AMissingArchiveIsMadeWhenTheOperatorSaysYesAndOnlyThen) {
  TestEnv env;
  const QDir work(env.path(QStringLiteral("dati")));
  const TDatabase::Target target = TDatabase::resolve(*env.store, work);
  const QString file = env.path(QStringLiteral("dati/tavikdata.sqlite"));
  ASSERT_EQ(target.file, file);
  const auto question = [](const QString& path) {
    return QStringLiteral("L'archivio %1 non esiste. Crearlo ora, vuoto?\n\nNo: la stazione parte senza archivio "
                          "(le bolle non si archiviano finché l'archivio non c'è).")
        .arg(path);
  };

  env.ui.expectMessage(question(file), ModalUi::Answer::No);
  EXPECT_EQ(station::offerArchive(target, work, env.ui, *env.log), false);
  EXPECT_FALSE(QFileInfo::exists(file)) << "nothing made without the operator's yes";

  env.ui.expectMessage(question(file), ModalUi::Answer::Yes);
  EXPECT_EQ(station::offerArchive(target, work, env.ui, *env.log), true);
  EXPECT_TRUE(env.ui.allAnswersTaken());
  TDatabase made(target);
  ASSERT_TRUE(made.Connect());
  EXPECT_EQ(made.tableExists(QStringLiteral("bolle")), true) << "the archive's tables, in a folder made for it";
  made.Disconnect();
  EXPECT_TRUE(QString::fromUtf8(env.readFile(QStringLiteral("morvel.log"))).contains(QStringLiteral("archivio creato: ") + file));

  // Nothing asked of an archive that is there, of a server's, or of one the settings name
  // (a share not mounted yet is not given an empty archive of its own).
  EXPECT_EQ(station::offerArchive(target, work, env.ui, *env.log), true);
  const TDatabase::Target server = TDatabase::parse(QStringLiteral("postgresql://server:5432/tavikdata"), work);
  EXPECT_EQ(station::offerArchive(server, work, env.ui, *env.log), true);
  const TDatabase::Target named = TDatabase::parse(QStringLiteral("sqlite:/mnt/archivio/tavikdata.sqlite"), work);
  EXPECT_EQ(station::offerArchive(named, work, env.ui, *env.log), true);
  EXPECT_FALSE(QFileInfo::exists(QStringLiteral("/mnt/archivio")));
  EXPECT_EQ(env.ui.shown().size(), 2);

  // A working folder that cannot be made (a file stands in its place) is told with its path.
  env.writeFile(QStringLiteral("campo"), "x");
  const QDir blockedWork(env.path(QStringLiteral("campo/sub")));
  const TDatabase::Target blocked = TDatabase::resolve(*env.store, blockedWork);
  env.ui.queueAnswer(ModalUi::Answer::Yes);
  const Result<bool> refused = station::offerArchive(blocked, blockedWork, env.ui, *env.log);
  ASSERT_TRUE(refused.failed());
  EXPECT_EQ(refused.error(), QStringLiteral("Impossibile creare la cartella %1").arg(env.path(QStringLiteral("campo/sub"))));
}
