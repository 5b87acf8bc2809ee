#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTableWidget>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QValueAxis>
#include <QTest>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include "app/languages.h"
#include "app/runmenu.h"
#include "app/tmain.h"
#include "sampling/runningtotals.h"
#include "db/databaseacc.h"
#include "export/endoflot.h"
#include "export/printserver.h"
#include "link/portmap.h"
#include "lots/tmoddati.h"
#include "lots/tnewbolla.h"
#include "reject/errmap.h"
#include "service/calibration.h"
#include "service/machinetests.h"
#include "service/oscilloscope.h"
#include "support/stationfixture.h"
#include "support/testenv.h"

namespace {

// The station without a board, with the language modules of the build beside it.
struct LanguageFixture : ::testing::Test {
  TestEnv env;
  StationEnvironment station{env.workDir, *env.store, env.ui, env.clock, *env.log, {}, true};

  void SetUp() override {
    ASSERT_TRUE(PortMap::publish(*env.store, 1, env.path(QStringLiteral("no-board"))));
    env.noDevices();
    EXPECT_TRUE(env.store->writeText(QStringLiteral("morvel"), QStringLiteral("porta_aux"), QStringLiteral("0")));
    TDataModule1 data(TDatabase::parse(QStringLiteral("sqlite:tavikdata.sqlite"), env.workDir));
    ASSERT_TRUE(data.Database1.createTables());
  }
  void installModules(const QStringList& only = {}) {
    const QDir built(QStringLiteral(LANGUAGE_DIR));
    for (const QString& f : built.entryList({QStringLiteral("tavik.*")}, QDir::Files))
      if (only.isEmpty() || only.contains(f)) {
        ASSERT_TRUE(QFile::copy(built.filePath(f), env.path(f))) << f.toStdString();
      }
  }
  std::unique_ptr<TMain> start() {
    env.ui.expectMessage(QStringLiteral("Bolla temporanea non presente!"));
    auto main = std::make_unique<TMain>(station);
    main->show();
    return main;
  }
};

// Every caption the operator reads on the main window: labels, buttons, group and tab
// titles, the menus and their entries.
QStringList captions(TMain& main) {
  QStringList texts;
  for (QLabel* l : main.findChildren<QLabel*>())
    if (l->isVisibleTo(&main) && l->window() == &main) texts << l->text();
  for (QAbstractButton* b : main.findChildren<QAbstractButton*>())
    if (b->isVisibleTo(&main) && b->window() == &main) texts << b->text();
  for (QGroupBox* g : main.findChildren<QGroupBox*>())
    if (g->window() == &main) texts << g->title();
  for (QTabWidget* t : main.findChildren<QTabWidget*>())
    for (int i = 0; i < t->count(); ++i) texts << t->tabText(i);
  std::function<void(QMenu*)> walk = [&](QMenu* m) {
    for (QAction* a : m->actions()) {
      if (!a->isVisible() || a->isSeparator()) continue;
      texts << a->text();
      if (a->menu()) walk(a->menu());
    }
  };
  for (QAction* a : main.menuBar()->actions()) {
    texts << a->text();
    if (a->menu()) walk(a->menu());
  }
  return texts;
}

// A menu's entries that read alike, or a submenu named as the menu it opens from
// ("Service" -> "Service"): the operator could not tell where he is.
QStringList sameNames(TMain& main) {
  QStringList twice;
  const auto plain = [](QString t) { return t.remove(QLatin1Char('&')).trimmed(); };
  std::function<void(QMenu*)> walk = [&](QMenu* m) {
    QStringList seen;
    for (QAction* a : m->actions()) {
      if (!a->isVisible() || a->isSeparator()) continue;
      if (seen.contains(plain(a->text())) || (a->menu() && plain(a->text()) == plain(m->title())))
        twice << plain(m->title()) + QStringLiteral(" -> ") + plain(a->text());
      seen << plain(a->text());
      if (a->menu()) walk(a->menu());
    }
  };
  for (QAction* a : main.menuBar()->actions())
    if (a->menu()) walk(a->menu());
  return twice;
}

bool hasWords(const QString& t) {
  int letters = 0;
  for (QChar c : t)
    if (c.isLetter()) ++letters;
  return letters >= 2;
}

}  // namespace

