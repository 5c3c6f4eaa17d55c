#include "link/RecordLimits.h"

#include <algorithm>

namespace orvane {

namespace {

// The element whose pair corrects each corrected element.
struct Corrected {
  Element element;
  Element pair;
};

constexpr Corrected kCorrections[] = {
    {Element::Rain, Element::Rain},    {Element::Temp, Element::Temp},   {Element::Humi, Element::Humi},
    {Element::Atmo, Element::Atmo},    {Element::Sun, Element::Sun},     {Element::Wind, Element::Wind},
    {Element::MaxWind, Element::Wind}, {Element::GTemp, Element::GTemp},
};

struct Range {
  double low;
  double high;
};

struct LimitRow {
  Element element;
  Range normal;
  Range wide;
};

// Solar radiation is handled apart: its upper limit depends on the interval.
// The dew point is computed from the limited values and has no limits.
constexpr LimitRow kLimits[] = {
    {Element::Rain, {0, 120}, {0, 200}},       {Element::Temp, {-50, 60}, {-100, 100}},
    {Element::Humi, {0, 100}, {0, 200}},       {Element::Atmo, {600, 1100}, {300, 1200}},
    {Element::Wind, {0, 60}, {0, 100}},        {Element::MaxWind, {0, 60}, {0, 100}},
    {Element::WDir, {0, 359.9}, {0, 359.9}},   {Element::MaxWindDir, {0, 359.9}, {0, 359.9}},
    {Element::GTemp, {-60, 130}, {-100, 200}},
};

double Clamp(double v, Range r) { return std::min(std::max(v, r.low), r.high); }

Range SunRange(int intervalCode, bool noLimit) {
  // 1.2 * 3 and 1.2 * 6 are evaluated in double on purpose: the limits lie
  // one step below 3.6 and 7.2, as the stations' counterpart computes them.
  const double kSunPerStep = 1.2;
  switch (intervalCode) {
    case 3: return noLimit ? Range{0, 6} : Range{0, kSunPerStep * 3};
    case 6: return noLimit ? Range{0, 12} : Range{0, kSunPerStep * 6};
    default: return noLimit ? Range{0, 2} : Range{0, kSunPerStep};
  }
}

}  // namespace

void ApplyCorrection(DecodedRecord& r, const RecordCorrection& c) {
  for (const Corrected& k : kCorrections) {
    const CorrectionPair& p = c[k.pair];
    r[k.element] = r[k.element] * p.gain + p.offset;
  }
}

void ApplyLimits(DecodedRecord& r, int intervalCode, bool noLimit) {
  for (const LimitRow& row : kLimits) r[row.element] = Clamp(r[row.element], noLimit ? row.wide : row.normal);
  r.Sun = Clamp(r.Sun, SunRange(intervalCode, noLimit));
}

void CompleteGustTime(DecodedRecord& r) {
  if (r.MaxWind != 0 && r.MaxWindTime == 0) r.MaxWindTime = 2;
}

}  // namespace orvane
