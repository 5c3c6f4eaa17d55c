#include "viewdata/ReportTables.h"

#include "ReportTableTestBase.h"
#include "viewdata/ObservationArrays.h"

namespace orvane {
namespace {

using test::kGroup;
using test::kStation;
using test::LocalDate;

const double kDay = LocalDate(2006, 7, 20);

class ReportTablesTest : public test::ReportTableTest {
 protected:
  void SetUp() override {
    ReportTableTest::SetUp();
    for (const char* name : {"D060720_0103.csv", "M0607_0103.csv", "Y2006_0103.csv"}) {
      CopyTableFixture(name);
    }
  }
};

TEST_F(ReportTablesTest, DetailTableMatchesGolden) {
  const ReportTable t = MakeDetailTable(kDay, kGroup, kStation);
  EXPECT_TRUE(messages_.boxes.empty());
  ExpectGolden(t.text, "detail.golden.txt");
  ASSERT_EQ(t.rows, 146);
  ASSERT_EQ(t.cols, 13);
  EXPECT_EQ(t.Cell(145, 0), "24:00");
}

TEST_F(ReportTablesTest, DayTableMatchesGolden) {
  const ReportTable t = MakeDayTable(kDay, kGroup, kStation);
  EXPECT_TRUE(messages_.boxes.empty());
  ExpectGolden(t.text, "day.golden.txt");
  ASSERT_EQ(t.rows, 31);
  ASSERT_EQ(t.cols, 12);
}

TEST_F(ReportTablesTest, MonthTableMatchesGolden) {
  const ReportTable t = MakeMonthTable(kDay, kGroup, kStation);
  EXPECT_TRUE(messages_.boxes.empty());
  ExpectGolden(t.text, "month.golden.txt");
  ASSERT_EQ(t.rows, 45);
  ASSERT_EQ(t.cols, 18);
}

TEST_F(ReportTablesTest, YearTableMatchesGolden) {
  const ReportTable t = MakeYearTable(kDay, kGroup, kStation);
  EXPECT_TRUE(messages_.boxes.empty());
  ExpectGolden(t.text, "year.golden.txt");
  ASSERT_EQ(t.rows, 52);
  ASSERT_EQ(t.cols, 18);
}

}  // namespace
}  // namespace orvane
