/*
 * Tests for ConfigBackup, which writes the kMorvel settings section to a file named morvelinst and
 * restores it. The file holds CRLF lines of the form Kind(name)=value, framed by an Inizio start
 * mark and a Fine end mark and encoded as Windows-1252. Most tests drive backup() and restore()
 * through TestEnv's scripted ModalUi, queueing the chosen file and answers and reading shown()
 * afterwards; others call backupText and restoreText directly on a store. Operator answers the
 * real Qt dialogs on a timer for the one interactive test. A restore writes every value or none,
 * and a backup that cannot be completed never replaces the file as if it were saved.
 */
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QTimer>
#include <gtest/gtest.h>

#include "base/modalscreen.h"
#include "config/configuration.h"
#include "export/backup.h"
#include "filesizelimit.h"
#include "support/testenv.h"

namespace {
// Name of the settings section that every test reads and writes.
const QString kMorvel = QStringLiteral("morvel");
}

TEST(Backup, ABackupFollowedByARestoreGivesBackEveryValueWithItsKind) {
  TestEnv env;
  Configuration cfg(*env.store, env.workDir);
  cfg.config().numlinee = 4;
  cfg.config().ncopie = 3;
  ASSERT_TRUE(cfg.SaveConfiguration());
  // "a)=b" puts the marker inside the value, so a restore must split each line at the first ")="
  // only.
  EXPECT_TRUE(env.store->writeText(kMorvel, QStringLiteral("note"), QStringLiteral("a)=b")));
  const auto before = env.store->entries(kMorvel);

  ConfigBackup backup(cfg, env.ui);
  QDir usb(env.root.filePath(QStringLiteral("usb")));
  usb.mkpath(QStringLiteral("."));
  // A file already at the backup's name, filled with '#', must be replaced completely.
  env.writeFile(usb.filePath(QStringLiteral("morvelinst")), QByteArray(5000, '#'));
  // Although the operator picks "a", the backup is written as morvelinst in the chosen folder, as
  // the read below shows.
  env.ui.queueFile(usb.filePath(QStringLiteral("a")));
  env.ui.expectMessage(QStringLiteral("Salvataggio effettuato!"));
  ASSERT_TRUE(backup.backup());
  const QByteArray text = env.readFile(usb.filePath(QStringLiteral("morvelinst")));
  EXPECT_FALSE(text.contains('#')) << "an existing backup is replaced";
  // numlinee is kept as String and ncopie as Integer: the kind travels with each value, and " 50"
  // keeps its leading space.
  EXPECT_TRUE(text.contains("String(numlinee)=4\r\n"));
  EXPECT_TRUE(text.contains("Integer(ncopie)=3\r\n"));
  EXPECT_TRUE(text.contains("String(durata magneti)= 50\r\n"));

  // Change everything, add a value, then restore.
  cfg.config().numlinee = 1;
  cfg.config().ncopie = 9;
  ASSERT_TRUE(cfg.SaveConfiguration());
  EXPECT_TRUE(env.store->writeText(kMorvel, QStringLiteral("note"), QStringLiteral("other")));
  // added_later is not in the backup; it survives the restore, so a restore overwrites named
  // values without clearing the section.
  EXPECT_TRUE(env.store->writeInteger(kMorvel, QStringLiteral("added_later"), 77));
  env.ui.queueFile(usb.filePath(QStringLiteral("morvelinst")));
  env.ui.expectMessage(QStringLiteral("Ripristino effettuato!"));
  ASSERT_TRUE(backup.restore());

  SettingsStore check(env.settingsPath());
  // Every value present before the backup must come back with the same kind.
  for (const auto& e : before) {
    EXPECT_EQ(check.kind(kMorvel, e.name), e.kind) << e.name.toStdString();
  }
  EXPECT_EQ(check.text(kMorvel, QStringLiteral("numlinee")), QStringLiteral("4"));
  EXPECT_EQ(check.integer(kMorvel, QStringLiteral("ncopie")), 3);
  EXPECT_EQ(check.text(kMorvel, QStringLiteral("note")), QStringLiteral("a)=b"));
  EXPECT_EQ(check.integer(kMorvel, QStringLiteral("added_later")), 77);
  EXPECT_EQ(check.text(kMorvel, QStringLiteral("durata magneti")), QStringLiteral(" 50"));
}

