#include "export/endoflot.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QRegularExpression>
#include <QScopeGuard>

#include "base/clock.h"
#include "base/eventlog.h"
#include "base/modalui.h"
#include "config/configuration.h"
#include "db/databaseacc.h"
#include "export/expfildata.h"
#include "export/exportfile.h"
#include "link/cSelvik.h"
#include "lots/lotarchive.h"
#include "programs/programbuffer.h"
#include "reject/thread_Trevik.h"
#include "sampling/maincycle.h"
#include "sampling/runcommands.h"
#include "sampling/runningtotals.h"
#include "sampling/runstate.h"
#include "sampling/runview.h"

namespace {
// A sentence told to the operator and written to the event log.
Words say(const char* s) { return Words::of("EndOfLot", s); }

// The status bar's notice of a lot whose export waits, and of a close that stopped.
const char* const kWaitingNotice = QT_TRANSLATE_NOOP("EndOfLot", "Esportazione in attesa, bolla %1");
const char* const kNotClosedNotice = QT_TRANSLATE_NOOP("EndOfLot", "Bolla non chiusa");
// A lot closed whole: shown until the next lot's first grams are read.
const char* const kClosedPrintedNotice = QT_TRANSLATE_NOOP("EndOfLot", "Bolla %1 archiviata, esportata in %2, stampa inviata");
const char* const kClosedNotice = QT_TRANSLATE_NOOP("EndOfLot", "Bolla %1 archiviata, esportata in %2");

// The grams the board graded into the classes; the reject unit weighs the reject aside.
qint64 graded(const RunningTotals& t) {
  qint64 sum = 0;
  for (const auto& quality : t.T)
    for (qint64 v : quality) sum += v;
  return sum;
}
}  // namespace

EndOfLot::EndOfLot(Deps deps) : deps_(std::move(deps)) {}

bool EndOfLot::limitsExceeded(const std::array<double, 4>& p, const std::array<int, 4>& limits) {
  // The exact percentage against the whole limit: equal is within it.
  for (int i = 0; i < 4; ++i)
    if (p[i] > static_cast<double>(limits[i])) return true;
  return false;
}

QString EndOfLot::exportBaseName(const QDateTime& when) { return when.toString(QStringLiteral("ddHHmmss")); }

void EndOfLot::setTimerInterval(qint64 ms) {
  if (ms == intervalMs_) return;
  intervalMs_ = ms;
  // A new interval while the timer runs starts its delay again.
  if (armed_) armedAtUs_ = deps_.clock.monotonicUs();
}

void EndOfLot::arm() {
  if (tTrevik* unit = deps_.reject(); unit && unit->running()) unit->request(tTrevik::V);
  if (armed_) return;  // armed again: the delay under way goes on
  armed_ = true;
  armedForLot_ = true;
  armedAtUs_ = deps_.clock.monotonicUs();
  // The lot carries the program that graded it, whatever F2 loads before its close runs.
  closingProgram_ = deps_.state.currentProgram;
}

void EndOfLot::tick() {
  RunState& s = deps_.state;
  // The next lot has begun: its first grams take the closed lot's notice away.
  if (s.notice.source && (qstrcmp(s.notice.source, kClosedPrintedNotice) == 0 || qstrcmp(s.notice.source, kClosedNotice) == 0) &&
      s.status.state == QStringLiteral("4") && graded(deps_.totals) > 0)
    MainCycle::showNotice(s, deps_.view, {});
  if (s.reject.endOfLotDelayMs > 0) setTimerInterval(s.reject.endOfLotDelayMs);
  if (s.endOfLotRequest) {
    s.endOfLotRequest = false;
    automaticEnd_ = true;
    arm();
  }
  // Closes an earlier run left under way are finished as soon as the board answers.
  if (!journalChecked_ && s.boardOn && s.pollCounter == 1) {
    // An archive that cannot be read now is looked at again at the next answered poll.
    const Result<QList<CloseJournal::Entry>> pending = deps_.journal.pending();
    if (pending.ok()) {
      journalChecked_ = true;
      if (!deps_.journal.durable() && !journalToldVolatile_) {
        journalToldVolatile_ = true;
        deps_.log.append(QStringLiteral("l'archivio non ha la tabella chiusure: una chiusura interrotta non si potra' "
                                     "riprendere dopo un riavvio (aggiornarlo con campionatrice --create-database)\r\n"));
      }
      QList<CloseJournal::Entry> held = *pending;
      held.removeIf([](const CloseJournal::Entry& e) { return e.released; });
      // Lots whose export waited when the station ended are hostTick's, from its first tick.
      if (!held.isEmpty() && !retryAtUs_) {
        for (const CloseJournal::Entry& e : held) automaticEnd_ = automaticEnd_ || e.automatic;
        deps_.log.append(QStringLiteral("chiusura della bolla %1 interrotta: ripresa\r\n").arg(held.first().num));
        retryAtUs_ = deps_.clock.monotonicUs();
      }
    }
  }
  const qint64 now = deps_.clock.monotonicUs();
  if (armed_ && now - armedAtUs_ >= intervalMs_ * 1000) {
    armed_ = false;
    ChiusuraBolla();
  } else if (retryAtUs_ && now >= *retryAtUs_) {
    retryAtUs_.reset();
    ChiusuraBolla();
  } else if (waitingForBoard_ && s.boardOn) {
    ChiusuraBolla();
  }
}

