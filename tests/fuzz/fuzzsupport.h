#pragma once

#include <QByteArray>
#include <QDir>
#include <QString>
#include <cstddef>
#include <cstdint>

// What every fuzz target shares: the input as bytes, a scratch folder, and the check that
// stops the run with the broken invariant.
namespace fuzz {

inline QByteArray bytes(const uint8_t* data, size_t size) {
  return QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

// A folder of the target's own for files it writes, on a memory file system when there is
// one (each input writes and reads files); removed at exit. Creates the Qt application
// object the first time (translations, SQL drivers).
const QDir& scratch();

// A whole file written (a failure stops the run) and read (empty when it cannot be).
void writeFile(const QString& path, const QByteArray& bytes);
QByteArray readFile(const QString& path);

// Stops the run (libFuzzer keeps the input as a crash) with what broke.
[[noreturn]] void fail(const char* invariant, const QString& detail = {});

}  // namespace fuzz

#define FUZZ_CHECK(cond, detail)                \
  do {                                          \
    if (!(cond)) fuzz::fail(#cond, (detail));   \
  } while (0)
