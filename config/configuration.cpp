#include "config/configuration.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <limits>

#include "base/sidefile.h"
#include "base/text.h"
#include "config/inifile.h"
#include "config/settingsstore.h"

namespace {
// A sentence of the configuration's, in the operator's language and in the station's own.
Words say(const char* s) { return Words::of("Configuration", s); }

// Reads keys one after another until a conversion fails; from then on it reads nothing,
// so the keys after the faulty one keep their previous values.
class KeyReader {
 public:
  explicit KeyReader(const SettingsStore& store) : store_(store) {}

  bool ok() const { return error_.shown.isEmpty(); }
  const Words& error() const { return error_; }

  // The stored text of a text key. A number where a text belongs is taken as its decimal
  // text, as an installer editing the file by hand would mean it. A value of another
  // kind (a list, a fraction, a number beyond 32 bits) is an error naming the key.
  QString text(const char* section, const char* key, const QString& def) {
    const QString s = QString::fromLatin1(section), k = QString::fromLatin1(key);
    if (auto t = store_.text(s, k)) return *t;
    if (auto i = store_.integer(s, k)) return QString::number(*i);
    if (store_.contains(s, k)) wrongKind(s, k);
    return def;
  }

  void wrongKind(const QString& section, const QString& key) {
    if (ok())
      error_ = say(QT_TRANSLATE_NOOP("Configuration", "'%1' non è un valore valido (%2): ci vuole un testo o un numero intero"))
                   .arg(store_.jsonText(section, key), key);
  }

  // A value the station multiplies or counts with must stay within its arithmetic.
  void atMost(const char* key, int value, int max) {
    if (ok() && value > max)
      error_ = say(QT_TRANSLATE_NOOP("Configuration", "'%1' è troppo grande (%2): al massimo %3")).arg(value).arg(QString::fromLatin1(key)).arg(max);
  }

  void textKey(const char* key, const QString& def, QString& out,
               const char* section = Configuration::kSection) {
    if (ok()) out = text(section, key, def);
  }

  void intKey(const char* key, const char* def, int& out, int offset = 0,
              const char* section = Configuration::kSection) {
    if (!ok()) return;
    const QString t = text(section, key, QString::fromLatin1(def));
    if (auto v = text::strictInt(t)) {
      out = *v + offset;
    } else {
      error_ = say(QT_TRANSLATE_NOOP("Configuration", "'%1' non è un valore intero valido (%2)")).arg(t, QString::fromLatin1(key));
    }
  }

  void lenientKey(const char* key, const char* def, int& out) {
    if (ok()) out = text::lenientInt(text(Configuration::kSection, key, QString::fromLatin1(def)));
  }

  // Keys kept as integers in the store. A text holding a whole number is accepted too.
  void integerKey(const char* key, int def, int& out) {
    if (!ok()) return;
    const QString k = QString::fromLatin1(key);
    const QString s = QString::fromLatin1(Configuration::kSection);
    if (auto i = store_.integer(s, k)) {
      out = *i;
    } else if (auto t = store_.text(s, k)) {
      if (auto v = text::strictInt(*t)) out = *v;
      else error_ = say(QT_TRANSLATE_NOOP("Configuration", "'%1' non è un valore intero valido (%2)")).arg(*t, k);
    } else if (store_.contains(s, k)) {
      wrongKind(s, k);
    } else {
      out = def;
    }
  }

 private:
  const SettingsStore& store_;
  Words error_;
};

// The keys of the main section the load reads as whole numbers; a text there must hold one.
bool wholeNumberKey(const QString& name) {
  static const QSet<QString> keys = [] {
    QSet<QString> k;
    for (const char* name : {"porta_com", "porta_aux", "porta_scarti", "numlinee", "numuscite", "numtazze", "tipoatt",
                             "totaligrammi", "stampagrammi", "archiviazione", "stampa", "txremoto", "zeroencoder",
                             "apermagn", "lev_dtara", "xmoltiply", "ritfc", "ncopie", "fine_part_auto",
                             "stampa_grafici"})
      k.insert(QString::fromLatin1(name));
    for (int n = 1; n <= 4; ++n)
      for (const char* prefix : {"inenc", "fienc", "kpeso", "qualitaL"}) k.insert(QString::fromLatin1(prefix) + QString::number(n));
    for (int n = 2; n <= 5; ++n) k.insert(QStringLiteral("limpercq%1").arg(n));
    for (int n = 1; n <= 30; ++n) k.insert(QStringLiteral("uscita%1").arg(n));
    return k;
  }();
  return keys.contains(name);
}

bool startsWithS(const QString& t) {
  return !t.isEmpty() && (t[0] == QLatin1Char('s') || t[0] == QLatin1Char('S'));
}

}  // namespace

