// A station's "ask again" mark as it lies in the data folder: what a read
// of it gives, what its owner writes, and where the records it stands for
// are first missing.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "CaseNames.h"
#include "StoreTestFixture.h"
#include "app/LocalTime.h"
#include "store/AskAgainMark.h"
#include "store/AskAgainMarks.h"

namespace orvane::test {
namespace {

StationFileSetup Station(const std::string& folder) { return {3, 2, folder, false, 35.0, 139.0}; }

int Count(const std::string& text, const std::string& part) {
  int n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

const double kLookBack = AskAgainLookBackStart();

struct MarkCase {
  const char* name;
  // The file; nullopt: none; "<folder>": a folder of its name.
  std::optional<std::string> bytes;
  std::optional<double> from;
  std::set<YearMonth> yearMonths;
  const char* logged;  // the line logged once, or ""
  // Month files of the station in the data folder (yymm).
  std::vector<std::string> months = {};
};

void PrintTo(const MarkCase& c, std::ostream* os) { *os << c.name; }

class MarkFile : public StoreTest, public ::testing::WithParamInterface<MarkCase> {};

// Only "no such file" is no mark: whatever else stands there may stand for
// records still missing, and asks from as far back as is looked, said
// once in the group's log however often it is looked at.
TEST_P(MarkFile, ReadsAsItWasWrittenAndNeverAsNone) {
  const MarkCase& c = GetParam();
  SetNow(2026, 12, 14, 12, 8);
  for (const std::string& yymm : c.months) WriteFileBytes(DataFile("M" + yymm + "_0302.csv"), "");
  if (c.bytes == "<folder>") {
    std::filesystem::create_directories(DataFile("Refetch_0302.txt") + "/inside");
  } else if (c.bytes) {
    WriteFileBytes(DataFile("Refetch_0302.txt"), *c.bytes);
  }
  AskAgainMarks marks;
  EXPECT_EQ(marks.From(Station(DataFolder())), c.from);
  EXPECT_EQ(marks.YearMonths(Station(DataFolder())), c.yearMonths);
  EXPECT_EQ(marks.From(Station(DataFolder())), c.from);
  const std::string& log = Setting.Groups[3].CommLog;
  if (*c.logged) {
    EXPECT_EQ(Count(log, c.logged), 1) << log;
  } else {
    EXPECT_EQ(log.find("Refetch"), std::string::npos) << log;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MarkFile,
    ::testing::Values(
        MarkCase{"None", std::nullopt, std::nullopt, {}, ""},
        MarkCase{"AsWritten", "2026/12/02 15:00:00\r\n", MakeLocalDate(2026, 12, 2, 15, 0), {}, ""},
        MarkCase{"WithYearMonths",
                 "2026/12/02 15:00:00\r\nyear 2026/10\r\nyear 2026/11\r\n",
                 MakeLocalDate(2026, 12, 2, 15, 0),
                 {{2026, 10}, {2026, 11}},
                 ""},
        // The year rows of a read that asks nothing more.
        MarkCase{"YearMonthsOnly", "year 2026/10\r\n", std::nullopt, {{2026, 10}}, ""},
        // The hours of a removal whose month lines are to be formed
        // again: a mark that asks for no record.
        MarkCase{"RemovedHoursOnly", "removed 2026/12/01 17:00\r\nremoved 2026/11/30 24:00\r\n", std::nullopt, {}, ""},
        // Edited by hand: it still asks, from as far back as is looked.
        MarkCase{"NoDate", "soon\r\n", kLookBack, {}, "[FileError]Refetch_0302.txtに日時がありません。"},
        MarkCase{"Empty", "", kLookBack, {}, "[FileError]Refetch_0302.txtに日時がありません。"},
        MarkCase{"BeyondTheLinksRange",
                 "2040/01/01 00:00:00\r\n",
                 kLookBack,
                 {},
                 "[FileError]Refetch_0302.txtに日時がありません。"},
        // The date stands; a line that cannot be read may
        // have been a year month: every month from the
        // date's on that has a month file is rebuilt.
        MarkCase{"ABadYearLine",
                 "2026/12/02 15:00:00\r\nyear 2026/13\r\n",
                 MakeLocalDate(2026, 12, 2, 15, 0),
                 {{2026, 12}},
                 "[FileError]Refetch_0302.txtの行「year 2026/13」を読み込めません。"
                 "2026/12以降の年データを作り直します。",
                 {"2611", "2612"}},
        MarkCase{"AYearLineOfLetters",
                 "2026/11/30 15:00:00\r\nyear 2026/10\r\nyear abcd/ef\r\n",
                 MakeLocalDate(2026, 11, 30, 15, 0),
                 {{2026, 10}, {2026, 11}, {2026, 12}},
                 "[FileError]Refetch_0302.txtの行「year abcd/ef」を読み込めません。",
                 {"2611", "2612"}},
        MarkCase{"LongerThanAMark",
                 "2026/12/02 15:00:00\r\n" + std::string(5000, '\x81') + "\r\n",
                 MakeLocalDate(2026, 12, 2, 15, 0),
                 {{2026, 12}},
                 "[FileError]Refetch_0302.txtの行「????????????????????????????????????????…」を読み込めません。",
                 {"2612"}},
        // Put together by hand: it asks from the earliest date, wherever
        // it stands.
        MarkCase{"TwoDatesTheEarlierSecond",
                 "2026/12/01 00:10:00\r\n2026/10/27 15:00:00\r\n",
                 MakeLocalDate(2026, 10, 27, 15, 0),
                 {},
                 ""},
        MarkCase{"TwoDatesAroundAYearLine",
                 "2026/10/27 15:00:00\r\nyear 2026/10\r\n2026/12/01 00:10:00\r\n",
                 MakeLocalDate(2026, 10, 27, 15, 0),
                 {{2026, 10}},
                 ""},
        // Cannot be read at all: a folder of its name.
        MarkCase{"Folder", "<folder>", kLookBack, {}, "[FileError]Refetch_0302.txtを読み込めません。"}),
    test::NameFrom(&MarkCase::name));

TEST(MarkFileFormat, WritesWhatItReads) {
  const AskAgainMarkFile mark{MakeLocalDate(2026, 12, 2, 15, 0), {{2026, 9}, {2026, 10}}};
  EXPECT_EQ(FormatAskAgainMark(mark), "2026/12/02 15:00:00\r\nyear 2026/09\r\nyear 2026/10\r\n");
  EXPECT_EQ(ParseAskAgainMark(FormatAskAgainMark(mark)), mark);
  EXPECT_EQ(FormatAskAgainMark({std::nullopt, {{2026, 10}}}), "year 2026/10\r\n");
  const AskAgainMarkFile removal{std::nullopt, {{2026, 11}}, {{2026, 11, 30, 24}, {2026, 12, 1, 17}}};
  EXPECT_EQ(FormatAskAgainMark(removal), "year 2026/11\r\nremoved 2026/11/30 24:00\r\nremoved 2026/12/01 17:00\r\n");
  EXPECT_EQ(ParseAskAgainMark(FormatAskAgainMark(removal)), removal);
}

// An hour of a month file as a mark names it: a real day, the hour that
// ends it 1 to 24, nothing else.
TEST(MarkFileFormat, RemovedHoursAreRealHoursOfRealDays) {
  struct Case {
    const char* text;
    std::optional<MonthHour> hour;
  };
  const Case cases[] = {
      {"2026/12/01 01:00", MonthHour{2026, 12, 1, 1}},
      {"2026/11/30 24:00", MonthHour{2026, 11, 30, 24}},
      {"2024/02/29 12:00", MonthHour{2024, 2, 29, 12}},
      {"2026/12/01 00:00", std::nullopt},
      {"2026/12/01 25:00", std::nullopt},
      {"2026/12/01 17:30", std::nullopt},
      {"2026/02/29 12:00", std::nullopt},
      {"2026/11/31 12:00", std::nullopt},
      {"2026/13/01 12:00", std::nullopt},
      {"1969/12/31 12:00", std::nullopt},
      {"2038/01/01 12:00", std::nullopt},
      {"2026/12/1 17:00", std::nullopt},
      {"2026/12/01 17:00 ", std::nullopt},
      {"2026/-1/01 17:00", std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ParseMonthHour(c.text), c.hour) << c.text;
    if (c.hour) {
      EXPECT_EQ(FormatMonthHour(*c.hour), c.text);
    }
  }
  EXPECT_EQ(MonthHourOf(MakeLocalDate(2026, 12, 1, 0, 0)), (MonthHour{2026, 11, 30, 24}));
  EXPECT_DOUBLE_EQ(MonthHourEnd({2026, 11, 30, 24}), MakeLocalDate(2026, 12, 1, 0, 0));
}

// A removal's hours are on the disk before it changes the day file, and
// leave the mark at the commit after the month and year files followed:
// a removal after them in the same hours writes nothing more.
TEST_F(StoreTest, MarkNamesARemovalsHoursUntilTheCommitAfterTheyFollowed) {
  const StationFileSetup station = Station(DataFolder());
  std::vector<std::string> notes;
  AskAgainMarks marks;
  EXPECT_EQ(marks.KeepRemovedHours(station, {{2026, 12, 1, 17}, {2026, 12, 1, 18}}, notes), 0);
  const std::string named = "removed 2026/12/01 17:00\r\nremoved 2026/12/01 18:00\r\n";
  EXPECT_EQ(ReadFileBytes(DataFile("Refetch_0302.txt")), named);
  EXPECT_EQ(AskAgainMarks().RemovedHours(station), (std::set<MonthHour>{{2026, 12, 1, 17}, {2026, 12, 1, 18}}));
  marks.RemovedHoursFollowed(station, {{2026, 12, 1, 17}, {2026, 12, 1, 18}});
  EXPECT_EQ(marks.KeepRemovedHours(station, {{2026, 12, 1, 17}}, notes), 0);
  EXPECT_EQ(ReadFileBytes(DataFile("Refetch_0302.txt")), named);
  marks.RemovedHoursFollowed(station, {{2026, 12, 1, 17}});
  marks.Committed([](const StationFileSetup&) { return false; }, notes);
  EXPECT_FALSE(platform::FileExists(DataFile("Refetch_0302.txt")));
  EXPECT_TRUE(notes.empty());
}

// Set before records go in behind the newest one, the mark is on the disk
// as the next start reads it; an earlier one stays; the year months a read
// writes behind are kept with it.
TEST_F(StoreTest, MarkKeepsTheEarliestRecordAndTheYearMonths) {
  const StationFileSetup station = Station(DataFolder());
  std::vector<std::string> notes;
  AskAgainMarks marks;
  EXPECT_EQ(marks.KeepFrom(station, MakeLocalDate(2026, 12, 2, 15, 0), notes), 0);
  EXPECT_EQ(marks.KeepFrom(station, MakeLocalDate(2026, 12, 3, 0, 10), notes), 0);
  EXPECT_EQ(marks.KeepYearMonths(station, {{2026, 11}}, notes), 0);
  EXPECT_EQ(ReadFileBytes(DataFile("Refetch_0302.txt")), "2026/12/02 15:00:00\r\nyear 2026/11\r\n");
  EXPECT_EQ(AskAgainMarks().From(station), MakeLocalDate(2026, 12, 2, 15, 0));
  EXPECT_TRUE(notes.empty());
}

// Two reads of one station at once each keep their own progress: the one
// that put records in behind the newest and stopped short keeps the mark
// at its first slot not answered, whatever the other answered, and that
// need outlives its read.
TEST_F(StoreTest, TwoReadsOfAStationKeepTheirOwnProgress) {
  const StationFileSetup station = Station(DataFolder());
  const double newest = MakeLocalDate(2026, 12, 4, 12, 0);
  const auto at = [](int h, int mi) { return MakeLocalDate(2026, 12, 2, h, mi); };
  std::vector<std::string> notes;
  AskAgainMarks marks;
  marks.ReadPlanned(station, 1, at(10, 0), at(13, 0), newest, 600);
  ASSERT_EQ(marks.KeepFrom(station, at(10, 0), notes), 0);
  marks.Answered(1, at(10, 0), at(11, 0));
  marks.ReadPlanned(station, 2, at(14, 0), at(15, 0), newest, 600);
  ASSERT_EQ(marks.KeepFrom(station, at(14, 0), notes), 0);
  marks.Answered(2, at(14, 0), at(15, 0));
  marks.Answered(1, at(12, 0), at(13, 0));  // not in its order: not counted
  marks.Committed([](const StationFileSetup&) { return false; }, notes);
  EXPECT_EQ(ReadFileBytes(DataFile("Refetch_0302.txt")), "2026/12/02 11:00:00\r\n");
  marks.ReadsRunning({});
  marks.Committed([](const StationFileSetup&) { return false; }, notes);
  EXPECT_EQ(AskAgainMarks().From(station), at(11, 0));
  EXPECT_TRUE(notes.empty());
}

}  // namespace
}  // namespace orvane::test
