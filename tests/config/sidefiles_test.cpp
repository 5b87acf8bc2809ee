/*
 * Checks the fixed-format side files a Configuration writes in the working folder. The company
 * header is four 24-character lines, and the costs file is a row of fixed-width fields. The print
 * settings INI's place depends on whether a file already exists in the working folder. The last
 * test covers characters those single-byte files can and cannot hold, and how the event log writes
 * the ones it cannot.
 */
#include <gtest/gtest.h>

#include "config/configuration.h"
#include "config/inifile.h"
#include "support/testenv.h"

TEST(SideFiles, CompanyHeaderIsFourBlankPaddedLinesOf24) {
  TestEnv env;
  Configuration cfg(*env.store, env.workDir);
  // With no file yet the header comes from defaultCompanyHeader.
  EXPECT_EQ(cfg.LoadCompanyHeader(), sidefiles::defaultCompanyHeader());
  ASSERT_TRUE(cfg.SaveCompanyHeader({QStringLiteral("Az. Agricola Rossi"),
                                     QStringLiteral("Via dei Frutteti 12 Ferrara long text"),
                                     QString(), QStringLiteral("Tel")}));
  const QByteArray content = env.readFile(QStringLiteral("pilto.az"));
  // Four lines of 24 characters make 96 bytes with no line breaks. The first line is padded with
  // blanks to 24. The second, 37 characters long, is cut to its first 24, "Via dei Frutteti 12
  // Ferr". The empty third line becomes 24 blanks.
  EXPECT_EQ(content.size(), 96);
  EXPECT_EQ(content.left(24), QByteArray("Az. Agricola Rossi      "));
  EXPECT_EQ(content.mid(24, 24), QByteArray("Via dei Frutteti 12 Ferr"));
  const QStringList lines = cfg.LoadCompanyHeader();
  ASSERT_EQ(lines.size(), 4);
  EXPECT_EQ(lines[0], QStringLiteral("Az. Agricola Rossi      "));
  EXPECT_EQ(lines[2], QString(24, QLatin1Char(' ')));
}

TEST(SideFiles, CostsAreCreatedWhenMissingAndReadBackByPosition) {
  TestEnv env;
  Configuration cfg(*env.store, env.workDir);
  const sidefiles::Costs none = cfg.LoadCosts();
  // With no costs file each entry reads as zeros at its field width: two digits for persons, six
  // for the cost.
  EXPECT_EQ(none[2].persons, QStringLiteral("00"));
  EXPECT_EQ(none[2].cost, QStringLiteral("000000"));
  ASSERT_TRUE(cfg.SaveCosts({{{QStringLiteral("3"), QStringLiteral("15000")},
                              {QStringLiteral("12"), QStringLiteral("9000")},
                              {QStringLiteral("1"), QStringLiteral("123456")}}}));
  // Each entry takes 8 bytes, persons right-aligned in 2 and cost in 6: "3" and "15000" give " 3
  // 15000", "12" and "9000" give "12  9000", "1" and "123456" give " 1123456".
  EXPECT_EQ(env.readFile(QStringLiteral("c31.cst")), QByteArray(" 3 1500012  9000 1123456"));
  const sidefiles::Costs back = cfg.LoadCosts();
  // Values are read back by position with their padding blanks, not trimmed.
  EXPECT_EQ(back[0].persons, QStringLiteral(" 3"));
  EXPECT_EQ(back[1].cost, QStringLiteral("  9000"));
  EXPECT_EQ(back[2].cost, QStringLiteral("123456"));
}

TEST(SideFiles, PrintSettingsGoToTheWorkingFolderFileWhenItExists) {
  TestEnv env;
  Configuration cfg(*env.store, env.workDir);
  // Without a file in the working folder the path is a default one ending in pilto.ini.
  EXPECT_TRUE(cfg.printSettingsPath().endsWith(QStringLiteral("Corvane elettronica snc/pilto.ini")));
  // The name differs from pilto.ini in letters and case and is used as found; its own [other]
  // section, with CRLF line ends, must survive the saves.
  env.writeFile(QStringLiteral("Piltol.INI"), "[other]\r\nkeep=1\r\n");
  EXPECT_EQ(cfg.printSettingsPath(), env.path(QStringLiteral("Piltol.INI")));
  ASSERT_TRUE(cfg.SavePrintSettings({QStringLiteral("Courier New"), 10, false, true, true, false, 5}));
  const QString path = cfg.printSettingsPath();
  // font_set holds one flag per style set, each after the first led by a comma, with a dot at the
  // end. Italic and underline give ",fsItalic,fsUnderline."; bold and strikeout give
  // "fsBold,fsStrikeout.".
  EXPECT_EQ(inifile::readEntry(path, QStringLiteral("print"), QStringLiteral("font_set")),
            QStringLiteral(",fsItalic,fsUnderline."));
  EXPECT_EQ(inifile::readEntry(path, QStringLiteral("print"), QStringLiteral("font_name")),
            QStringLiteral("Courier New"));
  EXPECT_EQ(inifile::readEntry(path, QStringLiteral("custom"), QStringLiteral("autorefresh")),
            QStringLiteral("5"));
  EXPECT_EQ(inifile::readEntry(path, QStringLiteral("other"), QStringLiteral("keep")), QStringLiteral("1"));
  ASSERT_TRUE(cfg.SavePrintSettings({QStringLiteral("Arial"), 8, true, false, false, true, 0}));
  EXPECT_EQ(inifile::readEntry(path, QStringLiteral("print"), QStringLiteral("font_set")),
            QStringLiteral("fsBold,fsStrikeout."));
  // The second save replaces the font_set line rather than adding another.
  EXPECT_EQ(env.readFile(path).count("font_set"), 1);
}

TEST(SideFiles, ACharacterTheSingleByteFilesCannotHoldIsRefusedAtEntry) {
  TestEnv env;
  Configuration cfg(*env.store, env.workDir);
  ASSERT_TRUE(cfg.SaveCompanyHeader({QStringLiteral("Frutta & € srl"), {}, {}, {}}));
  // € is stored as the single byte 0x80 and read back as €.
  EXPECT_EQ(env.readFile(QStringLiteral("pilto.az")).left(14), QByteArray("Frutta & \x80 srl"));
  EXPECT_EQ(cfg.LoadCompanyHeader().front().trimmed(), QStringLiteral("Frutta & € srl"));
  // A character with no byte in that encoding refuses the whole save, and the message names the
  // first such character.
  EXPECT_EQ(cfg.SaveCompanyHeader({QStringLiteral("中国水果"), {}, {}, {}}).error(),
            QStringLiteral("Il carattere '中' non può essere scritto in pilto.az: usare solo lettere, cifre e "
                           "segni dell'alfabeto latino"));
  EXPECT_EQ(env.readFile(QStringLiteral("pilto.az")).left(14), QByteArray("Frutta & \x80 srl")) << "the file is left as it was";

  // The event log writes what it cannot hold as its code.
  env.log->append(QStringLiteral("produttore 中 € ok"));
  // The log keeps € as its byte and writes 中 as its code point, <U+4E2D>.
  EXPECT_TRUE(env.readFile(QStringLiteral("morvel.log")).endsWith("produttore <U+4E2D> \x80 ok"));
}
