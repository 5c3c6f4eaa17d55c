#pragma once
// Drawing steps shared by the forecast views (and their printed pages):
// markers, texts at a corner or centred on a point, and a guard that keeps
// a value far outside its axis from reaching the device as a huge number.
#include <string>

#include "platform/DrawSurface.h"

namespace orvane {

namespace forecast_colors {
using platform::Rgb;
inline constexpr platform::Color kDarkBlue = Rgb(0, 0, 128);
inline constexpr platform::Color kMagenta = Rgb(128, 0, 128);
inline constexpr platform::Color kGreen = Rgb(0, 128, 0);
inline constexpr platform::Color kRed = Rgb(255, 0, 0);
inline constexpr platform::Color kBlue = Rgb(0, 0, 255);
inline constexpr platform::Color kYellow = Rgb(255, 255, 0);
inline constexpr platform::Color kLime = Rgb(0, 255, 0);
inline constexpr platform::Color kDarkRed = Rgb(128, 0, 0);
inline constexpr platform::Color kTeal = Rgb(0, 128, 128);
inline constexpr platform::Color kBlack = Rgb(0, 0, 0);
}  // namespace forecast_colors

// The plot area of a forecast picture: `widthShare` and `heightShare` of
// the picture, centred across, and `drop` twips below the centre down.
struct PlotArea {
  double left, right, top, bottom;
};
PlotArea CentredPlotArea(double width, double height, double widthShare, double heightShare, double drop);
// The same area moved right by dx and down by dy (a graph area that does
// not start at the target's corner, as on a printed page).
PlotArea MovedPlotArea(const PlotArea& area, double dx, double dy);

// Radius of the markers of the screen views, in twips; the printed pages
// mark forecast points smaller.
inline constexpr double kMarkerRadius = 30;

// A circle outlined in `outline` and filled with `fill`; the fill is
// switched off again afterwards.
void DrawMarker(platform::DrawSurface& s, double x, double y, platform::Color outline, platform::Color fill,
                double radius = kMarkerRadius);

// Font size and weight of the next texts (the face is the surface's own).
void SetTextFont(platform::DrawSurface& s, double points, bool bold);

// `text` in `color` with its top-left corner at (x, y).
void PrintAt(platform::DrawSurface& s, double x, double y, const std::string& text, platform::Color color);
// The same, centred horizontally on x.
void PrintCentred(platform::DrawSurface& s, double x, double y, const std::string& text, platform::Color color);

// The labels under a forecast's time axis (hours, ten-day periods) stand
// this far below the frame's bottom.
inline constexpr double kTimeLabelDrop = 12;
// A value label stands this far left of its grid line's tick, clear of the
// tick and the frame where the italic figures lean right.
inline constexpr double kValueLabelGap = 50;

// The value label of the grid line at y, 10 point italic in dark blue,
// centred on its line and ending kValueLabelGap left of the tick that
// starts 8 left of the frame's left side `left`. The label of a line at
// (or just above) the frame's bottom `bottom` would reach down into the
// time labels there: it stands on its line instead.
void DrawValueLabel(platform::DrawSurface& s, double left, double bottom, double y, const std::string& label);

// y held within ten picture heights of the picture: a value far off its
// axis is drawn off the picture all the same, without overflowing a device.
double OnPicture(double y, double height);

}  // namespace orvane
