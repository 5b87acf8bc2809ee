#include "lots/lotarchive.h"

#include <QCoreApplication>
#include <QSet>
#include <limits>
#include <utility>

#include "base/text.h"
#include "db/databaseacc.h"

namespace {
// A sentence that may reach the event log, in the operator's language and in the station's own.
Words say(const char* s) { return Words::of("LotArchive", s); }

// Every spelling a program's code may be stored with in the three characters of
// `programma`: "05", "5" and " 5", bare or blank-padded.
QStringList programSpellings(const QString& code) {
  QStringList all;
  const auto n = text::strictInt(code.trimmed());
  const QStringList forms = n ? QStringList{QString::number(*n).rightJustified(2, QLatin1Char('0')), QString::number(*n),
                                            QString::number(*n).rightJustified(2)}
                              : QStringList{code.trimmed()};
  for (const QString& f : forms)
    for (const QString& s : {f, text::fixedLeft(f, 3)})
      if (!all.contains(s)) all << s;
  return all;
}
}  // namespace

bool LotFilter::empty() const {
  return !from.isValid() && !to.isValid() && produttore.trimmed().isEmpty() && bolla.trimmed().isEmpty() &&
         programma.trimmed().isEmpty();
}

QString joinedNote(const QString& note) {
  // A line break typed in the note is a CR LF pair (or the line feed the text field gives);
  // a lone carriage return stays.
  QString joined = note;
  joined.remove(QStringLiteral("\r\n"));
  joined.remove(QLatin1Char('\n'));
  return joined;
}

Status LotArchive::checkFile() const { return data_.Database1.checkFile(); }

LotArchive::LotArchive(TDataModule1& data) : data_(data) {}

Result<QHash<QString, QString>> LotArchive::producerNames() {
  QHash<QString, QString> names;
  const Result<bool> read = data_.Database1.scan(
      QStringLiteral("produttori"), QStringLiteral("SELECT codice, descrizione FROM produttori ORDER BY num"), {},
      [&names](const TDatabase::Row& row) {
        const QString code = row.text(0).trimmed();
        if (!code.isEmpty() && !names.contains(code)) names.insert(code, row.text(1));
      });
  if (read.failed()) return read.failure();
  return names;
}

LotCondition::LotCondition(const LotFilter& filter) {
  QStringList terms;
  if (filter.from.isValid()) {
    terms << QStringLiteral("data >= ?");
    binds << TDatabase::dateTimeText(QDateTime(filter.from, QTime(0, 0)));
  }
  if (filter.to.isValid()) {
    terms << QStringLiteral("data <= ?");
    binds << TDatabase::dateTimeText(QDateTime(filter.to, QTime(23, 59, 59, 999)));
  }
  if (!filter.produttore.trimmed().isEmpty()) {
    terms << QStringLiteral("produttore = ?");
    binds << filter.produttore.trimmed();
  }
  if (!filter.bolla.trimmed().isEmpty()) {
    terms << QStringLiteral("bolla = ?");
    binds << filter.bolla.trimmed();
  }
  if (!filter.programma.trimmed().isEmpty()) {
    const QStringList spellings = programSpellings(filter.programma);
    terms << QStringLiteral("programma IN (%1)").arg(QStringList(spellings.size(), QStringLiteral("?")).join(','));
    for (const QString& s : spellings) binds << s;
  }
  if (!terms.isEmpty()) where = QStringLiteral(" WHERE ") + terms.join(QStringLiteral(" AND "));
}

QString LotCondition::with(const QString& term) const {
  return where.isEmpty() ? QStringLiteral(" WHERE ") + term : where + QStringLiteral(" AND ") + term;
}

const QString LotEntries::kLotColumns = QStringLiteral("num, data, programma, bolla, produttore");

LotEntries::LotEntries(QHash<QString, QString> producerNames)
    : names_(std::move(producerNames)), unknown_(QCoreApplication::translate("LotArchive", " <nuovo produttore>")), format_(text::listDateTimeFormat()) {}

