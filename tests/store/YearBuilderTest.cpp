// The year-file builder: daily statistics, prevailing wind, derived
// quantities and the carrying over of the other months.
#include <gtest/gtest.h>

#include <array>
#include <sstream>

#include "StoreTestFixture.h"
#include "platform/AtomicFile.h"
#include "platform/TextCodec.h"
#include "store/AnnualReport.h"
#include "store/WindSectors.h"

namespace orvane::test {
namespace {

TEST(WindSectors, BoundsAreHalfOpen) {
  struct Case {
    double degrees;
    const char* name;
  } cases[] = {{0, "N"},        {11.249, "N"},   {11.25, "NNE"},    {348.75, "N"}, {348.7499, "NNW"}, {360, "N"},
               {371.2499, "N"}, {371.25, "NNE"}, {393.7499, "NNE"}, {90, "E"},     {101.25, "ESE"},   {326.25, "NNW"}};
  // N covers 348.75 up to but not including 11.25, and degrees past 360 wrap once, so 371.25
  // starts NNE just as 11.25 does; the two checks below show that 393.75 and -0.1 give sector 0,
  // the one no compass point is named for.
  for (const auto& c : cases) EXPECT_EQ(CompassName(WindSector(c.degrees)), c.name) << c.degrees;
  EXPECT_EQ(WindSector(393.75), 0);
  EXPECT_EQ(WindSector(-0.1), 0);
}

// Worked ties: in WrapsAroundNorth, sectors 15 and 1 both have 4 hours; 15's neighbours give 0+2
// and 1's give 2+3, so 1 wins; with equal neighbour sums, as 16 and 8 with none, the lower number
// 8 wins.
TEST(WindSectors, PrevailingSectorAndItsTies) {
  struct Case {
    const char* name;
    std::vector<std::pair<int, int>> counts;  // sector, hours
    int winner;
  } cases[] = {
      {"NeighboursDecide", {{16, 5}, {1, 5}, {2, 4}}, 1},
      {"LowestSectorOnEqualSums", {{16, 3}, {8, 3}}, 8},
      {"MostFrequentWinsOverNeighbours", {{4, 6}, {9, 5}, {8, 4}, {10, 4}}, 4},
      {"WrapsAroundNorth", {{15, 4}, {16, 2}, {1, 4}, {2, 3}}, 1},
      {"Single", {{12, 1}}, 12},
      {"Nothing", {}, 0},
  };
  for (const auto& c : cases) {
    // Indexed by sector number 1..16, as PrevailingSector takes them; index 0 stays zero, and with
    // no hours at all the winner is 0.
    std::array<int, 17> counts{};
    for (auto [s, n] : c.counts) counts[s] = n;
    EXPECT_EQ(PrevailingSector(counts), c.winner) << c.name;
  }
}

// Eleven month-file values of one hour; "X" where missing.
struct HourValues {
  // The defaults make a complete hour, so a case overrides only the value it is about; the order
  // matches the columns AddHour writes.
  std::string rain = "0.0", temp = "20.0", humi = "60.0", atmo = "1000.0", wdir = "90.0", wind = "2.0", gust = "5.0",
              gustDir = "180.0", sun = "0.50", dpoint = "12.0", gtemp = "22.0";
};

// A test gathers hours into monthBody_ with AddHour, then Build writes the month file and makes
// the year file, and YearLines and Day read the result back.
class YearBuilderTest : public StoreTest {
 protected:
  std::string monthBody_;

