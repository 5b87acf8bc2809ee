/*
 * Exercises the program subsystem against a fresh SQLite archive: weight unit conversion, storing
 * and loading programs through the editor, building the weight and exit lines for the board,
 * sending them to a simulated board, shaping editor input, the list commands, and edits that race
 * with another station. The fixture builds one data module, config, editor, list, `Programs` and
 * `ProgramCommands` over shared members, with a recording `Display` in place of the main window.
 * Programs are typed into the editor widgets and then stored under a code with `StoreProgram`.
 * `LoadProgram` fills `programs.buffer` and `PrepareProgramLines` fills `programs.transfer`.
 * `SetUp` must create the tables before any of these calls.
 */
#include <QApplication>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

#include "config/machineconfig.h"
#include "db/databaseacc.h"
#include "link/cSelvik.h"
#include "programs/programcommands.h"
#include "programs/programs.h"
#include "programs/tlistaprogrammi.h"
#include "programs/tnewprogram.h"
#include "sim/ptypeer.h"
#include "sim/simboard.h"
#include "support/testenv.h"

namespace {

// Records what `Programs` would put on the main window, so tests assert on plain fields instead of
// widgets.
struct Display : ProgramDisplay {
  QString description;
  // Keyed by {class, quality}; the value is {class name, range text}, and each show overwrites the
  // entry.
  QMap<QPair<int, int>, QPair<QString, QString>> classes;
  // A counter rather than a flag, so a test can tell one "no program" call from several.
  int noProgram = 0;
  QString missing;
  void showProgramDescription(const QString& d) override { description = d; }
  // The program number is dropped; only the text shown for the missing program is kept.
  void showMissingProgram(int, const QString& text) override { missing = text; }
  void showClass(int c, int q, const QString& name, const QString& range) override { classes[{c, q}] = {name, range}; }
  // Called when the current program is 0, as checked after `ShowCurrentProgram(0)`.
  void showNoProgram() override { ++noProgram; }
};

// The program subsystem on a fresh SQLite archive.
struct ProgramsFixture : ::testing::Test {
  // Declared first because members are built in declaration order and `data` reads `env.workDir`.
  TestEnv env;
  MachineConfig config;
  // The archive file name is resolved inside the test's own work directory, so each test starts on
  // a fresh database.
  TDataModule1 data{TDatabase::parse(QStringLiteral("sqlite:tavikdata.sqlite"), env.workDir)};
  TNewProgram editor{env.ui};
  TListaProgrammi list;
  // `Programs` and `ProgramCommands` hold the members declared above them, so this order must
  // stay.
  Programs programs{data, config};
  ProgramCommands commands{programs, editor, list, env.ui};
  Display display;

  // The board runs `currentProgram`, last seen in `lastBoardState`; an edit of it goes to
  // the board as the station hands it over.
  int currentProgram = 0;
  // Passed unchanged to `SendEditedProgram` when an edit touches the program the board runs.
  int lastBoardState = 0;

  void SetUp() override {
    // Every store, list refresh and load below needs the tables, so a failure here stops the test.
    ASSERT_TRUE(data.Database1.createTables());
    programs.setDisplay(&display);
    // Tests set `currentProgram` before `Modifica1Click` or `Cancella1Click` to choose which
    // program counts as running.
    commands.currentProgram = [this] { return currentProgram; };
    // Fires only for an edit of the current program; the expectation fails the test if the send is
    // refused.
    commands.onCurrentProgramEdited = [this](int n, const ProgramEditorModel& edited) {
      EXPECT_TRUE(programs.SendEditedProgram(n, lastBoardState, edited));
    };
  }

  // Fills the editor as an operator would: description, class names, boundaries.
  void fill(const QString& description, const QList<int>& bounds, int q = 1) {
    editor.NomeProgramma->setText(description);
    editor.setNeighbourLink(true);
    for (int c = 1; c <= 15; ++c) {
      editor.nomeCal(c, q)->setText(QStringLiteral("K%1").arg(c));
      // `bounds[c - 1]` is class c's minimum; `value()` gives 0 for an index past the list's end.
      editor.pesoCalMin(c, q)->setText(QString::number(bounds.value(c - 1)));
    }
    // Boundary 16 is the maximum of class 15.
    editor.pesoCalMax(15, q)->setText(QString::number(bounds.value(15)));
    // The editor's save button; it accepts the dialog with what was typed.
    editor.Button1Click();
  }
  // Sixteen boundaries, e.g. `rising(120, 30)` gives 120, 150, …, 570.
  QList<int> rising(int from, int step) {
    QList<int> b;
    for (int i = 0; i < 16; ++i) b << from + step * i;
    return b;
  }
  // Clears the editor first, so fields of another quality from an earlier program do not ride
  // along.
  bool store(const QString& code, const QString& description, const QList<int>& bounds) {
    programs.ClearEditor();
    fill(description, bounds);
    // The code is set after filling, since `StoreProgram` takes the code as its argument.
    editor.codprog->setText(code);
    // As the editor's save does: what the store refuses or changes is told.
    return ProgramCommands::toldStore(env.ui, programs.StoreProgram(code));
  }
};

}  // namespace

