/*
 * Builds the lot report from a LotSheet whose fields are already formatted texts, placing each
 * text, box and rule in millimetres on report pages. document lays out the header, the program and
 * producer boxes, four quality tables through qualityTable, and a totals block whose rows change
 * with the layout. When the sheet's distribution flag is set, distributionPage adds a page of
 * charts built from its grams. masked and weightRange format texts of the kind such sheets carry.
 */
#include "reports/printboll.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

#include "base/text.h"
#include "programs/programbuffer.h"

namespace {

constexpr int kLeftAlign = 0x0001 | 0x0080;
constexpr int kRightAlign = 0x0002 | 0x0080;
constexpr int kCenter = 0x0004 | 0x0080;

// One quality's table: its title, the column heads and the 15 classes.
void qualityTable(report::Page& page, const LotSheet& s, int q, double x, double y, bool kilograms) {
  constexpr double w = 92, row = 4.8;
  // The box height is the 7 mm title band, the 5 mm head band, fifteen rows of 4.8 mm and 1 mm
  // spare, 85 mm in all. document's tableHeight repeats this sum to stack the tables.
  page.box(x, y, w, 7 + 5 + 15 * row + 1);
  page.text(x, y, w, 7, QCoreApplication::translate("printboll", "QUALITA %1").arg(q), kCenter, 11, true);
  page.rule(x, y + 7, w);
  const double cName = x + 2, cRange = x + 29, cTotal = x + 56, cPerc = x + 78;
  page.text(cName, y + 7, 26, 5, QCoreApplication::translate("printboll", "calibro"), kLeftAlign, 9, true);
  page.text(cRange, y + 7, 26, 5, QCoreApplication::translate("printboll", "peso"), kLeftAlign, 9, true);
  page.text(cTotal, y + 7, 20, 5, QCoreApplication::translate("printboll", "Totali"), kRightAlign, 9, true);
  page.text(cPerc, y + 7, 12, 5, QCoreApplication::translate("printboll", "Perc."), kRightAlign, 9, true);
  page.rule(x, y + 12, w);
  for (int c = 1; c <= machine::kClasses; ++c) {
    // cell turns the 1-based class and quality into the flat index (q - 1) * kClasses + c - 1 of
    // the sheet's arrays.
    const int i = LotSheet::cell(c, q);
    const double r = y + 12.5 + (c - 1) * row;
    page.text(cName, r, 27, row, s.names[i]);
    page.text(cRange, r, 27, row, s.ranges[i]);
    // With kilograms the total narrows from 24 to 18 mm and ends at cTotal + 14. The unit then
    // fits from cTotal + 14.5 to cTotal + 20.5, still left of the percent column at x + 78.
    page.text(cTotal - 4, r, kilograms ? 18 : 24, row, s.totals[i], kRightAlign);
    if (kilograms) page.text(cTotal + 14.5, r, 6, row, QStringLiteral("Kg"), kLeftAlign, 8);
    page.text(cPerc, r, 12, row, s.percents[i], kRightAlign);
  }
}

// The second page: the picture of each quality that holds weight, two by two, and the
// split of the whole sample over the qualities.
report::Page distributionPage(const LotSheet& s) {
  using report::kLeft;
  using report::kRight;
  report::Page page;
  // The title lines at the right end at kMargin + 14, so the rule goes at least 15 mm down even
  // when the company header is shorter.
  const double top = report::companyHeader(page, s.company);
  page.text(110, report::kMargin, 90, 8, QCoreApplication::translate("printboll", "DISTRIBUZIONE CALIBRI"), kRightAlign,
            16, true);
  const QString lot = s.layout == LotSheet::Layout::QuickRep_temp
                          ? QCoreApplication::translate("printboll", "Bolla in corso")
                          : QCoreApplication::translate("printboll", "Bolla %1").arg(s.num);
  page.text(110, report::kMargin + 9, 90, 5, lot + QStringLiteral(" - ") + s.bolla.trimmed(), kRightAlign);
  double y = std::max(top, report::kMargin + 15.0);
  page.rule(kLeft, y, kRight - kLeft);
  y += 3;
  // There is one weight per part of the split. The first kQualities entries sum their classes'
  // grams, with a negative cell counting as zero. The next entry takes the reject unit's grams
  // from qualityGrams.
  std::array<qint64, distribution::kSplitParts> qualities{};
  for (int q = 1; q <= machine::kQualities; ++q)
    for (int c = 1; c <= machine::kClasses; ++c) qualities[q - 1] += std::max<qint64>(s.grams[LotSheet::cell(c, q)], 0);
  qualities[machine::kQualities] = s.qualityGrams[machine::kQualities];
  // Each chart slot is a 6 mm caption, a 72 mm chart and 5 mm of space, so rows of slots are 83 mm
  // apart.
  constexpr double w = 92, caption = 6, h = 72, step = caption + h + 5;
  int shown = 0;
  // Slots fill left, then right, then the next row: the third picture placed (shown 2) goes to the
  // left column at y + 83. A skipped quality is never counted, so it leaves no gap.
  const auto place = [&](const QString& title, const distribution::Picture& picture, int quality) {
    const double x = shown % 2 == 0 ? kLeft : kLeft + 98;
    const double py = y + (shown / 2) * step;
    page.text(x, py, w, caption, title, kLeftAlign, 11, true);
    page.chart(x, py + caption, w, h, picture, quality);
    ++shown;
  };
  for (int q = 1; q <= machine::kQualities; ++q) {
    // A quality whose summed grams are zero gets no picture. The split picture after the loop
    // always takes the next free slot, coloured as quality 1.
    if (qualities[q - 1] <= 0) continue;
    std::array<QString, machine::kClasses> names;
    std::array<qint64, machine::kClasses> grams{};
    for (int c = 1; c <= machine::kClasses; ++c) {
      names[c - 1] = s.names[LotSheet::cell(c, q)];
      grams[c - 1] = s.grams[LotSheet::cell(c, q)];
    }
    place(QCoreApplication::translate("printboll", "QUALITA %1").arg(q),
          distribution::fromGrams(QString(), names, grams, qualities, QString()), q);
  }
  place(QCoreApplication::translate("printboll", "Ripartizione qualità"),
        distribution::splitPicture(QString(), qualities), 1);
  return page;
}

}  // namespace

