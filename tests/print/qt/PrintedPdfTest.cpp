// The print command end to end on a PDF file: the demo station's files
// (the simulator's weather written by the store's formats) loaded by the
// views, the views drawn as the main window draws them, then each page
// printed to print_<code>.pdf in the build folder, with one PNG per sheet
// (print_<code>-<n>.png) to look at.
#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "../../charts/StationFiles.h"
#include "../PrintFixture.h"
#include "PdfTools.h"
#include "TestSupport.h"
#include "app/Settings.h"
#include "charts/ReportGraphs.h"
#include "platform/qt/ImageSurface.h"
#include "platform/qt/PdfPrintDevice.h"
#include "print/PrintCommand.h"
#include "viewdata/ObservationArrays.h"
#include "viewdata/PeriodExtraction.h"
#include "viewdata/ReportTables.h"

namespace orvane {
namespace {

using test::PdfFonts;
using test::PdfHasText;
using test::PdfPageCount;

constexpr int kGroup = 1;
constexpr int kStation = 2;

class PrintedPdf : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = Setting;
    PluvetInfo& p = Setting.Groups[kGroup].Pluvets[kStation];
    p.Name = "本社";
    p.Enable = p.Collect = p.WindSensor = p.GroundTempSensor = -1;
    ViewDataFolder = dir_.path();
    scene::WriteStationFiles(dir_.path(), shown_, kGroup, kStation);
    source_.date = shown_;
    for (auto& b : boxes_) b = std::make_unique<platform::ImageSurface>(660, 220);
  }
  void TearDown() override {
    Setting = saved_;
    ClearObservationArrays();
  }

  double Date() const { return test::LocalDate(shown_.year, shown_.month, shown_.day); }

  // The view of `family` as the main window builds it: table, then graphs.
  void BuildView(ReportFamily family) {
    ReportTable table;
    switch (family) {
      case ReportFamily::Detail: table = MakeDetailTable(Date(), kGroup, kStation); break;
      case ReportFamily::Day:
        table = MakeDayTable(Date(), kGroup, kStation);
        LoadThreeDaysHourlyData(Date(), kGroup, kStation);
        break;
      case ReportFamily::Month:
        table = MakeMonthTable(Date(), kGroup, kStation);
        LoadTwoMonthsDailyData(Date(), kGroup, kStation);
        break;
      case ReportFamily::Year: table = MakeYearTable(Date(), kGroup, kStation); break;
    }
    source_.grids[static_cast<size_t>(family)] = table;
    ReportBoxes boxes{};
    for (size_t i = 0; i < boxes.size(); ++i) boxes[i] = boxes_[i].get();
    const GraphData data = family == ReportFamily::Detail ? RawGraphData(shown_) : ViewGraphData(shown_);
    DrawReportGraphs(family, boxes, data, StationSensors(kGroup, kStation));
  }

  // Prints `code` to print_<code>.pdf and its sheets to PNG; the path.
  std::string Print(int code) {
    source_.code = code;
    const std::string path = std::string(ORVANE_BINARY_DIR) + "/print_" + std::to_string(code) + ".pdf";
    platform::PdfPrintDevice pdf(path);
    bool printing = false;
    EXPECT_EQ(PrintCurrentView(pdf, source_, printing), PrintOutcome::Printed) << code;
    test::CommandOutput("pdftoppm -r 60 -png '" + path + "' '" + std::string(ORVANE_BINARY_DIR) +
                        "/print_" + std::to_string(code) + "'");
    return path;
  }

  CivilDate shown_{2006, 9, 20};
  test::TempDir dir_;
  test::MessageRecorder messages_;
  test::FakePrintSource source_;
  SystemSetting saved_;
  std::array<std::unique_ptr<platform::ImageSurface>, kReportBoxCount> boxes_;
};

TEST_F(PrintedPdf, DetailedDailyTableTakesThreeNumberedSheets) {
  BuildView(ReportFamily::Detail);
  const std::string pdf = Print(1);
  EXPECT_EQ(PdfPageCount(pdf), 3);
  EXPECT_TRUE(PdfHasText(pdf, 1, "詳細日報"));
  EXPECT_TRUE(PdfHasText(pdf, 1, "表示日  2006/09/20"));
  EXPECT_TRUE(PdfHasText(pdf, 1, "グループ名 東京  プルベット名 本社"));
  EXPECT_TRUE(PdfHasText(pdf, 3, "Page 3"));
  EXPECT_TRUE(PdfHasText(pdf, 2, "要素"));  // the headings again
  EXPECT_NE(PdfFonts(pdf).find("IPAGothic"), std::string::npos);
  EXPECT_EQ(test::PdfFontsNotEmbedded(pdf), 0);
}

TEST_F(PrintedPdf, ReportGraphAndWindPagesOfEveryFamily) {
  struct Case {
    ReportFamily family;
    std::vector<int> codes;
    const char* title;
  };
  const Case cases[] = {
      {ReportFamily::Detail, {2, 3, 4, 5, 6}, "詳細日報"},
      {ReportFamily::Day, {7, 8, 9, 10, 11, 12}, "日報"},
      {ReportFamily::Month, {13, 14, 15, 16, 17, 18, 19}, "月報"},
      {ReportFamily::Year, {20, 21, 22, 23, 24, 25, 26}, "年報"},
  };
  for (const Case& c : cases) {
    BuildView(c.family);
    for (int code : c.codes) {
      const std::string pdf = Print(code);
      EXPECT_EQ(PdfPageCount(pdf), 1) << code;
      EXPECT_TRUE(PdfHasText(pdf, 1, c.title)) << code;
    }
  }
  EXPECT_TRUE(messages_.boxes.empty());
}

}  // namespace
}  // namespace orvane
