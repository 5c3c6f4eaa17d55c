/*
 * Checks the tab-separated table text built by the table model. InitTable starts a table from a
 * row count, a start date and the display units. AddColumn, AddTextColumn or AddYearColumn then
 * add columns. The table is rendered by MakeDayRows, MakeMonthRows or MakeYearRows, or by
 * AppendHeaderRows and AppendDataRow, and GetTableText returns the result. Lines end with a
 * carriage return and cells are split by tabs, so the helpers below parse the text back into
 * cells. Summary rows take their kind from each column's summary argument, and a direction column
 * can report the direction where the neighbouring speed column reaches its extreme.
 */
#include "viewdata/TableModel.h"

#include <gtest/gtest.h>

#include <array>
#include <sstream>

#include "ProgramState.h"
#include "TestSupport.h"
#include "app/Settings.h"

namespace orvane {
namespace {

using test::LocalDate;

// The table text split into lines (CR) and cells (TAB).
std::vector<std::vector<std::string>> Lines(const std::string& text) {
  // std::getline drops a final empty field, so a line ending in a tab gets its empty last cell
  // added by hand. An empty line yields an empty vector, which the checks use to find the blank
  // separator line.
  std::vector<std::vector<std::string>> lines;
  std::string line;
  std::istringstream in(text);
  while (std::getline(in, line, '\r')) {
    std::vector<std::string> cells;
    std::string cell;
    std::istringstream cellsIn(line);
    while (std::getline(cellsIn, cell, '\t')) cells.push_back(cell);
    if (!line.empty() && line.back() == '\t') cells.push_back("");
    lines.push_back(cells);
  }
  return lines;
}

// The line whose first cell is `label` (the first such line).
std::vector<std::string> LineOf(const std::string& label) {
  // Searches from the top and returns the first match, so a label repeated in a later line is
  // never reached.
  for (const auto& line : Lines(GetTableText())) {
    if (!line.empty() && line[0] == label) return line;
  }
  // Records a failure but lets the test go on; comparing the empty vector then fails as well.
  ADD_FAILURE() << "no line " << label;
  return {};
}

// Metric display units (the program's start) for each test.
class TableModelTest : public ::testing::Test {
 protected:
  test::ScopedProgramState state_;
  // Value-initialised to all zeros. Tests set single entries before InitTable, which is given the
  // array.
  DisplayUnits units{};  // metric unless a test chooses others
};

// 24 rows give 2 header lines, 24 hour lines, 1 blank line and 4 summary lines, 31 in all. The
// single given value fills hour 1, and the other hours show a dash. "##0.0" renders 20 as " 20.0",
// padded to five places.
TEST_F(TableModelTest, EveryLineEndsWithCarriageReturn) {
  InitTable(24, LocalDate(2006, 7, 20), units);
  AddColumn("気温", {20.0f}, 0, "##0.0", 0);
  MakeDayRows();
  const std::string& text = GetTableText();
  ASSERT_FALSE(text.empty());
  EXPECT_EQ(text.back(), '\r');
  EXPECT_EQ(text.find('\n'), std::string::npos);
  const auto lines = Lines(text);
  ASSERT_EQ(lines.size(), 31u);  // 2 header, 24 hours, empty, 4 summaries
  EXPECT_EQ(lines[2], (std::vector<std::string>{"1時", " 20.0"}));
  EXPECT_EQ(lines[3], (std::vector<std::string>{"2時", "-"}));  // extended with -999
  EXPECT_TRUE(lines[26].empty());
}

TEST_F(TableModelTest, HeaderRowsShowCaptionsAndUnits) {
  // Speed kind 3 with choice 2, which the unit labels show as mph.
  units[3] = 2;
  InitTable(1, 0, units);
  AddColumn("降水量", {}, 1, "##0.0", 0);
  AddColumn("平均風速", {}, 3, "##0.0", 0);
  AddColumn("風向", {}, 7, "##0.0", 0);
  AddTextColumn("最大風速起時", {});
  // A kind of -1 has no unit and leaves its cell on the second header line empty.
  AddColumn("番号", {}, -1, "##0", 0);
  AppendHeaderRows();
  const auto lines = Lines(GetTableText());
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], (std::vector<std::string>{"要素", "降水量", "平均風速", "風向", "最大風速起時", "番号"}));
  EXPECT_EQ(lines[1], (std::vector<std::string>{"単位", "mm", "mph", "16方位", "時分秒", ""}));
}

