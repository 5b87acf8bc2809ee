/*
 * Converts between the stored MachineConfig and the two set-up forms. installation::fill turns
 * stored numbers into right-aligned texts and list indices, and installation::take reads a form
 * back into a copy of the base configuration. take checks each typed number through Numbers in a
 * fixed order, so its message names the first wrong field in that order. portEntries builds the
 * port list entries. The programparameters functions map the 0/1 integer flags to booleans and
 * back, and folderOf reduces a chosen file to its folder.
 */
#include "setup/installationrules.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <algorithm>
#include <optional>

#include "base/text.h"

namespace {

// Right-aligned in the field's width; a value wider than the field is shown whole.
QString right(int value, int width) { return QString::number(value).rightJustified(width); }

// Reads the form's number fields, remembering the first one that is wrong. A field the
// installer left as it was shown keeps the stored value whole, also one beyond the field's
// range (an installer's value, or one the board's reset wrote): a save never changes what
// was not touched.
struct Numbers {
  const InstallationForm* shown = nullptr;
  QString error;
  // The raw text is compared, untrimmed, so even an added space counts as typed and is checked.
  // Once an error is recorded, later fields return 0 unchecked and the message stays on the first.
  // Example: " 7" with range 0 to 99 gives 7, and "100" sets the message naming the field and "0 a
  // 99".
  int get(const QString& typed, const QString& shownText, int stored, const QString& field, int low, int high) {
    if (shown && typed == shownText) return stored;
    if (!error.isEmpty()) return 0;
    const QString t = typed.trimmed();
    bool digits = !t.isEmpty();
    // isDigit alone also accepts non-Latin digits; the code-point test keeps only ASCII 0 to 9, so
    // a sign ("-1", "+5") or a decimal point is rejected here.
    for (QChar ch : t) digits = digits && ch.isDigit() && ch.unicode() < 128;
    // Text that is not all digits, or that strictInt cannot read, is reported like a value out of
    // range.
    const auto v = digits ? text::strictInt(t) : std::nullopt;
    if (!v || *v < low || *v > high) {
      error = QCoreApplication::translate("TInstallazione", "%1: scrivere un numero da %2 a %3 (ora \"%4\")")
                  .arg(field)
                  .arg(low)
                  .arg(high)
                  .arg(typed.trimmed());
      return 0;
    }
    return *v;
  }
};

}  // namespace

