/*
 * Resets the shared run state while keeping the start-up settings and the remembered lot, counts
 * time in fractional minutes from a fixed date origin, and rebuilds the panel notice by
 * translating it anew.
 */
#include "sampling/runstate.h"

#include <QCoreApplication>

void RunState::reset(const QDateTime& now) {
  const bool old = oldBoard;
  const QString caption = baseCaption;
  const int refresh = autoRefreshSetting;
  const int remembered = rememberedProgram;
  *this = RunState();
  oldBoard = old;
  baseCaption = caption;
  autoRefreshSetting = refresh;
  rememberedProgram = remembered;
  productionStart = minutesSinceOrigin(now);
}

double RunState::minutesSinceOrigin(const QDateTime& when) {
  static const QDateTime origin(QDate(1899, 12, 30), QTime(0, 0));
  // 90 seconds after the origin gives 90000 / 60000 = 1.5 minutes.
  return static_cast<double>(origin.msecsTo(when)) / 60000.0;
}

QString RunState::Notice::text() const {
  if (!source) return {};
  const QString t = QCoreApplication::translate(context, source);
  if (value.isNull()) return t;
  return value2.isNull() ? t.arg(value) : t.arg(value, value2);
}