TEST(Backup, RestoreSkipsLinesOfAnotherFormAndTakesTheNameUpToTheFirstMarker) {
  TestEnv env;
  const QByteArray text =
      "String(a)=b)=c\r\n"
      "Integer(n)=12\n"
      "Integer(neg)=-4\r\n"
      "String(nomarker\r\n"
      "Float(f)=1.5\r\n"
      "Integer(n)=13\r\n"
      "\r\n";
  // Of the lines, the marker-less one, the Float and the blank are skipped; n appears twice but
  // counts once with its last value 13, so the result is 3.
  EXPECT_EQ(ConfigBackup::restoreText(*env.store, text), 3) << "a name given twice is one value, its last";
  // A store that refuses the batch: nothing restored, the store's own failure.
  const QString blocked = env.store->temporaryPath();
  QDir().mkpath(blocked);
  const Result<int> refused = ConfigBackup::restoreText(*env.store, "Integer(later)=1\r\n");
  QDir().rmdir(blocked);
  ASSERT_FALSE(refused.ok());
  EXPECT_TRUE(refused.error().startsWith(QStringLiteral("Impossibile scrivere "))) << refused.error().toStdString();
  EXPECT_FALSE(env.store->contains(kMorvel, QStringLiteral("later")));
  EXPECT_EQ(env.store->text(kMorvel, QStringLiteral("a")), QStringLiteral("b)=c"));
  EXPECT_EQ(env.store->integer(kMorvel, QStringLiteral("n")), 13);
  EXPECT_EQ(env.store->integer(kMorvel, QStringLiteral("neg")), -4);
  EXPECT_EQ(env.store->entries(kMorvel).size(), 3);
}

TEST(Backup, ARestoreWithAValueItsKeyCannotHoldWritesNothingAndSaysWhich) {
  TestEnv env;
  Configuration cfg(*env.store, env.workDir);
  cfg.config().numlinee = 3;
  ASSERT_TRUE(cfg.SaveConfiguration());
  const QByteArray before = env.readFile(env.settingsPath());
  ConfigBackup backup(cfg, env.ui);
  struct Case {
    QByteArray line;
    const char* told;
  };
  const QList<Case> cases = {
      {"String(porta_com)=abc", "riga 2, 'abc' non è un valore intero valido (porta_com)"},
      {"Integer(numlinee)=4x", "riga 2, '4x' non è un numero intero (numlinee)"},
      {"String(limpercq2)=", "riga 2, '' non è un valore intero valido (limpercq2)"},
  };
  for (const Case& c : cases) {
    // The valid first line would set numlinee to 1; the unchanged settings bytes below prove it
    // was not applied either.
    env.writeFile(QStringLiteral("morvelinst"), "String(numlinee)=1\r\n" + c.line + "\r\nString(copyrigth)=x\r\n");
    env.ui.clearRecord();
    env.ui.queueFile(env.path(QStringLiteral("morvelinst")));
    // The Ok answer dismisses the single error box.
    env.ui.queueAnswer(ModalUi::Answer::Ok);
    EXPECT_FALSE(backup.restore()) << c.line.constData();
    ASSERT_EQ(env.ui.shown().size(), 1);
    EXPECT_EQ(env.ui.shown().first().icon, ModalUi::Icon::Error);
    EXPECT_TRUE(env.ui.shown().first().text.contains(QString::fromUtf8(c.told))) << env.ui.shown().first().text.toStdString();
    EXPECT_EQ(env.readFile(env.settingsPath()), before) << "all or nothing: " << c.line.constData();
  }
  // After three refused restores the configuration still loads, with numlinee at the 3 saved
  // earlier.
  ASSERT_TRUE(cfg.LoadConfiguration()) << "the configuration still loads";
  EXPECT_EQ(cfg.config().numlinee, 3);
}

