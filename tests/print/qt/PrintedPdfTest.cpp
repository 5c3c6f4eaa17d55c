// The print command end to end on a PDF file: the demo station's files
// (the simulator's weather written by the store's formats) loaded by the
// views, the views drawn as the main window draws them, then each page
// printed to print_<code>.pdf in the build folder, with one PNG per sheet
// (print_<code>-<n>.png) to look at.
#include <gtest/gtest.h>

#include <QMarginsF>
#include <QPrinter>
#include <algorithm>
#include <array>
#include <cstdio>
#include <memory>

#include "../../charts/StationFiles.h"
#include "../PrintFixture.h"
#include "PdfTools.h"
#include "ProgramState.h"
#include "TestSupport.h"
#include "app/Settings.h"
#include "charts/ReportGraphs.h"
#include "compare/ThreePlaceView.h"
#include "forecast/ForecastCaptions.h"
#include "forecast/ForecastViewState.h"
#include "platform/qt/ImageSurface.h"
#include "platform/qt/PdfPrintDevice.h"
#include "platform/qt/QtPrintDevice.h"
#include "print/PrintCommand.h"
#include "print/RenderPage.h"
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
    for (int station : {kStation, kStation + 1}) {
      PluvetInfo& p = Setting.Groups[kGroup].Pluvets[station];
      p.Name = station == kStation ? "本社" : "支社";
      p.Enable = p.Collect = p.WindSensor = p.GroundTempSensor = -1;
      scene::WriteStationFiles(dir_.path(), shown_, kGroup, station);
    }
    Setting.DataFolder = dir_.path();
    source_.date = shown_;
    for (auto& b : boxes_) b = std::make_unique<platform::ImageSurface>(660, 220);
  }

  double Date() const { return test::LocalDate(shown_.year, shown_.month, shown_.day); }

  // The view of `family` as the main window builds it: table, then graphs.
  void BuildView(Report family) {
    ReportTable table;
    switch (family) {
      case Report::Detail: table = MakeDetailTable(Date(), kGroup, kStation, GraphUnit); break;
      case Report::Day:
        table = MakeDayTable(Date(), kGroup, kStation, GraphUnit);
        LoadThreeDaysHourlyData(Date(), kGroup, kStation);
        break;
      case Report::Month:
        table = MakeMonthTable(Date(), kGroup, kStation, GraphUnit);
        LoadTwoMonthsDailyData(Date(), kGroup, kStation);
        break;
      case Report::Year: table = MakeYearTable(Date(), kGroup, kStation, GraphUnit); break;
    }
    source_.grids[static_cast<size_t>(family)] = table;
    // The station has every sensor: every box is drawn, in the view's order.
    for (const ReportDrawStep& step : ReportDrawOrder(family)) {
      DrawReportBox(family, step.box, *boxes_[static_cast<size_t>(step.box)], Date());
    }
  }

  // Prints `code` to print_<name>.pdf (by default the code) and its sheets
  // to PNG; the path.
  std::string Print(int code, std::string name = {}) {
    source_.code = code;
    if (name.empty()) name = std::to_string(code);
    const std::string path = std::string(ORVANE_BINARY_DIR) + "/print_" + name + ".pdf";
    platform::PdfPrintDevice pdf(path);
    bool printing = false;
    EXPECT_EQ(PrintCurrentView(pdf, source_, printing), PrintOutcome::Printed) << code;
    test::CommandOutput("pdftoppm -r 60 -png '" + path + "' '" + std::string(ORVANE_BINARY_DIR) + "/print_" + name +
                        "'");
    return path;
  }

  // Prints `code` through the system printer's path, its dialog answered
  // with the paper across and `margins` (millimetres), to print_<name>.pdf
  // and its PNG; every word must stand inside the margins on one sheet.
  std::vector<test::PdfWord> PrintThroughDialog(int code, const std::string& name, QPageSize::PageSizeId paper,
                                                const QMarginsF& margins) {
    source_.code = code;
    const std::string path = std::string(ORVANE_BINARY_DIR) + "/print_" + name + ".pdf";
    platform::SetPrintDialogRunner([&](QPrinter& p, QWidget*) {
      p.setOutputFormat(QPrinter::PdfFormat);
      p.setOutputFileName(QString::fromStdString(path));
      p.setPageSize(QPageSize(paper));
      p.setPageOrientation(QPageLayout::Landscape);
      p.setPageMargins(margins, QPageLayout::Millimeter);
      return true;
    });
    platform::QtPrintDevice printer(nullptr);
    bool printing = false;
    EXPECT_EQ(PrintCurrentView(printer, source_, printing), PrintOutcome::Printed) << name;
    platform::SetPrintDialogRunner({});
    test::CommandOutput("pdftoppm -r 60 -png '" + path + "' '" + path.substr(0, path.size() - 4) + "'");
    EXPECT_EQ(PdfPageCount(path), 1) << name;
    double width = 0;
    double height = 0;
    const std::vector<test::PdfWord> words = test::PdfWords(path, 1, width, height);
    const QSizeF sheet = QPageSize(paper).size(QPageSize::Point);
    EXPECT_NEAR(width, sheet.height(), 1) << name;
    EXPECT_NEAR(height, sheet.width(), 1) << name;
    EXPECT_GT(words.size(), 10u) << name;
    const double mm = 72 / 25.4;
    for (const test::PdfWord& w : words) {
      EXPECT_TRUE(w.xMin >= margins.left() * mm && w.yMin >= margins.top() * mm &&
                  w.xMax <= width - margins.right() * mm && w.yMax <= height - margins.bottom() * mm)
          << name << ": \"" << w.text << "\" at " << w.xMin << "," << w.yMin << " - " << w.xMax << "," << w.yMax;
    }
    return words;
  }

  // The three-site comparison of the demo's two stations on the shown day.
  void BuildThreeSites() {
    const ThreePlaceComparison c = BuildThreePlaceComparison(
        ThreePlaceSites{SiteStation{kGroup, kStation}, SiteStation{kGroup, kStation + 1}, std::nullopt}, Date(),
        GraphUnit);
    for (int i = 0; i < kThreePlaceGridCount; ++i)
      source_.siteGrids[static_cast<size_t>(i)] = c.grids[static_cast<size_t>(i)];
  }

  // Years of files before the shown one, for the forecasts' history.
  void WriteHistory(int firstYear) {
    for (int y = firstYear; y < shown_.year - 1; ++y) {
      for (int m = 1; m <= 12; ++m) {
        scene::WriteMonthFile(dir_.path(), y, m, kGroup, kStation);
        MakeAnnualReport(dir_.path() + "/", y, m, kGroup, kStation, 35.0, 139.0);
      }
    }
    for (int m = 1; m <= 11; ++m) {  // the year before: December is there
      scene::WriteMonthFile(dir_.path(), shown_.year - 1, m, kGroup, kStation);
      MakeAnnualReport(dir_.path() + "/", shown_.year - 1, m, kGroup, kStation, 35.0, 139.0);
    }
  }

  test::ScopedProgramState state_;
  CivilDate shown_{2006, 9, 20};
  test::TempDir dir_;
  test::MessageRecorder messages_;
  test::FakePrintSource source_;
  std::array<std::unique_ptr<platform::ImageSurface>, kReportBoxCount> boxes_;
};

