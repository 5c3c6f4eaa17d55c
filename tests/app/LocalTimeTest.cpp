// The time module: link time and the bias, calendar, the end-of-interval
// rule and the date and time texts of the data and settings files.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>

#include "ProgramState.h"
#include "TestSupport.h"
#include "app/LocalTime.h"

namespace orvane {
namespace {

using test::LocalDate;

// The program state kept for the scope, with the time-zone bias set.
class BiasScope {
 public:
  // state_ is constructed before this body runs, so the bias written here falls inside the kept
  // state.
  explicit BiasScope(int16_t bias) { TimeZoneBias = bias; }

 private:
  test::ScopedProgramState state_;
};

TEST(LocalTime, MidnightBelongsToTheDayItEnds) {
  struct Case {
    double date;
    DateTimeParts parts;
  } cases[] = {
      {LocalDate(2006, 7, 21, 0, 0, 0), {2006, 7, 20, 24, 0, 0}},
      {LocalDate(2006, 7, 21, 0, 0, 30), {2006, 7, 20, 24, 0, 30}},
      {LocalDate(2006, 7, 21, 0, 10, 0), {2006, 7, 21, 0, 10, 0}},
      {LocalDate(2006, 8, 1, 0, 0, 0), {2006, 7, 31, 24, 0, 0}},
      {LocalDate(2007, 1, 1, 0, 0, 0), {2006, 12, 31, 24, 0, 0}},
      {LocalDate(2006, 7, 20, 23, 50, 0), {2006, 7, 20, 23, 50, 0}},
  };
  // Exact midnight, and the first 30 seconds after it, count as hour 24 of the day before,
  // including at month and year ends: 2006-08-01 00:00 becomes 7/31 24:00. By 00:10 the new day
  // has begun.
  for (const auto& c : cases) EXPECT_EQ(DateToParts(c.date), c.parts) << c.date;
}

TEST(LocalTime, RecordDayIsTheDayARecordEnds) {
  const struct {
    double date;
    double day;
  } cases[] = {
      {LocalDate(2006, 7, 21, 0, 0, 0), LocalDate(2006, 7, 20)},
      {LocalDate(2006, 7, 21, 0, 0, 30), LocalDate(2006, 7, 20)},
      {LocalDate(2006, 7, 21, 0, 10, 0), LocalDate(2006, 7, 21)},
      {LocalDate(2007, 1, 1, 0, 0, 0), LocalDate(2006, 12, 31)},
      {LocalDate(2006, 7, 20, 23, 59, 59), LocalDate(2006, 7, 20)},
  };
  // RecordDay applies the same rule and returns the start of the day the record ends, so
  // 2007-01-01 00:00 belongs to 2006-12-31.
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(RecordDay(c.date), c.day) << c.date;
}

TEST(LocalTime, GregorianMonthLengths) {
  // Century years are leap only when divisible by 400, so 2000 is leap and 2100 is not.
  EXPECT_EQ(GregorianMonthDays(2000, 2), 29);
  EXPECT_EQ(GregorianMonthDays(2100, 2), 28);
  EXPECT_EQ(GregorianMonthDays(2008, 2), 29);
  EXPECT_EQ(GregorianMonthDays(2006, 2), 28);
  EXPECT_EQ(GregorianMonthDays(2006, 4), 30);
  EXPECT_EQ(GregorianMonthDays(2006, 12), 31);
  // Months outside 1 to 12 give zero days instead of an error.
  EXPECT_EQ(GregorianMonthDays(2006, 0), 0);
  EXPECT_EQ(GregorianMonthDays(2006, 13), 0);
}

TEST(LocalTime, DateTextValidation) {
  struct Case {
    const char* text;
    bool valid;
  } cases[] = {{"06/07/20", true},
               {"6/7/20", true},
               {"08/02/29", true},
               {"00/02/29", true},
               {"06/02/29", false},
               {"06/13/01", false},
               {"06/04/31", false},
               {"6/7/20/1", false},
               {"06//20", false},
               {"06/07", false},
               {"06/0a/20", false},
               {"06/07/00", false},
               {"2100/02/29", false},
               {"2000/02/29", true},
               // Digit runs of any length are judged exactly, never overflowed.
               {"1000000000000/02/29", true},
               {"999999999999/02/29", false},
               {"06/99999999999/01", false},
               {"06/01/99999999999", false},
               {"06/001/0031", true},
               {"", false},
               {"X", false},
               {"\"06/05/01\"", false},
               {"-999", false}};
  // Leap years are judged on the whole digit run: 1000000000000 is divisible by 400, so February
  // 29 is valid, while 999999999999 is odd, so it is not. Leading zeros in the month or day are
  // accepted.
  for (const auto& c : cases) EXPECT_EQ(IsValidDateText(c.text), c.valid) << c.text;
}

TEST(LocalTime, TextToDateCompletesTheCenturyAndReadsTwentyFour) {
  struct Case {
    const char* text;
    double date;
  } cases[] = {
      {"06/07/20 10:20", LocalDate(2006, 7, 20, 10, 20)}, {"69/01/01 00:10", LocalDate(2069, 1, 1, 0, 10)},
      {"70/01/01 00:10", LocalDate(1970, 1, 1, 0, 10)},   {"99/12/31 12:00", LocalDate(1999, 12, 31, 12, 0)},
      {"00/02/29 12:00", LocalDate(2000, 2, 29, 12, 0)},  {"06/07/20 24:00", LocalDate(2006, 7, 21, 0, 0)},
      {"06/07/31 24:00", LocalDate(2006, 8, 1, 0, 0)},    {"10:13:40", LocalDate(1899, 12, 30, 10, 13, 40)},
      {"10:24:00", LocalDate(1899, 12, 30, 10, 24, 0)},
  };
  for (const auto& c : cases) {
    // Two-digit years from 00 to 69 fall in the 2000s and 70 to 99 in the 1900s. 24:00 rolls into
    // the next day, and a time with no date lands on 1899-12-30.
    auto d = TextToDate(c.text);
    ASSERT_TRUE(d.has_value()) << c.text;
    EXPECT_NEAR(*d, c.date, 1e-9) << c.text;
  }
  EXPECT_FALSE(TextToDate("X").has_value());
  EXPECT_FALSE(TextToDate("06/13/20 10:00").has_value());
}

TEST(LinkTime, JapanBiasConvertsBothWays) {
  // A bias of -540 minutes is nine hours ahead of UTC, so 09:00 local on 1970-01-01 is link time
  // 0.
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
    // Both ends of the int32 range, and the second just before 0, convert exactly in both
    // directions.
    EXPECT_EQ(DateToUnixTime(c.date), c.link) << c.link;
    EXPECT_NEAR(UnixTimeToDate(c.link), c.date, 1e-9) << c.link;
  }
}

TEST(LinkTime, RoundTripKeepsEveryCountAcrossTheRange) {
  BiasScope bias(-540);
  const int32_t lo = std::numeric_limits<int32_t>::min();
  const int32_t hi = std::numeric_limits<int32_t>::max();
  // The step is 10,158,713 seconds, about 423 samples across the range. Counting in int64 lets t
  // pass hi and end the loop without overflowing.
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
  // One second past the largest count, or a far later date, is pinned to INT32_MAX, and a second
  // before the smallest is pinned to INT32_MIN.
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
    // With a bias of -540, local noon comes 32400 seconds before UTC noon, which is -540 × 60.
    EXPECT_EQ(DateToUnixTime(noon) - utcNoon, b * 60);
    // Going the other way, UTC noon reads 540 / 1440 = 0.375 day, that is nine hours, after local
    // noon.
    EXPECT_NEAR(UnixTimeToDate(utcNoon) - noon, -b / 1440.0, 1e-9);
  }
}

