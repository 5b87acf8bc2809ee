#pragma once

#include <QMap>
#include <QString>

#include "base/result.h"

class SettingsStore;

// Where each COM number of the station is on this machine: the section "ports" of the
// settings store (for example "COM3": "/dev/ttyUSB0"), otherwise /dev/ttyS(n-1).
class PortMap {
 public:
  static constexpr const char* kSection = "ports";

  PortMap() = default;
  explicit PortMap(QMap<int, QString> mapped, QString sysRoot = QStringLiteral("/sys/class/tty"));
  static PortMap fromStore(const SettingsStore& store);

  QString devicePath(int port) const;

  // The COM numbers whose device exists: a mapped device that is present, or a
  // /dev/ttyS with real hardware behind it; in ascending order.
  QList<int> existingPorts() const;
  // The enumeration as the start-up logs it: the numbers joined by ",".
  QString enumerate() const;

  // The device COM n is mapped to in the store's file as it is now, read without the
  // store (whose reading may set a damaged file aside); empty when the file maps none.
  // A USB adapter plugged in again may come back under another device name.
  static QString mappedNow(const QString& storePath, int port);

  // Publishes a device as COM n in the store (the simulated machine does this).
  static Status publish(SettingsStore& store, int port, const QString& devicePath);

 private:
  bool hasHardware(int ttySIndex) const;

  QMap<int, QString> mapped_;
  QString sysRoot_ = QStringLiteral("/sys/class/tty");
};
