#include "link/cSelvik.h"

#include <QCoreApplication>
#include <QFile>

#include "base/clock.h"
#include "base/eventlog.h"
#include "base/modalui.h"
#include "base/text.h"

namespace {

QString latin1(const QByteArray& b) { return QString::fromLatin1(b); }

// The reply without its final CR; positions of the layouts count in this text.
QByteArray body(const QByteArray& reply) {
  return reply.endsWith('\r') ? reply.left(reply.size() - 1) : reply;
}

// A sentence of the link's, in the operator's language and in the station's own.
Words say(const char* source) { return Words::of("cSelvik", source); }

Failure linkFailure(cSelvik::FailureKind kind, const Words& text, QString cause = {}) {
  Failure f(text, std::move(cause));
  f.kind = kind;
  return f;
}

Failure interrupted() { return linkFailure(cSelvik::kInterrupted, say(QT_TRANSLATE_NOOP("cSelvik", "La stazione si chiude: scambio con la centralina interrotto"))); }

// The line as the log and the operator read it: without its CR, control characters shown.
QString shown(const QByteArray& line) { return text::visible(body(line)); }

// A field of the machine parameters line: the value right-aligned, blanks as '0'.
QByteArray paramField(int value, int width) {
  return text::fixedRight(value, width).replace(QLatin1Char(' '), QLatin1Char('0')).toLatin1();
}

}  // namespace

cSelvik::cSelvik(int portNumber, int baudRate, const QString& devicePath, Clock& clock, ModalUi& ui)
    : port_(std::make_unique<cPort>(portNumber, baudRate, devicePath)),
      clock_(clock),
      ui_(ui),
      tareTable_(std::make_unique<rcTestTaraTazza>()) {}

cSelvik::~cSelvik() {
  // The reader reads the port: it ends first.
  if (reader_) reader_->Terminate();
}

Status cSelvik::Open() {
  wanted_ = true;
  openFailureLogged_ = false;
  return openPort();
}

Status cSelvik::openPort() {
  Status opened = port_->Open();
  if (opened) {
    openFailureLogged_ = false;
    return opened;
  }
  // Told once until the port opens again; the polls keep trying.
  if (!openFailureLogged_)
    log(QStringLiteral("linea centralina: impossibile aprire COM%1 (%2)\r\n")
            .arg(port_->portNumber())
            .arg(opened.failure().logLine()));
  openFailureLogged_ = true;
  Failure f = opened.failure();
  f.kind = kLineClosed;
  return f;
}

Status cSelvik::Close() {
  wanted_ = false;
  // A test still streaming: its reader ends, and ESC stops the board's stream (written
  // without waiting for its echo: the station is closing).
  if (reader_) {
    reader_->Terminate();
    reader_.reset();
    readerLetter_ = 0;
    // The closing station does not wait for it: what the board makes of it is its own.
    (void)writeByte(kESC);
  }
  return port_->Close();
}

void cSelvik::log(const QString& message) {
  if (log_) log_->append(message);
}

void cSelvik::checkLine() {
  if (!port_->isOpen() || !port_->lost()) return;
  log(QStringLiteral("linea centralina persa (%1): chiusa, sara' riaperta\r\n").arg(port_->loss().logLine()));
  // The device is gone; the descriptor is released so the adapter can come back under
  // the same name. Its modem lines can no longer be dropped.
  port_->Release();
}

void cSelvik::reopenIfLost() {
  if (!wanted_ || port_->isOpen()) return;
  // No reader holds a closed port: it can follow its device to a new name.
  if (locate && !reader_) {
    if (const QString now = locate(); !now.isEmpty() && now != port_->devicePath())
      port_ = std::make_unique<cPort>(port_->portNumber(), port_->baudRate(), now);
  }
  if (openPort())
    log(QStringLiteral("linea centralina riaperta: COM%1 (%2)\r\n").arg(port_->portNumber()).arg(port_->devicePath()));
}

