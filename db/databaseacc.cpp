#include "db/databaseacc.h"

#include <algorithm>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlRecord>
#include <QSysInfo>
#include <QUrl>
#include <QUrlQuery>
#include <atomic>
#include <charconv>
#include <limits>
#include <mutex>
#include <libpq-fe.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include "base/eventlog.h"
#include "base/text.h"
#include "config/settingsstore.h"
#include "config/stationname.h"
#include "db/calcfields.h"

namespace {
// A sentence of the archive's, in the operator's language and in the station's own.
Words say(const char* source) { return Words::of("TDataModule1", source); }


// Date-times travel as text in one fixed form on both engines, without a time zone.
const QString kDateTimeFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz");

// The memory an SQLite connection keeps for its own small allocations: 256 slots of 2 KB.
constexpr int kLookasideSlot = 2048;
constexpr int kLookasideSlots = 256;

// Reads "yyyy-MM-dd HH:mm:ss[.zzz]" (also with 'T'), the form the archive keeps date-times
// in, without the cost of a general parser; other forms go through Qt's.
template <typename Text>
bool parseFixedParts(const Text& s, QDate* date, QTime* time) {
  const auto digits = [&](int at, int n, int& out) {
    out = 0;
    for (int i = at; i < at + n; ++i) {
      const ushort c = s.at(i).unicode();
      if (c < '0' || c > '9') return false;
      out = out * 10 + (c - '0');
    }
    return true;
  };
  if (s.size() != 10 && s.size() != 19 && s.size() != 23) return false;
  int y, mo, d, h = 0, mi = 0, se = 0, ms = 0;
  if (!digits(0, 4, y) || s.at(4) != QLatin1Char('-') || !digits(5, 2, mo) || s.at(7) != QLatin1Char('-') ||
      !digits(8, 2, d))
    return false;
  if (s.size() >= 19) {
    if ((s.at(10) != QLatin1Char(' ') && s.at(10) != QLatin1Char('T')) || !digits(11, 2, h) ||
        s.at(13) != QLatin1Char(':') || !digits(14, 2, mi) || s.at(16) != QLatin1Char(':') || !digits(17, 2, se))
      return false;
  }
  if (s.size() == 23 && (s.at(19) != QLatin1Char('.') || !digits(20, 3, ms))) return false;
  *date = QDate(y, mo, d);
  *time = QTime(h, mi, se, ms);
  return date->isValid() && time->isValid();
}

QDateTime parseFixed(const QString& s) {
  QDate date;
  QTime time;
  if (!parseFixedParts(s, &date, &time)) return {};
  return QDateTime(date, time);
}

QDateTime parseDateTime(const QVariant& v) {
  if (v.metaType().id() == QMetaType::QDateTime) return v.toDateTime();
  if (v.metaType().id() == QMetaType::QDate) return QDateTime(v.toDate(), QTime(0, 0));
  const QString s = v.toString().trimmed();
  const QDateTime fixed = parseFixed(s);
  if (fixed.isValid()) return fixed;
  return QDateTime::fromString(s, Qt::ISODateWithMs);
}

QVariant bindable(const ColumnDef& c, const QVariant& v) {
  if (v.isNull()) return v;
  if (c.type == ColumnDef::Type::DateTime) return parseDateTime(v).toString(kDateTimeFormat);
  return v;
}

}  // namespace

// ---------------------------------------------------------------------------------------
// TDatabase

QString TDatabase::Target::describe() const {
  if (driver == QLatin1String("QSQLITE")) return QStringLiteral("SQLite %1").arg(file);
  return QStringLiteral("PostgreSQL %1:%2/%3").arg(host).arg(port).arg(database);
}

TDatabase::Target TDatabase::parse(const QString& connection, const QDir& workDir) {
  Target t;
  // Without a configured name the station goes by its host's, as station::name gives it.
  t.station = QSysInfo::machineHostName().trimmed();
  if (t.station.isEmpty()) t.station = QStringLiteral("stazione");
  t.station = t.station.left(station::kNameWidth);
  const QString c = connection.trimmed();
  if (c.startsWith(QLatin1String("sqlite:"), Qt::CaseInsensitive)) {
    t.driver = QStringLiteral("QSQLITE");
    const QString file = c.mid(7);
    if (file.isEmpty()) t.error = say(QT_TRANSLATE_NOOP("TDataModule1", "Alias %1: manca il file del database SQLite")).arg(QString::fromLatin1(kAlias));
    t.file = QDir::isAbsolutePath(file) ? file : workDir.filePath(file);
    return t;
  }
  if (c.startsWith(QLatin1String("postgresql://"), Qt::CaseInsensitive) ||
      c.startsWith(QLatin1String("postgres://"), Qt::CaseInsensitive)) {
    const QUrl url(c);
    t.driver = QStringLiteral("QPSQL");
    if (!url.isValid()) {
      t.error = say(QT_TRANSLATE_NOOP("TDataModule1", "Alias %1 non valido: %2")).arg(QString::fromLatin1(kAlias), c);
      return t;
    }
    t.host = url.host();
    const QUrlQuery query(url);
    if (query.hasQueryItem(QStringLiteral("host"))) t.host = query.queryItemValue(QStringLiteral("host"));
    if (t.host.isEmpty()) t.host = QStringLiteral("localhost");
    t.port = url.port(5432);
    if (query.hasQueryItem(QStringLiteral("port"))) t.port = query.queryItemValue(QStringLiteral("port")).toInt();
    t.database = url.path().mid(1);
    if (t.database.isEmpty()) t.database = QString::fromLatin1(kAlias);
    return t;
  }
  t.error = say(QT_TRANSLATE_NOOP("TDataModule1", "Alias %1 non valido: %2 (atteso sqlite:FILE o postgresql://HOST:PORTA/DATABASE)"))
                .arg(QString::fromLatin1(kAlias), c);
  return t;
}

TDatabase::Target TDatabase::resolve(const SettingsStore& store, const QDir& workDir) {
  const QString section = QString::fromLatin1(kSection), alias = QString::fromLatin1(kAlias);
  const auto connection = store.text(section, alias);
  if (!connection && store.contains(section, alias)) {
    // Never a default in silence: the archive the installer meant is not the local file.
    Target t;
    t.error = say(QT_TRANSLATE_NOOP("TDataModule1", "L'alias %1 nelle impostazioni non è un testo: %2")).arg(alias, store.jsonText(section, alias));
    return t;
  }
  Target t = parse(!connection || connection->trimmed().isEmpty() ? QString::fromLatin1(kDefaultConnection) : *connection,
                   workDir);
  t.station = station::name(store);
  const QString passwordKey = QStringLiteral("password");
  if (const auto password = store.text(section, passwordKey)) t.password = *password;
  else if (store.contains(section, passwordKey))
    t.error = say(QT_TRANSLATE_NOOP("TDataModule1", "La password dell'archivio nelle impostazioni (sezione %1) non è un testo")).arg(section);
  return t;
}

TDatabase::TDatabase(const Target& target) : target_(target) {
  static std::atomic<int> counter{0};
  connectionName_ = QStringLiteral("tavikdata-%1").arg(counter++);
}

TDatabase::~TDatabase() { Disconnect(); }

void TDatabase::Disconnect() {
  knownTables_.clear();
  forgetStatements();
  columns_.clear();
  uniqueIndexes_.clear();
  if (QSqlDatabase::contains(connectionName_)) {
    {
      QSqlDatabase d = QSqlDatabase::database(connectionName_, false);
      d.close();
    }
    QSqlDatabase::removeDatabase(connectionName_);
  }
}

void TDatabase::Database1Login(QMap<QString, QString>& params) {
  params[QStringLiteral("USER NAME")] = QStringLiteral("root");
  params[QStringLiteral("PASSWORD")] = QStringLiteral("47kolmar31");
}

Failure TDatabase::failure(const Words& text, const QString& cause) {
  Failure f{text, cause};
  if (batchDepth_ > 0 && !batchFailure_) batchFailure_ = f;
  return f;
}

Result<bool> TDatabase::readable(const QString& table) {
  if (Status c = Connect(); !c) return c.failure();
  const Result<bool> there = tableExists(table);
  if (there.failed() || *there) return there;
  if (dropIfLost()) return lost();
  return false;
}

Failure TDatabase::readFailed(const QString& table, const QSqlError& error) {
  if (dropIfLost(error)) return lost();
  return failure(say(QT_TRANSLATE_NOOP("TDataModule1", "Errore del database sulla tabella %1: %2")).arg(table, error.text()),
                 error.text());
}

Status TDatabase::run(QSqlQuery& query, const QString& table, const QString& sql, const QVariantList& binds) {
  query.setForwardOnly(true);
  bool ok = query.prepare(sql);
  if (ok) {
    for (int i = 0; i < binds.size(); ++i) query.bindValue(i, binds[i]);
    ok = query.exec();
  }
  if (!ok) return readFailed(table, query.lastError());
  return {};
}

void TDatabase::Row::appendText(int column, QString& out, bool trimmed) const {
  out += trimmed ? text(column).trimmed() : text(column);
}

bool TDatabase::Row::dateTime(int column, QDate* date, QTime* time) const {
  return toDateAndTime(value(column), date, time);
}

namespace {

class QueryRow final : public TDatabase::Row {
 public:
  explicit QueryRow(const QSqlQuery& q) : q_(q) {}
  bool isNull(int c) const override { return q_.isNull(c); }
  qint64 integer(int c) const override { return q_.value(c).toLongLong(); }
  QString text(int c) const override { return q_.value(c).toString(); }
  QVariant value(int c) const override { return q_.value(c); }

 private:
  const QSqlQuery& q_;
};

// The UTF-8 text of an engine's column appended to `out` (without its outer blanks when
// `trimmed`); plain ASCII, most of what the archive holds, is taken without decoding.
void appendUtf8(const char* t, qsizetype size, QString& out, bool trimmed) {
  qsizetype from = 0, to = size;
  if (trimmed) {
    while (from < to && t[from] == ' ') ++from;
    while (to > from && t[to - 1] == ' ') --to;
  }
  bool ascii = true;
  for (qsizetype i = from; i < to && ascii; ++i) ascii = static_cast<unsigned char>(t[i]) < 0x80;
  if (ascii) out.append(QLatin1StringView(t + from, to - from));
  else out += QString::fromUtf8(t + from, to - from);
}

class SqliteRow final : public TDatabase::Row {
 public:
  explicit SqliteRow(sqlite3_stmt* s) : s_(s) {}
  bool isNull(int c) const override { return sqlite3_column_type(s_, c) == SQLITE_NULL; }
  qint64 integer(int c) const override { return sqlite3_column_int64(s_, c); }
  QString text(int c) const override {
    const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(s_, c));
    return t ? QString::fromUtf8(t, sqlite3_column_bytes(s_, c)) : QString();
  }
  void appendText(int c, QString& out, bool trimmed) const override {
    const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(s_, c));
    if (!t) return;
    appendUtf8(t, sqlite3_column_bytes(s_, c), out, trimmed);
  }
  bool dateTime(int c, QDate* date, QTime* time) const override {
    if (sqlite3_column_type(s_, c) != SQLITE_TEXT) return Row::dateTime(c, date, time);
    const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(s_, c));
    return parseFixedParts(QLatin1StringView(t, sqlite3_column_bytes(s_, c)), date, time) ||
           Row::dateTime(c, date, time);
  }
  QVariant value(int c) const override {
    switch (sqlite3_column_type(s_, c)) {
      case SQLITE_NULL: return {};
      case SQLITE_INTEGER: return QVariant(static_cast<qlonglong>(integer(c)));
      case SQLITE_FLOAT: return QVariant(sqlite3_column_double(s_, c));
      default: return QVariant(text(c));
    }
  }

 private:
  sqlite3_stmt* s_;
};

