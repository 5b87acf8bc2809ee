/*
 * Carries out the lot and producer menu commands over the shared archive, producer store and lot
 * editor. Each command fills a window, runs it modally through ModalUi and clears its saveAction
 * afterwards. The constructor wires the windows' callbacks to the editor, the lot data and the two
 * list models once. Save actions return false to keep a window open: they check typed text with
 * writable and the producer forms with codeIsWhole and named, then store and report any failure.
 * New lots and producers are announced under a number read beforehand, and the operator is told
 * when the store used another.
 */
#include "lots/lots.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QLineEdit>

#include "base/listwindow.h"
#include "base/modalui.h"
#include "base/text.h"
#include "config/sidefiles.h"
#include "lots/tlistabolla.h"
#include "lots/tnewbolla.h"
#include "lots/tricercabolle.h"
#include "programs/programs.h"

namespace {
QString tr(const char* s) { return QCoreApplication::translate("Lots", s); }
// The file whose presence allows the archive to be emptied while a lot is in progress.
constexpr const char* kLotsFile = "bolle.dat";

QString conversionError(const QString& value) { return QCoreApplication::translate("Lots", "'%1' non è un valore intero valido").arg(value); }

// A new lot or producer went under another number than the one its window announced.
void tellIfRenumbered(ModalUi& ui, const QString& text, int stored, int announced) {
  // %1 takes the stored number and %2 the announced one.
  if (stored != announced) ui.message(text.arg(stored).arg(announced), ModalUi::Icon::Information);
}
}  // namespace

// Each window's callbacks are wired only when its pointer is set.
Lots::Lots(TDataModule1& data, Programs& programs, const MachineConfig& config, ModalUi& ui, const QDir& workDir,
           const LotWindows& windows)
    : archive(data),
      producers(data),
      editor(record, model, programs, producers, config, ui),
      programs_(programs),
      ui_(ui),
      workDir_(workDir),
      windows_(windows) {
  editor.setProducerList(windows_.producerList);
  editor.setProgramList(windows_.programList);
  if (TNewBolla* w = windows_.editor) {
    w->bind(model);
    // Any change the editor makes to the model is redrawn in the window.
    editor.onChanged = [w] { w->showModel(); };
    w->onProgramChosen = [this](int index) { editor.programChosen(index); };
    w->onTotalLeft = [this] { editor.totalLeft(); };
    w->onCorrClicked = [this](bool ticked) { editor.corrClicked(ticked); };
    w->onChangeProducer = [this] { editor.changeProducer(); };
  }
  if (TModDati* w = windows_.data) {
    w->bind(lotData);
    // The lot data window only checks that its typed text fits the single-byte files before it is
    // accepted.
    w->saveAction = [this, w] { return writable(w->typedFields()); };
    // A producer picked here goes straight into lotData; Dati1Click restores it when the window is
    // cancelled.
    w->onChangeProducer = [this] {
      if (!windows_.producerList) return;
      if (const auto chosen = chooseProducer(producers, *windows_.producerList, ui_)) {
        lotData.descrizione = chosen->name;
        lotData.codice = chosen->code;
      }
    };
  }
  if (windows_.costs) windows_.costs->bind(costs);
  // Both list models report read failures through the same ModalUi call.
  const auto tellReadFailure = [this](const Failure& failure) { ui_.tell(failure); };
  lotList.onReadFailure = tellReadFailure;
  searchList.onReadFailure = tellReadFailure;
  if (TRicercaBolle* w = windows_.search) {
    w->onSearch = [this] { searchArchive(); };
    // The search window receives nothing when the numbers cannot be read; the operator has already
    // been told why.
    w->listedLots = [this]() -> std::optional<QList<int>> {
      Result<QList<int>> listed = searchList.lots();
      if (listed.failed()) {
        ui_.tell(listed.failure());
        return std::nullopt;
      }
      return std::move(*listed);
    };
    w->onOpen = [this](int n) { editLot(n); };
    w->onChangeProducer = [this, w] {
      if (!windows_.producerList) return;
      if (const auto chosen = chooseProducer(producers, *windows_.producerList, ui_)) {
        w->CodProd->setText(chosen->code);
        w->NomeProd->setText(chosen->name);
      }
    };
  }
}

