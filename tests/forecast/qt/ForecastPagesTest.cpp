// The forecast tabs and the 12-month page as the main window shows them,
// offscreen, built from a station history of several years. Each picture
// is written into the build folder (forecast_24h_temperature.png,
// forecast_24h_solar.png, forecast_24h_humidity.png, forecast_24h_wind.png,
// forecast_12month.png, and forecast_24h_no_history.png for a date before
// the history begins) so the views can be checked by eye.
#include <gtest/gtest.h>

#include <QImage>

#include "StationHistory.h"
#include "ImageChecks.h"
#include "TestSupport.h"
#include "app/LocalTime.h"
#include "app/Settings.h"
#include "forecast/ForecastModels.h"
#include "forecast/ForecastViewState.h"
#include "forecast/qt/ForecastViewEntry.h"
#include "viewdata/ObservationArrays.h"

namespace orvane {
namespace {

// Joins the build folder macro and the name with a "/", so every saved picture lands in the build
// folder.
std::string InBuild(const std::string& name) { return std::string(ORVANE_BINARY_DIR) + "/" + name; }

class ForecastPagesTest : public testing::Test {
 protected:
  // Writes June to August of each year from 2001 into a temporary folder, saves the global Setting
  // and points DataFolder at that folder. WindSensor -1 marks group 1, station 3 (the pair every
  // test passes) as having a wind sensor; setting it to 0 later disables the wind tab.
  void SetUp() override {
    test::HistoryPlan plan;
    plan.firstYear = 2001;
    plan.months = {6, 7, 8};
    test::WriteStationHistory(dir.path(), plan);
    saved = Setting;
    Setting.DataFolder = dir.path();
    Setting.Groups[1].Pluvets[3].WindSensor = -1;
  }
  // Restoring the saved Setting keeps changes such as WindSensor = 0 from leaking into the next
  // test.
  void TearDown() override { Setting = saved; }

