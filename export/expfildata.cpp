#include "export/expfildata.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSaveFile>
#include <bit>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <unistd.h>

#include "base/eventlog.h"
#include "base/modalui.h"
#include "base/text.h"
#include "config/drivemap.h"
#include "db/calcfields.h"
#include "db/databaseacc.h"
#include "lots/lotrecord.h"

namespace {
QString tr(const char* s) { return QCoreApplication::translate("LotExport", s); }
// A sentence that may reach the event log, in the operator's language and in the station's own.
Words say(const char* s) { return Words::of("LotExport", s); }

// The classes the host reads: 1 to 10 of quality 1, class 1 of quality 3.
constexpr std::array<std::pair<int, int>, 11> kCells = {{{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 1},
                                                        {8, 1}, {9, 1}, {10, 1}, {1, 3}}};
}  // namespace

namespace expfil {

int hundredths(double v, char decimal, char (&out)[kNumberBytes]) {
  // Past the exact range of whole hundredths in 64 bits, and for what is no number, the C
  // library writes it, whole (no lot comes near: a quantity of 90,000 tonnes in grams).
  if (!std::isfinite(v) || std::fabs(v) >= 9.0e16) {
    int n = std::snprintf(out, sizeof out, "%.2f", v);
    if (n < 0 || n >= static_cast<int>(sizeof out)) n = 0;
    for (int i = 0; i < n; ++i)
      if (out[i] == '.') out[i] = decimal;
    return n;
  }
  // The exact value is a whole number of 53 bits times a power of two; its hundredths are
  // rounded from that exact value, a tie to the even one, as printf rounds. Thousands of
  // lots go into one export, 25 numbers each, and printf is most of its time.
  const auto bits = std::bit_cast<quint64>(v);
  const int biased = static_cast<int>((bits >> 52) & 0x7FF);
  quint64 mantissa = bits & ((quint64{1} << 52) - 1);
  // |v| = mantissa / 2^shift (a value under the smallest normal one has no hidden bit).
  int shift = 1074;
  if (biased != 0) {
    mantissa |= quint64{1} << 52;
    shift = 1075 - biased;
  }
  const unsigned __int128 scaled = static_cast<unsigned __int128>(mantissa) * 100;
  quint64 whole = 0;
  if (shift <= 0) {
    whole = static_cast<quint64>(scaled << -shift);
  } else if (shift < 100) {
    whole = static_cast<quint64>(scaled >> shift);
    const unsigned __int128 rest = scaled - (static_cast<unsigned __int128>(whole) << shift);
    const unsigned __int128 half = static_cast<unsigned __int128>(1) << (shift - 1);
    if (rest > half || (rest == half && (whole & 1))) ++whole;
  }  // else under 2^-47: nothing of it reaches a hundredth
  char digits[24];
  int n = 0;
  for (quint64 w = whole; n < 3 || w > 0; w /= 10) digits[n++] = static_cast<char>('0' + w % 10);
  int length = 0;
  if (std::signbit(v) && whole > 0) out[length++] = '-';
  while (n > 2) out[length++] = digits[--n];
  out[length++] = decimal;
  out[length++] = digits[1];
  out[length++] = digits[0];
  return length;
}

Result<QByteArray> exportLine(const ExportLot& lot, QChar separator) {
  calc::LotInput in;
  in.tot = lot.tot;
  in.totq5 = lot.totq5;
  in.totpartita = lot.totpartita.value_or(0);
  const calc::LotCalc c = calc::lot(in);
  // The line is built in the file's bytes: thousands of lots are exported at once.
  std::string out;
  out.reserve(320);
  // Right-aligned in `width` by leading blanks; a wider value is written whole.
  const auto pad = [&out](qsizetype size, int width) {
    if (!out.empty()) out += ',';
    if (size < width) out.append(static_cast<size_t>(width - size), ' ');
  };
  QChar unheld;
  const auto text = [&](const QString& value, int width) {
    pad(value.size(), width);
    for (QChar c : value) {
      const std::optional<char> b = text::cp1252Byte(c);
      if (!b) return unheld = c, false;
      out += *b;
    }
    return true;
  };
  const std::optional<QByteArray> sep = text::toCp1252(QString(separator));
  const char decimal = sep && sep->size() == 1 ? sep->at(0) : '.';
  const auto number = [&](double v) {
    char buf[kNumberBytes];
    const int n = hundredths(v, decimal, buf);
    pad(n, 10);
    out.append(buf, static_cast<size_t>(n));
  };
  if (!text(lot.bolla, 8) || !text(lot.programma, 3) || !text(lot.codicebarre, 18) || !text(lot.produttore, 5)) {
    // The field and the whole character (a character beyond U+FFFF has two halves).
    const std::pair<const char*, const QString*> fields[] = {
        {"bolla", &lot.bolla}, {"programma", &lot.programma}, {"codicebarre", &lot.codicebarre}, {"produttore", &lot.produttore}};
    QString field, character = QString(unheld);
    for (const auto& [name, value] : fields)
      if (const auto c = text::firstUnheld(*value)) {
        field = QString::fromLatin1(name);
        character = *c;
        break;
      }
    return Result<QByteArray>::fail(
        say(QT_TRANSLATE_NOOP("LotExport", "La bolla %1 contiene il carattere %2 in %3, che il file per l'AS400 non può contenere"))
            .arg(lot.bolla.trimmed(), text::describeCharacter(character), field));
  }
  if (lot.totpartita) number(static_cast<double>(*lot.totpartita));
  else pad(0, 10);
  for (const auto& [cl, q] : kCells) number(c.ttot[calc::cell(cl, q)]);
  number(c.ttotq[4]);
  for (const auto& [cl, q] : kCells) number(c.perc[calc::cell(cl, q)]);
  number(c.percq[4]);
  out += "\r\n";
  return QByteArray(out.data(), static_cast<qsizetype>(out.size()));
}

QString fileName(const QDate& day) {
  // The host looks for day_month_year with four digits of year, whatever the regional
  // settings of this machine would write as a short date.
  return QStringLiteral("%1_%2_%3.txt")
      .arg(day.day(), 2, 10, QLatin1Char('0'))
      .arg(day.month(), 2, 10, QLatin1Char('0'))
      .arg(day.year(), 4, 10, QLatin1Char('0'));
}

QString selectColumns() {
  QStringList c = {QStringLiteral("bolla"), QStringLiteral("programma"), QStringLiteral("codicebarre"),
                   QStringLiteral("produttore"), QStringLiteral("totpartita"), QStringLiteral("totq5")};
  for (int q = 1; q <= machine::kQualities; ++q)
    for (int cl = 1; cl <= machine::kClasses; ++cl) c << LotRecord::column(cl, q);
  return c.join(QLatin1Char(','));
}

}  // namespace expfil

