#pragma once

#include <QByteArray>
#include <QString>

#include "base/result.h"

// One serial line of the station: opens a numbered port (COM n) with the fixed settings
// (the given speed, 8 data bits, 1 stop bit, no parity, raw, no flow control), writes
// blocks of bytes and performs short reads. No framing, no locking: everything above bytes
// belongs to its users.
//
// COM n is the device the port map gives for it (the section "ports" of the settings
// store), by default /dev/ttyS(n-1). The device is used exclusively: a second cPort on the
// same device fails to open, also for root.
class cPort {
 public:
  static constexpr int kMaxBlock = 600;

  // Stores the port number, the speed and the device path; opens nothing.
  cPort(int portNumber, int baudRate, QString devicePath);
  ~cPort();
  cPort(const cPort&) = delete;
  cPort& operator=(const cPort&) = delete;

  // Opens and configures the device, then raises DTR and RTS. Done only when every step
  // succeeded; the failure names the device and the step, its cause is the system's
  // reason. When a step after the device was opened fails, the device stays open and
  // Close releases it.
  Status Open();
  // Drops RTS and DTR and closes the device. A device without modem lines (a
  // pseudo-terminal) counts the line commands as done. Fails when the port is not open.
  Status Close();
  // Releases the descriptor without touching the modem lines: for a device that is gone.
  void Release();
  // Sends at most the first 600 bytes in one write call; done when all of them were
  // written. An empty block writes nothing and succeeds. Success costs no allocation: the
  // polling writes through here character by character.
  Status Write(const QByteArray& data);
  // One read of up to maxBytes (1 to 600) bytes: waits at most about 1 ms for the first
  // byte, then returns what has arrived, NUL bytes included. True when at least one byte
  // was read; `out` is emptied first. Nothing arriving is no failure: a device that fails
  // under the read marks the line lost (see loss()).
  bool Read(QByteArray& out, int maxBytes);

  // Drops whatever has arrived and was not read yet (a late reply, line noise).
  void purge();

  bool isOpen() const { return fd_ >= 0; }
  // The device failed under the station (unplugged adapter, line hung up): a write or read
  // gave an error other than a time-out, or the line polled readable and read as end of
  // file (hung up). The port stays open until closed or released; only a new open clears
  // this.
  bool lost() const { return lost_; }
  // Why the line was lost: the device path, the step and the system's reason. Only
  // meaningful while lost().
  const Failure& loss() const { return loss_; }
  // The open device's descriptor, for waiting on it through the clock; -1 when closed.
  int handle() const { return fd_; }
  int portNumber() const { return port_; }
  int baudRate() const { return baud_; }
  QString devicePath() const { return path_; }

  // The state of the DTR and RTS lines (for tests and diagnostics). A device without
  // modem lines reports the last state the station set.
  bool dtr() const;
  bool rts() const;

 private:
  bool setLine(int line, bool high);
  Failure failure(const char* what, int err) const;
  void markLost(const char* what, int err);
  // The line was hung up under the station: no system error to tell, the device is gone.
  void markHungUp();
  bool lineState(int line) const;

  int port_;
  int baud_;
  QString path_;
  int fd_ = -1;
  bool noModemLines_ = false;
  bool lost_ = false;
  Failure loss_;
  bool dtr_ = false;
  bool rts_ = false;
};
