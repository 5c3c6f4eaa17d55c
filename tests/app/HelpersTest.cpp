#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "TestSupport.h"
#include "app/Helpers.h"
#include "platform/FileSystem.h"

namespace orvane {
namespace {

using test::LocalDate;

class BiasScope {
 public:
  explicit BiasScope(int16_t bias) : saved_(TimeZoneBias) { TimeZoneBias = bias; }
  ~BiasScope() { TimeZoneBias = saved_; }

 private:
  int16_t saved_;
};

TEST(AddBackslash, EndsWithOneSeparator) {
  EXPECT_EQ(AddBackslash("/data"), "/data/");
  EXPECT_EQ(AddBackslash("/data/"), "/data/");
  EXPECT_EQ(AddBackslash(""), "/");
}

TEST(FormatTwoDigits, KeepsLastTwoCharacters) {
  const struct {
    int32_t n;
    const char* text;
  } cases[] = {{0, "00"}, {7, "07"}, {12, "12"}, {99, "99"}, {123, "23"}, {-5, "-5"}, {-12, "12"}};
  for (const auto& c : cases) EXPECT_EQ(FormatTwoDigits(c.n), c.text) << c.n;
}

TEST(LinkTime, JapanBiasConvertsBothWays) {
  BiasScope bias(-540);
  const struct {
    double date;
    int32_t link;
  } cases[] = {
      {LocalDate(1970, 1, 1, 9, 0, 0), 0},
      {LocalDate(2006, 7, 20, 12, 0, 0), 1153364400},  // 2006-07-20 03:00:00 UTC
      {LocalDate(2038, 1, 19, 12, 14, 7), std::numeric_limits<int32_t>::max()},
      {LocalDate(1901, 12, 14, 5, 45, 52), std::numeric_limits<int32_t>::min()},
      {LocalDate(1970, 1, 1, 8, 59, 59), -1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DateToUnixTime(c.date), c.link) << c.link;
    EXPECT_NEAR(UnixTimeToDate(c.link), c.date, 1e-9) << c.link;
  }
}

TEST(LinkTime, RoundTripKeepsEveryCountAcrossTheRange) {
  BiasScope bias(-540);
  const int32_t lo = std::numeric_limits<int32_t>::min();
  const int32_t hi = std::numeric_limits<int32_t>::max();
  for (int64_t t = lo; t <= hi; t += 104729 * 97) EXPECT_EQ(DateToUnixTime(UnixTimeToDate(static_cast<int32_t>(t))), t);
  for (int32_t t : {lo, lo + 1, -1, 0, 1, hi - 1, hi}) EXPECT_EQ(DateToUnixTime(UnixTimeToDate(t)), t);
}

TEST(LinkTime, HalfSecondRoundsToEven) {
  BiasScope bias(0);
  // 1/256 day is exactly 337.5 s, 3/256 day exactly 1012.5 s.
  EXPECT_EQ(DateToUnixTime(25569.0 + 1.0 / 256), 338);
  EXPECT_EQ(DateToUnixTime(25569.0 + 3.0 / 256), 1012);
}

TEST(LinkTime, DatesBeyondTheRangeStayAtItsEnds) {
  BiasScope bias(-540);
  EXPECT_EQ(DateToUnixTime(LocalDate(2038, 1, 19, 12, 14, 8)), std::numeric_limits<int32_t>::max());
  EXPECT_EQ(DateToUnixTime(LocalDate(2100, 1, 1)), std::numeric_limits<int32_t>::max());
  EXPECT_EQ(DateToUnixTime(LocalDate(1901, 12, 14, 5, 45, 51)), std::numeric_limits<int32_t>::min());
}

TEST(LinkTime, BiasShiftsByItsMinutes) {
  const double noon = LocalDate(2020, 6, 1, 12);
  int32_t utcNoon = 0;
  {
    BiasScope bias(0);
    utcNoon = DateToUnixTime(noon);
  }
  for (int16_t b : {-600, 600, -540}) {
    BiasScope bias(b);
    EXPECT_EQ(DateToUnixTime(noon) - utcNoon, b * 60);
    EXPECT_NEAR(UnixTimeToDate(utcNoon) - noon, -b / 1440.0, 1e-9);
  }
}

TEST(LinkTime, BiasIsTakenFromTheClockAtStartUp) {
  BiasScope keep(0);
  test::ScopedFakeClock clock(0, -600);
  ReadTimeZoneBias();
  EXPECT_EQ(TimeZoneBias, -600);
}

TEST(MakeFolderTree, CreatesEveryMissingLevelAndIgnoresTheRest) {
  test::TempDir dir;
  const std::string deep = dir.path() + "/a/b/c";
  MakeFolderTree(deep);
  EXPECT_TRUE(platform::DirectoryExists(deep));
  MakeFolderTree(deep + "/");  // complete already, trailing separator: nothing happens
  MakeFolderTree("");
  test::WriteFileBytes(dir.path() + "/file", "x");
  MakeFolderTree(dir.path() + "/file/sub");  // a file in the way: silently nothing
  EXPECT_FALSE(platform::DirectoryExists(dir.path() + "/file/sub"));
  EXPECT_TRUE(platform::DirectoryExists(deep));
}

}  // namespace
}  // namespace orvane