  test::TempDir dir;
  SystemSetting saved;
};

TEST_F(ForecastPagesTest, FourTabsShowTheirForecastsAndResults) {
  DayForecastTabs tabs;
  tabs.resize(820, 520);
  tabs.show();
  // 20 July 2006 at 14h falls inside the written July history, so all four elements get a
  // forecast.
  EXPECT_TRUE(Show24HourEstView(tabs, MakeLocalDate(2006, 7, 20, 14), 1, 3));
  EXPECT_TRUE(tabs.isTabEnabled(3));
  EXPECT_EQ(LoadStatus, kLoadDataPresent);

  const char* files[4] = {"forecast_24h_temperature.png", "forecast_24h_solar.png", "forecast_24h_humidity.png",
                          "forecast_24h_wind.png"};
  const QString captions[4] = {"気温", "日射量", "湿度", "風速"};
  for (DayElement e : {DayElement::Temperature, DayElement::Solar, DayElement::Humidity, DayElement::Wind}) {
    // The enum value indexes the file names, the captions and the tab. This relies on Temperature,
    // Solar, Humidity and Wind being 0 to 3 in tab order.
    const int i = static_cast<int>(e);
    SCOPED_TRACE(files[i]);
    EXPECT_EQ(tabs.tabText(i), captions[i]);
    tabs.setCurrentIndex(i);
    DayForecastPage& page = tabs.Page(e);
    ASSERT_TRUE(page.View().hasForecast());
    // The colour counts use the picture's own surface rather than the grab, so frame and result
    // widgets do not add pixels.
    const QImage img = page.Picture().Surface().Image();
    EXPECT_TRUE(page.grab().save(QString::fromStdString(InBuild(files[i]))));
    EXPECT_GT(test::CountPixels(img, qRgb(0, 128, 0)), 200);   // observed curve
    EXPECT_GT(test::CountPixels(img, qRgb(255, 255, 0)), 100);  // forecast points
    const ForecastResultFrame& frame = page.ResultFrame();
    EXPECT_TRUE(frame.isVisible());
    EXPECT_EQ(frame.title(), "24時間先予測の結果");
    EXPECT_EQ(frame.Cell(0, 0)->text(), "最高値と出現時刻");
    // The result cells show the view's strings unchanged, so they are compared as std::string.
    EXPECT_EQ(frame.Cell(0, 1)->text().toStdString(), page.View().high.value);
    EXPECT_EQ(frame.Cell(1, 2)->text().toStdString(), page.View().low.when);
  }
  // The printed pages read what the build left.
  EXPECT_EQ(CurrentDayForecast().of(DayElement::Solar).high.value, tabs.Page(DayElement::Solar).View().high.value);
}

TEST_F(ForecastPagesTest, ResizeRedrawsWithoutReadingTheHistoryAgain) {
  DayForecastTabs tabs;
  tabs.resize(700, 420);
  tabs.show();
  Show24HourEstView(tabs, MakeLocalDate(2006, 7, 20, 14), 1, 3);
  // Both cache counters are taken after the first build; a resize that only redraws must change
  // neither of them.
  const uint64_t parses = SharedForecastCache().parses();
  const uint64_t hits = SharedForecastCache().hits();
  tabs.resize(1000, 600);
  DayForecastPage& page = tabs.Page(DayElement::Temperature);
  page.resize(980, 560);
  page.Picture().resize(960, 420);
  // The surface follows the picture's new size, and the observed curve is drawn again at 960
  // pixels wide.
  EXPECT_EQ(page.Picture().Surface().Image().width(), 960);
  EXPECT_GT(test::CountPixels(page.Picture().Surface().Image(), qRgb(0, 128, 0)), 200);
  EXPECT_EQ(SharedForecastCache().parses(), parses);
  EXPECT_EQ(SharedForecastCache().hits(), hits);
}

TEST_F(ForecastPagesTest, StationWithoutWindSensorDisablesTheWindTabAndKeepsItsPicture) {
  DayForecastTabs tabs;
  tabs.resize(700, 420);
  tabs.show();
  Show24HourEstView(tabs, MakeLocalDate(2006, 7, 20, 14), 1, 3);
  const std::string windBefore = tabs.Page(DayElement::Wind).View().high.value;
  // With the sensor switched off, the second build reports failure and disables tab 3. The wind
  // page and CurrentDayForecast keep the earlier values, while the humidity page moves to 19 July
  // at 9h.
  Setting.Groups[1].Pluvets[3].WindSensor = 0;
  EXPECT_FALSE(Show24HourEstView(tabs, MakeLocalDate(2006, 7, 19, 9), 1, 3));
  EXPECT_FALSE(tabs.isTabEnabled(3));
  EXPECT_EQ(tabs.Page(DayElement::Wind).View().high.value, windBefore);
  EXPECT_EQ(CurrentDayForecast().of(DayElement::Wind).high.value, windBefore);
  EXPECT_EQ(tabs.Page(DayElement::Humidity).View().reference, (DayReference{2006, 7, 19, 9}));
}

TEST_F(ForecastPagesTest, DateBeforeTheHistoryShowsFramesAndDashes) {
  DayForecastTabs tabs;
  tabs.resize(700, 420);
  tabs.show();
  // 1997 lies before the first history year, 2001, so no data is found and only frames and dashes
  // are drawn.
  Show24HourEstView(tabs, MakeLocalDate(1997, 5, 1, 0), 1, 3);
  EXPECT_EQ(LoadStatus, kLoadNoData);
  const QImage img = tabs.Page(DayElement::Temperature).Picture().Surface().Image();
  EXPECT_GT(test::CountPixels(img, qRgb(0, 0, 255)), 500);  // the frame
  // At most 30 yellow pixels are allowed, which is room for the legend's two markers and no
  // forecast points.
  EXPECT_LE(test::CountPixels(img, qRgb(255, 255, 0)), 30);  // only the legend's two markers
  EXPECT_EQ(tabs.Page(DayElement::Temperature).ResultFrame().Cell(0, 1)->text(), "-");
  EXPECT_TRUE(tabs.Page(DayElement::Temperature).grab().save(QString::fromStdString(InBuild("forecast_24h_no_history.png"))));

  TwelveMonthPage year;
  year.resize(820, 520);
  year.show();
  // The 12-month page takes a date without an hour and shows dashes for the same missing history.
  Show12MonthEst(year, MakeLocalDate(1997, 5, 1), 1, 3);
  EXPECT_EQ(year.ResultFrame(1).Cell(1, 2)->text(), "-");
  EXPECT_TRUE(year.ResultFrame(0).isVisible());
}

TEST_F(ForecastPagesTest, TwelveMonthPageShowsObservationsForecastAndResults) {
  TwelveMonthPage page;
  page.resize(900, 560);
  page.show();
  Show12MonthEst(page, MakeLocalDate(2006, 7, 20), 1, 3);
  EXPECT_EQ(LoadStatus, kLoadDataPresent);
  ASSERT_TRUE(page.View().hasForecast());
  EXPECT_TRUE(page.grab().save(QString::fromStdString(InBuild("forecast_12month.png"))));
  const QImage img = page.Picture().Surface().Image();
  EXPECT_GT(test::CountPixels(img, qRgb(0, 128, 0)), 200);   // observed curves
  EXPECT_GT(test::CountPixels(img, qRgb(255, 255, 0)), 100);  // forecast maxima
  EXPECT_GT(test::CountPixels(img, qRgb(0, 255, 0)), 100);    // forecast minima
  EXPECT_EQ(page.ResultFrame(0).title(), "最高気温12ヶ月先予測の結果");
  EXPECT_EQ(page.ResultFrame(1).Cell(0, 0)->text(), "最高値と出現旬");
  EXPECT_EQ(page.ResultFrame(1).Cell(1, 1)->text().toStdString(), page.View().lowSeries.low.value);
  // The captions of the global twelve-month forecast must match what the page built.
  EXPECT_EQ(CurrentTwelveMonthForecast().Captions(), page.View().Captions());
}

}  // namespace
}  // namespace orvane
