/*
 * Checks the event log that TestEnv provides by writing through env.log and reading morvel.log
 * back from the work folder byte for byte. The expected prefix is built from env.clock, so the
 * expected text does not depend on when or where the tests run. The tests cover three things: how
 * entries are joined, the 255-character cap per entry with one byte per character, and a failed
 * write that is reported as a Status.
 */
#include <QFile>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/text.h"
#include "support/testenv.h"

namespace {

// Builds the prefix each entry should start with: the short date, a blank, the long time and " |
// ". It is made into Latin-1 bytes so it can be compared with the raw file.
QByteArray stamp(const Clock& clock) {
  const QDateTime now = clock.now();
  return (text::formatShortDate(now.date()) + QLatin1Char(' ') + text::formatLongTime(now.time()) +
          QStringLiteral(" | "))
      .toLatin1();
}

}  // namespace

TEST(EventLog, EntriesAreAppendedAsDateTimeBarMessageWithoutTerminator) {
  TestEnv env;
  EXPECT_TRUE(env.log->write(QStringLiteral(">START<")));
  EXPECT_TRUE(env.log->write(QStringLiteral("1,12")));
  EXPECT_TRUE(env.log->write(QStringLiteral("start Pilto\r\n")));
  const QByteArray s = stamp(env.clock);
  // Nothing is added between entries, so stamps and messages run together; only the third message
  // brings its own CR LF.
  EXPECT_EQ(env.readFile(QStringLiteral("morvel.log")),
            s + ">START<" + s + "1,12" + s + "start Pilto\r\n");
}

TEST(EventLog, LongEntriesAreCutTo255SingleByteCharactersAndKeepTheirLineEnd) {
  TestEnv env;
  // Two long close failures in a row: each on a line of its own.
  const QString message = QString(300, QLatin1Char('x')) + QStringLiteral("\r\n");
  env.log->append(message);
  env.log->append(QString(300, QLatin1Char('y')) + QStringLiteral("\r\n"));
  env.log->append(QString(300, QLatin1Char('z')));
  const QByteArray content = env.readFile(QStringLiteral("morvel.log"));
  const QList<QByteArray> entries = content.split('\n');
  ASSERT_EQ(entries.size(), 3) << content.toStdString();
  // The +1 puts back the '\n' that split removed. The entry, stamp included, is 255 characters,
  // and its CR LF survived the cut, so only the x's were shortened.
  EXPECT_EQ(entries[0].size() + 1, 255);
  EXPECT_TRUE(entries[0].endsWith("xxx\r"));
  EXPECT_EQ(entries[1].size() + 1, 255);
  EXPECT_TRUE(entries[1].endsWith("yyy\r"));
  // With no line end, the split leaves the last entry whole, so its full 255 characters are
  // counted directly.
  EXPECT_EQ(entries[2].size(), 255) << "an entry without a line end is cut as it is";
  EXPECT_TRUE(entries[2].endsWith("zzz"));

  TestEnv env2;
  env2.log->append(QStringLiteral("qualità"));
  // The à is stored as the single byte 0xE0, which keeps one byte per character as the cap
  // expects.
  EXPECT_TRUE(env2.readFile(QStringLiteral("morvel.log")).endsWith("qualit\xe0"));
}

TEST(EventLog, AFailingWriteIsReportedButNeverThrows) {
  if (::geteuid() == 0) {
    // Root writes through permissions; a log path that is a folder fails for everyone.
    TestEnv env;
    env.workDir.mkdir(QStringLiteral("morvel.log"));
    EXPECT_FALSE(env.log->write(QStringLiteral("lost")));
    return;
  }
  TestEnv env;
  ::chmod(QFile::encodeName(env.workDir.path()).constData(), 0500);
  const Status lost = env.log->write(QStringLiteral("lost"));
  EXPECT_FALSE(lost);
  // A failed Status converts to false and also carries a non-empty error text.
  EXPECT_FALSE(lost.error().isEmpty()) << "the system's reason";
  ::chmod(QFile::encodeName(env.workDir.path()).constData(), 0700);
}
