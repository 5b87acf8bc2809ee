#pragma once

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QString>
#include <array>
#include <vector>

#include "base/machine.h"

class QPainter;

// The size distribution of one quality as a picture: a bar per class, its height the
// class's share of the quality, and beside it the split of the grand total over the
// qualities (the reject unit's as the fifth) as one stacked bar. The main window draws it
// live from the running totals; the same painter draws it on paper.
namespace distribution {

constexpr int kSplitParts = machine::kQualities + 1;

struct Bar {
  QString label;
  double percent = 0;  // of the quality
  bool operator==(const Bar&) const = default;
};

struct Picture {
  QString title;
  std::vector<Bar> classes;
  std::array<double, kSplitParts> split{};  // percent of the grand total, qualities 1 to 5
  QString splitLabel;  // none: the split is not drawn beside the classes
  bool operator==(const Picture&) const = default;
};

// The picture of one quality from grams. A class is drawn when it has a name or holds
// weight (one with weight and no name is labelled with its number); a quality or a total
// of no gram gives bars of no height, never a division by zero.
Picture fromGrams(const QString& title, const std::array<QString, machine::kClasses>& names,
                  const std::array<qint64, machine::kClasses>& classGrams,
                  const std::array<qint64, kSplitParts>& qualityGrams, const QString& splitLabel);

// The colour of quality q (1 to 5) in the split; the bars of a quality take its colour.
QColor qualityColour(int q);

// The split of the grand total over qualities 1 to 5 as a picture of its own, a bar each.
Picture splitPicture(const QString& title, const std::array<qint64, kSplitParts>& qualityGrams);

// The quantity scale of the lots' chart, in kilograms: marks from 0 at a round step
// (1, 2 or 5 times a power of ten) up to the first mark at or above the largest quantity,
// which is the top of the chart. No quantity gives a scale of 0 to 1 kg.
struct Scale {
  double step = 1;            // kilograms between marks
  std::vector<double> marks;  // kilograms, 0 first
  double top() const { return marks.back(); }
  QString label(double kg) const;  // a mark as printed: as many decimals as the step needs
};
Scale quantityScale(qint64 largestGrams);

// Draws the picture into the area; `font` is the base font of the texts, scaled to fit.
void paint(QPainter& p, const QRectF& area, const Picture& picture, const QFont& font, int quality);

// One lot of a grower's period: its quantity as a bar split by quality.
struct Lot {
  QString label;
  std::array<qint64, kSplitParts> qualities{};  // grams of qualities 1 to 5
};
// The lots side by side, each bar as high as its quantity on the quantity scale drawn at
// the left, split by quality in the qualities' colours, with the qualities' key above.
void paintLots(QPainter& p, const QRectF& area, const std::vector<Lot>& lots, const QFont& font);

}  // namespace distribution
