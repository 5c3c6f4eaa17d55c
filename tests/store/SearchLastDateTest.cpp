// Finding the newest stored record of a station.
#include <gtest/gtest.h>

#include "StoreTestFixture.h"
#include "store/DataFileFormat.h"

namespace orvane::test {
namespace {

TEST_F(StoreTest, SearchFindsTheLastRecordOfTheNewestDayFile) {
  SetNow(2006, 7, 20, 12, 5);
  ASSERT_TRUE(Store(DataFolder(), LocalDate(2006, 7, 18, 10, 0)));
  ASSERT_TRUE(Store(DataFolder(), LocalDate(2006, 7, 19, 9, 30), {}, 3));
  ASSERT_TRUE(Store(DataFolder(), LocalDate(2006, 7, 19, 10, 0), {}, 3));
  clsCore_ReportFileA a = DayFileObject(DataFolder());
  EXPECT_DOUBLE_EQ(a.SearchLastDate(), LocalDate(2006, 7, 19, 10, 0));
  EXPECT_EQ(a.FileDType, 3);
}

TEST_F(StoreTest, SearchSkipsADayFileWithoutReadableRecords) {
  SetNow(2006, 7, 20, 12, 5);
  ASSERT_TRUE(Store(DataFolder(), LocalDate(2006, 7, 20, 0, 0)));  // "24:00" of 19 July
  WriteFileBytes(DataFile("D060720_0102.csv"),
                 DayFileHeader() + "\"06/07/20\",\"10:20\",X,X,X,X,X,X,X,X,X,X,X,X,X\r\n");
  clsCore_ReportFileA a = DayFileObject(DataFolder());
  EXPECT_DOUBLE_EQ(a.SearchLastDate(), LocalDate(2006, 7, 20, 0, 0));
  EXPECT_EQ(a.FileDType, 1);
}

TEST_F(StoreTest, SearchLooksBackSixtyDays) {
  SetNow(2006, 7, 20, 12, 0, 30);
  ASSERT_TRUE(Store(DataFolder(), LocalDate(2006, 5, 21, 13, 10), {}, 1));  // 60 days ago
  clsCore_ReportFileA a = DayFileObject(DataFolder());
  EXPECT_DOUBLE_EQ(a.SearchLastDate(), LocalDate(2006, 5, 21, 13, 10));
}

TEST_F(StoreTest, SearchWithoutRecentFilesGivesNowMinusSixHours) {
  SetNow(2006, 7, 20, 12, 0, 30);
  ASSERT_TRUE(Store(DataFolder(), LocalDate(2006, 5, 11, 13, 10), {}, 6));  // 70 days ago
  clsCore_ReportFileA a = DayFileObject(DataFolder());
  a.FileDType = 6;
  EXPECT_NEAR(a.SearchLastDate(), LocalDate(2006, 7, 20, 6, 0, 30), 1e-9);
  EXPECT_EQ(a.FileDType, 1);
}

TEST_F(StoreTest, SearchJustAfterMidnightStartsWithThePreviousDay) {
  SetNow(2006, 7, 21, 0, 0, 20);
  ASSERT_TRUE(Store(DataFolder(), LocalDate(2006, 7, 20, 23, 50)));
  ASSERT_TRUE(Store(DataFolder(), LocalDate(2006, 7, 19, 23, 50)));
  clsCore_ReportFileA a = DayFileObject(DataFolder());
  EXPECT_DOUBLE_EQ(a.SearchLastDate(), LocalDate(2006, 7, 20, 23, 50));
}

// A power cut can take the last byte of an append and keep the CR before
// it: that last record reads whole but is not on the disk as written, and
// is asked for again. A file written with LF alone has no such cut.
TEST_F(StoreTest, SearchPassesOverALastLineWithoutItsLineFeed) {
  SetNow(2006, 7, 20, 12, 5);
  ASSERT_TRUE(Store(DataFolder(), LocalDate(2006, 7, 20, 10, 0)));
  ASSERT_TRUE(Store(DataFolder(), LocalDate(2006, 7, 20, 10, 10)));
  const std::string whole = ReadFileBytes(DataFile("D060720_0102.csv"));
  ASSERT_EQ(whole.substr(whole.size() - 2), "\r\n");
  struct Case {
    const char* what;
    std::string bytes;
    double newest;
  };
  std::string lfOnly = whole;
  for (size_t at = lfOnly.find("\r\n"); at != std::string::npos; at = lfOnly.find("\r\n", at)) lfOnly.erase(at, 1);
  const Case cases[] = {
      {"as written", whole, LocalDate(2006, 7, 20, 10, 10)},
      {"its last LF lost", whole.substr(0, whole.size() - 1), LocalDate(2006, 7, 20, 10, 0)},
      {"LF alone after every line", lfOnly, LocalDate(2006, 7, 20, 10, 10)},
  };
  for (const Case& c : cases) {
    WriteFileBytes(DataFile("D060720_0102.csv"), c.bytes);
    clsCore_ReportFileA a = DayFileObject(DataFolder());
    EXPECT_DOUBLE_EQ(a.SearchLastDate(), c.newest) << c.what;
  }
}

}  // namespace
}  // namespace orvane::test
