#pragma once

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>

#include "base/result.h"
#include "base/machine.h"
#include "db/databaseacc.h"

class EventLog;
class ModalUi;
class SettingsStore;
class TDataModule1;

// One lot as the host computer's line takes it: the stored columns it needs; the
// percentages and lot shares are calculated from them as the archive calculates them.
struct ExportLot {
  QString bolla;
  QString programma;
  QString codicebarre;
  QString produttore;
  std::optional<qint64> totpartita;  // empty: a field of blanks
  std::array<qint64, machine::kClasses * machine::kQualities> tot{};
  qint64 totq5 = 0;
};

namespace expfil {

// The line of one lot for the host computer: 29 fields right-aligned in their widths
// (8, 3, 18, 5, then 25 numbers of 10 with two decimals and `decimalSeparator`), a value
// wider than its field written whole, separated by ",", ended by CR LF, in the single-byte
// set of the files. The failure says which field holds what when a character cannot be
// written in that set.
Result<QByteArray> exportLine(const ExportLot& lot, QChar decimalSeparator);
// Room for any number written with two decimals (the largest double has 309 digits).
constexpr int kNumberBytes = 320;
// A number of the line into `out`: two decimals after `decimal`, as printf's "%.2f" writes
// it (rounded from the exact value, a tie to the even hundredth), with no "-" before a
// value that rounds to 0.00; its length.
int hundredths(double v, char decimal, char (&out)[kNumberBytes]);
// The file name of an export made on `day`: day_month_year with a four-digit year, ".txt"
// (05_03_2007.txt), whatever the regional settings.
QString fileName(const QDate& day);

// The columns an export reads, in the order `read` hands them to the row.
QString selectColumns();

}  // namespace expfil

// The exports of lots to the host computer: the lots of a range of date-times, or of today,
// in ascending number, into a file of the export folder `direxp`. A file is written under
// a temporary name, every write and the close checked, and only then given its name, so a
// failure never leaves half a file for the host to read.
class LotExport {
 public:
  LotExport(TDataModule1& data, const SettingsStore& store, const QDir& workDir, ModalUi& ui);

  // The export folder as the configuration holds it ("c:\camp").
  std::function<QString()> exportFolder = [] { return QStringLiteral("c:\\camp"); };

  // Both write the file of today's name; false when they could not (the operator is told
  // why: the folder, the file, the archive). These three are commands: they tell.
  bool exportRange(const QDateTime& from, const QDateTime& to);
  bool exportDaily();
  // The lots with these numbers, in ascending number, into a file the caller names.
  bool exportLots(const QList<int>& numbers, const QString& path);

  // The export folder on this machine; created when it is the default one and missing,
  // otherwise the failure says which folder is missing (the export commands tell it, the
  // close of a lot in its own message, once per close).
  Result<QString> folder();

  // Writes the lines of the lots a query selects (`where` on `bolle`, with its values)
  // into `path`: the failure, when anything failed, and then no file under that name.
  // Every byte is on the disk, its errors seen, before the file takes that name. A lot
  // holding a character the file cannot hold (stored by another program) is left out, the
  // others are written and the file is given its name: the operator is told once which
  // lots were left out, and the event log names each. The rows come one at a time as the
  // archive gives them, the file written meanwhile; memory stays that of one lot.
  Status write(const QString& path, const QString& where, const QVariantList& binds);
  // The numbers of the lots the last write left out.
  const QList<int>& leftOut() const { return leftOut_; }

  std::function<QChar()> decimalSeparator;
  // Where the lots left out are written down; none: only the operator is told.
  EventLog* eventLog = nullptr;

 private:
  void tellLeftOut(const QString& path, const QStringList& reasons);
  // The window's commands tell a failed export; whether it was written.
  bool told(const Status& written);

  TDataModule1& data_;
  const SettingsStore& store_;
  QDir workDir_;
  ModalUi& ui_;
  QList<int> leftOut_;
};
