#include "app/languages.h"

#include "base/eventlog.h"
#include "base/jpeg.h"
#include "base/modalui.h"
#include "config/configuration.h"
#include "config/settingsstore.h"
#include "reject/rejectsupervision.h"
#include "reject/thread_Trevik.h"
#include "sampling/boardside.h"
#include "sampling/maincycle.h"
#include "sampling/runcommands.h"
#include "sampling/runningtotals.h"
#include "link/cSelvik.h"
#include "sampling/stationview.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QTranslator>

std::optional<int> languageOfCode(const QString& code) {
  for (int i = 0; i < static_cast<int>(kLanguages.size()); ++i)
    if (code == QLatin1String(kLanguages[i].code)) return i;
  return std::nullopt;
}

LanguageModules::LanguageModules(QDir workDir, QString qtTranslations, std::optional<QDir> installed)
    : dirs_{std::move(workDir)},
      qtDir_(qtTranslations.isEmpty() ? QLibraryInfo::path(QLibraryInfo::TranslationsPath) : std::move(qtTranslations)) {
  if (installed && installed->absolutePath() != dirs_.front().absolutePath()) dirs_ << *installed;
}

QDir installedDataDir() {
  return QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/../share/campionatrice"));
}

LanguageModules::~LanguageModules() {
  if (station_) QCoreApplication::removeTranslator(station_.get());
  if (qt_) QCoreApplication::removeTranslator(qt_.get());
}

bool LanguageModules::available(int language) const {
  if (language == 0) return true;
  const QString abbreviation = QString::fromLatin1(kLanguages[language].module);
  for (const QDir& dir : dirs_)
    if (QFile::exists(dir.filePath(QStringLiteral("tavik.") + abbreviation)) ||
        QFile::exists(dir.filePath(QStringLiteral("tavik.") + abbreviation.left(2))))
      return true;
  return false;
}

std::optional<QString> LanguageModules::switchTo(int language) {
  if (language < 0 || language >= static_cast<int>(kLanguages.size())) return QStringLiteral("lingua sconosciuta");
  const Language& l = kLanguages[language];
  QByteArray data;
  auto station = std::make_unique<QTranslator>();
  if (language != 0) {
    const QString abbreviation = QString::fromLatin1(l.module);
    QStringList tried;
    bool loaded = false;
    const QStringList names{QStringLiteral("tavik.") + abbreviation, QStringLiteral("tavik.") + abbreviation.left(2)};
    // The first folder that has the module decides (the working folder first): the installed
    // modules stand in for the working folder's missing ones, never for one there that does
    // not load.
    QDir from = dirs_.front();
    for (const QDir& dir : dirs_)
      if (QFile::exists(dir.filePath(names[0])) || QFile::exists(dir.filePath(names[1]))) {
        from = dir;
        break;
      }
    for (const QString& name : names) {
      QFile f(from.filePath(name));
      if (!f.open(QIODevice::ReadOnly)) {
        tried << QStringLiteral("%1: %2").arg(name, f.errorString());
        continue;
      }
      data = f.readAll();
      if (station->load(reinterpret_cast<const uchar*>(data.constData()), static_cast<int>(data.size()))) {
        loaded = true;
        break;
      }
      tried << QStringLiteral("%1: non è un modulo di lingua").arg(name);
    }
    if (!loaded) return tried.join(QStringLiteral("; "));
  }
  // Qt's own buttons and dialogs (Yes, No, Cancel, the file dialog) in the same language,
  // when Qt has them: the first of the language's translations that Qt ships.
  auto qt = std::make_unique<QTranslator>();
  bool qtLoaded = false;
  for (const QString& name : QString::fromLatin1(l.qtBase).split(QLatin1Char(' '), Qt::SkipEmptyParts))
    if ((qtLoaded = qt->load(QStringLiteral("qtbase_") + name, qtDir_))) break;

  if (station_) QCoreApplication::removeTranslator(station_.get());
  if (qt_) QCoreApplication::removeTranslator(qt_.get());
  station_.reset();
  qt_.reset();
  data_ = std::move(data);
  // The station's module is installed last, so it is asked first: where it carries a text
  // of Qt's own (Greek, European Portuguese), that one wins over Qt's.
  if (qtLoaded) {
    qt_ = std::move(qt);
    QCoreApplication::installTranslator(qt_.get());
  }
  if (language != 0) {
    station_ = std::move(station);
    QCoreApplication::installTranslator(station_.get());
  }
  current_ = language;
  return std::nullopt;
}

