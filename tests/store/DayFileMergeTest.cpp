// Merging records into the day file and deleting them again.
#include <gtest/gtest.h>
#include <cerrno>
#include <filesystem>

#include "StoreTestFixture.h"
#include "platform/AtomicFile.h"
#include "store/DataFileText.h"

namespace orvane::test {
namespace {

// Only the record a case writes carries this temperature; TimesIn marks any record holding it with
// "*", so records stored beforehand must not hold it.
constexpr double kNewTemp = 99.9;

// "HH:MM" of a record; the record written by the case is marked with "*".
std::vector<std::string> TimesIn(const std::string& file) {
  clsCore_ReportFileA reader;
  reader.ReadFile(file);
  std::vector<std::string> times;
  for (const auto& r : reader.Records) times.push_back(PartsToTimeText(r.Time) + (r.Temp == kNewTemp ? "*" : ""));
  return times;
}

// "12:30" on day 20 adds 750/1440 of a day to 20 July 00:00. "24:00" adds one whole day, giving 21
// July 00:00, which the midnight rule files under the 20th.
double At(const std::string& hhmm, int day = 20) {
  int h = std::stoi(hhmm.substr(0, 2)), m = std::stoi(hhmm.substr(3, 2));
  return LocalDate(2006, 7, day, 0, 0, 0) + (h * 60 + m) / 1440.0;
}

struct MergeCase {
  const char* name;
  std::vector<std::string> stored;  // 10-minute records of 20 July
  std::string time;                 // of the new record, "24:00" for midnight
  // 1, 3 and 6 stand for 10-, 30- and 60-minute records.
  int dtype;
  std::vector<std::string> expected;
};

class DayMergeTable : public StoreTest, public ::testing::WithParamInterface<MergeCase> {};

// The new record replaces every stored record of its own period and nothing else. Each case reads
// back the 20 July day file, whose station numbers are 1 and 2.
TEST_P(DayMergeTable, ReplacesThePeriodOfTheNewRecordOnly) {
  const MergeCase& c = GetParam();
  for (const auto& t : c.stored) ASSERT_TRUE(Store(DataFolder(), At(t)));
  Obs fresh;
  fresh.Temp = kNewTemp;
  EXPECT_TRUE(Store(DataFolder(), At(c.time), fresh, c.dtype));
  EXPECT_EQ(TimesIn(DataFile("D060720_0102.csv")), c.expected);
  // The merge writes through tmp.csv, which must be gone once it succeeds.
  EXPECT_FALSE(platform::FileExists(DataFile("tmp.csv")));
}

// A 30-minute record at 13:00 takes out 12:40, 12:50 and 13:00 but keeps 12:30, and a 60-minute
// one at 13:00 takes out 12:10 to 13:00. Records off their grid, such as type 3 at 13:10 or type 6
// at 13:20, replace only the record at their own time.
INSTANTIATE_TEST_SUITE_P(
    ByTypeAndMinute, DayMergeTable,
    ::testing::Values(
        MergeCase{"IntoNoFile", {}, "12:30", 1, {"12:30*"}},
        MergeCase{"TenMinutes", {"12:20", "12:30", "12:40"}, "12:30", 1, {"12:20", "12:30*", "12:40"}},
        MergeCase{"TenMinutesOnTheHour", {"11:50", "12:00", "12:10"}, "12:00", 1, {"11:50", "12:00*", "12:10"}},
        MergeCase{"TenMinutesBetween", {"12:20", "12:40"}, "12:30", 1, {"12:20", "12:30*", "12:40"}},
        MergeCase{
            "ThirtyOnTheHour", {"12:30", "12:40", "12:50", "13:00", "13:10"}, "13:00", 3, {"12:30", "13:00*", "13:10"}},
        MergeCase{
            "ThirtyOnTheHalf", {"13:00", "13:10", "13:20", "13:30", "13:40"}, "13:30", 3, {"13:00", "13:30*", "13:40"}},
        MergeCase{"Sixty",
                  {"12:00", "12:10", "12:20", "12:30", "12:40", "12:50", "13:00", "13:10"},
                  "13:00",
                  6,
                  {"12:00", "13:00*", "13:10"}},
        MergeCase{"ThirtyOffItsGrid", {"13:00", "13:10", "13:20"}, "13:10", 3, {"13:00", "13:10*", "13:20"}},
        MergeCase{"SixtyOffItsGrid", {"13:00", "13:10", "13:20"}, "13:20", 6, {"13:00", "13:10", "13:20*"}},
        MergeCase{"Midnight", {"23:40", "23:50"}, "24:00", 1, {"23:40", "23:50", "24:00*"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The 23:50 and 00:00 records end up in the 20 July file, and only 00:10 opens the 21 July file;
// the golden bytes fix the whole layout of both files.
TEST_F(StoreTest, MidnightRecordGoesToThePreviousDayAsTwentyFour) {
  ASSERT_TRUE(Store(DataFolder(), LocalDate(2006, 7, 20, 23, 50)));
  ASSERT_TRUE(Store(DataFolder(), LocalDate(2006, 7, 21, 0, 0)));
  ASSERT_TRUE(Store(DataFolder(), LocalDate(2006, 7, 21, 0, 10)));
  EXPECT_TRUE(MatchesGolden(ReadFileBytes(DataFile("D060720_0102.csv")), "store/midnight/D060720_0102.csv"));
  EXPECT_TRUE(MatchesGolden(ReadFileBytes(DataFile("D060721_0102.csv")), "store/midnight/D060721_0102.csv"));
}

struct GustCase {
  int hour, minute, dtype, maxWindTime;
  const char* expected;
};

// The gust time is the start of the period plus MaxWindTime seconds. At 13:00 of type 3 the period
// starts at 12:30, and 12:30 plus 1799 s gives 12:59:59. At 00:00 of type 1 it starts at 23:50,
// and 600 s later reaches 00:00:00.
TEST_F(StoreTest, GustTimeIsTheClockTimeWithinThePeriod) {
  const GustCase cases[] = {{12, 30, 1, 125, "12:22:05"},
                            {13, 0, 3, 1799, "12:59:59"},
                            {0, 0, 1, 600, "00:00:00"},
                            {13, 0, 6, 0, "12:00:00"}};
  for (const auto& c : cases) {
    Obs o;
    o.MaxWindTime = c.maxWindTime;
    clsCore_ReportFileA a;
    ASSERT_TRUE(Store(DataFolder(), LocalDate(2006, 7, 21, c.hour, c.minute), o, c.dtype, true, &a));
    const DayRecord& r = a.Records.back();
    const auto& g = r.MaxWindTime;
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", g.Hour, g.Minute, g.Second);
    EXPECT_EQ(std::string(text), c.expected) << c.hour << ":" << c.minute << " type " << c.dtype;
  }
}

TEST_F(StoreTest, GustTimeFarOutsideItsPeriodStillNamesATimeOfDay) {
  // 2038-01-19 12:10 JST, near the end of the link's 32-bit time range.
  const double lastSlots = UnixTimeToDate(2147483400);
  // Offsets far outside the period still wrap into a clock time, counted from the period start
  // 12:00. 32767 s is 9:06:07 later, giving 21:06:07, and -32768 s is 9:06:08 earlier, giving
  // 02:53:52.
  const GustCase cases[] = {{12, 10, 1, 32767, "21:06:07"}, {12, 10, 1, -32768, "02:53:52"}};
  for (const auto& c : cases) {
    Obs o;
    o.MaxWindTime = c.maxWindTime;
    clsCore_ReportFileA a;
    ASSERT_TRUE(Store(DataFolder(), lastSlots, o, c.dtype, true, &a));
    const auto& g = a.Records.back().MaxWindTime;
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", g.Hour, g.Minute, g.Second);
    EXPECT_EQ(std::string(text), c.expected) << c.maxWindTime;
  }
}

TEST_F(StoreTest, MissingRecordIsWrittenAsXAndDroppedByTheNextMerge) {
  ASSERT_TRUE(Store(DataFolder(), At("10:10")));
  // With false the record is written as missing, every value an X. The next merge drops that X
  // line and keeps the 10:30 record.
  ASSERT_TRUE(Store(DataFolder(), At("10:20"), {}, 1, false));
  const std::string bytes = ReadFileBytes(DataFile("D060720_0102.csv"));
  EXPECT_NE(bytes.find("\"06/07/20\",\"10:20\",X,X,X,X,X,X,X,X,X,X,X,X,X\r\n"), std::string::npos);
  ASSERT_TRUE(Store(DataFolder(), At("10:30")));
  EXPECT_EQ(TimesIn(DataFile("D060720_0102.csv")), (std::vector<std::string>{"10:10", "10:30"}));
}

// DelData rewrites the file without the record at its time stamp, through tmpd.csv, which must not
// remain. The object still holds the three records it read.
TEST_F(StoreTest, DelDataRemovesTheRecordOfItsTimeStamp) {
  for (const char* t : {"12:20", "12:30", "12:40"}) ASSERT_TRUE(Store(DataFolder(), At(t)));
  clsCore_ReportFileA a = DayFileObject(DataFolder());
  a.DelData(At("12:30"));
  EXPECT_EQ(TimesIn(DataFile("D060720_0102.csv")), (std::vector<std::string>{"12:20", "12:40"}));
  EXPECT_EQ(a.RecordCount(), 3) << "the object keeps the day as it read it";
  EXPECT_FALSE(platform::FileExists(DataFile("tmpd.csv")));
}

// Deleting 21 July 00:00 takes the "24:00" record out of the 20 July file.
TEST_F(StoreTest, DelDataAtMidnightRemovesTheTwentyFourRecordOfThePreviousDay) {
  for (const char* t : {"23:50", "24:00"}) ASSERT_TRUE(Store(DataFolder(), At(t)));
  DayFileObject(DataFolder()).DelData(LocalDate(2006, 7, 21));
  EXPECT_EQ(TimesIn(DataFile("D060720_0102.csv")), (std::vector<std::string>{"23:50"}));
}

// ListFiles being empty shows that neither a day file nor a temporary file was left behind.
TEST_F(StoreTest, DelDataOnAMissingDayFileCreatesNothing) {
  DayFileObject(DataFolder()).DelData(At("12:30"));
  EXPECT_TRUE(platform::ListFiles(Setting.DataFolder).empty());
}

TEST_F(StoreTest, BusyDayFileIsLoggedAndReportedToTheCaller) {
  ASSERT_TRUE(Store(DataFolder(), At("12:20")));
  const std::string before = ReadFileBytes(DataFile("D060720_0102.csv"));
  // busy_ marks only the 20 July day file busy.
  busy_ = [](const std::string& path) { return path.ends_with("D060720_0102.csv"); };

  // For both record types, Store fails with Busy and gives exactly one status text. The file keeps
  // its bytes, no temporary file is left, and the same text is logged to group 1.
  for (double dtype : {1.0, 3.0}) {
    clsCore_ReportFileA a;
    EXPECT_FALSE(Store(DataFolder(), At("12:30"), {}, dtype, true, &a));
    EXPECT_EQ(a.LastResult, StoreResult::Busy);
    const std::string text = "[FileBusy]D060720_0102.csvへの書き込みができません。";
    EXPECT_EQ(a.StatusTexts, (std::vector<std::string>{text}));
    EXPECT_EQ(ReadFileBytes(DataFile("D060720_0102.csv")), before);
    EXPECT_FALSE(platform::FileExists(DataFile("tmp.csv")));
    EXPECT_NE(Setting.Groups[1].CommLog.find(text), std::string::npos);
  }
}

// The record is in its day file, but its hour is not in the month file: the
// station's collection stops there (a busy month file stops no other
// station), and the texts of the month file come back with the write.
TEST_F(StoreTest, BusyMonthFileStopsTheStationAfterTheDayFile) {
  ASSERT_TRUE(Store(DataFolder(), At("11:00")));
  busy_ = [](const std::string& path) { return path.ends_with("M0607_0102.csv"); };
  clsCore_ReportFileA a;
  // Store still returns true because the day file took the record. LastResult, EBUSY and FailedAt
  // tell the caller that the 12:00 hour is missing from the month file.
  EXPECT_TRUE(Store(DataFolder(), At("12:00"), {}, 1, true, &a));
  EXPECT_EQ(TimesIn(DataFile("D060720_0102.csv")), (std::vector<std::string>{"11:00", "12:00"}));
  EXPECT_EQ(a.LastResult, StoreResult::Failed);
  EXPECT_EQ(a.LastError, EBUSY);
  EXPECT_DOUBLE_EQ(a.FailedAt, At("12:00"));
  EXPECT_EQ(a.StatusTexts, (std::vector<std::string>{"[FileBusy]M0607_0102.csvへの書き込みができません。"}));
}

TEST_F(StoreTest, BusyDayFileBuildsNoHourlyRecord) {
  ASSERT_TRUE(Store(DataFolder(), At("11:50")));
  // The day write fails before any hourly record is formed, so no month file appears.
  busy_ = [](const std::string& path) { return path.find("/D0607") != std::string::npos; };
  EXPECT_FALSE(Store(DataFolder(), At("12:00")));
  EXPECT_FALSE(platform::FileExists(DataFile("M0607_0102.csv")));
}

TEST_F(StoreTest, DayFileHeldOpenByAnotherDescriptorIsBusy) {
  // An empty probe leaves the busy check to the platform, so here only a real open descriptor, the
  // ifstream below, makes the file busy.
  SetFileBusyProbe({});  // the platform's own test
  ASSERT_TRUE(Store(DataFolder(), At("12:20")));
  {
    std::ifstream held(DataFile("D060720_0102.csv"));
    ASSERT_TRUE(held.is_open());
    clsCore_ReportFileA a;
    EXPECT_FALSE(Store(DataFolder(), At("12:30"), {}, 1, true, &a));
    EXPECT_EQ(a.LastResult, StoreResult::Busy);
  }
  // Once the ifstream closes at the end of its scope, the same write succeeds.
  EXPECT_TRUE(Store(DataFolder(), At("12:30"))) << "free again once the other side closed it";
}

TEST_F(StoreTest, BusyDayFileIsReportedAlsoOnDelete) {
  ASSERT_TRUE(Store(DataFolder(), At("12:20")));
  // Every path reports busy, so the removal leaves the 12:20 record in place and reports it like a
  // write.
  busy_ = [](const std::string&) { return true; };
  clsCore_ReportFileA a = DayFileObject(DataFolder());
  a.DelData(At("12:20"));
  EXPECT_EQ(a.LastResult, StoreResult::Busy);
  EXPECT_EQ(a.StatusTexts, (std::vector<std::string>{"[FileBusy]D060720_0102.csvへの書き込みができません。"}));
  EXPECT_EQ(TimesIn(DataFile("D060720_0102.csv")), (std::vector<std::string>{"12:20"}));
}

// A data folder that vanished while the program runs is made again at the
// next write, with one line in the log, as at start.
TEST_F(StoreTest, MissingDataFolderIsMadeAgainAtTheNextWrite) {
  const std::string folder = dir_.path() + "/Gone/";
  clsCore_ReportFileA a = DayFileObject(folder);
  // The write succeeds into the folder made again, and both the day file and the month file appear
  // there.
  EXPECT_TRUE(a.WriteData(RecordOf(At("12:00"))));
  EXPECT_EQ(a.LastResult, StoreResult::Stored);
  const std::string text = "[FileError]データフォルダ" + folder + "が見つからないため、作り直しました。";
  EXPECT_EQ(a.StatusTexts, (std::vector<std::string>{text}));
  EXPECT_EQ(TimesIn(folder + "D060720_0102.csv"), (std::vector<std::string>{"12:00"}));
  EXPECT_TRUE(platform::FileExists(folder + "M0607_0102.csv"));
  clsCore_ReportFileA again = DayFileObject(folder);
  EXPECT_TRUE(again.WriteData(RecordOf(At("12:10"))));
  // A second object writing into the folder, which now exists, adds no status text.
  EXPECT_TRUE(again.StatusTexts.empty()) << "one line only, while the folder is missing";
}

// A folder in the place of the day file: nothing is written, the cause is
// named in the log line, and the record counts as not stored.
TEST_F(StoreTest, UnwritableDayFileIsReportedWithItsCause) {
  // A directory with the day file's name makes the write fail with EISDIR, and the cause is added
  // to the text.
  std::filesystem::create_directories(DataFile("D060720_0102.csv"));
  clsCore_ReportFileA a = DayFileObject(DataFolder());
  EXPECT_FALSE(a.WriteData(RecordOf(At("12:00"))));
  EXPECT_EQ(a.LastResult, StoreResult::Failed);
  EXPECT_EQ(a.LastError, EISDIR);
  const std::string text = "[FileError]D060720_0102.csvへの書き込みができません。(同じ名前のフォルダがあります)";
  EXPECT_EQ(a.StatusTexts, (std::vector<std::string>{text}));
  EXPECT_NE(Setting.Groups[1].CommLog.find(text), std::string::npos);
}

TEST_F(StoreTest, CrashDuringTheReplaceLeavesTheOldDayFileWhole) {
  ASSERT_TRUE(Store(DataFolder(), At("11:50")));
  const std::string before = ReadFileBytes(DataFile("D060720_0102.csv"));
  clsCore_ReportFileA a;
  bool ok = false;
  {
    // ScopedReplaceFailure makes the final replace of the day file fail until it goes out of
    // scope. The old bytes must stay whole, and no month file or tmp.csv may appear.
    ScopedReplaceFailure failure(DataFile("D060720_0102.csv"));
    ok = Store(DataFolder(), At("12:00"), {}, 1, true, &a);
  }
  EXPECT_FALSE(ok);
  EXPECT_EQ(a.LastResult, StoreResult::Failed);
  EXPECT_EQ(ReadFileBytes(DataFile("D060720_0102.csv")), before);
  EXPECT_FALSE(platform::FileExists(DataFile("M0607_0102.csv"))) << "no hourly record after a failed write";
  EXPECT_FALSE(platform::FileExists(DataFile("tmp.csv")));
}

}  // namespace
}  // namespace orvane::test