Status cSelvik::hasLayout(const QByteArray& request, const QByteArray& reply, bool (*valid)(const QByteArray&)) {
  if (valid(reply)) {
    badReplyLogged_ = false;
    return {};
  }
  // The first bad reply of a run is logged; the next good one ends the run.
  if (!badReplyLogged_)
    log(QStringLiteral("risposta non valida a %1: %2\r\n").arg(QString::fromLatin1(request), text::visible(reply)));
  badReplyLogged_ = true;
  return linkFailure(kBadReply, say(QT_TRANSLATE_NOOP("cSelvik", "La risposta della centralina a %1 non ha il formato atteso")).arg(QString::fromLatin1(request)),
                     text::visible(reply));
}

Failure cSelvik::lineClosed(const Status& write) const {
  QString cause;
  if (port_->lost()) cause = port_->loss().logLine();
  else if (!write) cause = write.failure().logLine();
  return linkFailure(kLineClosed, say(QT_TRANSLATE_NOOP("cSelvik", "La linea verso la centralina (COM%1) è chiusa")).arg(port_->portNumber()), cause);
}

qint64 cSelvik::deadline(int units) const { return clock_.monotonicUs() + Clock::unitsToUs(units); }

qint64 cSelvik::remaining(qint64 deadlineUs) const { return deadlineUs - clock_.monotonicUs(); }

Status cSelvik::writeByte(char c) { return port_->Write(QByteArray(1, c)); }

bool cSelvik::waitEcho(char expected, qint64 deadlineUs) {
  QByteArray byte;
  for (;;) {
    const qint64 left = remaining(deadlineUs);
    // A closing station abandons the exchange at once.
    if (left <= 0 || clock_.interrupted()) return false;
    if (!clock_.waitReadable(port_->handle(), left)) continue;
    // Bytes that differ from the character sent are noise and are dropped.
    if (port_->Read(byte, 1) && byte.at(0) == expected) return true;
    // A line hung up under the wait brings no echo: the send tells the loss at once.
    if (port_->lost()) return false;
  }
}

bool cSelvik::waitWholeLine(const QByteArray& line, qint64 deadlineUs) {
  QByteArray buffer, chunk;
  for (;;) {
    const qint64 left = remaining(deadlineUs);
    // A closing station abandons the exchange at once.
    if (left <= 0 || clock_.interrupted()) return false;
    if (!clock_.waitReadable(port_->handle(), left)) continue;
    if (port_->Read(chunk, static_cast<int>(line.size()) + 5)) buffer += chunk;
    if (port_->lost()) return false;
    // A stream the line starts may follow its echo in the same read: it is kept for the
    // reader the line starts.
    if (buffer.startsWith(line)) {
      leftover_ = buffer.mid(line.size());
      return true;
    }
  }
}

std::optional<Failure> cSelvik::readerOwnsLine(const QByteArray& line) const {
  // While a test streams, the line is its reader's: only the stop's ESC goes out, and no
  // exchange reads what the reader is reading.
  if (!readerLetter_ || stopping_) return std::nullopt;
  return linkFailure(kLineBusy, say(QT_TRANSLATE_NOOP("cSelvik", "Un test di servizio occupa la linea: %1 non inviato")).arg(shown(line)));
}

