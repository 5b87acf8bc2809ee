/*
 * Checks the lot layer against a fresh SQLite archive: the fixture builds the data module, a
 * Programs store and every window that Lots drives, then constructs Lots once the tables exist.
 * Tests set values in the editor model (lots->model) and the record (lots->record), then call
 * editor methods that rebuild the displayed strings or write the record back. Dialogs are answered
 * by callbacks queued on env.ui before the call that opens them. Expected messages are registered
 * before the action that shows them, and allAnswersTaken confirms that every queued answer was
 * used.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QApplication>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTest>
#include <gtest/gtest.h>

#include "config/machineconfig.h"
#include "db/databaseacc.h"
#include "lots/costs.h"
#include "lots/lots.h"
#include "lots/tlistabolla.h"
#include "lots/tnewbolla.h"
#include "lots/tricercabolle.h"
#include "programs/programs.h"
#include "programs/tlistaprogrammi.h"
#include "support/testenv.h"

namespace {

// The lots on a fresh SQLite archive, with every window they show.
struct LotsFixture : ::testing::Test {
  // Declared first because members are built in declaration order: data below needs env.workDir
  // while it is initialized.
  TestEnv env;
  MachineConfig config;
  // The archive is an SQLite file inside the test's work directory, so each test starts from an
  // empty database.
  TDataModule1 data{TDatabase::parse(QStringLiteral("sqlite:tavikdata.sqlite"), env.workDir)};
  TListaProgrammi programList;
  Programs programs{data, config};
  TNewBolla editorWindow;
  TListaBolla lotList;
  TModDati lotDataWindow;
  TListaProduttori producerList;
  TProduttori producerWindow;
  TImpCosti costsWindow;
  TImpAzienda companyWindow;
  TRicercaBolle searchWindow;
  // Created in SetUp only after the tables exist. Being declared last, it is also destroyed first,
  // before the windows it points at.
  std::unique_ptr<Lots> lots;

  void SetUp() override {
    // A failed ASSERT here stops the test before any body runs.
    ASSERT_TRUE(data.Database1.createTables());
    // Totals are shown in grams by default; the kilogram test sets this back to 0 before its first
    // refresh.
    config.totaligrammi = 1;
    // The windows are fixture members passed by address, so they outlive lots.
    lots = std::make_unique<Lots>(data, programs, config, env.ui, env.workDir,
                                  LotWindows{&editorWindow, &lotList, &lotDataWindow, &producerList, &producerWindow,
                                             &costsWindow, &companyWindow, &searchWindow, &programList});
  }

  // Program `code` with weights from `first` in steps of 30 on every quality.
  void storeProgram(const QString& code, int first = 120) {
    ProgramEditorModel& e = programs.editing;
    // Resets the shared editing model so no class from a previously stored program is carried
    // over.
    e = ProgramEditorModel();
    e.description = QStringLiteral("Programma ") + code;
    e.code = code;
    for (int q = 1; q <= 4; ++q)
      for (int c = 1; c <= 15; ++c) {
        e.name(c, q) = QStringLiteral("C%1Q%2").arg(c).arg(q);
        // Class c spans first+30(c-1) to first+30c, so each maximum is the next class's minimum;
        // with first 120, class 1 is 120-150 and class 15 is 540-570.
        e.min(c, q) = QString::number(first + 30 * (c - 1));
        e.max(c, q) = QString::number(first + 30 * c);
      }
    // An ASSERT inside a void helper only returns from the helper; the calling test goes on.
    ASSERT_TRUE(programs.StoreProgram(code, Programs::StoreMode::New).ok());
  }
  LotEditorModel& m() { return lots->model; }
  LotRecord& r() { return lots->record; }
};

// Totals are padded to a fixed width (1000 shows as "    1000"), so most checks compare trimmed
// text.
QString trimmed(const QString& s) { return s.trimmed(); }

}  // namespace

TEST_F(LotsFixture, TotalsShowTheirSharesAndProjectOntoTheLotQuantity) {
  storeProgram(QStringLiteral("01"));
  ASSERT_TRUE(programs.RefreshProgramList());
  lots->editor.prepareNewLot();
  r().t(1, 1) = QStringLiteral("1000");
  r().t(2, 1) = QStringLiteral("3000");
  lots->editor.refreshLotEditor();
  EXPECT_EQ(m().unit, QStringLiteral("gr"));
  EXPECT_EQ(m().total(1, 1), QStringLiteral("    1000"));
  // 1000 of 4000 is 25.00 and 3000 is 75.00; quality 1 holds the whole 4000, hence 100.00.
  EXPECT_EQ(m().percents[LotEditorModel::cell(1, 1)], QStringLiteral("25.00"));
  EXPECT_EQ(m().percents[LotEditorModel::cell(2, 1)], QStringLiteral("75.00"));
  EXPECT_EQ(trimmed(m().totale), QStringLiteral("4000"));
  EXPECT_EQ(m().qualityPercents[0], QStringLiteral("100.00"));

  // "Partita" with no lot quantity stays unticked.
  lots->editor.corrClicked(true);
  // With totalePart still empty, the tick is refused and the totals stay editable.
  EXPECT_FALSE(m().corr);
  EXPECT_TRUE(m().totalsEnabled);
  m().totalePart = QStringLiteral("900");
  // With 900 as the lot quantity, the tick is accepted and the totals grid is disabled.
  lots->editor.corrClicked(true);
  EXPECT_TRUE(m().corr);
  EXPECT_FALSE(m().totalsEnabled);
  EXPECT_EQ(m().unit, QStringLiteral("Kg"));
  // Each share is applied to 900: 25% gives 225 and 75% gives 675, shown in Kg.
  EXPECT_EQ(trimmed(m().total(1, 1)), QStringLiteral("225"));
  EXPECT_EQ(trimmed(m().total(2, 1)), QStringLiteral("675"));
  EXPECT_EQ(trimmed(m().qualityTotals[0]), QStringLiteral("900"));
  EXPECT_EQ(trimmed(m().totale), QStringLiteral("900"));
  EXPECT_EQ(m().percents[LotEditorModel::cell(1, 1)], QStringLiteral("25.00"));
  // The projected kilograms are shown only: the record keeps the sample's grams.
  m().date = QDate(2026, 12, 11);
  m().numero = QStringLiteral("77");
  // takeAll returns the record, so the projected kilograms never replace the sample's grams.
  const LotRecord& taken = lots->editor.takeAll();
  EXPECT_EQ(taken.t(1, 1), QStringLiteral("1000"));
  EXPECT_EQ(taken.t(2, 1), QStringLiteral("3000"));

  // Every total 0 with the projection: 0 everywhere and "0.00" for every share.
  r().clearTotals();
  // With every total at 0 there is no share to compute, and each percentage shows 0.00.
  lots->editor.refreshLotEditor();
  EXPECT_EQ(trimmed(m().total(1, 1)), QStringLiteral("0"));
  EXPECT_EQ(trimmed(m().totale), QStringLiteral("0"));
  for (const QString& p : m().qualityPercents) EXPECT_EQ(p, QStringLiteral("0.00"));
  EXPECT_EQ(m().percents[0], QStringLiteral("0.00"));
}

TEST_F(LotsFixture, InKilogramsOnlyTheTotalsTheOperatorChangedBecomeGrams) {
  // Kilogram display: grams are divided by 1000 for the grid.
  config.totaligrammi = 0;
  r().t(1, 1) = QStringLiteral("1234");
  r().t(2, 1) = QStringLiteral("5678");
  lots->editor.refreshLotEditor();
  EXPECT_EQ(m().unit, QStringLiteral("Kg"));
  // 1234 g shows as 1.2, padded to six characters.
  EXPECT_EQ(m().total(1, 1), QStringLiteral("   1.2"));
  // The operator types 2.5 into class 2; class 1 keeps its exact grams.
  m().total(2, 1) = QStringLiteral("2.5");
  // Only the flagged cell is written back by totalLeft, so class 1 keeps 1234 and does not become
  // the 1200 its display implies.
  m().changed[LotEditorModel::cell(2, 1)] = true;
  lots->editor.totalLeft();
  EXPECT_EQ(r().t(2, 1), QStringLiteral("2500"));
  EXPECT_EQ(r().t(1, 1), QStringLiteral("1234"));
  EXPECT_EQ(m().total(2, 1), QStringLiteral("   2.5"));
  // The comma is accepted as a decimal separator; 0.5 g rounds up to 1.
  EXPECT_EQ(LotEditor::kilogramsToGrams(QStringLiteral("0,0005")), 1) << "rounded to whole grams";
  EXPECT_FALSE(LotEditor::kilogramsToGrams(QStringLiteral("abc")).has_value());
}

TEST_F(LotsFixture, ProgramRangesFollowTheWeightMultiplier) {
  storeProgram(QStringLiteral("01"));
  struct Case { int m; const char* range; };
  // Multipliers 0 and 1 both leave the program's weights as they are; 10 scales 120-150 to
  // 1200-1500. Bounds are zero-padded to four digits.
  for (const Case& c : {Case{0, "0120-0150"}, Case{1, "0120-0150"}, Case{10, "1200-1500"}}) {
    config.xmoltiply = c.m;
    lots->editor.showProgram(1);
    EXPECT_EQ(m().ranges[0], QString::fromLatin1(c.range)) << c.m;
    EXPECT_EQ(m().names[0], QStringLiteral("C1Q1"));
  }
  config.xmoltiply = 0;
  lots->editor.showProgram(1);
  // Class 15 runs from 120+30·14 = 540 to 570.
  EXPECT_EQ(m().ranges[LotEditorModel::cell(15, 1)], QStringLiteral("0540-0570")) << "class 15: boundaries 15 and 16";
  // Only program 01 is stored, so 2 finds nothing and the names and ranges from 1 are cleared.
  lots->editor.showProgram(2);
  EXPECT_TRUE(m().names[0].isEmpty()) << "a missing program shows no class of another";
  EXPECT_TRUE(m().ranges[0].isEmpty());
}

TEST_F(LotsFixture, ALotWhoseProgramIsMissingTakesTheChosenProgramsCode) {
  for (const char* code : {"01", "03", "07"}) storeProgram(QString::fromLatin1(code));
  LotRecord lot;
  lot.programma = QStringLiteral("09");
  lot.date = QDate(2026, 12, 1);
  lot.bolla = QStringLiteral("55");
  lot.produttore = QStringLiteral("8");  // not in produttori
  lot.t(3, 1) = QStringLiteral("300");
  // Program 09 was never stored, and producer 8 has no row, so opening this lot triggers the
  // program chooser.
  ASSERT_EQ(lots->archive.storeLot(1, lot, LotArchive::StoreMode::Edit), 1);

  // Cancel ends the choice: the lot keeps its program, and no class is shown.
  env.ui.queueDialog([](QDialog& d) {
    // The callback receives the dialog that openLotInEditor shows; here it is the shared program
    // list with its captions changed.
    auto& list = static_cast<TListaProgrammi&>(d);
    EXPECT_EQ(list.windowTitle(), QStringLiteral("Caricamento Programma "));
    EXPECT_EQ(list.Label2->text(), QStringLiteral("Programma dell archivio INESISTENTE, selezionarne uno dalla lista."));
    EXPECT_EQ(list.Label1->text(), QStringLiteral("Numero Programmi"));
    // Rejecting leaves the lot's own program code and an empty class grid.
    return int(QDialog::Rejected);
  });
  ASSERT_TRUE(found(lots->editor.openLotInEditor(1, lots->archive)));
  EXPECT_EQ(m().programLabel, QStringLiteral("09"));
  EXPECT_TRUE(m().names[0].isEmpty());
  EXPECT_EQ(m().programChoice, -1);
  // The list's normal captions are restored after the chooser closes.
  EXPECT_EQ(programList.windowTitle(), QStringLiteral("Lista Programmi")) << "the list's own captions come back";
  EXPECT_TRUE(m().nomeProd.isEmpty()) << "a producer code nobody has";

  // The third entry is program 07: the lot is stored with 07, never with its position.
  env.ui.queueDialog([](QDialog& d) {
    // The index is zero-based: entry 2 among 01, 03 and 07 is 07.
    static_cast<TListaProgrammi&>(d).choose(2);
    return int(QDialog::Accepted);
  });
  ASSERT_TRUE(found(lots->editor.openLotInEditor(1, lots->archive)));
  EXPECT_EQ(m().programLabel, QStringLiteral("07"));
  EXPECT_EQ(m().programChoice, 2);
  EXPECT_EQ(m().names[0], QStringLiteral("C1Q1"));
  EXPECT_EQ(trimmed(m().total(3, 1)), QStringLiteral("300"));
  // Storing the opened lot without edits must keep program 07 and the same totals.
  ASSERT_EQ(lots->archive.storeLot(1, lots->editor.takeAll(), LotArchive::StoreMode::Edit), 1);
  LotRecord back;
  ASSERT_TRUE(found(lots->archive.loadLot(1, back)));
  EXPECT_EQ(back.programma, QStringLiteral("07"));
  EXPECT_EQ(back.t(3, 1), QStringLiteral("300")) << "opened and stored again without changes: the same values";

  // With no program at all the operator is told, and the lot opens without one.
  QSqlQuery(data.Database1.db()).exec(QStringLiteral("DELETE FROM programmi"));
  // The lot is pointed at 09 again so opening it needs a program, but the program table is now
  // empty.
  back.programma = QStringLiteral("09");
  ASSERT_EQ(lots->archive.storeLot(1, back, LotArchive::StoreMode::Edit), 1);
  // Registered before the call, since the message is shown during openLotInEditor.
  env.ui.expectMessage(QStringLiteral("Archivio Programmi Vuoto, Rilavorazione impossibile."));
  ASSERT_TRUE(found(lots->editor.openLotInEditor(1, lots->archive)));
  EXPECT_TRUE(m().names[0].isEmpty());
  // Fails if a queued dialog or expected message was never used.
  EXPECT_TRUE(env.ui.allAnswersTaken());
}

TEST_F(LotsFixture, NoteAndBarcodeKeepThirtyCharactersOnOneLine) {
  // A short note keeps its newline.
  EXPECT_EQ(LotEditor::limitedNote(QStringLiteral("ab\ncd")), QStringLiteral("ab\ncd")) << "stays as typed";
  EXPECT_EQ(LotEditor::limitedNote(QString(35, QLatin1Char('x'))), QString(30, QLatin1Char('x')));
  // 20 + newline + 15 is 36 characters; the newline is dropped and the text is cut to 30.
  EXPECT_EQ(LotEditor::limitedNote(QString(20, QLatin1Char('a')) + QLatin1Char('\n') + QString(15, QLatin1Char('b'))),
            QString(20, QLatin1Char('a')) + QString(10, QLatin1Char('b')));
  // Typed into the window.
  editorWindow.show();
  // keyClicks goes through the widget, so the limit applies while typing, not only through
  // limitedNote.
  QTest::keyClicks(editorWindow.Note, QString(35, QLatin1Char('n')));
  EXPECT_EQ(m().note, QString(30, QLatin1Char('n')));
  QTest::keyClicks(editorWindow.Numero, QStringLiteral("12345678"));
  // The number field takes six characters; the rest are not accepted.
  EXPECT_EQ(editorWindow.Numero->text(), QStringLiteral("123456"));
  EXPECT_EQ(m().numero, QStringLiteral("123456"));
  editorWindow.hide();
}

TEST_F(LotsFixture, ACostFileWithANegativeCountOrCostAddsNoCost) {
  crew::CostModel m;
  sidefiles::Costs file{};
  // A negative person count in category 1 and a negative cost in category 2 both add nothing.
  file[0] = {QStringLiteral("-4"), QStringLiteral("40120")};
  file[1] = {QStringLiteral("2"), QStringLiteral("-30000")};
  file[2] = {QStringLiteral("1"), QStringLiteral("6000")};
  crew::fromFile(m, file);
  // Category 3: 1 person at 6000 lire an hour, divided by 60, gives 100 a minute.
  EXPECT_EQ(crew::take(m).costPerMinute, 100) << "only the third category: 6000 lire an hour";
  EXPECT_EQ(m.hourLire.trimmed(), QStringLiteral("6000"));
}

TEST_F(LotsFixture, CrewCostsConvertBetweenLireAndEuro) {
  crew::CostModel& c = lots->costs;
  costsWindow.show();
  QTest::keyClicks(costsWindow.NPers[0], QStringLiteral("1"));
  costsWindow.CostoE[0]->clear();
  // Cleared first so the typed euro value replaces any text already in the field.
  QTest::keyClicks(costsWindow.CostoE[0], QStringLiteral("19.36"));
  // 19.36 € × 1936.27 lire per euro = 37486.19, stored as 37486.
  EXPECT_EQ(c.lire[0].trimmed(), QStringLiteral("37486"));
  EXPECT_EQ(costsWindow.CostoL[0]->text().trimmed(), QStringLiteral("37486"));
  EXPECT_EQ(c.hourLire.trimmed(), QStringLiteral("37486"));
  EXPECT_EQ(c.hourEur, QStringLiteral("19.360"));
  // 37486 / 60 = 624.77, which rounds to 625; 19.36 / 60 = 0.3227, which shows as 0.323.
  EXPECT_EQ(c.minuteLire.trimmed(), QStringLiteral("625"));
  EXPECT_EQ(c.minuteEur, QStringLiteral("0.323"));
  EXPECT_EQ(costsWindow.CostoMinutoE->text(), QStringLiteral("0.323"));
  EXPECT_EQ(crew::take(c).costPerMinute, 625);
  // Persons typed recompute at once; persons that are no number add nothing.
  QTest::keyClicks(costsWindow.NPers[0], QStringLiteral("x"));
  // "1x" is not a number, so category 1 adds nothing and the per-minute cost falls to 0.
  EXPECT_EQ(c.minuteLire.trimmed(), QStringLiteral("0"));
  costsWindow.hide();

  // Only values that fit the cost file are stored; the stored ones come back at start-up.
  qint64 taken = -1;
  // Records the per-minute cost that Lots reports once the cost dialog is accepted.
  lots->onCostsTaken = [&](const crew::Taken& t) { taken = t.costPerMinute; };
  env.ui.queueDialog([&](QDialog& d) {
    auto& w = static_cast<TImpCosti&>(d);
    w.NPers[0]->setText(QStringLiteral("100"));
    w.model().persons[0] = QStringLiteral("100");
    // 100 persons is outside 0 to 99, so saveAction refuses and shows this message.
    env.ui.expectMessage(QStringLiteral("Categoria 1: il numero di persone deve essere un numero intero da 0 a 99"));
    EXPECT_FALSE(w.saveAction());
    w.model().persons[0] = QStringLiteral("2");
    // Two persons: 2 × 37486 = 74972 lire an hour, / 60 = 1249.5, rounded to 1250.
    crew::recompute(w.model());
    EXPECT_TRUE(w.saveAction());
    return int(QDialog::Accepted);
  });
  // Returns true because the queued callback accepted the dialog.
  EXPECT_TRUE(lots->CostiClick());
  EXPECT_EQ(taken, 1250);
  // Costs are cleared and reloaded, so the values checked next come from the stored file.
  lots->costs = {};
  lots->loadCosts();
  EXPECT_EQ(lots->costs.lire[0], QStringLiteral("37486"));
  EXPECT_EQ(lots->costs.eur[0], QStringLiteral("19.36"));
  EXPECT_EQ(taken, 1250);
  EXPECT_TRUE(env.ui.allAnswersTaken());
}

TEST_F(LotsFixture, TheCompanyHeaderKeepsItsFirstFourLines) {
  lots->loadCompanyHeader();
  env.ui.queueDialog([](QDialog& d) {
    auto& w = static_cast<TImpAzienda&>(d);
    // The dialog opens with the caret after the first character of the header.
    EXPECT_EQ(w.Memo1->textCursor().position(), 1) << "the caret after the first character";
    // Five lines are typed; only the first four are kept.
    w.Memo1->setPlainText(QStringLiteral("Frutta Rossi srl\nVia Roma 1\n37100 Verona\nTel 045 123456\nquinta"));
    return int(w.saveAction() ? QDialog::Accepted : QDialog::Rejected);
  });
  EXPECT_TRUE(lots->AziendaClick());
  EXPECT_EQ(lots->companyHeader.size(), 4);
  EXPECT_EQ(lots->companyHeader[3].trimmed(), QStringLiteral("Tel 045 123456"));
  EXPECT_EQ(env.readFile(QStringLiteral("pilto.az")).size(), 96);
}

TEST_F(LotsFixture, ACharacterTheFilesCannotHoldIsRefusedWhereItIsTypedNamingItAndItsField) {
  // Builds the expected refusal, naming the character with its code point and the field's caption.
  const auto refusal = [](const QString& character, const QString& field) {
    return QStringLiteral("Il carattere %1 del campo \"%2\" non può essere scritto nei file della stazione: usare solo "
                          "lettere, cifre e segni dell'alfabeto latino")
        .arg(character, field);
  };
  // Typing as a keyboard or an input method gives it: one key event with the text.
  const auto type = [](QWidget* field, const QString& text) {
    // A single key event carrying the whole text, unlike keyClicks, which sends one event per
    // character.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
    QApplication::sendEvent(field, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, text);
    QApplication::sendEvent(field, &release);
  };
  const auto retype = [&](QWidget* field, const QString& text) {
    // Ctrl+A selects the field's contents so the typed text replaces them.
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    type(field, text);
  };

  // F3: the window stays open on the refusal; with the note typed again it is taken.
  env.ui.queueDialog([&](QDialog& d) {
    auto& w = static_cast<TModDati&>(d);
    w.show();
    QTest::keyClicks(w.Numero, QStringLiteral("B12"));
    // A character outside the files' set, typed into the note.
    type(w.Note, QStringLiteral("Mele \u4e2d"));
    env.ui.expectMessage(refusal(QStringLiteral("'\u4e2d' (U+4E2D)"), QStringLiteral("Note")));
    // Salva with the refused note leaves the dialog open.
    QTest::mouseClick(w.Salva, Qt::LeftButton);
    EXPECT_TRUE(w.isVisible()) << "refused: the operator corrects it";
    // The euro sign is in the set, so this save closes the dialog and the data is taken.
    retype(w.Note, QStringLiteral("Mele \u20ac"));  // the euro sign is in the set
    QTest::mouseClick(w.Salva, Qt::LeftButton);
    return d.result();
  });
  // Returns true once the dialog was accepted with valid text.
  ASSERT_TRUE(lots->Dati1Click());
  EXPECT_EQ(lots->lotData.note, QStringLiteral("Mele \u20ac"));
  EXPECT_EQ(lots->lotData.numero, QStringLiteral("B12"));

  // The lot editor: nothing is stored while a field holds one.
  storeProgram(QStringLiteral("01"));
  env.ui.queueDialog([&](QDialog& d) {
    auto& w = static_cast<TNewBolla&>(d);
    w.show();
    QTest::keyClicks(w.Numero, QStringLiteral("77"));
    // insertPlainText bypasses key events, as a scanner does; the character beyond U+FFFF is still
    // named as one code point.
    w.cod_bar->insertPlainText(QStringLiteral("80\U0001F34E1"));  // a scanner typing into the field
    env.ui.expectMessage(refusal(QStringLiteral("'\U0001F34E' (U+1F34E)"), QStringLiteral("Codice a Barre")));
    QTest::mouseClick(w.Salva, Qt::LeftButton);
    EXPECT_TRUE(w.isVisible());
    // The refused save must leave the archive without any lot.
    EXPECT_EQ(lots->archive.buildLotList()->entries.size(), 0) << "nothing stored";
    retype(w.cod_bar, QStringLiteral("801"));
    QTest::mouseClick(w.Salva, Qt::LeftButton);
    return d.result();
  });
  // Once the barcode is valid, the new lot is stored under number 1.
  lots->NuovaBollaClick();
  LotRecord stored;
  ASSERT_TRUE(found(lots->archive.loadLot(1, stored)));
  EXPECT_EQ(stored.codicebarre, QStringLiteral("801"));

  // A new producer.
  env.ui.queueDialog([&](QDialog& d) {
    auto& w = static_cast<TProduttori&>(d);
    w.show();
    // Saved without a name (Enter on the empty field): refused, the window stays open.
    env.ui.expectMessage(QStringLiteral("Il produttore ha bisogno di un nome: scriverlo prima di salvare"));
    // Salva is found by object name, and saving with an empty name is refused.
    QTest::mouseClick(w.findChild<QPushButton*>(QStringLiteral("Salva")), Qt::LeftButton);
    EXPECT_TRUE(w.isVisible());
    // A name of only spaces counts as no name.
    type(w.Edit2, QStringLiteral("   "));
    env.ui.expectMessage(QStringLiteral("Il produttore ha bisogno di un nome: scriverlo prima di salvare"));
    QTest::mouseClick(w.findChild<QPushButton*>(QStringLiteral("Salva")), Qt::LeftButton);
    EXPECT_TRUE(w.isVisible());
    // Only the first refused character, U+0391, is named, although more follow it.
    retype(w.Edit2, QStringLiteral("Az. \u0391\u03b3\u03c1\u03bf\u03ba"));
    env.ui.expectMessage(refusal(QStringLiteral("'\u0391' (U+0391)"), QStringLiteral("descrizione produttore")));
    QTest::mouseClick(w.findChild<QPushButton*>(QStringLiteral("Salva")), Qt::LeftButton);
    EXPECT_TRUE(w.isVisible());
    retype(w.Edit2, QStringLiteral("Az. Agricola"));
    QTest::mouseClick(w.findChild<QPushButton*>(QStringLiteral("Salva")), Qt::LeftButton);
    return d.result();
  });
  lots->NuovoProduttoreClick();
  // The first new producer is stored under code 1 with the accepted name.
  EXPECT_EQ(lots->producers.loadProducer(QStringLiteral("1")), QStringLiteral("Az. Agricola"));
  EXPECT_TRUE(env.ui.allAnswersTaken());
}
