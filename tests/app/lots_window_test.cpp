/*
 * Drives the lot windows of the main window end to end against a fresh SQLite archive. Each test
 * builds the station, opens windows from menu actions or keys, and answers every dialog through
 * handlers queued on the environment's modal UI before the action that opens them. Handlers are
 * taken in the order the dialogs open, so a list opened from inside an editor is queued after that
 * editor. Each outcome is then read back from the archive's tables with plain SQL, and several
 * steps save screenshots of the windows they drive.
 */
#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTimer>
#include <QTest>
#include <gtest/gtest.h>

#include "app/tmain.h"
#include "bench/benchutil.h"
#include "db/databaseacc.h"
#include "link/portmap.h"
#include "lots/costs.h"
#include "lots/producers.h"
#include "lots/tlistabolla.h"
#include "lots/tmoddati.h"
#include "lots/tnewbolla.h"
#include "lots/tricercabolle.h"
#include "export/expfildata.h"
#include "export/texpfiltdata.h"
#include "programs/programs.h"
#include "support/testenv.h"

namespace {

// The station with an archive of three programs and three producers, and no board.
struct LotsWindowFixture : ::testing::Test {
  // Declared first, so it is destroyed last: the station, the archive module and the window all
  // refer to its folder, store, UI, clock and log.
  TestEnv env;
  // A test may change this station's fields, such as boardOnWorker, before start() builds the
  // window from it, and the change then takes effect.
  StationEnvironment station{env.workDir, *env.store, env.ui, env.clock, *env.log, {}, true};
  // The fixture's own connection to the archive file in the working folder; it fills the tables
  // before start-up and the tests read results through it.
  std::unique_ptr<TDataModule1> data;
  // Built only by start(), so a test can change the station or the archive first; TearDown closes
  // it only when a test made it.
  std::unique_ptr<TMain> main;

