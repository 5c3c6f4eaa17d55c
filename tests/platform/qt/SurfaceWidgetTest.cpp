/*
 * Checks that the widget's surface follows its size at fifteen twips to the pixel and that the
 * resize handler paints it.
 */
#include <gtest/gtest.h>

#include "platform/qt/SurfaceWidget.h"

namespace orvane::platform {
namespace {

TEST(SurfaceWidget, KeepsItsSurfaceTheWidgetsSizeAndRedrawsAfterAResize) {
  SurfaceWidget widget;
  int redraws = 0;
  widget.SetResizeHandler([&](ImageSurface& s) {
    ++redraws;
    s.FilledBox(0, 0, s.Width(), s.Height(), Rgb(0, 0, 255));
  });
  widget.resize(200, 80);
  widget.show();
  EXPECT_GE(redraws, 1);
  EXPECT_EQ(widget.Surface().Width(), 200 * 15);
  EXPECT_EQ(widget.Surface().Height(), 80 * 15);
  // The centre pixel must be the blue the handler filled in.
  EXPECT_EQ(widget.grab().toImage().pixel(100, 40) & 0xFFFFFF, 0x0000FFu);
}

}  // namespace
}  // namespace orvane::platform
