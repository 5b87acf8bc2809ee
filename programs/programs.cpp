/*
 * Moves one grading program, held in buffer, between the archive table Table1, the editor's model,
 * the main window's display and the board's line format. Reads go through loadRow into buffer;
 * editorModelOf derives the editor's model from it, and StoreProgram converts the model back,
 * checking every weight before the table is opened. RefreshProgramList rebuilds the program list
 * and hands it to the views and to onProgramListChanged. PrepareProgramLines turns a program into
 * 4 weight lines and 48 exit lines, which ProgramTransfer sends one per TransferStep call. Each
 * table access opens and closes Table1 within the same call.
 */
#include "programs/programs.h"

#include <QCoreApplication>

#include <QSet>
#include <array>
#include <utility>
#include <vector>

#include "base/eventlog.h"
#include "base/text.h"
#include "config/machineconfig.h"
#include "db/databaseacc.h"
#include "link/cSelvik.h"

namespace {

QString tr(const char* s) { return QCoreApplication::translate("Programs", s); }
// A sentence that may reach the event log, in the operator's language and in the station's own.
Words say(const char* s) { return Words::of("Programs", s); }

// The per-quality columns of a program: "<prefix><i>q<q>".
enum class PerQuality { Name, Boundary, Exit };

// A per-quality column's name, made once for all (every load and store of a program names
// all 150 of them, and the names never change).
const QString& column(PerQuality kind, int i, int q) {
  // Built on the first call only; the names for one kind are laid out quality by quality, each
  // quality holding that kind's count of names in order.
  static const std::array<std::vector<QString>, 3> names = [] {
    std::array<std::vector<QString>, 3> made;
    // The order here must match PerQuality's, since the enum's value picks the vector.
    const std::pair<const char*, int> kinds[] = {{"nomecal", ProgramBuffer::kClasses},
                                                 {"pesocal", ProgramBuffer::kBoundaries},
                                                 {"uscite", ProgramBuffer::kExitClasses}};
    for (int k = 0; k < 3; ++k)
      for (int qq = 1; qq <= ProgramBuffer::kQualities; ++qq)
        for (int n = 1; n <= kinds[k].second; ++n)
          made[k].push_back(QStringLiteral("%1%2q%3").arg(QLatin1String(kinds[k].first)).arg(n).arg(qq));
    return made;
  }();
  const int per = kind == PerQuality::Name ? ProgramBuffer::kClasses
                  : kind == PerQuality::Boundary ? ProgramBuffer::kBoundaries
                                                 : ProgramBuffer::kExitClasses;
  // For Name with i = 3 and q = 2 the index is per + 2, which holds "nomecal3q2"; i must lie in
  // 1..per and q in 1..kQualities.
  return names[static_cast<int>(kind)][(q - 1) * per + i - 1];
}

// The program list stops reading after this many rows.
constexpr int kMaxPrograms = 999;

}  // namespace

Programs::Programs(TDataModule1& data, const MachineConfig& config) : data_(data), config_(config) {}

Result<bool> Programs::LoadProgram(const QString& code) { return loadRow(code, nullptr); }

Result<bool> Programs::loadRow(const QString& code, QVector<QVariant>* row) {
  TTable& t = data_.Table1;
  if (Status o = t.Open(); !o) return o.failure();
  const Result<bool> lookup = t.FindKey(code);
  if (lookup.failed()) {
    t.Close();
    return lookup;
  }
  // A missing row leaves buffer untouched; a found one overwrites description, code and every
  // per-quality column.
  const bool found = *lookup;
  if (found) {
    if (row) *row = t.currentRow();
    buffer.description = t.FieldByName(QStringLiteral("descrizione")).AsString();
    buffer.code = t.FieldByName(QStringLiteral("codiceprog")).AsString();
    for (int q = 1; q <= ProgramBuffer::kQualities; ++q) {
      for (int c = 1; c <= ProgramBuffer::kClasses; ++c)
        buffer.name(c, q) = t.FieldByName(column(PerQuality::Name, c, q)).AsString();
      for (int b = 1; b <= ProgramBuffer::kBoundaries; ++b)
        buffer.boundary(b, q) = t.FieldByName(column(PerQuality::Boundary, b, q)).AsString();
      for (int c = 1; c <= ProgramBuffer::kExitClasses; ++c)
        buffer.exit(c, q) = t.FieldByName(column(PerQuality::Exit, c, q)).AsString();
    }
  }
  t.Close();
  return found;
}

