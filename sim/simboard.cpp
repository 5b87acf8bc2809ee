/*
 * Simulates the controller board's side of the serial line. onBytes() passes each received
 * character to receive(), which echoes it according to the line's mode and, on CR, hands the line
 * to execute() to be checked and answered. onTick() runs while the line is idle and sends queued
 * noise, flood bytes and service-test frames. Both first call advance(), which moves the state
 * from '1' through '3' one phase at a time, grades cups in state '4' at the set cadence, and ends
 * the lot in state '5'. The faults and streamFaults settings change echoes, replies and frames.
 */
#include "sim/simboard.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace {

constexpr char CR = '\r';
constexpr char ESC = 27;

// Clamps to the range that fits the width, then pads with zeros: digits(7,4) gives "0007",
// digits(1234,3) gives "999" and digits(-5,2) gives "00".
QByteArray digits(qint64 value, int width) {
  const qint64 max = static_cast<qint64>(std::pow(10.0, width)) - 1;
  value = std::clamp<qint64>(value, 0, max);
  return QByteArray::number(value).rightJustified(width, '0');
}

}  // namespace

SimBoard::SimBoard() : SimBoard(Settings()) {}

SimBoard::SimBoard(Settings s) : settings(std::move(s)), rng_(settings.seed) {}

// Example: slowCharMs 2 at lineSpeed 9600 gives 2000 + 10000000/9600 = 2000 + 1041 = 3041 µs per
// character.
int SimBoard::charDelayUs() const {
  int us = faults.slowCharMs * 1000;
  if (lineSpeed > 0) us += 10'000'000 / lineSpeed;  // 10 bits per character
  return us;
}

// The state is advanced first, so a status request sees the time of its arrival. The characters
// are handled in order and their outputs joined.
QByteArray SimBoard::onBytes(const QByteArray& in, qint64 nowMs) {
  advance(nowMs);
  QByteArray out;
  for (char c : in) out += receive(c, nowMs);
  return out;
}

// Swapping empties noise_, so queued noise goes out only once.
QByteArray SimBoard::onTick(qint64 nowMs) {
  advance(nowMs);
  QByteArray out;
  out.swap(noise_);
  if (nowMs < flood_.untilMs && nowMs > floodSentMs_) {
    // The flood keeps the line as full as its rate: the bytes of the time since the last.
    const qint64 n = std::min<qint64>((nowMs - floodSentMs_) * flood_.bytesPerSecond / 1000, 64 * 1024);
    if (n > 0) {
      // floodSentMs_ moves on only by the time the sent bytes cover, so the rounding remainder
      // carries over. Example at 300 B/s after 5 ms: n = 1 and the clock moves 3 ms, leaving 2 ms
      // owed.
      floodSentMs_ += n * 1000 / flood_.bytesPerSecond;
      std::uniform_int_distribution<int> byte(0, 255);
      for (qint64 i = 0; i < n; ++i) out += flood_.nul ? '\0' : static_cast<char>(byte(floodRng_));
      floodedBytes_ += n;
    }
  }
  // The second half of a split frame goes out on the next tick, and no new frame starts in that
  // tick.
  if (!splitRest_.isEmpty()) {
    out += splitRest_;
    splitRest_.clear();
  } else if (stream_ && powered_ && nowMs >= nextFrameMs_) {
    const StreamFaults& f = streamFaults;
    nextFrameMs_ = nowMs + (f.fast ? 20 : 100);
    QByteArray frame = streamFrame();
    // Keeps the first half and closes it with a CR.
    if (f.shortFrames) frame = frame.left(frame.size() / 2) + CR;
    // Puts the digit 7 where the line number goes.
    if (f.badLine && frame.startsWith('S')) frame[1] = '7';
    // Keeps "N", the line and the 4-digit cup, then a CR with no value.
    if (f.emptyValue && frame.startsWith('N')) frame = frame.left(6) + CR;
    if (f.noise) frame.prepend("#x?\r");
    if (f.joined) frame += streamFrame();
    if (f.split) {
      splitRest_ = frame.mid(frame.size() / 2);
      frame = frame.left(frame.size() / 2);
    }
    out += frame;
  }
  return out;
}

