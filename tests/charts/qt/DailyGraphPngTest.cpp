// Draws detailed daily graphs through the engine on the image surface and
// writes them as PNG files into the build folder (daily_temp_graph.png,
// daily_rain_graph.png), so the look of a chart can be checked by eye.
#include <gtest/gtest.h>

#include <QImage>

#include "../DailyScene.h"
#include "TestSupport.h"
#include "charts/ChartEngine.h"
#include "charts/qt/ChartImage.h"

namespace orvane {
namespace {

int Count(const QImage& img, QRgb rgb) {
  int n = 0;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x)
      if ((img.pixel(x, y) & 0xFFFFFF) == (rgb & 0xFFFFFF)) ++n;
  return n;
}

// Dark pixels in a band: texts (titles, labels) were drawn there.
int DarkIn(const QImage& img, QRect band) {
  int n = 0;
  for (int y = band.top(); y <= band.bottom(); ++y)
    for (int x = band.left(); x <= band.right(); ++x)
      if (qGray(img.pixel(x, y)) < 128) ++n;
  return n;
}

QImage Draw(const std::string& file, size_t element) {
  ChartEngine engine;
  const auto elements = scene::ElevenElements();
  const std::string path = std::string(ORVANE_BINARY_DIR) + "/" + file;
  const bool saved = SaveChartPng(path, 660, 220, [&](platform::DrawSurface& s) {
    scene::DrawDailyGraph(engine, s, elements[element], scene::DayDTypes());
  });
  EXPECT_TRUE(saved) << path;
  QImage back(QString::fromStdString(path));
  EXPECT_FALSE(back.isNull());
  return back;
}

TEST(DailyGraphPng, TemperatureGraphHasFrameLineGridAndJapaneseLabels) {
  test::MessageRecorder messages;
  const QImage img = Draw("daily_temp_graph.png", 0);
  ASSERT_EQ(img.width(), 660);
  EXPECT_GT(Count(img, qRgb(255, 0, 0)), 300);       // the temperature line
  EXPECT_GT(Count(img, qRgb(191, 191, 191)), 1000);  // horizontal grid
  EXPECT_GT(Count(img, qRgb(0, 0, 0)), 1000);        // plot frame
  EXPECT_GT(Count(img, qRgb(0, 0, 255)), 10);        // 30-minute markers
  EXPECT_GT(DarkIn(img, QRect(250, 2, 160, 18)), 20);   // title
  EXPECT_GT(DarkIn(img, QRect(20, 203, 620, 14)), 50);  // hour labels
  EXPECT_TRUE(messages.boxes.empty());
}

TEST(DailyGraphPng, RainGraphHasBars) {
  const QImage img = Draw("daily_rain_graph.png", 3);
  EXPECT_GT(Count(img, qRgb(0, 0, 255)), 200);
}

}  // namespace
}  // namespace orvane
