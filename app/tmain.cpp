/*
 * Builds the station's main window and serves as the StationView the station draws on. It holds a
 * tab per quality with the class totals, a row of quality totals, a side panel for the lot,
 * machine, barcodes, chart and pictures, a menu bar and a status bar. The constructor creates
 * every secondary window first, hands them and itself to a Station, and only then wires the timer
 * and the lot fields, whose handlers reach station_. Menu actions and keys call the station's
 * command groups at the moment they fire, most through station_->guarded. The show methods find
 * their widgets by object name through control, so the names given while building are what ties
 * the two halves together.
 */
#include "app/tmain.h"

#include <algorithm>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QTimer>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QVBoxLayout>

#include "base/modalui.h"
#include "lots/costs.h"
#include "lots/producers.h"
#include "lots/tlistabolla.h"
#include "lots/tmoddati.h"
#include "lots/tnewbolla.h"
#include "lots/tricercabolle.h"
#include "export/expfildata.h"
#include "export/texpfiltdata.h"
#include "reject/errmap.h"
#include "service/calibration.h"
#include "service/machinetests.h"
#include "service/oscilloscope.h"
#include "setup/installation.h"
#include "app/distributionchart.h"
#include "app/languages.h"
#include "app/runmenu.h"
#include "export/exportcommands.h"
#include "lots/lots.h"
#include "programs/programcommands.h"
#include "service/servicecommands.h"
#include "setup/setupcommands.h"
#include "base/retranslator.h"
#include "reports/reports.h"
#include "programs/tlistaprogrammi.h"
#include "programs/tnewprogram.h"
#include "sampling/maincycle.h"
#include "sampling/runningtotals.h"

namespace {

// The lines of a text field; none when it is empty.
QStringList lines(const QPlainTextEdit& edit) {
  const QString text = edit.toPlainText();
  // "a\nb\n" gives "a", "b" and an empty last line; only a fully empty text gives no lines.
  return text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
}

QLabel* namedLabel(const QString& name, const QString& text = QString(), QWidget* parent = nullptr) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  return label;
}

QString grid(const char* prefix, int c, int q) {
  // grid("TotC", 3, 2) gives "TotC3Q2": the class first, then Q and the quality. The builders and
  // the show methods both name the labels with it.
  return QString::fromLatin1(prefix) + QString::number(c) + QLatin1Char('Q') + QString::number(q);
}

// The totals are what the operator reads from a few steps away.
QFont totalsFont(const QWidget* w, int delta, bool bold) {
  QFont f = w->font();
  // delta is added to the point size of the widget's own font: +3 on a 9-point font gives 12.
  f.setPointSize(f.pointSize() + delta);
  f.setBold(bold);
  return f;
}

}  // namespace

TMain::TMain(StationEnvironment& env, QWidget* parent) : QMainWindow(parent), env_(env) {
  setObjectName(QStringLiteral("Main"));
  setWindowTitle(QString::fromLatin1(station::kMainCaption));
  // The other windows are created once, after the main window, and stay hidden until a
  // command shows them.
  newProgram_ = std::make_unique<TNewProgram>(env.ui, this);
  listaProgrammi_ = std::make_unique<TListaProgrammi>(this);
  newBolla_ = std::make_unique<TNewBolla>(this);
  listaBolla_ = std::make_unique<TListaBolla>(this);
  modDati_ = std::make_unique<TModDati>(this);
  listaProduttori_ = std::make_unique<TListaProduttori>(this);
  produttori_ = std::make_unique<TProduttori>(this);
  impCosti_ = std::make_unique<TImpCosti>(this);
  impAzienda_ = std::make_unique<TImpAzienda>(this);
  ricercaBolle_ = std::make_unique<TRicercaBolle>(this);
  periodoStampa_ = std::make_unique<TPeriodoStampa>(this);
  expfiltdata_ = std::make_unique<Texpfiltdata>(this);
  errMap_ = std::make_unique<TErr_map>(this);
  calibrazione_ = std::make_unique<TCalibrazione_Linee>(this);
  testCelle_ = std::make_unique<TTestCelle>(this);
  testMem_ = std::make_unique<TTestMem>(this);
  testEncoder_ = std::make_unique<TTestEncoder>(this);
  testMagneti_ = std::make_unique<TTestMagneti>(this);
  testTazzeVuote_ = std::make_unique<TTestTazzeVuote>(this);
  tabTara_ = std::make_unique<Ttabtara>(this);
  trasfView_ = std::make_unique<TrasfView>(this);
  oscilloscopio_ = std::make_unique<TTestOscilloscopio>(this);
  installazione_ = std::make_unique<TInstallazione>(this);
  passwd_ = std::make_unique<Tpasswd>(this);
  parProg_ = std::make_unique<TParProg>(this);
  // From here on the ui's dialogs get this window as their parent.
  env_.ui.setParentWidget(this);

  // The menus are built while station_ is still empty; their handlers read station_ only when
  // triggered.
  buildMenus();

  auto* central = new QWidget(this);
  auto* columns = new QHBoxLayout(central);
  columns->setContentsMargins(6, 6, 6, 6);
  columns->setSpacing(8);

  auto* left = new QVBoxLayout;
  left->addWidget(buildClassTabs(), 1);
  left->addWidget(buildQualityTotals());
  // Across, the left column gets three parts to the side panel's one; down, the class tabs take
  // the left column's spare height.
  columns->addLayout(left, 3);
  columns->addWidget(buildSidePanel(), 1);
  setCentralWidget(central);

  buildStatusBar();
  resize(1280, 800);

  // Every pointer handed to the Station belongs to this window's unique_ptr members. The
  // destructor resets station_ in its body, before those members are destroyed, so the pointers
  // stay valid for the station's whole life.
  Station::Windows windows;
  windows.editor = newProgram_.get();
  windows.list = listaProgrammi_.get();
  LotWindows& lots = windows.lots;
  lots.editor = newBolla_.get();
  lots.list = listaBolla_.get();
  lots.data = modDati_.get();
  lots.producerList = listaProduttori_.get();
  lots.producer = produttori_.get();
  lots.costs = impCosti_.get();
  lots.company = impAzienda_.get();
  lots.search = ricercaBolle_.get();
  windows.period = periodoStampa_.get();
  windows.exportRange = expfiltdata_.get();
  windows.errorMap = errMap_.get();
  windows.service.calibration = calibrazione_.get();
  windows.service.cells = testCelle_.get();
  windows.service.memorised = testMem_.get();
  windows.service.encoder = testEncoder_.get();
  windows.service.magnets = testMagneti_.get();
  windows.service.emptyCups = testTazzeVuote_.get();
  windows.service.tareTable = tabTara_.get();
  windows.service.transfer = trasfView_.get();
  windows.service.oscilloscope = oscilloscopio_.get();
  windows.setup.installation = installazione_.get();
  windows.setup.password = passwd_.get();
  windows.setup.parameters = parProg_.get();
  // Created only after every widget and window it is given exists.
  station_ = std::make_unique<Station>(env, *this, *this, windows);

  // Inline, the main cycle runs from this timer from the start; while there is no
  // controller link it does no board work. With the board's worker, the worker ticks.
  timer1_ = new QTimer(this);
  timer1_->setObjectName(QStringLiteral("Timer1"));
  timer1_->setInterval(MainCycle::kTickMs);
  connect(timer1_, &QTimer::timeout, this, [this] { station_->tick(); });
  // Started only when the station runs its cycle on this thread; otherwise the timer exists but
  // stays stopped.
  if (station_->ticksOnWindowThread()) timer1_->start();

  // Enter takes the lot number and quantity into the lot data and moves to the other field.
  connect(numBolla_, &QLineEdit::returnPressed, this, [this] {
    station_->run().lotNumberEntered(numBolla_->text());
    totPartita_->setFocus();
  });
  connect(totPartita_, &QLineEdit::returnPressed, this, [this] {
    station_->run().lotQuantityEntered(totPartita_->text());
    numBolla_->setFocus();
  });

  // Every caption of this window and of the windows it made, as they are now, in Italian:
  // a language switch retranslates them in place.
  retranslator_ = new Retranslator(*this, {QStringLiteral("TMain"), QStringLiteral("Station"), QStringLiteral("RunMenu")});
}

