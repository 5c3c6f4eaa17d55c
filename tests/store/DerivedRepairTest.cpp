// The month and year files made whole again from the day files, after a
// write was cut short between a day file and its month file; and the year
// rows of a day in progress, which stay as the collection leaves them.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>

#include "CaseNames.h"
#include "StoreTestFixture.h"
#include "store/DataFileText.h"
#include "store/DerivedRepair.h"

namespace orvane::test {
namespace {

StationFileSetup Station(const std::string& folder) { return {1, 2, folder, false, 35.0, 139.0}; }

// Records of `minutes` minutes (10, 30 or 60, their type following) stamped
// from `firstMinute` to `lastMinute` minutes after the start of the day
// `firstDay` (1440 is the 00:00 record of the next day, its day's "24:00"),
// with values that change and follow each day's clock.
std::vector<ObservationRecord> Records(double firstDay, int firstMinute, int lastMinute, int minutes = 10) {
  const int16_t dtype = static_cast<int16_t>(minutes / 10);
  std::vector<ObservationRecord> records;
  for (int m = firstMinute; m <= lastMinute; m += minutes) {
    const int ofDay = (m - 1) % 1440 + 1;  // 1 to 1440
    Obs o;
    o.Rain = (m / 10) % 7 == 0 ? 0.5 : 0.0;
    o.Temp = 20.0 + 0.01 * ofDay;
    o.Sun = ofDay > 360 && ofDay < 1080 ? 0.9 : 0.0;
    o.MaxWind = 2.0 + (m % 50) * 0.1;
    o.MaxWindTime = m % 600;
    records.push_back(RecordOf(firstDay + m / 1440.0, o, dtype));
  }
  return records;
}

// A day of records from 00:10 up to `lastHour`:`lastMinute` of 2006-07-`day`.
std::vector<ObservationRecord> Day(int day, int lastHour, int lastMinute = 0) {
  return Records(LocalDate(2006, 7, day), 10, lastHour * 60 + lastMinute);
}

class DerivedRepairTest : public StoreTest {
 protected:
  // Stores the records answer by answer (six at a time), as the link does.
  void Collect(const std::vector<ObservationRecord>& records) {
    for (size_t i = 0; i < records.size(); i += 6) {
      clsCore_ReportFileA a = DayFileObject(DataFolder());
      const std::vector<ObservationRecord> answer(records.begin() + static_cast<long>(i),
                                                  records.begin() + static_cast<long>(std::min(i + 6, records.size())));
      ASSERT_EQ(a.WriteRecords(answer), static_cast<int>(answer.size()));
    }
  }
  std::string File(const std::string& name) const { return ReadFileBytes(DataFile(name)); }
};

struct Damage {
  const char* name;
  // What the crash (or a failed write) left of the month file.
  std::function<void(const std::string& monthFile, const std::string& bytes)> apply;
  int hoursRewritten;
};

void PrintTo(const Damage& d, std::ostream* os) { *os << d.name; }

std::string WithoutLine(const std::string& bytes, const std::string& start) {
  const size_t at = bytes.find(start);
  if (at == std::string::npos) return bytes;
  return bytes.substr(0, at) + bytes.substr(bytes.find("\r\n", at) + 2);
}

class MonthRepair : public DerivedRepairTest, public ::testing::WithParamInterface<Damage> {};

TEST_P(MonthRepair, PutsBackWhatTheDayFileGivesAndTheYearFollows) {
  Collect(Day(20, 24));
  const std::string month = File("M0607_0102.csv"), year = File("Y2006_0102.csv");
  GetParam().apply(DataFile("M0607_0102.csv"), month);
  std::filesystem::remove(DataFile("Y2006_0102.csv"));

  const DerivedRepair repair = RepairDerivedFilesOf(Station(DataFolder()), LocalDate(2006, 7, 21));
  EXPECT_EQ(repair.hoursRewritten, GetParam().hoursRewritten);
  EXPECT_FALSE(repair.failure);
  EXPECT_EQ(File("M0607_0102.csv"), month);
  EXPECT_EQ(File("Y2006_0102.csv"), year) << "the day has ended: its row follows the repaired hours";
  const std::string line = "[DataRepair]M0607_0102.csvの時間データ" + std::to_string(GetParam().hoursRewritten) +
                           "件を日データから作り直しました。";
  EXPECT_NE(Setting.Groups[1].CommLog.find(line), std::string::npos) << Setting.Groups[1].CommLog;
}

INSTANTIATE_TEST_SUITE_P(
    Damages, MonthRepair,
    ::testing::Values(Damage{"LastHourMissing",
                             [](const std::string& f, const std::string& b) {
                               WriteFileBytes(f, WithoutLine(b, "\"06/07/20\",\"24:00\""));
                             },
                             1},
                      Damage{"HourInTheMiddleMissing",
                             [](const std::string& f, const std::string& b) {
                               WriteFileBytes(f, WithoutLine(b, "\"06/07/20\",\"13:00\""));
                             },
                             1},
                      Damage{"HourWithOtherValues",
                             [](const std::string& f, const std::string& b) {
                               std::string edited = b;
                               const size_t at = edited.find("\"06/07/20\",\"05:00\",") + 20;
                               edited.replace(at, 3, "9.9");
                               WriteFileBytes(f, edited);
                             },
                             1},
                      Damage{"NoMonthFile",
                             [](const std::string& f, const std::string&) { std::filesystem::remove(f); }, 24}),
    [](const ::testing::TestParamInfo<Damage>& info) { return std::string(info.param.name); });

// A fetch across a month's end appends to both month files within one
// commit window, and a power cut can keep the new month's file whole and
// lose the end of the old one's, cut its last line, leave only its header,
// or lose the file. The start puts back every hour after each month file's
// own last whole line (a cut line that still reads is no whole line; one
// that does not read is kept aside, as for any line that cannot be read),
// the whole month when the file holds no whole hour, and for a month file
// that is gone every hour a commit window can hold at the observation
// interval (64 answers of six records: less than three days of 10-minute
// records, eight days of 30-minute and 16 of 60-minute ones), before it
// rebuilds the year rows.
struct MonthEndCut {
  const char* name;
  // What the power cut left of November's month file; nullopt: nothing.
  std::function<std::optional<std::string>(const std::string& whole)> cut;
  bool keptAside = false;
  // The history stored: records of `minutes` minutes (the observation
  // interval) from `firstMinute` to `lastMinute` minutes after the start
  // of `firstDay` in November.
  int minutes = 10;
  int firstDay = 28;
  int firstMinute = 10;
  int lastMinute = 4 * 1440;  // 1 December 24:00
};

void PrintTo(const MonthEndCut& c, std::ostream* os) { *os << c.name; }

// `bytes` up to the line that starts with `start`, and `more` bytes of it.
std::string UpTo(const std::string& bytes, const std::string& start, size_t more = 0) {
  const size_t at = bytes.find(start);
  return at == std::string::npos ? bytes : bytes.substr(0, at + more);
}
// `bytes` up to the line that starts with `start`, cut after that line's
// last comma and one character: a line that still reads.
std::string CutInTheLastValueOf(const std::string& bytes, const std::string& start) {
  const size_t at = bytes.find(start);
  if (at == std::string::npos) return bytes;
  const size_t lastComma = bytes.rfind(',', bytes.find("\r\n", at));
  return bytes.substr(0, lastComma + 2);
}
std::optional<std::string> HeaderOnly(const std::string& bytes) { return bytes.substr(0, bytes.find("\r\n") + 2); }
std::optional<std::string> Gone(const std::string&) { return std::nullopt; }

class MonthEndRepair : public DerivedRepairTest, public ::testing::WithParamInterface<MonthEndCut> {};

TEST_P(MonthEndRepair, StartPutsBackThePreviousMonthBeforeItsYearRows) {
  const MonthEndCut& c = GetParam();
  Setting.Interval = std::to_string(c.minutes == 60 ? 2 : c.minutes == 30 ? 1 : 0);
  const std::vector<ObservationRecord> history =
      Records(LocalDate(2026, 11, c.firstDay), c.firstMinute, c.lastMinute, c.minutes);
  Collect(history);
  const auto derivedFiles = [this] {
    std::map<std::string, std::string> files;
    for (const char* name : {"M2611_0102.csv", "M2612_0102.csv", "Y2026_0102.csv"}) files[name] = File(name);
    return files;
  };
  const auto undisturbed = derivedFiles();
  const std::string& year = undisturbed.at("Y2026_0102.csv");
  ASSERT_NE(year.find("\"26/11/30\","), std::string::npos);
  ASSERT_EQ(year.find("\"26/11/30\",X,"), std::string::npos) << "the day has ended";
  if (const auto left = c.cut(undisturbed.at("M2611_0102.csv")))
    WriteFileBytes(DataFile("M2611_0102.csv"), *left);
  else
    std::filesystem::remove(DataFile("M2611_0102.csv"));

  const DerivedRepair repair = RepairDerivedFilesOf(Station(DataFolder()), history.back().date, true);
  EXPECT_FALSE(repair.failure);
  EXPECT_EQ(FileDifferences(derivedFiles(), undisturbed), "");
  bool keptAside = false;
  for (const auto& e : std::filesystem::directory_iterator(Setting.DataFolder))
    keptAside = keptAside || e.path().filename().string().starts_with("M2611_0102.csv.");
  EXPECT_EQ(keptAside, c.keptAside);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cuts, MonthEndRepair,
    ::testing::Values(
        MonthEndCut{.name = "Ends at 29 November 08:00",
                    .cut = [](const std::string& b) -> std::optional<std::string> {
                      return UpTo(b, "\"26/11/29\",\"09:00\"");
                    }},
        MonthEndCut{.name = "Ends in a line cut inside its last value",
                    .cut = [](const std::string& b) -> std::optional<std::string> {
                      return CutInTheLastValueOf(b, "\"26/11/29\",\"09:00\",");
                    }},
        MonthEndCut{.name = "Ends in a line cut before it reads",
                    .cut = [](const std::string& b) -> std::optional<std::string> {
                      return UpTo(b, "\"26/11/29\",\"09:00\"", 15);
                    },
                    .keptAside = true},
        MonthEndCut{.name = "Whole", .cut = [](const std::string& b) -> std::optional<std::string> { return b; }},
        // Whole but for the LF of its last line ("…,9.6\r"): it reads
        // whole, and is written again with its line end.
        MonthEndCut{.name = "Whole but its last LF",
                    .cut = [](const std::string& b) -> std::optional<std::string> {
                      return b.substr(0, b.size() - 1);
                    }},
        // A month file without a whole hour: its whole month, however far
        // back its hours begin.
        MonthEndCut{.name = "60 minutes 20 days header only", .cut = HeaderOnly,
                    .minutes = 60, .firstDay = 24, .firstMinute = 60, .lastMinute = 20 * 1440 + 15 * 60},
        MonthEndCut{.name = "30 minutes 11 days header only", .cut = HeaderOnly,
                    .minutes = 30, .firstDay = 24, .firstMinute = 30, .lastMinute = 11 * 1440 + 12 * 60},
        MonthEndCut{.name = "60 minutes 20 days only a cut line",
                    .cut = [](const std::string& b) -> std::optional<std::string> {
                      return CutInTheLastValueOf(b, "\"26/11/24\",\"01:00\",");
                    },
                    .minutes = 60, .firstDay = 24, .firstMinute = 60, .lastMinute = 20 * 1440 + 15 * 60},
        // A month file gone whose last hours the day files hold: one commit
        // window of 384 records, its first one the 24:00 of the day as far
        // back as the window reaches.
        MonthEndCut{.name = "10 minutes file gone", .cut = Gone,
                    .minutes = 10, .firstDay = 28, .firstMinute = 1440, .lastMinute = 1440 + 383 * 10},
        MonthEndCut{.name = "30 minutes file gone", .cut = Gone,
                    .minutes = 30, .firstDay = 29, .firstMinute = 1440, .lastMinute = 1440 + 383 * 30},
        MonthEndCut{.name = "60 minutes file gone", .cut = Gone,
                    .minutes = 60, .firstDay = 24, .firstMinute = 1440, .lastMinute = 1440 + 383 * 60}),
    NameFrom(&MonthEndCut::name));
// clang-format on

TEST_F(DerivedRepairTest, WholeFilesAreLeftAlone) {
  Collect(Day(20, 24));
  const auto before = platform::ReadFileStamp(DataFile("M0607_0102.csv"));
  const DerivedRepair repair = RepairDerivedFilesOf(Station(DataFolder()), LocalDate(2006, 7, 21), true);
  EXPECT_EQ(repair.hoursRewritten, 0);
  EXPECT_TRUE(repair.statusTexts.empty());
  EXPECT_EQ(platform::ReadFileStamp(DataFile("M0607_0102.csv")), before);
}

// A day file edited by hand to a rain of 20 digits: the month file holds
// that hour as the aggregate gives it, and the day's year row reads the
// hour's rain as missing, every other column in its place.
TEST_F(DerivedRepairTest, AnHourLongerThanTheYearRowReadsLeavesTheOtherColumnsInPlace) {
  Collect(Day(20, 24));
  const auto row = [this] {
    const std::string year = File("Y2006_0102.csv");
    const size_t at = year.find("\"06/07/20\",");
    return year.substr(at, year.find("\r\n", at) - at);
  };
  const std::string before = row();
  std::string day = File("D060720_0102.csv");
  const std::string record = "\"06/07/20\",\"12:50\",0.5,";  // the hour's only rain
  const size_t at = day.find(record);
  ASSERT_NE(at, std::string::npos);
  day.replace(at, record.size(), "\"06/07/20\",\"12:50\",100000000000000000000,");
  WriteFileBytes(DataFile("D060720_0102.csv"), day);

  const DerivedRepair repair = RepairDerivedFilesOf(Station(DataFolder()), LocalDate(2006, 7, 21), true);
  EXPECT_EQ(repair.hoursRewritten, 1);
  EXPECT_NE(File("M0607_0102.csv").find("\"06/07/20\",\"13:00\",100000000000000000000.0,"), std::string::npos);
  // The day's rain without that hour; nothing else moves.
  const size_t rainAt = before.find(',') + 1, rainEnd = before.find(',', rainAt);
  const double rain = std::stod(before.substr(rainAt, rainEnd - rainAt));
  EXPECT_EQ(row(), before.substr(0, rainAt) + FormatFixed(rain - 0.5, 1) + before.substr(rainEnd));
}

// The program ended after the month file took the day's last hour and
// before the year file was rebuilt: at start the year rows are looked at
// even though no hour is missing.
TEST_F(DerivedRepairTest, YearFileBehindItsMonthFileIsRebuiltAtStart) {
  Collect(Day(20, 24));
  const std::string year = File("Y2006_0102.csv");
  std::filesystem::remove(DataFile("Y2006_0102.csv"));
  RepairDerivedFilesOf(Station(DataFolder()), LocalDate(2006, 7, 21), false);
  EXPECT_FALSE(platform::FileExists(DataFile("Y2006_0102.csv"))) << "a continuation looks at the hours only";
  RepairDerivedFilesOf(Station(DataFolder()), LocalDate(2006, 7, 21), true);
  EXPECT_EQ(File("Y2006_0102.csv"), year);
}

TEST_F(DerivedRepairTest, MonthFileThatCannotBeWrittenIsReported) {
  Collect(Day(20, 12));
  std::filesystem::remove(DataFile("M0607_0102.csv"));
  std::filesystem::create_directories(DataFile("M0607_0102.csv"));
  const DerivedRepair repair = RepairDerivedFilesOf(Station(DataFolder()), LocalDate(2006, 7, 20, 12));
  ASSERT_TRUE(repair.failure);
  EXPECT_DOUBLE_EQ(repair.failure->DataDate, LocalDate(2006, 7, 20, 1));
  EXPECT_EQ(repair.hoursRewritten, 0);
}

// A year file that could not be written stays named, with its cause,
// until a rebuild writes it: what a fetch that otherwise ended well says
// at its end.
TEST_F(DerivedRepairTest, YearFileNotWrittenIsNamedUntilItIs) {
  Collect(Day(20, 23));
  const auto named = [this] {
    std::vector<std::string> files;
    for (const YearFileInDoubt& y : YearFilesInDoubt())
      if (y.file == DataFile("Y2006_0102.csv")) files.push_back(FileTitle(y.file) + " " + std::to_string(y.error));
    return files;
  };
  {
    ScopedReplaceFailure failing(DataFile("Y2006_0102.csv"));
    Collect({Day(20, 24).back()});  // the day's end rebuilds its year row
    EXPECT_EQ(named(), std::vector<std::string>{"Y2006_0102.csv " + std::to_string(EISDIR)});
  }
  std::vector<std::string> texts;
  EXPECT_TRUE(RebuildYearMonths(Station(DataFolder()), {}, texts));
  EXPECT_EQ(named(), std::vector<std::string>{});
  EXPECT_TRUE(platform::FileExists(DataFile("Y2006_0102.csv")));
}

// A fetch repeated over days already stored (a rerun of the history) stores
// the day in progress again ahead of its end: its year row stays what the
// collection left when the last day ended, not a summary of part of a day.
TEST_F(DerivedRepairTest, RepeatedFetchLeavesTheYearRowOfTheDayInProgress) {
  std::vector<ObservationRecord> records = Day(20, 24);
  const std::vector<ObservationRecord> today = Day(21, 10);
  records.insert(records.end(), today.begin(), today.end());
  Collect(records);
  const std::string year = File("Y2006_0102.csv");
  ASSERT_NE(year.find("\"06/07/21\",X,X,X,"), std::string::npos);

  Collect(records);
  EXPECT_EQ(File("Y2006_0102.csv"), year);
}

// A removal took 05:40 (the hour's gust) and the full-hour record 13:00 out
// of the day file of 18 July, and the power went before the month file
// followed; 15:00 was lost from the day file some other way, and the day
// file of 19 July is gone. Formed again from the day files, the removal's hours are what a
// station that never held those records leaves: 06:00 without 05:40, no
// line for 13:00, and the day's year row with them. The 15:00 line, and
// that of a named hour whose day file is gone, are the last copies of
// their hours: they stay.
TEST_F(DerivedRepairTest, TheHoursOfARemovalFollowTheDayFileAndNoOtherLineGoes) {
  const std::vector<ObservationRecord> records = Records(LocalDate(2006, 7, 18), 10, 3 * 1440 + 60);
  Collect(records);
  std::vector<ObservationRecord> never;
  for (const ObservationRecord& r : records)
    if (r.date != LocalDate(2006, 7, 18, 5, 40) && r.date != LocalDate(2006, 7, 18, 13, 0)) never.push_back(r);
  for (size_t i = 0; i < never.size(); i += 6) {
    clsCore_ReportFileA a = DayFileObject(DataFolder(), 1, 3);
    ASSERT_GT(a.WriteRecords({never.begin() + static_cast<long>(i),
                              never.begin() + static_cast<long>(std::min(i + 6, never.size()))}),
              0);
  }
  std::string day = File("D060718_0102.csv");
  for (const char* time : {"05:40", "13:00", "15:00"})
    day = WithoutLine(day, "\"06/07/18\",\"" + std::string(time) + "\"");
  WriteFileBytes(DataFile("D060718_0102.csv"), day);
  std::filesystem::remove(DataFile("D060719_0102.csv"));
  const std::string month = File("M0607_0102.csv");
  ASSERT_NE(month.find("\"06/07/18\",\"13:00\""), std::string::npos);

  const std::set<MonthHour> removed = {{2006, 7, 18, 6}, {2006, 7, 18, 13}, {2006, 7, 19, 3}};
  const DerivedRepair repair =
      RepairDerivedFilesOf(Station(DataFolder()), LocalDate(2006, 7, 21, 1), false, std::nullopt, {}, removed);
  EXPECT_FALSE(repair.failure);
  EXPECT_EQ(repair.hoursRewritten, 2);
  EXPECT_EQ(File("M0607_0102.csv"), File("M0607_0103.csv"));
  EXPECT_EQ(File("Y2006_0102.csv"), File("Y2006_0103.csv"));
}

}  // namespace
}  // namespace orvane::test