  void AddHour(int month, int day, int hour, const HourValues& v = {}) {
    char date[32];
    // The year is always 06 here, so a build for another year gets its month file from an empty
    // body; an hour of 24 is written as "24:00".
    std::snprintf(date, sizeof date, "\"06/%02d/%02d\",\"%02d:00\",", month, day, hour);
    monthBody_ += std::string(date) + v.rain + "," + v.temp + "," + v.humi + "," + v.atmo + "," + v.wdir + "," +
                  v.wind + "," + v.gust + "," + v.gustDir + "," + v.sun + "," + v.dpoint + "," + v.gtemp + "\r\n";
  }
  // Each call rewrites the whole month file from monthBody_, so a test that builds more than once
  // clears or replaces the body between builds; year 2006 and month 7 give "M0607_0102.csv".
  AnnualReportResult Build(int month, double latitude = 35.0, int year = 2006) {
    char name[32];
    std::snprintf(name, sizeof name, "M%02d%02d_0102.csv", year % 100, month);
    WriteFileBytes(DataFile(name), platform::ToCp932("年月日,時刻,降水量\r\n") + monthBody_);
    return MakeAnnualReport(DataFolder(), year, month, 1, 2, latitude, 139.0);
  }
  std::vector<std::string> YearLines(int year = 2006) {
    std::vector<std::string> lines;
    std::istringstream in(ReadFileBytes(DataFile("Y" + std::to_string(year) + "_0102.csv")));
    // Every line is taken to end in CR LF: getline drops the LF and substr drops the CR, so the
    // expected lines below carry no line end.
    for (std::string line; std::getline(in, line);) lines.push_back(line.substr(0, line.size() - 1));
    return lines;
  }
  // Fields 1..17 of the line of a day (index 0 is the quoted date).
  std::vector<std::string> Day(int month, int day, int year = 2006) {
    char date[16];
    std::snprintf(date, sizeof date, "\"%02d/%02d/%02d\"", year % 100, month, day);
    for (const auto& line : YearLines(year)) {
      // rfind at position 0 tests only whether the line begins with the quoted date; the first
      // such line is returned, and a day with no line gives an empty vector.
      if (line.rfind(date, 0) != 0) continue;
      std::vector<std::string> fields;
      std::istringstream f(line);
      for (std::string v; std::getline(f, v, ',');) fields.push_back(v);
      return fields;
    }
    return {};
  }
};

TEST_F(YearBuilderTest, DailyStatisticsOverTheHoursPresent) {
  for (int h = 1; h <= 12; ++h) {
    HourValues v;
    v.rain = "1.0";
    v.temp = std::to_string(10 + h) + ".0";
    v.gust = h == 4 || h == 9 ? "8.0" : "3.0";
    // 350 degrees lies in N, which begins at 348.75, while 15 at 09:00 would be NNE, so an "N"
    // below shows that the direction of the first of the equal gusts is kept.
    v.gustDir = h == 4 ? "350.0" : "15.0";
    AddHour(7, 10, h, v);
  }
  ASSERT_EQ(Build(7).status, AnnualReportStatus::Written);
  auto d = Day(7, 10);
  ASSERT_EQ(d.size(), 18u);
  EXPECT_EQ(d[1], "12.0");   // rain sum of twelve hours of 1.0
  EXPECT_EQ(d[2], "16.5");   // mean of 11..22
  EXPECT_EQ(d[3], "22.0");   // highest
  EXPECT_EQ(d[4], "11.0");   // lowest
  EXPECT_EQ(d[7], "E");      // prevailing wind
  EXPECT_EQ(d[9], "8.0");    // highest gust, reached at 04:00 and 09:00
  EXPECT_EQ(d[10], "N");     // direction at the first of them
  EXPECT_EQ(d[11], "6.00");  // solar radiation sum
}

TEST_F(YearBuilderTest, MissingInputsLeaveTheirColumnsMissing) {
  HourValues noDirections;
  noDirections.wdir = "X";
  noDirections.gust = "X";
  AddHour(7, 1, 12, noDirections);
  HourValues noSun;
  noSun.sun = "X";
  AddHour(7, 2, 12, noSun);
  HourValues noWind;
  noWind.wind = "X";
  AddHour(7, 3, 12, noWind);
  ASSERT_EQ(Build(7).status, AnnualReportStatus::Written);
  auto d1 = Day(7, 1);
  EXPECT_EQ(d1[7], "X");
  EXPECT_EQ(d1[9], "X");
  EXPECT_EQ(d1[10], "X");
  auto d2 = Day(7, 2);  // no solar radiation: no sunshine, possible hours, net radiation, evaporation
  for (int c : {11, 13, 14, 15, 16}) EXPECT_EQ(d2[c], "X") << c;
  EXPECT_EQ(d2[2], "20.0");
  auto d3 = Day(7, 3);  // no wind: evaporation only is missing
  EXPECT_EQ(d3[16], "X");
  for (int c : {13, 14, 15}) EXPECT_NE(d3[c], "X") << c;
  // 4 July has no hour at all, so every one of the 17 columns is missing, not zero.
  EXPECT_EQ(Day(7, 4), (std::vector<std::string>{"\"06/07/04\"", "X", "X", "X", "X", "X", "X", "X", "X", "X", "X", "X",
                                                 "X", "X", "X", "X", "X", "X"}));
}

TEST_F(YearBuilderTest, NewYearFileHasEveryDayOfTheYear) {
  // A single hour is enough for the builder to write a whole year file.
  AddHour(7, 15, 24);
  ASSERT_EQ(Build(7).status, AnnualReportStatus::Written);
  auto lines = YearLines();
  ASSERT_EQ(lines.size(), 366u);  // header and 365 days
  EXPECT_EQ(
      platform::FromCp932(lines[0]),
      "年月日,降水量,平均気温,最高気温,最低気温,湿度,気圧,最多風向,平均風速,最大瞬間風速,最大時風向,日射,露点温度,"
      "日照,可照時間,純放射,水面蒸発,地中温度");
  EXPECT_EQ(lines[1], "\"06/01/01\",X,X,X,X,X,X,X,X,X,X,X,X,X,X,X,X,X");
  // Header at index 0 and 1 January at index 1 put day n of the year at index n: 31 days of
  // January and 28 of February make 1 March the 60th.
  EXPECT_EQ(lines[60], "\"06/03/01\",X,X,X,X,X,X,X,X,X,X,X,X,X,X,X,X,X") << "no 29 February in 2006";
  EXPECT_EQ(lines[365], "\"06/12/31\",X,X,X,X,X,X,X,X,X,X,X,X,X,X,X,X,X");
}

TEST_F(YearBuilderTest, FebruaryHasTwentyNineLinesInYearsDivisibleByFour) {
  struct Case {
    int year;
    size_t lines;
  } cases[] = {{2006, 366}, {2008, 367}, {2100, 367}};
  for (const auto& c : cases) {
    // Cleared because AddHour writes only 06 dates; each year is built from an empty month.
    monthBody_.clear();
    ASSERT_EQ(Build(2, 35.0, c.year).status, AnnualReportStatus::Written);
    EXPECT_EQ(YearLines(c.year).size(), c.lines) << c.year;
  }
}

TEST_F(YearBuilderTest, OtherMonthsAreCarriedOverAndTheMonthIsReplacedWhole) {
  const std::string old = platform::ToCp932("年月日,...\r\n") +
                          "\"06/06/30\",12.3,0,X,1.0,2.0,3.0,NNW,4.0,5.0,SE,1.234,6.0,7.0,8.0,5.5,9.0,10.0\r\n"
                          "\"06/07/05\",1.0,1.0,1.0,1.0,1.0,1.0,N,1.0,1.0,N,1.00,1.0,1.0,1.0,1.00,1.0,1.0\r\n";
  WriteFileBytes(DataFile("Y2006_0102.csv"), old);
  AddHour(7, 6, 12);
  ASSERT_EQ(Build(7).status, AnnualReportStatus::Written);
  auto lines = YearLines();
  // Carried-over values are written again in the column's format: "0" becomes "0.0", the solar
  // 1.234 becomes "1.23" and the net radiation 5.5 becomes "5.50"; 30 June is day 181 of 2006.
  EXPECT_EQ(lines[181], "\"06/06/30\",12.3,0.0,X,1.0,2.0,3.0,NNW,4.0,5.0,SE,1.23,6.0,7.0,8.0,5.50,9.0,10.0");
  EXPECT_EQ(Day(7, 5)[1], "X") << "a day of the rebuilt month without data loses its old values";
  EXPECT_EQ(Day(7, 6)[1], "0.0");
}

TEST_F(YearBuilderTest, UnreadableMonthLinesLeaveTheYearFileUntouched) {
  WriteFileBytes(DataFile("Y2006_0102.csv"), "header\r\n\"06/06/30\",1.0\r\n");
  // The empty line between the two CR LFs is a line without a date, which alone refuses the whole
  // month.
  monthBody_ = "\"06/07/01\",\"12:00\",1.0\r\n\r\n";  // an empty line has no date
  EXPECT_EQ(Build(7).status, AnnualReportStatus::BadMonthFile);
  monthBody_ = "\"06/07/40\",\"12:00\",1.0\r\n";
  EXPECT_EQ(Build(7).status, AnnualReportStatus::BadMonthFile);
  monthBody_ = "\"06/07/01\",\"25:00\",1.0\r\n";
  EXPECT_EQ(Build(7).status, AnnualReportStatus::BadMonthFile);
  // A day or hour of many digits is out of range, not an overflow.
  monthBody_ = "\"06/07/99999999999\",\"12:00\",1.0\r\n";
  EXPECT_EQ(Build(7).status, AnnualReportStatus::BadMonthFile);
  monthBody_ = "\"06/07/01\",\"-99999999999:00\",1.0\r\n";
  EXPECT_EQ(Build(7).status, AnnualReportStatus::BadMonthFile);
  // Checked once, after all five refused builds: none of them rewrote the year file.
  EXPECT_EQ(ReadFileBytes(DataFile("Y2006_0102.csv")), "header\r\n\"06/06/30\",1.0\r\n");
}

TEST_F(YearBuilderTest, MonthValueThatIsNoNumberIsMissingNotZero) {
  HourValues v;
  v.rain = "abc";
  v.temp = "-";
  AddHour(7, 15, 12, v);
  ASSERT_EQ(Build(7).status, AnnualReportStatus::Written);
  const auto d = Day(7, 15);
  EXPECT_EQ(d[1], "X");
  EXPECT_EQ(d[2], "X");
  // Humidity of the same hour is still read, so one bad value does not drop the hour.
  EXPECT_EQ(d[5], "60.0");
}

// A value longer than the 11 characters a field holds (a day file edited
// by hand gives an hour of 20 digits) is missing; the values after it keep
// their places, so the hour's gust direction is still its gust direction.
TEST_F(YearBuilderTest, AMonthValueLongerThanAFieldIsMissingAndTheOthersKeepTheirPlaces) {
  struct Case {
    const char* what;
    HourValues noon;
    // Expected fields of the day: rain, mean temperature, mean wind,
    // highest gust, its direction, ground temperature.
    std::array<std::string, 6> day;
  };
  // The pointer to member picks the one field of a default hour that the case replaces.
  auto with = [](std::string HourValues::*field, std::string text) {
    HourValues v;
    v.*field = std::move(text);
    return v;
  };
  // Worked numbers: rain of 12345678.90 (eleven characters) plus the other hour's 1.6 sums to
  // 12345680.5; the mean wind is (2.0+4.0)/2 = 3.0, or the other hour's 4.0 when noon's wind is
  // missing; noon's default gust 5.0 beats 3.0, so its 180 degrees gives S.
  const Case cases[] = {
      {"twenty-digit rain",
       with(&HourValues::rain, "100000000000000000000.0"),
       {"1.6", "25.0", "3.0", "5.0", "S", "22.0"}},
      {"eleven characters are held",
       with(&HourValues::rain, "12345678.90"),
       {"12345680.5", "25.0", "3.0", "5.0", "S", "22.0"}},
      {"a long text in the middle",
       with(&HourValues::wind, "gusty-and-strong"),
       {"1.6", "25.0", "4.0", "5.0", "S", "22.0"}},
      {"a long last value", with(&HourValues::gtemp, "2222222222222.0"), {"1.6", "25.0", "3.0", "5.0", "S", "22.0"}},
  };
  HourValues one;  // the other hour of the day
  one.rain = "1.6";
  one.temp = "30.0";
  one.wind = "4.0";
  one.gust = "3.0";
  one.gustDir = "90.0";
  for (const Case& c : cases) {
    monthBody_.clear();
    AddHour(7, 15, 12, c.noon);
    AddHour(7, 15, 13, one);
    ASSERT_EQ(Build(7).status, AnnualReportStatus::Written) << c.what;
    const auto d = Day(7, 15);
    ASSERT_EQ(d.size(), 18u) << c.what;
    // Columns 1, 2, 8, 9, 10 and 17: rain sum, mean temperature, mean wind, highest gust, its
    // direction and ground temperature.
    const std::array<std::string, 6> got{d[1], d[2], d[8], d[9], d[10], d[17]};
    EXPECT_EQ(got, c.day) << c.what;
  }
}

struct DamagedYearCase {
  const char* name;
  std::string line;  // a line of the old year file that cannot be carried over
  // Lets GoogleTest print a failing case by its name.
  friend void PrintTo(const DamagedYearCase& c, std::ostream* os) { *os << c.name; }
};

class DamagedYearFile : public YearBuilderTest, public ::testing::WithParamInterface<DamagedYearCase> {};

TEST_P(DamagedYearFile, OriginalIsKeptAsideAndTheMonthIsWritten) {
  const std::string june = "\"06/06/30\",12.3,0.0,X,1.0,2.0,3.0,NNW,4.0,5.0,SE,1.23,6.0,7.0,8.0,5.50,9.0,10.0";
  const std::string old = platform::ToCp932("年月日,...\r\n") + june + "\r\n" + GetParam().line + "\r\n";
  WriteFileBytes(DataFile("Y2006_0102.csv"), old);
  AddHour(7, 6, 12);
  const AnnualReportResult r = Build(7);
  ASSERT_EQ(r.status, AnnualReportStatus::Written);
  // The kept copy is named by the fake clock's local time, 2006-07-20 12:00:00, as yyyymmddhhmmss.
  EXPECT_EQ(r.keptOriginalAs, DataFile("Y2006_0102.csv.20060720120000.broken"));
  EXPECT_EQ(ReadFileBytes(r.keptOriginalAs), old);
  const auto lines = YearLines();
  ASSERT_EQ(lines.size(), 366u);
  // The first line of 30 June is kept, so the SecondLineOfADay case leaves the june values in
  // place.
  EXPECT_EQ(lines[181], june);
  EXPECT_EQ(Day(7, 6)[1], "0.0");
  // The refused line lands on no day: 1 and 2 March stay without data.
  EXPECT_EQ(Day(3, 1)[1], "X");
  EXPECT_EQ(Day(3, 2)[1], "X");
}

INSTANTIATE_TEST_SUITE_P(
    Lines, DamagedYearFile,
    ::testing::Values(
        DamagedYearCase{"NoSuchMonth",
                        "\"06/13/30\",1.0,1.0,1.0,1.0,1.0,1.0,N,1.0,1.0,N,1.00,1.0,1.0,1.0,1.00,1.0,1.0"},
        DamagedYearCase{"ImpossibleDate",
                        "\"06/02/30\",1.0,1.0,1.0,1.0,1.0,1.0,N,1.0,1.0,N,1.00,1.0,1.0,1.0,1.00,1.0,1.0"},
        DamagedYearCase{"LeapDayOfACommonYear",
                        "\"06/02/29\",1.0,1.0,1.0,1.0,1.0,1.0,N,1.0,1.0,N,1.00,1.0,1.0,1.0,1.00,1.0,1.0"},
        DamagedYearCase{"DatePartOfElevenDigits",
                        "\"06/99999999999/01\",1.0,1.0,1.0,1.0,1.0,1.0,N,1.0,1.0,N,1.00,1.0,1.0,1.0,1.00,1.0"},
        DamagedYearCase{"NoDate", "1.0,1.0,1.0"},
        DamagedYearCase{"DayZero", "\"06/03/00\",1.0,1.0,1.0,1.0,1.0,1.0,N,1.0,1.0,N,1.00,1.0,1.0,1.0,1.00,1.0,1.0"},
        DamagedYearCase{"SecondLineOfADay",
                        "\"06/06/30\",1.0,1.0,1.0,1.0,1.0,1.0,N,1.0,1.0,N,1.00,1.0,1.0,1.0,1.00,1.0,1.0"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(YearBuilderTest, YearValueThatIsNoNumberIsMissingAndTheOriginalKept) {
  const std::string old = platform::ToCp932("年月日,...\r\n") +
                          "\"06/06/30\",abc,0.0,X,1.0,2.0,3.0,NNW,4.0,5.0,SE,1.23,6.0,7.0,8.0,5.50,9.0,10.0\r\n";
  WriteFileBytes(DataFile("Y2006_0102.csv"), old);
  AddHour(7, 6, 12);
  const AnnualReportResult r = Build(7);
  ASSERT_EQ(r.status, AnnualReportStatus::Written);
  // Only the rain of that day is missing; its other values are carried over.
  EXPECT_EQ(Day(6, 30)[1], "X");
  EXPECT_EQ(Day(6, 30)[2], "0.0");
  EXPECT_EQ(ReadFileBytes(r.keptOriginalAs), old);
}

// The carried-over months are read by the same fields: a value longer than
// a field holds is missing, the values after it keep their places, and the
// original is kept aside.
TEST_F(YearBuilderTest, YearValueLongerThanAFieldIsMissingAndTheOriginalKept) {
  const std::string tail = ",0.0,X,1.0,2.0,3.0,NNW,4.0,5.0,SE,1.23,6.0,7.0,8.0,5.50,9.0,10.0";
  const std::string old = platform::ToCp932("年月日,...\r\n") + "\"06/06/29\",12345678.90" + tail + "\r\n" +
                          "\"06/06/30\",100000000000000000000.0" + tail + "\r\n";
  WriteFileBytes(DataFile("Y2006_0102.csv"), old);
  AddHour(7, 6, 12);
  const AnnualReportResult r = Build(7);
  ASSERT_EQ(r.status, AnnualReportStatus::Written);
  // Eleven characters are still read, and the rain column's one decimal writes 12345678.9.
  EXPECT_EQ(YearLines()[180], "\"06/06/29\",12345678.9" + tail);
  EXPECT_EQ(YearLines()[181], "\"06/06/30\",X" + tail);
  EXPECT_EQ(ReadFileBytes(r.keptOriginalAs), old);
}

TEST_F(YearBuilderTest, YearFileWithUnixLineEndsIsCarriedOverWhole) {
  const std::string june = "\"06/06/30\",12.3,0.0,X,1.0,2.0,3.0,NNW,4.0,5.0,SE,1.23,6.0,7.0,8.0,5.50,9.0,10.0";
  WriteFileBytes(DataFile("Y2006_0102.csv"), platform::ToCp932("年月日,...\n") + june);
  AddHour(7, 6, 12);
  const AnnualReportResult r = Build(7);
  ASSERT_EQ(r.status, AnnualReportStatus::Written);
  // LF-only lines, and a last line without any line end, are read as lines, so nothing is refused
  // and no copy is kept.
  EXPECT_TRUE(r.keptOriginalAs.empty());
  EXPECT_EQ(YearLines()[181], june);
}

TEST_F(YearBuilderTest, StationWithoutLatitudeStillGetsItsYearFile) {
  // Where the day length is undefined only the quantities that need it are
  // missing; the measured statistics are not thrown away with them.
  AddHour(7, 15, 12);
  // A latitude of 0.0 is what "without latitude" means in this test.
  ASSERT_EQ(Build(7, 0.0).status, AnnualReportStatus::Written);
  auto d = Day(7, 15);
  EXPECT_EQ(d[11], "0.50");
  // Columns 13 to 15 are sunshine, possible hours and net radiation; the solar sum in column 11
  // and the evaporation in column 16 stay.
  for (int c : {13, 14, 15}) EXPECT_EQ(d[c], "X") << c;
  EXPECT_NE(d[16], "X");
}

TEST_F(YearBuilderTest, FailedWriteKeepsTheOldYearFile) {
  WriteFileBytes(DataFile("Y2006_0102.csv"), "old");
  AddHour(7, 15, 12);
  // Makes the replacement of the year file fail, so the result is WriteFailed and its old bytes
  // must survive.
  ScopedReplaceFailure failure(DataFile("Y2006_0102.csv"));
  const AnnualReportResult r = Build(7);
  EXPECT_EQ(r.status, AnnualReportStatus::WriteFailed);
  EXPECT_EQ(ReadFileBytes(DataFile("Y2006_0102.csv")), "old");
}

}  // namespace
}  // namespace orvane::test