TMain::~TMain() {
  // No tick reaches a station that is going. The worker ends while the station is still
  // whole and this window's pointer to it still set; then the station's behaviour
  // classes, which refer to the windows, go first.
  timer1_->stop();
  station_->shutdown();
  station_.reset();
}

// The program commands run inside guarded, while the USB commands and the keys call the station
// directly.
void TMain::Modifica1Click() { station_->guarded([this] { station_->programCommands().Modifica1Click(); }); }
void TMain::Nuovo1Click() { station_->guarded([this] { station_->programCommands().Nuovo1Click(); }); }
void TMain::Cancella1Click() {
  // The program to delete is the one in the station's snapshot at the moment of the click.
  station_->guarded([this] { station_->programCommands().Cancella1Click(station_->snapshot().currentProgram); });
}
void TMain::Controldbase1Click() { station_->guarded([this] { station_->programCommands().Controldbase1Click(); }); }
void TMain::SalvasuFloppy1Click() { station_->exports().SalvasuFloppy1Click(); }
void TMain::RipristinadaFloppy1Click() { station_->exports().RipristinadaFloppy1Click(); }
void TMain::FormKeyDown(int key) { station_->run().FormKeyDown(key); }

// Each entry's objectName is how setEntryEnabled, setLanguageAvailable and setLanguageChecked find
// it later. Renaming "Lavorazione", "Assistenza1", "Programma1", "Start1", "TabellaTara1" or a
// language item leaves that entry out of the enabling.
void TMain::buildMenus() {
  QMenu* lavorazione = menuBar()->addMenu(tr("&Lavorazione"));
  lavorazione->setObjectName(QStringLiteral("Lavorazione"));
  // The whole menu starts disabled; setBoardMenusEnabled switches it together with Assistenza1.
  lavorazione->setEnabled(false);
  // Adds one entry to Lavorazione and returns its action, so a caller can adjust it further.
  const auto run = [this, lavorazione](const char* name, const QString& caption, auto handler) {
    QAction* a = lavorazione->addAction(caption);
    a->setObjectName(QString::fromLatin1(name));
    connect(a, &QAction::triggered, this, handler);
    return a;
  };
  run("Programma1", tr("Programma  (F2)"), [this] { station_->run().Programma1Click(); });
  // Shown disabled, as the key F6 runs it.
  run("ModificaPU1", tr("&Modifica P/U  (F6)"), [this] { station_->run().ModificaPU1Click(); })->setEnabled(false);
  run("Start1", tr("&Azzeramento   (F8)"), [this] { station_->run().Start1Click(); });
  run("Dati1", tr("&Dati   (F3)"), [this] { station_->run().Dati1Click(); });
  run("Totali1", tr("&Totali"), [this] { station_->run().Totali1Click(); });
  run("Stampa3", tr("&Stampa   (F7)"), [this] { station_->run().Stampa3Click(); });
  run("Partita1", tr("&Fine Lavorazione (F9)"), [this] { station_->run().Partita1Click(); });

  QMenu* programmi = menuBar()->addMenu(tr("&Programmi"));
  programmi->setObjectName(QStringLiteral("Programmi"));
  // item connects a TMain slot; a null slot leaves the entry without a handler, as for Copia1,
  // which is also disabled.
  const auto item = [this](QMenu* menu, const char* name, const QString& caption, void (TMain::*slot)()) {
    QAction* a = menu->addAction(caption);
    a->setObjectName(QString::fromLatin1(name));
    if (slot) connect(a, &QAction::triggered, this, slot);
    return a;
  };
  item(programmi, "Modifica1", tr("&Modifica"), &TMain::Modifica1Click);
  item(programmi, "Nuovo1", tr("&Nuovo"), &TMain::Nuovo1Click);
  item(programmi, "Copia1", tr("Co&pia"), {})->setEnabled(false);
  item(programmi, "Cancella1", tr("&Cancella"), &TMain::Cancella1Click);
  QAction* stampaProgramma = programmi->addAction(tr("&Stampa"));
  stampaProgramma->setObjectName(QStringLiteral("StampaProgramma1"));
  connect(stampaProgramma, &QAction::triggered, this, [this] { station_->guarded([this] { station_->reports()->StampaProgrammaClick(); }); });
  programmi->addSeparator();
  item(programmi, "Controldbase1", tr("Control dbase"), &TMain::Controldbase1Click);

  // command takes any callable; an empty std::function gives an entry that does nothing when
  // triggered.
  const auto command = [this](QMenu* menu, const char* name, const QString& caption, std::function<void()> handler) {
    QAction* a = menu->addAction(caption);
    a->setObjectName(QString::fromLatin1(name));
    if (handler) connect(a, &QAction::triggered, this, std::move(handler));
    return a;
  };
  // The commands of the lots and producers, each as one command of the window's thread.
  const auto lots = [this](void (Lots::*handler)()) -> std::function<void()> {
    return [this, handler] { station_->guarded([this, handler] { (station_->lots()->*handler)(); }); };
  };
  const auto reports = [this](void (Reports::*handler)()) -> std::function<void()> {
    return [this, handler] { station_->guarded([this, handler] { (station_->reports()->*handler)(); }); };
  };
  QMenu* bolle = menuBar()->addMenu(tr("&Bolle"));
  bolle->setObjectName(QStringLiteral("Bolle1"));
  command(bolle, "ModificaBolla1", tr("&Modifica"), lots(&Lots::ModificaBollaClick));
  command(bolle, "NuovaBolla1", tr("&Nuova"), lots(&Lots::NuovaBollaClick));
  command(bolle, "CancellaBolla1", tr("&Cancella"), lots(&Lots::CancellaBollaClick));
  command(bolle, "StampaBolla1", tr("&Stampa"), reports(&Reports::StampaBollaClick));
  bolle->addSeparator();
  command(bolle, "OpzioniArchivio1", tr("&Opzioni Archivio"), lots(&Lots::OpzioniArchivioClick));
  bolle->addSeparator();
  command(bolle, "exportfrom1", tr("esporta per Date"), [this] { station_->exports().exportfrom1Click(); });
  command(bolle, "esportagiornaliero1", tr("esporta giornaliero"), [this] { station_->exports().esportagiornaliero1Click(); });
  bolle->addSeparator();
  command(bolle, "AzzeramentoBolle1", tr("&Azzeramento Bolle"), lots(&Lots::AzzeramentoBolleClick));

  QMenu* produttori = menuBar()->addMenu(tr("Pro&duttori"));
  produttori->setObjectName(QStringLiteral("Produttori1"));
  command(produttori, "ModificaProduttore1", tr("&Modifica"), lots(&Lots::ModificaProduttoreClick));
  command(produttori, "NuovoProduttore1", tr("&Nuovo"), lots(&Lots::NuovoProduttoreClick));
  command(produttori, "CancellaProduttore1", tr("&Cancella"), lots(&Lots::CancellaProduttoreClick));
  command(produttori, "StampaProduttore1", tr("&Stampa"), reports(&Reports::StampaProduttoreClick));
  produttori->addSeparator();
  // Emptying the producers would leave the stored lots with codes of nobody.
  command(produttori, "AzzeraProduttori1", tr("&Azzera Produttori"), {})->setEnabled(false);

  //: menu: leaving the program
  QMenu* fine = menuBar()->addMenu(tr("&Fine"));
  fine->setObjectName(QStringLiteral("Fine1"));
  command(fine, "fine2", tr("&Fine"), [this] { station_->exports().FineClick(); });

  QMenu* servizio = menuBar()->addMenu(tr("&Servizio"));
  servizio->setObjectName(QStringLiteral("Servizio"));
  QMenu* installazione = servizio->addMenu(tr("&Installazione"));
  installazione->setObjectName(QStringLiteral("Installazione1"));
  // The menu's own action gets a name apart from the menu widget "Installazione1".
  installazione->menuAction()->setObjectName(QStringLiteral("Installazione1Action"));

  command(installazione, "Impostazione1", tr("&Calibratrice"), [this] { station_->setup().Impostazione1Click(); });
  command(installazione, "Programma2", tr("&Programma"), [this] { station_->setup().Programma2Click(); });
  installazione->addSeparator();
  QAction* save = installazione->addAction(tr("&Salva su Penna USB"));
  save->setObjectName(QStringLiteral("SalvasuFloppy1"));
  connect(save, &QAction::triggered, this, &TMain::SalvasuFloppy1Click);
  QAction* restore = installazione->addAction(tr("&Ripristina da Penna USB"));
  restore->setObjectName(QStringLiteral("RipristinadaFloppy1"));
  connect(restore, &QAction::triggered, this, &TMain::RipristinadaFloppy1Click);
  // The technician's tests, enabled while the board answers.
  QMenu* assistenza = servizio->addMenu(tr("&Assistenza"));
  assistenza->setObjectName(QStringLiteral("Assistenza1"));
  assistenza->setEnabled(false);
  command(assistenza, "ControlloCELLE1", tr("Controllo CE&LLE"), [this] { station_->service().ControlloCELLE1Click(); });
  command(assistenza, "Memorizzato1", tr("&Memorizzato"), [this] { station_->service().Memorizzato1Click(); });
  command(assistenza, "Encoder1", tr("&Encoder"), [this] { station_->service().Encoder1Click(); });
  command(assistenza, "TestMagneti1", tr("&Test Magneti"), [this] { station_->service().TestMagneti1Click(); });
  command(assistenza, "ControlloTazze1", tr("Co&ntrollo Tazze"), [this] { station_->service().ControlloTazze1Click(); });
  command(assistenza, "Calibrazione1", tr("&Calibrazione"), [this] { station_->service().Calibrazione1Click(); });
  command(assistenza, "TabellaTara1", tr("Ta&bella Tara"), [this] { station_->service().TabellaTara1Click(); });
  command(assistenza, "Oscilloscopio1", tr("&Oscilloscopio"), [this] { station_->service().Oscilloscopio1Click(); });
  command(assistenza, "ResetCentralina1", tr("&Reset Centralina"), [this] { station_->service().ResetCentralina1Click(); });
  // Remote control: present, never enabled.
  QMenu* remoto = assistenza->addMenu(tr("Co&ntrollo Remoto"));
  remoto->setObjectName(QStringLiteral("ControlloRemoto1"));
  remoto->menuAction()->setObjectName(QStringLiteral("ControlloRemoto1Action"));
  remoto->setEnabled(false);
  command(remoto, "ctrl_rem_menu1", tr("&Settaggi"), {});
  command(remoto, "ctrl_rem_menu2", tr("&Connesione"), {});
  command(remoto, "ctrl_rem_menu3", tr("&Disconnetti"), {});
  servizio->addSeparator();
  command(servizio, "AggiornaTempiScarti1", tr("Aggiorna Tempi Scarti"), [this] { station_->run().AggiornaTempiScarti1Click(); });
  command(servizio, "MappaerroriKestin1", tr("Mappa errori Kestin"), [this] { station_->run().MappaerroriKestin1Click(); });
  // These entries are appended to the end of Installazione, after the USB entries, although the
  // Servizio entries are added before them.
  installazione->addSeparator();
  command(installazione, "CostiPersonale1", tr("Costi personale"), [this] { station_->run().CostiPersonaleClick(); });
  command(installazione, "DatiAzienda1", tr("Dati azienda"), [this] { station_->guarded([this] { station_->lots()->AziendaClick(); }); });

  // The languages: each entry switches the whole station at once; an entry is enabled
  // when its module is beside the station.
  QMenu* lingua = menuBar()->addMenu(tr("&Lingua"));
  lingua->setObjectName(QStringLiteral("Lingua1"));
  // captions[i] pairs with kLanguages[i], so this list keeps kLanguages' order and needs at least
  // as many captions as kLanguages has entries.
  const QString captions[] = {tr("Italiano"), tr("Spagnolo"), tr("Portoghese"), tr("Inglese"),
                              tr("Francese"), tr("Tedesco"),  tr("Greco")};
  for (int i = 0; i < static_cast<int>(kLanguages.size()); ++i) {
    QAction* a = lingua->addAction(captions[i]);
    a->setObjectName(QString::fromLatin1(kLanguages[i].item));
    a->setCheckable(true);
    // i is captured by value and is the index the station's languages take.
    connect(a, &QAction::triggered, this, [this, i] { station_->languages().languageClick(i); });
  }
  // These three exist only as named, hidden, disabled actions with no handler.
  for (const auto& [name, caption] : {std::pair{"Cinese1", tr("Cinese")}, std::pair{"Russo1", tr("Russo")},
                                      std::pair{"Indiano1", tr("Indiano")}}) {
    QAction* a = lingua->addAction(caption);
    a->setObjectName(QString::fromLatin1(name));
    a->setEnabled(false);
    a->setVisible(false);
  }

  QMenu* aiuto = menuBar()->addMenu(tr("&Aiuto"));
  aiuto->setObjectName(QStringLiteral("Aiuto"));
  command(aiuto, "ControlloAggiornamentiOnline1", tr("&Controllo Aggiornamenti On-line"),
          [this] { station_->exports().ControlloAggiornamentiOnline1Click(); });
}

