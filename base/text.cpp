/*
 * Text helpers: fixed-width fields, two integer parsers, Windows-1252 conversion, date and time
 * formats from the system locale, and DateTimeFormat, which reads a Qt format once into parts.
 * cp1252Byte decides for each character whether the single-byte files can hold it. toCp1252,
 * toCp1252Visible and firstUnheld build on it. firstUnheld and describeCharacter in turn feed
 * refuseUnheld. shortDateFormat and longTimeFormat feed the formatting functions and
 * listDateTimeFormat. DateTimeFormat hands any format it cannot apply itself to QLocale.
 */
#include "base/text.h"

#include <QCoreApplication>
#include <QLocale>
#include <limits>

namespace text {

QString fixedRight(const QString& value, int width, QChar fill) {
  if (width <= 0) return {};
  // Example: "12345" in width 3 gives "345".
  if (value.size() >= width) return value.right(width);
  // Example: "7" in width 3 with fill '0' gives "007".
  return QString(width - value.size(), fill) + value;
}

QString fixedRight(qint64 value, int width, QChar fill) {
  return fixedRight(QString::number(value), width, fill);
}

QString fixedLeft(const QString& value, int width) {
  if (width <= 0) return {};
  // Unlike fixedRight, the leftmost characters are kept: "ABCDE" in width 2 gives "AB".
  if (value.size() >= width) return value.left(width);
  return value + QString(width - value.size(), QLatin1Char(' '));
}

QString visible(const QByteArray& bytes) {
  QString out;
  out.reserve(bytes.size());
  for (char ch : bytes) {
    const auto c = static_cast<unsigned char>(ch);
    switch (c) {
      case 0: out += QStringLiteral("<NUL>"); break;
      case 10: out += QStringLiteral("<LF>"); break;
      case 13: out += QStringLiteral("<CR>"); break;
      case 27: out += QStringLiteral("<ESC>"); break;
      default:
        // Example: byte 127. arg gives "7f", toUpper makes "<0X7F>", and the replace puts back the
        // lowercase prefix, giving "<0x7F>".
        if (c < 32 || c > 126) out += QStringLiteral("<0x%1>").arg(c, 2, 16, QLatin1Char('0')).toUpper().replace(QLatin1String("<0X"), QLatin1String("<0x"));
        else out += QLatin1Char(ch);
    }
  }
  return out;
}

// Characters outside Latin-1 are lost in toLatin1 before the bytes are shown.
QString visible(const QString& text) { return visible(text.toLatin1()); }

namespace {
// 0x80 to 0x9F of Windows-1252; 0 where the code is not used.
constexpr char16_t kCp1252High[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

}  // namespace

std::optional<char> cp1252Byte(QChar c) {
  const char16_t u = c.unicode();
  // These code points have the same byte value in Windows-1252. Only the 0x80 to 0x9F range needs
  // the table: U+20AC is found at index 0 and gives 0x80.
  if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) return static_cast<char>(u);
  for (int i = 0; i < 32; ++i)
    if (kCp1252High[i] != 0 && kCp1252High[i] == u) return static_cast<char>(0x80 + i);
  return std::nullopt;
}

QString fromCp1252(const QByteArray& bytes) {
  QString out;
  out.reserve(bytes.size());
  for (char ch : bytes) {
    const auto b = static_cast<unsigned char>(ch);
    // An unused code keeps its Latin-1 reading, so no byte of an old file is lost.
    out += (b >= 0x80 && b <= 0x9F && kCp1252High[b - 0x80] != 0) ? QChar(kCp1252High[b - 0x80]) : QChar(b);
  }
  return out;
}

std::optional<QByteArray> toCp1252(const QString& text, QChar* unheld) {
  QByteArray out;
  out.reserve(text.size());
  for (QChar c : text) {
    const auto b = cp1252Byte(c);
    if (!b) {
      // The conversion stops at the first such character, and the bytes built so far are dropped.
      if (unheld) *unheld = c;
      return std::nullopt;
    }
    out += *b;
  }
  return out;
}

QByteArray toCp1252Visible(const QString& text) {
  QByteArray out;
  for (QChar c : text) {
    if (const auto b = cp1252Byte(c)) out += *b;
    else out += "<U+" + QByteArray::number(c.unicode(), 16).toUpper().rightJustified(4, '0') + ">";
  }
  return out;
}

QString notSingleByteMessage(QChar c, const QString& what) {
  return QCoreApplication::translate("text", "Il carattere '%1' non può essere scritto in %2: usare solo lettere, cifre e "
                                             "segni dell'alfabeto latino")
      .arg(c, what);
}

std::optional<QString> firstUnheld(const QString& text) {
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (cp1252Byte(text[i])) continue;
    // The two halves are returned together, so describeCharacter can name the full code point.
    const bool pair = text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
    return text.mid(i, pair ? 2 : 1);
  }
  return std::nullopt;
}

