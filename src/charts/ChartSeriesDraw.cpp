// Bars, frame order and lines of the registered series.
#include "charts/ChartEngine.h"
#include "charts/ChartMath.h"

namespace orvane {
namespace {

constexpr double kSmallMarker = 15;     // isolated point
constexpr double kIntervalMarker = 30;  // 30- and 60-minute point
constexpr platform::Color kFill30 = platform::Rgb(0, 0, 255);
constexpr platform::Color kFill60 = platform::Rgb(255, 0, 0);

// Missing entries are found by exact comparison with kChartMissing.
bool Missing(float v) { return v == kChartMissing; }
// Recording interval codes: 3 means 30 minutes and 6 means 60 minutes, that is, three and six
// ten-minute slots.
bool IsInterval(float dtype) { return dtype == 3.0f || dtype == 6.0f; }
// Every code other than 3 gets the 60-minute fill.
platform::Color IntervalFill(float dtype) { return dtype == 3.0f ? kFill30 : kFill60; }

}  // namespace

// Maps scaleMin_ to originY_ and scaleMax_ to plotHeight_ above it, without clamping. For example,
// with scale 0 to 100, plotHeight_ 3000 and originY_ 4000, value 25 gives 4000 - 750 = 3250.
float ChartEngine::ValueY(float value) const {
  const double span = static_cast<double>(scaleMax_) - scaleMin_;
  // A scale without height (no axis drawn yet) puts every value on the base line.
  if (span == 0) return static_cast<float>(originY_);
  return static_cast<float>(originY_ - (static_cast<double>(value) - scaleMin_) * plotHeight_ / span);
}

// Point k lies k / lastIndex of the plot width right of the origin plus xOffset_. With lastIndex
// 143, point 143 falls on the right edge.
double ChartEngine::PointX(int32_t k, int16_t lastIndex) const {
  const double base = static_cast<double>(originX_) + xOffset_;
  if (lastIndex == 0) return base;  // one point: at the left edge
  return base + static_cast<double>(plotWidth_) * k / lastIndex;
}

// Bars are drawn first, then the frame over them, then the lines on top of both.
void ChartEngine::DrawGraphA() {
  for (int16_t k = 0; k < barCountA_; ++k) DrawBarSeriesA(k);
  DrawPlotFrame();
  const int16_t lines = lineCountA_;
  for (int16_t k = 0; k < lines; ++k) DrawLineSeriesA(k);
}

void ChartEngine::DrawGraphB() {
  for (int16_t k = 0; k < barCountB_; ++k) DrawBarSeriesB(k);
  DrawPlotFrame();
  const int16_t lines = lineCountB_;
  for (int16_t k = 0; k < lines; ++k) DrawLineSeriesB(k);
}

void ChartEngine::DrawBarSeriesA(int16_t k) {
  DrawBars(barA_[static_cast<size_t>(k)].values, barA_[static_cast<size_t>(k)].color, k, barCountA_);
}

void ChartEngine::DrawBarSeriesB(int16_t k) {
  DrawBars(barB_[static_cast<size_t>(k)].values, barB_[static_cast<size_t>(k)].color, k, barCountB_);
}

void ChartEngine::DrawBars(const std::vector<float>& values, platform::Color color, int16_t k, int16_t n) {
  if (!target_ || cellCount_ == 0) return;  // no cells: nowhere to put a bar
  const double cell = static_cast<double>(plotWidth_) / cellCount_;
  // Each cell holds n bars with n + 1 gaps. For example, with plotWidth_ 7200 and cellCount_ 72
  // the cell is 100; with a 50 percent gap and n = 2, g = 17 and w = 25, so bar 0 spans left + 17
  // to 42 and bar 1 spans left + 59 to 84.
  const int32_t g = RoundHalfEven(cell * barGapPercent_ / ((n + 1) * 100.0));
  const int32_t w = RoundHalfEven(cell * (100 - barGapPercent_) / (n * 100.0));
  for (size_t i = 0; i < values.size(); ++i) {
    if (Missing(values[i])) continue;
    // Entry i fills cell i, and missing entries leave their slot empty.
    const double left = cell * static_cast<double>(i) + originX_;
    const double x1 = left + static_cast<double>(k + 1) * g + static_cast<double>(k) * w;
    const double x2 = left + static_cast<double>(k + 1) * g + static_cast<double>(k + 1) * w;
    target_->FilledBox(x1, ValueY(values[i]), x2, originY_, color);
  }
}

// xOffset_ changes only when there are bars and cells; otherwise it keeps its earlier value.
// target_ is used here without a check. The pen is 10 wide in mode 1 and 1 wide otherwise.
void ChartEngine::PrepareLineSeries(platform::Color color, int16_t barCount) {
  // With bars in the set the points sit at the centres of the bar cells.
  if (barCount > 0 && cellCount_ != 0) {
    xOffset_ = RoundHalfEven(static_cast<double>(plotWidth_) / cellCount_ / 2.0);
  }
  target_->SetDrawWidth(targetMode_ == 1 ? 10 : 1);
  target_->SetForeColor(color);
  target_->SetFillColor(color);
  target_->MoveTo(static_cast<double>(originX_) + xOffset_, originY_);
}

void ChartEngine::DrawLineSeriesB(int16_t k) {
  if (!target_) return;
  const LineSeriesB& s = lineB_[static_cast<size_t>(k)];
  PrepareLineSeries(s.color, barCountB_);
  const std::vector<float>& v = s.values;
  const int32_t last = static_cast<int32_t>(v.size()) - 1;
  bool previousMissing = true;
  // Each pair of present neighbours is joined, and a present entry that opens a run and is
  // followed by a missing one gets a small circle. For example, with [missing, 5, missing] only a
  // circle at point 1 is drawn. The last entry is handled after the loop, and an empty series
  // gives last -1 and draws nothing.
  for (int32_t j = 0; j < last; ++j) {
    const float yj = ValueY(v[j]);
    if (!Missing(v[j]) && !Missing(v[j + 1])) {
      target_->Line(PointX(j, s.lastIndex), yj, PointX(j + 1, s.lastIndex), ValueY(v[j + 1]), s.color);
    }
    if (!Missing(v[j]) && previousMissing && Missing(v[j + 1])) {
      target_->Circle(PointX(j, s.lastIndex), yj, kSmallMarker, s.color);
    }
    previousMissing = Missing(v[j]);
  }
  if (last >= 0 && !Missing(v[last]) && previousMissing) {
    target_->Circle(PointX(last, s.lastIndex), ValueY(v[last]), kSmallMarker, s.color);
  }
  // Width 2 again for the drawing that follows.
  target_->SetDrawWidth(2);
}

// The fill colour is set by code and the outline uses the series colour. Callers switch to a solid
// fill around this call and back to transparent afterwards, so the small circles stay hollow.
void ChartEngine::IntervalMarker(double x, float y, float dtype, platform::Color color) {
  target_->SetFillColor(IntervalFill(dtype));
  target_->Circle(x, y, kIntervalMarker, color);
}

void ChartEngine::DrawLineSeriesA(int16_t k) {
  if (!target_) return;
  const LineSeriesA& s = lineA_[static_cast<size_t>(k)];
  PrepareLineSeries(s.color, barCountA_);
  const std::vector<float>& v = s.values;
  // Recording intervals beyond the registered ones count as ten minutes.
  auto dtype = [&s](int32_t i) {
    return static_cast<size_t>(i) < s.dtypes.size() ? s.dtypes[static_cast<size_t>(i)] : 1.0f;
  };
  auto x = [&](int32_t i) { return PointX(i, s.lastIndex); };
  const int32_t last = static_cast<int32_t>(v.size()) - 1;
  bool previousMissing = true;
  for (int32_t j = 0; j < last; ++j) {
    const float yj = ValueY(v[j]);
    if (!Missing(v[j]) && !Missing(v[j + 1])) {
      target_->Line(x(j), yj, x(j + 1), ValueY(v[j + 1]), s.color);
    }
    // Bridges join a 30- or 60-minute record to the record it follows.
    if (j <= last - 3 && !Missing(v[j]) && !Missing(v[j + 3]) && dtype(j + 3) == 3.0f) {
      // Joins entry j to the 30-minute record three slots on, across the slots between; the
      // 60-minute case below does the same six slots on.
      target_->Line(x(j), yj, x(j + 3), ValueY(v[j + 3]), s.color);
    }
    if (j <= last - 6 && !Missing(v[j]) && !Missing(v[j + 6]) && dtype(j + 6) == 6.0f) {
      target_->Line(x(j), yj, x(j + 6), ValueY(v[j + 6]), s.color);
    }
    // At the start of a run, an interval record is joined back to the record step slots before it,
    // and both ends get filled markers; the earlier end gets one only if it is an interval record
    // too. If that earlier record is missing, nothing is drawn for this entry here. A plain record
    // gets a small circle only when the next entry is missing.
    if (!Missing(v[j]) && previousMissing) {
      const float d = dtype(j);
      if (IsInterval(d)) {
        const int32_t step = d == 3.0f ? 3 : 6;
        if (j >= step && !Missing(v[j - step])) {
          const float ys = ValueY(v[j - step]);
          target_->Line(x(j - step), ys, x(j), yj, s.color);
          target_->SetFillStyle(platform::FillStyle::Solid);
          if (IsInterval(dtype(j - step))) IntervalMarker(x(j - step), ys, dtype(j - step), s.color);
          IntervalMarker(x(j), yj, d, s.color);
          target_->SetFillStyle(platform::FillStyle::Transparent);
        }
      } else if (Missing(v[j + 1])) {
        target_->Circle(x(j), yj, kSmallMarker, s.color);
      }
    }
    previousMissing = Missing(v[j]);
  }
  // The last entry is marked only if it starts a run. An interval record gets its filled marker
  // here even without an earlier record to join.
  if (last >= 0 && !Missing(v[last]) && previousMissing) {
    const float y = ValueY(v[last]);
    if (IsInterval(dtype(last))) {
      target_->SetFillStyle(platform::FillStyle::Solid);
      IntervalMarker(x(last), y, dtype(last), s.color);
      target_->SetFillStyle(platform::FillStyle::Transparent);
    } else {
      target_->Circle(x(last), y, kSmallMarker, s.color);
    }
  }
  target_->SetDrawWidth(2);
}

}  // namespace orvane