// Checks the free conversion functions in both directions.
TEST(ProgramUnits, WeightsConvertAsTheStationConvertsThem) {
  // Codes are two digits: 5 becomes "05".
  EXPECT_EQ(program::code(5), QStringLiteral("05"));
  EXPECT_EQ(program::code(42), QStringLiteral("42"));
  // With a multiplier of 10, "1205" becomes 120 stored units and "1.5" (kilograms) becomes 1500 /
  // 10 = 150.
  EXPECT_EQ(program::toStoredUnits(QStringLiteral("1205"), 10), QStringLiteral("120"));
  EXPECT_EQ(program::toStoredUnits(QStringLiteral("1.5"), 10), QStringLiteral("150"));
  EXPECT_EQ(program::toStoredUnits(QStringLiteral("x.5"), 10), QStringLiteral("0"));
  // An empty field stays empty, while "12a" gives no value at all.
  EXPECT_EQ(program::toStoredUnits(QString(), 10), QString());
  EXPECT_FALSE(program::toStoredUnits(QStringLiteral("12a"), 10).has_value());
  EXPECT_EQ(program::toEditorText(QStringLiteral("120"), 0), QStringLiteral("120"));
  // Stored 12 times 10 is 120, shown padded to four digits as "0120".
  EXPECT_EQ(program::toEditorText(QStringLiteral("12"), 10), QStringLiteral("0120"));
  // Text that is not a number is shown as it is.
  EXPECT_EQ(program::toEditorText(QStringLiteral("abc"), 10), QStringLiteral("abc")) << "never a made-up 0";
  EXPECT_EQ(program::toRangeText(QStringLiteral("120"), 1), QStringLiteral("0120"));
  // Range text multiplies too: 999 × 20 = 19980.
  EXPECT_EQ(program::toRangeText(QStringLiteral("999"), 20), QStringLiteral("19980"));
}

// Stores a program, reads it back, shows it with three multipliers, then edits weights in grams.
TEST_F(ProgramsFixture, StoredProgramsComeBackAndShowOnTheMainWindow) {
  QList<int> bounds = rising(120, 30);
  ASSERT_TRUE(store(QStringLiteral("05"), QStringLiteral("Mele Golden"), bounds));
  // Exits of class 1, quality 1: "01", "02", "00", "00", stored joined as "01020000".
  for (int x = 0; x < 4; ++x) editor.uscita(1, x, 1)->setText(x < 2 ? QStringLiteral("0%1").arg(x + 1) : QStringLiteral("00"));
  ASSERT_TRUE(programs.StoreProgram(QStringLiteral("05")).ok());
  ASSERT_TRUE(found(programs.LoadProgram(QStringLiteral("05"))));
  // Trimmed because the stored exit text is compared without its surrounding padding.
  EXPECT_EQ(programs.buffer.exit(1, 1).trimmed(), QStringLiteral("01020000"));
  EXPECT_EQ(programs.buffer.boundary(1, 1), QStringLiteral("120"));
  EXPECT_EQ(programs.buffer.boundary(16, 1), QStringLiteral("570"));
  // Quality 2 was never filled; its empty weights are stored as 0.
  EXPECT_EQ(programs.buffer.boundary(16, 2), QStringLiteral("0")) << "empty weights are stored as 0";
  // A missing code leaves `buffer` on the previous program, as the next line checks.
  EXPECT_EQ(programs.LoadProgram(QStringLiteral("77")), false);
  EXPECT_EQ(programs.buffer.description, QStringLiteral("Mele Golden")) << "the buffer keeps the last program";

  struct Case { int m; QString range1; QString range2; };
  // Class 1 spans boundaries 1 and 2 (120 and 150): as is with 0, padded to four digits with 1,
  // times ten with 10.
  for (const Case& c : {Case{0, "120-150", "150-180"}, Case{1, "0120-0150", "0150-0180"},
                        Case{10, "1200-1500", "1500-1800"}}) {
    config.xmoltiply = c.m;
    EXPECT_TRUE(programs.ShowCurrentProgram(5).ok());
    EXPECT_EQ(display.description, QStringLiteral("Mele Golden"));
    EXPECT_EQ((display.classes[{1, 1}].second), c.range1) << c.m;
    EXPECT_EQ((display.classes[{2, 1}].second), c.range2) << c.m;
    EXPECT_EQ((display.classes[{15, 1}].first), QStringLiteral("K15"));
  }
  config.xmoltiply = 0;
  // `display` still holds the m = 10 show from the loop's last case: boundaries 540 and 570 become
  // 5400-5700.
  EXPECT_EQ((display.classes[{15, 1}].second), QStringLiteral("5400-5700")) << "class 15: boundaries 15 and 16";
  // Program 0 means none, so only `showNoProgram` is called.
  EXPECT_TRUE(programs.ShowCurrentProgram(0).ok());
  EXPECT_EQ(display.noProgram, 1);

  // m = 10: the editor shows grams; 1205 and 1.5 kg are stored as 120 and 150.
  config.xmoltiply = 10;
  editor.setMultiplier(10);
  // Stored 120 is shown as 1200 with a multiplier of 10.
  ASSERT_TRUE(found(programs.ShowProgramInEditor(QStringLiteral("05"))));
  EXPECT_EQ(editor.pesoCalMin(1, 1)->text(), QStringLiteral("1200"));
  // Unlinked so typing class 2's minimum leaves class 1's maximum as it is.
  editor.setNeighbourLink(false);
  editor.pesoCalMin(1, 1)->setText(QStringLiteral("1205"));
  editor.pesoCalMin(2, 1)->setText(QStringLiteral("1.5"));
  ASSERT_TRUE(programs.StoreProgram(QStringLiteral("05")).ok());
  ASSERT_TRUE(found(programs.LoadProgram(QStringLiteral("05"))));
  EXPECT_EQ(programs.buffer.boundary(1, 1), QStringLiteral("120"));
  EXPECT_EQ(programs.buffer.boundary(2, 1), QStringLiteral("150"));
  // No message may have been shown during the whole test; on failure the shown texts are printed.
  EXPECT_TRUE(env.ui.shown().isEmpty()) << env.ui.shownTexts().join('\n').toStdString();
}

