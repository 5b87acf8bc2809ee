#include "export/exportcommands.h"

#include <QCoreApplication>
#include <QDateEdit>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QProcess>

#include "base/eventlog.h"
#include "base/modalui.h"
#include "base/text.h"
#include "export/backup.h"
#include "export/expfildata.h"
#include "export/texpfiltdata.h"
#include "export/updatecheck.h"
#include "lots/lots.h"
#include "sampling/boardside.h"
#include "sampling/stationview.h"

namespace {
QString tr(const char* s) { return QCoreApplication::translate("ExportCommands", s); }

void tellUpdaterDidNotStart(BoardDoor& door, const QString& updater, const QString& why) {
  door.log().append(QStringLiteral("update: %1 non avviato (%2)\r\n").arg(updater, why));
  // Marked with its context: outside the class, the extraction of the texts would not find it.
  door.ui().message(Words::of("ExportCommands", QT_TRANSLATE_NOOP("ExportCommands", "Il programma di aggiornamento %1 non si "
                                                                                    "avvia: la stazione resta aperta"))
                        .arg(updater),
                    ModalUi::Icon::Error);
}
}  // namespace

ExportCommands::ExportCommands(BoardDoor& door, StationView& view, Parts parts, QString programPath,
                               std::function<void()> restored)
    : door_(door),
      view_(view),
      parts_(parts),
      programPath_(std::move(programPath)),
      restored_(std::move(restored)),
      updateCheck_(std::make_unique<UpdateCheck>()) {}

ExportCommands::~ExportCommands() = default;

void ExportCommands::SalvasuFloppy1Click() {
  door_.guarded([this] { parts_.backup.backup(); });
}

void ExportCommands::RipristinadaFloppy1Click() {
  door_.guarded([this] {
    if (parts_.backup.restore()) restored_();
  });
}

void ExportCommands::exportfrom1Click() {
  door_.guarded([this] {
    if (!parts_.lotExport || !parts_.exportRange) return;
    if (door_.ui().exec(*parts_.exportRange) != QDialog::Accepted) return;
    // Whole days: from the first moment of the first date to the last of the second.
    parts_.lotExport->exportRange(QDateTime(parts_.exportRange->DateTimePicker1->date(), QTime(0, 0)),
                            QDateTime(parts_.exportRange->DateTimePicker2->date(), QTime(23, 59, 59, 999)));
  });
}

void ExportCommands::esportagiornaliero1Click() {
  door_.guarded([this] {
    if (parts_.lotExport) parts_.lotExport->exportDaily();
  });
}

void ExportCommands::exportSearch(const QList<int>& lots) {
  if (!parts_.lotExport) return;
  const Result<QString> folder = parts_.lotExport->folder();
  if (!folder.ok()) {
    door_.ui().tell(folder.failure());
    return;
  }
  ModalUi::FileRequest request;
  request.title = tr("Esporta le bolle trovate");
  request.initialFolder = *folder;
  request.initialName = QStringLiteral("bolle.txt");
  request.filter = tr("Testo per AS400 (*.txt)");
  request.defaultSuffix = QStringLiteral(".txt");
  if (const auto path = door_.ui().saveFileName(request)) parts_.lotExport->exportLots(lots, *path);
}

void ExportCommands::FineClick() { exitStation({}); }

QString ExportCommands::programFile() const {
  return QFileInfo(programPath_.isEmpty() ? QCoreApplication::applicationFilePath() : programPath_).absoluteFilePath();
}

void ExportCommands::ControlloAggiornamentiOnline1Click() {
  door_.guarded([this] {
    if (updateCheck_->running()) return;  // the answer of the check under way is coming
    const QString program = programFile();
    const Status started = updateCheck_->start(program, [this](const updateoutcome::Result& r) { updateChecked(r); });
    if (!started) tellUpdaterDidNotStart(door_, UpdateCheck::updaterOf(program), started.failure().cause);
  });
}