// A row of a PostgreSQL result, read as the server sent it (text), converted only when
// asked. Qt's driver prepares, executes and releases a named statement for every read (three
// trips to the server) and builds a value of every column of every row; the export of a year
// and the archive search read thousands of rows.
class PgRow final : public TDatabase::Row {
 public:
  void at(const PGresult* r, int row) {
    r_ = r;
    row_ = row;
  }
  bool isNull(int c) const override { return PQgetisnull(r_, row_, c); }
  qint64 integer(int c) const override {
    const char* t = PQgetvalue(r_, row_, c);
    // A whole number as the server writes it; a fraction (a numeric or a float column read
    // as a number) is rounded as Qt's driver rounds it.
    if (const Oid type = PQftype(r_, c); type == kFloat4 || type == kFloat8 || type == kNumeric)
      return qRound64(QByteArray::fromRawData(t, PQgetlength(r_, row_, c)).toDouble());
    const int length = PQgetlength(r_, row_, c);
    // Digits as the server writes a whole number, read directly (an export reads 75 of them
    // a lot); anything else (blanks around a number in a text column) as Qt reads it.
    qint64 v = 0;
    if (const auto [end, error] = std::from_chars(t, t + length, v); error == std::errc() && end == t + length) return v;
    return QByteArray::fromRawData(t, length).toLongLong();
  }
  QString text(int c) const override {
    if (PQgetisnull(r_, row_, c)) return {};
    return QString::fromUtf8(PQgetvalue(r_, row_, c), PQgetlength(r_, row_, c));
  }
  void appendText(int c, QString& out, bool trimmed) const override {
    if (PQgetisnull(r_, row_, c)) return;
    const char* t = PQgetvalue(r_, row_, c);
    appendUtf8(t, PQgetlength(r_, row_, c), out, trimmed);
  }
  bool dateTime(int c, QDate* date, QTime* time) const override {
    if (PQgetisnull(r_, row_, c)) return false;
    return parseServerDateTime(QLatin1StringView(PQgetvalue(r_, row_, c), PQgetlength(r_, row_, c)), date, time) ||
           Row::dateTime(c, date, time);
  }
  QVariant value(int c) const override {
    if (PQgetisnull(r_, row_, c)) return {};
    const QByteArray t = QByteArray::fromRawData(PQgetvalue(r_, row_, c), PQgetlength(r_, row_, c));
    switch (PQftype(r_, c)) {
      case kBool: return QVariant(t == "t");
      case kInt2: case kInt4: case kInt8: case kOid: return QVariant(t.toLongLong());
      case kFloat4: case kFloat8: case kNumeric: return QVariant(t.toDouble());
      case kDate: return QVariant(QDate::fromString(QString::fromLatin1(t), Qt::ISODate));
      case kTimestamp: {
        QDate date;
        QTime time;
        if (parseServerDateTime(QLatin1StringView(t), &date, &time)) return QVariant(QDateTime(date, time));
        return QVariant(text(c));
      }
      default: return QVariant(text(c));
    }
  }

 private:
  // The catalogue's numbers of the types the archive's columns have.
  static constexpr Oid kBool = 16, kInt8 = 20, kInt2 = 21, kInt4 = 23, kOid = 26, kFloat4 = 700, kFloat8 = 701,
                       kDate = 1082, kTimestamp = 1114, kNumeric = 1700;
  // The server writes a date-time as "yyyy-mm-dd hh:mm:ss" with as many digits of the
  // second's fraction as it holds (none to six); milliseconds are kept.
  static bool parseServerDateTime(QLatin1StringView s, QDate* date, QTime* time) {
    if (s.size() <= 19) return parseFixedParts(s, date, time);
    if (s.at(19) != QLatin1Char('.') || s.size() > 26 || !parseFixedParts(s.first(19), date, time)) return false;
    int ms = 0;
    for (qsizetype i = 20; i < 23; ++i) {
      const char d = i < s.size() ? s.at(i).toLatin1() : '0';
      if (d < '0' || d > '9') return false;
      ms = ms * 10 + (d - '0');
    }
    for (qsizetype i = 23; i < s.size(); ++i)
      if (s.at(i) < QLatin1Char('0') || s.at(i) > QLatin1Char('9')) return false;
    *time = time->addMSecs(ms);
    return true;
  }
  const PGresult* r_ = nullptr;
  int row_ = 0;
};

// The statement with the server's numbered markers ($1, $2...) in place of the '?' of Qt's,
// those inside quotes left as they are.
QByteArray numberedMarkers(const QString& sql) {
  QByteArray out;
  const QByteArray in = sql.toUtf8();
  out.reserve(in.size() + 16);
  int n = 0;
  char quote = 0;
  for (const char c : in) {
    if (quote) {
      if (c == quote) quote = 0;
      out += c;
    } else if (c == '\'' || c == '"') {
      quote = c;
      out += c;
    } else if (c == '?') {
      out += '$';
      out += QByteArray::number(++n);
    } else {
      out += c;
    }
  }
  return out;
}

// The text a value is sent as; a null value sends the server's null.
std::optional<QByteArray> serverText(const QVariant& v) {
  if (v.isNull()) return std::nullopt;
  switch (v.metaType().id()) {
    case QMetaType::Bool: return QByteArray(v.toBool() ? "1" : "0");
    case QMetaType::Double: return QByteArray::number(v.toDouble(), 'g', 17);
    case QMetaType::QDateTime: return v.toDateTime().toString(kDateTimeFormat).toUtf8();
    default: return v.toString().toUtf8();
  }
}

// The connection under Qt's PostgreSQL driver; null for any other.
PGconn* pgHandle(const QSqlDatabase& d) {
  const QVariant h = d.driver() ? d.driver()->handle() : QVariant();
  // Qt names the type after the library's structure.
  if (!h.isValid() || (qstrcmp(h.typeName(), "pg_conn*") != 0 && qstrcmp(h.typeName(), "PGconn*") != 0)) return nullptr;
  return *static_cast<PGconn* const*>(h.constData());
}

// The engine's own handle under Qt's SQLite connection; null for any other.
sqlite3* sqliteHandle(const QSqlDatabase& d) {
  const QVariant h = d.driver() ? d.driver()->handle() : QVariant();
  if (!h.isValid() || qstrcmp(h.typeName(), "sqlite3*") != 0) return nullptr;
  return *static_cast<sqlite3* const*>(h.constData());
}

}  // namespace

Result<bool> TDatabase::scan(const QString& table, const QString& sql, const QVariantList& binds,
                             const std::function<void(const Row&)>& onRow) {
  const Result<bool> there = readable(table);
  if (there.failed() || !*there) return there;
  if (sqlite3* handle = target_.driver == QLatin1String("QSQLITE") ? sqliteHandle(db()) : nullptr)
    return scanFile(handle, table, sql, binds, [&](const Row& row) { return onRow(row), true; });
  // On PostgreSQL one trip to the server, the rows handed on one at a time as they arrive
  // (memory stays that of one row, whatever the statement reads). A connection still busy
  // with a statement of Qt's reads through Qt's driver, which finishes that one first.
  if (PGconn* pg = target_.driver == QLatin1String("QPSQL") ? pgHandle(db()) : nullptr;
      pg && PQtransactionStatus(pg) != PQTRANS_ACTIVE && PQtransactionStatus(pg) != PQTRANS_UNKNOWN)
    return scanServer(pg, table, sql, binds, onRow);
  QSqlQuery q(db());
  if (Status ran = run(q, table, sql, binds); !ran) return ran.failure();
  const QueryRow row(q);
  while (q.next()) onRow(row);
  return true;
}

Result<bool> TDatabase::scanWhile(const QString& table, const QString& sql, const QVariantList& binds,
                                  const std::function<bool(const Row&)>& onRow) {
  if (sqlite3* handle = target_.driver == QLatin1String("QSQLITE") ? sqliteHandle(db()) : nullptr) {
    const Result<bool> there = readable(table);
    if (there.failed() || !*there) return there;
    return scanFile(handle, table, sql, binds, onRow);
  }
  bool wanted = true;
  return scan(table, sql, binds, [&](const Row& row) { wanted = wanted && onRow(row); });
}

Result<bool> TDatabase::scanFile(sqlite3* handle, const QString& table, const QString& sql, const QVariantList& binds,
                                 const std::function<bool(const Row&)>& onRow) {
  if (handle != compiledOn_) {
    // Statements of another connection are never run here; every closing of this one
    // finalizes them first, so none is left of a closed one.
    compiled_.clear();
    compiledOn_ = handle;
  }
  const QByteArray utf8 = sql.toUtf8();
  // Taken out while it runs: a read started from inside onRow gets a statement of its own.
  sqlite3_stmt* st = compiled_.take(utf8);
  int rc = st ? SQLITE_OK : sqlite3_prepare_v2(handle, utf8.constData(), static_cast<int>(utf8.size()), &st, nullptr);
  for (int i = 0; rc == SQLITE_OK && i < binds.size(); ++i) {
    const QVariant& v = binds[i];
    switch (v.metaType().id()) {
      case QMetaType::UnknownType: rc = sqlite3_bind_null(st, i + 1); break;
      case QMetaType::Int: case QMetaType::LongLong: case QMetaType::UInt: case QMetaType::Bool:
        rc = sqlite3_bind_int64(st, i + 1, v.toLongLong());
        break;
      case QMetaType::Double: rc = sqlite3_bind_double(st, i + 1, v.toDouble()); break;
      default: {
        const QByteArray t = v.toString().toUtf8();
        rc = sqlite3_bind_text(st, i + 1, t.constData(), static_cast<int>(t.size()), SQLITE_TRANSIENT);
      }
    }
  }
  if (rc == SQLITE_OK) {
    const SqliteRow row(st);
    while ((rc = sqlite3_step(st)) == SQLITE_ROW)
      if (!onRow(row)) {
        rc = SQLITE_DONE;
        break;
      }
  }
  const QString error = rc == SQLITE_DONE ? QString() : QString::fromUtf8(sqlite3_errmsg(handle));
  // Reset at once, stepped to its end or not: a statement left running would keep the
  // connection on the view of the file it began with.
  if (st && sqlite3_reset(st) == SQLITE_OK && rc == SQLITE_DONE && compiled_.size() < kPreparedLimit &&
      !compiled_.contains(utf8)) {
    sqlite3_clear_bindings(st);
    compiled_.insert(utf8, st);
  } else {
    sqlite3_finalize(st);
  }
  if (rc == SQLITE_DONE) return true;
  return failure(say(QT_TRANSLATE_NOOP("TDataModule1", "Errore del database sulla tabella %1: %2")).arg(table, error),
                 error);
}

void TDatabase::forgetStatements() {
  prepared_.clear();
  for (sqlite3_stmt* st : std::as_const(compiled_)) sqlite3_finalize(st);
  compiled_.clear();
}