// Required fields and malformed weights make the store fail with a message naming the field.
TEST_F(ProgramsFixture, ProgramsMissingRequiredValuesOrWithBadWeightsAreNotStored) {
  // Announces the expected message before `store`, whose `toldStore` shows it.
  env.ui.expectMessage(QStringLiteral("Il campo 'descrizione' della tabella programmi deve avere un valore"));
  // No description: refused.
  EXPECT_FALSE(store(QStringLiteral("01"), QString(), rising(100, 10)));

  // Clears the recorded messages so the check at the end sees only what follows.
  env.ui.clearRecord();
  programs.ClearEditor();
  fill(QStringLiteral("Pere"), rising(100, 10));
  // An empty class name is refused under its column name, `nomecal2q1`.
  editor.nomeCal(2, 1)->clear();
  EXPECT_EQ(programs.StoreProgram(QStringLiteral("01")).error(),
            QStringLiteral("Il campo 'nomecal2q1' della tabella programmi deve avere un valore"));

  // Refilled without clearing, which also restores the class 2 name.
  fill(QStringLiteral("Pere"), rising(100, 10));
  editor.setNeighbourLink(false);
  // Weight 4 of quality 2 is not an integer; the error names weight and quality.
  editor.pesoCalMin(4, 2)->setText(QStringLiteral("1x"));
  EXPECT_EQ(programs.StoreProgram(QStringLiteral("01")).error(),
            QStringLiteral("'1x' non è un valore intero valido (peso 4 della qualità 2)"));
  // `StoreProgram` only returns the error; showing it is left to the command or `toldStore`.
  EXPECT_TRUE(env.ui.shown().isEmpty()) << "the store tells nobody: its command does";
  ASSERT_TRUE(programs.RefreshProgramList());
  // All three tries were refused, so the list is empty.
  EXPECT_TRUE(programs.programList().isEmpty()) << "nothing stored";
}

// Builds the per-line weight and exit lines from a program with two filled qualities.
TEST_F(ProgramsFixture, ProgramLinesCarryTheQualityOfEachWeighingLine) {
  // Starts at 0 to check that a zero boundary is sent as "000".
  QList<int> bounds = {0, 100, 120, 140, 160, 180, 200, 220, 240, 260, 280, 300, 320, 340, 360, 380};
  ASSERT_TRUE(store(QStringLiteral("07"), QStringLiteral("Pesche"), bounds));
  // Quality 2: other boundaries and exits.
  editor.setNeighbourLink(false);
  // Quality 2 minimums 501 to 515 and maximum 999.
  for (int c = 1; c <= 15; ++c) editor.pesoCalMin(c, 2)->setText(QString::number(500 + c));
  editor.pesoCalMax(15, 2)->setText(QStringLiteral("999"));
  const QStringList exits = {QStringLiteral("05"), QStringLiteral("06"), QStringLiteral("07"), QStringLiteral("08")};
  // The last argument of `uscita` is the quality: class 2 of quality 1 gets exits 05 to 08.
  for (int x = 0; x < 4; ++x) editor.uscita(2, x, 1)->setText(exits[x]);
  // Class 3, first exit, quality 2.
  editor.uscita(3, 0, 2)->setText(QStringLiteral("11"));
  ASSERT_TRUE(programs.StoreProgram(QStringLiteral("07")).ok());
  config.qualitaL = {0, 0, 1, 4};  // line 3 grades quality 2, line 4 the reject

  // The lines are built from what the editor holds, so later editor changes show up without a
  // store.
  programs.PrepareProgramLines(7);
  const auto& t = programs.transfer;
  // Program "07", line digit "0", then three digits per boundary: 000, 100, 120.
  EXPECT_TRUE(t.weightLines[0].startsWith("070000100120"));
  // 2 + 1 + 16 × 3 = 51 characters.
  EXPECT_EQ(t.weightLines[0].size(), 51);
  // Exit line of class 2: "02", line "0", then exits 05 06 07 08.
  EXPECT_EQ(t.exitLines[0][1], QByteArray("02005060708"));
  EXPECT_TRUE(t.weightLines[2].startsWith("072501502"));
  EXPECT_EQ(t.weightLines[2].right(3), QByteArray("999"));
  // Class 3 on line index 2: "03", "2", exit 11, then zeros.
  EXPECT_EQ(t.exitLines[2][2], QByteArray("03211000000"));
  // Only the program code and the line digit.
  EXPECT_EQ(t.weightLines[3], QByteArray("073")) << "the reject line has no boundaries";
  // Class 1 of the reject line: "01", "3", all exits 00.
  EXPECT_EQ(t.exitLines[3][0], QByteArray("01300000000"));

  // With m = 10 the editor shows grams; 1500 is sent as 150, a longer value cut to 3.
  config.xmoltiply = 10;
  editor.setMultiplier(10);
  editor.pesoCalMin(2, 1)->setText(QStringLiteral("1500"));
  editor.pesoCalMin(3, 1)->setText(QStringLiteral("9990"));
  programs.PrepareProgramLines(7);
  EXPECT_TRUE(programs.transfer.weightLines[0].startsWith("070000150999"));
}

