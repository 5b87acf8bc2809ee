// The simulated machine: the controller board on a pseudo-terminal, published in the
// station's port map as a COM number, with a command interface on standard input and,
// optionally, on a control FIFO.

#include <QCoreApplication>
#include <QDir>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QStringList>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <optional>
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include "config/settingsstore.h"
#include "link/portmap.h"
#include "sim/commands.h"
#include "sim/ptypeer.h"
#include "sim/simboard.h"
#include "sim/simkestin.h"
#include "sim/simprintserver.h"
#include "sim/simscanner.h"
#include <QFile>
#include <chrono>
#include <optional>

namespace {

// Set only by the signal handler or by a "quit" or "exit" line. The main loop checks it on every
// pass, and a pass waits at most 200 ms in poll.
volatile std::sig_atomic_t stopRequested = 0;
// The handler only stores the flag, the one kind of work a signal handler may do here; the loop
// then ends and the cleanup after it runs.
void onSignal(int) { stopRequested = 1; }

// Prints the option summary and then the command list from simcommands::help(). It is used both
// for --help (exit 0) and after an unknown option (exit 2).
void usage() {
  std::fputs(
      "Uso: campionatrice-sim [--port N] [--reject-port N|0] [--print-port N|0] [--scanner-port N|0]\n"
      "                       [--scanner-file FILE] [--scanner-interval MS] [--settings FILE] [--control FIFO] [--model 0-3|old]\n"
      "                       [--lot-size N] [--mean G] [--sd G] [--cadence N] [--line-speed BAUD]\n"
      "                       [--long-status] [--trace FILE] [--phase-ms MS] [--unit G] [--plain-ends]\n"
      "Puts a simulated controller board on a pseudo-terminal and publishes it as COM N\n"
      "(default 1) in the port map of the settings store FILE (--settings), or without it in a\n"
      "store of its own, named at the start (XDG_CONFIG_HOME for the station that plays with it).\n"
      "A real station's settings are never touched unless named, and then the port map is put\n"
      "back as it was found when the simulator stops. Commands on standard input or the FIFO:\n",
      stdout);
  std::fputs(simcommands::help().toLocal8Bit().constData(), stdout);
}

// Reads whole lines from a descriptor, keeping a partial line for the next read.
struct LineReader {
  // Stays -1 for the FIFO reader when no --control is given or the open fails; poll then ignores
  // that slot and the loop skips it.
  int fd = -1;
  // Bytes after the last newline, kept until a later read brings their newline; a final line with
  // no newline is never returned.
  QByteArray pending;
  // Set on end of file or on a real read error; EINTR and EAGAIN leave it clear, so an empty
  // nonblocking FIFO is not taken as closed.
  bool eof = false;
  // One read of up to 512 bytes per call, returning every complete line now held, trimmed (a CRLF
  // line loses its CR), possibly none. Example: pending "sta" plus a read of "tus\nhelp\npo"
  // returns "status" and "help" and keeps "po".
  QList<QByteArray> read() {
    char buf[512];
    const ssize_t n = ::read(fd, buf, sizeof buf);
    QList<QByteArray> lines;
    if (n == 0 || (n < 0 && errno != EINTR && errno != EAGAIN)) eof = true;
    if (n <= 0) return lines;
    pending.append(buf, static_cast<qsizetype>(n));
    qsizetype nl;
    while ((nl = pending.indexOf('\n')) >= 0) {
      lines << pending.left(nl).trimmed();
      pending.remove(0, nl + 1);
    }
    return lines;
  }
};

}  // namespace

