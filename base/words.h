#pragma once

#include <QCoreApplication>
#include <QString>

// A sentence of the station in the two languages it is needed in: `shown`, in the language
// the operator has chosen, for the windows; `logged`, in the station's own language (the
// Italian its texts are written in), for the event log, which keeps one language however
// often the operator switches. What is not the station's wording (a failure's cause given
// by the system or the archive, a file name, a number) goes into both as it is.
struct Words {
  QString shown;
  QString logged;

  // The station's sentence `source` of `context`; the source is marked for the translations
  // where it is written (QT_TRANSLATE_NOOP).
  static Words of(const char* context, const char* source) {
    return {QCoreApplication::translate(context, source), QString::fromUtf8(source)};
  }
  // A text that is not the station's wording: the same in both.
  static Words given(const QString& text) { return {text, text}; }

  Words arg(const Words& a) const { return {shown.arg(a.shown), logged.arg(a.logged)}; }
  Words arg(const QString& a) const { return {shown.arg(a), logged.arg(a)}; }
  Words arg(qint64 a) const { return {shown.arg(a), logged.arg(a)}; }
  // Several texts at once, each in its own place (%1, %2...), as QString::arg does with
  // several: a value that holds a place marker itself is never filled in again.
  template <typename... A>
    requires(sizeof...(A) >= 2)
  Words arg(const A&... a) const {
    return {shown.arg(shownPart(a)...), logged.arg(loggedPart(a)...)};
  }
  Words operator+(const Words& other) const { return {shown + other.shown, logged + other.logged}; }

  static const QString& shownPart(const Words& w) { return w.shown; }
  static const QString& shownPart(const QString& s) { return s; }
  static const QString& loggedPart(const Words& w) { return w.logged; }
  static const QString& loggedPart(const QString& s) { return s; }
};
