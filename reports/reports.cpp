/*
 * Gathers each report's sheet from the archive tables, the program buffer, the producer list or a
 * machine configuration, builds its page and hands it to `ReportOutput::print` with a PDF name,
 * the preview flag and a copy count. The click handlers run a chooser dialog through `ModalUi`,
 * then call a sheet builder. Each builder reads columns through the small helpers below and fills
 * names and ranges with `programInto`. An archive failure goes through `told`, which tells the
 * operator and ends the sheet as nothing. `programInto` overwrites `programs_.buffer`, and
 * `printLotInProgress` writes `lots_.record`, so both are shared with other users of those
 * objects.
 */
#include "reports/reports.h"

#include <QCoreApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPrinter>

#include "base/modalui.h"
#include "base/text.h"
#include "config/machineconfig.h"
#include "db/databaseacc.h"
#include "lots/lots.h"
#include "lots/tlistabolla.h"
#include "programs/programs.h"

namespace {
// Every text of these reports is looked up in the "Reports" translation context.
QString tr(const char* s) { return QCoreApplication::translate("Reports", s); }

// The program a lot names: its number padded with "0" to two characters ("5" is 05).
QString programOfLot(const QString& programma) {
  // A strict integer goes through `program::code`; any other text is only left-padded, so "A"
  // becomes "0A", and text of two or more characters stays as it is, because `rightJustified` does
  // not truncate here.
  const QString t = programma.trimmed();
  if (const auto n = text::strictInt(t)) return program::code(*n);
  return t.rightJustified(2, QLatin1Char('0'));
}

// The column as a plain integer with no field formatting: a stored 1234 prints "1234". `shown`
// gives the field's own display text instead, `mask` puts the float through the "###.##" mask, and
// `cq` builds per-cell column names, so cq("tot", 3, 2) is "tot3q2".
QString whole(TTable& t, const QString& column) { return QString::number(t.FieldByName(column).AsLargeInt()); }
QString shown(TTable& t, const QString& column) { return t.FieldByName(column).DisplayText(); }
QString mask(TTable& t, const QString& column) { return report::masked(t.FieldByName(column).AsFloat(), QStringLiteral("###.##")); }
QString cq(const char* prefix, int c, int q) { return QStringLiteral("%1%2q%3").arg(QLatin1String(prefix)).arg(c).arg(q); }
}  // namespace

TPeriodoStampa::TPeriodoStampa(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("PeriodoStampa"));
  setWindowTitle(tr("Periodo"));
  auto* form = new QFormLayout(this);
  const QDate today = QDate::currentDate();
  // The period opens from the first of January of the current year up to today.
  DataDa = new QDateEdit(QDate(today.year(), 1, 1), this);
  DataDa->setObjectName(QStringLiteral("DataDa"));
  DataA = new QDateEdit(today, this);
  DataA->setObjectName(QStringLiteral("DataA"));
  // Both editors get the calendar popup and the application's short date format.
  for (QDateEdit* d : {DataDa, DataA}) {
    d->setCalendarPopup(true);
    d->setDisplayFormat(text::shortDateFormat());
  }
  form->addRow(tr("Dal"), DataDa);
  form->addRow(tr("Al"), DataA);
  // OK accepts and Cancel rejects; the dates are read only after an accepted `exec`.
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  form->addRow(buttons);
}

Reports::Reports(TDataModule1& data, Programs& programs, Lots& lots, const MachineConfig& config, ModalUi& ui,
                 const QDir& workDir, const Windows& windows)
    : data_(data), programs_(programs), lots_(lots), config_(config), ui_(ui), windows_(windows), output_(ui, workDir) {}

QString Reports::now() const {
  const QDateTime t = QDateTime::currentDateTime();
  // The print date: the short date, a space, then the long time.
  return text::formatShortDate(t.date()) + QLatin1Char(' ') + text::formatLongTime(t.time());
}

Result<bool> Reports::programInto(const QString& code, std::array<QString, LotSheet::kCells>& names,
                                  std::array<QString, LotSheet::kCells>& ranges, QString* description) {
  // A failure or a missing program is returned unchanged, so callers can tell an archive error
  // from a program that is not there. On success `programs_.buffer` holds the loaded program.
  const Result<bool> loaded = programs_.LoadProgram(code);
  if (!loaded.ok() || !*loaded) return loaded;
  const ProgramBuffer& p = programs_.buffer;
  for (int q = 1; q <= machine::kQualities; ++q)
    for (int c = 1; c <= machine::kClasses; ++c) {
      names[LotSheet::cell(c, q)] = p.name(c, q);
      // A class's range runs from its own boundary to the next class's boundary in the same
      // quality, so the last class also reads boundary kClasses+1, scaled by `xmoltiply`.
      ranges[LotSheet::cell(c, q)] = report::weightRange(p.boundary(c, q), p.boundary(c + 1, q), config_.xmoltiply);
    }
  *description = p.description;
  return true;
}

