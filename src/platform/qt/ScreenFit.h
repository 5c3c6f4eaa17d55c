#pragma once
// Keeping a window on its screen: the place a window opens at is fitted
// into the screen's available area (without the panels), so no part of it,
// its title bar included, opens beyond an edge.
#include <QMargins>
#include <QRect>

class QWidget;

namespace orvane::platform {

// The inner geometry for a window that wants `wanted` and is framed by
// `frame`: no larger than fits, and moved by as little as needed so that
// the whole framed window lies within `available`.
QRect FitIntoScreen(const QRect& wanted, const QMargins& frame, const QRect& available);

// Centres `window` at its present size on the screen under the mouse (the
// notification icon or the window whose command opened it), fitted into
// that screen's available area. Called before the window is first shown.
void PlaceOnScreen(QWidget* window);

}  // namespace orvane::platform
