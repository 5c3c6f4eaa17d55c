/*
 * Tests the detail, day, month and year tables built for one station from the fixture files of 20
 * July 2006. Golden texts pin the full output of each table. Further tests check the shape for
 * each mix of wind and ground sensors, the row tints, unit conversions, Japanese direction names,
 * and what the tables show when files are missing, broken or hold an over-long value. The tests
 * rewrite files between Make calls and expect the next table to show the change, so each build
 * reads its files anew.
 */
#include "viewdata/ReportTables.h"

#include "ReportTableTestBase.h"
#include "viewdata/ObservationArrays.h"
#include "viewdata/Units.h"

namespace orvane {
namespace {

using test::kGroup;
using test::kStation;
using test::LocalDate;

// The date of all three fixture files for group 1, station 3.
const double kDay = LocalDate(2006, 7, 20);

class ReportTablesTest : public test::ReportTableTest {
 protected:
  void SetUp() override {
    ReportTableTest::SetUp();
    // Only these three files exist, so any other date or station finds no data.
    for (const char* name : {"D060720_0103.csv", "M0607_0103.csv", "Y2006_0103.csv"}) {
      CopyTableFixture(name);
    }
  }
};

TEST_F(ReportTablesTest, DetailTableMatchesGolden) {
  const ReportTable t = MakeDetailTable(kDay, kGroup, kStation, units);
  EXPECT_TRUE(messages_.boxes.empty());
  ExpectGolden(t.text, "detail.golden.txt");
  // 146 rows are two header rows plus 144 ten-minute rows, the last of them labelled 24:00.
  ASSERT_EQ(t.rows, 146);
  ASSERT_EQ(t.cols, 13);
  EXPECT_EQ(t.Cell(145, 0), "24:00");
}

TEST_F(ReportTablesTest, DayTableMatchesGolden) {
  const ReportTable t = MakeDayTable(kDay, kGroup, kStation, units);
  EXPECT_TRUE(messages_.boxes.empty());
  ExpectGolden(t.text, "day.golden.txt");
  ASSERT_EQ(t.rows, 31);
  ASSERT_EQ(t.cols, 12);
}

TEST_F(ReportTablesTest, MonthTableMatchesGolden) {
  const ReportTable t = MakeMonthTable(kDay, kGroup, kStation, units);
  EXPECT_TRUE(messages_.boxes.empty());
  ExpectGolden(t.text, "month.golden.txt");
  ASSERT_EQ(t.rows, 45);
  ASSERT_EQ(t.cols, 18);
}

TEST_F(ReportTablesTest, YearTableMatchesGolden) {
  const ReportTable t = MakeYearTable(kDay, kGroup, kStation, units);
  EXPECT_TRUE(messages_.boxes.empty());
  ExpectGolden(t.text, "year.golden.txt");
  ASSERT_EQ(t.rows, 52);
  ASSERT_EQ(t.cols, 18);
}

// One expected shape: the column count for the sensors, the data column width in twips and the
// caption of the last column.
struct ShapeCase {
  const char* report;
  bool wind;
  bool ground;
  int cols;
  int widthTwips;
  const char* lastCaption;
};

// Any name other than detail, day or month builds the year table.
ReportTable Make(const std::string& report, double date, int group, int station, const DisplayUnits& units) {
  if (report == "detail") return MakeDetailTable(date, group, station, units);
  if (report == "day") return MakeDayTable(date, group, station, units);
  if (report == "month") return MakeMonthTable(date, group, station, units);
  return MakeYearTable(date, group, station, units);
}

TEST_F(ReportTablesTest, ColumnsFollowTheStationsSensors) {
  // The wind sensor adds five detail columns, or four day or month columns, and the ground sensor
  // adds one. As the month and year columns grow in number they narrow, from 1045 to 737 twips.
  const ShapeCase cases[] = {
      {"detail", false, false, 7, 1200, "日射量"},       {"detail", false, true, 8, 1200, "地中温度"},
      {"detail", true, false, 12, 1200, "最大風速起時"}, {"detail", true, true, 13, 1200, "地中温度"},
      {"day", false, false, 7, 1200, "日射量"},          {"day", false, true, 8, 1200, "地中温度"},
      {"day", true, false, 11, 1200, "最大時風向"},      {"day", true, true, 12, 1200, "地中温度"},
      {"month", false, false, 13, 1045, "水面蒸発量"},   {"month", false, true, 14, 964, "地中温度"},
      {"month", true, false, 17, 783, "最大時風向"},     {"month", true, true, 18, 737, "地中温度"},
      {"year", false, false, 13, 1045, "水面蒸発量"},    {"year", true, true, 18, 737, "地中温度"},
  };
  for (const ShapeCase& c : cases) {
    // Changes only the station settings, so each case reads the same files with a different set of
    // columns.
    SetSensors(c.wind, c.ground);
    const ReportTable t = Make(c.report, kDay, kGroup, kStation, units);
    EXPECT_EQ(t.cols, c.cols) << c.report << c.wind << c.ground;
    ASSERT_EQ(t.columnWidthsTwips.size(), static_cast<size_t>(t.cols));
    // The label column keeps 900 twips whatever the sensors.
    EXPECT_EQ(t.columnWidthsTwips[0], 900);
    EXPECT_EQ(t.columnWidthsTwips[1], c.widthTwips) << c.report << " " << c.cols;
    EXPECT_EQ(t.columnWidthsTwips.back(), c.widthTwips);
    EXPECT_EQ(t.Cell(0, t.cols - 1), c.lastCaption) << c.report << " " << c.cols;
  }
}

TEST_F(ReportTablesTest, StationZeroHasOnlyTheCommonColumns) {
  // Station 0 is a station whose sensors the test base never sets.
  EXPECT_EQ(MakeDetailTable(kDay, kGroup, 0, units).cols, 7);
  EXPECT_EQ(MakeYearTable(kDay, kGroup, 0, units).cols, 13);
}

TEST_F(ReportTablesTest, DetailRowsAreTintedByRecordInterval) {
  const ReportTable t = MakeDetailTable(kDay, kGroup, kStation, units);
  // Headers are blue. Each data row is tinted by the interval of its record, label included: no
  // tint for ten minutes, one tint for thirty and another for sixty. A row without a record keeps
  // only its blue label.
  EXPECT_EQ(t.BackColor(0, 5), kHeaderBlue);
  EXPECT_EQ(t.BackColor(1, 12), kHeaderBlue);
  EXPECT_EQ(t.BackColor(2, 0), kHeaderBlue);  // 00:10, a ten-minute record
  EXPECT_EQ(t.BackColor(2, 1), std::nullopt);
  EXPECT_EQ(t.BackColor(73, 0), kThirtyMinuteTint);  // 12:00, label included
  EXPECT_EQ(t.BackColor(73, 12), kThirtyMinuteTint);
  EXPECT_EQ(t.BackColor(85, 6), kSixtyMinuteTint);  // 14:00
  EXPECT_EQ(t.BackColor(7, 0), kHeaderBlue);        // 00:50, no record
  EXPECT_EQ(t.BackColor(7, 3), std::nullopt);
}

TEST_F(ReportTablesTest, SummaryRowsOfTheDayAreYellow) {
  const ReportTable t = MakeDayTable(kDay, kGroup, kStation, units);
  // Rows 7, 13, 19 and 25 each close a block of hours. Rows 27 to 30 are yellow across the whole
  // row, while row 26 is not tinted.
  for (int row : {7, 13, 19, 25, 27, 28, 29, 30}) {
    EXPECT_EQ(t.BackColor(row, 0), kSummaryYellow) << row;
    EXPECT_EQ(t.BackColor(row, t.cols - 1), kSummaryYellow) << row;
  }
  EXPECT_EQ(t.BackColor(26, 0), std::nullopt);
  EXPECT_EQ(t.BackColor(8, 0), kHeaderBlue);
  EXPECT_EQ(t.BackColor(8, 1), std::nullopt);
}

TEST_F(ReportTablesTest, MonthAndYearColoursAndNarrowCaptions) {
  const ReportTable m = MakeMonthTable(kDay, kGroup, kStation, units);
  // The month table's summary rows are yellow in data column 9, and the label of row 39 is white
  // instead of blue.
  for (int row : {7, 13, 19, 25, 31, 38, 40, 44}) EXPECT_EQ(m.BackColor(row, 9), kSummaryYellow) << row;
  EXPECT_EQ(m.BackColor(39, 0), kPlainWhite);
  EXPECT_EQ(m.BackColor(37, 0), kHeaderBlue);
  EXPECT_EQ(m.fixedRows, 2);
  EXPECT_EQ(m.headerFontWidths, (std::vector<int>{0, 0, 4, 4, 4, 0, 4, 0, 0, 4, 4, 4, 3, 4, 4, 4, 3, 4}));

  const ReportTable y = MakeYearTable(kDay, kGroup, kStation, units);
  for (int month = 1; month <= 12; ++month) {
    // The year's month rows are four apart, at rows 5, 9 and so on up to 49. Each is labelled with
    // its month and is yellow in the last column.
    EXPECT_EQ(y.Cell(4 * month + 1, 0), std::to_string(month) + "月");
    EXPECT_EQ(y.BackColor(4 * month + 1, 17), kSummaryYellow);
  }
  EXPECT_EQ(y.BackColor(50, 11), kPlainWhite);
  EXPECT_EQ(y.BackColor(50, 12), std::nullopt);
  EXPECT_EQ(y.BackColor(51, 17), kSummaryYellow);
  EXPECT_EQ(y.BackColor(48, 0), kHeaderBlue);
}

TEST_F(ReportTablesTest, SolarUnderKilowattsCountsEachRecordsLength) {
  units[kKindSolar] = 1;
  const ReportTable t = MakeDetailTable(kDay, kGroup, kStation, units);
  EXPECT_EQ(t.Cell(1, 6), "kW/㎡");
  // kW/㎡ divides each record by its own length: 1.08 MJ over 1800 s gives 600 W, which is 0.60 kW.
  // Likewise 1.80 MJ over 3600 s gives 0.50.
  EXPECT_EQ(t.Cell(73, 6), "  0.60");  // 12:00, 1.08 MJ/㎡ over 30 minutes
  EXPECT_EQ(t.Cell(76, 6), "  0.50");  // 12:30, 0.90 MJ/㎡ over 30 minutes
  EXPECT_EQ(t.Cell(85, 6), "  0.50");  // 14:00, 1.80 MJ/㎡ over 60 minutes
  EXPECT_EQ(t.Cell(2, 6), "  0.00");
  // The graph that follows reads the same per-ten-minute amounts.
  EXPECT_FLOAT_EQ(RawSun[71], 2.16f);
  EXPECT_FLOAT_EQ(RawSun[83], 1.8f);
  // A second build reloads the file first: the factor is not applied twice.
  EXPECT_EQ(MakeDetailTable(kDay, kGroup, kStation, units).Cell(73, 6), "  0.60");
}

TEST_F(ReportTablesTest, WiderFormatsForInchAndInHg) {
  units[kKindRainfall] = 1;
  units[kKindPressure] = 3;
  const ReportTable d = MakeDetailTable(kDay, kGroup, kStation, units);
  EXPECT_EQ(d.Cell(1, 1), "inch");
  // 0.5 mm / 25.4 gives 0.0197, shown as 0.02. inHg uses seven characters: 1006.1 hPa × 0.02953
  // gives 29.71.
  EXPECT_EQ(d.Cell(3, 1), "  0.02");   // 0.5 mm
  EXPECT_EQ(d.Cell(2, 5), "  29.71");  // 1006.1 hPa, seven characters
  const ReportTable y = MakeYearTable(kDay, kGroup, kStation, units);
  EXPECT_EQ(y.Cell(51, 7), "  29.83");  // the year's mean pressure, 1010.0 hPa
  EXPECT_EQ(y.Cell(51, 1), "  16.20");  // the year's rain, inch
}

TEST_F(ReportTablesTest, JapaneseNamesAndCalmText) {
  units[kKindWindDirName] = 1;
  units[kKindWindDirDegrees] = 1;
  units[10] = 1;
  const ReportTable d = MakeDetailTable(kDay, kGroup, kStation, units);
  // With the Japanese name unit, direction names and calm records show in Japanese.
  EXPECT_EQ(d.Cell(2, 8), "南");
  EXPECT_EQ(d.Cell(11, 8), "静穏");  // 01:40
  const ReportTable m = MakeMonthTable(kDay, kGroup, kStation, units);
  EXPECT_EQ(m.Cell(4, 14), "静穏");  // 3 July, a calm day
  EXPECT_EQ(m.Cell(13, 16), "西");   // second 半旬: the gust of the 8th
}

TEST_F(ReportTablesTest, MissingFilesGiveDashesWithoutMessage) {
  const double otherDay = LocalDate(2005, 3, 1);
  for (const char* report : {"detail", "day", "month", "year"}) {
    const ReportTable t = Make(report, otherDay, kGroup, kStation, units);
    // Starting at row 2 and column 1 skips the headers and time labels. Every data cell must then
    // be a dash or empty.
    for (int r = 2; r < t.rows; ++r) {
      for (int c = 1; c < t.cols; ++c) {
        const std::string& cell = t.Cell(r, c);
        EXPECT_TRUE(cell == "-" || cell.empty()) << report << " " << r << "," << c << " " << cell;
      }
    }
  }
  EXPECT_TRUE(messages_.boxes.empty());
}

// A broken year file after a good one: the month and year tables must not
// show the previous station's days under this header.
TEST_F(ReportTablesTest, BrokenYearFileShowsNoOldData) {
  // The second line's value field "abc" cannot be read. Station 4 gets station 3's settings, so
  // the tables differ only in which file they load.
  Write("Y2006_0104.csv", {test::kYearHeader, test::YearLine("06/07/01"), "\"06/07/02\",abc"});
  Setting.Groups[kGroup].Pluvets[4] = Setting.Groups[kGroup].Pluvets[kStation];
  for (const char* report : {"month", "year"}) {
    messages_.boxes.clear();
    // Station 3 is built first, so its data is the last one loaded before the broken file.
    const ReportTable good = Make(report, kDay, kGroup, kStation, units);
    ASSERT_NE(good.Cell(2, 2), "-") << report;
    const ReportTable broken = Make(report, kDay, kGroup, 4, units);
    // The broken file raises its message and status, yet no cell may show station 3's values.
    ExpectBrokenFileMessage("Y2006_0104.csv");
    EXPECT_EQ(LoadStatus, kLoadBrokenFile);
    for (int r = 2; r < broken.rows; ++r) {
      for (int c = 1; c < broken.cols; ++c) {
        const std::string& cell = broken.Cell(r, c);
        EXPECT_TRUE(cell == "-" || cell.empty()) << report << " " << r << "," << c << " " << cell;
      }
    }
  }
}

// The text of a data file of the folder with field `field` of the line that
// starts with `key` replaced by `text`.
std::string WithField(const std::string& bytes, const std::string& key, size_t field, const std::string& text) {
  // Searches for the key after a CR LF, so the header line is never matched. Fields are then
  // counted by commas from the start of the line.
  const size_t line = bytes.find("\r\n" + key) + 2;
  size_t start = line;
  for (size_t f = 0; f < field; ++f) start = bytes.find(',', start) + 1;
  // The field ends at the next comma or CR, so the last field of a line can be replaced too.
  const size_t end = bytes.find_first_of(",\r", start);
  return bytes.substr(0, start) + text + bytes.substr(end);
}

// A value longer than a field holds (a rain of 20 digits typed into a file)
// is missing in every table, as an "X" there is: its cell, the day's sums,
// means and extremes and the summary rows all as without it. A value of
// exactly a field's length is a value.
TEST_F(ReportTablesTest, AValueLongerThanAFieldIsMissingInEveryTable) {
  struct Case {
    const char* report;
    const char* file;
    const char* key;  // the start of the line
    size_t field;     // the rain's field
  };
  const Case cases[] = {
      {"detail", "D060720_0103.csv", "\"06/07/20\",\"00:20\",", 2},
      {"day", "M0607_0103.csv", "\"06/07/20\",\"01:00\",", 2},
      {"month", "Y2006_0103.csv", "\"06/07/20\",", 1},
      {"year", "Y2006_0103.csv", "\"06/07/20\",", 1},
  };
  for (const Case& c : cases) {
    const std::string path = dir_.file(c.file);
    const std::string original = test::ReadFileBytes(path);
    // Each call rewrites the fixture file and builds the table again from it.
    const auto table = [&](const std::string& rain) {
      test::WriteFileBytes(path, WithField(original, c.key, c.field, rain));
      return Make(c.report, kDay, kGroup, kStation, units).text;
    };
    const std::string missing = table("X");
    // The limit is eleven characters. Twenty digits, or a 12-character value, give the same table
    // as X, while an 11-character value changes it.
    EXPECT_EQ(table("12345678901234567890"), missing) << c.report;
    EXPECT_EQ(table("123456789.50"), missing) << c.report;  // 12 characters
    EXPECT_NE(table("00000012.50"), missing) << c.report;   // 11 characters
    // Restores the fixture so the next case starts from the original file.
    test::WriteFileBytes(path, original);
  }
  EXPECT_TRUE(messages_.boxes.empty());
}

TEST_F(ReportTablesTest, BrokenDayFileKeepsItsGoodLines) {
  Write("D060721_0103.csv", {test::kDayHeader,
                             "\"06/07/21\",\"00:10\",0.0,20.0,80.0,1005.0,90.0,1.1,3.0,112.5,0.00,"
                             "16.5,21.0,\"00:05:00\",1",
                             "\"06/07/21\",\"00:20\",abc,20.0,80.0,1005.0,90.0,1.1,3.0,112.5,0.00,"
                             "16.5,21.0,\"00:15:00\",1"});
  // Only the line holding abc is dropped. Row 2 (00:10) keeps its 20.0 temperature, while row 3
  // (00:20) shows a dash.
  const ReportTable t = MakeDetailTable(LocalDate(2006, 7, 21), kGroup, kStation, units);
  ExpectBrokenFileMessage("D060721_0103.csv");
  EXPECT_EQ(t.Cell(2, 2), " 20.0");
  EXPECT_EQ(t.Cell(3, 2), "-");
}

}  // namespace
}  // namespace orvane