// Returning `std::nullopt_t` lets any builder end with `return told(...)` whatever optional type
// it returns.
std::nullopt_t Reports::told(const Failure& failure) {
  ui_.tell(failure);
  return std::nullopt;
}

std::optional<LotSheet> Reports::storedLotSheet(int n, bool projected) {
  TTable& t = data_.Table3;
  // Table3 holds the stored lots and is searched by the lot number `n`.
  if (Status o = t.Open(); !o) return told(o.failure());
  const Result<bool> found = t.FindKey(n);
  if (found.failed()) return told(found.failure());
  if (!*found) {
    ui_.message(tr("La bolla %1 non è più in archivio").arg(n), ModalUi::Icon::Information);
    return std::nullopt;
  }
  LotSheet s;
  s.num = QString::number(n);
  s.bolla = t.FieldByName(QStringLiteral("bolla")).AsString();
  s.programCode = t.FieldByName(QStringLiteral("programma")).AsString().trimmed();
  s.producerCode = t.FieldByName(QStringLiteral("produttore")).AsString().trimmed();
  s.note = t.FieldByName(QStringLiteral("note")).AsString();
  // A lot without a quantity always prints its sample.
  projected = projected && t.FieldByName(QStringLiteral("totpartita")).AsLargeInt() >= 1;
  // Projected lots use the stp_totpart layout and the plain sample uses QuickRep1. With "Partita"
  // ticked but a totpartita of 0, the lot still gets QuickRep1.
  s.layout = projected ? LotSheet::Layout::stp_totpart : LotSheet::Layout::QuickRep1;
  for (int q = 1; q <= machine::kQualities; ++q) {
    for (int c = 1; c <= machine::kClasses; ++c) {
      // Projected cells show the "ttot" columns as the field displays them, and the sample shows
      // "tot" as whole numbers. `grams` always comes from "tot", whichever is shown.
      s.totals[LotSheet::cell(c, q)] = projected ? shown(t, cq("ttot", c, q)) : whole(t, cq("tot", c, q));
      s.percents[LotSheet::cell(c, q)] = shown(t, cq("perc", c, q));
      s.grams[LotSheet::cell(c, q)] = t.FieldByName(cq("tot", c, q)).AsLargeInt();
    }
    s.qualityTotals[q - 1] =
        projected ? shown(t, QStringLiteral("ttotq%1").arg(q)) : whole(t, QStringLiteral("totaleq%1").arg(q));
    // The first quality's percentage column is named "Percq1" and the others "percqN".
    s.qualityPercents[q - 1] = mask(t, q == 1 ? QStringLiteral("Percq1") : QStringLiteral("percq%1").arg(q));
  }
  // Slot 4 is filled apart from the loop, from the q5 columns.
  s.qualityTotals[4] = projected ? shown(t, QStringLiteral("ttotq5")) : whole(t, QStringLiteral("totq5"));
  s.qualityGrams[4] = t.FieldByName(QStringLiteral("totq5")).AsLargeInt();
  s.qualityPercents[4] = mask(t, QStringLiteral("percq5"));
  s.grandTotal = whole(t, QStringLiteral("totale_gen"));
  s.lotQuantity = shown(t, QStringLiteral("totpartita"));
  // Without its program the lot is not printed: the operator gets a message naming both the
  // program and the lot.
  const QString code = programOfLot(s.programCode);
  const Result<bool> program = programInto(code, s.names, s.ranges, &s.programDescription);
  if (!program.ok()) return told(program.failure());
  if (!*program) {
    ui_.message(tr("Il programma %1 della bolla %2 non è in archivio: la bolla non può essere stampata").arg(code).arg(n),
                ModalUi::Icon::Information);
    return std::nullopt;
  }
  const Result<std::optional<QString>> producer = lots_.producers.loadProducer(s.producerCode);
  if (producer.failed()) return told(producer.failure());
  // A producer missing from the archive is not an error: the name is left empty.
  s.producerName = producer->value_or(QString());
  s.company = lots_.companyHeader;
  s.printDate = now();
  return s;
}