ProgramEditorModel Programs::editorModelOf(const ProgramBuffer& program, int m) {
  ProgramEditorModel e;
  e.description = program.description;
  e.code = program.code;
  for (int q = 1; q <= ProgramBuffer::kQualities; ++q) {
    for (int c = 1; c <= ProgramBuffer::kClasses; ++c) {
      e.name(c, q) = program.name(c, q);
      // Class c runs from boundary c to boundary c + 1, so neighbouring classes share a boundary:
      // class 2's minimum is class 1's maximum.
      e.min(c, q) = program::toEditorText(program.boundary(c, q), m);
      e.max(c, q) = program::toEditorText(program.boundary(c + 1, q), m);
    }
    for (int c = 1; c <= ProgramBuffer::kExitClasses; ++c)
      for (int x = 0; x < ProgramEditorModel::kExits; ++x) e.exit(c, x, q) = program.exit(c, q).mid(2 * x, 2);
  }
  return e;
}

Result<bool> Programs::ShowProgramInEditor(const QString& code) {
  QVector<QVariant> row;
  const Result<bool> found = loadRow(code, &row);
  // On failure or a missing program, editing and the remembered row keep their previous values.
  if (!found.ok() || !*found) return found;
  // The row as the editor opened on it: a save compares with this, not with a row read
  // again just before it, so another station's change meanwhile is not overwritten.
  openedCode_ = buffer.code;
  openedRow_ = row;
  editing = editorModelOf(buffer, config_.xmoltiply);
  if (views_) views_->showEditorModel();
  return true;
}

