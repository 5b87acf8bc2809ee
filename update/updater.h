#pragma once

#include <QDir>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

// The station's updater: a release package in the update source (a folder, or a mounted USB
// stick) is "campionatrice-<version>" beside "campionatrice-<version>.sha256", which holds the
// package's SHA-256 in hexadecimal as its first word.
namespace updater {

struct Release {
  QString version;
  QString package;   // the program file of the release
  QString checksum;  // its checksum file
};

// Orders dotted versions by their numbers: negative, 0 or positive.
int compareVersions(const QString& a, const QString& b);
// A version as releases are named: numbers joined by dots ("1.10.2").
bool isVersion(const QString& text);

// The releases of the source newer than `installed`, the newest first.
QList<Release> newer(const QDir& source, const QString& installed);

// Why the package does not match its checksum; nothing when it does. It only reads.
std::optional<QString> verify(const Release& release);

// Called with the name of each step of an installation once it is done ("copiata": the new
// program written and checked beside the old one; "conservata": the old one kept as the
// previous; "installata": the new one in place). The fault tests end the updater there.
using StepHook = std::function<void(const char* step)>;

// Replaces the program with the package. The package is copied beside the program under a
// temporary name while it is hashed, so the bytes checked are the bytes installed; only a
// copy that matches the checksum is renamed over the program, in one step; the program in
// use stays as "<program>.previous". At any moment the program is whole and runnable. Why it
// could not, and whether the release is at fault (its checksum or package cannot be read or
// do not match: another release may do) or the station's folder (nothing will do); nothing
// when it did.
struct Failure {
  QString reason;
  bool releaseAtFault = true;
};
std::optional<Failure> install(const Release& release, const QString& program, const StepHook& step = {});

// What a cut-short installation left beside the program (its temporary copies), removed.
void removeLeftovers(const QString& program);

// The version the program tells with "--version" ("campionatrice 1.2.0"); the reason when it
// tells none.
struct Version {
  QString version;
  QString failure;
};
Version installedVersion(const QString& program);

// Whether the program was installed by the system's package manager, which alone updates
// it: it lives under /usr, or a package owns it (`ownedByPackage`, by default `dpkg -S`).
bool packaged(const QString& program, const std::function<bool(const QString&)>& ownedByPackage = {});

// The processes running `program`, with their working folders (read from /proc).
struct Running {
  qint64 pid;
  QString workDir;
};
QList<Running> running(const QString& program);

}  // namespace updater