std::optional<LotSheet> Reports::lotInProgressSheet(int currentProgram, const LotData& d, const QString& production,
                                                    const QString& cost) {
  LotSheet s;
  s.layout = LotSheet::Layout::QuickRep_temp;
  const QString code = program::code(currentProgram);
  // A number outside 1..99 counts as a missing program without touching the archive, so the 9999
  // or 999 the run state may hold gives "errore programma in stampa".
  const Result<bool> program = currentProgram < 1 || currentProgram > 99
                                   ? Result<bool>(false)
                                   : programInto(code, s.names, s.ranges, &s.programDescription);
  if (!program.ok()) return told(program.failure());
  if (!*program) {
    ui_.message(tr("errore programma in stampa"), ModalUi::Icon::Information);
    return std::nullopt;
  }
  s.programCode = code;
  TTable& t = data_.Table5;
  if (Status o = t.Open(); !o) return told(o.failure());
  // Table5 holds the running totals of the lot in progress, and only its first row is read; an
  // empty table means there is nothing to print. Its totals use "totqN" and "totgen" instead of
  // Table3's "totaleqN" and "totale_gen".
  const Result<bool> first = t.First();
  if (first.failed()) return told(first.failure());
  if (!*first) {
    ui_.message(tr("Non ci sono totali della bolla in corso da stampare"), ModalUi::Icon::Information);
    return std::nullopt;
  }
  for (int q = 1; q <= machine::kQualities; ++q) {
    for (int c = 1; c <= machine::kClasses; ++c) {
      s.totals[LotSheet::cell(c, q)] = whole(t, cq("tot", c, q));
      s.percents[LotSheet::cell(c, q)] = shown(t, cq("perc", c, q));
      s.grams[LotSheet::cell(c, q)] = t.FieldByName(cq("tot", c, q)).AsLargeInt();
    }
    s.qualityTotals[q - 1] = whole(t, QStringLiteral("totq%1").arg(q));
    s.qualityPercents[q - 1] = mask(t, QStringLiteral("percq%1").arg(q));
  }
  s.qualityTotals[4] = whole(t, QStringLiteral("totq5"));
  s.qualityGrams[4] = t.FieldByName(QStringLiteral("totq5")).AsLargeInt();
  s.qualityPercents[4] = mask(t, QStringLiteral("percq5"));
  s.grandTotal = whole(t, QStringLiteral("totgen"));
  // The header comes from the lot data in memory, not from the archive.
  s.producerCode = d.codice;
  s.producerName = d.descrizione;
  s.note = d.note;
  s.bolla = d.numero;
  s.production = production;
  s.cost = cost;
  s.company = lots_.companyHeader;
  s.printDate = now();
  return s;
}

std::optional<ProgramSheet> Reports::programSheet(const QString& code) {
  ProgramSheet s;
  const Result<bool> program = programInto(code, s.names, s.ranges, &s.description);
  if (!program.ok()) return told(program.failure());
  if (!*program) {
    ui_.message(Programs::notInArchiveMessage(code), ModalUi::Icon::Information);
    return std::nullopt;
  }
  s.code = code;
  s.company = lots_.companyHeader;
  s.printDate = now();
  return s;
}

