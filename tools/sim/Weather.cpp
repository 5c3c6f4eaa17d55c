/*
 * Generates weather records that depend only on the seed, group, station and time, built from
 * hashed uniform numbers with no stored state, so the same inputs always give the same record.
 * TenMinutes models one ten-minute period from a seasonal and daily cycle plus smooth noise, with
 * rain spells shared by a group. StationWeather combines 1, 3 or 6 such periods into one record.
 * EncodeRecord lays a record out as 32 little-endian bytes.
 */
#include "sim/Weather.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace orvane::sim {
namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;
// Length of one record period in seconds.
constexpr std::int64_t kSlot = 600;
constexpr std::int64_t kLocalOffset = 9 * 3600;  // stations keep Japan's sun
constexpr double kLatitude = 35.0 * std::numbers::pi / 180.0;

// Scrambles all 64 bits through xor-shifts and multiplies; Unit passes each of its inputs through
// it in turn.
std::uint64_t Mix(std::uint64_t x) {
  x += 0x9E3779B97F4A7C15ULL;
  x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
  x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
  return x ^ (x >> 31);
}

// Uniform in [0, 1) from a seed, a source (group or station), a channel and an index.
double Unit(std::uint64_t seed, std::uint64_t source, std::uint64_t channel, std::int64_t index) {
  std::uint64_t h = Mix(seed);
  h = Mix(h ^ (source * 0x100000001B3ULL));
  // The channel is shifted into the high bits before mixing.
  h = Mix(h ^ (channel << 40));
  h = Mix(h ^ static_cast<std::uint64_t>(index));
  // The top 53 bits scaled by 2^-53 fill a double's precision, so the result never reaches 1.
  return static_cast<double>(h >> 11) * (1.0 / 9007199254740992.0);
}

// Smooth noise in [-1, 1]: random knots every `period` seconds, linear between.
double Smooth(std::uint64_t seed, std::uint64_t source, std::uint64_t channel, std::int64_t t, std::int64_t period) {
  // Floor division for negative times: t = -1 with period 600 gives knot -1 and f = 599/600.
  const std::int64_t k = (t >= 0 ? t : t - period + 1) / period;
  const double f = static_cast<double>(t - k * period) / static_cast<double>(period);
  const double a = Unit(seed, source, channel, k) * 2.0 - 1.0;
  const double b = Unit(seed, source, channel, k + 1) * 2.0 - 1.0;
  // At a multiple of the period f is 0, so the curve passes exactly through each knot's value.
  return a + (b - a) * f;
}

// Rounds to the nearest tenth: 21.7 becomes 217.
std::int16_t Tenths(double v) { return static_cast<std::int16_t>(std::lround(v * 10.0)); }

double Wrap360(double deg) {
  double d = std::fmod(deg, 360.0);
  if (d < 0) d += 360.0;
  // Anything that would round to 3600 tenths is folded to 0, so encoded directions stay in
  // 0..3599.
  return d >= 359.95 ? 0.0 : d;
}

struct Place {
  std::uint64_t seed;
  std::uint64_t groupKey;    // weather shared by the stations of a group
  std::uint64_t stationKey;  // what differs from station to station
};

bool Raining(const Place& p, std::int64_t t) {
  // The minus one puts t = 10800 in spell 0 and t = 10801 in spell 1.
  const std::int64_t block = (t - 1) / 10800;  // three-hour spells
  // Keyed by group, so all stations of a group rain in the same spells, about 18% of them.
  return Unit(p.seed, p.groupKey, 2, block) < 0.18;
}

