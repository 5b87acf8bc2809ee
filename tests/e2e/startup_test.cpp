/*
 * End-to-end tests that run the station and its simulator as separate processes and judge them
 * only by what they leave behind: exit status and code, the log in the working directory, the
 * simulator's trace and the archive read through sql(). Each test points XDG_CONFIG_HOME at a
 * temporary directory, so the settings the station reads and writes start fresh each time. The
 * MachineRun tests follow one order: start the machine or station, wait on a log or trace marker
 * with waitFor, act, stop, then assert on what was recorded. Fixed sleeps appear only where a
 * quiet period is itself what is being checked.
 */
#include "e2e/machinerun.h"

#include <QFileInfo>
#include <functional>

#include "config/settingsstore.h"

using namespace e2e;

TEST(Station, StartsUnattendedAndClosesThroughItsCloseSequenceOnSigterm) {
  // The same start-and-stop cycle runs once for each signal, each with its own temporary root and
  // process, so nothing from the SIGTERM run can satisfy the SIGINT run's checks.
  for (int sig : {SIGTERM, SIGINT}) {
    QTemporaryDir root;
    const QString work = root.filePath(QStringLiteral("work"));
    QDir().mkpath(work);
    QProcess station;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // A config home under the temporary root keeps the station away from the user's real settings;
    // the offscreen platform lets the Qt application start without a display.
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), root.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    station.setProcessEnvironment(env);
    station.setWorkingDirectory(work);
    station.start(QStringLiteral(STATION_BINARY), {QStringLiteral("--unattended")});
    ASSERT_TRUE(station.waitForStarted(10000));
    // The signal is sent only once the log shows the start line, so what is tested is the close
    // sequence and not an interrupted start-up; on timeout the station's stderr is printed to show
    // why.
    ASSERT_TRUE(waitFor([&] { return readLog(work).contains("start Pilto\r\n"); }, 30000))
        << station.readAllStandardError().toStdString();
    ::kill(static_cast<pid_t>(station.processId()), sig);
    ASSERT_TRUE(station.waitForFinished(30000));
    // NormalExit with code 0 shows the signal was handled and turned into an orderly exit rather
    // than ending the process by default.
    EXPECT_EQ(station.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(station.exitCode(), 0) << station.readAllStandardError().toStdString();
    const QByteArray log = readLog(work);
    EXPECT_TRUE(log.contains(">START<")) << log.toStdString();
    // endsWith rather than contains: the stop line must be the last thing written, so nothing may
    // be logged after the close sequence ends.
    EXPECT_TRUE(log.endsWith("Stop Pilto\r\n")) << log.toStdString();
  }
}

TEST(Station, TheSetupCommandCreatesTheArchiveOnceAndLeavesItAlone) {
  QTemporaryDir root;
  const QString work = root.filePath(QStringLiteral("work"));
  QDir().mkpath(work);
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("XDG_CONFIG_HOME"), root.filePath(QStringLiteral("config")));
  // The setup command runs twice on the same work directory; the second run must also succeed and
  // name the same archive, so an existing archive is left in place and no error is raised.
  for (int run = 0; run < 2; ++run) {
    const Finished setup = createDatabase(env, work);
    EXPECT_EQ(setup.exitCode, 0) << setup.err.toStdString();
    EXPECT_TRUE(setup.out.contains("tavikdata.sqlite"));
  }
  EXPECT_TRUE(QFileInfo::exists(work + QStringLiteral("/tavikdata.sqlite")));

  // An alias that cannot be understood is an error, and nothing is created.
  QFile settings(root.filePath(QStringLiteral("config/Corvane elettronica snc/settings.json")));
  // A databases entry whose URL scheme is not recognised must make setup fail and name the alias
  // on stderr, instead of falling back to a local archive.
  QDir().mkpath(QFileInfo(settings).absolutePath());
  ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
  settings.write(R"({"databases": {"tavikdata": "oracle://nowhere"}})");
  settings.close();
  const Finished bad = createDatabase(env, work);
  EXPECT_NE(bad.exitCode, 0);
  EXPECT_TRUE(bad.err.contains("tavikdata"));

  // The station's login for a PostgreSQL server, as the README has the installer pass it
  // to psql.
  QProcess role;
  // The role command only prints SQL on stdout; the check pins its opening and closing text,
  // leaving the password between the quotes unasserted.
  role.start(QStringLiteral(STATION_BINARY), {QStringLiteral("--database-role")});
  ASSERT_TRUE(role.waitForFinished(30000));
  EXPECT_EQ(role.exitCode(), 0);
  const QByteArray sql = role.readAllStandardOutput();
  EXPECT_TRUE(sql.startsWith("CREATE ROLE root LOGIN PASSWORD '") && sql.endsWith("';\n")) << sql.toStdString();
}

