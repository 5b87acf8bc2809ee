// Feeds the oscilloscope window ten load-cell traces a second, as the board streams them
// while a technician captures, and prints the median and worst time to take and draw one
// trace (the model, the fields, both series and the chart's repaint that follows), and the
// processor time of the process over the run (goals: below 5 ms per trace, below 5 % of
// one core).
//
//   cmake --build build/run --target oscilloscope_bench &&
//     QT_QPA_PLATFORM=offscreen build/run/bench/oscilloscope_bench [seconds]

#include <QApplication>
#include <QChartView>
#include <QElapsedTimer>
#include <QEvent>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "bench/benchutil.h"
#include "service/oscilloscope.h"

namespace {

// A cup's passage: the empty cell, the rise, the plateau of tare and fruit, the fall, noise.
rcTracciaGrafica passage(int n) {
  rcTracciaGrafica t;
  t.cup = QString::number(n % 100 + 1).rightJustified(4, QLatin1Char('0'));
  const int plateau = 360 + (n * 37) % 230;
  int lo = 1023, hi = 0;
  for (int k = 1; k <= 100; ++k) {
    double level = 200;
    if (k >= 14 && k < 22) level = 200 + (plateau - 200) * (k - 13) / 8.0;
    else if (k >= 22 && k <= 74) level = plateau;
    else if (k > 74 && k <= 82) level = plateau - (plateau - 200) * (k - 74) / 8.0;
    const int v = static_cast<int>(level) + (k * 7 + n) % 9 - 4;
    lo = std::min(lo, v);
    hi = std::max(hi, v);
    t.samples[k - 1] = QString::number(v).rightJustified(4);
  }
  t.minimum = QString::number(lo).rightJustified(4);
  t.maximum = QString::number(hi).rightJustified(4);
  return t;
}
}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  const int seconds = argc > 1 ? std::max(2, atoi(argv[1])) : 60;
  OscilloscopeModel model;
  model.hits.resize(100);
  model.capturing = true;
  TTestOscilloscopio w;
  w.bind(model);
  w.resize(1280, 720);
  w.show();
  w.FormShow();
  QApplication::processEvents();

  PaintCounter painted;
  w.Chartfx1->viewport()->installEventFilter(&painted);
  std::vector<double> ms;
  int n = 0;
  const double cpu0 = processCpuMs();
  QElapsedTimer wall;
  wall.start();
  QTimer feed;
  feed.setInterval(100);  // ten traces a second
  QObject::connect(&feed, &QTimer::timeout, [&] {
    const rcTracciaGrafica t = passage(n++);
    QElapsedTimer one;
    one.start();
    oscilloscope::take(model, t);
    w.showTrace(t, 100);
    // The scene's change and the paint it asks for, as the event loop would run them.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    ms.push_back(one.nsecsElapsed() / 1e6);
    if (wall.elapsed() >= seconds * 1000) app.quit();
  });
  feed.start();
  app.exec();
  const double cpu = processCpuMs() - cpu0;
  std::sort(ms.begin(), ms.end());
  std::printf("goal: below 5 ms to draw one trace, below 5%% of one core\n");
  std::printf("%zu traces in %d s, %d paints of the chart: draw median %.2f ms, 90th percentile %.2f ms, worst %.2f ms; "
              "processor %.0f ms = %.2f%% of one core\n",
              ms.size(), seconds, painted.paints, ms[ms.size() / 2], ms[ms.size() * 9 / 10], ms.back(), cpu,
              100.0 * cpu / wall.elapsed());
  return 0;
}
