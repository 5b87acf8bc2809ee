/*
 * Drives the simulated board from typed text lines. apply splits a line into words and matches the
 * first, case-insensitively. It changes the SimBoard's settings, faults, stream faults or byte
 * flood, and returns one "ok:" or "error:" line; help returns the command list. nowMs gives the
 * time for actions that depend on it: switching on and the end of a flood. A command whose number
 * fails its check returns an error before touching the board.
 */
#include "sim/commands.h"

#include <QStringList>
#include <array>

#include "sim/simboard.h"

namespace simcommands {

// Text only: apply does its own matching, so a command listed here also needs its branch in apply.
QString help() {
  return QStringLiteral(
      "power on|off          switch the board off (no echo, no reply) or on again (state 0)\n"
      "end-lot               end the lot now (state 5, memorised totals kept)\n"
      "model 0|1|2|3|old     board model: Pilto, Piltomod, Dravo, Dravo-1, or an old board\n"
      "weights MEAN SD       fruit weights in grams\n"
      "lot-size N            fruits per lot (0: the lot ends only with end-lot)\n"
      "cadence N             cups per second times ten\n"
      "long-status on|off    status replies with the five fc values\n"
      "line-speed BAUD       emulate the line speed (0: as fast as possible)\n"
      "unit N                grams per board weight unit: the station's xmoltiply (1 when 0)\n"
      "plain-ends on|off     replies end at their CR and the CR of a command is not echoed\n"
      "fault none|no-echo|no-last-echo|no-reply|short-reply|garbled-reply|slow MS|bad-totals LINE|flap\n"
      "                      (flap: a working or ended board's status shows 4 and 5 in turn)\n"
      "flood garbage|nul MS [BYTES/S]  the board sends random or NUL bytes for MS ms (1920 a second)\n"
      "replug MS             the board's line unplugged for MS ms, back under the same COM number\n"
      "print-server deaf|normal  the print server takes connections but reads nothing, or reads again\n"
      "program N             the board grades with program N (limits from 80 g in steps of 20 g)\n"
      "stream-fault none|fast|split|joined|short|bad-line|empty-value|noise|ignore-esc [off]\n"
      "status                what the board holds\n"
      "scan CODE             the barcode scanner sends a code (scan-end crlf|cr|lf, scan-raw TEXT)\n");
}

QString apply(SimBoard& b, const QString& line, qint64 nowMs) {
  // simplified() collapses runs of whitespace, so "weights   120  15" reads as three words.
  const QStringList w = line.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
  if (w.isEmpty()) return {};
  const QString cmd = w[0].toLower();
  // value() yields an empty string when there is no second word, so a missing argument compares
  // unequal to every keyword.
  const QString arg = w.value(1).toLower();
  bool ok = true;
  // Both helpers write the one shared `ok`, each call replacing the last result; a missing word
  // reads as empty and sets ok false.
  const auto number = [&](int i) { return w.value(i).toInt(&ok); };
  const auto real = [&](int i) { return w.value(i).toDouble(&ok); };

  if (cmd == QLatin1String("help")) return help();
  if (cmd == QLatin1String("status")) return b.describe();
  // "power" with any other argument falls through to the unknown-command reply.
  if (cmd == QLatin1String("power") && (arg == QLatin1String("on") || arg == QLatin1String("off"))) {
    arg == QLatin1String("on") ? b.powerOn(nowMs) : b.powerOff();
    return QStringLiteral("ok: power %1").arg(arg);
  }
  if (cmd == QLatin1String("end-lot")) {
    b.endLotNow();
    return QStringLiteral("ok: lot ended");
  }
  if (cmd == QLatin1String("model")) {
    // "old" sets only the flag; the model number last chosen stays.
    if (arg == QLatin1String("old")) {
      b.settings.oldBoard = true;
      return QStringLiteral("ok: old board");
    }
    const int m = number(1);
    if (!ok || m < 0 || m > 3) return QStringLiteral("error: model 0 to 3 or old");
    b.settings.oldBoard = false;
    b.settings.model = m;
    return QStringLiteral("ok: model %1").arg(m);
  }
  if (cmd == QLatin1String("weights")) {
    const double mean = real(1);
    // Saved because reading the standard deviation overwrites ok.
    const bool okMean = ok;
    const double sd = real(2);
    if (!okMean || !ok || mean <= 0 || sd < 0) return QStringLiteral("error: weights MEAN SD (grams)");
    b.settings.meanWeight = mean;
    b.settings.sdWeight = sd;
    return QStringLiteral("ok: weights %1 %2").arg(mean).arg(sd);
  }
  if (cmd == QLatin1String("unit")) {
    const int n = number(1);
    if (!ok || n < 0 || n > 999) return QStringLiteral("error: unit needs 0 to 999 grams");
    // 0 is accepted and stored as 1, so "unit 0" replies "ok: unit 1".
    b.settings.unit = n < 1 ? 1 : n;
    return QStringLiteral("ok: unit %1").arg(b.settings.unit);
  }
  if (cmd == QLatin1String("plain-ends")) {
    // Any argument but "on", or none, means off. On, the command's CR is not echoed and nothing
    // follows a reply; off, a "\n" follows each reply.
    const bool plain = arg == QLatin1String("on");
    b.settings.echoCr = !plain;
    b.settings.afterReply = plain ? QByteArray() : QByteArrayLiteral("\n");
    return QStringLiteral("ok: plain-ends %1").arg(plain ? "on" : "off");
  }
  if (cmd == QLatin1String("lot-size") || cmd == QLatin1String("cadence") ||
      cmd == QLatin1String("line-speed")) {
    const int n = number(1);
    if (!ok || n < 0) return QStringLiteral("error: %1 needs a number of 0 or more").arg(cmd);
    // Lot size and cadence go into the board's settings; the line speed is a field of the board
    // itself.
    if (cmd == QLatin1String("lot-size")) b.settings.lotSize = n;
    else if (cmd == QLatin1String("cadence")) b.settings.cadence = n > 999 ? 999 : n;
    else b.lineSpeed = n;
    return QStringLiteral("ok: %1 %2").arg(cmd).arg(n);
  }
  if (cmd == QLatin1String("long-status")) {
    b.settings.longStatus = arg == QLatin1String("on");
    return QStringLiteral("ok: long-status %1").arg(b.settings.longStatus ? "on" : "off");
  }
  if (cmd == QLatin1String("stream-fault")) {
    SimBoard::StreamFaults& f = b.streamFaults;
    // Each fault is on unless a third word "off" follows; "none" resets every stream fault at
    // once.
    const bool on = w.value(2).toLower() != QLatin1String("off");
    if (arg == QLatin1String("none")) f = SimBoard::StreamFaults();
    else if (arg == QLatin1String("fast")) f.fast = on;
    else if (arg == QLatin1String("split")) f.split = on;
    else if (arg == QLatin1String("joined")) f.joined = on;
    else if (arg == QLatin1String("short")) f.shortFrames = on;
    else if (arg == QLatin1String("bad-line")) f.badLine = on;
    else if (arg == QLatin1String("empty-value")) f.emptyValue = on;
    else if (arg == QLatin1String("noise")) f.noise = on;
    else if (arg == QLatin1String("ignore-esc")) f.ignoreEsc = on;
    else return QStringLiteral("error: stream-fault none|fast|split|joined|short|bad-line|empty-value|noise|ignore-esc [off]");
    return QStringLiteral("ok: stream-fault %1").arg(w.mid(1).join(QLatin1Char(' ')));
  }
  if (cmd == QLatin1String("program")) {
    const int n = number(1);
    if (!ok || n < 0 || n > 99) return QStringLiteral("error: program N (0 to 99)");
    std::array<int, 16> limits{};
    // Sixteen limits from 80 g in steps of 20 g: 80, 100, … up to 380 for the last.
    for (int i = 0; i < 16; ++i) limits[i] = 80 + 20 * i;
    b.selectProgram(n, limits);
    return QStringLiteral("ok: program %1").arg(n);
  }
  if (cmd == QLatin1String("flood")) {
    SimBoard::Flood f;
    f.nul = arg == QLatin1String("nul");
    const int ms = number(2);
    // The duration must read as a number, and the first word must be "garbage" or "nul". Example:
    // "flood nul 500" floods NUL bytes until nowMs + 500.
    if (!ok || ms < 0 || (!f.nul && arg != QLatin1String("garbage")))
      return QStringLiteral("error: flood garbage|nul MS [BYTES/S]");
    if (w.size() > 3) {
      // The rate is optional; when given it must be at least 1.
      f.bytesPerSecond = number(3);
      if (!ok || f.bytesPerSecond < 1) return QStringLiteral("error: flood garbage|nul MS [BYTES/S]");
    }
    f.untilMs = nowMs + ms;
    b.flood(f, nowMs);
    return QStringLiteral("ok: flood %1 %2 ms at %3 bytes/s").arg(arg).arg(ms).arg(f.bytesPerSecond);
  }
  if (cmd == QLatin1String("fault")) {
    // A fresh Faults each time: a new fault command replaces all earlier ones, and "fault none"
    // clears them.
    SimBoard::Faults f;
    if (arg == QLatin1String("none")) {
    } else if (arg == QLatin1String("no-echo")) {
      f.noEcho = true;
    } else if (arg == QLatin1String("no-last-echo")) {
      f.noLastEcho = true;
    } else if (arg == QLatin1String("no-reply")) {
      f.noReply = true;
    } else if (arg == QLatin1String("short-reply")) {
      f.shortReply = true;
    } else if (arg == QLatin1String("garbled-reply")) {
      f.garbledReply = true;
    } else if (arg == QLatin1String("slow")) {
      f.slowCharMs = number(2);
      if (!ok || f.slowCharMs < 0) return QStringLiteral("error: fault slow MS");
    } else if (arg == QLatin1String("flap")) {
      f.flapState = true;
    } else if (arg == QLatin1String("bad-totals")) {
      // The line typed 1 to 4 is stored as index 0 to 3; "bad-totals 0" gives -1 and the error.
      f.badTotalsLine = number(2) - 1;
      if (!ok || f.badTotalsLine < 0 || f.badTotalsLine > 3) return QStringLiteral("error: fault bad-totals LINE (1 to 4)");
    } else {
      return QStringLiteral("error: unknown fault %1").arg(arg);
    }
    b.faults = f;
    return QStringLiteral("ok: fault %1").arg(w.mid(1).join(QLatin1Char(' ')));
  }
  // The reply quotes the command word in the case it was typed.
  return QStringLiteral("error: unknown command '%1' (help lists them)").arg(w[0]);
}

}  // namespace simcommands