// Parses the options, checks the COM numbers, builds the board, reject and scanner peers, and
// publishes their terminals in the port map. It then serves command lines from stdin and the FIFO
// until a signal or "quit". Exit codes: 0 after a normal stop or --help, 2 for bad options, 1 when
// a terminal, the settings store, the trace or the scans file fails.
int main(int argc, char* argv[]) {
  // Its output is a log read while it runs (./run writes it to a file): every line goes out
  // as it is written.
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  QCoreApplication app(argc, argv);
  // mid(1) drops the program's own name.
  const QStringList args = app.arguments().mid(1);
  // COM number under which the board's terminal is published.
  int port = 1;
  // COM number of the reject unit; 0 means no reject unit.
  int rejectPort = 3;
  // TCP port of the print server; 0 or less means no print server.
  int printPort = 5430;
  // COM number of the barcode scanner; 0 means no scanner.
  int scannerPort = 2;
  QString scannerFile;
  // Time between two scans fed from --scanner-file.
  int scannerIntervalMs = 3000;
  // Its own store unless told which: a station's real port map is not the simulator's.
  QString settingsPath;
  QString control;
  QString trace;
  // -1 keeps the board's own phase length.
  int phaseMs = -1;
  // Board settings given as options become command lines. They are run through the same command
  // interface once the board exists, and each answer is printed.
  QStringList startCommands;
  // An option that takes a value reads args.value(i + 1), which is empty past the end, and then
  // skips it. A missing number therefore reads as 0, which --port and --reject-port reject below.
  for (int i = 0; i < args.size(); ++i) {
    const QString& a = args[i];
    const QString value = args.value(i + 1);
    if (a == QLatin1String("--help") || a == QLatin1String("-h")) {
      usage();
      return 0;
    } else if (a == QLatin1String("--port")) {
      port = value.toInt();
      ++i;
    } else if (a == QLatin1String("--print-port")) {
      printPort = value.toInt();
      ++i;
    } else if (a == QLatin1String("--scanner-port")) {
      scannerPort = value.toInt();
      ++i;
    } else if (a == QLatin1String("--scanner-file")) {
      scannerFile = value;
      ++i;
    } else if (a == QLatin1String("--scanner-interval")) {
      scannerIntervalMs = value.toInt();
      ++i;
    } else if (a == QLatin1String("--reject-port")) {
      rejectPort = value.toInt();
      ++i;
    } else if (a == QLatin1String("--settings")) {
      settingsPath = value;
      ++i;
    } else if (a == QLatin1String("--control")) {
      control = value;
      ++i;
    } else if (a == QLatin1String("--trace")) {
      trace = value;
      ++i;
    } else if (a == QLatin1String("--phase-ms")) {
      phaseMs = value.toInt();
      ++i;
    } else if (a == QLatin1String("--model")) {
      // Same effect as typing "model X" on the command interface.
      startCommands << QStringLiteral("model ") + value;
      ++i;
    } else if (a == QLatin1String("--lot-size")) {
      startCommands << QStringLiteral("lot-size ") + value;
      ++i;
    } else if (a == QLatin1String("--cadence")) {
      startCommands << QStringLiteral("cadence ") + value;
      ++i;
    } else if (a == QLatin1String("--line-speed")) {
      startCommands << QStringLiteral("line-speed ") + value;
      ++i;
    } else if (a == QLatin1String("--mean") || a == QLatin1String("--sd")) {
      // mid(2) strips the dashes, giving "mean 180" or "sd 12". These two are not passed to apply;
      // the loop after the board is made picks them out.
      startCommands << QStringLiteral("%1 %2").arg(a.mid(2), value);
      ++i;
    } else if (a == QLatin1String("--long-status")) {
      // A flag without a value, so i is not advanced.
      startCommands << QStringLiteral("long-status on");
    } else if (a == QLatin1String("--plain-ends")) {
      startCommands << QStringLiteral("plain-ends on");
    } else if (a == QLatin1String("--unit")) {
      startCommands << QStringLiteral("unit ") + value;
      ++i;
    } else {
      // Any unrecognised argument ends the program with exit code 2.
      std::fprintf(stderr, "campionatrice-sim: unknown option %s\n", a.toLocal8Bit().constData());
      usage();
      return 2;
    }
  }
  // The board's COM number must lie in 1 to 99.
  if (port < 1 || port > 99) {
    std::fputs("campionatrice-sim: --port must be 1 to 99\n", stderr);
    return 2;
  }
  // The reject unit takes 0 (none) or 1 to 98 and must differ from the board's number.
  if (rejectPort < 0 || rejectPort > 98 || rejectPort == port) {
    std::fputs("campionatrice-sim: --reject-port must be 0 (none) or 1 to 98, not the board's\n", stderr);
    return 2;
  }

  // When the scanner is present it must differ from both other numbers. With no reject unit
  // (rejectPort 0) only the board's number is excluded.
  if (scannerPort < 0 || scannerPort > 99 || (scannerPort > 0 && (scannerPort == port || scannerPort == rejectPort))) {
    std::fputs("campionatrice-sim: --scanner-port must be 0 (none) or 1 to 99, not the board's or the reject unit's\n", stderr);
    return 2;
  }
  // The barcode scanner on the auxiliary line.
  PtyPeer scannerPeer{std::make_unique<SimScanner>()};
  // The reject unit on its own line (made first, so it outlives the board that feeds it);
  // the board sends it the fruit it rejects.
  PtyPeer rejectPeer{std::make_unique<SimKestin>()};
  // The board is made with new and handed to peer on the next line. The raw pointer is used while
  // peer lives: it is declared after the other two peers, so it is destroyed before them.
  auto* board = new SimBoard();
  // --mean and --sd set the board's settings directly, not through apply. These locals start from
  // the board's defaults, and the last option of each kind wins.
  double mean = board->settings.meanWeight, sd = board->settings.sdWeight;
  PtyPeer peer{std::unique_ptr<SerialDevice>(board)};
  // The start commands run before peer.start(), so no peer thread exists yet. The board is changed
  // without the lock, with the time given as 0.
  for (const QString& c : startCommands) {
    if (c.startsWith(QLatin1String("mean "))) mean = c.mid(5).toDouble();
    else if (c.startsWith(QLatin1String("sd "))) sd = c.mid(3).toDouble();
    else std::printf("%s\n", simcommands::apply(*board, c, 0).toLocal8Bit().constData());
  }
  // Stored once after the loop, so the order of --mean and --sd relative to the other options does
  // not matter.
  board->settings.meanWeight = mean;
  board->settings.sdWeight = sd;
  // Only an explicit --phase-ms replaces the board's phase length.
  if (phaseMs >= 0) board->settings.phaseMs = phaseMs;
  // The trace: every command line the board receives, one per line, as it arrives.
  std::FILE* traceFile = nullptr;
  // The trace is opened for appending, so runs add to one file. Each line is flushed as it is
  // written, so the file can be read while the simulator runs.
  if (!trace.isEmpty()) {
    traceFile = std::fopen(trace.toLocal8Bit().constData(), "a");
    if (!traceFile) {
      std::fprintf(stderr, "campionatrice-sim: cannot write the trace %s\n", trace.toLocal8Bit().constData());
      return 1;
    }
    // Runs in the board peer's thread whenever execute receives a line. The FILE pointer is
    // captured by value and is closed only after peer.stop() has joined that thread.
    board->onLine = [traceFile](const QByteArray& line) {
      QByteArray shown = line;
      shown.replace('\x1b', "<ESC>");
      std::fprintf(traceFile, "%s\n", shown.constData());
      std::fflush(traceFile);
    };
  }

  // A line that breaks the board's layouts is told at once, on standard output and in the
  // trace: the station sent something a real board would misread.
  board->onProtocolError = [traceFile](const QString& text) {
    // Called in the board peer's thread from the board's layout checks. Both outputs are flushed
    // at once, so the error shows up next to the line that caused it.
    const QByteArray t = text.toLocal8Bit();
    std::printf("campionatrice-sim: %s\n", t.constData());
    std::fflush(stdout);
    if (traceFile) {
      std::fprintf(traceFile, "%s\n", t.constData());
      std::fflush(traceFile);
    }
  };

  // Connected only when a reject unit exists. Each fruit the board does not grade sends its grams
  // to the reject unit, under the reject peer's own lock.
  if (rejectPort > 0)
    board->onReject = [&rejectPeer](qint64 grams) { rejectPeer.with<SimKestin>([grams](SimKestin& k) { k.addReject(grams); }); };

  // The board's terminal is made before any settings store is opened, so this failure leaves every
  // store untouched.
  if (!peer.start()) {
    std::fprintf(stderr, "campionatrice-sim: cannot create a pseudo-terminal: %s\n",
                 peer.errorString().toLocal8Bit().constData());
    return 1;
  }
  // Made in every run but used only without --settings; the folder and the store inside it are
  // removed when main returns.
  QTemporaryDir ownConfig;
  if (settingsPath.isEmpty()) {
    if (!ownConfig.isValid()) {
      std::fprintf(stderr, "campionatrice-sim: cannot make a settings folder of its own: %s\n",
                   ownConfig.errorString().toLocal8Bit().constData());
      return 1;
    }
    // The store goes in a kRoot subfolder of the temporary folder. A station started with
    // XDG_CONFIG_HOME set to that folder reads the same file, as the printed line says.
    settingsPath = QDir(ownConfig.path()).filePath(QString::fromLatin1(SettingsStore::kRoot) + QStringLiteral("/settings.json"));
    std::printf("campionatrice-sim: a settings store of its own: start the station with XDG_CONFIG_HOME=%s\n",
                ownConfig.path().toLocal8Bit().constData());
  }
  SettingsStore store(settingsPath);
  // The COM numbers it publishes, with what the store held for each, put back at the end.
  QList<std::pair<QString, std::optional<QString>>> found;
  // For each COM number in use (0 is skipped), what the store held under "COMn" is recorded before
  // anything is written. An empty optional later makes putBack remove the entry instead of writing
  // it.
  for (const int n : {port, rejectPort, scannerPort})
    if (n > 0) found.append({QStringLiteral("COM%1").arg(n), store.text(QString::fromLatin1(PortMap::kSection), QStringLiteral("COM%1").arg(n))});
  // Writes every recorded entry back in one batch and one commit. Only the commit's status is
  // checked, and a failure is reported on stderr because the program is already ending.
  const auto putBack = [&] {
    const QString section = QString::fromLatin1(PortMap::kSection);
    store.beginBatch();
    // The result of each single write or remove is discarded; commit reports the outcome of the
    // batch.
    for (const auto& [name, was] : found) (void)(was ? store.writeText(section, name, *was) : store.remove(section, name));
    if (Status restored = store.commit(); !restored)
      std::fprintf(stderr, "campionatrice-sim: the port map of %s could not be put back: %s\n",
                   settingsPath.toLocal8Bit().constData(), restored.failure().logLine().toLocal8Bit().constData());
  };
  // However the simulator ends (a device that could not start, a signal), the map goes back.
  const auto putBackAtEnd = qScopeGuard(putBack);
  // The board is published first. If this fails, the guard restores the entries recorded above.
  if (Status published = PortMap::publish(store, port, peer.devicePath()); !published) {
    std::fprintf(stderr, "campionatrice-sim: cannot write the port map into %s: %s\n",
                 settingsPath.toLocal8Bit().constData(), published.failure().logLine().toLocal8Bit().constData());
    return 1;
  }
  std::printf("campionatrice-sim: controller board on COM%d = %s (port map in %s)\n", port,
              peer.devicePath().toLocal8Bit().constData(), settingsPath.toLocal8Bit().constData());
  // The reject unit starts only after the board is published. If it cannot start, the program
  // returns 1 and the guard also takes back the board's entry.
  if (rejectPort > 0) {
    // Short-circuit: nothing is published for a terminal that did not start.
    if (!rejectPeer.start() || !PortMap::publish(store, rejectPort, rejectPeer.devicePath())) {
      std::fprintf(stderr, "campionatrice-sim: cannot start the reject unit on COM%d\n", rejectPort);
      return 1;
    }
    std::printf("campionatrice-sim: reject unit on COM%d = %s\n", rejectPort,
                rejectPeer.devicePath().toLocal8Bit().constData());
  }
  if (scannerPort > 0) {
    if (!scannerPeer.start() || !PortMap::publish(store, scannerPort, scannerPeer.devicePath())) {
      std::fprintf(stderr, "campionatrice-sim: cannot start the barcode scanner on COM%d\n", scannerPort);
      return 1;
    }
    std::printf("campionatrice-sim: barcode scanner on COM%d = %s\n", scannerPort,
                scannerPeer.devicePath().toLocal8Bit().constData());
    // Scans are fed only when a scanner exists, since the codes go to its device.
    if (!scannerFile.isEmpty()) {
      QFile f(scannerFile);
      if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "campionatrice-sim: cannot read the scans %s\n", scannerFile.toLocal8Bit().constData());
        return 1;
      }
      QStringList codes;
      // Every non-blank line, trimmed (which also drops a CR) and read as Latin-1, is one code.
      for (const QByteArray& l : f.readAll().split('\n'))
        if (!l.trimmed().isEmpty()) codes << QString::fromLatin1(l.trimmed());
      // Goes through with<>, under the scanner peer's lock, because the scanner's thread is
      // already running.
      scannerPeer.with<SimScanner>([&](SimScanner& sc) { sc.feed(codes, scannerIntervalMs); });
      std::printf("campionatrice-sim: %lld scans from %s, one every %d ms\n", static_cast<long long>(codes.size()),
                  scannerFile.toLocal8Bit().constData(), scannerIntervalMs);
    }
  }
  std::fflush(stdout);

  // The print server the station tells to print each closed lot.
  SimPrintServer printServer;
  // A print server that cannot listen is only reported; the simulator keeps running without it.
  if (printPort > 0) {
    // Every command the print server receives goes to stdout and, when tracing, into the trace
    // with a "print server:" prefix.
    printServer.onCommand = [traceFile](const QString& command) {
      std::printf("campionatrice-sim: print server received %s\n", command.toLocal8Bit().constData());
      std::fflush(stdout);
      if (traceFile) {
        std::fprintf(traceFile, "print server: %s\n", command.toLocal8Bit().constData());
        std::fflush(traceFile);
      }
    };
    if (printServer.start(static_cast<quint16>(printPort)))
      std::printf("campionatrice-sim: print server on 127.0.0.1:%d\n", printServer.port());
    else
      std::fprintf(stderr,
                   "campionatrice-sim: no print server: port %d cannot be listened on (%s); the station's print "
                   "commands will fail\n",
                   printPort, printServer.errorString().toLocal8Bit().constData());
  }
  // Everything it plays is started (or told as not started) above.
  std::printf("campionatrice-sim: ready\n");

  // From here on SIGTERM and SIGINT only set the flag, so the loop ends, the peers stop and the
  // scope guard restores the port map.
  std::signal(SIGTERM, onSignal);
  std::signal(SIGINT, onSignal);
  // With SIGPIPE ignored, a write to a pipe or socket whose reader is gone fails with EPIPE
  // instead of ending the process.
  std::signal(SIGPIPE, SIG_IGN);

  // Reads standard input; the FIFO reader below keeps fd -1 unless --control opens it.
  LineReader in{STDIN_FILENO, {}};
  bool stdinOpen = true;
  LineReader fifo;
  if (!control.isEmpty()) {
    const QByteArray path = control.toLocal8Bit();
    // An existing FIFO is reused. Any other mkfifo failure is only reported; if the open then
    // fails too, only stdin and signals control the simulator.
    if (::mkfifo(path.constData(), 0600) != 0 && errno != EEXIST) {
      std::fprintf(stderr, "campionatrice-sim: cannot create the control FIFO %s\n", path.constData());
    }
    // Opened for writing too, so it never reports end of file between two writers.
    fifo.fd = ::open(path.constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
  }

  // A board line unplugged by "replug MS": when it comes back, under the same COM number.
  std::optional<std::chrono::steady_clock::time_point> plugInAt;
  // One pass runs per poll wake-up or 200 ms timeout. The flag, the pending plug-in and both
  // inputs are checked in that order.
  while (!stopRequested) {
    // The time is checked once per pass, so the board comes back up to about 200 ms after the gap
    // given to replug.
    if (plugInAt && std::chrono::steady_clock::now() >= *plugInAt) {
      plugInAt.reset();
      // unplug made a new terminal with a new device name, so the same COM number is published
      // again with the new path.
      const bool back = peer.plugIn() && PortMap::publish(store, port, peer.devicePath());
      std::printf(back ? "campionatrice-sim: controller board back on COM%d = %s\n"
                       : "campionatrice-sim: the controller board could not come back on COM%d (%s)\n",
                  port, (back ? peer.devicePath() : peer.errorString()).toLocal8Bit().constData());
      std::fflush(stdout);
    }
    // poll ignores a negative descriptor, so a closed stdin and a missing FIFO drop out of the
    // wait, and their revents stay 0.
    pollfd fds[2] = {{stdinOpen ? STDIN_FILENO : -1, POLLIN, 0}, {fifo.fd, POLLIN, 0}};
    // The 200 ms timeout bounds how long a signal or a due plug-in waits to be handled.
    const int r = ::poll(fds, 2, 200);
    // On a timeout or a call interrupted by a signal (r <= 0) the pass restarts at once, so
    // stopRequested is checked again.
    if (r <= 0) continue;
    QList<QByteArray> lines;
    // POLLHUP and POLLERR also lead to a read. That read returns end of file or an error, which
    // sets eof so stdin is dropped from later polls.
    if (fds[0].revents & (POLLIN | POLLHUP | POLLERR)) {
      lines += in.read();
      // Standard input closed (started in the background): the FIFO and signals remain.
      if (in.eof) stdinOpen = false;
    }
    // The FIFO is open for writing too, so it never hangs up; only POLLIN matters for it.
    if (fifo.fd >= 0 && (fds[1].revents & POLLIN)) lines += fifo.read();
    // Lines from stdin come before lines from the FIFO within one pass.
    for (const QByteArray& l : lines) {
      if (l.isEmpty()) continue;
      // The rest of this pass's lines are dropped once quit is seen.
      if (l == "quit" || l == "exit") {
        stopRequested = 1;
        break;
      }
      QString answer;
      // Four prefixes are handled here ("scan", "replug", "print-server", "scarti"). Every other
      // line goes to the board's command interface.
      if (l.startsWith("scan")) {
        if (scannerPort > 0) scannerPeer.with<SimScanner>([&](SimScanner& sc) { answer = simcommands::applyScanner(sc, QString::fromLocal8Bit(l)); });
        else answer = QStringLiteral("scan: nessun lettore barcode (--scanner-port 0)");
      } else if (l.startsWith("replug")) {
        bool ok = false;
        // mid(6) skips "replug". Example: "replug 1500" unplugs the board now and sets plugInAt
        // 1500 ms ahead; the loop plugs it back on the first pass after that.
        const int gapMs = QString::fromLocal8Bit(l.mid(6)).trimmed().toInt(&ok);
        // A negative or non-numeric gap is refused, and so is a second replug while the line is
        // still unplugged.
        if (!ok || gapMs < 0) answer = QStringLiteral("error: replug MS (the time the line stays unplugged)");
        else if (!peer.plugged()) answer = QStringLiteral("error: the board's line is unplugged already");
        else if (!peer.unplug()) answer = QStringLiteral("error: replug: %1").arg(peer.errorString());
        else {
          plugInAt = std::chrono::steady_clock::now() + std::chrono::milliseconds(gapMs);
          answer = QStringLiteral("ok: board line unplugged for %1 ms").arg(gapMs);
        }
      } else if (l.startsWith("print-server")) {
        // mid(12) skips "print-server"; only "deaf" and "normal" are accepted.
        const QByteArray mode = l.mid(12).trimmed();
        if (printPort <= 0) answer = QStringLiteral("print-server: nessun server di stampa (--print-port 0)");
        else if (mode != "deaf" && mode != "normal") answer = QStringLiteral("error: print-server deaf|normal");
        else {
          printServer.setDeaf(mode == "deaf");
          answer = QStringLiteral("ok: print-server %1").arg(QString::fromLatin1(mode));
        }
      } else if (l.startsWith("scarti")) {
        if (rejectPort > 0) rejectPeer.with<SimKestin>([&](SimKestin& k) { answer = simcommands::applyReject(k, QString::fromLocal8Bit(l)); });
        else answer = QStringLiteral("scarti: nessuna unità scarti (--reject-port 0)");
      } else {
        // Runs under the board peer's lock with that peer's clock, so the command sees the same
        // time as the board's thread.
        peer.with<SimBoard>([&](SimBoard& b) { answer = simcommands::apply(b, QString::fromLocal8Bit(l), peer.nowMs()); });
      }
      std::printf("%s\n", answer.toLocal8Bit().constData());
      std::fflush(stdout);
    }
  }
  // The peers are stopped, and their threads joined, before the trace is closed, so no callback
  // writes to a closed file. The port map is put back after this, when the scope guard runs at
  // return.
  peer.stop();
  rejectPeer.stop();
  scannerPeer.stop();
  printServer.stop();
  if (traceFile) std::fclose(traceFile);
  if (fifo.fd >= 0) ::close(fifo.fd);
  // Printed last, once the threads have stopped and the trace is closed.
  std::puts("campionatrice-sim: stopped");
  return 0;
}