QString describeCharacter(const QString& character) {
  const bool pair = character.size() == 2 && character[0].isHighSurrogate() && character[1].isLowSurrogate();
  // Example: a pair for U+1F600 gives code 0x1F600. An empty text gives 0.
  const uint code = pair ? QChar::surrogateToUcs4(character[0], character[1]) : character.isEmpty() ? 0u : character[0].unicode();
  const QString name = QStringLiteral("U+") + QString::number(code, 16).toUpper().rightJustified(4, QLatin1Char('0'));
  // A control character or a lone half of a pair shows nothing readable: its code says it.
  const QChar first = character.isEmpty() ? QChar() : character.front();
  if (first.category() == QChar::Other_Control || (first.isSurrogate() && !pair)) return name;
  return QStringLiteral("'%1' (%2)").arg(character, name);
}

std::optional<QString> refuseUnheld(const QList<TypedField>& fields) {
  for (const TypedField& f : fields) {
    const auto c = firstUnheld(f.value);
    if (!c) continue;
    // The field as its caption names it, without the colon that follows a caption.
    QString caption = f.caption.trimmed();
    while (caption.endsWith(QLatin1Char(':'))) caption = caption.chopped(1).trimmed();
    // Only the first field with an unheld character is reported, and in it only the first such
    // character.
    return QCoreApplication::translate("text", "Il carattere %1 del campo \"%2\" non può essere scritto nei file della "
                                               "stazione: usare solo lettere, cifre e segni dell'alfabeto latino")
        .arg(describeCharacter(*c), caption);
  }
  return std::nullopt;
}

std::optional<int> strictInt(const QString& value) {
  int i = 0;
  bool negative = false;
  if (i < value.size() && (value[i] == QLatin1Char('-') || value[i] == QLatin1Char('+'))) {
    negative = value[i] == QLatin1Char('-');
    ++i;
  }
  // An empty text, or a sign alone, is not a number.
  if (i >= value.size()) return std::nullopt;
  qint64 result = 0;
  for (; i < value.size(); ++i) {
    const QChar c = value[i];
    if (c < QLatin1Char('0') || c > QLatin1Char('9')) return std::nullopt;
    result = result * 10 + (c.unicode() - '0');
    // One above INT_MAX is let through so that "-2147483648" can pass. The early stop also keeps a
    // long run of digits from overflowing qint64.
    if (result > qint64(std::numeric_limits<int>::max()) + 1) return std::nullopt;
  }
  if (negative) result = -result;
  // "+2147483648" passes the digit loop and is refused here.
  if (result > std::numeric_limits<int>::max() || result < std::numeric_limits<int>::min())
    return std::nullopt;
  return static_cast<int>(result);
}

int lenientInt(const QString& value) {
  int i = 0;
  while (i < value.size() && value[i] == QLatin1Char(' ')) ++i;
  bool negative = false;
  if (i < value.size() && (value[i] == QLatin1Char('-') || value[i] == QLatin1Char('+'))) {
    negative = value[i] == QLatin1Char('-');
    ++i;
  }
  qint64 result = 0;
  for (; i < value.size(); ++i) {
    const QChar c = value[i];
    // Example: " -12ab" stops at 'a' and gives -12.
    if (c < QLatin1Char('0') || c > QLatin1Char('9')) break;
    result = result * 10 + (c.unicode() - '0');
    // Too many digits clamp to INT_MAX, so "-99999999999" gives -2147483647, not INT_MIN.
    if (result > std::numeric_limits<int>::max()) {
      result = std::numeric_limits<int>::max();
      break;
    }
  }
  return static_cast<int>(negative ? -result : result);
}