ListEntry LotEntries::entry(const TDatabase::Row& row) const {
  if (row.isNull(0)) return {};
  const int num = static_cast<int>(row.integer(0));
  // One entry: the number in 5 characters, the date and time, the program, the delivery
  // note, the producer's code and name.
  QString t;
  t.reserve(96);
  const QString number = QString::number(num);
  for (qsizetype i = number.size(); i < 5; ++i) t += QLatin1Char(' ');
  t += number;
  t += QLatin1Char(' ');
  QDate date;
  QTime time;
  if (row.dateTime(1, &date, &time)) format_.appendTo(t, date, time);
  t += QLatin1Char(' ');
  // `programma` in its 3 characters, blank-padded as its column stores it, so the columns
  // after it stand where they always do, whichever way a row spells it.
  const qsizetype program = t.size();
  row.appendText(2, t, false);
  while (t.size() - program < 3) t += QLatin1Char(' ');
  t += QLatin1Char(' ');
  row.appendText(3, t, false);
  t += QLatin1Char(' ');
  QString producer;
  row.appendText(4, producer, true);
  t += producer;
  const auto name = names_.constFind(producer);
  if (name != names_.constEnd()) {
    t += QLatin1Char(' ');
    t += *name;
  } else {
    t += unknown_;
  }
  return {std::move(t), num};
}

Result<LotArchive::Listing> LotArchive::buildLotList(const LotFilter& filter) {
  Listing listing;
  const LotCondition condition(filter);
  const QString sql = QStringLiteral("SELECT ") + LotEntries::kLotColumns + QStringLiteral(" FROM bolle") +
                      condition.where + QStringLiteral(" ORDER BY num");
  Result<QHash<QString, QString>> producers = producerNames();
  if (producers.failed()) return producers.failure();
  const LotEntries entries(std::move(*producers));
  int candidate = 1;
  const Result<bool> read =
      data_.Database1.scan(QStringLiteral("bolle"), sql, condition.binds, [&](const TDatabase::Row& row) {
        ListEntry e = entries.entry(row);
        if (!e.data.isValid()) return;
        if (e.data.toInt() == candidate) ++candidate;
        listing.entries.append(std::move(e));
      });
  // No table of lots: an empty list, and the first lot is number 1.
  if (read.failed()) return read.failure();
  listing.count = static_cast<int>(listing.entries.size());
  if (filter.empty()) listing.next = candidate;
  return listing;
}

Result<std::optional<qint64>> LotArchive::scalar(const QString& sql, const QVariantList& binds) {
  std::optional<qint64> value;
  const Result<bool> read = data_.Database1.scan(QStringLiteral("bolle"), sql, binds, [&value](const TDatabase::Row& row) {
    if (!row.isNull(0)) value = row.integer(0);
  });
  if (read.failed()) return read.failure();
  return value;
}