LotExport::LotExport(TDataModule1& data, const SettingsStore& store, const QDir& workDir, ModalUi& ui)
    : decimalSeparator([] { return text::decimalSeparator(); }), data_(data), store_(store), workDir_(workDir), ui_(ui) {}

Result<QString> LotExport::folder() {
  const QString stored = exportFolder();
  const DriveMap drives = DriveMap::fromStore(store_, workDir_);
  const QString local = drives.localPath(stored);
  if (QFileInfo(local).isDir()) return local;
  // The default folder is the station's own and is made; any other is the installer's.
  const bool standard = stored.trimmed().compare(QStringLiteral("c:\\camp"), Qt::CaseInsensitive) == 0 &&
                        drives.isDefaultDrive(stored);
  if (standard && QDir().mkpath(local)) return local;
  return Result<QString>::fail(
      say(QT_TRANSLATE_NOOP("LotExport", "La cartella di esportazione %1 (%2) non esiste: i dati per l'AS400 non sono stati esportati")).arg(stored, local));
}

Status LotExport::write(const QString& path, const QString& where, const QVariantList& binds) {
  leftOut_.clear();
  QSaveFile file(path);
  const auto failed = [&](const QString& why) {
    file.cancelWriting();
    return Status::fail(say(QT_TRANSLATE_NOOP("LotExport", "Il file %1 non è stato scritto: %2")).arg(QDir::toNativeSeparators(path), why), why);
  };
  if (!file.open(QIODevice::WriteOnly)) return failed(file.errorString());
  const QChar separator = decimalSeparator();
  QString error;
  QStringList reasons;  // why each lot left out is
  ExportLot lot;
  const QString sql = QStringLiteral("SELECT num,%1 FROM bolle%2 ORDER BY num")
                          .arg(expfil::selectColumns(), where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + where);
  const Result<bool> read = data_.Database1.scan(QStringLiteral("bolle"), sql, binds, [&](const TDatabase::Row& row) {
    if (!error.isEmpty()) return;
    lot.bolla = row.text(1);
    lot.programma = row.text(2).trimmed();
    lot.codicebarre = row.text(3);
    lot.produttore = row.text(4);
    lot.totpartita = row.isNull(5) ? std::nullopt : std::optional<qint64>(row.integer(5));
    lot.totq5 = row.integer(6);
    for (int i = 0; i < static_cast<int>(lot.tot.size()); ++i) lot.tot[i] = row.integer(7 + i);
    const Result<QByteArray> line = expfil::exportLine(lot, separator);
    if (!line.ok()) {
      // A lot another program stored with a character the host's file cannot hold: the
      // others are written all the same, and this one is named.
      leftOut_ << static_cast<int>(row.integer(0));
      reasons << QStringLiteral("N. %1: %2").arg(row.integer(0)).arg(line.error());
      return;
    }
    if (file.write(*line) != line->size()) error = file.errorString();
  });
  if (read.failed()) {
    file.cancelWriting();
    leftOut_.clear();
    return read.failure();
  }
  if (!error.isEmpty()) return failed(error);
  // Every byte on the disk, and every error of it seen, before the file takes its name:
  // the commit alone writes out the last buffered bytes and syncs without looking at the
  // result, and would name a short or empty file on a full disk.
  if (!file.flush()) return failed(file.errorString());
  if (::fsync(file.handle()) != 0 && errno != EINVAL) return failed(QString::fromLocal8Bit(std::strerror(errno)));
  if (!file.commit()) return failed(file.errorString());
  if (!leftOut_.isEmpty()) tellLeftOut(path, reasons);
  return {};
}