// One tab per quality, each a grid. Row 0 holds the headings, then each class has a row of number,
// name (NomeCal), weight range (PesoCal), total (TotC), unit, percent (TotP) and a "%" sign, in
// columns 0 to 6.
QWidget* TMain::buildClassTabs() {
  qualityTabs_ = new QTabWidget(this);
  qualityTabs_->setObjectName(QStringLiteral("PageControl1"));
  const QFont big = totalsFont(this, 3, true);
  const QFont medium = totalsFont(this, 2, false);
  for (int q = 1; q <= kQualities; ++q) {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("TabSheet") + QString::number(q));
    auto* g = new QGridLayout(page);
    g->setHorizontalSpacing(14);
    g->setVerticalSpacing(2);
    const QStringList heads = {QString(), tr("Calibro"), tr("Peso"), tr("Totale"), QString(),
                               tr("Percentuale"), QString()};
    for (int col = 0; col < heads.size(); ++col) {
      auto* head = new QLabel(heads[col]);
      head->setFont(totalsFont(this, 0, true));
      // The headings over columns 3 and 5 align right, like the totals and percentages below them.
      g->addWidget(head, 0, col, col == 3 || col == 5 ? Qt::AlignRight : Qt::AlignLeft);
    }
    for (int c = 1; c <= kClasses; ++c) {
      auto* number = new QLabel(QString::number(c));
      number->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
      auto* name = namedLabel(grid("NomeCal", c, q));
      name->setFont(medium);
      name->setMinimumWidth(110);
      auto* range = namedLabel(grid("PesoCal", c, q));
      range->setFont(medium);
      range->setMinimumWidth(110);
      auto* total = namedLabel(grid("TotC", c, q));
      total->setFont(big);
      total->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
      total->setMinimumWidth(120);
      // Units are numbered across all tabs: class c of quality q is unit (q-1)*kClasses+c, so q=2,
      // c=3 is unit kClasses+3. unitCaptions_ receives them in the same order, and
      // buildQualityTotals continues the numbering.
      auto* unit = namedLabel(QStringLiteral("unit") + QString::number((q - 1) * kClasses + c));
      unit->setFont(medium);
      auto* percent = namedLabel(grid("TotP", c, q));
      percent->setFont(big);
      percent->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
      percent->setMinimumWidth(80);
      auto* sign = new QLabel(QStringLiteral("%"));
      sign->setFont(medium);
      g->addWidget(number, c, 0);
      g->addWidget(name, c, 1);
      g->addWidget(range, c, 2);
      g->addWidget(total, c, 3);
      g->addWidget(unit, c, 4);
      g->addWidget(percent, c, 5);
      g->addWidget(sign, c, 6);
      unitCaptions_.append(unit);
    }
    g->setColumnStretch(1, 2);
    g->setColumnStretch(2, 2);
    g->setColumnStretch(3, 2);
    g->setColumnStretch(5, 1);
    qualityTabs_->addTab(page, tr("Qualita %1").arg(q));
  }
  // Switching tab redraws the chart for the quality now shown.
  connect(qualityTabs_, &QTabWidget::currentChanged, this, [this] { drawDistribution(); });
  return qualityTabs_;
}

