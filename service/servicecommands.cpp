#include "service/servicecommands.h"

#include <QCoreApplication>
#include <QDialog>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSpinBox>
#include <algorithm>

#include "base/clock.h"
#include "base/eventlog.h"
#include "base/modalui.h"
#include "base/text.h"
#include "config/configuration.h"
#include "link/cSelvik.h"
#include "sampling/boardside.h"
#include "service/calibration.h"
#include "service/machinetests.h"
#include "service/oscilloscope.h"

namespace {
QString tr(const char* s) { return QCoreApplication::translate("ServiceCommands", s); }
}  // namespace

ServiceCommands::ServiceCommands(BoardDoor& door, Configuration& configuration, QDir workDir, const Windows& windows,
                                 std::function<void()> configurationSaved)
    : door_(door),
      configuration_(configuration),
      workDir_(std::move(workDir)),
      windows_(windows),
      configurationSaved_(std::move(configurationSaved)),
      calibration_(std::make_unique<CalibrationModel>()),
      oscilloscope_(std::make_unique<OscilloscopeModel>()) {
  if (TTestOscilloscopio* w = windows_.oscilloscope) {
    w->bind(*oscilloscope_);
    w->CaptureClick = [this] { oscilloscopeCapture(); };
    w->onClose = [this] { oscilloscopeStop(false); };
  }
  if (TCalibrazione_Linee* w = windows_.calibration) {
    w->bind(*calibration_);
    w->onStart = [this] { calibrationStart(); };
    w->onStop = [this] { calibrationStop(); };
  }
}

ServiceCommands::~ServiceCommands() = default;

bool ServiceCommands::machineEmpty() {
  return door_.ui().message(tr("Verificare che la macchina sia vuota, premere Yes per eseguire la calibrazione."),
                            ModalUi::Icon::Information, ModalUi::Buttons::YesNo) == ModalUi::Answer::Yes;
}

void ServiceCommands::Calibrazione1Click() {
  door_.guarded([this] {
    if (!windows_.calibration) return;
    door_.log().append(QStringLiteral("iniz calibrazione\r\n"));
    if (!machineEmpty()) return;
    if (!door_.snapshot().boardOn) {
      door_.ui().message(tr("La centralina è spenta, accenderla per favore!"), ModalUi::Icon::Error);
      return;
    }
    MachineConfig& c = configuration_.config();
    const std::array<int, 4> kept = c.kpeso;
    CalibrationModel& m = *calibration_;
    m = CalibrationModel();
    for (int i = 0; i < 4; ++i) m.kappa[i] = QString::number(c.kpeso[i]).rightJustified(4);
    // The board's passes reach the dialog through the main cycle's display step.
    setServiceMode(3);
    windows_.calibration->saveAction = [this] {
      for (int i = 0; i < 4; ++i)
        if (!calibration::validCoefficient(calibration_->kappa[i])) {
          door_.ui().message(tr("Il coefficiente della linea %1 deve essere un numero intero da 1 a 9999").arg(i + 1),
                          ModalUi::Icon::Error);
          return false;
        }
      return true;
    };
    windows_.calibration->showModel();
    const bool saved = door_.ui().exec(*windows_.calibration) == QDialog::Accepted;
    calibrationStop();
    windows_.calibration->saveAction = {};
    if (saved) {
      for (int i = 0; i < 4; ++i) c.kpeso[i] = *calibration::validCoefficient(calibration_->kappa[i]);
    }
    // The board takes new factors only once the station has stored them: a store that
    // failed is told, and leaves the board and the station on the factors kept.
    const Status stored = saved ? configuration_.SaveKeys({QStringLiteral("kpeso1"), QStringLiteral("kpeso2"),
                                                           QStringLiteral("kpeso3"), QStringLiteral("kpeso4")})
                                : Status();
    if (!stored) {
      door_.ui().message(stored.error(), ModalUi::Icon::Error);
      c.kpeso = kept;
      configurationSaved_();
      door_.log().append(QStringLiteral("calibrazione: coefficienti non salvati, non inviati\r\n"));
    } else if (saved) {
      configurationSaved_();
      const QString factors = calibration::coefficientString(calibration_->kappa);
      // A board of model 3 or above takes the factors; an older one the configuration.
      door_.onBoard(tr("Coefficienti di calibrazione"), [factors](BoardSide& b) {
        if (b.state.boardModel >= 3) {
          b.state.calibrationFactors = factors;
          b.state.calibrationRequest = true;
        } else {
          b.state.reinitRequest = true;
        }
      });
    } else {
      c.kpeso = kept;
    }
    setServiceMode(0);
    door_.log().append(QStringLiteral("fine calibrazione\r\n"));
  });
}

