// How the program says what the chart engine reports.
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "charts/qt/ChartMessages.h"

namespace orvane {
namespace {

TEST(ChartMessages, AnAxisThatCannotBeScaledIsAGraphDrawingBox) {
  test::MessageRecorder boxes;
  ShowChartRangeMessage("気温レンジエラー");
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes[0].text, "気温レンジエラー");
  EXPECT_EQ(boxes.boxes[0].title, "グラフ描画");
  EXPECT_EQ(boxes.boxes[0].icon, platform::MsgIcon::Exclamation);
  EXPECT_EQ(boxes.boxes[0].buttons, platform::MsgButtons::Ok);
}

}  // namespace
}  // namespace orvane