  void SetUp() override {
    // Port 1 is published as a path inside the environment that does not exist, so the station
    // finds no board on it.
    ASSERT_TRUE(PortMap::publish(*env.store, 1, env.path(QStringLiteral("no-board"))));
    env.noDevices();
    data = std::make_unique<TDataModule1>(TDatabase::parse(QStringLiteral("sqlite:tavikdata.sqlite"), env.workDir));
    // The tables must exist before the inserts below, which fail and stop the fixture otherwise.
    ASSERT_TRUE(data->Database1.createTables());
    QSqlQuery q(data->Database1.db());
    // Three programs, coded 01, 03 and 07. The program choice lists them in this order, so its
    // index 2 is program 07, as the edit step checks.
    for (const char* code : {"01", "03", "07"}) {
      QString columns = QStringLiteral("codiceprog, descrizione"), values = QStringLiteral("'%1', 'Programma %1'").arg(code);
      // Sixteen class bounds for quality 1, at 100 + 20 × b. Bound 1 is 120 and bound 2 is 140,
      // which the lot editor shows as class 1's range "0120-0140".
      for (int b = 1; b <= 16; ++b) {
        columns += QStringLiteral(", pesocal%1q1").arg(b);
        values += QStringLiteral(", %1").arg(100 + 20 * b);
      }
      // Fifteen class names for quality 1, K1 to K15.
      for (int c = 1; c <= 15; ++c) {
        columns += QStringLiteral(", nomecal%1q1").arg(c);
        values += QStringLiteral(", 'K%1'").arg(c);
      }
      ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO programmi (%1) VALUES (%2)").arg(columns, values)));
    }
    // Producers 1 to 3, each with its number as code and "Azienda n" as name, so a new producer is
    // proposed as number 4.
    for (int n = 1; n <= 3; ++n)
      ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO produttori (num, codice, descrizione) VALUES (%1, '%1', 'Azienda %1')").arg(n)));
  }
  void TearDown() override {
    if (main) {
      // The window is closed through the station, and the event loop runs until the station
      // reports itself closed (bound 10000), so the window is not destroyed mid-shutdown.
      main->close();
      runWindowLoop(10000, [&] { return main->station().closed(); });
    }
    main.reset();
  }
  void start(bool lotInProgress = false) {
    // Without a stored lot in progress the window reports at start-up that the temporary lot is
    // missing, so that message is expected unless the test stored one and passes true.
    if (!lotInProgress) env.ui.expectMessage(QStringLiteral("Bolla temporanea non presente!"));
    main = std::make_unique<TMain>(station);
    main->show();
    // The window's timer1 is stopped once it is shown; the tests then drive the window only
    // through menus, keys and queued dialogs.
    main->timer1()->stop();
  }
  // Finds the action by its object name among the window's own children and triggers it, which
  // runs any dialog it opens against the queued handlers.
  void menu(const char* action) { main->own<QAction>(QString::fromLatin1(action))->trigger(); }
  int lots() {
    QSqlQuery q(data->Database1.db());
    EXPECT_TRUE(q.exec(QStringLiteral("SELECT COUNT(*) FROM bolle")));
    // Gives -1 when the count query returns no row, so a failed query cannot pass as an empty
    // archive.
    return q.next() ? q.value(0).toInt() : -1;
  }
  QVariantList row(int num, const QString& columns) {
    QSqlQuery q(data->Database1.db());
    // An empty list back means no lot has that number, which the delete step relies on.
    EXPECT_TRUE(q.exec(QStringLiteral("SELECT %1 FROM bolle WHERE num = %2").arg(columns).arg(num)));
    QVariantList values;
    if (q.next())
      for (int i = 0; i < q.record().count(); ++i) values << q.value(i);
    return values;
  }
  // Picks an entry of a list window with the keyboard, as an operator does.
  static int pickWithKeyboard(QDialog& d, int downs) {
    d.show();
    auto* list = d.findChild<QListView*>(QStringLiteral("ListaBox"));
    list->setFocus();
    // The selection starts on row 0, so downs is the zero-based index of the entry taken; Return
    // then accepts the dialog and its result goes back to the queue.
    list->setCurrentIndex(list->model()->index(0, 0));
    for (int i = 0; i < downs; ++i) QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Return);
    return d.result();
  }
  // The text of a list's entry.
  static QString entry(const QListView* list, int row) { return list->model()->index(row, 0).data().toString(); }
  static void shot(QWidget& w, const char* name) {
    // A screenshot that cannot be saved fails the test as an expectation, so the steps after it
    // still run.
    EXPECT_TRUE(w.grab().save(QStringLiteral(SCREENSHOT_DIR "/") + QString::fromLatin1(name)));
  }
};

}  // namespace

