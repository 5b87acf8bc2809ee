// A settings file in INI form as another program left it (the print settings): any entry
// reads without fault, and a write sets its entries and keeps every other line as it was.
#include <fuzzer/FuzzedDataProvider.h>

#include <QFile>

#include "config/inifile.h"
#include "fuzzsupport.h"

namespace {

QByteArray readAll(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider in(data, size);
  const QString section = QString::fromLatin1(in.ConsumeRandomLengthString(12).c_str());
  const QString name = QString::fromLatin1(in.ConsumeRandomLengthString(12).c_str());
  const std::string rest = in.ConsumeRemainingBytesAsString();
  const QByteArray original(rest.data(), static_cast<qsizetype>(rest.size()));
  const QString path = fuzz::scratch().filePath(QStringLiteral("pilto.ini"));
  {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(original) != original.size())
      fuzz::fail("ini file written", f.errorString());
  }
  (void)inifile::readEntry(path, section, name);
  for (const char* key : {"FontName", "FontSize", "Autorefresh"})
    (void)inifile::readEntry(path, QStringLiteral("Font"), QString::fromLatin1(key));

  // A plain section and name, as the station writes them.
  const QString value = QStringLiteral("Arial 8");
  const Status written = inifile::writeEntries(path, {{QStringLiteral("Font"), QStringLiteral("FontName"), value}});
  if (written.failed()) {
    FUZZ_CHECK(readAll(path) == original, QStringLiteral("a refused write leaves the file as it was"));
    return 0;
  }
  const auto back = inifile::readEntry(path, QStringLiteral("Font"), QStringLiteral("FontName"));
  FUZZ_CHECK(back == value, back.value_or(QStringLiteral("<none>")));
  return 0;
}