Result<int> LotArchive::nextLotNumber(std::optional<int> counted) {
  // The smallest positive number no lot has, found on the index of `num` without walking
  // the lots: the highest number, and whether every number below it is taken (a count of
  // the numbers up to it, when the index keeps them unique); a gap is looked for by halves.
  // Numbers above what a lot number can be (and, on SQLite, texts another program wrote
  // into the column) are none of the lots the rule counts.
  constexpr qint64 kTop = std::numeric_limits<qint32>::max();
  const Result<std::optional<qint64>> highest =
      scalar(QStringLiteral("SELECT num FROM bolle WHERE num >= 1 AND num <= ? ORDER BY num DESC LIMIT 1"), {kTop});
  if (highest.failed()) return highest.failure();
  if (!*highest) return 1;
  const qint64 top = **highest;
  const Result<bool> unique = data_.Database1.hasUniqueIndex(QStringLiteral("bolle"), QStringLiteral("num"));
  if (unique.failed()) return unique.failure();
  // Numbers in (low, high]: how many lots have one; with unique numbers, all of them are
  // taken when that is high - low.
  const auto taken = [this](qint64 low, qint64 high) -> Result<qint64> {
    const Result<std::optional<qint64>> n =
        scalar(QStringLiteral("SELECT COUNT(*) FROM bolle WHERE num > ? AND num <= ?"), {low, high});
    if (n.failed()) return n.failure();
    return n->value_or(0);
  };
  qint64 full = 0;  // 1..full are all taken
  qint64 gapBy = top;  // a number in full+1..gapBy is free, or none up to top is
  if (*unique) {
    const Result<int> all = counted ? Result<int>(*counted) : countLots();
    if (all.failed()) return all.failure();
    const Result<std::optional<qint64>> outside = scalar(
        QStringLiteral("SELECT (SELECT COUNT(*) FROM bolle WHERE num IS NULL) + (SELECT COUNT(*) FROM bolle WHERE num < 1) + "
                       "(SELECT COUNT(*) FROM bolle WHERE num > ?)"),
        {top});
    if (outside.failed()) return outside.failure();
    if (*all - outside->value_or(0) == top) return static_cast<int>(top + 1);
    // A gap below the top: halves of the numbers counted until the gap lies in a short run.
    constexpr qint64 kShortRun = 512;
    while (gapBy - full > kShortRun) {
      const qint64 middle = full + (gapBy - full) / 2;
      const Result<qint64> n = taken(full, middle);
      if (n.failed()) return n.failure();
      if (*n == middle - full) full = middle;
      else gapBy = middle;
    }
  }
  // The first free number after `full`: the next one, or the one after the first taken
  // number whose successor is free.
  const Result<std::optional<qint64>> next = scalar(QStringLiteral("SELECT num FROM bolle WHERE num = ?"), {full + 1});
  if (next.failed()) return next.failure();
  if (!*next) return static_cast<int>(full + 1);
  const Result<std::optional<qint64>> after = scalar(
      QStringLiteral("SELECT b.num + 1 FROM bolle b WHERE b.num > ? AND b.num <= ? AND NOT EXISTS "
                     "(SELECT 1 FROM bolle c WHERE c.num = b.num + 1) ORDER BY b.num LIMIT 1"),
      {full, kTop});
  if (after.failed()) return after.failure();
  return static_cast<int>(after->value_or(top + 1));
}

Result<int> LotArchive::countLots() {
  TDatabase& db = data_.Database1;
  // The count the archive keeps, when it keeps one it can trust; otherwise the rows counted.
  const Result<std::optional<qint64>> kept = db.keptLotCount();
  if (kept.failed()) return kept.failure();
  if (*kept) return static_cast<int>(**kept);
  // SQLite counts a table from the pages of one of its indexes without reading its entries,
  // and picks the index by its own guess of the smallest: the numbers' index is named, the
  // one the connection's cache keeps.
  QString sql = QStringLiteral("SELECT COUNT(*) FROM bolle");
  if (db.target().driver == QLatin1String("QSQLITE")) {
    const Result<bool> unique = db.hasUniqueIndex(QStringLiteral("bolle"), QStringLiteral("num"), QStringLiteral("bolle_PRIMARY"));
    if (unique.failed()) return unique.failure();
    if (*unique) sql += QStringLiteral(" INDEXED BY bolle_PRIMARY");
  }
  const Result<std::optional<qint64>> count = scalar(sql, {});
  if (count.failed()) return count.failure();
  return static_cast<int>(count->value_or(0));
}

Result<bool> LotArchive::loadLot(int n, LotRecord& r) {
  TTable& t = data_.Table3;
  if (Status o = t.Open(); !o) return o.failure();
  t.CancelRange();
  const Result<bool> found = t.FindKey(n);
  if (found.failed() || !*found) return found;
  const auto text = [&t](const char* column) { return t.FieldByName(QString::fromLatin1(column)).AsString(); };
  // A total another program left empty is no weight.
  const auto total = [&t](const QString& column) {
    TField& f = t.FieldByName(column);
    return f.IsNull() ? QStringLiteral("0") : QString::number(f.AsLargeInt());
  };
  r.programma = text("programma").trimmed();
  const QDateTime when = t.FieldByName(QStringLiteral("data")).AsDateTime();
  r.date = when.date();
  r.time = when.time();
  r.bolla = text("bolla");
  r.produttore = text("produttore").trimmed();
  r.note = text("note");
  for (int q = 1; q <= LotRecord::kQualities; ++q)
    for (int c = 1; c <= LotRecord::kClasses; ++c) r.t(c, q) = total(LotRecord::column(c, q));
  r.totq5 = total(QStringLiteral("totq5"));
  TField& quantity = t.FieldByName(QStringLiteral("totpartita"));
  r.totpartita = quantity.IsNull() ? QString() : QString::number(quantity.AsLargeInt());
  r.codicebarre = text("codicebarre");
  return true;
}