struct CalmCase {
  float speed;
  int16_t calmText;
  const char* speedCell;
  const char* directionCell;
};

TEST_F(TableModelTest, CalmSpeedsShowZeroAndTheCalmText) {
  const CalmCase cases[] = {
      {0.2f, 0, "  0.0", "CALM"}, {0.0f, 1, "  0.0", "静穏"}, {0.1f, 0, "  0.0", "CALM"},
      {0.21f, 0, "  0.2", "WSW"}, {-999.0f, 0, "-", "WSW"},   {-0.5f, 0, " -0.5", "WSW"},
  };
  for (const CalmCase& c : cases) {
    units[10] = c.calmText;
    InitTable(1, 0, units);
    AddColumn("最大風速", {c.speed}, 3, "##0.0", 0);
    AddColumn("最大時風向", {247.5f}, 7, "##0.0", 0);
    // Row 0 is labelled 00:10, as the expected first cell shows.
    MakeTimeLabels();
    AppendDataRow(0);
    EXPECT_EQ(Lines(GetTableText())[0], (std::vector<std::string>{"00:10", c.speedCell, c.directionCell})) << c.speed;
  }
}

// The calm check uses the stored m/s value before conversion, so the cell reads 0.0 rather than
// 0.7.
TEST_F(TableModelTest, CalmIsJudgedOnTheStoredSpeedUnderEveryUnit) {
  units[3] = 1;  // km/h: 0.2 m/s would read 0.7
  InitTable(1, 0, units);
  AddColumn("平均風速", {0.2f}, 3, "##0.0", 0);
  AddColumn("風向", {90.0f}, 7, "##0.0", 0);
  MakeTimeLabels();
  AppendDataRow(0);
  EXPECT_EQ(Lines(GetTableText())[0], (std::vector<std::string>{"00:10", "  0.0", "CALM"}));
}

TEST_F(TableModelTest, TextCellsShowMissingAsDash) {
  InitTable(4, 0, units);
  // "X" and "-999" both render as a dash, as does row 3, which has no text at all.
  AddTextColumn("最大風速起時", {"X", "-999", "10:13:40"});
  MakeTimeLabels();
  for (int r = 0; r < 4; ++r) AppendDataRow(r);
  const auto lines = Lines(GetTableText());
  EXPECT_EQ(lines[0][1], "-");
  EXPECT_EQ(lines[1][1], "-");
  EXPECT_EQ(lines[2][1], "10:13:40");
  EXPECT_EQ(lines[3][1], "-");  // beyond the given texts
}

// A value beyond the table's rows counts in no summary.
TEST_F(TableModelTest, LongerSeriesAreCutAndTheSourceIsUntouched) {
  // Only the first two values fit the two rows, so the total is 1 + 2 = 3.0. The third is ignored,
  // and the caller's series keeps its size.
  const Series values = {1, 2, 3};
  InitTable(2, LocalDate(2006, 7, 20), units);
  AddColumn("降水量", values, 1, "##0.0", kSummaryTotal);
  MakeDayRows();
  EXPECT_EQ(LineOf("合計値")[1], "  3.0");
  EXPECT_EQ(values.size(), 3u);
}

