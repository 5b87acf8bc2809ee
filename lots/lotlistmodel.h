#pragma once

#include <QHash>
#include <functional>
#include <optional>

#include "base/listmodel.h"
#include "base/result.h"
#include "lots/lotarchive.h"

// The lot list and the archive search's list as the windows show them: the lots a filter
// takes (every lot by default) in ascending registration number, each row the lot list's
// entry with its number as data. Only the count is read when the list opens; the rows are
// read from the archive a page at a time as they come on screen, and only the last pages
// shown are kept, so the memory of an open list does not grow with the archive.
//
// A page is read by key from the page next to it when that one is kept (scrolling), and
// otherwise from the nearer end of the list (a jump to the top or the bottom reads the
// first or the last rows). The count is the one of the opening: a lot another station
// stores or deletes meanwhile is listed, or goes, at the next opening; a row whose lot went
// meanwhile stands for nothing.
class LotListModel : public ListModel {
  Q_OBJECT

 public:
  static constexpr int kPageRows = 128;
  static constexpr int kKeptPages = 32;

  explicit LotListModel(LotArchive& archive, QObject* parent = nullptr);

  // Opens the list on the lots the filter takes: counts them and reads the producers'
  // names. On a failure the list is empty.
  Status open(const LotFilter& filter = {});
  // Empties the list and gives back the rows read.
  void close();

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  // The row of the lot whose number is `data`; -1 when the list does not hold it.
  int rowOf(const QVariant& data) override;
  // The number of every lot listed, in the list's order, read when asked (the export of a
  // search).
  Result<QList<int>> lots();
  // How many pages of rows are kept at this moment.
  int pagesKept() const { return static_cast<int>(pages_.size()); }

  // A page that could not be read shows empty rows; its failure (or that of a look-up by
  // number) is given here, once an opening, after the paint that met it.
  std::function<void(const Failure&)> onReadFailure;

 private:
  struct Page {
    QList<ListEntry> rows;
    quint64 used = 0;
  };
  const ListEntry* entry(int row) const;
  QList<ListEntry> readPage(int page) const;
  void tellOnce(const Failure& failure) const;
  QString select(const QString& term, const QString& order, int limit, int offset) const;

  LotArchive& archive_;
  std::optional<LotCondition> condition_;
  std::optional<LotEntries> entries_;
  int total_ = 0;
  mutable QHash<int, Page> pages_;
  mutable quint64 uses_ = 0;
  mutable bool told_ = false;
};
