/*
 * Small drawing helpers on platform::DrawSurface shared by the forecast views: plot-area geometry,
 * markers, text placement, value labels and an off-picture clamp. Each text helper sets surface
 * state (font, colour, position) before it prints. That state stays set for whatever is drawn
 * next.
 */
#include "forecast/ForecastDrawing.h"

#include <algorithm>
#include <cmath>

namespace orvane {

PlotArea CentredPlotArea(double width, double height, double widthShare, double heightShare, double drop) {
  const double plotW = widthShare * width;
  const double plotH = heightShare * height;
  // Example: a width of 10000 with share 0.8 gives plotW 8000 and left 1000. Only the vertical
  // position is moved by `drop`.
  const double left = (width - plotW) / 2;
  const double top = (height - plotH) / 2 + drop;
  return {left, left + plotW, top, top + plotH};
}

PlotArea MovedPlotArea(const PlotArea& a, double dx, double dy) {
  return {a.left + dx, a.right + dx, a.top + dy, a.bottom + dy};
}

void DrawMarker(platform::DrawSurface& s, double x, double y, platform::Color outline, platform::Color fill,
                double radius) {
  s.SetFillStyle(platform::FillStyle::Solid);
  s.SetFillColor(fill);
  s.Circle(x, y, radius, outline);
  // The fill style is reset so the shapes drawn next are not filled.
  s.SetFillStyle(platform::FillStyle::Transparent);
}

void SetTextFont(platform::DrawSurface& s, double points, bool bold) {
  s.SetFontSize(points);
  s.SetFontBold(bold);
}

void PrintAt(platform::DrawSurface& s, double x, double y, const std::string& text, platform::Color color) {
  s.SetForeColor(color);
  s.MoveTo(x, y);
  s.Print(text);
}

void PrintCentred(platform::DrawSurface& s, double x, double y, const std::string& text, platform::Color color) {
  // The centring uses the width measured in the current font, so the font must be set before this
  // call.
  PrintAt(s, x - s.TextWidth(text) / 2, y, text, color);
}

void DrawValueLabel(platform::DrawSurface& s, double left, double bottom, double y, const std::string& label) {
  constexpr double kLabelSpacing = 20;  // between a value label and the time labels
  SetTextFont(s, 10, false);
  s.SetFontItalic(true);
  const double height = s.TextHeight(label);
  double top = y - height / 2;
  // Example: at y = bottom, top becomes min(bottom - h/2, bottom + 12 - 20 - h) = bottom - 8 - h.
  // The label then ends 8 above the line instead of reaching into the time labels.
  if (y <= bottom) top = std::min(top, bottom + kTimeLabelDrop - kLabelSpacing - height);
  // The right edge sits kValueLabelGap left of the tick, which starts 8 left of the frame.
  PrintAt(s, left - 8 - kValueLabelGap - s.TextWidth(label), top, label, forecast_colors::kDarkBlue);
}

double OnPicture(double y, double height) {
  // NaN has no position, so it is placed ten picture heights above. Other values may reach ten
  // heights beyond either edge, from -10h above the top to 11h below it.
  if (std::isnan(y)) return -10 * height;
  return std::clamp(y, -10 * height, 11 * height);
}

}  // namespace orvane
