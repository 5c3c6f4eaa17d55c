#include "link/RecordLimits.h"

#include <algorithm>

namespace orvane {

namespace {

struct Range {
  double low;
  double high;
};

struct LimitRow {
  double DecodedRecord::*field;
  Range normal;
  Range wide;
};

// Solar radiation is handled apart: its upper limit depends on the interval.
constexpr LimitRow kLimits[] = {
    {&DecodedRecord::Rain, {0, 120}, {0, 200}},
    {&DecodedRecord::Temp, {-50, 60}, {-100, 100}},
    {&DecodedRecord::Humi, {0, 100}, {0, 200}},
    {&DecodedRecord::Atmo, {600, 1100}, {300, 1200}},
    {&DecodedRecord::Wind, {0, 60}, {0, 100}},
    {&DecodedRecord::MaxWind, {0, 60}, {0, 100}},
    {&DecodedRecord::WDir, {0, 359.9}, {0, 359.9}},
    {&DecodedRecord::MaxWindDir, {0, 359.9}, {0, 359.9}},
    {&DecodedRecord::GTemp, {-60, 130}, {-100, 200}},
};

double Clamp(double v, Range r) { return std::min(std::max(v, r.low), r.high); }

Range SunRange(int intervalCode, bool noLimit) {
  // 1.2 * 3 and 1.2 * 6 are evaluated in double on purpose: the limits lie
  // one step below 3.6 and 7.2, as the stations' counterpart computes them.
  const double kSunPerStep = 1.2;
  switch (intervalCode) {
    case 3:
      return noLimit ? Range{0, 6} : Range{0, kSunPerStep * 3};
    case 6:
      return noLimit ? Range{0, 12} : Range{0, kSunPerStep * 6};
    default:
      return noLimit ? Range{0, 2} : Range{0, kSunPerStep};
  }
}

}  // namespace

void ApplyCorrection(DecodedRecord& r, const RecordCorrection& c) {
  using E = RecordCorrection;
  auto fix = [&](double& v, int e) { v = v * c.gain[e] + c.offset[e]; };
  fix(r.Rain, E::kRain);
  fix(r.Temp, E::kTemp);
  fix(r.Humi, E::kHumi);
  fix(r.Atmo, E::kAtmo);
  fix(r.Sun, E::kSun);
  fix(r.Wind, E::kWind);
  fix(r.MaxWind, E::kWind);
  fix(r.GTemp, E::kGTemp);
}

void ApplyLimits(DecodedRecord& r, int intervalCode, bool noLimit) {
  for (const LimitRow& row : kLimits) r.*row.field = Clamp(r.*row.field, noLimit ? row.wide : row.normal);
  r.Sun = Clamp(r.Sun, SunRange(intervalCode, noLimit));
}

void CompleteGustTime(DecodedRecord& r) {
  if (r.MaxWind != 0 && r.MaxWindTime == 0) r.MaxWindTime = 2;
}

}  // namespace orvane
