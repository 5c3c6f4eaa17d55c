// The three-site view from realistic files of three demo stations: its
// five grids and seven graph boxes filled by the view builder, drawn
// offscreen and written as PNG files into the build folder
// (three_place_*.png) to be looked at.
#include <gtest/gtest.h>

#include <QApplication>
#include <QHBoxLayout>
#include <QImage>
#include <QPainter>
#include <memory>

#include "../StationFiles.h"
#include "TestSupport.h"
#include "app/Settings.h"
#include "compare/qt/ThreePlaceViewBuilder.h"
#include "platform/qt/SurfaceWidget.h"
#include "viewdata/ObservationArrays.h"
#include "viewdata/qt/ReportGrid.h"

namespace orvane {
namespace {

constexpr uint64_t kDemoSeed = 7;

int Count(const QImage& img, QColor colour) {
  int n = 0;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x)
      if (img.pixelColor(x, y).rgb() == colour.rgb()) ++n;
  return n;
}

class ThreePlaceViewPicture : public ::testing::Test {
 protected:
  void SetUp() override {
    savedFolder_ = Setting.DataFolder;
    savedUnits_ = GraphUnit;
    GraphUnit.fill(0);
    Setting.DataFolder = dir_.path();
    // Demo stations 1-1 and 1-3 collected up to 20 July; 2-2 also has the
    // whole year's files.
    test::WriteStationYear(dir_.path(), kDemoSeed, 1, 1, 2026, 7, 20);
    test::WriteStationYear(dir_.path(), kDemoSeed, 1, 3, 2026, 7, 20);
    test::WriteStationYear(dir_.path(), kDemoSeed, 2, 2, 2026, 7, 20);
    // Sizes of the main window: grids 4335 twips wide, graph boxes 9000 x
    // 6135, year boxes 6495 x 3015 and 13335 x 2895 (15 twips a pixel).
    const QSize boxes[kComparisonGraphCount] = {{600, 409}, {600, 409}, {600, 409}, {600, 409},
                                                {433, 201}, {433, 201}, {889, 193}};
    for (int g = 0; g < kThreePlaceGridCount; ++g) {
      grids_[static_cast<size_t>(g)] = std::make_unique<ReportGrid>();
      grids_[static_cast<size_t>(g)]->setAttribute(Qt::WA_DontShowOnScreen);
      grids_[static_cast<size_t>(g)]->resize(g == kYearGrid ? 900 : 289, 600);
      targets_.grids[static_cast<size_t>(g)] = grids_[static_cast<size_t>(g)].get();
    }
    for (int b = 0; b < kComparisonGraphCount; ++b) {
      boxes_[static_cast<size_t>(b)] = std::make_unique<platform::SurfaceWidget>();
      boxes_[static_cast<size_t>(b)]->setAttribute(Qt::WA_DontShowOnScreen);
      boxes_[static_cast<size_t>(b)]->resize(boxes[b]);
      targets_.boxes[static_cast<size_t>(b)] = boxes_[static_cast<size_t>(b)].get();
    }
  }
  void TearDown() override {
    Setting.DataFolder = savedFolder_;
    GraphUnit = savedUnits_;
    ClearObservationArrays();
  }
  static QImage Save(QWidget& widget, const std::string& name) {
    QApplication::processEvents();
    const QImage image = widget.grab().toImage();
    EXPECT_TRUE(
        image.save(QString::fromStdString(std::string(ORVANE_BINARY_DIR) + "/" + name), "PNG"));
    return image;
  }

  test::TempDir dir_;
  test::MessageRecorder messages_;
  std::string savedFolder_;
  std::array<int16_t, kGraphUnitCount> savedUnits_{};
  std::array<std::unique_ptr<ReportGrid>, kThreePlaceGridCount> grids_;
  std::array<std::unique_ptr<platform::SurfaceWidget>, kComparisonGraphCount> boxes_;
  ThreePlaceTargets targets_;
};

TEST_F(ThreePlaceViewPicture, FillsTheGridsAndGraphsOfThreeDemoStations) {
  const ThreePlaceSites sites = {SiteStation{1, 1}, SiteStation{1, 3}, SiteStation{2, 2}};
  ShowThreePlaceData(targets_, sites, test::LocalDate(2026, 7, 20));
  EXPECT_TRUE(messages_.boxes.empty());

  // Every hour and every day up to the 20th has a value at every site.
  const ReportTable& dayTemp = grids_[kDayTempGrid]->Table();
  for (int row = 2; row <= 25; ++row) {
    for (int col = 1; col <= 3; ++col) EXPECT_NE(dayTemp.Cell(row, col), "-") << row << "," << col;
  }
  EXPECT_NE(grids_[kMonthTempGrid]->Table().Cell(21, 2), "-");
  EXPECT_EQ(grids_[kMonthTempGrid]->Table().Cell(22, 2), "-");
  EXPECT_EQ(grids_[kYearGrid]->columnSpan(1, 1), 3);  // "℃" once per element
  EXPECT_EQ(grids_[kDayTempGrid]->columnSpan(0, 1), 3);

  for (int g = 0; g < kThreePlaceGridCount; ++g) {
    ReportGrid& grid = *grids_[static_cast<size_t>(g)];
    grid.resize(grid.FullTableSize());
    const QImage image = Save(grid, "three_place_grid" + std::to_string(g) + ".png");
    EXPECT_GT(Count(image, QColor(255, 255, 220)), 1000) << g;
  }
  for (int b = 0; b < kComparisonGraphCount; ++b) {
    const QImage image =
        Save(*boxes_[static_cast<size_t>(b)], "three_place_graph" + std::to_string(b) + ".png");
    for (QColor site : {QColor(255, 0, 0), QColor(0, 255, 0), QColor(0, 0, 255)}) {
      EXPECT_GT(Count(image, site), 50) << "graph " << b << " " << site.name().toStdString();
    }
  }
}

// A box that is resized keeps its graph: it draws it again from the kept
// series at its new size.
TEST_F(ThreePlaceViewPicture, AResizedBoxDrawsItsGraphAgain) {
  const ThreePlaceSites sites = {SiteStation{1, 1}, std::nullopt, SiteStation{2, 2}};
  ShowThreePlaceData(targets_, sites, test::LocalDate(2026, 7, 20));
  platform::SurfaceWidget& box = *boxes_[kDayRainGraph];
  box.resize(500, 300);
  const QImage image = Save(box, "three_place_resized.png");
  EXPECT_EQ(image.width(), 500);
  EXPECT_GT(Count(image, QColor(255, 0, 0)), 50);
  EXPECT_EQ(Count(image, QColor(0, 255, 0)), Count(box.Surface().Image(), QColor(0, 255, 0)));
}

}  // namespace
}  // namespace orvane
