/*
 * Reads and writes the producers table for the lot windows. buildProducerList scans every row into
 * list entries and works out the next free number, which nextProducerNumber and newProducer use.
 * loadProducer, storeProducer and deleteProducer search Table2 by the trimmed code after opening
 * it. fill writes a number, its decimal code and a name into the table's current record.
 */
#include "lots/producerarchive.h"

#include <QCoreApplication>
#include <QSet>

#include "base/text.h"
#include "db/databaseacc.h"

Producers::Producers(TDataModule1& data) : data_(data) {}

// used collects every taken number, whether stored as num or as a code that is a whole number.
// next then steps past them: starting from 1 with 1, 2 and 4 taken, it stops at 3.
Result<Producers::Listing> Producers::buildProducerList() {
  Listing listing;
  QSet<qint64> used;
  const Result<bool> read = data_.Database1.scan(
      QStringLiteral("produttori"), QStringLiteral("SELECT num, codice, descrizione FROM produttori ORDER BY codice"),
      {},
      [&](const TDatabase::Row& row) {
        const QString code = row.text(1).trimmed();
        // A row another program wrote may lack its number: the code stands for it.
        const QString number = row.isNull(0) ? code : QString::number(row.integer(0));
        if (!row.isNull(0)) used.insert(row.integer(0));
        if (const auto n = text::strictInt(code)) used.insert(*n);
        // Number 7 shows as "(   7) " followed by the name, with the code as the entry's data.
        listing.entries.append({QLatin1Char('(') + number.rightJustified(4) + QStringLiteral(") ") + row.text(2), code});
      });
  if (read.failed()) return read.failure();
  while (used.contains(listing.next)) ++listing.next;
  return listing;
}

Result<int> Producers::nextProducerNumber() {
  const Result<Listing> l = buildProducerList();
  if (l.failed()) return l.failure();
  return l->next;
}

// A blank code or a missing table gives no name rather than a failure.
Result<std::optional<QString>> Producers::loadProducer(const QString& code) {
  if (code.trimmed().isEmpty()) return std::optional<QString>();
  TTable& t = data_.Table2;
  const Result<bool> there = t.Exists();
  if (there.failed()) return there.failure();
  if (!*there) return std::optional<QString>();
  if (Status o = t.Open(); !o) return o.failure();
  const Result<bool> found = t.FindKey(code.trimmed());
  if (found.failed()) return found.failure();
  if (!*found) return std::optional<QString>();
  return std::optional<QString>(t.FieldByName(QStringLiteral("descrizione")).AsString());
}

// The code is written as the number's decimal text, so code and num agree for producers stored
// here.
Status Producers::fill(int n, const QString& name) {
  TTable& t = data_.Table2;
  if (Status s = t.FieldByName(QStringLiteral("num")).SetAsInteger(n); !s) return s;
  if (Status s = t.FieldByName(QStringLiteral("codice")).SetAsString(QString::number(n)); !s) return s;
  return t.FieldByName(QStringLiteral("descrizione")).SetAsString(name);
}

Result<int> Producers::newProducer(const QString& name) {
  TTable& t = data_.Table2;
  if (Status o = t.Open(); !o) return o.failure();
  // The number comes from a fresh list scan, and the record is filled with whichever number
  // insertNumbered settles on.
  return t.insertNumbered([this] { return nextProducerNumber(); }, [&](int k) { return fill(k, name); });
}

// A producer found by code only gets its name replaced. An unknown code that is a whole number is
// inserted under that number, and any other code is refused. A failed step cancels the pending
// change.
Status Producers::storeProducer(const QString& code, const QString& name) {
  TTable& t = data_.Table2;
  if (Status o = t.Open(); !o) return o;
  const Result<bool> found = t.FindKey(code.trimmed());
  if (found.failed()) return found.failure();
  Status stored;
  if (*found) {
    stored = t.Edit();
    if (stored) stored = t.FieldByName(QStringLiteral("descrizione")).SetAsString(name);
    if (stored) stored = t.Post();
  } else if (const auto n = text::strictInt(code.trimmed())) {
    stored = t.Insert();
    if (stored) stored = fill(*n, name);
    if (stored) stored = t.Post();
  } else {
    stored = data_.Database1.failure(Words::of("Producers", QT_TRANSLATE_NOOP("Producers", "Il produttore %1 non è più in archivio")).arg(code));
  }
  if (!stored) t.Cancel();
  return stored;
}

Status Producers::deleteProducer(const QString& code) {
  TTable& t = data_.Table2;
  if (Status o = t.Open(); !o) return o;
  const Result<bool> found = t.FindKey(code.trimmed());
  if (found.failed()) return found.failure();
  // A code already gone counts as deleted.
  return *found ? t.Delete() : Status();
}