Status cSelvik::SendLine(const QByteArray& line, Echo echo) {
  if (auto busy = readerOwnsLine(line)) return *busy;
  leftover_.clear();
  const qsizetype n = line.size();
  for (int attempt = 1; attempt <= kAttempts; ++attempt) {
    if (clock_.interrupted()) return interrupted();
    // A late reply or noise left on the line would be taken for this command's echo or
    // reply; it goes before the command does.
    port_->purge();
    qsizetype failedAt = -1;
    for (qsizetype i = 0; i < n; ++i) {
      const char c = line.at(i);
      // A character that cannot be written (port closed, device gone) fails the send: the
      // board never got the line, whatever later characters do.
      if (Status written = writeByte(c); !written) {
        const Failure closed = lineClosed(written);
        checkLine();
        return closed;
      }
      if (echo == Echo::PerCharacter) {
        if (c == kCR) continue;
        if (!waitEcho(c, deadline(kEchoWait))) {
          failedAt = i;
          break;
        }
      } else if (c == kCR) {
        if (!waitWholeLine(line, deadline(kEchoWait))) failedAt = i;
      }
    }
    if (port_->lost()) {
      const Failure closed = lineClosed();
      checkLine();
      return closed;
    }
    if (!port_->isOpen()) return lineClosed();
    if (failedAt < 0) return {};
    if (clock_.interrupted()) return interrupted();  // abandoned, not a missing last echo
    // The CR ends the partial line at the board (whatever the write gives: the next
    // attempt or the failure tells). A missing echo of the last character (or of the CR)
    // needs no new attempt: that CR completes the line.
    (void)writeByte(kCR);
    if (failedAt >= n - 2) return {};
  }
  return linkFailure(kNotTaken, say(QT_TRANSLATE_NOOP("cSelvik", "La centralina non ha ripetuto %1 (%2 tentativi)")).arg(shown(line)).arg(kAttempts));
}

Result<QByteArray> cSelvik::CollectReply(int timeoutUnits, const QByteArray& marker) {
  if (readerLetter_) return busyLine();
  const qint64 end = deadline(timeoutUnits);
  QByteArray buffer, chunk;
  for (;;) {
    const qint64 left = remaining(end);
    if (clock_.interrupted()) return interrupted();
    if (left <= 0)
      return linkFailure(kNoReply, say(QT_TRANSLATE_NOOP("cSelvik", "Nessuna risposta dalla centralina")),
                         buffer.isEmpty() ? QString() : say(QT_TRANSLATE_NOOP("cSelvik", "arrivato solo %1")).arg(text::visible(buffer)).logged);
    if (!clock_.waitReadable(port_->handle(), left)) continue;
    if (port_->Read(chunk, cPort::kMaxBlock)) buffer += chunk;
    if (port_->lost()) {
      const Failure closed = lineClosed();
      checkLine();
      return closed;
    }
    if (!port_->isOpen()) return lineClosed();
    // A board may echo the command's CR before its reply; a reply is never empty.
    while (buffer.startsWith('\r')) buffer.remove(0, 1);
    // The reply ends at its CR (the first one after the marker, when there is one);
    // bytes after it are noise, dropped before the next command.
    qsizetype from = 0;
    if (!marker.isEmpty()) {
      const qsizetype m = buffer.indexOf(marker);
      if (m < 0) continue;
      from = m;
    }
    const qsizetype cr = buffer.indexOf('\r', from);
    if (cr >= 0) {
      leftover_ = buffer.mid(cr + 1);
      return buffer.left(cr + 1);
    }
  }
}

Result<QByteArray> cSelvik::request(const QByteArray& line, int timeoutUnits, bool beepOnSendFailure) {
  if (Status sent = SendLine(line, Echo::PerCharacter); !sent) {
    if (beepOnSendFailure) ui_.beep();
    return sent.failure();
  }
  clock_.waitUnits(kReplyPause);
  auto reply = CollectReply(timeoutUnits);
  if (!reply.ok()) ui_.beep();
  return reply;
}

Status cSelvik::RequestStatus(int timeoutUnits) {
  reopenIfLost();
  if (!port_->isOpen()) return lineClosed();
  const QByteArray line = QByteArray(qualityAlarm ? "A1" : "A0") + kCR;
  if (Status sent = SendLine(line, Echo::PerCharacter); !sent) {
    // The ESC only clears the board's line; the status request's failure is what counts.
    (void)SendLine(QByteArray(1, kESC), Echo::PerCharacter);
    return sent;
  }
  clock_.waitUnits(kReplyPause);
  const auto reply = CollectReply(timeoutUnits);
  if (!reply.ok()) return reply.failure();
  if (Status layout = hasLayout(line.left(2), *reply, validStatus); !layout) return layout;
  status_ = parseStatus(*reply);
  return {};
}

