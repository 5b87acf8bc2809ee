#include "update/updater.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryFile>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <vector>
#include <unistd.h>

namespace updater {

namespace {

QString systemError() { return QString::fromLocal8Bit(std::strerror(errno)); }

// The checksum the release announces, lower-case hexadecimal; the reason when it has none.
std::optional<QByteArray> expectedSum(const Release& r, QString& failure) {
  QFile sum(r.checksum);
  if (!sum.open(QIODevice::ReadOnly)) {
    failure = QStringLiteral("%1: %2").arg(r.checksum, sum.errorString());
    return std::nullopt;
  }
  const QByteArray expected = sum.read(4096).simplified().split(' ').value(0).toLower();
  static const QRegularExpression hex(QStringLiteral("^[0-9a-f]{64}$"));
  if (!hex.match(QString::fromLatin1(expected)).hasMatch()) {
    failure = QStringLiteral("%1: nessuno SHA-256 in esadecimale").arg(r.checksum);
    return std::nullopt;
  }
  return expected;
}

// Reads the package through the hash, writing each block to `copy` when there is one.
std::optional<Failure> hashPackage(const Release& r, QCryptographicHash& hash, QIODevice* copy,
                                   const QString& copyName) {
  QFile package(r.package);
  if (!package.open(QIODevice::ReadOnly)) return Failure{QStringLiteral("%1: %2").arg(r.package, package.errorString())};
  // One block read into again and again: a package of any size costs the same memory.
  std::vector<char> block(64 * 1024);
  while (true) {
    const qint64 read = package.read(block.data(), static_cast<qint64>(block.size()));
    if (read < 0) return Failure{QStringLiteral("%1: %2").arg(r.package, package.errorString())};
    if (read == 0) break;
    hash.addData(QByteArrayView(block.data(), read));
    if (copy && copy->write(block.data(), read) != read)
      return Failure{QStringLiteral("%1: %2").arg(copyName, copy->errorString()), false};
  }
  return std::nullopt;
}

std::optional<QString> compare(const Release& r, const QByteArray& expected, const QByteArray& actual) {
  if (expected == actual) return std::nullopt;
  return QStringLiteral("%1: SHA-256 %2, atteso %3").arg(r.package, QString::fromLatin1(actual), QString::fromLatin1(expected));
}

// Makes a rename in the folder last through a power cut.
void syncFolder(const QString& folder) {
  const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

QString stagingPrefix(const QFileInfo& program) {
  return program.absolutePath() + QStringLiteral("/.") + program.fileName() + QStringLiteral(".nuova-");
}
QString keepingPrefix(const QFileInfo& program) {
  return program.absolutePath() + QStringLiteral("/.") + program.fileName() + QStringLiteral(".precedente-");
}

}  // namespace

int compareVersions(const QString& a, const QString& b) {
  const QStringList x = a.split(QLatin1Char('.')), y = b.split(QLatin1Char('.'));
  for (int i = 0; i < std::max(x.size(), y.size()); ++i) {
    const int p = x.value(i).toInt(), q = y.value(i).toInt();
    if (p != q) return p < q ? -1 : 1;
  }
  return 0;
}

bool isVersion(const QString& text) {
  static const QRegularExpression version(QStringLiteral("^\\d{1,9}(?:\\.\\d{1,9})*$"));
  return version.match(text).hasMatch();
}

QList<Release> newer(const QDir& source, const QString& installed) {
  static const QRegularExpression name(QStringLiteral("^campionatrice-(\\d{1,9}(?:\\.\\d{1,9})*)\\.sha256$"));
  QList<Release> found;
  // The name's pattern alone picks the checksum files: a listing with a wildcard filter would
  // build a pattern of its own at every call.
  for (const QString& f : source.entryList(QDir::Files)) {
    const QRegularExpressionMatch m = name.match(f);
    if (!m.hasMatch()) continue;
    const QString version = m.captured(1);
    if (compareVersions(version, installed) <= 0) continue;
    found << Release{version, source.filePath(QStringLiteral("campionatrice-") + version), source.filePath(f)};
  }
  std::stable_sort(found.begin(), found.end(),
                   [](const Release& a, const Release& b) { return compareVersions(a.version, b.version) > 0; });
  return found;
}

std::optional<QString> verify(const Release& r) {
  QString failure;
  const std::optional<QByteArray> expected = expectedSum(r, failure);
  if (!expected) return failure;
  QCryptographicHash hash(QCryptographicHash::Sha256);
  if (const auto bad = hashPackage(r, hash, nullptr, QString())) return bad->reason;
  return compare(r, *expected, hash.result().toHex());
}

void removeLeftovers(const QString& program) {
  const QFileInfo p(program);
  const QDir folder(p.absolutePath());
  // Compared as plain prefixes, never as wildcards: a program whose name holds '[' or '?'
  // finds its leftovers too.
  const QString staging = QFileInfo(stagingPrefix(p)).fileName(), keeping = QFileInfo(keepingPrefix(p)).fileName();
  for (const QString& f : folder.entryList(QDir::Files | QDir::Hidden | QDir::System))
    if (f.startsWith(staging) || f.startsWith(keeping)) QFile::remove(folder.filePath(f));
}

std::optional<Failure> install(const Release& r, const QString& programPath, const StepHook& step) {
  const QFileInfo program(programPath);
  const QString target = program.absoluteFilePath();
  QString failure;
  const std::optional<QByteArray> expected = expectedSum(r, failure);
  if (!expected) return Failure{failure};

  // The copy is made and checked beside the program, on the same file system, so that the
  // replacement is one rename.
  QTemporaryFile next(stagingPrefix(program) + QStringLiteral("XXXXXX"));
  if (!next.open()) return Failure{QStringLiteral("%1: %2").arg(next.fileTemplate(), next.errorString()), false};
  QCryptographicHash hash(QCryptographicHash::Sha256);
  if (const auto bad = hashPackage(r, hash, &next, next.fileName())) return bad;
  if (const auto bad = compare(r, *expected, hash.result().toHex())) return Failure{*bad};
  if (!next.flush() || ::fsync(next.handle()) != 0) return Failure{QStringLiteral("%1: %2").arg(next.fileName(), next.errorString()), false};
  if (!next.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                           QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther |
                           QFileDevice::ExeOther))
    return Failure{QStringLiteral("%1: permessi non impostati").arg(next.fileName()), false};
  if (step) step("copiata");

