#pragma once

#include <QDateTime>
#include <QDir>
#include <QHash>
#include <QList>
#include <QMap>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <QVector>
#include <deque>
#include <functional>
#include <vector>
#include <memory>
#include <optional>
#include <sys/types.h>
#include <utility>

#include "base/result.h"
#include "db/schema.h"

class EventLog;
class SettingsStore;
class TTable;
struct sqlite3;
struct sqlite3_stmt;

// The connection to the archive, reached through the alias "tavikdata": the section
// "databases" of the settings store gives a connection text, "sqlite:FILE" (relative to
// the working folder) or "postgresql://HOST:PORT/DBNAME" (a host of the form
// ?host=/socket/folder is allowed); with no entry it is the SQLite file "tavikdata.sqlite"
// of the working folder. The login is the station's own (Database1Login).
//
// Stations may share one archive. The rows of the tables that keep a station's own state
// (the lot in progress, the remembered program, the closes under way: the tables with a
// `stazione` column) are the station's own: a table object sees, writes and empties only
// the rows of its connection's station (Target::station), and a new row gets the station's
// name by itself. Programs, producers and lots are shared.
//
// The data layer tells nobody: every operation returns its failure, in the words the
// operator is told, and the command that asked tells the operator or the event log.
class TDatabase {
 public:
  static constexpr const char* kAlias = "tavikdata";
  static constexpr const char* kSection = "databases";

  struct Target {
    QString driver;    // "QSQLITE" or "QPSQL"
    QString file;      // SQLite
    QString host;      // PostgreSQL: host name or socket folder
    int port = 5432;
    QString database;
    // The station this connection works for (station::name: "stazione" of the section
    // "databases", else the host name), at most 40 characters.
    QString station;
    // The plant's own password of the archive's login ("password" of the section
    // "databases"); empty: the station's built-in one. Never logged nor shown.
    QString password;
    Words error;       // the alias cannot be understood (empty when it can)
    QString describe() const;
  };

  static Target resolve(const SettingsStore& store, const QDir& workDir);
  // The archive of a station whose settings name none: the SQLite file of the working folder.
  static constexpr const char* kDefaultConnection = "sqlite:tavikdata.sqlite";
  // The station is the host's name; resolve() gives the configured one.
  static Target parse(const QString& connection, const QDir& workDir);

  explicit TDatabase(const Target& target);
  ~TDatabase();
  TDatabase(const TDatabase&) = delete;
  TDatabase& operator=(const TDatabase&) = delete;

  // The login parameters the station answers the connection with.
  static void Database1Login(QMap<QString, QString>& params);

  // Opens the connection if it is not open. `allowCreate` lets the setup command create a
  // new SQLite file; the station itself never does. A connection that cannot be opened for
  // the same reason as the last attempt, with none opened in between, gives a failure
  // marked `repeated`: work that reaches the archive by itself (the main cycle's) tells it
  // once while it stays the same; the operator's commands tell each.
  Status Connect(bool allowCreate = false);
  bool connected() const;
  // Closes the connection and lets it go; the next command connects again. A connection
  // belongs to the thread that opened it: its owner thread closes it.
  void Disconnect();
  const Target& target() const { return target_; }
  QSqlDatabase db() const;

  // SQLite waits this long for a database another program holds locked, PostgreSQL for a
  // row another station holds locked.
  static constexpr int kLockTimeoutMs = 3000;
  // PostgreSQL: the longest wait for a connection and for one statement.
  static constexpr int kConnectTimeoutS = 5;
  static constexpr int kStatementTimeoutMs = 10000;
  // For tests, which must not wait the whole time-out; before the connection opens.
  void setLockTimeoutMs(int ms) { lockTimeoutMs_ = ms; }
  // Where the data layer writes what the operator need not be asked about (an archive of
  // the older layout); nothing is written without one.
  void setEventLog(EventLog* log) { log_ = log; }
  // Whether this connection adds what the archive lacks (the search indexes, the lot
  // counter) when it first reaches it. The window's connection does not: making an index
  // on a million lots, or waiting for another station's lock on them, is the board
  // worker's connection's to wait for, never the window's.
  void setMaintainsArchive(bool maintains) { maintainsArchive_ = maintains; }
  QString station() const { return target_.station; }
  // Whether the SQLite file the connection writes is still the one the settings name: a
  // failure, in plain words, when it was deleted or another file took its name since it was
  // opened. A server's archive, or a connection not yet opened, passes.
  Status checkFile() const;
  // Whether the table has the column, read from the catalogue once per connection.
  Result<bool> hasColumn(const QString& table, const QString& column);
  // Whether a unique index of the table is on that column alone (so no two rows share a
  // value of it), and has that name when one is given; read from the catalogue once per
  // connection.
  Result<bool> hasUniqueIndex(const QString& table, const QString& column, const QString& name = {});
  // A table of the station's own rows found without its station column (an archive of the
  // older layout, not brought up to date): it works as one station's table, as it did, and
  // the event log says once a run that the archive wants the setup command.
  void noticeOldLayout(const QString& table);