// Sends a prepared program over a pseudo-terminal to the simulated board and compares what it
// received.
TEST_F(ProgramsFixture, TheTransferSendsAll52LinesAndTheBoardGradesWithThem) {
  // Ownership passes to `peer`; afterwards the board is reached only through `peer.with`.
  auto* board = new SimBoard();
  PtyPeer peer{std::unique_ptr<SerialDevice>(board)};
  ASSERT_TRUE(peer.start());
  cSelvik link(1, 19200, peer.devicePath(), env.clock, env.ui);
  ASSERT_TRUE(link.Open());

  ASSERT_TRUE(store(QStringLiteral("03"), QStringLiteral("Albicocche"), rising(60, 20)));
  // A board in state 0 starts no transfer.
  programs.LoadProgramForBoard(3, 0);
  EXPECT_FALSE(programs.transfer.running) << "a board in state 0 gets no transfer";
  programs.LoadProgramForBoard(3, 1);
  ASSERT_TRUE(programs.transfer.running);
  int calls = 0;
  // At most 100 steps, so a transfer that never ends fails the test instead of hanging it.
  while (programs.transfer.running && calls < 100) {
    programs.transfer.TransferStep(link);
    ++calls;
    if (calls == 4) {
      // Progress after the fourth step, as the transfer computes it.
      EXPECT_EQ(programs.transfer.progress, 75);
    }
  }
  // Each step sends at most one line, and the transfer takes 55 steps to finish.
  EXPECT_EQ(calls, 55);
  EXPECT_EQ(programs.transfer.progress, ProgramTransfer::kEndProgress);

  QList<QByteArray> expected;
  // Weight lines go first with prefix "F", then every exit line of the four weighing lines with
  // "G".
  for (const QByteArray& w : programs.transfer.weightLines) expected << "F" + w;
  for (int l = 0; l < 4; ++l)
    for (const QByteArray& g : programs.transfer.exitLines[l]) expected << "G" + g;
  QList<QByteArray> received;
  // The board reads on another thread; polls up to 200 × 5 ms for all 52 lines.
  for (int i = 0; i < 200 && received.size() < 52; ++i) {
    peer.with<SimBoard>([&](SimBoard& b) { received = b.programLines(); });
    if (received.size() < 52) ::usleep(5000);
  }
  EXPECT_EQ(received, expected);
  peer.with<SimBoard>([](SimBoard& b) {
    EXPECT_EQ(b.program(), 3);
    EXPECT_EQ(b.boundary(0, 1), 80);
    EXPECT_EQ(b.boundary(1, 15), 360);
  });
  // The link must not have beeped, i.e. no send failed.
  EXPECT_EQ(env.ui.beepCount(), 0);
}

// Checks length limits, rounding to the multiplier, refusal of non-integers and the neighbour
// copy.
TEST_F(ProgramsFixture, TheEditorKeepsWeightsInShape) {
  editor.setNeighbourLink(true);
  QLineEdit* f = editor.pesoCalMin(5, 1);
  f->setFocus();
  QTest::keyClicks(f, QStringLiteral("1234"));
  // With no multiplier the field accepts three characters, so the fourth key is dropped.
  EXPECT_EQ(f->text(), QStringLiteral("123")) << "m = 0 keeps three characters";

  editor.setMultiplier(10);
  struct Case { const char* typed; const char* left; };
  // Rounding to tens when the field is left: halves go to the even ten (1225 to 1220, 1235 to
  // 1240), and 9996 stays at 9990 instead of 10000.
  for (const Case& c : {Case{"1234", "1230"}, Case{"1235", "1240"}, Case{"1225", "1220"}, Case{"9996", "9990"}}) {
    f->setText(QString::fromLatin1(c.typed));
    editor.weightLeft(f);
    EXPECT_EQ(f->text(), QString::fromLatin1(c.left)) << c.typed;
  }
  editor.setMultiplier(1);
  f->setText(QStringLiteral("999"));
  editor.weightLeft(f);
  // With a multiplier of 1 nothing is rounded.
  EXPECT_EQ(f->text(), QStringLiteral("999"));
  f->setText(QStringLiteral("9a"));
  env.ui.expectMessage(QStringLiteral("'9a' non è un valore intero valido"));
  editor.weightLeft(f);
  // A refused value is left in the field with exactly one message.
  EXPECT_EQ(f->text(), QStringLiteral("9a")) << "stays as typed";
  EXPECT_EQ(env.ui.shown().size(), 1);

  editor.setMultiplier(0);
  editor.pesoCalMax(3, 1)->setText(QStringLiteral("150"));
  // Leaving class 3's maximum at 150 copies it into class 4's minimum.
  EXPECT_EQ(editor.pesoCalMin(4, 1)->text(), QStringLiteral("150"));
  editor.pesoCalMin(4, 1)->setText(QStringLiteral("160"));
  EXPECT_EQ(editor.pesoCalMax(3, 1)->text(), QStringLiteral("160")) << "the copy works both ways";
  editor.pesoCalMin(1, 1)->setText(QStringLiteral("10"));
  editor.pesoCalMax(15, 1)->setText(QStringLiteral("700"));
  // Class 1's minimum and class 15's maximum have no neighbour, so nothing is copied.
  EXPECT_EQ(editor.pesoCalMax(1, 1)->text(), QString()) << "no neighbour for the first minimum";
  EXPECT_EQ(editor.pesoCalMin(15, 1)->text(), QString()) << "nor for the last maximum";
  editor.nomeCal(1, 1)->setText(QStringLiteral("ABCDEFG"));
  // Class names are cut to six characters.
  EXPECT_EQ(editor.nomeCal(1, 1)->text(), QStringLiteral("ABCDEF"));
}