TEST_F(PrintedPdf, DetailedDailyTableTakesThreeNumberedSheets) {
  BuildView(Report::Detail);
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
    Report family;
    std::vector<int> codes;
    const char* title;
  };
  const Case cases[] = {
      {Report::Detail, {2, 3, 4, 5, 6}, "詳細日報"},
      {Report::Day, {7, 8, 9, 10, 11, 12}, "日報"},
      {Report::Month, {13, 14, 15, 16, 17, 18, 19}, "月報"},
      {Report::Year, {20, 21, 22, 23, 24, 25, 26}, "年報"},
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

TEST_F(PrintedPdf, ForecastPagesOfEveryElementAndTheTwelveMonths) {
  WriteHistory(2001);
  source_.hour = 9;
  const double dateTime = Date() + 9 / 24.0;
  const DayElement elements[4] = {DayElement::Temperature, DayElement::Solar, DayElement::Humidity, DayElement::Wind};
  for (int k = 0; k < 4; ++k) {
    const DayForecastView& view = BuildCurrentDayForecast(elements[k], dateTime, kGroup, kStation);
    EXPECT_TRUE(view.hasForecast()) << k;
    const std::string pdf = Print(28 + k);
    EXPECT_EQ(PdfPageCount(pdf), 1);
    EXPECT_TRUE(PdfHasText(pdf, 1, "基準時刻  2006/09/20  9:00")) << k;
    EXPECT_TRUE(PdfHasText(pdf, 1, "24時間先予測の結果")) << k;
    EXPECT_TRUE(PdfHasText(pdf, 1, view.high.heading + "  " + view.high.value)) << k;
  }
  const TwelveMonthView& year = BuildCurrentTwelveMonthForecast(Date(), kGroup, kStation);
  EXPECT_TRUE(year.hasForecast());
  const std::string pdf = Print(32);
  EXPECT_TRUE(PdfHasText(pdf, 1, "予測基準日  2006/09/20"));
  EXPECT_TRUE(PdfHasText(pdf, 1, "最低気温12ヶ月先予測の結果"));
  EXPECT_TRUE(PdfHasText(pdf, 1, "（現在の１旬前を 0 としています．）"));
}

TEST_F(PrintedPdf, ThreeSitePagesOfEveryPeriod) {
  BuildThreeSites();
  source_.siteGroups = {"東京", "東京", "未選択"};
  source_.sitePluvets = {"本社", "支社", "未選択"};
  const char* const periods[3] = {"2006年9月20日 日報", "2006年9月 月報", "2006年 年報"};
  const char* const elements[3][2] = {{"気温", "降水量"}, {"気温", "降水量"}, {"一覧表", "グラフ"}};
  const PrintTabs elementTabs[3] = {PrintTabs::SiteDay, PrintTabs::SiteMonth, PrintTabs::SiteYear};
  for (int k = 0; k < 3; ++k) {
    source_.captions[{PrintTabs::SitePeriod, k}] = periods[k];
    for (int j = 0; j < 2; ++j) source_.captions[{elementTabs[k], j}] = elements[k][j];
  }
  for (int k = 0; k < 3; ++k) {
    for (int j = 0; j < 2; ++j) {
      source_.selected[PrintTabs::SitePeriod] = k;
      source_.selected[elementTabs[k]] = j;
      const std::string pdf = Print(27);
      std::rename(pdf.c_str(),
                  (pdf.substr(0, pdf.size() - 4) + "_" + std::to_string(k) + std::to_string(j) + ".pdf").c_str());
      const std::string kept = pdf.substr(0, pdf.size() - 4) + "_" + std::to_string(k) + std::to_string(j) + ".pdf";
      test::CommandOutput("pdftoppm -r 60 -png '" + kept + "' '" + kept.substr(0, kept.size() - 4) + "'");
      EXPECT_TRUE(PdfHasText(kept, 1, "3地点比較"));
      EXPECT_TRUE(PdfHasText(kept, 1, "B地点  グループ名 東京  プルベット名 支社"));
      EXPECT_TRUE(PdfHasText(kept, 1, std::string(periods[k]) + " " + elements[k][j])) << k << j;
    }
  }
  // The year table's second page says again which site each column holds.
  const std::string year = std::string(ORVANE_BINARY_DIR) + "/print_27_20.pdf";
  ASSERT_EQ(PdfPageCount(year), 2);
  for (const char* heading : {"要素", "平均気温", "単位", "旬", "A地点", "C地点"}) {
    EXPECT_TRUE(PdfHasText(year, 2, heading)) << heading;
  }
  EXPECT_TRUE(messages_.boxes.empty());
}

// JIS B5 across with a top margin of 20 mm, through the system printer's
// path with its dialog answered: each page is scaled into what lies inside
// the margins, so every word of it stands there (the three-site page's last
// table row and the rose's labels included) on a single sheet.
TEST_F(PrintedPdf, OnB5AcrossWithWideMarginsEveryPageStaysInsideTheMargins) {
  const QMarginsF margins(5, 20, 5, 5);  // millimetres
  auto printB5 = [&](int code, const std::string& name) {
    return PrintThroughDialog(code, "b5_" + name, QPageSize::JisB5, margins);
  };

  BuildThreeSites();
  source_.captions[{PrintTabs::SitePeriod, 0}] = "2006年9月20日 日報";
  source_.captions[{PrintTabs::SiteDay, 0}] = "気温";
  const std::vector<test::PdfWord> site = printB5(27, "three_sites");
  EXPECT_TRUE(std::any_of(site.begin(), site.end(), [](const test::PdfWord& w) { return w.text == "最低値起時"; }));

  source_.captions[{PrintTabs::SitePeriod, 2}] = "2006年 年報";
  source_.captions[{PrintTabs::SiteYear, 1}] = "グラフ";
  source_.selected[PrintTabs::SitePeriod] = 2;
  source_.selected[PrintTabs::SiteYear] = 1;
  printB5(27, "three_sites_year_graphs");

  // Every kind of page that stacks graphs and wind roses.
  struct Stacked {
    Report family;
    int graphs, wind;
    const char* name;
  };
  const Stacked stacked[] = {{Report::Detail, 2, 4, "detail"},
                             {Report::Day, 8, 10, "day"},
                             {Report::Month, 15, 17, "month"},
                             {Report::Year, 21, 24, "year"}};
  for (const Stacked& s : stacked) {
    BuildView(s.family);
    printB5(s.graphs, std::string(s.name) + "_graphs");
    printB5(s.wind, std::string(s.name) + "_wind");
  }
  EXPECT_TRUE(messages_.boxes.empty());
}

// A station name of any length (the station editor sets no limit): seen
// on paper, a 298-character name printed the detailed table at 1.8 points.
// The header cuts the name with "…" and the table keeps its size.
TEST_F(PrintedPdf, ALongStationNameIsCutAndTheTableKeepsItsSize) {
  BuildView(Report::Detail);
  auto headingHeight = [](const std::string& pdf) {
    double width = 0;
    double height = 0;
    for (const test::PdfWord& w : test::PdfWords(pdf, 1, width, height)) {
      if (w.text == "要素") return w.yMax - w.yMin;
    }
    return 0.0;
  };
  const double shortName = headingHeight(Print(1, "1_short_name"));
  ASSERT_GT(shortName, 0);
  source_.pluvet = "観測";
  for (int i = 2; i < 300; ++i) source_.pluvet += i % 3 == 0 ? "x" : "所";
  const std::string pdf = Print(1, "1_long_name");
  EXPECT_EQ(PdfPageCount(pdf), 3);
  EXPECT_NEAR(headingHeight(pdf), shortName, 0.01);
  EXPECT_TRUE(PdfHasText(pdf, 1, "グループ名 東京  プルベット名 観測所x所所x"));
  EXPECT_NE(test::PdfText(pdf, 1).find("…"), std::string::npos);
  double width = 0;
  double height = 0;
  for (const test::PdfWord& w : test::PdfWords(pdf, 1, width, height)) EXPECT_LE(w.xMax, 0.9 * width) << w.text;
}

// Seen on paper: a temperature forecast of 2 to 9 degrees (an axis of 0.5
// to 11 by 1.5) printed whole numbers 0 to 10, with the line for 0 and its
// label under the frame, on the date row. The page prints the screen's
// scale.
TEST_F(PrintedPdf, ATemperatureForecastFromTwoDegreesPrintsTheScreensScale) {
  PrintSnapshot snap;
  snap.header = HeaderTexts{shown_, 9, "東京", "本社", "", "気温"};
  DayForecastView& v = snap.dayForecast;
  v.element = DayElement::Temperature;
  v.built = true;
  for (int k = -24; k <= 0; ++k) v.observed.set(k, 2.0f + 7.0f * static_cast<float>(std::abs(k + 12)) / 12.0f);
  v.forecast.status = ForecastStatus::Ok;
  v.forecast.series.fill(kForecastMissing);
  for (int k = 1; k <= 24; ++k) v.forecast.series[static_cast<size_t>(k)] = 9.0f - 6.0f * static_cast<float>(k) / 24;
  v.high = {kDayHighHeading, "9.0℃", "9/20 9:00"};
  v.low = {kDayLowHeading, "2.0℃", "9/19 21:00"};
  const std::string path = std::string(ORVANE_BINARY_DIR) + "/print_28_from_2.pdf";
  platform::PdfPrintDevice pdf(path);
  platform::RecordingSurface page(pdf.SheetWidth(), pdf.SheetHeight(), pdf.Metrics());
  page.SetPrinter(true);
  page.SetFontSize(9);
  ASSERT_TRUE(RenderPage(page, *PageLayoutOf(28), snap).ok);
  std::string error;
  ASSERT_TRUE(pdf.PrintRecording(page, error)) << error;
  test::CommandOutput("pdftoppm -r 60 -png '" + path + "' '" + path.substr(0, path.size() - 4) + "'");
  for (const char* label : {"0.5", "2.0", "3.5", "5.0", "6.5", "8.0", "9.5", "11.0"}) {
    EXPECT_TRUE(PdfHasText(path, 1, label)) << label;
  }
}

// Seen on paper: on A4 and B5 across the three-site month table's rows
// (31 days and the summary) were lower than their text, "1日 … 31日" and
// the values running through the rules. The page is laid out larger and
// scaled as a whole: no day's text reaches into the next row's.
TEST_F(PrintedPdf, TheThreeSiteMonthTableHoldsItsTextOnSheetsAcross) {
  BuildThreeSites();
  source_.captions[{PrintTabs::SitePeriod, 1}] = "2006年9月 月報";
  source_.captions[{PrintTabs::SiteMonth, 0}] = "気温";
  source_.selected[PrintTabs::SitePeriod] = 1;
  source_.selected[PrintTabs::SiteMonth] = 0;
  const QMarginsF margins(20, 20, 20, 20);
  const std::pair<QPageSize::PageSizeId, const char*> papers[] = {{QPageSize::A4, "a4"}, {QPageSize::JisB5, "b5"}};
  for (const auto& [paper, name] : papers) {
    const std::vector<test::PdfWord> words =
        PrintThroughDialog(27, std::string(name) + "_three_sites_month", paper, margins);
    std::vector<test::PdfWord> days;
    for (int d = 1; d <= 30; ++d) {
      const auto w = std::find_if(words.begin(), words.end(),
                                  [&](const test::PdfWord& x) { return x.text == std::to_string(d) + "日"; });
      ASSERT_NE(w, words.end()) << name << " " << d;
      days.push_back(*w);
    }
    for (size_t d = 1; d < days.size(); ++d) {
      EXPECT_LE(days[d - 1].yMax, days[d].yMin + 0.01) << name << " " << days[d - 1].text << " / " << days[d].text;
    }
  }
}

// B5 across with 20 mm margins: the stacked graph and wind pages fill the
// height and stand centred across, each word inside the margins.
TEST_F(PrintedPdf, OnB5AcrossTheStackedPagesFillTheAreaCentred) {
  const QMarginsF margins(20, 20, 20, 20);
  BuildView(Report::Day);
  PrintThroughDialog(8, "b5m20_day_graphs", QPageSize::JisB5, margins);
  PrintThroughDialog(10, "b5m20_day_wind", QPageSize::JisB5, margins);
  BuildView(Report::Month);
  PrintThroughDialog(17, "b5m20_month_wind", QPageSize::JisB5, margins);
  EXPECT_TRUE(messages_.boxes.empty());
}

}  // namespace
}  // namespace orvane