// Six columns, each two grid columns wide (value, unit). Qualities 1 to 5 have a total LavoratoQn
// and a percentage LavoratoPQn; the sixth, TOTALE, has TotaleG and no percentage.
QWidget* TMain::buildQualityTotals() {
  auto* box = new QGroupBox(this);
  box->setObjectName(QStringLiteral("GroupTotali"));
  auto* g = new QGridLayout(box);
  g->setHorizontalSpacing(10);
  g->setVerticalSpacing(2);
  const QFont big = totalsFont(this, 3, true);
  const QFont head = totalsFont(this, 1, true);
  const auto addColumn = [&](int col, const QString& caption, const QString& totalName,
                             const QString& percentName, int unitIndex) {
    auto* title = new QLabel(caption);
    title->setFont(head);
    title->setAlignment(Qt::AlignCenter);
    g->addWidget(title, 0, col * 2, 1, 2);
    auto* total = namedLabel(totalName);
    total->setFont(big);
    total->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    total->setMinimumWidth(110);
    auto* unit = namedLabel(QStringLiteral("unit") + QString::number(unitIndex));
    unitCaptions_.append(unit);
    g->addWidget(total, 1, col * 2);
    g->addWidget(unit, 1, col * 2 + 1);
    if (!percentName.isEmpty()) {
      auto* percent = namedLabel(percentName);
      percent->setFont(big);
      percent->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
      g->addWidget(percent, 2, col * 2);
      g->addWidget(new QLabel(QStringLiteral("%")), 2, col * 2 + 1);
    }
  };
  // The units continue after the class grid: quality q's unit is kQualities*kClasses+q, and the
  // TOTALE unit is kUnitCaptions.
  for (int q = 1; q <= 5; ++q)
    addColumn(q - 1, tr("Qualita %1").arg(q), QStringLiteral("LavoratoQ") + QString::number(q),
              QStringLiteral("LavoratoPQ") + QString::number(q), kQualities * kClasses + q);
  // An empty percent name skips the percentage row.
  addColumn(5, tr("TOTALE"), QStringLiteral("TotaleG"), QString(), kUnitCaptions);
  return box;
}

