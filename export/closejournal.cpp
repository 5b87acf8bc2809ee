/*
 * Records each close of a lot in the archive's `chiusure` table, limited to this station's rows,
 * or in the `memory_` list when the archive lacks that table. exists() checks for the table once
 * and caches a found answer; pending() relies on it and decodes each row. add, setPhase, release
 * and remove either edit the list or send SQL through exec(). durable() reports true until
 * exists() has found no table, so writes before the first pending() go to the table.
 */
#include "export/closejournal.h"

#include <QCoreApplication>
#include <QSqlError>
#include <QSqlQuery>
#include <algorithm>

#include "db/databaseacc.h"

namespace {
constexpr const char* kTable = "chiusure";
// A sentence of the close's record, in the operator's language and in the station's own.
Words say(const char* source) { return Words::of("CloseJournal", source); }
}  // namespace

// The station is read once here; every query binds it, so rows of other stations sharing the
// archive are never read or changed.
CloseJournal::CloseJournal(TDataModule1& data) : data_(data), station_(data.Database1.station()) {}

Result<bool> CloseJournal::exists() {
  TDatabase& db = data_.Database1;
  // Only a successful check is cached: after a failed connect or lookup, the next call asks the
  // database again.
  if (durable_) return *durable_;
  if (Status c = db.Connect(); !c) return c.failure();
  const Result<bool> there = db.tableExists(QString::fromLatin1(kTable));
  if (there.failed()) return there;
  durable_ = *there;
  return *there;
}

Result<QList<CloseJournal::Entry>> CloseJournal::pending() {
  const Result<bool> there = exists();
  if (there.failed()) return there.failure();
  // Without the table, the close list lives only for this run, kept ordered by num by add().
  if (!*there) return memory_;
  QList<Entry> found;
  const Result<bool> read = data_.Database1.scan(
      QString::fromLatin1(kTable),
      QStringLiteral("SELECT num, fase, automatica, contatore, esportazione, totale FROM chiusure "
                     "WHERE stazione = ? ORDER BY num"),
      {station_},
      [&](const TDatabase::Row& row) {
        Entry e;
        e.num = static_cast<int>(row.integer(0));
        const int fase = static_cast<int>(row.integer(1));
        // The released flag is packed into `fase`: fase 12 reads as released at phase 2
        // (Exported), and fase 3 as held at phase 3.
        e.released = fase > kReleased;
        e.phase = e.released ? fase - kReleased : fase;
        e.automatic = row.integer(2) != 0;
        e.counter = static_cast<int>(row.integer(3));
        e.exportName = row.text(4).trimmed();
        e.total = row.integer(5);
        found << e;
      });
  if (read.failed()) return read.failure();
  // A false scan means the table has disappeared since exists() cached true, which the cache alone
  // would not notice.
  if (!*read) return Failure(say(QT_TRANSLATE_NOOP("CloseJournal", "la tabella chiusure non c'è più")));
  return found;
}

Status CloseJournal::exec(const QString& sql, const QVariantList& binds) {
  TDatabase& db = data_.Database1;
  if (Status c = db.Connect(); !c) return c;
  // A write on SQLite must not come from an old view of the file.
  db.releaseReads();
  QSqlQuery q(db.db());
  q.prepare(sql);
  for (const QVariant& v : binds) q.addBindValue(v);
  if (q.exec()) return {};
  const QSqlError cause = q.lastError();
  // A lost connection is reported in the database's own words rather than as a refusal by the
  // table.
  if (db.dropIfLost(cause)) return db.failure(db.lost().words());
  return db.failure(say(QT_TRANSLATE_NOOP("CloseJournal", "La tabella chiusure non accetta la modifica: %1")).arg(cause.text()),
                    cause.text());
}

Status CloseJournal::add(const Entry& e) {
  if (!durable()) {
    // Adding a num already present replaces its entry instead of listing the lot twice.
    memory_.removeIf([&](const Entry& m) { return m.num == e.num; });
    memory_ << e;
    std::sort(memory_.begin(), memory_.end(), [](const Entry& a, const Entry& b) { return a.num < b.num; });
    return {};
  }
  return exec(QStringLiteral("INSERT INTO chiusure (stazione, num, fase, automatica, contatore, esportazione, totale) "
                             "VALUES (?, ?, ?, ?, ?, ?, ?)"),
              {station_, e.num, e.phase + (e.released ? kReleased : 0), e.automatic ? 1 : 0, e.counter, e.exportName, e.total});
}

Status CloseJournal::setPhase(int num, int phase) {
  if (!durable()) {
    // In memory the released flag is a separate field, so only the phase changes.
    for (Entry& m : memory_)
      if (m.num == num) m.phase = phase;
    return {};
  }
  // A released close stays released.
  return exec(QStringLiteral("UPDATE chiusure SET fase = ? + CASE WHEN fase > %1 THEN %1 ELSE 0 END "
                             "WHERE stazione = ? AND num = ?")
                  .arg(kReleased),
              {phase, station_, num});
}

Status CloseJournal::release(int num) {
  if (!durable()) {
    for (Entry& m : memory_)
      if (m.num == num) m.released = true;
    return {};
  }
  // The `fase <= kReleased` guard makes a repeated release do nothing: fase 3 becomes 13 once and
  // stays there.
  return exec(QStringLiteral("UPDATE chiusure SET fase = fase + %1 WHERE stazione = ? AND num = ? AND fase <= %1").arg(kReleased),
              {station_, num});
}

Status CloseJournal::remove(int num) {
  if (!durable()) {
    memory_.removeIf([&](const Entry& m) { return m.num == num; });
    return {};
  }
  return exec(QStringLiteral("DELETE FROM chiusure WHERE stazione = ? AND num = ?"), {station_, num});
}
