#pragma once

#include <QList>
#include <QString>
#include <array>
#include <variant>

#include "config/machineconfig.h"

// What the installation dialog shows and the installer types, apart from the widgets.
struct InstallationForm {
  enum Port { Board, Barcode, Reject };
  std::array<int, 3> ports{};  // port numbers; 0: none ("non abilitata")
  int lines = 1;               // 1 to 4
  int exits = 1;               // 1 to 30
  // 0 "variabile", 1 "100%", 2 "60% /3 Passi", 3 "100% /3 Passi"; -1 none chosen.
  int magnetChoice = -1;
  bool rotRight = false;
  QString durataMagn, faseZero, apertura, rittara, numTazze, distfc, pgest, ritfc;
  std::array<QString, 4> ini, fin, kappa;
  std::array<int, 4> quality{};  // 0 to 4: quality 1 to 5
  int tareIndex = 0;             // 0 per line, 1 per cup, 2 to 7 incremental of 1 to 6 g
  std::array<QString, 30> dist;
};

namespace installation {

constexpr int kMaxCups = 999;  // the board's configuration line holds three digits
constexpr int kMaxDelayTara = 255;  // `delay tara`: three digits, the board takes up to 255
constexpr int kMaxRitfc = 99;       // `ritfc`: two digits in the machine parameters

// The form filled from the configuration and the magnet option. With no "/3 Passi"
// entries (a board of model 0 or 1) the option is not offered. A `tipoatt` other than 1
// or 2 keeps the choice shown before (`previous`).
InstallationForm fill(const MachineConfig& c, bool magnetOption, bool threePasses, int previous);

// The form taken into a copy of the configuration, every field checked first: the
// configuration and the magnet option, or the message naming the first wrong field. With
// the form as it was `shown`, a field left as shown keeps the stored value, unchecked and
// whole; without, every field counts as typed.
struct Taken {
  MachineConfig config;
  bool magnetOption = false;
};
std::variant<Taken, QString> take(const InstallationForm& f, const MachineConfig& base, bool magnetOption,
                                  const InstallationForm* shown = nullptr);

// The entries of a port list: none, then the ports present, plus every stored port whose
// device is missing, so the list always shows what is stored.
QList<int> portEntries(const QList<int>& present, const std::array<int, 3>& stored);

}  // namespace installation

// What the program-parameter dialog shows and the operator sets.
struct ProgramParametersForm {
  bool finePartita = false, archiviazione = false, stampaBolla = false, txRemoto = false, stpGrammi = false;
  bool grafici = false;  // the distribution page with the lot report
  bool archiviazioneEnabled = true;
  bool grams = true;  // `TotaliSmb1`: "grammi" or "Kilogrammi"
  int copies = 1;     // 1 to 9
  int autorefresh = 0;
  std::array<int, 4> limits{};  // qualities 2 to 5, 0 to 59
  QString direxp;
};

namespace programparameters {
ProgramParametersForm fill(const MachineConfig& c, bool resuming);
// The form into the configuration (not the auto-refresh value, which the spinner sets at
// once and the store never holds).
void take(const ProgramParametersForm& f, MachineConfig& c);
// The folder of a file chosen in "Sfoglia..", without a separator at the end.
QString folderOf(const QString& chosenFile);
}  // namespace programparameters