namespace {
QString tr(const char* s) { return QCoreApplication::translate("LanguageMenu", s); }
}  // namespace

LanguageMenu::LanguageMenu(BoardDoor& door, Configuration& configuration, SettingsStore& store, QDir workDir,
                           StationView& view, StationView& boardView, std::function<void()> readTotals)
    : door_(door),
      configuration_(configuration),
      store_(store),
      workDir_(workDir),
      view_(view),
      boardView_(boardView),
      readTotals_(std::move(readTotals)),
      modules_(workDir, QString(), installedDataDir()) {}

LanguageMenu::~LanguageMenu() = default;

QString LanguageMenu::checkedCode() const {
  return checked_ >= 0 ? QString::fromLatin1(kLanguages[checked_].code) : QString();
}

void LanguageMenu::AggiornaLingue() {
  for (int i = 0; i < static_cast<int>(kLanguages.size()); ++i)
    view_.setLanguageAvailable(i, modules_.available(i));
}

void LanguageMenu::languageClick(int language) {
  door_.guarded([this, language] { switchLanguage(language, true); });
}

void LanguageMenu::switchLanguage(int language, bool fromMenu) {
  const Language& l = kLanguages[language];
  if (const auto failure = modules_.switchTo(language)) {
    // The station stays in the language it shows, with that entry checked.
    door_.log().append(QStringLiteral("lingua %1 non caricata: %2\r\n").arg(QLatin1String(l.code), *failure));
  } else {
    // The windows' captions, then what the station shows by itself.
    view_.retranslate();
    view_.showCustomerLogo(loadJpegOrBmp(workDir_.path(), QStringLiteral("customer")));
    view_.showPreviousLot(QString());
    const QString base = QCoreApplication::translate("TMain", "Morvel Campionatrice");
    const auto relabel = [this, base](BoardSide& b) {
      RunState& s = b.state;
      s.baseCaption = base;
      boardView_.setCaption(base + QStringLiteral(" / ") + s.boardModelText + s.modelSuffix);
      const int program = s.currentProgram;
      if (program > 0 && program < 99)
        if (const Result<bool> shown = b.programs.ShowCurrentProgram(program); !shown.ok()) b.env.ui.tell(shown.failure(), true);
      // The status panels, which the cycle and the reject unit's supervision set only when
      // their state changes or at their next poll, in the new language now.
      if (!s.boardOn) {
        boardView_.showBoardState(MainCycle::offText(), false);
      } else if (const QString state = cSelvik::stateText(s.status.state.isEmpty() ? QChar() : s.status.state.at(0));
                 !state.isEmpty()) {
        boardView_.showBoardState(state, true);
      }
      if (s.notice.source) boardView_.showNotice(s.notice.text());
      boardView_.showRejectUnit(b.reject && b.reject->running() ? reject::panelText(s.reject) : reject::offText());
      if (!s.costText.isEmpty()) {
        std::optional<double> perKg;
        if (s.productionBaseline < b.totals.G) perKg = s.costPerKgEur;
        s.costText = RunCommands::costText(s.costSoFar, perKg);
        boardView_.showCrewCost(s.costText);
      }
    };
    door_.onBoard(tr("Lingua"), relabel);
    if (fromMenu) door_.log().append(QStringLiteral("lingua %1\r\n").arg(QLatin1String(l.code)));
  }
  AggiornaLingue();
  const int shown = modules_.current();
  for (int i = 0; i < static_cast<int>(kLanguages.size()); ++i)
    view_.setLanguageChecked(i, i == shown);
  checked_ = shown;
  if (!fromMenu) return;
  if (shown == language) readTotals_();
  // The language in force is the one the next start takes; a store that refuses it is told,
  // since the next start would come up in the old language.
  if (const Status kept = store_.writeText(QString::fromLatin1(Configuration::kSection), QStringLiteral("langinterface"),
                                           QString::fromLatin1(kLanguages[shown].code));
      !kept)
    door_.ui().tell(kept.failure());
  configuration_.config().langinterface = QString::fromLatin1(kLanguages[shown].code);
  const MachineConfig& c = configuration_.config();
  if (const Status saved = configuration_.SavePrintSettings({c.prn_font_name,
                                                             c.prn_font_size.toInt() > 0 ? c.prn_font_size.toInt() : 8,
                                                             c.prnBold, c.prnItalic, false, false, c.autorefresh});
      !saved)
    door_.ui().tell(saved.failure());
}