TEST(LinkTime, BiasIsTakenFromTheClockAtStartUp) {
  BiasScope keep(0);
  // keep restores the global bias afterwards; ReadTimeZoneBias takes -600 from the fake clock.
  test::ScopedFakeClock clock(0, -600);
  ReadTimeZoneBias();
  EXPECT_EQ(TimeZoneBias, -600);
}

TEST(LocalTime, SettingsDateTimeText) {
  const double when = test::LocalDate(2026, 3, 9, 7, 5, 3);
  EXPECT_EQ(FormatLocalDateTime(when), "2026/03/09 07:05:03");
  // Fractions of a second round to the nearest second: 0.4 s stays in the same second, while 0.6 s
  // carries over into the next day.
  EXPECT_EQ(FormatLocalDateTime(test::LocalDate(2026, 3, 9, 23, 59, 59) + 0.4 / 86400), "2026/03/09 23:59:59");
  EXPECT_EQ(FormatLocalDateTime(test::LocalDate(2026, 3, 9, 23, 59, 59) + 0.6 / 86400), "2026/03/10 00:00:00");

  const struct {
    const char* text;
    std::optional<double> date;
  } cases[] = {
      {"2026/03/09 07:05:03", when},
      {"2026/3/9 7:05:03", when},
      {"2026/03/09", test::LocalDate(2026, 3, 9)},
      {"2024/02/29 12:00", test::LocalDate(2024, 2, 29, 12)},
      {"0:00:00", 0.0},
      {"12:00:00", 0.5},
      {"2026/02/29 00:00:00", std::nullopt},
      {"2026/13/01", std::nullopt},
      {"2026/03/09 24:00:00", std::nullopt},
      {"2026/03/09 07:05:03x", std::nullopt},
      {"yesterday", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& c : cases) {
    // The settings texts accept unpadded fields and time-only values, where 12:00:00 is 0.5 day.
    // Unlike TextToDate, they refuse 24:00 and any trailing characters.
    const auto got = ParseLocalDateTime(c.text);
    ASSERT_EQ(got.has_value(), c.date.has_value()) << c.text;
    if (got) {
      EXPECT_NEAR(*got, *c.date, 1e-9) << c.text;
    }
  }
}

}  // namespace
}  // namespace orvane