void EndOfLot::hostTick() {
  if (running_) return;
  // The exports an earlier run left waiting are looked for at the first tick, board or none.
  if (!exportsLookedFor_) {
    exportsLookedFor_ = true;
    if (!exportRetryAtUs_) exportRetryAtUs_ = deps_.clock.monotonicUs();
  }
  if (!exportRetryAtUs_ || deps_.clock.monotonicUs() < *exportRetryAtUs_) return;
  exportRetryAtUs_.reset();
  retryExports();
}

void EndOfLot::retryExports() {
  const Result<QList<CloseJournal::Entry>> pending = deps_.journal.pending();
  if (pending.failed()) {
    // An archive that cannot be read now: told by the work that needs it, looked at again.
    if (waitingLot_ != 0) return exportWaits(waitingLot_, archiveWords(pending.failure()));
    exportRetryAtUs_ = deps_.clock.monotonicUs() + qint64{kExportRetryMaxMs} * 1000;
    return;
  }
  bool heldByClose = false;
  for (CloseJournal::Entry e : *pending) {
    // A lot the board still holds is handed over by its own close.
    if (!e.released) {
      heldByClose = true;
      continue;
    }
    Words why;
    const HandOver h = handOver(e, why);
    if (h == HandOver::Waiting) return;
    if (h == HandOver::Failed) return exportWaits(e.num, why);
    if (const Status removed = deps_.journal.remove(e.num); !removed) return exportWaits(e.num, archiveWords(removed.failure()));
  }
  // A close that stopped with its lot's export waiting finishes it, and says so, itself.
  if (!heldByClose) exportsDone();
}

void EndOfLot::exportWaits(int num, const Words& why) {
  const RunState::Notice notice{"EndOfLot", kWaitingNotice, QStringLiteral("%1: %2").arg(num).arg(why.shown)};
  if (num != waitingLot_ || why.logged != waitingWhy_.logged) {
    // Told once per change, not once per try: the lot is stored, its file waits.
    deps_.log.append(QString::fromUtf8(notice.source).arg(QStringLiteral("%1: %2").arg(num).arg(why.logged)) +
                     QStringLiteral(" (bolla archiviata)\r\n"));
    waitingLot_ = num;
    waitingWhy_ = why;
  }
  MainCycle::showNotice(deps_.state, deps_.view, notice);
  exportRetryAtUs_ = deps_.clock.monotonicUs() + qint64{exportDelayMs_} * 1000;
  exportDelayMs_ = std::min(exportDelayMs_ * 2, kExportRetryMaxMs);
}

void EndOfLot::exportsDone() {
  exportRetryAtUs_.reset();
  exportDelayMs_ = kExportRetryFirstMs;
  if (waitingLot_ == 0) return;
  deps_.log.append(QStringLiteral("esportazioni in attesa scritte\r\n"));
  waitingLot_ = 0;
  waitingWhy_ = {};
  // Only the waiting export's own notice goes; another one (a print not sent) stays.
  clearNotice(kWaitingNotice);
}

void EndOfLot::clearNotice(const char* source) {
  if (deps_.state.notice.source && qstrcmp(deps_.state.notice.source, source) == 0)
    MainCycle::showNotice(deps_.state, deps_.view, {});
}

void EndOfLot::Partita1Click() {
  // The operator's F9 tries a close that stopped again at once, with its retries anew.
  retries_ = 0;
  told_ = false;
  if (deps_.configuration.config().fine_part_auto == 0) {
    deps_.state.endOfLotRequest = true;
  } else if (retryAtUs_) {
    retryAtUs_ = deps_.clock.monotonicUs();
  } else {
    arm();
  }
}

