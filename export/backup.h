#pragma once

#include <QByteArray>
#include <QString>

#include "base/result.h"
#include "config/configuration.h"

class ModalUi;
class SettingsStore;

// Saves every value of the machine configuration section to the text file "morvelinst" in
// a folder the installer chooses (a USB stick), and restores it from such a file. Lots,
// programs and producers are not part of it.
class ConfigBackup {
 public:
  static constexpr const char* kFileName = "morvelinst";
  // The first and the last line of a backup ("Fine(morvelinst)=" then the count of its
  // values): a restore takes a marked file only whole. A station that predates them
  // skips both lines; a backup it wrote, without them, is taken when every line is whole.
  static constexpr const char* kBeginMark = "Inizio(morvelinst)";
  static constexpr const char* kEndMark = "Fine(morvelinst)=";

  // The backup holds the configuration in force: `configuration`'s values where the store
  // has none yet (a station never saved runs on the defaults).
  ConfigBackup(Configuration& configuration, ModalUi& ui);

  // The whole backup command. Returns whether the file was written.
  bool backup();
  // The whole restore command. Returns whether at least one value was written, after
  // which the caller reloads the configuration into the station.
  bool restore();

  // One line per value of the section, in the store's order: "String(name)=value" or
  // "Integer(name)=value", CR LF; then the keys of the configuration in force that the
  // store does not hold yet (`inForce`, in the save's order), as the save would write them.
  // Values of another kind are left out; `skipped` counts them.
  // The file is Windows-1252, as the existing installations' backups: a value holding a
  // character it cannot hold makes the backup fail (the failure says which), never a "?".
  struct Text {
    QByteArray bytes;
    int skipped = 0;
  };
  static Result<Text> backupText(const SettingsStore& store, const QList<Configuration::KeyValue>& inForce = {});
  // Writes the values of the backup lines into the section; returns how many were
  // written, or why none was: a file cut short (a last line without its end, a marked file
  // without its end mark or with fewer values than it gives), a value the configuration could not load (a port "abc"),
  // named with its line, or the store's failure. Every value is checked before any is
  // written. Lines of another form are skipped; a name given twice takes its last value.
  static Result<int> restoreText(SettingsStore& store, const QByteArray& text);

 private:
  Configuration& configuration_;
  SettingsStore& store_;
  ModalUi& ui_;
};
