#pragma once
// Draws a built 24-hour forecast view on a picture: frame, time and value
// grids with their labels, unit, the observed curve and the forecast
// points (with a forecast only), legend, and the date and hour labels under
// the time axis. The element's style row decides what differs.
#include <optional>

#include "forecast/DayForecastView.h"
#include "forecast/DayViewStyles.h"
#include "forecast/ForecastDrawing.h"
#include "platform/DrawSurface.h"

namespace orvane {

// Plot area of a 24-hour view on a W x H picture and its positions.
struct DayPlotGeometry {
  DayPlotGeometry(double width, double height, const ValueAxis& axis);
  // A plot area placed by its owner on a target `height` high.
  DayPlotGeometry(const PlotArea& area, double height, const ValueAxis& axis);
  double width, height;
  double left, right, top, bottom;
  ValueAxis axis;
  double x(int hourOffset) const;
  double y(double value) const;
};

// The share of the picture the plot takes across and down, and how far it
// lies below the centre.
PlotArea DayPlotArea(double width, double height);

// Clears `surface` and draws the view on its whole area.
void DrawDayForecastView(platform::DrawSurface& surface, const DayForecastView& view);

// The legend keeps this far inside the right edge it is given.
inline constexpr double kLegendClearance = 200;

// The steps the view is drawn in that its printed page draws alike (and
// the value labels of ForecastDrawing.h): the time grid every 3 hours with
// its hour labels ("0h" bold and larger); the value grid at every step of
// the axis from its low to its top, each line with its label in the
// style's format, and the style's unit above the top; the observed curve
// (segments between neighbours that both have a value, a marker at each
// end; values at or above `limit` drawn at it); the forecast points of
// hours 1..24 that lie within the plot; the legend above the plot's right end, moved
// left as far as it must to end kLegendClearance inside `rightEdge`; the
// date and clock hour under every sixth hour.
void DrawHourAxis(platform::DrawSurface& s, const DayPlotGeometry& g);
void DrawValueGrid(platform::DrawSurface& s, const DayPlotGeometry& g, const DayViewStyle& style);
void DrawObservedCurve(platform::DrawSurface& s, const DayPlotGeometry& g, std::optional<double> limit,
                       const HourSeries& observed);
void DrawForecastPoints(platform::DrawSurface& s, const DayPlotGeometry& g, const DayForecastResult& forecast,
                        double radius);
void DrawDayLegend(platform::DrawSurface& s, const DayPlotGeometry& g, double forecastRadius, double rightEdge);
void DrawDateLabels(platform::DrawSurface& s, const DayPlotGeometry& g, const HourTable& hours);

}  // namespace orvane