void ServiceCommands::calibrationStart() {
  CalibrationModel& m = *calibration_;
  if (m.running) return;
  const auto w = calibration::sampleWeight(m.pesoCamp, configuration_.config().xmoltiply);
  if (!w) return;
  m.pesoCamp = w->shown;
  if (w->perLine < calibration::kMinWeight || w->perLine > calibration::kMaxWeight) {
    door_.ui().message(tr("Il peso campione per linea deve essere da %1 a %2 grammi")
                        .arg(calibration::kMinWeight).arg(calibration::kMaxWeight),
                    ModalUi::Icon::Warning);
    windows_.calibration->showModel();
    return;
  }
  const QByteArray payload = QByteArray::number(w->perLine).rightJustified(3, '0');
  // A second "Inizia" while the first is still on its way to the board (a double click)
  // finds the calibration's reader and is refused by the link: the board is asked once.
  // The dialog shows what the link has, so it never looks idle while the board reports.
  onLink(tr("Calibrazione"), [payload](BoardSide& b) {
    (void)b.link->StartLineCalibration(payload);  // a start the board did not take has beeped
  }, [this](char streaming) { showCalibration(streaming); });
}

void ServiceCommands::calibrationStop() {
  calibration_->running = false;
  windows_.calibration->showModel();
  // Stopped on the worker, after every start asked before it: a calibration still starting
  // when "Fine" or the close came is ended too, and the board hears ESC.
  onLink(tr("Fine calibrazione"), [](BoardSide& b) {
    (void)b.link->StopLineCalibration();  // none running: nothing to end, nothing to tell
  }, [this](char streaming) { showCalibration(streaming); });
}

void ServiceCommands::onLink(const QString& what, std::function<void(BoardSide&)> work, std::function<void(char)> shown) {
  auto streaming = std::make_shared<char>(0);
  door_.onBoard(what, [work = std::move(work), streaming](BoardSide& b) {
    if (!b.link) return;
    work(b);
    *streaming = b.link->streaming();
  }, [shown = std::move(shown), streaming] { shown(*streaming); });
}

void ServiceCommands::showCalibration(char streaming) {
  calibration_->running = streaming == 'P';
  windows_.calibration->showModel();
}

void ServiceCommands::setServiceMode(int mode) {
  door_.onBoard(tr("Servizio"), [mode](BoardSide& b) { b.state.serviceMode = mode; });
}

bool ServiceCommands::boardOnOrTell() {
  if (door_.snapshot().boardOn) return true;
  door_.ui().message(tr("La centralina è spenta, accenderla per favore!"), ModalUi::Icon::Error);
  return false;
}