bool cSelvik::validStatus(const QByteArray& reply) {
  const QByteArray b = body(reply);
  if (b.size() < 14 || b.at(0) < '0' || b.at(0) > '5') return false;
  // Every field the station acts on has its digits: a state without its program, cadence
  // and cup (a reply mangled on the line) ends no lot and changes no program.
  const auto digits = [&b](int from, int count) {
    for (int i = from; i < from + count; ++i)
      if (b.at(i) < '0' || b.at(i) > '9') return false;
    return true;
  };
  return digits(1, 2) && digits(3, 3) && digits(7, 3);
}

bool cSelvik::validTotals(const QByteArray& reply) {
  const QByteArray b = body(reply);
  if (b.size() < 120) return false;
  for (int k = 0; k < 15; ++k) {
    const QByteArray field = b.mid(8 * k, 8);
    qsizetype i = 0;
    while (i < field.size() && field.at(i) == ' ') ++i;
    if (i == field.size()) return false;
    for (; i < field.size(); ++i)
      if (field.at(i) < '0' || field.at(i) > '9') return false;
  }
  return true;
}

bool cSelvik::validModel(const QByteArray& reply) {
  if (reply.isEmpty() || static_cast<unsigned char>(reply.at(0)) <= '0') return true;
  const QByteArray b = body(reply);
  return b.size() < 2 || (b.at(1) >= '0' && b.at(1) <= '9');
}

rcStateMachine cSelvik::parseStatus(const QByteArray& reply) {
  const QByteArray b = body(reply);
  rcStateMachine s;
  s.state = latin1(b.mid(0, 1));
  s.program = latin1(b.mid(1, 2));
  s.cadence = latin1(b.mid(3, 3));
  s.cup = latin1(b.mid(7, 3));
  s.wrongCups = latin1(b.mid(10, 4));
  const bool longForm = b.size() >= 15 && static_cast<unsigned char>(b.at(14)) > 13;
  for (int i = 0; i < 5; ++i) s.fc[i] = longForm ? latin1(b.mid(14 + 3 * i, 3)) : QString();
  return s;
}

rcRichiestaTotali cSelvik::parseTotals(const QByteArray& reply) {
  const QByteArray b = body(reply);
  rcRichiestaTotali t;
  for (int k = 0; k < 15; ++k) t.classValue[k] = latin1(b.mid(8 * k, 8));
  return t;
}

rcTestCelle cSelvik::parseFour(const QByteArray& reply) {
  rcTestCelle c;
  for (int i = 0; i < 4; ++i) c.values[i] = latin1(reply.mid(1 + 4 * i, 4));
  // A value that runs into the final CR keeps only its characters before it.
  for (int i = 0; i < 4; ++i) {
    const int cr = c.values[i].indexOf(QLatin1Char('\r'));
    if (cr >= 0) c.values[i].truncate(cr);
  }
  return c;
}

void cSelvik::parseTareTable(const QByteArray& reply, const QByteArray& payload, rcTestTaraTazza& table) {
  const QByteArray b = body(reply);
  const qsizetype r = b.indexOf('R');
  table.firstCup = latin1(payload.left(3));
  const int first = payload.left(3).toInt();
  const int count = payload.mid(3, 3).toInt();
  if (r < 0) return;
  for (int k = 0; k < count; ++k) {
    const int cup = first + k;
    if (cup < 1 || cup > rcTestTaraTazza::kCupsPerLine) continue;
    for (int l = 1; l <= 4; ++l) {
      const qsizetype at = r + 7 + 16 * k + 4 * (l - 1);
      table.tare[(l - 1) * rcTestTaraTazza::kCupsPerLine + cup - 1] = latin1(b.mid(at, 4));
    }
  }
}

Status cSelvik::QueryFour(const QByteArray& request, int timeoutUnits) {
  if (auto busy = readerOwnsLine(request)) return *busy;
  port_->purge();
  if (Status written = port_->Write(request + kCR); !written) {
    const Failure closed = lineClosed(written);
    checkLine();
    ui_.beep();
    return closed;
  }
  const auto reply = CollectReply(timeoutUnits, request);
  if (!reply.ok()) {
    ui_.beep();
    return reply.failure();
  }
  cells_ = parseFour(*reply);
  return {};
}

