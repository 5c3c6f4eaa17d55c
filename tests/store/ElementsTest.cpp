// The element table and the year-file columns that the records, the data
// files, the aggregation and the report tables read.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/TextCodec.h"
#include "store/DataFileFormat.h"
#include "store/Elements.h"
#include "store/YearColumns.h"

namespace orvane {
namespace {

// Each row of kElements gets its one-based position as the value, stored through the row's id.
// Each expected number therefore names the row that must reach that field: for example, the third
// row must land in Humi. A duplicated or swapped id shows up as a wrong number.
TEST(Elements, EachRowReachesItsOwnField) {
  ObservationValues v;
  for (size_t i = 0; i < kElementCount; ++i) v[kElements[i].id] = static_cast<double>(i + 1);
  EXPECT_EQ(v.Rain, 1);
  EXPECT_EQ(v.Temp, 2);
  EXPECT_EQ(v.Humi, 3);
  EXPECT_EQ(v.Atmo, 4);
  EXPECT_EQ(v.WDir, 5);
  EXPECT_EQ(v.Wind, 6);
  EXPECT_EQ(v.MaxWind, 7);
  EXPECT_EQ(v.MaxWindDir, 8);
  EXPECT_EQ(v.Sun, 9);
  EXPECT_EQ(v.DPoint, 10);
  EXPECT_EQ(v.GTemp, 11);
}

// Both headers are decoded from CP932 before comparing, so the table's names and their order
// appear as column titles. The day file repeats the same thirteen columns and adds the gust time
// and DTYPE.
TEST(Elements, FileColumnsFollowTheTable) {
  EXPECT_EQ(platform::FromCp932(MonthFileHeader()),
            "年月日,時刻,降水量,気温,湿度,気圧,風向,平均風速,最大瞬間風速,最大時風向,日射量,露点温度,地中温度\r\n");
  EXPECT_EQ(platform::FromCp932(DayFileHeader()),
            "年月日,時刻,降水量,気温,湿度,気圧,風向,平均風速,最大瞬間風速,最大時風向,日射量,露点温度,地中温度,"
            "最大風速起時,DTYPE\r\n");
}

TEST(Elements, OnlyOneMaximumAndEveryNameOnce) {
  int maxima = 0;
  std::set<std::string> names;
  for (const auto& e : kElements) {
    // The comparison adds 0 or 1 per row. The name set can only reach kElementCount when no two
    // rows share a file name.
    maxima += e.hourly == HourlyRule::Maximum;
    names.insert(e.fileName);
  }
  EXPECT_EQ(maxima, 1);
  EXPECT_EQ(names.size(), kElementCount);
  std::set<std::string> yearNames;
  for (const auto& c : kYearColumns) yearNames.insert(c.fileName);
  EXPECT_EQ(yearNames.size(), kYearColumns.size());
}

}  // namespace
}  // namespace orvane