namespace installation {

// Strings are right-aligned to the widths the dialog's fields use. Example: tipoatt 2 with the
// option and a board offering "/3 Passi" gives choice 3; the same with threePasses false gives 1,
// so the option is hidden.
InstallationForm fill(const MachineConfig& c, bool magnetOption, bool threePasses, int previous) {
  InstallationForm f;
  f.ports = {c.porta_com, c.porta_aux, c.porta_scarti};
  f.lines = std::clamp(c.numlinee, 1, 4);
  f.exits = std::clamp(c.numuscite, 1, 30);
  // Example: 12 cups gives "  12"; a value of 12345 is shown as "12345", not cut.
  f.numTazze = right(c.numtazze, 4);
  const bool option = magnetOption && threePasses;
  if (c.tipoatt == 1) f.magnetChoice = option ? 2 : 0;
  else if (c.tipoatt == 2) f.magnetChoice = option ? 3 : 1;
  else f.magnetChoice = previous;
  f.faseZero = right(c.zeroencoder, 2);
  f.apertura = right(c.apermagn, 2);
  for (int n = 0; n < 4; ++n) {
    f.ini[n] = right(c.inenc[n], 2);
    f.fin[n] = right(c.fienc[n], 2);
    f.kappa[n] = right(c.kpeso[n], 4);
    // Counts and qualities are clamped only for display; the stored values are not changed here.
    f.quality[n] = std::clamp(c.qualitaL[n], 0, 4);
  }
  f.ritfc = QString::number(c.ritfc);
  for (int n = 0; n < 30; ++n) f.dist[n] = right(c.uscita[n], 2);
  f.rotRight = c.rotdirectionRight;
  f.rittara = QString::number(c.delay_tara);
  f.distfc = right(c.distanza_fc, 3);
  f.pgest = right(c.point_gest, 2);
  f.durataMagn = right(c.durata_magneti, 2);
  f.tareIndex = c.tareIndex();
  return f;
}

// Taken starts as a copy of base, so any field not assigned below keeps its stored value.
std::variant<Taken, QString> take(const InstallationForm& f, const MachineConfig& base, bool magnetOption,
                                  const InstallationForm* shown) {
  Numbers n;
  n.shown = shown;
  // Shown as the form had it when it opened: the stored value stays as it is.
  const InstallationForm& was = shown ? *shown : f;
  const auto same = [shown](const auto& typed, const auto& before) { return shown && typed == before; };
  Taken t{base, magnetOption};
  MachineConfig& c = t.config;
  c.ritfc = n.get(f.ritfc, was.ritfc, base.ritfc, QCoreApplication::translate("TInstallazione", "ritardo FC"), 0, kMaxRitfc);
  for (int l = 0; l < 4; ++l)
    if (!same(f.quality[l], was.quality[l])) c.qualitaL[l] = std::clamp(f.quality[l], 0, 4);
  c.durata_magneti = n.get(f.durataMagn, was.durataMagn, base.durata_magneti, QCoreApplication::translate("TInstallazione", "Durata Att."), 0, 99);
  // An index outside 0 to 7 is ignored without a message and keeps the stored tare.
  if (f.tareIndex >= 0 && f.tareIndex <= 7 && !same(f.tareIndex, was.tareIndex)) c.setTareIndex(f.tareIndex);
  c.delay_tara = n.get(f.rittara, was.rittara, base.delay_tara, QCoreApplication::translate("TInstallazione", "Rit. Tara"), 0, kMaxDelayTara);
  c.distanza_fc = n.get(f.distfc, was.distfc, base.distanza_fc, QCoreApplication::translate("TInstallazione", "Dist. FC"), 0, 999);
  c.point_gest = n.get(f.pgest, was.pgest, base.point_gest, QCoreApplication::translate("TInstallazione", "Durata FC"), 0, 99);
  if (!same(f.rotRight, was.rotRight)) c.rotdirectionRight = f.rotRight;
  // All 30 exit distances are checked, whatever number of exits the form sets.
  for (int u = 0; u < 30; ++u)
    c.uscita[u] = n.get(f.dist[u], was.dist[u], base.uscita[u], QCoreApplication::translate("TInstallazione", "Distanza Uscite, Us. %1").arg(u + 1), 0, 99);
  c.apermagn = n.get(f.apertura, was.apertura, base.apermagn, QCoreApplication::translate("TInstallazione", "Apertura Magneti"), 0, 99);
  c.zeroencoder = n.get(f.faseZero, was.faseZero, base.zeroencoder, QCoreApplication::translate("TInstallazione", "Fase Zero Encoder"), 0, 99);
  for (int l = 0; l < 4; ++l) {
    c.inenc[l] = n.get(f.ini[l], was.ini[l], base.inenc[l], QCoreApplication::translate("TInstallazione", "Lettura I, Linea %1").arg(l + 1), 0, 99);
    c.fienc[l] = n.get(f.fin[l], was.fin[l], base.fienc[l], QCoreApplication::translate("TInstallazione", "Lettura F, Linea %1").arg(l + 1), 0, 99);
    // Only the lines the machine has, and only a window the installer changed: an unused
    // line may keep any window.
    const bool windowTouched = !same(f.ini[l], was.ini[l]) || !same(f.fin[l], was.fin[l]);
    if (n.error.isEmpty() && windowTouched && l < f.lines && c.inenc[l] >= c.fienc[l])
      n.error = QCoreApplication::translate("TInstallazione", "Lettura I/F, Linea %1: l'inizio (%2) deve venire prima della fine (%3)")
                    .arg(l + 1)
                    .arg(c.inenc[l])
                    .arg(c.fienc[l]);
    // K-peso must be at least 1, unlike the other numbers, which may be 0.
    c.kpeso[l] = n.get(f.kappa[l], was.kappa[l], base.kpeso[l], QCoreApplication::translate("TInstallazione", "K-peso, Linea %1").arg(l + 1), 1, 9999);
  }
  if (!same(f.lines, was.lines)) c.numlinee = std::clamp(f.lines, 1, 4);
  if (!same(f.exits, was.exits)) c.numuscite = std::clamp(f.exits, 1, 30);
  c.numtazze = n.get(f.numTazze, was.numTazze, base.numtazze, QCoreApplication::translate("TInstallazione", "Numero Tazze/L."), 1, kMaxCups);
  // A magnet type never chosen (`tipoatt` 0, before the first installation) stays so until
  // the installer chooses one.
  if (!same(f.magnetChoice, was.magnetChoice)) switch (f.magnetChoice) {
      case 0: c.tipoatt = 1; t.magnetOption = false; break;
      case 1: c.tipoatt = 2; t.magnetOption = false; break;
      case 2: c.tipoatt = 1; t.magnetOption = true; break;
      case 3: c.tipoatt = 2; t.magnetOption = true; break;
      default: break;
    }
  // Ports come from the entries' numbers: 0 is none.
  const auto port = [](int p) { return p > 0 && p <= 99 ? p : 0; };
  if (!same(f.ports[InstallationForm::Board], was.ports[InstallationForm::Board]))
    c.porta_com = port(f.ports[InstallationForm::Board]);
  if (!same(f.ports[InstallationForm::Barcode], was.ports[InstallationForm::Barcode]))
    c.porta_aux = port(f.ports[InstallationForm::Barcode]);
  if (!same(f.ports[InstallationForm::Reject], was.ports[InstallationForm::Reject]))
    c.porta_scarti = port(f.ports[InstallationForm::Reject]);
  // On an error the copy built so far is dropped; base is never modified.
  if (!n.error.isEmpty()) return n.error;
  return t;
}

// Example: present {3, 1} and stored {5, 0, 3} give {1, 3, 5} after sorting, then {0, 1, 3, 5}. A
// 0 among the present ports is removed so "none" appears once, first.
QList<int> portEntries(const QList<int>& present, const std::array<int, 3>& stored) {
  QList<int> ports = present;
  for (int p : stored)
    if (p > 0 && p <= 99 && !ports.contains(p)) ports << p;
  std::sort(ports.begin(), ports.end());
  ports.removeAll(0);
  ports.prepend(0);
  return ports;
}

}  // namespace installation

