// Calls across libraries that once shared a name with a different rule: in
// one binary holding every library each caller must reach its own rule.
#include <gtest/gtest.h>

#include <string>

#include "app/LocalTime.h"
#include "forecast/DataFileTable.h"
#include "store/DataFileFormat.h"
#include "store/DataFiles.h"
#include "viewdata/Calendar.h"

namespace orvane {
namespace {

TEST(AllLibraries, ViewsCountEveryFourthYearAndTheStoreTheRealCalendar) {
  EXPECT_EQ(DaysInMonth(2, 2100), 29);
  EXPECT_EQ(GregorianMonthDays(2100, 2), 28);
  EXPECT_EQ(DaysInMonth(4, 2006), 30);
  EXPECT_EQ(GregorianMonthDays(2006, 4), 30);
}

TEST(AllLibraries, StoreAndViewsShareOneDateCheck) {
  const std::string line = ",\"10:00\",0.0,23.4,65.0,1008.2,225.0,1.8,4.2,247.5,0.35,16.5,24.1,\"09:55:00\",1\r\n";
  EXPECT_EQ(ParseDayFile(DayFileHeader() + "\"08/02/29\"" + line).size(), 1u);
  EXPECT_TRUE(ParseDayFile(DayFileHeader() + "\"07/02/29\"" + line).empty());
  EXPECT_TRUE(IsValidDateText("08/2/29"));
  EXPECT_FALSE(IsValidDateText("2100/02/29"));
}

TEST(AllLibraries, ForecastReaderKeepsItsValuesBesideTheStore) {
  const DataFileTable t =
      ParseDataFile("header\r\n\"06/07/20\",\"01:00\",0.0,23.4,65.0,1008.2,225.0,1.8,4.2,247.5,0.35,16.5,24.1\r\n",
                    DataFileLayout::Month);
  ASSERT_EQ(t.rowCount(), 1u);
  EXPECT_DOUBLE_EQ(t.value(0, 2), 23.4);
  EXPECT_DOUBLE_EQ(t.value(0, 9), 0.35);
  EXPECT_EQ(LeadingNumber("abc"), std::nullopt);
}

}  // namespace
}  // namespace orvane