QByteArray SimBoard::streamFrame() {
  const int n = streamCount_++;
  const int line = n % 4 + 1;
  const auto num = [](qint64 v, int width) { return QByteArray::number(v).rightJustified(width, ' '); };
  switch (stream_) {
    case 'S':  // cup, tare and net of the lines in turn
      return "S" + QByteArray::number(line) + num(n / 4 % std::max(1, numtazze_) + 1, 4) + num(40 + 3 * line, 4) +
             num(170 + 5 * line + n % 7, 4) + CR;
    case 'T':  // encoder turns, the value and five error counters
      return "T" + num(n / 10, 3) + num(500 + n % 13, 4) + num(0, 4) + num(0, 4) + num(n / 50, 4) + num(0, 4) + num(0, 4) + CR;
    case 'N': {  // a cup whose tare differs beyond the limit, now and then
      // The limit comes from the command's payload. The value sent is limit+1 to limit+9, so it
      // always lies above the limit.
      const int limit = streamPayload_.toInt();
      return "N" + QByteArray::number(line) + digits(n % std::max(1, numtazze_) + 1, 4) + num(limit + 1 + n % 9, 4) + CR;
    }
    case 'P': {  // calibration passes of each line converging on the sample weight
      const int sample = streamPayload_.toInt();
      const int passes = n / 4 + 1;
      const double gain = 0.96 + 0.02 * line;
      const int weight = static_cast<int>(sample * gain + (sample * (1.0 - gain)) * (1.0 - 1.0 / passes));
      return "P" + QByteArray::number(line) + digits(passes, 4) + digits(static_cast<int>(1000 / gain), 4) +
             digits(weight, 4) + CR;
    }
    case 'O': {  // the load-cell signal of one cup of the line passing over its cell
      // The empty cell reads about 200; the cup rises onto the cell over 8 samples, rests
      // at its tare plus the fruit's weight, and leaves over 8 samples. Where the plateau
      // lies in the 100 samples follows the encoder phase, so the technician sees a phase
      // or reading window that misses it.
      const int cup = n % std::max(1, numtazze_) + 1;
      // The first payload character picks the line; anything outside 1 to 4, a non-digit included,
      // is clamped into that range.
      const int tracedLine = std::clamp(streamPayload_.left(1).toInt(), 1, 4);
      // The plateau lies between 360 and 597 (200+40+120, plus up to 8 and up to 229) and changes
      // with the cup and the round.
      const int plateau = 200 + 40 + (cup * 7 + tracedLine) % 9 + 120 + (cup * 37 + n / numtazze_ * 11) % 230;
      // With zeroencoder_ 12 the rise sits at samples 14 to 21. With 2 the offset is 10 and the
      // rise starts at sample 24.
      const int offset = 12 - zeroencoder_;
      std::array<int, 100> v{};
      for (int x = 1; x <= 100; ++x) {
        // The position wraps modulo 100, so a large offset moves the plateau across the end of the
        // window.
        const int k = ((x - 1 - offset) % 100 + 100) % 100 + 1;  // position along the passage
        double level = 200;
        if (k >= 14 && k < 22) level = 200 + (plateau - 200) * (k - 13) / 8.0;
        else if (k >= 22 && k <= 74) level = plateau;
        else if (k > 74 && k <= 82) level = plateau - (plateau - 200) * (k - 74) / 8.0;
        // A small linear congruential step gives each sample noise of -4 to +4, independent of
        // rng_.
        noiseSeed_ = noiseSeed_ * 1103515245u + 12345u;
        v[x - 1] = std::clamp(static_cast<int>(level) + static_cast<int>((noiseSeed_ >> 16) % 9) - 4, 0, 1023);
      }
      const auto [lo, hi] = std::minmax_element(v.begin(), v.end());
      // The frame holds O, the 4-digit cup, the minimum and the maximum, then all 100 samples at
      // width 4, and a CR.
      QByteArray f = "O" + digits(cup, 4) + num(*lo, 4) + num(*hi, 4);
      for (int s : v) f += num(s, 4);
      return f + CR;
    }
    default: return {};
  }
}

