/*
 * Checks the text helpers behind the station's files and screens. They cover fixed-width fields,
 * strict and lenient integer parsing, the slash-separated date, Windows-1252 conversion with
 * refusal of characters it cannot hold, making raw bytes readable, and a DateTimeFormat that must
 * write exactly what QLocale::toString writes. Most tests run a table of cases and name the
 * failing input in the message.
 */
#include <gtest/gtest.h>

#include "base/text.h"

TEST(Text, FixedRightPadsAndKeepsTheFieldWidth) {
  // fixedRight pads on the left and, when the text is too long, keeps the rightmost characters
  // ("12345" in 3 gives "345"). fixedLeft pads on the right and keeps the leftmost.
  EXPECT_EQ(text::fixedRight(QStringLiteral("7"), 3), QStringLiteral("  7"));
  EXPECT_EQ(text::fixedRight(42, 4, QLatin1Char('0')), QStringLiteral("0042"));
  EXPECT_EQ(text::fixedRight(QStringLiteral("12345"), 3), QStringLiteral("345"));
  EXPECT_EQ(text::fixedLeft(QStringLiteral("ab"), 4), QStringLiteral("ab  "));
  EXPECT_EQ(text::fixedLeft(QStringLiteral("abcdef"), 4), QStringLiteral("abcd"));
}

