/*
 * Decides whether the effective user can read and write a serial device, and words the remedy.
 * Identity::current gathers the effective uid, the effective group first, the supplementary groups
 * and the user name. refusal weighs these against the device's owner, group and mode; refusalNow
 * asks the system first through faccessat and falls back to refusal only on EACCES. fix turns a
 * Refusal into translatable operator text.
 */
#include "link/portrights.h"

#include <QCoreApplication>
#include <QFile>
#include <fcntl.h>
#include <grp.h>
#include <cerrno>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

namespace portrights {

Identity Identity::current() {
  Identity who;
  who.uid = ::geteuid();
  who.groups.append(::getegid());
  // Called with zero it only returns the count; the second call fills the list, and a failing
  // second call (-1) adds nothing.
  const int count = ::getgroups(0, nullptr);
  if (count > 0) {
    std::vector<gid_t> list(static_cast<size_t>(count));
    const int got = ::getgroups(count, list.data());
    for (int i = 0; i < got; ++i) who.groups.append(list[static_cast<size_t>(i)]);
  }
  // The reentrant look-ups: the board's worker opens ports beside the window's thread.
  std::vector<char> buffer(16384);
  passwd pw{};
  passwd* found = nullptr;
  // If the look-up fails or finds no entry, userName stays empty and fix shows the uid instead.
  if (::getpwuid_r(who.uid, &pw, buffer.data(), buffer.size(), &found) == 0 && found)
    who.userName = QString::fromLocal8Bit(found->pw_name);
  return who;
}

namespace {
QString groupName(gid_t gid) {
  std::vector<char> buffer(16384);
  group g{};
  group* found = nullptr;
  if (::getgrgid_r(gid, &g, buffer.data(), buffer.size(), &found) == 0 && found) return QString::fromLocal8Bit(found->gr_name);
  // When the group has no name, its number stands in.
  return QString::number(gid);
}
}  // namespace

std::optional<Refusal> refusal(const QString& device, const Identity& who) {
  struct stat st {};
  // A missing device gives no refusal, so the caller can report a port the computer does not have.
  if (device.isEmpty() || ::stat(QFile::encodeName(device).constData(), &st) != 0) return std::nullopt;
  if (who.uid == 0) return std::nullopt;  // the superuser opens any device
  constexpr mode_t rwOwner = S_IRUSR | S_IWUSR, rwGroup = S_IRGRP | S_IWGRP, rwOthers = S_IROTH | S_IWOTH;
  // The system checks the owner's bits for the owner, the group's for its members, and
  // the others' for everyone else: the first class the user is in decides.
  if (st.st_uid == who.uid) {
    // An owner lacking read and write is refused even where the group or others bits would allow
    // it.
    if ((st.st_mode & rwOwner) == rwOwner) return std::nullopt;
  } else if (who.groups.contains(st.st_gid)) {
    if ((st.st_mode & rwGroup) == rwGroup) return std::nullopt;
  } else if ((st.st_mode & rwOthers) == rwOthers) {
    return std::nullopt;
  }
  Refusal r{device, {}};
  // The group is named only when its bits give read and write and the user is not yet a member.
  // For crw-rw---- root:dialout and a user outside dialout, the group is "dialout".
  if ((st.st_mode & rwGroup) == rwGroup && !who.groups.contains(st.st_gid)) r.group = groupName(st.st_gid);
  return r;
}

std::optional<Refusal> refusalNow(const QString& device) {
  if (device.isEmpty()) return std::nullopt;
  const QByteArray path = QFile::encodeName(device);
  // Any other failure than EACCES, such as ENOENT for a missing device, gives no refusal;
  // AT_EACCESS checks with the effective ids, as open does.
  if (::faccessat(AT_FDCWD, path.constData(), R_OK | W_OK, AT_EACCESS) == 0 || errno != EACCES) return std::nullopt;
  // When the mode bits would allow the user but the system still refuses, refusal gives none, and
  // a Refusal with no group is returned instead.
  return refusal(device, Identity::current()).value_or(Refusal{device, {}});
}

Words fix(const Words& line, const Refusal& r, const Identity& who) {
  const QString user = who.userName.isEmpty() ? QString::number(who.uid) : who.userName;
  // With no group to join, the text asks the administrator; otherwise it gives the usermod
  // command, then a new login so the session picks up the group.
  if (r.group.isEmpty())
    return Words::of("portrights", QT_TRANSLATE_NOOP("portrights",
                                                     "%1: il dispositivo %2 esiste ma l'utente %3 non ha il permesso "
                                                     "di aprirlo, e nessun gruppo lo apre. L'amministratore del "
                                                     "computer deve dare all'utente il permesso di leggere e scrivere "
                                                     "%2."))
        .arg(line, r.device, user);
  return Words::of("portrights", QT_TRANSLATE_NOOP("portrights",
                                                   "%1: il dispositivo %2 esiste ma l'utente %3 non ha il permesso di "
                                                   "aprirlo. Aggiungere l'utente al gruppo %4 (\"sudo usermod -aG %4 "
                                                   "%3\"), poi uscire dalla sessione e rientrare."))
      .arg(line, r.device, user, r.group);
}

}  // namespace portrights
