// The scrolling container, the tab control and the graph box of the view
// pages.
#include <gtest/gtest.h>

#include <QApplication>
#include <QScrollBar>
#include <QWheelEvent>

#include "mainwin/qt/GraphBox.h"
#include "mainwin/qt/ScrollBox.h"
#include "mainwin/qt/TabControl.h"

namespace orvane {
namespace {

class ScrollBoxTest : public ::testing::Test {
 protected:
  void SetUp() override {
    box.resize(400, 300);
    box.SetBoxHeight(450);
    box.show();
    QApplication::processEvents();
  }
  void Wheel(int delta) {
    QWheelEvent e(QPointF(50, 50), QPointF(50, 50), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                  Qt::NoScrollPhase, false);
    QApplication::sendEvent(box.viewport(), &e);
  }
  ScrollBox box;
};

TEST_F(ScrollBoxTest, RangeReachesTheContentAndStepsAreTenPixelsAndHalfAPage) {
  const int visible = box.viewport()->height();
  EXPECT_EQ(box.ScrollRange(), 450 - visible);
  QScrollBar* bar = box.verticalScrollBar();
  bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  EXPECT_EQ(box.ScrollPosition(), 10);
  bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
  EXPECT_EQ(box.ScrollPosition(), std::min(10 + visible / 2, box.ScrollRange()));
  bar->triggerAction(QAbstractSlider::SliderToMaximum);
  bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  EXPECT_EQ(box.ScrollPosition(), box.ScrollRange());
  EXPECT_FALSE(box.horizontalScrollBar()->isVisible());
}

TEST_F(ScrollBoxTest, EveryWheelNotchMovesTenPixels) {
  Wheel(-120);
  EXPECT_EQ(box.ScrollPosition(), 10);
  Wheel(-240);  // a bigger turn still moves one step
  EXPECT_EQ(box.ScrollPosition(), 20);
  Wheel(120);
  EXPECT_EQ(box.ScrollPosition(), 10);
  Wheel(0);
  EXPECT_EQ(box.ScrollPosition(), 10);
}

TEST_F(ScrollBoxTest, RefreshGoesBackToTheStartWithoutMovingTheBoxes) {
  QWidget* child = new QWidget(box.Content());
  child->setGeometry(10, 400, 50, 40);
  box.verticalScrollBar()->setValue(100);
  box.Refresh();
  EXPECT_EQ(box.ScrollPosition(), 0);
  EXPECT_EQ(child->geometry().top(), 400);
}

// The main window's width 0 keeps the horizontal bar away; a content wider
// than the box brings it, an arrow click moving the content width over the
// visible width.
TEST_F(ScrollBoxTest, AContentWiderThanTheBoxBringsAHorizontalBar) {
  QScrollBar* bar = box.horizontalScrollBar();
  box.SetBoxWidth(0);
  QApplication::processEvents();
  EXPECT_EQ(box.BoxWidth(), 0);
  EXPECT_FALSE(bar->isVisible());
  box.SetBoxWidth(2000);
  QApplication::processEvents();
  EXPECT_EQ(box.BoxWidth(), 2000);
  const int visible = box.viewport()->width();
  EXPECT_TRUE(bar->isVisible());
  EXPECT_EQ(bar->maximum(), 2000 - visible);
  bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  EXPECT_EQ(bar->value(), 2000 / visible);
  box.Refresh();
  EXPECT_EQ(bar->value(), 0);
  box.SetBoxWidth(0);
  QApplication::processEvents();
  EXPECT_FALSE(bar->isVisible());
  EXPECT_EQ(box.Content()->width(), box.viewport()->width());
}

TEST(TabControl, CodeRaisesNoHandlerAndADisabledSelectedTabStays) {
  TabControl tabs({"表", "気温", "風"});
  QWidget* page = new QWidget;
  tabs.AddToTab(2, page);
  int chosen = -1;
  int calls = 0;
  tabs.onTabChosen = [&](int tab) {
    chosen = tab;
    ++calls;
  };
  tabs.SetCurrentTab(2);
  tabs.SetTabEnabled(2, false);
  tabs.SetTabCaption(0, "詳細日報");
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(tabs.CurrentTab(), 2);
  EXPECT_FALSE(page->isHidden());
  tabs.ChooseTab(1);
  EXPECT_EQ(chosen, 1);
  EXPECT_TRUE(page->isHidden());
  tabs.ChooseTab(2);  // disabled: the user cannot choose it
  EXPECT_EQ(tabs.CurrentTab(), 1);
  tabs.ChooseTab(1);  // the tab already shown is a choice too
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(tabs.TabCaption(0), "詳細日報");
}

// The box's surface takes its size as the layout sets it, shown or not, and
// the box shows what was drawn on it.
TEST(GraphBox, SurfaceFollowsTheBoxAndShowsWhatWasDrawn) {
  GraphBox box;
  box.SetBoxGeometry(QRect(0, 0, 200, 80));
  EXPECT_EQ(box.Surface().Width(), 200 * 15);
  EXPECT_EQ(box.Surface().Height(), 80 * 15);
  box.Surface().FilledBox(0, 0, box.Surface().Width(), box.Surface().Height(), platform::Rgb(0, 0, 255));
  box.show();
  EXPECT_EQ(box.grab().toImage().pixel(100, 40) & 0xFFFFFF, 0x0000FFu);
  box.resize(300, 90);
  EXPECT_EQ(box.Surface().Width(), 300 * 15);
}

}  // namespace
}  // namespace orvane
