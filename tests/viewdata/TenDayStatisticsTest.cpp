/*
 * Checks ComputeTenDayStatistics. It reads the per-day Raw arrays of a year, 366 slots each. It
 * fills the matching View arrays with one entry per period: days 1 to 10, 11 to 20, and 21 to the
 * month's end. It stops at the period holding the last dated day. Sums, extremes, means and the
 * direction names at the extremes skip missing values, and LoadStatus reports whether data was
 * found. The ViewDataTest base gives each test its own data folder and program state.
 */
#include "viewdata/TenDayStatistics.h"

#include "ViewDataTestBase.h"
#include "viewdata/Calendar.h"

namespace orvane {
namespace {

using test::DateText;

// Fills the Raw year arrays as the year loader would, with a line for
// every day from 1 January to (toMonth, toDay) of `year`.
void FillYear(int year, int toMonth = 12, int toDay = 31) {
  // Every slot starts as missing, so days after (toMonth, toDay) look as if the year file had no
  // line for them. Direction names start as "X".
  RawDate.assign(366, "-999");
  RawModeWindDirName.assign(366, "X");
  RawMaxWindDirName.assign(366, "X");
  for (Series* s :
       {&RawRain, &RawAvgTemp, &RawMaxTemp, &RawMinTemp, &RawHumi, &RawAtmo, &RawWind, &RawMaxWind, &RawMaxWindDir,
        &RawSun, &RawDPoint, &RawSunshine, &RawPossibleSun, &RawNetRadiation, &RawEvaporation, &RawGTemp}) {
    s->assign(366, -999.0f);
  }
  for (int m = 1; m <= toMonth; ++m) {
    // Runs every day of the earlier months and stops at toDay in the last one. A toMonth of 0
    // fills nothing.
    for (int d = 1; d <= DaysInMonth(m, year) && (m < toMonth || d <= toDay); ++d) {
      const size_t i = static_cast<size_t>(DayOfYearIndex({year, m, d}));
      RawDate[i] = DateText(year, m, d);
      // Rain is 1 a day, so a period's rain sum equals its number of filled days. The temperatures
      // follow the day of the month: the maximum is d + 10 and the minimum -d.
      RawRain[i] = 1.0f;
      RawAvgTemp[i] = static_cast<float>(d);
      RawMaxTemp[i] = static_cast<float>(d + 10);
      RawMinTemp[i] = static_cast<float>(-d);
      RawMaxWind[i] = 5.0f;
      RawMaxWindDirName[i] = "N";
      RawModeWindDirName[i] = "S";
    }
  }
}

class TenDayTest : public test::ViewDataTest {};

// For 21 to 29 February, rain is 9 and the highest maximum is 29 + 10 = 39. The lowest minimum is
// -29, and the mean of 21 to 29 is 25. All 36 periods are made even for series that are entirely
// missing.
TEST_F(TenDayTest, LeapYearHas36PeriodsAndFebruaryEndsOn29) {
  FillYear(2008);
  ComputeTenDayStatistics();
  EXPECT_EQ(LoadStatus, kLoadDataPresent);
  ASSERT_EQ(ViewRain.size(), 36u);
  EXPECT_FLOAT_EQ(ViewRain[0], 10.0f);  // 1-10 January
  EXPECT_FLOAT_EQ(ViewRain[2], 11.0f);  // 21-31 January
  EXPECT_FLOAT_EQ(ViewRain[5], 9.0f);   // 21-29 February
  EXPECT_FLOAT_EQ(ViewMaxTemp[5], 39.0f);
  EXPECT_FLOAT_EQ(ViewMinTemp[5], -29.0f);
  EXPECT_FLOAT_EQ(ViewAvgTemp[5], 25.0f);
  EXPECT_FLOAT_EQ(ViewRain[35], 11.0f);  // 21-31 December
  EXPECT_EQ(ViewModeWindDirName[35], "S");
  EXPECT_EQ(ViewMaxWindDirName[35], "N");
  for (const Series* s : {&ViewHumi, &ViewAtmo, &ViewWind, &ViewMaxWind, &ViewSun, &ViewDPoint, &ViewSunshine,
                          &ViewPossibleSun, &ViewNetRadiation, &ViewEvaporation, &ViewGTemp}) {
    EXPECT_EQ(s->size(), 36u);
  }
  EXPECT_EQ(ViewHumi[0], -999.0f);  // all missing in the period
  EXPECT_EQ(RawDate.size(), 366u);  // the yearly table reads them afterwards
}

TEST_F(TenDayTest, PeriodBoundariesOfAnOrdinaryYear) {
  FillYear(2006);
  ComputeTenDayStatistics();
  ASSERT_EQ(ViewRain.size(), 36u);
  // Per month: days 1-10, 11-20, 21-end.
  for (int m = 1; m <= 12; ++m) {
    // There are three periods to a month, so month m starts at (m - 1) * 3.
    const size_t p = static_cast<size_t>((m - 1) * 3);
    EXPECT_FLOAT_EQ(ViewRain[p], 10.0f) << m;
    EXPECT_FLOAT_EQ(ViewRain[p + 1], 10.0f) << m;
    EXPECT_FLOAT_EQ(ViewRain[p + 2], static_cast<float>(DaysInMonth(m, 2006) - 20)) << m;
    EXPECT_FLOAT_EQ(ViewMaxTemp[p + 1], 30.0f) << m;
    EXPECT_FLOAT_EQ(ViewMinTemp[p + 1], -20.0f) << m;
  }
}

// In an ordinary year, the dated 29 February slot and its 100 of rain are left out. The period
// sums 21 to 28 only, and February's third period ends the list at 6.
TEST_F(TenDayTest, TwentyNinthOfFebruaryOfAnOrdinaryYearIsSkipped) {
  FillYear(2006, 2, 28);
  RawDate[59] = "06/02/29";  // as the loader leaves a 29 February without 1 March
  RawRain[59] = 100.0f;
  ComputeTenDayStatistics();
  ASSERT_EQ(ViewRain.size(), 6u);
  EXPECT_FLOAT_EQ(ViewRain[5], 8.0f);  // 21-28 February only
}

// The data end on 15 June. Five full months give 15 periods, and June adds 1 to 10 and 11 to 15,
// 17 in all. The last period holds 5 days and a maximum of 15 + 10 = 25.
TEST_F(TenDayTest, DataEndingInJuneGive17Periods) {
  FillYear(2006, 6, 15);
  ComputeTenDayStatistics();
  ASSERT_EQ(ViewRain.size(), 17u);
  EXPECT_FLOAT_EQ(ViewRain[16], 5.0f);  // 11-15 June
  EXPECT_FLOAT_EQ(ViewMaxTemp[16], 25.0f);
  EXPECT_EQ(ViewModeWindDirName.size(), 17u);
  EXPECT_EQ(ViewMaxWindDirName.size(), 17u);
}

// With no dated day, a single period comes back with missing values and "-999" names, not the "X"
// placeholders.
TEST_F(TenDayTest, MissingYearFileGivesOneEmptyPeriod) {
  FillYear(2006, 0, 0);
  ComputeTenDayStatistics();
  ASSERT_EQ(ViewRain.size(), 1u);
  EXPECT_EQ(ViewRain[0], -999.0f);
  EXPECT_EQ(ViewMinTemp[0], -999.0f);
  EXPECT_EQ(ViewModeWindDirName[0], "-999");
  EXPECT_EQ(ViewMaxWindDirName[0], "-999");
}

// Only 5 January (index 4) has rain in the first twenty days, so period 0 sums to 3.5. Period 1
// has nothing present and stays -999 rather than 0.
TEST_F(TenDayTest, MissingValuesAddNothing) {
  FillYear(2006);
  for (size_t i = 0; i < 20; ++i) RawRain[i] = -999.0f;
  RawRain[4] = 3.5f;
  ComputeTenDayStatistics();
  EXPECT_FLOAT_EQ(ViewRain[0], 3.5f);
  EXPECT_EQ(ViewRain[1], -999.0f);
}

TEST_F(TenDayTest, EqualGustsTakeTheEarlierDaysDirection) {
  FillYear(2006);
  // Indices 12 and 16 are 13 and 17 January, both in period 1 (11 to 20 January).
  RawMaxWind[12] = 20.0f;
  RawMaxWindDirName[12] = "SW";
  RawMaxWind[16] = 20.0f;
  RawMaxWindDirName[16] = "NE";
  ComputeTenDayStatistics();
  EXPECT_EQ(ViewMaxWindDirName[1], "SW");
  EXPECT_FLOAT_EQ(ViewMaxWind[1], 20.0f);
}

// Undated days are skipped, but the period still belongs to its month. The count stays 36, and 1
// to 10 January sums the five remaining days.
TEST_F(TenDayTest, DaysWithoutLinesFallIntoTheOpenPeriod) {
  FillYear(2006);
  for (size_t i = 3; i < 8; ++i) {  // 4-8 January have no line
    RawDate[i] = "-999";
    RawRain[i] = -999.0f;
  }
  ComputeTenDayStatistics();
  ASSERT_EQ(ViewRain.size(), 36u);
  EXPECT_FLOAT_EQ(ViewRain[0], 5.0f);
  EXPECT_FLOAT_EQ(ViewRain[1], 10.0f);
}

}  // namespace
}  // namespace orvane