QString shortDateFormat() {
  // Every run of separators between the day, month and year fields becomes one '/'. A
  // short date is all digits: a locale without one of its own (the "C" locale of a bare
  // system) gets day/month/year, and month names become month numbers.
  const QLocale locale = QLocale::system();
  if (locale.language() == QLocale::C) return QStringLiteral("dd/MM/yyyy");
  QString format = locale.dateFormat(QLocale::ShortFormat);
  // "MMMM" must be replaced first. Done the other way, "MMMM" would become "MMM" and not "MM".
  format.replace(QLatin1String("MMMM"), QLatin1String("MM")).replace(QLatin1String("MMM"), QLatin1String("MM"));
  QString result;
  bool inQuote = false;
  bool pendingSeparator = false;
  for (const QChar c : format) {
    if (c == QLatin1Char('\'')) {
      inQuote = !inQuote;
      continue;
    }
    // Quoted text and other non-letters become one pending separator, and a separator before the
    // first field is dropped. Examples: "d MMM yyyy" becomes "d/MM/yyyy", and "dd.MM.yy" becomes
    // "dd/MM/yy".
    if (!inQuote && c.isLetter()) {
      if (pendingSeparator && !result.isEmpty()) result += QLatin1Char('/');
      pendingSeparator = false;
      result += c;
    } else {
      pendingSeparator = true;
    }
  }
  return result.isEmpty() ? QStringLiteral("dd/MM/yyyy") : result;
}

QString longTimeFormat() {
  const QString format = QLocale::system().timeFormat(QLocale::LongFormat);
  // The long format of some locales names the time zone; the log wants the clock time.
  QString cleaned = format;
  // Every 't' goes, and a double space left by it shrinks: "HH:mm:ss t" becomes "HH:mm:ss".
  cleaned.remove(QLatin1Char('t')).remove(QLatin1String("  "));
  cleaned = cleaned.trimmed();
  return cleaned.isEmpty() ? QStringLiteral("HH:mm:ss") : cleaned;
}

QString formatShortDate(const QDate& date) {
  return QLocale::system().toString(date, shortDateFormat());
}

QString formatLongTime(const QTime& time) {
  return QLocale::system().toString(time, longTimeFormat());
}

QChar decimalSeparator() {
  const QString sep = QLocale::system().decimalPoint();
  // Falls back to ',' when the locale gives no separator.
  return sep.isEmpty() ? QLatin1Char(',') : sep.front();
}

}  // namespace text

