/*
 * Computes the times of sunrise and sunset. SunDayCount turns the date into a day count. For each
 * event, SolveEvent takes the sun's longitude and distance from trigonometric series, derives its
 * right ascension and declination, and iterates the day fraction until the local sidereal time
 * gives the hour angle at the rising or setting altitude. CalcSunriseSunset runs both events and
 * also copies the results into four globals, which every call overwrites.
 */
#include "viewdata/SunTime.h"

#include <cmath>
#include <cstdint>

namespace orvane {

float SunriseHour = 0;
float SunriseMinute = 0;
float SunsetHour = 0;
float SunsetMinute = 0;

namespace {

// The routine's own value of pi, used in both directions of conversion.
constexpr double kPi = 3.14159265358979;

double DegToRad(double x) { return x * kPi / 180.0; }
double RadToDeg(double x) { return x * 180.0 / kPi; }
double SinDeg(double x) { return std::sin(DegToRad(x)); }
double CosDeg(double x) { return std::cos(DegToRad(x)); }
// Arcsine from the identity asin x = atan(x / √(1 − x²)), giving -90..90 degrees in radians.
double ArcSin(double x) { return std::atan(x / std::sqrt(1.0 - x * x)); }
// 2·atan(1) is π/2, so this gives the arccosine in the range 0..π.
double ArcCos(double x) { return std::atan(-x / std::sqrt(1.0 - x * x)) + 2.0 * std::atan(1.0); }
// Floor, not truncation: Int(-1.5) is -2, which keeps the angle reductions below in 0..360 for
// negative input.
double Int(double x) { return std::floor(x); }
double Sgn(double x) { return x > 0 ? 1.0 : (x < 0 ? -1.0 : 0.0); }

struct Term {
  double a, b, c;
};
// Each entry adds a·sin(b + c·t) degrees to the sun's longitude in SunLongitude.
constexpr Term kLongitudeTerms[] = {
    {0.0200, 355.05, 719.981}, {0.0048, 234.95, 19.341}, {0.0020, 247.1, 329.64}, {0.0018, 297.8, 4452.67},
    {0.0018, 251.3, 0.20},     {0.0015, 343.2, 450.37},  {0.0013, 81.4, 225.18},  {0.0008, 132.5, 659.29},
    {0.0007, 153.3, 90.38},    {0.0007, 206.8, 30.35},   {0.0006, 29.8, 337.18},  {0.0005, 207.4, 1.5},
    {0.0005, 291.2, 22.81},    {0.0004, 234.9, 315.56},  {0.0004, 157.3, 299.3},  {0.0004, 21.1, 720.02},
    {0.0003, 352.5, 1079.97},  {0.0003, 329.7, 44.43},
};

// Apparent ecliptic longitude of the sun (degrees, 0..360).
double SunLongitude(double t) {
  double ls = (1.9146 - 0.00005 * t) * SinDeg(357.538 + 359.991 * t) + (280.4603 + 360.00769 * t);
  for (const Term& term : kLongitudeTerms) ls += term.a * SinDeg(term.b + term.c * t);
  // Reduces to [0, 360). For example, 725 gives 5, and -10 gives -10 + 360 = 350.
  return ls - 360.0 * Int(ls / 360.0);
}

// Distance of the sun in astronomical units.
double SunDistance(double t) {
  const double q = (0.007256 - 0.0000002 * t) * SinDeg(267.54 + 359.991 * t) + 0.000091 * SinDeg(265.1 + 719.98 * t) +
                   0.000030 * SinDeg(90) + 0.000013 * SinDeg(27.8 + 4452.67 * t) + 0.000007 * SinDeg(254 + 450.4 * t) +
                   0.000007 * SinDeg(156 + 329.6 * t);
  // The series gives the base-10 logarithm of the distance.
  return std::pow(10.0, q);
}

// Half to the even neighbour.
double RoundHalfEven(double x) {
  // For example, 2.5 gives 2, 3.5 gives 4, and 2.6 gives 3.
  const double f = std::floor(x);
  const double diff = x - f;
  if (diff > 0.5) return f + 1;
  if (diff < 0.5) return f;
  return std::fmod(f, 2.0) == 0.0 ? f : f + 1;
}

// One event: sunrise (rising = true) or sunset, as a time of day.
SunEventTime SolveEvent(double k, bool rising, double latitude, double longitude) {
  // The starting guess as a fraction of the day: 6:00 for rising, 18:00 for setting.
  const double d0 = rising ? 6.0 / 24.0 : 18.0 / 24.0;
  // The sun's position is that of the start time; only the sidereal time
  // follows the iteration.
  const double t = (d0 + k + 67.0 / 86400.0) / 365.25;
  const double ls = SunLongitude(t);
  const double r = SunDistance(t);
  const double eps = 23.439291 - 0.000130042 * t;

  const double y = std::tan(DegToRad(ls)) * CosDeg(eps);
  double alpha = RadToDeg(std::atan(y));
  // atan loses the quadrant. For example, ls = 120 gives a negative y, so 180 is added and alpha
  // lands near 122, in the same half as ls.
  if ((y < 0 && ls < 180) || (y > 0 && ls > 180)) alpha += 180.0;
  const double delta = RadToDeg(ArcSin(SinDeg(ls) * SinDeg(eps)));

  // Altitude of the upper edge at rising and setting (semi-diameter,
  // refraction and parallax) and the hour angle of that altitude.
  const double altitude = -0.266994 / r - 0.585556 + 0.0024428 / r;
  // c is the cosine of the hour angle at which the sun stands at that altitude.
  const double c = (SinDeg(altitude) - SinDeg(latitude) * SinDeg(delta)) / (CosDeg(latitude) * CosDeg(delta));
  // Polar day or night: the sun never crosses that altitude.
  if (!(std::fabs(c) < 1.0)) return SunEventTime{0, 0, false};
  double tk = RadToDeg(ArcCos(c));
  // Rising comes before the meridian, so its hour angle is negative.
  if (rising) tk = -tk;

  double d = d0;
  double step = 0.0;
  int passes = 0;
  while (true) {
    d += step;
    // Local sidereal time in degrees at day fraction d, with east longitude added.
    double theta = 0.00000003879 * t * t + (360.007700536 * t + 325.4606) + 360.0 * d + longitude;
    theta -= 360.0 * Int(theta / 360.0);
    const double diff = tk - (theta - alpha);
    const double turns = std::fabs(diff) / 360.0;
    // A full day adds 360 to theta through 360·d, so the fraction of a turn still missing is the
    // step in days.
    step = (turns - Int(turns)) * Sgn(diff);
    // Folds the step into -0.5..0.5 so the iteration moves to the nearest crossing. For example,
    // 0.8 becomes 0.8 − 1 = -0.2.
    if (std::fabs(step) > 1.0 - std::fabs(step)) step -= Sgn(step);
    ++passes;
    // 0.00005 day is about 4.3 seconds. The loop gives up after 11 passes.
    if (std::fabs(step) < 0.00005 || passes > 10) break;
  }
  // A search that does not settle returns 0:00 with occurs still true.
  if (passes > 10) return SunEventTime{};

  const double hours = 24.0 * d;
  int hour = static_cast<int>(Int(hours));
  // For example, d = 0.2493 gives 5.9832 h, which is hour 5 and minute round(58.99) = 59.
  int minute = static_cast<int>(RoundHalfEven(60.0 * (hours - Int(hours))));
  // A minute that rounds to 60 carries into the hour. For example, 5.9999 h becomes 6:00.
  if (minute >= 60) {
    hour += 1;
    minute -= 60;
  }
  return SunEventTime{hour, minute};
}

}  // namespace

double SunDayCount(int year, int month, int day) {
  int32_t y;
  int32_t m;
  // January and February count as months 13 and 14 of the previous year, so the leap day falls at
  // the end of a counted year.
  if (month <= 2) {
    y = year - 2001;
    m = month + 12;
  } else {
    y = year - 2000;
    m = month;
  }
  const int32_t whole = 365 * y + 30 * m + day;
  // Int(3(m+1)/5) adds the extra days of the 31-day months, and Int(y/4) adds the leap days. For
  // 2000-03-01: 2 + 91 − 33.875 + 0 = 59.125. For 2000-01-01: 8 + 26 − 33.875 − 1 = -0.875.
  return Int(3.0 * (m + 1) / 5.0) + whole - 33.875 + Int(y / 4.0);
}

SunriseSunset CalcSunriseSunset(int year, int month, int day, double latitude, double longitude) {
  const double k = SunDayCount(year, month, day);
  SunriseSunset result;
  result.sunrise = SolveEvent(k, true, latitude, longitude);
  result.sunset = SolveEvent(k, false, latitude, longitude);
  SunriseHour = static_cast<float>(result.sunrise.hour);
  SunriseMinute = static_cast<float>(result.sunrise.minute);
  SunsetHour = static_cast<float>(result.sunset.hour);
  SunsetMinute = static_cast<float>(result.sunset.minute);
  return result;
}

}  // namespace orvane