Result<bool> TDatabase::scanServer(PGconn* pg, const QString& table, const QString& sql, const QVariantList& binds,
                                   const std::function<void(const Row&)>& onRow) {
  std::vector<std::optional<QByteArray>> texts;
  texts.reserve(binds.size());
  std::vector<const char*> values;
  values.reserve(binds.size());
  for (const QVariant& v : binds) {
    texts.push_back(serverText(v));
    values.push_back(texts.back() ? texts.back()->constData() : nullptr);
  }
  const QByteArray statement = numberedMarkers(sql);
  const int count = static_cast<int>(values.size());
  const auto failed = [&](const QString& message, const QString& state) {
    // A connection the server dropped is named as such, so that it is opened again.
    const QString code = state.isEmpty() && PQstatus(pg) == CONNECTION_BAD ? QStringLiteral("08006") : state;
    return readFailed(table, QSqlError(QStringLiteral("QPSQL: Unable to create query"), message.trimmed(),
                                       QSqlError::StatementError, code));
  };
  const auto resultFailure = [&](const PGresult* r) {
    return failed(QString::fromUtf8(PQresultErrorMessage(r)), QString::fromLatin1(PQresultErrorField(r, PG_DIAG_SQLSTATE)));
  };
  // The statement prepared once on this connection. Preparing fails exactly where running
  // it would (a missing table or column, an aborted transaction), with the same cause.
  QByteArray name = prepared_.value(statement);
  if (name.isEmpty() && prepared_.size() < kPreparedLimit) {
    const QByteArray fresh = "campionatrice_" + QByteArray::number(preparedSerial_++);
    PGresult* r = PQprepare(pg, fresh.constData(), statement.constData(), count, nullptr);
    if (!r) return failed(QString::fromUtf8(PQerrorMessage(pg)), {});
    const bool prepared = PQresultStatus(r) == PGRES_COMMAND_OK;
    const std::optional<Failure> refused = prepared ? std::nullopt : std::optional<Failure>(resultFailure(r));
    PQclear(r);
    if (refused) return *refused;
    prepared_.insert(statement, fresh);
    name = fresh;
  }
  PgRow row;
  std::optional<Failure> failure;
  bool replan = false, stalePlan = false;
  const auto send = [&] {
    return name.isEmpty() ? PQsendQueryParams(pg, statement.constData(), count, nullptr, values.data(), nullptr, nullptr, 0)
                          : PQsendQueryPrepared(pg, name.constData(), count, values.data(), nullptr, nullptr, 0);
  };
  for (int attempt = 0; attempt < 2; ++attempt) {
    if (!send()) return failed(QString::fromUtf8(PQerrorMessage(pg)), {});
    PQsetSingleRowMode(pg);
    bool rowsSeen = false;
    // Every result is taken, the failing one too, so that the connection is free again.
    while (PGresult* r = PQgetResult(pg)) {
      switch (PQresultStatus(r)) {
        case PGRES_SINGLE_TUPLE: case PGRES_TUPLES_OK:
          for (int i = 0, n = PQntuples(r); !failure && i < n; ++i) {
            rowsSeen = true;
            row.at(r, i);
            onRow(row);
          }
          break;
        case PGRES_COMMAND_OK: break;
        default:
          if (!failure) {
            // The prepared statement no longer serves: another station changed the table's
            // columns since ("cached plan must not change result type", 0A000), or the
            // server no longer knows it (a connection pooler, DISCARD ALL: 26000). It is
            // forgotten, and the read runs again unprepared, once, when no row has been
            // handed on yet and no transaction was aborted by it.
            const QByteArray state = PQresultErrorField(r, PG_DIAG_SQLSTATE);
            const bool stale = !name.isEmpty() && (state == "0A000" || state == "26000");
            if (stale) prepared_.remove(statement);
            replan = stale && !rowsSeen && attempt == 0;
            stalePlan = stale && state == "0A000";
            failure = resultFailure(r);
          }
      }
      PQclear(r);
    }
    if (stalePlan && PQtransactionStatus(pg) == PQTRANS_IDLE) PQclear(PQexec(pg, ("DEALLOCATE " + name).constData()));
    if (!failure || !replan || PQtransactionStatus(pg) != PQTRANS_IDLE) break;
    name.clear();
    failure.reset();
    replan = stalePlan = false;
  }
  if (failure) return *failure;
  return true;
}

QDateTime TDatabase::toDateTime(const QVariant& value) { return parseDateTime(value); }

bool TDatabase::toDateAndTime(const QVariant& value, QDate* date, QTime* time) {
  if (value.metaType().id() == QMetaType::QString && parseFixedParts(value.toString().trimmed(), date, time))
    return true;
  const QDateTime dt = parseDateTime(value);
  *date = dt.date();
  *time = dt.time();
  return dt.isValid();
}
QString TDatabase::dateTimeText(const QDateTime& value) { return value.toString(kDateTimeFormat); }

QString TDatabase::quoted(const QString& identifier) const {
  return db().driver()->escapeIdentifier(identifier, QSqlDriver::FieldName);
}

Failure TDatabase::lost() const {
  Failure f{say(QT_TRANSLATE_NOOP("TDataModule1", "La connessione al database %1 si è interrotta; riprovare il comando"))
                .arg(target_.describe())};
  return f;
}

TDatabase::Batch::Batch(TDatabase& database) : database_(database) {
  // A batch inside a batch keeps the outer one's failure aside and gives it back at its end.
  outerFailure_ = database_.batchFailure_;
  database_.batchFailure_.reset();
  if (Status c = database_.Connect(); !c) {
    beginFailure_ = c.failure();
    return;
  }
  depth_ = ++database_.batchDepth_;
  database_.releaseReads();
  const bool sqlite = database_.target().driver == QLatin1String("QSQLITE");
  QSqlQuery q(database_.db());
  if (depth_ > 1)
    begun_ = q.exec(QStringLiteral("SAVEPOINT batch%1").arg(depth_));
  else if (sqlite)
    // The write lock now, waited for up to the busy time-out: a deferred transaction that
    // read first could not wait for it later.
    begun_ = q.exec(QStringLiteral("BEGIN IMMEDIATE"));
  else
    begun_ = database_.db().transaction();
  if (!begun_) {
    const QString cause = sqlite || depth_ > 1 ? q.lastError().text() : database_.db().lastError().text();
    beginFailure_ = Failure{say(QT_TRANSLATE_NOOP("TDataModule1", "Impossibile iniziare una transazione sul database %1: %2"))
                                .arg(database_.target().describe(), cause),
                            cause};
  }
}

std::optional<QString> TDatabase::Batch::end(bool commit) {
  QSqlQuery q(database_.db());
  bool ok;
  if (depth_ > 1) {
    ok = commit ? q.exec(QStringLiteral("RELEASE SAVEPOINT batch%1").arg(depth_))
                : q.exec(QStringLiteral("ROLLBACK TO SAVEPOINT batch%1").arg(depth_)) &&
                      q.exec(QStringLiteral("RELEASE SAVEPOINT batch%1").arg(depth_));
  } else if (database_.target().driver == QLatin1String("QSQLITE")) {
    ok = q.exec(commit ? QStringLiteral("COMMIT") : QStringLiteral("ROLLBACK"));
  } else {
    ok = commit ? database_.db().commit() : database_.db().rollback();
    if (!ok) return database_.db().lastError().text();
  }
  if (ok) return std::nullopt;
  return q.lastError().text();
}

Status TDatabase::Batch::commit() {
  if (!begun_) return beginFailure_;
  if (database_.batchFailure_) return *database_.batchFailure_;
  if (done_) return {};
  done_ = true;
  const auto error = end(true);
  if (!error) return {};
  const Failure f = database_.failure(say(QT_TRANSLATE_NOOP("TDataModule1", "Il database %1 non ha accettato le modifiche: %2"))
                                          .arg(database_.target().describe(), *error),
                                      *error);
  (void)end(false);
  return f;
}

TDatabase::Batch::~Batch() {
  if (begun_ && !done_) (void)end(false);
  if (depth_ > 0) --database_.batchDepth_;
  // The outer batch keeps its own first failure; a failure inside a savepoint that was
  // undone is the savepoint's, not the outer batch's.
  if (depth_ > 1 || depth_ == 0) database_.batchFailure_ = outerFailure_;
  else database_.batchFailure_.reset();
}

QSqlDatabase TDatabase::db() const { return QSqlDatabase::database(connectionName_, false); }

bool TDatabase::connected() const {
  return QSqlDatabase::contains(connectionName_) && db().isOpen();
}

Status TDatabase::Connect(bool allowCreate) {
  if (connected()) return {};
  // A failure the same as the last attempt's, with no connection opened in between, is
  // marked as a repeat: work that reaches the archive by itself tells it once.
  const auto refused = [this](const Words& text, const QString& cause = {}) {
    Failure f = failure(text, cause);
    // Compared in the station's words: a switch of language is no new failure.
    f.repeated = text.logged == lastConnectError_;
    lastConnectError_ = text.logged;
    return Status(f);
  };
  if (!target_.error.shown.isEmpty()) return refused(target_.error);
  if (target_.driver == QLatin1String("QSQLITE") && !allowCreate && !QFileInfo::exists(target_.file))
    return refused(say(QT_TRANSLATE_NOOP("TDataModule1", "Il database %1 non esiste: crearlo con \"campionatrice --create-database\"")).arg(target_.file));
  if (!QSqlDatabase::isDriverAvailable(target_.driver))
    return refused(say(QT_TRANSLATE_NOOP("TDataModule1", "Il driver di database %1 non è installato")).arg(target_.driver));
  QSqlDatabase d = QSqlDatabase::contains(connectionName_) ? QSqlDatabase::database(connectionName_, false)
                                                           : QSqlDatabase::addDatabase(target_.driver, connectionName_);
  QMap<QString, QString> login;
  Database1Login(login);
  if (target_.driver == QLatin1String("QSQLITE")) {
    d.setDatabaseName(target_.file);
    // A database another program holds locked is waited for this long, then reported.
    d.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(lockTimeoutMs_));
  } else {
    d.setHostName(target_.host);
    d.setPort(target_.port);
    d.setDatabaseName(target_.database);
    d.setUserName(login.value(QStringLiteral("USER NAME")));
    d.setPassword(target_.password.isEmpty() ? login.value(QStringLiteral("PASSWORD")) : target_.password);
    // Bounded waits: a server that does not take the connection within 5 s, a statement
    // that runs 10 s, or a row lock another station holds for 3 s is an error told to the
    // operator, never a station that hangs.
    d.setConnectOptions(QStringLiteral("connect_timeout=%1;options='-c statement_timeout=%2 -c lock_timeout=%3'")
                            .arg(kConnectTimeoutS)
                            .arg(kStatementTimeoutMs)
                            .arg(lockTimeoutMs_));
  }
  knownTables_.clear();
  forgetStatements();
  columns_.clear();
  uniqueIndexes_.clear();
  if (!d.open())
    return refused(say(QT_TRANSLATE_NOOP("TDataModule1", "Impossibile aprire il database %1: %2")).arg(target_.describe(), d.lastError().text()),
                   d.lastError().text());
  lastConnectError_.clear();
  if (target_.driver == QLatin1String("QSQLITE")) {
    // Slots of the connection's own memory large enough for a cursor over a program's row
    // (175 columns, about 2 KB): with the engine's default slots of 1.2 KB every read of a
    // program, the table read most, took and gave back memory from the system. Only an idle
    // connection takes the setting, so it is made before the first statement.
    if (sqlite3* handle = sqliteHandle(d))
      (void)sqlite3_db_config(handle, SQLITE_DBCONFIG_LOOKASIDE, nullptr, kLookasideSlot, kLookasideSlots);
    // SQLite opens any file lazily: read its catalogue now, so a file that is not a
    // database, or one locked by another program, is told as such and not as a missing
    // table.
    QSqlQuery probe(d);
    if (!probe.exec(QStringLiteral("SELECT count(*) FROM sqlite_master"))) {
      const QString cause = probe.lastError().text();
      probe.finish();
      d.close();
      return failure(say(QT_TRANSLATE_NOOP("TDataModule1", "Impossibile usare il database %1: %2")).arg(target_.describe(), cause),
                     cause);
    }
    probe.finish();
    // The file this connection writes, to know it from a file that takes its name later.
    struct stat info {};
    if (::stat(QFile::encodeName(target_.file).constData(), &info) == 0) fileId_ = {info.st_dev, info.st_ino};
    // Readers and a writer on other connections (a second station, the setup command) do
    // not block each other. A folder the station cannot write keeps the file's own mode.
    probe.exec(QStringLiteral("PRAGMA journal_mode=WAL"));
    // Room for the index of the lot numbers of a million lots (about 12 MB), so that the
    // lot counter and the next free number are read from memory; the cache grows only as
    // far as pages are read.
    probe.exec(QStringLiteral("PRAGMA cache_size = -32768"));
  }
  // The setup command makes the indexes with the tables.
  if (!allowCreate && maintainsArchive_) addMissingIndexes();
  return {};
}