TEST_F(LanguageFixture, EveryLanguageRetranslatesTheMainWindowInPlaceAndItalianComesBack) {
  // Inline: the board's texts (the state panels, the model in the caption) are compared
  // right after each switch, which the board's side retranslates in the same step.
  station.boardOnWorker = false;
  installModules();
  auto main = start();
  auto* lot = main->own<QLineEdit>(QStringLiteral("numBolla"));
  auto* quantity = main->own<QLineEdit>(QStringLiteral("totPartita"));
  lot->setText(QStringLiteral("4711"));
  quantity->setText(QStringLiteral("1250"));
  main->station().run().addBarcode(QStringLiteral("8001234567895"));
  const QStringList italian = captions(*main);
  ASSERT_GT(italian.size(), 100);

  // Names, units, codes and words that are the same in the language.
  const QStringList everywhere = {QStringLiteral("Kg"), QStringLiteral("gr"), QStringLiteral("Q1"), QStringLiteral("Q2"),
                                  QStringLiteral("Q3"), QStringLiteral("Q4"), QStringLiteral("Q5")};
  const std::map<QString, QStringList> same = {
      {QStringLiteral("es"), {QStringLiteral("Peso"), QStringLiteral("&Encoder"), QStringLiteral("Italiano")}},
      {QStringLiteral("pt"), {QStringLiteral("Peso"), QStringLiteral("&Encoder"), QStringLiteral("Italiano")}},
      {QStringLiteral("uk"), {QStringLiteral("&Encoder")}},
      {QStringLiteral("fr"), {}},
      {QStringLiteral("de"), {}},
      {QStringLiteral("el"), {}},
  };
  for (int l = 1; l < static_cast<int>(kLanguages.size()); ++l) {
    const QString code = QString::fromLatin1(kLanguages[l].code);
    env.ui.queueAnswer(ModalUi::Answer::Ok);  // the totals shown again: the board is off
    main->own<QAction>(QString::fromLatin1(kLanguages[l].item))->trigger();
    EXPECT_TRUE(env.ui.allAnswersTaken()) << "the totals command ran";
    EXPECT_EQ(main->station().languages().language(), l) << code.toStdString();
    EXPECT_TRUE(main->own<QAction>(QString::fromLatin1(kLanguages[l].item))->isChecked());
    const QStringList now = captions(*main);
    ASSERT_EQ(now.size(), italian.size()) << code.toStdString();
    QStringList unchanged;
    for (int i = 0; i < now.size(); ++i)
      if (hasWords(italian[i]) && now[i] == italian[i] && !everywhere.contains(italian[i])) unchanged << italian[i];
    for (const QString& s : same.at(code)) unchanged.removeAll(s);
    EXPECT_TRUE(unchanged.isEmpty()) << code.toStdString() << ": " << unchanged.join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(lot->text(), QStringLiteral("4711"));
    EXPECT_EQ(quantity->text(), QStringLiteral("1250"));
    EXPECT_EQ(main->own<QPlainTextEdit>(QStringLiteral("Memo1"))->toPlainText(), QStringLiteral("8001234567895"));
    EXPECT_TRUE(main->windowTitle().endsWith(QStringLiteral(" / -----"))) << main->windowTitle().toStdString();
    const QStringList twice = sameNames(*main);
    EXPECT_TRUE(twice.isEmpty()) << code.toStdString() << ": " << twice.join(QStringLiteral(" | ")).toStdString();
    QCoreApplication::processEvents();  // the layouts take the new captions' sizes
    EXPECT_TRUE(main->grab().save(QStringLiteral(SCREENSHOT_DIR "/main-%1.png").arg(code)));
  }
  env.ui.expectMessage(QStringLiteral("La centralina è spenta, accenderla per favore!"));
  main->own<QAction>(QStringLiteral("Italiano1"))->trigger();
  EXPECT_EQ(captions(*main), italian) << "Italian restores every original text";
  EXPECT_EQ(main->windowTitle(), QStringLiteral("Morvel Campionatrice / -----"));
  EXPECT_TRUE(main->grab().save(QStringLiteral(SCREENSHOT_DIR "/main-it.png")));
  EXPECT_EQ(env.store->readText(QStringLiteral("morvel"), QStringLiteral("langinterface"), QString()), QStringLiteral("it"));
  main->close();
}

TEST_F(LanguageFixture, AnOpenDialogFollowsASwitchAndKeepsWhatWasTyped) {
  installModules({QStringLiteral("tavik.DEU")});
  auto main = start();
  env.ui.queueDialog([&](QDialog& d) {
    d.show();
    auto* note = d.findChild<QLineEdit*>();
    EXPECT_NE(note, nullptr);
    if (note) note->setText(QStringLiteral("Kiste 7"));
    const QString title = d.windowTitle();
    env.ui.queueAnswer(ModalUi::Answer::Ok);
    main->station().languages().languageClick(5);  // German, while the window is open
    EXPECT_NE(d.windowTitle(), title);
    if (note) {
      EXPECT_EQ(note->text(), QStringLiteral("Kiste 7"));
    }
    return int(QDialog::Rejected);
  });
  main->own<QAction>(QStringLiteral("Dati1"))->trigger();
  EXPECT_EQ(main->station().languages().language(), 5);
  main->close();
}

