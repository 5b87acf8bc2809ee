#pragma once

#include <QAbstractListModel>
#include <QList>

#include "base/listentry.h"

// The rows of a list the operator picks from: each row's text (the display role) and what
// it stands for (`kDataRole`: a code, a registration number). A list window shows one,
// whether it holds its few entries (programs, producers) or reads them from the archive a
// screen at a time (lots).
class ListModel : public QAbstractListModel {
  Q_OBJECT

 public:
  static constexpr int kDataRole = Qt::UserRole;
  using QAbstractListModel::QAbstractListModel;

  // The row of the entry that stands for `data`; -1 when there is none.
  virtual int rowOf(const QVariant& data) = 0;
  // What the entry of a row stands for; null outside the list or when it cannot be had.
  QVariant entryData(int row) const { return data(index(row), kDataRole); }
};

// A list of entries held in memory.
class EntryListModel : public ListModel {
  Q_OBJECT

 public:
  using ListModel::ListModel;

  void setEntries(const QList<ListEntry>& entries) {
    beginResetModel();
    entries_ = entries;
    endResetModel();
  }
  int rowCount(const QModelIndex& parent = {}) const override {
    return parent.isValid() ? 0 : static_cast<int>(entries_.size());
  }
  QVariant data(const QModelIndex& index, int role) const override {
    if (!index.isValid() || index.row() >= entries_.size()) return {};
    if (role == Qt::DisplayRole) return entries_[index.row()].text;
    if (role == kDataRole) return entries_[index.row()].data;
    return {};
  }
  int rowOf(const QVariant& data) override {
    for (int i = 0; i < entries_.size(); ++i)
      if (entries_[i].data == data) return i;
    return -1;
  }

 private:
  QList<ListEntry> entries_;
};