void Lots::refreshPrograms() {
  if (const Status listed = programs_.RefreshProgramList(); !listed) ui_.tell(listed.failure());
}

// The next number is read only to announce it in the title, right-justified to five characters;
// the store may take another one.
void Lots::NuovaBollaClick() {
  refreshPrograms();
  const Result<int> next = archive.nextLotNumber();
  if (next.failed()) return ui_.tell(next.failure());
  editor.prepareNewLot();
  const QDateTime now = QDateTime::currentDateTime();
  model.date = now.date();
  // The lot's time keeps whole seconds, with the milliseconds dropped.
  model.time = QTime(now.time().hour(), now.time().minute(), now.time().second());
  TNewBolla& w = *windows_.editor;
  const int announced = *next;
  w.setWindowTitle(tr("Nuova Bolla N:") + QString::number(announced).rightJustified(5));
  // The action captures the announced number so the store can compare it with the one it used.
  w.saveAction = [this, &w, announced] {
    if (!writable(w.typedFields())) return false;
    const Result<int> stored = archive.storeLot(announced, editor.takeAll(), LotArchive::StoreMode::New);
    if (stored.failed()) {
      ui_.tell(stored.failure());
      return false;
    }
    tellIfRenumbered(ui_, tr("La bolla è stata registrata con il numero %1: il numero %2 è stato preso nel frattempo"),
                     *stored, announced);
    return true;
  };
  ui_.exec(w);
  // The same editor window also edits stored lots, so the action is cleared after each run.
  w.saveAction = {};
}

// The lot list is opened on every stored lot before the window is shown. A pick counts only when
// the window is accepted with a row chosen.
std::optional<int> Lots::pickLot(const std::function<void(TListaBolla&)>& prepare) {
  if (const Status opened = lotList.open(); !opened) {
    ui_.tell(opened.failure());
    return std::nullopt;
  }
  TListaBolla& list = *windows_.list;
  list.setModel(&lotList);
  list.clearChoice();
  if (prepare) prepare(list);
  const bool chosen = ui_.exec(list) == QDialog::Accepted && list.chosenIndex() >= 0;
  // The rows read go with the window.
  lotList.close();
  releaseRowLayout(list.ListaBox);
  if (!chosen) return std::nullopt;
  return list.chosenLot();
}

// Entries come with the producer code as their data, and that code is what the pick returns.
std::optional<QString> Lots::pickProducer() {
  TListaProduttori& list = *windows_.producerList;
  const Result<Producers::Listing> listing = producers.buildProducerList();
  if (listing.failed()) {
    ui_.tell(listing.failure());
    return std::nullopt;
  }
  list.restore();
  list.setEntries(listing->entries);
  list.clearChoice();
  if (ui_.exec(list) != QDialog::Accepted || list.chosenIndex() < 0) return std::nullopt;
  return list.chosenData().toString();
}

// The check runs on the trimmed text, but the message quotes the text as typed.
bool Lots::codeIsWhole(const TProduttori& w) {
  if (text::strictInt(w.Edit1->text().trimmed())) return true;
  ui_.message(conversionError(w.Edit1->text()), ModalUi::Icon::Error);
  return false;
}

bool Lots::named(const TProduttori& w) {
  // A producer is known by its name in every list and report: one without is refused, the
  // window stays open for it.
  if (!w.Edit2->text().trimmed().isEmpty()) return true;
  ui_.message(tr("Il produttore ha bisogno di un nome: scriverlo prima di salvare"), ModalUi::Icon::Error);
  return false;
}

bool Lots::writable(const QList<text::TypedField>& fields) {
  const std::optional<QString> refusal = text::refuseUnheld(fields);
  if (refusal) ui_.message(*refusal, ModalUi::Icon::Error);
  return !refusal;
}

void Lots::ModificaBollaClick() {
  refreshPrograms();
  if (const auto n = pickLot()) editLot(*n);
}

