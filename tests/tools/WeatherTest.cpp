// The weather behind the records: repeatable, plausible, and its long
// records made of its 10-minute ones.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

#include "CaseNames.h"
#include "sim/Weather.h"

namespace orvane::sim {
namespace {

constexpr std::int64_t kDay = 86400;
constexpr std::int64_t kJan1 = 1767225600;  // 2026-01-01 00:00 UTC

TEST(SimWeather, SameInputsGiveTheSameRecordAndOtherSeedsOrStationsDiffer) {
  const std::int64_t t = kJan1 + 180 * kDay + 3 * 3600;
  const WeatherRecord a = StationWeather(7, 1, 3, t);
  const auto bytes = EncodeRecord(a);
  EXPECT_EQ(bytes, EncodeRecord(StationWeather(7, 1, 3, t)));
  // Changing any one of the first three arguments changes the encoded record.
  EXPECT_NE(bytes, EncodeRecord(StationWeather(8, 1, 3, t)));
  EXPECT_NE(bytes, EncodeRecord(StationWeather(7, 1, 4, t)));
  EXPECT_NE(bytes, EncodeRecord(StationWeather(7, 2, 3, t)));
  // The record carries the exact time it was asked for.
  EXPECT_EQ(t, a.time);
}

TEST(SimWeather, StaysWithinWhatASensorCanReportForAWholeYear) {
  int rainySlots = 0;
  // One record per 600-second slot, 144 a day, 52560 in the year.
  for (std::int64_t t = kJan1; t < kJan1 + 365 * kDay; t += 600) {
    const WeatherRecord r = StationWeather(3, 2, 5, t);
    ASSERT_GE(r.temp, -200);
    ASSERT_LE(r.temp, 420);
    ASSERT_GE(r.humi, 150);
    ASSERT_LE(r.humi, 1000);
    ASSERT_GE(r.atmo, 9500);
    ASSERT_LE(r.atmo, 10400);
    ASSERT_GE(r.sun, 0);
    ASSERT_LE(r.sun, 120);  // 1.2 MJ/m2 in ten minutes is beyond any sky
    // The low bit of rain is masked off before the range check. The long-record test shows that
    // this bit comes from the last ten-minute part and is not summed.
    ASSERT_LE(r.rain & 0xFFFE, 14);
    ASSERT_GE(r.windDir, 0);
    ASSERT_LE(r.windDir, 3599);
    ASSERT_GE(r.gust, r.wind);
    ASSERT_GE(r.wind, 0);
    ASSERT_LE(r.gust, 600);
    // The gust time is bounded only when there is a gust.
    if (r.gust > 0) {
      ASSERT_GE(r.gustTime, 1);
      ASSERT_LE(r.gustTime, 599);
    }
    if ((r.rain & 0xFFFE) > 0) ++rainySlots;
  }
  // Rain falls in spells: neither never nor most of the time.
  EXPECT_GT(rainySlots, 365 * 144 / 50);
  // With integer division the bounds are 1051 and 13140 rainy slots out of 52560.
  EXPECT_LT(rainySlots, 365 * 144 / 4);
}

TEST(SimWeather, FollowsTheDayAndTheSeasons) {
  double afternoon = 0, dawn = 0, august = 0, february = 0;
  int nightSun = 0, noonSun = 0;
  for (int d = 0; d < 30; ++d) {
    const std::int64_t day = kJan1 + (200 + d) * kDay;             // local days start at 15:00 UTC the day before
    afternoon += StationWeather(1, 1, 1, day + 5 * 3600).TempC();  // 14:00 JST
    dawn += StationWeather(1, 1, 1, day - 4 * 3600).TempC();       // 05:00 JST
    nightSun += StationWeather(1, 1, 1, day + 14 * 3600).sun;      // 23:00 JST
    noonSun += StationWeather(1, 1, 1, day + 3 * 3600).sun;        // 12:00 JST
    // Days 215 to 244 after January 1 are compared with days 32 to 61.
    august += StationWeather(1, 1, 1, kJan1 + (215 + d) * kDay).TempC();
    february += StationWeather(1, 1, 1, kJan1 + (32 + d) * kDay).TempC();
  }
  // The sums cover 30 days, so these bounds require an average of 3 degrees more in the afternoon
  // than at dawn, 10 more in August than in February, and noon sun above 10.
  EXPECT_GT(afternoon, dawn + 30 * 3.0);
  EXPECT_EQ(0, nightSun);
  EXPECT_GT(noonSun, 30 * 10);
  EXPECT_GT(august, february + 30 * 10.0);
}

struct LongRecordCase {
  int dtype;
  int parts;
};

class SimWeatherLong : public ::testing::TestWithParam<LongRecordCase> {};

TEST_P(SimWeatherLong, IsBuiltFromItsTenMinuteRecords) {
  const int parts = GetParam().parts;
  // The long record is checked hourly over a week, each time against its parts ending at the same
  // time.
  for (std::int64_t t = kJan1 + 40 * kDay; t < kJan1 + 47 * kDay; t += 3600) {
    const WeatherRecord whole = StationWeather(5, 3, 2, t, GetParam().dtype);
    const WeatherRecord end = StationWeather(5, 3, 2, t);
    int rain = 0, sun = 0, wind = 0, gust = 0;
    for (int j = 0; j < parts; ++j) {
      // j = 0 gives the earliest part, at t − 600 × (parts − 1), and j = parts − 1 gives t itself.
      // For 6 parts that is t − 3000 to t.
      const WeatherRecord part = StationWeather(5, 3, 2, t - 600 * (parts - 1 - j));
      rain += part.rain & 0xFFFE;
      sun += part.sun;
      wind += part.wind;
      gust = std::max<int>(gust, part.gust);
    }
    ASSERT_EQ(rain, whole.rain & 0xFFFE);
    ASSERT_EQ(end.rain & 1, whole.rain & 1);
    ASSERT_EQ(sun, whole.sun);
    // Wind is the mean rounded half up: six parts summing to 45 give (45 + 3) / 6 = 8.
    ASSERT_EQ((wind + parts / 2) / parts, whole.wind);
    ASSERT_EQ(gust, whole.gust);
    ASSERT_LT(whole.gustTime, parts * 600);
    // Temperature, humidity, pressure and ground temperature come from the last part alone.
    ASSERT_EQ(end.temp, whole.temp);
    ASSERT_EQ(end.humi, whole.humi);
    ASSERT_EQ(end.atmo, whole.atmo);
    ASSERT_EQ(end.groundTemp, whole.groundTemp);
  }
}

// The test names come from dtype, and each dtype's part count equals it: 3 parts for 3, 6 parts
// for 6.
INSTANTIATE_TEST_SUITE_P(Intervals, SimWeatherLong, ::testing::Values(LongRecordCase{3, 3}, LongRecordCase{6, 6}),
                         [](const ::testing::TestParamInfo<LongRecordCase>& info) {
                           return "DType" + std::to_string(info.param.dtype);
                         });

TEST(SimWeather, EncodesEveryFieldLittleEndianAtItsOffset) {
  WeatherRecord r;
  r.time = 0x11223344;
  r.temp = -5;
  r.humi = 0x0102;
  r.atmo = 0x0304;
  r.sun = 0x0506;
  r.rain = 0x0708;
  r.windDir = 0x090A;
  r.wind = 0x0B0C;
  r.gustTime = 0x0D0E;
  r.gustDir = 0x0F00;
  r.gust = 0x1112;
  r.groundTemp = 0x1314;
  // Each field lands little-endian at its offset: the time as 44 33 22 11, and -5 as the
  // two's-complement bytes FB FF. The last six of the 32 bytes stay zero.
  const std::array<std::uint8_t, 32> expected = {0x44, 0x33, 0x22, 0x11, 0xFB, 0xFF, 0x02, 0x01, 0x04, 0x03, 0x06,
                                                 0x05, 0x08, 0x07, 0x0A, 0x09, 0x0C, 0x0B, 0x0E, 0x0D, 0x00, 0x0F,
                                                 0x12, 0x11, 0x14, 0x13, 0,    0,    0,    0,    0,    0};
  EXPECT_EQ(expected, EncodeRecord(r));
}

}  // namespace
}  // namespace orvane::sim