void EndOfLot::setAlarm(bool on) {
  if (cSelvik* link = deps_.link()) link->qualityAlarm = on;
  deps_.view.showQualityAlarm(on);
}

void EndOfLot::step(const char* name) {
  if (onStep) onStep(name);
}

Words EndOfLot::archiveWords(const Failure& failure) {
  const QString e = failure.logLine().toLower();
  if (e.contains(QLatin1String("lock")) || e.contains(QLatin1String("busy")) || e.contains(QLatin1String("deadlock")))
    return say(QT_TRANSLATE_NOOP("EndOfLot", "l'archivio è occupato da un'altra stazione"));
  const Words given = failure.words();
  if (given.shown.trimmed().isEmpty()) return say(QT_TRANSLATE_NOOP("EndOfLot", "l'archivio non ha risposto"));
  return {given.shown.trimmed(), given.logged.trimmed()};
}

void EndOfLot::stopped(const Words& why) {
  if (deps_.clock.interrupted()) {
    // The station is closing: its wait was cut short, nothing was refused. The close's
    // record stays at its step, and the next start finishes it.
    deps_.log.append(QStringLiteral("chiusura della bolla interrotta dalla chiusura della stazione (%1): ripresa al "
                                 "prossimo avvio\r\n")
                      .arg(why.logged));
    return;
  }
  Words text = say(QT_TRANSLATE_NOOP("EndOfLot", "La bolla non è stata chiusa: %1. La partita resta nella centralina.")).arg(why);
  if (retries_ < kRetries) {
    ++retries_;
    retryAtUs_ = deps_.clock.monotonicUs() + qint64{kRetryDelayMs} * 1000;
    text = text + Words::given(QStringLiteral(" ")) +
           say(QT_TRANSLATE_NOOP("EndOfLot", "La chiusura sarà ritentata fra %1 secondi; F9 la ritenta subito."))
               .arg(qint64{kRetryDelayMs / 1000});
  } else {
    text = text + Words::given(QStringLiteral(" ")) + say(QT_TRANSLATE_NOOP("EndOfLot", "Premere F9 per ritentarla."));
  }
  deps_.log.append(text.logged + QStringLiteral("\r\n"));
  MainCycle::showNotice(deps_.state, deps_.view, {"EndOfLot", kNotClosedNotice, QString()});
  // The operator is shown a close's failure once; its retries go to the event log.
  if (!told_) {
    told_ = true;
    deps_.ui.message(text, ModalUi::Icon::Error);
  }
}

void EndOfLot::finished() {
  automaticEnd_ = false;
  unstoredHandedOver_ = false;
  armedForLot_ = false;
  retries_ = 0;
  told_ = false;
  retryAtUs_.reset();
}

bool EndOfLot::onBoard(const CloseJournal::Entry& e) {
  // A board that moved on (a new lot under way) no longer holds its end: zeroing it now
  // would take the new lot's grams.
  if (deps_.state.status.state != QStringLiteral("5") || e.total <= 0) return false;
  qint64 classes = 0;
  for (const auto& q : deps_.totals.T)
    for (qint64 v : q) classes += v;
  if (classes != e.total) return false;
  LotRecord stored;
  const Result<bool> loaded = deps_.archive.loadLot(e.num, stored);
  // Removed from the archive since, or not readable now: its grams still match.
  if (!loaded.ok() || !*loaded) return true;
  for (int q = 1; q <= LotRecord::kQualities; ++q)
    for (int c = 1; c <= LotRecord::kClasses; ++c)
      if (stored.t(c, q).trimmed().toLongLong() != deps_.totals.T[q - 1][c - 1]) return false;
  return true;
}