// Covers the list's counter and rows, then new, edit, cancel, delete and the cleanup command.
TEST_F(ProgramsFixture, ListCommandsEditCreateAndDelete) {
  ASSERT_TRUE(store(QStringLiteral("01"), QStringLiteral("Uno"), rising(100, 10)));
  ASSERT_TRUE(store(QStringLiteral("02"), QStringLiteral("Due"), rising(100, 10)));
  ASSERT_TRUE(store(QStringLiteral("04"), QStringLiteral("Quattro"), rising(100, 10)));
  ASSERT_TRUE(programs.RefreshProgramList());
  // The count is right-aligned in four characters.
  EXPECT_EQ(list.NumMax->text(), QStringLiteral("   3"));
  // Row 2 is the third code in order: code, two spaces, description.
  EXPECT_EQ(list.ListaBox->model()->index(2, 0).data().toString(), QStringLiteral("04  Quattro"));
  // A fixed-pitch font keeps codes and descriptions in columns; the font's own flag or the
  // resolved font may report it.
  EXPECT_TRUE(list.ListaBox->font().fixedPitch() || QFontInfo(list.ListaBox->font()).fixedPitch());

  // New: the title announces program 4, whose code is taken, so the gap 03 is used.
  editor.setWindowTitle(QStringLiteral("Programma"));
  // Queued handlers run in order, one for each modal dialog opened, acting as the operator.
  env.ui.queueDialog([&](QDialog& d) {
    // Codes 01, 02 and 04 are taken, so the first free code, 3, is announced.
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Modifica programma N. 3"));
    fill(QStringLiteral("Tre"), rising(200, 5));  // ends with "Salva"
    return d.result();
  });
  commands.Nuovo1Click();
  EXPECT_EQ(editor.windowTitle(), QStringLiteral("Programma"));
  ASSERT_TRUE(programs.RefreshProgramList());
  ASSERT_EQ(programs.programList().size(), 4);
  EXPECT_EQ(programs.programList()[2].text, QStringLiteral("03  Tre"));
  ASSERT_TRUE(found(programs.LoadProgram(QStringLiteral("04"))));
  // 04 is unchanged, so the new program went to 03.
  EXPECT_EQ(programs.buffer.description, QStringLiteral("Quattro")) << "no program was replaced";

  // Edit the program at position 2 while the board runs program 2: stored, shown, sent.
  env.ui.queueDialog([&](QDialog& d) {
    // Row 1 of the list is program 02.
    static_cast<TListaProgrammi&>(d).choose(1);
    return d.result();
  });
  env.ui.queueDialog([&](QDialog& d) {
    editor.NomeProgramma->setText(QStringLiteral("Due bis"));
    editor.Button1Click();
    return d.result();
  });
  // Program 2 is running, so the saved edit goes through `onCurrentProgramEdited` with state 4.
  currentProgram = 2;
  lastBoardState = 4;
  commands.Modifica1Click();
  ASSERT_TRUE(found(programs.LoadProgram(QStringLiteral("02"))));
  EXPECT_EQ(programs.buffer.description, QStringLiteral("Due bis"));
  EXPECT_EQ(display.description, QStringLiteral("Due bis"));
  EXPECT_TRUE(programs.transfer.running);
  // Reset so the cancel case below can check that nothing started.
  programs.transfer.running = false;

  // Cancelling the editor stores nothing.
  env.ui.queueDialog([&](QDialog& d) {
    static_cast<TListaProgrammi&>(d).choose(0);
    return d.result();
  });
  env.ui.queueDialog([&](QDialog&) {
    editor.NomeProgramma->setText(QStringLiteral("mai"));
    // Rejecting the editor returns without storing the typed description.
    return int(QDialog::Rejected);
  });
  // Program 9 runs, so no edit here could be sent anyway.
  currentProgram = 9;
  commands.Modifica1Click();
  ASSERT_TRUE(found(programs.LoadProgram(QStringLiteral("01"))));
  EXPECT_EQ(programs.buffer.description, QStringLiteral("Uno"));
  EXPECT_FALSE(programs.transfer.running);

  // Delete: the current program is refused, another one goes without a question.
  list.setWindowTitle(QStringLiteral("Lista Programmi"));
  env.ui.queueDialog([&](QDialog& d) {
    EXPECT_EQ(d.windowTitle(), QStringLiteral(" Cancella Programma "));
    static_cast<TListaProgrammi&>(d).choose(1);
    return d.result();
  });
  env.ui.expectMessage(QStringLiteral("Il programma è quello corrente; non è possibile cancellarlo!"));
  // Current program 2 against row 1 (program 02): refused with the message, nothing deleted.
  commands.Cancella1Click(2);
  EXPECT_TRUE(found(programs.LoadProgram(QStringLiteral("02"))));
  EXPECT_EQ(list.windowTitle(), QStringLiteral("Lista Programmi"));
  env.ui.queueDialog([&](QDialog& d) {
    static_cast<TListaProgrammi&>(d).choose(0);
    return d.result();
  });
  // Program 7 runs, so row 0 (program 01) is deleted without a confirmation dialog.
  commands.Cancella1Click(7);
  EXPECT_EQ(programs.LoadProgram(QStringLiteral("01")), false);

  // A program stored under a blank code is removed by "Control dbase".
  ASSERT_TRUE(store(QStringLiteral("  "), QStringLiteral("Guasto"), rising(100, 10)));
  ASSERT_TRUE(programs.RefreshProgramList());
  const int before = programs.programList().size();
  commands.Controldbase1Click();
  ASSERT_TRUE(programs.RefreshProgramList());
  EXPECT_EQ(programs.programList().size(), before - 1);
  // A second run finds nothing more to remove.
  commands.Controldbase1Click();
  ASSERT_TRUE(programs.RefreshProgramList());
  EXPECT_EQ(programs.programList().size(), before - 1);
}