QWidget* TMain::buildSidePanel() {
  auto* panel = new QWidget(this);
  auto* v = new QVBoxLayout(panel);
  v->setContentsMargins(0, 0, 0, 0);

  //: the delivery note of the lot being sampled
  auto* lot = new QGroupBox(tr("Bolla"), panel);
  auto* lg = new QGridLayout(lot);
  numBolla_ = new QLineEdit(lot);
  numBolla_->setObjectName(QStringLiteral("numBolla"));
  numBolla_->setFont(totalsFont(this, 3, true));
  // The lot quantity starts at "0".
  totPartita_ = new QLineEdit(QStringLiteral("0"), lot);
  totPartita_->setObjectName(QStringLiteral("totPartita"));
  totPartita_->setFont(totalsFont(this, 3, true));
  lg->addWidget(new QLabel(tr("Numero Bolla:")), 0, 0);
  lg->addWidget(numBolla_, 0, 1);
  lg->addWidget(new QLabel(tr("Totale Partita kg:")), 1, 0);
  lg->addWidget(totPartita_, 1, 1);
  auto* preview = new QCheckBox(tr("Preview stampa"), lot);
  preview->setObjectName(QStringLiteral("PreviewStampa"));
  lg->addWidget(preview, 2, 0, 1, 2);
  connect(preview, &QCheckBox::toggled, this, [this](bool on) { station_->run().setPreview(on); });
  v->addWidget(lot);

  auto* machine = new QGroupBox(tr("Macchina"), panel);
  auto* mg = new QGridLayout(machine);
  auto* numtazza = new QLineEdit(machine);
  numtazza->setObjectName(QStringLiteral("numtazza"));
  numtazza->setReadOnly(true);
  numtazza->setMaximumWidth(90);
  auto* label55 = namedLabel(QStringLiteral("Label55"), tr("tazze sbagliate"), machine);
  auto* tazzebad = new QLineEdit(machine);
  tazzebad->setObjectName(QStringLiteral("tazzebad"));
  tazzebad->setReadOnly(true);
  tazzebad->setMaximumWidth(90);
  mg->addWidget(new QLabel(tr("Tazza")), 0, 0);
  mg->addWidget(numtazza, 0, 1);
  mg->addWidget(label55, 1, 0);
  mg->addWidget(tazzebad, 1, 1);
  auto* blocked = namedLabel(QStringLiteral("Label53"), tr("Blocco Alimentazione"), machine);
  blocked->setStyleSheet(QStringLiteral("color: white; background: #c00000; padding: 3px;"));
  blocked->setFont(totalsFont(this, 2, true));
  blocked->setAlignment(Qt::AlignCenter);
  // Hidden until showFeedBlocked(true).
  blocked->hide();
  mg->addWidget(blocked, 2, 0, 1, 2);
  auto* production = namedLabel(QStringLiteral("Production"), QString(), machine);
  // Hidden until setProductionVisible(true).
  production->hide();
  mg->addWidget(production, 3, 0, 1, 2);
  auto* lavorPrec = namedLabel(QStringLiteral("LavorPrec"), QString(), machine);
  mg->addWidget(lavorPrec, 4, 0, 1, 2);
  auto* costo = namedLabel(QStringLiteral("Costo"), QString(), machine);
  mg->addWidget(costo, 5, 0, 1, 2);
  v->addWidget(machine);

  auto* barcode = new QGroupBox(tr("lista Barcode "), panel);
  auto* bl = new QVBoxLayout(barcode);
  auto* memo = new QPlainTextEdit(barcode);
  memo->setObjectName(QStringLiteral("Memo1"));
  memo->setMaximumHeight(110);
  // Filled by the barcode reader, one scan a line; the end of lot takes the first line. The
  // operator deletes a wrong or repeated scan, or corrects one, by hand.
  memo->setLineWrapMode(QPlainTextEdit::NoWrap);
  connect(memo, &QPlainTextEdit::textChanged, this, [this, memo] {
    // showingBarcodes_ is set while showBarcodes rewrites the text, so only the operator's own
    // edits are reported as the new list.
    if (!showingBarcodes_) station_->run().barcodesEdited(lines(*memo));
  });
  bl->addWidget(memo);
  v->addWidget(barcode);

  distribution_ = new DistributionChart(panel);
  v->addWidget(distribution_, 2);

  image1_ = namedLabel(QStringLiteral("Image1"), QString(), panel);
  image1_->setAlignment(Qt::AlignCenter);
  image1_->setMinimumHeight(120);
  // With an Ignored size policy the logo's size does not push the layout; the label takes the room
  // the layout gives it.
  image1_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
  v->addWidget(image1_, 1);

  auto* image2 = namedLabel(QStringLiteral("Image2"), QString(), panel);
  image2->setCursor(Qt::PointingHandCursor);
  // A click reaches eventFilter, which recognises Image2 by its object name.
  image2->installEventFilter(this);
  image2->setFixedSize(297, 185);
  image2->setScaledContents(true);
  // Hidden and disabled until showQualityAlarm(true).
  image2->hide();
  image2->setEnabled(false);
  v->addWidget(image2, 0, Qt::AlignHCenter);
  return panel;
}