namespace programparameters {

// A flag reads as on only when stored exactly as 1; any other value shows unchecked. When
// resuming, the archiving box is disabled.
ProgramParametersForm fill(const MachineConfig& c, bool resuming) {
  ProgramParametersForm f;
  f.finePartita = c.fine_part_auto == 1;
  f.archiviazione = c.archiviazione == 1;
  f.stampaBolla = c.stampa == 1;
  f.txRemoto = c.txremoto == 1;
  f.stpGrammi = c.stampagrammi == 1;
  f.grafici = c.stampa_grafici == 1;
  f.archiviazioneEnabled = !resuming;
  f.grams = c.totaligrammi == 1;
  f.copies = std::clamp(c.ncopie, 1, 9);
  f.autorefresh = std::clamp(c.autorefresh, 0, 59);
  for (int q = 0; q < 4; ++q) f.limits[q] = std::clamp(c.limpercq[q], 0, 59);
  f.direxp = c.direxp;
  return f;
}

// Limits and the export folder are copied as given, unclamped; only the copy count is clamped to 1
// to 9.
void take(const ProgramParametersForm& f, MachineConfig& c) {
  c.direxp = f.direxp;
  c.ncopie = std::clamp(f.copies, 1, 9);
  c.fine_part_auto = f.finePartita ? 1 : 0;
  c.archiviazione = f.archiviazione ? 1 : 0;
  c.stampa = f.stampaBolla ? 1 : 0;
  c.txremoto = f.txRemoto ? 1 : 0;
  c.stampagrammi = f.stpGrammi ? 1 : 0;
  c.stampa_grafici = f.grafici ? 1 : 0;
  c.totaligrammi = f.grams ? 1 : 0;
  c.limpercq = f.limits;
}

// Trailing slashes or backslashes are removed while more than one character remains, so a bare "/"
// stays as it is.
QString folderOf(const QString& chosenFile) {
  // The folder as this machine names it: a path without a drive letter is read as one.
  QString folder = QFileInfo(chosenFile).path();
  while (folder.size() > 1 && (folder.endsWith(QLatin1Char('/')) || folder.endsWith(QLatin1Char('\\')))) folder.chop(1);
  return folder;
}

}  // namespace programparameters