Status TDatabase::checkFile() const {
  if (target_.driver != QLatin1String("QSQLITE") || !fileId_) return {};
  struct stat info {};
  const QString file = QDir::toNativeSeparators(QFileInfo(target_.file).absoluteFilePath());
  if (::stat(QFile::encodeName(target_.file).constData(), &info) != 0)
    return Status::fail(say(QT_TRANSLATE_NOOP("TDataModule1", "il file dell'archivio %1 non c'è più (cancellato o spostato mentre la "
                                                               "stazione lavorava): rimetterlo al suo posto e riavviare la stazione"))
                            .arg(file));
  if (std::pair(info.st_dev, info.st_ino) != *fileId_)
    return Status::fail(say(QT_TRANSLATE_NOOP("TDataModule1", "il file dell'archivio %1 è stato sostituito da un altro mentre la stazione "
                                                               "lavorava: riavviare la stazione per usare quello nuovo"))
                            .arg(file));
  return {};
}

void TDatabase::addMissingIndexes() {
  {
    // Once a run for each archive, whichever of the station's connections reaches it first.
    static std::mutex mutex;
    static QSet<QString> tried;
    std::lock_guard<std::mutex> lock(mutex);
    if (tried.contains(target_.describe())) return;
    tried.insert(target_.describe());
  }
  static const QRegularExpression plainIndex(QStringLiteral(R"re(^CREATE INDEX IF NOT EXISTS (\w+) ON "?(\w+)"?)re"));
  const bool sqlite = target_.driver == QLatin1String("QSQLITE");
  QStringList missing, causes;
  for (const TableDef& t : schema::tables()) {
    for (const QString& statement : t.statements) {
      const QRegularExpressionMatch m = plainIndex.match(statement);
      if (!m.hasMatch()) continue;
      const Result<bool> table = tableExists(t.name);
      if (table.failed() || !*table) break;
      // Looked up first: a role without the rights to make an index is refused even when
      // the index is there.
      QSqlQuery q(db());
      q.prepare(sqlite ? QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'index' AND lower(name) = ?")
                       : QStringLiteral("SELECT 1 FROM pg_class c WHERE c.relkind = 'i' AND lower(c.relname) = ? "
                                        "AND pg_table_is_visible(c.oid)"));
      q.addBindValue(m.captured(1).toLower());
      if (!q.exec()) return;  // a connection that fails here fails the command that follows
      if (q.next()) continue;
      q.finish();
      QSqlQuery create(db());
      if (create.exec(statement)) {
        if (log_) log_->append(QStringLiteral("Archivio %1: creato l'indice %2\r\n").arg(target_.describe(), m.captured(1)));
        continue;
      }
      missing << m.captured(1);
      causes << create.lastError().text();
    }
  }
  if (!missing.isEmpty() && log_)
    log_->append(QStringLiteral("Archivio %1: mancano gli indici %2 e non si possono creare (%3); l'archivio funziona, le "
                                "ricerche sono più lente: crearli con campionatrice --create-database o a mano (README)\r\n")
                     .arg(target_.describe(), missing.join(QStringLiteral(", ")), causes.value(0)));
  if (Status counter = addLotCounter(); !counter && log_)
    log_->append(QStringLiteral("Archivio %1: il contatore dei lotti manca o non è esatto e non si può creare (%2); l'archivio "
                                "funziona, la chiusura del lotto conta i lotti uno a uno: crearlo con campionatrice "
                                "--create-database (README)\r\n")
                     .arg(target_.describe(), counter.failure().cause.isEmpty() ? counter.failure().loggedText() : counter.failure().cause));
}

namespace {

// The triggers that keep the lot counter; the counter is trusted only while every one of
// them is there and fires.
const QStringList& lotCounterTriggers(bool sqlite) {
  static const QStringList lite{QStringLiteral("bolle_conta_ins"), QStringLiteral("bolle_conta_del")};
  static const QStringList pg{QStringLiteral("bolle_conta_ins"), QStringLiteral("bolle_conta_del"),
                              QStringLiteral("bolle_conta_svuota")};
  return sqlite ? lite : pg;
}

}  // namespace

Result<std::optional<qint64>> TDatabase::keptLotCount() {
  const Result<bool> there = tableExists(QStringLiteral("bolle_conteggio"));
  if (there.failed()) return there.failure();
  if (!*there) return std::optional<qint64>();
  const bool sqlite = target_.driver == QLatin1String("QSQLITE");
  const QStringList& triggers = lotCounterTriggers(sqlite);
  const QString names = QStringLiteral("'%1'").arg(triggers.join(QStringLiteral("', '")));
  // One statement reads the count and the triggers that keep it, so both are of one moment.
  // Not exactly one row (a restore of the archive's data adds the one it saved) is a count
  // that cannot be trusted, as is a trigger missing or disabled.
  const QString sql =
      sqlite ? QStringLiteral("SELECT min(lotti), count(*) FROM bolle_conteggio WHERE (SELECT count(*) FROM sqlite_master "
                              "WHERE type = 'trigger' AND lower(tbl_name) = 'bolle' AND name IN (%1)) = %2")
             : QStringLiteral("SELECT min(lotti), count(*) FROM bolle_conteggio WHERE (SELECT count(*) FROM pg_trigger g "
                              "WHERE g.tgrelid = to_regclass('bolle') AND g.tgname IN (%1) AND g.tgenabled IN ('O', 'A')) = %2");
  QSqlQuery q(db());
  if (!q.exec(sql.arg(names).arg(triggers.size()))) {
    const QString cause = q.lastError().text();
    if (dropIfLost(q.lastError())) return lost();
    return failure(say(QT_TRANSLATE_NOOP("TDataModule1", "Impossibile leggere il database %1: %2")).arg(target_.describe(), cause),
                   cause);
  }
  std::optional<qint64> kept;
  if (q.next() && q.value(1).toLongLong() == 1 && !q.value(0).isNull() && q.value(0).toLongLong() >= 0)
    kept = q.value(0).toLongLong();
  q.finish();
  return kept;
}

Status TDatabase::addLotCounter() {
  const Result<bool> lots = tableExists(QStringLiteral("bolle"));
  if (lots.failed()) return lots.failure();
  if (!*lots) return {};
  if (const Result<std::optional<qint64>> kept = keptLotCount(); kept.failed()) return kept.failure();
  else if (*kept) return {};
  const bool sqlite = target_.driver == QLatin1String("QSQLITE");
  Batch batch(*this);
  if (Status b = batch.began(); !b) return b;
  QSqlQuery q(db());
  const auto run = [&](const QString& sql) -> Status {
    if (q.exec(sql)) return {};
    const QString cause = q.lastError().text();
    return failure(say(QT_TRANSLATE_NOOP("TDataModule1", "Creazione del contatore dei lotti non riuscita: %1")).arg(cause), cause);
  };
  // No lot stored or deleted between the count and the triggers: SQLite's transaction holds
  // the write lock already; on PostgreSQL the lots are locked against writes (reads go on),
  // and another station that made the counter meanwhile is seen once the lock is taken.
  if (!sqlite) {
    // The triggers replaced below are dropped "if they exist": no notice for each that did not.
    if (Status s = run(QStringLiteral("SET LOCAL client_min_messages = warning")); !s) return s;
    if (Status s = run(QStringLiteral("LOCK TABLE bolle IN SHARE ROW EXCLUSIVE MODE")); !s) return s;
    const Result<std::optional<qint64>> kept = keptLotCount();
    if (kept.failed()) return kept.failure();
    if (*kept) return batch.commit();
  }
  QStringList statements{QStringLiteral("CREATE TABLE IF NOT EXISTS bolle_conteggio (lotti BIGINT NOT NULL)"),
                         QStringLiteral("DELETE FROM bolle_conteggio"),
                         QStringLiteral("INSERT INTO bolle_conteggio (lotti) SELECT COUNT(*) FROM bolle")};
  for (const QString& trigger : lotCounterTriggers(sqlite))
    statements << QStringLiteral("DROP TRIGGER IF EXISTS %1%2").arg(trigger, sqlite ? QString() : QStringLiteral(" ON bolle"));
  if (sqlite) {
    statements << QStringLiteral("CREATE TRIGGER bolle_conta_ins AFTER INSERT ON bolle BEGIN "
                                 "UPDATE bolle_conteggio SET lotti = lotti + 1; END")
               << QStringLiteral("CREATE TRIGGER bolle_conta_del AFTER DELETE ON bolle BEGIN "
                                 "UPDATE bolle_conteggio SET lotti = lotti - 1; END");
  } else {
    // Once a statement, whatever rows it wrote: a row trigger would rewrite the counter's
    // row once for each lot of a load. It runs with its maker's rights, so a role that may
    // store lots need not be granted the counter too.
    statements << QStringLiteral(
                      "CREATE OR REPLACE FUNCTION bolle_conta() RETURNS trigger LANGUAGE plpgsql SECURITY DEFINER "
                      "SET search_path FROM CURRENT AS $$ BEGIN "
                      "IF TG_OP = 'INSERT' THEN UPDATE bolle_conteggio SET lotti = lotti + (SELECT count(*) FROM nuove); "
                      "ELSIF TG_OP = 'DELETE' THEN UPDATE bolle_conteggio SET lotti = lotti - (SELECT count(*) FROM vecchie); "
                      "ELSE UPDATE bolle_conteggio SET lotti = 0; END IF; RETURN NULL; END $$")
               << QStringLiteral("CREATE TRIGGER bolle_conta_ins AFTER INSERT ON bolle REFERENCING NEW TABLE AS nuove "
                                 "FOR EACH STATEMENT EXECUTE PROCEDURE bolle_conta()")
               << QStringLiteral("CREATE TRIGGER bolle_conta_del AFTER DELETE ON bolle REFERENCING OLD TABLE AS vecchie "
                                 "FOR EACH STATEMENT EXECUTE PROCEDURE bolle_conta()")
               << QStringLiteral("CREATE TRIGGER bolle_conta_svuota AFTER TRUNCATE ON bolle "
                                 "FOR EACH STATEMENT EXECUTE PROCEDURE bolle_conta()");
  }
  for (const QString& statement : statements)
    if (Status s = run(statement); !s) return s;
  knownTables_.remove(QStringLiteral("bolle_conteggio"));
  if (Status c = batch.commit(); !c) return c;
  if (log_) log_->append(QStringLiteral("Archivio %1: creato il contatore dei lotti\r\n").arg(target_.describe()));
  return {};
}

bool TDatabase::dropIfLost(const QSqlError& cause) {
  if (!QSqlDatabase::contains(connectionName_)) return false;
  // PostgreSQL names its errors: class 08 is the connection, 57 an operator's intervention
  // (a server shut down); anything else is the statement's own failure, and a probe inside
  // the transaction it aborted would fail as well.
  const QString state = cause.nativeErrorCode();
  if (target_.driver == QLatin1String("QPSQL") && state.size() == 5 && !state.startsWith(QLatin1String("08")) &&
      !state.startsWith(QLatin1String("57")))
    return false;
  QSqlDatabase d = db();
  knownTables_.clear();
  forgetStatements();
  columns_.clear();
  uniqueIndexes_.clear();
  if (!d.isOpen()) return true;  // the driver has closed it already
  {
    QSqlQuery probe(d);
    if (probe.exec(QStringLiteral("SELECT 1"))) return false;
  }
  d.close();
  return true;
}