// Called after the character is appended. It is true when the line has just reached its full
// length, counting the command letter, so the character just received is the last before the CR.
// Example: "A1" is complete at 2, "V21" at 3, an old board's C line at 104.
bool SimBoard::isLastBeforeCr(const QByteArray& line) const {
  if (line.isEmpty()) return false;
  int expected = 0;
  switch (line.at(0)) {
    case 'A': case '>': case '-': expected = 2; break;
    case 'V': case 'v': expected = (line.size() > 1 && line.at(1) == '1') ? 2 : 3; break;
    case 'Z': case 'S': case 'T': expected = 1; break;
    case 'F': expected = 52; break;
    case 'G': expected = 12; break;
    case '(': expected = 17; break;
    case 'U': case 'N': case 'P': expected = 4; break;
    case 'C': expected = settings.oldBoard ? 104 : 107; break;
    default: return false;
  }
  return line.size() == expected;
}

QByteArray SimBoard::receive(char c, qint64 nowMs) {
  // A board without power takes no input: nothing is echoed and no line is built.
  if (!powered_) return {};
  const auto echo = [&](char ch) -> QByteArray {
    if (faults.noEcho || (faults.noLastEcho && isLastBeforeCr(line_))) {
      echoWithheld_ = true;
      return {};
    }
    return QByteArray(1, ch);
  };

  // ESC drops any partial line and ends a running test stream, unless the fault says to ignore it.
  if (c == ESC) {
    line_.clear();
    mode_ = Mode::Unknown;
    if (!streamFaults.ignoreEsc) stream_ = 0;  // a test stream ends
    return faults.noEcho ? QByteArray() : QByteArray(1, ESC);
  }
  if (c == CR) {
    const QByteArray line = line_;
    const Mode mode = mode_;
    // A line whose echo the board withheld is one the station ends early with a CR: what
    // arrives is the station's abort, not a line to check.
    const bool aborted = echoWithheld_;
    line_.clear();
    mode_ = Mode::Unknown;
    echoWithheld_ = false;
    // A bare CR is ignored.
    if (line.isEmpty()) return {};
    QByteArray out;
    // A whole-line command gets the rest of its line and a CR back now. A per-character one gets
    // only the CR, and only when echoCr is set.
    if (mode == Mode::WholeLine && !faults.noEcho) out += line.mid(1) + CR;
    else if (mode == Mode::PerCharacter && settings.echoCr && !faults.noEcho) out += CR;
    return out + execute(line, nowMs, !aborted);
  }
  // More than 700 characters with no CR are taken as noise and dropped, so line_ cannot grow
  // without limit.
  if (line_.size() > 700) {  // noise without a CR: start again
    line_.clear();
    mode_ = Mode::Unknown;
  }
  line_ += c;
  if (line_.size() == 1) {
    // Q and R lines are never echoed.
    if (c == 'Q' || c == 'R') {
      mode_ = Mode::NoEcho;
      return {};
    }
    // The first character comes back at once in every echoed mode; a whole-line command
    // ("-3", "-4", "O") gets the rest of its line back after the CR.
    mode_ = c == 'O' ? Mode::WholeLine : c == '-' ? Mode::Unknown : Mode::PerCharacter;
    return echo(c);
  }
  if (mode_ == Mode::Unknown)
    mode_ = (c == '3' || c == '4') ? Mode::WholeLine : Mode::PerCharacter;
  return mode_ == Mode::PerCharacter ? echo(c) : QByteArray();
}

