/*
 * Paints each notification icon picture on a transparent 32 x 32 pixmap with antialiasing.
 * TrayPicture picks a drawing by its number and calls the helpers above it, which share the three
 * colours. The mast's top and its waves are all centred on the point (16, 11).
 */
#include "server/qt/TrayPictures.h"

#include <QPainter>
#include <QPainterPath>

namespace orvane {
namespace {

const QColor kGround(31, 78, 121);
const QColor kMast(240, 244, 248);
const QColor kWave(120, 210, 255);

void DrawMast(QPainter& p) {
  p.setPen(Qt::NoPen);
  p.setBrush(kGround);
  p.drawRoundedRect(QRectF(1, 1, 30, 30), 6, 6);
  p.setPen(QPen(kMast, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawLine(QPointF(16, 13), QPointF(10, 27));
  p.drawLine(QPointF(16, 13), QPointF(22, 27));
  p.drawLine(QPointF(12.5, 21.5), QPointF(19.5, 21.5));
  p.setPen(Qt::NoPen);
  p.setBrush(kMast);
  p.drawEllipse(QPointF(16, 11), 2.6, 2.6);
}

void DrawWaves(QPainter& p, int count) {
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(kWave, 1.8, Qt::SolidLine, Qt::RoundCap));
  for (int i = 1; i <= count; ++i) {
    // Each wave's radius grows by 3.5, so one, two and three waves have radii of 7, 10.5 and 14.
    const double r = 3.5 + 3.5 * i;
    const QRectF box(16 - r, 11 - r, 2 * r, 2 * r);
    // Qt arc angles are in sixteenths of a degree, counted anticlockwise from three o'clock. The
    // two 60-degree arcs meet straight above the mast and make one 120-degree arc.
    p.drawArc(box, 30 * 16, 60 * 16);  // right side
    p.drawArc(box, 90 * 16, 60 * 16);  // left side
  }
}

void DrawWarning(QPainter& p) {
  QPainterPath tri;
  tri.moveTo(16, 3);
  tri.lineTo(30, 28);
  tri.lineTo(2, 28);
  tri.closeSubpath();
  p.setPen(QPen(QColor(120, 80, 0), 1.2));
  p.setBrush(QColor(245, 190, 20));
  p.drawPath(tri);
  p.setPen(QPen(Qt::black, 3, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(16, 11), QPointF(16, 19));
  p.drawPoint(QPointF(16, 24));
}

void DrawError(QPainter& p) {
  p.setPen(QPen(QColor(110, 0, 0), 1.2));
  p.setBrush(QColor(210, 35, 35));
  p.drawEllipse(QRectF(2, 2, 28, 28));
  p.setPen(QPen(Qt::white, 3.2, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(10.5, 10.5), QPointF(21.5, 21.5));
  p.drawLine(QPointF(21.5, 10.5), QPointF(10.5, 21.5));
}

}  // namespace

QPixmap TrayPicture(int image) {
  QPixmap pix(32, 32);
  pix.fill(Qt::transparent);
  QPainter p(&pix);
  p.setRenderHint(QPainter::Antialiasing);
  switch (image) {
    case 2: DrawWarning(p); break;
    case 3: DrawError(p); break;
    case 4:
    case 5:
    case 6:
      DrawMast(p);
      // Pictures 4, 5 and 6 give 1, 2 and 3 waves.
      DrawWaves(p, image - 3);
      break;
    // Picture 1 and any number not listed fall back to the plain mast.
    default: DrawMast(p); break;
  }
  return pix;
}

}  // namespace orvane