void LotExport::tellLeftOut(const QString& path, const QStringList& reasons) {
  const QString file = QDir::toNativeSeparators(path);
  if (eventLog)
    for (const QString& why : reasons)
      eventLog->append(QStringLiteral("%1: bolla non esportata, %2\r\n").arg(file, why));
  // Once for the whole export; a long list is cut, the event log has every lot.
  constexpr int kShown = 10;
  QStringList shown = reasons.mid(0, kShown);
  if (reasons.size() > kShown) shown << tr("... e altre %1").arg(reasons.size() - kShown);
  ui_.message(tr("Il file %1 è stato scritto senza le bolle che non può contenere:\n%2")
                  .arg(file, shown.join(QLatin1Char('\n'))),
              ModalUi::Icon::Warning);
}

bool LotExport::exportRange(const QDateTime& from, const QDateTime& to) {
  const Result<QString> dir = folder();
  if (!dir.ok()) return told(dir.failure());
  return told(write(QDir(*dir).filePath(expfil::fileName(QDate::currentDate())), QStringLiteral("data >= ? AND data <= ?"),
                    {TDatabase::dateTimeText(from), TDatabase::dateTimeText(to)}));
}

bool LotExport::told(const Status& written) {
  if (!written) ui_.tell(written.failure());
  return written.ok();
}

bool LotExport::exportDaily() {
  const QDate today = QDate::currentDate();
  return exportRange(QDateTime(today, QTime(0, 0)), QDateTime(today, QTime(23, 59, 59, 999)));
}

bool LotExport::exportLots(const QList<int>& numbers, const QString& path) {
  if (numbers.isEmpty()) return told(write(path, QStringLiteral("1 = 0"), {}));
  QStringList marks;
  QVariantList binds;
  for (int n : numbers) {
    marks << QStringLiteral("?");
    binds << n;
  }
  return told(write(path, QStringLiteral("num IN (%1)").arg(marks.join(QLatin1Char(','))), binds));
}