TEST_F(LanguageFixture, OnlyModulesThatArePresentCanBeChosenAndAMissingOneChangesNothing) {
  installModules({QStringLiteral("tavik.ENG")});
  // The two-letter fallback: "tavik.DE" for German.
  ASSERT_TRUE(QFile::copy(QStringLiteral(LANGUAGE_DIR "/tavik.DEU"), env.path(QStringLiteral("tavik.DE"))));
  auto main = start();
  EXPECT_TRUE(main->own<QAction>(QStringLiteral("Italiano1"))->isEnabled());
  EXPECT_TRUE(main->own<QAction>(QStringLiteral("Inglese1"))->isEnabled());
  EXPECT_TRUE(main->own<QAction>(QStringLiteral("Tedesco2"))->isEnabled());
  for (const char* off : {"Spagnolo1", "Portoghese1", "Francese1", "greco"})
    EXPECT_FALSE(main->own<QAction>(QString::fromLatin1(off))->isEnabled()) << off;
  EXPECT_FALSE(main->own<QAction>(QStringLiteral("Cinese1"))->isVisible());

  env.ui.queueAnswer(ModalUi::Answer::Ok);
  main->own<QAction>(QStringLiteral("Tedesco2"))->trigger();
  EXPECT_EQ(main->station().languages().language(), 5);
  EXPECT_EQ(main->own<QMenu>(QStringLiteral("Lingua1"))->title(), QStringLiteral("&Sprache"));

  // English goes away under the station's feet: it stays German, German checked and saved.
  main->own<QAction>(QStringLiteral("Inglese1"))->setEnabled(true);
  ASSERT_TRUE(QFile::remove(env.path(QStringLiteral("tavik.ENG"))));
  main->own<QAction>(QStringLiteral("Inglese1"))->trigger();
  EXPECT_EQ(main->station().languages().language(), 5);
  EXPECT_TRUE(main->own<QAction>(QStringLiteral("Tedesco2"))->isChecked());
  EXPECT_FALSE(main->own<QAction>(QStringLiteral("Inglese1"))->isChecked());
  EXPECT_FALSE(main->own<QAction>(QStringLiteral("Inglese1"))->isEnabled());
  EXPECT_EQ(main->own<QMenu>(QStringLiteral("Lingua1"))->title(), QStringLiteral("&Sprache"));
  EXPECT_EQ(env.store->readText(QStringLiteral("morvel"), QStringLiteral("langinterface"), QString()), QStringLiteral("de"));
  EXPECT_TRUE(env.readFile(QStringLiteral("morvel.log")).contains("lingua uk non caricata: tavik.ENG"));
  main->close();
}

TEST_F(LanguageFixture, APrintSettingsFileThatCannotBeWrittenIsToldWithItsCauseAndTheLanguageStays) {
  installModules({QStringLiteral("tavik.DEU")});
  auto main = start();
  const QString ini = main->configuration().printSettingsPath();
  ASSERT_TRUE(QDir().mkpath(ini));  // a folder in the file's way: it can be neither read nor replaced
  env.ui.queueAnswer(ModalUi::Answer::Ok);  // the totals shown again: the board is off
  env.ui.queueAnswer(ModalUi::Answer::Ok);  // the refusal
  const qsizetype shown = env.ui.shown().size();
  main->own<QAction>(QStringLiteral("Tedesco2"))->trigger();
  EXPECT_TRUE(env.ui.allAnswersTaken());
  const QStringList told = env.ui.shownTexts().mid(shown).filter(ini);
  ASSERT_EQ(told.size(), 1) << env.ui.shownTexts().mid(shown).join('\n').toStdString();
  // Told in the language just taken, with the system's reason.
  EXPECT_NE(told.first(), ini) << told.first().toStdString();
  EXPECT_EQ(env.ui.shown().last().icon, ModalUi::Icon::Error);
  EXPECT_TRUE(QFileInfo(ini).isDir()) << "nothing written over what stands there";
  EXPECT_EQ(main->station().languages().language(), 5) << "the switch itself is done";
  EXPECT_EQ(env.store->readText(QStringLiteral("morvel"), QStringLiteral("langinterface"), QString()), QStringLiteral("de"));
  main->close();
}

TEST_F(LanguageFixture, ALanguageTheStoreRefusesIsToldAndNotTakenForSaved) {
  installModules({QStringLiteral("tavik.DEU")});
  auto main = start();
  ASSERT_TRUE(QDir().mkpath(env.store->temporaryPath()));  // the store cannot be replaced
  env.ui.queueAnswer(ModalUi::Answer::Ok);  // the totals shown again: the board is off
  env.ui.queueAnswer(ModalUi::Answer::Ok);  // the refusal
  const qsizetype shown = env.ui.shown().size();
  main->own<QAction>(QStringLiteral("Tedesco2"))->trigger();
  QDir(env.store->temporaryPath()).removeRecursively();
  EXPECT_TRUE(env.ui.allAnswersTaken());
  // Told in the language just taken, naming the store's file.
  const QStringList told = env.ui.shownTexts().mid(shown).filter(env.store->path());
  EXPECT_EQ(told.size(), 1) << env.ui.shownTexts().mid(shown).join('\n').toStdString();
  EXPECT_EQ(env.ui.shown().last().icon, ModalUi::Icon::Error);
  EXPECT_EQ(env.store->readText(QStringLiteral("morvel"), QStringLiteral("langinterface"), QStringLiteral("none")),
            QStringLiteral("none"))
      << "the next start comes up as before";
  main->close();
}

