#pragma once

#include <QString>
#include <optional>
#include <utility>

#include "base/words.h"

// A failure in plain words, as the operator is told it (`text`, in the operator's
// language), and where useful what went wrong underneath for the event log (`cause`: the
// engine's or the system's own message). A failure in the station's own words is made from
// `Words`, so the event log gets them in the station's Italian whatever the operator reads;
// a text that is not the station's wording (the system's message, a file name) is the same
// in both. Layers below the commands return it; only a command tells it.
struct Failure {
  Failure() = default;
  explicit Failure(QString text, QString cause = {}) : text(std::move(text)), cause(std::move(cause)) {}  // NOLINT
  explicit Failure(const Words& words, QString cause = {})
      : text(words.shown), cause(std::move(cause)), logged(words.logged == words.shown ? QString() : words.logged) {}

  QString text;
  QString cause;
  // The text in the station's Italian, where it differs from `text`.
  QString logged;
  // The same failure as the last one of its source, nothing done in between (an archive
  // still out of reach): work that meets it by itself tells it once.
  bool repeated = false;
  // What kind of failure it was, where a caller acts on the difference (a board's reply
  // that came without its layout, as opposed to none): the source's own code; 0 when the
  // source gives none.
  int kind = 0;

  // The text as the event log words it.
  QString loggedText() const { return logged.isEmpty() ? text : logged; }
  // The text in both languages, for a sentence of the station that tells this failure.
  Words words() const { return {text, loggedText()}; }
  // The text with its cause, for the event log.
  QString logLine() const {
    const QString t = loggedText();
    return cause.isEmpty() || t.contains(cause) ? t : t + QStringLiteral(": ") + cause;
  }
};

// The outcome of an operation that gives a value: the value, or the failure. Ignoring one
// is a compile error (the build turns unused results into errors), so no failure is lost
// on the way to the command that tells it. There is no conversion to bool, so a
// `Result<bool>` (a look-up that may find nothing) is never read as its success by mistake.
template <typename T>
class [[nodiscard]] Result {
 public:
  Result(T value) : value_(std::move(value)) {}                // NOLINT: a value is success
  Result(Failure failure) : failure_(std::move(failure)) {}    // NOLINT: a failure is one
  static Result fail(QString text, QString cause = {}) { return Result(Failure{std::move(text), std::move(cause)}); }
  static Result fail(const Words& text, QString cause = {}) { return Result(Failure{text, std::move(cause)}); }

  bool ok() const { return value_.has_value(); }
  bool failed() const { return !ok(); }
  const Failure& failure() const { return *failure_; }
  // The failure's text; empty on success.
  QString error() const { return failure_ ? failure_->text : QString(); }

  T& value() & { return *value_; }
  const T& value() const& { return *value_; }
  T&& value() && { return std::move(*value_); }
  T value_or(T other) const { return value_ ? *value_ : std::move(other); }
  // Success with that value.
  friend bool operator==(const Result& r, const T& v) { return r.ok() && *r.value_ == v; }
  T* operator->() { return &*value_; }
  const T* operator->() const { return &*value_; }
  T& operator*() & { return *value_; }
  const T& operator*() const& { return *value_; }

 private:
  std::optional<T> value_;
  std::optional<Failure> failure_;
};

// The outcome of an operation without a value: done, or the failure. Tested as a bool
// (true when done), since it holds no other truth that could be taken for it.
template <>
class [[nodiscard]] Result<void> {
 public:
  Result() = default;
  Result(Failure failure) : failure_(std::move(failure)) {}  // NOLINT: a failure is one
  static Result fail(QString text, QString cause = {}) { return Result(Failure{std::move(text), std::move(cause)}); }
  static Result fail(const Words& text, QString cause = {}) { return Result(Failure{text, std::move(cause)}); }
  // Done, or the failure a lower layer gave.
  template <typename T>
  static Result of(const Result<T>& other) {
    return other.ok() ? Result() : Result(other.failure());
  }

  bool ok() const { return !failure_.has_value(); }
  bool failed() const { return !ok(); }
  explicit operator bool() const { return ok(); }
  const Failure& failure() const { return *failure_; }
  QString error() const { return failure_ ? failure_->text : QString(); }

 private:
  std::optional<Failure> failure_;
};

using Status = Result<void>;

// A failure given as an optional text by helpers that only fail or not (side files).
inline Status statusOf(const std::optional<QString>& error) {
  return error ? Status::fail(*error) : Status();
}