TEST(Backup, AStationNeverSavedBacksUpTheConfigurationInForce) {
  TestEnv env;
  Configuration cfg(*env.store, env.workDir);
  ASSERT_TRUE(cfg.LoadConfiguration());
  // A value written directly into the store before any save; it must lead the backup.
  EXPECT_TRUE(env.store->writeText(kMorvel, QStringLiteral("xmoltiply"), QStringLiteral("10")));  // the installer's
  ConfigBackup backup(cfg, env.ui);
  env.ui.queueFile(env.path(QStringLiteral("a")));
  env.ui.expectMessage(QStringLiteral("Salvataggio effettuato!"));
  ASSERT_TRUE(backup.backup());
  const QByteArray text = env.readFile(QStringLiteral("morvelinst"));
  EXPECT_TRUE(text.startsWith("Inizio(morvelinst)\r\nString(xmoltiply)=10\r\n")) << "the store's values first";
  for (const char* line : {"String(numlinee)=2\r\n", "String(porta_com)=1\r\n", "Integer(ncopie)=1\r\n",
                           "String(durata magneti)= 50\r\n", "String(direxp)=c:\\camp\r\n"})
    EXPECT_TRUE(text.contains(line)) << line;
  // langinterface is absent until the operator chooses a language, so it is not backed up.
  EXPECT_FALSE(text.contains("langinterface")) << "the operator's language is not the section's until chosen";

  // Taken on another station, it gives the same configuration.
  TestEnv other;
  // A file with N values has N + 2 CRLF lines, counting the start and end marks, so restoreText
  // must return the line count minus 2.
  ASSERT_EQ(ConfigBackup::restoreText(*other.store, text), text.count("\r\n") - 2) << "every line but the two marks";
  Configuration restored(*other.store, other.workDir);
  ASSERT_TRUE(restored.LoadConfiguration());
  // Comparing configurationLine checks that the restored station matches the original as a whole.
  EXPECT_EQ(restored.configurationLine(), cfg.configurationLine());
  EXPECT_EQ(restored.config().xmoltiply, 10);
}

TEST(Backup, CancelledOrFruitlessCommandsSayWhatHappened) {
  TestEnv env;
  Configuration inForce(*env.store, env.workDir);
  ConfigBackup backup(inForce, env.ui);
  // No file is queued, so both dialogs count as cancelled and each must show this error once.
  for (int i = 0; i < 2; ++i) env.ui.expectMessage(QStringLiteral("Dischetto sul floppy non presente o non leggibile!"));
  EXPECT_FALSE(backup.backup());  // dialog cancelled
  EXPECT_FALSE(backup.restore());
  ASSERT_EQ(env.ui.shown().size(), 2);
  for (const auto& s : env.ui.shown()) {
    EXPECT_EQ(s.text, QStringLiteral("Dischetto sul floppy non presente o non leggibile!"));
    EXPECT_EQ(s.icon, ModalUi::Icon::Error);
  }

  // A file without valid lines changes nothing and says nothing.
  env.ui.clearRecord();
  // A file with no valid lines makes restore return false without any message and without touching
  // the file.
  env.writeFile(QStringLiteral("junk.ini"), "hello\r\nworld\r\n");
  env.ui.queueFile(env.path(QStringLiteral("junk.ini")));
  EXPECT_FALSE(backup.restore());
  EXPECT_TRUE(env.ui.shown().isEmpty());
  EXPECT_EQ(env.readFile(QStringLiteral("junk.ini")), QByteArray("hello\r\nworld\r\n"));

  // A folder that does not exist (a stick pulled meanwhile): told, nothing written.
  const QString nowhere = env.root.filePath(QStringLiteral("nowhere"));
  // A folder that does not exist gets its own message for each command, and the backup must not
  // create it.
  env.ui.queueFile(nowhere + QStringLiteral("/a"));
  env.ui.expectMessage(QStringLiteral("La cartella %1 non esiste: il file morvelinst non è stato scritto").arg(nowhere));
  EXPECT_FALSE(backup.backup());
  env.ui.queueFile(nowhere + QStringLiteral("/morvelinst"));
  env.ui.expectMessage(QStringLiteral("La cartella %1 non esiste: nessun valore è stato ripristinato").arg(nowhere));
  EXPECT_FALSE(backup.restore());
  EXPECT_TRUE(env.ui.allAnswersTaken());
  EXPECT_FALSE(QFileInfo::exists(nowhere));
  env.ui.clearRecord();

  // A value of another kind is not written, with a beep.
  env.writeSettings(R"({"morvel": {"a": "1", "f": 1.5, "l": [1]}})");
  const Result<ConfigBackup::Text> text = ConfigBackup::backupText(*env.store);
  ASSERT_TRUE(text.ok());
  EXPECT_EQ(text->bytes, QByteArray("Inizio(morvelinst)\r\nString(a)=1\r\nFine(morvelinst)=1\r\n"));
  EXPECT_EQ(text->skipped, 2);
  env.ui.queueFile(env.path(QStringLiteral("a")));
  env.ui.expectMessage(QStringLiteral("Salvataggio effettuato!"));
  EXPECT_TRUE(backup.backup());
  EXPECT_EQ(env.ui.beepCount(), 2);
}

