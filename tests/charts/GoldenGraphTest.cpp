// A complete detailed daily temperature graph, drawn on the recording
// surface, against its display list. Regenerate after an intended change
// with ORVANE_UPDATE_GOLDEN=1 and review the difference.
#include <cstdlib>

#include "ChartFixture.h"
#include "DailyScene.h"

namespace orvane {
namespace {

const std::string kGolden = std::string(ORVANE_TEST_DATA_DIR) + "/charts/detail_temp_graph.txt";

TEST_F(ChartFixture, DetailedDailyTemperatureGraphMatchesItsDisplayList) {
  platform::RecordingSurface target(9900, 3300);
  const auto elements = scene::ElevenElements();
  scene::DrawDailyGraph(engine, target, elements[0], scene::DayDTypes());
  const std::string dump = target.Dump();
  if (std::getenv("ORVANE_UPDATE_GOLDEN")) test::WriteFileBytes(kGolden, dump);
  EXPECT_EQ(dump, test::ReadFileBytes(kGolden));
  EXPECT_TRUE(messages.boxes.empty());
}

}  // namespace
}  // namespace orvane
