/*
 * Tests the updater both as a library and as a separate program. As a library it covers version
 * ordering, the listing of newer releases, SHA-256 verification, installing, ownership by a
 * package manager and leftover removal. The installed stations are small shell scripts made by
 * fakeStation, so a test can tell which version is in place by running it with --version or by
 * reading the "started" file it writes. UpdaterRun lays out, under one temporary root, a station
 * folder, a work folder, a release source folder and a settings file, then runs UPDATER_BINARY
 * either in check mode or as the station would start it.
 */
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include "export/updateoutcome.h"
#include "update/updater.h"

namespace {

void write(const QString& path, const QByteArray& data, bool executable = false) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
  f.write(data);
  f.close();
  // The owner's execute bit lets the script be run directly; an ASSERT failing here ends only this
  // helper, not the calling test.
  if (executable) f.setPermissions(f.permissions() | QFileDevice::ExeOwner | QFileDevice::ExeUser);
}
QByteArray read(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
// The digest is hex-encoded, the form written into the .sha256 files.
QByteArray sha256(const QByteArray& data) { return QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex(); }

// A station that tells its version, and writes its version, its working folder and its
// arguments into "started" in the folder it runs in.
QByteArray fakeStation(const char* version) {
  // The script writes to started.tmp and then renames it, so a reader waiting for "started" never
  // sees it half written. Its lines are the version, $PWD and then each argument.
  return QByteArray("#!/bin/sh\nif [ \"$1\" = --version ]; then echo \"campionatrice ") + version +
         "\"; exit 0; fi\nprintf '%s\\n' " + version + " \"$PWD\" \"$@\" > started.tmp && mv started.tmp started\n";
}
// What a program answers to --version ("" when it cannot run).
QByteArray versionOf(const QString& program) {
  QProcess p;
  p.start(program, {QStringLiteral("--version")});
  // A run that does not end within 10 s, or exits with a code other than 0, yields an empty
  // answer.
  if (!p.waitForFinished(10000) || p.exitCode() != 0) return {};
  return p.readAllStandardOutput().trimmed();
}

}  // namespace

TEST(Updater, ReleasesAreOrderedByVersionNewestFirstAndCheckedBeforeUse) {
  struct Case {
    const char *a, *b;
    int order;
  };
  // Versions compare part by part as numbers: "1.2" is older than "1.10" because 2 < 10, and "1.0"
  // is older than "1.0.1", so the longer one is newer.
  for (const Case& c : {Case{"1.0.0", "1.0.0", 0}, Case{"1.2", "1.10", -1}, Case{"2", "1.9.9", 1}, Case{"1.0", "1.0.1", -1}})
    EXPECT_EQ(updater::compareVersions(QString::fromLatin1(c.a), QString::fromLatin1(c.b)), c.order) << c.a << " " << c.b;
  // Of these strings only "0" is a valid version; empty parts, letters, trailing dots and spaces
  // are refused.
  for (const char* bad : {"", "1.", "a.1", "1..2", "0", "1 2"})
    EXPECT_EQ(updater::isVersion(QString::fromLatin1(bad)), QByteArray(bad) == "0") << bad;

  QTemporaryDir source;
  const QDir s(source.path());
  for (const char* v : {"0.9.0", "1.0.0", "1.2.0", "1.10.0"}) {
    const QByteArray program = fakeStation(v);
    write(s.filePath(QStringLiteral("campionatrice-%1").arg(QLatin1String(v))), program);
    write(s.filePath(QStringLiteral("campionatrice-%1.sha256").arg(QLatin1String(v))), sha256(program) + "  campionatrice\n");
  }
  // A stray .sha256.bak file must not yield a release; the count of 2 below depends on it.
  write(s.filePath(QStringLiteral("campionatrice-9.sha256.bak")), "x");
  // With 1.0.0 installed, only 1.2.0 and 1.10.0 are newer, and they come back newest first.
  const QList<updater::Release> r = updater::newer(s, QStringLiteral("1.0.0"));
  ASSERT_EQ(r.size(), 2) << "never the installed one or an older one";
  EXPECT_EQ(r[0].version, QStringLiteral("1.10.0"));
  EXPECT_EQ(r[1].version, QStringLiteral("1.2.0"));
  // verify returns an empty optional when the package matches its checksum, and a value otherwise.
  EXPECT_FALSE(updater::verify(r[0]).has_value());
  EXPECT_TRUE(updater::newer(s, QStringLiteral("1.10.0")).isEmpty()) << "nothing newer";
  write(r[0].package, "tampered");
  EXPECT_TRUE(updater::verify(r[0]).has_value());
  // A checksum file with no digest in it must fail verification.
  write(r[1].checksum, "not a checksum\n");
  EXPECT_TRUE(updater::verify(r[1]).has_value()) << "a checksum file without a checksum matches nothing";
}