Result<Programs::Stored> Programs::StoreProgram(const QString& requestedCode, StoreMode mode) {
  Stored result;
  QString code = requestedCode;
  const int m = config_.xmoltiply;
  const ProgramEditorModel& e = editing;
  // Works on a copy, so a refused weight leaves buffer as it was.
  ProgramBuffer b = buffer;
  b.description = e.description;
  b.code = e.code;
  for (int q = 1; q <= ProgramBuffer::kQualities; ++q) {
    for (int c = 1; c <= ProgramBuffer::kClasses; ++c) b.name(c, q) = e.name(c, q);
    for (int c = 1; c <= ProgramBuffer::kExitClasses; ++c) b.exit(c, q) = e.exitText(c, q);
    for (int bb = 1; bb <= ProgramBuffer::kBoundaries; ++bb) {
      const QString& typed = e.weight(bb, q);
      // With a multiplier of 2 or more the typed weight is converted to stored units, a conversion
      // that can fail; otherwise it is stored as typed.
      std::optional<QString> stored = m >= 2 ? program::toStoredUnits(typed, m) : std::optional<QString>(typed);
      // Every weight must be a whole number of 0 or more before anything is written.
      const auto value = stored ? text::strictInt(stored->trimmed()) : std::nullopt;
      // An empty weight passes; a non-number or a negative one refuses the whole store before the
      // table is touched.
      if (!stored || (!stored->isEmpty() && (!value || *value < 0)))
        return Result<Stored>::fail(say(QT_TRANSLATE_NOOP("Programs", "'%1' non è un valore intero valido (peso %2 della qualità %3)")).arg(typed).arg(bb).arg(q));
      b.boundary(bb, q) = *stored;
    }
  }
  buffer = b;

  TTable& t = data_.Table1;
  if (Status o = t.Open(); !o) return o.failure();
  const Result<bool> lookup = t.FindKey(code);
  if (lookup.failed()) {
    t.Close();
    return lookup.failure();
  }
  bool found = *lookup;
  if (found && mode == StoreMode::New) {
    // Another station took the announced code meanwhile: a new program never replaces a
    // stored one; it goes under the smallest free code, and the operator is told.
    t.Close();
    // The list is read again so that freeCode sees the codes taken by other stations; called with
    // no number, it returns the smallest free code.
    if (Status listed = RefreshProgramList(); !listed) return listed.failure();
    const QString free = freeCode();
    if (free.isEmpty()) return Result<Stored>::fail(allCodesUsedMessage());
    result.notice =
        tr("Il codice %1 è stato usato nel frattempo da un'altra stazione: il programma è salvato con il codice %2.")
            .arg(code, free);
    code = free;
    // The editor's model and buffer take the new code, and the editor shows it before the row is
    // written.
    editing.code = free;
    buffer.code = free;
    if (views_) views_->showEditorModel();
    if (Status o = t.Open(); !o) return o.failure();
    // The row is then inserted, never edited.
    found = false;
  }
  // The first failure stops the store: nothing is written, and it is told once.
  Status stored;
  // Once a step fails, every later field write is skipped, so only the first failure is returned.
  const auto set = [&](const QString& name, const QString& value) {
    if (stored) stored = t.FieldByName(name).SetAsString(value);
  };
  if (found) {
    // Editing from the row remembered at open lets the table see columns another station changed;
    // a different code, or no remembered row, edits plainly.
    stored = openedCode_ == code && !openedRow_.isEmpty() ? t.editFrom(openedRow_) : t.Edit();
  } else {
    stored = t.Insert();
    set(QStringLiteral("codiceprog"), code);
  }
  set(QStringLiteral("descrizione"), buffer.description);
  for (int q = 1; q <= ProgramBuffer::kQualities; ++q) {
    for (int c = 1; c <= ProgramBuffer::kClasses; ++c) set(column(PerQuality::Name, c, q), buffer.name(c, q));
    for (int bb = 1; bb <= ProgramBuffer::kBoundaries; ++bb) set(column(PerQuality::Boundary, bb, q), buffer.boundary(bb, q));
    for (int c = 1; c <= ProgramBuffer::kExitClasses; ++c)
      set(column(PerQuality::Exit, c, q), found ? text::fixedLeft(buffer.exit(c, q), 10) : buffer.exit(c, q));
  }
  // Posted only if every write succeeded.
  if (stored) stored = t.Post();
  if (!stored) {
    // Discards the partial edit or insert before closing.
    t.Cancel();
    t.Close();
    return stored.failure();
  }
  {
    // What is stored now is what a next save compares with.
    openedCode_ = code;
    // The posted row becomes the baseline for the next save's comparison.
    openedRow_ = t.currentRow();
  }
  t.Close();
  result.code = code;
  return result;
}

QString Programs::freeCode(int announced) const {
  QSet<QString> taken;
  for (const ProgramEntry& e : list_) taken.insert(e.code);
  // With codes for 1, 2 and 4 taken, announced 4 is refused and the scan returns the code for 3.
  if (announced >= 1 && announced <= 99 && !taken.contains(program::code(announced))) return program::code(announced);
  for (int n = 1; n <= 99; ++n)
    if (!taken.contains(program::code(n))) return program::code(n);
  return {};
}

QString Programs::notInArchiveMessage(const QString& code) {
  return tr("Il programma %1 non è presente nell'archivio.").arg(code);
}

QString Programs::allCodesUsedMessage() {
  return tr("Sono già memorizzati 99 programmi: cancellarne uno prima di crearne un altro.");
}

QString Programs::missingText(int n) { return tr("Programma %1 non presente in archivio").arg(program::code(n)); }

