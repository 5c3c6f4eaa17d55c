#pragma once
// Draws a built 12-month forecast view on a picture: frame, period and
// temperature grids with their numbers, unit, the observed ten-day curves
// and the forecast points (with a forecast only), legend, and the period
// labels with their note.
#include "forecast/TwelveMonthView.h"
#include "platform/DrawSurface.h"

namespace orvane {

// Plot area of the 12-month view on a W x H picture: periods -36..36
// across, -20..50 ℃ up.
struct YearPlotGeometry {
  YearPlotGeometry(double width, double height);
  double width, height;
  double left, right, top, bottom;
  double x(int periodOffset) const;
  double y(double celsius) const;
};

// Clears `surface` and draws the view on its whole area.
void DrawTwelveMonthView(platform::DrawSurface& surface, const TwelveMonthView& view);

}  // namespace orvane
