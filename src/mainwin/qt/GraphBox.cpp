/*
 * Keeps an image surface the size of the box and paints only the exposed part of it. A drawing
 * left for later is made through beforeUse both before a paint and before the surface is handed
 * out. A right-button release passes the global point to onContextMenu.
 */
#include "mainwin/qt/GraphBox.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

namespace orvane {

// Qt draws no background first, because each paint copies the surface over the exposed area.
GraphBox::GraphBox(QWidget* parent) : QWidget(parent), surface_(1, 1) { setAttribute(Qt::WA_OpaquePaintEvent); }

platform::ImageSurface& GraphBox::Surface() {
  if (beforeUse) beforeUse();
  update();
  return surface_;
}

void GraphBox::FitSurface(const QSize& size) {
  const QImage& image = surface_.Image();
  // Resizes only on a real change of size, so placing the box again at the same size keeps the
  // picture.
  if (image.width() != size.width() || image.height() != size.height()) {
    surface_.Resize(size.width(), size.height());
  }
}

void GraphBox::SetBoxGeometry(const QRect& rect) {
  setGeometry(rect);
  FitSurface(rect.size());
}

void GraphBox::paintEvent(QPaintEvent* event) {
  if (beforeUse) beforeUse();
  QPainter p(this);
  p.drawImage(event->rect(), surface_.Image(), event->rect());
}

void GraphBox::resizeEvent(QResizeEvent* event) {
  FitSurface(event->size());
  QWidget::resizeEvent(event);
}

void GraphBox::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::RightButton && onContextMenu) onContextMenu(event->globalPosition().toPoint());
  QWidget::mouseReleaseEvent(event);
}

}  // namespace orvane