TEST_F(LotsWindowFixture, ALotIsCreatedByHandEditedAndDeleted) {
  start();
  // New: program 07 and producer 2 chosen, two totals and the delivery note typed.
  env.ui.queueDialog([&](QDialog& d) {
    // The queue hands over a plain QDialog; the cast is to the window type the New action is
    // expected to open.
    auto& w = static_cast<TNewBolla&>(d);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Nuova Bolla N:    1"));
    w.show();
    // Before any choice the label shows program 01, the first entry of the choice.
    EXPECT_EQ(w.NProgramma->text(), QStringLiteral("01")) << "the label names the program the choice shows";
    EXPECT_FALSE(w.Corr->isChecked());
    QTest::keyClicks(w.Numero, QStringLiteral("B-4711"));
    w.Programma->setFocus();
    // Two Down keys move the choice from 01 through 03 to 07, and the label and the class ranges
    // follow it.
    QTest::keyClick(w.Programma, Qt::Key_Down);
    QTest::keyClick(w.Programma, Qt::Key_Down);
    EXPECT_EQ(w.NProgramma->text(), QStringLiteral("07"));
    EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("PesoCal1Q1"))->text(), QStringLiteral("0120-0140"));
    // Cambia opens the producer list as a nested dialog; the handler queued after this one takes
    // its second entry, producer 2.
    QTest::mouseClick(w.Cambia, Qt::LeftButton);
    EXPECT_EQ(w.CodProd->text(), QStringLiteral("2"));
    EXPECT_EQ(w.NomeProd->text(), QStringLiteral("Azienda 2"));
    // Class 1 gets 1000 and class 2 gets 3000: the lot's total is 4000 and class 2's share is 3000
    // / 4000 = 75.00.
    w.totC(1, 1)->selectAll();
    QTest::keyClicks(w.totC(1, 1), QStringLiteral("1000"));
    QTest::keyClick(w.totC(1, 1), Qt::Key_Return);
    w.totC(2, 1)->selectAll();
    QTest::keyClicks(w.totC(2, 1), QStringLiteral("3000"));
    QTest::keyClick(w.totC(2, 1), Qt::Key_Return);
    EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("TotP2Q1"))->text(), QStringLiteral("75.00"));
    EXPECT_EQ(w.findChild<QLineEdit*>(QStringLiteral("Totale"))->text().trimmed(), QStringLiteral("4000"));
    QTest::keyClicks(w.Note, QStringLiteral("prima riga"));
    QTest::keyClick(w.Note, Qt::Key_Return);
    QTest::keyClicks(w.Note, QStringLiteral("seconda"));
    // The lot's declared total, stored as totpartita; the edit step later projects class 1 on it
    // as 900 × 1000 / 4000 = 225.
    QTest::keyClicks(w.TotalePart, QStringLiteral("900"));
    shot(w, "lot-editor.png");
    QTest::mouseClick(w.Salva, Qt::LeftButton);
    return d.result();
  });
  // The producer list opened by Cambia in the editor, queued second because it opens second.
  env.ui.queueDialog([&](QDialog& d) {
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Lista Produttori"));
    EXPECT_EQ(static_cast<ListWindow&>(d).Label2->text(), QStringLiteral("selezionare il produttore"));
    return pickWithKeyboard(d, 1);
  });
  menu("NuovaBolla1");
  ASSERT_EQ(lots(), 1);
  // The values come back in this column order, so each is checked by its position.
  const QVariantList stored = row(1, QStringLiteral("programma, bolla, produttore, note, tot1q1, tot2q1, totq5, totpartita"));
  ASSERT_EQ(stored.size(), 8);
  EXPECT_EQ(stored[0].toString().trimmed(), QStringLiteral("07"));
  EXPECT_EQ(stored[1].toString(), QStringLiteral("B-4711"));
  EXPECT_EQ(stored[2].toString(), QStringLiteral("2"));
  // The note is stored as the typed text without the line break the Return key made.
  EXPECT_EQ(stored[3].toString(), QStringLiteral("prima rigaseconda"));
  EXPECT_EQ(stored[4].toLongLong(), 1000);
  EXPECT_EQ(stored[5].toLongLong(), 3000);
  EXPECT_EQ(stored[6].toLongLong(), 0);
  EXPECT_EQ(stored[7].toLongLong(), 900);

  // Edit: the lot from the list, a total corrected, the projection looked at and left.
  env.ui.queueDialog([&](QDialog& d) {
    auto& list = static_cast<TListaBolla&>(d);
    // The highest lot number, right-aligned in five characters.
    EXPECT_EQ(list.NumMax->text(), QStringLiteral("    1"));
    // The entry ends with the program, the delivery note, the producer's code and the producer's
    // name.
    EXPECT_TRUE(entry(list.ListaBox, 0).endsWith(QStringLiteral(" 07  B-4711 2 Azienda 2")))
        << entry(list.ListaBox, 0).toStdString();
    shot(d, "lot-list.png");
    // The list handler is queued before the editor's because the lot is picked first and the
    // editor opens with it.
    return pickWithKeyboard(d, 0);
  });
  env.ui.queueDialog([&](QDialog& d) {
    auto& w = static_cast<TNewBolla&>(d);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Modifica Bolla N:  1"));
    w.show();
    EXPECT_EQ(w.Numero->text(), QStringLiteral("B-4711"));
    EXPECT_EQ(w.Programma->currentIndex(), 2);
    EXPECT_EQ(w.NomeProd->text(), QStringLiteral("Azienda 2"));
    // With Corr checked, class 1 shows its projection on the declared total, 900 × 1000 / 4000 =
    // 225, and cannot be typed in; unchecking it makes the total editable again.
    QTest::mouseClick(w.Corr, Qt::LeftButton);
    EXPECT_EQ(w.totC(1, 1)->text().trimmed(), QStringLiteral("225"));
    EXPECT_FALSE(w.totC(1, 1)->isEnabled());
    QTest::mouseClick(w.Corr, Qt::LeftButton);
    w.totC(1, 1)->selectAll();
    QTest::keyClicks(w.totC(1, 1), QStringLiteral("1500"));
    QTest::mouseClick(w.Salva, Qt::LeftButton);
    return d.result();
  });
  menu("ModificaBolla1");
  EXPECT_EQ(lots(), 1);
  EXPECT_EQ(row(1, QStringLiteral("tot1q1")).value(0).toLongLong(), 1500);
  // Only the class corrected changes; class 2 keeps the value first saved.
  EXPECT_EQ(row(1, QStringLiteral("tot2q1")).value(0).toLongLong(), 3000);

  // A second lot announced as 2 while another station stores lot 2: both lots exist.
  env.ui.queueDialog([&](QDialog& d) {
    auto& w = static_cast<TNewBolla&>(d);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Nuova Bolla N:    2"));
    w.show();
    QTest::keyClicks(w.Numero, QStringLiteral("B-9"));
    // A second connection to the same SQLite file acts as the other station; its lot 2 is stored
    // while this editor still shows number 2.
    TDataModule1 other(TDatabase::parse(QStringLiteral("sqlite:tavikdata.sqlite"), env.workDir));
    QSqlQuery q(other.Database1.db());
    EXPECT_TRUE(other.Database1.Connect());
    EXPECT_TRUE(QSqlQuery(other.Database1.db())
                    .exec(QStringLiteral("INSERT INTO bolle (num, data, bolla) VALUES (2, '2026-12-11 08:00:00.000', 'ALTRA')")));
    other.Database1.Disconnect();
    // The message comes while Salva is handled, so it is expected before the click; the save takes
    // the next free number, 3.
    env.ui.expectMessage(QStringLiteral("La bolla è stata registrata con il numero 3: il numero 2 è stato preso nel frattempo"));
    QTest::mouseClick(w.Salva, Qt::LeftButton);
    return d.result();
  });
  menu("NuovaBolla1");
  EXPECT_EQ(lots(), 3);
  EXPECT_EQ(row(2, QStringLiteral("bolla")).value(0).toString(), QStringLiteral("ALTRA"));
  EXPECT_EQ(row(3, QStringLiteral("bolla")).value(0).toString(), QStringLiteral("B-9"));

  // A lot without its delivery note is refused and what was typed stays.
  env.ui.queueDialog([&](QDialog& d) {
    auto& w = static_cast<TNewBolla&>(d);
    w.show();
    QTest::keyClicks(w.NomeProd, QStringLiteral("a mano"));
    // With no delivery note typed, Salva is refused with a message naming the required field and
    // the window stays open with its contents; rejecting it stores nothing.
    env.ui.expectMessage(QStringLiteral("Il campo 'bolla' della tabella bolle deve avere un valore"));
    QTest::mouseClick(w.Salva, Qt::LeftButton);
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.NomeProd->text(), QStringLiteral("a mano"));
    w.reject();
    return d.result();
  });
  menu("NuovaBolla1");
  EXPECT_EQ(lots(), 3);

  // Delete: the chosen lot goes at once.
  env.ui.queueDialog([&](QDialog& d) { return pickWithKeyboard(d, 1); });
  menu("CancellaBolla1");
  EXPECT_EQ(lots(), 2);
  EXPECT_TRUE(row(2, QStringLiteral("bolla")).isEmpty());
  // Every queued handler and expected message was used, so no dialog was left unanswered or never
  // opened.
  EXPECT_TRUE(env.ui.allAnswersTaken());
}