TEST_F(LanguageFixture, TheStartUpTakesTheChosenLanguageThenTheInstallersOne) {
  installModules();
  EXPECT_TRUE(env.store->writeText(QStringLiteral("sarnel"), QStringLiteral("langinterface"), QStringLiteral("pt")));
  {
    auto main = start();
    EXPECT_EQ(main->station().languages().language(), 2) << "the installer's setting when none was chosen";
    EXPECT_TRUE(main->own<QAction>(QStringLiteral("Portoghese1"))->isChecked());
    EXPECT_EQ(main->own<QMenu>(QStringLiteral("Lingua1"))->title(), QStringLiteral("&Idioma"));
    env.ui.queueAnswer(ModalUi::Answer::Ok);
    main->own<QAction>(QStringLiteral("Francese1"))->trigger();
    main->close();
  }
  auto main = start();
  EXPECT_EQ(main->station().languages().language(), 4) << "the language chosen at the station";
  main->close();
  main.reset();
  EXPECT_TRUE(env.store->writeText(QStringLiteral("morvel"), QStringLiteral("langinterface"), QStringLiteral("xx")));
  auto other = start();
  EXPECT_EQ(other->station().languages().language(), 0) << "a code outside the table switches nothing";
  for (const Language& l : kLanguages) EXPECT_FALSE(other->own<QAction>(QString::fromLatin1(l.item))->isChecked());
  other->close();
}

TEST(Translations, EveryTextOfTheStationIsTranslatedInEveryLanguage) {
  // The texts of the code as they are now.
  QTemporaryDir dir;
  const QString fresh = dir.filePath(QStringLiteral("fresh.ts"));
  QProcess lupdate;
  lupdate.setWorkingDirectory(QStringLiteral(SOURCE_DIR));
  lupdate.start(QStringLiteral(LUPDATE),
                {QStringLiteral("-silent"), QStringLiteral("-I"), QStringLiteral("."), QStringLiteral("app"),
                 QStringLiteral("base"), QStringLiteral("config"), QStringLiteral("db"), QStringLiteral("export"),
                 QStringLiteral("link"), QStringLiteral("lots"), QStringLiteral("programs"), QStringLiteral("reject"),
                 QStringLiteral("reports"), QStringLiteral("sampling"), QStringLiteral("service"), QStringLiteral("setup"),
                 QStringLiteral("-ts"), fresh});
  ASSERT_TRUE(lupdate.waitForFinished(120000));
  const auto read = [](const QString& path, QSet<QString>* unfinished) {
    QSet<QString> messages;
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
    QXmlStreamReader x(&f);
    QString context, source;
    while (!x.atEnd()) {
      x.readNext();
      if (!x.isStartElement()) continue;
      if (x.name() == QLatin1String("name")) context = x.readElementText();
      else if (x.name() == QLatin1String("source")) source = x.readElementText();
      else if (x.name() == QLatin1String("translation")) {
        const QString type = x.attributes().value(QLatin1String("type")).toString();
        const QString text = x.readElementText();
        messages.insert(context + QLatin1Char('|') + source);
        if (unfinished && (!type.isEmpty() || text.isEmpty())) unfinished->insert(context + QLatin1Char('|') + source);
      }
    }
    return messages;
  };
  const QSet<QString> code = read(fresh, nullptr);
  ASSERT_GT(code.size(), 400);
  for (const char* l : {"es", "pt", "en", "fr", "de", "el"}) {
    QSet<QString> unfinished;
    const QSet<QString> ts = read(QStringLiteral(SOURCE_DIR "/translations/tavik_%1.ts").arg(QLatin1String(l)), &unfinished);
    const QSet<QString> missing = code - ts;
    EXPECT_TRUE(missing.isEmpty()) << l << " has no entry for: " << QStringList(missing.values()).join(QStringLiteral(" ; ")).toStdString();
    EXPECT_TRUE(unfinished.isEmpty()) << l << " unfinished: " << QStringList(unfinished.values()).join(QStringLiteral(" ; ")).toStdString();
  }
}

namespace {
// The captions of a window that are cut: a label or button narrower than its text.
QStringList clipped(QWidget& window) {
  QStringList cut;
  for (QLabel* l : window.findChildren<QLabel*>()) {
    if (!l->isVisible() || l->wordWrap() || l->text().isEmpty() || !l->pixmap().isNull()) continue;
    const int needed = l->fontMetrics().horizontalAdvance(l->text()) + l->contentsMargins().left() + l->contentsMargins().right();
    if (l->width() + 1 < needed) cut << QStringLiteral("%1 \"%2\" (%3 < %4)").arg(l->objectName(), l->text()).arg(l->width()).arg(needed);
  }
  for (QAbstractButton* b : window.findChildren<QAbstractButton*>()) {
    if (!b->isVisible() || b->text().isEmpty()) continue;
    if (b->width() + 1 < b->minimumSizeHint().width())
      cut << QStringLiteral("%1 \"%2\" (%3 < %4)").arg(b->objectName(), b->text()).arg(b->width()).arg(b->minimumSizeHint().width());
  }
  return cut;
}
}  // namespace

