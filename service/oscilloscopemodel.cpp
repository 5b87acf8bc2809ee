/*
 * Holds the oscilloscope's rules apart from any widget. It turns typed text into checked numbers,
 * and turns a trace into the two plotted series and into lines of its file. It also counts cup
 * coverage. take() is the only function here that changes an OscilloscopeModel.
 */
#include "service/oscilloscopemodel.h"

#include <QFile>
#include <algorithm>

#include "base/text.h"

namespace oscilloscope {

Drawing draw(const std::array<int, OscilloscopeModel::kSamples>& samples, int shift, int start, int end) {
  constexpr int n = OscilloscopeModel::kSamples;
  Drawing d;
  for (int x = 1; x <= n; ++x) {
    // Position x shows sample shift + x - 1, wrapped into 1..100: shift 5 puts sample 4 at
    // position 100, and shift -3 puts sample 97 at position 1.
    int k = shift + x - 1;
    // One wrap each way is enough: the shift lies within -99..99.
    if (k > n) k -= n;
    if (k < 1) k += n;
    k = std::clamp(k, 1, n);
    const int v = samples[k - 1];
    // Both series include the borders: with window 20..80, positions 20 and 80 carry the sample in
    // both colours, 21..79 in green only, and the rest in red only.
    d.green[x - 1] = start <= x && x <= end ? v : 0;
    d.red[x - 1] = start < x && x < end ? 0 : v;
  }
  return d;
}

int sampleValue(const QString& received) { return text::strictInt(received.trimmed()).value_or(0); }

std::optional<int> lineOf(const QString& text) {
  const auto v = text::strictInt(text.trimmed());
  if (!v || *v < 1 || *v > 4) return std::nullopt;
  return v;
}

std::optional<int> thresholdOf(const QString& text) {
  const auto v = text::strictInt(text.trimmed());
  if (!v || *v < kMinThreshold || *v > kMaxThreshold) return std::nullopt;
  return v;
}

QString thresholdText(int threshold) { return QString::number(threshold).rightJustified(3, QLatin1Char('0')); }

QByteArray startPayload(int line, int threshold) {
  return QByteArray::number(line) + thresholdText(threshold).toLatin1();
}

int borderOf(const QString& text) { return text::strictInt(text.trimmed()).value_or(1); }

Range zoom(const QString& minimo, const QString& massimo) {
  const int low = text::strictInt(minimo.trimmed()).value_or(0);
  const int high = text::strictInt(massimo.trimmed()).value_or(1024);
  return {low, high + (high - low) * 20 / 100};
}

QString fileName(int line) { return QStringLiteral("ondal%1.osc").arg(line); }

QByteArray fileText(const rcTracciaGrafica& trace) {
  QByteArray out = "T=" + trace.cup.toLatin1() + "\r\n";
  out.reserve(out.size() + 5 * OscilloscopeModel::kSamples + 2);
  for (int k = 0; k < OscilloscopeModel::kSamples; ++k) {
    if (k) out += ',';
    out += trace.samples[k].toLatin1();
  }
  return out + "\r\n";
}

std::optional<QString> appendTrace(const QDir& dir, int line, const rcTracciaGrafica& trace) {
  QFile f(dir.filePath(fileName(line)));
  if (!f.open(QIODevice::WriteOnly | QIODevice::Append)) return f.errorString();
  const QByteArray t = fileText(trace);
  if (f.write(t) != t.size() || !f.flush()) return f.errorString();
  return std::nullopt;
}

QString coverage(const std::vector<int>& hits, int numtazze) {
  // Only the first numtazze counts are read, and never more than hits holds: with 100 counts and
  // numtazze 120, at most 100 can be covered, shown over 120.
  const int cups = std::min<int>(std::max(numtazze, 0), static_cast<int>(hits.size()));
  int covered = 0;
  for (int c = 0; c < cups; ++c)
    if (hits[c] > 0) ++covered;
  return text::fixedRight(covered, 4) + QStringLiteral(" / ") + text::fixedRight(numtazze, 4);
}

void take(OscilloscopeModel& m, const rcTracciaGrafica& trace) {
  const auto cup = text::strictInt(trace.cup.trimmed());
  // A cup of " 7" raises hits[6]; a cup of 0 or one beyond hits raises skipped instead. Its
  // samples replace the last ones either way.
  if (cup && *cup >= 1 && *cup <= static_cast<int>(m.hits.size())) ++m.hits[*cup - 1];
  else ++m.skipped;
  for (int k = 0; k < OscilloscopeModel::kSamples; ++k) m.samples[k] = sampleValue(trace.samples[k]);
}

}  // namespace oscilloscope