  // The program in use stays as the previous one, to go back to: a second name for it, put
  // in place of the old previous in one step.
  if (program.exists()) {
    const QString previous = target + QStringLiteral(".previous");
    QTemporaryFile keeping(keepingPrefix(program) + QStringLiteral("XXXXXX"));
    if (!keeping.open()) return Failure{QStringLiteral("%1: %2").arg(keeping.fileTemplate(), keeping.errorString()), false};
    const QString keepName = keeping.fileName();
    keeping.close();
    keeping.remove();
    if (::link(QFile::encodeName(target).constData(), QFile::encodeName(keepName).constData()) != 0)
      return Failure{QStringLiteral("%1: la versione in uso non può essere conservata: %2").arg(previous, systemError()), false};
    if (::rename(QFile::encodeName(keepName).constData(), QFile::encodeName(previous).constData()) != 0) {
      const QString why = systemError();
      QFile::remove(keepName);
      return Failure{QStringLiteral("%1: la versione in uso non può essere conservata: %2").arg(previous, why), false};
    }
    // When the previous already is the program in use (an installation cut short after this
    // step), the rename leaves both names: the second one goes.
    ::unlink(QFile::encodeName(keepName).constData());
    if (step) step("conservata");
  }

  if (::rename(QFile::encodeName(next.fileName()).constData(), QFile::encodeName(target).constData()) != 0)
    return Failure{QStringLiteral("%1: %2").arg(target, systemError()), false};
  next.setAutoRemove(false);
  syncFolder(program.absolutePath());
  if (step) step("installata");
  return std::nullopt;
}

Version installedVersion(const QString& program) {
  QProcess p;
  p.start(program, {QStringLiteral("--version")});
  if (!p.waitForStarted(10000)) return {QString(), QStringLiteral("%1 non si avvia: %2").arg(program, p.errorString())};
  if (!p.waitForFinished(30000)) {
    p.kill();
    p.waitForFinished(5000);
    return {QString(), QStringLiteral("%1 --version non risponde").arg(program)};
  }
  if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
    return {QString(), QStringLiteral("%1 --version termina con errore (%2)").arg(program).arg(p.exitCode())};
  const QList<QByteArray> words = p.readAllStandardOutput().simplified().split(' ');
  const QString version = words.size() >= 2 ? QString::fromLatin1(words[1]) : QString();
  if (words.value(0) != "campionatrice" || !isVersion(version))
    return {QString(), QStringLiteral("%1 --version non dice la versione").arg(program)};
  return {version, QString()};
}

bool packaged(const QString& program, const std::function<bool(const QString&)>& ownedByPackage) {
  const QString path = QFileInfo(program).absoluteFilePath();
  const QString real = QFileInfo(program).canonicalFilePath();
  for (const QString& p : {path, real})
    if (p.startsWith(QLatin1String("/usr/"))) return true;
  if (ownedByPackage) return ownedByPackage(path);
  // dpkg answers 0 only for a path a package installed; without dpkg nothing is packaged.
  QProcess dpkg;
  dpkg.start(QStringLiteral("dpkg"), {QStringLiteral("-S"), path});
  if (!dpkg.waitForStarted(5000)) return false;
  if (!dpkg.waitForFinished(30000)) {
    dpkg.kill();
    dpkg.waitForFinished(5000);
    return false;
  }
  return dpkg.exitStatus() == QProcess::NormalExit && dpkg.exitCode() == 0;
}

QList<Running> running(const QString& program) {
  QList<Running> found;
  const QString target = QFileInfo(program).canonicalFilePath();
  for (const QString& pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    bool number = false;
    const qint64 n = pid.toLongLong(&number);
    if (!number || n == ::getpid()) continue;
    const QString exe = QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid)).symLinkTarget();
    if (exe.isEmpty() || exe != target) continue;
    found << Running{n, QFileInfo(QStringLiteral("/proc/%1/cwd").arg(pid)).symLinkTarget()};
  }
  return found;
}

}  // namespace updater
