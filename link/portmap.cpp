/*
 * Resolves a COM number to a device path and lists the COM numbers present on this machine.
 * fromStore keeps only store entries named COM1 to COM99 that carry a non-empty path, and
 * devicePath falls back to /dev/ttyS(n-1) for the rest. existingPorts checks a mapped device by
 * its existence alone and an unmapped one also by the sysfs port type; enumerate joins that list.
 * mappedNow reads the store's file as JSON and publish writes through the store; neither uses a
 * PortMap instance.
 */
#include "link/portmap.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QStringList>

#include "config/settingsstore.h"

PortMap::PortMap(QMap<int, QString> mapped, QString sysRoot)
    : mapped_(std::move(mapped)), sysRoot_(std::move(sysRoot)) {}

PortMap PortMap::fromStore(const SettingsStore& store) {
  // The match ignores case, so "com07" gives 7; "COM0" matches the pattern but the range check
  // drops it.
  static const QRegularExpression com(QStringLiteral("^COM([0-9]{1,2})$"),
                                      QRegularExpression::CaseInsensitiveOption);
  QMap<int, QString> mapped;
  const QString section = QString::fromLatin1(kSection);
  for (const SettingsStore::Entry& e : store.entries(section)) {
    const auto m = com.match(e.name);
    if (!m.hasMatch()) continue;
    const int n = m.captured(1).toInt();
    if (n < 1 || n > 99) continue;
    // An entry with missing or empty text leaves that number to the /dev/ttyS default.
    if (auto path = store.text(section, e.name); path && !path->isEmpty()) mapped.insert(n, *path);
  }
  return PortMap(mapped);
}

QString PortMap::devicePath(int port) const {
  if (auto it = mapped_.constFind(port); it != mapped_.constEnd()) return *it;
  // Port 3, for example, gives /dev/ttyS2.
  return QStringLiteral("/dev/ttyS%1").arg(port - 1);
}

bool PortMap::hasHardware(int ttySIndex) const {
  // The kernel creates ttyS0 to ttyS3 whether or not a UART is there; the port type tells.
  QFile type(QStringLiteral("%1/ttyS%2/type").arg(sysRoot_).arg(ttySIndex));
  if (!type.open(QIODevice::ReadOnly)) return false;
  bool ok = false;
  const int t = QString::fromLatin1(type.readAll()).trimmed().toInt(&ok);
  // An unreadable, non-numeric or zero type all count as no UART.
  return ok && t != 0;
}

QList<int> PortMap::existingPorts() const {
  QList<int> ports;
  for (int n = 1; n <= 99; ++n) {
    if (mapped_.contains(n)) {
      // A mapped number is judged only by its file existing, even when it maps to a /dev/ttyS
      // path.
      if (QFileInfo::exists(mapped_.value(n))) ports << n;
    } else if (QFileInfo::exists(devicePath(n)) && hasHardware(n - 1)) {
      ports << n;
    }
  }
  return ports;
}

QString PortMap::enumerate() const {
  QStringList numbers;
  for (int n : existingPorts()) numbers << QString::number(n);
  return numbers.join(QLatin1Char(','));
}

QString PortMap::mappedNow(const QString& storePath, int port) {
  QFile file(storePath);
  if (!file.open(QIODevice::ReadOnly)) return {};
  // A missing file, text that is not JSON, or a file without the section each yields an empty
  // object, so the result is empty.
  const QJsonObject ports = QJsonDocument::fromJson(file.readAll()).object().value(QLatin1String(kSection)).toObject();
  for (auto it = ports.constBegin(); it != ports.constEnd(); ++it)
    if (it.key().compare(QStringLiteral("COM%1").arg(port), Qt::CaseInsensitive) == 0 && it.value().isString())
      return it.value().toString();
  return {};
}

Status PortMap::publish(SettingsStore& store, int port, const QString& devicePath) {
  return store.writeText(QString::fromLatin1(kSection), QStringLiteral("COM%1").arg(port), devicePath);
}
