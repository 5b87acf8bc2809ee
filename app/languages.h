#pragma once

#include <QByteArray>
#include <QDir>
#include <QList>
#include <QString>
#include <array>
#include <functional>
#include <memory>
#include <optional>

class BoardDoor;
class Configuration;
class EventLog;
class QTranslator;
class SettingsStore;
class StationView;

// The station's languages, in the order of the menu "Lingua".
struct Language {
  const char* item;     // the menu entry
  const char* caption;  // its Italian caption
  const char* module;   // the module's extension: tavik.ENG
  const char* code;     // `langinterface`
  // Qt's own translations of its standard buttons and dialogs, the first one Qt ships taken.
  // Where Qt ships none (Greek) or only another country's (Brazilian Portuguese, which then
  // fills only what the station's module does not carry) the module carries those texts.
  const char* qtBase;
};
inline constexpr std::array<Language, 7> kLanguages = {{
    {"Italiano1", "Italiano", "ITA", "it", "it"},
    {"Spagnolo1", "Spagnolo", "ESO", "es", "es"},
    {"Portoghese1", "Portoghese", "PTG", "pt", "pt_PT pt_BR"},
    {"Inglese1", "Inglese", "ENG", "uk", "en"},
    {"Francese1", "Francese", "FRA", "fr", "fr"},
    {"Tedesco2", "Tedesco", "DEU", "de", "de"},
    {"greco", "Greco", "ELL", "el", "el"},
}};
// The index of a `langinterface` code; nothing for a code outside the table.
std::optional<int> languageOfCode(const QString& code);

// The language modules beside the station: "tavik." + the language's abbreviation in the
// working folder, or its first two letters when that cannot be loaded; when the working
// folder has neither, the same names in the installed station's data folder (`installed`),
// so a working folder with modules of its own keeps them. Exactly the named file is read and
// its bytes handed to the translator, so no other file on the machine is picked up. Italian
// is the station's own language and needs no module.
class LanguageModules {
 public:
  explicit LanguageModules(QDir workDir, QString qtTranslations = QString(), std::optional<QDir> installed = std::nullopt);
  ~LanguageModules();
  LanguageModules(const LanguageModules&) = delete;
  LanguageModules& operator=(const LanguageModules&) = delete;

  // Whether the language can be chosen: Italian always, another when a module file exists.
  bool available(int language) const;
  // Switches the application's texts; the reason when the module cannot be loaded (the
  // texts in force then stay as they were).
  std::optional<QString> switchTo(int language);
  int current() const { return current_; }

 private:
  QList<QDir> dirs_;  // the working folder first
  QString qtDir_;
  int current_ = 0;
  QByteArray data_;  // the module's bytes, which the translator reads in place
  std::unique_ptr<QTranslator> station_, qt_;
};

// The menu "Lingua": the entries whose modules are here enabled, the one in force checked;
// a switch retranslates every window and what the board's side shows, and is kept as the
// language of the next start.
// The installed station's data folder (language modules, the alarm picture, the demo data):
// share/campionatrice beside the program's bin folder, /usr/share/campionatrice for the
// package; found from the program's own place, so an unpacked copy finds its own.
QDir installedDataDir();

class LanguageMenu {
 public:
  // `boardView`: the view the board's side shows through (its calls are carried to the
  // window's thread); `readTotals`: the totals read again after a switch from the menu.
  LanguageMenu(BoardDoor& door, Configuration& configuration, SettingsStore& store, QDir workDir, StationView& view,
               StationView& boardView, std::function<void()> readTotals);
  ~LanguageMenu();

  // A language entry chosen (its index in the table of languages).
  void languageClick(int language);
  // Switches the station's texts; `fromMenu`: chosen by the operator (the totals shown
  // again, the print settings and the language saved).
  void switchLanguage(int language, bool fromMenu);
  // Enables each language entry whose module is beside the station.
  void AggiornaLingue();
  int language() const { return modules_.current(); }
  // The code of the language checked in the menu; empty before the first switch.
  QString checkedCode() const;

 private:
  BoardDoor& door_;
  Configuration& configuration_;
  SettingsStore& store_;
  const QDir workDir_;
  StationView& view_;
  StationView& boardView_;
  std::function<void()> readTotals_;
  LanguageModules modules_;
  int checked_ = -1;  // the entry of "Lingua" checked; -1 none
};