void EndOfLot::ChiusuraBolla() {
  if (running_) return;
  running_ = true;
  const auto done = qScopeGuard([this] { running_ = false; });
  RunState& s = deps_.state;
  if (!s.boardOn) {
    // The close waits for the board (switched off, or its links restarting after the
    // installation was saved) and runs by itself when it answers again.
    if (!waitingForBoard_) {
      waitingForBoard_ = true;
      deps_.log.append(QStringLiteral("chiusura bolla in attesa della centralina\r\n"));
      deps_.ui.message(say(QT_TRANSLATE_NOOP("EndOfLot", "La centralina è spenta, accenderla per favore!")), ModalUi::Icon::Error);
    }
    return;
  }
  waitingForBoard_ = false;
  deps_.view.showPreviousLot(QString());

  // The closes under way (an export that failed, a station ended mid-close).
  Result<QList<CloseJournal::Entry>> pending = deps_.journal.pending();
  if (pending.failed()) return stopped(say(QT_TRANSLATE_NOOP("EndOfLot", "l'archivio non si può leggere (%1)")).arg(archiveWords(pending.failure())));
  for (const CloseJournal::Entry& e : *pending)
    if (!e.released) automaticEnd_ = automaticEnd_ || e.automatic;

  // The final totals: memorised by the board at the end of the lot, or running (F9). Only
  // a reading of every line is a lot's.
  const RunCommands::Reading reading = deps_.commands.readFinalTotals(automaticEnd_);
  if (!reading.whole) return stopped(say(QT_TRANSLATE_NOOP("EndOfLot", "i totali finali non sono stati letti per intero (%1)")).arg(reading.problem));
  setAlarm(limitsExceeded(deps_.totals.qualityPercentages, deps_.configuration.config().limpercq));

  // Which lot the board holds: one whose close is under way, or a new one.
  std::optional<int> resumed;
  for (const CloseJournal::Entry& e : *pending) {
    if (e.released) continue;
    // The operator's close is finished as it began; the board's own is recognised on it.
    if (!e.automatic || onBoard(e)) {
      resumed = e.num;
      break;
    }
  }
  std::optional<int> boardLot = resumed;
  // A new lot only when the close was armed for one (not when it only finishes the closes
  // an earlier run left).
  bool newLot = !resumed && armedForLot_;
  if (newLot) {
    const int program = closingProgram_ > 0 ? closingProgram_ : s.currentProgram;
    if (program < 1 || program > 99) {
      s.resuming = false;
      s.resumeLot = 0;
      return;
    }
    if (automaticEnd_ && graded(deps_.totals) == 0) {
      // The board memorised no graded gram: no lot ended. A board still showing the end of
      // the lot just closed, or a state that bounced to 5 in the middle of a lot (the reject
      // unit's weight of the lot under way is no sign of an end): no empty lot, and the
      // board is not zeroed, so the lot under way keeps its grams, the reject's included.
      // Those are what the window shows again, in place of the empty reading.
      deps_.log.append(QStringLiteral("fine partita senza totali: nessuna bolla\r\n"));
      newLot = false;
      if (!s.zeroedAwaitingWork) (void)deps_.commands.readFinalTotals(false);
    } else if (deps_.configuration.config().archiviazione == 1) {
      const Result<CloseJournal::Entry> stored = storeLot();
      if (stored.failed()) return stopped(say(QT_TRANSLATE_NOOP("EndOfLot", "la bolla non è stata archiviata (%1)")).arg(archiveWords(stored.failure())));
      pending->append(*stored);
      boardLot = stored->num;
    }
  }

  // The host steps of every close under way, oldest first: export, then print. An export
  // that cannot be written now waits, and the lots after it wait behind it (the host and
  // the print server take them in order); the board is zeroed all the same.
  QList<int> left;  // closes whose host steps are not done
  for (CloseJournal::Entry& e : *pending) {
    Words why;
    const HandOver h = left.isEmpty() ? handOver(e, why) : HandOver::Waiting;
    if (h == HandOver::Failed) return stopped(why);
    if (h == HandOver::Waiting) {
      left << e.num;
      continue;
    }
    // A lot the board no longer holds needs no zeroing: its close is whole.
    if (!boardLot || e.num != *boardLot) {
      if (const Status removed = deps_.journal.remove(e.num); !removed) return stopped(archiveWords(removed.failure()));
    }
  }
  if (newLot && deps_.configuration.config().archiviazione != 1 && !unstoredHandedOver_) {
    // Not stored, yet a lot ended: it took the first barcode, and the next lot starts
    // without the lot data. Once: a retry of this close (its zeroing refused) neither takes
    // the next barcode nor prints again.
    unstoredHandedOver_ = true;
    if (!deps_.window.firstBarcode().isEmpty()) deps_.window.dropFirstBarcode();
    if (s.clearAfterEnd) deps_.window.clearLotData();
    if (counter_ < 0) counter_ = deps_.archive.countLots().value_or(0);
    print(counter_);
  }

  // The board zeroed for the next lot: the lot it holds is closed.
  if (s.clearAfterEnd && (boardLot || newLot)) {
    s.resuming = false;
    s.resumeLot = 0;
    step("azzeramento");
    bool zeroed = false;
    bool answered = true;
    if (automaticEnd_) {
      zeroed = deps_.commands.zeroForNextLot(true);
    } else {
      deps_.ui.beep();
      answered = deps_.ui.message(RunCommands::zeroQuestion(), ModalUi::Icon::Question, ModalUi::Buttons::YesNo) ==
                 ModalUi::Answer::Yes;
      zeroed = answered && deps_.commands.zeroForNextLot(false);
    }
    if (answered && !zeroed) return stopped(say(QT_TRANSLATE_NOOP("EndOfLot", "la centralina non ha accettato l'azzeramento")));
    step("azzerata");
    if (zeroed) {
      // The board starts its next lot: its end arms the close again even when it comes
      // before a poll has seen the board work (a lot shorter than the zeroing's pause).
      s.state5Latch = false;
      s.zeroedAwaitingWork = true;
    }
  }
  // The closes whose export waits are released from the board: only their host steps are
  // left, retried by themselves.
  for (const int num : std::as_const(left))
    if (const Status released = deps_.journal.release(num); !released) return stopped(archiveWords(released.failure()));
  if (boardLot && !left.contains(*boardLot))
    if (const Status removed = deps_.journal.remove(*boardLot); !removed) return stopped(archiveWords(removed.failure()));
  if (left.isEmpty()) exportsDone();
  // The operator sees, without a box, that the lot was closed: until the next lot's grams.
  if (newLot && boardLot && !left.contains(*boardLot) && (printed_ || deps_.configuration.config().stampa != 1)) {
    const char* said = printed_ ? kClosedPrintedNotice : kClosedNotice;
    MainCycle::showNotice(s, deps_.view, {"EndOfLot", said, QString::number(*boardLot), exportedAs_});
  }
  finished();
}