void ExportCommands::updateChecked(const updateoutcome::Result& r) {
  door_.guarded([this, r] {
    if (r.code != updateoutcome::Available) {
      door_.log().append(QStringLiteral("update: nessun aggiornamento (%1) %2\r\n").arg(r.code).arg(r.reason));
      door_.ui().message(UpdateCheck::describe(r),
                         r.code == updateoutcome::NothingNewer || r.code == updateoutcome::Packaged
                             ? ModalUi::Icon::Information
                             : ModalUi::Icon::Warning);
      return;
    }
    door_.log().append(QStringLiteral("update: versione %1 disponibile\r\n").arg(r.version));
    exitStation([this] { return startUpdater(); });
  });
}

void ExportCommands::tellLastUpdate() {
  const Result<std::optional<updateoutcome::Result>> taken = UpdateCheck::takeLast(programFile());
  if (taken.failed())
    door_.log().append(QStringLiteral("update: %1: %2\r\n").arg(taken.failure().loggedText(), taken.failure().cause));
  if (taken.failed() || !*taken) return;
  const std::optional<updateoutcome::Result>& last = *taken;
  door_.log().append(QStringLiteral("update: esito %1 %2 %3\r\n").arg(last->code).arg(last->version, last->reason));
  door_.ui().message(UpdateCheck::describeLast(*last), last->code == updateoutcome::Available
                                                          ? ModalUi::Icon::Information
                                                          : ModalUi::Icon::Warning);
}

bool ExportCommands::startUpdater() {
  const QString path = programFile();
  const QString folder = QFileInfo(path).absolutePath();
  door_.log().append(QStringLiteral("update parameter=\"%1\"\r\n").arg(path));
  door_.log().append(QStringLiteral("update directory=\"%1\"\r\n").arg(folder));
  // Beside the station, by its absolute path, with an argument list: no shell, and a path
  // with spaces arrives as one argument. The station's own arguments and working folder
  // follow, so that it comes back as it was started ("-o" for an old board above all).
  const QString updater = UpdateCheck::updaterOf(path);
  QStringList arguments{path};
  if (!stationWorkDir.isEmpty()) arguments << QStringLiteral("--workdir") << stationWorkDir;
  arguments << QStringLiteral("--") << stationArguments;
  QProcess start;
  start.setProgram(updater);
  start.setArguments(arguments);
  start.setWorkingDirectory(folder);
  if (start.startDetached()) return true;
  tellUpdaterDidNotStart(door_, updater, start.errorString());
  return false;
}

void ExportCommands::exitStation(std::function<bool()> beforeClose) {
  door_.guarded([this, beforeClose] {
    if (door_.ui().message(tr("Vuoi esportare i dati verso AS400 ?"), ModalUi::Icon::Information,
                        ModalUi::Buttons::YesNo) == ModalUi::Answer::Yes) {
      // A failed export keeps the station open: nothing is lost.
      if (!parts_.lotExport || !parts_.lotExport->exportDaily()) return;
    }
    const auto finish = [this, beforeClose] {
      const BoardSnapshot s = door_.snapshot();
      // The lot in progress is kept for the next start when the board runs a program of
      // the archive (not the 9999 of a board never heard, nor the 999 of one identified).
      if (s.currentProgram >= 1 && s.currentProgram <= 99) {
        LotHeader header;
        header.program = QString::number(s.currentProgram);
        // The producer the operator typed last; `temporary` keeps producers as numbers.
        const QString producer = parts_.lots ? parts_.lots->lotData.codice.trimmed() : QString();
        header.producer = text::strictInt(producer) ? producer : QStringLiteral("0");
        if (const Status stored = header.StoreLotHeader(parts_.data); !stored) {
          door_.ui().tell(stored.failure());
          return;  // the station stays open
        }
      }
      if (beforeClose && !beforeClose()) return;
      view_.closeWhenIdle();
    };
    if (!door_.snapshot().boardOn) {
      finish();
      return;
    }
    door_.onBoard(tr("Lettura dei totali"), [](BoardSide& b) {
      b.runCommands.TotaliClick();
      if (b.state.productionBaseline == 0 && b.totals.G > 0) b.state.productionBaseline = b.totals.G;
    }, finish);
  });
}

