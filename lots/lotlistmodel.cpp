/*
 * Serves the lots a filter takes as a paged list model over the table of lots. open counts the
 * rows once, and data goes through entry, which finds the row's page in pages_ or reads it with
 * readPage, dropping the least recently used page when kKeptPages are held. readPage builds its
 * query with select, by key from a kept neighbour page or by offset from the nearer end, and pads
 * short reads with empty entries. Read failures go through tellOnce, at most one per opening.
 * rowOf and lots query the same condition directly; without an open they give -1 and an empty
 * list.
 */
#include "lots/lotlistmodel.h"

#include <QMetaObject>
#include <algorithm>

#include "db/databaseacc.h"

namespace {
const QString kTable = QStringLiteral("bolle");
}  // namespace

LotListModel::LotListModel(LotArchive& archive, QObject* parent) : ListModel(parent), archive_(archive) {}

// Resets the model around the whole re-read so views drop their rows. told_ is cleared so the new
// opening may report one read failure again. The producers' names come first: without them no
// entry can be built, so total_ stays 0.
Status LotListModel::open(const LotFilter& filter) {
  beginResetModel();
  pages_.clear();
  total_ = 0;
  told_ = false;
  condition_.emplace(filter);
  entries_.reset();
  Result<QHash<QString, QString>> names = archive_.producerNames();
  Status opened = Status::of(names);
  if (opened) {
    entries_.emplace(std::move(*names));
    int count = 0;
    if (condition_->where.isEmpty()) {
      // Every lot: the count the archive keeps, where it keeps one (counting a million rows
      // takes PostgreSQL a good part of a second).
      const Result<int> all = archive_.countLots();
      opened = Status::of(all);
      if (opened) count = *all;
    } else {
      // A filtered count runs the condition's own clause and binds, the same ones every page read
      // uses, so rows and count agree.
      const Result<bool> counted = archive_.database().scan(
          kTable, QStringLiteral("SELECT COUNT(*) FROM bolle") + condition_->where, condition_->binds,
          [&count](const TDatabase::Row& row) { count = static_cast<int>(row.integer(0)); });
      opened = Status::of(counted);
    }
    // No table of lots is an empty list.
    if (opened) total_ = count;
  }
  endResetModel();
  return opened;
}

void LotListModel::close() {
  beginResetModel();
  pages_.clear();
  pages_.squeeze();
  total_ = 0;
  condition_.reset();
  entries_.reset();
  endResetModel();
}

// A flat list: only the invalid root has children, and their number is the count of the opening,
// never re-read.
int LotListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : total_; }

QVariant LotListModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || (role != Qt::DisplayRole && role != kDataRole)) return {};
  const ListEntry* e = entry(index.row());
  if (!e) return {};
  return role == Qt::DisplayRole ? QVariant(e->text) : e->data;
}

// Row r lies on page r / kPageRows at offset r - page * kPageRows: with 128 rows a page, row 300
// is row 44 of page 2. Each access stamps its page with a rising counter, so the page with the
// smallest stamp is the one touched longest ago and is dropped first.
const ListEntry* LotListModel::entry(int row) const {
  if (row < 0 || row >= total_) return nullptr;
  const int p = row / kPageRows;
  auto at = pages_.find(p);
  if (at == pages_.end()) {
    QList<ListEntry> rows = readPage(p);
    if (pages_.size() >= kKeptPages) {
      auto oldest = pages_.begin();
      for (auto i = pages_.begin(); i != pages_.end(); ++i)
        if (i->used < oldest->used) oldest = i;
      pages_.erase(oldest);
    }
    at = pages_.insert(p, Page{std::move(rows), 0});
  }
  at->used = ++uses_;
  const qsizetype i = row - p * kPageRows;
  // readPage pads each page to its row count, so an index past the page's rows gives nullptr,
  // which data turns into an empty value.
  return i < at->rows.size() ? &at->rows[i] : nullptr;
}

// A non-empty term is joined to the filter by with(); an offset of zero leaves the OFFSET clause
// out.
QString LotListModel::select(const QString& term, const QString& order, int limit, int offset) const {
  QString sql = QStringLiteral("SELECT ") + LotEntries::kLotColumns + QStringLiteral(" FROM bolle") +
                (term.isEmpty() ? condition_->where : condition_->with(term)) + QStringLiteral(" ORDER BY num ") + order +
                QStringLiteral(" LIMIT ") + QString::number(limit);
  if (offset > 0) sql += QStringLiteral(" OFFSET ") + QString::number(offset);
  return sql;
}