TEST_F(LanguageFixture, EveryWindowHoldsItsLongestCaptionInEveryLanguage) {
  installModules();
  auto main = start();
  QList<QDialog*> windows;
  for (QDialog* d : main->findChildren<QDialog*>())
    if (d->parentWidget() == main.get() && !d->objectName().isEmpty()) windows << d;
  ASSERT_GT(windows.size(), 20);
  // The captions the station sets while it works, each in its longest state: a calibration
  // under way, a capture with traces without a cup, reject codes the map does not know,
  // the tare table of a machine's cups, and on the main window a board that answers, the
  // encoder's direction, the reject unit at work and a program missing from the archive.
  TCalibrazione_Linee& calibration = main->calibrationWindow();
  calibration.model().running = true;
  calibration.showModel();
  TTestOscilloscopio& oscilloscope = main->oscilloscopeWindow();
  oscilloscope.model().capturing = true;
  oscilloscope.model().skipped = 1234;
  oscilloscope.showCapturing();
  oscilloscope.showSkipped();
  std::array<bool, kestin::kErrorCodes> errors{};
  errors.fill(true);
  main->errorMap().showErrors(errors);
  main->tareTableWindow().prepare(120);
  // The empty-cup test's instructions, a text field of its own.
  const QString instructions = main->emptyCupsWindow().Memo1->toPlainText();
  const auto runTimeTexts = [&] {
    main->showBoardState(QCoreApplication::translate("cSelvik", "2 - Attesa Encoder"), true);
    main->showNotice(QCoreApplication::translate("MainCycle", "set Encoder antiorario"));
    main->showRejectUnit(QCoreApplication::translate("RejectUnit", "9 - Ass. Accum. Pos."));
    main->showMissingProgram(12, QStringLiteral("12"));
    main->showFeedBlocked(true);
    // Totals in every class, for the distribution beside the grid.
    RunningTotals totals;
    for (int c = 1; c <= 15; ++c) {
      totals.t(1, c) = 40000 + 9000 * ((c * 7) % 5);
      totals.t(2, c) = 3000 * (c % 4);
    }
    totals.R = 20000;
    totals.sum();
    totals.ShowTotals(*main, true);
  };
  for (int l = 0; l < static_cast<int>(kLanguages.size()); ++l) {
    const QString code = QString::fromLatin1(kLanguages[l].code);
    env.ui.queueAnswer(ModalUi::Answer::Ok);  // the totals shown again: the board is off
    main->station().languages().languageClick(l);
    QCoreApplication::processEvents();
    runTimeTexts();
    QCoreApplication::processEvents();
    const QStringList mainCut = clipped(*main);
    EXPECT_TRUE(mainCut.isEmpty()) << code.toStdString() << " main window: " << mainCut.join(QStringLiteral("; ")).toStdString();
    EXPECT_TRUE(main->grab().save(QStringLiteral(SCREENSHOT_DIR "/main-working-%1.png").arg(code)));
    for (QDialog* d : windows) {
      d->show();
      QCoreApplication::processEvents();
      const QStringList cut = clipped(*d);
      EXPECT_TRUE(cut.isEmpty()) << code.toStdString() << " " << d->objectName().toStdString() << ": "
                                 << cut.join(QStringLiteral("; ")).toStdString();
      // Within the screen of 1280 x 800 the station is made for.
      EXPECT_LE(d->width(), 1280) << code.toStdString() << " " << d->objectName().toStdString();
      EXPECT_LE(d->height(), 800) << code.toStdString() << " " << d->objectName().toStdString();
      // The lot editor, the tallest, also leaves room for the desktop's panels.
      if (d->objectName() == QLatin1String("NewBolla")) {
        EXPECT_LE(d->height(), TNewBolla::kHeight) << code.toStdString() << " min " << d->minimumSizeHint().height();
      }
      EXPECT_TRUE(d->grab().save(QStringLiteral(SCREENSHOT_DIR "/%1-%2.png").arg(d->objectName(), code)));
      d->hide();
    }
    // The running captions follow the switch, and the four lines of the tare table stand
    // beside the cup, none behind a scroll bar.
    EXPECT_EQ(calibration.Animate1->text(), QCoreApplication::translate("TCalibrazione_Linee", "calibrazione in corso..."));
    EXPECT_EQ(oscilloscope.Capture->text(), QCoreApplication::translate("TTestOscilloscopio", "Ferma"));
    EXPECT_EQ(oscilloscope.axisX->titleText(), QCoreApplication::translate("TTestOscilloscopio", "campione"));
    EXPECT_TRUE(main->errorMap().Unknown->text().startsWith(
        QCoreApplication::translate("TErr_map", "Codici di errore sconosciuti: %1").section(QLatin1Char('%'), 0, 0)))
        << code.toStdString() << ": " << main->errorMap().Unknown->text().toStdString();
    EXPECT_EQ(main->emptyCupsWindow().Memo1->toPlainText(),
              QCoreApplication::translate("TTestTazzeVuote", instructions.toUtf8().constData()));
    if (l > 0) {
      EXPECT_NE(main->emptyCupsWindow().Memo1->toPlainText(), instructions) << code.toStdString();
    }
    EXPECT_EQ(oscilloscope.axisY->titleText(), QCoreApplication::translate("TTestOscilloscopio", "peso (g)"));
    Ttabtara& tare = main->tareTableWindow();
    tare.show();
    QCoreApplication::processEvents();
    QHeaderView* head = tare.StringGrid1->horizontalHeader();
    EXPECT_LE(head->sectionViewportPosition(4) + head->sectionSize(4), tare.StringGrid1->viewport()->width()) << code.toStdString();
    EXPECT_FALSE(tare.StringGrid1->horizontalScrollBar()->isVisible()) << code.toStdString();
    tare.hide();
  }
  main->close();
}