void ServiceCommands::displayStep(BoardSide& b, int mode) {
  cSelvik* link = b.link.get();
  if (!link) return;
  const int m = b.configuration.config().xmoltiply;
  // What a step shows is handed to the window's thread.
  const auto show = [this](std::function<void()> f) { door_.toWindow(std::move(f)); };
  switch (mode) {
    case 1: {  // cells
      if (!link->QueryFour("Q", cSelvik::kMediumTimeout)) return;
      const rcTestCelle cells = link->GetCells();
      show([this, cells, m] {
        for (int i = 0; i < 4; ++i) windows_.cells->Cella[i]->setText(machinetests::scaledWeight(cells.values[i], m));
      });
      return;
    }
    case 2: {  // memorised net
      std::array<rcTestMemorizzato, 4> lines;
      for (int l = 0; l < 4; ++l) lines[l] = link->GetMemorised(l + 1);
      show([this, lines, m] {
        for (int l = 0; l < 4; ++l) {
          TTestMem& w = *windows_.memorised;
          w.Ntazza[l]->setText(lines[l].cup);
          if (lines[l].tare != QLatin1String("   0")) w.Tara[l]->setText(machinetests::scaledWeight(lines[l].tare, m));
          w.Netto[l]->setText(machinetests::scaledWeight(lines[l].net, m));
        }
      });
      return;
    }
    case 3: {  // line calibration: every pass that came
      QList<rcCalibrazioneLinee> passes;
      while (const auto p = link->NextCalibration()) passes << *p;
      if (passes.isEmpty()) return;
      show([this, passes, m] {
        for (const rcCalibrazioneLinee& p : passes) calibration::apply(*calibration_, p, m);
        windows_.calibration->showModel();
      });
      return;
    }
    case 4: {  // encoder
      const rcTestEncoder e = link->GetEncoder();
      show([this, e] {
        TTestEncoder& w = *windows_.encoder;
        w.NGiro->setText(e.turns);
        w.Valore->setText(e.value);
        for (int i = 0; i < 5; ++i) w.Errore[i]->setText(e.errors[i]);
      });
      return;
    }
    case 6: {  // oscilloscope: one trace per tick; more wait in the reader's queue
      // Only once the window has drawn the last one: a window slower than the board's
      // traces lets them wait in the reader's bounded queue, not pile up in its own events
      // ahead of everything else it has to do.
      if (traceOnItsWay_) return;
      auto trace = link->NextTrace();
      if (!trace) return;
      traceOnItsWay_ = true;
      show([this, t = std::move(*trace)] {
        traceOnItsWay_ = false;
        oscilloscopeTrace(t);
      });
      return;
    }
    case 5: {  // empty cups: every record that came
      QList<rcCOntrolloTazzeVuote> cups;
      while (const auto c = link->NextEmptyCup()) cups << *c;
      if (cups.isEmpty()) return;
      show([this, cups, m] {
        if (!emptyCupsRunning_) return;
        for (const rcCOntrolloTazzeVuote& c : cups) {
          const auto line = text::strictInt(c.line);
          if (!line || *line < 1 || *line > 4) continue;
          windows_.emptyCups->NTazza[*line - 1]->setText(c.cup);
          windows_.emptyCups->Valore[*line - 1]->setText(machinetests::emptyCupValue(c.value, m));
        }
      });
      return;
    }
    default: return;
  }
}

void ServiceCommands::ControlloCELLE1Click() {
  door_.guarded([this] {
    if (!windows_.cells || !boardOnOrTell()) return;
    setServiceMode(1);
    door_.ui().exec(*windows_.cells);
    setServiceMode(0);
  });
}

void ServiceCommands::Memorizzato1Click() {
  door_.guarded([this] {
    if (!windows_.memorised || !boardOnOrTell()) return;
    TTestMem& w = *windows_.memorised;
    for (QLineEdit* t : w.Tara) t->setText(QStringLiteral("0000"));
    auto tares = std::make_shared<std::optional<rcTestCelle>>();
    auto started = std::make_shared<bool>(false);
    const int m = configuration_.config().xmoltiply;
    door_.onBoard(tr("Test netto memorizzato"), [tares, started](BoardSide& b) {
      b.state.serviceMode = 2;
      if (!b.link) return;
      if (b.link->QueryFour("R", cSelvik::kMediumTimeout)) *tares = b.link->GetCells();
      *started = b.link->StartMemorisedTest(cSelvik::kMediumTimeout).ok();
    }, [this, tares, started, m] {
      TTestMem& w = *windows_.memorised;
      if (*tares)
        for (int i = 0; i < 4; ++i) w.Tara[i]->setText(machinetests::tareWeight((*tares)->values[i], m));
      if (*started) door_.ui().exec(w);
      auto stopped = std::make_shared<bool>(false);
      door_.onBoard(tr("Fine test"), [stopped](BoardSide& b) {
        if (b.link) *stopped = b.link->StopMemorisedTest().ok();
        b.state.serviceMode = 0;
      }, [this, stopped] {
        if (!*stopped) {
          door_.ui().beep();
          door_.ui().message(tr("Termine Memorizzato non accettato!"), ModalUi::Icon::Error);
        }
      });
    });
  });
}

void ServiceCommands::Encoder1Click() {
  door_.guarded([this] {
    if (!windows_.encoder || !boardOnOrTell()) return;
    auto started = std::make_shared<bool>(false);
    door_.onBoard(tr("Test encoder"), [started](BoardSide& b) {
      *started = b.link && b.link->StartEncoderTest(cSelvik::kShortTimeout).ok();
      b.state.serviceMode = *started ? 4 : 0;
    }, [this, started] {
      if (!*started) return;  // the link beeped
      TTestEncoder& w = *windows_.encoder;
      w.NGiro->clear();
      w.Valore->clear();
      for (QLineEdit* e : w.Errore) e->clear();
      door_.ui().exec(w);
      door_.onBoard(tr("Fine test"), [this](BoardSide& b) {
        if (!b.link || !b.link->StopEncoderTest()) door_.ui().beep();
        b.state.serviceMode = 0;
      });
    });
  });
}

