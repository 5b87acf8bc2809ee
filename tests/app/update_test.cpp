/*
 * Tests the station's online update check, started from a window menu action. A shell-script
 * updater stands in for the real one: its check prints a chosen text and exits with a chosen code,
 * so each outcome the station reports can be driven, and an install run records the arguments it
 * got. A second fixture copies the real updater beside a fake station program and a folder of fake
 * releases with SHA-256 sidecar files. Together they check three things: a verified release is
 * handed over and the station closes, every other outcome is told while the station stays open,
 * and a result the updater leaves behind is told once at the next start.
 */
#include <QAction>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "app/tmain.h"
#include "bench/benchutil.h"
#include "db/databaseacc.h"
#include "export/updateoutcome.h"
#include "link/portmap.h"
#include "support/testenv.h"

namespace {

// The station installed in a folder whose name has spaces, without a board, started with
// arguments of its own.
struct UpdateFixture : ::testing::Test {
  TestEnv env;
  QTemporaryDir install;
  // The folder name has a space, so the handover must pass the program path as a single argument.
  QString folder = install.filePath(QStringLiteral("Campionatrice Morvel"));
  // The updater must pass on these two start arguments after "--".
  StationEnvironment station{env.workDir, *env.store, env.ui, env.clock, *env.log,
                             {QStringLiteral("-o"), QStringLiteral("--demo")}, true};

  void SetUp() override {
    ASSERT_TRUE(QDir().mkpath(folder));
    // The updater is looked for beside this path, as campionatrice-update.
    station.programPath = folder + QStringLiteral("/campionatrice");
    // Port 1 is published to a path with nothing behind it, so the station starts without a board.
    ASSERT_TRUE(PortMap::publish(*env.store, 1, env.path(QStringLiteral("no-board"))));
    env.noDevices();
    EXPECT_TRUE(env.store->writeText(QStringLiteral("morvel"), QStringLiteral("porta_aux"), QStringLiteral("0")));
    // The tables must exist in the work directory's SQLite database before the window opens.
    TDataModule1 data(TDatabase::parse(QStringLiteral("sqlite:tavikdata.sqlite"), env.workDir));
    ASSERT_TRUE(data.Database1.createTables());
  }
  std::unique_ptr<TMain> start() {
    // Every start shows this message, so it is queued first, ahead of any expectation a test adds.
    env.ui.expectMessage(QStringLiteral("Bolla temporanea non presente!"));
    auto main = std::make_unique<TMain>(station);
    main->show();
    return main;
  }
  QByteArray log() const { return env.readFile(QStringLiteral("morvel.log")); }
  // An updater whose check answers `code` with `out` on its standard output, and which
  // writes down what it was given when it is started to install.
  void fakeUpdater(int code, const QByteArray& out) {
    write(QStringLiteral("answer.txt"), out);
    write(QStringLiteral("code.txt"), QByteArray::number(code));
    write(QStringLiteral("campionatrice-update"),
          "#!/bin/sh\n"
          "here=$(dirname \"$0\")\n"
          "if [ \"$1\" = --check ]; then echo \"$2\" > \"$here/checked.txt\"; cat \"$here/answer.txt\"; "
          "exit $(cat \"$here/code.txt\"); fi\n"
          "printf '%s|' \"$@\" > \"$PWD/args.txt\"\n",
          true);
  }
  void write(const QString& name, const QByteArray& data, bool executable = false) {
    QFile f(folder + QLatin1Char('/') + name);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(data);
    f.close();
    // Only the script gets owner execute permission added.
    if (executable) f.setPermissions(f.permissions() | QFileDevice::ExeOwner | QFileDevice::ExeUser);
  }
  // Triggers the update check through the action's object name, as a menu click would.
  void checkForUpdates(TMain& main) { main.own<QAction>(QStringLiteral("ControlloAggiornamentiOnline1"))->trigger(); }
};

}  // namespace

