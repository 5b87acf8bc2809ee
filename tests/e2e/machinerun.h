#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QThread>
#include <csignal>
#include <functional>
#include <gtest/gtest.h>

// The end-to-end tests' ground: the real station binary, started in a fresh working
// folder and settings store and closed by a signal as the system would close it, and the
// simulated machine beside it.
namespace e2e {

inline QByteArray readLog(const QString& dir) {
  QFile f(dir + QStringLiteral("/morvel.log"));
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline bool waitFor(const std::function<bool()>& done, int ms) {
  QElapsedTimer t;
  t.start();
  while (!done()) {
    if (t.elapsed() > ms) return false;
    QThread::msleep(20);
  }
  return true;
}

struct Finished {
  int exitCode = -1;
  QByteArray out;
  QByteArray err;
};

// Runs the setup command of the station in a working folder and waits for it.
inline Finished createDatabase(const QProcessEnvironment& env, const QString& work) {
  QProcess setup;
  setup.setProcessEnvironment(env);
  setup.setWorkingDirectory(work);
  setup.start(QStringLiteral(STATION_BINARY), {QStringLiteral("--create-database")});
  if (!setup.waitForFinished(60000)) return {};
  return {setup.exitCode(), setup.readAllStandardOutput(), setup.readAllStandardError()};
}

// A free port of the loopback for a print server, so runs side by side do not meet.
inline quint16 freePort() {
  QTcpServer probe;
  probe.listen(QHostAddress::LocalHost, 0);
  return probe.serverPort();
}

// The station binary and the simulated machine as two processes: a fresh working folder
// with its archive, a settings store, and the trace of every line the board receives.
struct MachineRun : ::testing::Test {
  QTemporaryDir root;
  QString work = root.filePath(QStringLiteral("work"));
  QString settings = root.filePath(QStringLiteral("config/Corvane elettronica snc/settings.json"));
  QString trace = root.filePath(QStringLiteral("trace.txt"));
  // The window's thread as the station tells it (see heartbeat()).
  QString heartbeatFile = root.filePath(QStringLiteral("heartbeat"));
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  QProcess sim;
  QProcess station;

  void SetUp() override {
    QDir().mkpath(work);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), root.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("CAMPIONATRICE_HEARTBEAT"), heartbeatFile);
    const Finished setup = createDatabase(env, work);
    ASSERT_EQ(setup.exitCode, 0) << setup.err.toStdString();
  }
  void TearDown() override {
    for (QProcess* p : {&station, &sim}) {
      if (p->state() == QProcess::NotRunning) continue;
      ::kill(static_cast<pid_t>(p->processId()), SIGTERM);
      if (!p->waitForFinished(20000)) p->kill();
    }
    // The station never sends the board a line that breaks its layouts.
    EXPECT_FALSE(traced().contains("protocol error")) << traced().toStdString();
  }

  void startMachine(const QStringList& extra = {}) {
    startSim(extra);
    startStation();
  }
  void startSim(const QStringList& extra = {}) {
    sim.setProcessEnvironment(env);
    sim.start(QStringLiteral(SIM_BINARY), QStringList{QStringLiteral("--port"), QStringLiteral("1"),
                                                      QStringLiteral("--settings"), settings, QStringLiteral("--trace"),
                                                      trace, QStringLiteral("--phase-ms"), QStringLiteral("200")} +
                                              extra);
    ASSERT_TRUE(sim.waitForStarted(10000));
    ASSERT_TRUE(waitFor([&] {
      QFile f(settings);
      return f.open(QIODevice::ReadOnly) && f.readAll().contains("COM1");
    }, 20000));
  }
  // The station in the working folder; `fault` ends it at a step of a close.
  void startStation(const QStringList& extra = {}, const QString& fault = {}) {
    QProcessEnvironment e = env;
    if (!fault.isEmpty()) e.insert(QStringLiteral("CAMPIONATRICE_FAULT_CLOSE"), fault);
    station.setProcessEnvironment(e);
    station.setWorkingDirectory(work);
    station.start(QStringLiteral(STATION_BINARY), QStringList{QStringLiteral("--unattended")} + extra);
    ASSERT_TRUE(station.waitForStarted(10000));
  }
  // The station's print server on a port of this run's own, the simulator's options for it.
  QStringList ownPrintServer() {
    const quint16 print = freePort();
    QDir().mkpath(QFileInfo(settings).absolutePath());
    QFile f(settings);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QStringLiteral(R"({"printserver": {"port": %1}})").arg(print).toLatin1());
    return {QStringLiteral("--print-port"), QString::number(print)};
  }
  // The window thread's 100 ms timer: how often it has run, and its worst lateness in ms.
  struct Beat {
    qint64 beats = 0;
    qint64 worstLateMs = 0;
  };
  Beat heartbeat() const {
    QFile f(heartbeatFile);
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QList<QByteArray> v = f.readAll().trimmed().split(' ');
    return {v.value(0).toLongLong(), v.value(1).toLongLong()};
  }
  // The station's resident memory, in kB.
  qint64 stationRssKb() const {
    QFile f(QStringLiteral("/proc/%1/status").arg(station.processId()));
    if (!f.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& l : f.readAll().split('\n'))
      if (l.startsWith("VmRSS:")) return l.mid(6).trimmed().split(' ').value(0).toLongLong();
    return -1;
  }
  // A command on the simulated machine's standard input.
  void command(const QByteArray& line) {
    sim.write(line + '\n');
    sim.waitForBytesWritten(5000);
  }
  QByteArray traced() const {
    QFile f(trace);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  QByteArray log() const { return readLog(work); }
  void stopStation() {
    ::kill(static_cast<pid_t>(station.processId()), SIGTERM);
    ASSERT_TRUE(station.waitForFinished(30000));
    EXPECT_EQ(station.exitCode(), 0);
  }
  // A statement on the archive, as a second program would run it.
  QVariant sql(const QString& statement) {
    QVariant result;
    {
      QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("check"));
      db.setDatabaseName(work + QStringLiteral("/tavikdata.sqlite"));
      EXPECT_TRUE(db.open());
      QSqlQuery q(db);
      EXPECT_TRUE(q.exec(statement)) << statement.toStdString();
      if (q.next()) result = q.value(0);
      db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("check"));
    return result;
  }
};


}  // namespace e2e
