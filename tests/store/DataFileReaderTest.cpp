// Reading day and month files back: which lines are kept.
#include <gtest/gtest.h>

#include "StoreTestFixture.h"
#include "platform/TextCodec.h"
#include "store/DataFileFormat.h"
#include "store/DataFileText.h"

namespace orvane::test {
namespace {

// The fifteen day-file column names. File converts them to CP932, as a written header is expected
// to be.
const std::string kHeader =
    "年月日,時刻,降水量,気温,湿度,気圧,風向,平均風速,最大瞬間風速,最大時風向,日射量,露点温度,地中温度,最大風速起時,"
    "DTYPE";
// The eleven numeric fields that sit between the time and the gust time.
const std::string kValues = "0.0,23.4,65.0,1008.2,225.0,1.8,4.2,247.5,0.35,16.5,24.1";

// The default tail adds the gust time and a type of 1, making fifteen fields. Cases pass other
// tails to test field counts and gust times.
std::string Line(const std::string& date, const std::string& time, const std::string& tail = ",\"10:13:40\",1") {
  return "\"" + date + "\",\"" + time + "\"," + kValues + tail + "\r\n";
}

// Only the header is converted to CP932; the record bodies are ASCII either way.
std::string File(const std::string& header, const std::string& body) {
  return platform::ToCp932(header + "\r\n") + body;
}

std::vector<std::string> Times(const std::vector<DayRecord>& records) {
  std::vector<std::string> out;
  for (const auto& r : records) out.push_back(PartsToDateText(r.Time) + " " + PartsToTimeText(r.Time));
  return out;
}

struct ReadCase {
  const char* name;
  std::string body;
  std::vector<std::string> kept;
};

class DayReader : public ::testing::TestWithParam<ReadCase> {};

// Each body is read under the standard header, and only the lines whose date and time survive are
// compared.
TEST_P(DayReader, KeepsOnlyValidLines) {
  EXPECT_EQ(Times(ParseDayFile(File(kHeader, GetParam().body))), GetParam().kept);
}

// 2006/02/29, month 13, 04/31, extra or empty date parts are all rejected, while 08/02/29 is kept
// because 2008 is a leap year. Lines of fourteen or sixteen fields, a quoted number and gust
// minute 61 are dropped. Blank lines and spaces or tabs around fields are allowed.
INSTANTIATE_TEST_SUITE_P(
    Validation, DayReader,
    ::testing::Values(
        ReadCase{"Plain", Line("06/07/20", "10:20") + Line("06/07/20", "10:30"), {"06/07/20 10:20", "06/07/20 10:30"}},
        ReadCase{"UnterminatedLastLineIsRead",
                 Line("06/07/20", "10:20") + "\"06/07/20\",\"10:30\"," + kValues + ",\"10:13:40\",1",
                 {"06/07/20 10:20", "06/07/20 10:30"}},
        ReadCase{
            "BlankLinesAndBlanksInside",
            "\r\n" + Line("06/07/20", "10:20") + " \t\r\n\"06/07/20\", \"10:30\",\t" + kValues + ",\"10:13:40\",1\r\n",
            {"06/07/20 10:20", "06/07/20 10:30"}},
        ReadCase{"MissingRecordLine",
                 "\"06/07/20\",\"10:20\",X,X,X,X,X,X,X,X,X,X,X,X,X\r\n" + Line("06/07/20", "10:30"),
                 {"06/07/20 10:30"}},
        ReadCase{"BadDates",
                 Line("06/02/29", "10:20") + Line("06/13/01", "10:20") + Line("06/04/31", "10:20") +
                     Line("6/7/20/1", "10:20") + Line("06//20", "10:20") + Line("08/02/29", "10:20"),
                 {"08/02/29 10:20"}},
        ReadCase{"WrongFieldCount",
                 Line("06/07/20", "10:10", ",\"10:13:40\"") + Line("06/07/20", "10:20", ",\"10:13:40\",1,1") +
                     Line("06/07/20", "10:30"),
                 {"06/07/20 10:30"}},
        ReadCase{"CutShort", "\"06/07/20\",\"10:20\",0.0,23.4\r\n" + Line("06/07/20", "10:30"), {"06/07/20 10:30"}},
        ReadCase{
            "QuotedNumber",
            "\"06/07/20\",\"10:20\",\"0.0\",23.4,65.0,1008.2,225.0,1.8,4.2,247.5,0.35,16.5,24.1,\"10:13:40\",1\r\n",
            {}},
        ReadCase{"BadGustTime", Line("06/07/20", "10:20", ",\"10:61:00\",1"), {}},
        ReadCase{"MidnightAndAfter",
                 Line("06/07/20", "24:00") + Line("06/07/21", "00:10"),
                 {"06/07/20 24:00", "06/07/21 00:10"}}),
    [](const auto& info) { return std::string(info.param.name); });

// 24:00 stays hour 24 of the 20th and is not moved to the 21st. The gust time keeps zero date
// parts.
TEST(DayReaderRecords, MidnightRecordHasHourTwentyFourOfItsDay) {
  auto records = ParseDayFile(File(kHeader, Line("06/07/20", "24:00") + Line("06/07/21", "00:10")));
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].Time, (DateTimeParts{2006, 7, 20, 24, 0, 0}));
  EXPECT_EQ(records[1].Time, (DateTimeParts{2006, 7, 21, 0, 10, 0}));
  EXPECT_EQ(records[0].MaxWindTime, (DateTimeParts{0, 0, 0, 10, 13, 40}));
  EXPECT_TRUE(records[0].Exist);
  EXPECT_DOUBLE_EQ(records[0].Atmo, 1008.2);
  EXPECT_DOUBLE_EQ(records[0].Sun, 0.35);
  EXPECT_DOUBLE_EQ(records[0].GTemp, 24.1);
}