Status cSelvik::RequestTareTable(const QByteArray& payload, int timeoutUnits) {
  const QByteArray line = QByteArray("R") + payload + kCR;
  if (auto busy = readerOwnsLine(line)) return *busy;
  port_->purge();
  if (Status written = port_->Write(line); !written) {
    const Failure closed = lineClosed(written);
    checkLine();
    ui_.beep();
    return closed;
  }
  const auto reply = CollectReply(timeoutUnits, QByteArray("R"));
  if (!reply.ok()) {
    ui_.beep();
    return reply.failure();
  }
  parseTareTable(*reply, payload, *tareTable_);
  return {};
}

Status cSelvik::requestTotals(char letter, const QByteArray& code, int timeoutUnits, rcRichiestaTotali& into) {
  const QByteArray line = QByteArray(1, letter) + code;
  const auto reply = request(line + kCR, timeoutUnits, true);
  if (!reply.ok()) return reply.failure();
  if (Status layout = hasLayout(line, *reply, validTotals); !layout) return layout;
  into = parseTotals(*reply);
  return {};
}

Status cSelvik::RequestTotals(const QByteArray& code, int timeoutUnits) {
  return requestTotals('V', code, timeoutUnits, totals_);
}

Status cSelvik::RequestMemorisedTotals(const QByteArray& code, int timeoutUnits) {
  return requestTotals('v', code, timeoutUnits, memorisedTotals_);
}

Status cSelvik::RequestIdentity(int timeoutUnits) {
  const auto reply = request(QByteArray(">0") + kCR, timeoutUnits, false);
  if (!reply.ok()) return reply.failure();
  identityReply_ = *reply;
  return {};
}

QString cSelvik::GetIdentity() const {
  if (identityReply_.isEmpty()) return {};
  return latin1(identityReply_.left(identityReply_.size() - 1));
}

Status cSelvik::RequestModel(int timeoutUnits) {
  const auto reply = request(QByteArray(">1") + kCR, timeoutUnits, false);
  if (!reply.ok()) return reply.failure();
  if (Status layout = hasLayout(">1", *reply, validModel); !layout) return layout;
  modelReply_ = *reply;
  return {};
}

int cSelvik::GetModel() const { return modelFromReply(modelReply_); }

int cSelvik::modelFromReply(const QByteArray& reply) {
  if (reply.isEmpty() || static_cast<unsigned char>(reply.at(0)) <= '0') return 0;
  // The second character counts only before the final CR: a reply of one character and CR
  // has none, as validModel takes it, and is model 1, never a number made of the CR.
  const QByteArray b = body(reply);
  const char second = b.size() > 1 ? b.at(1) : '0';
  return (second - '0') + 1;
}

Status cSelvik::ReadEncoderDirection(int timeoutUnits) {
  const auto reply = request(QByteArray("-2") + kCR, timeoutUnits, true);
  if (!reply.ok()) return reply.failure();
  const QByteArray b = body(*reply);
  encoderDirection_ = (!b.isEmpty() && b.back() == '0') ? 0 : 1;
  return {};
}

Status cSelvik::SetEncoderDirection(bool clockwise, int timeoutUnits) {
  const auto reply = request(QByteArray(clockwise ? "-1" : "-0") + kCR, timeoutUnits, true);
  if (!reply.ok()) return reply.failure();
  const QByteArray b = body(*reply);
  encoderDirection_ = (!b.isEmpty() && b.back() == '0') ? 0 : 1;
  return {};
}

Status cSelvik::SendCommand(const QByteArray& letter, const QByteArray& payload) {
  Status sent = SendLine(letter + payload + kCR, Echo::PerCharacter);
  if (!sent) ui_.beep();
  return sent;
}