// Four hours of a small day table: the summary rows of every kind.
class DaySummaryTest : public TableModelTest {
 protected:
  void Build() {
    InitTable(24, LocalDate(2006, 7, 20), units);
    // Hour 2's rain is missing, so the rain statistics use three hours.
    AddColumn("降水量", {0.5f, -999, 1.5f, 0.0f}, 1, "##0.0", 0);
    AddColumn("気温", {20.0f, 22.5f, 19.0f, 21.0f}, 0, "##0.0", 0);
    // Two hours share the largest gust: the first one's direction counts.
    AddColumn("最大風速", {5.0f, 8.0f, 2.0f, 8.0f}, 3, "##0.0", 0);
    AddColumn("最大時風向", {0.0f, 90.0f, 180.0f, 270.0f}, 6, "##0.0", 0);
    MakeDayRows();
  }
};

// The rain maximum of 1.5 and minimum of 0.0 skip the missing hour. The gust maximum of 8.0 first
// occurs at hour 2, whose 90 degrees reads E, and the minimum of 2.0 at hour 3 gives S. Mean
// temperature (20 + 22.5 + 19 + 21) / 4 = 20.625 rounds to 20.6. Only the rain column gets a
// total, 0.5 + 1.5 + 0.0 = 2.0; the others show a dash.
TEST_F(DaySummaryTest, MaxMeanMinAndTotalRows) {
  Build();
  EXPECT_EQ(LineOf("最大値"), (std::vector<std::string>{"最大値", "  1.5", " 22.5", "  8.0", "E"}));
  // The vector mean of N, E, S and W has no direction worth naming, but it is
  // computed all the same; only check the speeds and totals here.
  EXPECT_EQ(LineOf("平均値")[2], " 20.6");
  EXPECT_EQ(LineOf("最小値"), (std::vector<std::string>{"最小値", "  0.0", " 19.0", "  2.0", "S"}));
  EXPECT_EQ(LineOf("合計値"), (std::vector<std::string>{"合計値", "  2.0", "-", "-", "-"}));
}

TEST_F(DaySummaryTest, DirectionAtTheExtremeUnderAnotherSpeedUnit) {
  units[3] = 1;  // km/h: the maximum shows 28.8, no stored speed reads so
  // Extremes are found on the stored m/s values, and 8.0 m/s shows as 28.8 km/h. The directions
  // still come from hours 2 and 3.
  Build();
  EXPECT_EQ(LineOf("最大値")[3], " 28.8");
  EXPECT_EQ(LineOf("最大値")[4], "E");
  EXPECT_EQ(LineOf("最小値")[4], "S");
}

TEST_F(DaySummaryTest, DirectionAfterAMissingExtremeIsADash) {
  // With every gust missing, the maximum and the direction beside it are dashes. The mean row
  // still averages the single direction of 90 degrees to E.
  InitTable(24, 0, units);
  AddColumn("最大風速", {}, 3, "##0.0", 0);
  AddColumn("最大時風向", {90.0f}, 6, "##0.0", 0);
  MakeDayRows();
  EXPECT_EQ(LineOf("最大値"), (std::vector<std::string>{"最大値", "-", "-"}));
  EXPECT_EQ(LineOf("平均値"), (std::vector<std::string>{"平均値", "-", "E"}));
}

TEST_F(DaySummaryTest, MeanDirectionInDegrees) {
  // Direction kind 6 with choice 2 shows degrees. The vector mean of 350 and 30 is 10, where an
  // arithmetic mean would give 190.
  units[6] = 2;
  InitTable(24, 0, units);
  AddColumn("平均風速", {1, 1}, 3, "##0.0", 0);
  AddColumn("風向", {350.0f, 30.0f}, 6, "##0.0", 0);
  MakeDayRows();
  EXPECT_EQ(LineOf("平均値")[2], " 10.0");
}

