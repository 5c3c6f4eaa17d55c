#include "platform/qt/ScreenFit.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <algorithm>

namespace orvane::platform {

QRect FitIntoScreen(const QRect& wanted, const QMargins& frame, const QRect& available) {
  const QRect inner = available.marginsRemoved(frame);
  QRect fitted(wanted.topLeft(),
               QSize(std::min(wanted.width(), inner.width()), std::min(wanted.height(), inner.height())));
  // Off the right or bottom edge: back in; then off the left or top edge
  // (a window larger than the screen has been made smaller above).
  fitted.moveRight(std::min(fitted.right(), inner.right()));
  fitted.moveBottom(std::min(fitted.bottom(), inner.bottom()));
  fitted.moveLeft(std::max(fitted.left(), inner.left()));
  fitted.moveTop(std::max(fitted.top(), inner.top()));
  return fitted;
}

namespace {

// The frame the desktop puts around the window: known once it has been
// shown; before that, the style's title bar and border.
QMargins FrameOf(const QWidget* window) {
  const QRect outer = window->frameGeometry(), inner = window->geometry();
  if (outer != inner)
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
  const int border = window->style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, window);
  const int title = window->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window);
  return {border, title + border, border, border};
}

}  // namespace

void PlaceOnScreen(QWidget* window) {
  const QScreen* screen = QGuiApplication::screenAt(QCursor::pos());
  if (!screen) screen = QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect available = screen->availableGeometry();
  QRect wanted(QPoint(), window->size());
  wanted.moveCenter(available.center());
  window->setGeometry(FitIntoScreen(wanted, FrameOf(window), available));
}

}  // namespace orvane::platform
