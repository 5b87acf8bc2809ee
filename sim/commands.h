#pragma once

#include <QString>

class SimBoard;

// The command interface of the simulated machine: one text line, one answer.
//   power on|off, end-lot, model 0-3|old, weights MEAN SD, lot-size N, cadence N,
//   long-status on|off, line-speed BAUD, fault none|no-echo|no-last-echo|no-reply|
//   short-reply|garbled-reply|slow MS|flap, flood garbage|nul MS [BYTES/S],
//   status, help (replug and print-server are the simulator's own, in its main)
namespace simcommands {

QString apply(SimBoard& board, const QString& line, qint64 nowMs);
QString help();

}  // namespace simcommands