// Fills codes 01 to 99 directly through the table, then asks for a new program.
TEST_F(ProgramsFixture, ANewProgramIsRefusedWhenAll99CodesAreTaken) {
  TTable& t = data.Table1;
  ASSERT_TRUE(t.Open());
  for (int n = 1; n <= 99; ++n) {
    ASSERT_TRUE(t.Insert());
    EXPECT_TRUE(t.FieldByName(QStringLiteral("codiceprog")).SetAsString(program::code(n)));
    EXPECT_TRUE(t.FieldByName(QStringLiteral("descrizione")).SetAsString(QStringLiteral("P%1").arg(n)));
    // Only the columns the table requires are set: code, description, sixteen weights, three class
    // names.
    for (int b = 1; b <= 16; ++b) EXPECT_TRUE(t.FieldByName(QStringLiteral("pesocal%1q1").arg(b)).SetAsInteger(b));
    for (int c = 1; c <= 3; ++c) EXPECT_TRUE(t.FieldByName(QStringLiteral("nomecal%1q1").arg(c)).SetAsString(QStringLiteral("x")));
    ASSERT_TRUE(t.Post());
  }
  t.Close();
  env.ui.expectMessage(QStringLiteral("Sono già memorizzati 99 programmi: cancellarne uno prima di crearne un altro."));
  commands.Nuovo1Click();
  ASSERT_EQ(env.ui.shown().size(), 1);
  // The command stops at the message; no dialog is queued or opened.
  EXPECT_TRUE(env.ui.dialogTitles().isEmpty()) << "the editor is not opened";
}

// Types a program with the keyboard through the tab order, saves it and compares a reload field by
// field.
TEST_F(ProgramsFixture, AProgramTypedWithTheKeyboardIsStoredAndReadBackUnchanged) {
  programs.ClearEditor();
  editor.codprog->setText(QStringLiteral("09"));
  editor.show();
  editor.activateWindow();
  // Key events reach only the focused widget of an active window.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&editor));
  editor.NomeProgramma->setFocus();
  // Both helpers send to whatever has focus, so the tab order itself is under test.
  const auto type = [](const QString& text) { QTest::keyClicks(QApplication::focusWidget(), text); };
  const auto tab = [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); };

  type(QStringLiteral("Kiwi export"));
  tab();
  // After the description the tab order visits the fifteen class names.
  for (int c = 1; c <= 15; ++c) {
    type(QStringLiteral("C%1").arg(c));
    tab();
  }
  // The minimum of each class; the neighbour copy fills the maximum of the one before.
  for (int c = 1; c <= 15; ++c) {
    ASSERT_EQ(QApplication::focusWidget(), editor.pesoCalMin(c, 1)) << c;
    // Minimums 70 to 210; each also fills the previous class's maximum.
    type(QString::number(60 + 10 * c));
    tab();
  }
  // The tab order then passes maximums 1 to 14, already filled by the copy, to reach maximum 15.
  for (int c = 1; c <= 14; ++c) tab();
  ASSERT_EQ(QApplication::focusWidget(), editor.pesoCalMax(15, 1));
  type(QStringLiteral("230"));
  tab();
  ASSERT_EQ(QApplication::focusWidget(), editor.uscita(1, 0, 1));
  // Select all, so "03" replaces whatever the exit field holds.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
  type(QStringLiteral("03"));
  // Quality 2 from the keyboard.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_2, Qt::AltModifier);
  EXPECT_EQ(editor.PageControl1->currentIndex(), 1);
  EXPECT_EQ(QApplication::focusWidget(), editor.nomeCal(1, 2));
  type(QStringLiteral("Extra"));

  // Class 4's maximum is class 5's minimum, 60 + 10 × 5 = 110.
  EXPECT_EQ(editor.pesoCalMax(4, 1)->text(), QStringLiteral("110"));
  QTest::mouseClick(editor.Button1, Qt::LeftButton);
  EXPECT_EQ(editor.result(), QDialog::Accepted);
  // Lets pending events run before the screenshot is taken.
  QTest::qWait(0);
  EXPECT_TRUE(editor.grab().save(QStringLiteral(SCREENSHOT_DIR) + QStringLiteral("/program-editor.png")));
  ASSERT_TRUE(programs.StoreProgram(QStringLiteral("09")).ok());

  ASSERT_TRUE(data.Table1.Open());
  ASSERT_TRUE(found(data.Table1.FindKey(QStringLiteral("09"))));
  EXPECT_EQ(data.Table1.FieldByName(QStringLiteral("descrizione")).AsString(), QStringLiteral("Kiwi export"));
  EXPECT_EQ(data.Table1.FieldByName(QStringLiteral("pesocal16q1")).AsInteger(), 230);
  // Exit "03" followed by the three untouched exits as "00".
  EXPECT_EQ(data.Table1.FieldByName(QStringLiteral("uscite1q1")).AsString(), QStringLiteral("03000000"));
  data.Table1.Close();

  // What was typed, then read back into a cleared editor.
  QStringList typed;
  // Snapshot of names and both weights for 4 qualities × 15 classes.
  for (int q = 1; q <= 4; ++q)
    for (int c = 1; c <= 15; ++c)
      typed << editor.nomeCal(c, q)->text() << editor.pesoCalMin(c, q)->text() << editor.pesoCalMax(c, q)->text();
  programs.ClearEditor();
  // Cleared so the check below proves the reload sets the code too.
  editor.codprog->clear();
  ASSERT_TRUE(found(programs.ShowProgramInEditor(QStringLiteral("09"))));
  QStringList back;
  for (int q = 1; q <= 4; ++q)
    for (int c = 1; c <= 15; ++c)
      back << editor.nomeCal(c, q)->text() << editor.pesoCalMin(c, q)->text() << editor.pesoCalMax(c, q)->text();
  EXPECT_EQ(back, typed);
  EXPECT_EQ(editor.NomeProgramma->text(), QStringLiteral("Kiwi export"));
  EXPECT_EQ(editor.codprog->text(), QStringLiteral("09"));
  EXPECT_EQ(editor.uscita(1, 0, 1)->text(), QStringLiteral("03"));
  EXPECT_EQ(editor.nomeCal(1, 2)->text(), QStringLiteral("Extra"));
  editor.hide();
}