namespace report {

// Splits the mask at its first point: the digits after it give the decimals, and the last '0'
// among them sets how many always show. With "###.##", 12.5 is formatted as "12.50" and its
// trailing zero drops, giving "12.5". Zero gives "0.00", and both parts empty out.
QString masked(double value, const QString& mask) {
  const qsizetype point = mask.indexOf(QLatin1Char('.'));
  const QString whole = point < 0 ? mask : mask.left(point);
  const QString fraction = point < 0 ? QString() : mask.mid(point + 1);
  const int decimals = static_cast<int>(fraction.size());
  const int required = static_cast<int>(fraction.lastIndexOf(QLatin1Char('0')) + 1);
  // The absolute value is formatted and the sign added at the end, only when some text remains, so
  // a value that rounds to nothing never prints a lone minus.
  QString digits = QString::number(std::fabs(value), 'f', decimals);
  QString intPart = digits.section(QLatin1Char('.'), 0, 0);
  QString fracPart = decimals > 0 ? digits.section(QLatin1Char('.'), 1, 1) : QString();
  while (fracPart.size() > required && fracPart.endsWith(QLatin1Char('0'))) fracPart.chop(1);
  const int requiredWhole = static_cast<int>(whole.count(QLatin1Char('0')));
  // A zero integer part vanishes when the mask has no '0' before the point: 0.5 with "#.#" prints
  // only the separator and 5. Otherwise the part is padded to the count of those zeros: "00" turns
  // 7 into "07".
  if (intPart == QLatin1String("0") && requiredWhole == 0) intPart.clear();
  while (intPart.size() < requiredWhole) intPart.prepend(QLatin1Char('0'));
  QString t = intPart;
  if (!fracPart.isEmpty()) t += text::decimalSeparator() + fracPart;
  if (value < 0 && !t.isEmpty()) t.prepend(QLatin1Char('-'));
  return t;
}

QString weightRange(const QString& low, const QString& high, int m) {
  // Below a multiplier of 2 the stored limits print unchanged; otherwise each goes through
  // program::toEditorText with m.
  const auto shown = [m](const QString& v) { return m >= 2 ? program::toEditorText(v, m) : v; };
  return shown(low) + QLatin1Char('-') + shown(high);
}

}  // namespace report