namespace {
// Answers the station's real windows as an operator at the screen would: a file dialog
// gets `file` typed into it and is confirmed, a message box is read and confirmed.
struct Operator {
  // The name typed into every file dialog; the test changes it between backup and restore.
  QString file;
  QStringList messages;
  QStringList dialogFiles;  // what each file dialog listed
  QTimer timer;
  // Ticks spent waiting on an empty folder view, reset after each dialog.
  int waited = 0;
  // Polls every 20 ms from the event loop, which keeps running while a modal dialog waits for
  // input.
  Operator() {
    timer.setInterval(20);
    QObject::connect(&timer, &QTimer::timeout, [this] { act(); });
    timer.start();
  }
  void act() {
    QWidget* w = QApplication::activeModalWidget();
    if (auto* d = qobject_cast<QFileDialog*>(w)) {
      // Qt's own dialog: wait until it has read its folder, then note what it lists.
      auto* view = d->findChild<QListView*>(QStringLiteral("listView"));
      // (An empty folder view after two seconds is taken as it is.)
      if ((!view || !view->model() || view->model()->rowCount(view->rootIndex()) == 0) && ++waited < 100) return;
      waited = 0;
      QStringList names;
      // The loop re-checks the view and its model, because the wait above may end with either
      // missing.
      for (int r = 0; view && view->model() && r < view->model()->rowCount(view->rootIndex()); ++r)
        names << view->model()->index(r, 0, view->rootIndex()).data().toString();
      dialogFiles << names.join(QLatin1Char(','));
      auto* name = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
      name->setText(file);
      // A queued accept runs after act() returns, from the dialog's own event loop.
      QMetaObject::invokeMethod(d, "accept", Qt::QueuedConnection);
    } else if (auto* box = qobject_cast<QMessageBox*>(w)) {
      messages << box->text();
      box->accept();
    }
  }
};
}  // namespace

TEST(Backup, TheRestoreDialogFindsTheFileTheBackupWrote) {
  TestEnv env;
  Configuration cfg(*env.store, env.workDir);
  cfg.config().numlinee = 3;
  ASSERT_TRUE(cfg.SaveConfiguration());
  // Interactive mode with a real message-box screen, so the real Qt windows open and Operator must
  // answer them.
  ModalUi ui(ModalUi::Mode::Interactive, std::make_unique<MessageBoxScreen>());
  ConfigBackup backup(cfg, ui);
  const QString usb = env.root.filePath(QStringLiteral("usb"));
  QDir().mkpath(usb);
  env.writeFile(usb + QStringLiteral("/altro.txt"), "x");
  // The dialogs open in the home folder; here that is the stick.
  qputenv("HOME", usb.toLocal8Bit());

  Operator op;
  // The backup gets a full path, the restore only a file name, which the dialog resolves in the
  // stick folder it opened.
  op.file = usb + QStringLiteral("/a");
  ASSERT_TRUE(backup.backup());
  EXPECT_TRUE(QFileInfo::exists(usb + QStringLiteral("/morvelinst")));

  cfg.config().numlinee = 1;
  ASSERT_TRUE(cfg.SaveConfiguration());
  op.file = QStringLiteral("morvelinst");
  ASSERT_TRUE(backup.restore());
  ASSERT_TRUE(cfg.LoadConfiguration());
  EXPECT_EQ(cfg.config().numlinee, 3);
  EXPECT_EQ(op.messages, (QStringList{QStringLiteral("Salvataggio effettuato!"), QStringLiteral("Ripristino effettuato!")}));
  ASSERT_EQ(op.dialogFiles.size(), 2);
  // altro.txt is also on the stick, yet the restore dialog must list only morvelinst; the first
  // dialog's list is not checked.
  EXPECT_EQ(op.dialogFiles[1], QStringLiteral("morvelinst")) << "the restore dialog lists the backup, and only it";
}

