/*
 * Turns the station's menu entries and function keys into work. Each handler runs inside
 * door_.guarded and decides from door_.snapshot(), the board's state as its side last published
 * it. Dialogs run on the caller's thread through door_.ui().exec. Anything touching the board is
 * handed to door_.onBoard with a caption, as a lambda that receives the BoardSide. The class also
 * keeps the operator's list of barcodes, which the lots take from the top down.
 */
#include "app/runmenu.h"

#include <QCoreApplication>
#include <QDialog>

#include "base/modalui.h"
#include "base/text.h"
#include "link/cSelvik.h"
#include "lots/lots.h"
#include "programs/programcommands.h"
#include "programs/programs.h"
#include "programs/tlistaprogrammi.h"
#include "programs/tnewprogram.h"
#include "reject/errmap.h"
#include "reject/thread_Trevik.h"
#include "reports/reports.h"
#include "sampling/boardside.h"
#include "sampling/runcommands.h"
#include "sampling/stationview.h"

namespace {
QString tr(const char* s) { return QCoreApplication::translate("RunMenu", s); }
}  // namespace

RunMenu::RunMenu(BoardDoor& door, StationView& view, Parts parts, std::function<bool()> boardBusy)
    : door_(door), view_(view), parts_(parts), boardBusy_(std::move(boardBusy)) {}

// Judges only from the snapshot; when it is false the operator has already been told, and each
// caller simply returns.
bool RunMenu::boardOnOrTell() {
  if (door_.snapshot().boardOn) return true;
  door_.ui().message(tr("La centralina è spenta, accenderla per favore!"), ModalUi::Icon::Error);
  return false;
}

// The busy check comes before the on check, so F1, F2, F6 to F9 only beep while a command is
// pending. F1 and F3 need no board: F3 never waits, and F1 still reads the totals with the board
// off.
void RunMenu::FormKeyDown(int key) {
  const bool on = door_.snapshot().boardOn;
  // A command the board has not finished yet: the keys of the board's commands wait.
  if (boardBusy_() &&
      (key == Qt::Key_F1 || key == Qt::Key_F2 || key == Qt::Key_F6 || key == Qt::Key_F7 || key == Qt::Key_F8 ||
       key == Qt::Key_F9)) {
    door_.ui().beep();
    return;
  }
  switch (key) {
    case Qt::Key_F1: Totali1Click(); break;
    case Qt::Key_F3: Dati1Click(); break;
    case Qt::Key_F2: if (on) Programma1Click(); break;
    case Qt::Key_F6: if (on) ModificaPU1Click(); break;
    case Qt::Key_F7: if (on) Stampa3Click(); break;
    case Qt::Key_F8: if (on) Start1Click(); break;
    case Qt::Key_F9: if (on) Partita1Click(); break;
    default: break;
  }
}

// The list's title is saved and restored around exec, and clearChoice drops an earlier pick. The
// dialog counts as chosen only when accepted with a row selected. A code that text::strictInt
// rejects is told, and nothing reaches the board.
void RunMenu::Programma1Click() {
  door_.guarded([this] {
    if (!boardOnOrTell()) return;
    ProgramCommands::refreshTold(parts_.programs, door_.ui());
    const QString saved = parts_.list.windowTitle();
    parts_.list.setWindowTitle(tr(" Caricamento Programma "));
    parts_.list.clearChoice();
    const bool chosen = door_.ui().exec(parts_.list) == QDialog::Accepted && parts_.list.chosenIndex() >= 0;
    const QString code = parts_.list.chosenCode();
    parts_.list.setWindowTitle(saved);
    if (!chosen) return;
    const auto n = text::strictInt(code.trimmed());
    if (!n) {
      door_.ui().message(tr("'%1' non è un codice di programma valido").arg(code), ModalUi::Icon::Error);
      return;
    }
    // Only the parsed number is captured, so the board's side loads it against its own
    // lastBoardState; a failed load's message goes back through door_.ui().
    door_.onBoard(tr("Caricamento del programma %1").arg(code), [this, n = *n](BoardSide& b) {
      const Programs::BoardLoad load = b.programs.LoadProgramForBoard(n, b.state.lastBoardState);
      if (load.result != Programs::BoardLoad::Loaded) door_.ui().message(load.message, ModalUi::Icon::Error);
    });
  });
}

// Only programs 1 to 99 can be edited; the snapshot's 999 or 9999 falls outside this range and is
// told.
void RunMenu::ModificaPU1Click() {
  door_.guarded([this] {
    const int n = door_.snapshot().currentProgram;
    // After an identification the number is 999 (9999 before any): no program yet.
    if (n < 1 || n > 99) {
      door_.ui().message(tr("Non c'è un programma corrente da modificare."), ModalUi::Icon::Information);
      return;
    }
    const QString code = program::code(n);
    const Result<bool> opened = parts_.programs.ShowProgramInEditor(code);
    // A failure to read the archive is told as such. A false result means the code is not in the
    // archive, which gets its own message.
    if (!opened.ok()) return door_.ui().tell(opened.failure());
    if (!*opened) {
      door_.ui().message(Programs::notInArchiveMessage(code), ModalUi::Icon::Error);
      return;
    }
    const QString saved = parts_.editor.windowTitle();
    parts_.editor.setWindowTitle(tr("Modifica programma N. ") + QString::number(n));
    // The save action stores this code only during this exec; it is cleared afterwards so a later
    // opening of the editor cannot store into it.
    parts_.editor.setSaveAction(
        [this, code] { return ProgramCommands::toldStore(door_.ui(), parts_.programs.StoreProgram(code)); });
    const bool stored = door_.ui().exec(parts_.editor) == QDialog::Accepted && parts_.editor.saved();
    parts_.editor.setSaveAction({});
    parts_.editor.setWindowTitle(saved);
    // Sends only when the operator saved; the editor's model is passed on as it stood at that
    // moment.
    if (stored) sendEditedProgram(n, parts_.programs.editing);
  });
}