Result<bool> TDatabase::tableExists(const QString& table) {
  if (!connected()) return false;
  // The station never drops a table, so one seen on this connection is not asked for
  // again: every command opens its tables, and the catalogue need not be read each time.
  const QString name = table.toLower();
  if (knownTables_.contains(name)) return true;
  // The catalogue is read with a query, so a failure shows its real cause (a locked
  // file, a server that stopped answering) instead of passing for a missing table.
  QSqlQuery q(db());
  const bool sqlite = target_.driver == QLatin1String("QSQLITE");
  q.prepare(sqlite ? QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND lower(name) = ?")
                   : QStringLiteral("SELECT table_name FROM information_schema.tables WHERE lower(table_name) = ? "
                                    "AND table_schema = ANY (current_schemas(false))"));
  q.addBindValue(name);
  if (!q.exec()) {
    const QString cause = q.lastError().text();
    if (dropIfLost(q.lastError())) return lost();
    return failure(say(QT_TRANSLATE_NOOP("TDataModule1", "Impossibile leggere il database %1: %2")).arg(target_.describe(), cause),
                   cause);
  }
  if (!q.next()) return false;
  knownTables_.insert(name);
  return true;
}

Result<QSet<QString>> TDatabase::readColumns(const QString& table) {
  QSqlQuery q(db());
  const bool sqlite = target_.driver == QLatin1String("QSQLITE");
  bool ok;
  if (sqlite) {
    ok = q.exec(QStringLiteral("PRAGMA table_info(%1)").arg(quoted(table)));
  } else {
    ok = q.prepare(QStringLiteral("SELECT column_name FROM information_schema.columns WHERE lower(table_name) = ? "
                                  "AND table_schema = ANY (current_schemas(false))"));
    if (ok) {
      q.addBindValue(table.toLower());
      ok = q.exec();
    }
  }
  if (!ok) return Failure(q.lastError().text(), q.lastError().text());
  QSet<QString> names;
  while (q.next()) names.insert(q.value(sqlite ? 1 : 0).toString().toLower());
  return names;
}

Result<bool> TDatabase::hasColumn(const QString& table, const QString& column) {
  const QString name = table.toLower();
  auto it = columns_.constFind(name);
  if (it == columns_.constEnd()) {
    const Result<QSet<QString>> read = readColumns(table);
    if (read.failed()) {
      if (dropIfLost()) return lost();
      return failure(say(QT_TRANSLATE_NOOP("TDataModule1", "Impossibile leggere il database %1: %2")).arg(target_.describe(), read.error()),
                     read.error());
    }
    it = columns_.insert(name, *read);
  }
  return it->contains(column.toLower());
}

Result<bool> TDatabase::hasUniqueIndex(const QString& table, const QString& column, const QString& name) {
  const QString key = (table + QLatin1Char('.') + column + QLatin1Char('.') + name).toLower();
  const auto named = [&name](const QString& index) { return name.isEmpty() || index.compare(name, Qt::CaseInsensitive) == 0; };
  if (const auto it = uniqueIndexes_.constFind(key); it != uniqueIndexes_.constEnd()) return *it;
  const auto readFailed = [this](const QSqlQuery& q) -> Failure {
    if (dropIfLost(q.lastError())) return lost();
    return failure(say(QT_TRANSLATE_NOOP("TDataModule1", "Impossibile leggere il database %1: %2")).arg(target_.describe(), q.lastError().text()),
                   q.lastError().text());
  };
  bool unique = false;
  if (target_.driver == QLatin1String("QSQLITE")) {
    QSqlQuery list(db());
    if (!list.exec(QStringLiteral("PRAGMA index_list(%1)").arg(quoted(table)))) return readFailed(list);
    QStringList candidates;
    while (list.next())
      if (list.value(2).toInt() == 1 && list.value(4).toInt() == 0 && named(list.value(1).toString()))
        candidates << list.value(1).toString();
    for (const QString& index : candidates) {
      QSqlQuery info(db());
      if (!info.exec(QStringLiteral("PRAGMA index_info(%1)").arg(quoted(index)))) return readFailed(info);
      int columns = 0;
      bool names = false;
      while (info.next()) {
        ++columns;
        names = info.value(2).toString().compare(column, Qt::CaseInsensitive) == 0;
      }
      unique = unique || (columns == 1 && names);
    }
  } else {
    QSqlQuery q(db());
    q.prepare(QStringLiteral(
        "SELECT i.relname FROM pg_index x JOIN pg_class t ON t.oid = x.indrelid JOIN pg_class i ON i.oid = x.indexrelid "
        "JOIN pg_attribute a ON a.attrelid = t.oid AND a.attnum = x.indkey[0] WHERE x.indisunique AND x.indnatts = 1 "
        "AND x.indpred IS NULL AND lower(t.relname) = ? AND pg_table_is_visible(t.oid) AND lower(a.attname) = ?"));
    q.addBindValue(table.toLower());
    q.addBindValue(column.toLower());
    if (!q.exec()) return readFailed(q);
    while (q.next()) unique = unique || named(q.value(0).toString());
  }
  uniqueIndexes_.insert(key, unique);
  return unique;
}

void TDatabase::noticeOldLayout(const QString& table) {
  // Once a run for each archive, whichever of the station's connections meets it first.
  static std::mutex mutex;
  static QSet<QString> told;
  {
    std::lock_guard<std::mutex> lock(mutex);
    const QString key = target_.describe() + QLatin1Char('/') + table.toLower();
    if (told.contains(key)) return;
    told.insert(key);
  }
  if (log_)
    log_->append(QStringLiteral("Archivio %1: la tabella %2 non ha la colonna stazione (forma per una sola stazione); "
                                "aggiornarlo con campionatrice --create-database\r\n")
                     .arg(target_.describe(), table));
}

