// The main window with realistic data in every view, offscreen. Each
// picture goes into the build folder (mainwin_detail.png, mainwin_wind.png,
// mainwin_day.png, mainwin_month.png, mainwin_year.png, mainwin_three.png,
// mainwin_forecast24.png, mainwin_forecast12.png) to be looked at by eye.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>

#include "MainWindowFixture.h"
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