QByteArray cSelvik::machineParametersLine(int delayTara, int distanzaFc, int pointGest, int ritfc) {
  // A value outside its field is replaced as the board expects; a negative value, which
  // would put a '-' among the digits, counts as out of range too.
  const QByteArray delay = (delayTara >= 256 || delayTara < 0) ? QByteArray("000") : paramField(delayTara, 3);
  const QByteArray distance = (distanzaFc >= 999 || distanzaFc < 0) ? QByteArray("000") : paramField(distanzaFc, 3);
  const QByteArray point = (pointGest < 85 || pointGest > 94) ? QByteArray("93") : paramField(pointGest, 2);
  const QByteArray delayFc = ritfc > 99 ? QByteArray("99") : ritfc < 0 ? QByteArray("00") : paramField(ritfc, 2);
  return QByteArray("-3") + delay + distance + point + delayFc + kCR;
}

Status cSelvik::SendMachineParameters(int delayTara, int distanzaFc, int pointGest, int ritfc) {
  Status sent = SendLine(machineParametersLine(delayTara, distanzaFc, pointGest, ritfc), Echo::WholeLine);
  if (!sent) {
    ui_.beep();
    return sent;
  }
  clock_.waitUnits(kReplyPause);
  return sent;
}

Status cSelvik::SendMagnetOption(int flag) {
  Status sent = SendLine(QByteArray(flag == 1 ? "-41" : "-40") + kCR, Echo::WholeLine);
  if (!sent) {
    ui_.beep();
    return sent;
  }
  clock_.waitUnits(kReplyPause);
  return sent;
}

Status cSelvik::SendCalibrationFactors(const QString& factors) {
  QString t = factors;
  t.replace(QLatin1Char(' '), QLatin1Char('0'));
  Status sent = SendLine(QByteArray("(") + t.toLatin1() + kCR, Echo::PerCharacter);
  if (!sent) ui_.beep();
  return sent;
}

QString cSelvik::modelSuffix(int model) {
  switch (model) {
    case 0: return QStringLiteral(" : Pilto");
    case 1: return QStringLiteral(" : Piltomod");
    case 2: return QStringLiteral(" : Dravo");
    case 3: return QStringLiteral(" : Dravo-1");
    default: return {};
  }
}

QString cSelvik::stateText(QChar state) {
  static const char* const kTexts[] = {
      QT_TRANSLATE_NOOP("cSelvik", "0 - Accesa    "),       QT_TRANSLATE_NOOP("cSelvik", "1 - Stand By"),
      QT_TRANSLATE_NOOP("cSelvik", "2 - Attesa Encoder"),   QT_TRANSLATE_NOOP("cSelvik", "3 - Tara iniziale"),
      QT_TRANSLATE_NOOP("cSelvik", "4 - Lavorazione"),      QT_TRANSLATE_NOOP("cSelvik", "5 - Fine partita")};
  const int digit = state.unicode() - '0';
  return digit >= 0 && digit <= 5 ? QCoreApplication::translate("cSelvik", kTexts[digit]) : QString();
}

Status cSelvik::startReader(char letter, std::unique_ptr<StreamReader> reader, Status accepted) {
  if (!accepted) {
    ui_.beep();
    // The board may stream already: ESC stops it. The start's own failure is what counts.
    (void)SendLine(QByteArray(1, kESC), Echo::PerCharacter);
    return accepted;
  }
  reader_ = std::move(reader);
  readerLetter_ = letter;
  reader_->Run(leftover_);
  leftover_.clear();
  if (const QString why = reader_->priorityRefused(); !why.isEmpty() && !priorityTold_) {
    priorityTold_ = true;
    log(QStringLiteral("lettore dei test con la priorità della stazione: priorità ridotta rifiutata (%1)").arg(why));
  }
  return accepted;
}

Failure cSelvik::busyLine() const {
  return linkFailure(kLineBusy, say(QT_TRANSLATE_NOOP("cSelvik", "Un test di servizio occupa la linea: prima va fermato")));
}

