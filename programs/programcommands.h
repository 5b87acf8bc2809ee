#pragma once

#include <functional>

#include "programs/programeditormodel.h"
#include "programs/programs.h"

class ModalUi;
class TListaProgrammi;
class TNewProgram;

// The commands of the menu "Programmi": edit, new, delete and the removal of a program
// stored under a blank code. Every command that acts on a stored program lets the
// operator pick it in the program list window. The editor and the list show the programs
// from the commands' creation on.
class ProgramCommands : public ProgramViews {
 public:
  ProgramCommands(Programs& programs, TNewProgram& editor, TListaProgrammi& list, ModalUi& ui);
  ~ProgramCommands() override;
  ProgramCommands(const ProgramCommands&) = delete;
  ProgramCommands& operator=(const ProgramCommands&) = delete;

  // The board's current program as it is now (the main cycle goes on while the windows
  // are open), and what to do when the operator stored an edit of the program the board
  // runs: the station hands it to the board's worker.
  std::function<int()> currentProgram = [] { return 0; };
  std::function<void(int, const ProgramEditorModel&)> onCurrentProgramEdited;

  void Modifica1Click();
  void Nuovo1Click();
  void Cancella1Click(int currentProgram);
  void Controldbase1Click();

  // A store the editor asked for: its failure, or the notice of a code that changed, told;
  // whether the program was stored. The station's run menu saves through it as well.
  static bool toldStore(ModalUi& ui, const Result<Programs::Stored>& stored);
  // The program list read again; a failure of the archive told (the list is then empty).
  static void refreshTold(Programs& programs, ModalUi& ui);

 private:
  // Opens the program in the editor: a failure of the archive, or a program deleted
  // meanwhile, told; whether it opened.
  bool openTold(const QString& code);
  void showEditorModel() override;
  void showProgramList(const QList<ProgramEntry>& entries) override;

  Programs& programs_;
  TNewProgram& editor_;
  TListaProgrammi& list_;
  ModalUi& ui_;
};