Status LotArchive::writeRow(int n, const LotRecord& r) {
  TTable& t = data_.Table3;
  const auto set = [&t](const QString& column, const QString& value) {
    return t.FieldByName(column).SetAsString(value);
  };
  // A total must be a whole number: an emptied field is not one.
  const auto number = [&](const QString& column, const QString& value) {
    if (value.trimmed().isEmpty())
      return Status(data_.Database1.failure(say(QT_TRANSLATE_NOOP("LotArchive", "'%1' non è un valore intero valido per il campo %2")).arg(value, column)));
    return set(column, value);
  };
  if (t.state() == TTable::State::Insert)
    if (Status s = t.FieldByName(QStringLiteral("num")).SetAsInteger(n); !s) return s;
  if (!r.date.isValid()) return data_.Database1.failure(say(QT_TRANSLATE_NOOP("LotArchive", "La bolla non ha una data valida")));
  if (Status s = set(QStringLiteral("programma"), r.programma); !s) return s;
  if (Status s = t.FieldByName(QStringLiteral("data")).SetAsDateTime(QDateTime(r.date, r.time.isValid() ? r.time : QTime(0, 0))); !s)
    return s;
  const QString quantity = r.totpartita.trimmed().isEmpty() ? QStringLiteral("0") : r.totpartita;
  if (Status s = set(QStringLiteral("totpartita"), quantity); !s) return s;
  const std::pair<const char*, QString> texts[] = {
      {"bolla", r.bolla}, {"produttore", r.produttore}, {"note", joinedNote(r.note)}, {"codicebarre", r.codicebarre}};
  for (const auto& [column, value] : texts)
    if (Status s = set(QString::fromLatin1(column), value); !s) return s;
  for (int q = 1; q <= LotRecord::kQualities; ++q)
    for (int c = 1; c <= LotRecord::kClasses; ++c)
      if (Status s = number(LotRecord::column(c, q), r.t(c, q)); !s) return s;
  return number(QStringLiteral("totq5"), r.totq5);
}

Result<int> LotArchive::storeLot(int n, const LotRecord& r, StoreMode mode) {
  TTable& t = data_.Table3;
  if (Status o = t.Open(); !o) return o.failure();
  t.CancelRange();
  if (mode == StoreMode::Edit) {
    const Result<bool> exists = t.FindKey(n);
    if (exists.failed()) return exists.failure();
    Status stored = *exists ? t.Edit() : t.Insert();
    if (stored) stored = writeRow(n, r);
    if (stored) stored = t.Post();
    if (!stored) {
      t.Cancel();
      return stored.failure();
    }
    return n;
  }
  return storeNewLot(r, {});
}

Result<int> LotArchive::storeNewLot(const LotRecord& r, const std::function<Status(int)>& alongside,
                                    std::optional<int> counted) {
  TTable& t = data_.Table3;
  if (Status o = t.Open(); !o) return o.failure();
  t.CancelRange();
  // A new lot never goes over a stored one.
  // A count taken a moment ago serves the first look only; a number taken meanwhile is
  // looked for again with a count of its own.
  return t.insertNumbered([this, counted]() mutable { return nextLotNumber(std::exchange(counted, std::nullopt)); },
                          [&](int next) {
                            if (Status s = writeRow(next, r); !s) return s;
                            return alongside ? alongside(next) : Status();
                          },
                          beforeInsert);
}

TDatabase& LotArchive::database() { return data_.Database1; }

Status LotArchive::deleteLot(int n) {
  TTable& t = data_.Table3;
  if (Status o = t.Open(); !o) return o;
  t.CancelRange();
  const Result<bool> found = t.FindKey(n);
  if (found.failed()) return found.failure();
  return *found ? t.Delete() : Status();
}

Status LotArchive::emptyArchive() {
  TTable& t = data_.Table3;
  const Result<bool> there = t.Exists();
  if (there.failed()) return there.failure();
  if (!*there) return {};
  if (Status o = t.Open(); !o) return o;
  return t.EmptyTable();
}
