/*
 * Turns gram totals into percentage bar pictures and quantity scales, and paints them with
 * QPainter into any rectangle. fromGrams() and splitPicture() make a Picture, which is a bar per
 * class plus the split over the qualities; paint() lays out a title, a 0–50–100 scale, the class
 * bars and, when a split label is set, a stacked split bar at the right. paintLots() draws the
 * lots as stacked bars against the kilogram scale that quantityScale() computes. Font sizes come
 * from the area's size, so the same code suits the screen and an image for paper.
 */
#include "reports/distribution.h"

#include <QColor>
#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace distribution {

namespace {
// A percentage that is 0 when the whole is zero or less: 250 of 1000 gives 25, and anything of 0
// gives 0.
double share(qint64 part, qint64 whole) {
  return whole > 0 ? static_cast<double>(part) * 100.0 / static_cast<double>(whole) : 0.0;
}
}  // namespace

Picture fromGrams(const QString& title, const std::array<QString, machine::kClasses>& names,
                  const std::array<qint64, machine::kClasses>& classGrams,
                  const std::array<qint64, kSplitParts>& qualityGrams, const QString& splitLabel) {
  Picture picture;
  picture.title = title;
  picture.splitLabel = splitLabel;
  // The quality is the sum of its classes, as the grid's quality total is.
  qint64 quality = 0;
  // Negative class grams count as zero here and below, so the shares stay between 0 and 100.
  for (qint64 g : classGrams) quality += std::max<qint64>(g, 0);
  for (int c = 0; c < machine::kClasses; ++c) {
    const QString name = names[c].trimmed();
    const qint64 grams = std::max<qint64>(classGrams[c], 0);
    // A class with no name and no weight is left out; one with weight but no name takes its
    // 1-based number, so index 2 with 500 g is labelled "3".
    if (name.isEmpty() && grams == 0) continue;
    picture.classes.push_back({name.isEmpty() ? QString::number(c + 1) : name, share(grams, quality)});
  }
  qint64 total = 0;
  for (qint64 g : qualityGrams) total += std::max<qint64>(g, 0);
  // The split is each quality's share of the sum over all the split parts, not of this quality
  // alone.
  for (int q = 0; q < kSplitParts; ++q) picture.split[q] = share(std::max<qint64>(qualityGrams[q], 0), total);
  return picture;
}

// Every part gets a bar labelled Q1, Q2 and so on, even when it holds no weight.
Picture splitPicture(const QString& title, const std::array<qint64, kSplitParts>& qualityGrams) {
  Picture picture;
  picture.title = title;
  qint64 total = 0;
  for (qint64 g : qualityGrams) total += std::max<qint64>(g, 0);
  for (int q = 0; q < kSplitParts; ++q)
    picture.classes.push_back({QStringLiteral("Q%1").arg(q + 1), share(std::max<qint64>(qualityGrams[q], 0), total)});
  return picture;
}

QColor qualityColour(int q) {
  static const QColor colours[kSplitParts] = {QColor(0x2e, 0x7d, 0x32), QColor(0x1e, 0x63, 0xb4),
                                               QColor(0xe0, 0x9b, 0x16), QColor(0xc0, 0x4a, 0x1c),
                                               QColor(0x80, 0x80, 0x80)};
  // Out-of-range qualities are clamped: below 1 takes quality 1's colour and above kSplitParts
  // takes the last one.
  return colours[std::clamp(q, 1, kSplitParts) - 1];
}

