#pragma once

#include <QElapsedTimer>
#include <QString>

#include "base/result.h"

class SettingsStore;

// The print server's client: a TCP connection to the print server on this machine
// (127.0.0.1, port 5430, or the port of the settings section "printserver"), opened at
// start-up and kept; a command is sent on it, opening it again when it was lost. It works
// on a plain descriptor with bounded waits and needs no event loop: the board's worker
// owns and uses it, so the window never waits for the server.
class PrintServerClient {
 public:
  static constexpr quint16 kDefaultPort = 5430;
  static constexpr const char* kSection = "printserver";

  explicit PrintServerClient(const SettingsStore& store);
  ~PrintServerClient();

  // Connects, waiting at most a second (loopback); whether it is connected.
  bool open();
  void close();
  bool isOpen() const;
  quint16 port() const { return port_; }
  // Sends the command; the failure says why it could not be delivered. Done only when
  // the command was written to a connection that is still there: one the server
  // closed or reset is opened again first, and a new connection is watched until it is
  // `kSettleMs` old, so a server that accepts and then drops the connection is told as
  // such. The waits are short (loopback): at most a second each.
  Status send(const QString& command);

  static constexpr int kSettleMs = 150;

 private:
  quint16 port_;
  int fd_ = -1;
  QElapsedTimer connectedAt_;  // since the connection was made; invalid while there is none
};
