#pragma once

#include <QDir>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <variant>

#include "base/result.h"
#include "config/machineconfig.h"
#include "config/sidefiles.h"

class SettingsStore;

// Loads, converts and saves the machine configuration, builds the configuration line sent
// to the board, and keeps the side files of the configuration. Failures are returned in
// plain words; the command that asked tells the operator.
class Configuration {
 public:
  static constexpr const char* kSection = "morvel";
  static constexpr const char* kLanguageSection = "sarnel";
  static constexpr const char* kCustomSection = "custom";
  static constexpr const char* kRecordFile = "c31.cfg";
  // The operator's language, kept in the main section once chosen at the station.
  static constexpr const char* kLanguageKey = "langinterface";

  Configuration(SettingsStore& store, const QDir& workDir);

  MachineConfig& config() { return config_; }
  const MachineConfig& config() const { return config_; }

  // The line the main cycle sends with command "C": the base line, with the suffix after
  // appendSuffix() until the next load or save.
  const QString& configurationLine() const { return line_; }

  // Reads every key with its default and conversion. A key that must hold a whole number
  // and does not stops the load: the keys read before it keep their new values, the others
  // their previous ones, the line is not rebuilt, and the failure is returned.
  Status LoadConfiguration();
  // Writes "c31.cfg", rebuilds the base line and writes the keys of the section "morvel".
  // The operator's language is written only when `language` says so (the installation
  // dialog): a save of other values leaves the language where the installer or the
  // language menu put it. All or nothing: a record file that cannot be written stops the save before any key is
  // written; a store that cannot be written puts the record file back as it was and leaves
  // the line as it was. On a failure the stored configuration is the previous one, and the
  // caller must not go on as if the new one were in force.
  enum class Language { Kept, Written };
  Status SaveConfiguration(Language language = Language::Kept);
  // The same save for the keys named only (a service tool stores what it set, and nothing
  // else of what the station holds), with the record file.
  Status SaveKeys(const QStringList& keys);
  // A key as the save writes it: a text, or an integer kept as one.
  struct KeyValue {
    QString name;
    std::variant<QString, qint32> value;
  };
  // Why `value` cannot stand for the key `name` of the main section, in the words of the
  // load that would refuse it ("'abc' non è un valore intero valido (porta_com)"); nothing
  // when the load takes it. A key the station does not know takes any value.
  static std::optional<Words> checkValue(const QString& name, const std::variant<QString, qint32>& value);
  // Every key the save writes, with what it writes for the configuration held now, in the
  // save's order.
  QList<KeyValue> keyValues() const;
  // Appends the tare letter and magnet duration to the line.
  void appendSuffix();
  // Takes over a configuration loaded elsewhere, with its line as it was then (the board's
  // side of the station works on such a copy).
  void adopt(const MachineConfig& config, const QString& line) {
    config_ = config;
    line_ = line;
  }

  struct PrintSettings {
    QString fontName;
    int fontSize = 8;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    int autorefresh = 0;
  };
  // Writes the print settings file.
  Status SavePrintSettings(const PrintSettings& settings);
  // ".\piltol.ini" of the working folder when such a file exists (any letter case),
  // otherwise "pilto.ini" beside the settings store.
  QString printSettingsPath() const;

  QStringList LoadCompanyHeader() const;
  Status SaveCompanyHeader(const QStringList& lines);
  sidefiles::Costs LoadCosts() const;
  Status SaveCosts(const sidefiles::Costs& costs);

  QDir workDir() const { return workDir_; }
  SettingsStore& store() { return store_; }

  // The steps of a save, for the tests that end the station at each: "record" (the new
  // record written beside the old one), "store" (the store committed, the record not yet
  // in its place).
  std::function<void(const char* step)> onSaveStep;

 private:
  // The record file put in step with the store after a save that was ended midway.
  void settleRecord();
  Status save(const std::function<bool(const QString&)>& written);

  SettingsStore& store_;
  QDir workDir_;
  MachineConfig config_;
  QString line_;
};
