/*
 * Drives the setup menu commands the way an operator would, against the simulated board. Each test
 * queues its message answers and dialog scripts in the scripted modal UI, triggers a menu action
 * by its object name, and then checks four things: the settings store, the machine configuration,
 * the files written and the lines the board received. The installation command first shows a
 * warning and a password dialog. Once the right password has opened the lock, later openings skip
 * both. After a save the station loses the board, so the tests poll the main cycle before they
 * expect boardOn again.
 */
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <gtest/gtest.h>

#include "setup/installation.h"
#include "support/stationfixture.h"

// The first opening uses a wrong password and must leave the lock shut. The second uses the right
// one and edits the installation dialog by keyboard; one empty K-peso must be refused without
// taking any value. The third opening turns the board's port off.
TEST_F(RunFixture, TheInstallationIsOpenedByThePasswordSavedAndTheBoardSetUpAgain) {
  setKey("porta_aux", "0");
  start();
  poll();
  // The board must be known to be on here, so that the later false boardOn shows that the save
  // dropped it.
  ASSERT_TRUE(main->runState().boardOn);
  const QString warning = QStringLiteral(
      "Attenzione! le modifiche apportate nel quadro che segue possono alterare il funzionamento della macchina. "
      "Si vuole proseguire?");
  // A wrong password: nothing opens, nothing is said, the lock stays shut.
  env.ui.expectMessage(warning, ModalUi::Answer::Yes);
  // The queued lambda runs when the command opens its next modal dialog, and what it returns
  // stands for that dialog's result.
  env.ui.queueDialog([&](QDialog& d) {
    auto& p = static_cast<Tpasswd&>(d);
    p.show();
    EXPECT_EQ(p.passwd->echoMode(), QLineEdit::Password);
    // This is not the installer's password, so Return must close the password dialog without
    // opening the installation one; no installation script is queued for this round.
    QTest::keyClicks(p.passwd, QStringLiteral("55"));
    QTest::keyClick(p.passwd, Qt::Key_Return);
    return d.result();
  });
  main->own<QAction>(QStringLiteral("Impostazione1"))->trigger();
  EXPECT_TRUE(env.ui.allAnswersTaken());
  EXPECT_FALSE(main->station().setup().serviceLockOpen());
  // The whole log is searched, so the wrong password must not appear in any message written during
  // the attempt.
  EXPECT_FALSE(log().contains("55")) << "a password typed is never logged";

  // The right one, then the dialog changed with the keyboard.
  env.ui.expectMessage(warning, ModalUi::Answer::Yes);
  env.ui.queueDialog([&](QDialog& d) {
    auto& p = static_cast<Tpasswd&>(d);
    p.show();
    QTest::keyClicks(p.passwd, QStringLiteral("5"));
    QTest::keyClick(p.passwd, Qt::Key_Return);
    return d.result();
  });
  // This script is used only if the password was accepted. If it is left unused, allAnswersTaken
  // fails.
  env.ui.queueDialog([&](QDialog& d) {
    auto& w = static_cast<TInstallazione&>(d);
    w.show();
    EXPECT_EQ(w.TipoAttivMagn1->count(), 4) << "a Dravo-1 has the three passes";
    EXPECT_EQ(w.ComSel[0]->currentText(), QStringLiteral("COM5"));
    EXPECT_TRUE(w.Button2->isVisible()) << "Stampa prints the installation sheet";
    // selectAll makes the typed text replace the field's content instead of being added to it.
    w.NumTazze1->selectAll();
    QTest::keyClicks(w.NumTazze1, QStringLiteral("120"));
    w.TipoAttivMagn1->setFocus();
    QTest::keyClick(w.TipoAttivMagn1, Qt::Key_End);  // "100% /3 Passi"
    // End moves to the last of the four entries, so the index is 3.
    EXPECT_EQ(w.TipoAttivMagn1->currentIndex(), 3);
    w.Kappa[0]->selectAll();
    QTest::keyClick(w.Kappa[0], Qt::Key_Delete);
    // The message is expected before the click, because it opens modally inside the click. Its
    // text quotes the field's current value, which here is empty.
    env.ui.expectMessage(QStringLiteral("K-peso, Linea 1: scrivere un numero da 1 a 9999 (ora \"\")"));
    QTest::mouseClick(w.Button1, Qt::LeftButton);
    EXPECT_TRUE(w.isVisible()) << "a wrong field keeps the dialog open";
    // numtazze still holds 100, not the 120 typed above. A refused save therefore writes none of
    // the other fields either.
    EXPECT_EQ(main->configuration().config().numtazze, 100) << "and takes nothing";
    QTest::keyClicks(w.Kappa[0], QStringLiteral("985"));
    EXPECT_TRUE(w.grab().save(QStringLiteral(SCREENSHOT_DIR "/installation.png")));
    QTest::mouseClick(w.Button1, Qt::LeftButton);
    return d.result();
  });
  // Clearing first means the check below sees only what this save and the reconnection send.
  sim([](SimBoard& b) { b.clearReceived(); });
  main->own<QAction>(QStringLiteral("Impostazione1"))->trigger();
  EXPECT_TRUE(env.ui.allAnswersTaken());
  EXPECT_TRUE(main->station().setup().serviceLockOpen());
  EXPECT_EQ(env.store->readText(QStringLiteral("morvel"), QStringLiteral("numtazze"), QString()), QStringLiteral("120"));
  // The store keeps its own code for the magnet choice, not the combo index: index 3 is expected
  // to be stored as "2".
  EXPECT_EQ(env.store->readText(QStringLiteral("morvel"), QStringLiteral("tipoatt"), QString()), QStringLiteral("2"));
  EXPECT_EQ(main->configuration().config().kpeso[0], 985);
  // Bytes 7 to 10 of c31.cfg are expected to hold the cup count as four zero-padded digits, so 120
  // reads "0120".
  EXPECT_EQ(env.readFile(QStringLiteral("c31.cfg")).mid(7, 4), QByteArray("0120")) << "the cups in the legacy record";
  EXPECT_FALSE(main->runState().boardOn) << "the board is met anew";
  EXPECT_EQ(main->runState().currentProgram, 9999);
  // Two polls are 24 main-cycle ticks, which give the station time to meet the board and send it
  // the setup.
  poll(2);
  EXPECT_TRUE(eventually([](SimBoard& b) {
    const QList<QByteArray> l = b.receivedLines();
    // c is the index of the first line starting with "C", or l.size() when there is none; the c <
    // l.size() test then rejects that case.
    const qsizetype c = std::find_if(l.begin(), l.end(), [](const QByteArray& x) { return x.startsWith("C"); }) - l.begin();
    // Order matters: "Z" must come after the configuration line, and that line's characters 4 to 6
    // must carry 120. "-41" may be anywhere.
    return l.contains("-41") && c < l.size() && l[c].mid(4, 3) == "120" && l.indexOf("Z") > c;
  })) << "magnet option on, the new configuration, then the reset";
  EXPECT_TRUE(main->runState().boardOn);

  // Opened again: no warning, no password. The board's port not enabled: no board link.
  env.ui.queueDialog([&](QDialog& d) {
    // The lock is still open from the second opening, so only the installation dialog is queued; a
    // warning or password prompt would break allAnswersTaken.
    auto& w = static_cast<TInstallazione&>(d);
    EXPECT_EQ(w.TipoAttivMagn1->currentIndex(), 3) << "100% /3 Passi, as chosen";
    // Index 0 of the board's port selector is expected to leave porta_com at 0 and the main window
    // without a link.
    w.ComSel[0]->setCurrentIndex(0);
    QTest::mouseClick(w.Button1, Qt::LeftButton);
    return d.result();
  });
  main->own<QAction>(QStringLiteral("Impostazione1"))->trigger();
  EXPECT_TRUE(env.ui.allAnswersTaken());
  EXPECT_EQ(main->configuration().config().porta_com, 0);
  EXPECT_EQ(main->link(), nullptr);
}

