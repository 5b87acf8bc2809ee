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

// A first start: the SQLite archive the settings name is offered to be made, once asked.
TEST(FirstStart, AMissingArchiveIsMadeWhenTheOperatorSaysYesAndOnlyThen) {
  TestEnv env;
  const TDatabase::Target target = TDatabase::resolve(*env.store, QDir(env.path(QStringLiteral("dati"))));
  const QString file = env.path(QStringLiteral("dati/tavikdata.sqlite"));
  ASSERT_EQ(target.file, file);
  const QString question = QStringLiteral("L'archivio %1 non esiste. Crearlo ora, vuoto?\n\nNo: la stazione parte senza archivio "
                                          "(le bolle non si archiviano finché l'archivio non c'è).")
                               .arg(file);

  env.ui.expectMessage(question, ModalUi::Answer::No);
  EXPECT_EQ(station::offerArchive(target, env.ui, *env.log), false);
  EXPECT_FALSE(QFileInfo::exists(file)) << "nothing made without the operator's yes";

  env.ui.expectMessage(question, ModalUi::Answer::Yes);
  EXPECT_EQ(station::offerArchive(target, env.ui, *env.log), true);
  EXPECT_TRUE(env.ui.allAnswersTaken());
  TDatabase made(target);
  ASSERT_TRUE(made.Connect());
  EXPECT_EQ(made.tableExists(QStringLiteral("bolle")), true) << "the archive's tables, in a folder made for it";
  made.Disconnect();
  EXPECT_TRUE(QString::fromUtf8(env.readFile(QStringLiteral("morvel.log"))).contains(QStringLiteral("archivio creato: ") + file));

  // Made or not the station's to make: nothing asked.
  EXPECT_EQ(station::offerArchive(target, env.ui, *env.log), true);
  TDatabase::Target server = TDatabase::parse(QStringLiteral("postgresql://server:5432/tavikdata"), env.workDir);
  EXPECT_EQ(station::offerArchive(server, env.ui, *env.log), true);
  EXPECT_EQ(env.ui.shown().size(), 2);

  // A folder that cannot be made (a file stands in its place) is told with its path.
  env.writeFile(QStringLiteral("campo"), "x");
  const TDatabase::Target blocked = TDatabase::parse(QStringLiteral("sqlite:campo/tavikdata.sqlite"), env.workDir);
  env.ui.queueAnswer(ModalUi::Answer::Yes);
  const Result<bool> refused = station::offerArchive(blocked, env.ui, *env.log);
  ASSERT_TRUE(refused.failed());
  EXPECT_EQ(refused.error(), QStringLiteral("Impossibile creare la cartella %1").arg(env.path(QStringLiteral("campo"))));
}