TEST(Updater, InstallingCopiesWhatItHashesAndReplacesTheProgramInOneStep) {
  QTemporaryDir dir;
  const QDir d(dir.path());
  const QString program = d.filePath(QStringLiteral("campionatrice"));
  write(program, fakeStation("1.0.0"), true);
  const QString package = d.filePath(QStringLiteral("campionatrice-2.0.0"));
  write(package, fakeStation("2.0.0"));
  write(package + QStringLiteral(".sha256"), sha256(fakeStation("2.0.0")));
  const updater::Release r{QStringLiteral("2.0.0"), package, package + QStringLiteral(".sha256")};
  // install, too, returns an empty optional on success.
  EXPECT_FALSE(updater::install(r, program).has_value());
  EXPECT_EQ(read(program), fakeStation("2.0.0"));
  EXPECT_TRUE(QFileInfo(program).isExecutable());
  // The replaced program is kept beside the new one with a ".previous" suffix.
  EXPECT_EQ(read(program + QStringLiteral(".previous")), fakeStation("1.0.0"));
  EXPECT_TRUE(updater::running(program).isEmpty());

  // A package that no longer matches, or cannot be read, changes nothing and leaves nothing.
  write(package, fakeStation("6.6.6"));
  const auto changed = updater::install(r, program);
  ASSERT_TRUE(changed.has_value());
  // releaseAtFault marks a failure caused by the release rather than by the installed program.
  EXPECT_TRUE(changed->releaseAtFault);
  EXPECT_TRUE(changed->reason.contains(QStringLiteral("SHA-256"))) << changed->reason.toStdString();
  const auto missing =
      updater::install({QStringLiteral("3"), d.filePath(QStringLiteral("missing")), r.checksum}, program);
  ASSERT_TRUE(missing.has_value());
  EXPECT_TRUE(missing->releaseAtFault);
  EXPECT_EQ(read(program), fakeStation("2.0.0"));
  EXPECT_EQ(read(program + QStringLiteral(".previous")), fakeStation("1.0.0"));
  // Four files are expected: the program, .previous, the package and its checksum. Hidden files
  // are listed too, so a leftover .campionatrice.* file from the failed installs would raise the
  // count.
  EXPECT_EQ(d.entryList(QDir::Files | QDir::Hidden).size(), 4) << d.entryList(QDir::Files | QDir::Hidden).join(QLatin1Char(' ')).toStdString();
}

