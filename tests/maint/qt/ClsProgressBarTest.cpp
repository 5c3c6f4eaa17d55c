// The progress bar draws into the picture box it is given, and only there.
#include "maint/qt/clsProgressBar.h"

#include <gtest/gtest.h>

#include <QColor>
#include <functional>

#include "ImageChecks.h"
#include "maint/qt/PictureBox.h"

namespace orvane {
namespace {

int BarPixels(const PictureBox& box, const clsProgressBar& bar) {
  return test::CountPixels(box.Picture(), bar.pBarColor().rgb());
}

// Given a box, the bar draws there; a second box takes over (cleared,
// scaled to the maximum, the value back at 0) and the first keeps what was
// drawn on it, whatever the bar draws next.
TEST(ClsProgressBar, DrawsOnTheBoxItIsGivenAndASecondBoxTakesOver) {
  PictureBox first, second;
  first.resize(200, 22);
  second.resize(300, 22);
  clsProgressBar bar;
  EXPECT_EQ(bar.pTarget(), nullptr);
  bar.setPForeColor(Qt::black);  // the bar's colour is then the bar alone

  bar.setPTarget(&first);
  EXPECT_EQ(bar.pTarget(), &first);
  EXPECT_EQ(first.ScaleWidth(), 100);
  EXPECT_EQ(bar.setPValue(60), BarDrawn::kDrawn);
  const QImage drawn = first.Picture().copy();
  EXPECT_GT(BarPixels(first, bar), drawn.width() * drawn.height() / 2) << "60 % of the box is the bar";
  EXPECT_EQ(drawn.pixel(drawn.width() - 5, 5), bar.pBackColor().rgb());

  second.Picture().fill(Qt::red);  // what was there before is cleared
  bar.setPTarget(&second);
  EXPECT_EQ(bar.pTarget(), &second);
  EXPECT_EQ(bar.pValue(), 0);
  EXPECT_EQ(second.ScaleWidth(), 100);
  EXPECT_EQ(test::CountPixels(second.Picture(), QColor(Qt::red).rgb()), 0);
  EXPECT_EQ(BarPixels(second, bar), 0) << "value 0: no bar";
  EXPECT_EQ(first.Picture(), drawn);

  EXPECT_EQ(bar.setPValue(30), BarDrawn::kDrawn);
  EXPECT_GT(BarPixels(second, bar), 0);
  EXPECT_LT(BarPixels(second, bar), second.Picture().width() * second.Picture().height() / 2);
  EXPECT_EQ(first.Picture(), drawn) << "the first box is left alone";
}

// Before a box is given each setter stores its field and says there is
// nothing to draw on; the first box then shows what was stored.
TEST(ClsProgressBar, WithoutABoxTheSettersStoreAndReportNothingToDrawOn) {
  clsProgressBar bar;
  const struct {
    const char* name;
    std::function<BarDrawn()> set;
    std::function<bool()> stored;
  } setters[] = {
      {"pMax", [&] { return bar.setPMax(50); }, [&] { return bar.pMax() == 50; }},
      {"pValue", [&] { return bar.setPValue(40); }, [&] { return bar.pValue() == 40; }},
      {"pBarStyle", [&] { return bar.setPBarStyle(2); }, [&] { return bar.pBarStyle() == 2; }},
      {"pValueVisible", [&] { return bar.setPValueVisible(false); }, [&] { return !bar.pValueVisible(); }},
      {"pUnitString", [&] { return bar.setPUnitString("件"); }, [&] { return bar.pUnitString() == "件"; }},
      {"pBackColor", [&] { return bar.setPBackColor(Qt::yellow); },
       [&] { return bar.pBackColor() == QColor(Qt::yellow); }},
      {"pBarColor", [&] { return bar.setPBarColor(Qt::darkGreen); },
       [&] { return bar.pBarColor() == QColor(Qt::darkGreen); }},
      {"pForeColor", [&] { return bar.setPForeColor(Qt::blue); }, [] { return true; }},
  };
  for (const auto& s : setters) {
    EXPECT_EQ(s.set(), BarDrawn::kNoTarget) << s.name;
    EXPECT_TRUE(s.stored()) << s.name;
  }
  EXPECT_FALSE(bar.mRefresh());

  PictureBox box;
  box.resize(200, 22);
  bar.setPTarget(&box);
  EXPECT_EQ(bar.pMax(), 50);
  EXPECT_EQ(bar.pValue(), 0);
  EXPECT_EQ(box.ScaleWidth(), 50);
  EXPECT_TRUE(bar.mRefresh());
  EXPECT_EQ(bar.setPValue(50), BarDrawn::kDrawn);
  // The whole box is the bar, laid over the yellow field with the not-XOR
  // pen: NOT (dark green XOR yellow).
  EXPECT_EQ(box.Picture().pixel(5, 5), qRgb(0, 128, 255));
  EXPECT_EQ(box.Picture().pixel(box.Picture().width() - 5, 5), qRgb(0, 128, 255));

  // A maximum of 0 is no scale: stored, and nothing drawn.
  EXPECT_EQ(bar.setPMax(0), BarDrawn::kZeroScale);
  EXPECT_EQ(bar.pMax(), 0);
}

// A box that is gone is no box to draw on.
TEST(ClsProgressBar, ABoxThatIsGoneIsNothingToDrawOn) {
  clsProgressBar bar;
  {
    PictureBox box;
    bar.setPTarget(&box);
    EXPECT_EQ(bar.setPValue(10), BarDrawn::kDrawn);
  }
  EXPECT_EQ(bar.pTarget(), nullptr);
  EXPECT_EQ(bar.setPValue(20), BarDrawn::kNoTarget);
  EXPECT_EQ(bar.pValue(), 20);
}

}  // namespace
}  // namespace orvane
