/*
 * Exercises Configuration, which loads MachineConfig from a SettingsStore whose sections are
 * mostly "morvel", builds the configuration line with its suffix, and on save writes both the
 * fixed-width record file c31.cfg and the store's keys. ConfigFixture gives each test a TestEnv
 * and a Configuration over its store and work folder; set writes raw text into the store, and
 * stored reads it back. The tests follow each key from store to config and back, partial saves,
 * failed loads and saves, fields clamped to their widths, and saves cut off midway, which must
 * leave the record and the store matching.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <csignal>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "config/configuration.h"
#include "config/settingsstore.h"
#include "support/testenv.h"

namespace {

const QString kMorvel = QStringLiteral("morvel");

struct ConfigFixture : ::testing::Test {
  TestEnv env;
  // Declared after env so that it is built after it, because it refers to env's store and folder.
  Configuration cfg{*env.store, env.workDir};

  // A failing ASSERT here ends only this helper, not the calling test.
  void set(const char* key, const char* value, const char* section = "morvel") {
    ASSERT_TRUE(env.store->writeText(QString::fromLatin1(section), QString::fromLatin1(key),
                                     QString::fromUtf8(value)));
  }
  // A missing key reads as "<absent>", so tests can tell a key that was never written from an
  // empty one.
  QString stored(const char* key) const {
    return env.store->readText(kMorvel, QString::fromLatin1(key), QStringLiteral("<absent>"));
  }
};

// The expected line from an empty store: 43 fixed characters followed by 60 zeros, 103 in all.
const QString kDefaultBase =
    QStringLiteral("2081000020802080208020801000100010001000050") + QString(60, QLatin1Char('0'));

}  // namespace

TEST_F(ConfigFixture, AnEmptyStoreGivesTheDefaultLineAndTheL50Suffix) {
  ASSERT_TRUE(cfg.LoadConfiguration());
  EXPECT_EQ(cfg.configurationLine(), kDefaultBase);
  EXPECT_EQ(cfg.configurationLine().size(), 103);
  // The suffix is three characters: a tare letter, then durata_magneti in two digits, giving "L50"
  // for the defaults.
  cfg.appendSuffix();
  EXPECT_EQ(cfg.configurationLine(), kDefaultBase + QStringLiteral("L50"));
  const MachineConfig& c = cfg.config();
  EXPECT_EQ(c.porta_com, 1);
  EXPECT_EQ(c.porta_scarti, 3);
  EXPECT_EQ(c.direxp, QStringLiteral("c:\\camp"));
  EXPECT_TRUE(c.prnBold);
  EXPECT_FALSE(c.prnItalic);
  EXPECT_EQ(c.ritfc, 1);
  EXPECT_EQ(c.fine_part_auto, 1);
  EXPECT_TRUE(env.ui.shown().isEmpty());
}

TEST_F(ConfigFixture, SavingTheDefaultsWritesThe151CharacterRecord) {
  ASSERT_TRUE(cfg.LoadConfiguration());
  ASSERT_TRUE(cfg.SaveConfiguration());
  // The record is 151 bytes and laid out differently from the 103-character line.
  const QByteArray expected = QByteArray("1192208010011SSSN00") + QByteArray("2080").repeated(4) +
                              QByteArray("1000").repeated(12) + "000000" + "50" + QByteArray(60, '0');
  EXPECT_EQ(expected.size(), 151);
  EXPECT_EQ(env.readFile(QStringLiteral("c31.cfg")), expected);
  // The save writes texts and integers by their kinds.
  EXPECT_EQ(env.store->kind(kMorvel, QStringLiteral("numtazze")), SettingsStore::Kind::Text);
  EXPECT_EQ(env.store->kind(kMorvel, QStringLiteral("ncopie")), SettingsStore::Kind::Integer);
  EXPECT_EQ(stored("qualitaL1"), QStringLiteral("1"));
  EXPECT_EQ(stored("rotdirection"), QStringLiteral("left"));
  EXPECT_EQ(stored("taratazza"), QStringLiteral("N"));
  // durata magneti is written right-aligned in three characters.
  EXPECT_EQ(stored("durata magneti"), QStringLiteral(" 50"));
  // Keys the station never writes.
  EXPECT_EQ(stored("xmoltiply"), QStringLiteral("<absent>"));
  EXPECT_EQ(stored("password_inst"), QStringLiteral("<absent>"));
}

TEST_F(ConfigFixture, TheRecordFileIsOverwrittenFromItsStartAndNotShortened) {
  // The 160 bytes of 'x' show that the save writes over the start and does not truncate: the last
  // 9 bytes (160 - 151) stay 'x'.
  env.writeFile(QStringLiteral("c31.cfg"), QByteArray(160, 'x'));
  ASSERT_TRUE(cfg.SaveConfiguration());
  const QByteArray content = env.readFile(QStringLiteral("c31.cfg"));
  EXPECT_EQ(content.size(), 160);
  EXPECT_TRUE(content.startsWith("1192208010011SSSN00"));
  EXPECT_TRUE(content.endsWith("000000000xxxxxxxxx"));
}

TEST_F(ConfigFixture, KeysAreConvertedAsTheStationReadsThem) {
  set("rotdirection", "right");
  set("v_tazzebad", "SI");
  set("taratazza", "si");
  set("tarainc", "S");
  set("lev_dtara", "9");
  set("qualitaL1", "3");
  set("qualitaL4", "5");
  set("point gest", " 7");
  set("delay tara", "  12");
  set("durata magneti", "  5");
  set("distanza fc", "abc");
  set("prn_font_set", ",fsItalic.");
  set("autorefresh", "15", "custom");
  set("langinterface", "de", "sarnel");
  // Comparisons are exact and case-sensitive: "right" leaves rotdirectionRight false while "rigth"
  // sets it, and "SI" leaves v_tazzebad false while "si" sets it.
  ASSERT_TRUE(cfg.LoadConfiguration());
  const MachineConfig& c = cfg.config();
  EXPECT_FALSE(c.rotdirectionRight);
  EXPECT_FALSE(c.v_tazzebad);
  EXPECT_TRUE(c.taratazza);
  EXPECT_TRUE(c.tarainc);
  // lev_dtara values of 9 and 0 both end up as 1 after loading.
  EXPECT_EQ(c.lev_dtara, 1);
  EXPECT_EQ(c.tareLetter(), QLatin1Char('1'));
  EXPECT_EQ(c.tareIndex(), 2);
  // qualitaL is held one below the stored number: "3" becomes 2 and is written back as "3".
  EXPECT_EQ(c.qualitaL[0], 2);
  EXPECT_EQ(c.qualitaL[3], 4);
  // Blank-padded numbers and "abc" are parsed leniently: " 7" gives 7 and "abc" gives 0.
  EXPECT_EQ(c.point_gest, 7);
  EXPECT_EQ(c.delay_tara, 12);
  EXPECT_EQ(c.durata_magneti, 5);
  EXPECT_EQ(c.distanza_fc, 0);
  // ",fsItalic." sets italic and clears bold, which is on by default.
  EXPECT_FALSE(c.prnBold);
  EXPECT_TRUE(c.prnItalic);
  // autorefresh and langinterface are read from sections other than "morvel".
  EXPECT_EQ(c.autorefresh, 15);
  EXPECT_EQ(c.langinterface, QStringLiteral("de"));
  cfg.appendSuffix();
  // With tare letter '1' and durata_magneti 5, the suffix is "105".
  EXPECT_TRUE(cfg.configurationLine().endsWith(QStringLiteral("105")));

  set("rotdirection", "rigth");
  set("v_tazzebad", "si");
  set("lev_dtara", "0");
  set("tarainc", "n");
  ASSERT_TRUE(cfg.LoadConfiguration());
  EXPECT_TRUE(cfg.config().rotdirectionRight);
  EXPECT_TRUE(cfg.config().v_tazzebad);
  EXPECT_EQ(cfg.config().lev_dtara, 1);
  EXPECT_EQ(cfg.config().tareLetter(), QLatin1Char('T'));
  ASSERT_TRUE(cfg.SaveConfiguration());
  EXPECT_EQ(stored("qualitaL1"), QStringLiteral("3"));
  EXPECT_EQ(stored("rotdirection"), QStringLiteral("rigth"));
  EXPECT_EQ(stored("taratazza"), QStringLiteral("S"));
  EXPECT_EQ(stored("tarainc"), QStringLiteral("N"));
  EXPECT_EQ(stored("langinterface"), QStringLiteral("<absent>")) << "the installer's language keeps counting";
  ASSERT_TRUE(cfg.SaveConfiguration(Configuration::Language::Written));
  EXPECT_EQ(stored("langinterface"), QStringLiteral("de")) << "the installation dialog writes it into morvel";
}

TEST_F(ConfigFixture, AServiceToolStoresWhatItSetAndNothingElse) {
  set("numtazze", "120");
  ASSERT_TRUE(cfg.LoadConfiguration());
  // kpeso is indexed from 0, so kpeso[2] is saved under the key "kpeso3".
  cfg.config().kpeso[2] = 987;
  cfg.config().numtazze = 300;    // held for this run, not the tool's
  cfg.config().autorefresh = 5;   // set in the program parameters, never stored
  // SaveKeys stores only the listed keys but writes the record file from the whole config held in
  // memory.
  ASSERT_TRUE(cfg.SaveKeys({QStringLiteral("kpeso3")}));
  EXPECT_EQ(stored("kpeso3"), QStringLiteral("987"));
  EXPECT_EQ(stored("numtazze"), QStringLiteral("120"));
  EXPECT_EQ(stored("kpeso1"), QStringLiteral("<absent>"));
  EXPECT_EQ(stored("langinterface"), QStringLiteral("<absent>"));
  // 19 + 16 characters come before the four-character kpeso groups, so kpeso1 starts at 35 and
  // kpeso3 at 43; 987 is written zero-padded.
  EXPECT_EQ(env.readFile(QStringLiteral("c31.cfg")).mid(43, 4), QByteArray("0987")) << "the record follows";
  EXPECT_EQ(cfg.config().autorefresh, 5) << "nothing read again";
  SettingsStore reread(env.settingsPath());
  // Only numtazze, set at the start, and kpeso3 are left in "morvel".
  EXPECT_EQ(reread.entries(kMorvel).size(), 2);
}

TEST_F(ConfigFixture, AValueIsCheckedAgainstItsKeyAsTheLoadReadsIt) {
  struct Case {
    const char* key;
    // A value may arrive as text or as an integer, just as the JSON store can hold it.
    std::variant<QString, qint32> value;
    bool good;
  };
  const QList<Case> cases = {
      {"porta_com", QStringLiteral("abc"), false}, {"porta_com", QStringLiteral("3"), true},
      {"porta_com", 3, true},                      {"uscita30", QStringLiteral(" 7"), false},
      {"ritfc", QStringLiteral("x"), false},       {"limpercq5", QStringLiteral("12"), true},
      {"delay tara", QStringLiteral("  1"), true}, {"rotdirection", QStringLiteral("rigth"), true},
      {"someone_elses", QStringLiteral("x"), true},
  };
  for (const Case& c : cases) {
    const auto why = Configuration::checkValue(QString::fromLatin1(c.key), c.value);
    // Strictness depends on the key: " 7" is refused for uscita30, but "  1" passes for delay
    // tara. Keys that Configuration does not own pass.
    EXPECT_EQ(!why.has_value(), c.good) << c.key;
    if (why) {
      EXPECT_TRUE(why->shown.contains(QString::fromLatin1(c.key))) << why->shown.toStdString();
    }
  }
}

TEST_F(ConfigFixture, ANonNumericKeyStopsTheLoadAndIsReported) {
  set("numlinee", "4");
  set("numtazze", "12a");
  set("apermagn", "70");
  // The failure is returned in the Status instead of being shown. Keys are read in a fixed order,
  // and the first bad one stops the load.
  const Status loaded = cfg.LoadConfiguration();
  EXPECT_EQ(loaded.error(), QStringLiteral("'12a' non è un valore intero valido (numtazze)"));
  EXPECT_TRUE(env.ui.shown().isEmpty()) << "the command that loads tells it";
  EXPECT_EQ(cfg.config().numlinee, 4) << "keys read before the faulty one keep their new values";
  EXPECT_EQ(cfg.config().apermagn, 50) << "keys after it keep their previous values";
  EXPECT_EQ(cfg.configurationLine(), kDefaultBase) << "the line is not rebuilt";
}

TEST_F(ConfigFixture, SaveWritesTheBoundedMachineParameters) {
  struct Case { int value; const char* key; const char* written; };
  // point gest is capped at 94, delay tara and durata magneti at 255, and distanza fc at 999.
  // Values in range are right-aligned, in two characters for point gest and three for the others.
  const Case cases[] = {
      {120, "point gest", "94"},       {7, "point gest", " 7"},
      {300, "delay tara", "255"},      {40, "delay tara", " 40"},
      {1500, "distanza fc", "999"},    {25, "distanza fc", " 25"},
      {150, "durata magneti", "255"},  {100, "durata magneti", "100"},
  };
  for (const Case& c : cases) {
    // The same Configuration is saved again on each pass, so only the field named in the case
    // changes between saves.
    MachineConfig& m = cfg.config();
    const QString key = QString::fromLatin1(c.key);
    if (key == QLatin1String("point gest")) m.point_gest = c.value;
    if (key == QLatin1String("delay tara")) m.delay_tara = c.value;
    if (key == QLatin1String("distanza fc")) m.distanza_fc = c.value;
    if (key == QLatin1String("durata magneti")) m.durata_magneti = c.value;
    ASSERT_TRUE(cfg.SaveConfiguration());
    EXPECT_EQ(stored(c.key), QString::fromLatin1(c.written)) << c.key << " " << c.value;
  }
  // A negative delay or duration leaves the stored value unchanged.
  cfg.config().delay_tara = -1;
  cfg.config().durata_magneti = -1;
  ASSERT_TRUE(cfg.SaveConfiguration());
  EXPECT_EQ(stored("delay tara"), QStringLiteral(" 40"));
  EXPECT_EQ(stored("durata magneti"), QStringLiteral("100"));
}

TEST_F(ConfigFixture, TheSuffixCarriesTheTareChoiceAndTheMagnetDuration) {
  MachineConfig& m = cfg.config();
  m.durata_magneti = 5;
  // The tare letter is followed by durata_magneti in two digits, so 5 becomes "05".
  EXPECT_EQ(m.suffix(), QStringLiteral("L05"));
  m.setTareIndex(1);
  EXPECT_EQ(m.suffix(), QStringLiteral("T05"));
  // setTareIndex(7) stores lev_dtara 6, and the suffix letter becomes the digit '6'.
  m.setTareIndex(7);
  EXPECT_EQ(m.lev_dtara, 6);
  EXPECT_EQ(m.suffix(), QStringLiteral("605"));
  m.tipoatt = 2;
  m.numtazze = 1234;  // does not fit its 3 digits: held at the largest it can carry
  m.uscita[29] = 7;
  m.kpeso[0] = -5;      // a sign that fits stays after the zeros
  m.apermagn = -100;    // too wide below zero: held at the smallest
  const QString base = m.baseLine();
  // Each value is held to its field's width, so the base line stays 103 characters however large
  // the values are.
  EXPECT_EQ(base.size(), 103);
  EXPECT_EQ(base.mid(3, 3), QStringLiteral("999"));
  EXPECT_EQ(base.mid(24, 4), QStringLiteral("00-5"));
  EXPECT_EQ(base.mid(41, 2), QStringLiteral("00"));
  EXPECT_EQ(base.mid(40, 1), QStringLiteral("1"));
  EXPECT_EQ(base.right(2), QStringLiteral("07"));
}

TEST_F(ConfigFixture, ASaveThatCannotWriteTheRecordWritesNoKey) {
  // The save stops at the record file before touching the store, so no key is written.
  env.workDir.mkdir(QStringLiteral("c31.cfg"));  // a folder in the way of the record file
  const Status saved = cfg.SaveConfiguration();
  EXPECT_EQ(saved.error(), QStringLiteral("Impossibile scrivere il file %1: Is a directory").arg(env.path(QStringLiteral("c31.cfg"))));
  EXPECT_TRUE(env.ui.shown().isEmpty()) << "the command that saves tells it";
  EXPECT_TRUE(env.store->entries(kMorvel).isEmpty());
}

TEST_F(ConfigFixture, ASaveTheStoreRefusesLeavesTheRecordFileAndTheLineAsTheyWere) {
  ASSERT_TRUE(cfg.SaveConfiguration());
  const QByteArray record = env.readFile(QStringLiteral("c31.cfg"));
  const QString line = cfg.configurationLine();
  // The store writes a temporary file first, and a folder at that path makes it fail.
  QDir().mkpath(env.store->temporaryPath());  // a folder in the way of the store's new file
  cfg.config().kpeso[0] = 1234;
  cfg.config().numtazze = 321;
  const Status saved = cfg.SaveConfiguration();
  ASSERT_FALSE(saved);
  EXPECT_TRUE(saved.error().startsWith(QStringLiteral("Impossibile scrivere %1: ").arg(env.store->path()))) << saved.error().toStdString();
  EXPECT_EQ(env.readFile(QStringLiteral("c31.cfg")), record) << "the record file holds the stored configuration";
  // configurationLine is rebuilt only after both writes succeed.
  EXPECT_EQ(cfg.configurationLine(), line) << "the line sent to the board stays the one in force";
  EXPECT_NE(stored("kpeso1"), QStringLiteral("1234"));
}

TEST_F(ConfigFixture, ValuesOfTheWrongKindOrBeyondTheStationsArithmeticAreReportedByKey) {
  struct Case { const char* json; const char* message; };
  // Arrays, objects, fractions and integers outside 32 bits are refused; the message quotes the
  // value in compact JSON.
  const Case cases[] = {
      {R"({"morvel": {"numtazze": [100]}})", "'[100]' non è un valore valido (numtazze): ci vuole un testo o un numero intero"},
      {R"({"morvel": {"numtazze": 1.5}})", "'1.5' non è un valore valido (numtazze): ci vuole un testo o un numero intero"},
      {R"({"morvel": {"ncopie": 5000000000}})", "'5000000000' non è un valore valido (ncopie): ci vuole un testo o un numero intero"},
      {R"({"morvel": {"copyrigth": {"a": 1}}})", "'{\"a\":1}' non è un valore valido (copyrigth): ci vuole un testo o un numero intero"},
      {R"({"custom": {"autorefresh": "48806447"}})", "'48806447' è troppo grande (autorefresh): al massimo 48806446"},
  };
  for (const Case& c : cases) {
    env.writeSettings(c.json);
    EXPECT_EQ(cfg.LoadConfiguration().error(), QString::fromUtf8(c.message)) << c.json;
  }
  EXPECT_EQ(cfg.config().autorefresh, 0) << "a refused value is not taken";
  env.writeSettings(R"({"custom": {"autorefresh": "48806446"}})");
  EXPECT_TRUE(cfg.LoadConfiguration());
  EXPECT_EQ(cfg.config().autorefresh, 48806446);
}

TEST_F(ConfigFixture, AStationEndedMidSaveLeavesTheOldPairOrTheNewOne) {
  // The record file and the store of the first save; a save of new values ended, as by a
  // power cut, at each step; then the station's next start.
  for (const char* step : {"record", "store"}) {
    SCOPED_TRACE(step);
    TestEnv here;
    Configuration first(*here.store, here.workDir);
    first.config().numtazze = 111;
    ASSERT_TRUE(first.SaveConfiguration());
    const QByteArray oldRecord = here.readFile(QStringLiteral("c31.cfg"));
    // The save runs in a forked child. The child kills itself with SIGKILL when onSaveStep reports
    // the chosen step, so it ends with no cleanup at all.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // The child opens its own store and Configuration, so the save starts from what is on disk.
      SettingsStore store(here.settingsPath());
      Configuration saving(store, here.workDir);
      (void)saving.LoadConfiguration();
      saving.config().numtazze = 222;
      saving.onSaveStep = [step](const char* at) {
        if (qstrcmp(at, step) == 0) ::raise(SIGKILL);
      };
      (void)saving.SaveConfiguration();
      // _exit skips the exit handlers in the child; reaching it means the step was never reported,
      // and the parent's signal check then fails.
      _exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "ended at the step";

    SettingsStore store(here.settingsPath());
    Configuration next(store, here.workDir);
    ASSERT_TRUE(next.LoadConfiguration());
    const QByteArray record = here.readFile(QStringLiteral("c31.cfg"));
    EXPECT_EQ(record, next.config().c31Record()) << "the record file and the store hold the same configuration";
    // Killed at "record", both files still hold 111; killed at "store", the new record and the new
    // store are both already in force.
    EXPECT_EQ(next.config().numtazze, qstrcmp(step, "record") == 0 ? 111 : 222);
    if (qstrcmp(step, "record") == 0) {
      EXPECT_EQ(record, oldRecord);
    }
    EXPECT_FALSE(QFileInfo::exists(here.path(QStringLiteral("c31.cfg.new")))) << "nothing left beside it";
  }
}

TEST_F(ConfigFixture, AFileClosedToOtherUsersStaysClosedAndALinkStaysALink) {
  // The settings may hold the archive's password: a store set to 0600 keeps that mode.
  ASSERT_TRUE(cfg.SaveConfiguration());
  // The mode is set after the first save has created the store file.
  ASSERT_EQ(::chmod(QFile::encodeName(env.store->path()).constData(), 0600), 0);
  // The board's record kept elsewhere, reached through a link in the working folder.
  const QString elsewhere = env.root.filePath(QStringLiteral("shared-c31.cfg"));
  ASSERT_TRUE(QFile::rename(env.path(QStringLiteral("c31.cfg")), elsewhere));
  // c31.cfg becomes a symbolic link to a file outside the work folder.
  ASSERT_TRUE(QFile::link(elsewhere, env.path(QStringLiteral("c31.cfg"))));
  cfg.config().numtazze = 333;
  ASSERT_TRUE(cfg.SaveConfiguration());
  struct stat info {};
  ASSERT_EQ(::stat(QFile::encodeName(env.store->path()).constData(), &info), 0);
  // The save keeps the store's 0600 mode instead of giving the file a new mode.
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  EXPECT_TRUE(QFileInfo(env.path(QStringLiteral("c31.cfg"))).isSymLink());
  // Only the record's length is compared, because the record file is never shortened.
  EXPECT_EQ(env.readFile(QStringLiteral("c31.cfg")).left(cfg.config().c31Record().size()), cfg.config().c31Record());
}
