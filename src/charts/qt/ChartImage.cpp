/*
 * Renders a drawing callback onto a fresh image surface, then returns the image or saves it as a
 * PNG.
 */
#include "charts/qt/ChartImage.h"

#include <QString>

#include "platform/qt/ImageSurface.h"

namespace orvane {

QImage RenderChart(int widthPixels, int heightPixels, const ChartDrawing& draw) {
  platform::ImageSurface surface(widthPixels, heightPixels);
  if (draw) draw(surface);
  // copy() makes a deep copy, so the image outlives the surface.
  return surface.Image().copy();
}

bool SaveChartPng(const std::string& path, int widthPixels, int heightPixels,
                  const ChartDrawing& draw) {
  return RenderChart(widthPixels, heightPixels, draw).save(QString::fromStdString(path), "PNG");
}

}  // namespace orvane