  // The plain indexes of the schema script (the searches' and the look-ups') that the
  // archive lacks are added once a run when a station first reaches it; an archive where
  // they cannot be added (a role without the rights to) works as it is, and the event log
  // says once a run which are missing and why.
  void addMissingIndexes();
  // The lot counter: the number of rows of `bolle` kept in the one row of `bolle_conteggio`
  // by triggers on `bolle` (inserts and deletes, and on PostgreSQL an emptying TRUNCATE),
  // so that the close of a lot reads it without counting a million rows. The setup command
  // makes it; a station adds it, or counts it again when it finds it untrustworthy (not one
  // row, a trigger missing or disabled, as a restore of the archive's data may leave it),
  // once a run, like the indexes, and says once in the event log when it cannot.
  Status addLotCounter();
  // The kept count; nothing when the archive has no counter or it is untrustworthy (the
  // caller counts the rows then).
  Result<std::optional<qint64>> keptLotCount();
  // Whether the table is there; a catalogue that could not be read is a failure.
  Result<bool> tableExists(const QString& table);
  // After a failed statement: closes a connection that no longer answers (a restarted
  // server), so that the next table open connects again. True when it was lost.
  // A statement the server refused for a reason of its own (its SQLSTATE says so: a key
  // taken, a transaction already aborted by it) does not mean a lost connection.
  bool dropIfLost(const QSqlError& cause = QSqlError());
  // The failure of a connection that was lost.
  Failure lost() const;
  // The setup command: creates the missing tables and indexes and brings an archive of an
  // older layout up to date, in one transaction (a failure leaves it as it was): the
  // columns the script has and a table lacks are added, the unique indexes of a station's
  // own tables that do not name the station (they made two stations collide) are replaced
  // by the script's, and a single row without a station is given to this station.
  Status createTables();

  // A read of the station's own over a few columns (the lot list, the archive search), with
  // bound values, row by row, straight from the engine's own client library (Qt's driver costs twice
  // the engine's own time on a list of 50,000 lots). The row gives its columns by
  // position. True when the table was read, false when it does not exist (nothing read,
  // no failure); a failure when the statement fails.
  class Row {
   public:
    virtual ~Row() = default;
    virtual bool isNull(int column) const = 0;
    virtual qint64 integer(int column) const = 0;
    virtual QString text(int column) const = 0;
    // As the engine gives it (a date-time column: text on SQLite, a date-time on PostgreSQL).
    virtual QVariant value(int column) const = 0;
    // The text of a column appended to `out` (without its outer blanks when `trimmed`),
    // with no text of its own built in between.
    virtual void appendText(int column, QString& out, bool trimmed) const;
    // A date-time column as a date and a time of day; false when it holds none.
    virtual bool dateTime(int column, QDate* date, QTime* time) const;
  };
  Result<bool> scan(const QString& table, const QString& sql, const QVariantList& binds,
                    const std::function<void(const Row&)>& onRow);
  // As scan, until onRow answers false: on SQLite the statement ends there and the rows
  // after it are never read; on PostgreSQL they are read and passed over.
  Result<bool> scanWhile(const QString& table, const QString& sql, const QVariantList& binds,
                         const std::function<bool(const Row&)>& onRow);

  // A stored date-time as the engines return it (text on SQLite), and the text it is
  // bound as.
  static QDateTime toDateTime(const QVariant& value);
  // The same as a date and a time of day, without building a date-time (a list of many
  // lots reads thousands); false when the value is no date-time.
  static bool toDateAndTime(const QVariant& value, QDate* date, QTime* time);
  static QString dateTimeText(const QDateTime& value);
  // An identifier quoted for this engine.
  QString quoted(const QString& identifier) const;

  // A failure of this connection, in the operator's words: inside a batch the first one is
  // also kept, and the batch will not commit.
  Failure failure(const Words& text, const QString& cause = {});

