#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

// What the updater `campionatrice-update` answers the station: the exit code of its check
// ("--check"), and the outcome it leaves in "campionatrice-update.result" beside the program
// for the station's next start. The numbers are the protocol between the two programs.
namespace updateoutcome {

enum Code {
  Available = 0,        // check: a verified newer release; result: it was installed
  Usage = 2,            // the updater was started wrongly
  NoSource = 10,        // no update source in the settings
  SourceMissing = 11,   // the update source cannot be read (a USB stick not mounted)
  NothingNewer = 12,    // no release newer than the installed program
  Refused = 13,         // newer releases, none whose checksum matches
  VersionUnknown = 14,  // the installed program does not tell its version
  Packaged = 15,        // installed by the system's package manager
  InstallFailed = 16,   // a verified release could not replace the program
  StillRunning = 17,    // the station did not close
};

// The file the updater leaves beside the program; read and removed by the station.
inline QString resultFileName() { return QStringLiteral("campionatrice-update.result"); }

// One outcome: the code, the version installed or found, the version that was running,
// and the reason in the updater's words.
struct Result {
  int code = Usage;
  QString version;
  QString installed;
  QString reason;

  QByteArray encode() const {
    const auto line = [](const char* key, const QString& value) {
      return QByteArray(key) + '=' + value.simplified().toUtf8() + '\n';
    };
    return line("esito", QString::number(code)) + line("versione", version) + line("installata", installed) +
           line("motivo", reason);
  }
  // Nothing when the text is no outcome (a file cut short, or written by something else).
  static std::optional<Result> decode(const QByteArray& text) {
    Result r;
    bool haveCode = false;
    for (const QByteArray& raw : text.split('\n')) {
      const int eq = raw.indexOf('=');
      if (eq <= 0) continue;
      const QByteArray key = raw.left(eq);
      const QString value = QString::fromUtf8(raw.mid(eq + 1)).trimmed();
      if (key == "esito") r.code = value.toInt(&haveCode);
      else if (key == "versione") r.version = value;
      else if (key == "installata") r.installed = value;
      else if (key == "motivo") r.reason = value;
    }
    if (!haveCode) return std::nullopt;
    return r;
  }
};

}  // namespace updateoutcome