// Only description, names, minimums and maximums are cleared; the code and the exits keep what
// they held.
void Programs::ClearEditor() {
  editing.description.clear();
  for (int q = 1; q <= ProgramBuffer::kQualities; ++q)
    for (int c = 1; c <= ProgramBuffer::kClasses; ++c) {
      editing.name(c, q).clear();
      editing.min(c, q).clear();
      editing.max(c, q).clear();
    }
  if (views_) views_->showEditorModel();
}

Status Programs::RefreshProgramList() {
  // Cleared first, so views and listeners never keep rows from an earlier read.
  list_.clear();
  TTable& t = data_.Table1;
  // No table of programs is an empty list.
  const Result<bool> there = t.Exists();
  Status read = Status::of(there);
  if (read && *there) {
    read = t.Open();
    Result<bool> row = read ? t.First() : Result<bool>(false);
    // Stops at the table's end, at the first failed row read, or after kMaxPrograms rows.
    while (row.ok() && *row && list_.size() < kMaxPrograms) {
      const QString code = t.FieldByName(QStringLiteral("codiceprog")).AsString();
      list_.append({code, code + QStringLiteral("  ") + t.FieldByName(QStringLiteral("descrizione")).AsString()});
      row = t.Next();
    }
    // A failed row read becomes the result only when the open succeeded, so the open's failure is
    // not overwritten.
    if (read) read = Status::of(row);
    t.Close();
  }
  // Views and listeners are told even after a failure, with whatever was read.
  if (views_) views_->showProgramList(list_);
  if (onProgramListChanged) onProgramListChanged(list_);
  return read;
}

Result<bool> Programs::ShowCurrentProgram(int currentProgram) {
  // Without a display there is nothing to show, which is not a failure.
  if (!display_) return true;
  if (currentProgram < 1) {
    display_->showNoProgram();
    return true;
  }
  // The editor and what the operator may be typing in it are not touched.
  const Result<bool> loaded = currentProgram > 99 ? Result<bool>(false) : LoadProgram(program::code(currentProgram));
  if (!loaded.ok() || !*loaded) {
    // Never the data of another program: the board's program is not in the archive, or
    // cannot be read from it.
    display_->showMissingProgram(currentProgram, missingText(currentProgram));
    log(QStringLiteral("programma %1 non presente in archivio%2\r\n")
            .arg(currentProgram)
            .arg(loaded.ok() ? QString() : QStringLiteral(" (") + loaded.failure().logLine() + QLatin1Char(')')));
    return loaded;
  }
  display_->showProgramDescription(buffer.description);
  const int m = config_.xmoltiply;
  // Each class shows its range as boundary c and boundary c + 1 in display units, joined by '-'.
  for (int q = 1; q <= ProgramBuffer::kQualities; ++q)
    for (int c = 1; c <= ProgramBuffer::kClasses; ++c)
      display_->showClass(c, q, buffer.name(c, q),
                          program::toRangeText(buffer.boundary(c, q), m) + QLatin1Char('-') +
                              program::toRangeText(buffer.boundary(c + 1, q), m));
  return true;
}

void Programs::log(const QString& message) {
  if (log_) log_->append(message);
}

Status Programs::DeleteProgram(const QString& code) {
  TTable& t = data_.Table1;
  if (Status o = t.Open(); !o) return o;
  const Result<bool> found = t.FindKey(code);
  // No matching row returns an empty Status; a failed lookup returns its failure; only a found row
  // is deleted.
  Status deleted = found.failed() ? Status(found.failure()) : *found ? t.Delete() : Status();
  t.Close();
  return deleted;
}

std::optional<int> Programs::weightValue(const ProgramEditorModel& program, int b, int q) const {
  const QString& typed = program.weight(b, q);
  const int m = config_.xmoltiply;
  // The same conversion StoreProgram applies, then limited to the board's 0 to 999.
  const std::optional<QString> stored = m < 2 ? std::optional<QString>(typed) : program::toStoredUnits(typed, m);
  if (!stored) return std::nullopt;
  const auto v = text::strictInt(stored->trimmed());
  // The board takes three digits: 0 to 999 units.
  if (!v || *v < 0 || *v > 999) return std::nullopt;
  return v;
}