// With a multiplier the limit shown after rounding must be the one sent.
TEST_F(ProgramsFixture, TheLimitOnScreenIsTheLimitTheBoardGets) {
  config.xmoltiply = 10;
  editor.setMultiplier(10);
  fill(QStringLiteral("Mele"), rising(1000, 100));
  editor.setNeighbourLink(true);
  editor.pesoCalMax(3, 1)->setText(QStringLiteral("1235"));
  editor.weightLeft(editor.pesoCalMax(3, 1));
  EXPECT_EQ(editor.pesoCalMax(3, 1)->text(), QStringLiteral("1240"));
  // The rounded 1240 is also copied into class 4's minimum.
  EXPECT_EQ(editor.pesoCalMin(4, 1)->text(), QStringLiteral("1240")) << "the rounding reaches the neighbour";
  // No value means the lines were built without an error.
  ASSERT_FALSE(programs.PrepareProgramLines(7).has_value());
  // Skips code and line digit (3 characters) and three boundaries to reach class 3's maximum: 1240
  // / 10 = 124.
  EXPECT_EQ(programs.transfer.weightLines[0].mid(3 + 3 * 3, 3), QByteArray("124"));

  // From a multiplier of 11 a limit has five digits: shown whole, stored again unchanged.
  config.xmoltiply = 11;
  editor.setMultiplier(11);
  // Boundaries 1000 to 1000 + 650 × 15 = 10750 grams.
  ASSERT_TRUE(store(QStringLiteral("05"), QStringLiteral("Meloni"), rising(1000, 650)));  // up to 10750 g
  ASSERT_TRUE(found(programs.LoadProgram(QStringLiteral("05"))));
  const QString limit = programs.buffer.boundary(16, 1);
  ASSERT_TRUE(found(programs.ShowProgramInEditor(QStringLiteral("05"))));
  // 10750 / 11 is stored as 977, shown again as 977 × 11 = 10747.
  EXPECT_EQ(limit, QStringLiteral("977"));
  EXPECT_EQ(editor.pesoCalMax(15, 1)->text(), QStringLiteral("10747")) << "five digits, whole";
  ASSERT_TRUE(programs.StoreProgram(QStringLiteral("05")).ok());
  ASSERT_TRUE(found(programs.LoadProgram(QStringLiteral("05"))));
  // 10747 / 11 gives 977 again, so a repeated save does not drift.
  EXPECT_EQ(programs.buffer.boundary(16, 1), limit) << "a second save changes no limit";

  // Not a whole number of 0 or more: refused in its field, whatever the multiplier.
  for (int m : {0, 10}) {
    editor.setMultiplier(m);
    QLineEdit* f = editor.pesoCalMin(2, 1);
    f->setText(QStringLiteral("-5"));
    env.ui.expectMessage(QStringLiteral("'-5' non è un valore intero valido"));
    editor.weightLeft(f);
    EXPECT_EQ(f->text(), QStringLiteral("-5")) << "stays as typed, m = " << m;
  }
}

// Rows changed with SQL, past the editor's checks, are refused when loaded for the board, naming
// quality, class and field.
TEST_F(ProgramsFixture, RowsThatDoNotFitTheBoardAreRefusedForSendingNamingClassAndField) {
  struct Case { const char* column; const char* value; QString message; };
  const QString head = QStringLiteral("Il programma 06 non può essere inviato alla centralina: qualità 1, ");
  const Case cases[] = {
      {"pesocal3q1", "-5", head + QStringLiteral("classe 3, peso minimo '-5' non valido (ci vuole un numero intero da 0 a 999)")},
      {"pesocal16q1", "123456", head + QStringLiteral("classe 15, peso massimo '123456' non valido (ci vuole un numero intero da 0 a 999)")},
      {"uscite2q1", "'ZZ000000'", head + QStringLiteral("classe 2, uscita a 'ZZ' non valido (ci vogliono due cifre)")},
      {"uscite4q1", "NULL", head + QStringLiteral("classe 4, uscita a '' non valido (ci vogliono due cifre)")},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(store(QStringLiteral("06"), QStringLiteral("Kiwi"), rising(100, 10)));
    ASSERT_TRUE(data.Database1.Connect());
    QSqlQuery q(data.Database1.db());
    // The value is pasted into the SQL as is, so quoted text and NULL arrive as SQL values.
    ASSERT_TRUE(q.exec(QStringLiteral("UPDATE programmi SET %1 = %2").arg(QLatin1String(c.column), QLatin1String(c.value))));
    // A marker to prove a refused load leaves the transfer untouched.
    programs.transfer.weightLines[0] = "before";
    const Programs::BoardLoad load = programs.LoadProgramForBoard(6, 4);
    EXPECT_EQ(load.result, Programs::BoardLoad::Refused) << c.column;
    EXPECT_EQ(load.message, c.message);
    EXPECT_FALSE(programs.transfer.running);
    EXPECT_EQ(programs.transfer.weightLines[0], QByteArray("before")) << "nothing cut, padded or half prepared";
    // Deleted so the next case stores the program afresh.
    EXPECT_TRUE(programs.DeleteProgram(QStringLiteral("06")));
  }
  // A line grading quality 2, which this program leaves empty, refuses it as well.
  config.qualitaL[1] = 1;
  ASSERT_TRUE(store(QStringLiteral("06"), QStringLiteral("Kiwi"), rising(100, 10)));
  EXPECT_EQ(programs.LoadProgramForBoard(6, 4).result, Programs::BoardLoad::Loaded) << "empty weights were saved as 0";
  ASSERT_TRUE(data.Database1.Connect());
  QSqlQuery q(data.Database1.db());
  ASSERT_TRUE(q.exec(QStringLiteral("UPDATE programmi SET pesocal1q2 = NULL")));
  EXPECT_EQ(programs.LoadProgramForBoard(6, 4).message,
            QStringLiteral("Il programma 06 non può essere inviato alla centralina: qualità 2, classe 1, peso minimo '' non "
                           "valido (ci vuole un numero intero da 0 a 999)"));
  // With a weight multiplier a limit that is text is refused too, never sent as 0.
  config.xmoltiply = 10;
  // Quality 2 is reset to 0 so the 'abc' minimum is the error reported.
  ASSERT_TRUE(q.exec(QStringLiteral("UPDATE programmi SET pesocal1q2 = 0, pesocal5q1 = 'abc'")));
  EXPECT_EQ(programs.LoadProgramForBoard(6, 4).message,
            QStringLiteral("Il programma 06 non può essere inviato alla centralina: qualità 1, classe 5, peso minimo 'abc' non "
                           "valido (ci vuole un numero intero da 0 a 9990)"));
  config.xmoltiply = 0;
  // Program 08 was never stored; the display shows it as missing.
  EXPECT_EQ(programs.LoadProgramForBoard(8, 4).result, Programs::BoardLoad::Missing);
  EXPECT_EQ(display.missing, QStringLiteral("Programma 08 non presente in archivio"));
}

