/*
 * Tests the station start-up steps that work without the main window. These cover command-line
 * options, the offer to create a missing SQLite archive, the record of an archive used before, the
 * role statement that sets the archive login's password, and finding an archive left in the folder
 * an installation started from. Archive questions are answered through the environment's modal UI,
 * expected before the call that asks them. The login test reaches a real PostgreSQL server only
 * when the environment names one.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <unistd.h>

#include "app/station.h"
#include "config/settingsstore.h"
#include "support/testenv.h"

TEST(StationOptions, OnlyAnExactFirstMinusOSelectsTheOldBoard) {
  // Arguments in, and the two flags parse() is expected to set from them.
  struct Case { QStringList args; bool old; bool unattended; };
  // Only "-o" as the first argument selects the old board: "-O", "-o2" or "-o" after another
  // argument do not. "--unattended" is taken wherever it stands.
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
  // An argument not recognised is collected in unknown.
  EXPECT_EQ(StationOptions::parse({QStringLiteral("--bogus")}).unknown, QStringList{QStringLiteral("--bogus")});
}

// A first start: the station's own SQLite archive is offered to be made, once asked.
TEST(FirstStart, AMissingArchiveIsMadeWhenTheOperatorSaysYesAndOnlyThen) {
  TestEnv env;
  const QDir work(env.path(QStringLiteral("dati")));
  // With the default settings the archive resolves to tavikdata.sqlite in the working folder.
  const TDatabase::Target target = TDatabase::resolve(*env.store, work);
  const QString file = env.path(QStringLiteral("dati/tavikdata.sqlite"));
  ASSERT_EQ(target.file, file);
  // The question names the archive's full path.
  const auto question = [](const QString& path) {
    return QStringLiteral("L'archivio %1 non esiste. Crearlo ora, vuoto?\n\nNo: la stazione parte senza archivio "
                          "(le bolle non si archiviano finché l'archivio non c'è).")
        .arg(path);
  };

  env.ui.expectMessage(question(file), ModalUi::Answer::No);
  // No gives false and creates neither the file nor anything else.
  EXPECT_EQ(station::offerArchive(target, work, env.ui, *env.log), false);
  EXPECT_FALSE(QFileInfo::exists(file)) << "nothing made without the operator's yes";

  env.ui.expectMessage(question(file), ModalUi::Answer::Yes);
  // Yes gives true, creates the archive with its tables and writes the path to the log.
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
  // The folder of a named SQLite path is not created.
  EXPECT_FALSE(QFileInfo::exists(QStringLiteral("/mnt/archivio")));
  // Only the two questions answered above were shown over all these calls.
  EXPECT_EQ(env.ui.shown().size(), 2);

  // A working folder that cannot be made (a file stands in its place) is told with its path.
  env.writeFile(QStringLiteral("campo"), "x");
  const QDir blockedWork(env.path(QStringLiteral("campo/sub")));
  const TDatabase::Target blocked = TDatabase::resolve(*env.store, blockedWork);
  // The answer is queued without its text; the question is answered Yes, but the folder cannot be
  // made, so the result is a failure whose error names the folder.
  env.ui.queueAnswer(ModalUi::Answer::Yes);
  const Result<bool> refused = station::offerArchive(blocked, blockedWork, env.ui, *env.log);
  ASSERT_TRUE(refused.failed());
  EXPECT_EQ(refused.error(), QStringLiteral("Impossibile creare la cartella %1").arg(env.path(QStringLiteral("campo/sub"))));
}

TEST(FirstStart, AnArchiveTheStationUsedBeforeIsToldAsGoneAndNeverMadeAgain) {
  TestEnv env;
  const QDir work(env.path(QStringLiteral("dati")));
  const TDatabase::Target target = TDatabase::resolve(*env.store, work);
  // The archive of an earlier start.
  env.ui.queueAnswer(ModalUi::Answer::Yes);
  // Passing the store lets offerArchive use the record of archives used before.
  ASSERT_EQ(station::offerArchive(target, work, env.ui, *env.log, env.store.get()), true);
  station::noteArchiveUsed(*env.store, target);
  // Read back through a new store on the settings file, so the record is checked as written to
  // disk.
  EXPECT_TRUE(station::archiveUsedBefore(SettingsStore(env.settingsPath()), target)) << "noted in the settings file";
  ASSERT_TRUE(QFile::remove(target.file));

  // Unattended too (every question answered yes), nothing is made in its place.
  env.ui.queueAnswer(ModalUi::Answer::Yes);
  // Clears what the UI recorded, so the counts below cover only the next call.
  env.ui.clearRecord();
  // Although Yes is queued, false comes back: a single error message is shown and nothing is
  // created.
  EXPECT_EQ(station::offerArchive(target, work, env.ui, *env.log, env.store.get()), false);
  EXPECT_FALSE(QFileInfo::exists(target.file));
  ASSERT_EQ(env.ui.shown().size(), 1);
  EXPECT_EQ(env.ui.shown().first().icon, ModalUi::Icon::Error);
  EXPECT_TRUE(env.ui.shown().first().text.contains(QStringLiteral("usato finora da questa stazione, non c'è più")))
      << env.ui.shown().first().text.toStdString();
  EXPECT_TRUE(env.readFile(QStringLiteral("morvel.log")).contains("usato finora da questa stazione"));
}

TEST(ArchiveLogin, APlantsOwnPasswordIsUsedAndReachesTheServerOnlyAsItsVerifier) {
  // The password is read from the settings and never shown with the alias.
  TestEnv env;
  // The settings name the server and the plant's own password.
  env.writeSettings(R"({ "databases": { "tavikdata": "postgresql://server:5432/tavikdata", "password": "s3gr3to-della-centrale" } })");
  const TDatabase::Target target = TDatabase::resolve(*env.store, env.workDir);
  EXPECT_EQ(target.password, QStringLiteral("s3gr3to-della-centrale"));
  // The description of the target leaves the password out.
  EXPECT_FALSE(target.describe().contains(QStringLiteral("s3gr3to")));
  // With true, the statement holds a SCRAM-SHA-256 verifier instead of the password, and it both
  // creates and alters the role; with false, it is a single CREATE ROLE with the password in plain
  // text.
  const QString own = station::roleStatement(QStringLiteral("root"), target.password, true);
  EXPECT_FALSE(own.contains(QStringLiteral("s3gr3to"))) << own.toStdString();
  EXPECT_TRUE(own.contains(QStringLiteral("CREATE ROLE root LOGIN PASSWORD 'SCRAM-SHA-256$4096:"))) << own.toStdString();
  EXPECT_TRUE(own.contains(QStringLiteral("ALTER ROLE root LOGIN PASSWORD 'SCRAM-SHA-256$4096:"))) << own.toStdString();
  EXPECT_EQ(station::roleStatement(QStringLiteral("root"), QStringLiteral("47kolmar31"), false),
            QStringLiteral("CREATE ROLE root LOGIN PASSWORD '47kolmar31';\n"));

  const QString server = qEnvironmentVariable("CAMPIONATRICE_TEST_PG");
  // Without a server named in the environment the rest is skipped, and only the statement checks
  // above have run.
  if (server.isEmpty()) GTEST_SKIP() << "no PostgreSQL test server (./test starts one)";
  // The server takes the verifier: a login made from it opens with the password, and only
  // with it.
  const TDatabase::Target base = TDatabase::parse(server, env.workDir);
  // The process id makes the role's name unique for each run of the tests.
  const QString role = QStringLiteral("verifica_%1").arg(::getpid());
  {
    // Named connections are made inside a block, so no QSqlDatabase handle is left when
    // removeDatabase is called after it.
    QSqlDatabase admin = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("admin"));
    admin.setHostName(base.host);
    admin.setPort(base.port);
    admin.setDatabaseName(QStringLiteral("postgres"));
    admin.setUserName(QStringLiteral("postgres"));
    ASSERT_TRUE(admin.open()) << admin.lastError().text().toStdString();
    QSqlQuery q(admin);
    // Made with a first password, then given the plant's own: the statement serves both.
    ASSERT_TRUE(q.exec(station::roleStatement(role, QStringLiteral("prima-password"), true))) << q.lastError().text().toStdString();
    ASSERT_TRUE(q.exec(station::roleStatement(role, QStringLiteral("s3gr3to-della-centrale"), true))) << q.lastError().text().toStdString();
    // Opens a short-lived connection as the role with the given password and reports whether the
    // server accepted it.
    const auto opens = [&](const QString& password) {
      bool ok = false;
      {
        QSqlDatabase login = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("login"));
        login.setHostName(base.host);
        login.setPort(base.port);
        login.setDatabaseName(QStringLiteral("postgres"));
        login.setUserName(role);
        login.setPassword(password);
        ok = login.open();
        login.close();
      }
      // Removed once the handle has gone out of scope, so the name can be used again on the next
      // call.
      QSqlDatabase::removeDatabase(QStringLiteral("login"));
      return ok;
    };
    EXPECT_TRUE(opens(QStringLiteral("s3gr3to-della-centrale")));
    EXPECT_FALSE(opens(QStringLiteral("47kolmar31")));
    EXPECT_FALSE(opens(QStringLiteral("prima-password")));
    // The role is dropped, so the server keeps nothing from the run.
    EXPECT_TRUE(q.exec(QStringLiteral("DROP ROLE %1").arg(role)));
    admin.close();
  }
  QSqlDatabase::removeDatabase(QStringLiteral("admin"));

  // The station logs in with the plant's password when one is set: a wrong one is refused by
  // the server, and the password is in no text the station shows or logs.
  TDatabase::Target wrong = base;
  wrong.password = QStringLiteral("non-questa");
  TDatabase refused(wrong);
  // The server refuses the wrong password, and neither the error nor its log line contains that
  // password.
  const Status connected = refused.Connect();
  ASSERT_TRUE(connected.failed());
  EXPECT_FALSE(connected.error().contains(QStringLiteral("non-questa")));
  EXPECT_FALSE(connected.failure().logLine().contains(QStringLiteral("non-questa")));
  TDatabase::Target right = base;
  right.password = QStringLiteral("47kolmar31");  // the server's login has the built-in one
  TDatabase accepted(right);
  EXPECT_TRUE(accepted.Connect());
}

TEST(FirstStart, AnArchiveLeftInTheFolderAnInstallationStartedFromIsFound) {
  TestEnv env;
  const QDir shell(env.path(QStringLiteral("shell")));
  const QDir data(env.path(QStringLiteral("data")));
  ASSERT_TRUE(shell.mkpath(QStringLiteral(".")) && data.mkpath(QStringLiteral(".")));
  // With no archive in either folder there is nothing to report.
  EXPECT_TRUE(station::strandedArchive(shell, data).isEmpty()) << "no archive anywhere: a first start";
  env.writeFile(QStringLiteral("shell/tavikdata.sqlite"), "x");
  // An archive in the start folder is reported when the data folder has none.
  EXPECT_EQ(station::strandedArchive(shell, data), shell.absoluteFilePath(QStringLiteral("tavikdata.sqlite")));
  // Nothing is reported when the start folder is the data folder.
  EXPECT_TRUE(station::strandedArchive(data, data).isEmpty()) << "started in the data folder itself";
  env.writeFile(QStringLiteral("data/tavikdata.sqlite"), "x");
  // Once the data folder has an archive of its own, the one in the start folder is not reported.
  EXPECT_TRUE(station::strandedArchive(shell, data).isEmpty()) << "the data folder has its own";
  // The text shown names both the data folder and the start folder.
  const Words told = station::strandedWords(shell.absoluteFilePath(QStringLiteral("tavikdata.sqlite")), data.path());
  EXPECT_TRUE(told.shown.contains(data.path()) && told.shown.contains(shell.path())) << told.shown.toStdString();
}