TEST_F(MachineRun, TheStationIdentifiesAndInitialisesTheBoardAndStoresTheTotals) {
  startMachine({QStringLiteral("--model"), QStringLiteral("2")});
  // By the time the board works it has been identified, initialised and asked for totals.
  ASSERT_TRUE(waitFor([&] { return log().contains("init Dravo board\r\n") && traced().contains("V23"); }, 60000))
      << log().toStdString() << traced().toStdString();
  stopStation();

  // The trace holds one line per command the board received, in order: the first three are pinned
  // by position, the later ones are checked only for presence.
  const QList<QByteArray> lines = traced().split('\n');
  // At least eight lines guards the indexing below from running past the end of a short trace.
  ASSERT_GE(lines.size(), 8);
  EXPECT_EQ(lines[0], QByteArray("A0"));
  EXPECT_EQ(lines[1], QByteArray(">0"));
  EXPECT_EQ(lines[2], QByteArray(">1"));
  EXPECT_TRUE(lines.contains("-40")) << "a Dravo gets the magnet option";
  EXPECT_TRUE(lines.contains("C2081000020802080208020801000100010001000050" + QByteArray(60, '0') + "L50"));
  EXPECT_TRUE(log().contains("update program  vis 0\r\n"));
  EXPECT_TRUE(log().endsWith("Stop Pilto\r\n"));
  EXPECT_TRUE(log().contains("unattended: Bolla temporanea non presente!")) << "an empty lot in progress is reported";
  // One row in totali_temp shows the totals read from the board were stored, and only once.
  EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM totali_temp")).toInt(), 1);
}

TEST_F(MachineRun, TheProgramOfTheInterruptedLotIsSentToTheWorkingBoard) {
  // Two programs, and the lot in progress of the last run on program 2.
  for (int n = 1; n <= 2; ++n) {
    // One INSERT per program, code '0n ' and sixteen boundaries of 60 + 10n + 20b: for program 2
    // this gives 100, 120 and 140 for b = 1..3, the values the check near the end looks for.
    QString columns = QStringLiteral("codiceprog, descrizione"), values = QStringLiteral("'0%1 ', 'Programma %1'").arg(n);
    for (int b = 1; b <= 16; ++b) {
      columns += QStringLiteral(", pesocal%1q1").arg(b);
      values += QStringLiteral(", %1").arg(60 + 10 * n + 20 * b);
    }
    for (int c = 1; c <= 3; ++c) {
      columns += QStringLiteral(", nomecal%1q1").arg(c);
      values += QStringLiteral(", 'K%1'").arg(c);
    }
    for (int c = 1; c <= 12; ++c) {
      columns += QStringLiteral(", uscite%1q1").arg(c);
      values += QStringLiteral(", '01020304'");
    }
    sql(QStringLiteral("INSERT INTO programmi (%1) VALUES (%2)").arg(columns, values));
  }
  // The row names program 2 as the lot in progress, which the station must reload on start;
  // temporary is quoted because it is an SQL keyword.
  sql(QStringLiteral("INSERT INTO \"temporary\" (programma, produttore) VALUES (2, 1001)"));

  startMachine();
  // Counting "\nG" matches only lines that start with G after a newline; 48 of them must arrive
  // before the program is checked.
  ASSERT_TRUE(waitFor([&] { return traced().count("\nG") >= 48; }, 90000)) << log().toStdString() << traced().toStdString();
  ASSERT_TRUE(waitFor([&] { return log().contains("update program  vis 2\r\n"); }, 30000)) << log().toStdString();
  stopStation();
  EXPECT_TRUE(log().contains("reload prog (2)\r\n"));
  // With a lot row present, the missing-lot warning that an empty archive produces must not
  // appear.
  EXPECT_FALSE(log().contains("Bolla temporanea non presente!"));
  const QByteArray t = traced();
  EXPECT_TRUE(t.contains("\nF020100120140")) << "weight line 1 of program 2, boundaries from 100 g";
  // Counting the F02 lines pins how many were sent, so sending program 2 a second time would show
  // here.
  EXPECT_EQ(t.count("\nF02"), 4);
}

