/*
 * Draws the 12-month graph in a fixed order: the geometry comes from the picture size, then the
 * picture is cleared and the frame with its grids, the series (only with a forecast), the legend
 * and the period labels are drawn. Every step maps periods and temperatures through the same
 * YearPlotGeometry. Each text step that turns bold on turns it off again, so the next step starts
 * plain.
 */
#include "forecast/TwelveMonthDrawing.h"

#include <array>
#include <string>

#include "forecast/ForecastDrawing.h"

namespace orvane {

namespace {

using namespace forecast_colors;
using platform::Color;
using platform::DrawSurface;

constexpr int kGridEvery = 9;  // periods between vertical grid lines (three months)
constexpr double kLowest = -20;
constexpr double kHighest = 50;
constexpr const char* kNote = "（現在の１旬前を 0 としています．）";

}  // namespace

PlotArea YearPlotArea(double width, double height) { return CentredPlotArea(width, height, 0.85, 0.61, 30); }

// The delegated constructor first sets width to the plot's width; this line replaces it with the
// whole picture width.
YearPlotGeometry::YearPlotGeometry(double w, double h) : YearPlotGeometry(YearPlotArea(w, h), h) { width = w; }

YearPlotGeometry::YearPlotGeometry(const PlotArea& a, double h) : width(a.right - a.left), height(h) {
  left = a.left, right = a.right, top = a.top, bottom = a.bottom;
}

void DrawYearFrameAndGrids(DrawSurface& s, const YearPlotGeometry& g) {
  s.SetFillStyle(platform::FillStyle::Transparent);
  s.SetDrawWidth(3);
  s.Box(g.left, g.top, g.right, g.bottom, kDarkBlue);

  // Offsets -36, -27, ..., 36 give nine lines, the first and last on the frame's edges, each
  // running 8 below the frame as a tick.
  for (int k = kFirstPeriodOffset; k <= kLastPeriodOffset; k += kGridEvery) {
    s.SetDrawWidth(1);
    s.Line(g.x(k), g.top, g.x(k), g.bottom + 8, kDarkBlue);
    SetTextFont(s, k == 0 ? 10 : 8, k == 0);
    PrintCentred(s, g.x(k), g.bottom + kTimeLabelDrop, std::to_string(k), kMagenta);
    s.SetFontBold(false);
  }

  // Eight lines from -20 to 50, the outer two on the frame's bottom and top, each starting 8 left
  // of the frame.
  for (int v = static_cast<int>(kLowest); v <= static_cast<int>(kHighest); v += 10) {
    s.SetDrawWidth(1);
    s.Line(g.left - 8, g.y(v), g.right, g.y(v), kDarkBlue);
    DrawValueLabel(s, g.left, g.bottom, g.y(v), std::to_string(v));
  }

  // The unit stands over the temperatures, ending where they end: reaching
  // past the tick it would meet the legend's first sample above the frame's
  // corner.
  s.SetFontSize(10);
  s.SetFontItalic(false);
  const std::string unit = "℃";
  PrintAt(s, g.left - 8 - kValueLabelGap - s.TextWidth(unit), g.top - 2 * s.TextHeight(unit), unit, kDarkBlue);
}

void DrawObservedPeriods(DrawSurface& s, const YearPlotGeometry& g, const PeriodSeries& series, Color fill) {
  // The loop stops one short because each step joins k and k+1. A segment with a missing end is
  // left out, so an isolated value gets no marker.
  for (int k = kFirstPeriodOffset; k < kLastPeriodOffset; ++k) {
    const float a = series.at(k);
    const float b = series.at(k + 1);
    if (a == kForecastMissing || b == kForecastMissing) continue;
    if (g.x(k) > g.right || g.x(k + 1) > g.right) continue;
    const double ya = OnPicture(g.y(a), g.height);
    const double yb = OnPicture(g.y(b), g.height);
    s.SetDrawWidth(1);
    s.Line(g.x(k), ya, g.x(k + 1), yb, kGreen);
    DrawMarker(s, g.x(k), ya, kGreen, fill);
    DrawMarker(s, g.x(k + 1), yb, kGreen, fill);
  }
}

void DrawForecastPeriods(DrawSurface& s, const YearPlotGeometry& g, const TenDaySeries& series, Color fill,
                         double radius) {
  // Index q is the offset after the reference, so index 0, the observation, is never drawn; the
  // negated range test also drops a NaN y.
  for (int q = 1; q <= 36; ++q) {
    const float e = series.values[static_cast<size_t>(q)];
    if (e == kForecastMissing) continue;
    const double y = g.y(e);
    if (!(y >= g.top && y <= g.bottom)) continue;
    DrawMarker(s, g.x(q), y, kDarkBlue, fill, radius);
  }
}

void DrawYearLegend(DrawSurface& s, const YearPlotGeometry& g, double forecastRadius) {
  struct Entry {
    bool line;
    Color outline;
    Color fill;
    Color textColor;
    const char* text;
  };
  const std::array<Entry, 4> entries{{
      {true, kGreen, kRed, kDarkRed, "：最高気温実測値"},
      {true, kGreen, kBlue, kTeal, "：最低気温実測値"},
      {false, kDarkBlue, kYellow, kDarkRed, "：最高気温予測値"},
      {false, kDarkBlue, kLime, kTeal, "：最低気温予測値"},
  }};
  const double yL = g.top - 400;
  for (size_t i = 0; i < entries.size(); ++i) {
    const Entry& e = entries[i];
    // The legend takes four equal columns across the plot. Each entry starts 10 in, has its
    // samples 200 apart and puts its text 70 past the second sample.
    const double xa = g.left + static_cast<double>(i) * (g.right - g.left) / 4 + 10;
    const double xb = xa + 200;
    s.SetDrawWidth(1);
    if (e.line) s.Line(xa, yL, xb, yL, e.outline);
    // Line entries stand for the observed curves and take the fixed radius; point entries take the
    // radius the forecast points were drawn with.
    const double radius = e.line ? kMarkerRadius : forecastRadius;
    DrawMarker(s, xa, yL, e.outline, e.fill, radius);
    DrawMarker(s, xb, yL, e.outline, e.fill, radius);
    SetTextFont(s, 8, false);
    PrintAt(s, xb + 70, yL - s.TextHeight(e.text) / 2, e.text, e.textColor);
  }
}

void DrawPeriodLabels(DrawSurface& s, const YearPlotGeometry& g, const PeriodWalk& periods) {
  for (int k = kFirstPeriodOffset; k <= kLastPeriodOffset; k += kGridEvery) {
    const PeriodSlot& p = periods.at(k);
    SetTextFont(s, k == 0 ? 10 : 8, k == 0);
    const std::string label = PeriodAxisLabel(p.month, p.tenDay);
    PrintCentred(s, g.x(k), g.bottom + 225, label, kMagenta);
    if (k == 0) {
      // The note goes under period 0's label and starts a third of its width left of x(0). That
      // width is measured while the label's bold 10-point font is still set.
      const double below = g.bottom + 225 + s.TextHeight(label);
      const double noteWidth = s.TextWidth(kNote);
      s.SetFontBold(false);
      PrintAt(s, g.x(0) - noteWidth / 3, below, kNote, kBlack);
    }
  }
  s.SetFontBold(false);
}

double YearPlotGeometry::x(int k) const {
  // There are 72 intervals across: with left 0 and right 720, k = -36 gives 0, k = 0 gives 360 and
  // k = 36 gives 720.
  return left + (k - kFirstPeriodOffset) * ((right - left) / (kLastPeriodOffset - kFirstPeriodOffset));
}

// There are 70 degrees up: with top 0 and bottom 700, -20 ℃ gives 700, 15 ℃ gives 350 and 50 ℃
// gives 0.
double YearPlotGeometry::y(double v) const { return bottom - (v - kLowest) * ((bottom - top) / (kHighest - kLowest)); }

void DrawTwelveMonthSeries(DrawSurface& s, const YearPlotGeometry& g, const TwelveMonthView& view,
                           double forecastRadius) {
  // Without a forecast the observed curves are left out too, though the view holds them.
  if (!view.hasForecast()) return;
  DrawObservedPeriods(s, g, view.observed.high, kRed);
  DrawObservedPeriods(s, g, view.observed.low, kBlue);
  DrawForecastPeriods(s, g, view.forecast.high, kYellow, forecastRadius);
  DrawForecastPeriods(s, g, view.forecast.low, kLime, forecastRadius);
}

void DrawTwelveMonthView(DrawSurface& s, const TwelveMonthView& view) {
  const YearPlotGeometry g(s.Width(), s.Height());
  s.Cls();
  s.SetFontItalic(false);
  DrawYearFrameAndGrids(s, g);
  DrawTwelveMonthSeries(s, g, view, kMarkerRadius);
  DrawYearLegend(s, g, kMarkerRadius);
  DrawPeriodLabels(s, g, view.periods);
}

}  // namespace orvane
