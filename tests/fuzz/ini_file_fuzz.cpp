// A settings file in INI form as another program left it (the print settings): any entry
// reads without fault, and a write sets its entries and keeps every other line as it was.
#include <fuzzer/FuzzedDataProvider.h>

#include "config/inifile.h"
#include "fuzzsupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider in(data, size);
  const QString section = QString::fromLatin1(in.ConsumeRandomLengthString(12).c_str());
  const QString name = QString::fromLatin1(in.ConsumeRandomLengthString(12).c_str());
  const std::string rest = in.ConsumeRemainingBytesAsString();
  const QByteArray original(rest.data(), static_cast<qsizetype>(rest.size()));
  const QString path = fuzz::scratch().filePath(QStringLiteral("pilto.ini"));
  fuzz::writeFile(path, original);
  const std::optional<QString> before = inifile::readEntry(path, section, name);
  for (const char* key : {"font_name", "font_size", "font_set"})
    (void)inifile::readEntry(path, QStringLiteral("print"), QString::fromLatin1(key));

  // The station's own entry, as the print settings write it.
  const QString value = QStringLiteral("Courier New");
  const Status written = inifile::writeEntries(path, {{QStringLiteral("print"), QStringLiteral("font_name"), value}});
  if (written.failed()) {
    FUZZ_CHECK(fuzz::readFile(path) == original, QStringLiteral("a refused write leaves the file as it was"));
    return 0;
  }
  const auto back = inifile::readEntry(path, QStringLiteral("print"), QStringLiteral("font_name"));
  FUZZ_CHECK(back == value, back.value_or(QStringLiteral("<none>")));
  // Another entry the file held is still there, as it was.
  const bool same = section.compare(QStringLiteral("print"), Qt::CaseInsensitive) == 0 &&
                    name.compare(QStringLiteral("font_name"), Qt::CaseInsensitive) == 0;
  if (before && !same)
    FUZZ_CHECK(inifile::readEntry(path, section, name) == before, section + QLatin1Char('/') + name + QLatin1Char('=') + *before);
  return 0;
}
