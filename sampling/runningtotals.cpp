#include "sampling/runningtotals.h"

#include <QCoreApplication>

#include "base/eventlog.h"
#include "base/modalui.h"
#include "base/text.h"
#include "db/databaseacc.h"
#include "lots/lotrecord.h"
#include "sampling/runview.h"

void RunningTotals::clearClasses() {
  for (auto& row : T) row.fill(0);
  Q.fill(0);
}

void RunningTotals::sum() {
  for (int q = 0; q < kQualities; ++q) {
    Q[q] = 0;
    for (qint64 v : T[q]) Q[q] += v;
  }
  G = Q[0] + Q[1] + Q[2] + Q[3] + R;
}

void RunningTotals::zero() {
  clearClasses();
  R = 0;
  G = 0;
}

QString RunningTotals::totalText(qint64 grams, bool inGrams) {
  if (inGrams) return QString::number(grams).rightJustified(8);
  return QString::number(static_cast<double>(grams) / 1000.0, 'f', 1).rightJustified(6);
}

QString RunningTotals::percentText(double percent) { return QString::number(percent, 'f', 2); }

QString RunningTotals::storedPercentText(double percent) {
  const double rounded = QString::number(percent, 'g', 3).toDouble();
  return QString::number(rounded, 'f', 2).replace(QLatin1Char('.'), text::decimalSeparator());
}

void RunningTotals::ShowTotals(RunView& view, bool inGrams) const {
  TotalsDisplay totals;
  SharesDisplay shares;
  const auto share = [this](qint64 v) {
    return G < 1 ? QString() : percentText(static_cast<double>(v) / static_cast<double>(G) * 100.0);
  };
  for (int q = 1; q <= kQualities; ++q) {
    for (int c = 1; c <= kClasses; ++c) {
      totals.classes[q - 1][c - 1] = totalText(T[q - 1][c - 1], inGrams);
      totals.classGrams[q - 1][c - 1] = T[q - 1][c - 1];
      shares.classes[q - 1][c - 1] = share(T[q - 1][c - 1]);
    }
    totals.qualities[q - 1] = totalText(Q[q - 1], inGrams);
    totals.qualityGrams[q - 1] = Q[q - 1];
    shares.qualities[q - 1] = share(Q[q - 1]);
  }
  totals.qualities[kQualities] = totalText(R, inGrams);
  totals.qualityGrams[kQualities] = R;
  shares.qualities[kQualities] = share(R);
  totals.grandTotal = totalText(G, inGrams);
  view.showTotals(totals, shares);
}

bool RunningTotals::StoreLotInProgress(TDataModule1& data, RunView& view, ModalUi& ui, EventLog* log) {
  TTable& t = data.Table5;
  bool stored = false;
  Words error;
  // An archive that cannot be reached or read is this store's failure like any other: the
  // board's side refreshes the totals by itself, so it is logged each time and told once
  // while it stays the same.
  const Result<bool> there = t.Exists();
  if (there.failed()) error = there.failure().words();
  else if (!*there) return false;
  if (there.ok()) {
    t.Close();
    // Emptying and refilling is one transaction: a refused value (a total the column
    // cannot hold) leaves the previous row in place.
    TDatabase::Batch batch(data.Database1);
    Status written = batch.began();
    if (written) written = t.Open();
    if (written) written = t.EmptyTable();
    if (written) written = t.Insert();
    if (written) {
      for (int q = 1; q <= kQualities && written; ++q)
        for (int c = 1; c <= kClasses && written; ++c)
          written = t.FieldByName(LotRecord::column(c, q)).SetAsInteger(T[q - 1][c - 1]);
      if (written) written = t.FieldByName(QStringLiteral("totq5")).SetAsInteger(R);
      std::array<double, kQualities * kClasses> classPercent{};
      std::array<double, 5> qualityPercent{};
      for (int q = 1; q <= kQualities; ++q)
        for (int c = 1; c <= kClasses; ++c)
          classPercent[(q - 1) * kClasses + c - 1] = t.FieldByName(QStringLiteral("perc%1q%2").arg(c).arg(q)).AsFloat();
      for (int q = 1; q <= 5; ++q) qualityPercent[q - 1] = t.FieldByName(QStringLiteral("percq%1").arg(q)).AsFloat();
      if (written) written = t.Post();
      if (written) written = batch.commit();
      if (written) {
        stored = true;
        SharesDisplay shares;
        for (int q = 1; q <= kQualities; ++q)
          for (int c = 1; c <= kClasses; ++c)
            shares.classes[q - 1][c - 1] = storedPercentText(classPercent[(q - 1) * kClasses + c - 1]);
        for (int q = 1; q <= 5; ++q) {
          shares.qualities[q - 1] = storedPercentText(qualityPercent[q - 1]);
          if (q >= 2) qualityPercentages[q - 2] = qualityPercent[q - 1];
        }
        view.showShares(shares);
      } else {
        t.Cancel();
      }
    }
    if (!written) error = written.failure().words();
  }
  t.Close();
  if (stored) {
    lastStoreError_.clear();
    return true;
  }
  // The event log has its own words; a failure's cause goes in as it was given.
  if (log)
    log->append(QStringLiteral("totali_temp non salvati") +
                (error.logged.isEmpty() ? QString() : QStringLiteral(": ") + error.logged) + QStringLiteral("\r\n"));
  if (error.shown.isEmpty())
    error = Words::of("RunningTotals", QT_TRANSLATE_NOOP("RunningTotals", "I totali della bolla in corso non sono stati salvati"));
  // The same failure in another language after a switch is no new one.
  if (error.logged != lastStoreError_) ui.message(error, ModalUi::Icon::Error);
  lastStoreError_ = error.logged;
  return false;
}

Result<LotHeader::Read> LotHeader::ReadLotHeader(TDataModule1& data, int* rememberedProgram) {
  TTable& t = data.Table4;
  // A table that cannot be opened (no archive, a damaged or locked file, a missing table)
  // is a failure with its cause; it is not a lot in progress that is absent.
  if (Status o = t.Open(); !o) return o.failure();
  // A lot in progress another program left without naming a station (an archive filled by
  // a script) is this station's when it is the only one.
  if (Status adopted = t.adoptUnownedRow(); !adopted) {
    t.Close();
    return adopted.failure();
  }
  Read found = Read::Empty;
  const Result<bool> first = t.First();
  if (first.failed()) {
    t.Close();
    return first.failure();
  }
  if (!*first) {
    program = QStringLiteral("000");
    producer = QStringLiteral("00000");
  } else {
    program = t.FieldByName(QStringLiteral("programma")).AsString();
    producer = t.FieldByName(QStringLiteral("produttore")).AsString();
    if (rememberedProgram) *rememberedProgram = t.FieldByName(QStringLiteral("programma")).AsInteger();
    found = Read::Found;
  }
  t.Close();
  return found;
}

Status LotHeader::StoreLotHeader(TDataModule1& data) const {
  TTable& t = data.Table4;
  const Result<bool> there = t.Exists();
  if (there.failed()) return there.failure();
  if (!*there) return {};
  if (Status o = t.Open(); !o) return o;
  const Result<bool> first = t.First();
  Status stored = Status::of(first);
  if (stored) stored = *first ? t.Edit() : t.Insert();
  if (stored) stored = t.FieldByName(QStringLiteral("programma")).SetAsString(program);
  if (stored) stored = t.FieldByName(QStringLiteral("produttore")).SetAsString(producer);
  if (stored) stored = t.Post();
  if (!stored) t.Cancel();
  t.Close();
  return stored;
}