TEST(Text, StrictIntAcceptsOnlyWholeDecimalNumbers) {
  struct Case { const char* in; std::optional<int> out; };
  // "2147483648" is one above the int maximum and is refused rather than wrapped. The minimum is
  // written as -2147483647 - 1 because the literal 2147483648 is not an int.
  const Case cases[] = {
      {"0", 0},        {"100", 100},  {"-12", -12},          {"+5", 5},
      {"00", 0},       {"", {}},      {" 5", {}},            {"5 ", {}},
      {"abc", {}},     {"1e3", {}},   {"2147483647", 2147483647},
      {"2147483648", {}}, {"-2147483648", -2147483647 - 1}, {"-", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(text::strictInt(QString::fromLatin1(c.in)), c.out) << c.in;
}

TEST(Text, LenientIntSkipsLeadingBlanksAndStopsAtTheFirstOtherCharacter) {
  struct Case { const char* in; int out; };
  // Empty, blank-only and non-numeric input all give 0, so a result of 0 cannot tell "0" apart
  // from no number.
  const Case cases[] = {{" 50", 50}, {"  7", 7}, {"255", 255}, {" -1", -1}, {"", 0},
                        {"abc", 0},  {"12x", 12}, {"   ", 0}};
  for (const Case& c : cases) EXPECT_EQ(text::lenientInt(QString::fromLatin1(c.in)), c.out) << c.in;
}

TEST(Text, ShortDateUsesSlashAsSeparator) {
  const QString date = text::formatShortDate(QDate(2026, 3, 9));
  EXPECT_TRUE(date.contains(QLatin1Char('/'))) << date.toStdString();
  EXPECT_FALSE(date.contains(QLatin1Char('.')) || date.contains(QLatin1Char('-'))) << date.toStdString();
  EXPECT_EQ(date.count(QLatin1Char('/')), 2);
  // Only digits and slashes are allowed, whatever order the system locale puts the day, month and
  // year in.
  for (const QChar c : date) EXPECT_TRUE(c.isDigit() || c == QLatin1Char('/')) << date.toStdString();
}

TEST(Text, SingleByteFilesAreWindows1252AndNeverGetAQuestionMark) {
  struct Case { QString text; QByteArray bytes; };
  // € and the curly quotes still get one byte each, which plain Latin-1 could not give; each case
  // must round-trip.
  const Case cases[] = {{QStringLiteral("qualità"), "qualit\xe0"},
                        {QStringLiteral("€ 12"), "\x80 12"},
                        {QStringLiteral("“Œ”"), "\x93\x8c\x94"}};
  for (const Case& c : cases) {
    EXPECT_EQ(text::toCp1252(c.text), std::optional<QByteArray>(c.bytes)) << c.text.toStdString();
    EXPECT_EQ(text::fromCp1252(c.bytes), c.text);
  }
  QChar unheld;
  // The optional out-parameter receives the first character that has no byte, here 中.
  EXPECT_FALSE(text::toCp1252(QStringLiteral("Mele 中"), &unheld).has_value());
  EXPECT_EQ(unheld, QChar(0x4E2D));
  // The visible variant never fails: a character it cannot hold is written as <U+XXXX>, and the
  // rest is converted normally.
  EXPECT_EQ(text::toCp1252Visible(QStringLiteral("Mele 中 €")), QByteArray("Mele <U+4E2D> \x80"));
  // 0x81 has no character in Windows-1252, yet reading it gives U+0081, so the byte survives a
  // read and write.
  EXPECT_EQ(text::fromCp1252("\x81"), QString(QChar(0x81))) << "an unused code keeps its byte";
}

TEST(Text, TheFirstCharacterTheFilesCannotHoldIsNamedWholeWithItsField) {
  struct Case { QString text; std::optional<QString> unheld; QString described; };
  const Case cases[] = {
      {QStringLiteral("Mele \u20ac qualit\u00e0"), std::nullopt, {}},
      {QStringLiteral("Mele \u4e2d\u56fd"), QStringLiteral("\u4e2d"), QStringLiteral("'\u4e2d' (U+4E2D)")},
      {QStringLiteral("A\U0001F600B"), QStringLiteral("\U0001F600"), QStringLiteral("'\U0001F600' (U+1F600)")},
      {QStringLiteral("x") + QChar(0x81), QString(QChar(0x81)), QStringLiteral("U+0081")},
      {QString(QChar(0xD83D)) + QStringLiteral("z"), QString(QChar(0xD83D)), QStringLiteral("U+D83D")},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(text::firstUnheld(c.text), c.unheld) << c.text.toStdString();
    if (c.unheld) {
      EXPECT_EQ(text::describeCharacter(*c.unheld), c.described);
    }
  }
  // refuseUnheld takes label and value pairs and reports only the first character it cannot hold,
  // so "Codice" is never mentioned. The label's trailing " :" is dropped in the message.
  EXPECT_FALSE(text::refuseUnheld({{QStringLiteral("Note :"), QStringLiteral("Mele \u20ac")}}).has_value());
  EXPECT_EQ(text::refuseUnheld({{QStringLiteral("Numero :"), QStringLiteral("12")},
                                {QStringLiteral("Note :"), QStringLiteral("\u4e2d")},
                                {QStringLiteral("Codice"), QStringLiteral("\u56fd")}}),
            QStringLiteral("Il carattere '\u4e2d' (U+4E2D) del campo \"Note\" non può essere scritto nei file della stazione: "
                           "usare solo lettere, cifre e segni dell'alfabeto latino"));
}

TEST(Text, ControlBytesFromTheLineAreMadeVisible) {
  // The explicit length 7 keeps the embedded NUL. CR, LF, ESC and NUL get names, while other bytes
  // outside printable ASCII are shown in hex.
  EXPECT_EQ(text::visible(QByteArray("A\r\n\x1b\x00\x7f\xff", 7)), QStringLiteral("A<CR><LF><ESC><NUL><0x7F><0xFF>"));
}

TEST(DateTimeFormat, WritesWhatTheLocaleWritesFaster) {
  const QDate d(2026, 3, 7);
  const QLocale locale = QLocale::system();
  for (const QTime t : {QTime(9, 5, 3, 7), QTime(0, 0, 0), QTime(12, 30, 59), QTime(23, 59, 59, 999)})
    for (const char* f : {"dd/MM/yyyy HH:mm:ss", "d/M/yy h:mm:ss AP", "yyyy-MM-dd'T'HH:mm:ss.zzz", "dd.MM.yyyy 'h' H",
                          "ddd d MMM yyyy hh:mm ap", "M/d/yyyy h:mm:ss ap", "HH 'o''clock'"}) {
      const QString format = QString::fromLatin1(f);
      // Each format is compared with QLocale::system() at several times, covering AM/PM, quoted
      // literals with '' escapes, milliseconds and day and month names.
      EXPECT_EQ(text::DateTimeFormat(format).apply(d, t), locale.toString(QDateTime(d, t), format))
          << f << " " << t.toString().toStdString();
    }
}
