#include "export/closejournal.h"

#include <QCoreApplication>
#include <QSqlError>
#include <QSqlQuery>
#include <algorithm>

#include "db/databaseacc.h"

namespace {
constexpr const char* kTable = "chiusure";
}  // namespace

CloseJournal::CloseJournal(TDataModule1& data) : data_(data), station_(data.Database1.station()) {}

bool CloseJournal::exists(QString* error) {
  TDatabase& db = data_.Database1;
  if (durable_) return *durable_;
  if (!db.Connect()) {
    if (error) *error = db.lastError();
    return false;
  }
  const bool there = db.tableExists(QString::fromLatin1(kTable));
  if (!there && db.lookupFailed()) {
    if (error) *error = db.lastError();
    return false;
  }
  durable_ = there;
  return there;
}

std::optional<QList<CloseJournal::Entry>> CloseJournal::pending(QString* error) {
  QString why;
  const bool there = exists(&why);
  if (!durable_) {
    if (error) *error = why;
    return std::nullopt;
  }
  if (!there) return memory_;
  QList<Entry> found;
  bool missing = false;
  const bool read = data_.Database1.scan(
      QString::fromLatin1(kTable),
      QStringLiteral("SELECT num, fase, automatica, contatore, esportazione, totale FROM chiusure "
                     "WHERE stazione = ? ORDER BY num"),
      {station_},
      [&](const TDatabase::Row& row) {
        Entry e;
        e.num = static_cast<int>(row.integer(0));
        e.phase = static_cast<int>(row.integer(1));
        e.automatic = row.integer(2) != 0;
        e.counter = static_cast<int>(row.integer(3));
        e.exportName = row.text(4).trimmed();
        e.total = row.integer(5);
        found << e;
      },
      &missing);
  if (!read) {
    if (error) *error = missing ? QCoreApplication::translate("CloseJournal", "la tabella chiusure non c'è più")
                                : data_.Database1.lastError();
    return std::nullopt;
  }
  return found;
}

bool CloseJournal::exec(const QString& sql, const QVariantList& binds, QString* error) {
  TDatabase& db = data_.Database1;
  if (!db.Connect()) {
    if (error) *error = db.lastError();
    return false;
  }
  // A write on SQLite must not come from an old view of the file.
  db.releaseReads();
  QSqlQuery q(db.db());
  q.prepare(sql);
  for (const QVariant& v : binds) q.addBindValue(v);
  if (q.exec()) return true;
  const QSqlError cause = q.lastError();
  if (db.dropIfLost(cause)) db.reportLost();
  if (error)
    *error = QCoreApplication::translate("CloseJournal", "La tabella chiusure non accetta la modifica: %1").arg(cause.text());
  return false;
}

bool CloseJournal::add(const Entry& e) {
  if (!durable()) {
    memory_.removeIf([&](const Entry& m) { return m.num == e.num; });
    memory_ << e;
    std::sort(memory_.begin(), memory_.end(), [](const Entry& a, const Entry& b) { return a.num < b.num; });
    return true;
  }
  QString error;
  if (exec(QStringLiteral("INSERT INTO chiusure (stazione, num, fase, automatica, contatore, esportazione, totale) "
                          "VALUES (?, ?, ?, ?, ?, ?, ?)"),
           {station_, e.num, e.phase, e.automatic ? 1 : 0, e.counter, e.exportName, e.total}, &error))
    return true;
  data_.Database1.report(error);
  return false;
}

bool CloseJournal::setPhase(int num, int phase, QString* error) {
  if (!durable()) {
    for (Entry& m : memory_)
      if (m.num == num) m.phase = phase;
    return true;
  }
  return exec(QStringLiteral("UPDATE chiusure SET fase = ? WHERE stazione = ? AND num = ?"), {phase, station_, num},
              error);
}

bool CloseJournal::remove(int num, QString* error) {
  if (!durable()) {
    memory_.removeIf([&](const Entry& m) { return m.num == num; });
    return true;
  }
  return exec(QStringLiteral("DELETE FROM chiusure WHERE stazione = ? AND num = ?"), {station_, num}, error);
}
