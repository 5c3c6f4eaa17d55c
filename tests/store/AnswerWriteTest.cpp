// The records of one answer written together: the same day, month and year
// files as writing them one after the other, each file replaced once.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "StoreTestFixture.h"
#include "store/DataFileText.h"

namespace orvane::test {
namespace {

// Every file of a folder, by name.
std::map<std::string, std::string> FilesOf(const std::string& folder) {
  std::map<std::string, std::string> files;
  for (const auto& e : std::filesystem::directory_iterator(folder))
    files[e.path().filename().string()] = ReadFileBytes(e.path().string());
  return files;
}

// Records `step` minutes apart from `first`, with values that change from
// one to the next and need rounding in the file.
std::vector<ObservationRecord> Answer(double first, int count, int stepMinutes, int16_t dtype) {
  std::vector<ObservationRecord> records;
  for (int k = 0; k < count; ++k) {
    Obs o;
    o.Rain = 0.5 * (k % 3);
    o.Temp = 21.37 + 0.413 * k;
    o.Humi = 60.26 + k;
    o.Wind = 1.04 + 0.31 * k;
    o.MaxWind = 3.18 + 0.5 * k;
    o.WDir = 22.5 * k;
    o.MaxWindTime = 60 * k + 17;
    records.push_back(RecordOf(first + k * stepMinutes / 1440.0, o, dtype));
  }
  return records;
}

struct AnswerCase {
  const char* name;
  std::vector<double> stored;  // 10-minute records already in the files
  std::vector<ObservationRecord> answer;
  std::string damagedLine;  // a line appended to the first day file before the answer
};

class AnswerWrite : public StoreTest, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(AnswerWrite, LeavesTheFilesAsWritingOneByOne) {
  const AnswerCase& c = GetParam();
  const std::string one = dir_.path() + "/one/", all = dir_.path() + "/all/";
  for (const std::string& folder : {one, all}) {
    platform::MakeDirectories(folder);
    for (double t : c.stored) {
      clsCore_ReportFileA a = DayFileObject(folder);
      ASSERT_TRUE(a.WriteData(RecordOf(t)));
    }
    if (!c.damagedLine.empty()) {
      clsCore_ReportFileA a = DayFileObject(folder);
      const std::string day = a.DayFileName(c.answer.front().date);
      WriteFileBytes(day, ReadFileBytes(day) + c.damagedLine);
    }
  }
  for (const ObservationRecord& r : c.answer) {
    clsCore_ReportFileA a = DayFileObject(one);
    ASSERT_TRUE(a.WriteData(r));
  }
  clsCore_ReportFileA batch = DayFileObject(all);
  EXPECT_EQ(batch.WriteRecords(c.answer), static_cast<int>(c.answer.size()));
  EXPECT_EQ(batch.LastResult, StoreResult::Stored);