TEST_F(LotsWindowFixture, TheLotDataOfF3ReachTheMainWindowAndACancelPutsThemBack) {
  start();
  auto* numBolla = main->own<QLineEdit>(QStringLiteral("numBolla"));
  numBolla->setText(QStringLiteral("77"));
  // The lot data window opened by F3 shows the number typed in the main window's field.
  QTest::keyClick(numBolla, Qt::Key_Return);
  env.ui.queueDialog([&](QDialog& d) {
    auto& w = static_cast<TModDati&>(d);
    w.show();
    EXPECT_EQ(w.Numero->text(), QStringLiteral("77")) << "Enter in the main window's field took it";
    QTest::keyClicks(w.Note, QStringLiteral("calibro piccolo"));
    // Cambia inside the lot data window opens the producer list; the handler queued after this one
    // takes its third entry, producer 3.
    QTest::mouseClick(w.Cambia, Qt::LeftButton);
    EXPECT_EQ(w.Descrizione->text(), QStringLiteral("Azienda 3"));
    w.totPartita->selectAll();
    QTest::keyClicks(w.totPartita, QStringLiteral("1200"));
    shot(w, "lot-data.png");
    QTest::mouseClick(w.Salva, Qt::LeftButton);
    return d.result();
  });
  env.ui.queueDialog([&](QDialog& d) { return pickWithKeyboard(d, 2); });
  // F3 opens the lot data window, and the two handlers above answer it and its nested list in
  // turn.
  main->FormKeyDown(Qt::Key_F3);
  EXPECT_EQ(main->own<QLineEdit>(QStringLiteral("totPartita"))->text(), QStringLiteral("1200"));
  // Kept to read the lot data again after the second F3.
  Lots& lots = *main->station().lots();
  EXPECT_EQ(lots.lotData.codice, QStringLiteral("3"));

  // The second visit appends to the note and retypes the quantity, then cancels: the note is put
  // back, while the quantity typed stays in the lot data and the main window's field keeps 1200.
  env.ui.queueDialog([&](QDialog& d) {
    auto& w = static_cast<TModDati&>(d);
    w.show();
    QTest::keyClicks(w.Note, QStringLiteral(" e medio"));
    w.totPartita->selectAll();
    QTest::keyClicks(w.totPartita, QStringLiteral("900"));
    w.reject();
    return d.result();
  });
  main->FormKeyDown(Qt::Key_F3);
  EXPECT_EQ(lots.lotData.note, QStringLiteral("calibro piccolo")) << "a cancelled note is put back";
  EXPECT_EQ(lots.lotData.totPartita, QStringLiteral("900")) << "the quantity typed stays";
  EXPECT_EQ(main->own<QLineEdit>(QStringLiteral("totPartita"))->text(), QStringLiteral("1200"));
}

