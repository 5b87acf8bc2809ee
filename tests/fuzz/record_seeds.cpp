// Writes the seed corpora of the fuzz targets: what the simulated board, reject unit and
// scanner send, and the files the station writes itself (settings, backup, print settings,
// side files), each in the input layout of its target. Run by scripts/fuzz --seeds; the
// seeds are kept in tests/fuzz/corpus.
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

#include "config/configuration.h"
#include "config/settingsstore.h"
#include "export/backup.h"
#include "sim/simboard.h"
#include "sim/simkestin.h"
#include "sim/simscanner.h"

namespace {

// Set from the command line in main before any seed is written; seed() resolves every path against
// it.
QDir out;

// Each target gets its own subfolder, made on demand; a failed open or a short write ends the
// program with status 1, so no seed goes missing unnoticed.
void seed(const char* target, const QString& name, const QByteArray& bytes) {
  out.mkpath(QString::fromLatin1(target));
  QFile f(out.filePath(QString::fromLatin1(target) + QLatin1Char('/') + name));
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size()) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(f.fileName()));
    std::exit(1);
  }
}

// An unreadable file seeds as empty bytes instead of stopping the program.
QByteArray readAll(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A string field of FuzzedDataProvider::ConsumeRandomLengthString: backslashes doubled, a
// backslash and another character end it.
QByteArray field(const QByteArray& s) {
  // For example "print" becomes print followed by a backslash and n, which the target reads back
  // as "print".
  QByteArray f = s;
  return f.replace("\\", "\\\\") + "\\n";
}

// The reply to one command line the station sends character by character, without its echo.
QByteArray exchange(SimBoard& board, const QByteArray& line, qint64& now) {
  // Each exchange moves the simulated clock on by 100; the echo is dropped only when the reply
  // begins with the exact line, then a CR after it separately.
  QByteArray got = board.onBytes(line + '\r', now += 100);
  if (got.startsWith(line)) got.remove(0, line.size());
  if (got.startsWith('\r')) got.remove(0, 1);
  return got;
}

void boardSeeds() {
  SimBoard board;
  qint64 now = 0;
  board.powerOn(now);
  int n = 0;
  // A seed is named by a running count and the hex of the command's first two bytes, so "A0" as
  // the first seed is "0-4130". The six payload bytes come first because board_replies reads six
  // bytes before the reply.
  const auto reply = [&](const QByteArray& line, const QByteArray& payload = "000000") {
    const QByteArray r = exchange(board, line, now);
    // An empty reply writes no seed and does not advance the count.
    if (!r.isEmpty()) seed("board_replies", QStringLiteral("%1-%2").arg(n++).arg(QString::fromLatin1(line.left(2).toHex())), payload + r);
  };
  reply("A0");
  reply(">0");
  reply(">1");
  reply("-2");
  board.onBytes("C1000100200000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000\r", now += 100);
  for (int line = 1; line <= 4; ++line) board.setTotal(line, 3, 123456 * line);
  board.advance(now += 20000);
  reply("A1");
  reply("V20");
  reply("V23");
  reply("Q");
  reply("R");
  // A tare request's payload seed is its own six digits, as the target pairs them with the reply.
  reply("R001010", "001010");
  reply("R250005", "250005");
  // The status request is repeated with longStatus on, to seed that form of the reply too.
  board.settings.longStatus = true;
  reply("A0");

  // The streams of the service tests, in the reads the line hands over.
  const char letters[] = {'O', 'N', 'P', 'S', 'T'};
  for (int i = 0; i < 5; ++i) {
    const QByteArray start = QByteArray(1, letters[i]) + (letters[i] == 'O' ? "1300" : letters[i] == 'N' ? "0100" : "");
    QByteArray stream = exchange(board, start, now);
    for (int k = 0; k < 4; ++k) stream += board.onTick(now += 200);
    // The escape byte goes out after the four ticks, and its reply is not part of the seed.
    board.onBytes("\x1b", now += 10);
    // The letter's index is read from the end of the input.
    seed("board_frames", QStringLiteral("%1").arg(QLatin1Char(letters[i])), stream + char(i));
  }
}

void rejectSeeds() {
  SimKestin unit;
  qint64 now = 0;
  // A reject is queued before the six commands, so their replies come from a unit holding one.
  unit.addReject(123450);
  for (char c : {'D', 'V', 'Z', 'M', 'T', 'P'}) {
    QByteArray r = unit.onBytes(QByteArray(1, c) + '\r', now += 100);
    // A reply may come over several polls: up to five more empty reads, each 100 later, until it
    // ends with CR; it is seeded as it stands either way.
    for (int k = 0; k < 5 && !r.endsWith('\r'); ++k) r += unit.onBytes({}, now += 100);
    seed("reject_replies", QString(QLatin1Char(c)), r);
  }
  // The error code is set last, so only the P command after it gives the error seed.
  unit.faults.errorCode = 7;
  seed("reject_replies", QStringLiteral("error"), unit.onBytes("P\r", now += 100));
}

void scannerSeeds() {
  SimScanner scanner;
  scanner.feed({QStringLiteral("8012345678901"), QStringLiteral("B4711"), QStringLiteral("0000000000017")}, 10);
  QByteArray all;
  for (int k = 0; k < 10; ++k) all += scanner.onTick(k * 20);
  seed("scanner_lines", QStringLiteral("crlf"), all);
  scanner.lineEnd = "\r";
  scanner.feed({QStringLiteral("8012345678901"), QStringLiteral("B4711")}, 10);
  all.clear();
  // Tick times go on from 200, so the scanner's clock never goes back between the two feeds.
  for (int k = 10; k < 20; ++k) all += scanner.onTick(k * 20);
  seed("scanner_lines", QStringLiteral("cr"), all);
}

void fileSeeds() {
  // Every file lands in a temporary folder that is removed when the function returns.
  QTemporaryDir dir;
  const QDir work(dir.path());
  SettingsStore store(work.filePath(QStringLiteral("settings.json")));
  (void)store.writeText(QStringLiteral("ports"), QStringLiteral("COM1"), QStringLiteral("/dev/ttyUSB0"));
  (void)store.writeText(QStringLiteral("databases"), QStringLiteral("stazione"), QStringLiteral("linea 2"));
  Configuration configuration(store, work);
  configuration.config().numlinee = 4;
  if (Status s = configuration.SaveConfiguration(); !s) std::fprintf(stderr, "save: %s\n", qPrintable(s.failure().text));
  const QByteArray settings = readAll(store.path());
  seed("settings_file", QStringLiteral("saved"), settings);
  // The first half of the saved file, cut mid-document, seeds a damaged read.
  seed("settings_file", QStringLiteral("damaged"), settings.left(settings.size() / 2));

  const Result<ConfigBackup::Text> backup = ConfigBackup::backupText(store);
  if (backup.ok()) seed("backup_file", QStringLiteral("morvelinst"), backup->bytes);

  Configuration::PrintSettings print;
  print.fontName = QStringLiteral("Courier New");
  print.bold = true;
  (void)configuration.SavePrintSettings(print);
  // The ini target reads a section and a name as two string fields before the file, so "print" and
  // "font_name" lead the seed.
  seed("ini_file", QStringLiteral("pilto.ini"), field("print") + field("font_name") + readAll(configuration.printSettingsPath()));

  (void)configuration.SaveCompanyHeader({QStringLiteral("AZIENDA AGRICOLA"), QStringLiteral("Via dei Campi 3"), QString(), QString()});
  (void)configuration.SaveCosts({sidefiles::CrewCost{QStringLiteral("04"), QStringLiteral("012000")},
                                 {QStringLiteral("02"), QStringLiteral("015000")}, {QStringLiteral("00"), QStringLiteral("000000")}});
  // The first two side files go as string fields, the third as the rest of the input.
  seed("side_files", QStringLiteral("saved"),
       field(readAll(work.filePath(QStringLiteral("pilto.az")))) + field(readAll(work.filePath(QStringLiteral("c31.cst")))) +
           readAll(work.filePath(QStringLiteral("c31.cfg"))));
}

}  // namespace

int main(int argc, char** argv) {
  // The application object exists before any store or configuration is made.
  QCoreApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: record_seeds CORPUS_DIR\n");
    // A wrong argument count exits with 2, apart from the 1 of a failed write.
    return 2;
  }
  out = QDir(QString::fromLocal8Bit(argv[1]));
  boardSeeds();
  rejectSeeds();
  scannerSeeds();
  fileSeeds();
  return 0;
}