// A month of 30 days whose gusts tie across the five-day blocks.
class MonthRowsTest : public TableModelTest {
 protected:
  void Build() {
    // June 2006 has 30 days, so the table's 31st day row has no data.
    Series rain(30, 1.0f);
    Series gust(30, 3.0f);
    Series dir(30, 0.0f);
    gust[1] = 12.0f;  // day 2, north
    gust[7] = 12.0f;  // day 8, west
    dir[7] = 270.0f;
    InitTable(31, LocalDate(2006, 6, 1), units);
    AddColumn("降水量", rain, 1, "##0.0", kSummaryTotal);
    AddColumn("最高気温", Series(30, 25.0f), 0, "##0.0", kSummaryMax);
    AddColumn("最大風速", gust, 3, "##0.0", kSummaryMax);
    AddColumn("最大時風向", dir, 6, "##0.0", kSummaryAtNeighbourExtreme);
    MakeMonthRows();
  }
  std::vector<std::string> Row(size_t index) { return Lines(GetTableText()).at(index); }
};

TEST_F(MonthRowsTest, RowsAndLabelsOfTheMonth) {
  Build();
  const auto lines = Lines(GetTableText());
  ASSERT_EQ(lines.size(), 45u);
  EXPECT_EQ(lines[2][0], "1日");
  EXPECT_EQ(lines[7][0], "半旬");
  EXPECT_EQ(lines[37][0], "31日");
  EXPECT_EQ(lines[37][1], "-");  // June has no 31st
  EXPECT_EQ(lines[38][0], "半旬");
  EXPECT_EQ(lines[38][1], "  5.0");  // days 26 to 30
  EXPECT_TRUE(lines[39].empty());
  EXPECT_EQ(lines[42], (std::vector<std::string>{"下旬", " 10.0", " 25.0", "  3.0", "N"}));
  EXPECT_EQ(lines[43][0], "月平均");
  EXPECT_EQ(lines[44], (std::vector<std::string>{"月合計", " 30.0", "-", "-", "-"}));
}

// Row 7 covers days 1 to 5 and reaches 12.0 on day 2. Row 40 covers days 1 to 10, where days 2 and
// 8 tie.
TEST_F(MonthRowsTest, DirectionAtTheMaximumStaysInsideTheSummarisedDays) {
  Build();
  // Days 6 to 10 reach 12.0 on day 8 (west); day 2 (north) lies outside.
  EXPECT_EQ(Row(13), (std::vector<std::string>{"半旬", "  5.0", " 25.0", " 12.0", "W"}));
  EXPECT_EQ(Row(7)[4], "N");
  EXPECT_EQ(Row(40)[4], "N");  // 上旬: day 2 comes first
}

TEST_F(MonthRowsTest, DirectionAtTheMaximumUnderKnots) {
  // Speed choice 3, labelled Knot. The ties are found on the stored values, so the directions stay
  // the same.
  units[3] = 3;
  Build();
  EXPECT_EQ(Row(13)[4], "W");
  EXPECT_EQ(Row(19)[4], "N");  // a block of equal gusts: its first day
}

TEST_F(TableModelTest, AllMissingMonthTotalIsADash) {
  // An all-missing column totals to a dash rather than 0. The means skip missing days: (10 + 12) /
  // 2 = 11.0, and the single value gives 5.0.
  InitTable(31, LocalDate(2006, 7, 1), units);
  AddColumn("降水量", {}, 1, "##0.0", kSummaryTotal);
  AddColumn("平均気温", {10.0f, 12.0f}, 0, "##0.0", kSummaryMean);
  AddColumn("露点温度", {5.0f}, 0, "##0.0", kSummaryMean);
  MakeMonthRows();
  EXPECT_EQ(LineOf("月合計"), (std::vector<std::string>{"月合計", "-", " 22.0", "-"}));
  EXPECT_EQ(LineOf("月平均"), (std::vector<std::string>{"月平均", "-", " 11.0", "  5.0"}));
}

