// The update source as a stick or a folder may hold it: release names of any form, checksum
// files of any content, packages of any bytes. Only well-named releases newer than the
// installed one are offered, newest first; a package is verified and installed only when it
// matches its checksum, and a refused installation leaves the program as it was.
#include <fuzzer/FuzzedDataProvider.h>

#include <QCryptographicHash>
#include <QFile>

#include "fuzzsupport.h"
#include "update/updater.h"

namespace {

QByteArray take(FuzzedDataProvider& in, size_t most) {
  const std::string s = in.ConsumeRandomLengthString(most);
  return QByteArray(s.data(), static_cast<qsizetype>(s.size()));
}

int sign(int v) { return (v > 0) - (v < 0); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider in(data, size);
  const QDir& scratch = fuzz::scratch();
  QDir source(scratch.filePath(QStringLiteral("source")));
  source.removeRecursively();
  scratch.mkdir(QStringLiteral("source"));

  const QString installed = QString::fromLatin1(take(in, 16));
  const int releases = in.ConsumeIntegralInRange(0, 3);
  for (int i = 0; i < releases; ++i) {
    // A version of any characters a file name may hold.
    QByteArray version = take(in, 16);
    version.replace('/', '.').replace('\0', '0');
    if (version.isEmpty()) version = "1";
    const QByteArray package = take(in, 64);
    QByteArray sum;
    switch (in.ConsumeIntegralInRange(0, 2)) {
      case 0: sum = take(in, 100); break;  // anything
      case 1: sum = QCryptographicHash::hash(package, QCryptographicHash::Sha256).toHex() + take(in, 20); break;
      default: sum = QCryptographicHash::hash(package, QCryptographicHash::Sha256).toHex().toUpper() + "  x\n"; break;
    }
    const QString name = QStringLiteral("campionatrice-") + QString::fromLocal8Bit(version);
    fuzz::writeFile(source.filePath(name), package);
    fuzz::writeFile(source.filePath(name + QStringLiteral(".sha256")), sum);
  }

  const QList<updater::Release> offered = updater::newer(source, installed);
  for (int i = 0; i < offered.size(); ++i) {
    const updater::Release& r = offered[i];
    FUZZ_CHECK(updater::isVersion(r.version), r.version);
    FUZZ_CHECK(updater::compareVersions(r.version, installed) > 0, r.version + QStringLiteral(" > ") + installed);
    if (i > 0) FUZZ_CHECK(updater::compareVersions(offered[i - 1].version, r.version) >= 0, r.version);
  }
  // The order of versions is an order: swapping the two sides swaps the answer.
  const QString a = QString::fromLatin1(take(in, 16)), b = QString::fromLatin1(take(in, 16));
  FUZZ_CHECK(sign(updater::compareVersions(a, b)) == -sign(updater::compareVersions(b, a)), a + QStringLiteral(" / ") + b);
  FUZZ_CHECK(updater::compareVersions(a, a) == 0, a);

  const QString program = scratch.filePath(QStringLiteral("campionatrice"));
  updater::removeLeftovers(program);
  QFile::remove(program + QStringLiteral(".previous"));
  fuzz::writeFile(program, "the program in use");
  for (const updater::Release& r : offered) {
    const QByteArray package = fuzz::readFile(r.package);
    const QByteArray expected = fuzz::readFile(r.checksum).simplified().split(' ').value(0).toLower();
    const bool matches = expected == QCryptographicHash::hash(package, QCryptographicHash::Sha256).toHex();
    const std::optional<QString> bad = updater::verify(r);
    FUZZ_CHECK(bad.has_value() != matches, bad.value_or(QStringLiteral("verified")) + QStringLiteral(": ") + r.version);
    const QByteArray before = fuzz::readFile(program);
    const auto failure = updater::install(r, program);
    FUZZ_CHECK(failure.has_value() != matches, failure ? failure->reason : r.version);
    FUZZ_CHECK(fuzz::readFile(program) == (matches ? package : before), r.version);
  }
  return 0;
}