void TMain::buildStatusBar() {
  auto* bar = new QStatusBar(this);
  bar->setObjectName(QStringLiteral("StatusBar1"));
  bar->setSizeGripEnabled(false);
  // Wide enough for the longest state text in any language; a longer one widens its panel.
  static constexpr std::array<int, kStatusPanels> widths{205, 90, 240, 200, 190};
  for (int i = 0; i < kStatusPanels; ++i) {
    auto* p = namedLabel(QStringLiteral("StatusBar1Panel") + QString::number(i), QString(), bar);
    p->setMinimumWidth(widths[i]);
    p->setFrameShape(QFrame::Panel);
    p->setFrameShadow(QFrame::Sunken);
    // Panel 2 starts right-aligned and the others left; setPanelText can change this later.
    p->setAlignment((i == 2 ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    bar->addWidget(p);
    // The index in panels_ is the number in the object name and the panel number setPanelText
    // takes.
    panels_[i] = p;
  }
  // The command the board is carrying out, apart from the panels the station names.
  command_ = namedLabel(QStringLiteral("StatusBarCommand"), QString(), bar);
  bar->addPermanentWidget(command_);
  // A click on the status bar shows the reject unit's error map.
  bar->installEventFilter(this);
  // The panels are watched as well as the bar, so a click on any panel also opens the error map.
  for (QLabel* p : panels_) p->installEventFilter(this);
  setStatusBar(bar);
}

void TMain::showCommand(const QString& text) { command_->setText(text); }

void TMain::showBarcodes(const QStringList& wanted) {
  auto* memo = own<QPlainTextEdit>(QStringLiteral("Memo1"));
  if (!memo) return;
  const QStringList shown = lines(*memo);
  // Equal lists change nothing, so repeated reports of the same scans leave the text and the
  // cursor alone.
  if (shown == wanted) return;
  showingBarcodes_ = true;
  // With either side empty the whole text is set at once; the block arithmetic below needs lines
  // on both sides.
  if (shown.isEmpty() || wanted.isEmpty()) {
    memo->setPlainText(wanted.join(QLatin1Char('\n')));
    showingBarcodes_ = false;
    return;
  }
  // Only the lines that differ are replaced, so a scan that arrives while the operator
  // corrects another line leaves his cursor where it was.
  const int most = static_cast<int>(std::min(shown.size(), wanted.size()));
  int head = 0;
  while (head < most && shown[head] == wanted[head]) ++head;
  int tail = 0;
  while (tail < most - head && shown[shown.size() - 1 - tail] == wanted[wanted.size() - 1 - tail]) ++tail;
  const int removed = static_cast<int>(shown.size()) - head - tail;
  const QString added = wanted.mid(head, wanted.size() - head - tail).join(QLatin1Char('\n'));
  // True when wanted has lines between head and tail, that is, when something is inserted.
  const bool adding = head + tail < wanted.size();
  QTextDocument* doc = memo->document();
  const auto blockStart = [doc](int n) { return doc->findBlockByNumber(n).position(); };
  const auto blockEnd = [doc](int n) {
    const QTextBlock b = doc->findBlockByNumber(n);
    // A block's length counts its line end, so one less is the position just before the line
    // break.
    return b.position() + b.length() - 1;
  };
  // The part of the text replaced, and what replaces it.
  int from = 0, to = 0;
  QString text;
  if (removed == 0) {
    // Pure insertion: before line head with a trailing line break, or after the last line with a
    // leading one. Example: shown A,B and wanted A,B,C give head 2 and removed 0, so the insertion
    // point is the end of B and the text is "\nC".
    from = to = head < shown.size() ? blockStart(head) : blockEnd(head - 1);
    text = head < shown.size() ? added + QLatin1Char('\n') : QLatin1Char('\n') + added;
  } else if (!adding) {
    // Lines gone, with their line ends.
    from = head + removed < shown.size() ? blockStart(head) : blockEnd(head - 1);
    to = head + removed < shown.size() ? blockStart(head + removed) : blockEnd(head + removed - 1);
  } else {
    // Replacement: from the start of line head to the end of the last removed line, keeping the
    // line break after it.
    from = blockStart(head);
    to = blockEnd(head + removed - 1);
    text = added;
  }
  // The operator's cursor: a change before it moves it along, a change after it (a line
  // added at the end of the line he is on) leaves it where it was.
  const QTextCursor own = memo->textCursor();
  const int anchor = own.anchor(), position = own.position();
  // A separate cursor does the edit, so the memo's own cursor is moved only by the document.
  QTextCursor cursor(doc);
  cursor.setPosition(from);
  cursor.setPosition(to, QTextCursor::KeepAnchor);
  cursor.insertText(text);
  const int operatorEnd = std::max(anchor, position);
  // When the change starts after the operator's selection, or exactly at its end with a leading
  // line break, his old anchor and position still point at the same text, and the selection is set
  // back to them.
  if (from > operatorEnd || (from == operatorEnd && text.startsWith(QLatin1Char('\n')))) {
    QTextCursor kept(doc);
    kept.setPosition(anchor);
    kept.setPosition(position, QTextCursor::KeepAnchor);
    memo->setTextCursor(kept);
  }
  showingBarcodes_ = false;
}

void TMain::showAlarmPicture(const QImage& picture) {
  // The unlabelled picture is kept, so retranslate can draw its words again in the new language.
  alarmPicture_ = picture;
  drawAlarmPicture();
}

void TMain::drawAlarmPicture() {
  auto* image2 = own<QLabel>(QStringLiteral("Image2"));
  if (!image2 || alarmPicture_.isNull()) return;
  // The picture is the alarm's red ground; its words are written on it in the operator's
  // language, each line as large as the picture's width allows.
  QImage picture = alarmPicture_.convertToFormat(QImage::Format_RGB32).scaled(image2->size(), Qt::IgnoreAspectRatio,
                                                                              Qt::SmoothTransformation);
  QPainter p(&picture);
  p.setRenderHint(QPainter::TextAntialiasing);
  p.setPen(Qt::white);
  const QRect area = picture.rect().adjusted(10, 10, -10, -10);
  // Tries pixel sizes from the given one downwards and stops at the first whose word-wrapped text
  // fits the box; if none fits, the size stays at 9.
  const auto fitted = [&](const QString& text, int pixels, bool bold, const QRect& box) {
    QFont f = font();
    f.setBold(bold);
    for (; pixels > 8; --pixels) {
      f.setPixelSize(pixels);
      const QRect needed = QFontMetrics(f).boundingRect(box, Qt::AlignCenter | Qt::TextWordWrap, text);
      if (needed.width() <= box.width() && needed.height() <= box.height()) break;
    }
    p.setFont(f);
    p.drawText(box, Qt::AlignCenter | Qt::TextWordWrap, text);
  };
  // With 297 by 185: area is 277 by 165 from (10,10) and split is 10+99 = 109, so the title gets
  // 99 rows and the hint the 65 rows from 109 to the area's bottom at 174.
  const int split = area.top() + area.height() * 3 / 5;
  fitted(tr("Limiti Qualità Superati"), 24, true, QRect(area.left(), area.top(), area.width(), split - area.top()));
  fitted(tr("clicca qui per cancellare"), 15, false, QRect(area.left(), split, area.width(), area.bottom() - split));
  p.end();
  image2->setPixmap(QPixmap::fromImage(picture));
}
QString TMain::commandText() const { return command_->text(); }

bool TMain::eventFilter(QObject* watched, QEvent* event) {
  // A release on Image2 clears the alarm and is consumed.
  if (event->type() == QEvent::MouseButtonRelease && watched->objectName() == QLatin1String("Image2")) {
    station_->run().Image2Click();
    return true;
  }
  // A release on the bar or a panel opens the error map and is still passed on.
  if (event->type() == QEvent::MouseButtonRelease &&
      (watched == statusBar() || std::find(panels_.begin(), panels_.end(), watched) != panels_.end()))
    station_->run().MappaerroriKestin1Click();
  return QMainWindow::eventFilter(watched, event);
}

void TMain::setPanelText(int panel, const QString& text, Qt::Alignment alignment) {
  // Panel numbers outside 0 to kStatusPanels-1 are ignored, and the alignment always gets vertical
  // centring.
  if (panel < 0 || panel >= kStatusPanels) return;
  panels_[panel]->setText(text);
  panels_[panel]->setAlignment(alignment | Qt::AlignVCenter);
}

QString TMain::panelText(int panel) const {
  if (panel < 0 || panel >= kStatusPanels) return {};
  return panels_[panel]->text();
}

void TMain::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // FormShow runs on the first show only.
  if (!shown_) {
    shown_ = true;
    FormShow();
  }
}

void TMain::closeEvent(QCloseEvent* event) {
  // The board's worker, or a command inside a modal window, still holds the link: the
  // close sequence runs when it has finished (closeWhenIdle), and the window stays until
  // then. A window of the station that is open is closed, so that takes no operator.
  if (!station_->FormClose()) {
    event->ignore();
    // Posted, so the modal window is closed from the event loop after this event has returned.
    if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != this)
      QMetaObject::invokeMethod(modal, &QWidget::close, Qt::QueuedConnection);
    return;
  }
  QMainWindow::closeEvent(event);
}

