// A window's place fitted into its screen's available area, frame and all.
#include "platform/qt/ScreenFit.h"

#include <gtest/gtest.h>

#include <string>

#include "CaseNames.h"

namespace orvane::platform {
namespace {

struct Case {
  std::string name;
  QRect wanted;
  QRect available;
  QRect fitted;
};

class ScreenFit : public ::testing::TestWithParam<Case> {};

// A frame of 4 pixels with a title bar of 24 around the window.
const QMargins kFrame(4, 28, 4, 4);

TEST_P(ScreenFit, TheFramedWindowLiesWithinTheAvailableArea) {
  const Case& c = GetParam();
  const QRect fitted = FitIntoScreen(c.wanted, kFrame, c.available);
  EXPECT_EQ(fitted, c.fitted);
  EXPECT_TRUE(c.available.contains(fitted.marginsAdded(kFrame)));
}

// A 1024 x 600 screen with a 32-pixel panel at its bottom, and a second
// screen to the right of a 1920-pixel one.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScreenFit,
    ::testing::Values(
        Case{"FitsAsItIs", {100, 100, 640, 420}, {0, 0, 1024, 568}, {100, 100, 640, 420}},
        Case{"OffTheBottomEdgeMovesUp", {300, 400, 640, 420}, {0, 0, 1024, 568}, {300, 144, 640, 420}},
        Case{"OffTheRightEdgeMovesLeft", {700, 50, 640, 420}, {0, 0, 1024, 568}, {380, 50, 640, 420}},
        Case{"UnderTheTopEdgeShowsItsTitleBar", {-50, 0, 640, 420}, {0, 0, 1024, 568}, {4, 28, 640, 420}},
        Case{"TallerThanTheScreenIsMadeSmaller", {100, 100, 640, 800}, {0, 0, 1024, 568}, {100, 28, 640, 536}},
        Case{"OnASecondScreen", {2500, 900, 640, 420}, {1920, 0, 1280, 1024}, {2500, 600, 640, 420}}),
    test::NameFrom(&Case::name));

}  // namespace
}  // namespace orvane::platform