TEST(Backup, TheFileIsWindows1252AndAValueItCannotHoldStopsTheBackup) {
  TestEnv env;
  Configuration inForce(*env.store, env.workDir);
  ConfigBackup backup(inForce, env.ui);
  EXPECT_TRUE(env.store->writeText(kMorvel, QStringLiteral("copyrigth"), QStringLiteral("Frutta € srl")));
  // In Windows-1252 the euro sign is byte 0x80, so that byte must appear in the file where the
  // value had €.
  EXPECT_EQ(ConfigBackup::backupText(*env.store)->bytes,
            QByteArray("Inizio(morvelinst)\r\nString(copyrigth)=Frutta \x80 srl\r\nFine(morvelinst)=1\r\n"));
  // The reverse holds on restore: byte 0x80 becomes € in the store.
  ASSERT_EQ(ConfigBackup::restoreText(*env.store, "String(copyrigth)=\x80 2\r\n"), 1);
  EXPECT_EQ(env.store->readText(kMorvel, QStringLiteral("copyrigth"), {}), QStringLiteral("€ 2"));

  // Characters outside Windows-1252 stop the backup with a message naming the first one and the
  // whole line, and no file is written.
  EXPECT_TRUE(env.store->writeText(kMorvel, QStringLiteral("copyrigth"), QStringLiteral("果园")));
  env.ui.queueFile(env.path(QStringLiteral("a")));
  env.ui.expectMessage(QStringLiteral("Il carattere '果' non può essere scritto in morvelinst: usare solo lettere, cifre e "
                                      "segni dell'alfabeto latino (String(copyrigth)=果园)"));
  EXPECT_FALSE(backup.backup());
  EXPECT_FALSE(QFileInfo::exists(env.path(QStringLiteral("morvelinst")))) << "no backup with a value turned into '?'";
}

TEST(Backup, AStoreThatCannotBeReadIsNotSavedAsAnEmptyBackup) {
  TestEnv env;
  Configuration inForce(*env.store, env.workDir);
  ConfigBackup backup(inForce, env.ui);
  // A directory where the settings file should be makes the store unreadable, so backup must fail
  // instead of saving an empty section.
  QDir().mkpath(env.settingsPath());  // in the way of the store, unreadable also for root
  env.ui.queueFile(env.path(QStringLiteral("a")));
  env.ui.queueAnswer(ModalUi::Answer::Ok);
  EXPECT_FALSE(backup.backup());
  ASSERT_EQ(env.ui.shown().size(), 1);
  EXPECT_TRUE(env.ui.shown().first().text.startsWith(QStringLiteral("Impossibile leggere il file delle impostazioni ")))
      << env.ui.shown().first().text.toStdString();
  EXPECT_FALSE(QFileInfo::exists(env.path(QStringLiteral("morvelinst"))));
}

TEST(Backup, AStickThatTakesTooLittleLeavesNoBackupThatCountsAsSaved) {
  TestEnv env;
  Configuration inForce(*env.store, env.workDir);
  ConfigBackup backup(inForce, env.ui);
  // Forty values of twenty characters need far more than the 64-byte limit allows.
  for (int i = 0; i < 40; ++i) EXPECT_TRUE(env.store->writeText(kMorvel, QStringLiteral("valore%1").arg(i), QStringLiteral("x").repeated(20)));
  const QString path = env.path(QStringLiteral("morvelinst"));
  env.writeFile(QStringLiteral("morvelinst"), "String(old)=1\r\n");
  env.ui.queueFile(env.path(QStringLiteral("a")));
  env.ui.queueAnswer(ModalUi::Answer::Ok);
  bool saved = true;
  {
    // The limit covers only the backup call inside this block.
    FileSizeLimit full(64);  // the settings store, written before, is not touched
    saved = backup.backup();
  }
  EXPECT_FALSE(saved);
  ASSERT_EQ(env.ui.shown().size(), 1);
  EXPECT_TRUE(env.ui.shown().first().text.startsWith(QStringLiteral("Impossibile scrivere il file %1: ").arg(path)))
      << env.ui.shown().first().text.toStdString();
  EXPECT_EQ(env.readFile(QStringLiteral("morvelinst")), QByteArray("String(old)=1\r\n")) << "the former backup stays whole";
  // Only morvelinst may remain: the failed write must leave no partial or temporary file beside
  // it.
  EXPECT_TRUE(QDir(env.workDir).entryList({QStringLiteral("morvelinst*")}, QDir::Files) == QStringList{QStringLiteral("morvelinst")});
}