namespace text {

DateTimeFormat::DateTimeFormat(const QString& format) : format_(format) {
  // The length of the run of equal characters starting at `at`: in "yyyy" it is 4.
  const auto run = [&](int at) {
    int n = 1;
    while (at + n < format.size() && format.at(at + n) == format.at(at)) ++n;
    return n;
  };
  // Once viaLocale_ is set, parsing stops. The parts are then incomplete, and appendTo does not
  // use them.
  for (int i = 0; i < format.size() && !viaLocale_;) {
    const QChar c = format.at(i);
    const int n = run(i);
    Part p{Part::Literal, 0, {}};
    if (c == QLatin1Char('\'')) {
      // A quoted literal; two quotes stand for one.
      int j = i + 1;
      QString literal;
      for (; j < format.size(); ++j) {
        if (format.at(j) == QLatin1Char('\'')) {
          if (j + 1 < format.size() && format.at(j + 1) == QLatin1Char('\'')) {
            literal += QLatin1Char('\'');
            ++j;
            continue;
          }
          break;
        }
        literal += format.at(j);
      }
      // Two quotes outside a literal, "''", stand for one quote. The scan breaks at once with an
      // empty literal, so the quote is put back here.
      if (i + 1 < format.size() && format.at(i + 1) == QLatin1Char('\'') && literal.isEmpty()) literal = QStringLiteral("'");
      p.text = literal;
      parts_.append(p);
      // When a quote is never closed, j reaches the end and the loop ends after this literal.
      i = j + 1;
      continue;
    }
    const auto digits = [&](Part::Kind kind) {
      // Three or more letters ("MMM", "dddd") are names of days or months, left to the locale.
      if (n > 2) viaLocale_ = true;
      p.kind = kind;
      p.width = n;
    };
    switch (c.unicode()) {
      case 'd': digits(Part::Day); break;
      case 'M': digits(Part::Month); break;
      case 'H': digits(Part::Hour24); break;
      case 'h': digits(Part::Hour12); break;
      case 'm': digits(Part::Minute); break;
      case 's': digits(Part::Second); break;
      case 'y':
        // Only "yy" and "yyyy" are applied here: any other run of 'y' goes to the locale.
        if (n == 2) p.kind = Part::Year2;
        else if (n == 4) p.kind = Part::Year4;
        else viaLocale_ = true;
        break;
      case 'z':
        p.kind = Part::Millis;
        p.width = n;
        break;
      case 'A': case 'a':
        // Only "AP" or "ap", in either case for the second letter, is handled. The first letter
        // alone decides upper or lower case. A lone 'a' or 'A' goes to the locale.
        if (n != 1 || i + 1 >= format.size() || (format.at(i + 1) != QLatin1Char('P') && format.at(i + 1) != QLatin1Char('p'))) {
          viaLocale_ = true;
          break;
        }
        p.kind = Part::AmPm;
        p.width = c == QLatin1Char('A') ? 1 : 2;
        parts_.append(p);
        i += 2;
        continue;
      case 't': case 'g': case 'w': case 'x': case 'X':
        viaLocale_ = true;
        break;
      default:
        // Any other character, letters included, is copied as it stands: "T" stays "T".
        p.text = QString(n, c);
        break;
    }
    parts_.append(p);
    i += n;
  }
}

QString DateTimeFormat::apply(const QDate& date, const QTime& time) const {
  QString out;
  out.reserve(24);
  appendTo(out, date, time);
  return out;
}

void DateTimeFormat::appendTo(QString& out, const QDate& date, const QTime& time) const {
  if (viaLocale_) {
    // The locale is given the whole original format, not the parts.
    out += QLocale::system().toString(QDateTime(date, time), format_);
    return;
  }
  int year = 0, month = 0, day = 0;
  date.getDate(&year, &month, &day);
  // A negative value is written as QString::number gives it, without padding. Otherwise zeros are
  // added up to `width`, and the value is never cut: 5 at width 2 gives "05", 123 at width 2 gives
  // "123".
  const auto number = [&out](int v, int width) {
    if (v < 0) {
      out += QString::number(v);
      return;
    }
    char digits[12];
    int n = 0;
    do {
      digits[n++] = static_cast<char>('0' + v % 10);
      v /= 10;
    } while (v > 0);
    while (n < width) digits[n++] = '0';
    while (n > 0) out += QLatin1Char(digits[--n]);
  };
  for (const Part& p : parts_) {
    switch (p.kind) {
      case Part::Literal: out += p.text; break;
      case Part::Day: number(day, p.width); break;
      case Part::Month: number(month, p.width); break;
      // Example: 2024 gives 24, written "24". The year 2005 gives "05".
      case Part::Year2: number(year % 100, 2); break;
      case Part::Year4: number(year, 4); break;
      case Part::Hour24: number(time.hour(), p.width); break;
      // Hours 0 and 12 show as 12, and 13 shows as 1.
      case Part::Hour12: number(time.hour() % 12 == 0 ? 12 : time.hour() % 12, p.width); break;
      case Part::Minute: number(time.minute(), p.width); break;
      case Part::Second: number(time.second(), p.width); break;
      // "zzz" gives three digits with padding, so 7 ms gives "007". Any other count of 'z' gives
      // the value unpadded.
      case Part::Millis: number(time.msec(), p.width == 3 ? 3 : 1); break;
      case Part::AmPm: {
        const QString t = time.hour() < 12 ? QLocale::system().amText() : QLocale::system().pmText();
        out += p.width == 1 ? t.toUpper() : t.toLower();
        break;
      }
    }
  }
}

// A space joins the date and time formats, and the result goes through the parser above like any
// other format.
DateTimeFormat listDateTimeFormat() { return DateTimeFormat(shortDateFormat() + QLatin1Char(' ') + longTimeFormat()); }

}  // namespace text