TEST_F(MachineRun, WithTheBoardSwitchedOffSigtermEndsTheStationWithinTwoSeconds) {
  startMachine();
  ASSERT_TRUE(waitFor([&] { return log().contains("init Dravo board\r\n"); }, 60000)) << log().toStdString();
  // The simulator switches the board off only after the station has initialised it.
  sim.write("power off\n");
  // The worker is now inside polls that wait for echoes that never come.
  QThread::msleep(2500);
  // The timer starts just before the signal, so only the close is measured against the 2000 ms
  // bound.
  QElapsedTimer closing;
  closing.start();
  ::kill(static_cast<pid_t>(station.processId()), SIGTERM);
  ASSERT_TRUE(station.waitForFinished(30000));
  EXPECT_LT(closing.elapsed(), 2000);
  EXPECT_EQ(station.exitCode(), 0);
  EXPECT_TRUE(log().endsWith("Stop Pilto\r\n")) << log().toStdString();
}

namespace {

// The station ended at each step of a close, by a power cut (SIGKILL) or the system's
// shutdown (SIGTERM), and started again: the lot reaches the archive, the host's folder
// and the print server once, and the board is zeroed once.
struct CloseInterrupted : MachineRun, ::testing::WithParamInterface<const char*> {};

}  // namespace

TEST_P(CloseInterrupted, TheLotIsStoredExportedPrintedAndZeroedOnce) {
  // The print server belongs to this run, and the reject and scanner ports are passed to the
  // simulator as given.
  startSim(ownPrintServer() + QStringList{QStringLiteral("--reject-port"), QStringLiteral("3"),
                                         QStringLiteral("--scanner-port"), QStringLiteral("0")});
  // The reject unit's second time 0: the close starts a second after the end of the lot.
  command("scarti times 120 0");
  // The parameter is passed to startStation; its suffix decides below whether a crash exit or an
  // orderly stop is expected.
  startStation({QStringLiteral("--demo")}, QString::fromLatin1(GetParam()));
  ASSERT_TRUE(waitFor([&] { return log().contains("init Dravo board\r\n"); }, 60000)) << log().toStdString();
  command("program 3");
  ASSERT_TRUE(waitFor([&] { return log().contains("update program  vis 3\r\n"); }, 30000)) << log().toStdString();
  QThread::msleep(1500);  // fruit
  command("end-lot");
  // Ended at the step.
  ASSERT_TRUE(station.waitForFinished(90000)) << log().toStdString();
  // A :KILL parameter must end in CrashExit; any other, here only azzeramento:TERM, must still end
  // with the stop line.
  if (QByteArray(GetParam()).endsWith(":KILL")) EXPECT_EQ(station.exitStatus(), QProcess::CrashExit);
  else EXPECT_TRUE(log().endsWith("Stop Pilto\r\n")) << log().toStdString();
  // The station's own close cut the step short: that is no failed close to tell.
  EXPECT_FALSE(log().contains("La bolla non \xe8 stata chiusa")) << log().toStdString();
  // Whichever step ended the station, the lot must already be archived as DEMO1 before it stopped.
  EXPECT_TRUE(log().contains("bolla 1 archiviata (DEMO1)\r\n")) << log().toStdString();

  // Started again: the close is finished, not repeated.
  startStation();
  // The close counts as finished when the trace shows exactly one v1 line and chiusure holds no
  // rows.
  const auto whole = [&] {
    return traced().count("\nv1") == 1 && sql(QStringLiteral("SELECT COUNT(*) FROM chiusure")).toInt() == 0;
  };
  ASSERT_TRUE(waitFor(whole, 90000)) << log().toStdString();
  // Two quiet seconds after the condition holds give a repeated export, print or zero time to show
  // up before counting.
  QThread::msleep(2000);  // nothing more comes
  stopStation();

  // One lot, one v1, one print and nothing else printed: each step of the close happened exactly
  // once across both runs.
  EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM bolle")).toInt(), 1) << log().toStdString();
  EXPECT_EQ(traced().count("\nv1"), 1);
  EXPECT_EQ(traced().count("print server: P1\n"), 1) << traced().right(2000).toStdString();
  EXPECT_EQ(traced().count("print server: P"), 1);
  // The host folder must hold exactly one .txt file with a single CRLF line beginning with the lot
  // code and the program.
  const QStringList files = QDir(work + QStringLiteral("/c/camp")).entryList(QDir::Files);
  ASSERT_EQ(files.size(), 1) << files.join(' ').toStdString();
  EXPECT_TRUE(files[0].endsWith(QStringLiteral(".txt"))) << files[0].toStdString();
  QFile exported(work + QStringLiteral("/c/camp/") + files[0]);
  ASSERT_TRUE(exported.open(QIODevice::ReadOnly));
  const QByteArray line = exported.readAll();
  EXPECT_EQ(line.count("\r\n"), 1);
  EXPECT_TRUE(line.startsWith("   DEMO1, 03,")) << line.toStdString();
}