TEST(Updater, AProgramOfThePackageManagerIsNotTheUpdatersToReplace) {
  struct Case {
    const char* path;
    bool owned;
    bool packaged;
  };
  // Paths under /usr/ are expected to count as packaged whatever the callback answers; elsewhere
  // the callback's answer decides.
  for (const Case& c : {Case{"/usr/bin/campionatrice", false, true}, Case{"/usr/local/bin/campionatrice", false, true},
                        Case{"/opt/campionatrice/campionatrice", true, true},
                        Case{"/opt/campionatrice/campionatrice", false, false}}) {
    QString asked;
    const bool packaged = updater::packaged(QString::fromLatin1(c.path), [&](const QString& p) {
      asked = p;
      return c.owned;
    });
    EXPECT_EQ(packaged, c.packaged) << c.path;
    // Outside /usr/, the callback must have been asked about exactly the path given.
    if (!QByteArray(c.path).startsWith("/usr/")) {
      EXPECT_EQ(asked, QString::fromLatin1(c.path));
    }
  }
  QTemporaryDir dir;
  // Without a callback, the updater's own ownership lookup is used.
  EXPECT_FALSE(updater::packaged(dir.filePath(QStringLiteral("campionatrice")))) << "no package owns a temporary file";
}

namespace {
// The updater program on a station folder whose name has spaces, with its own settings; the
// station runs in a working folder of its own.
struct UpdaterRun {
  QTemporaryDir root;
  // The folder names contain spaces, so every path passed to the updater and to the restarted
  // station has them.
  QString folder = root.filePath(QStringLiteral("stazione di prova"));
  QString work = root.filePath(QStringLiteral("cartella di lavoro"));
  QString program = folder + QStringLiteral("/campionatrice");
  QString source = root.filePath(QStringLiteral("chiavetta"));
  QByteArray out;
  QProcess::ExitStatus status = QProcess::NormalExit;

  // "*" stands for this run's own source folder; any other setting is written into the JSON as
  // given.
  explicit UpdaterRun(const QString& sourceSetting = QStringLiteral("*")) {
    QDir().mkpath(folder);
    QDir().mkpath(work);
    QDir().mkpath(source);
    QDir().mkpath(root.filePath(QStringLiteral("config/Corvane elettronica snc")));
    const QString setting = sourceSetting == QStringLiteral("*") ? source : sourceSetting;
    write(root.filePath(QStringLiteral("config/Corvane elettronica snc/settings.json")),
          "{ \"update\": { \"source\": \"" + setting.toUtf8() + "\" } }\n");
    write(program, fakeStation("1.0.0"), true);
  }
  void release(const char* version, const QByteArray& sumOf) {
    write(source + QStringLiteral("/campionatrice-%1").arg(QLatin1String(version)), fakeStation(version));
    // sumOf lets a release carry the digest of other content, so that it fails verification.
    write(source + QStringLiteral("/campionatrice-%1.sha256").arg(QLatin1String(version)), sha256(sumOf) + "\n");
  }
  void release(const char* version) { release(version, fakeStation(version)); }
  int run(const QStringList& args, const QByteArray& fault = {}) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // XDG_CONFIG_HOME makes the updater read the settings file written under this root.
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), root.filePath(QStringLiteral("config")));
    // The fault variable is set only when a fault is asked for; the kill test passes "step:KILL".
    if (!fault.isEmpty()) env.insert(QStringLiteral("CAMPIONATRICE_FAULT_UPDATE"), QString::fromLatin1(fault));
    p.setProcessEnvironment(env);
    // The station folder is the working directory, where the result file and the update log are
    // read from.
    p.setWorkingDirectory(folder);
    p.start(QStringLiteral(UPDATER_BINARY), args);
    EXPECT_TRUE(p.waitForFinished(60000));
    out = p.readAllStandardOutput();
    status = p.exitStatus();
    return p.exitCode();
  }
  int check() { return run({QStringLiteral("--check"), program}); }
  // As the station starts it: with its working folder and its arguments.
  int update(const QByteArray& fault = {}) {
    // The arguments after "--" are handed to the restarted station, and --workdir gives its
    // working folder, where started() looks for the mark.
    return run({program, QStringLiteral("--workdir"), work, QStringLiteral("--"), QStringLiteral("-o"),
                QStringLiteral("--unattended")},
               fault);
  }
  // The station started again: its version, working folder and arguments.
  QList<QByteArray> started() {
    const QString mark = work + QStringLiteral("/started");
    // Waits up to 1000 × 10 ms, about 10 s. If the mark never appears, the empty read splits into
    // a single empty entry.
    for (int i = 0; i < 1000 && !QFile::exists(mark); ++i) QThread::msleep(10);
    return read(mark).trimmed().split('\n');
  }
  std::optional<updateoutcome::Result> result() const {
    // decode gives no value when the result file is missing or unreadable.
    return updateoutcome::Result::decode(read(folder + QLatin1Char('/') + updateoutcome::resultFileName()));
  }
  QByteArray log() const { return read(folder + QStringLiteral("/campionatrice-update.log")); }
  QStringList leftovers() const {
    // Leftovers are hidden files in the station folder matching .campionatrice.*.
    return QDir(folder).entryList({QStringLiteral(".campionatrice.*")}, QDir::Files | QDir::Hidden);
  }
};
}  // namespace

