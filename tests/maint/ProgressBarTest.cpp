/*
 * Checks ProgressBarModel in three ways. The value is held between 0 and the maximum, which is 100
 * by default. The text joins the value and the unit. LayoutIn splits a box into the bar and the
 * rest according to the style.
 */
#include "maint/ProgressBar.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

TEST(ProgressBarModel, ValueIsHeldWithinZeroAndTheMaximum) {
  ProgressBarModel bar;
  bar.SetValue(150);
  EXPECT_EQ(100, bar.Value());
  bar.SetValue(-5);
  EXPECT_EQ(0, bar.Value());
  bar.SetValue(80);
  bar.SetMax(50);  // a lower maximum takes the value down
  EXPECT_EQ(50, bar.Value());
  bar.SetMax(200);
  EXPECT_EQ(50, bar.Value());
}

TEST(ProgressBarModel, Texts) {
  ProgressBarModel bar;
  EXPECT_EQ("0%", bar.Text());
  bar.SetValue(46);
  EXPECT_EQ("46%", bar.Text());
  bar.SetValueVisible(false);
  // Hiding the value leaves the unit, which is "%" by default.
  EXPECT_EQ("%", bar.Text());
  bar.SetUnit(" 件");
  EXPECT_EQ(" 件", bar.Text());
}

TEST(ProgressBarModel, LayoutOfEachStyle) {
  ProgressBarModel bar;
  bar.SetValue(30);
  using R = ProgressRect;
  // Style 0 grows from the left, 1 from the bottom, 2 from the right and 3 from the top. For
  // styles 1 and 2 the bar's first corner lies on its growing edge, so it holds the larger
  // coordinate.
  struct Case {
    int style;
    R bar, rest;
  } cases[] = {
      {0, {0, 0, 30, 100}, {30, 0, 100, 100}},
      {1, {0, 100, 100, 70}, {0, 0, 100, 70}},  // the bottom 30, the upper 70
      {2, {100, 0, 70, 100}, {0, 0, 70, 100}},
      {3, {0, 0, 100, 30}, {0, 30, 100, 100}},
  };
  for (const Case& c : cases) {
    bar.SetBarStyle(c.style);
    const auto layout = bar.LayoutIn(100, 100);
    EXPECT_TRUE(layout.drawn) << c.style;
    EXPECT_EQ(c.bar, layout.bar) << c.style;
    EXPECT_EQ(c.rest, layout.rest) << c.style;
  }
  // A style outside 0 to 3 is not drawn.
  bar.SetBarStyle(7);
  EXPECT_FALSE(bar.LayoutIn(100, 100).drawn);
}

TEST(ProgressBarModel, ValueZeroHasABarOfNoHeight) {
  ProgressBarModel bar;
  // Value 0 gives an all-zero rectangle rather than an empty strip along the growing edge.
  const auto layout = bar.LayoutIn(100, 100);
  EXPECT_EQ((ProgressRect{0, 0, 0, 0}), layout.bar);
}

}  // namespace
}  // namespace orvane
