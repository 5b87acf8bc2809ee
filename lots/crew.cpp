/*
 * Keeps the texts of the crew cost model consistent and moves them to and from the cost file. The
 * hourly total is the sum of persons times lire over the categories. That total drives the hourly
 * and per-minute texts in lire and EUR, and it also drives the per-minute cost the station takes.
 * EUR texts use the system's decimal separator and are parsed back with it.
 */
#include "lots/crew.h"

#include <QCoreApplication>
#include <cmath>

#include "base/text.h"

namespace crew {
namespace {

// The system separator becomes a point before parsing, so with a comma separator "12,5" reads as
// 12.5; infinities and NaN count as no number.
std::optional<double> number(const QString& t) {
  QString s = t.trimmed();
  s.replace(text::decimalSeparator(), QLatin1Char('.'));
  bool ok = false;
  const double v = s.toDouble(&ok);
  if (!ok || !std::isfinite(v)) return std::nullopt;
  return v;
}

// A text that is no strict integer counts as 0.
qint64 whole(const QString& t) { return text::strictInt(t.trimmed()).value_or(0); }

// rightJustified pads up to width and never cuts; a width of 0 leaves the text unpadded.
QString fixed(double v, int decimals, int width) {
  QString s = QString::number(v, 'f', decimals);
  if (decimals > 0) s.replace(QLatin1Char('.'), text::decimalSeparator());
  return s.rightJustified(width);
}

// Example: 2 persons at 15000 lire and 1 person at 20000 lire gives 50000 lire an hour.
double hourlyLire(const CostModel& m) {
  double total = 0;
  for (int i = 0; i < kCategories; ++i) {
    const auto persons = text::strictInt(m.persons[i].trimmed());
    // A negative count or cost (a cost file written by hand or by another program; the
    // dialog never saves one) is no crew and no cost: it would lower the run's cost.
    const qint64 lire = whole(m.lire[i]);
    if (!persons || *persons < 0 || lire < 0) continue;
    total += static_cast<double>(*persons) * static_cast<double>(lire);
  }
  return total;
}

}  // namespace

QString eurText(double lire, int decimals) { return fixed(lire / kLirePerEur, decimals, 0); }

void lireTyped(CostModel& m, int i) {
  // A lire text that is no strict integer leaves the EUR text as it was, but the totals are still
  // recomputed.
  if (const auto lire = text::strictInt(m.lire[i].trimmed())) m.eur[i] = fixed(*lire / kLirePerEur, 2, 4);
  recompute(m);
}

void eurTyped(CostModel& m, int i) {
  // The product is rounded to the nearest whole lira before it is formatted with no decimals.
  if (const auto eur = number(m.eur[i])) m.lire[i] = fixed(std::nearbyint(*eur * kLirePerEur), 0, 4);
  recompute(m);
}

// Example: T = 50000 gives hourLire "  50000" (7 wide) and minuteLire "    833", from 833.33.
void recompute(CostModel& m) {
  const double T = hourlyLire(m);
  m.hourLire = fixed(std::nearbyint(T), 0, 7);
  m.hourEur = fixed(T / kLirePerEur, 3, 0);
  m.minuteLire = fixed(std::nearbyint(T / 60.0), 0, 7);
  m.minuteEur = fixed(T / 60.0 / kLirePerEur, 3, 0);
}

void fromFile(CostModel& m, const sidefiles::Costs& costs) {
  for (int i = 0; i < kCategories; ++i) {
    // Numbers as numbers ("00" is 0); anything else as the file holds it.
    const auto normal = [](const QString& t) {
      const auto n = text::strictInt(t.trimmed());
      return n ? QString::number(*n) : t.trimmed();
    };
    m.persons[i] = normal(costs[i].persons);
    m.lire[i] = normal(costs[i].cost);
    const auto lire = text::strictInt(m.lire[i]);
    // A cost that is no integer shows as 0 EUR.
    m.eur[i] = fixed((lire ? *lire : 0) / kLirePerEur, 2, 4);
  }
  recompute(m);
}

Taken take(const CostModel& m) {
  // The same rounded per-minute lire fill both fields; for example, 50000 an hour gives 833.
  const qint64 perMinute = static_cast<qint64>(std::nearbyint(hourlyLire(m) / 60.0));
  return {perMinute, perMinute};
}

std::optional<QString> toFile(const CostModel& m, sidefiles::Costs* costs) {
  for (int i = 0; i < kCategories; ++i) {
    // Empty fields are saved as 0. Categories before a failing one have already been written into
    // costs when the error returns.
    const QString persons = m.persons[i].trimmed().isEmpty() ? QStringLiteral("0") : m.persons[i].trimmed();
    const QString lire = m.lire[i].trimmed().isEmpty() ? QStringLiteral("0") : m.lire[i].trimmed();
    const auto p = text::strictInt(persons);
    if (!p || *p < 0 || *p > kMaxPersons)
      return QCoreApplication::translate("TImpCosti", "Categoria %1: il numero di persone deve essere un numero intero da 0 a %2")
          .arg(i + 1).arg(kMaxPersons);
    const auto l = text::strictInt(lire);
    if (!l || *l < 0 || *l > kMaxLire)
      return QCoreApplication::translate("TImpCosti", "Categoria %1: il costo orario deve essere da 0 a %2 lire (%3 EUR)")
          .arg(i + 1).arg(kMaxLire).arg(eurText(kMaxLire, 2));
    (*costs)[i] = {QString::number(*p), QString::number(*l)};
  }
  return std::nullopt;
}

}  // namespace crew