  const auto expected = FilesOf(one), got = FilesOf(all);
  ASSERT_EQ(got.size(), expected.size());
  for (const auto& [name, bytes] : expected) {
    ASSERT_EQ(got.count(name), 1u) << name;
    EXPECT_EQ(got.at(name), bytes) << name;
  }
}

std::vector<double> TenMinutes(double first, int count) {
  std::vector<double> times;
  for (int k = 0; k < count; ++k) times.push_back(first + k * 10 / 1440.0);
  return times;
}

INSTANTIATE_TEST_SUITE_P(Answers, AnswerWrite,
                         ::testing::Values(AnswerCase{"TenMinutesUpToTheHour",
                                                      TenMinutes(LocalDate(2006, 7, 20, 8, 0), 7),
                                                      Answer(LocalDate(2006, 7, 20, 9, 10), 6, 10, 1), ""},
                                           AnswerCase{"TenMinutesOverMidnight",
                                                      TenMinutes(LocalDate(2006, 7, 20, 22, 0), 8),
                                                      Answer(LocalDate(2006, 7, 20, 23, 20), 6, 10, 1), ""},
                                           AnswerCase{"TenMinutesAgainOverStoredOnes",
                                                      TenMinutes(LocalDate(2006, 7, 20, 9, 0), 12),
                                                      Answer(LocalDate(2006, 7, 20, 9, 30), 6, 10, 1), ""},
                                           AnswerCase{"ThirtyMinutesOverTenMinuteOnes",
                                                      TenMinutes(LocalDate(2006, 7, 20, 9, 0), 18),
                                                      Answer(LocalDate(2006, 7, 20, 9, 30), 6, 30, 3), ""},
                                           AnswerCase{"HourlyOverTheEndOfTheMonth",
                                                      {},
                                                      Answer(LocalDate(2006, 7, 31, 21, 0), 6, 60, 6),
                                                      ""},
                                           AnswerCase{"MissingRecords", TenMinutes(LocalDate(2006, 7, 20, 9, 0), 3),
                                                      [] {
                                                        auto a = Answer(LocalDate(2006, 7, 20, 9, 10), 6, 10, 1);
                                                        a[1].exist = false;
                                                        a[5].exist = false;
                                                        return a;
                                                      }(),
                                                      ""},
                                           AnswerCase{"IntoADayFileWithAnUnreadLine",
                                                      TenMinutes(LocalDate(2006, 7, 20, 8, 0), 4),
                                                      Answer(LocalDate(2006, 7, 20, 9, 10), 6, 10, 1),
                                                      "garbage,line\r\n"},
                                           AnswerCase{"IntoADayFileHoldingAnotherDay",
                                                      TenMinutes(LocalDate(2006, 7, 20, 8, 0), 4),
                                                      Answer(LocalDate(2006, 7, 20, 9, 10), 6, 10, 1),
                                                      "\"06/07/"
                                                      "19\",\"08:00\",0.0,20.0,60.0,1000.0,\"N\",1.0,2.0,\"N\",\"08:"
                                                      "00\",0.00,12.0,20.0,1\r\n"}),
                         [](const auto& info) { return std::string(info.param.name); });

// A day of answers in a row, most of them going to the end of their files,
// with a file edited by hand halfway (a record taken out, another line
// written otherwise): the files end as writing every record alone leaves
// them. The edit is seen although the store wrote the file last.
TEST_F(StoreTest, AnswersInARowEndAsWritingRecordsOneByOne) {
  const std::string one = dir_.path() + "/one/", all = dir_.path() + "/all/";
  const auto answers = Answer(LocalDate(2006, 7, 20, 18, 10), 48, 10, 1);  // 18:10 to 02:00 the next day
  const auto edit = [](const std::string& folder) {
    const std::string day = folder + "D060720_0102.csv";
    std::string bytes = ReadFileBytes(day);
    const size_t at = bytes.find("\"06/07/20\",\"18:20\"");
    bytes.erase(at, bytes.find("\r\n", at) + 2 - at);
    WriteFileBytes(day, bytes);
  };
  for (const std::string& folder : {one, all}) platform::MakeDirectories(folder);
  for (size_t i = 0; i < answers.size(); i += 6) {
    if (i == 24) {
      edit(one);
      edit(all);
    }
    const std::vector<ObservationRecord> answer(answers.begin() + static_cast<long>(i),
                                                answers.begin() + static_cast<long>(i + 6));
    for (const ObservationRecord& r : answer) {
      clsCore_ReportFileA a = DayFileObject(one);
      ASSERT_TRUE(a.WriteData(r));
    }
    clsCore_ReportFileA batch = DayFileObject(all);
    ASSERT_EQ(batch.WriteRecords(answer), 6);
  }
  EXPECT_EQ(FilesOf(all), FilesOf(one));
  EXPECT_EQ(ReadFileBytes(all + "D060720_0102.csv").find("\"18:20\""), std::string::npos);
}

// Power went while a record was being added: the day file ends in a cut
// line. The newest record is the one before it, so the next collection
// asks for the cut record again; the file is then rewritten (its original
// kept aside, as for any line that cannot be read) and ends whole.
TEST_F(StoreTest, CutLastLineIsFetchedAgainAndTheOriginalKeptAside) {
  SetNow(2006, 7, 20, 12, 25);
  clsCore_ReportFileA first = DayFileObject(DataFolder());
  ASSERT_EQ(first.WriteRecords(Answer(LocalDate(2006, 7, 20, 11, 30), 4, 10, 1)), 4);  // 11:30 to 12:00
  const std::string day = DataFile("D060720_0102.csv");
  const std::string whole = ReadFileBytes(day);
  WriteFileBytes(day, whole + "\"06/07/20\",\"12:10\",0.0,2");

  clsCore_ReportFileA search = DayFileObject(DataFolder());
  EXPECT_DOUBLE_EQ(search.SearchLastDate(), LocalDate(2006, 7, 20, 12, 0));
  clsCore_ReportFileA again = DayFileObject(DataFolder());
  const auto answer = Answer(LocalDate(2006, 7, 20, 12, 10), 2, 10, 1);
  ASSERT_EQ(again.WriteRecords(answer), 2);
  EXPECT_EQ(ReadFileBytes(day).substr(0, whole.size()), whole);
  clsCore_ReportFileA reader;
  reader.ReadFile(day);
  std::vector<std::string> times;
  for (const auto& r : reader.Records) times.push_back(PartsToTimeText(r.Time));
  EXPECT_EQ(times, (std::vector<std::string>{"11:30", "11:40", "11:50", "12:00", "12:10", "12:20"}));
  EXPECT_EQ(reader.UnreadLines, 0u);
  bool keptAside = false;
  for (const auto& e : std::filesystem::directory_iterator(Setting.DataFolder))
    keptAside = keptAside || e.path().filename().string().ends_with(".broken");
  EXPECT_TRUE(keptAside);
}

// The cut can also fall between the last comma and the type of the last
// record: that line still reads (its type 0), but it is not whole, so the
// record is asked for again and written whole.
TEST_F(StoreTest, CutLastLineThatStillReadsIsFetchedAgain) {
  SetNow(2006, 7, 20, 12, 25);
  clsCore_ReportFileA first = DayFileObject(DataFolder());
  ASSERT_EQ(first.WriteRecords(Answer(LocalDate(2006, 7, 20, 11, 30), 6, 10, 1)), 6);  // 11:30 to 12:20
  const std::string day = DataFile("D060720_0102.csv");
  const std::string whole = ReadFileBytes(day);
  ASSERT_EQ(whole.substr(whole.size() - 3), "1\r\n");
  WriteFileBytes(day, whole.substr(0, whole.size() - 3));

  clsCore_ReportFileA search = DayFileObject(DataFolder());
  EXPECT_DOUBLE_EQ(search.SearchLastDate(), LocalDate(2006, 7, 20, 12, 10));
  EXPECT_EQ(search.FileDType, 1);
  clsCore_ReportFileA again = DayFileObject(DataFolder());
  const auto answer = Answer(LocalDate(2006, 7, 20, 11, 30), 6, 10, 1);
  ASSERT_EQ(again.WriteRecords({answer.back()}), 1);
  EXPECT_EQ(ReadFileBytes(day), whole);
}

// A day file that a power cut left empty (its folder entry reached the
// disk, its data did not) is as good as none: the search passes over it, a
// deletion has nothing to take out of it, and the next records make it
// the day file they make of a missing one.
TEST_F(StoreTest, EmptyDayFileIsAsGoodAsNone) {
  SetNow(2006, 7, 20, 0, 35);
  const std::string none = dir_.path() + "/none/";
  platform::MakeDirectories(none);
  const auto before = Answer(LocalDate(2006, 7, 19, 23, 30), 4, 10, 1);  // 23:30 to 24:00
  const auto after = Answer(LocalDate(2006, 7, 20, 0, 10), 2, 10, 1);
  for (const std::string& folder : {DataFolder(), none}) {
    clsCore_ReportFileA a = DayFileObject(folder);
    ASSERT_EQ(a.WriteRecords(before), 4);
  }
  const std::string day = DataFile("D060720_0102.csv");
  WriteFileBytes(day, "");

  clsCore_ReportFileA search = DayFileObject(DataFolder());
  EXPECT_DOUBLE_EQ(search.SearchLastDate(), LocalDate(2006, 7, 20, 0, 0));
  clsCore_ReportFileA deletion = DayFileObject(DataFolder());
  deletion.DelData(LocalDate(2006, 7, 20, 0, 10));
  EXPECT_EQ(deletion.LastResult, StoreResult::Stored);
  EXPECT_EQ(ReadFileBytes(day), "");
  for (const std::string& folder : {DataFolder(), none}) {
    clsCore_ReportFileA a = DayFileObject(folder);
    ASSERT_EQ(a.WriteRecords(after), 2);
  }
  EXPECT_EQ(FilesOf(DataFolder()), FilesOf(none));
}

TEST_F(StoreTest, ABusyDayFileStopsTheAnswerAtItsFirstRecord) {
  const auto answer = Answer(LocalDate(2006, 7, 20, 23, 40), 4, 10, 1);  // 23:40 to 00:10
  struct Case {
    const char* busyFile;
    int stored;
  } cases[] = {{"D060720_0102.csv", 0}, {"D060721_0102.csv", 3}};
  for (const Case& c : cases) {
    std::filesystem::remove_all(Setting.DataFolder);
    platform::MakeDirectories(Setting.DataFolder);
    for (const char* name : {"D060720_0102.csv", "D060721_0102.csv"}) {
      clsCore_ReportFileA a = DayFileObject(DataFolder());
      ASSERT_TRUE(
          a.WriteData(RecordOf(name[6] == '0' ? LocalDate(2006, 7, 20, 12, 0) : LocalDate(2006, 7, 21, 12, 0))));
    }
    busy_ = [&](const std::string& path) { return path == DataFile(c.busyFile); };
    clsCore_ReportFileA batch = DayFileObject(DataFolder());
    EXPECT_EQ(batch.WriteRecords(answer), c.stored) << c.busyFile;
    EXPECT_EQ(batch.LastResult, StoreResult::Busy) << c.busyFile;
    ASSERT_FALSE(batch.StatusTexts.empty());
    EXPECT_NE(batch.StatusTexts.back().find(c.busyFile), std::string::npos) << batch.StatusTexts.back();
    busy_ = nullptr;
  }
}

}  // namespace
}  // namespace orvane::test