Status cSelvik::stopReader(char letter) {
  const bool existed = readerLetter_ == letter && reader_;
  if (existed) {
    reader_->Terminate();
    reader_.reset();
    readerLetter_ = 0;
  }
  // ESC only for the test that runs (or, for the trace, always): never into another
  // test's stream. It is sent once: a board that missed it is stopped by the next
  // command's own ESC, so its failure does not fail the stop.
  if (existed || (letter == 'O' && !readerLetter_)) {
    stopping_ = true;
    (void)SendLine(QByteArray(1, kESC), Echo::PerCharacter);
    stopping_ = false;
  }
  if (existed) return {};
  return linkFailure(kNotRunning, say(QT_TRANSLATE_NOOP("cSelvik", "Nessun test %1 in corso")).arg(QString(QLatin1Char(letter))));
}

Status cSelvik::StartTrace(const QByteArray& payload) {
  if (readerLetter_) return busyLine();
  return startReader('O', std::make_unique<tTracciaGrafica>(*port_), SendLine("O" + payload + kCR, Echo::WholeLine));
}

std::optional<rcTracciaGrafica> cSelvik::NextTrace() {
  auto* r = readerOf<tTracciaGrafica>('O');
  if (!r) return std::nullopt;
  auto t = r->Take();
  // The frame of the trace handed out (not the newest one, which may be queued behind it),
  // so the log holds each trace once. The file is never created here.
  if (t && !traceLog_.isEmpty()) {
    QFile f(traceLog_);
    if (f.open(QIODevice::Append | QIODevice::ExistingOnly)) f.write(t->frame);
  }
  return t;
}

QByteArray cSelvik::lastTraceFrame() const {
  auto* r = readerOf<tTracciaGrafica>('O');
  return r ? r->lastFrame() : QByteArray();
}

Status cSelvik::StopTrace() { return stopReader('O'); }

Status cSelvik::StartEmptyCupTest(const QByteArray& payload) {
  if (readerLetter_) return busyLine();
  return startReader('N', std::make_unique<tControlloTazzeVuote>(*port_), SendLine("N" + payload + kCR, Echo::PerCharacter));
}

std::optional<rcCOntrolloTazzeVuote> cSelvik::NextEmptyCup() {
  auto* r = readerOf<tControlloTazzeVuote>('N');
  return r ? r->Take() : std::nullopt;
}

Status cSelvik::StartLineCalibration(const QByteArray& payload) {
  if (readerLetter_) return busyLine();
  return startReader('P', std::make_unique<tCalibrazioneLinee>(*port_), SendLine("P" + payload + kCR, Echo::PerCharacter));
}

std::optional<rcCalibrazioneLinee> cSelvik::NextCalibration() {
  auto* r = readerOf<tCalibrazioneLinee>('P');
  return r ? r->Take() : std::nullopt;
}

Status cSelvik::StartMemorisedTest(int timeoutUnits) {
  if (readerLetter_) return busyLine();
  // A reply line (its content is not used) says the board took it.
  Status accepted = SendLine(QByteArray("S") + kCR, Echo::PerCharacter);
  if (accepted) {
    clock_.waitUnits(kReplyPause);
    accepted = Status::of(CollectReply(timeoutUnits));
  }
  return startReader('S', std::make_unique<tTestMemorizzato>(*port_), std::move(accepted));
}

rcTestMemorizzato cSelvik::GetMemorised(int line) const {
  auto* r = readerOf<tTestMemorizzato>('S');
  return r ? r->GetLine(line) : rcTestMemorizzato{};
}

Status cSelvik::StartEncoderTest(int timeoutUnits) {
  if (readerLetter_) return busyLine();
  Status accepted = SendLine(QByteArray("T") + kCR, Echo::PerCharacter);
  if (accepted) {
    clock_.waitUnits(kReplyPause);
    accepted = Status::of(CollectReply(timeoutUnits, "T"));
  }
  return startReader('T', std::make_unique<tTestEncoder>(*port_), std::move(accepted));
}

rcTestEncoder cSelvik::GetEncoder() const {
  auto* r = readerOf<tTestEncoder>('T');
  return r ? r->GetValues() : rcTestEncoder{};
}
