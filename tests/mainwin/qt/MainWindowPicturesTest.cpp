// The main window with realistic data in every view, offscreen. Each
// picture goes into the build folder (mainwin_detail.png, mainwin_wind.png,
// mainwin_day.png, mainwin_month.png, mainwin_year.png, mainwin_three.png,
// mainwin_forecast24.png, mainwin_forecast12.png) to be looked at by eye.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <functional>

#include "MainWindowFixture.h"
#include "compare/ComparisonGraphs.h"
#include "forecast/ForecastViewState.h"
#include "mainwin/ViewDrawings.h"
#include "platform/qt/ImageSurface.h"
#include "app/LocalTime.h"
#include "app/Settings.h"
#include "mainwin/ViewState.h"
#include "mainwin/qt/ForecastContainers.h"
#include "mainwin/qt/ReportPage.h"
#include "mainwin/qt/ThreeSiteContainer.h"
#include "mainwin/qt/frmTop.h"
#include "viewdata/ObservationArrays.h"

namespace orvane {
namespace {

std::string InBuild(const std::string& name) { return std::string(ORVANE_BINARY_DIR) + "/" + name; }

class MainWindowPictures : public test::NetworkWindowTest {
 protected:
  void SetUp() override {
    ShowNetwork({{"本所", "八王子", "青梅", "奥多摩"}, 2001, true, true});
  }
  void ChooseStation(int index) {
    top_->StationList()->setCurrentIndex(index);
    emit top_->StationList()->activated(index);
  }
  QImage Save(const std::string& name) {
    QApplication::processEvents();
    const QImage image = top_->grab().toImage();
    image.save(QString::fromStdString(InBuild(name)));
    return image;
  }
  // The box shows what `draw` draws for the view shown: the same drawing
  // made again on a blank surface of the box's size, not a blank box.
  static void ExpectShows(GraphBox* box, const std::function<void(platform::DrawSurface&)>& draw,
                          const std::string& what) {
    const QImage shown = box->Surface().Image();
    platform::ImageSurface blank(shown.width(), shown.height());
    platform::ImageSurface again(shown.width(), shown.height());
    draw(again);
    EXPECT_NE(shown, blank.Image()) << what << ": nothing drawn";
    EXPECT_TRUE(shown == again.Image()) << what << ": not the graph of the view shown";
  }
  // A report's graph box as the main window draws it for the day shown.
  static std::function<void(platform::DrawSurface&)> ReportBox(Report report, int box) {
    return [report, box](platform::DrawSurface& s) {
      ProgramDrawings().reportBox(report, box, s, test::LocalDate(2006, 7, 20));
    };
  }
};

TEST_F(MainWindowPictures, EveryReport) {
  ReportPage* detail = top_->Page(Report::Detail);
  Save("mainwin_detail.png");
  EXPECT_GT(detail->Grid()->Table().rows, 140);
  detail->ChooseTab(1);
  Save("mainwin_detail_graphs.png");
  ExpectShows(detail->Graph(0), ReportBox(Report::Detail, 0), "temperature");
  detail->ChooseTab(3);
  Save("mainwin_wind.png");
  ExpectShows(detail->Graph(8), ReportBox(Report::Detail, 8), "wind rose");

  top_->mnuViewSub_Click(2);
  top_->Page(Report::Day)->ChooseTab(2);
  Save("mainwin_day.png");
  ExpectShows(top_->Page(Report::Day)->Graph(3), ReportBox(Report::Day, 3), "day report box 3");
  top_->mnuViewSub_Click(3);
  top_->Page(Report::Month)->ChooseTab(1);
  Save("mainwin_month.png");
  top_->mnuViewSub_Click(4);
  top_->Page(Report::Year)->ChooseTab(0);
  Save("mainwin_year.png");
  EXPECT_GT(top_->Page(Report::Year)->Grid()->Table().rows, 30);
  EXPECT_TRUE(boxes_.boxes.empty());
}

TEST_F(MainWindowPictures, ThreeSitesAndForecasts) {
  ThreeSiteContainer* three = top_->ThreeSites();
  for (int site = 0; site < 3; ++site) {
    three->GroupList(site)->setCurrentIndex(1);
    three->GroupChosen(site);
    three->StationList(site)->setCurrentIndex(site + 1);
    three->StationChosen(site);
  }
  top_->mnuViewSub_Click(6);
  three->PeriodTabs()->ChooseTab(2);
  three->ElementTabs(2)->ChooseTab(1);
  Save("mainwin_three.png");
  ExpectShows(three->Graph(4), [](platform::DrawSurface& s) { DrawThreePlaceGraph(s, 4); }, "year graph");

  ChooseStation(3);  // the station with years of history
  top_->mnuViewSub_Click(8);
  Save("mainwin_forecast24.png");
  ExpectShows(top_->DayForecast()->Graph(0),
              [](platform::DrawSurface& s) { RedrawDayForecast(s, DayElement::Temperature); }, "24-hour temperature");
  top_->mnuViewSub_Click(9);
  Save("mainwin_forecast12.png");
  ExpectShows(top_->MonthForecast()->Graph(), [](platform::DrawSurface& s) { RedrawTwelveMonthForecast(s); },
              "12-month forecast");
}

}  // namespace
}  // namespace orvane