TEST_F(LotsWindowFixture, ProducersAreKeptFromTheirMenu) {
  station.boardOnWorker = false;  // the crew's cost is read on the board's own state
  start();
  env.ui.queueDialog([&](QDialog& d) {
    auto& w = static_cast<TProduttori&>(d);
    // The new producer is proposed as number 4, one after the three the fixture stored.
    EXPECT_EQ(w.Edit1->text(), QStringLiteral("4"));
    w.show();
    QTest::keyClicks(w.Edit2, QStringLiteral("Verdi Frutta"));
    shot(w, "producer.png");
    QTest::mouseClick(w.findChild<QPushButton*>(QStringLiteral("Salva")), Qt::LeftButton);
    return d.result();
  });
  menu("NuovoProduttore1");
  // Edit: whatever code is typed, producer 4 keeps its number.
  env.ui.queueDialog([&](QDialog& d) {
    auto& list = static_cast<ListWindow&>(d);
    EXPECT_EQ(entry(list.ListaBox, 3), QStringLiteral("(   4) Verdi Frutta"));
    shot(d, "producer-list.png");
    // Three Down keys take the fourth entry, the producer just made.
    return pickWithKeyboard(d, 3);
  });
  env.ui.queueDialog([&](QDialog& d) {
    auto& w = static_cast<TProduttori&>(d);
    w.show();
    EXPECT_EQ(w.Edit2->text(), QStringLiteral("Verdi Frutta"));
    // The code field is set to 99, yet the checks below find the new name under 4 and no producer
    // 99.
    w.Edit1->setText(QStringLiteral("99"));
    w.Edit2->setText(QStringLiteral("Verdi & figli"));
    QTest::mouseClick(w.findChild<QPushButton*>(QStringLiteral("Salva")), Qt::LeftButton);
    return d.result();
  });
  menu("ModificaProduttore1");
  // Reads producers straight from the archive, apart from the window.
  Producers producers(*data);
  EXPECT_EQ(producers.loadProducer(QStringLiteral("4")), QStringLiteral("Verdi & figli"));
  EXPECT_FALSE(producers.loadProducer(QStringLiteral("99")).value().has_value());
  // The first entry, producer 1, is deleted, and the check below finds it gone.
  env.ui.queueDialog([&](QDialog& d) { return pickWithKeyboard(d, 0); });
  menu("CancellaProduttore1");
  EXPECT_FALSE(producers.loadProducer(QStringLiteral("1")).value().has_value());
  EXPECT_FALSE(main->own<QAction>(QStringLiteral("AzzeraProduttori1"))->isEnabled());

  // The settings dialogs of the installation menu.
  env.ui.queueDialog([&](QDialog& d) {
    auto& w = static_cast<TImpCosti&>(d);
    w.show();
    // The first row of the costs window: a crew of 2 and its hourly cost.
    QTest::keyClicks(w.NPers[0], QStringLiteral("2"));
    w.CostoE[0]->selectAll();
    QTest::keyClicks(w.CostoE[0], QStringLiteral("12.50"));
    shot(w, "costs.png");
    QTest::mouseClick(w.findChild<QPushButton*>(QStringLiteral("Salva")), Qt::LeftButton);
    return d.result();
  });
  menu("CostiPersonale1");
  EXPECT_EQ(main->runState().costPerMinute, 807) << "2 x 24203 lire an hour, by the minute";
  env.ui.queueDialog([&](QDialog& d) {
    auto& w = static_cast<TImpAzienda&>(d);
    w.show();
    // Each line of the memo becomes a line of the company header; index 2 is its third line.
    w.Memo1->setPlainText(QStringLiteral("Cooperativa Ortofrutta\nVia dei Campi 12\n48018 Faenza (RA)\nTel 0546 000000"));
    shot(w, "company.png");
    QTest::mouseClick(w.findChild<QPushButton*>(QStringLiteral("Salva")), Qt::LeftButton);
    return d.result();
  });
  menu("DatiAzienda1");
  EXPECT_EQ(main->station().lots()->companyHeader.value(2).trimmed(), QStringLiteral("48018 Faenza (RA)"));
}