// Qt's own buttons in the operator's language: Greek and European Portuguese from the
// station's module where Qt ships none (or only Brazilian), the others from Qt.
TEST_F(LanguageFixture, QtsOwnButtonsAndFileDialogSpeakTheOperatorsLanguage) {
  installModules();
  LanguageModules modules(env.workDir);
  struct Case { int language; const char* yes; const char* no; const char* fileName; };
  for (const Case& c : {Case{6, "&Ναι", "Ό&χι", "Ό&νομα αρχείου:"}, Case{2, "&Sim", "&Não", "&Nome do ficheiro:"}}) {
    ASSERT_EQ(modules.switchTo(c.language), std::nullopt) << c.language;
    QMessageBox box(QMessageBox::Question, QStringLiteral("t"), QStringLiteral("?"), QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(box.button(QMessageBox::Yes)->text(), QString::fromUtf8(c.yes)) << c.language;
    EXPECT_EQ(box.button(QMessageBox::No)->text(), QString::fromUtf8(c.no)) << c.language;
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "File &name:"), QString::fromUtf8(c.fileName)) << c.language;
  }
  // What the module does not carry comes from Qt's Brazilian texts rather than English.
  ASSERT_EQ(modules.switchTo(2), std::nullopt);
  EXPECT_NE(QCoreApplication::translate("QPrintDialog", "Print"), QStringLiteral("Print"));
  ASSERT_EQ(modules.switchTo(5), std::nullopt);
  QMessageBox german(QMessageBox::Question, QStringLiteral("t"), QStringLiteral("?"), QMessageBox::Yes | QMessageBox::No);
  EXPECT_EQ(german.button(QMessageBox::Yes)->text(), QStringLiteral("&Ja")) << "Qt's own German";
}

TEST(Translations, TheDeliveryNoteHasOneNameInEveryLanguage) {
  // The glossary's word for "bolla", which every text that speaks of one uses.
  QFile glossary(QStringLiteral(SOURCE_DIR "/translations/glossary.md"));
  ASSERT_TRUE(glossary.open(QIODevice::ReadOnly));
  QString row;
  for (const QString& line : QString::fromUtf8(glossary.readAll()).split(QLatin1Char('\n')))
    if (line.startsWith(QLatin1String("| bolla"))) row = line;
  const std::map<QString, QString> words = {{QStringLiteral("es"), QStringLiteral("albarán")},
                                            {QStringLiteral("pt"), QStringLiteral("guia")},
                                            {QStringLiteral("en"), QStringLiteral("delivery note")},
                                            {QStringLiteral("fr"), QStringLiteral("bon")},
                                            {QStringLiteral("de"), QStringLiteral("Lieferschein")},
                                            {QStringLiteral("el"), QStringLiteral("δελτίο")}};
  const QRegularExpression bolla(QStringLiteral("\\b[Bb]oll[ae]\\b"));
  for (const auto& [language, word] : words) {
    EXPECT_TRUE(row.contains(word)) << "the glossary names it " << word.toStdString();
    // Its stem: plural and case endings differ ("albaranes", "δελτία").
    const QString stem = word.left(word.size() - (language == QLatin1String("es") || language == QLatin1String("el") ? 2 : 0));
    QFile ts(QStringLiteral(SOURCE_DIR "/translations/tavik_%1.ts").arg(language));
    ASSERT_TRUE(ts.open(QIODevice::ReadOnly));
    QXmlStreamReader x(&ts);
    QString source;
    while (!x.atEnd()) {
      x.readNext();
      if (!x.isStartElement()) continue;
      if (x.name() == QLatin1String("source")) source = x.readElementText();
      else if (x.name() == QLatin1String("translation") && bolla.match(source).hasMatch()) {
        const QString t = x.readElementText();
        EXPECT_TRUE(t.contains(stem, Qt::CaseInsensitive)) << language.toStdString() << ": \"" << source.toStdString()
                                                           << "\" -> \"" << t.toStdString() << "\"";
      }
    }
  }
}

namespace {

// The station against the simulated board on the board's worker, with the language modules.
struct LanguageRunFixture : RunFixture {
  void SetUp() override {
    RunFixture::SetUp();
    const QDir built(QStringLiteral(LANGUAGE_DIR));
    for (const QString& f : built.entryList({QStringLiteral("tavik.*")}, QDir::Files))
      ASSERT_TRUE(QFile::copy(built.filePath(f), env.path(f))) << f.toStdString();
  }
};

// The share of a picture's pixels that are clearly red.
double redShare(const QImage& image) {
  qint64 red = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      if (c.red() > 150 && c.green() < 80 && c.blue() < 100) ++red;
    }
  return static_cast<double>(red) / (image.width() * image.height());
}

}  // namespace