// Saving with nothing changed still resets the board. A port listed in the settings but without a
// device is reported once, in a message and in the log, and the station goes on without it.
TEST_F(RunFixture, SavingTheInstallationUnchangedResetsTheBoardAndTellsAPortThatIsMissing) {
  start();  // the scanner's COM2 has no device
  poll();
  ASSERT_TRUE(main->runState().boardOn);
  // openInstallation queues the warning answer and the password dialog, so the script below
  // handles only the installation dialog.
  openInstallation();
  env.ui.queueDialog([&](QDialog& d) {
    auto& w = static_cast<TInstallazione&>(d);
    EXPECT_EQ(w.ComSel[1]->currentText(), QStringLiteral("COM2")) << "shown although its device is missing";
    w.Button1->click();
    return d.result();
  });
  // The message is expected before the trigger because the missing port is reported while the save
  // runs.
  env.ui.expectMessage(QStringLiteral(
      "Com non disponibile nel computer: COM2 (lettore barcode). La stazione continua senza questa linea e riprova ad aprirla."));
  sim([](SimBoard& b) { b.clearReceived(); });
  main->own<QAction>(QStringLiteral("Impostazione1"))->trigger();
  EXPECT_TRUE(env.ui.allAnswersTaken());
  EXPECT_TRUE(log().contains("installazione: porte non disponibili: COM2 (lettore barcode)"));
  // The line is kept as present although COM2 could not be opened, so that the station retries it.
  EXPECT_TRUE(main->station().snapshot().aux.present) << "tried again at every pass";
  poll(2);
  // "Z" reaching the board proves the reset happens even when no field differs.
  EXPECT_TRUE(eventually([](SimBoard& b) { return b.receivedLines().contains("Z"); })) << "reset although nothing changed";
  EXPECT_TRUE(main->runState().boardOn);
}

