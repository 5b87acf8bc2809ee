// Rows of a shared archive that another station or program wrote: any value of any type in
// any column of a lot, a producer and a program (SQLite keeps what it is given). The real
// loading code reads them: a lot, the lot list, a producer and the producer list, a program
// and the lines it would send the board. Nothing faults; what the board would get is in its
// layout or refused.
#include <fuzzer/FuzzedDataProvider.h>

#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QSqlDriver>
#include <map>
#include <memory>
#include <optional>
#include <vector>
#include <sqlite3.h>

#include "config/machineconfig.h"
#include "db/databaseacc.h"
#include "fuzzsupport.h"
#include "lots/lotarchive.h"
#include "lots/producerarchive.h"
#include "programs/programs.h"

namespace {

struct Archive {
  std::unique_ptr<TDataModule1> dm;
  QHash<QString, QStringList> columns;  // table -> its columns
  // Table -> per column, the value in the station's own form of a key the station looks
  // rows up by (taken for half of the inputs), or none.
  std::map<QString, std::vector<std::optional<QVariant>>> keys;
  // Table -> its row's insertion and its emptying, compiled once on the engine's own
  // connection: a statement of every column of a wide table costs more to compile than to
  // run, and binding 175 values through Qt more than storing them.
  std::map<QString, sqlite3_stmt*> inserts, deletes;
  // The rows of an input are replaced in one transaction: one commit, not one per statement.
  sqlite3_stmt* begin = nullptr;
  sqlite3_stmt* commit = nullptr;
  sqlite3* handle = nullptr;
};

sqlite3_stmt* compiled(sqlite3* handle, const QString& sql) {
  sqlite3_stmt* st = nullptr;
  const QByteArray utf8 = sql.toUtf8();
  if (sqlite3_prepare_v2(handle, utf8.constData(), static_cast<int>(utf8.size()), &st, nullptr) != SQLITE_OK)
    fuzz::fail("statement compiled", QString::fromUtf8(sqlite3_errmsg(handle)));
  return st;
}

Archive& archive() {
  static Archive a = [] {
    Archive made;
    const TDatabase::Target target = TDatabase::parse(QStringLiteral("sqlite:fuzzarchive.sqlite"), fuzz::scratch());
    made.dm = std::make_unique<TDataModule1>(target);
    if (Status created = made.dm->Database1.createTables(); !created) fuzz::fail("archive created", created.failure().text);
    const QVariant h = made.dm->Database1.db().driver()->handle();
    if (qstrcmp(h.typeName(), "sqlite3*") != 0) fuzz::fail("archive handle", QString::fromLatin1(h.typeName()));
    made.handle = *static_cast<sqlite3* const*>(h.constData());
    // The archive file is the target's own scratch: no need to wait for the disk, nor to
    // lock the file for each statement, as no other connection opens it.
    for (const char* pragma : {"PRAGMA synchronous=OFF", "PRAGMA journal_mode=MEMORY", "PRAGMA locking_mode=EXCLUSIVE"}) {
      QSqlQuery q(made.dm->Database1.db());
      (void)q.exec(QString::fromLatin1(pragma));
    }
    for (const char* table : {"bolle", "produttori", "programmi"}) {
      QSqlQuery q(made.dm->Database1.db());
      if (!q.exec(QStringLiteral("PRAGMA table_info(%1)").arg(QString::fromLatin1(table))))
        fuzz::fail("columns read", q.lastError().text());
      while (q.next()) made.columns[QString::fromLatin1(table)] << q.value(1).toString();
      const QStringList& columns = made.columns[QString::fromLatin1(table)];
      QStringList marks;
      for (int i = 0; i < columns.size(); ++i) marks << QStringLiteral("?");
      made.inserts[QString::fromLatin1(table)] =
          compiled(made.handle, QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                    .arg(QString::fromLatin1(table), columns.join(QLatin1Char(',')), marks.join(QLatin1Char(','))));
      made.deletes[QString::fromLatin1(table)] =
          compiled(made.handle, QStringLiteral("DELETE FROM %1").arg(QString::fromLatin1(table)));
    }
    // The keys the station looks rows up by are often in their own form, so the rows are found.
    const std::map<QString, QHash<QString, QVariant>> keyed = {
        {QStringLiteral("bolle"), {{QStringLiteral("num"), 7}, {QStringLiteral("data"), QStringLiteral("2026-12-01 09:30:15")}}},
        {QStringLiteral("produttori"), {{QStringLiteral("codice"), QStringLiteral("12")}, {QStringLiteral("num"), 12}}},
        {QStringLiteral("programmi"), {{QStringLiteral("codiceprog"), QStringLiteral("05")}, {QStringLiteral("num"), 5}}}};
    for (const auto& [table, values] : keyed)
      for (const QString& column : made.columns.value(table))
        made.keys[table].push_back(values.contains(column) ? std::optional<QVariant>(values.value(column)) : std::nullopt);
    made.begin = compiled(made.handle, QStringLiteral("BEGIN"));
    made.commit = compiled(made.handle, QStringLiteral("COMMIT"));
    return made;
  }();
  return a;
}

// A key in the station's own form, bound to its column's mark.
void bind(sqlite3_stmt* st, int i, const QVariant& v) {
  if (v.metaType().id() == QMetaType::Int) {
    sqlite3_bind_int64(st, i, v.toLongLong());
    return;
  }
  const QByteArray t = v.toString().toUtf8();
  sqlite3_bind_text(st, i, t.constData(), static_cast<int>(t.size()), SQLITE_TRANSIENT);
}

// A value as another program may have stored it, bound to its column's mark as it comes
// from the input (no value of the station's own is made for it: a row has up to 175).
void bindValue(sqlite3_stmt* st, int i, FuzzedDataProvider& in) {
  switch (in.ConsumeIntegralInRange(0, 6)) {
    case 0: sqlite3_bind_null(st, i); break;
    case 1: sqlite3_bind_int64(st, i, in.ConsumeIntegral<qint64>()); break;
    case 2: sqlite3_bind_int64(st, i, in.ConsumeIntegralInRange<qint64>(-100, 100000)); break;
    case 3: sqlite3_bind_double(st, i, in.ConsumeFloatingPoint<double>()); break;
    case 4: {
      const std::string s = in.ConsumeRandomLengthString(24);  // a blob
      sqlite3_bind_blob(st, i, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
      break;
    }
    case 5: {
      // Text as valid UTF-8 (what a program writing text through its engine stores).
      const QByteArray t = QString::fromUtf8(in.ConsumeRandomLengthString(24).c_str()).toUtf8();
      sqlite3_bind_text(st, i, t.constData(), static_cast<int>(t.size()), SQLITE_TRANSIENT);
      break;
    }
    default: {
      // Text that looks like what the station writes: digits, blanks, a sign, a date.
      static const char* kShapes[] = {"0", " 12", "-5", "2026-12-01 09:30:15", "99999999999999999999", "1e308",
                                      "05", "1.5", "", "  ", "NaN", "2026-02-30T25:61:00"};
      sqlite3_bind_text(st, i, in.PickValueInArray(kShapes), -1, SQLITE_STATIC);
    }
  }
}

void insertRow(Archive& a, const QString& table, FuzzedDataProvider& in) {
  const std::vector<std::optional<QVariant>>& keys = a.keys.at(table);
  sqlite3_stmt* st = a.inserts.at(table);
  for (size_t i = 0; i < keys.size(); ++i)
    if (keys[i] && in.ConsumeBool()) bind(st, static_cast<int>(i) + 1, *keys[i]);
    else bindValue(st, static_cast<int>(i) + 1, in);
  (void)sqlite3_step(st);  // a row the schema refuses (NOT NULL) is simply not there
  sqlite3_reset(st);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider in(data, size);
  Archive& a = archive();
  TDataModule1& dm = *a.dm;
  const auto step = [&a](sqlite3_stmt* st, const char* what) {
    if (sqlite3_step(st) != SQLITE_DONE) fuzz::fail(what, QString::fromUtf8(sqlite3_errmsg(a.handle)));
    sqlite3_reset(st);
  };
  step(a.begin, "transaction begun");
  for (const auto& [table, st] : a.deletes) step(st, "rows removed");
  for (const char* table : {"bolle", "produttori", "programmi"}) insertRow(a, QString::fromLatin1(table), in);
  step(a.commit, "rows stored");

  LotArchive lots(dm);
  LotRecord lot;
  const Result<bool> loaded = lots.loadLot(7, lot);
  if (loaded.ok() && *loaded) {
    for (int q = 1; q <= LotRecord::kQualities; ++q)
      for (int c = 1; c <= LotRecord::kClasses; ++c) {
        bool number = false;
        (void)lot.t(c, q).toLongLong(&number);
        FUZZ_CHECK(number, lot.t(c, q));
      }
  }
  (void)lots.buildLotList();
  (void)lots.nextLotNumber();

  Producers producers(dm);
  (void)producers.loadProducer(QStringLiteral("12"));
  (void)producers.buildProducerList();

  MachineConfig config;
  Programs programs(dm, config);
  (void)programs.RefreshProgramList();
  const Programs::BoardLoad board = programs.LoadProgramForBoard(5, 0);
  if (board.result == Programs::BoardLoad::Loaded) {
    // What would go to the board: no line end inside a payload, single bytes only.
    for (const QByteArray& line : programs.transfer.weightLines)
      FUZZ_CHECK(!line.contains('\r') && !line.contains('\x1b'), QString::fromLatin1(line.toPercentEncoding()));
    for (const auto& quality : programs.transfer.exitLines)
      for (const QByteArray& line : quality)
        FUZZ_CHECK(!line.contains('\r') && !line.contains('\x1b'), QString::fromLatin1(line.toPercentEncoding()));
  }
  (void)programs.ShowCurrentProgram(5);
  return 0;
}
