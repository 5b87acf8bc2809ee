/*
 * Runs the program menu's commands as modal dialogs over one shared Programs. Each command reads
 * the program list again, and where a stored program is acted on, the operator picks it in the
 * list window; the command then opens, creates or deletes it through Programs and tells every
 * failure through ModalUi. The constructor binds the editor to Programs::editing and registers
 * this object as Programs' views, so reloads reach the editor and the list; the destructor
 * unregisters it. Edit and new install a save action on the editor only while its dialog runs, and
 * restore the window titles afterwards.
 */
#include "programs/programcommands.h"

#include <QCoreApplication>

#include "base/modalui.h"
#include "base/text.h"
#include "programs/programs.h"
#include "programs/tlistaprogrammi.h"
#include "programs/tnewprogram.h"

namespace {
QString tr(const char* s) { return QCoreApplication::translate("ProgramCommands", s); }
// For n = 7 the title reads "Modifica programma N. 7".
QString editorTitle(int n) { return QCoreApplication::translate("ProgramCommands", "Modifica programma N. ") + QString::number(n); }
}  // namespace

ProgramCommands::ProgramCommands(Programs& programs, TNewProgram& editor, TListaProgrammi& list, ModalUi& ui)
    : programs_(programs), editor_(editor), list_(list), ui_(ui) {
  // The editor is bound to the shared model before registering, so the first showEditorModel call
  // already shows Programs::editing.
  editor_.bind(programs_.editing);
  programs_.setViews(this);
}

// Programs keeps a bare pointer to its views; clearing it stops calls into a destroyed object.
ProgramCommands::~ProgramCommands() { programs_.setViews(nullptr); }

void ProgramCommands::showEditorModel() { editor_.showModel(); }

void ProgramCommands::showProgramList(const QList<ProgramEntry>& entries) { list_.setEntries(entries); }

bool ProgramCommands::toldStore(ModalUi& ui, const Result<Programs::Stored>& stored) {
  if (!stored.ok()) {
    ui.tell(stored.failure());
    return false;
  }
  // A notice, for example a code changed by a concurrent new program, still counts as stored.
  if (!stored->notice.isEmpty()) ui.message(stored->notice, ModalUi::Icon::Information);
  return true;
}

void ProgramCommands::refreshTold(Programs& programs, ModalUi& ui) {
  if (const Status listed = programs.RefreshProgramList(); !listed) ui.tell(listed.failure());
}

// A failed read and a missing row both give false; only the first is an archive failure, the
// second gets the not-in-archive message.
bool ProgramCommands::openTold(const QString& code) {
  const Result<bool> opened = programs_.ShowProgramInEditor(code);
  if (!opened.ok()) {
    ui_.tell(opened.failure());
    return false;
  }
  // Deleted by another station since the list was read.
  if (!*opened) ui_.message(Programs::notInArchiveMessage(code), ModalUi::Icon::Error);
  return *opened;
}

void ProgramCommands::Modifica1Click() {
  const QString savedTitle = editor_.windowTitle();
  refreshTold(programs_, ui_);
  list_.clearChoice();
  // A dialog accepted with no entry chosen (index below 0) does nothing.
  if (ui_.exec(list_) == QDialog::Accepted && list_.chosenIndex() >= 0) {
    const QString code = list_.chosenCode();
    // When the code is not a whole number n stays empty: the title falls back to the list position
    // plus one, and the board is never handed the edit.
    const auto n = text::strictInt(code.trimmed());
    if (!openTold(code)) return;
    // The title names the program by its code, whatever its place in the list.
    editor_.setWindowTitle(editorTitle(n.value_or(list_.chosenIndex() + 1)));
    editor_.setSaveAction([this] { return toldStore(ui_, programs_.StoreProgram(programs_.editing.code)); });
    // currentProgram() is asked only after the editor closes, because the main cycle may have
    // changed the board's program meanwhile.
    if (ui_.exec(editor_) == QDialog::Accepted && editor_.saved() && n && *n == currentProgram() &&
        onCurrentProgramEdited)
      onCurrentProgramEdited(*n, programs_.editing);
    // Outside this command the editor keeps no action that captures this object.
    editor_.setSaveAction({});
  }
  editor_.setWindowTitle(savedTitle);
}

void ProgramCommands::Nuovo1Click() {
  refreshTold(programs_, ui_);
  programs_.ClearEditor();
  // The new program goes under the number the title announces; when that code is taken
  // (a gap in the list), under the smallest free one. A stored program is never replaced.
  const QString code = programs_.freeCode(static_cast<int>(programs_.programList().size()) + 1);
  // Empty means all 99 codes are taken.
  if (code.isEmpty()) {
    ui_.message(Programs::allCodesUsedMessage(), ModalUi::Icon::Error);
    return;
  }
  const QString savedTitle = editor_.windowTitle();
  editor_.setWindowTitle(editorTitle(code.toInt()));
  programs_.editing.code = code;
  editor_.showModel();
  // Another station may take the code while the operator types: the save then picks the
  // smallest free code and says so.
  editor_.setSaveAction(
      [this] { return toldStore(ui_, programs_.StoreProgram(programs_.editing.code, Programs::StoreMode::New)); });
  // The dialog's result is not needed: storing happens inside the save action.
  ui_.exec(editor_);
  editor_.setSaveAction({});
  editor_.setWindowTitle(savedTitle);
}

void ProgramCommands::Cancella1Click(int currentProgram) {
  refreshTold(programs_, ui_);
  const QString savedTitle = list_.windowTitle();
  list_.setWindowTitle(tr(" Cancella Programma "));
  list_.clearChoice();
  if (ui_.exec(list_) == QDialog::Accepted && list_.chosenIndex() >= 0) {
    const QString code = list_.chosenCode();
    const auto n = text::strictInt(code.trimmed());
    if (!n) {
      ui_.message(tr("'%1' non è un valore intero valido").arg(code), ModalUi::Icon::Error);
    } else if (*n == currentProgram) {
      ui_.message(tr("Il programma è quello corrente; non è possibile cancellarlo!"), ModalUi::Icon::Error);
    } else if (const Status deleted = programs_.DeleteProgram(code); !deleted) {
      ui_.tell(deleted.failure());
    }
  }
  list_.setWindowTitle(savedTitle);
}

void ProgramCommands::Controldbase1Click() {
  // Removes the row keyed by two blanks; when there is none, DeleteProgram reports no failure.
  if (const Status deleted = programs_.DeleteProgram(QStringLiteral("  ")); !deleted) ui_.tell(deleted.failure());
}
