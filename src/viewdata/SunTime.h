#pragma once
// Times of sunrise and sunset of a calendar date at a station's position,
// in Japan Standard Time (UTC+9) to the minute, whatever the PC's own time
// zone. The station panel shows them.
namespace orvane {

struct SunEventTime {
  int hour = 0;    // 0..24
  int minute = 0;  // 0..59
  // False when the sun does not cross the horizon that day (polar day or
  // night); the time is then 0:00.
  bool occurs = true;
  bool operator==(const SunEventTime&) const = default;
};

struct SunriseSunset {
  SunEventTime sunrise;
  SunEventTime sunset;
};

// The results of the last CalcSunriseSunset (whole numbers). An event that
// cannot be computed (no rising or setting that day, or an iteration that
// does not settle) is 0:00.
extern float SunriseHour;
extern float SunriseMinute;
extern float SunsetHour;
extern float SunsetMinute;

// Computes both events for the date at latitude/longitude (decimal degrees,
// north and east positive), stores them in the four values above and
// returns them.
SunriseSunset CalcSunriseSunset(int year, int month, int day, double latitude, double longitude);

// Days from 2000-01-01 12:00 UT to 0:00 JST of the date.
double SunDayCount(int year, int month, int day);

}  // namespace orvane