std::optional<Words> Programs::PrepareProgramLines(int programNumber, const ProgramEditorModel& program) {
  // Only 0 to 99 fits the two digits the lines start with.
  if (programNumber < 0 || programNumber > 99) return say(QT_TRANSLATE_NOOP("Programs", "Il numero di programma %1 non può essere inviato alla centralina")).arg(programNumber);
  const auto refused = [&](int q, int c, const Words& field, const QString& value, const Words& rule) {
    return say(QT_TRANSLATE_NOOP("Programs", "Il programma %1 non può essere inviato alla centralina: qualità %2, classe %3, %4 '%5' non valido (%6)"))
        .arg(program::code(programNumber))
        .arg(q)
        .arg(c)
        .arg(field, value, rule);
  };
  // Everything is checked before a line is built: a program that does not fit the board's
  // layouts is never sent cut, padded or garbled.
  std::array<QByteArray, 4> weights;
  std::array<std::array<QByteArray, 12>, 4> exits;
  // Program 7 becomes "07".
  const QByteArray number = QByteArray::number(programNumber).rightJustified(2, '0');
  for (int l = 0; l < machine::kWeighingLines; ++l) {
    // A line whose configured quality falls outside 1..kQualities grades nothing and gets empty
    // weights and zero exits.
    const int q = config_.qualitaL[l] + 1;  // quality 1 to 5 graded on line l + 1
    const bool graded = q >= 1 && q <= ProgramBuffer::kQualities;
    // Program 7 on line index 2 starts "072"; each weight follows as three digits, 45 as "045".
    QByteArray line = number + QByteArray::number(l);
    if (graded) {
      for (int b = 1; b <= ProgramBuffer::kBoundaries; ++b) {
        const auto v = weightValue(program, b, q);
        if (!v)
          return refused(q, b <= 15 ? b : 15, b <= 15 ? say(QT_TRANSLATE_NOOP("Programs", "peso minimo")) : say(QT_TRANSLATE_NOOP("Programs", "peso massimo")), program.weight(b, q),
                         say(QT_TRANSLATE_NOOP("Programs", "ci vuole un numero intero da 0 a %1")).arg(999 * std::max(1, config_.xmoltiply)));
        line += QByteArray::number(*v).rightJustified(3, '0');
      }
    }
    weights[l] = line;
    for (int c = 1; c <= ProgramBuffer::kExitClasses; ++c) {
      QByteArray e;
      if (graded) {
        for (int x = 0; x < ProgramEditorModel::kExits; ++x) {
          const QString& exit = program.exit(c, x, q);
          // Two ASCII digits only; isDigit alone would also accept digits of other scripts.
          const bool digits = exit.size() == 2 && exit.at(0).isDigit() && exit.at(1).isDigit() &&
                              exit.at(0).unicode() < 128 && exit.at(1).unicode() < 128;
          if (!digits)
            return refused(q, c, say(QT_TRANSLATE_NOOP("Programs", "uscita %1")).arg(QString(QChar('a' + x))), exit, say(QT_TRANSLATE_NOOP("Programs", "ci vogliono due cifre")));
          e += exit.toLatin1();
        }
      } else {
        e = "00000000";  // the reject quality has no program: its line's classes get no exit
      }
      // Class 3 on line index 1 gives "031" followed by the exits.
      exits[l][c - 1] = QByteArray::number(c).rightJustified(2, '0') + QByteArray::number(l) + e;
    }
  }
  // The transfer's lines are replaced only after every check passed; a refusal keeps the lines
  // prepared before.
  transfer.weightLines = weights;
  transfer.exitLines = exits;
  return std::nullopt;
}