TEST(Updater, ANewerReleaseIsInstalledAndTheStationStartedAgainAsItWasStarted) {
  UpdaterRun u;
  u.release("1.1.0");
  EXPECT_EQ(u.update(), 0);
  // The lines are the version, $PWD, which must be the work folder, and the arguments given after
  // "--".
  EXPECT_EQ(u.started(), (QList<QByteArray>{"1.1.0", u.work.toUtf8(), "-o", "--unattended"}))
      << "the new program, in the station's working folder, with its arguments";
  EXPECT_EQ(read(u.program + QStringLiteral(".previous")), fakeStation("1.0.0"));
  EXPECT_TRUE(u.log().contains("versione 1.1.0 installata"));
  const auto r = u.result();
  ASSERT_TRUE(r.has_value());
  // The outcome keeps the installed version, the one replaced, next to the newer one put in.
  EXPECT_EQ(r->code, updateoutcome::Available);
  EXPECT_EQ(r->version, QStringLiteral("1.1.0"));
  EXPECT_EQ(r->installed, QStringLiteral("1.0.0"));
  EXPECT_TRUE(u.leftovers().isEmpty());
}

// The check reads the source and verifies, and changes nothing: no program replaced, no
// station started, no outcome left for the next start.
TEST(Updater, TheCheckSaysWhatItWouldInstallOrWhyNothing) {
  struct Case {
    const char* name;
    std::function<void(UpdaterRun&)> arrange;
    QString setting;
    int code;
    QByteArray firstLine;
  };
  const QList<Case> cases{
      {"a newer release", [](UpdaterRun& u) { u.release("1.1.0"); }, QStringLiteral("*"), updateoutcome::Available, "1.1.0"},
      {"a corrupt newest, a valid newer one", [](UpdaterRun& u) { u.release("2.0.0", "other"); u.release("1.1.0"); },
       QStringLiteral("*"), updateoutcome::Available, "1.1.0"},
      {"no source", [](UpdaterRun&) {}, QString(), updateoutcome::NoSource, "1.0.0"},
      {"a source not there", [](UpdaterRun&) {}, QStringLiteral("/nonexistent/chiavetta"), updateoutcome::SourceMissing,
       "/nonexistent/chiavetta"},
      {"only older and the same", [](UpdaterRun& u) { u.release("0.9.0"); u.release("1.0.0"); }, QStringLiteral("*"),
       updateoutcome::NothingNewer, "1.0.0"},
      {"only refused", [](UpdaterRun& u) { u.release("1.1.0", "other"); }, QStringLiteral("*"), updateoutcome::Refused,
       "1.0.0"},
      {"an installed program that tells no version",
       [](UpdaterRun& u) {
         u.release("1.1.0");
         write(u.program, "#!/bin/sh\nexit 3\n", true);
       },
       QStringLiteral("*"), updateoutcome::VersionUnknown, ""},
  };
  // Each case starts from a fresh run with 1.0.0 installed.
  for (const Case& c : cases) {
    UpdaterRun u(c.setting);
    c.arrange(u);
    const QByteArray before = read(u.program);
    EXPECT_EQ(u.check(), c.code) << c.name << ": " << u.out.toStdString();
    // value(0) gives an empty line when there is no output, which is what the unknown-version case
    // expects.
    EXPECT_EQ(u.out.split('\n').value(0), c.firstLine) << c.name;
    // Every outcome other than Available must give a reason on the second line.
    if (c.code != updateoutcome::Available) {
      EXPECT_FALSE(u.out.split('\n').value(1).isEmpty()) << c.name << ": a reason";
    }
    // The check must leave the program, .previous, the result file and the started mark as they
    // were.
    EXPECT_EQ(read(u.program), before) << c.name;
    EXPECT_FALSE(QFile::exists(u.program + QStringLiteral(".previous"))) << c.name;
    EXPECT_FALSE(u.result().has_value()) << c.name;
    EXPECT_FALSE(QFile::exists(u.work + QStringLiteral("/started"))) << c.name;
  }
}

