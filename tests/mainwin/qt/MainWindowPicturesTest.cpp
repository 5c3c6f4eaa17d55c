// The main window with realistic data in every view, offscreen. Each
// picture goes into the build folder (mainwin_detail.png, mainwin_wind.png,
// mainwin_day.png, mainwin_month.png, mainwin_year.png, mainwin_three.png,
// mainwin_forecast24.png, mainwin_forecast12.png) to be looked at by eye,
// and so do the views' own containers: forecast_24h_temperature.png,
// forecast_24h_solar.png, forecast_24h_humidity.png, forecast_24h_wind.png,
// forecast_24h_no_history.png (a date before the history begins),
// forecast_12month.png, three_place_grid0..4.png,
// three_place_graph0..6.png, and the graph boxes of each report:
// report_detail.png, report_day.png, report_month.png, report_year.png and
// report_roses.png (the monthly rose in the three label styles).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTimeEdit>

#include <functional>
#include "ImageChecks.h"
#include "StationFiles.h"
#include "StationHistory.h"
#include "TestSupport.h"
#include "WindowSetup.h"

#include "MainWindowFixture.h"
#include "app/LocalTime.h"
#include "app/Settings.h"
#include "compare/ComparisonGraphs.h"
#include "compare/ThreePlaceView.h"
#include "forecast/DayForecastDrawing.h"
#include "forecast/ForecastModels.h"
#include "forecast/ForecastViewState.h"
#include "forecast/TwelveMonthDrawing.h"
#include "mainwin/ViewDrawings.h"
#include "mainwin/ViewState.h"
#include "mainwin/qt/ForecastContainers.h"
#include "mainwin/qt/ReportPage.h"
#include "mainwin/qt/ThreeSiteContainer.h"
#include "mainwin/qt/frmTop.h"
#include "platform/qt/ImageSurface.h"
#include "store/Elements.h"
#include "viewdata/ObservationArrays.h"

namespace orvane {
namespace {

std::string InBuild(const std::string& name) { return std::string(ORVANE_BINARY_DIR) + "/" + name; }

class MainWindowPictures : public test::NetworkWindowTest {
 protected:
  void SetUp() override { ShowNetwork({{"本所", "八王子", "青梅", "奥多摩"}, 2001, true, true}); }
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
  ThreeSiteContainer* three = &test::OpenThreeSites(*top_, 3);
  three->PeriodTabs()->ChooseTab(2);
  three->ElementTabs(2)->ChooseTab(1);
  Save("mainwin_three.png");
  ExpectShows(
      three->Graph(4), [](platform::DrawSurface& s) { DrawThreePlaceGraph(s, 4); }, "year graph");