Configuration::Configuration(SettingsStore& store, const QDir& workDir)
    : store_(store), workDir_(workDir), line_(config_.baseLine()) {}

Status Configuration::LoadConfiguration() {
  // A store that cannot be read gives the defaults here; the station told why once, at
  // start-up (SettingsStore::fileState), and a save into it is refused.
  (void)store_.reload();
  MachineConfig& c = config_;
  KeyReader r(store_);
  const auto key = [](const char* prefix, int n) { return QByteArray(prefix) + QByteArray::number(n); };

  r.intKey("porta_com", "1", c.porta_com);
  r.intKey("porta_aux", "2", c.porta_aux);
  r.intKey("porta_scarti", "3", c.porta_scarti);
  r.intKey("numlinee", "2", c.numlinee);
  r.intKey("numuscite", "8", c.numuscite);
  r.intKey("numtazze", "100", c.numtazze);
  r.intKey("tipoatt", "0", c.tipoatt);
  r.intKey("totaligrammi", "1", c.totaligrammi);
  r.intKey("stampagrammi", "1", c.stampagrammi);
  r.intKey("archiviazione", "1", c.archiviazione);
  r.intKey("stampa", "1", c.stampa);
  r.intKey("txremoto", "0", c.txremoto);
  r.intKey("zeroencoder", "0", c.zeroencoder);
  for (int n = 0; n < 4; ++n) {
    r.intKey(key("inenc", n + 1).constData(), "20", c.inenc[n]);
    r.intKey(key("fienc", n + 1).constData(), "80", c.fienc[n]);
  }
  for (int n = 0; n < 4; ++n) r.intKey(key("kpeso", n + 1).constData(), "1000", c.kpeso[n]);
  r.intKey("apermagn", "50", c.apermagn);
  for (int n = 0; n < 30; ++n) r.intKey(key("uscita", n + 1).constData(), "00", c.uscita[n]);
  for (int n = 0; n < 4; ++n) r.intKey(key("qualitaL", n + 1).constData(), "1", c.qualitaL[n], -1);
  if (r.ok()) c.rotdirectionRight = r.text(kSection, "rotdirection", "left") == QLatin1String("rigth");
  // The language chosen at the station (menu or installation dialog) is kept in the main
  // section; the installer's setting in its own section holds until one was chosen.
  r.textKey(kLanguageKey, QStringLiteral("it"), c.langinterface,
            store_.contains(QString::fromLatin1(kSection), QString::fromLatin1(kLanguageKey)) ? kSection
                                                                                           : kLanguageSection);
  int autorefresh = c.autorefresh;
  r.intKey("autorefresh", "0", autorefresh, 0, kCustomSection);
  // The refresh counts polls: minutes times 44 must stay a whole number of 32 bits.
  r.atMost("autorefresh", autorefresh, std::numeric_limits<int>::max() / 44);
  if (r.ok()) c.autorefresh = autorefresh;
  r.textKey("prn_font_name", QStringLiteral("Arial"), c.prn_font_name);
  r.textKey("prn_font_size", QStringLiteral("8"), c.prn_font_size);
  r.textKey("prn_font_set", QStringLiteral("fsBold."), c.prn_font_set);
  if (r.ok()) {
    // The style ends with a full stop; the items are the bold and italic flags.
    const QStringList items = c.prn_font_set.left(c.prn_font_set.size() - 1).split(QLatin1Char(','));
    c.prnBold = items.value(0) == QLatin1String("fsBold");
    c.prnItalic = items.value(1) == QLatin1String("fsItalic");
  }
  r.intKey("lev_dtara", "1", c.lev_dtara);
  // A step outside 1 to 6 grams cannot be sent to the board; it becomes 1.
  if (r.ok() && (c.lev_dtara < 1 || c.lev_dtara > 6)) c.lev_dtara = 1;
  if (r.ok()) c.taratazza = startsWithS(r.text(kSection, "taratazza", "0"));
  if (r.ok()) c.tarainc = startsWithS(r.text(kSection, "tarainc", "0"));
  r.intKey("xmoltiply", "0", c.xmoltiply);
  r.lenientKey("durata magneti", "50", c.durata_magneti);
  r.textKey("copyrigth", MachineConfig::kDefaultCopyright, c.copyrigth);
  r.lenientKey("delay tara", "0", c.delay_tara);
  r.lenientKey("distanza fc", "0", c.distanza_fc);
  r.lenientKey("point gest", "0", c.point_gest);
  r.textKey("password_inst", MachineConfig::kDefaultPassword, c.password_inst);
  if (r.ok()) c.v_tazzebad = r.text(kSection, "v_tazzebad", "no") == QLatin1String("si");
  for (int n = 0; n < 4; ++n) r.integerKey(key("limpercq", n + 2).constData(), 0, c.limpercq[n]);
  r.integerKey("ritfc", 1, c.ritfc);
  r.integerKey("ncopie", 1, c.ncopie);
  r.textKey("direxp", QStringLiteral("c:\\camp"), c.direxp);
  r.integerKey("fine_part_auto", 1, c.fine_part_auto);
  r.integerKey("stampa_grafici", 0, c.stampa_grafici);

  if (!r.ok()) return Status::fail(r.error());
  line_ = c.baseLine();
  settleRecord();
  return {};
}

