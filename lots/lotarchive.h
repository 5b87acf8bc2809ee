#pragma once

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>
#include <functional>
#include <optional>

#include "base/listentry.h"
#include "base/result.h"
#include "base/text.h"
#include "db/databaseacc.h"
#include "lots/lotrecord.h"


// What the archive search looks for; an empty criterion takes every lot.
struct LotFilter {
  QDate from;          // whole days: from 00:00:00 of the first date
  QDate to;            // to 23:59:59.999 of the last
  QString produttore;  // producer code
  QString bolla;       // delivery-note number
  QString programma;   // program code ("5" and "05" are the same program)
  bool empty() const;
};

// The lots a filter takes, as a condition on `bolle` with its bound values: `where` is
// empty when the filter takes every lot, else "WHERE ..." ready to be followed by more.
struct LotCondition {
  QString where;
  QVariantList binds;
  explicit LotCondition(const LotFilter& filter);
  // The condition with one more term (and its bound values) joined to it.
  QString with(const QString& term) const;
};

// The entries of the lot list, read from rows of `kLotColumns` (see buildLotList).
class LotEntries {
 public:
  static const QString kLotColumns;  // "num, data, programma, bolla, produttore"
  explicit LotEntries(QHash<QString, QString> producerNames);
  // The entry of a row; a row without a number is none (its data is null).
  ListEntry entry(const TDatabase::Row& row) const;

 private:
  QHash<QString, QString> names_;
  QString unknown_;
  text::DateTimeFormat format_;
};

// The stored lots, rows of `bolle` keyed by their registration number `num`: the lot list,
// the next free number, and loading, storing and deleting a lot.
class LotArchive {
 public:
  explicit LotArchive(TDataModule1& data);

  struct Listing {
    QList<ListEntry> entries;  // the text of each lot, its number as data
    int next = 1;                      // the smallest registration number not in use
    int count = 0;
  };
  // Every stored lot (or those the filter takes) in ascending number: the number in 5
  // characters, the date and time, the program, the delivery note, the producer's code
  // and name, or " <nuovo produttore>" when no producer has that code.
  // No table of lots is an empty list. A failure when the archive cannot be read.
  Result<Listing> buildLotList(const LotFilter& filter = {});

  // Copies stored lot n into the record (true); false and the record unchanged when there
  // is none.
  Result<bool> loadLot(int n, LotRecord& record);

  // Edit stores the record as lot n, replacing it, or inserting it when it is no longer
  // there. New never touches a stored lot: it inserts under the smallest free number at
  // this moment, or the next one free when another station or the end of lot took that
  // number meanwhile. Returns the number stored under, or the failure that refused the lot
  // (the archive as it was).
  enum class StoreMode { Edit, New };
  Result<int> storeLot(int n, const LotRecord& record, StoreMode mode);
  // A new lot, with `alongside` written in the same transaction under the number the lot
  // takes (the close of a lot records its progress with it): both or neither are stored.
  // `counted`: the lots the caller counted just before (the close counts them for its lot
  // counter), so the first look for the free number does not count them again.
  // The archive's file is still the one the settings name (see TDatabase::checkFile).
  Status checkFile() const;
  Result<int> storeNewLot(const LotRecord& record, const std::function<Status(int)>& alongside,
                          std::optional<int> counted = std::nullopt);

  // Removes lot n when it exists.
  Status deleteLot(int n);
  // Removes every lot. A missing table counts as done.
  Status emptyArchive();

  // How many lots the archive holds.
  Result<int> countLots();

  // The smallest registration number not in use; `counted` as for storeNewLot.
  Result<int> nextLotNumber(std::optional<int> counted = std::nullopt);

  // Producer codes to names.
  Result<QHash<QString, QString>> producerNames();

  TDatabase& database();

  // Called with the number a new lot is about to be inserted under (tests take it first).
  std::function<void(int)> beforeInsert;

 private:
  Status writeRow(int n, const LotRecord& record);
  // The first column of the first row a statement on `bolle` gives; nothing when it gives
  // none, or null, or the table is missing.
  Result<std::optional<qint64>> scalar(const QString& sql, const QVariantList& binds);

  TDataModule1& data_;
};

// The note as it is stored: a note typed over several lines is joined into one.
QString joinedNote(const QString& note);