  ChooseStation(3);  // the station with years of history
  top_->mnuViewSub_Click(8);
  Save("mainwin_forecast24.png");
  ExpectShows(
      top_->DayForecast()->Graph(0),
      [](platform::DrawSurface& s) { DrawDayForecastView(s, CurrentDayForecast().of(DayElement::Temperature)); },
      "24-hour temperature");
  top_->mnuViewSub_Click(9);
  Save("mainwin_forecast12.png");
  ExpectShows(
      top_->MonthForecast()->Graph(),
      [](platform::DrawSurface& s) { DrawTwelveMonthView(s, CurrentTwelveMonthForecast()); }, "12-month forecast");
}

// ---- the forecast views (station 4 has years of history) ----

QImage SaveWidget(QWidget& widget, const std::string& name) {
  QApplication::processEvents();
  const QImage image = widget.grab().toImage();
  EXPECT_TRUE(image.save(QString::fromStdString(InBuild(name)), "PNG")) << name;
  return image;
}

const QRgb kObserved = qRgb(0, 128, 0);
const QRgb kForecast = qRgb(255, 255, 0);

TEST_F(MainWindowPictures, DayForecastTabsShowTheirForecastsAndResults) {
  ChooseStation(3);
  top_->mnuViewSub_Click(8);
  DayForecastContainer* day = top_->DayForecast();
  EXPECT_TRUE(day->Tabs()->TabEnabled(3));
  EXPECT_EQ(CurrentDayForecast().of(DayElement::Temperature).reference, (DayReference{2006, 7, 20, 14}));

  const char* files[4] = {"forecast_24h_temperature.png", "forecast_24h_solar.png", "forecast_24h_humidity.png",
                          "forecast_24h_wind.png"};
  const char* captions[4] = {"気温", "日射量", "湿度", "風速"};
  for (int e = 0; e < 4; ++e) {
    SCOPED_TRACE(files[e]);
    EXPECT_EQ(day->Tabs()->TabCaption(e), captions[e]);
    day->Tabs()->ChooseTab(e);
    // What the window shows is what the printed page reads.
    const DayForecastView& view = CurrentDayForecast().of(static_cast<DayElement>(e));
    ASSERT_TRUE(view.hasForecast());
    SaveWidget(*day, files[e]);
    const QImage graph = day->Graph(e)->grab().toImage();
    EXPECT_GT(test::CountPixels(graph, kObserved), 200);
    EXPECT_GT(test::CountPixels(graph, kForecast), 100);
    const ForecastResultFrame& frame = *day->Results(e);
    EXPECT_TRUE(frame.isVisible());
    EXPECT_EQ(frame.title(), "24時間先予測の結果");
    EXPECT_EQ(frame.Cell(0, 0)->text(), "最高値と出現時刻");
    EXPECT_EQ(frame.Cell(0, 1)->text().toStdString(), view.high.value);
    EXPECT_EQ(frame.Cell(1, 2)->text().toStdString(), view.low.when);
  }
  EXPECT_TRUE(boxes_.boxes.empty());
}

// A resize builds the view again at the new size; the history's files
// come from the parse cache, none is parsed again.
TEST_F(MainWindowPictures, AResizeRebuildsTheForecastWithoutParsingAgain) {
  ChooseStation(3);
  top_->mnuViewSub_Click(8);
  GraphBox* box = top_->DayForecast()->Graph(0);
  const int before = box->width();
  const uint64_t parses = SharedForecastCache().parses();
  top_->resize(1400, 960);
  top_->Form_Resize();
  top_->RebuildNow();
  ASSERT_NE(box->width(), before);
  const QImage graph = box->grab().toImage();
  EXPECT_EQ(graph.width(), box->width());
  EXPECT_GT(test::CountPixels(graph, kObserved), 200);
  EXPECT_EQ(SharedForecastCache().parses(), parses);
}

TEST_F(MainWindowPictures, StationWithoutWindSensorHasNoWindForecast) {
  ChooseStation(3);
  top_->mnuViewSub_Click(8);
  Setting.Groups[1].Pluvets[4].WindSensor = 0;
  top_->DayForecast()->HourPicker()->setTime(QTime(9, 0));
  top_->ViewDatePicker()->setDate(QDate(2006, 7, 19));
  DayForecastContainer* day = top_->DayForecast();
  EXPECT_FALSE(day->Tabs()->TabEnabled(3));
  EXPECT_FALSE(CurrentDayForecast().of(DayElement::Wind).built);
  EXPECT_EQ(day->Results(3)->Cell(0, 1)->text(), "");
  EXPECT_EQ(test::CountPixels(day->Graph(3)->Surface().Image(), kObserved), 0);
  EXPECT_EQ(CurrentDayForecast().of(DayElement::Humidity).reference, (DayReference{2006, 7, 19, 9}));
}

TEST_F(MainWindowPictures, DateBeforeTheHistoryShowsFramesAndDashes) {
  ChooseStation(3);
  top_->mnuViewSub_Click(8);
  top_->ViewDatePicker()->setDate(QDate(1997, 5, 1));
  EXPECT_EQ(LoadStatus, kLoadNoData);
  DayForecastContainer* day = top_->DayForecast();
  day->Tabs()->ChooseTab(0);
  SaveWidget(*day, "forecast_24h_no_history.png");
  const QImage graph = day->Graph(0)->grab().toImage();
  EXPECT_GT(test::CountPixels(graph, qRgb(0, 0, 255)), 500);  // the frame
  EXPECT_LE(test::CountPixels(graph, kForecast), 30);         // only the legend's two markers
  EXPECT_EQ(day->Results(0)->Cell(0, 1)->text(), "-");

  top_->mnuViewSub_Click(9);
  EXPECT_TRUE(top_->MonthForecast()->Results(0)->isVisible());
  EXPECT_EQ(top_->MonthForecast()->Results(1)->Cell(1, 2)->text(), "-");
}

TEST_F(MainWindowPictures, TwelveMonthForecastShowsObservationsForecastAndResults) {
  ChooseStation(3);
  top_->mnuViewSub_Click(9);
  EXPECT_EQ(LoadStatus, kLoadDataPresent);
  const TwelveMonthView& view = CurrentTwelveMonthForecast();
  ASSERT_TRUE(view.hasForecast());
  MonthForecastContainer* month = top_->MonthForecast();
  SaveWidget(*month, "forecast_12month.png");
  const QImage graph = month->Graph()->grab().toImage();
  EXPECT_GT(test::CountPixels(graph, kObserved), 200);        // observed curves
  EXPECT_GT(test::CountPixels(graph, kForecast), 100);        // forecast maxima
  EXPECT_GT(test::CountPixels(graph, qRgb(0, 255, 0)), 100);  // forecast minima
  EXPECT_EQ(month->Results(0)->title(), "最高気温12ヶ月先予測の結果");
  EXPECT_EQ(month->Results(1)->Cell(0, 0)->text(), "最高値と出現旬");
  EXPECT_EQ(month->Results(1)->Cell(1, 1)->text().toStdString(), view.lowSeries.low.value);
}

// ---- the three-site comparison (stations 1 to 3, files up to 20 July) ----

class ThreeSitePictures : public MainWindowPictures {
 protected:
  // Site k of the comparison: station `pluvetNo` of the group, 0 none.
  void ChooseSite(int site, int pluvetNo) {
    ThreeSiteContainer* three = top_->ThreeSites();
    three->GroupList(site)->setCurrentIndex(pluvetNo == 0 ? 0 : 1);
    three->GroupChosen(site);
    if (pluvetNo == 0) return;
    three->StationList(site)->setCurrentIndex(pluvetNo);
    three->StationChosen(site);
  }
  // Shows the period and element tabs holding grid or graph box `index`
  // (graph boxes: `graph` true).
  void ShowTabsOf(int index, bool graph) {
    ThreeSiteContainer* three = top_->ThreeSites();
    const int period = index < 4 ? index / 2 : 2;
    const int element = index < 4 ? index % 2 : (graph ? 1 : 0);
    three->PeriodTabs()->ChooseTab(period);
    three->ElementTabs(period)->ChooseTab(element);
  }
};

TEST_F(ThreeSitePictures, GridsAndGraphsOfThreeStations) {
  for (int site = 0; site < 3; ++site) ChooseSite(site, site + 1);
  top_->mnuViewSub_Click(6);
  ThreeSiteContainer* three = top_->ThreeSites();

  // Every hour and every day up to the 20th has a value at every site.
  const ReportTable& dayTemp = three->Grid(kDayTempGrid)->Table();
  for (int row = 2; row <= 25; ++row) {
    for (int col = 1; col <= 3; ++col) EXPECT_NE(dayTemp.Cell(row, col), "-") << row << "," << col;
  }
  EXPECT_NE(three->Grid(kMonthTempGrid)->Table().Cell(21, 2), "-");
  EXPECT_EQ(three->Grid(kMonthTempGrid)->Table().Cell(22, 2), "-");
  EXPECT_EQ(three->Grid(kYearGrid)->columnSpan(1, 1), 3);  // "℃" once per element
  EXPECT_EQ(three->Grid(kDayTempGrid)->columnSpan(0, 1), 3);

  for (int g = 0; g < kThreePlaceGridCount; ++g) {
    ShowTabsOf(g, false);
    const QImage image = SaveWidget(*three->Grid(g), "three_place_grid" + std::to_string(g) + ".png");
    EXPECT_GT(test::CountPixels(image, qRgb(255, 255, 220)), 1000) << g;
  }
  for (int b = 0; b < kComparisonGraphCount; ++b) {
    ShowTabsOf(b, true);
    const QImage image = SaveWidget(*three->Graph(b), "three_place_graph" + std::to_string(b) + ".png");
    for (QRgb site : {qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255)}) {
      EXPECT_GT(test::CountPixels(image, site), 50) << "graph " << b << " " << std::hex << site;
    }
  }
  EXPECT_TRUE(boxes_.boxes.empty());
}

// A resize builds the comparison again: each box has its graph at its new
// size, a site without a station included.
TEST_F(ThreeSitePictures, AResizedBoxDrawsItsGraphAgain) {
  ChooseSite(0, 1);
  ChooseSite(1, 0);
  ChooseSite(2, 3);
  top_->mnuViewSub_Click(6);
  ShowTabsOf(kDayRainGraph, true);
  GraphBox* box = top_->ThreeSites()->Graph(kDayRainGraph);
  const int before = box->width();
  top_->resize(1400, 960);
  top_->Form_Resize();
  top_->RebuildNow();
  ASSERT_NE(box->width(), before);
  const QImage image = SaveWidget(*box, "three_place_resized.png");
  EXPECT_EQ(image.width(), box->width());
  EXPECT_GT(test::CountPixels(image, qRgb(255, 0, 0)), 50);
  EXPECT_EQ(test::CountPixels(image, qRgb(0, 255, 0)), test::CountPixels(box->Surface().Image(), qRgb(0, 255, 0)));
}

// ---- the report graphs (station 1 has every sensor) ----

// The pictures of `count` graph boxes of the report shown, two to a row.
QImage ReportBoxes(ReportPage& page, int count, const std::string& name) {
  int width = 0, height = 0;
  for (int i = 0; i < count; ++i) {
    width = std::max(width, page.Graph(i)->Surface().Image().width());
    height = std::max(height, page.Graph(i)->Surface().Image().height());
  }
  QImage image(2 * width, (count + 1) / 2 * height, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter p(&image);
  for (int i = 0; i < count; ++i) p.drawImage(i % 2 * width, i / 2 * height, page.Graph(i)->Surface().Image());
  p.end();
  EXPECT_TRUE(image.save(QString::fromStdString(InBuild(name)), "PNG")) << name;
  return image;
}

const QRgb kRose = qRgb(34, 221, 34);

TEST_F(MainWindowPictures, GraphsOfEveryReport) {
  ChooseStation(0);
  const struct {
    Report report;
    int count;
    const char* file;
    QRgb colour;  // drawn in most of the report's graphs
    int atLeast;
  } cases[] = {
      {Report::Detail, 13, "report_detail.png", qRgb(255, 0, 0), 1000},  // temperature, dew point, ground, solar
      {Report::Day, 13, "report_day.png", qRgb(255, 0, 0), 1000},
      {Report::Month, 16, "report_month.png", qRgb(0, 255, 0), 500},  // mean temperature, possible sunshine
      {Report::Year, 16, "report_year.png", qRgb(0, 255, 0), 300},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    top_->mnuViewSub_Click(static_cast<int>(c.report) + 1);
    const QImage image = ReportBoxes(*top_->Page(c.report), c.count, c.file);
    EXPECT_GT(test::CountPixels(image, c.colour), c.atLeast);
    EXPECT_GT(test::CountPixels(image, kRose), 200);  // the two rose polygons
    if (c.report == Report::Detail) {
      EXPECT_GT(test::CountPixels(image, qRgb(0, 0, 255)), 300);  // humidity and the 30-minute marks
    }
  }
  EXPECT_TRUE(boxes_.boxes.empty());
}

// Records of two stations followed in turn, with the links' status text:
// the window shows the last station's detailed table, and what it shows
// on the screen (only the cells that changed were painted again) is what
// a whole new rendering of it shows.
TEST_F(MainWindowPictures, FollowedRecordsShowTheLastStationsTable) {
  ChooseStation(0);
  top_->RecordWritten(0, 1, test::LocalDate(2006, 7, 20, 10, 0));
  timers_.Advance(200);
  top_->RecordWritten(0, 2, test::LocalDate(2006, 7, 20, 10, 10));
  timers_.Advance(200);
  top_->SetStatusText("[ResponseOK]レスポンスOK (グループ1 プルベット3)");
  QApplication::processEvents();
  EXPECT_EQ(top_->StationList()->currentText().toStdString(), "青梅");
  ReportGrid* grid = top_->Page(Report::Detail)->Grid();
  EXPECT_EQ(grid->rowAt(0), 10 * 6 + 1 - 7);
  const QImage onScreen = QGuiApplication::primaryScreen()->grabWindow(top_->winId()).toImage();
  EXPECT_TRUE(onScreen.save(QString::fromStdString(InBuild("mainwin_follow.png"))));
  const QRect gridArea(grid->mapTo(top_.get(), QPoint(0, 0)), grid->size());
  const QImage rendered = top_->grab().toImage();
  EXPECT_TRUE(onScreen.copy(gridArea) == rendered.copy(gridArea));
}

// The monthly mean-wind rose in each label style of the wind direction.
TEST_F(MainWindowPictures, RoseLabelStyles) {
  const std::array<int16_t, kGraphUnitCount> savedUnits = GraphUnit;
  ChooseStation(0);
  top_->mnuViewSub_Click(3);
  std::vector<QImage> roses;
  for (int16_t style = 0; style < 3; ++style) {
    GraphUnit[kKindWindDirName] = style;
    top_->RefreshView();
    roses.push_back(top_->Page(Report::Month)->Graph(8)->Surface().Image());
  }
  GraphUnit = savedUnits;
  QImage image(3 * roses[0].width(), roses[0].height(), QImage::Format_RGB32);
  QPainter p(&image);
  for (int k = 0; k < 3; ++k) p.drawImage(k * roses[0].width(), 0, roses[static_cast<size_t>(k)]);
  p.end();
  EXPECT_TRUE(image.save(QString::fromStdString(InBuild("report_roses.png")), "PNG"));
  EXPECT_GT(test::CountPixels(image, kRose), 300);
  EXPECT_NE(roses[0], roses[1]);  // the labels differ
  EXPECT_NE(roses[1], roses[2]);
}

}  // namespace
}  // namespace orvane
