/*
 * Draws a built 24-hour view. DayPlotGeometry maps hour offsets to x and values to y inside the
 * plot area. DrawDayForecastView clears the surface and runs the steps in a fixed order, so later
 * ones draw over earlier ones: frame, hour axis and value grid first. The observed curve and
 * forecast points follow only when there is a forecast, then the legend and the date labels.
 */
#include "forecast/DayForecastDrawing.h"

#include <algorithm>
#include <string>

#include "app/NumberFormat.h"
#include "forecast/DayViewStyles.h"
#include "forecast/ForecastDrawing.h"

namespace orvane {

namespace {

using namespace forecast_colors;
using platform::DrawSurface;

constexpr int kGridEvery = 3;  // hours between time grid lines
constexpr int kDateEvery = 6;  // hours between date and hour labels

void DrawFrame(DrawSurface& s, const DayPlotGeometry& g, const DayViewStyle& style) {
  s.SetFillStyle(platform::FillStyle::Transparent);
  s.SetDrawWidth(style.frameWidth);
  s.Box(g.left, g.top, g.right, g.bottom, style.frameColor);
}

}  // namespace

// The plot takes 0.8 of the width and 0.62 of the height and sits 25 below the centre.
PlotArea DayPlotArea(double width, double height) { return CentredPlotArea(width, height, 0.8, 0.62, 25); }

DayPlotGeometry::DayPlotGeometry(double w, double h, const ValueAxis& valueAxis)
    : DayPlotGeometry(DayPlotArea(w, h), h, valueAxis) {
  // The delegated constructor set width to the plot's own width; built from the whole picture,
  // width is the picture width instead, and height is the picture height either way.
  width = w;
}

DayPlotGeometry::DayPlotGeometry(const PlotArea& a, double h, const ValueAxis& valueAxis)
    : width(a.right - a.left), height(h), axis(valueAxis) {
  left = a.left, right = a.right, top = a.top, bottom = a.bottom;
}

void DrawValueGrid(DrawSurface& s, const DayPlotGeometry& g, const DayViewStyle& style) {
  for (int i = 0; i < g.axis.lines(); ++i) {
    const double v = g.axis.at(i);
    const double y = g.y(v);
    s.SetDrawWidth(1);
    // Each grid line runs 8 left of the plot as a tick beside its label.
    s.Line(g.left - 8, y, g.right, y, kDarkBlue);
    DrawValueLabel(s, g.left, g.bottom, y, FormatSingle(static_cast<float>(v), style.gridLabelFormat));
  }

  s.SetFontSize(10);
  s.SetFontItalic(false);
  const std::string unit = style.axisUnit;
  // The unit starts 0.8 of its own width left of the tick ends and two text heights above the top
  // grid line.
  PrintAt(s, g.left - 8 - 0.8 * s.TextWidth(unit), g.y(g.axis.top) - 2 * s.TextHeight(unit), unit, kDarkBlue);
}

void DrawHourAxis(DrawSurface& s, const DayPlotGeometry& g) {
  for (int k = kFirstHourOffset; k <= kLastHourOffset; k += kGridEvery) {
    s.SetDrawWidth(1);
    s.Line(g.x(k), g.top, g.x(k), g.bottom + 8, kDarkBlue);
    SetTextFont(s, k == 0 ? 10 : 8, k == 0);
    PrintCentred(s, g.x(k), g.bottom + kTimeLabelDrop, std::to_string(k) + "h", kMagenta);
    s.SetFontBold(false);
  }
}

void DrawObservedCurve(DrawSurface& s, const DayPlotGeometry& g, std::optional<double> limit,
                       const HourSeries& observed) {
  auto limited = [&](float v) -> double {
    if (limit && v >= *limit) return *limit;
    return v;
  };
  for (int k = kFirstHourOffset; k < kLastHourOffset; ++k) {
    const float a = observed.at(k);
    const float b = observed.at(k + 1);
    if (a == kForecastMissing || b == kForecastMissing) continue;
    // A segment with either end beyond the plot's right edge is left out; inner points get their
    // markers twice, once from each segment.
    if (g.x(k) > g.right || g.x(k + 1) > g.right) continue;
    const double ya = OnPicture(g.y(limited(a)), g.height);
    const double yb = OnPicture(g.y(limited(b)), g.height);
    s.SetDrawWidth(1);
    s.Line(g.x(k), ya, g.x(k + 1), yb, kGreen);
    DrawMarker(s, g.x(k), ya, kGreen, kRed);
    DrawMarker(s, g.x(k + 1), yb, kGreen, kRed);
  }
}

void DrawForecastPoints(DrawSurface& s, const DayPlotGeometry& g, const DayForecastResult& forecast, double radius) {
  // Hour 0 is skipped: series[0] holds the raw observation, not a forecast.
  for (int k = 1; k <= kLastHourOffset; ++k) {
    const float v = forecast.series[static_cast<size_t>(k)];
    if (v == kForecastMissing) continue;
    const double y = g.y(v);
    // Written as a negation so that a NaN y is dropped as well.
    if (!(y >= g.top && y <= g.bottom)) continue;
    s.SetDrawWidth(1);
    DrawMarker(s, g.x(k), y, kDarkBlue, kYellow, radius);
  }
}

void DrawDayLegend(DrawSurface& s, const DayPlotGeometry& g, double forecastRadius, double rightEdge) {
  // The legend row lies 210 above the plot's top.
  const double line = g.top - 210;
  SetTextFont(s, 9, false);
  const std::string observed = "：実測値";
  const std::string forecast = "：予測値";
  // The forecast entry stands right of the plot; where that would bring
  // its text up to the edge, the whole legend moves left.
  const double x = g.right - std::max(0.0, g.right + 460 + s.TextWidth(forecast) + kLegendClearance - rightEdge);
  s.SetDrawWidth(1);
  s.Line(x - 1000, line, x - 800, line, kGreen);
  DrawMarker(s, x - 1000, line, kGreen, kRed);
  DrawMarker(s, x - 800, line, kGreen, kRed);
  PrintAt(s, x - 740, line - s.TextHeight(observed) / 2, observed, kDarkBlue);

  DrawMarker(s, x + 200, line, kDarkBlue, kYellow, forecastRadius);
  DrawMarker(s, x + 400, line, kDarkBlue, kYellow, forecastRadius);
  PrintAt(s, x + 460, line - s.TextHeight(forecast) / 2, forecast, kDarkBlue);
}

void DrawDateLabels(DrawSurface& s, const DayPlotGeometry& g, const HourTable& hours) {
  for (int k = kFirstHourOffset; k <= kLastHourOffset; k += kDateEvery) {
    const HourSlot& slot = hours.at(k);
    SetTextFont(s, k == 0 ? 10 : 8, k == 0);
    const std::string date = std::to_string(slot.date.month) + "/" + std::to_string(slot.date.day);
    PrintCentred(s, g.x(k), g.bottom + 325, date, kMagenta);
    const std::string hour = std::to_string(slot.hour) + "時";
    // The clock hour goes one text height below the date, both 325 below the plot.
    PrintCentred(s, g.x(k), g.bottom + 325 + s.TextHeight(hour), hour, kMagenta);
  }
  s.SetFontBold(false);
}

double DayPlotGeometry::x(int k) const {
  // Linear across the offsets: kFirstHourOffset lands on left, kLastHourOffset on right.
  return left + (k - kFirstHourOffset) * (right - left) / (kLastHourOffset - kFirstHourOffset);
}

double DayPlotGeometry::y(double v) const {
  const double span = axis.top - axis.low;
  // A flat or NaN span would divide by zero, so every value goes to the bottom.
  if (!(span > 0)) return bottom;
  // Example: low 0, top 40, plot top 1000, bottom 5000: v = 10 gives 5000 - 10 * 4000 / 40 = 4000.
  return bottom - (v - axis.low) * (bottom - top) / span;
}

void DrawDayForecastView(DrawSurface& s, const DayForecastView& view) {
  const DayViewStyle& style = DayViewStyleOf(view.element);
  const DayPlotGeometry g(s.Width(), s.Height(), view.axis);
  s.Cls();
  s.SetFontItalic(false);
  DrawFrame(s, g, style);
  DrawHourAxis(s, g);
  DrawValueGrid(s, g, style);
  if (view.hasForecast()) {
    DrawObservedCurve(s, g, style.drawLimit, view.observed);
    DrawForecastPoints(s, g, view.forecast, kMarkerRadius);
  }
  DrawDayLegend(s, g, kMarkerRadius, s.Width());
  DrawDateLabels(s, g, view.hours);
}

}  // namespace orvane