void paint(QPainter& p, const QRectF& area, const Picture& picture, const QFont& font, int quality) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setRenderHint(QPainter::TextAntialiasing);
  QFont small = font;
  const double unit = area.height() / 14.0;  // text height that suits the area
  // The text's pixel size is the smaller of a fourteenth of the height and a twenty-fourth of the
  // width, never under 7: a 280×140 area gives min(10, 11.7), which is 10 px.
  small.setPixelSize(std::max(7, static_cast<int>(std::min(unit, area.width() / 24.0))));
  QFont bold = small;
  bold.setBold(true);
  const QFontMetricsF fm(small);
  const double line = fm.height();

  // A picture under a caption of its own (on paper) has no title.
  p.setFont(bold);
  p.setPen(Qt::black);
  // With no title the box has no height, so the plot starts at the top of the area.
  const QRectF titleBox(area.left(), area.top(), area.width(), picture.title.isEmpty() ? 0 : line + 2);
  if (!picture.title.isEmpty())
    p.drawText(titleBox, Qt::AlignLeft | Qt::AlignVCenter,
               QFontMetricsF(bold).elidedText(picture.title, Qt::ElideRight, area.width()));

  // The split bar takes a fixed slice on the right, when it is drawn; the classes the rest.
  const bool withSplit = !picture.splitLabel.isEmpty();
  // The stacked bar and, at its right, each part's name and share.
  const double splitBar = std::max(line * 1.2, area.width() * 0.05);
  // The split takes its bar plus room for the widest possible label, "Q5 100%"; with no split
  // label it takes no width at all.
  const double splitWidth = withSplit ? splitBar + 4 + fm.horizontalAdvance(QStringLiteral("Q5 100%")) : 0.0;
  const double gap = withSplit ? 6 : 0;
  double labelHeight = 0;
  for (const Bar& b : picture.classes) labelHeight = std::max(labelHeight, fm.horizontalAdvance(b.label));
  // The label room is the widest class name plus 4, capped at 30% of the area's height; longer
  // names are elided.
  labelHeight = std::min(labelHeight + 4, area.height() * 0.3);
  const double top = titleBox.bottom() + line + 2;  // room for the value above the tallest bar
  // At the bottom the room is the labels' room or one line of text, whichever is larger.
  const double bottom = area.bottom() - std::max(labelHeight, line + 2);
  const double plot = std::max(1.0, bottom - top);
  // At the left there is room for the widest scale figure, "100", plus a small gap.
  const QRectF classes(area.left() + fm.horizontalAdvance(QStringLiteral("100")) + 4, top,
                       area.width() - splitWidth - gap - fm.horizontalAdvance(QStringLiteral("100")) - 4, plot);

  // The scale: 0, 50 and 100 percent of the quality.
  p.setFont(small);
  p.setPen(QColor(0xb0, 0xb0, 0xb0));
  for (int level : {0, 50, 100}) {
    const double y = classes.bottom() - plot * level / 100.0;
    p.drawLine(QPointF(classes.left(), y), QPointF(classes.right(), y));
    // Each figure is written in dark grey, then the pen goes back to light grey for the next grid
    // line.
    p.setPen(Qt::darkGray);
    p.drawText(QRectF(area.left(), y - line / 2, classes.left() - area.left() - 3, line),
               Qt::AlignRight | Qt::AlignVCenter, QString::number(level));
    p.setPen(QColor(0xb0, 0xb0, 0xb0));
  }

  const int n = static_cast<int>(picture.classes.size());
  if (n > 0) {
    const double slot = classes.width() / n;
    // The class names stand under their bars when every one fits its slot, else all upright.
    bool across = true;
    // One name that is wider than its slot turns every name upright, so that the names stay
    // uniform.
    for (const Bar& b : picture.classes) across = across && fm.horizontalAdvance(b.label) <= slot;
    const double barWidth = std::max(1.0, slot * 0.7);
    const QColor colour = qualityColour(quality);
    for (int i = 0; i < n; ++i) {
      const Bar& b = picture.classes[i];
      const double x = classes.left() + slot * i + (slot - barWidth) / 2;
      // Each bar sits centred in its slot at 70% of the slot's width; percentages outside 0–100
      // are clamped, so no bar leaves the plot.
      const double h = plot * std::clamp(b.percent, 0.0, 100.0) / 100.0;
      p.fillRect(QRectF(x, classes.bottom() - h, barWidth, h), colour);
      // The value above the bar where it fits.
      const QString value = QString::number(b.percent, 'f', 0);
      // A zero bar gets no figure, and neither does a figure wider than its slot.
      if (b.percent > 0 && fm.horizontalAdvance(value) <= slot) {
        p.setPen(Qt::black);
        p.drawText(QRectF(classes.left() + slot * i, classes.bottom() - h - line, slot, line),
                   Qt::AlignHCenter | Qt::AlignBottom, value);
      }
      // The class name under its bar.
      p.setPen(Qt::black);
      const QString label = fm.elidedText(b.label, Qt::ElideRight, labelHeight - 2);
      if (across) {
        p.drawText(QRectF(classes.left() + slot * i, classes.bottom() + 2, slot, line), Qt::AlignHCenter | Qt::AlignTop,
                   b.label);
      } else {
        p.save();
        // After the 90-degree turn the text runs downward, and the shift by half a line less the
        // descent centres it on the slot.
        p.translate(classes.left() + slot * i + slot / 2 + line / 2 - fm.descent(), classes.bottom() + 2);
        p.rotate(90);
        p.drawText(QRectF(0, 0, labelHeight - 2, line), Qt::AlignLeft | Qt::AlignVCenter, label);
        p.restore();
      }
    }
  }

  if (!withSplit) {
    p.restore();
    return;
  }
  // The split: one stacked bar, quality 1 at the bottom.
  const QRectF split(area.right() - splitWidth, top, splitBar, plot);
  double y = split.bottom();
  // The parts stack upward from the bottom in order; `y` is the top of the parts stacked so far,
  // and a part of no height is skipped.
  for (int q = 0; q < kSplitParts; ++q) {
    const double h = plot * std::clamp(picture.split[q], 0.0, 100.0) / 100.0;
    if (h <= 0) continue;
    const QRectF part(split.left(), y - h, split.width(), h);
    p.fillRect(part, qualityColour(q + 1));
    // A part's name and share are written only when the part is at least 0.9 of a line tall, so
    // the texts do not overlap.
    if (h >= line * 0.9) {
      p.setPen(Qt::black);
      p.drawText(QRectF(split.right() + 2, part.top(), area.right() - split.right() - 2, part.height()),
                 Qt::AlignLeft | Qt::AlignVCenter,
                 QStringLiteral("Q%1 %2%").arg(q + 1).arg(QString::number(picture.split[q], 'f', 0)));
    }
    y -= h;
  }
  p.setPen(Qt::darkGray);
  p.drawRect(split);
  p.setPen(Qt::black);
  // The split label goes under the bar, elided to the split's width.
  p.drawText(QRectF(area.right() - splitWidth, split.bottom() + 2, splitWidth, line), Qt::AlignLeft | Qt::AlignTop,
             fm.elidedText(picture.splitLabel, Qt::ElideRight, splitWidth));
  p.restore();
}