void ServiceCommands::TestMagneti1Click() {
  door_.guarded([this] {
    if (!windows_.magnets) return;
    door_.log().append(QStringLiteral("iniz test magneti\r\n"));
    if (!machineEmpty()) return;
    if (!boardOnOrTell()) return;
    magnetGroup_ = 0;
    windows_.magnets->onStart = [this](int group, int exit) {
      const QList<QByteArray> commands = machinetests::magnetCommands(magnetGroup_, group, exit);
      door_.onBoard(tr("Test magneti"), [commands](BoardSide& b) {
        for (const QByteArray& c : commands)
          if (b.link) (void)b.link->SendCommand(c.left(1), c.mid(1));  // one not taken has beeped
      });
    };
    door_.ui().exec(*windows_.magnets);
    // Every magnet off: tried again when the board did not take it, and told when it
    // never did, so no magnet stays energised unseen.
    door_.onBoard(tr("Fine test magneti"), [this](BoardSide& b) {
      bool off = false;
      for (int attempt = 0; attempt < 3 && !off && b.link; ++attempt) off = b.link->SendCommand("U", "000").ok();
      if (!off) {
        door_.log().append(QStringLiteral("test magneti: U000 non accettato\r\n"));
        door_.ui().message(tr("La centralina non ha spento i magneti (U000): spegnere la macchina"), ModalUi::Icon::Error);
      }
    });
    door_.log().append(QStringLiteral("fine test magneti\r\n"));
  });
}

void ServiceCommands::ControlloTazze1Click() {
  door_.guarded([this] {
    if (!windows_.emptyCups) return;
    door_.log().append(QStringLiteral("iniz controllo tazze\r\n"));
    if (!machineEmpty()) return;
    if (!boardOnOrTell()) return;
    TTestTazzeVuote& w = *windows_.emptyCups;
    const int m = configuration_.config().xmoltiply;
    setServiceMode(5);
    emptyCupsRunning_ = false;
    emptyCupsStarting_ = false;
    w.UpDown1->setValue(10);
    w.LimiteGr->setText(machinetests::emptyCupLimitShown(10, m));
    w.onLimit = [&w, m](int position) { w.LimiteGr->setText(machinetests::emptyCupLimitShown(position, m)); };
    w.onStart = [this, &w, m] {
      // "Inizio" again while the board has not yet taken the last one (a double click) asks
      // nothing more: that start is what the click wanted.
      if (emptyCupsStarting_) return;
      emptyCupsStarting_ = true;
      emptyCupsRunning_ = false;
      const QByteArray limit = machinetests::emptyCupLimitSent(w.LimiteGr->text(), m);
      onLink(tr("Controllo tazze"), [limit](BoardSide& b) {
        // The report restarts with the limit shown now: a test the link still runs ends first.
        if (b.link->streaming() == 'N') (void)b.link->StopEmptyCupTest();
        b.env.clock.waitUs(172800);
        (void)b.link->StartEmptyCupTest(limit);  // a start the board did not take has beeped
      }, [this](char streaming) {
        emptyCupsStarting_ = false;
        emptyCupsRunning_ = streaming == 'N';
      });
    };
    door_.ui().exec(w);
    emptyCupsRunning_ = false;
    // After every start asked from the window: one still starting at the close ends too.
    door_.onBoard(tr("Fine controllo tazze"), [](BoardSide& b) {
      if (b.link) (void)b.link->StopEmptyCupTest();  // a test already ended is no obstacle
      b.state.serviceMode = 0;
    }, [this] { emptyCupsRunning_ = false; });
    door_.log().append(QStringLiteral("fine controllo tazze\r\n"));
  });
}

