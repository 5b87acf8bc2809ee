// Feeds the side panel's distribution picture a changed totals reading of fifteen classes
// after another, as a fast line reads the board, and prints the median and worst time to
// take one reading and draw it (the picture's build, the comparison and the paint that
// follows), and the time a reading that changes nothing costs (goal: below 5 ms a redraw).
//
//   cmake --build build/run --target distribution_bench &&
//     QT_QPA_PLATFORM=offscreen build/run/bench/distribution_bench [readings]

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "app/distributionchart.h"
#include "bench/benchutil.h"

namespace {
double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}
}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  const int readings = argc > 1 ? std::max(10, atoi(argv[1])) : 2000;
  DistributionChart chart;
  // The side panel's share of a 1280x800 window.
  chart.resize(300, 260);
  chart.show();
  QApplication::processEvents();
  PaintCounter painted;
  chart.installEventFilter(&painted);

  std::array<QString, machine::kClasses> names;
  for (int c = 0; c < machine::kClasses; ++c) names[c] = QStringLiteral("%1-%2").arg(60 + c * 5).arg(65 + c * 5);
  std::array<qint64, machine::kClasses> grams{};
  std::array<qint64, distribution::kSplitParts> qualities{};
  std::vector<double> changed, same;
  for (int n = 0; n < readings; ++n) {
    // A cup of fruit lands in one class of quality 1 or in another quality.
    grams[(n * 7) % machine::kClasses] += 150 + n % 90;
    qualities[n % 3 == 0 ? 1 + n % 4 : 0] += 150 + n % 90;
    QElapsedTimer one;
    one.start();
    chart.setPicture(distribution::fromGrams(QStringLiteral("Qualita 1"), names, grams, qualities, QStringLiteral("TOTALE")), 1);
    QCoreApplication::processEvents();
    changed.push_back(one.nsecsElapsed() / 1e6);
    one.restart();
    chart.setPicture(distribution::fromGrams(QStringLiteral("Qualita 1"), names, grams, qualities, QStringLiteral("TOTALE")), 1);
    QCoreApplication::processEvents();
    same.push_back(one.nsecsElapsed() / 1e6);
  }
  std::printf("goal: below 5 ms to redraw the distribution on a changed reading\n");
  std::printf("%d readings, %d paints: changed reading median %.3f ms, worst %.3f ms; unchanged reading median %.3f ms\n",
              readings, painted.paints, median(changed), *std::max_element(changed.begin(), changed.end()),
              median(same));
  return 0;
}