std::optional<ProducerStatement> Reports::producerStatement(const QString& code, const QDate& from, const QDate& to) {
  ProducerStatement s;
  s.producerCode = code;
  const Result<std::optional<QString>> producer = lots_.producers.loadProducer(code);
  if (producer.failed()) return told(producer.failure());
  s.producerName = producer->value_or(QString());
  s.from = text::formatShortDate(from);
  s.to = text::formatShortDate(to);
  // The unit is "gr" only when `totaligrammi` is 1; any other value gives "Kg".
  s.unit = config_.totaligrammi == 1 ? QStringLiteral("gr") : QStringLiteral("Kg");
  s.company = lots_.companyHeader;
  s.printDate = now();
  // The column order fixes the indexes read below: 0 data, 1 bolla, 2 programma, 3 totq5, then tot
  // c q with q outer and c inner. So tot1q1 is column 4, and with kClasses classes, totcqq is
  // column 4 + (q-1)*kClasses + (c-1).
  QStringList columns = {QStringLiteral("data"), QStringLiteral("bolla"), QStringLiteral("programma"),
                         QStringLiteral("totq5")};
  for (int q = 1; q <= machine::kQualities; ++q)
    for (int c = 1; c <= machine::kClasses; ++c) columns << cq("tot", c, q);
  const QString sql = QStringLiteral("SELECT %1 FROM bolle WHERE produttore = ? AND data >= ? AND data <= ? ORDER BY data, num")
                          .arg(columns.join(QLatin1Char(',')));
  // The upper bound is the last millisecond of `to`, so lots stored at any hour of that day are
  // included.
  const QVariantList binds = {code, TDatabase::dateTimeText(QDateTime(from, QTime(0, 0))),
                              TDatabase::dateTimeText(QDateTime(to, QTime(23, 59, 59, 999)))};
  QDate date;
  QTime time;
  const Result<bool> read = data_.Database1.scan(QStringLiteral("bolle"), sql, binds, [&](const TDatabase::Row& row) {
    ProducerStatement::Line l;
    // A date that does not parse leaves that line's date empty; `date` and `time` are reused by
    // every row.
    l.date = row.dateTime(0, &date, &time) ? text::formatShortDate(date) : QString();
    l.bolla = row.text(1);
    l.programma = row.text(2).trimmed();
    l.qualities[4] = row.integer(3);
    for (int q = 0; q < machine::kQualities; ++q)
      for (int c = 0; c < machine::kClasses; ++c) l.qualities[q] += row.integer(4 + q * machine::kClasses + c);
    // The line total adds all qualities, including the q5 slot.
    for (qint64 v : l.qualities) l.total += v;
    s.lines.append(l);
  });
  // No rows is not a failure: the caller checks for an empty statement.
  if (read.failed()) return told(read.failure());
  return s;
}

// Reads only the configuration it is given, so an installation not yet saved prints as entered.
InstallationSheet Reports::installationSheet(const MachineConfig& c) const {
  // A port by its number: the list of ports present may skip numbers, so its position
  // says nothing about the port.
  const auto port = [](int n) { return n >= 1 && n <= 99 ? QStringLiteral("COM%1").arg(n) : tr("non abilitata"); };
  InstallationSheet s;
  s.company = lots_.companyHeader;
  s.printDate = now();
  s.lines = QString::number(c.numlinee);
  s.cups = QString::number(c.numtazze);
  s.tareDelay = QString::number(c.delay_tara);
  // The tare the machine takes, named as the installation dialog names it (the magnets'
  // activation type, tipoatt, is another setting).
  switch (c.tare()) {
    case MachineConfig::Tare::PerLine: s.tareType = tr("TARA/LINEA"); break;
    case MachineConfig::Tare::PerCup: s.tareType = tr("TARA/TAZZA"); break;
    case MachineConfig::Tare::Incremental: s.tareType = tr("TARA INC.(%1gr)").arg(c.lev_dtara); break;
  }
  s.encoderDirection = c.rotdirectionRight ? tr("destra") : tr("sinistra");
  s.encoderZero = QString::number(c.zeroencoder);
  // The end of the sample: the distance and the time the installer set, never a 0 that
  // nobody filled in.
  s.endDistance = QString::number(c.distanza_fc);
  s.endDuration = QString::number(c.point_gest);
  for (int l = 0; l < machine::kWeighingLines; ++l) {
    s.startPoint[l] = QString::number(c.inenc[l]);
    s.endPoint[l] = QString::number(c.fienc[l]);
    s.kappa[l] = QString::number(c.kpeso[l]);
    // `qualitaL` counts from 0, so a stored 0 prints as quality 1.
    s.quality[l] = QString::number(c.qualitaL[l] + 1);
  }
  s.boardPort = port(c.porta_com);
  s.barcodePort = port(c.porta_aux);
  s.rejectPort = port(c.porta_scarti);
  return s;
}

void Reports::StampaBollaClick() {
  // A program list that cannot be refreshed is told, but the lot can still be chosen and printed.
  if (const Status listed = programs_.RefreshProgramList(); !listed) ui_.tell(listed.failure());
  const QCheckBox* partita = nullptr;
  QCheckBox* grafici = nullptr;
  const std::optional<int> n = lots_.pickLot([this, &partita, &grafici](TListaBolla& list) {
    // "Partita" starts unticked each time the list opens.
    list.Partita->setChecked(false);
    partita = list.Partita;
    // Only the print offers the distribution page, ticked as the program parameters say.
    grafici = list.Grafici;
    grafici->setChecked(config_.stampa_grafici == 1);
    grafici->setVisible(true);
  });
  // The distribution box is hidden again whether the operator chose a lot or cancelled.
  if (grafici) grafici->setVisible(false);
  if (!n) return;
  const bool projected = partita->isChecked();
  // The lot model's `corr` follows the choice before the print.
  lots_.model.corr = projected;
  printStoredLot(*n, projected, grafici && grafici->isChecked());
}