// A second data module on the same file plays another station writing the programs table.
TEST_F(ProgramsFixture, AnotherStationsWorkIsNeverOverwritten) {
  ASSERT_TRUE(store(QStringLiteral("01"), QStringLiteral("Uno"), rising(100, 10)));
  ASSERT_TRUE(store(QStringLiteral("02"), QStringLiteral("Due"), rising(100, 10)));
  TDataModule1 other(TDatabase::parse(QStringLiteral("sqlite:tavikdata.sqlite"), env.workDir));
  const auto otherStores = [&](const QString& code, const QString& description) {
    TTable& t = other.Table1;
    ASSERT_TRUE(t.Open());
    // Edits an existing row, or inserts one with the required columns set.
    if (found(t.FindKey(code))) ASSERT_TRUE(t.Edit());
    else {
      ASSERT_TRUE(t.Insert());
      EXPECT_TRUE(t.FieldByName(QStringLiteral("codiceprog")).SetAsString(code));
      for (int b = 1; b <= 16; ++b) EXPECT_TRUE(t.FieldByName(QStringLiteral("pesocal%1q1").arg(b)).SetAsInteger(b));
      for (int c = 1; c <= 3; ++c) EXPECT_TRUE(t.FieldByName(QStringLiteral("nomecal%1q1").arg(c)).SetAsString(QStringLiteral("x")));
    }
    EXPECT_TRUE(t.FieldByName(QStringLiteral("descrizione")).SetAsString(description));
    ASSERT_TRUE(t.Post());
    t.Close();
  };

  // "Nuovo" announces 03; another station stores 03 while the operator types.
  env.ui.queueDialog([&](QDialog& d) {
    // The other station takes 03 while the editor is still open.
    otherStores(QStringLiteral("03"), QStringLiteral("Loro"));
    // Expected before saving, since the save itself moves the program to 04 and tells it.
    env.ui.expectMessage(QStringLiteral("Il codice 03 è stato usato nel frattempo da un'altra stazione: il programma è salvato con il codice 04."));
    fill(QStringLiteral("Nostro"), rising(200, 5));
    return d.result();
  });
  commands.Nuovo1Click();
  ASSERT_TRUE(found(programs.LoadProgram(QStringLiteral("03"))));
  EXPECT_EQ(programs.buffer.description, QStringLiteral("Loro"));
  ASSERT_TRUE(found(programs.LoadProgram(QStringLiteral("04"))));
  EXPECT_EQ(programs.buffer.description, QStringLiteral("Nostro"));

  // An edit of program 01 while another station changes its description: refused with the
  // conflict message, the editor stays open with what was typed.
  const QString conflict = QStringLiteral("Il record della tabella programmi è stato modificato o cancellato da un'altra stazione: "
                                          "la modifica non è stata salvata. Rileggere i dati e riprovare.");
  env.ui.queueDialog([&](QDialog& d) {
    static_cast<TListaProgrammi&>(d).choose(0);
    return d.result();
  });
  env.ui.queueDialog([&](QDialog&) {
    // Changes 01 behind the editor's back, so the save meets a row changed since it was read.
    otherStores(QStringLiteral("01"), QStringLiteral("Loro uno"));
    editor.NomeProgramma->setText(QStringLiteral("Nostro uno"));
    env.ui.expectMessage(conflict);
    editor.Button1Click();
    // A refused save keeps the editor open with the operator's text.
    EXPECT_FALSE(editor.saved()) << "a refused save keeps the editor open";
    EXPECT_EQ(editor.NomeProgramma->text(), QStringLiteral("Nostro uno"));
    // Nor does an empty description close it.
    editor.NomeProgramma->clear();
    env.ui.expectMessage(QStringLiteral("Il campo 'descrizione' della tabella programmi deve avere un valore"));
    editor.Button1Click();
    EXPECT_FALSE(editor.saved());
    return int(QDialog::Rejected);
  });
  currentProgram = 9;
  // State 0, matching the first test's "a board in state 0 gets no transfer".
  lastBoardState = 0;
  commands.Modifica1Click();
  ASSERT_TRUE(found(programs.LoadProgram(QStringLiteral("01"))));
  // The other station's change survives.
  EXPECT_EQ(programs.buffer.description, QStringLiteral("Loro uno"));
  // Every queued dialog handler and expected message was used.
  EXPECT_TRUE(env.ui.allAnswersTaken());
}