TEST(Backup, OnlyAWholeFileIsRestored) {
  TestEnv env;
  Configuration cfg(*env.store, env.workDir);
  cfg.config().direxp = QStringLiteral("c:\\nuova\\cartella");
  ASSERT_TRUE(cfg.SaveConfiguration());
  const Result<ConfigBackup::Text> whole = ConfigBackup::backupText(*env.store);
  ASSERT_TRUE(whole.ok());
  const QByteArray& full = whole->bytes;
  ASSERT_TRUE(full.startsWith("Inizio(morvelinst)\r\n"));
  ASSERT_TRUE(full.endsWith("\r\n") && full.contains("\r\nFine(morvelinst)="));
  // Offset just after "c:\\nu", in the middle of the direxp value; minus 8 falls earlier on that
  // line.
  const qsizetype value = full.indexOf("String(direxp)=c:\\nu") + qstrlen("String(direxp)=c:\\nu");
  // beforeMark cuts right before the end mark, and beforeMark + 6 cuts inside it.
  const qsizetype beforeMark = full.indexOf("Fine(morvelinst)=");
  // An older station's backup: no marks, every line whole.
  QByteArray older = full;
  // Removing both marks gives a file in the older form, which must still restore when whole.
  older.replace("Inizio(morvelinst)\r\n", "");
  older.truncate(older.indexOf("Fine(morvelinst)="));
  struct Case {
    const char* what;
    QByteArray bytes;
    const char* told;  // empty: restored
  };
  const QList<Case> cases = {
      {"cut in the middle of a value", full.left(value), "il file è troncato (l'ultima riga"},
      {"cut in the middle of a line", full.left(value - 8), "il file è troncato (l'ultima riga"},
      {"cut just before the end mark", full.left(beforeMark), "il file è troncato (manca la riga di fine)"},
      {"cut inside the end mark", full.left(beforeMark + 6), "il file è troncato (l'ultima riga"},
      {"a line lost before the mark", QByteArray(full).replace("String(direxp)=c:\\nuova\\cartella\r\n", ""),
       "il file non è completo"},
      {"something after the end", full + "String(direxp)=x\r\n", "viene dopo la fine del file"},
      {"an older file, whole", older, ""},
      {"an older file, cut", older.left(older.size() - 3), "il file è troncato (l'ultima riga"},
      {"the station's own file, whole", full, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // direxp is reset before each case, so a success shows as the new value and a refusal must
    // leave the settings bytes exactly as they were.
    EXPECT_TRUE(env.store->writeText(kMorvel, QStringLiteral("direxp"), QStringLiteral("d:\\prima")));
    const QByteArray before = env.readFile(env.settingsPath());
    const Result<int> restored = ConfigBackup::restoreText(*env.store, c.bytes);
    // An empty message means the case must restore.
    if (*c.told == '\0') {
      ASSERT_TRUE(restored.ok()) << restored.error().toStdString();
      // More than ten values restored shows the whole file was applied, not just direxp.
      EXPECT_GT(*restored, 10);
      EXPECT_EQ(env.store->text(kMorvel, QStringLiteral("direxp")), QStringLiteral("c:\\nuova\\cartella"));
    } else {
      ASSERT_FALSE(restored.ok());
      EXPECT_TRUE(restored.error().startsWith(QStringLiteral("Ripristino annullato, nessun valore è stato scritto: ")));
      EXPECT_TRUE(restored.error().contains(QString::fromUtf8(c.told))) << restored.error().toStdString();
      EXPECT_EQ(env.readFile(env.settingsPath()), before) << "nothing written";
    }
  }
}