namespace printboll {

report::Document document(const LotSheet& s) {
  using report::kLeft;
  using report::kRight;
  report::Document doc;
  doc.title = s.layout == LotSheet::Layout::QuickRep_temp ? QCoreApplication::translate("printboll", "Bolla in corso") : QCoreApplication::translate("printboll", "Bolla %1").arg(s.num);
  report::Page page;
  // projected (stp_totpart) prints kilograms in the quality tables, drops the producer box and
  // shows lotQuantity with its unit in the last totals row. running (QuickRep_temp) replaces the
  // lot numbers with a caption and adds a row for production and cost.
  const bool projected = s.layout == LotSheet::Layout::stp_totpart;
  const bool running = s.layout == LotSheet::Layout::QuickRep_temp;

  // The company at the top left, the title and date at the right.
  const double top = report::companyHeader(page, s.company);
  page.text(110, report::kMargin, 90, 8, QCoreApplication::translate("printboll", "STAMPA BOLLA"), kRightAlign, 16, true);
  page.text(110, report::kMargin + 9, 90, 5, QCoreApplication::translate("printboll", "Data :") + QLatin1Char(' ') + s.printDate, kRightAlign);
  double y = std::max(top, report::kMargin + 15.0);
  page.rule(kLeft, y, kRight - kLeft);
  y += 1.5;
  if (running) {
    page.text(kLeft, y, 100, 6, QCoreApplication::translate("printboll", "Totali Temporanei"), kLeftAlign, 11, true);
  } else {
    page.text(kLeft, y, 30, 6, QCoreApplication::translate("printboll", "Numero Bolla:"), kLeftAlign, 10, true);
    page.text(kLeft + 30, y, 60, 6, s.bolla, kLeftAlign, 11, true);
    page.text(110, y, 50, 6, QCoreApplication::translate("printboll", "Numero Registrazione :"), kLeftAlign, 10, true);
    page.text(160, y, 40, 6, s.num, kLeftAlign, 11, true);
  }
  y += 7.5;

  // Program and producer.
  const auto infoBox = [&](const QString& codeCaption, const QString& code, const QString& descriptionCaption,
                           const QString& description) {
    page.box(kLeft, y, kRight - kLeft, 8);
    page.text(kLeft + 2, y + 1, 38, 6, codeCaption);
    page.text(kLeft + 40, y + 1, 22, 6, code, kLeftAlign, 10, true);
    page.text(kLeft + 64, y + 1, 44, 6, descriptionCaption);
    page.text(kLeft + 108, y + 1, 80, 6, description, kLeftAlign, 10, true);
    // Each 8 mm box is followed by 1.5 mm of space. y is captured by reference, so each call
    // stacks below the previous one.
    y += 9.5;
  };
  infoBox(QCoreApplication::translate("printboll", "Codice Programma :"), s.programCode, QCoreApplication::translate("printboll", "Descrizione programma"), s.programDescription);
  if (!projected) infoBox(QCoreApplication::translate("printboll", "Codice Produttore :"), s.producerCode, QCoreApplication::translate("printboll", "Descrizione produttore"), s.producerName);
  y += 1;

  // The four qualities, two by two.
  constexpr double tableHeight = 7 + 5 + 15 * 4.8 + 1;
  // Qualities 1 and 2 form the top row and 3 and 4 the row 3 mm below it, with odd qualities at
  // the left. projected is passed as the kilograms flag. Quality 5 has no table, only a total in
  // the box below.
  for (int q = 1; q <= 4; ++q)
    qualityTable(page, s, q, q % 2 == 1 ? kLeft : kLeft + 98, y + (q <= 2 ? 0 : tableHeight + 3), projected);
  y += 2 * tableHeight + 6;

  // The totals: three groups of "Totali" and "Perc." in the first two rows.
  const double boxTop = y;
  // The box holds two quality rows and the general total, plus the production row when running.
  // That makes a box of 6 + 3 × 7 = 27 mm, or 34 mm when running.
  const double rows = running ? 4 : 3;
  page.box(kLeft, boxTop, kRight - kLeft, 6 + rows * 7);
  const double groupX[] = {kLeft + 2, kLeft + 65, kLeft + 128};
  for (double gx : groupX) {
    page.text(gx + 24, y + 0.5, 22, 5, QCoreApplication::translate("printboll", "Totali"), kRightAlign, 9, true);
    page.text(gx + 46, y + 0.5, 14, 5, QCoreApplication::translate("printboll", "Perc."), kRightAlign, 9, true);
  }
  y += 6;
  const auto qualityTotal = [&](int q, double gx, double ry) {
    page.text(gx, ry, 24, 6, QCoreApplication::translate("printboll", "Totale Q%1").arg(q), kLeftAlign, 10, true);
    page.text(gx + 22, ry, projected ? 19 : 24, 6, s.qualityTotals[q - 1], kRightAlign, 10, true);
    if (projected) page.text(gx + 41.5, ry, 6, 6, QStringLiteral("Kg"), kLeftAlign, 8);
    page.text(gx + 46, ry, 14, 6, s.qualityPercents[q - 1], kRightAlign);
  };
  // The groups hold Q1 over Q2, Q3 over Q4, and Q5 alone in the third, in its first row.
  qualityTotal(1, groupX[0], y);
  qualityTotal(3, groupX[1], y);
  qualityTotal(5, groupX[2], y);
  y += 7;
  qualityTotal(2, groupX[0], y);
  qualityTotal(4, groupX[1], y);
  y += 7;
  page.rule(kLeft, y - 0.5, kRight - kLeft);
  page.text(groupX[0], y, 32, 6, QCoreApplication::translate("printboll", "Totale Generale"), kLeftAlign, 11, true);
  page.text(groupX[0] + 30, y, projected ? 26 : 30, 6, projected ? s.lotQuantity : s.grandTotal, kRightAlign, 11, true);
  if (projected) {
    page.text(groupX[0] + 57, y, 6, 6, QStringLiteral("Kg"), kLeftAlign, 8);
    page.text(groupX[1] + 10, y, 30, 6, QCoreApplication::translate("printboll", "Totale Partita"), kLeftAlign, 11, true);
    page.text(groupX[1] + 40, y, 30, 6, s.lotQuantity, kRightAlign, 11, true);
    page.text(groupX[1] + 71, y, 6, 6, QStringLiteral("Kg"), kLeftAlign, 8);
  } else {
    page.text(groupX[1] + 10, y, 12, 6, QCoreApplication::translate("printboll", "Note:"), kLeftAlign, 10, true);
    page.text(groupX[1] + 22, y, kRight - groupX[1] - 24, 6, s.note);
  }
  if (running) {
    y += 7;
    page.text(groupX[0], y, 90, 6, s.production);
    page.text(groupX[1] + 10, y, kRight - groupX[1] - 12, 6, s.cost);
  }
  doc.pages.append(page);
  if (s.distribution) doc.pages.append(distributionPage(s));
  return doc;
}

}  // namespace printboll
