/*
 * Paints only the damaged rectangle of the surface's image. On each resize it resizes the surface,
 * lets the handler redraw it, then schedules a repaint.
 */
#include "platform/qt/SurfaceWidget.h"

#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>

namespace orvane::platform {

SurfaceWidget::SurfaceWidget(QWidget* parent) : QWidget(parent), surface_(1, 1) {
  // The image covers the whole widget, so Qt need not clear the background before painting.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void SurfaceWidget::SetResizeHandler(std::function<void(ImageSurface&)> handler) {
  onResize_ = std::move(handler);
}

void SurfaceWidget::paintEvent(QPaintEvent* event) {
  QPainter p(this);
  p.drawImage(event->rect(), surface_.Image(), event->rect());
}

void SurfaceWidget::resizeEvent(QResizeEvent* event) {
  surface_.Resize(event->size().width(), event->size().height());
  if (onResize_) onResize_(surface_);
  update();
}

}  // namespace orvane::platform