TEST_F(LanguageRunFixture, AfterASwitchThePanelsAndTheCaptionSpeakTheNewLanguage) {
  onWorker();
  sim([](SimBoard& b) { b.settings.model = 2; });
  start();
  const QString suffix = QStringLiteral(" : Dravo");
  // The caption, the notice and the board's state each follow their own poll: all three.
  ASSERT_TRUE(waitFor([&] {
    return main->windowTitle().endsWith(suffix) && main->panelText(2).startsWith(QLatin1String("set Encoder")) &&
           !main->panelText(3).contains(QLatin1String("off"));
  })) << main->windowTitle().toStdString() << " | " << main->panelText(2).toStdString() << " | " << main->panelText(3).toStdString();
  const QString italianState = main->panelText(3);
  const QString italianNotice = main->panelText(2);
  ASSERT_FALSE(italianState.contains(QLatin1String("off"))) << "the board answers";

  // English, from the menu: the totals are read again on the worker.
  main->own<QAction>(QStringLiteral("Inglese1"))->trigger();
  ASSERT_TRUE(waitFor([&] { return !main->station().boardBusy(); }));
  QCoreApplication::processEvents();
  // Right after the switch, before the next poll could set anything.
  const auto english = [](const char* context, const char* source) { return QCoreApplication::translate(context, source); };
  EXPECT_NE(main->panelText(3), italianState);
  EXPECT_EQ(main->panelText(3), english("cSelvik", italianState.toUtf8().constData())) << main->panelText(3).toStdString();
  EXPECT_NE(main->panelText(2), italianNotice);
  EXPECT_EQ(main->panelText(2), english("MainCycle", italianNotice.toUtf8().constData()));
  EXPECT_EQ(main->panelText(4), english("RejectUnit", "0-SCARTI off "));
  EXPECT_NE(main->panelText(4), QStringLiteral("0-SCARTI off "));
  EXPECT_TRUE(main->windowTitle().endsWith(QStringLiteral(" / DRAVO-1 REL.3.02") + suffix)) << main->windowTitle().toStdString();

  // The event log's own lines stay Italian: a print command that cannot reach its server
  // is logged with the station's words, not the operator's.
  ASSERT_TRUE(env.store->writeInteger(QStringLiteral("printserver"), QStringLiteral("port"), 1));
  PrintServerClient closed(*env.store);
  const Status sent = closed.send(QStringLiteral("P1"));
  ASSERT_FALSE(sent);
  const QString error = sent.failure().logLine();
  EXPECT_TRUE(error.startsWith(QStringLiteral("server di stampa 127.0.0.1:1 non raggiungibile"))) << error.toStdString();
}

TEST_F(LanguageFixture, TheQualityAlarmIsRedAndSpeaksTheOperatorsLanguage) {
  installModules({QStringLiteral("tavik.DEU")});
  auto main = start();
  auto* image2 = main->own<QLabel>(QStringLiteral("Image2"));
  main->showQualityAlarm(true);
  ASSERT_TRUE(image2->isVisible());
  const QImage italian = image2->grab().toImage();
  EXPECT_GT(redShare(italian), 0.6) << "a red picture, not a greyed one";
  env.ui.queueAnswer(ModalUi::Answer::Ok);  // the totals shown again: the board is off
  main->own<QAction>(QStringLiteral("Tedesco2"))->trigger();
  QCoreApplication::processEvents();
  const QImage german = image2->grab().toImage();
  EXPECT_GT(redShare(german), 0.6);
  EXPECT_NE(german, italian) << "its words follow the language";
  EXPECT_TRUE(german.save(QStringLiteral(SCREENSHOT_DIR "/alarm-de.png")));
  // Cleared by the operator's click, and shown again red after the next lot.
  QTest::mouseClick(image2, Qt::LeftButton);
  EXPECT_FALSE(image2->isVisible());
  main->showQualityAlarm(true);
  EXPECT_GT(redShare(image2->grab().toImage()), 0.6);
  main->close();
}