void TMain::closeWhenIdle() {
  // Posted: close, and with it closeEvent and FormClose, runs from the event loop after the caller
  // has returned.
  QMetaObject::invokeMethod(this, [this] { close(); }, Qt::QueuedConnection);
}

void TMain::focusLotNumber() { numBolla_->setFocus(); }

// Empties the names, ranges, totals and percentages of every class and quality and zeroes the
// grams, so the chart is redrawn empty; showNoProgram writes "0" into the totals instead.
void TMain::clearTotalsDisplays() {
  for (int q = 1; q <= kQualities; ++q) {
    for (int c = 1; c <= kClasses; ++c) {
      for (const char* prefix : {"NomeCal", "PesoCal", "TotC", "TotP"})
        if (auto* l = own<QLabel>(grid(prefix, c, q))) l->clear();
    }
  }
  for (int q = 1; q <= 5; ++q) {
    if (auto* l = own<QLabel>(QStringLiteral("LavoratoQ") + QString::number(q))) l->clear();
    if (auto* l = own<QLabel>(QStringLiteral("LavoratoPQ") + QString::number(q))) l->clear();
  }
  if (auto* l = own<QLabel>(QStringLiteral("TotaleG"))) l->clear();
  classGrams_ = {};
  qualityGrams_ = {};
  drawDistribution();
}

void TMain::setUnitCaptions(bool grams) {
  const QString unit = grams ? QStringLiteral("gr") : QStringLiteral("Kg");
  for (QLabel* l : unitCaptions_) l->setText(unit);
}