TEST(Updater, TheNewestVerifiedReleaseIsInstalledNeverAnOlderOne) {
  UpdaterRun u;
  // 2.0.0 carries a wrong digest and is refused, so 1.1.0, the next newest, is installed; 0.5.0 is
  // older and is never taken.
  u.release("2.0.0", "something else");
  u.release("1.1.0");
  u.release("0.5.0");
  EXPECT_EQ(u.update(), 0);
  EXPECT_EQ(u.started().value(0), QByteArray("1.1.0"));
  EXPECT_TRUE(u.log().contains("versione 2.0.0 rifiutata"));

  UpdaterRun older;
  older.release("0.9.0");
  EXPECT_EQ(older.update(), 0);
  // The only release is older, so the station is restarted unchanged and the outcome is
  // NothingNewer.
  EXPECT_EQ(older.started().value(0), QByteArray("1.0.0")) << "no downgrade";
  EXPECT_EQ(read(older.program), fakeStation("1.0.0"));
  ASSERT_TRUE(older.result().has_value());
  EXPECT_EQ(older.result()->code, updateoutcome::NothingNewer);
}

TEST(Updater, AReleaseChangedAfterTheCheckIsRefusedAndTheOldProgramKept) {
  UpdaterRun u;
  u.release("1.1.0");
  ASSERT_EQ(u.check(), updateoutcome::Available);
  // The package changes between the check and the update, so the update must verify it again.
  write(u.source + QStringLiteral("/campionatrice-1.1.0"), fakeStation("6.6.6"));
  // The exit code is 0 even though the release is refused; the refusal is read from the result
  // file.
  EXPECT_EQ(u.update(), 0);
  EXPECT_EQ(read(u.program), fakeStation("1.0.0"));
  EXPECT_EQ(u.started().value(0), QByteArray("1.0.0")) << "the station as it was";
  EXPECT_TRUE(u.log().contains("versione 1.1.0 rifiutata"));
  ASSERT_TRUE(u.result().has_value());
  EXPECT_EQ(u.result()->code, updateoutcome::Refused);
  EXPECT_TRUE(u.leftovers().isEmpty());
}

TEST(Updater, AnInstalledVersionThatCannotBeReadStopsTheUpdateWithItsReason) {
  UpdaterRun u;
  u.release("1.1.0");
  // This script exits 1 on --version. Any other first argument makes the && fail, so it goes on to
  // write "mute" and $PWD to "started" in its own folder.
  const QByteArray mute = "#!/bin/sh\n[ \"$1\" = --version ] && exit 1\nprintf '%s\\n' mute \"$PWD\" > started\n";
  write(u.program, mute, true);
  EXPECT_EQ(u.update(), 0);
  EXPECT_EQ(read(u.program), mute) << "no release counts as newer than an unknown version";
  EXPECT_EQ(u.started().value(0), QByteArray("mute"));
  ASSERT_TRUE(u.result().has_value());
  EXPECT_EQ(u.result()->code, updateoutcome::VersionUnknown);
  EXPECT_TRUE(u.result()->reason.contains(QStringLiteral("versione installata"))) << u.result()->reason.toStdString();
}