TEST_F(TableModelTest, MostFrequentDirectionOfFiveDays) {
  InitTable(31, LocalDate(2006, 7, 1), units);
  AddColumn("平均風速", Series(31, 2.0f), 3, "##0.0", kSummaryMean);
  AddColumn("最多風向", {0.0f, 337.5f, 337.5f, 0.0f, 315.0f}, 6, "##0.0", kSummaryModeDirection);
  MakeMonthRows();
  EXPECT_EQ(Lines(GetTableText())[7][2], "NNW");  // N and NNW tie; NW tips it
}

struct MonthRangeCase {
  int year;
  int month;
  int first;
  int last;
};

TEST_F(TableModelTest, MonthDayRangeFollowsTheTablesYear) {
  // Ranges are zero-based inclusive day-of-year indices in the year given to InitTable. February
  // is 31 to 59 in 2008 and 31 to 58 in 2007, and December starts one index later in the leap
  // year.
  const MonthRangeCase cases[] = {
      {2008, 1, 0, 30}, {2008, 2, 31, 59}, {2007, 2, 31, 58}, {2008, 12, 335, 365}, {2007, 12, 334, 364},
  };
  for (const MonthRangeCase& c : cases) {
    InitTable(36, LocalDate(c.year, 6, 1), units);
    const DayRange r = GetMonthDayRange(c.month);
    EXPECT_EQ(r.first, c.first) << c.year << "/" << c.month;
    EXPECT_EQ(r.last, c.last) << c.year << "/" << c.month;
  }
}

TEST_F(TableModelTest, YearRowsSummariseTheDailyValues) {
  // The daily arrays hold 366 slots, with -999 for days without data.
  Series daily(366, -999.0f);
  Series gust(366, -999.0f);
  Series gustDir(366, -999.0f);
  for (int d = 0; d < 31; ++d) daily[static_cast<size_t>(d)] = 1.0f;  // January
  daily[40] = 4.5f;                                                   // 10 February
  gust[14] = 15.0f;                                                   // 15 January, south
  gustDir[14] = 180.0f;
  gust[50] = 15.0f;  // 20 February, east
  gustDir[50] = 90.0f;
  InitTable(36, LocalDate(2007, 1, 1), units);
  // The month and year rows agree with these values: 10 + 10 + 11 = 31.0 for January, 4.5 for
  // February.
  AddYearColumn("降水量", {10.0f, 10.0f, 11.0f, 4.5f}, daily, 1, "###0.0", kSummaryTotal);
  AddYearColumn("最大風速", {}, gust, 3, "##0.0", kSummaryMax);
  AddYearColumn("最大時風向", {}, gustDir, 6, "##0.0", kSummaryAtNeighbourExtreme);
  AddYearColumn("平均風速", {}, daily, 3, "##0.0", kSummaryVectorMean);
  MakeYearRows();
  const auto lines = Lines(GetTableText());
  // 2 header lines, 12 months of three ten-day rows and a month row (48 lines), a blank line and
  // the year row give 52.
  ASSERT_EQ(lines.size(), 52u);
  EXPECT_EQ(lines[2][0], "1月上旬");
  EXPECT_EQ(lines[5], (std::vector<std::string>{"1月", "  31.0", " 15.0", "S", "-"}));
  // February's own day with the gust, not January's ten-day row.
  EXPECT_EQ(lines[9], (std::vector<std::string>{"2月", "   4.5", " 15.0", "E", "-"}));
  EXPECT_EQ(lines[13], (std::vector<std::string>{"3月", "-", "-", "-", "-"}));
  EXPECT_EQ(lines[49][0], "12月");
  EXPECT_TRUE(lines[50].empty());
  // The two equal gusts of 15.0 tie across the year, and the earlier one, 15 January, gives S. The
  // rain total is 10 + 10 + 11 + 4.5 = 35.5.
  EXPECT_EQ(lines[51], (std::vector<std::string>{"1年", "  35.5", " 15.0", "S", "-"}));
}

}  // namespace
}  // namespace orvane
