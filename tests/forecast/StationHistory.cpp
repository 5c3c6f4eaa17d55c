/*
 * Writes a repeatable station history for the forecast tests. For each planned year it writes the
 * listed month files of hourly values and a year file of daily values. Every value comes from its
 * date, hour and column through a fixed hash, not a random source. Records after the plan's end
 * point, and the wind column when plan.wind is false, come back as std::nullopt.
 */
#include "StationHistory.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

#include "DataFileWriter.h"

namespace orvane::test {

namespace {

constexpr double kPi = 3.14159265358979;

// A fixed value in -0.5..0.5 for each combination of the arguments.
double Noise(int a, int b, int c, int d, int e) {
  auto u = [](int v) { return static_cast<uint32_t>(v); };
  // Each argument is scaled by its own multiplier before the XOR, and the shifts and multiply
  // after it spread the bits before the low digits are taken.
  uint32_t x = u(a) * 73856093u ^ u(b) * 19349663u ^ u(c) * 83492791u ^ u(d) * 2654435761u ^ u(e) * 40503u;
  x ^= x >> 13;
  x *= 0x5bd1e995u;
  x ^= x >> 15;
  // x % 10000 is 0..9999, so the result runs from -0.5 to 0.4999.
  return static_cast<double>(x % 10000) / 10000.0 - 0.5;
}

double Round1(double v) { return std::round(v * 10) / 10; }
double Round2(double v) { return std::round(v * 100) / 100; }

// Seasonal mean temperature: about 4 ℃ in January, 27 ℃ in August.
double Seasonal(int month, int day) {
  const double doy = (month - 1) * 30.4 + day;
  // The minimum is 15.5 - 11.5 = 4 at doy 20 and the maximum is 27 at doy 202.5, about 20 July
  // with 30.4-day months.
  return 15.5 - 11.5 * std::cos(2 * kPi * (doy - 20) / 365);
}

// Day-to-day departure of the weather, shared by all hours of a day.
double Anomaly(int y, int m, int d) { return 4.0 * Noise(y, m, d, 0, 1); }
// Noise + 0.5 lies in 0..1, so the factor spans 0.45..1.0.
double Cloud(int y, int m, int d) { return 0.45 + 0.55 * (Noise(y, m, d, 0, 2) + 0.5); }

bool After(const HistoryPlan& p, int y, int m, int d, int h) {
  // Only the end month of the end year has records after the end; WriteStationHistory skips the
  // later months itself.
  if (y != p.endYear || m != p.endMonth) return false;
  return d > p.endDay || (d == p.endDay && h > p.endHour);
}

}  // namespace

double HistoryHourValue(int y, int m, int d, int h, int column) {
  const double wave = std::cos(2 * kPi * (h - 14) / 24.0);
  switch (column) {
    case 2: return Round1(Seasonal(m, d) + Anomaly(y, m, d) + 4.5 * wave + 1.2 * Noise(y, m, d, h, 2));
    case 3: return Round1(std::clamp(74 - 18 * wave - 6 * Anomaly(y, m, d) + 8 * Noise(y, m, d, h, 3), 25.0, 100.0));
    case 6: return Round1(std::max(0.0, 2.6 + 1.6 * std::cos(2 * kPi * (h - 15) / 24.0) + 2.0 * Noise(y, m, d, h, 6)));
    case 9: {
      if (h <= 5 || h >= 19) return 0.0;
      const double peak = 1.2 + 1.6 * std::sin(kPi * (Seasonal(m, d) - 4) / 46);
      // sin(π(h - 5)/14) is 0 at hours 5 and 19 and 1 at hour 12, and the peak runs from 1.2 at a
      // seasonal 4 ℃ to 2.8 at 27 ℃.
      return Round2(std::max(0.0, peak * std::sin(kPi * (h - 5) / 14) * Cloud(y, m, d) + 0.1 * Noise(y, m, d, h, 9)));
    }
    default: return 0.0;
  }
}

void WriteStationHistory(const std::string& folder, const HistoryPlan& plan) {
  for (int y = plan.firstYear; y <= plan.lastYear; ++y) {
    for (int m : plan.months) {
      if (y > plan.endYear || (y == plan.endYear && m > plan.endMonth)) continue;
      WriteMonthFile(folder, y, m, plan.group, plan.station, [&, y, m](int d, int h, int c) -> std::optional<double> {
        if (After(plan, y, m, d, h)) return std::nullopt;
        if (c == 6 && !plan.wind) return std::nullopt;
        // Column 1 is 0, the four value columns follow HistoryHourValue, and every other column is
        // 1000.
        if (c == 1) return 0.0;
        if (c == 2 || c == 3 || c == 6 || c == 9) return HistoryHourValue(y, m, d, h, c);
        return 1000.0;
      });
    }
    if (!plan.yearFiles || y > plan.endYear) continue;
    WriteYearFile(folder, y, plan.group, plan.station, [&, y](int m, int d, int c) -> std::optional<double> {
      // Hour 25 is past any end hour below 25, so the end day itself stays empty along with the
      // later days.
      if (After(plan, y, m, d, 25) || (y == plan.endYear && m > plan.endMonth)) return std::nullopt;
      const double mean = Seasonal(m, d) + Anomaly(y, m, d);
      // The daily maximum and minimum sit 4.5 above and below the day's mean, and column 2 is the
      // mean itself.
      if (c == 3) return Round1(mean + 4.5 + 0.8 * Noise(y, m, d, 0, 3));
      if (c == 4) return Round1(mean - 4.5 + 0.8 * Noise(y, m, d, 0, 4));
      if (c == 2) return Round1(mean);
      return 0.0;
    });
  }
}

}  // namespace orvane::test
