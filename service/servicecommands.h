#pragma once

#include <QDir>
#include <atomic>
#include <functional>
#include <memory>

class BoardDoor;
class BoardSide;
class Configuration;
class TCalibrazione_Linee;
class TTestCelle;
class TTestMem;
class TTestEncoder;
class TTestMagneti;
class TTestTazzeVuote;
class TTestOscilloscopio;
class Ttabtara;
class TrasfView;
struct CalibrationModel;
struct OscilloscopeModel;
struct rcTracciaGrafica;

// The technician's commands of "Servizio", "Assistenza": the line calibration, the machine
// tests, the tare table, the oscilloscope and the board's reset. Each runs its window on
// the window's thread and hands what talks to the board to the board's worker through the
// door; while a test runs, the main cycle's display step (`displayStep`, on the worker)
// reads the board's stream and shows it in the test's window.
class ServiceCommands {
 public:
  struct Windows {
    TCalibrazione_Linee* calibration = nullptr;
    TTestCelle* cells = nullptr;
    TTestMem* memorised = nullptr;
    TTestEncoder* encoder = nullptr;
    TTestMagneti* magnets = nullptr;
    TTestTazzeVuote* emptyCups = nullptr;
    Ttabtara* tareTable = nullptr;
    TrasfView* transfer = nullptr;
    TTestOscilloscopio* oscilloscope = nullptr;
  };
  // `configurationSaved` hands the configuration the station holds, just stored, to the
  // board's side; nothing is read again from the store, so what holds for this run only
  // (the totals refresh set in the program parameters) stays.
  ServiceCommands(BoardDoor& door, Configuration& configuration, QDir workDir, const Windows& windows,
                  std::function<void()> configurationSaved);
  ~ServiceCommands();
  ServiceCommands(const ServiceCommands&) = delete;
  ServiceCommands& operator=(const ServiceCommands&) = delete;

  void Calibrazione1Click();
  void ControlloCELLE1Click();
  void Memorizzato1Click();
  void Encoder1Click();
  void TestMagneti1Click();
  void ControlloTazze1Click();
  void TabellaTara1Click();
  void Oscilloscopio1Click();
  void ResetCentralina1Click();

  // The display step of the service test in `mode`, on the board's worker, every tick.
  void displayStep(BoardSide& b, int mode);

  CalibrationModel& calibrationModel() { return *calibration_; }
  OscilloscopeModel& oscilloscopeModel() { return *oscilloscope_; }

 private:
  void calibrationStart();
  void calibrationStop();
  // Work on the board's link, on the worker; `shown` then takes, on the window's thread, the
  // letter of the test whose reader the link runs (0: none): a window shows what runs on the
  // line, not what it asked for. Work handed over later is done later, so a stop ends a
  // start asked before it, even one still under way when the stop was asked.
  void onLink(const QString& what, std::function<void(BoardSide&)> work, std::function<void(char)> shown);
  // The dialog's running state for the letter the link runs.
  void showCalibration(char streaming);
  void oscilloscopeCapture();
  // tell: "Ferma", whose stop the board did not take is shown; otherwise the window's close.
  void oscilloscopeStop(bool tell);
  void showCapturing(char streaming);  // as showCalibration
  void oscilloscopeTrace(const rcTracciaGrafica& trace);
  // Sets the service mode on the board's side (and waits for nothing).
  void setServiceMode(int mode);
  // The board is off: the operator is told, and the test does not start.
  bool boardOnOrTell();
  // The operator confirms the machine is empty.
  bool machineEmpty();

  BoardDoor& door_;
  Configuration& configuration_;
  const QDir workDir_;
  Windows windows_;
  std::function<void()> configurationSaved_;
  std::unique_ptr<CalibrationModel> calibration_;
  std::unique_ptr<OscilloscopeModel> oscilloscope_;
  bool emptyCupsRunning_ = false;
  bool emptyCupsStarting_ = false;  // a start handed to the worker and not done yet
  std::atomic<bool> traceOnItsWay_{false};  // a trace handed to the window and not drawn yet
  bool oscilloscopeAsked_ = false;  // a start or "Ferma" handed to the worker and not done yet
  int magnetGroup_ = 0;
};
