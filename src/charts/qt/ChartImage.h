#pragma once
// Charts as pictures: runs a drawing on a fresh image surface and hands
// back the image, for the report boxes of the window and for PNG files.
#include <QImage>
#include <functional>
#include <string>

#include "platform/DrawSurface.h"

namespace orvane {

using ChartDrawing = std::function<void(platform::DrawSurface&)>;

// The drawing on a white image of the given size (15 twips per pixel).
QImage RenderChart(int widthPixels, int heightPixels, const ChartDrawing& draw);
// The same, written as a PNG file; false when the file could not be written.
bool SaveChartPng(const std::string& path, int widthPixels, int heightPixels,
                  const ChartDrawing& draw);

}  // namespace orvane
