// The main window with realistic data in every view, offscreen. Each
// picture goes into the build folder (mainwin_detail.png, mainwin_wind.png,
// mainwin_day.png, mainwin_month.png, mainwin_year.png, mainwin_three.png,
// mainwin_forecast24.png, mainwin_forecast12.png) to be looked at by eye.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>

#include "StationFiles.h"
#include "StationHistory.h"
#include "TestSupport.h"
#include "WindowSetup.h"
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

class MainWindowPictures : public ::testing::Test {
 protected:
  MainWindowPictures() : clock_(test::JstToUtc(2006, 7, 20, 14, 30)) {}

  void SetUp() override {
    saved_ = Setting;
    test::UseFreshSettings(dir_.path());
    Setting.Groups[1].Name = "東京";
    Setting.Groups[1].Enable = -1;
    const char* names[] = {"本所", "八王子", "青梅", "奥多摩"};
    for (int s = 1; s <= 4; ++s) {
      PluvetInfo& p = Setting.Groups[1].Pluvets[s];
      p.Name = names[s - 1];
      p.Enable = -1;
      p.WindSensor = -1;
      p.GroundTempSensor = s == 1 ? -1 : 0;
      p.Latitude = 35.7f;
      p.Longitude = 139.3f;
      p.LatitudeDegrees = 35;
      p.LatitudeMinutes = 42;
      p.LongitudeDegrees = 139;
      p.LongitudeMinutes = 18;
    }
    for (int s = 1; s <= 3; ++s) scene::WriteStationFiles(dir_.path(), CivilDate{2006, 7, 20}, 1, s);
    test::HistoryPlan history;
    history.group = 1;
    history.station = 4;
    history.firstYear = 2001;
    history.months = {6, 7, 8};
    test::WriteStationHistory(dir_.path(), history);
    ViewPageCode = 0;
    top_ = std::make_unique<frmTop>();
    test::ShowLaidOut(*top_, 1280, 900);
  }
  void TearDown() override {
    top_.reset();
    Setting = saved_;
    ViewPageCode = 0;
    ClearObservationArrays();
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
  // Pixels of a graph box that are neither white, black nor grey: what was
  // drawn in colour.
  static int Coloured(GraphBox* box) {
    const QImage img = box->grab().toImage();
    int n = 0;
    for (int y = 0; y < img.height(); ++y) {
      for (int x = 0; x < img.width(); ++x) {
        const QRgb c = img.pixel(x, y);
        if (qRed(c) != qGreen(c) || qGreen(c) != qBlue(c)) ++n;
      }
    }
    return n;
  }

  test::TempDir dir_;
  test::ScopedFakeClock clock_;
  test::MessageRecorder boxes_;
  SystemSetting saved_;
  std::unique_ptr<frmTop> top_;
};

TEST_F(MainWindowPictures, EveryReport) {
  ReportPage* detail = top_->Page(Report::Detail);
  Save("mainwin_detail.png");
  EXPECT_GT(detail->Grid()->Table().rows, 140);
  detail->ChooseTab(1);
  Save("mainwin_detail_graphs.png");
  EXPECT_GT(Coloured(detail->Graph(0)), 100);
  detail->ChooseTab(3);
  Save("mainwin_wind.png");
  EXPECT_GT(Coloured(detail->Graph(8)), 100);

  top_->mnuViewSub_Click(2);
  top_->Page(Report::Day)->ChooseTab(2);
  Save("mainwin_day.png");
  EXPECT_GT(Coloured(top_->Page(Report::Day)->Graph(3)), 100);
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
  EXPECT_GT(Coloured(three->Graph(4)), 100);

  ChooseStation(3);  // the station with years of history
  top_->mnuViewSub_Click(8);
  Save("mainwin_forecast24.png");
  EXPECT_GT(Coloured(top_->DayForecast()->Graph(0)), 100);
  top_->mnuViewSub_Click(9);
  Save("mainwin_forecast12.png");
  EXPECT_GT(Coloured(top_->MonthForecast()->Graph()), 100);
}

}  // namespace
}  // namespace orvane