// The refresh spin box takes effect on the run state at once, while the dialog is still open, and
// is never written to the store. The other fields are saved only by Button1.
TEST_F(RunFixture, TheProgramParametersAreSavedAndTheRefreshChangesAtOnce) {
  start();
  poll();
  // queueFile answers the folder request that BitBtn1 opens below. fileRequests later shows that
  // exactly one such request was made, with its title.
  env.ui.queueFile(env.path(QStringLiteral("as400/lotti.txt")));
  env.ui.queueDialog([&](QDialog& d) {
    auto& w = static_cast<TParProg&>(d);
    w.show();
    EXPECT_EQ(w.direxp->text(), QStringLiteral("c:\\camp"));
    w.FinePartita->setFocus();
    // Space toggles the focused check box, so fine_part_auto is 0 after the save.
    QTest::keyClick(w.FinePartita, Qt::Key_Space);
    w.NumCopie->setFocus();
    // One Down press lowers the copies by one, to the 2 checked after the save.
    QTest::keyClick(w.NumCopie, Qt::Key_Down);
    w.UpDown1->setFocus();
    // Five Up presses bring the refresh to 5, which the label shows right-justified as " 5".
    for (int i = 0; i < 5; ++i) QTest::keyClick(w.UpDown1, Qt::Key_Up);
    EXPECT_EQ(w.Delay_refresh->text(), QStringLiteral(" 5"));
    EXPECT_EQ(main->runState().autoRefreshSetting, 5) << "at once, before Salva";
    w.UpDownQ[3]->setValue(12);
    EXPECT_FALSE(w.Grafici->isChecked()) << "the paper stays as it was unless asked";
    w.Grafici->setChecked(true);
    QTest::mouseClick(w.BitBtn1, Qt::LeftButton);
    EXPECT_EQ(w.direxp->text(), env.path(QStringLiteral("as400")));
    EXPECT_TRUE(w.grab().save(QStringLiteral(SCREENSHOT_DIR "/program-parameters.png")));
    QTest::mouseClick(w.Button1, Qt::LeftButton);
    return d.result();
  });
  main->own<QAction>(QStringLiteral("Programma2"))->trigger();
  EXPECT_TRUE(env.ui.allAnswersTaken());
  ASSERT_EQ(env.ui.fileRequests().size(), 1);
  EXPECT_EQ(env.ui.fileRequests()[0].title, QStringLiteral("Directory Esportazione AS400"));
  const MachineConfig& c = main->configuration().config();
  EXPECT_EQ(c.fine_part_auto, 0);
  EXPECT_EQ(c.ncopie, 2);
  EXPECT_EQ(c.limpercq[3], 12);
  EXPECT_EQ(env.store->readInteger(QStringLiteral("morvel"), QStringLiteral("stampa_grafici"), 0), 1);
  EXPECT_EQ(env.store->readText(QStringLiteral("morvel"), QStringLiteral("direxp"), QString()), env.path(QStringLiteral("as400")));
  // The default "none" tells an absent key apart from any value that was stored.
  EXPECT_EQ(env.store->readText(QStringLiteral("morvel"), QStringLiteral("autorefresh"), QStringLiteral("none")),
            QStringLiteral("none")) << "the refresh is not stored";
  // A length of 106 shows that the rebuilt configuration line kept its trailing part.
  EXPECT_EQ(main->configuration().configurationLine().size(), 106) << "the line keeps its suffix";
}