std::optional<Words> Configuration::checkValue(const QString& name, const std::variant<QString, qint32>& value) {
  // An integer is good for every key: a text key takes its decimal text.
  const QString* t = std::get_if<QString>(&value);
  if (!t || !wholeNumberKey(name) || text::strictInt(*t)) return std::nullopt;
  return say(QT_TRANSLATE_NOOP("Configuration", "'%1' non è un valore intero valido (%2)")).arg(*t, name);
}

QList<Configuration::KeyValue> Configuration::keyValues() const {
  const MachineConfig& c = config_;
  QList<KeyValue> out;
  const auto put = [&](const QString& name, const QString& value) { out.append({name, value}); };
  const auto putInteger = [&](const QString& name, qint32 value) { out.append({name, value}); };
  const auto putInt = [&](const QString& name, int value) { put(name, QString::number(value)); };
  const auto indexed = [](const char* prefix, int n) { return QString::fromLatin1(prefix) + QString::number(n); };

  putInt(QStringLiteral("porta_com"), c.porta_com);
  putInt(QStringLiteral("porta_aux"), c.porta_aux);
  putInt(QStringLiteral("porta_scarti"), c.porta_scarti);
  putInt(QStringLiteral("numlinee"), c.numlinee);
  putInt(QStringLiteral("numuscite"), c.numuscite);
  putInt(QStringLiteral("numtazze"), c.numtazze);
  putInt(QStringLiteral("tipoatt"), c.tipoatt);
  putInt(QStringLiteral("totaligrammi"), c.totaligrammi);
  putInt(QStringLiteral("stampagrammi"), c.stampagrammi);
  putInt(QStringLiteral("archiviazione"), c.archiviazione);
  putInt(QStringLiteral("stampa"), c.stampa);
  putInt(QStringLiteral("txremoto"), c.txremoto);
  putInt(QStringLiteral("zeroencoder"), c.zeroencoder);
  for (int n = 0; n < 4; ++n) {
    putInt(indexed("inenc", n + 1), c.inenc[n]);
    putInt(indexed("fienc", n + 1), c.fienc[n]);
  }
  for (int n = 0; n < 4; ++n) putInt(indexed("kpeso", n + 1), c.kpeso[n]);
  putInt(QStringLiteral("apermagn"), c.apermagn);
  for (int n = 0; n < 30; ++n) putInt(indexed("uscita", n + 1), c.uscita[n]);
  for (int n = 0; n < 4; ++n) putInt(indexed("qualitaL", n + 1), c.qualitaL[n] + 1);
  put(QStringLiteral("rotdirection"), c.rotdirectionRight ? QStringLiteral("rigth") : QStringLiteral("left"));
  if (c.delay_tara >= 0)
    put(QStringLiteral("delay tara"),
        c.delay_tara >= 256 ? QStringLiteral("255") : text::fixedRight(c.delay_tara, 3));
  put(QStringLiteral("distanza fc"),
      c.distanza_fc >= 1000 ? QStringLiteral("999") : text::fixedRight(c.distanza_fc, 3));
  put(QStringLiteral("point gest"),
      c.point_gest >= 100 ? QStringLiteral("94") : text::fixedRight(c.point_gest, 2));
  switch (c.tare()) {
    case MachineConfig::Tare::Incremental:
      put(QStringLiteral("taratazza"), QStringLiteral("S"));
      put(QStringLiteral("tarainc"), QStringLiteral("S"));
      putInt(QStringLiteral("lev_dtara"), c.lev_dtara);
      break;
    case MachineConfig::Tare::PerCup:
      put(QStringLiteral("taratazza"), QStringLiteral("S"));
      put(QStringLiteral("tarainc"), QStringLiteral("N"));
      put(QStringLiteral("lev_dtara"), QStringLiteral("1"));
      break;
    case MachineConfig::Tare::PerLine:
      put(QStringLiteral("taratazza"), QStringLiteral("N"));
      put(QStringLiteral("tarainc"), QStringLiteral("N"));
      put(QStringLiteral("lev_dtara"), QStringLiteral("1"));
      break;
  }
  if (c.durata_magneti >= 0)
    put(QStringLiteral("durata magneti"),
        c.durata_magneti > 100 ? QStringLiteral("255") : text::fixedRight(c.durata_magneti, 3));
  put(QString::fromLatin1(kLanguageKey), c.langinterface);
  for (int n = 0; n < 4; ++n) putInteger(indexed("limpercq", n + 2), c.limpercq[n]);
  putInteger(QStringLiteral("ritfc"), c.ritfc);
  putInteger(QStringLiteral("ncopie"), c.ncopie);
  put(QStringLiteral("direxp"), c.direxp);
  putInteger(QStringLiteral("fine_part_auto"), c.fine_part_auto);
  putInteger(QStringLiteral("stampa_grafici"), c.stampa_grafici);
  return out;
}