// openLotInEditor gives false when the lot is no longer stored, which is told as information
// rather than as a failure.
void Lots::editLot(int n) {
  refreshPrograms();
  const Result<bool> opened = editor.openLotInEditor(n, archive);
  if (opened.failed()) return ui_.tell(opened.failure());
  if (!*opened) {
    ui_.message(tr("La bolla %1 non è più in archivio").arg(n), ModalUi::Icon::Information);
    return;
  }
  TNewBolla& w = *windows_.editor;
  w.setWindowTitle(tr("Modifica Bolla N:") + QString::number(n).rightJustified(3));
  // Correction is off and the totals are enabled before the editor is refreshed, so the window
  // opens showing them.
  model.corr = false;
  model.totalsEnabled = true;
  editor.refreshLotEditor();
  w.saveAction = [this, &w, n] {
    if (!writable(w.typedFields())) return false;
    // An edit stores back under the same number n in edit mode.
    const Result<int> stored = archive.storeLot(n, editor.takeAll(), LotArchive::StoreMode::Edit);
    if (stored.failed()) ui_.tell(stored.failure());
    return stored.ok();
  };
  ui_.exec(w);
  w.saveAction = {};
}

void Lots::CancellaBollaClick() {
  if (const auto n = pickLot())
    if (const Status deleted = archive.deleteLot(*n); !deleted) ui_.tell(deleted.failure());
}

// Emptying is refused only when the lots file is absent from the working directory and a lot is in
// progress. The file's presence lifts the block.
void Lots::AzzeramentoBolleClick() {
  if (!QFile::exists(workDir_.filePath(QString::fromLatin1(kLotsFile))) && lotInProgress()) {
    ui_.message(tr("Cancellazione non possibile, Bolla precedente in corso."), ModalUi::Icon::Information);
    return;
  }
  if (ui_.message(tr("Cancellare archivio Bolle? non sarà possibile recuperarlo."), ModalUi::Icon::Information,
                  ModalUi::Buttons::YesNo) != ModalUi::Answer::Yes)
    return;
  if (const Status emptied = archive.emptyArchive(); !emptied)
    ui_.tell(emptied.failure());
  else
    ui_.message(tr("Archivio Bolle cancellato!"), ModalUi::Icon::Information);
}

// The program choices are refreshed and a first search is run so the window opens with results
// already listed.
void Lots::OpzioniArchivioClick() {
  TRicercaBolle& w = *windows_.search;
  refreshPrograms();
  QStringList codes, texts;
  for (const ProgramEntry& e : programs_.programList()) {
    codes << e.code;
    texts << e.text;
  }
  w.setPrograms(codes, texts);
  searchArchive();
  ui_.exec(w);
  // The rows read go with the window.
  searchList.close();
  releaseRowLayout(w.ListaBox);
}

void Lots::searchArchive() {
  TRicercaBolle& w = *windows_.search;
  const LotFilter filter = w.filter();
  // The date order is checked only when both dates are set.
  if (filter.from.isValid() && filter.to.isValid() && filter.from > filter.to) {
    ui_.message(tr("La data iniziale viene dopo quella finale"), ModalUi::Icon::Warning);
    return;
  }
  // A code with no stored producer shows a placeholder name, yet the search still runs on it.
  if (!filter.produttore.isEmpty()) {
    const Result<std::optional<QString>> name = producers.loadProducer(filter.produttore);
    if (name.failed()) return ui_.tell(name.failure());
    w.NomeProd->setText(name->value_or(tr("<nuovo produttore>")));
  } else {
    w.NomeProd->clear();
  }
  // The list is shown even after a failed opening, which leaves it empty.
  if (const Status opened = searchList.open(filter); !opened) ui_.tell(opened.failure());
  w.showLots(&searchList);
}

// The fields are saved before the window runs so a cancel can put back only these four, leaving
// the typed quantity.
bool Lots::Dati1Click() {
  TModDati& w = *windows_.data;
  const LotData before = lotData;
  if (ui_.exec(w) == QDialog::Accepted) return true;
  // A cancelled change of the producer, the note or the delivery note has no effect; the
  // lot quantity typed stays.
  lotData.codice = before.codice;
  lotData.descrizione = before.descrizione;
  lotData.note = before.note;
  lotData.numero = before.numero;
  w.showData();
  return false;
}