Programs::BoardLoad Programs::LoadProgramForBoard(int n, int lastBoardState) {
  // Only a program the archive holds, whole and in the board's layouts, is ever sent.
  const Result<bool> loaded = n < 1 || n > 99 ? Result<bool>(false) : LoadProgram(program::code(n));
  if (!loaded.ok()) {
    log(QStringLiteral("programma %1 non letto dall'archivio: non inviato (%2)\r\n").arg(n).arg(loaded.failure().logLine()));
    if (display_) display_->showMissingProgram(n, missingText(n));
    return {BoardLoad::Unreadable, loaded.error(), loaded.failure()};
  }
  if (!*loaded) {
    log(QStringLiteral("programma %1 non presente in archivio: non inviato\r\n").arg(n));
    if (display_) display_->showMissingProgram(n, missingText(n));
    return {BoardLoad::Missing, tr("Il programma %1 non è presente nell'archivio: non è stato inviato alla centralina.")
                                    .arg(program::code(n)),
            std::nullopt};
  }
  // Lines are built from buffer through the editor's conversion, never from editing, so the
  // operator's unsaved typing is not sent.
  if (const auto error = PrepareProgramLines(n, editorModelOf(buffer, config_.xmoltiply))) {
    log(QStringLiteral("programma %1 non inviato: %2\r\n").arg(n).arg(error->logged));
    return {BoardLoad::Refused, error->shown, std::nullopt};
  }
  // With the board's state 0 or below the lines are prepared but the transfer does not start.
  if (lastBoardState > 0) transfer.StartProgramTransfer();
  return {BoardLoad::Loaded, {}, std::nullopt};
}

Status Programs::SendEditedProgram(int n, int lastBoardState, const ProgramEditorModel& edited) {
  // A failure to show does not stop the send; it is returned at the end if the lines were
  // accepted.
  const Result<bool> shown = ShowCurrentProgram(n);
  if (auto error = PrepareProgramLines(n, edited)) return Status::fail(*error);
  if (lastBoardState > 0) transfer.StartProgramTransfer();
  return Status::of(shown);
}

void ProgramTransfer::StartProgramTransfer() {
  running = true;
  // The next TransferStep sends the first weight line.
  phase = 1;
  step = 1;
  progress = 0;
  linesSent = 0;
  failedLine.clear();
}

bool ProgramTransfer::send(cSelvik& link, const QByteArray& letter, const QByteArray& payload) {
  if (Status sent = link.SendCommand(letter, payload); !sent) {
    // Records the line the board refused and stops; linesSent counts only lines the board took.
    failedLine = letter + payload;
    running = false;
    return false;
  }
  ++linesSent;
  return true;
}

bool ProgramTransfer::TransferStep(cSelvik& link) {
  if (!running) return false;
  switch (phase) {
    case 1:
      if (!send(link, "F", weightLines[step - 1])) return false;
      // The first three weight lines add 25 each, 75 in all; the fourth adds nothing.
      if (step <= 3) progress += 25;
      if (++step > 4) {
        step = 0;
        phase = 2;
      }
      break;
    case 2:
    case 3:
    case 4:
    case 5: {
      // Phase 2 sends exitLines[0], phase 5 exitLines[3].
      const int line = phase - 1;  // weighing line 1 to 4
      // Step 0 sends nothing: phases 2 and 3 begin with one empty call, 13 calls each, while
      // phases 4 and 5 start at step 1 and take 12.
      if (step > 0) {
        if (!send(link, "G", exitLines[line - 1][step - 1])) return false;
        progress += 2;
      }
      if (++step == 13) {
        // After phase 5, phase 6 is reached with running still true; the next call stops it. 75
        // plus 48 times 2 makes kEndProgress, 171.
        step = phase <= 2 ? 0 : 1;
        ++phase;
      }
      break;
    }
    default:
      running = false;
      break;
  }
  return running;
}
