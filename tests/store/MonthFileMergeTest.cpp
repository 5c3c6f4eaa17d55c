// Hourly records into the month file, and the year file after "24:00".
#include <gtest/gtest.h>

#include "StoreTestFixture.h"
#include "platform/AtomicFile.h"
#include "platform/TextCodec.h"
#include "store/AnnualReport.h"
#include "store/DataFileText.h"
#include "store/ReportFileB.h"
#include "store/StoreNotices.h"

namespace orvane::test {
namespace {

// The values of an hourly record, with the temperature to tell them apart.
ObservationValues HourValues(double temp) {
  // The temperature alone varies between merges. The others match the columns of the expected
  // line: rain 0.5, humidity 60, pressure 1000, direction 90, wind 2, gust 5, gust direction 180,
  // sun 0.25, dew point 12 and ground temperature 22.
  return ObservationValues{.Temp = temp,
                           .Humi = 60,
                           .Atmo = 1000,
                           .Sun = 0.25,
                           .DPoint = 12,
                           .Rain = 0.5,
                           .WDir = 90,
                           .Wind = 2,
                           .GTemp = 22,
                           .MaxWindDir = 180,
                           .MaxWind = 5};
}

class MonthFileTest : public StoreTest {
 protected:
  // Returns the status texts the merge logged.
  std::vector<std::string> Merge(double date, double temp = 20.0, bool exist = true) {
    // Group 1 with ID 2 is why every data file name ends in _0102.
    clsCore_ReportFileB b;
    b.GroupNo = 1;
    b.ID = 2;
    b.Path = DataFolder();
    b.Latitude = 35.0;
    // With exist false the hour is written as a missing record, which Hours reports with an X.
    b.WriteData(exist, date, HourValues(temp));
    return b.StatusTexts;
  }
  // Starts after the header's line end. From each following CRLF-terminated line it takes
  // characters 12 to 16, the time inside the second pair of quotes, for example 05:00 from
  // "06/07/20","05:00". A line holding ",X," gets " X" appended.
  std::vector<std::string> Hours(const std::string& name) {
    std::vector<std::string> out;
    const std::string bytes = ReadFileBytes(DataFile(name));
    for (size_t at = bytes.find("\r\n"); at != std::string::npos;) {
      size_t next = bytes.find("\r\n", at + 2);
      if (next == std::string::npos) break;
      std::string line = bytes.substr(at + 2, next - at - 2);
      out.push_back(line.substr(12, 5) + (line.find(",X,") != std::string::npos ? " X" : ""));
      at = next;
    }
    return out;
  }
};

TEST_F(MonthFileTest, FirstRecordCreatesTheFileWithItsHeader) {
  Merge(LocalDate(2006, 7, 20, 5, 0));
  EXPECT_EQ(ReadFileBytes(DataFile("M0607_0102.csv")),
            platform::ToCp932("年月日,時刻,降水量,気温,湿度,気圧,風向,平均風速,最大瞬間風速,最大時風向,日射量,露点温度,"
                              "地中温度\r\n") +
                "\"06/07/20\",\"05:00\",0.5,20.0,60.0,1000.0,90.0,2.0,5.0,180.0,0.25,12.0,22.0\r\n");
  // The work file used while merging must not be left behind after a successful merge.
  EXPECT_FALSE(platform::FileExists(DataFile("tmpm.csv")));
}

TEST_F(MonthFileTest, HoursStayInOrderAndTheSameHourIsReplaced) {
  for (int h : {1, 2, 3, 4, 6}) Merge(LocalDate(2006, 7, 20, h, 0));
  Merge(LocalDate(2006, 7, 20, 5, 0));
  // The 19 July 23:00 record is merged last but must come first. The second 03:00 merge, with
  // temperature 30, replaces the line instead of adding one.
  Merge(LocalDate(2006, 7, 19, 23, 0));
  Merge(LocalDate(2006, 7, 20, 3, 0), 30.0);
  EXPECT_EQ(Hours("M0607_0102.csv"),
            (std::vector<std::string>{"23:00", "01:00", "02:00", "03:00", "04:00", "05:00", "06:00"}));
  EXPECT_NE(ReadFileBytes(DataFile("M0607_0102.csv")).find("\"03:00\",0.5,30.0,"), std::string::npos);
}

TEST_F(MonthFileTest, MissingHourIsAnXLineUntilTheNextMerge) {
  Merge(LocalDate(2006, 7, 20, 1, 0));
  Merge(LocalDate(2006, 7, 20, 2, 0), 0, false);
  EXPECT_EQ(Hours("M0607_0102.csv"), (std::vector<std::string>{"01:00", "02:00 X"}));
  // The X line for 02:00 is gone after the 03:00 merge and no replacement for it appears.
  Merge(LocalDate(2006, 7, 20, 3, 0));
  EXPECT_EQ(Hours("M0607_0102.csv"), (std::vector<std::string>{"01:00", "03:00"}));
}

TEST_F(MonthFileTest, HourEndingAtMidnightOfTheFirstGoesToThePreviousMonthAndBuildsItsYear) {
  // 1 August 00:00 is stored as 24:00 in the July file and builds the 2006 year file. 01:00 is the
  // first hour written to August.
  Merge(LocalDate(2006, 8, 1, 0, 0));
  EXPECT_EQ(Hours("M0607_0102.csv"), (std::vector<std::string>{"24:00"}));
  EXPECT_TRUE(platform::FileExists(DataFile("Y2006_0102.csv")));
  Merge(LocalDate(2006, 8, 1, 1, 0));
  EXPECT_EQ(Hours("M0608_0102.csv"), (std::vector<std::string>{"01:00"}));
}

TEST_F(MonthFileTest, NewYearMidnightRebuildsDecemberOfThePreviousYear) {
  Merge(LocalDate(2007, 1, 1, 0, 0));
  EXPECT_TRUE(platform::FileExists(DataFile("M0612_0102.csv")));
  const std::string year = ReadFileBytes(DataFile("Y2006_0102.csv"));
  // The year file gains a row for 31 December 2006, built from the 24:00 hour that closes
  // December.
  EXPECT_NE(year.find("\"06/12/31\",0.5,20.0,20.0,20.0,60.0,1000.0,E,"), std::string::npos);
  EXPECT_FALSE(platform::FileExists(DataFile("Y2007_0102.csv")));
}

TEST_F(MonthFileTest, OnlyTheTwentyFourRecordBuildsTheYear) {
  Merge(LocalDate(2006, 7, 20, 23, 0));
  EXPECT_FALSE(platform::FileExists(DataFile("Y2006_0102.csv")));
}

TEST_F(MonthFileTest, BusyMonthFileIsLoggedAndLeftAlone) {
  Merge(LocalDate(2006, 7, 31, 1, 0));
  const std::string before = ReadFileBytes(DataFile("M0607_0102.csv"));
  // busy_ marks only the July file as busy, so the 24:00 merge must stop at it.
  busy_ = [](const std::string& path) { return path.ends_with("M0607_0102.csv"); };
  const std::string text = "[FileBusy]M0607_0102.csvへの書き込みができません。";
  EXPECT_EQ(Merge(LocalDate(2006, 8, 1, 0, 0)), (std::vector<std::string>{text}));
  EXPECT_NE(Setting.Groups[1].CommLog.find(text), std::string::npos);
  EXPECT_EQ(ReadFileBytes(DataFile("M0607_0102.csv")), before);
  const std::string work = ReadFileBytes(DataFile("tmpm.csv"));
  // The merged content, with both 01:00 and 24:00, is left in the work file, while the month file
  // keeps its earlier bytes and no year file is made.
  EXPECT_NE(work.find("\"06/07/31\",\"01:00\""), std::string::npos);
  EXPECT_NE(work.find("\"06/07/31\",\"24:00\""), std::string::npos);
  EXPECT_FALSE(platform::FileExists(DataFile("Y2006_0102.csv")));
}

TEST_F(MonthFileTest, CrashWhileReplacingKeepsTheMonthFileWholeAndSkipsTheYear) {
  Merge(LocalDate(2006, 7, 31, 1, 0));
  const std::string before = ReadFileBytes(DataFile("M0607_0102.csv"));
  std::vector<std::string> texts;
  {
    // The replace failure lasts only for this merge.
    ScopedReplaceFailure failure(DataFile("M0607_0102.csv"));
    texts = Merge(LocalDate(2006, 8, 1, 0, 0));
  }
  EXPECT_EQ(ReadFileBytes(DataFile("M0607_0102.csv")), before);
  EXPECT_FALSE(platform::FileExists(DataFile("Y2006_0102.csv")));
  EXPECT_EQ(
      texts,
      (std::vector<std::string>{"[FileError]M0607_0102.csvへの書き込みができません。(同じ名前のフォルダがあります)"}));
}

TEST_F(StoreTest, MissingMonthFileOfTheYearBuilderIsLoggedAndTheProgramGoesOn) {
  MessageRecorder boxes;
  // No month file exists for July. The builder returns MonthFileMissing with the file's path,
  // shows no message box and writes no year file.
  const AnnualReportResult result = MakeAnnualReport(DataFolder(), 2006, 7, 1, 2, 35.0, 139.0);
  EXPECT_EQ(result.status, AnnualReportStatus::MonthFileMissing);
  EXPECT_EQ(result.file, DataFile("M0607_0102.csv"));
  EXPECT_TRUE(boxes.boxes.empty());
  EXPECT_FALSE(platform::FileExists(DataFile("Y2006_0102.csv")));

  std::vector<std::string> texts;
  // ReportAnnualResult turns that result into one FileNotFound text, in both the status texts and
  // group 1's log.
  ReportAnnualResult(1, result, texts);
  const std::string text = "[FileNotFound]" + DataFile("M0607_0102.csv") + "が見当たりません．";
  EXPECT_EQ(texts, (std::vector<std::string>{text}));
  EXPECT_NE(Setting.Groups[1].CommLog.find(text), std::string::npos);
}

// Values step with i so that each 10-minute record differs. The gust cycles through 3 to 6 with i
// % 4, and MaxWindTime grows by 30 per step.
Obs MonthEndObs(int i) {
  Obs o;
  o.Rain = 0.5;
  o.Temp = 25.0 - 0.1 * i;
  o.Humi = 70.0 + i;
  o.Atmo = 1008.0 + 0.1 * i;
  o.WDir = 22.5 * i;
  o.Wind = 1.0 + 0.1 * i;
  o.MaxWind = 3.0 + i % 4;
  o.MaxWindDir = 10.0 * i;
  o.Sun = 0.05 * (i + 1);
  o.DPoint = 18.0 + 0.1 * i;
  o.GTemp = 26.0 - 0.1 * i;
  o.MaxWindTime = 30 * i;
  return o;
}

TEST_F(StoreTest, MonthEndThroughDayMonthAndYearFiles) {
  // 10-minute records from 31 July 22:10 to 1 August 00:10.
  for (int i = 0; i <= 12; ++i)
    ASSERT_TRUE(Store(DataFolder(), LocalDate(2006, 7, 31, 22, 10) + i * 10 / 1440.0, MonthEndObs(i)));
  // Each day, month and year file is compared byte for byte with its stored golden file.
  for (const char* name : {"D060731_0102.csv", "D060801_0102.csv", "M0607_0102.csv", "Y2006_0102.csv"})
    EXPECT_TRUE(MatchesGolden(ReadFileBytes(DataFile(name)), std::string("store/month_end/") + name));
  // The 00:10 record of 1 August does not create an August month file.
  EXPECT_FALSE(platform::FileExists(DataFile("M0608_0102.csv")));
}

}  // namespace
}  // namespace orvane::test