// The producer's name is looked up again rather than taken from the list, so the window shows what
// is stored now.
void Lots::ModificaProduttoreClick() {
  const std::optional<QString> chosen = pickProducer();
  if (!chosen) return;
  const QString code = *chosen;
  const Result<std::optional<QString>> name = producers.loadProducer(code);
  if (name.failed()) return ui_.tell(name.failure());
  if (*name) producerName_ = **name;
  TProduttori& w = *windows_.producer;
  w.Edit1->setText(code);
  w.Edit2->setText(producerName_);
  // The code is not changed by the edit: whatever number is typed, the producer keeps it.
  w.saveAction = [this, &w, code] {
    if (!codeIsWhole(w) || !named(w) || !writable(w.typedFields())) return false;
    producerName_ = w.Edit2->text();
    const Status stored = producers.storeProducer(code, producerName_);
    if (!stored) ui_.tell(stored.failure());
    return stored.ok();
  };
  ui_.exec(w);
  w.saveAction = {};
}

// The announced number is the first free one from a fresh list scan. The code field must hold a
// whole number, but newProducer picks the number actually used.
void Lots::NuovoProduttoreClick() {
  const Result<Producers::Listing> listing = producers.buildProducerList();
  if (listing.failed()) return ui_.tell(listing.failure());
  const int announced = listing->next;
  TProduttori& w = *windows_.producer;
  w.Edit1->setText(QString::number(announced));
  w.Edit2->clear();
  w.saveAction = [this, &w, announced] {
    if (!codeIsWhole(w) || !named(w) || !writable(w.typedFields())) return false;
    producerName_ = w.Edit2->text();
    const Result<int> stored = producers.newProducer(producerName_);
    if (stored.failed()) {
      ui_.tell(stored.failure());
      return false;
    }
    tellIfRenumbered(ui_,
                     tr("Il produttore è stato registrato con il numero %1: il numero %2 è stato preso nel frattempo"),
                     *stored, announced);
    return true;
  };
  ui_.exec(w);
  w.saveAction = {};
}

void Lots::CancellaProduttoreClick() {
  if (const auto code = pickProducer())
    if (const Status deleted = producers.deleteProducer(*code); !deleted) ui_.tell(deleted.failure());
}

// The costs file is read into the model, and the costs taken from it go to onCostsTaken when it is
// set.
void Lots::loadCosts() {
  crew::fromFile(costs, sidefiles::loadCosts(workDir_));
  if (onCostsTaken) onCostsTaken(crew::take(costs));
}

// The model is converted to the file's form before saving; a conversion error or a write error
// keeps the window open.
bool Lots::CostiClick() {
  TImpCosti& w = *windows_.costs;
  w.saveAction = [this] {
    sidefiles::Costs file;
    if (const auto error = crew::toFile(costs, &file)) {
      ui_.message(*error, ModalUi::Icon::Error);
      return false;
    }
    if (const auto error = sidefiles::saveCosts(workDir_, file)) {
      ui_.message(*error, ModalUi::Icon::Error);
      return false;
    }
    return true;
  };
  const bool saved = ui_.exec(w) == QDialog::Accepted;
  w.saveAction = {};
  // The costs are handed on only after an accepted window, whose action has already written the
  // file.
  if (saved && onCostsTaken) onCostsTaken(crew::take(costs));
  return saved;
}

void Lots::loadCompanyHeader() { companyHeader = sidefiles::loadCompanyHeader(workDir_); }

bool Lots::AziendaClick() {
  TImpAzienda& w = *windows_.company;
  w.setLines(companyHeader);
  w.saveAction = [this, &w] {
    if (const auto error = sidefiles::saveCompanyHeader(workDir_, w.lines())) {
      ui_.message(*error, ModalUi::Icon::Error);
      return false;
    }
    return true;
  };
  const bool saved = ui_.exec(w) == QDialog::Accepted;
  w.saveAction = {};
  // The header is reloaded from the file after a save, so companyHeader holds what was written.
  if (saved) loadCompanyHeader();
  return saved;
}