Status Configuration::SaveConfiguration(Language language) {
  return save([language](const QString& name) {
    return language == Language::Written || name != QLatin1String(kLanguageKey);
  });
}

Status Configuration::SaveKeys(const QStringList& keys) {
  return save([&keys](const QString& name) { return keys.contains(name); });
}

Status Configuration::save(const std::function<bool(const QString&)>& written) {
  const MachineConfig& c = config_;
  const QString recordPath = workDir_.filePath(QString::fromLatin1(kRecordFile));
  // The board's record and the store change together: the new record is written and synced
  // beside the old one, the store's commit is the moment the new configuration holds, and
  // only then does the record take its place. A station ended before the commit leaves the
  // old pair (the new record is dropped at the next load); after it, the new pair (the
  // next load puts the record in place).
  if (const auto error = sidefile::prepare(recordPath, c.c31Record())) return Status::fail(*error);
  if (onSaveStep) onSaveStep("record");

  const QString s = QString::fromLatin1(kSection);
  const QList<KeyValue> values = keyValues();
  store_.beginBatch();
  // Inside the batch a write only collects the value; the commit below writes them all or
  // fails for all.
  for (const KeyValue& v : values) {
    if (!written(v.name)) continue;
    if (const QString* t = std::get_if<QString>(&v.value)) (void)store_.writeText(s, v.name, *t);
    else (void)store_.writeInteger(s, v.name, std::get<qint32>(v.value));
  }
  if (Status committed = store_.commit(); !committed) {
    QFile::remove(sidefile::pendingPath(recordPath));
    return committed;
  }
  line_ = c.baseLine();
  if (onSaveStep) onSaveStep("store");
  if (const auto error = sidefile::install(recordPath)) return Status::fail(*error);
  return {};
}

void Configuration::settleRecord() {
  // A save ended between the store's commit and the record's rename left the new record
  // beside the old one: it is the store's if it is the record of what the store holds.
  const QString recordPath = workDir_.filePath(QString::fromLatin1(kRecordFile));
  const QString pending = sidefile::pendingPath(recordPath);
  if (!QFileInfo::exists(pending)) return;
  const QByteArray record = config_.c31Record();
  const std::optional<QByteArray> fresh = sidefile::readStart(pending, record.size());
  if (fresh && *fresh == record) (void)sidefile::install(recordPath);
  else QFile::remove(pending);
}

void Configuration::appendSuffix() { line_ += config_.suffix(); }

QString Configuration::printSettingsPath() const {
  const QStringList found = workDir_.entryList({QStringLiteral("piltol.ini")}, QDir::Files);
  if (!found.isEmpty()) return workDir_.filePath(found.front());
  return QFileInfo(store_.path()).dir().filePath(QStringLiteral("pilto.ini"));
}

Status Configuration::SavePrintSettings(const PrintSettings& p) {
  QString set = p.bold ? QStringLiteral("fsBold") : QString();
  if (p.italic) set += QStringLiteral(",fsItalic");
  if (p.underline) set += QStringLiteral(",fsUnderline");
  if (p.strikeOut) set += QStringLiteral(",fsStrikeout");
  set += QLatin1Char('.');
  return inifile::writeEntries(
      printSettingsPath(),
      {{QStringLiteral("print"), QStringLiteral("font_name"), p.fontName},
       {QStringLiteral("print"), QStringLiteral("font_size"), QString::number(p.fontSize)},
       {QStringLiteral("print"), QStringLiteral("font_set"), set},
       {QStringLiteral("custom"), QStringLiteral("autorefresh"), QString::number(p.autorefresh)}});
}

QStringList Configuration::LoadCompanyHeader() const { return sidefiles::loadCompanyHeader(workDir_); }

Status Configuration::SaveCompanyHeader(const QStringList& lines) {
  return statusOf(sidefiles::saveCompanyHeader(workDir_, lines));
}

sidefiles::Costs Configuration::LoadCosts() const { return sidefiles::loadCosts(workDir_); }

Status Configuration::SaveCosts(const sidefiles::Costs& costs) {
  return statusOf(sidefiles::saveCosts(workDir_, costs));
}