// Seven runs: six killed at a named step, one terminated; the name generator turns ':' into '_'
// because gtest names allow only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(EachStep, CloseInterrupted,
                         ::testing::Values("archiviata:KILL", "scritta:KILL", "esportata:KILL", "stampata:KILL",
                                           "azzeramento:KILL", "azzerata:KILL", "azzeramento:TERM"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           QString name = QString::fromLatin1(info.param);
                           return name.replace(QLatin1Char(':'), QLatin1Char('_')).toStdString();
                         });

TEST(Simulator, SaysAtOnceThatItsPrintServerCannotListenAndWritesItsOutputAsItGoes) {
  QTemporaryDir root;
  // Another program holds the print server's port.
  QTcpServer holder;
  // Port 0 lets the system pick a free port; the port is then held here and handed to the
  // simulator as its print port, so the print server cannot bind it.
  ASSERT_TRUE(holder.listen(QHostAddress::LocalHost, 0));
  const QString output = root.filePath(QStringLiteral("sim.log"));
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("XDG_CONFIG_HOME"), root.filePath(QStringLiteral("config")));
  QProcess sim;
  sim.setProcessEnvironment(env);
  // Its output into a file, as ./run keeps it.
  sim.setProcessChannelMode(QProcess::MergedChannels);
  sim.setStandardOutputFile(output);
  sim.start(QStringLiteral(SIM_BINARY),
            {QStringLiteral("--port"), QStringLiteral("1"), QStringLiteral("--settings"),
             root.filePath(QStringLiteral("settings.json")), QStringLiteral("--reject-port"), QStringLiteral("0"),
             QStringLiteral("--scanner-port"), QStringLiteral("0"), QStringLiteral("--print-port"),
             QString::number(holder.serverPort())});
  ASSERT_TRUE(sim.waitForStarted(10000));
  // Each call reads the whole file again; a file not yet created reads as empty, so waitFor keeps
  // polling.
  const auto written = [&] {
    QFile f(output);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  };
  // While it runs: the print server that did not start is told, before the start-up's end.
  ASSERT_TRUE(waitFor([&] { return written().contains("campionatrice-sim: ready"); }, 10000)) << written().toStdString();
  EXPECT_EQ(sim.state(), QProcess::Running);
  const QByteArray start = written();
  const qsizetype told = start.indexOf("campionatrice-sim: no print server: port " + QByteArray::number(holder.serverPort()));
  EXPECT_GE(told, 0) << start.toStdString();
  // The print-server message must precede the ready line, not merely appear at some point.
  EXPECT_LT(told, start.indexOf("campionatrice-sim: ready"));
  // A command's answer is in the file as soon as it is given.
  sim.write("power off\n");
  // Waiting for the bytes to be written ensures the command reaches the simulator's stdin before
  // the poll for its answer starts.
  sim.waitForBytesWritten(5000);
  EXPECT_TRUE(waitFor([&] { return written().contains("ok: power off"); }, 5000)) << written().toStdString();
  ::kill(static_cast<pid_t>(sim.processId()), SIGTERM);
  ASSERT_TRUE(sim.waitForFinished(20000));
}