TEST_F(UpdateFixture, AVerifiedReleaseHandsOverToTheUpdaterWithTheStationsArgumentsAndTheStationCloses) {
  // Available with "1.1.0" on standard output, which the log must later report as versione 1.1.0
  // disponibile.
  fakeUpdater(updateoutcome::Available, "1.1.0\n");
  auto main = start();
  // Before handing over, the station asks about the AS400 export; answering No still goes on to
  // the updater.
  env.ui.expectMessage(QStringLiteral("Vuoi esportare i dati verso AS400 ?"), ModalUi::Answer::No);
  checkForUpdates(*main);
  // The check runs without blocking, so right after the trigger the export question has not been
  // asked yet.
  EXPECT_FALSE(env.ui.allAnswersTaken()) << "the window does not wait for the check";
  // args.txt is read from the station's folder, so the updater must have been started with that
  // folder as its working directory.
  runWindowLoop(5000, [&] { return QFile::exists(folder + QStringLiteral("/args.txt")); });
  EXPECT_TRUE(env.ui.allAnswersTaken());
  // The check got the program path as its second argument.
  EXPECT_EQ(env.readFile(folder + QStringLiteral("/checked.txt")).trimmed(), station.programPath.toUtf8());
  // Expected layout: program path, --workdir and the absolute work directory, then "--" and the
  // station's own arguments, each followed by "|".
  EXPECT_EQ(env.readFile(folder + QStringLiteral("/args.txt")),
            (station.programPath + QStringLiteral("|--workdir|") + env.workDir.absolutePath() + QStringLiteral("|--|-o|--demo|"))
                .toUtf8())
      << "the program, spaces and all, then how the station was started";
  // Log lines end in CRLF, and the path is quoted.
  EXPECT_TRUE(log().contains("update parameter=\"" + station.programPath.toUtf8() + "\"\r\n"));
  EXPECT_TRUE(log().contains("update directory=\"" + folder.toUtf8() + "\"\r\n"));
  EXPECT_TRUE(log().contains("versione 1.1.0 disponibile"));
  runWindowLoop(5000, [&] { return !main->isVisible(); });
  EXPECT_FALSE(main->isVisible()) << "the station closed for the updater";
}

// Nothing to install: the operator is told why, and the station neither exports nor closes.
TEST_F(UpdateFixture, NothingToInstallIsToldAndTheStationKeepsRunning) {
  struct Case {
    int code;
    QByteArray out;
    QString told;
  };
  // For the first six cases, the first output line is a value the message quotes (a version, or
  // the missing source path). A second line is appended to the message only for Refused and
  // VersionUnknown. The last case uses plain exit code 1, which is not an outcome and is reported
  // by its number.
  const QList<Case> cases{
      {updateoutcome::NoSource, "1.0.0\nnessuna sorgente\n",
       QStringLiteral("Nessuna sorgente di aggiornamento impostata: la stazione resta aperta")},
      {updateoutcome::SourceMissing, "/media/usb\nnon esiste\n",
       QStringLiteral("La sorgente di aggiornamento /media/usb non si trova (chiavetta non inserita?): la stazione resta "
                      "aperta")},
      {updateoutcome::NothingNewer, "1.0.0\nniente\n",
       QStringLiteral("Nessuna versione più recente della 1.0.0: la stazione resta aperta")},
      {updateoutcome::Refused, "1.0.0\nversioni rifiutate: 2.0.0 (SHA-256)\n",
       QStringLiteral("Gli aggiornamenti trovati non sono integri e sono stati rifiutati: la stazione resta aperta\n"
                      "versioni rifiutate: 2.0.0 (SHA-256)")},
      {updateoutcome::VersionUnknown, "\nla versione installata non si legge\n",
       QStringLiteral("La versione installata non si legge: nessun aggiornamento\nla versione installata non si legge")},
      {updateoutcome::Packaged, "1.0.0\ndal gestore\n",
       QStringLiteral("La stazione è installata dal gestore dei pacchetti del sistema: aggiornarla con il gestore dei "
                      "pacchetti")},
      {1, "", QStringLiteral("Il controllo degli aggiornamenti non è riuscito (codice di uscita 1): la stazione resta "
                             "aperta")},
  };
  // One window serves every case, and fakeUpdater rewrites the script's answer before each check.
  auto main = start();
  for (const Case& c : cases) {
    fakeUpdater(c.code, c.out);
    env.ui.expectMessage(c.told);
    checkForUpdates(*main);
    runWindowLoop(5000, [&] { return env.ui.allAnswersTaken(); });
    EXPECT_TRUE(env.ui.allAnswersTaken()) << c.code;
    EXPECT_TRUE(main->isVisible()) << c.code;
    // No args.txt means the updater was never started to install.
    EXPECT_FALSE(QFile::exists(folder + QStringLiteral("/args.txt"))) << c.code << ": the updater not started to install";
  }
  main->close();
}

