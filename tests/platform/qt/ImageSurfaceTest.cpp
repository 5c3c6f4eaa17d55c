/*
 * Checks the image surface, which takes twip coordinates at fifteen twips to the pixel: its size,
 * the face it draws Japanese text with, filled shapes under each fill style, lines with text, and
 * drawing into an empty image with a tiny font.
 */
#include <gtest/gtest.h>

#include <QImage>

#include "ImageChecks.h"
#include "TestSupport.h"
#include "platform/qt/ImageSurface.h"

namespace orvane::platform {
namespace {

using test::CountPixels;

// 600 pixels times 15 gives 9000 twips, and 200 times 15 gives 3000.
TEST(ImageSurface, SizeIsFifteenTwipsPerPixel) {
  ImageSurface s(600, 200);
  EXPECT_EQ(s.Width(), 9000);
  EXPECT_EQ(s.Height(), 3000);
}

TEST(ImageSurface, ChartFaceIsDrawnWithAnInstalledJapaneseFaceButReportedAsRequested) {
  ImageSurface s(100, 100);
  // The requested name is kept for FontName, while the face that actually draws is the installed
  // IPAGothic.
  s.SetFontName("ＭＳ ゴシック");
  EXPECT_EQ(s.FontName(), "ＭＳ ゴシック");
  EXPECT_EQ(s.ResolvedFamily().toStdString(), "IPAGothic");
  // 9 point is 12 pixels: a text line is about 180 twips high.
  EXPECT_NEAR(s.TextHeight("気温"), 180, 45);
  EXPECT_GT(s.TextWidth("気温"), s.TextWidth("1"));
}

TEST(ImageSurface, FilledBoxAndCircleFollowColoursAndFillStyle) {
  ImageSurface s(100, 100);
  s.FilledBox(150, 150, 450, 450, Rgb(0, 0, 255));  // 10..30 px
  // Masking with 0xFFFFFF drops the alpha byte, so only the colour is compared.
  EXPECT_EQ(s.Image().pixel(20, 20) & 0xFFFFFF, 0x0000FFu);
  s.SetFillStyle(FillStyle::Transparent);
  s.Circle(1050, 1050, 300, Rgb(255, 0, 0));  // centre 70 px, radius 20 px
  // A transparent fill leaves the centre on the white ground, since only the red outline 20 pixels
  // away is drawn.
  EXPECT_EQ(s.Image().pixel(70, 70) & 0xFFFFFF, 0xFFFFFFu);
  s.SetFillStyle(FillStyle::Solid);
  s.SetFillColor(Rgb(0, 255, 0));
  // With a solid fill, the inside takes the fill colour rather than the outline colour.
  s.Circle(1050, 1050, 300, Rgb(255, 0, 0));
  EXPECT_EQ(s.Image().pixel(70, 70) & 0xFFFFFF, 0x00FF00u);
}

TEST(ImageSurface, DrawsLinesAndText) {
  ImageSurface s(300, 120);
  // The line runs corner to corner, since 4500 and 1800 twips are pixels 300 and 120.
  s.Line(0, 0, 4500, 1800, Rgb(255, 0, 0));
  s.MoveTo(300, 300);
  s.Print("気温グラフ");
  const int red = CountPixels(s.Image(), qRgb(255, 0, 0));
  EXPECT_GT(red, 100);
  EXPECT_EQ(s.Image().width(), 300);
  // The text: neither the white ground nor the red line.
  EXPECT_GT(300 * 120 - red - CountPixels(s.Image(), qRgb(255, 255, 255)), 50);
}

TEST(ImageSurface, TinyFontsAndEmptyImagesDoNotBreakDrawing) {
  ImageSurface s(0, 0);  // held at one pixel
  s.SetFontSize(0.2);
  EXPECT_GE(s.TextHeight("x"), 0);
  s.Print("x");
  EXPECT_EQ(s.Image().width(), 1);
}

}  // namespace
}  // namespace orvane::platform
