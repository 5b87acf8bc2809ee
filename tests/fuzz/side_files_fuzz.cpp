// The side files of the working folder as another program or a damaged disk left them: the
// company header "pilto.az", the crew costs "c31.cst" (on into the cost dialog's arithmetic)
// and the configuration record "c31.cfg", which a save overwrites from its start and never
// shortens.
#include <fuzzer/FuzzedDataProvider.h>

#include <QFile>

#include "config/configuration.h"
#include "config/settingsstore.h"
#include "config/sidefiles.h"
#include "fuzzsupport.h"
#include "lots/crew.h"

namespace {

QByteArray take(FuzzedDataProvider& in, size_t most) {
  const std::string s = in.ConsumeRandomLengthString(most);
  return QByteArray(s.data(), static_cast<qsizetype>(s.size()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider in(data, size);
  const QDir& dir = fuzz::scratch();
  const QByteArray company = take(in, 200), costs = take(in, 60);
  const std::string rest = in.ConsumeRemainingBytesAsString();
  const QByteArray record(rest.data(), static_cast<qsizetype>(rest.size()));
  fuzz::writeFile(dir.filePath(QString::fromLatin1(sidefiles::kCompanyFile)), company);
  fuzz::writeFile(dir.filePath(QString::fromLatin1(sidefiles::kCostFile)), costs);

  const QStringList header = sidefiles::loadCompanyHeader(dir);
  FUZZ_CHECK(header.size() == 4, QString());
  for (const QString& line : header) FUZZ_CHECK(line.size() <= sidefiles::kHeaderLineLength, line);

  const sidefiles::Costs loaded = sidefiles::loadCosts(dir);
  for (const sidefiles::CrewCost& c : loaded) FUZZ_CHECK(c.persons.size() <= 2 && c.cost.size() <= 6, c.persons + c.cost);
  crew::CostModel model;
  crew::fromFile(model, loaded);
  const crew::Taken taken = crew::take(model);
  FUZZ_CHECK(taken.costPerMinute >= 0 && taken.initialCost >= 0,
             QStringLiteral("%1 %2").arg(taken.costPerMinute).arg(taken.initialCost));
  sidefiles::Costs back;
  if (!crew::toFile(model, &back)) {
    // What the dialog writes back fits the file and reads back as written.
    for (const sidefiles::CrewCost& c : back) FUZZ_CHECK(c.persons.size() <= 2 && c.cost.size() <= 6, c.persons + c.cost);
  }

  // A save writes its record over the start of "c31.cfg" and keeps what lies beyond it.
  // The keys the save would store are the defaults whatever the input: the save of the
  // record file alone is run (SaveKeys with no key), the store is never written.
  const QString recordPath = dir.filePath(QString::fromLatin1(Configuration::kRecordFile));
  fuzz::writeFile(recordPath, record);
  static SettingsStore store(dir.filePath(QStringLiteral("side-settings.json")));
  Configuration configuration(store, dir);
  const Status saved = configuration.SaveKeys({});
  FUZZ_CHECK(!saved.failed(), saved.failed() ? saved.failure().text : QString());
  const QByteArray ours = configuration.config().c31Record();
  const QByteArray now = fuzz::readFile(recordPath);
  FUZZ_CHECK(now == ours + record.mid(ours.size()), QStringLiteral("c31.cfg: the record over its start, the rest kept"));
  FUZZ_CHECK(!QFile::exists(store.path()), QStringLiteral("no key was to be written"));
  return 0;
}