// With 300 lots, page 2 starts at row 256 and holds 44 rows.
QList<ListEntry> LotListModel::readPage(int p) const {
  const int first = p * kPageRows;
  const int rows = std::min(kPageRows, total_ - first);
  // By key from a neighbour kept (the page scrolled to), or from the nearer end.
  QString sql;
  QVariantList binds = condition_->binds;
  bool descending = false;
  const auto before = pages_.constFind(p - 1);
  const auto after = pages_.constFind(p + 1);
  // After a kept previous page, the rows are those past its last number, ascending; that number is
  // bound after the filter's own binds.
  if (before != pages_.constEnd() && !before->rows.isEmpty() && before->rows.last().data.isValid()) {
    sql = select(QStringLiteral("num > ?"), QStringLiteral("ASC"), rows, 0);
    binds << before->rows.last().data;
  } else if (after != pages_.constEnd() && !after->rows.isEmpty() && after->rows.first().data.isValid()) {
    sql = select(QStringLiteral("num < ?"), QStringLiteral("DESC"), rows, 0);
    binds << after->rows.first().data;
    descending = true;
  } else if (const int below = total_ - first - rows; first <= below) {
    sql = select({}, QStringLiteral("ASC"), rows, first);
  } else {
    sql = select({}, QStringLiteral("DESC"), rows, below);
    descending = true;
  }
  QList<ListEntry> read;
  read.reserve(rows);
  const Result<bool> done = archive_.database().scan(kTable, sql, binds, [&](const TDatabase::Row& row) {
    read.append(entries_->entry(row));
  });
  // A failed page shows as empty rows once padded below, and the failure is reported at most once.
  if (done.failed()) {
    read.clear();
    tellOnce(done.failure());
  }
  if (descending) std::reverse(read.begin(), read.end());
  // Rows whose lots went meanwhile stand for nothing; they are the ones nearest the end the
  // page was read from.
  while (read.size() < rows) {
    if (descending)
      read.prepend(ListEntry{});
    else
      read.append(ListEntry{});
  }
  return read;
}

// told_ is mutable because failures arise on the const data path. The report is queued to the
// event loop so the handler never runs while a view is painting.
void LotListModel::tellOnce(const Failure& failure) const {
  if (told_) return;
  told_ = true;
  // Told after the paint that met it, never from inside it.
  QMetaObject::invokeMethod(
      const_cast<LotListModel*>(this),
      [this, failure] {
        if (onReadFailure) onReadFailure(failure);
      },
      Qt::QueuedConnection);
}

// One query counts the listed lots numbered up to n and those equal to n. The binds are n, then
// the filter's binds, then n again.
int LotListModel::rowOf(const QVariant& data) {
  if (!condition_ || !data.isValid()) return -1;
  bool isNumber = false;
  const int n = data.toInt(&isNumber);
  if (!isNumber) return -1;
  // The lots listed up to it, and whether it is one of them.
  qint64 upTo = 0, there = 0;
  QVariantList binds{n};
  binds << condition_->binds << n;
  const Result<bool> read = archive_.database().scan(
      kTable,
      QStringLiteral("SELECT COUNT(*), COUNT(CASE WHEN num = ? THEN 1 END) FROM bolle") +
          condition_->with(QStringLiteral("num <= ?")),
      binds, [&](const TDatabase::Row& row) {
        upTo = row.integer(0);
        there = row.integer(1);
      });
  if (read.failed()) tellOnce(read.failure());
  // A lot numbered after lots stored since the opening can count past total_, and is then treated
  // as not listed.
  if (read.failed() || there == 0 || upTo > total_) return -1;
  // The lot that is the fifth listed has upTo 5 and sits on row 4.
  return static_cast<int>(upTo - 1);
}

// The numbers are read afresh rather than from the kept pages, and rows without a number are
// skipped.
Result<QList<int>> LotListModel::lots() {
  QList<int> all;
  if (!condition_) return all;
  const Result<bool> read = archive_.database().scan(
      kTable, QStringLiteral("SELECT num FROM bolle") + condition_->where + QStringLiteral(" ORDER BY num"),
      condition_->binds, [&all](const TDatabase::Row& row) {
        if (!row.isNull(0)) all.append(static_cast<int>(row.integer(0)));
      });
  if (read.failed()) return read.failure();
  return all;
}
