/*
 * Holds the engine's set-up and series registration. InitGraph fixes the geometry and empties the
 * four series counts. SetGraphOptions records the kind and bar options. The Add calls copy each
 * series, converted to the kind's display unit unless raw values were asked for. Chart() gives the
 * single shared engine on which each graph's call sequence runs.
 */
#include "charts/ChartEngine.h"

#include "app/Settings.h"
#include "charts/ChartMath.h"
#include "viewdata/Units.h"

namespace orvane {
namespace {

// Grows the table by one entry (reusing an entry left by an earlier graph)
// and returns it.
template <class Entry>
Entry& NextEntry(std::vector<Entry>& table, int16_t& count) {
  // Resizing to exactly `count` appends a default entry when the table is short and drops any
  // entries beyond it. So back() is entry count-1, which may still hold an earlier graph's fields
  // that the caller then overwrites.
  ++count;
  table.resize(static_cast<size_t>(count));
  return table.back();
}

}  // namespace

ChartEngine::ChartEngine() {
  // Reads GraphUnit for kinds inside the table and gives unit 0 for any other kind, negative ones
  // included.
  settings_.graphUnit = [](int16_t kind) -> int16_t {
    return kind >= 0 && kind < kGraphUnitCount ? GraphUnit[static_cast<size_t>(kind)] : 0;
  };
  // Wide limits stay off until SetSettings replaces the callbacks; settings without a graphUnit
  // callback make UnitOf return 0.
  settings_.noLimit = [] { return false; };
}

ChartEngine& Chart() {
  // A function-local static, built on the first call and shared by every later one.
  static ChartEngine engine;
  return engine;
}

void ChartEngine::InitGraph(platform::DrawSurface& target, int32_t left, int32_t right, int32_t top, int32_t bottom,
                            int16_t mode) {
  target_ = &target;
  marginLeft_ = left;
  marginRight_ = right;
  marginTop_ = top;
  marginBottom_ = bottom;
  // The plot is the surface minus the margins; its origin is the bottom-left corner because y
  // grows downward.
  plotWidth_ = RoundHalfEven(target.Width() - left - right);
  plotHeight_ = RoundHalfEven(target.Height() - top - bottom);
  originX_ = left;
  originY_ = top + plotHeight_;
  // A screen clears the surface and a printer page keeps what is already on it; any mode below 1
  // is stored as 0.
  if (mode < 1) {
    targetMode_ = 0;
    target.Cls();
  } else {
    targetMode_ = mode;
  }
  target.SetFillStyle(platform::FillStyle::Transparent);
  // The counts restart at 0 while the tables keep their entries, and the legend position is
  // forgotten so a title ignores the last graph's legend.
  barCountA_ = barCountB_ = lineCountA_ = lineCountB_ = 0;
  legendLeft_.reset();
}

void ChartEngine::SetGraphOptions(int16_t kind, int16_t gapPercent, int16_t cellCount, int32_t xOffset,
                                  bool rawValues) {
  graphKind_ = kind;
  barGapPercent_ = gapPercent;
  cellCount_ = cellCount;
  xOffset_ = xOffset;
  rawValues_ = rawValues;
}

int16_t ChartEngine::UnitOf(int16_t kind) const { return settings_.graphUnit ? settings_.graphUnit(kind) : 0; }

std::vector<float> ChartEngine::Registered(const std::vector<float>& values) const {
  // Raw values are copied as they are; otherwise each value is converted for the kind's current
  // display unit.
  if (rawValues_) return values;
  std::vector<float> out(values.size());
  const int16_t unit = UnitOf(graphKind_);
  for (size_t i = 0; i < values.size(); ++i) {
    out[i] = ConvertUnitValue(values[i], graphKind_, unit);
  }
  return out;
}

void ChartEngine::AddLineSeriesA(const std::string& name, const std::vector<float>& values,
                                 const std::vector<float>& dtypes, platform::Color color, int16_t lastIndex) {
  LineSeriesA& e = NextEntry(lineA_, lineCountA_);
  e.values = Registered(values);
  // A longer dtypes array keeps its length; only the slots of values are copied.
  e.dtypes.assign(dtypes.size(), 0.0f);
  for (size_t i = 0; i < values.size() && i < dtypes.size(); ++i) e.dtypes[i] = dtypes[i];
  e.color = color;
  e.lastIndex = lastIndex;
  e.name = name;
}

void ChartEngine::AddLineSeriesB(const std::string& name, const std::vector<float>& values, platform::Color color,
                                 int16_t lastIndex) {
  LineSeriesB& e = NextEntry(lineB_, lineCountB_);
  e.values = Registered(values);
  e.color = color;
  e.lastIndex = lastIndex;
  e.name = name;
}

void ChartEngine::AddBarSeriesA(const std::string& name, const std::vector<float>& values,
                                const std::vector<float>& dtypes, float largestDType, platform::Color color) {
  BarSeriesA& e = NextEntry(barA_, barCountA_);
  e.values = Registered(values);
  e.dtypes.assign(dtypes.size(), 0.0f);
  for (size_t i = 0; i < values.size() && i < dtypes.size(); ++i) e.dtypes[i] = dtypes[i];
  e.color = color;
  e.name = name;

  // A day recorded at 30 or 60 minutes is totalled per block: missing slots
  // count as 0, the total stands in the block's last slot.
  const size_t block = largestDType == 3.0f ? 3 : (largestDType == 6.0f ? 6 : 0);
  if (block == 0) return;
  std::vector<float>& v = e.values;
  // Blocks end at slots 2, 5, 8 and so on (or 5, 11 and so on); a partial block left at the end is
  // not touched.
  for (size_t last = block - 1; last < v.size(); last += block) {
    for (size_t k = 0; k < block; ++k) {
      if (v[last - k] == kChartMissing) v[last - k] = 0.0f;
    }
    // Folds each earlier slot into the last one and zeroes it: a block of 3 holding 1, -999, 2
    // becomes 0, 0, 3.
    for (size_t k = block - 1; k >= 1; --k) {
      v[last] = v[last - k] + v[last];
      v[last - k] = 0.0f;
    }
  }
}

void ChartEngine::AddBarSeriesB(const std::string& name, const std::vector<float>& values, platform::Color color) {
  BarSeriesB& e = NextEntry(barB_, barCountB_);
  e.values = Registered(values);
  e.color = color;
  e.name = name;
}

}  // namespace orvane
