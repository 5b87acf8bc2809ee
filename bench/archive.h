#pragma once

// Shared by the archive benchmarks: filling `bolle` and `produttori` with reproducible
// rows, and timing the engine's own command-line client on a script.

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <algorithm>

#include "db/databaseacc.h"

namespace bench {

inline double seconds(const QElapsedTimer& t) { return t.nsecsElapsed() / 1e9; }

// `lots` lots in one transaction: lot n of producer (n mod producers) + 1, dated over the
// `days` days from 1 September 2024; and, when `producers` is above 0, the producers.
inline bool fillArchive(TDatabase& db, int lots, int producers = 0, int days = 730) {
  QSqlDatabase d = db.db();
  d.transaction();
  QSqlQuery q(d);
  QStringList names = {QStringLiteral("num"), QStringLiteral("data"), QStringLiteral("programma"),
                       QStringLiteral("bolla"), QStringLiteral("produttore"), QStringLiteral("totpartita"),
                       QStringLiteral("totq5")};
  for (int qq = 1; qq <= 4; ++qq)
    for (int c = 1; c <= 15; ++c) names << QStringLiteral("tot%1q%2").arg(c).arg(qq);
  QStringList marks;
  for (int i = 0; i < names.size(); ++i) marks << QStringLiteral("?");
  q.prepare(QStringLiteral("INSERT INTO bolle (%1) VALUES (%2)").arg(names.join(','), marks.join(',')));
  QRandomGenerator rng(42);
  const QDateTime origin(QDate(2024, 9, 1), QTime(6, 0));
  for (int n = 1; n <= lots; ++n) {
    q.bindValue(0, n);
    q.bindValue(1, origin.addSecs(static_cast<qint64>(n - 1) * days * 86400 / std::max(lots, 1))
                       .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")));
    q.bindValue(2, QStringLiteral("%1").arg(n % 40 + 1, -3));
    q.bindValue(3, QStringLiteral("DDT%1").arg(n));
    q.bindValue(4, producers > 0 ? QString::number(n % producers + 1) : QStringLiteral("P%1").arg(n % 500));
    q.bindValue(5, 500 + n % 5000);
    q.bindValue(6, static_cast<int>(rng.bounded(20000)));
    for (int i = 0; i < 60; ++i) q.bindValue(7 + i, i % 15 < 8 ? static_cast<int>(rng.bounded(300000)) : 0);
    if (!q.exec()) {
      std::fprintf(stderr, "fill: %s\n", q.lastError().text().toLocal8Bit().constData());
      return false;
    }
  }
  QSqlQuery p(d);
  p.prepare(QStringLiteral("INSERT INTO produttori (num, codice, descrizione) VALUES (?, ?, ?)"));
  for (int n = 1; n <= producers; ++n) {
    p.bindValue(0, n);
    p.bindValue(1, QString::number(n));
    p.bindValue(2, QStringLiteral("Azienda agricola %1").arg(n));
    if (!p.exec()) {
      std::fprintf(stderr, "fill: %s\n", p.lastError().text().toLocal8Bit().constData());
      return false;
    }
  }
  return d.commit();
}

// An archive of years, built by the engine itself in one statement (a million lots in
// seconds, not through the station's inserts): `lots` lots numbered 1..lots, spread evenly
// over `years` years from 1 September 2021, lot n of producer (n mod producers) + 1, with
// the producers. The tables and their indexes are the schema's.
inline bool fillYears(TDataModule1& dm, int lots, int producers, int years = 5) {
  TDatabase& db = dm.Database1;
  if (const Status created = db.createTables(); !created) {
    std::fprintf(stderr, "create: %s\n", created.error().toLocal8Bit().constData());
    return false;
  }
  const bool sqlite = db.target().driver == QLatin1String("QSQLITE");
  const qint64 span = static_cast<qint64>(years) * 365 * 86400;
  QStringList names = {QStringLiteral("num"), QStringLiteral("data"), QStringLiteral("programma"),
                       QStringLiteral("bolla"), QStringLiteral("produttore"), QStringLiteral("totpartita"),
                       QStringLiteral("totq5"), QStringLiteral("note")};
  const QString when = sqlite ? QStringLiteral("strftime('%Y-%m-%d %H:%M:%S', '2021-09-01 06:00:00', '+' || ((n - 1) * %1 / %2) || ' seconds') || '.000'")
                                    .arg(span).arg(lots)
                              : QStringLiteral("TIMESTAMP '2021-09-01 06:00:00' + ((n - 1)::bigint * %1 / %2) * INTERVAL '1 second'")
                                    .arg(span).arg(lots);
  const QString text = sqlite ? QStringLiteral("CAST(%1 AS TEXT)") : QStringLiteral("CAST(%1 AS VARCHAR)");
  QStringList values = {QStringLiteral("n"), when, QStringLiteral("substr(CAST(n %% 40 + 1 AS VARCHAR) || '  ', 1, 3)").replace(QStringLiteral("%%"), QStringLiteral("%")),
                        QStringLiteral("'DDT' || ") + text.arg(QStringLiteral("n")),
                        text.arg(QStringLiteral("n % %1 + 1").arg(std::max(producers, 1))), QStringLiteral("500 + n % 5000"),
                        QStringLiteral("(n % 100000 * 7919) % 20000"), QStringLiteral("'lotto di prova'")};
  for (int qq = 1; qq <= 4; ++qq)
    for (int c = 1; c <= 15; ++c) {
      names << QStringLiteral("tot%1q%2").arg(c).arg(qq);
      values << (c <= 8 ? QStringLiteral("(n % 100000 * 7919 + %1) % 300000").arg((qq * 15 + c) * 104729) : QStringLiteral("0"));
    }
  const QString source = sqlite ? QStringLiteral("WITH RECURSIVE s(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM s WHERE n < %1) ").arg(lots)
                                : QString();
  const QString from = sqlite ? QStringLiteral(" FROM s") : QStringLiteral(" FROM generate_series(1, %1) AS n").arg(lots);
  QSqlDatabase d = db.db();
  QSqlQuery q(d);
  const QStringList statements = {
      QStringLiteral("DELETE FROM bolle"), QStringLiteral("DELETE FROM produttori"),
      source + QStringLiteral("INSERT INTO bolle (%1) SELECT %2").arg(names.join(','), values.join(',')) + from,
      (sqlite ? QStringLiteral("WITH RECURSIVE s(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM s WHERE n < %1) ").arg(producers)
              : QString()) +
          QStringLiteral("INSERT INTO produttori (num, codice, descrizione) SELECT n, %1, 'Azienda agricola ' || %1")
              .arg(text.arg(QStringLiteral("n"))) +
          (sqlite ? QStringLiteral(" FROM s") : QStringLiteral(" FROM generate_series(1, %1) AS n").arg(producers))};
  // The fill is no statement of the station's: it runs as long as it needs.
  if (!sqlite) q.exec(QStringLiteral("SET statement_timeout = 0"));
  d.transaction();
  for (const QString& statement : statements)
    if (!q.exec(statement)) {
      std::fprintf(stderr, "fill: %s\n%s\n", q.lastError().text().toLocal8Bit().constData(), statement.toLocal8Bit().constData());
      d.rollback();
      return false;
    }
  if (!d.commit()) return false;
  // The statistics a plant's archive has after its first days, and on SQLite the log of
  // the fill written back into the file, as it is long after its lots were stored.
  q.exec(sqlite ? QStringLiteral("ANALYZE") : QStringLiteral("VACUUM ANALYZE bolle"));
  if (sqlite) q.exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
  if (!sqlite) q.exec(QStringLiteral("VACUUM ANALYZE produttori"));
  if (!sqlite) q.exec(QStringLiteral("RESET statement_timeout"));
  return true;
}

// The times of the statements of a script, as the client measures them inside its one
// connection (sqlite3's ".timer on", psql's "\timing on"), in seconds, in the script's
// order; empty when the client failed. The rows go nowhere.
inline QList<double> clientTimes(const QString& program, const QStringList& args, const QByteArray& statements,
                                 const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment()) {
  const bool psql = program.endsWith(QLatin1String("psql"));
  const QByteArray script = (psql ? QByteArray("\\timing on\n\\o /dev/null\n") : QByteArray(".timer on\n.output /dev/null\n")) + statements;
  QTemporaryDir dir;
  QFile f(dir.filePath(QStringLiteral("script.sql")));
  f.open(QIODevice::WriteOnly);
  f.write(script);
  f.close();
  QProcess p;
  p.setProcessEnvironment(env);
  p.setStandardInputFile(f.fileName());
  p.start(program, args);
  if (!p.waitForFinished(600000) || p.exitCode() != 0) {
    std::fprintf(stderr, "%s failed: %s\n", program.toLocal8Bit().constData(), p.readAllStandardError().constData());
    return {};
  }
  QList<double> times;
  for (const QByteArray& line : p.readAllStandardOutput().split('\n')) {
    if (psql && line.startsWith("Time: ")) {
      times << line.mid(6).split(' ').value(0).toDouble() / 1000.0;
    } else if (!psql && line.startsWith("Run Time: ")) {
      // "real" is in whole milliseconds; the processor's time is finer, and with the file in
      // the cache it is the statement's whole time.
      const QList<QByteArray> parts = line.split(' ');
      const double real = parts.value(3).toDouble(), cpu = parts.value(5).toDouble() + parts.value(7).toDouble();
      times << std::max(real, cpu);
    }
  }
  return times;
}

// A step the figures depend on: a failure ends the benchmark, saying why.
inline void must(const Status& done, const char* what) {
  if (done) return;
  std::fprintf(stderr, "%s: %s\n", what, done.error().toLocal8Bit().constData());
  std::exit(1);
}
inline bool must(const Result<bool>& step, const char* what) {
  must(Status::of(step), what);
  return *step;
}

// A fresh archive on the target, filled; false (and why on stderr) when it cannot be had.
inline bool prepareArchive(TDataModule1& dm, const QString& engine, int lots, int producers = 0, int days = 730) {
  if (const Status created = dm.Database1.createTables(); !created) {
    std::fprintf(stderr, "%s: %s\n", engine.toLocal8Bit().constData(), created.error().toLocal8Bit().constData());
    return false;
  }
  QSqlQuery(dm.Database1.db()).exec(QStringLiteral("DELETE FROM bolle"));
  QSqlQuery(dm.Database1.db()).exec(QStringLiteral("DELETE FROM produttori"));
  if (!fillArchive(dm.Database1, lots, producers, days)) return false;
  if (engine == QLatin1String("PostgreSQL"))
    for (const char* table : {"ANALYZE bolle", "ANALYZE produttori"})
      QSqlQuery(dm.Database1.db()).exec(QString::fromLatin1(table));
  return true;
}

// The client's time for a script of statements, read from a file; -1 when it failed.
inline double client(const QString& program, const QStringList& args, const QByteArray& script,
                     const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment()) {
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("script.sql"));
  QFile f(file);
  f.open(QIODevice::WriteOnly);
  f.write(script);
  f.close();
  QProcess p;
  p.setProcessEnvironment(env);
  p.setStandardInputFile(file);
  p.setStandardOutputFile(QProcess::nullDevice());
  QElapsedTimer t;
  t.start();
  p.start(program, args);
  if (!p.waitForFinished(600000) || p.exitCode() != 0) {
    std::fprintf(stderr, "%s failed: %s\n", program.toLocal8Bit().constData(), p.readAllStandardError().constData());
    return -1;
  }
  return seconds(t);
}

// How psql reaches the server of a PostgreSQL target, as the station's role.
inline QStringList psqlArgs(const TDatabase::Target& target) {
  return {QStringLiteral("-X"), QStringLiteral("-q"), QStringLiteral("-h"), target.host, QStringLiteral("-p"),
          QString::number(target.port), QStringLiteral("-U"), QStringLiteral("root"), QStringLiteral("-d"),
          target.database};
}
inline QProcessEnvironment psqlEnvironment() {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("PGPASSWORD"), QStringLiteral("47kolmar31"));
  return env;
}

}  // namespace bench
