#pragma once

#include <QList>
#include <QString>
#include <optional>
#include <sys/types.h>

#include "base/words.h"

// Whether this user may open a serial device, decided from the device's owner, group and
// mode, the way the system will decide it when the port is opened. A port that exists but
// is closed to the user (on Debian, a USB adapter belongs to the group "dialout") is told
// with the one fix that works, and not as a port the computer does not have.
namespace portrights {

// Who opens the port: a user and the groups the session holds.
struct Identity {
  uid_t uid = 0;
  QList<gid_t> groups;  // the effective group first
  QString userName;
  static Identity current();
};

// The device exists but the user may not read and write it: the group that would give the
// right (the device's group when its mode gives that group read and write, otherwise none).
struct Refusal {
  QString device;
  QString group;  // empty: no group opens it; only the device's owner or its mode can
};

// The refusal for `device` by its owner, group and mode, or none when the device is missing
// (a port the computer does not have) or the user may open it.
std::optional<Refusal> refusal(const QString& device, const Identity& who);
// The refusal for this process as the system decides it (access lists and all), after an
// open failed: none when the device is missing or the system lets this user open it (the
// open failed for another reason). The group is the one the mode gives, where there is one.
std::optional<Refusal> refusalNow(const QString& device);

// The fix for the operator, with the COM line it concerns ("COM2 (centralina)").
Words fix(const Words& line, const Refusal& r, const Identity& who);

}  // namespace portrights