TEST_F(LotsWindowFixture, TheArchiveIsEmptiedOnlyWithoutALotInProgressOrWithBolleDat) {
  QSqlQuery q(data->Database1.db());
  // One stored lot, and a row in "temporary" that stands for a lot in progress, so the window
  // starts with true and expects no missing-lot message.
  ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO bolle (num, data, bolla) VALUES (1, '2026-12-11 08:00:00.000', 'X')")));
  ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO \"temporary\" (programma, produttore) VALUES (1, '00000')")));
  start(true);
  env.ui.expectMessage(QStringLiteral("Cancellazione non possibile, Bolla precedente in corso."));
  menu("AzzeramentoBolle1");
  EXPECT_EQ(lots(), 1);
  // With an empty bolle.dat in the working folder the emptying is offered despite the lot in
  // progress; answering No leaves the lot in place.
  env.writeFile(QStringLiteral("bolle.dat"), "");
  env.ui.expectMessage(QStringLiteral("Cancellare archivio Bolle? non sarà possibile recuperarlo."), ModalUi::Answer::No);
  menu("AzzeramentoBolle1");
  EXPECT_EQ(lots(), 1);
  // Yes empties the table and is confirmed by its own message.
  env.ui.expectMessage(QStringLiteral("Cancellare archivio Bolle? non sarà possibile recuperarlo."), ModalUi::Answer::Yes);
  env.ui.expectMessage(QStringLiteral("Archivio Bolle cancellato!"));
  menu("AzzeramentoBolle1");
  EXPECT_EQ(lots(), 0);
}

