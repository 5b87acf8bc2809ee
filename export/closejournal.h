#pragma once

#include <QList>
#include <QString>
#include <optional>

#include "base/result.h"

class TDataModule1;

// The closes of lots this station has under way, kept in the archive's table `chiusure`
// beside the lots themselves: a close is recorded in the transaction that stores its lot,
// advanced after its export and its print command, and removed once the board was zeroed
// for the next lot. A station ended at any moment of a close thus finds, when it starts
// again, which lots it stored and what each still lacks, and never stores one twice.
//
// An archive made before the table existed (not brought up to date by the setup command)
// keeps the closes in memory instead, for the run: the station works as before and says
// so once in the event log.
class CloseJournal {
 public:
  enum Phase { Stored = 1, Exported = 2, Printed = 3 };

  struct Entry {
    int num = 0;            // the lot in `bolle`
    int phase = Stored;
    bool automatic = false;  // the board ended the lot: its memorised totals, zeroed with "v1"
    int counter = 0;        // the lot count its print command carries
    QString exportName;     // "ddhhnnss", the name of its export file
    qint64 total = 0;       // the grams of its 60 classes, to recognise it on the board
    // The board no longer holds the lot (zeroed for the next one, or its zeroing declined):
    // only its host steps are left, and they never touch the board.
    bool released = false;
  };
  // Kept in `fase` beside the phase: a released close's phase plus this.
  static constexpr int kReleased = 10;

  // The rows of the station the archive's connection works for.
  explicit CloseJournal(TDataModule1& data);

  // The closes under way, oldest lot first; a failure when the archive could not be read.
  Result<QList<Entry>> pending();
  // Inside the transaction that stores the lot; a row refused fails the transaction.
  Status add(const Entry& entry);
  Status setPhase(int num, int phase);
  // The board was zeroed (or its zeroing declined) while the lot's export still waits.
  Status release(int num);
  Status remove(int num);

  // Whether the archive has the table (known after the first pending()).
  bool durable() const { return durable_.value_or(true); }
  QString station() const { return station_; }

 private:
  Result<bool> exists();
  Status exec(const QString& sql, const QVariantList& binds);

  TDataModule1& data_;
  QString station_;
  std::optional<bool> durable_;
  QList<Entry> memory_;  // without the table
};