  // Work that writes more than one row: one transaction, all or nothing. The first failure
  // met inside is kept and the batch does not commit. On SQLite the
  // transaction takes the write lock as it begins (BEGIN IMMEDIATE), waiting for it up to
  // the lock time-out: a transaction that read first and then wanted to write would be
  // refused at once, whatever the time-out, when another connection wrote meanwhile.
  // A batch inside a batch is a savepoint of the outer one: its failure undoes only its own
  // work, and the outer one commits or not as a whole.
  class Batch {
   public:
    explicit Batch(TDatabase& database);
    ~Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;
    // Whether the transaction began (the connection is open); began() gives its failure.
    bool begun() const { return begun_; }
    Status began() const { return begun_ ? Status() : Status(beginFailure_); }
    // Commits; the first failure met inside, or the engine's refusal.
    Status commit();
    // The first failure met inside the batch, when there was one.
    std::optional<Failure> failure() const { return database_.batchFailure_; }

   private:
    // Commits or rolls back this batch's transaction or savepoint; the engine's error.
    std::optional<QString> end(bool commit);
    TDatabase& database_;
    int depth_ = 0;
    std::optional<Failure> outerFailure_;
    Failure beginFailure_;
    bool begun_ = false;
    bool done_ = false;
  };

  // The tables of this connection. No read holds the engine between two calls of the data
  // layer, and none fetches a whole table (a walk reads its rows ahead in short runs, each
  // statement finished at once): on SQLite an unfinished statement would keep the connection on an old view of the file,
  // so that later reads miss what other connections wrote and a write from it is refused
  // as "database is locked". Before it writes, the connection also drops the rows its walks
  // read ahead (each table goes on after its current row at its next step).
  void attach(TTable* table) { tables_.append(table); }
  void detach(TTable* table) { tables_.removeAll(table); }
  void releaseReads();

 private:
  // scan on SQLite, through the engine's own interface, with the statement kept compiled.
  Result<bool> scanFile(sqlite3* handle, const QString& table, const QString& sql, const QVariantList& binds,
                        const std::function<bool(const Row&)>& onRow);
  // Forgets the statements this connection keeps compiled (before it closes).
  void forgetStatements();
  // scan on PostgreSQL, through the server's own client library.
  Result<bool> scanServer(struct pg_conn* pg, const QString& table, const QString& sql, const QVariantList& binds,
                          const std::function<void(const Row&)>& onRow);
  QList<TTable*> tables_;
  // Connected and the table there (true), or not there (false).
  Result<bool> readable(const QString& table);
  Failure readFailed(const QString& table, const QSqlError& error);
  Status run(QSqlQuery& query, const QString& table, const QString& sql, const QVariantList& binds);
  // The columns of a table as the catalogue gives them (lower case); the engine's error as
  // the failure's text when the catalogue cannot be read.
  Result<QSet<QString>> readColumns(const QString& table);
  std::optional<Words> upgradeTable(const TableDef& def);
  Target target_;
  // The SQLite file the connection opened (device, inode).
  std::optional<std::pair<dev_t, ino_t>> fileId_;
  EventLog* log_ = nullptr;
  bool maintainsArchive_ = true;
  QHash<QString, QSet<QString>> columns_;  // table (lower case) -> its columns, this connection
  QHash<QString, bool> uniqueIndexes_;    // "table.column.name" (lower case) -> unique, this connection
  QString connectionName_;
  QSet<QString> knownTables_;  // lower-case names of tables seen on this connection
  // The statements this PostgreSQL connection has prepared on the server (statement ->
  // its name): the station's reads are few and repeated, so each is parsed and planned
  // once per connection. Bounded, so that statements built from values cannot fill it.
  QHash<QByteArray, QByteArray> prepared_;
  static constexpr int kPreparedLimit = 200;
  // The same on SQLite: the compiled statements of this connection's reads (statement ->
  // its compiled form, reset and idle between two reads, so it holds no view of the file),
  // and the engine's connection they belong to. A wide table's statement costs more to
  // compile than to run.
  QHash<QByteArray, sqlite3_stmt*> compiled_;
  sqlite3* compiledOn_ = nullptr;
  quint64 preparedSerial_ = 0;
  QString lastConnectError_;
  int lockTimeoutMs_ = kLockTimeoutMs;
  int batchDepth_ = 0;
  std::optional<Failure> batchFailure_;
};

// One column of the current row of a table: stored or calculated.
class TField {
 public:
  QString FieldName;
  ColumnDef::Type DataType = ColumnDef::Type::Integer;
  int Size = 0;
  bool Calculated = false;
  QString DisplayFormat;