void ServiceCommands::Oscilloscopio1Click() {
  door_.guarded([this] {
    TTestOscilloscopio* w = windows_.oscilloscope;
    if (!w) return;
    if (door_.ui().message(tr("Attenzione! nel quadro che segue è possibile alterare il funzionamento della macchina, "
                           "si vuole proseguire?"),
                        ModalUi::Icon::Information, ModalUi::Buttons::YesNo) != ModalUi::Answer::Yes)
      return;
    if (!boardOnOrTell()) return;
    OscilloscopeModel& m = *oscilloscope_;
    MachineConfig& c = configuration_.config();
    for (;;) {
      for (int i = 0; i < 4; ++i) {
        w->Inizio[i]->setText(text::fixedRight(c.inenc[i], 3));
        w->Fine[i]->setText(text::fixedRight(c.fienc[i], 3));
      }
      const int phase = std::clamp(c.zeroencoder, 0, 99);
      m.openingPhase = phase;
      m.phase = phase;
      {
        const QSignalBlocker quiet(w->UpDown3);
        w->UpDown3->setValue(phase);
      }
      w->Fase->setText(text::fixedRight(phase, 3));
      m.windowStart = c.inenc[0];
      m.windowEnd = c.fienc[0];
      m.capturing = false;
      // The hit counts survive the window; they follow the machine's number of cups.
      m.hits.resize(static_cast<size_t>(std::max(c.numtazze, 0)));
      setServiceMode(6);
      w->clearChart();
      w->FormShow();
      bool update = door_.ui().exec(*w) == QDialog::Accepted;
      oscilloscopeStop(false);  // a capture running or still starting ends with the window
      if (update) {
        // "Aggiorna" stores the zero phase only: the reading windows typed here are for
        // looking at the trace, the installation keeps the machine's.
        const int phaseKept = c.zeroencoder;
        c.zeroencoder = m.phase;
        if (const Status stored = configuration_.SaveKeys({QStringLiteral("zeroencoder")}); !stored) {
          // Told here: the board keeps the phase the station keeps.
          door_.ui().message(stored.error(), ModalUi::Icon::Error);
          c.zeroencoder = phaseKept;
          update = false;
          door_.log().append(QStringLiteral("oscilloscopio: fase non salvata, non inviata\r\n"));
        }
        configurationSaved_();
      }
      // The board hears the new phase and windows, then calibrates the empty machine again.
      door_.onBoard(tr("Fine oscilloscopio"), [update](BoardSide& b) {
        b.state.serviceMode = 0;
        if (update) {
          b.state.reinitRequest = true;
          b.state.resetRequested = true;
        }
      });
      if (!update) break;
    }
    w->UpdateClick = {};
  });
}

void ServiceCommands::oscilloscopeCapture() {
  OscilloscopeModel& m = *oscilloscope_;
  TTestOscilloscopio& w = *windows_.oscilloscope;
  // A click while the last start or stop is still on its way to the board (a double click)
  // asks nothing more: a double click on "Ferma" does not start a new capture.
  if (oscilloscopeAsked_) return;
  if (m.capturing) {
    oscilloscopeStop(true);
    return;
  }
  w.clearChart();
  const auto line = oscilloscope::lineOf(w.Linea->text());
  const auto threshold = oscilloscope::thresholdOf(w.Limite->text());
  if (!line || !threshold) {
    door_.ui().message(tr("La linea va da 1 a 4 e la soglia da %1 a %2")
                        .arg(oscilloscope::kMinThreshold)
                        .arg(oscilloscope::kMaxThreshold),
                    ModalUi::Icon::Error);
    return;
  }
  m.captureLine = *line;
  m.windowStart = oscilloscope::borderOf(w.Inizio[*line - 1]->text());
  m.windowEnd = oscilloscope::borderOf(w.Fine[*line - 1]->text());
  const QByteArray payload = oscilloscope::startPayload(*line, *threshold);
  oscilloscopeAsked_ = true;
  onLink(tr("Oscilloscopio"), [payload](BoardSide& b) {
    (void)b.link->StartTrace(payload);  // a start not taken has beeped
  }, [this](char streaming) {
    oscilloscopeAsked_ = false;
    showCapturing(streaming);
  });
}