EndOfLot::HandOver EndOfLot::handOver(CloseJournal::Entry& e, Words& failure) {
  if (e.phase < CloseJournal::Exported) {
    if (const Status exported = exportLot(e); !exported) {
      exportWaits(e.num, exported.failure().words());
      return HandOver::Waiting;
    }
    if (const Status noted = deps_.journal.setPhase(e.num, CloseJournal::Exported); !noted) {
      failure = archiveWords(noted.failure());
      return HandOver::Failed;
    }
    e.phase = CloseJournal::Exported;
  }
  if (e.phase < CloseJournal::Printed) {
    // Noted before it is sent: a station ended between the two leaves this lot without its
    // print (printed again from the archive) rather than printing it twice.
    if (const Status noted = deps_.journal.setPhase(e.num, CloseJournal::Printed); !noted) {
      failure = archiveWords(noted.failure());
      return HandOver::Failed;
    }
    e.phase = CloseJournal::Printed;
    print(e.counter);
    step("stampata");
  }
  return HandOver::Done;
}

bool EndOfLot::closeLot() {
  Result<CloseJournal::Entry> e = storeLot();
  if (e.failed()) {
    stopped(say(QT_TRANSLATE_NOOP("EndOfLot", "la bolla non è stata archiviata (%1)")).arg(archiveWords(e.failure())));
    return false;
  }
  Words why;
  const HandOver h = handOver(*e, why);
  if (h == HandOver::Failed) stopped(why);
  if (h != HandOver::Done) return false;
  if (const Status removed = deps_.journal.remove(e->num); !removed) {
    stopped(archiveWords(removed.failure()));
    return false;
  }
  return true;
}