void TMain::showCustomerLogo(const QImage& logo) {
  if (logo.isNull()) {
    image1_->clear();
    return;
  }
  const QPixmap pixmap = QPixmap::fromImage(logo);
  image1_->setPixmap(pixmap.scaled(QSize(300, 200), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void TMain::showProgramDescription(const QString& description) { setPanelText(0, description); }

void TMain::showClass(int c, int q, const QString& name, const QString& range) {
  if (auto* l = own<QLabel>(grid("NomeCal", c, q))) l->setText(name);
  if (auto* l = own<QLabel>(grid("PesoCal", c, q))) l->setText(range);
  // q counts from 1 and currentIndex from 0, so the chart is redrawn only when the class is on the
  // tab shown.
  if (qualityTabs_ && q == qualityTabs_->currentIndex() + 1) drawDistribution();
}

void TMain::showNoProgram() {
  // Shows only: the board's side zeroes its running totals itself.
  const QString zero = QStringLiteral("0");
  for (int q = 1; q <= kQualities; ++q) {
    for (int c = 1; c <= kClasses; ++c) {
      for (const char* prefix : {"NomeCal", "PesoCal"})
        if (auto* l = own<QLabel>(grid(prefix, c, q))) l->clear();
      for (const char* prefix : {"TotC", "TotP"})
        if (auto* l = own<QLabel>(grid(prefix, c, q))) l->setText(zero);
    }
    if (auto* l = own<QLabel>(QStringLiteral("LavoratoQ%1").arg(q))) l->setText(zero);
    if (auto* l = own<QLabel>(QStringLiteral("LavoratoPQ%1").arg(q))) l->setText(zero);
  }
  if (auto* l = own<QLabel>(QStringLiteral("TotaleG"))) l->setText(zero);
  classGrams_ = {};
  qualityGrams_ = {};
  drawDistribution();
}

void TMain::showMissingProgram(int n, const QString& text) {
  // No class of another program may stay on screen under this number.
  setPanelText(0, text);
  for (int q = 1; q <= kQualities; ++q)
    for (int c = 1; c <= kClasses; ++c) {
      // Only class 1 carries the program number and "non in archivio"; every other class row is
      // emptied.
      if (auto* l = own<QLabel>(grid("NomeCal", c, q))) l->setText(c == 1 ? tr("Programma %1").arg(n) : QString());
      if (auto* l = own<QLabel>(grid("PesoCal", c, q))) l->setText(c == 1 ? tr("non in archivio") : QString());
    }
  drawDistribution();
}

QList<QWidget*> TMain::ownParts() const {
  return {centralWidget(), statusBar(), menuBar()};
}

// A widget found is cached under its name, filled through const_cast from this const method; a
// name not found is not cached and is searched again at each call. The cache relies on found
// widgets living as long as the window.
QWidget* TMain::control(const QString& name) const {
  if (auto it = controls_.constFind(name); it != controls_.constEnd()) return *it;
  auto* w = own<QWidget>(name);
  if (w) const_cast<TMain*>(this)->controls_.insert(name, w);
  return w;
}

void TMain::setText(const QString& name, const QString& text) {
  QWidget* w = control(name);
  // Only labels and line edits take text; any other widget, or a name not found, is left as it is.
  if (auto* l = qobject_cast<QLabel*>(w)) l->setText(text);
  else if (auto* e = qobject_cast<QLineEdit*>(w)) e->setText(text);
}

void TMain::setControlVisible(const QString& name, bool visible) {
  if (QWidget* w = control(name)) w->setVisible(visible);
}

void TMain::setEntryEnabled(const QString& name, bool enabled) {
  // Menus are widgets and are found once; menu entries are actions.
  if (auto* m = qobject_cast<QMenu*>(control(name))) m->setEnabled(enabled);
  else if (auto* a = own<QAction>(name)) a->setEnabled(enabled);
}

void TMain::showTotals(const TotalsDisplay& totals, const SharesDisplay& shares) {
  for (int q = 1; q <= kQualities; ++q) {
    for (int c = 1; c <= kClasses; ++c) setText(grid("TotC", c, q), totals.classes[q - 1][c - 1]);
    // qualities is read at index kQualities for LavoratoQ5, after the per-quality entries.
    setText(QStringLiteral("LavoratoQ%1").arg(q), totals.qualities[q - 1]);
  }
  setText(QStringLiteral("LavoratoQ5"), totals.qualities[kQualities]);
  setText(QStringLiteral("TotaleG"), totals.grandTotal);
  showShares(shares);
  // The grams are kept for drawDistribution, which draws from them and not from the label texts.
  classGrams_ = totals.classGrams;
  qualityGrams_ = totals.qualityGrams;
  drawDistribution();
}

void TMain::drawDistribution() {
  if (!distribution_ || !qualityTabs_) return;
  // With no tab, currentIndex is -1 and q is 0, so nothing is drawn.
  const int q = qualityTabs_->currentIndex() + 1;
  if (q < 1 || q > kQualities) return;
  // The bars carry the class names the grid shows for this quality.
  std::array<QString, kClasses> names;
  for (int c = 1; c <= kClasses; ++c)
    if (auto* l = qobject_cast<QLabel*>(control(grid("NomeCal", c, q)))) names[c - 1] = l->text();
  distribution_->setPicture(
      distribution::fromGrams(tr("Qualita %1").arg(q), names, classGrams_[q - 1], qualityGrams_, tr("TOTALE")), q);
}

void TMain::showShares(const SharesDisplay& shares) {
  for (int q = 1; q <= kQualities; ++q) {
    for (int c = 1; c <= kClasses; ++c) setText(grid("TotP", c, q), shares.classes[q - 1][c - 1]);
    setText(QStringLiteral("LavoratoPQ%1").arg(q), shares.qualities[q - 1]);
  }
  setText(QStringLiteral("LavoratoPQ5"), shares.qualities[kQualities]);
}

// The status bar's panels: 0 the program, 1 the cadence, 2 the station's notices, 3 the
// board's state, 4 the reject unit.
void TMain::showCadence(const QString& text) { setPanelText(1, text, Qt::AlignLeft); }

void TMain::showNotice(const QString& text) { setPanelText(2, text, Qt::AlignRight); }

void TMain::showBoardState(const QString& text, bool boardOn) {
  setPanelText(3, text, boardOn ? Qt::AlignLeft : Qt::AlignRight);
}

// Only the alignment changes; the panel keeps its text.
void TMain::showBoardAnswering() { panels_[3]->setAlignment(Qt::AlignLeft | Qt::AlignVCenter); }

void TMain::showRejectUnit(const QString& text) { setPanelText(4, text, Qt::AlignLeft); }

void TMain::setCaption(const QString& caption) { setWindowTitle(caption); }

void TMain::showCups(const QString& cup, const QString& wrongCups) {
  setText(QStringLiteral("tazzebad"), wrongCups);
  setText(QStringLiteral("numtazza"), cup);
}

void TMain::setCupVisible(bool visible) { setControlVisible(QStringLiteral("numtazza"), visible); }

void TMain::setWrongCupsVisible(bool visible) {
  setControlVisible(QStringLiteral("Label55"), visible);
  setControlVisible(QStringLiteral("tazzebad"), visible);
}

void TMain::showFeedBlocked(bool blocked) { setControlVisible(QStringLiteral("Label53"), blocked); }

void TMain::showProduction(const QString& text) { setText(QStringLiteral("Production"), text); }

void TMain::setProductionVisible(bool visible) { setControlVisible(QStringLiteral("Production"), visible); }

void TMain::showCrewCost(const QString& text) { setText(QStringLiteral("Costo"), text); }

void TMain::showPreviousLot(const QString& text) { setText(QStringLiteral("LavorPrec"), text); }

void TMain::showQualityAlarm(bool on) {
  // Shown, it takes the operator's click that clears the alarm; hidden, it is disabled.
  // While it is up it takes the customer's logo's place: both under the chart would make
  // the window taller than the station's screen of 800 rows, the totals of the qualities
  // and the status bar below its edge.
  // The one that goes is hidden before the other is shown, so the panel is never asked to
  // hold both.
  if (on) image1_->hide();
  setControlVisible(QStringLiteral("Image2"), on);
  if (!on) image1_->show();
  if (auto* image2 = own<QLabel>(QStringLiteral("Image2"))) image2->setEnabled(on);
}

void TMain::setBoardMenusEnabled(bool enabled) {
  setEntryEnabled(QStringLiteral("Lavorazione"), enabled);
  setEntryEnabled(QStringLiteral("Assistenza1"), enabled);
}

void TMain::setTareTableEnabled(bool enabled) { setEntryEnabled(QStringLiteral("TabellaTara1"), enabled); }

void TMain::showLotData(const QString& number, const QString& quantity) {
  setText(QStringLiteral("numBolla"), number);
  setText(QStringLiteral("totPartita"), quantity);
}

void TMain::setBoardCommandsEnabled(bool enabled) {
  for (const char* entry : {"Programma1", "Start1", "Totali1", "Stampa3", "Partita1"})
    setEntryEnabled(QString::fromLatin1(entry), enabled);
}

void TMain::setLanguageAvailable(int language, bool available) {
  if (language >= 0 && language < static_cast<int>(kLanguages.size()))
    setEntryEnabled(QString::fromLatin1(kLanguages[language].item), available);
}

void TMain::setLanguageChecked(int language, bool checked) {
  if (language < 0 || language >= static_cast<int>(kLanguages.size())) return;
  if (auto* a = own<QAction>(QString::fromLatin1(kLanguages[language].item))) a->setChecked(checked);
}

void TMain::retranslate() {
  if (retranslator_) retranslator_->retranslate();
  drawAlarmPicture();
  drawDistribution();
}

void TMain::setBusy(bool busy) {
  // The main window's own cursor: an application-wide one is applied to every top-level
  // window (each dialog and menu) at every exchange with the board, and costs the
  // window's thread more than the exchange itself.
  if (busy) {
    // busy_ counts nested requests: true, true, false keeps the wait cursor and the second false
    // clears it; a false with the count at 0 is ignored.
    if (busy_++ == 0) setCursor(Qt::WaitCursor);
  } else if (busy_ > 0 && --busy_ == 0) {
    unsetCursor();
  }
}

void TMain::keyPressEvent(QKeyEvent* event) {
  // Only F1, F2, F3 and F6 to F9 go to the station, and they are accepted so no other handler sees
  // them; every other key takes the normal path.
  switch (event->key()) {
    case Qt::Key_F1:
    case Qt::Key_F2:
    case Qt::Key_F3:
    case Qt::Key_F6:
    case Qt::Key_F7:
    case Qt::Key_F8:
    case Qt::Key_F9:
      FormKeyDown(event->key());
      event->accept();
      return;
    default:
      QMainWindow::keyPressEvent(event);
  }
}

void TMain::keyReleaseEvent(QKeyEvent* event) {
  // A key released while no field has the focus sounds the beep.
  QWidget* focus = QApplication::focusWidget();
  // Auto-repeated releases are skipped, so a key held down beeps once, when it is let go.
  if (!event->isAutoRepeat() && (focus == nullptr || focus == this)) env_.ui.beep();
  QMainWindow::keyReleaseEvent(event);
}