// The updater ended as a power cut would, after each step: the program is whole and runs,
// and the next update finishes the work.
TEST(Updater, APackageOfManyReadsIsInstalledWholeAndOnlyItsOwnLeftoversGo) {
  QTemporaryDir dir;
  const QDir d(dir.path());
  // A name with wildcard characters: "[2]" must not stand for "2".
  const QString program = d.filePath(QStringLiteral("campionatrice[2]"));
  write(program, fakeStation("1.0.0"), true);
  QByteArray big = fakeStation("2.0.0") + "#";
  // Filler is added until the package exceeds 300,000 bytes. It follows a "#", so the shell reads
  // it as a comment and the script still runs.
  for (int i = 0; big.size() < 300 * 1000; ++i) big += QByteArray::number(i * 7919 % 100003) + ' ';
  const QString package = d.filePath(QStringLiteral("campionatrice-2.0.0"));
  write(package, big);
  write(package + QStringLiteral(".sha256"), sha256(big));
  const updater::Release r{QStringLiteral("2.0.0"), package, package + QStringLiteral(".sha256")};
  EXPECT_FALSE(updater::verify(r).has_value());
  EXPECT_FALSE(updater::install(r, program).has_value());
  EXPECT_EQ(read(program), big);

  // Only names with the program's exact prefix ".campionatrice[2]." and a nuova- or precedente-
  // suffix belong to it. A name without brackets, which a glob "[2]" would match, and an unknown
  // suffix must both stay.
  const QStringList own = {QStringLiteral(".campionatrice[2].nuova-Ab12"), QStringLiteral(".campionatrice[2].precedente-x")};
  const QStringList others = {QStringLiteral(".campionatrice2.nuova-Ab12"), QStringLiteral(".campionatrice[2].other")};
  for (const QString& f : own + others) write(d.filePath(f), "x");
  updater::removeLeftovers(program);
  for (const QString& f : own) EXPECT_FALSE(QFile::exists(d.filePath(f))) << f.toStdString();
  for (const QString& f : others) EXPECT_TRUE(QFile::exists(d.filePath(f))) << f.toStdString() << ": not this program's";
}

TEST(Updater, AnUpdaterKilledAtAnyStepLeavesARunnableProgram) {
  struct Case {
    const char* step;
    QByteArray versionAfter;
  };
  // After "copiata" or "conservata" the old 1.0.0 still runs; after "installata" the new one does.
  for (const Case& c : {Case{"copiata", "campionatrice 1.0.0"}, Case{"conservata", "campionatrice 1.0.0"},
                        Case{"installata", "campionatrice 1.1.0"}}) {
    UpdaterRun u;
    u.release("1.1.0");
    // The exit code is ignored because the fault hook kills the process.
    u.update(QByteArray(c.step) + ":KILL");
    EXPECT_EQ(u.status, QProcess::CrashExit) << c.step << ": the fault hook ended it";
    EXPECT_EQ(versionOf(u.program), c.versionAfter) << c.step;
    // A killed updater never restarts the station.
    EXPECT_FALSE(QFile::exists(u.work + QStringLiteral("/started"))) << c.step;

    // A second, undisturbed update must finish the work, start 1.1.0 and clear every leftover.
    EXPECT_EQ(u.update(), 0) << c.step;
    EXPECT_EQ(u.started().value(0), QByteArray("1.1.0")) << c.step;
    EXPECT_EQ(versionOf(u.program), QByteArray("campionatrice 1.1.0")) << c.step;
    EXPECT_TRUE(u.leftovers().isEmpty()) << c.step << ": " << u.leftovers().join(QLatin1Char(' ')).toStdString();
  }
}