TEST_F(LanguageRunFixture, TheEventLogKeepsTheStationsOwnWordsAcrossASwitch) {
  // A close that stops on a failure of a lower layer: the operator reads it in English,
  // the event log in the station's Italian, the lower layer's own sentence included.
  // A stopped close is told in a box; an export that waits, in the status bar.
  struct Case {
    const char* what;
    const char* number;   // the lot's delivery note
    const char* context;  // the lower layer's sentence
    const char* source;
    const char* closeSource;  // the close's own sentence around it
    bool boxed;
  };
  const Case cases[] = {
      {"a lot without its delivery note", "", "EndOfLot",
       "manca il numero della bolla: scriverlo nel campo Bolla (o con F3) e premere F9, o attendere il nuovo tentativo",
       "La bolla non è stata chiusa: %1. La partita resta nella centralina.", true},
      {"the export folder is missing", "A1", "LotExport",
       "La cartella di esportazione %1 (%2) non esiste: i dati per l'AS400 non sono stati esportati",
       "Esportazione in attesa, bolla %1", false},
  };
  setKey("direxp", "d:\\host");
  ASSERT_TRUE(env.store->writeText(QStringLiteral("drives"), QStringLiteral("D"), env.path(QStringLiteral("share"))));
  storeProgram(7, QStringLiteral("Pesche gialle"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (main) main->close();
    QFile::remove(env.path(QStringLiteral("morvel.log")));
    env.ui.clearRecord();
    start();
    poll();
    runProgram(7);
    main->own<QAction>(QStringLiteral("Inglese1"))->trigger();
    QCoreApplication::processEvents();
    ASSERT_TRUE(main->own<QAction>(QStringLiteral("Inglese1"))->isChecked());
    main->station().lots()->lotData.numero = QString::fromLatin1(c.number);
    if (c.boxed) env.ui.queueAnswer(ModalUi::Answer::Ok);
    main->FormKeyDown(Qt::Key_F9);
    env.clock.advance(main->station().endOfLot().timerIntervalMs());
    if (!c.boxed) env.ui.queueAnswer(ModalUi::Answer::Yes);  // the zeroing question of F9
    main->mainCycle().Timer1Timer();
    QCoreApplication::processEvents();
    EXPECT_TRUE(env.ui.allAnswersTaken());
    const QString shown = c.boxed ? env.ui.shownTexts().join(QLatin1Char('\n')) : main->panelText(2);
    const QString logged = QString::fromLatin1(log());
    // The words before the first value: the close's own, and the lower layer's.
    const auto opening = [](const QString& t) { return t.section(QLatin1Char('%'), 0, 0); };
    const QString close = QString::fromUtf8(c.closeSource);
    const QString englishClose = opening(QCoreApplication::translate("EndOfLot", close.toUtf8().constData()));
    const QString lower = opening(QString::fromUtf8(c.source));
    const QString englishLower = opening(QCoreApplication::translate(c.context, c.source));
    ASSERT_NE(englishLower, lower) << "the English module is in force";
    EXPECT_TRUE(shown.contains(englishClose)) << shown.toStdString();
    EXPECT_TRUE(shown.contains(englishLower)) << shown.toStdString();
    EXPECT_TRUE(logged.contains(opening(close))) << logged.toStdString();
    EXPECT_TRUE(logged.contains(lower)) << logged.toStdString();
    EXPECT_FALSE(logged.contains(englishClose)) << "no line of the log in the operator's language";
    EXPECT_FALSE(logged.contains(englishLower)) << logged.toStdString();
  }
}

TEST_F(LanguageFixture, AnUnattendedStationLogsItsBoxesInTheStationsWords) {
  // Nobody at the window: the boxes of a switch to English (the totals cannot be read with
  // the board off; the store refuses the language) are shown in English and copied to the
  // event log in the station's Italian.
  installModules({QStringLiteral("tavik.ENG")});
  ModalUi unattended(ModalUi::Mode::Unattended);
  unattended.setEventLog(env.log.get());
  StationEnvironment alone{env.workDir, *env.store, unattended, env.clock, *env.log, {}, true};
  TMain main(alone);
  main.show();
  ASSERT_TRUE(QDir().mkpath(env.store->temporaryPath()));  // the store cannot be replaced
  main.own<QAction>(QStringLiteral("Inglese1"))->trigger();
  // The totals are read on the board's worker: its box comes when the worker took the read.
  runWindowLoop(10000, [&] { return !main.station().boardBusy(); });
  ASSERT_FALSE(main.station().boardBusy());
  QCoreApplication::processEvents();
  QDir(env.store->temporaryPath()).removeRecursively();
  ASSERT_TRUE(main.own<QAction>(QStringLiteral("Inglese1"))->isChecked());
  struct Said {
    const char* context;
    const char* source;
  };
  const Said said[] = {{"RunCommands", "La centralina è spenta, accenderla per favore!"},
                       {"SettingsStore", "Impossibile scrivere %1: %2"}};
  const QString shown = unattended.shownTexts().join(QLatin1Char('\n'));
  const QString logged = QString::fromLatin1(env.readFile(QStringLiteral("morvel.log")));
  for (const Said& s : said) {
    SCOPED_TRACE(s.source);
    const QString italian = QString::fromUtf8(s.source).section(QLatin1Char('%'), 0, 0);
    const QString english = QCoreApplication::translate(s.context, s.source).section(QLatin1Char('%'), 0, 0);
    ASSERT_NE(english, italian) << "the English module is in force";
    EXPECT_TRUE(shown.contains(english)) << shown.toStdString();
    EXPECT_TRUE(logged.contains(QStringLiteral("unattended: ") + italian)) << logged.toStdString();
    EXPECT_FALSE(logged.contains(english)) << logged.toStdString();
  }
  main.close();
}
