// The calls of the main window's view builder: one view per call, built
// from the data folder, kept for the printed pages, LoadStatus left by its
// model.
#include "forecast/ForecastViewState.h"

#include <gtest/gtest.h>

#include "ProgramState.h"
#include "StationHistory.h"
#include "TestSupport.h"
#include "app/LocalTime.h"
#include "app/Settings.h"
#include "forecast/ForecastModels.h"
#include "platform/RecordingSurface.h"
#include "viewdata/ObservationArrays.h"

namespace orvane {
namespace {

class ForecastViewStateTest : public testing::Test {
 protected:
  void SetUp() override {
    test::HistoryPlan plan;
    plan.wind = false;
    test::WriteStationHistory(dir.path(), plan);
    Setting.DataFolder = dir.path();
  }
  test::ScopedProgramState state;
  test::TempDir dir;
};

TEST_F(ForecastViewStateTest, EachCallBuildsKeepsAndDrawsOneView) {
  const double when = MakeLocalDate(2006, 7, 20, 14);
  platform::RecordingSurface box(9000, 4800);
  const std::array<std::string, 4> temp = ShowTemp24HourEst(box, when, 1, 3);
  EXPECT_EQ(LoadStatus, kLoadDataPresent);
  EXPECT_EQ(temp, CurrentDayForecast().of(DayElement::Temperature).Captions());
  EXPECT_NE(temp[0], "-");
  EXPECT_EQ(CurrentDayForecast().of(DayElement::Temperature).reference, (DayReference{2006, 7, 20, 14}));

  // The wind column is empty: that view shows dashes and leaves LoadStatus 1,
  // the temperature view kept as it was.
  platform::RecordingSurface windBox(9000, 4800);
  EXPECT_EQ(ShowWind24HourEst(windBox, when, 1, 3), (std::array<std::string, 4>{"-", "-", "-", "-"}));
  EXPECT_EQ(LoadStatus, kLoadNoData);
  EXPECT_EQ(CurrentDayForecast().of(DayElement::Temperature).Captions(), temp);
}

// A station without a wind sensor: the wind view kept before is forgotten,
// the others stay.
TEST_F(ForecastViewStateTest, AForgottenViewIsEmpty) {
  const double when = MakeLocalDate(2006, 7, 20, 14);
  BuildCurrentDayForecast(DayElement::Humidity, when, 1, 3);
  ASSERT_TRUE(BuildCurrentDayForecast(DayElement::Wind, when, 1, 3).built);
  ForgetDayForecast(DayElement::Wind);
  const DayForecastView& wind = CurrentDayForecast().of(DayElement::Wind);
  EXPECT_FALSE(wind.built);
  EXPECT_EQ(wind.element, DayElement::Wind);
  EXPECT_FALSE(wind.hasForecast());
  EXPECT_EQ(wind.observed.at(0), kForecastMissing);
  EXPECT_EQ(wind.Captions(), (std::array<std::string, 4>{"-", "-", "-", "-"}));
  EXPECT_TRUE(CurrentDayForecast().of(DayElement::Humidity).hasForecast());
}

TEST_F(ForecastViewStateTest, MidnightIsHour24OfTheDayBefore) {
  platform::RecordingSurface box(9000, 4800);
  ShowHumidity24HourEst(box, MakeLocalDate(2006, 7, 20, 0), 1, 3);
  EXPECT_EQ(CurrentDayForecast().of(DayElement::Humidity).reference, (DayReference{2006, 7, 19, 24}));
  EXPECT_EQ(LoadStatus, kLoadDataPresent);
}

TEST_F(ForecastViewStateTest, TwelveMonthCallAndItsCaptions) {
  platform::RecordingSurface box(9000, 4800);
  const std::array<std::string, 8> captions = Show12MonthEst(box, MakeLocalDate(2006, 7, 20, 9), 1, 3);
  EXPECT_EQ(LoadStatus, kLoadDataPresent);
  EXPECT_EQ(captions, CurrentTwelveMonthForecast().Captions());
  EXPECT_EQ(CurrentTwelveMonthForecast().reference, (TenDayReference{2006, 7, 2, 2006, 7, 1}));

  // Station 0 (none chosen): no file, no forecast, dashes.
  const std::array<std::string, 8> none = Show12MonthEst(box, MakeLocalDate(2006, 7, 20), 1, 0);
  EXPECT_EQ(LoadStatus, kLoadNoData);
  for (const std::string& c : none) EXPECT_EQ(c, "-");
}

}  // namespace
}  // namespace orvane
