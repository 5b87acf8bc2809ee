#include "config/stationname.h"

#include <QSysInfo>

#include "config/settingsstore.h"

QString station::name(const SettingsStore& store) {
  QString n = store.readText(QStringLiteral("databases"), QStringLiteral("stazione"), QString()).trimmed();
  if (n.isEmpty()) n = QSysInfo::machineHostName().trimmed();
  // A machine without a host name is still one station: the archive's rows need a key.
  if (n.isEmpty()) n = QStringLiteral("stazione");
  return n.left(kNameWidth);
}