void RunMenu::sendEditedProgram(int n, const ProgramEditorModel& edited) {
  // The lambda captures its own copy of the edited model, so later edits in the editor do not
  // change what is sent.
  door_.onBoard(tr("Invio del programma alla centralina"), [this, n, edited](BoardSide& b) {
    // The main cycle went on while the editor was open, showing whatever the board runs:
    // the edit reaches the board only when it is still the board's program.
    if (b.state.currentProgram != n) return;
    if (const Status sent = b.programs.SendEditedProgram(n, b.state.lastBoardState, edited); !sent)
      door_.ui().tell(sent.failure());
  });
}

void RunMenu::Start1Click() {
  door_.guarded([this] {
    door_.ui().beep();
    if (door_.ui().message(RunCommands::zeroQuestion(), ModalUi::Icon::Question, ModalUi::Buttons::YesNo) !=
        ModalUi::Answer::Yes)
      return;
    // Runs only after a Yes, so any other answer or a closed box leaves the totals as they are.
    door_.onBoard(tr("Azzeramento dei totali"), [](BoardSide& b) { b.runCommands.zeroRunningTotals(); });
  });
}

void RunMenu::Totali1Click() {
  door_.guarded([this] { door_.onBoard(tr("Lettura dei totali"), [](BoardSide& b) { b.runCommands.TotaliClick(); }); });
}

void RunMenu::Dati1Click() {
  door_.guarded([this] {
    // Without the lots part, or when its Dati1Click returns false, the shown lot data stays as it
    // was.
    if (!parts_.lots || !parts_.lots->Dati1Click()) return;
    view_.showLotData(parts_.lots->lotData.numero, parts_.lots->lotData.totPartita);
  });
}

void RunMenu::lotNumberEntered(const QString& text) {
  // The text is stored as typed, with no check; it is ignored when there is no lots part.
  if (parts_.lots) parts_.lots->lotData.numero = text;
}

void RunMenu::lotQuantityEntered(const QString& text) {
  if (parts_.lots) parts_.lots->lotData.totPartita = text;
}

void RunMenu::CostiPersonaleClick() {
  door_.guarded([this] {
    // The totals are read again, with the new cost, when the board is there to read them.
    if (parts_.lots && parts_.lots->CostiClick() && door_.snapshot().boardOn) Totali1Click();
  });
}

void RunMenu::Stampa3Click() {
  door_.guarded([this] {
    if (!parts_.reports) return;
    if (!boardOnOrTell()) return;
    // The totals are read again first; the report prints what that reading stored.
    door_.onBoard(tr("Lettura dei totali per la stampa"), [](BoardSide& b) { b.runCommands.TotaliClick(); }, [this] {
      const BoardSnapshot s = door_.snapshot();
      parts_.reports->printLotInProgress(s.currentProgram, s.productionText, s.costText);
    });
  });
}

void RunMenu::AggiornaTempiScarti1Click() {
  door_.guarded([this] {
    // Running is checked twice: first on the snapshot, then again on the board's side, because the
    // reject unit may stop in between.
    if (!door_.snapshot().reject.running) return;
    door_.onBoard(tr("Tempi scarti"), [](BoardSide& b) {
      if (b.reject && b.reject->running()) b.reject->request(tTrevik::P);
    });
  });
}

void RunMenu::MappaerroriKestin1Click() {
  door_.guarded([this] {
    if (!parts_.errorMap) return;
    // The errors the reject unit reported, as the board's side last published them.
    parts_.errorMap->showErrors(door_.snapshot().reject.errors);
    door_.ui().exec(*parts_.errorMap);
  });
}

void RunMenu::Partita1Click() {
  door_.guarded([this] {
    if (!boardOnOrTell()) return;
    door_.onBoard(tr("Fine lavorazione"), [](BoardSide& b) { b.closeLotNow(); });
  });
}

void RunMenu::Image2Click() {
  door_.guarded([this] {
    // The picture is hidden at once on this side. The link's flag is cleared later on the board's
    // side, and only when a link exists.
    view_.showQualityAlarm(false);
    door_.onBoard(tr("Allarme qualità"), [](BoardSide& b) {
      if (b.link) b.link->qualityAlarm = false;
    });
  });
}

// For example, ["A", ""] plus "B" gives ["A", "B"], and ["A"] plus "B" gives the same; an empty
// list just takes the line.
void RunMenu::addBarcode(const QString& line) {
  // A blank last line (the operator ended the list with Enter) takes the scan.
  if (!barcodes_.isEmpty() && barcodes_.last().trimmed().isEmpty()) barcodes_.last() = line;
  else barcodes_.append(line);
  view_.showBarcodes(barcodes_);
}

void RunMenu::barcodesEdited(const QStringList& lines) {
  // The list as the operator left it is the one the next lots take.
  barcodes_ = lines;
}

// Returns the first line that is not blank, trimmed, or an empty string when every line is blank.
QString RunMenu::firstBarcode() const {
  for (const QString& line : barcodes_)
    if (!line.trimmed().isEmpty()) return line.trimmed();
  return {};
}

// Drops the leading blank lines and the first code with them: ["", " ", "X", "Y"] becomes ["Y"]. A
// list with no code ends up empty.
void RunMenu::dropFirstBarcode() {
  while (!barcodes_.isEmpty()) {
    const bool code = !barcodes_.first().trimmed().isEmpty();
    barcodes_.removeFirst();
    if (code) break;
  }
  view_.showBarcodes(barcodes_);
}

