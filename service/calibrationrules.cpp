/*
 * Turns the calibration texts into numbers and back: the sample weight split by the multiplier,
 * the four coefficients packed for sending, the correction steps, and one board pass written into
 * the model.
 */
#include "service/calibrationrules.h"

#include "base/text.h"

namespace calibration {

std::optional<SampleWeight> sampleWeight(const QString& typed, int m) {
  const auto w = text::strictInt(typed.trimmed());
  if (!w) return std::nullopt;
  // Whole division: 451 typed with multiplier 2 gives 225 per line and shows " 450", which is 225
  // times 2.
  if (m >= 2) return SampleWeight{*w / m, QString::number(*w / m * m).rightJustified(4)};
  return SampleWeight{*w, typed};
}

QString coefficientString(const std::array<QString, 4>& kappa) {
  QString s;
  // An empty text becomes "0000" and "985" becomes "0985"; a text longer than 4 characters is kept
  // whole.
  for (const QString& k : kappa) s += k.trimmed().rightJustified(4).replace(QLatin1Char(' '), QLatin1Char('0'));
  return s;
}

std::optional<int> validCoefficient(const QString& t) {
  const auto v = text::strictInt(t.trimmed());
  if (!v || *v < 1 || *v > 9999) return std::nullopt;
  return v;
}

void correct(std::array<QString, 4>& kappa, Correction c) {
  for (QString& k : kappa) {
    const int v = text::strictInt(k.trimmed()).value_or(0);
    int n = v;
    switch (c) {
      case Correction::Plus5: if (v < 1100) n = v + 50; break;
      case Correction::Plus1: if (v < 1100) n = v + 20; break;
      case Correction::Minus1: if (v > 700) n = v - 20; break;
      case Correction::Minus5: if (v > 700) n = v - 50; break;
    }
    k = QString::number(n).rightJustified(4);
  }
}

void apply(CalibrationModel& m, const rcCalibrazioneLinee& p, int xmoltiply) {
  const auto line = text::strictInt(p.line.trimmed());
  if (!line || *line < 1 || *line > 4) return;
  const int i = *line - 1;
  const auto number = [](const QString& t) { return text::lenientInt(t); };
  m.npass[i] = QString::number(number(p.passes)).rightJustified(4);
  const int weight = number(p.weight);
  // With multiplier 2 a weight of 200 shows "0400"; without a multiplier it shows " 200".
  m.peso[i] = xmoltiply >= 2 ? QString::number(weight * xmoltiply).rightJustified(4, QLatin1Char('0'))
                             : QString::number(weight).rightJustified(4);
  m.kappa[i] = QString::number(number(p.coefficient)).rightJustified(4);
}

}  // namespace calibration
