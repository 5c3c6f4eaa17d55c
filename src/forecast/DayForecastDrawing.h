#pragma once
// Draws a built 24-hour forecast view on a picture: frame, time and value
// grids with their labels, unit, the observed curve and the forecast
// points (with a forecast only), legend, and the date and hour labels under
// the time axis. The element's style row decides what differs.
#include "forecast/DayForecastView.h"
#include "platform/DrawSurface.h"

namespace orvane {

// Plot area of a 24-hour view on a W x H picture and its positions.
struct DayPlotGeometry {
  DayPlotGeometry(double width, double height, const ValueAxis& axis);
  double width, height;
  double left, right, top, bottom;
  ValueAxis axis;
  double x(int hourOffset) const;
  double y(double value) const;
};

// Clears `surface` and draws the view on its whole area.
void DrawDayForecastView(platform::DrawSurface& surface, const DayForecastView& view);

}  // namespace orvane