WeatherRecord TenMinutes(const Place& p, std::int64_t t) {
  const std::int64_t local = t + kLocalOffset;
  // The double modulo keeps dayFrac in [0, 1) for negative times too.
  const double dayFrac = static_cast<double>(((local % 86400) + 86400) % 86400) / 86400.0;
  const double days = std::floor(static_cast<double>(local) / 86400.0);
  const double doy = std::fmod(days, 365.2425);
  const double season = std::sin(kTwoPi * (doy - 110.0) / 365.25);
  const double groundSeason = std::sin(kTwoPi * (doy - 125.0) / 365.25);
  const bool wet = Raining(p, t);
  const double cloud = wet ? 0.9 : 0.4 + 0.4 * Smooth(p.seed, p.groupKey, 4, t, 6 * 3600);
  // Index 0 makes this a fixed per-station offset within ±1.5.
  const double climate = (Unit(p.seed, p.stationKey, 1, 0) - 0.5) * 3.0;

  const double dailyMean =
      15.5 + 10.5 * season + climate + 1.5 * Smooth(p.seed, p.groupKey, 8, t, 86400) - (wet ? 2.0 : 0.0);
  const double amplitude = 4.5 * (1.0 - 0.6 * cloud) + 0.8 * Smooth(p.seed, p.stationKey, 9, t, 43200);
  // The cosine peaks at 14:00 local time.
  const double temp = dailyMean + amplitude * std::cos(kTwoPi * (dayFrac - 14.0 / 24.0));

  // Humidity falls as the temperature rises above the daily mean.
  double humi = 70.0 - 3.5 * (temp - dailyMean) + (wet ? 25.0 : 0.0) + 6.0 * Smooth(p.seed, p.stationKey, 10, t, 7200);
  humi = std::clamp(humi, 15.0, 100.0);

  const double altitude = Unit(p.seed, p.stationKey, 11, 0) * 25.0;
  const double atmo = 1013.0 + 9.0 * Smooth(p.seed, p.groupKey, 5, t, 2 * 86400) - (wet ? 6.0 : 0.0) - altitude +
                      0.3 * Smooth(p.seed, p.stationKey, 12, t, 3600);

  // Sun at the middle of the period.
  const double midFrac = dayFrac - 300.0 / 86400.0;
  const double declination = 23.44 * std::numbers::pi / 180.0 * std::sin(kTwoPi * (doy - 81.0) / 365.0);
  const double sinElev = std::sin(kLatitude) * std::sin(declination) +
                         std::cos(kLatitude) * std::cos(declination) * std::cos(kTwoPi * (midFrac - 0.5));
  const double irradiance = sinElev > 0 ? std::pow(sinElev, 1.15) * (1.0 - 0.75 * cloud) : 0.0;  // kW/m2
  // 1 kW over 600 s is 600 kJ, so 0.6 MJ per kW/m2.
  const double sunMj = irradiance * 0.6;                                                         // ten minutes

  int tips = 0;
  if (wet) {
    const double u = Unit(p.seed, p.stationKey, 3, t / kSlot);
    // Squaring skews toward few tips; the count lies in 0..7.
    tips = static_cast<int>(u * u * 8.0);
  }

  double wind = 1.8 + 1.5 * Smooth(p.seed, p.stationKey, 6, t, 3 * 3600) +
                1.2 * std::max(0.0, std::sin(kTwoPi * (dayFrac - 0.3))) + (wet ? 2.5 : 0.0);
  wind = std::max(0.0, wind);
  const double dir = Wrap360(180.0 + 180.0 * Smooth(p.seed, p.groupKey, 7, t, 12 * 3600) +
                             30.0 * (Unit(p.seed, p.stationKey, 13, t / kSlot) - 0.5));

  WeatherRecord r;
  r.time = static_cast<std::int32_t>(t);
  r.temp = Tenths(temp);
  r.humi = Tenths(humi);
  r.atmo = Tenths(atmo);
  r.sun = static_cast<std::int16_t>(std::lround(sunMj * 100.0));
  // Two per tip, with the low bit set when the temperature is below 3.
  r.rain = static_cast<std::uint16_t>(tips * 2 + (temp < 3.0 ? 1 : 0));
  r.wind = Tenths(wind);
  r.windDir = Tenths(dir);
  // With wind rounding to zero the gust fields keep their defaults.
  if (r.wind > 0) {
    r.gust = static_cast<std::int16_t>(r.wind +
                                       Tenths(wind * (0.4 + 0.6 * Unit(p.seed, p.stationKey, 14, t / kSlot)) + 0.3));
    // A second within the period, from 1 to 598.
    r.gustTime = static_cast<std::int16_t>(1 + static_cast<int>(Unit(p.seed, p.stationKey, 15, t / kSlot) * 598.0));
    r.gustDir = Tenths(Wrap360(dir + 40.0 * (Unit(p.seed, p.stationKey, 16, t / kSlot) - 0.5)));
  }
  const double ground =
      16.0 + 9.0 * groundSeason + climate + 3.0 * (1.0 - 0.5 * cloud) * std::cos(kTwoPi * (dayFrac - 16.0 / 24.0));
  r.groundTemp = Tenths(ground);
  return r;
}

}  // namespace