std::optional<Words> TDatabase::upgradeTable(const TableDef& def) {
  const auto failed = [&](const auto& cause) -> Words {
    return say(QT_TRANSLATE_NOOP("TDataModule1", "Aggiornamento della tabella %1 non riuscito: %2")).arg(def.name, cause);
  };
  const Result<QSet<QString>> columns = readColumns(def.name);
  if (columns.failed()) return failed(columns.error());
  QSqlQuery q(db());
  // The columns the script has and the table lacks. One the station requires cannot be
  // added to rows that exist without it.
  for (const ColumnDef& c : def.columns) {
    if (columns->contains(c.name.toLower())) continue;
    if (c.notNull)
      return failed(say(QT_TRANSLATE_NOOP("TDataModule1", "manca la colonna obbligatoria %1")).arg(c.name));
    if (!q.exec(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 %3").arg(quoted(def.name), quoted(c.name), c.sqlType)))
      return failed(q.lastError().text());
  }
  if (def.stationColumn.isEmpty()) return std::nullopt;

  // A unique index of a station's own table that does not name the station makes two
  // stations collide (the older layout's on programma and on tot1q1): it goes.
  const bool sqlite = target_.driver == QLatin1String("QSQLITE");
  QStringList drops;
  if (sqlite) {
    QSqlQuery list(db());
    if (!list.exec(QStringLiteral("PRAGMA index_list(%1)").arg(quoted(def.name)))) return failed(list.lastError().text());
    while (list.next()) {
      if (list.value(2).toInt() != 1) continue;  // not unique
      const QString index = list.value(1).toString();
      QSqlQuery info(db());
      if (!info.exec(QStringLiteral("PRAGMA index_info(%1)").arg(quoted(index)))) return failed(info.lastError().text());
      bool names = false;
      while (info.next()) names = names || info.value(2).toString().compare(def.stationColumn, Qt::CaseInsensitive) == 0;
      if (names) continue;
      // A key declared with the table itself cannot be dropped without rebuilding it.
      if (list.value(3).toString() != QLatin1String("c"))
        return failed(say(QT_TRANSLATE_NOOP("TDataModule1", "la chiave %1 è dichiarata con la tabella: ricreare la tabella")).arg(index));
      drops << QStringLiteral("DROP INDEX %1").arg(quoted(index));
    }
  } else {
    QSqlQuery list(db());
    list.prepare(QStringLiteral(
        "SELECT i.relname, c.conname FROM pg_index x JOIN pg_class i ON i.oid = x.indexrelid "
        "JOIN pg_class t ON t.oid = x.indrelid LEFT JOIN pg_constraint c ON c.conindid = x.indexrelid AND c.conrelid = t.oid "
        "WHERE x.indisunique AND lower(t.relname) = ? AND pg_table_is_visible(t.oid) AND NOT EXISTS ("
        "SELECT 1 FROM pg_attribute a WHERE a.attrelid = t.oid AND a.attnum = ANY (x.indkey) AND lower(a.attname) = ?)"));
    list.addBindValue(def.name.toLower());
    list.addBindValue(def.stationColumn.toLower());
    if (!list.exec()) return failed(list.lastError().text());
    while (list.next()) {
      if (!list.value(1).isNull())
        drops << QStringLiteral("ALTER TABLE %1 DROP CONSTRAINT %2").arg(quoted(def.name), quoted(list.value(1).toString()));
      else
        drops << QStringLiteral("DROP INDEX %1").arg(quoted(list.value(0).toString()));
    }
  }
  for (const QString& d : drops)
    if (!q.exec(d)) return failed(q.lastError().text());

  // The older layout's single row was this station's; rows of several stations without a
  // name are kept as they are, nobody's.
  q.prepare(QStringLiteral("UPDATE %1 SET %2 = ? WHERE %2 IS NULL AND (SELECT COUNT(*) FROM %1 WHERE %2 IS NULL) = 1 "
                           "AND NOT EXISTS (SELECT 1 FROM %1 WHERE %2 = ?)")
                .arg(quoted(def.name), quoted(def.stationColumn)));
  q.addBindValue(target_.station);
  q.addBindValue(target_.station);
  if (!q.exec()) return failed(q.lastError().text());
  return std::nullopt;
}

Status TDatabase::createTables() {
  if (Status c = Connect(true); !c) return c;
  // All or nothing: an archive the command could not bring up to date stays as it was.
  Batch batch(*this);
  if (Status b = batch.began(); !b) return b;
  QSqlQuery q(db());
  for (const TableDef& t : schema::tables()) {
    knownTables_.remove(t.name.toLower());
    const Result<bool> existed = tableExists(t.name);
    if (existed.failed()) return existed.failure();
    if (*existed)
      if (auto error = upgradeTable(t)) return Status::fail(*error);
    for (const QString& statement : t.statements) {
      if (!q.exec(statement))
        return Status::fail(say(QT_TRANSLATE_NOOP("TDataModule1", "Creazione della tabella %1 non riuscita: %2")).arg(t.name, q.lastError().text()),
                            q.lastError().text());
    }
  }
  if (Status counter = addLotCounter(); !counter) return counter;
  columns_.clear();
  return batch.commit();
}

// ---------------------------------------------------------------------------------------
// TField

TField::TField(TTable* table, int index, bool calculated) : Calculated(calculated), table_(table), index_(index) {}

QVariant TField::Value() const {
  if (index_ < 0) return {};
  if (Calculated) {
    table_->computeCalculated();
    return table_->calc_.value(index_);
  }
  return table_->row_.value(index_);
}

bool TField::IsNull() const { return Value().isNull(); }

qint64 TField::AsLargeInt() const {
  const QVariant v = Value();
  if (v.isNull()) return 0;
  switch (DataType) {
    case ColumnDef::Type::Integer: return v.toLongLong();
    case ColumnDef::Type::Float: return qRound64(v.toDouble());
    case ColumnDef::Type::DateTime: return 0;
    default: return text::strictInt(v.toString().trimmed()).value_or(0);
  }
}

qint32 TField::AsInteger() const { return static_cast<qint32>(AsLargeInt()); }

QString TField::AsString() const {
  const QVariant v = Value();
  if (v.isNull()) return {};
  switch (DataType) {
    case ColumnDef::Type::Integer: {
      // A row another program wrote may hold text in a number column: it is read as it
      // stands, never as a made-up 0, so the reader can refuse it.
      bool ok = false;
      const qlonglong n = v.toLongLong(&ok);
      return ok ? QString::number(n) : v.toString();
    }
    case ColumnDef::Type::Float: return QString::number(v.toDouble());
    case ColumnDef::Type::DateTime: {
      const QDateTime dt = parseDateTime(v);
      return text::formatShortDate(dt.date()) + QLatin1Char(' ') + text::formatLongTime(dt.time());
    }
    case ColumnDef::Type::FixedText: {
      QString s = v.toString();
      while (s.endsWith(QLatin1Char(' '))) s.chop(1);
      return s;
    }
    case ColumnDef::Type::Text: return v.toString();
  }
  return v.toString();
}

double TField::AsFloat() const {
  const QVariant v = Value();
  if (v.isNull()) return 0.0;
  if (DataType == ColumnDef::Type::Text || DataType == ColumnDef::Type::FixedText) {
    bool ok = false;
    const double d = v.toString().trimmed().toDouble(&ok);
    return ok ? d : 0.0;
  }
  return v.toDouble();
}

QDateTime TField::AsDateTime() const {
  const QVariant v = Value();
  if (v.isNull()) return {};
  return parseDateTime(v);
}

QString TField::DisplayText() const {
  if (!DisplayFormat.isEmpty() && !IsNull()) {
    // "##0.00" and the like: two decimals, the system's decimal separator.
    const int decimals = DisplayFormat.contains(QLatin1Char('.'))
                             ? static_cast<int>(DisplayFormat.size() - DisplayFormat.indexOf(QLatin1Char('.')) - 1)
                             : 0;
    return QString::number(AsFloat(), 'f', decimals).replace(QLatin1Char('.'), text::decimalSeparator());
  }
  return AsString();
}

Status TField::unwritable() const {
  // A column the table does not have is a fault of the caller; a calculated one is none of
  // the table's stored fields and is never written.
  return table_->fail(say(QT_TRANSLATE_NOOP("TDataModule1", "La tabella %1 non ha il campo %2")).arg(table_->def_.name, FieldName));
}

Status TField::SetAsString(const QString& value) {
  if (Calculated || index_ < 0) return unwritable();
  const Result<QVariant> stored = table_->toStored(index_, value);
  if (stored.failed()) {
    table_->conversionFailed_ = true;
    return table_->fail(stored.failure().words());
  }
  if (Status e = table_->editing(); !e) return e;
  table_->row_[index_] = *stored;
  table_->calcDirty_ = true;
  return {};
}

Status TField::SetAsInteger(qint64 value) {
  if (index_ < 0) return unwritable();
  if (DataType == ColumnDef::Type::Integer || DataType == ColumnDef::Type::Float) {
    if (Status e = table_->editing(); !e) return e;
    if (Calculated) return unwritable();
    if (DataType == ColumnDef::Type::Integer &&
        (value > std::numeric_limits<qint32>::max() || value < std::numeric_limits<qint32>::min())) {
      table_->conversionFailed_ = true;
      return table_->fail(say(QT_TRANSLATE_NOOP("TDataModule1", "Il valore %1 non entra nel campo %2")).arg(value).arg(FieldName));
    }
    table_->row_[index_] = DataType == ColumnDef::Type::Integer ? QVariant(value) : QVariant(double(value));
    table_->calcDirty_ = true;
    return {};
  }
  return SetAsString(QString::number(value));
}

Status TField::SetAsFloat(double value) {
  if (DataType == ColumnDef::Type::Integer) return SetAsInteger(qRound64(value));
  return SetAsString(QString::number(value));
}

Status TField::SetAsDateTime(const QDateTime& value) {
  if (index_ < 0) return unwritable();
  if (DataType != ColumnDef::Type::DateTime) return SetAsString(value.toString(kDateTimeFormat));
  if (Calculated) return unwritable();
  if (Status e = table_->editing(); !e) return e;
  table_->row_[index_] = value.isValid() ? QVariant(value) : QVariant();
  return {};
}

void TField::Clear() {
  if (Calculated || index_ < 0) return;
  if (table_->state_ == TTable::State::Edit || table_->state_ == TTable::State::Insert) {
    table_->row_[index_] = QVariant();
    table_->calcDirty_ = true;
  }
}

// ---------------------------------------------------------------------------------------
// TTable

TTable::TTable(TDatabase& database, const TableDef& def, QList<CalcColumn> calcColumns, CalcHandler onCalcFields)
    : database_(database), def_(def), calcColumns_(std::move(calcColumns)), onCalcFields_(std::move(onCalcFields)) {
  database_.attach(this);
  if (!def_.stationColumn.isEmpty()) stationIndex_ = def_.indexOf(def_.stationColumn);
  row_.resize(def_.columns.size());
  calc_.resize(calcColumns_.size());
  for (int i = 0; i < def_.columns.size(); ++i) {
    auto f = std::unique_ptr<TField>(new TField(this, i, false));
    f->FieldName = def_.columns[i].name;
    f->DataType = def_.columns[i].type;
    f->Size = def_.columns[i].length;
    if (f->FieldName == QLatin1String("totpartita")) f->DisplayFormat = QStringLiteral("######0.00");
    byName_.insert(f->FieldName.toLower(), static_cast<int>(fields_.size()));
    fields_.push_back(std::move(f));
  }
  for (int i = 0; i < calcColumns_.size(); ++i) {
    auto f = std::unique_ptr<TField>(new TField(this, i, true));
    f->FieldName = calcColumns_[i].name;
    f->DataType = calcColumns_[i].type;
    f->DisplayFormat = calcColumns_[i].displayFormat;
    byName_.insert(f->FieldName.toLower(), static_cast<int>(fields_.size()));
    fields_.push_back(std::move(f));
  }
}

TTable::~TTable() { database_.detach(this); }

void TTable::releaseCursor() {
  if (ahead_.empty() && !moreAhead_) return;
  dropWalk();
  continueAfterCurrent_ = hasRow_ && !eof_;
}

void TTable::dropWalk() {
  ahead_.clear();
  moreAhead_ = false;
}

void TDatabase::releaseReads() {
  if (target_.driver != QLatin1String("QSQLITE")) return;
  for (TTable* t : tables_) t->releaseCursor();
}

Status TTable::editing() {
  if (state_ == State::Edit || state_ == State::Insert) return {};
  return fail(say(QT_TRANSLATE_NOOP("TDataModule1", "La tabella %1 non è in modifica")).arg(def_.name));
}

Failure TTable::fail(const Words& error) { return database_.failure(error); }

QString TTable::quoted(const QString& identifier) const {
  return database_.db().driver()->escapeIdentifier(identifier, QSqlDriver::FieldName);
}

QString TTable::selectList() const {
  // Built once: every read of a wide table names its columns, and a program has 175.
  // It changes only with the station column (an archive of the older layout has none).
  if (selectList_.isEmpty() || selectListStation_ != stationColumnPresent_) {
    QStringList names;
    for (int i = 0; i < def_.columns.size(); ++i)
      if (present(i)) names << quoted(def_.columns[i].name);
    selectList_ = names.join(QLatin1Char(','));
    selectListStation_ = stationColumnPresent_;
  }
  return selectList_;
}

Status TTable::exec(QSqlQuery& q, const QString& sql, const QVariantList& binds) {
  bool ok = q.prepare(sql);
  if (ok) {
    for (int i = 0; i < binds.size(); ++i) q.bindValue(i, binds[i]);
    ok = q.exec();
  }
  if (ok) return {};
  const QString error = q.lastError().text();
  // A connection the server dropped is closed, so the next command connects again.
  if (database_.dropIfLost(q.lastError())) return database_.failure(database_.lost().words());
  return database_.failure(say(QT_TRANSLATE_NOOP("TDataModule1", "Errore del database sulla tabella %1: %2")).arg(def_.name, error),
                           error);
}

Result<bool> TTable::Exists() {
  if (Status c = database_.Connect(); !c) return c.failure();
  const Result<bool> there = database_.tableExists(def_.name);
  if (there.failed() || *there) return there;
  if (database_.dropIfLost()) return database_.failure(database_.lost().words());
  return false;
}

Status TTable::Open() {
  if (state_ != State::Inactive) return {};
  if (Status c = database_.Connect(); !c) return c;
  const Result<bool> there = database_.tableExists(def_.name);
  if (there.failed()) return there.failure();
  if (!*there) {
    // No table in the list may also mean a connection the server dropped.
    if (database_.dropIfLost()) return database_.failure(database_.lost().words());
    return fail(say(QT_TRANSLATE_NOOP("TDataModule1", "La tabella %1 non esiste nel database")).arg(def_.name));
  }
  if (stationIndex_ >= 0) {
    const Result<bool> has = database_.hasColumn(def_.name, def_.stationColumn);
    if (has.failed()) return has.failure();
    stationColumnPresent_ = *has;
    if (!*has) database_.noticeOldLayout(def_.name);
  }
  state_ = State::Browse;
  // The first row, as a table shows when it opens; a failure to read it is this opening's.
  if (const Result<bool> first = First(); first.failed()) {
    state_ = State::Inactive;
    return first.failure();
  }
  return {};
}

void TTable::Close() {
  dropWalk();
  state_ = State::Inactive;
  eof_ = true;
  hasRow_ = false;
  continueAfterCurrent_ = false;
  clearRow();
}

Status TTable::ensureOpen() { return state_ != State::Inactive ? Status() : Open(); }

void TTable::clearRow() {
  for (QVariant& v : row_)
    if (v.isValid()) v = QVariant();  // most of a wide row is empty already
  calcDirty_ = true;
}

bool TTable::fixedKey() const {
  return def_.columns[def_.indexOf(def_.orderKey)].type == ColumnDef::Type::FixedText;
}

QString TTable::keyText(const QVariant& key, bool padded) const {
  // A fixed-width key compares without its trailing blanks: rows written by another
  // program (the sqlite3 client, an import) may hold "01" where the station writes "01 ".
  QString t = keyValue(key).toString();
  while (t.endsWith(QLatin1Char(' '))) t.chop(1);
  return padded ? text::fixedLeft(t, def_.columns[def_.indexOf(def_.orderKey)].length) : t;
}

QString TTable::keyEquals(const QVariant& key, QVariantList& binds) const {
  if (!fixedKey()) {
    binds << keyValue(key);
    return keyColumn() + QStringLiteral(" = ?");
  }
  // Every spelling the key may be stored with, so the key's index still serves.
  const QString bare = keyText(key, false);
  const int length = def_.columns[def_.indexOf(def_.orderKey)].length;
  QStringList marks;
  for (int n = static_cast<int>(bare.size()); n <= std::max(length, static_cast<int>(bare.size())); ++n) {
    binds << QVariant(bare + QString(n - bare.size(), QLatin1Char(' ')));
    marks << QStringLiteral("?");
  }
  return keyColumn() + QStringLiteral(" IN (") + marks.join(QLatin1Char(',')) + QLatin1Char(')');
}

QString TTable::filterWhere(QVariantList& binds) const {
  QStringList conditions;
  if (perStation()) {
    conditions << quoted(def_.stationColumn) + QStringLiteral(" = ?");
    binds << QVariant(database_.station());
  }
  if (!range_) return conditions.join(QStringLiteral(" AND "));
  if (fixedKey()) {
    // From the bare low key to the high key padded to the column's width.
    binds << QVariant(keyText(range_->first, false)) << QVariant(keyText(range_->second, true));
  } else {
    binds << keyValue(range_->first) << keyValue(range_->second);
  }
  conditions << QStringLiteral("%1 >= ? AND %1 <= ?").arg(keyColumn());
  return conditions.join(QStringLiteral(" AND "));
}

Result<bool> TTable::startCursor(const QString& where, const QVariantList& binds, const QString& order, int limit) {
  // The previous walk ends before the next one starts: an engine may stream a result and
  // lose it to the next statement on the same connection.
  dropWalk();
  if (Status ran = query(where, binds, order, limit); !ran) {
    eof_ = true;
    return ran.failure();
  }
  const Result<bool> found = fetch();
  // A single-row look-up has nothing more to give.
  if (limit == 1) dropWalk();
  return found;
}

Status TTable::query(const QString& where, const QVariantList& binds, const QString& order, int limit) {
  const bool sqlite = database_.target().driver == QLatin1String("QSQLITE");
  QString sql = QStringLiteral("SELECT %1 FROM %2").arg(selectList(), quoted(def_.name));
  if (!where.isEmpty()) sql += QStringLiteral(" WHERE ") + where;
  sql += QStringLiteral(" ORDER BY ") + order;
  // A walk reads a run of rows at a time, never the whole table: SQLite steps only as far
  // as it is asked; on PostgreSQL the statement gets a limit (one row past the run, to see
  // where the run's last key ends) and is read through the server's client library in one
  // trip, as the lists are.
  if (limit > 0) sql += QStringLiteral(" LIMIT %1").arg(limit);
  else if (!sqlite) sql += QStringLiteral(" LIMIT %1").arg(kRun + 1);
  if (sqlite) {
    // A statement SQLite has not stepped to its end keeps the connection on the view of
    // the file it began with (a later read misses what others wrote, a write from it is
    // refused as locked): the run is read and its statement reset at once.
    moreAhead_ = false;
    const Result<bool> read = database_.scanWhile(def_.name, sql, binds, [&](const TDatabase::Row& row) {
      QVector<QVariant> r = rowOf(row);
      return takeAhead(r, limit);
    });
    if (!ahead_.empty()) aheadKey_ = ahead_.back()[def_.indexOf(def_.orderKey)];
    if (read.failed()) return read.failure();
    if (!*read) return gone();
    return {};
  }
  Result<std::vector<QVector<QVariant>>> rows = readRows(sql, binds);
  if (rows.failed()) return rows.failure();
  size_t next = 0;
  const int read = readAhead([&](QVector<QVariant>& r) { return next < rows->size() && (r = std::move((*rows)[next++]), true); }, limit);
  if (limit > 0 || moreAhead_ || read <= kRun) return {};
  // The limit cut the rows of the run's last key: they are read whole, and the next run
  // goes on after that key.
  const QVariant last = aheadKey_;
  while (!ahead_.empty() && sameKey(ahead_.back()[def_.indexOf(def_.orderKey)], last)) ahead_.pop_back();
  QVariantList keyBinds;
  QString keyWhere = filterWhere(keyBinds);
  if (!keyWhere.isEmpty()) keyWhere += QStringLiteral(" AND ");
  keyWhere += last.isNull() ? keyColumn() + QStringLiteral(" IS NULL") : keyEquals(last, keyBinds);
  Result<std::vector<QVector<QVariant>>> rest =
      readRows(QStringLiteral("SELECT %1 FROM %2 WHERE %3").arg(selectList(), quoted(def_.name), keyWhere), keyBinds);
  if (rest.failed()) return rest.failure();
  for (QVector<QVariant>& r : *rest) ahead_.push_back(std::move(r));
  aheadKey_ = last;
  moreAhead_ = true;
  return {};
}

Result<std::vector<QVector<QVariant>>> TTable::readRows(const QString& sql, const QVariantList& binds) {
  std::vector<QVector<QVariant>> rows;
  const Result<bool> read =
      database_.scan(def_.name, sql, binds, [&](const TDatabase::Row& row) { rows.push_back(rowOf(row)); });
  if (read.failed()) return read.failure();
  if (!*read) return gone();
  return rows;
}

Failure TTable::gone() {
  // The table went since it was opened (or the connection with it).
  if (database_.dropIfLost()) return database_.failure(database_.lost().words());
  return database_.failure(say(QT_TRANSLATE_NOOP("TDataModule1", "La tabella %1 non esiste nel database")).arg(def_.name));
}

QVector<QVariant> TTable::rowOf(const TDatabase::Row& row) const {
  QVector<QVariant> r(row_.size());
  int column = 0;
  for (int i = 0; i < r.size(); ++i)
    if (present(i)) r[i] = row.value(column++);
  return r;
}

bool TTable::takeAhead(QVector<QVariant>& r, int limit) {
  // A run ends between two keys, never inside rows of one key, so that the next run goes on
  // exactly after the last key read.
  const int run = limit > 0 ? limit : kRun;
  const int k = def_.indexOf(def_.orderKey);
  if (static_cast<int>(ahead_.size()) >= run && (limit > 0 || !sameKey(r[k], ahead_.back()[k]))) {
    moreAhead_ = limit == 0;
    return false;
  }
  ahead_.push_back(std::move(r));
  return true;
}

int TTable::readAhead(const std::function<bool(QVector<QVariant>&)>& next, int limit) {
  moreAhead_ = false;
  int read = 0;
  QVector<QVariant> r;
  while (next(r)) {
    ++read;
    if (!takeAhead(r, limit)) break;
  }
  if (!ahead_.empty()) aheadKey_ = ahead_.back()[def_.indexOf(def_.orderKey)];
  return read;
}

bool TTable::sameKey(const QVariant& a, const QVariant& b) const {
  if (a.isNull() || b.isNull()) return a.isNull() && b.isNull();
  if (fixedKey()) return keyText(a, false) == keyText(b, false);
  return a == b;
}

QString TTable::afterWhere(const QVariant& key, QVariantList& binds) const {
  QString where = filterWhere(binds);
  if (!where.isEmpty()) where += QStringLiteral(" AND ");
  if (key.isNull()) {
    where += keyColumn() + QStringLiteral(" IS NOT NULL");
  } else {
    where += keyColumn() + QStringLiteral(" > ?");
    // After a fixed-width key in every spelling it may be stored with.
    binds << (fixedKey() ? QVariant(keyText(key, true)) : bindable(def_.columns[def_.indexOf(def_.orderKey)], key));
  }
  return where;
}

Result<bool> TTable::fetch() {
  if (ahead_.empty() && moreAhead_) {
    // The next run of the walk, after the last key read.
    QVariantList binds;
    const QString where = afterWhere(aheadKey_, binds);
    if (Status ran = query(where, binds, keyColumn() + QStringLiteral(" ASC NULLS FIRST"), 0); !ran) {
      moreAhead_ = false;
      eof_ = true;
      return ran.failure();
    }
  }
  if (ahead_.empty()) {
    eof_ = true;
    return false;
  }
  // Values are kept as the engine gives them and converted when a column is read, so a
  // walk pays only for the columns it looks at.
  row_ = std::move(ahead_.front());
  ahead_.pop_front();
  calcDirty_ = true;
  hasRow_ = true;
  eof_ = false;
  return true;
}

Result<bool> TTable::First() {
  if (Status o = ensureOpen(); !o) return o.failure();
  continueAfterCurrent_ = false;
  QVariantList binds;
  const QString where = filterWhere(binds);
  return startCursor(where, binds, keyColumn() + QStringLiteral(" ASC NULLS FIRST"));
}

Result<bool> TTable::Next() {
  if (Status o = ensureOpen(); !o) return o.failure();
  if (continueAfterCurrent_ && hasRow_) {
    continueAfterCurrent_ = false;
    QVariantList binds;
    const QString where = afterWhere(row_.value(def_.indexOf(def_.orderKey)), binds);
    return startCursor(where, binds, keyColumn() + QStringLiteral(" ASC NULLS FIRST"));
  }
  return fetch();
}

Result<bool> TTable::Last() {
  if (Status o = ensureOpen(); !o) return o.failure();
  continueAfterCurrent_ = false;
  QVariantList binds;
  const QString where = filterWhere(binds);
  return startCursor(where, binds, keyColumn() + QStringLiteral(" DESC NULLS LAST"), 1);
}

Result<bool> TTable::IsEmpty() {
  if (Status o = ensureOpen(); !o) return o.failure();
  QVariantList binds;
  const QString where = filterWhere(binds);
  QString sql = QStringLiteral("SELECT 1 FROM %1").arg(quoted(def_.name));
  if (!where.isEmpty()) sql += QStringLiteral(" WHERE ") + where;
  bool empty = true;
  const Result<bool> read =
      database_.scanWhile(def_.name, sql + QStringLiteral(" LIMIT 1"), binds, [&](const TDatabase::Row&) { return empty = false; });
  if (read.failed()) return read.failure();
  if (!*read) return gone();
  return empty;
}

Result<int> TTable::RecordCount() {
  if (Status o = ensureOpen(); !o) return o.failure();
  QVariantList binds;
  const QString where = filterWhere(binds);
  QString sql = QStringLiteral("SELECT COUNT(*) FROM %1").arg(quoted(def_.name));
  if (!where.isEmpty()) sql += QStringLiteral(" WHERE ") + where;
  int count = 0;
  const Result<bool> read =
      database_.scanWhile(def_.name, sql, binds, [&](const TDatabase::Row& row) { return count = static_cast<int>(row.integer(0)), false; });
  if (read.failed()) return read.failure();
  if (!*read) return gone();
  return count;
}

QVariant TTable::keyValue(const QVariant& key) const {
  const int k = def_.indexOf(def_.orderKey);
  // A key that is no value of the key column's kind finds no row: it is looked up as null.
  const Result<QVariant> v = toStored(k, key.metaType().id() == QMetaType::QDateTime ? key : QVariant(key.toString()));
  return bindable(def_.columns[k], v.value_or(QVariant()));
}

Result<bool> TTable::FindKey(const QVariant& key) {
  if (Status o = ensureOpen(); !o) return o.failure();
  // Keep the current row, in case the key is not there; the walk then goes on after it.
  const QVector<QVariant> savedRow = row_;
  const bool savedEof = eof_, savedHasRow = hasRow_;

  QVariantList binds;
  QString where = filterWhere(binds);
  if (!where.isEmpty()) where += QStringLiteral(" AND ");
  where += keyEquals(key, binds);
  const Result<bool> found = startCursor(where, binds, keyColumn(), 1);
  if (found.ok() && *found) {
    continueAfterCurrent_ = true;
    return true;
  }
  row_ = savedRow;
  calcDirty_ = true;
  eof_ = savedEof;
  hasRow_ = savedHasRow;
  continueAfterCurrent_ = savedHasRow && !savedEof;
  return found;
}

void TTable::SetRange(const QVariant& low, const QVariant& high) {
  range_ = std::make_pair(low, high);
  // The walk starts again at the next step.
  if (state_ != State::Inactive) restartWalk();
}

void TTable::CancelRange() {
  range_.reset();
  if (state_ != State::Inactive) restartWalk();
}

void TTable::restartWalk() {
  dropWalk();
  hasRow_ = false;
  eof_ = true;
  continueAfterCurrent_ = false;
  clearRow();
}

Status TTable::Edit() {
  if (Status o = ensureOpen(); !o) return o;
  if (state_ == State::Edit || state_ == State::Insert) return {};
  if (!hasRow_)
    return fail(say(QT_TRANSLATE_NOOP("TDataModule1", "La tabella %1 non ha un record corrente da modificare")).arg(def_.name));
  original_ = row_;
  conversionFailed_ = false;
  state_ = State::Edit;
  return {};
}

Status TTable::editFrom(const QVector<QVariant>& asRead) {
  if (Status e = Edit(); !e) return e;
  if (asRead.size() == original_.size()) original_ = asRead;
  return {};
}

QVector<QVariant> TTable::currentRow() const { return hasRow_ ? row_ : QVector<QVariant>(); }

Status TTable::Insert() {
  if (Status o = ensureOpen(); !o) return o;
  if (state_ == State::Edit || state_ == State::Insert) Cancel();
  original_ = row_;
  clearRow();
  // A new row of a station's own table is the station's.
  if (perStation()) row_[stationIndex_] = QVariant(database_.station());
  conversionFailed_ = false;
  state_ = State::Insert;
  return {};
}

void TTable::Cancel() {
  if (state_ == State::Edit || state_ == State::Insert) {
    row_ = original_;
    calcDirty_ = true;
    state_ = State::Browse;
  }
  conversionFailed_ = false;
}

Result<QVariant> TTable::toStored(int index, const QVariant& value) const {
  const ColumnDef& c = def_.columns[index];
  if (value.isNull()) return QVariant();
  switch (c.type) {
    case ColumnDef::Type::Integer: {
      if (value.metaType().id() != QMetaType::QString) return QVariant(value.toLongLong());
      const QString t = value.toString().trimmed();
      if (t.isEmpty()) return QVariant();
      const auto n = text::strictInt(t);
      if (!n) {
        return Failure(say(QT_TRANSLATE_NOOP("TDataModule1", "'%1' non è un valore intero valido per il campo %2")).arg(value.toString(), c.name));
      }
      return QVariant(static_cast<qlonglong>(*n));
    }
    case ColumnDef::Type::Float: {
      bool ok = false;
      const double d = value.toString().trimmed().replace(text::decimalSeparator(), QLatin1Char('.')).toDouble(&ok);
      if (!ok) {
        return Failure(say(QT_TRANSLATE_NOOP("TDataModule1", "'%1' non è un numero valido per il campo %2")).arg(value.toString(), c.name));
      }
      return QVariant(d);
    }
    case ColumnDef::Type::DateTime: {
      const QDateTime dt = parseDateTime(value);
      if (!dt.isValid()) {
        return Failure(say(QT_TRANSLATE_NOOP("TDataModule1", "'%1' non è una data valida per il campo %2")).arg(value.toString(), c.name));
      }
      return QVariant(dt);
    }
    case ColumnDef::Type::FixedText:
      return QVariant(text::fixedLeft(value.toString(), c.length));
    case ColumnDef::Type::Text: {
      const QString s = value.toString();
      return QVariant(c.length > 0 && s.size() > c.length ? s.left(c.length) : s);
    }
  }
  return value;
}

Status TTable::checkRequired() {
  for (const QString& name : def_.required) {
    const int i = def_.indexOf(name);
    const QVariant& v = row_[i];
    const bool missing = v.isNull() || ((def_.columns[i].type == ColumnDef::Type::Text ||
                                         def_.columns[i].type == ColumnDef::Type::FixedText) &&
                                        v.toString().trimmed().isEmpty());
    if (missing)
      return fail(say(QT_TRANSLATE_NOOP("TDataModule1", "Il campo '%1' della tabella %2 deve avere un valore")).arg(def_.columns[i].name, def_.name));
  }
  return {};
}

Result<int> TTable::insertNumbered(const std::function<Result<int>()>& nextFree, const std::function<Status(int)>& fill,
                                   const std::function<void(int)>& beforeInsert) {
  constexpr int kAttempts = 20;
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    const Result<int> n = nextFree();
    if (n.failed()) return n;
    if (beforeInsert) beforeInsert(*n);
    Status stored;
    bool begun = false;
    {
      // A number taken meanwhile is no failure: the next free one is tried.
      TDatabase::Batch batch(database_);
      begun = batch.begun();
      stored = batch.began();
      if (stored) stored = Insert();
      if (stored) stored = fill(*n);
      if (stored) stored = Post();
      if (stored) stored = batch.commit();
      if (!stored) Cancel();
    }
    if (stored) return *n;
    // The transaction could not begin (the archive locked past its wait, the connection
    // lost): its cause is the failure.
    if (!begun) return stored.failure();
    // Anything but a number taken meanwhile is the row's own fault or the archive's.
    const Result<int> again = nextFree();
    if (again.failed()) return again;
    if (*again == *n) return stored.failure();
  }
  return fail(say(QT_TRANSLATE_NOOP("TDataModule1", "Nessun numero libero nella tabella %1: altre stazioni la cambiano senza sosta")).arg(def_.name));
}

Status TTable::Post() {
  if (state_ != State::Edit && state_ != State::Insert) {
    if (state_ == State::Browse) return {};
    return fail(say(QT_TRANSLATE_NOOP("TDataModule1", "La tabella %1 non è in modifica")).arg(def_.name));
  }
  if (conversionFailed_)
    return fail(say(QT_TRANSLATE_NOOP("TDataModule1", "Il record della tabella %1 contiene un valore non valido e non è stato salvato")).arg(def_.name));
  if (Status r = checkRequired(); !r) return r;
  // A row of a station's own table stays the station's, whatever was written into it.
  if (perStation()) row_[stationIndex_] = state_ == State::Insert ? QVariant(database_.station()) : original_[stationIndex_];
  database_.releaseReads();
  QSqlQuery q(database_.db());
  if (state_ == State::Insert) {
    QStringList names, marks;
    QVariantList binds;
    for (int i = 0; i < def_.columns.size(); ++i) {
      if (!present(i)) continue;
      names << quoted(def_.columns[i].name);
      marks << QStringLiteral("?");
      binds << bindable(def_.columns[i], row_[i]);
    }
    if (Status ran = exec(q, QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                 .arg(quoted(def_.name), names.join(QLatin1Char(',')), marks.join(QLatin1Char(','))),
                             binds);
        !ran)
      return ran;
  } else {
    QStringList sets, conditions;
    QVariantList setBinds, whereBinds;
    const int k = def_.indexOf(def_.orderKey);
    const auto condition = [&](int i, const QVariant& previous) {
      if (previous.isNull()) {
        conditions << quoted(def_.columns[i].name) + QStringLiteral(" IS NULL");
      } else {
        conditions << quoted(def_.columns[i].name) + QStringLiteral(" = ?");
        whereBinds << bindable(def_.columns[i], previous);
      }
    };
    condition(k, original_[k]);
    if (perStation()) condition(stationIndex_, QVariant(database_.station()));
    for (int i = 0; i < def_.columns.size(); ++i) {
      if (!present(i)) continue;
      if (row_[i] == original_[i] && row_[i].isNull() == original_[i].isNull()) continue;
      sets << quoted(def_.columns[i].name) + QStringLiteral(" = ?");
      setBinds << bindable(def_.columns[i], row_[i]);
      if (i != k) condition(i, original_[i]);
    }
    if (!sets.isEmpty()) {
      if (Status ran = exec(q, QStringLiteral("UPDATE %1 SET %2 WHERE %3")
                                   .arg(quoted(def_.name), sets.join(QLatin1Char(',')), conditions.join(QStringLiteral(" AND "))),
                               setBinds + whereBinds);
          !ran)
        return ran;
      if (q.numRowsAffected() == 0)
        return fail(say(QT_TRANSLATE_NOOP("TDataModule1", "Il record della tabella %1 è stato modificato o cancellato da un'altra stazione: la modifica "
                "non è stata salvata. Rileggere i dati e riprovare."))
                 .arg(def_.name));
    }
  }
  state_ = State::Browse;
  hasRow_ = true;
  eof_ = false;
  dropWalk();
  continueAfterCurrent_ = true;
  return {};
}

Status TTable::Delete() {
  if (Status o = ensureOpen(); !o) return o;
  if (state_ != State::Browse) Cancel();
  if (!hasRow_ || eof_)
    return fail(say(QT_TRANSLATE_NOOP("TDataModule1", "La tabella %1 non ha un record corrente da cancellare")).arg(def_.name));
  // The row is named by all its values, so that a second row with the same key is left
  // alone and a row changed meanwhile by another station is not deleted unseen.
  QStringList conditions;
  QVariantList binds;
  for (int i = 0; i < def_.columns.size(); ++i) {
    if (!present(i)) continue;
    if (row_[i].isNull()) {
      conditions << quoted(def_.columns[i].name) + QStringLiteral(" IS NULL");
    } else {
      conditions << quoted(def_.columns[i].name) + QStringLiteral(" = ?");
      binds << bindable(def_.columns[i], row_[i]);
    }
  }
  database_.releaseReads();
  QSqlQuery q(database_.db());
  if (Status ran = exec(q, QStringLiteral("DELETE FROM %1 WHERE %2").arg(quoted(def_.name), conditions.join(QStringLiteral(" AND "))),
                         binds);
      !ran)
    return ran;
  if (q.numRowsAffected() == 0)
    return fail(say(QT_TRANSLATE_NOOP("TDataModule1", "Il record della tabella %1 è stato modificato o cancellato da un'altra stazione: non è stato cancellato."))
             .arg(def_.name));
  // The next row becomes current, or the last one when the deleted row was the last. The
  // row is deleted whatever this read gives: a failure to read the next row leaves no
  // current row.
  continueAfterCurrent_ = true;
  const Result<bool> next = Next();
  if (next.ok() && *next) return {};
  const Result<bool> last = next.ok() ? Last() : Result<bool>(false);
  if (!last.ok() || !*last) {
    hasRow_ = false;
    eof_ = true;
    clearRow();
  }
  return {};
}

Status TTable::adoptUnownedRow() {
  if (Status o = ensureOpen(); !o) return o;
  if (!perStation()) return {};
  if (state_ != State::Browse) Cancel();
  database_.releaseReads();
  QSqlQuery q(database_.db());
  const QString table = quoted(def_.name), column = quoted(def_.stationColumn);
  if (Status ran = exec(q, QStringLiteral("UPDATE %1 SET %2 = ? WHERE %2 IS NULL AND (SELECT COUNT(*) FROM %1 WHERE %2 IS NULL) = 1 "
                                          "AND NOT EXISTS (SELECT 1 FROM %1 WHERE %2 = ?)")
                               .arg(table, column),
                         {QVariant(database_.station()), QVariant(database_.station())});
      !ran)
    return ran;
  if (q.numRowsAffected() > 0) return Status::of(First());
  return {};
}

Status TTable::EmptyTable() {
  if (Status o = ensureOpen(); !o) return o;
  if (state_ != State::Browse) Cancel();
  database_.releaseReads();
  QSqlQuery q(database_.db());
  // A station's own table is emptied of the station's rows only.
  QVariantList binds;
  const QString where = perStation() ? quoted(def_.stationColumn) + QStringLiteral(" = ?") : QString();
  if (perStation()) binds << QVariant(database_.station());
  if (Status ran = exec(q, QStringLiteral("DELETE FROM %1").arg(quoted(def_.name)) + (where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + where),
                         binds);
      !ran)
    return ran;
  dropWalk();
  eof_ = true;
  hasRow_ = false;
  continueAfterCurrent_ = false;
  clearRow();
  return {};
}

TField* TTable::FindField(const QString& name) {
  const auto it = byName_.constFind(name.toLower());
  return it == byName_.constEnd() ? nullptr : fields_[static_cast<size_t>(*it)].get();
}

TField& TTable::FieldByName(const QString& name) {
  if (TField* f = FindField(name)) return *f;
  // A column the table does not have is a fault of the caller: the caller gets a field that
  // reads empty and refuses every write with that failure.
  if (!nullField_) nullField_.reset(new TField(this, -1, false));
  nullField_->FieldName = name;
  return *nullField_;
}

void TTable::computeCalculated() {
  if (!calcDirty_ || !onCalcFields_) return;
  calcDirty_ = false;
  for (QVariant& v : calc_) v = QVariant();
  onCalcFields_(*this);
}
