/*
 * Tests LoadSettings, SaveSettings and IniFileName against the program-wide Setting, CollectSet
 * and GraphUnit records. Each test uses a temporary program folder named through ORVANE_HOME, a
 * registry file of its own and a fixed clock. Saving writes a CP932 file with CRLF lines, checked
 * byte for byte against a golden file and by reloading. Loading fills in defaults for absent or
 * malformed values and returns a SettingsFileState that tells a missing, read or unreadable file
 * apart. The registry values DATA_FOLDER and INI_FILENAME choose the data folder and the file
 * name.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "Golden.h"
#include "ProgramState.h"
#include "TestSupport.h"
#include "app/Settings.h"
#include "platform/AtomicFile.h"
#include "platform/FileSystem.h"
#include "platform/Registry.h"
#include "platform/TextCodec.h"

namespace orvane {
namespace {

using test::LocalDate;
using test::ReadFileBytes;
using test::WriteFileBytes;

// A program folder and registry of its own, a fixed clock, and empty
// program-wide records for every test.
class SettingsTest : public ::testing::Test {
 protected:
  // The earlier ORVANE_HOME is kept so TearDown can put it back. The registry points at a file
  // inside the temporary folder, so no test reads values left by another.
  void SetUp() override {
    if (const char* h = std::getenv("ORVANE_HOME")) savedHome_ = h;
    ::setenv("ORVANE_HOME", dir_.path().c_str(), 1);
    platform::ResetRegistry(dir_.file("registry.conf"));
  }
  void TearDown() override {
    if (savedHome_)
      ::setenv("ORVANE_HOME", savedHome_->c_str(), 1);
    else
      ::unsetenv("ORVANE_HOME");
    platform::ResetRegistry(dir_.file("registry.conf"));
  }

  std::string IniPath() const { return dir_.file("orvane.ini"); }
  void WriteIni(const std::string& bytes) { WriteFileBytes(IniPath(), bytes); }
  // Save is asserted, so a value that fails to persist stops the test before anything depends on
  // it.
  void SetRegistry(const char* name, const std::string& value) {
    platform::Registry().Set(name, value);
    ASSERT_TRUE(platform::Registry().Save());
  }

  test::ScopedProgramState state_;
  test::TempDir dir_;
  // now_ is the clock's instant as a local date number. Stations without a readable last write
  // time must load with exactly this value.
  test::ScopedFakeClock clock_{test::JstToUtc(2026, 5, 1, 10, 20, 30)};
  const double now_ = LocalDate(2026, 5, 1, 10, 20, 30);

 private:
  std::optional<std::string> savedHome_;
};

// The record behind the golden file: two named groups, an unnamed group whose
// named station is not saved, and texts with characters only CP932 has.
void FillKnownRecord() {
  Setting.RunFirst = 0;
  Setting.ServerName = "Tessivalサーバ";
  Setting.ReadCycle = "10分";
  Setting.Retry = "3";
  Setting.Interval = "1";
  Setting.DataFolder = "/srv/orvane/データ";
  Setting.BackupPath = "/backup/気温℃/日射㎡－";
  Setting.Warning = -1;
  Setting.LogCollection = 0;
  Setting.Pref = 13;
  Setting.Locale = "13101";
  // MinWarn is filled by position. The golden file fixes how each of these floats is written.
  Setting.MinWarn = {-10.5f, 1, 0, 1, 800, 1, 0, 1, 0, 1, 0, 1, 0, 1, -20, 1, 9999, 9999};
  Setting.MaxWarn.Temp = 40;
  // 0.0001 checks that a small float is written without an exponent.
  Setting.MaxWarn.Temp_X = 0.0001f;

  CollectSet = {1, 2, "第1グループ", "観測所A", "2026", "4", "30", "23:50", -1, 0};

  GroupInfo& g1 = Setting.Groups[1];
  g1.Name = "第1グループ";
  g1.Enable = -1;
  g1.Channel = 7;
  g1.ComPort = 3;
  g1.ComEnable = -1;
  g1.North = -1;
  // CommLog is not saved, so it must be absent from the golden file and empty after a reload.
  g1.CommLog = "not saved";

  PluvetInfo& a = g1.Pluvets[1];
  a.Name = "観測所A";
  a.Enable = -1;
  a.Collect = -1;
  a.LastWriteTimeDate = LocalDate(2026, 4, 30, 23, 5, 9);
  a.Battery = 87;
  a.numReset = 3;
  a.ResetFactor = 2;
  a.VersionA = 258;
  a.VersionB = 65539;
  a.WindSensor = -1;
  a.GroundTempSensor = -1;
  a.Latitude = 35.68124f;
  a.Longitude = 139.7671f;
  a.LatitudeDegrees = 35;
  a.LatitudeMinutes = 40;
  a.LatitudeSecond = 52;
  a.LongitudeDegrees = 139;
  a.LongitudeMinutes = 46;
  a.LongitudeSecond = 1;
  a.Status = -2;
  a.Error1 = 1;
  a.Error4 = -4;
  a.RadioStatus[0] = 1;
  a.RadioStatus[16] = 200;
  a.Route[1] = {1, 2, 5};
  // Route[3][16] sets the last of the 17 entries in row 3, which covers the end of a route list.
  a.Route[3][16] = 16;
  a.Hop[1] = 2;
  a.No_route = 1;
  a.Used_route = 1;
  a.Revise = {0.5f, 1.02f, 9999, 9999, 9999, 9999, 9999, 9999, 9999, 9999, 0, 0, 9999, 9999, 9999, 9999, 9999, 9999};

  PluvetInfo& b = g1.Pluvets[16];
  b.Name = "B";
  b.LastWriteTimeDate = LocalDate(2025, 12, 31);
  // Station B is named but left out of use, so it is saved only because it has a name.
  b.Revise = a.Revise;

  Setting.Groups[2].Pluvets[1].Name = "unsaved";  // group 2 has no name

  // Group 8 has a name and a non-default Channel and ComPort, so both must be written and read
  // back.
  GroupInfo& g8 = Setting.Groups[8];
  g8.Name = "G8";
  g8.Channel = 46;
  g8.ComPort = 20;

  // Entries 6, 7 and 10 match what loading derives from WindDirection=5, so a reload gives the
  // same array.
  GraphUnit = {1, 1, 1, 2, 3, 0, 5, 2, 0, 0, 0};
}

TEST_F(SettingsTest, FirstRunTakesEveryDefault) {
  // SystemID and ServerAllowed are set before loading and must come through unchanged, since
  // loading with no file leaves them alone.
  Setting.SystemID = 4321;
  Setting.ServerAllowed = -1;
  LoadSettings();

  EXPECT_EQ(Setting.SystemID, 4321);
  EXPECT_EQ(Setting.ServerAllowed, -1);
  EXPECT_EQ(Setting.RunFirst, -1);
  EXPECT_EQ(Setting.ServerName, "Tessivalサーバ");
  EXPECT_EQ(Setting.ReadCycle, "手動収集");
  EXPECT_EQ(Setting.Retry, "5");
  EXPECT_EQ(Setting.Interval, "0");
  EXPECT_EQ(Setting.BackupPath, "");
  EXPECT_EQ(Setting.LogCollection, -1);
  EXPECT_EQ(Setting.Pref, 0);
  EXPECT_EQ(Setting.Locale, "00000");
  EXPECT_EQ(Setting.DataFolder, dir_.path() + "/Data");
  EXPECT_EQ(Setting.LogFolder, dir_.path() + "/Log");
  EXPECT_EQ(Setting.MinWarn.Temp, 9999.0f);
  EXPECT_EQ(Setting.MaxWarn.RTemp_X, 9999.0f);
  EXPECT_EQ(CollectSet.System, 2);
  EXPECT_EQ(CollectSet.Range, 0);
  EXPECT_EQ(CollectSet.Last, 0);
  EXPECT_EQ(GraphUnit, (std::array<int16_t, kGraphUnitCount>{}));
  for (int g = 1; g <= kGroupCount; ++g) {
    const GroupInfo& group = Setting.Groups[g];
    EXPECT_EQ(group.Name, "");
    EXPECT_EQ(group.Enable, 0);
    // A group's default Channel is its number plus 6, and its default ComPort is its number.
    EXPECT_EQ(group.Channel, g + 6);
    EXPECT_EQ(group.ComPort, g);
    EXPECT_EQ(group.ComEnable, -1);
    for (const PluvetInfo& p : group.Pluvets) {
      EXPECT_EQ(p.Name, "");
      EXPECT_EQ(p.Collect, -1);
      EXPECT_EQ(p.WindSensor, 0);  // the first run assumes no wind sensor
      // Each station on a first run takes the clock's instant as its last write time.
      EXPECT_DOUBLE_EQ(p.LastWriteTimeDate, now_);
      EXPECT_EQ(p.Revise.Wind_X, 9999.0f);
    }
  }
}

TEST_F(SettingsTest, SaveWritesTheExactFile) {
  FillKnownRecord();
  ASSERT_TRUE(SaveSettings());
  EXPECT_TRUE(test::MatchesGolden(ReadFileBytes(IniPath()), "app/settings_golden.ini"));
  // After saving, the registry holds the saved data folder, and a reset reloads it from the
  // registry file.
  EXPECT_EQ(platform::Registry().Get("DATA_FOLDER"), "/srv/orvane/データ");
  platform::ResetRegistry(dir_.file("registry.conf"));  // the value reached the disk
  EXPECT_EQ(platform::Registry().Get("DATA_FOLDER"), "/srv/orvane/データ");
}

TEST_F(SettingsTest, SavedRecordLoadsBackAndSavesIdentically) {
  FillKnownRecord();
  Setting.Warning = 0;  // written only; a loaded record always has 0
  const SystemSetting saved = Setting;
  const CollectSetting savedCollect = CollectSet;
  ASSERT_TRUE(SaveSettings());
  const std::string firstBytes = ReadFileBytes(IniPath());

  // All three records are cleared, so every compared value has to come from the file.
  Setting = {};
  CollectSet = {};
  GraphUnit = {};
  LoadSettings();

  EXPECT_EQ(Setting.Groups[1].Pluvets[1], saved.Groups[1].Pluvets[1]);
  EXPECT_EQ(Setting.Groups[1].Pluvets[16], saved.Groups[1].Pluvets[16]);
  EXPECT_EQ(Setting.Groups[8].Name, "G8");
  EXPECT_EQ(Setting.Groups[8].Channel, 46);
  // CommLog and the station of the unnamed group were not saved, so both load empty.
  EXPECT_EQ(Setting.Groups[1].CommLog, "");
  EXPECT_EQ(Setting.Groups[2].Pluvets[1].Name, "");
  EXPECT_EQ(Setting.MinWarn, saved.MinWarn);
  EXPECT_EQ(Setting.MaxWarn, saved.MaxWarn);
  EXPECT_EQ(Setting.BackupPath, saved.BackupPath);
  EXPECT_EQ(Setting.DataFolder, saved.DataFolder);
  EXPECT_EQ(Setting.Warning, 0);  // written, never read
  EXPECT_EQ(CollectSet, savedCollect);
  EXPECT_EQ(GraphUnit, (std::array<int16_t, kGraphUnitCount>{1, 1, 1, 2, 3, 0, 5, 2, 0, 0, 0}));

  // A second save of the loaded record must give the first file's bytes, which shows load and save
  // agree on every saved field.
  ASSERT_TRUE(SaveSettings());
  EXPECT_EQ(ReadFileBytes(IniPath()), firstBytes);
}

TEST_F(SettingsTest, FixedTextsSurviveTheCp932File) {
  const char* texts[] = {
      "Tessivalサーバ",         "手動収集", "10分", "20分", "30分", "1時間", "2時間", "気温(℃)", "日射量(MJ/㎡)",
      "「設定」－「接続設定」", "①～②"};
  // Each text goes into three different keys and must come back unchanged through the CP932 file.
  for (const char* text : texts) {
    Setting = {};
    Setting.ReadCycle = text;
    Setting.Groups[1].Name = text;
    Setting.Groups[1].Pluvets[1].Name = text;
    ASSERT_TRUE(SaveSettings());
    Setting = {};
    LoadSettings();
    EXPECT_EQ(Setting.ReadCycle, text);
    EXPECT_EQ(Setting.Groups[1].Name, text);
    EXPECT_EQ(Setting.Groups[1].Pluvets[1].Name, text);
  }
}

TEST_F(SettingsTest, InterruptedSaveLeavesTheOldFile) {
  FillKnownRecord();
  ASSERT_TRUE(SaveSettings());
  const std::string before = ReadFileBytes(IniPath());

  Setting.Groups[1].Name = "";
  Setting.RunFirst = -1;
  {
    // While this guard is in scope the save of this path fails. SaveSettings must return false and
    // leave the earlier bytes whole, so the next load gives the old values.
    test::ScopedReplaceFailure failure(IniPath());
    EXPECT_FALSE(SaveSettings());
  }

  EXPECT_EQ(ReadFileBytes(IniPath()), before);
  LoadSettings();
  EXPECT_EQ(Setting.RunFirst, 0);
  EXPECT_EQ(Setting.Groups[1].Name, "第1グループ");
}

TEST_F(SettingsTest, UnwritableFileIsReported) {
  // The name is relative and points into a folder that does not exist, so the file cannot be
  // written and SaveSettings returns false.
  SetRegistry("INI_FILENAME", "no/such.ini");
  EXPECT_FALSE(SaveSettings());
}

TEST_F(SettingsTest, FileQuirksAsLoaded) {
  // Each section holds one quirk: a non-numeric Channel, a ComPort beyond a byte, a time without a
  // date, an empty date, an '=' inside a name, and Collect written as a word.
  WriteIni(
      "[General]\r\nRunFirst=0\r\nWindDirection=5\r\n"
      "[Group1]\r\nName=G\r\nChannel=abc\r\nComPort=300\r\n"
      "[Group1Client1]\r\nName=S1\r\nLastWriteTimeDate=0:00:00\r\nRoute1=03,05\r\nBattery=-1\r\n"
      "[Group1Client2]\r\nName=S2\r\nLastWriteTimeDate=\r\nWindSensor=0\r\n"
      "[Group1Client3]\r\nName=a=b\r\nLastWriteTimeDate=someday\r\n"
      "[Group1Client4]\r\nName=S4\r\nLastWriteTimeDate=2020/01/02 03:04:05\r\nCollect=False\r\n");
  LoadSettings();

  EXPECT_EQ(Setting.RunFirst, 0);
  EXPECT_EQ(GraphUnit[6], 5);
  EXPECT_EQ(GraphUnit[7], 2);
  EXPECT_EQ(GraphUnit[10], 0);
  const GroupInfo& g = Setting.Groups[1];
  EXPECT_EQ(g.Channel, 7);  // not a number: the default
  EXPECT_EQ(g.ComPort, 1);  // beyond a byte: the default
  const PluvetInfo& s1 = g.Pluvets[1];
  EXPECT_EQ(s1.WindSensor, -1);  // no key, not the first run: a wind sensor
  // LastWriteTimeDate=0:00:00 loads as the clock's instant, just like an empty or unparsable date.
  EXPECT_DOUBLE_EQ(s1.LastWriteTimeDate, now_);
  // Route1 fills only the entries it lists, and the rest of row 1 stays 0.
  EXPECT_EQ(s1.Route[1][0], 3);
  EXPECT_EQ(s1.Route[1][1], 5);
  for (int h = 2; h < kRouteEntries; ++h) EXPECT_EQ(s1.Route[1][h], 0);
  // Battery=-1 in the file loads as 0.
  EXPECT_EQ(s1.Battery, 0);
  EXPECT_EQ(g.Pluvets[2].WindSensor, 0);
  EXPECT_DOUBLE_EQ(g.Pluvets[2].LastWriteTimeDate, now_);
  EXPECT_EQ(g.Pluvets[3].Name, "");  // the "=" in the name hides the key line
  EXPECT_DOUBLE_EQ(g.Pluvets[3].LastWriteTimeDate, now_);
  // A full date and time loads as that local moment.
  EXPECT_DOUBLE_EQ(g.Pluvets[4].LastWriteTimeDate, LocalDate(2020, 1, 2, 3, 4, 5));
  // The word False loads as 0.
  EXPECT_EQ(g.Pluvets[4].Collect, 0);

  ASSERT_TRUE(SaveSettings());
  const std::string bytes = ReadFileBytes(IniPath());
  // WindDirection is written back with the loaded value 5.
  EXPECT_NE(bytes.find("\r\nWindDirection=5\r\n"), std::string::npos);
  // Client3 loaded with neither a name nor use, so the save writes no section for it.
  EXPECT_EQ(bytes.find("Client3"), std::string::npos);
}

// A hand-edited group or station in use without a name is collected; every
// save keeps its sections (with the empty name), so the next start collects
// it too. One neither named nor in use is still left out.
TEST_F(SettingsTest, GroupsAndStationsInUseWithoutANameAreSaved) {
  // Group1Client5 is in use but unnamed, and so is Group3. Group3Client7 is neither named nor in
  // use. Group4 has only a named station and no group section.
  WriteIni(
      "[General]\r\nRunFirst=0\r\n"
      "[Group1]\r\nEnable=1\r\nName=G1\r\n"
      "[Group1Client5]\r\nEnable=1\r\nLastWriteTimeDate=2026/04/30 12:00:00\r\n"
      "[Group3]\r\nEnable=1\r\nChannel=20\r\nComPort=4\r\n"
      "[Group3Client2]\r\nEnable=1\r\nName=S2\r\nUsed_route=1\r\nRoute1=00,02\r\n"
      "[Group3Client7]\r\nEnable=0\r\nChannel=9\r\n"
      "[Group4Client1]\r\nEnable=1\r\nName=orphan\r\n");
  LoadSettings();
  // Enable=1 in the file loads as -1.
  ASSERT_EQ(Setting.Groups[3].Enable, -1);
  ASSERT_EQ(Setting.Groups[3].Name, "");
  const SystemSetting loaded = Setting;

  ASSERT_TRUE(SaveSettings());
  const std::string bytes = ReadFileBytes(IniPath());
  // Name= is written empty, so the section keeps its keys in their usual order.
  EXPECT_NE(bytes.find("[Group3]\r\nEnable=1\r\nName=\r\nChannel=20\r\nComPort=4\r\n"), std::string::npos) << bytes;
  EXPECT_NE(bytes.find("[Group3Client2]\r\nEnable=1\r\nName=S2\r\n"), std::string::npos) << bytes;
  EXPECT_NE(bytes.find("[Group1Client5]\r\nEnable=1\r\nName=\r\n"), std::string::npos) << bytes;
  EXPECT_EQ(bytes.find("[Group3Client7]"), std::string::npos) << "neither named nor in use";
  EXPECT_EQ(bytes.find("[Group4"), std::string::npos) << "a group neither named nor in use takes its stations";

  // Loaded again, the groups and stations in use are the same, and the
  // next save writes the same file.
  Setting = {};
  LoadSettings();
  for (int g = 1; g <= kGroupCount; ++g) {
    EXPECT_EQ(IsInUse(Setting.Groups[g]), IsInUse(loaded.Groups[g])) << g;
    if (g == 4) continue;  // dropped with its station
    for (int s = 1; s <= kPluvetCount; ++s)
      EXPECT_EQ(Setting.Groups[g].Pluvets[s], loaded.Groups[g].Pluvets[s]) << g << "." << s;
  }
  ASSERT_TRUE(SaveSettings());
  EXPECT_EQ(ReadFileBytes(IniPath()), bytes);
}

// What the load made of the file: a file that is there but gives no
// settings is told apart from no file at all (both leave every default and
// so the first-run wizard), and a file saved as UTF-8 is recognised.
TEST_F(SettingsTest, LoadSaysWhatItMadeOfTheFile) {
  using Kind = SettingsFileState::Kind;
  const std::string utf8Cycle = "[General]\r\nRunFirst=0\r\nReadCycle=10分\r\n";  // this source is UTF-8
  const struct {
    const char* what;
    std::optional<std::string> bytes;
    Kind kind;
    std::string reason;
    bool utf8;
  } cases[] = {
      {"no file", std::nullopt, Kind::kMissing, "", false},
      {"a saved file", platform::ToCp932(utf8Cycle), Kind::kRead, "", false},
      {"wizards not finished", "[General]\r\nRunFirst=1\r\n", Kind::kRead, "", false},
      {"empty", "", Kind::kUnreadable, "空です", false},
      {"LF only", platform::ToCp932("[General]\nRunFirst=0\nReadCycle=10分\n"), Kind::kUnreadable,
       "行の終わりが CR LF ではなく LF だけです", false},
      {"no RunFirst", "[General]\r\nReadCycle=x\r\n[Group1]\r\nName=G\r\n", Kind::kUnreadable,
       "[General] に RunFirst がありません", false},
      {"saved as UTF-8", utf8Cycle, Kind::kRead, "", true},
      {"UTF-8 with a byte-order mark", "\xEF\xBB\xBF" + utf8Cycle, Kind::kUnreadable,
       "[General] に RunFirst がありません", true},
  };
  for (const auto& c : cases) {
    // Each case starts without a file and with a cleared Setting, so RunFirst reflects only this
    // load.
    platform::RemoveFile(IniPath());
    if (c.bytes) WriteIni(*c.bytes);
    Setting = {};
    const SettingsFileState file = LoadSettings();
    EXPECT_EQ(file.kind, c.kind) << c.what;
    EXPECT_EQ(file.path, IniPath()) << c.what;
    EXPECT_EQ(file.reason, c.reason) << c.what;
    EXPECT_EQ(file.utf8, c.utf8) << c.what;
    // A file that is not read leaves every default in place, so RunFirst is the first-run value
    // -1.
    if (c.kind != Kind::kRead) {
      EXPECT_EQ(Setting.RunFirst, -1) << c.what;
    }
  }
  // Saved as UTF-8, the cycle reads as other characters: no cycle at all.
  WriteIni(utf8Cycle);
  LoadSettings();
  // The UTF-8 bytes are read as CP932 and become other characters, so Seconds() gives no value,
  // while RunFirst=0 still loads.
  EXPECT_FALSE(Setting.ReadCycle.Seconds());
  EXPECT_EQ(Setting.RunFirst, 0);

  // A folder in the file's place.
  platform::RemoveFile(IniPath());
  // A folder made at the ini path sits where the file should be.
  platform::MakeDirectories(IniPath());
  const SettingsFileState folder = LoadSettings();
  EXPECT_EQ(folder.kind, Kind::kUnreadable);
  EXPECT_EQ(folder.reason, "ファイルではなくフォルダです");
}

// A file that cannot be opened (only where permissions hold: not as root).
TEST_F(SettingsTest, FileWithoutReadPermissionIsUnreadable) {
  WriteIni("[General]\r\nRunFirst=0\r\n");
  ASSERT_EQ(::chmod(IniPath().c_str(), 0), 0);
  // chmod 0 removes read access, but a privileged user can still read. access() therefore decides
  // whether the test applies.
  if (::access(IniPath().c_str(), R_OK) == 0) GTEST_SKIP() << "permissions do not hold for this user";
  const SettingsFileState file = LoadSettings();
  EXPECT_EQ(file.kind, SettingsFileState::Kind::kUnreadable);
  EXPECT_EQ(file.reason, "読み取れません");
  EXPECT_EQ(Setting.RunFirst, -1);
}

// Past the first run a file without a cycle took manual collection: that
// is noted (a saved file always holds one).
TEST_F(SettingsTest, MissingCycleIsNotedPastTheFirstRun) {
  const struct {
    const char* bytes;
    bool missing;
  } cases[] = {
      {"[General]\r\nRunFirst=0\r\n", true},
      {"[General]\r\nRunFirst=1\r\n", false},
      {"[General]\r\nRunFirst=0\r\nReadCycle=\r\n", false},  // there, and no cycle: unknown
      {"", false},
  };
  for (const auto& c : cases) {
    WriteIni(c.bytes);
    // An empty ReadCycle counts as present and so unknown, not missing. An empty file is
    // unreadable, and RunFirst=1 is still the first run, so neither of these counts as missing.
    EXPECT_EQ(LoadSettings().cycleMissing, c.missing) << c.bytes;
  }
  platform::RemoveFile(IniPath());
  EXPECT_FALSE(LoadSettings().cycleMissing);
}

// A NUL inside the cycle's text is kept with it: the cycle is no cycle.
TEST_F(SettingsTest, NulInTheCycleLeavesItUnknown) {
  // The NUL is appended after the CP932 conversion, so it reaches the file as a raw byte just
  // before the CRLF.
  WriteIni(platform::ToCp932("[General]\r\nRunFirst=0\r\nReadCycle=10分") + std::string(1, '\0') + "\r\n");
  EXPECT_EQ(LoadSettings().kind, SettingsFileState::Kind::kRead);
  EXPECT_EQ(Setting.ReadCycle.Text(), std::string("10分") + '\0');
  EXPECT_FALSE(Setting.ReadCycle.Seconds());
}

TEST_F(SettingsTest, WindDirectionUnitsFollowTheSavedStyle) {
  const struct {
    const char* value;
    int16_t style, degrees, calm;
  } cases[] = {{"0", 0, 0, 0}, {"1", 1, 1, 1}, {"2", 2, 2, 0}, {"-1", -1, 2, 0}};
  // GraphUnit[6] takes the style as written, and [7] takes it too except that -1 gives 2. [10] is
  // 1 only for style 1.
  for (const auto& c : cases) {
    // These files have no RunFirst, and only GraphUnit is checked.
    WriteIni(std::string("[General]\r\nWindDirection=") + c.value + "\r\n");
    LoadSettings();
    EXPECT_EQ(GraphUnit[6], c.style) << c.value;
    EXPECT_EQ(GraphUnit[7], c.degrees) << c.value;
    EXPECT_EQ(GraphUnit[10], c.calm) << c.value;
  }
}

TEST_F(SettingsTest, RegistryValuesChooseFolderAndFile) {
  const std::string home = dir_.path();
  const struct {
    std::optional<std::string> value;
    std::string folder;
  } folders[] = {
      {std::nullopt, home + "/Data"}, {"D:", home + "/Data"},
      {"", home + "/Data"},           {"/srv/wdata/", "/srv/wdata/"},
      {"rel/data", "rel/data"},       {"/" + std::string(255, 'x'), home + "/Data"},  // longer than its buffer
  };
  // A drive-letter form, an empty value or a value longer than its buffer all fall back to the
  // program folder's Data. Any other value is used as it stands, relative or with its trailing
  // slash.
  for (const auto& f : folders) {
    // The value is removed first, so the missing case is not shadowed by the previous iteration.
    platform::Registry().Remove("DATA_FOLDER");
    if (f.value) platform::Registry().Set("DATA_FOLDER", *f.value);
    LoadSettings();
    EXPECT_EQ(Setting.DataFolder, f.folder) << f.value.value_or("(missing)");
  }

  const struct {
    std::string value;
    std::string file;
  } names[] = {
      {"my.ini", "my.ini"},
      {"fifteen-bytes.x", "fifteen-bytes.x"},
      {"sixteen-bytes.xy", "orvane.ini"},
      {"設定ファイル.in", "設定ファイル.in"},  // 15 bytes in CP932
      {"設定ファイル.ini", "orvane.ini"},      // 16 bytes in CP932
  };
  // A name of up to 15 bytes is kept, and one of 16 falls back to the default. Length is counted
  // in CP932 bytes, so the two Japanese names fall on either side of the limit.
  for (const auto& n : names) {
    SetRegistry("INI_FILENAME", n.value);
    EXPECT_EQ(IniFileName(), n.file) << n.value;
  }
  SetRegistry("INI_FILENAME", "my.ini");
  // The chosen file is found inside the program folder, and its Retry=9 must load and then be
  // saved back to that same file.
  WriteFileBytes(dir_.file("my.ini"), "[General]\r\nRetry=9\r\n");
  LoadSettings();
  EXPECT_EQ(Setting.Retry, "9");
  ASSERT_TRUE(SaveSettings());
  EXPECT_NE(ReadFileBytes(dir_.file("my.ini")).find("Retry=9"), std::string::npos);
}

}  // namespace
}  // namespace orvane