WeatherRecord StationWeather(std::uint64_t seed, int group, int station, std::int64_t slotTime, int dtype) {
  // The group key is group × 1000 and the station key adds the station number, so the two keys
  // differ for stations 1..999.
  const Place place{seed, static_cast<std::uint64_t>(group) * 1000U,
                    static_cast<std::uint64_t>(group) * 1000U + static_cast<std::uint64_t>(station)};
  // dtype 3 combines 3 periods, dtype 6 combines 6, and any other value returns a single period.
  const int parts = dtype == 3 ? 3 : dtype == 6 ? 6 : 1;
  WeatherRecord out = TenMinutes(place, slotTime);
  if (parts == 1) return out;

  int rain = 0;
  int sun = 0;
  int wind = 0;
  double east = 0.0;
  double north = 0.0;
  int gust = -1;
  for (int j = 0; j < parts; ++j) {
    // Periods run oldest first and end at slotTime: for 3 parts and slotTime T they are T-1200,
    // T-600 and T.
    const WeatherRecord part = TenMinutes(place, slotTime - kSlot * (parts - 1 - j));
    // Tips are summed without the low bit; the combined record takes that bit from the last period
    // only.
    rain += part.rain & 0xFFFE;
    sun += part.sun;
    wind += part.wind;
    const double rad = part.windDir * 0.1 * std::numbers::pi / 180.0;
    east += part.wind * std::sin(rad);
    north += part.wind * std::cos(rad);
    // Starting at -1 makes the first period always count; the gust time is shifted to the whole
    // span, so j = 2 with gustTime 100 gives 1300.
    if (part.gust > gust) {
      gust = part.gust;
      out.gust = part.gust;
      out.gustDir = part.gustDir;
      out.gustTime = part.gust > 0 ? static_cast<std::int16_t>(j * kSlot + part.gustTime) : 0;
    }
  }
  out.rain = static_cast<std::uint16_t>(rain | (out.rain & 1));
  out.sun = static_cast<std::int16_t>(sun);
  // Mean speed rounded half up: with 3 parts, 1 is added before dividing.
  out.wind = static_cast<std::int16_t>((wind + parts / 2) / parts);
  out.windDir =
      (east == 0.0 && north == 0.0) ? out.windDir : Tenths(Wrap360(std::atan2(east, north) * 180.0 / std::numbers::pi));
  return out;
}

// Bytes 26..31 stay zero.
std::array<std::uint8_t, 32> EncodeRecord(const WeatherRecord& r) {
  std::array<std::uint8_t, 32> out{};
  auto put16 = [&out](int at, std::uint16_t v) {
    out[at] = static_cast<std::uint8_t>(v & 0xFF);
    out[at + 1] = static_cast<std::uint8_t>(v >> 8);
  };
  const auto t = static_cast<std::uint32_t>(r.time);
  // Time as four little-endian bytes, the same order put16 uses for the two-byte fields.
  for (int i = 0; i < 4; ++i) out[i] = static_cast<std::uint8_t>(t >> (8 * i));
  put16(4, static_cast<std::uint16_t>(r.temp));
  put16(6, static_cast<std::uint16_t>(r.humi));
  put16(8, static_cast<std::uint16_t>(r.atmo));
  put16(10, static_cast<std::uint16_t>(r.sun));
  put16(12, r.rain);
  put16(14, static_cast<std::uint16_t>(r.windDir));
  put16(16, static_cast<std::uint16_t>(r.wind));
  put16(18, static_cast<std::uint16_t>(r.gustTime));
  put16(20, static_cast<std::uint16_t>(r.gustDir));
  put16(22, static_cast<std::uint16_t>(r.gust));
  put16(24, static_cast<std::uint16_t>(r.groundTemp));
  return out;
}

}  // namespace orvane::sim
