/*
 * Tests for PortMap, which maps COM numbers to device paths, and for portrights, which explains
 * why a device that exists cannot be opened. Each test builds a TestEnv holding fake device files,
 * a fake sysfs directory and a store. A PortMap is built either from a list of number and path
 * pairs plus a sysfs root, or read back from the store's "ports" section after PortMap::publish
 * has written to it. portrights::refusal takes a device path and a user given as uid,
 * supplementary groups and name, and portrights::fix turns a refusal into the message that is
 * logged.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <QFile>

#include "link/portmap.h"
#include "link/portrights.h"
#include "support/testenv.h"

TEST(PortMap, MappedDevicesAndRealUartsAreListedInOrder) {
  TestEnv env;
  env.writeFile(QStringLiteral("dev/a"), "");
  env.writeFile(QStringLiteral("dev/b"), "");
  // A fake sysfs: ttyS0 exists without a UART behind it; no other ttyS is known.
  env.writeFile(QStringLiteral("sys/ttyS0/type"), "0\n");
  // Port 7 points at a file that does not exist, so existingPorts leaves it out, and the two
  // mapped ports that do exist come back in ascending order.
  PortMap map({{1, env.path(QStringLiteral("dev/a"))}, {12, env.path(QStringLiteral("dev/b"))},
               {7, env.path(QStringLiteral("dev/missing"))}},
              env.path(QStringLiteral("sys")));
  // The fake ttyS0, whose type is 0, adds no port of its own, so the list holds only the two
  // mapped devices.
  EXPECT_EQ(map.existingPorts(), (QList<int>{1, 12}));
  EXPECT_EQ(map.enumerate(), QStringLiteral("1,12"));
  EXPECT_EQ(map.devicePath(12), env.path(QStringLiteral("dev/b")));
  // An unmapped number falls back to /dev/ttyS with the number minus one, so port 3 gives ttyS2.
  EXPECT_EQ(map.devicePath(3), QStringLiteral("/dev/ttyS2"));
}

TEST(PortMap, TheStoreSectionPublishesPorts) {
  TestEnv env;
  ASSERT_TRUE(PortMap::publish(*env.store, 3, QStringLiteral("/dev/pts/9")));
  // Entries named "junk" and "COM100" are written straight into the ports section, and fromStore
  // reads past them: the lookups for 3 and 4 below still come out right.
  EXPECT_TRUE(env.store->writeText(QStringLiteral("ports"), QStringLiteral("junk"), QStringLiteral("/dev/x")));
  EXPECT_TRUE(env.store->writeText(QStringLiteral("ports"), QStringLiteral("COM100"), QStringLiteral("/dev/y")));
  const PortMap map = PortMap::fromStore(*env.store);
  EXPECT_EQ(map.devicePath(3), QStringLiteral("/dev/pts/9"));
  // Port 4 was never published, so it gets the default path, ttyS3.
  EXPECT_EQ(map.devicePath(4), QStringLiteral("/dev/ttyS3"));
}

TEST(PortRights, APortClosedToTheUserIsToldWithTheGroupThatOpensIt) {
  TestEnv env;
  env.writeFile(QStringLiteral("dev/ttyUSB0"), "");
  const QString device = env.path(QStringLiteral("dev/ttyUSB0"));
  const QByteArray path = QFile::encodeName(device);
  // As the system makes a USB adapter: its group "dialout" where this user may give it.
  const bool dialout = ::chown(path.constData(), static_cast<uid_t>(-1), 20) == 0;
  struct stat st {};
  ASSERT_EQ(::stat(path.constData(), &st), 0);
  // The owner's uid plus 4242 gives a user whose access comes only from the group and other bits.
  const uid_t stranger = st.st_uid + 4242;  // neither the owner nor the superuser
  // For example, 0660 with no groups gives the stranger nothing through the other bits while the
  // group bits grant read and write, so the port is refused and a group is named. With the file's
  // group in the list, the same mode lets the stranger in.
  const struct {
    mode_t mode;
    QList<gid_t> groups;
    bool refused;
    bool group;  // a group would open it
  } cases[] = {
      {0660, {}, true, true},
      {0660, {st.st_gid}, false, false},
      {0600, {st.st_gid}, true, false},  // the group's bits give nothing: no group to join
      {0666, {}, false, false},
      {0640, {}, true, false},  // the group may only read
  };
  for (const auto& c : cases) {
    ASSERT_EQ(::chmod(path.constData(), c.mode), 0);
    const auto r = portrights::refusal(device, {stranger, c.groups, QStringLiteral("tecnico")});
    // std::oct prints the failing case's mode in octal.
    EXPECT_EQ(r.has_value(), c.refused) << std::oct << c.mode;
    if (r) {
      EXPECT_EQ(!r->group.isEmpty(), c.group) << std::oct << c.mode;
      // Only when chown succeeded is the file's group known to be dialout; otherwise it keeps the
      // test user's group.
      if (c.group && dialout) {
        EXPECT_EQ(r->group, QStringLiteral("dialout"));
      }
    }
  }
  ASSERT_EQ(::chmod(path.constData(), 0600), 0);
  // uid 0 is not refused even at mode 0600.
  EXPECT_FALSE(portrights::refusal(device, {0, {}, QStringLiteral("root")})) << "the superuser opens any device";
  EXPECT_FALSE(portrights::refusal(env.path(QStringLiteral("dev/ttyUSB9")), {stranger, {}, {}}))
      << "a device that is not there is a port the computer does not have";

  // fix combines the port's label, the refusal's device and group, and the user's name into the
  // logged text, which names both the group and the user in the usermod command.
  const Words fix = portrights::fix(Words::given(QStringLiteral("COM1 (centralina)")), {device, QStringLiteral("dialout")},
                                    {stranger, {}, QStringLiteral("tecnico")});
  EXPECT_EQ(fix.logged, QStringLiteral("COM1 (centralina): il dispositivo %1 esiste ma l'utente tecnico non ha il permesso di "
                                       "aprirlo. Aggiungere l'utente al gruppo dialout (\"sudo usermod -aG dialout tecnico\"), "
                                       "poi uscire dalla sessione e rientrare.")
                            .arg(device));
}