// The reply faults are checked in this order: no reply, a fixed reply, then afterReply is appended
// before a short or a garbled reply is made. Short example: "-1\r" with an empty afterReply gives
// "-" and CR. Garbled example: "12345678\r" gives "1?34?67?\r", and the terminator is never
// touched.
QByteArray SimBoard::reply(QByteArray line) const {
  if (faults.noReply) return {};
  if (!faults.replyWith.isEmpty()) return faults.replyWith + settings.afterReply;
  line += settings.afterReply;
  if (faults.shortReply) return line.left((line.size() - 1 - settings.afterReply.size()) / 2) + CR + settings.afterReply;
  if (faults.garbledReply) {
    for (qsizetype i = 1; i + 1 + settings.afterReply.size() < line.size(); i += 3) line[i] = '?';
  }
  return line;
}

void SimBoard::setTotal(int line, int cls, qint64 value, bool memorised) {
  // Any line outside 0 to 3 or class outside 1 to 15 is ignored.
  if (line < 0 || line > 3 || cls < 1 || cls > 15) return;
  (memorised ? memorised_ : totals_)[line][cls - 1] = value;
}

namespace {

bool allDigits(const QByteArray& b) {
  return std::all_of(b.begin(), b.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

// The error is kept for describe()'s count and passed to the callback when one is set. ESC is
// shown as <ESC>.
void SimBoard::protocolError(const QByteArray& line, const QString& what) {
  QByteArray shown = line;
  shown.replace('\x1b', "<ESC>");
  const QString text = QStringLiteral("protocol error: %1: %2").arg(QString::fromLatin1(shown), what);
  protocolErrors_.append(text);
  if (onProtocolError) onProtocolError(text);
}

// Checks each command's payload layout. With report false a bad line is dropped silently, which is
// how a line the station ended early after a withheld echo is treated.
bool SimBoard::valid(const QByteArray& line, bool report) {
  // The payload layouts the board takes, by command; lengths count the payload only.
  const QByteArray p = line.mid(1);
  const char cmd = line.at(0);
  const auto bad = [&](const QString& what) {
    if (report) protocolError(line, what);
    return false;
  };
  switch (cmd) {
    case 'A':
      return (p == "0" || p == "1") ? true : bad(QStringLiteral("status request is A0 or A1"));
    case 'C': {
      // 103 digits; a new board's line has the suffix: the tare letter and two digits.
      if (p.size() != 103 && p.size() != 106) return bad(QStringLiteral("configuration of %1 characters, not 103 or 106").arg(p.size()));
      if (!allDigits(p.left(103))) return bad(QStringLiteral("configuration with a non-digit in its first 103 characters"));
      if (p.size() == 106 && (!std::isalpha(static_cast<unsigned char>(p.at(103))) || !allDigits(p.mid(104))))
        return bad(QStringLiteral("configuration suffix is not a letter and two digits"));
      return true;
    }
    case 'F': {
      // Program number, line index, 16 boundaries of 3 digits; a line grading the reject
      // quality carries no boundaries.
      if (p.size() != 51 && p.size() != 3) return bad(QStringLiteral("weight line of %1 characters, not 51").arg(p.size()));
      if (!allDigits(p)) return bad(QStringLiteral("weight line with a non-digit"));
      if (p.at(2) > '3') return bad(QStringLiteral("weight line index above 3"));
      return true;
    }
    case 'G': {
      if (p.size() != 11) return bad(QStringLiteral("exit line of %1 characters, not 11").arg(p.size()));
      if (!allDigits(p)) return bad(QStringLiteral("exit line with a non-digit"));
      // An exit line names a class from 1 to 12 in its first two digits.
      const int c = p.left(2).toInt();
      if (c < 1 || c > 12) return bad(QStringLiteral("exit line for class %1").arg(c));
      if (p.at(2) > '3') return bad(QStringLiteral("exit line index above 3"));
      return true;
    }
    case 'V':
    case 'v':
      if (p == "1") return true;
      // "V20" to "V23" ask for one line's totals.
      if (p.size() == 2 && p.at(0) == '2' && p.at(1) >= '0' && p.at(1) <= '3') return true;
      return bad(QStringLiteral("totals request is %1 1 or %1 20 to 23").arg(QLatin1Char(cmd)));
    case 'Z':
    case 'S':
    case 'T':
      return p.isEmpty() ? true : bad(QStringLiteral("command takes no payload"));
    case '>':
      return (p == "0" || p == "1") ? true : bad(QStringLiteral("identification is >0 or >1"));
    case '-':
      if (p == "0" || p == "1" || p == "2") return true;
      // "-3" takes ten digits, an 11-character payload counting the 3.
      if (p.startsWith('3')) return (p.size() == 11 && allDigits(p)) ? true : bad(QStringLiteral("machine parameters are -3 and 10 digits"));
      if (p == "40" || p == "41") return true;
      return bad(QStringLiteral("unknown - command"));
    case '(':
      return (p.size() == 16 && allDigits(p)) ? true : bad(QStringLiteral("calibration factors are 16 digits"));
    default:
      return true;  // the service commands are checked by their own tests
  }
}

// Builds a program transfer from weight (F) and exit (G) lines, which valid() has already checked.
// The running program changes only when every weight line and every exit entry of the pending
// transfer has arrived; until then the old one stays.
void SimBoard::takeProgramLine(const QByteArray& line) {
  programLines_.append(line);
  const QByteArray p = line.mid(1);
  const int l = p.at(2) - '0';
  if (line.at(0) == 'F') {
    const int number = p.left(2).toInt();
    // Weight line 1 opens a transfer; the others must carry the same program number.
    if (l == 0) pending_ = Pending{};
    // A line for another program discards the whole pending transfer.
    if (pending_.program >= 0 && pending_.program != number) {
      protocolError(line, QStringLiteral("program %1 inside the transfer of program %2").arg(number).arg(pending_.program));
      pending_ = Pending{};
      return;
    }
    pending_.program = number;
    pending_.weights[l] = true;
    // A 3-character reject-quality line leaves that line's boundaries at 0.
    for (int b = 0; b < 16; ++b) pending_.boundaries[l][b] = p.size() == 51 ? p.mid(3 + 3 * b, 3).toInt() : 0;
  } else {
    // An exit line is refused until some weight line has named the program.
    if (pending_.program < 0) {
      protocolError(line, QStringLiteral("exit line before any weight line"));
      return;
    }
    const int c = p.left(2).toInt();
    pending_.exits[l][c - 1] = true;
    pending_.exitTexts[l][c - 1] = QString::fromLatin1(p.mid(3, 8));
  }
  // Complete means every weight flag and every exit flag is set. Only then are the program,
  // boundaries and exit texts taken over together.
  bool whole = std::all_of(pending_.weights.begin(), pending_.weights.end(), [](bool b) { return b; });
  for (const auto& lineExits : pending_.exits)
    whole = whole && std::all_of(lineExits.begin(), lineExits.end(), [](bool b) { return b; });
  if (!whole) return;
  program_ = pending_.program;
  boundaries_ = pending_.boundaries;
  exits_ = pending_.exitTexts;
  pending_ = Pending{};
}

QByteArray SimBoard::execute(const QByteArray& line, qint64 nowMs, bool check) {
  // Every line is logged before the check, so rejected lines are logged too. The log keeps the
  // last 100000.
  received_.append(line);
  if (received_.size() > 100000) received_.removeFirst();
  if (onLine) onLine(line);
  // A line the station ended early is dropped like any malformed one, but it is the
  // board's fault, not the station's.
  if (!valid(line, check)) return {};
  const char cmd = line.at(0);
  const char arg = line.size() > 1 ? line.at(1) : '\0';
  switch (cmd) {
    case 'A': {
      qualityAlarm_ = arg == '1';
      // The flapping fault only affects states 4 and 5. Example: a board really in 4 shows 5 on
      // every second status request.
      if (!faults.flapState || (state_ != '4' && state_ != '5')) return reply(statusReply());
      // Every other reply shows the other state; the board itself stays where it is.
      const char real = state_;
      flapShown_ = !flapShown_;
      if (flapShown_) state_ = real == '4' ? '5' : '4';
      const QByteArray shown = reply(statusReply());
      state_ = real;
      return shown;
    }
    case 'C': {
      configuration_ = QString::fromLatin1(line.mid(1));
      // In the line, with C at position 0: position 1 gives the lines (clamped 1 to 4), positions
      // 4 to 6 the cups (000 means 100) and positions 7 to 8 the encoder zero.
      numlinee_ = std::clamp(line.mid(1, 1).toInt(), 1, 4);
      const int cups = line.mid(4, 3).toInt();
      numtazze_ = cups > 0 ? cups : 100;
      zeroencoder_ = std::clamp(line.mid(7, 2).toInt(), 0, 99);
      // Configuring a board in state 0 starts its phases; advance then takes it to 4.
      if (state_ == '0') setState('1', nowMs);
      return {};
    }
    case 'F':
    case 'G':
      takeProgramLine(line);
      return {};
    case 'V':
    case 'v': {
      // V works on the running totals and v on the totals kept at the end of the lot.
      auto& set = cmd == 'V' ? totals_ : memorised_;
      if (line == "V1" || line == "v1") {
        for (auto& l : set) l.fill(0);
        // Zeroed for the next lot: the running totals start again, and a board at the end
        // of its lot takes the next one.
        if (cmd == 'v') zeroTotals();
        // Clearing the totals also restarts the fruit count of the lot.
        fruits_ = 0;
        // A board waiting in state 5 goes back to grading.
        if (state_ == '5') setState('4', nowMs);
        return {};
      }
      if (arg == '2' && line.size() >= 3) {
        const int d = line.at(2) - '0';
        // A line digit outside 0 to 3 gets no reply.
        if (d < 0 || d > 3) return {};
        // The faulty line's reply is cut to 60 of its 120 digits, then closed with a CR.
        if (d == faults.badTotalsLine) return reply(totalsReply(set[d]).left(60) + CR);
        return reply(totalsReply(set[d]));
      }
      return {};
    }
    case 'Z':
      // A reset clears the program, any transfer in progress, the configuration and all totals,
      // and goes back to state 0. The reset count rises.
      ++resets_;
      zeroTotals();
      for (auto& l : memorised_) l.fill(0);
      program_ = 0;
      programLines_.clear();
      pending_ = Pending{};
      configuration_.clear();
      cup_ = 0;
      wrongCups_ = 0;
      setState('0', nowMs);
      return {};
    case '>':
      // An old board does not answer identification requests.
      if (settings.oldBoard) return {};
      if (arg == '0') return reply(settings.identity.toLatin1() + CR);
      if (arg == '1') {
        const int m = std::clamp(settings.model, 0, 9);
        // Model 0 answers "00"; model m answers "1" and m-1, so model 3 gives "12".
        return reply(m == 0 ? QByteArray("00\r") : QByteArray("1") + char('0' + m - 1) + CR);
      }
      return {};
    case '-':
      switch (arg) {
        // -2 only reports the direction; -0 and -1 set it and report it.
        case '2': return reply(QByteArray("-") + char('0' + direction_) + CR);
        case '1':
        case '0':
          direction_ = arg - '0';
          return reply(QByteArray("-") + char('0' + direction_) + CR);
        case '3': parameters_ = line.mid(2); return {};
        case '4': magnetOption_ = line.mid(2, 1) == "1" ? 1 : 0; return {};
        default: return {};
      }
    case '(':
      factors_ = line.mid(1);
      return {};
    case 'Q': {
      QByteArray r("Q");
      std::uniform_int_distribution<int> jitter(-3, 3);
      // Four readings near 512 + 37·line, each with a jitter of ±3 drawn from rng_.
      for (int l = 0; l < 4; ++l) r += digits(512 + 37 * l + jitter(rng_), 4);
      return reply(r + CR);
    }
    case 'R': {
      if (line.size() == 1) {
        QByteArray r("R");
        for (int l = 1; l <= 4; ++l) r += digits(40 + 3 * l, 4);
        return reply(r + CR);
      }
      // With a payload, the reply is the tare table it asks for.
      return reply(tareTableReply(line.mid(1, 6)));
    }
    case 'S':
    case 'T':
    case 'N':
    case 'P':
    case 'O':
      // A service test: the frames follow until ESC (S and T answer a line first).
      stream_ = cmd;
      streamPayload_ = line.mid(1);
      streamCount_ = 0;
      nextFrameMs_ = nowMs + 20;
      if (cmd == 'S') return reply(QByteArray("S\r"));
      if (cmd == 'T') return reply(QByteArray("T\r"));
      return {};
    default: return {};  // "U" and anything unknown: nothing to say
  }
}

// Status layout: the state, a 2-digit program, a 3-digit cadence (nonzero only in state 4), "0", a
// 3-digit cup and 4-digit wrong cups, with five more 3-digit values when longStatus is set.
// Example: state 4, program 7, cadence 120, cup 45, 3 wrong gives "40712000450003" and CR.
QByteArray SimBoard::statusReply() const {
  QByteArray r;
  r += state_;
  r += digits(program_, 2);
  r += digits(state_ == '4' ? settings.cadence : 0, 3);
  r += '0';
  r += digits(cup_, 3);
  r += digits(wrongCups_, 4);
  if (settings.longStatus) {
    for (int i = 0; i < 5; ++i) r += digits((cup_ * (i + 3)) % 1000, 3);
  }
  return r + CR;
}

// Fifteen classes of eight digits each, so 120 digits and a CR.
QByteArray SimBoard::totalsReply(const std::array<qint64, 15>& values) const {
  QByteArray r;
  for (qint64 v : values) r += digits(v, 8);
  return r + CR;
}

// Tares always lie between 40 and 64 g and depend only on the cup and the line.
int SimBoard::tareOf(int cup, int line) { return 40 + (cup * 7 + line * 3) % 25; }

QByteArray SimBoard::tareTableReply(const QByteArray& payload) const {
  QByteArray r = "R" + payload;
  // The first three digits give the first cup and the next three the count. Example: "001002"
  // gives cups 1 and 2, four tares each.
  const int first = payload.left(3).toInt();
  const int count = payload.mid(3, 3).toInt();
  for (int k = 0; k < count; ++k)
    for (int l = 1; l <= 4; ++l) r += digits(tareOf(first + k, l), 4);
  return r + CR;
}

void SimBoard::setState(char s, qint64 nowMs) {
  state_ = s;
  stateSinceMs_ = nowMs;
  // A state change drops any cups still owed, so grading starts fresh.
  cupBacklog_ = 0.0;
}

void SimBoard::zeroTotals() {
  for (auto& l : totals_) l.fill(0);
  fruits_ = 0;
}

void SimBoard::advance(qint64 nowMs) {
  // The first call, and any call whose time goes back, only sets the reference time.
  if (lastAdvanceMs_ < 0 || nowMs < lastAdvanceMs_) {
    lastAdvanceMs_ = nowMs;
    return;
  }
  const qint64 dt = nowMs - lastAdvanceMs_;
  lastAdvanceMs_ = nowMs;
  if (!powered_) return;
  if (state_ >= '1' && state_ <= '3') {
    // At most one phase per call, and the new phase counts from now, so each of phases 1 to 3
    // lasts at least phaseMs.
    if (nowMs - stateSinceMs_ >= settings.phaseMs) setState(static_cast<char>(state_ + 1), nowMs);
    return;
  }
  if (state_ != '4') return;
  // Example: 500 ms at cadence 120 adds 0.5·12 = 6 cups owed.
  cupBacklog_ += static_cast<double>(dt) / 1000.0 * settings.cadence / 10.0;
  // A simulator that was not looked at for a long time does not grade a whole day at once.
  cupBacklog_ = std::min(cupBacklog_, 2000.0);
  // Stops at once when a graded cup ends the lot.
  while (cupBacklog_ >= 1.0 && state_ == '4') {
    cupBacklog_ -= 1.0;
    gradeCup();
  }
}

void SimBoard::gradeCup() {
  // Cups count 1 to numtazze_, then wrap.
  cup_ = cup_ % numtazze_ + 1;
  std::uniform_real_distribution<double> uniform(0.0, 1.0);
  std::normal_distribution<double> weight(settings.meanWeight, settings.sdWeight);
  // Each line of the cup takes its own draws: a possible wrong cup, whether the cup is filled, and
  // the fruit's weight, which is at least 1 g.
  for (int l = 0; l < numlinee_; ++l) {
    if (uniform(rng_) < settings.wrongCupRate) ++wrongCups_;
    if (uniform(rng_) >= settings.fillRate) continue;
    const double grams = std::max(1.0, weight(rng_));
    // Weights are counted in units of settings.unit grams; a unit below 1 is treated as 1.
    const qint64 units = std::llround(grams / std::max(1, settings.unit));
    ++fruits_;
    // With no program a fruit is counted but neither graded nor sent to the reject unit.
    if (program_ <= 0) continue;
    const auto& b = boundaries_[l];
    bool graded = false;
    if (uniform(rng_) >= settings.rejectRate) {
      for (int c = 0; c < 15 && !graded; ++c) {
        // A class takes [b[c], b[c+1]) only when that range is not empty, and the totals add
        // units, not fruits. Example: with b[1] 100 and b[2] 150 at unit 1, a 130 g fruit adds 130
        // to class 2.
        if (b[c + 1] > b[c] && units >= b[c] && units < b[c + 1]) {
          totals_[l][c] += units;
          graded = true;
        }
      }
    }
    // A fruit drawn for rejection, or one that fits no class, goes to the reject unit with its
    // grams truncated.
    if (!graded && onReject) onReject(static_cast<qint64>(grams));
  }
  // A lot size of 0 or less never ends the lot by count.
  if (settings.lotSize > 0 && fruits_ >= settings.lotSize) endLotNow();
}

// All lines get the same boundaries and every exit is set to "00000000", with no transfer needed.
void SimBoard::selectProgram(int program, const std::array<int, 16>& boundaries) {
  program_ = program;
  for (auto& l : boundaries_) l = boundaries;
  for (auto& l : exits_) l.fill(QStringLiteral("00000000"));
}

void SimBoard::flood(const Flood& f, qint64 nowMs) {
  flood_ = f;
  // A rate of at least 1 keeps the divisions in onTick defined.
  if (flood_.bytesPerSecond < 1) flood_.bytesPerSecond = 1;
  floodSentMs_ = nowMs;
}

void SimBoard::endLotNow() {
  // The totals of the lot are copied for v requests. State 5 stops grading until a V1 or v1.
  memorised_ = totals_;
  state_ = '5';
  cupBacklog_ = 0.0;
}

// Totals and program are kept while the power is off; only the partial line is dropped.
void SimBoard::powerOff() {
  powered_ = false;
  line_.clear();
  mode_ = Mode::Unknown;
}

// Power-on is a fresh start: totals, program, transfer, configuration and counters are cleared,
// and the state is 0.
void SimBoard::powerOn(qint64 nowMs) {
  powered_ = true;
  zeroTotals();
  program_ = 0;
  pending_ = Pending{};
  configuration_.clear();
  cup_ = 0;
  wrongCups_ = 0;
  setState('0', nowMs);
}

QString SimBoard::describe() const {
  // The grand total sums the units of all lines and classes.
  qint64 grand = 0;
  for (const auto& l : totals_)
    for (qint64 v : l) grand += v;
  return QStringLiteral("power=%1 state=%2 program=%3 cup=%4 wrong=%5 fruits=%6 total=%7 model=%8%9")
      .arg(powered_ ? "on" : "off")
      .arg(QChar(state_))
      .arg(program_)
      .arg(cup_)
      .arg(wrongCups_)
      .arg(fruits_)
      .arg(grand)
      .arg(settings.oldBoard ? QStringLiteral("old") : QString::number(settings.model))
      .arg(configuration_.isEmpty() ? QStringLiteral(" (not configured)") : QString()) +
         QStringLiteral(" unit=%1 protocol-errors=%2 flooded=%3").arg(settings.unit).arg(protocolErrors_.size()).arg(floodedBytes_);
}