TEST_F(UpdateFixture, AnUpdaterThatCannotStartIsToldAndTheStationStaysOpen) {
  // No fake updater is written, so campionatrice-update is absent and cannot start.
  auto main = start();
  env.ui.expectMessage(QStringLiteral("Il programma di aggiornamento %1 non si avvia: la stazione resta aperta")
                           .arg(folder + QStringLiteral("/campionatrice-update")));
  checkForUpdates(*main);
  runWindowLoop(2000, [&] { return env.ui.allAnswersTaken(); });
  EXPECT_TRUE(env.ui.allAnswersTaken());
  EXPECT_TRUE(main->isVisible());
  EXPECT_TRUE(log().contains("campionatrice-update non avviato"));
  // A failed start leaves the remote control menu disabled.
  EXPECT_FALSE(main->own<QMenu>(QStringLiteral("ControlloRemoto1"))->isEnabled()) << "remote control stays off";
  main->close();
}

// The next start tells what the updater did, once.
TEST_F(UpdateFixture, TheNextStartTellsWhatTheLastUpdateDid) {
  struct Case {
    updateoutcome::Result left;
    QString told;
  };
  // The fields read as outcome, new version, previous version and detail, as the expected messages
  // show: Available with 1.1.0 and 1.0.0 gives "versione 1.1.0 (prima 1.0.0)".
  const QList<Case> cases{
      {{updateoutcome::Available, QStringLiteral("1.1.0"), QStringLiteral("1.0.0"), QString()},
       QStringLiteral("Aggiornamento installato: versione 1.1.0 (prima 1.0.0)")},
      {{updateoutcome::Refused, QString(), QStringLiteral("1.0.0"), QStringLiteral("versioni rifiutate: 1.1.0")},
       QStringLiteral("Aggiornamento non installato: versioni rifiutate: 1.1.0")},
  };
  for (const Case& c : cases) {
    // The encoded result is placed in the station's folder under the name the station reads at
    // start.
    write(updateoutcome::resultFileName(), c.left.encode());
    env.ui.expectMessage(QStringLiteral("Bolla temporanea non presente!"));
    env.ui.expectMessage(c.told);
    {
      TMain main(station);
      main.show();
      // Both messages are taken while the window is built and shown.
      EXPECT_TRUE(env.ui.allAnswersTaken()) << c.told.toStdString();
      main.close();
    }
    // The station deletes the result file after telling it, so a later start says nothing.
    EXPECT_FALSE(QFile::exists(folder + QLatin1Char('/') + updateoutcome::resultFileName())) << "told once";
  }
}

namespace {
// The real updater beside a station program that tells its version, with an update source
// of fake releases; the updater finds its settings as in a plant (XDG_CONFIG_HOME).
struct RealUpdaterFixture : UpdateFixture {
  QString source = install.filePath(QStringLiteral("chiavetta"));
  // The caller's value is kept so TearDown can put it back.
  QByteArray savedConfigHome = qgetenv("XDG_CONFIG_HOME");