void ServiceCommands::oscilloscopeStop(bool tell) {
  oscilloscope_->capturing = false;
  windows_.oscilloscope->showCapturing();
  if (tell) oscilloscopeAsked_ = true;
  onLink(tr("Fine oscilloscopio"), [this, tell](BoardSide& b) {
    // The window's close ends what the link runs, a capture still starting when it came
    // included (the start was done before this); with nothing running it sends nothing.
    if (!tell && b.link->streaming() != 'O') return;
    if (!b.link->StopTrace() && tell) door_.ui().message(tr("Fine funzione oscilloscopio... non eseguita!"), ModalUi::Icon::Information);
  }, [this, tell](char streaming) {
    if (tell) oscilloscopeAsked_ = false;
    showCapturing(streaming);
  });
}

void ServiceCommands::showCapturing(char streaming) {
  oscilloscope_->capturing = streaming == 'O';
  windows_.oscilloscope->showCapturing();
}

void ServiceCommands::oscilloscopeTrace(const rcTracciaGrafica& trace) {
  OscilloscopeModel& m = *oscilloscope_;
  TTestOscilloscopio* w = windows_.oscilloscope;
  if (!m.capturing || !w) return;  // a trace that came after the stop
  if (m.save) {
    if (const auto error = oscilloscope::appendTrace(workDir_, m.captureLine, trace)) {
      // Told once: the box is not shown again for every trace of the capture.
      m.save = false;
      w->showSave();
      const QString file = oscilloscope::fileName(m.captureLine);
      door_.log().append(QStringLiteral("oscilloscopio: %1 non scritto (%2)\r\n").arg(file, *error));
      door_.ui().message(tr("Impossibile scrivere le tracce su %1: %2. Il salvataggio su file è stato tolto.")
                          .arg(file, *error),
                      ModalUi::Icon::Warning);
    }
  }
  oscilloscope::take(m, trace);
  w->showTrace(trace, configuration_.config().numtazze);
}

void ServiceCommands::ResetCentralina1Click() {
  door_.guarded([this] {
    if (!machineEmpty()) return;
    door_.log().append(QStringLiteral("Reset da operatore\r\n"));
    // As after start-up: the board is heard again, configured, then reset.
    door_.onBoard(tr("Reset centralina"), [](BoardSide& b) {
      b.state.boardOn = false;
      b.state.currentProgram = 9999;
      b.state.reinitRequest = true;
      b.state.resetRequested = true;
    });
  });
}

void ServiceCommands::TabellaTara1Click() {
  door_.guarded([this] {
    if (!windows_.tareTable) return;
    int cups = configuration_.config().numtazze;
    if (cups > machinetests::kMaxCups) {
      door_.ui().message(tr("La tabella tara mostra al più %1 tazze: numtazze è %2").arg(machinetests::kMaxCups).arg(cups),
                      ModalUi::Icon::Warning);
      cups = machinetests::kMaxCups;
    }
    cups = std::max(cups, 1);
    Ttabtara& w = *windows_.tareTable;
    w.prepare(cups);
    const QByteArray request = machinetests::tareTableRequest(cups);
    const auto read = [this, request, cups](bool service, std::function<void(bool)> done) {
      auto table = std::make_shared<std::optional<rcTestTaraTazza>>();
      door_.onBoard(tr("Lettura tabella tara"), [request, cups, table, service](BoardSide& b) {
        if (service) b.state.serviceMode = RunState::kBusy;
        if (b.link) {
          if (Status read = b.link->RequestTareTable(request, cups * cSelvik::kTarePerCup); read) {
            *table = b.link->GetTareTable();
          } else {
            b.env.log.append(QStringLiteral("tabella tara: %1\r\n").arg(read.failure().logLine()));
            b.env.ui.message(QCoreApplication::translate("cSelvik", "Il comando R non ha ricevuto una risposta corretta"),
                             ModalUi::Icon::Error);
          }
        }
        if (service) b.state.serviceMode = 0;
      }, [this, table, cups, done] {
        if (*table) {
          const rcTestTaraTazza t = **table;
          windows_.tareTable->fill([&t](int line, int cup) {
            return t.tare[(line - 1) * rcTestTaraTazza::kCupsPerLine + cup - 1];
          }, cups);
        }
        done(table->has_value());
      });
    };
    w.onRefresh = [read] { read(false, [](bool) {}); };
    // Only the first read, which puts the cycle in its busy mode, shows the transfer window.
    if (windows_.transfer) windows_.transfer->show();
    read(true, [this](bool ok) {
      if (windows_.transfer) windows_.transfer->hide();
      if (ok) door_.ui().exec(*windows_.tareTable);
    });
  });
}