TEST(Simulator, LeavesARealStationsPortMapAsItFoundIt) {
  QTemporaryDir root;
  const QString config = root.filePath(QStringLiteral("config"));
  const QString real = config + QStringLiteral("/Corvane elettronica snc/settings.json");
  QDir().mkpath(QFileInfo(real).absolutePath());
  // A real station's port map, written by the test before the simulator ever runs.
  const QByteArray mapped = R"({ "ports": { "COM1": "/dev/ttyUSB0", "COM3": "/dev/ttyUSB1" } })";
  {
    QFile f(real);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(mapped);
  }
  // A new SettingsStore on each call reads the file as it is on disk now, not a copy loaded
  // earlier.
  const auto portsNow = [&] {
    SettingsStore store(real);
    QStringList ports;
    for (const SettingsStore::Entry& e : store.entries(QStringLiteral("ports")))
      ports << e.name + QLatin1Char('=') + store.text(QStringLiteral("ports"), e.name).value_or(QString());
    return ports.join(QLatin1Char(' '));
  };
  const QString before = portsNow();
  ASSERT_EQ(before, QStringLiteral("COM1=/dev/ttyUSB0 COM3=/dev/ttyUSB1"));
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
  // Starts the simulator with extra arguments, waits for ready, runs the check while it lives,
  // then stops it with SIGTERM; an ASSERT failing inside returns only from this lambda.
  const auto run = [&](const QStringList& extra, const std::function<void(const QByteArray&)>& whileRunning) {
    const QString output = root.filePath(QStringLiteral("sim.log"));
    // Removing the old output first keeps the ready check from passing on the previous run's text.
    QFile::remove(output);
    QProcess sim;
    sim.setProcessEnvironment(env);
    sim.setProcessChannelMode(QProcess::MergedChannels);
    sim.setStandardOutputFile(output);
    sim.start(QStringLiteral(SIM_BINARY), QStringList{QStringLiteral("--port"), QStringLiteral("1"), QStringLiteral("--print-port"),
                                                      QStringLiteral("0")} + extra);
    ASSERT_TRUE(sim.waitForStarted(10000));
    const auto written = [&] {
      QFile f(output);
      return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    ASSERT_TRUE(waitFor([&] { return written().contains("campionatrice-sim: ready"); }, 10000)) << written().toStdString();
    whileRunning(written());
    ::kill(static_cast<pid_t>(sim.processId()), SIGTERM);
    ASSERT_TRUE(sim.waitForFinished(20000));
  };
  // Not told which store: one of its own, named for the station that plays with it.
  run({}, [&](const QByteArray& said) {
    EXPECT_EQ(portsNow(), before) << "the real station's map is not the simulator's";
    EXPECT_TRUE(said.contains("start the station with XDG_CONFIG_HOME=")) << said.toStdString();
  });
  EXPECT_EQ(portsNow(), before);
  // Told to use that store: its devices while it runs, the map as it was once it stops.
  run({QStringLiteral("--settings"), real}, [&](const QByteArray&) {
    // With --settings naming the real store, COM1 points at a pseudo-terminal while the simulator
    // runs; the check after it shows the original map is written back.
    EXPECT_TRUE(portsNow().contains(QStringLiteral("COM1=/dev/pts/"))) << portsNow().toStdString();
  });
  EXPECT_EQ(portsNow(), before);
}