TEST_F(LotsWindowFixture, TheArchiveSearchFindsAProducersLotsAndOpensOne) {
  QSqlQuery q(data->Database1.db());
  // Four lots on consecutive days; producer 1 has lots 1, 3 and 4, on programs 01, 01 and 07.
  const char* lots[] = {"(1, '2026-12-01 08:00:00.000', '01', 'A1', '1')", "(2, '2026-12-02 09:00:00.000', '03', 'A2', '2')",
                        "(3, '2026-12-03 10:00:00.000', '01', 'A3', '1')", "(4, '2026-12-04 11:00:00.000', '07', 'A4', '1')"};
  for (const char* lot : lots)
    ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO bolle (num, data, programma, bolla, produttore) VALUES ") +
                       QString::fromLatin1(lot)));
  start();
  env.ui.queueDialog([&](QDialog& d) {
    auto& w = static_cast<TRicercaBolle&>(d);
    w.show();
    EXPECT_EQ(w.NumMax->text().trimmed(), QStringLiteral("4")) << "every lot at first";
    QTest::keyClicks(w.CodProd, QStringLiteral("1"));
    w.FiltroData->setChecked(true);
    // Producer 1 within the second to the fourth day leaves lots 3 and 4, so two are counted.
    w.DataDa->setDate(QDate(2026, 12, 2));
    w.DataA->setDate(QDate(2026, 12, 4));
    QTest::mouseClick(w.Cerca, Qt::LeftButton);
    EXPECT_EQ(w.NumMax->text().trimmed(), QStringLiteral("2"));
    // Narrowing to program 07 leaves only lot 4.
    w.Programma->setCurrentIndex(w.Programma->findData(QStringLiteral("07")));
    QTest::mouseClick(w.Cerca, Qt::LeftButton);
    EXPECT_EQ(w.ListaBox->model()->rowCount(), 1);
    shot(w, "archive-search.png");
    w.selectRow(0);
    // Apri opens the selected lot in the editor as a nested dialog, answered by the second
    // handler; the search window is then rejected.
    QTest::mouseClick(w.Apri, Qt::LeftButton);
    w.reject();
    return d.result();
  });
  env.ui.queueDialog([&](QDialog& d) {
    auto& w = static_cast<TNewBolla&>(d);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Modifica Bolla N:  4"));
    w.show();
    EXPECT_EQ(w.Numero->text(), QStringLiteral("A4"));
    EXPECT_EQ(w.NomeProd->text(), QStringLiteral("Azienda 1"));
    w.reject();
    return d.result();
  });
  menu("OpzioniArchivio1");
  EXPECT_TRUE(env.ui.allAnswersTaken());
}

