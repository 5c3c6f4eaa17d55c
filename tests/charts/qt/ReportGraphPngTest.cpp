// Every report's graphs and wind roses, from data files written with the
// simulator's weather and loaded by the report tables, drawn on graph-box
// widgets and written as one PNG per report into the build folder
// (report_detail.png, report_day.png, report_month.png, report_year.png),
// so the look of the reports can be checked by eye.
#include <gtest/gtest.h>

#include <QGridLayout>
#include <QImage>
#include <QWidget>

#include "../StationFiles.h"
#include "ImageChecks.h"
#include "ProgramState.h"
#include "TestSupport.h"
#include "app/Settings.h"
#include "charts/ReportRoses.h"
#include "charts/qt/ReportGraphBoxes.h"
#include "viewdata/ObservationArrays.h"
#include "viewdata/PeriodExtraction.h"
#include "viewdata/ReportTables.h"
#include "viewdata/Units.h"

namespace orvane {
namespace {

constexpr int kGroup = 1;
constexpr int kStation = 2;

class ReportPictures : public ::testing::Test {
 protected:
  void SetUp() override {
    PluvetInfo& p = Setting.Groups[kGroup].Pluvets[kStation];
    p.Name = "テスト";
    p.Enable = p.Collect = p.WindSensor = p.GroundTempSensor = -1;
    ViewDataFolder = dir_.path();
    scene::WriteStationFiles(dir_.path(), shown_, kGroup, kStation);
  }

  // The report's boxes in a grid of two columns, drawn and grabbed.
  QImage Picture(ReportFamily family, const GraphData& data, const std::string& file) {
    QWidget page;
    auto* grid = new QGridLayout(&page);
    grid->setSpacing(4);
    ReportWidgets widgets{};
    const int count = family == ReportFamily::Detail || family == ReportFamily::Day ? 13 : 16;
    for (int i = 0; i < count; ++i) {
      auto* w = new platform::SurfaceWidget(&page);
      const bool rose = i == 8 || i == 11;
      w->setFixedSize(rose ? 400 : 660, rose ? 360 : 220);
      grid->addWidget(w, i / 2, i % 2);
      widgets[static_cast<size_t>(i)] = w;
    }
    page.adjustSize();
    page.show();
    DrawReportGraphs(family, widgets, data, StationSensors(kGroup, kStation));
    const QImage image = page.grab().toImage();
    const QString path = QString::fromStdString(std::string(ORVANE_BINARY_DIR) + "/" + file);
    EXPECT_TRUE(image.save(path, "PNG")) << file;
    return image;
  }

  double Date() const { return test::LocalDate(shown_.year, shown_.month, shown_.day); }

  test::ScopedProgramState state_;
  CivilDate shown_{2006, 9, 20};
  test::TempDir dir_;
  test::MessageRecorder messages_;
};

TEST_F(ReportPictures, DetailedDailyReport) {
  MakeDetailTable(Date(), kGroup, kStation);
  const QImage img = Picture(ReportFamily::Detail, RawGraphData(shown_), "report_detail.png");
  EXPECT_GT(test::CountPixels(img, qRgb(255, 0, 0)),
            1000);                                          // temperature, dew point, ground, solar
  EXPECT_GT(test::CountPixels(img, qRgb(0, 0, 255)), 300);  // humidity and the 30-minute marks
  EXPECT_GT(test::CountPixels(img, qRgb(34, 221, 34)), 200);  // two rose polygons
  EXPECT_TRUE(messages_.boxes.empty());
}

TEST_F(ReportPictures, DailyReport) {
  MakeDayTable(Date(), kGroup, kStation);
  ASSERT_EQ(LoadStatus, kLoadDataPresent);
  LoadThreeDaysHourlyData(Date(), kGroup, kStation);
  const QImage img = Picture(ReportFamily::Day, ViewGraphData(shown_), "report_day.png");
  EXPECT_GT(test::CountPixels(img, qRgb(255, 0, 0)), 1000);
  EXPECT_GT(test::CountPixels(img, qRgb(34, 221, 34)), 200);
  EXPECT_TRUE(messages_.boxes.empty());
}

TEST_F(ReportPictures, MonthlyReport) {
  MakeMonthTable(Date(), kGroup, kStation);
  LoadTwoMonthsDailyData(Date(), kGroup, kStation);
  const QImage img = Picture(ReportFamily::Month, ViewGraphData(shown_), "report_month.png");
  EXPECT_GT(test::CountPixels(img, qRgb(0, 255, 0)), 500);  // mean temperature, possible sunshine
  EXPECT_GT(test::CountPixels(img, qRgb(34, 221, 34)), 200);
  EXPECT_TRUE(messages_.boxes.empty());
}

TEST_F(ReportPictures, YearlyReport) {
  MakeYearTable(Date(), kGroup, kStation);
  ASSERT_EQ(LoadStatus, kLoadDataPresent);
  const QImage img = Picture(ReportFamily::Year, ViewGraphData(shown_), "report_year.png");
  EXPECT_GT(test::CountPixels(img, qRgb(0, 255, 0)), 300);
  EXPECT_GT(test::CountPixels(img, qRgb(34, 221, 34)), 200);
  EXPECT_TRUE(messages_.boxes.empty());
}

// The monthly mean-wind rose in the three label styles, large enough to
// read every label (report_roses.png).
TEST_F(ReportPictures, RoseLabelStyles) {
  MakeMonthTable(Date(), kGroup, kStation);
  LoadTwoMonthsDailyData(Date(), kGroup, kStation);
  QWidget page;
  auto* row = new QGridLayout(&page);
  std::vector<platform::SurfaceWidget*> roses;
  for (int style = 0; style < 3; ++style) {
    auto* w = new platform::SurfaceWidget(&page);
    w->setFixedSize(480, 440);
    row->addWidget(w, 0, style);
    roses.push_back(w);
  }
  page.adjustSize();
  page.show();
  for (int style = 0; style < 3; ++style) {
    GraphUnit[kKindWindDirName] = static_cast<int16_t>(style);
    DrawReportRose(roses[static_cast<size_t>(style)]->Surface(),
                   *FindRoseDef(ReportFamily::Month, 8), ViewGraphData(shown_));
    roses[static_cast<size_t>(style)]->update();
  }
  const QImage image = page.grab().toImage();
  EXPECT_TRUE(image.save(
      QString::fromStdString(std::string(ORVANE_BINARY_DIR) + "/report_roses.png"), "PNG"));
  EXPECT_GT(test::CountPixels(image, qRgb(34, 221, 34)), 300);
}

}  // namespace
}  // namespace orvane
