/*
 * Implements the shared drawing calls on the implementation's primitives, each handing over the
 * pen state of the moment and then moving the current position.
 */
#include "platform/DrawSurface.h"

namespace orvane::platform {

void DrawSurface::Cls() {
  DoClear();
  MoveTo(0, 0);
}

void DrawSurface::Line(double x1, double y1, double x2, double y2, Color color) {
  DoLine(x1, y1, x2, y2, PenWith(color));
  MoveTo(x2, y2);
}

void DrawSurface::Box(double x1, double y1, double x2, double y2, Color color) {
  DoBox(x1, y1, x2, y2, PenWith(color), false);
  MoveTo(x2, y2);
}

void DrawSurface::FilledBox(double x1, double y1, double x2, double y2, Color color) {
  DoBox(x1, y1, x2, y2, PenWith(color), true);
  MoveTo(x2, y2);
}

void DrawSurface::Circle(double cx, double cy, double radius, Color color) {
  DoCircle(cx, cy, radius, PenWith(color));
  MoveTo(cx, cy);
}

void DrawSurface::Print(const std::string& text) {
  DoText(currentX_, currentY_, text, foreColor_);
  // X advances by the text's width so the next Print continues the line; Y stays.
  currentX_ += TextWidth(text);
}

void DrawSurface::PrintLine(const std::string& text) {
  DoText(currentX_, currentY_, text, foreColor_);
  // Y advances by this text's height and X returns to 0, not to where the line began.
  currentY_ += TextHeight(text);
  currentX_ = 0;
}

}  // namespace orvane::platform