TEST_F(LotsWindowFixture, TheExitCommandExportsTheDayAndClosesOrStaysOpenWhenTheExportFails) {
  QSqlQuery q(data->Database1.db());
  // A lot dated now, so the day's export has exactly this lot to write.
  ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO bolle (num, data, bolla, produttore) VALUES (1, '%1', 'OGGI', '1')")
                         .arg(TDatabase::dateTimeText(QDateTime::currentDateTime()))));
  // An export folder that is not there: told, and the station stays open.
  EXPECT_TRUE(env.store->writeText(QStringLiteral("morvel"), QStringLiteral("direxp"), QStringLiteral("d:\\host")));
  start();
  const QString question = QStringLiteral("Vuoi esportare i dati verso AS400 ?");
  // Both messages are expected before the menu action; the loop then runs until every expected
  // answer is used up.
  env.ui.expectMessage(question, ModalUi::Answer::Yes);
  env.ui.expectMessage(QStringLiteral("La cartella di esportazione d:\\host (%1) non esiste: i dati per l'AS400 non sono "
                                      "stati esportati")
                           .arg(env.path(QStringLiteral("d/host"))));
  menu("fine2");
  runWindowLoop(5000, [&] { return env.ui.allAnswersTaken(); });
  EXPECT_FALSE(main->station().closed());
  EXPECT_TRUE(main->isVisible());

  // The default folder: the day's lots are exported and the station closes.
  EXPECT_TRUE(env.store->writeText(QStringLiteral("morvel"), QStringLiteral("direxp"), QStringLiteral("c:\\camp")));
  // Rereads the settings, so the second exit uses the new export folder.
  main->ApplyConfiguration();
  env.ui.expectMessage(question, ModalUi::Answer::Yes);
  menu("fine2");
  runWindowLoop(5000, [&] { return main->station().closed(); });
  EXPECT_TRUE(main->station().closed());
  // The export file is named after today's date by expfil::fileName, in c/camp under the
  // environment's root.
  QFile exported(env.path(QStringLiteral("c/camp/") + expfil::fileName(QDate::currentDate())));
  ASSERT_TRUE(exported.open(QIODevice::ReadOnly));
  // The line starts with the delivery note, right-aligned in eight characters and followed by a
  // comma.
  EXPECT_TRUE(exported.readAll().startsWith("    OGGI,"));
  EXPECT_TRUE(env.ui.allAnswersTaken());
}

TEST_F(LotsWindowFixture, TheDateRangeExportTakesWholeDaysAndKeepsTheRangeLastUsed) {
  QSqlQuery q(data->Database1.db());
  // One lot at the last second of the range's last day and one at the first second of the day
  // after; only the first may be exported.
  ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO bolle (num, data, bolla) VALUES (1, '2026-03-02 23:59:59.000', 'LAST')")));
  ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO bolle (num, data, bolla) VALUES (2, '2026-03-03 00:00:00.000', 'AFTER')")));
  start();
  EXPECT_EQ(main->exportRangeWindow().DateTimePicker1->date(), QDate::currentDate()) << "today, the first time";
  env.ui.queueDialog([](QDialog& d) {
    auto& w = static_cast<Texpfiltdata&>(d);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Esporta Bolle con filtro per DATA"));
    w.DateTimePicker1->setDate(QDate(2026, 3, 1));
    w.DateTimePicker2->setDate(QDate(2026, 3, 2));
    // Button1 runs the export for the range set in the two pickers.
    w.Button1->click();
    return d.result();
  });
  menu("exportfrom1");
  // The file is named after today's date, not after the range.
  QFile exported(env.path(QStringLiteral("c/camp/") + expfil::fileName(QDate::currentDate())));
  ASSERT_TRUE(exported.open(QIODevice::ReadOnly));
  const QByteArray content = exported.readAll();
  EXPECT_TRUE(content.startsWith("    LAST,")) << content.constData();
  // A single CRLF means one line, so the lot of the following day was left out.
  EXPECT_EQ(content.count("\r\n"), 1);
  EXPECT_EQ(main->exportRangeWindow().DateTimePicker1->date(), QDate(2026, 3, 1)) << "the range last used";
}
