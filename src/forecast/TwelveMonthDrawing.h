#pragma once
// Draws a built 12-month forecast view on a picture: frame, period and
// temperature grids with their numbers, unit, the observed ten-day curves
// and the forecast points (with a forecast only), legend, and the period
// labels with their note.
#include "forecast/ForecastDrawing.h"
#include "forecast/TwelveMonthView.h"
#include "platform/DrawSurface.h"

namespace orvane {

// Plot area of the 12-month view on a W x H picture: periods -36..36
// across, -20..50 ℃ up.
struct YearPlotGeometry {
  YearPlotGeometry(double width, double height);
  // A plot area placed by its owner on a target `height` high.
  YearPlotGeometry(const PlotArea& area, double height);
  double width, height;
  double left, right, top, bottom;
  double x(int periodOffset) const;
  double y(double celsius) const;
};

// The share of the picture the plot takes across and down, and how far it
// lies below the centre.
PlotArea YearPlotArea(double width, double height);

// Clears `surface` and draws the view on its whole area.
void DrawTwelveMonthView(platform::DrawSurface& surface, const TwelveMonthView& view);

// The steps the view is drawn in that its printed page draws alike: the
// frame and both grids with their numbers (the temperatures as the value
// labels of ForecastDrawing.h) and the unit over the temperatures, ending
// where they end; the observed ten-day curve;
// the forecast points inside the plot; the legend; the period labels with
// the note under period 0.
void DrawYearFrameAndGrids(platform::DrawSurface& s, const YearPlotGeometry& g);
void DrawObservedPeriods(platform::DrawSurface& s, const YearPlotGeometry& g, const PeriodSeries& series,
                         platform::Color fill);
void DrawForecastPeriods(platform::DrawSurface& s, const YearPlotGeometry& g, const TenDaySeries& series,
                         platform::Color fill, double radius);
// Both observed curves and both forecast series of a view with a forecast
// (nothing without one).
void DrawTwelveMonthSeries(platform::DrawSurface& s, const YearPlotGeometry& g, const TwelveMonthView& view,
                           double forecastRadius);
void DrawYearLegend(platform::DrawSurface& s, const YearPlotGeometry& g, double forecastRadius);
void DrawPeriodLabels(platform::DrawSurface& s, const YearPlotGeometry& g, const PeriodWalk& periods);

}  // namespace orvane