Scale quantityScale(qint64 largestGrams) {
  Scale s;
  const double largest = static_cast<double>(std::max<qint64>(largestGrams, 0)) / 1000.0;
  if (largest > 0) {
    // The smallest round step that covers the largest quantity in at most five marks.
    const double power = std::pow(10.0, std::floor(std::log10(largest / 5.0)));
    s.step = power * 10;
    for (double f : {1.0, 2.0, 5.0, 10.0}) {
      if (largest <= power * f * 5 * (1 + 1e-9)) {
        s.step = power * f;
        break;
      }
    }
  }
  s.marks.push_back(0);
  // Marks are counted, not added up, so that no rounding of the step drifts them.
  for (int k = 1; s.marks.back() < largest * (1 - 1e-9) || s.marks.size() == 1; ++k) s.marks.push_back(s.step * k);
  return s;
}

QString Scale::label(double kg) const {
  // A step of 1 or more prints no decimals; 0.2 and 0.5 print one, and 0.05 prints two (ceil of
  // 1.301). The small epsilon keeps 0.1 at one decimal, not two.
  const int decimals = step >= 1 ? 0 : static_cast<int>(std::ceil(-std::log10(step) - 1e-9));
  return QString::number(kg, 'f', decimals);
}

void paintLots(QPainter& p, const QRectF& area, const std::vector<Lot>& lots, const QFont& font) {
  p.save();
  p.setRenderHint(QPainter::TextAntialiasing);
  QFont small = font;
  // The text here scales with the height only, a twenty-second of it, never under 7 px.
  small.setPixelSize(std::max(7, static_cast<int>(area.height() / 22.0)));
  p.setFont(small);
  const QFontMetricsF fm(small);
  const double line = fm.height();
  // The key: a square of each quality's colour and its name.
  double x = area.left();
  for (int q = 1; q <= kSplitParts; ++q) {
    p.fillRect(QRectF(x, area.top() + line * 0.2, line * 0.6, line * 0.6), qualityColour(q));
    x += line * 0.8;
    const QString name = QStringLiteral("Q%1").arg(q);
    p.setPen(Qt::black);
    p.drawText(QRectF(x, area.top(), fm.horizontalAdvance(name) + 2, line), Qt::AlignLeft | Qt::AlignVCenter, name);
    x += fm.horizontalAdvance(name) + line;
  }
  // The scale is sized on the largest lot's total over all qualities, with negative grams counted
  // as zero.
  qint64 largest = 0;
  for (const Lot& l : lots) {
    qint64 t = 0;
    for (qint64 g : l.qualities) t += std::max<qint64>(g, 0);
    largest = std::max(largest, t);
  }
  const Scale scale = quantityScale(largest);
  double scaleWidth = fm.horizontalAdvance(QStringLiteral("kg"));
  for (double m : scale.marks) scaleWidth = std::max(scaleWidth, fm.horizontalAdvance(scale.label(m)));
  scaleWidth += line * 0.5;
  double labelHeight = 0;
  for (const Lot& l : lots) labelHeight = std::max(labelHeight, fm.horizontalAdvance(l.label));
  labelHeight = std::min(labelHeight + 4, area.height() * 0.25);
  // Below the key, the unit's line, and half a line for the top mark's label.
  const double plotTop = area.top() + line * 2.5;
  // The plot's top leaves 2.5 lines: one for the key, one for the "kg" unit and half for the top
  // mark's label.
  const QRectF plot(area.left() + scaleWidth, plotTop, std::max(1.0, area.width() - scaleWidth),
                    std::max(1.0, area.bottom() - plotTop - labelHeight));
  // The scale: a mark and its kilograms at each step, a faint line across the chart.
  p.setPen(Qt::black);
  p.drawText(QRectF(area.left(), area.top() + line, scaleWidth - line * 0.3, line), Qt::AlignRight | Qt::AlignVCenter,
             QStringLiteral("kg"));
  // The scale's top is at least 1 kg, and when lots hold weight it is at least the largest total,
  // so this divisor is never zero.
  const double kgToHeight = plot.height() / scale.top();
  for (double m : scale.marks) {
    const double y = plot.bottom() - m * kgToHeight;
    p.setPen(QColor(0xe0, 0xe0, 0xe0));
    // No grid line at 0, where the axis is drawn just below.
    if (m > 0) p.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
    p.setPen(Qt::black);
    p.drawText(QRectF(area.left(), y - line / 2, scaleWidth - line * 0.3, line), Qt::AlignRight | Qt::AlignVCenter,
               scale.label(m));
  }
  p.setPen(QColor(0xb0, 0xb0, 0xb0));
  p.drawLine(plot.bottomLeft(), plot.bottomRight());
  p.drawLine(plot.bottomLeft(), plot.topLeft());
  const int n = static_cast<int>(lots.size());
  // With no lots or no weight only the key, the scale and the axes are drawn.
  if (n > 0 && largest > 0) {
    const double slot = plot.width() / n;
    const double barWidth = std::max(1.0, slot * 0.7);
    for (int i = 0; i < n; ++i) {
      const double bx = plot.left() + slot * i + (slot - barWidth) / 2;
      double y = plot.bottom();
      for (int q = 0; q < kSplitParts; ++q) {
        // Grams become kilograms before scaling; quality 1 sits at the bottom of each bar, and a
        // quality of no weight is skipped.
        const double h = static_cast<double>(std::max<qint64>(lots[i].qualities[q], 0)) / 1000.0 * kgToHeight;
        if (h <= 0) continue;
        p.fillRect(QRectF(bx, y - h, barWidth, h), qualityColour(q + 1));
        y -= h;
      }
      // The lot's name under its bar where the slot leaves room for a line of text.
      if (slot >= line * 0.9) {
        // A lot's name is written only when its slot is at least 0.9 of a line wide, since rotated
        // names would otherwise overlap.
        p.save();
        p.setPen(Qt::black);
        p.translate(plot.left() + slot * i + slot / 2 + line / 2 - fm.descent(), plot.bottom() + 2);
        p.rotate(90);
        p.drawText(QRectF(0, 0, labelHeight - 2, line), Qt::AlignLeft | Qt::AlignVCenter,
                   fm.elidedText(lots[i].label, Qt::ElideRight, labelHeight - 2));
        p.restore();
      }
    }
  }
  p.restore();
}

}  // namespace distribution