  // With --version, the program prints "campionatrice <version>". Otherwise it writes its version,
  // working directory and arguments one per line into started.tmp, then renames that file to
  // started, so a waiting test never reads a half-written file.
  static QByteArray program(const char* version) {
    return QByteArray("#!/bin/sh\nif [ \"$1\" = --version ]; then echo \"campionatrice ") + version +
           "\"; exit 0; fi\nprintf '%s\\n' " + version + " \"$PWD\" \"$@\" > started.tmp && mv started.tmp started\n";
  }
  void SetUp() override {
    UpdateFixture::SetUp();
    ASSERT_TRUE(QDir().mkpath(source));
    // The updater finds its settings in this folder under XDG_CONFIG_HOME.
    const QString config = install.filePath(QStringLiteral("config/Corvane elettronica snc"));
    ASSERT_TRUE(QDir().mkpath(config));
    QFile settings(config + QStringLiteral("/settings.json"));
    ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
    // Points update.source at the folder holding the fake releases.
    settings.write("{ \"update\": { \"source\": \"" + source.toUtf8() + "\" } }\n");
    settings.close();
    qputenv("XDG_CONFIG_HOME", install.filePath(QStringLiteral("config")).toUtf8());
    ASSERT_TRUE(QFile::copy(QStringLiteral(UPDATER_BINARY), folder + QStringLiteral("/campionatrice-update")));
    // The installed station reports version 1.0.0.
    write(QStringLiteral("campionatrice"), program("1.0.0"), true);
  }
  void TearDown() override {
    // isNull tells a variable that was unset apart from one that was set but empty.
    if (savedConfigHome.isNull()) qunsetenv("XDG_CONFIG_HOME");
    else qputenv("XDG_CONFIG_HOME", savedConfigHome);
  }
  // The package holds program(version), and its .sha256 holds the hex SHA-256 of sumOf. The two
  // agree only when sumOf is that same program text.
  void release(const char* version, const QByteArray& sumOf) {
    const QString package = source + QStringLiteral("/campionatrice-%1").arg(QLatin1String(version));
    QFile f(package);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(program(version));
    f.close();
    QFile sum(package + QStringLiteral(".sha256"));
    ASSERT_TRUE(sum.open(QIODevice::WriteOnly));
    sum.write(QCryptographicHash::hash(sumOf, QCryptographicHash::Sha256).toHex() + "\n");
  }
};
}  // namespace

TEST_F(RealUpdaterFixture, OnlyRefusedReleasesAreToldAndTheStationKeepsRunning) {
  // The sum is taken over other bytes, so the real updater must refuse 1.1.0.
  release("1.1.0", "not the release");
  auto main = start();
  // The message names the package path, then the hash it found, then the hash it expected.
  env.ui.expectMessage(QStringLiteral("Gli aggiornamenti trovati non sono integri e sono stati rifiutati: la stazione "
                                      "resta aperta\nversioni rifiutate: 1.1.0 (%1/campionatrice-1.1.0: SHA-256 %2, "
                                      "atteso %3)")
                           .arg(source, QString::fromLatin1(QCryptographicHash::hash(program("1.1.0"),
                                                                                     QCryptographicHash::Sha256)
                                                                .toHex()),
                                QString::fromLatin1(QCryptographicHash::hash("not the release",
                                                                             QCryptographicHash::Sha256)
                                                        .toHex())),
                       ModalUi::Answer::Ok);
  checkForUpdates(*main);
  // The real updater gets a longer wait than the fake one.
  runWindowLoop(20000, [&] { return env.ui.allAnswersTaken(); });
  EXPECT_TRUE(env.ui.allAnswersTaken());
  EXPECT_TRUE(main->isVisible());
  // The refused release did not replace the installed program.
  EXPECT_EQ(env.readFile(station.programPath), program("1.0.0"));
  main->close();
}

TEST_F(RealUpdaterFixture, AVerifiedReleaseIsInstalledAndTheStationStartedAgainAsItWasStarted) {
  release("1.1.0", program("1.1.0"));
  auto main = start();
  env.ui.expectMessage(QStringLiteral("Vuoi esportare i dati verso AS400 ?"), ModalUi::Answer::No);
  checkForUpdates(*main);
  // The restarted program writes started into its working directory, so finding it there shows it
  // was started in the work directory.
  const QString started = env.workDir.filePath(QStringLiteral("started"));
  runWindowLoop(30000, [&] { return QFile::exists(started); });
  EXPECT_TRUE(env.ui.allAnswersTaken());
  // Version 1.1.0, the work directory, then the original -o and --demo, with no --workdir passed
  // on.
  EXPECT_EQ(env.readFile(started), "1.1.0\n" + env.workDir.absolutePath().toUtf8() + "\n-o\n--demo\n");
  EXPECT_EQ(env.readFile(station.programPath), program("1.1.0"));
  // The replaced program is kept beside the new one with a .previous suffix.
  EXPECT_EQ(env.readFile(station.programPath + QStringLiteral(".previous")), program("1.0.0"));
  runWindowLoop(5000, [&] { return !main->isVisible(); });
  EXPECT_FALSE(main->isVisible());
}