void Reports::printStoredLot(int n, bool projected, bool distribution) {
  if (auto sheet = storedLotSheet(n, projected)) {
    sheet->distribution = distribution;
    // The copy count comes from the configuration's `ncopie`, and the PDF is named after the lot,
    // as in "bolla12.pdf".
    output_.print(printboll::document(*sheet), {QStringLiteral("bolla%1.pdf").arg(n), preview(), config_.ncopie});
  }
}

void Reports::printLotInProgress(int currentProgram, const QString& production, const QString& cost) {
  // The lot record takes the lot in progress, as the end of lot will store it.
  LotRecord& r = lots_.record;
  const LotData& d = lots_.lotData;
  // The record pads the program with spaces, so 5 becomes " 5", unlike the zero padding of
  // `programOfLot`. The record is filled even when the sheet below cannot be gathered.
  r.programma = QString::number(currentProgram).rightJustified(2);
  r.produttore = d.codice;
  r.producerName = d.descrizione;
  r.note = d.note;
  r.bolla = d.numero;
  if (auto sheet = lotInProgressSheet(currentProgram, d, production, cost)) {
    sheet->distribution = config_.stampa_grafici == 1;
    output_.print(printboll::document(*sheet), {QStringLiteral("bolla_in_corso.pdf"), preview(), config_.ncopie});
  }
}

void Reports::StampaProgrammaClick() {
  if (const Status listed = programs_.RefreshProgramList(); !listed) ui_.tell(listed.failure());
  TListaProgrammi& list = *windows_.programList;
  // The shared program list is borrowed with this print's title and heading. It is restored before
  // any return, and only after the chosen code has been read.
  list.borrow(tr(" Stampa Programma "), tr("Numero  Programmi"), list.Label2->text());
  list.clearChoice();
  const bool chosen = ui_.exec(list) == QDialog::Accepted && list.chosenIndex() >= 0;
  const QString code = list.chosenCode();
  list.restore();
  if (!chosen) return;
  const auto sheet = programSheet(code);
  if (!sheet) return;
  // The printer is asked only once the sheet exists, and cancelling the dialog prints nothing.
  const std::unique_ptr<QPrinter> printer = output_.askPrinter(tr(" Stampa Programma "));
  if (!printer) return;
  output_.print(printprog::document(*sheet),
                {QStringLiteral("programma%1.pdf").arg(code.trimmed()), preview(), 1, printer.get()});
}

void Reports::StampaProduttoreClick() {
  TListaProduttori& list = *windows_.producerList;
  const Result<Producers::Listing> listing = lots_.producers.buildProducerList();
  if (listing.failed()) return ui_.tell(listing.failure());
  list.restore();
  list.setEntries(listing->entries);
  list.clearChoice();
  if (ui_.exec(list) != QDialog::Accepted || list.chosenIndex() < 0) return;
  const QString code = list.chosenData().toString();
  TPeriodoStampa& period = *windows_.period;
  if (ui_.exec(period) != QDialog::Accepted) return;
  QDate from = period.DataDa->date(), to = period.DataA->date();
  // Reversed dates are swapped, so a "Dal" later than "Al" still gives the period between them.
  if (from > to) std::swap(from, to);
  const auto statement = producerStatement(code, from, to);
  if (!statement) return;
  // A producer with no lots in the period gets a message instead of an empty page.
  if (statement->lines.isEmpty()) {
    ui_.message(tr("Il produttore %1 non ha bolle dal %2 al %3").arg(code, statement->from, statement->to),
                ModalUi::Icon::Information);
    return;
  }
  output_.print(printproducer::document(*statement), {QStringLiteral("produttore%1.pdf").arg(code), preview(), 1});
}

void Reports::printInstallation(const InstallationSheet& sheet) {
  const std::unique_ptr<QPrinter> printer = output_.askPrinter(tr("Stampa Installazione"));
  if (!printer) return;
  // The installation never goes to the preview, and it prints one copy on the chosen printer.
  output_.print(printinstall::document(sheet), {QStringLiteral("installazione.pdf"), false, 1, printer.get()});
}