  bool IsNull() const;
  qint32 AsInteger() const;
  qint64 AsLargeInt() const;
  QString AsString() const;
  double AsFloat() const;
  QDateTime AsDateTime() const;
  QString DisplayText() const;
  QVariant Value() const;

  // Writes into the current row (the table must be in edit or insert mode). Text written
  // into an integer column is converted; text that is not a whole number is refused with
  // an error naming the value and the column, and the row will not post. A text longer
  // than its column is cut to the column's length.
  Status SetAsInteger(qint64 value);
  Status SetAsString(const QString& value);
  Status SetAsFloat(double value);
  Status SetAsDateTime(const QDateTime& value);
  void Clear();

 private:
  friend class TTable;
  TField(TTable* table, int index, bool calculated);
  // Why this field cannot be written (a column the table lacks, a calculated one).
  Status unwritable() const;
  TTable* table_;
  int index_;
};

// One table of the archive, walked as the station walks it: in the order of its key
// column, row by row, with a current row that can be read, edited, inserted and deleted
// and, for two tables, calculated columns filled before any is read.
class TTable {
 public:
  enum class State { Inactive, Browse, Edit, Insert };

  struct CalcColumn {
    QString name;
    ColumnDef::Type type;
    QString displayFormat;
  };
  using CalcHandler = std::function<void(TTable&)>;

  TTable(TDatabase& database, const TableDef& def, QList<CalcColumn> calcColumns = {},
         CalcHandler onCalcFields = {});
  ~TTable();

  const TableDef& def() const { return def_; }
  QString TableName() const { return def_.name; }

  // Opening connects the database on first use.
  Status Open();
  void Close();
  bool Active() const { return state_ != State::Inactive; }
  State state() const { return state_; }
  // Whether the table is in the archive.
  Result<bool> Exists();

  // Each gives whether there is a current row after the step.
  Result<bool> First();
  Result<bool> Next();
  Result<bool> Last();
  bool Eof() const { return eof_; }
  Result<bool> IsEmpty();
  Result<int> RecordCount();

  // Finds the first row whose key equals the value; it becomes current (true). When there
  // is none (false) the current row stays as it was.
  Result<bool> FindKey(const QVariant& key);
  // Restricts the walks to the rows whose key lies between the two values (inclusive);
  // the walk starts again at First (or a look-up).
  void SetRange(const QVariant& low, const QVariant& high);
  void CancelRange();

  Status Edit();
  // Edits the current row as it was read earlier (when an editor opened on it): a column
  // another station changed since then, and this edit changes too, is a conflict at Post.
  Status editFrom(const QVector<QVariant>& asRead);
  // The stored values of the current row, for editFrom; empty without a row.
  QVector<QVariant> currentRow() const;
  Status Insert();
  Status Append() { return Insert(); }
  // Inserts a new row under the smallest free number at this moment (`nextFree`), filled
  // by `fill`; when another station took that number between the look and the insert, the
  // next free one. Never touches a stored row. Returns the number, or the failure that
  // refused the row (the table as it was). `beforeInsert` sees each number about to be
  // tried.
  Result<int> insertNumbered(const std::function<Result<int>()>& nextFree, const std::function<Status(int)>& fill,
                             const std::function<void(int)>& beforeInsert = {});
  Status Post();
  void Cancel();
  Status Delete();
  Status EmptyTable();

  TField& FieldByName(const QString& name);
  TField* FindField(const QString& name);

  // For the calculation handler: the calculated columns of the current row, in the order
  // of the table's calculated columns.
  QVector<QVariant>& calculated() { return calc_; }
  // The stored value of a column of the current row (null when empty).
  QVariant storedValue(int index) const { return row_.value(index); }

  // Ends the walk under way; the next step goes on after the current row.
  void releaseCursor();
  // Whether the table keeps each station's own rows and this connection found its station
  // column (false on an archive of the older layout: the table is then one station's, as
  // it was). Known once the table is open.
  bool perStation() const { return stationIndex_ >= 0 && stationColumnPresent_; }
  // A row no station owns (written by another program, such as a script that fills an
  // archive, without the station column) becomes this station's when it is the only one
  // and the station has none: it is the row of the station that finds it first. False when
  // the archive refused.
  Status adoptUnownedRow();