Result<CloseJournal::Entry> EndOfLot::storeLot() {
  const RunState& s = deps_.state;
  // A lot stored into a file that is no longer the archive would be lost with it.
  if (Status same = deps_.archive.checkFile(); !same) return same.failure();
  const LotData data = deps_.window.lotData();
  // The archive refuses a lot without its delivery note: the operator is told what to do.
  if (data.numero.trimmed().isEmpty())
    return Failure(say(QT_TRANSLATE_NOOP("EndOfLot", "manca il numero della bolla: scriverlo nel campo Bolla (o con F3) e "
                                                     "premere F9, o attendere il nuovo tentativo")));
  LotRecord r;
  r.programma = program::code(closingProgram_ > 0 ? closingProgram_ : s.currentProgram);
  const QDateTime now = deps_.clock.now();
  r.date = now.date();
  r.time = QTime(now.time().hour(), now.time().minute(), now.time().second());
  // The grams the board counted, exactly; the lot's own data as the operator typed them.
  qint64 classes = 0;
  for (int q = 1; q <= LotRecord::kQualities; ++q)
    for (int cl = 1; cl <= LotRecord::kClasses; ++cl) {
      r.t(cl, q) = QString::number(deps_.totals.T[q - 1][cl - 1]);
      classes += deps_.totals.T[q - 1][cl - 1];
    }
  r.totq5 = QString::number(deps_.totals.R);
  r.bolla = data.numero;
  r.totpartita = data.totPartita;
  r.produttore = data.codice;
  r.producerName = data.descrizione;
  r.note = data.note;
  r.codicebarre = deps_.window.firstBarcode();
  // The lot counter: the lots stored before this one, and this one.
  // A count the archive cannot give now goes on from this run's own.
  const Result<int> before = deps_.archive.countLots();
  CloseJournal::Entry e;
  e.phase = CloseJournal::Stored;
  e.automatic = automaticEnd_;
  e.counter = before.ok() ? *before + 1 : counter_ + 1;
  e.exportName = exportBaseName(now);
  e.total = classes;
  const Result<int> n = deps_.archive.storeNewLot(
      r,
      [&](int next) {
        e.num = next;
        return deps_.journal.add(e);
      },
      before.ok() ? std::optional<int>(*before) : std::nullopt);
  if (n.failed()) return n.failure();
  e.num = *n;
  counter_ = e.counter;
  // The lot is in the archive: a failure told before it is over.
  clearNotice(kNotClosedNotice);
  deps_.log.append(QStringLiteral("bolla %1 archiviata (%2)\r\n").arg(*n).arg(r.bolla.trimmed()));
  step("archiviata");
  // The stored lot took the lot data and the first barcode; the next lot starts without.
  if (!r.codicebarre.isEmpty()) deps_.window.dropFirstBarcode();
  if (s.clearAfterEnd) deps_.window.clearLotData();
  return e;
}

Status EndOfLot::exportLot(CloseJournal::Entry& e) {
  // A failure is told by the caller: the lot's export waits.
  const Result<QString> folder = deps_.lotExport.folder();
  if (!folder.ok()) return folder.failure();
  const QDir dir(*folder);
  // The line is written under a name of this station's and this lot's own, which no other
  // close writes (two stations sharing the host's folder close lots in the same second),
  // then takes the first free ".txt" name from its close's second on.
  QString tag = deps_.journal.station();
  tag.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_-]")), QStringLiteral("_"));
  const QString partial = dir.filePath(QStringLiteral("%1.%2%3.t").arg(e.exportName, tag.isEmpty() ? QString() : tag + QLatin1Char('-')).arg(e.num));
  if (Status written = deps_.lotExport.write(partial, QStringLiteral("num = ?"), {e.num}); !written) return written;
  if (QFileInfo(partial).size() == 0) {
    // The lot is no longer in the archive (deleted since it was stored): nothing to hand over.
    QFile::remove(partial);
    deps_.log.append(QStringLiteral("bolla %1 non piu' in archivio: non esportata\r\n").arg(e.num));
    return {};
  }
  step("scritta");
  const Result<QString> claimed = exportfile::claim(partial, dir, e.exportName);
  if (claimed.failed()) return claimed.failure();
  exportedAs_ = *claimed;
  if (*claimed != e.exportName + QStringLiteral(".txt"))
    deps_.log.append(QStringLiteral("bolla %1 esportata in %2: il file %3.txt c'era gia'\r\n").arg(e.num).arg(*claimed, e.exportName));
  step("esportata");
  return {};
}

bool EndOfLot::print(int counter) {
  printed_ = false;
  if (deps_.configuration.config().stampa != 1) return false;
  const QString command = QStringLiteral("P%1").arg(counter);
  if (const Status sent = deps_.window.sendPrintCommand(command); sent) {
    deps_.log.append(QStringLiteral("send print server cmd =") + command + QStringLiteral("\r\n"));
    printed_ = true;
  } else {
    deps_.log.append(QStringLiteral("print server: comando %1 non inviato (%2)\r\n").arg(command, sent.failure().logLine()));
    // What is wrong, and what to look at: the server's program, and the port it is told.
    MainCycle::showNotice(deps_.state, deps_.view,
                          {"EndOfLot",
                           QT_TRANSLATE_NOOP("EndOfLot", "Stampa non inviata: %1. Controllare che il programma del server di "
                                                         "stampa sia avviato e che la sua porta sia quella delle impostazioni "
                                                         "(sezione printserver)"),
                           sent.failure().text});
  }
  return printed_;
}