// With the columns in reverse order, each value still lands in its named field.
TEST(DayReaderRecords, ColumnsAreFoundByName) {
  const std::string header =
      "時刻,年月日,DTYPE,最大風速起時,地中温度,露点温度,日射量,最大時風向,最大瞬間風速,平均風速,風向,気圧,湿度,気温,"
      "降水量";
  auto records = ParseDayFile(File(header,
                                   "\"10:20\",\"06/07/20\",3,\"10:13:40\",24.1,16.5,0.35,247.5,4.2,1.8,"
                                   "225.0,1008.2,65.0,23.4,0.5\r\n"));
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].Time, (DateTimeParts{2006, 7, 20, 10, 20, 0}));
  EXPECT_DOUBLE_EQ(records[0].Rain, 0.5);
  EXPECT_DOUBLE_EQ(records[0].Temp, 23.4);
  EXPECT_DOUBLE_EQ(records[0].GTemp, 24.1);
  EXPECT_EQ(records[0].DType, 3);
}

// Under a fourteen-column header the type defaults to 1, and a fifteen-field line is dropped. A
// type of X reads as 0. A gust time of 24:00:00 reads as all zeros, and its record is kept.
TEST(DayReaderRecords, TypeColumnDefaultsAndIsNotChecked) {
  const std::string shortHeader = kHeader.substr(0, kHeader.rfind(','));
  auto noType = ParseDayFile(File(shortHeader, Line("06/07/20", "10:20", ",\"10:13:40\"") + Line("06/07/20", "10:30")));
  ASSERT_EQ(noType.size(), 1u) << "a 15-field line under a 14-field header is dropped";
  EXPECT_EQ(noType[0].DType, 1);
  auto xType = ParseDayFile(File(kHeader, Line("06/07/20", "10:20", ",\"10:13:40\",X")));
  ASSERT_EQ(xType.size(), 1u);
  EXPECT_EQ(xType[0].DType, 0);
  auto gust24 = ParseDayFile(File(kHeader, Line("06/07/20", "10:20", ",\"24:00:00\",6")));
  ASSERT_EQ(gust24.size(), 1u);
  EXPECT_EQ(gust24[0].MaxWindTime, (DateTimeParts{0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(gust24[0].DType, 6);
}

// Month lines have thirteen fields and no gust time or type. The all-X line and the fourteen-field
// line are dropped, so only 24:00 is left.
TEST(MonthReader, ReadsThirteenColumns) {
  const std::string header =
      "年月日,時刻,降水量,気温,湿度,気圧,風向,平均風速,最大瞬間風速,最大時風向,日射量,露点温度,地中温度";
  auto records = ParseMonthFile(File(header, "\"06/07/31\",\"24:00\"," + kValues + "\r\n" +
                                                 "\"06/07/31\",\"23:00\",X,X,X,X,X,X,X,X,X,X,X\r\n" +
                                                 "\"06/07/31\",\"22:00\"," + kValues + ",\"10:13:40\"\r\n"));
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].Time, (DateTimeParts{2006, 7, 31, 24, 0, 0}));
  EXPECT_DOUBLE_EQ(records[0].MaxWindDir, 247.5);
}

// A missing file makes ReadFile return false and clears the three preset records. A file holding
// only the header also returns false.
TEST_F(StoreTest, ReadFileOfAMissingOrEmptyFileKeepsNothing) {
  clsCore_ReportFileA a;
  a.Records.resize(3);
  EXPECT_FALSE(a.ReadFile(DataFile("none.csv")));
  EXPECT_EQ(a.RecordCount(), 0);
  WriteFileBytes(DataFile("header.csv"), DayFileHeader());
  EXPECT_FALSE(a.ReadFile(DataFile("header.csv")));
}

}  // namespace
}  // namespace orvane::test