 private:
  friend class TField;
  Status ensureOpen();
  // Done while a row is being edited or inserted.
  Status editing();
  QString selectList() const;
  QString quoted(const QString& identifier) const;
  QString keyColumn() const { return quoted(def_.orderKey); }
  // Whether a row was found.
  Result<bool> startCursor(const QString& where, const QVariantList& binds, const QString& order, int limit = 0);
  // Runs a walk's statement: reads a run of rows ahead (never the whole table) and finishes
  // it.
  Status query(const QString& where, const QVariantList& binds, const QString& order, int limit);
  // The rows a walk reads at a time.
  static constexpr int kRun = 128;
  // Takes rows from `next` into the rows ahead, up to a run's end; how many rows `next` gave.
  int readAhead(const std::function<bool(QVector<QVariant>&)>& next, int limit);
  // Takes one row into the rows ahead; false when the run ended before it (the row is left
  // for the next run).
  bool takeAhead(QVector<QVariant>& r, int limit);
  // The failure of a table that is no longer there (or its connection).
  Failure gone();
  QVector<QVariant> rowOf(const TDatabase::Row& row) const;
  // Every row of a statement on PostgreSQL (bounded by its limit).
  Result<std::vector<QVector<QVariant>>> readRows(const QString& sql, const QVariantList& binds);
  // The rows after the key, in the order of the key.
  QString afterWhere(const QVariant& key, QVariantList& binds) const;
  bool sameKey(const QVariant& a, const QVariant& b) const;
  void dropWalk();
  // No current row; the next step starts the walk again.
  void restartWalk();
  Result<bool> fetch();
  // Whether the column is in the table as this connection found it (the station column
  // of an archive of the older layout is not).
  bool present(int index) const { return index != stationIndex_ || stationColumnPresent_; }
  // The conditions every statement on the table carries: the range and the station.
  QString filterWhere(QVariantList& binds) const;
  void clearRow();
  void computeCalculated();
  // The value as the column stores it; a failure naming the value and the column when it
  // is no value of the column's kind.
  Result<QVariant> toStored(int index, const QVariant& value) const;
  QVariant keyValue(const QVariant& key) const;
  bool fixedKey() const;
  // The key as text without its trailing blanks, or padded to the column's width.
  QString keyText(const QVariant& key, bool padded) const;
  // "key = ?" for the key, in every spelling a fixed-width key may be stored with.
  QString keyEquals(const QVariant& key, QVariantList& binds) const;
  Status checkRequired();
  Failure fail(const Words& error);
  Status exec(QSqlQuery& q, const QString& sql, const QVariantList& binds);

  TDatabase& database_;
  const TableDef& def_;
  QList<CalcColumn> calcColumns_;
  CalcHandler onCalcFields_;
  State state_ = State::Inactive;
  // The rows read ahead and whether more follow them (no statement and no transaction
  // stays open between two calls).
  std::deque<QVector<QVariant>> ahead_;
  bool moreAhead_ = false;
  QVariant aheadKey_;  // the key of the last row read ahead
  int stationIndex_ = -1;
  bool stationColumnPresent_ = true;
  mutable QString selectList_;
  mutable bool selectListStation_ = true;
  bool continueAfterCurrent_ = false;
  bool eof_ = true;
  bool hasRow_ = false;
  QVector<QVariant> row_;
  QVector<QVariant> original_;
  QVector<QVariant> calc_;
  bool calcDirty_ = true;
  bool conversionFailed_ = false;
  std::optional<std::pair<QVariant, QVariant>> range_;
  std::vector<std::unique_ptr<TField>> fields_;
  std::unique_ptr<TField> nullField_;
  QMap<QString, int> byName_;  // lower-case name -> field index (stored, then calculated)
};

// The data-access object of the station: the connection `Database1` and the tables
// `Table1` programmi, `Table2` produttori, `Table3` bolle, `Table4` temporary, `Table5`
// totali_temp and `Table6` chiusure. Every other part of the station reads and writes the
// archive through it. Table4, Table5 and Table6 hold each station's own rows: through them
// the station sees and writes only the rows of Database1's station.
class TDataModule1 {
 public:
  explicit TDataModule1(const TDatabase::Target& target);

  TDatabase Database1;
  TTable Table1;
  TTable Table2;
  TTable Table3;
  TTable Table4;
  TTable Table5;
  TTable Table6;

  static void Table3CalcFields(TTable& table);
  static void Table5CalcFields(TTable& table);
  static QList<TTable::CalcColumn> lotCalcColumns();
  static QList<TTable::CalcColumn> runningCalcColumns();
};