// Stored values wider than their fields, or at the top of their key's range, must survive a save
// that changes nothing. A typed value beyond the range is refused with a message naming both the
// range and the value.
TEST_F(RunFixture, AnInstallationSavedUntouchedKeepsEveryStoredValueWholeAndRefusesOneOutOfRange) {
  setKey("delay tara", "150");
  setKey("durata magneti", "255");  // what the save writes for a duration above 100
  setKey("ritfc", "150");
  setKey("porta_aux", "0");
  start();
  poll();
  ASSERT_TRUE(main->runState().boardOn);
  openInstallation();
  env.ui.queueDialog([&](QDialog& d) {
    auto& w = static_cast<TInstallazione&>(d);
    w.show();
    // trimmed() because the fields may pad the text they show.
    EXPECT_EQ(w.rittara->text().trimmed(), QStringLiteral("150"));
    EXPECT_EQ(w.ritfc->text().trimmed(), QStringLiteral("150")) << "a stored value wider than its field is shown whole";
    EXPECT_EQ(w.DurataMagn->text().trimmed(), QStringLiteral("255"));
    QTest::mouseClick(w.Button1, Qt::LeftButton);
    return d.result();
  });
  sim([](SimBoard& b) { b.clearReceived(); });
  main->own<QAction>(QStringLiteral("Impostazione1"))->trigger();
  EXPECT_TRUE(env.ui.allAnswersTaken());
  const QString m = QStringLiteral("morvel");
  EXPECT_EQ(env.store->readText(m, QStringLiteral("delay tara"), QString()), QStringLiteral("150"));
  EXPECT_EQ(env.store->readText(m, QStringLiteral("durata magneti"), QString()), QStringLiteral("255"));
  EXPECT_EQ(env.store->readInteger(m, QStringLiteral("ritfc"), 0), 150);
  // tipoatt was never set, and an untouched save must not store a choice for it.
  EXPECT_EQ(env.store->readText(m, QStringLiteral("tipoatt"), QString()), QStringLiteral("0"))
      << "a magnet type never chosen stays unchosen";
  poll(2);
  EXPECT_TRUE(eventually([](SimBoard& b) {
    const QList<QByteArray> l = b.receivedLines();
    // any_of is used because this test does not fix where the tare line falls among the lines sent
    // after the reset.
    return std::any_of(l.begin(), l.end(), [](const QByteArray& x) { return x.startsWith("-3150"); });
  })) << "the board hears the tare delay whole";

  // Typed: the whole range of the key, and a value beyond it refused with the range.
  env.ui.queueDialog([&](QDialog& d) {
    auto& w = static_cast<TInstallazione&>(d);
    w.show();
    w.rittara->selectAll();
    // 300 is beyond the key's range of 0 to 255, so the save below is refused and the dialog stays
    // open.
    QTest::keyClicks(w.rittara, QStringLiteral("300"));
    env.ui.expectMessage(QStringLiteral("Rit. Tara: scrivere un numero da 0 a 255 (ora \"300\")"));
    QTest::mouseClick(w.Button1, Qt::LeftButton);
    EXPECT_TRUE(w.isVisible());
    w.rittara->selectAll();
    // 255 is the top of the range and is accepted.
    QTest::keyClicks(w.rittara, QStringLiteral("255"));
    w.TipoAttivMagn1->setFocus();
    // From the unchosen state, one Down press picks the entry shown as "100%", which is stored as
    // "2" below.
    QTest::keyClick(w.TipoAttivMagn1, Qt::Key_Down);  // "100%"
    QTest::mouseClick(w.Button1, Qt::LeftButton);
    return d.result();
  });
  main->own<QAction>(QStringLiteral("Impostazione1"))->trigger();
  EXPECT_TRUE(env.ui.allAnswersTaken());
  EXPECT_EQ(env.store->readText(m, QStringLiteral("delay tara"), QString()), QStringLiteral("255"));
  EXPECT_EQ(env.store->readText(m, QStringLiteral("tipoatt"), QString()), QStringLiteral("2"));
  // The second dialog never touches ritfc, so its stored 150 must stay.
  EXPECT_EQ(env.store->readInteger(m, QStringLiteral("ritfc"), 0), 150) << "still untouched";
}
