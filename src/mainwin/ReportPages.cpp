/*
 * Builds the four report page tables on the first call to ReportPageOf, and finds the tab that
 * holds a graph box. The detailed daily and daily reports each have their own maker. The monthly
 * and yearly reports share MakeLong, passing their page code, tab-0 caption, container numbers and
 * title width. Each row pairs a title index with a graph index. In the daily and long reports
 * these differ, so a graph's index says nothing about its page or row.
 */
#include "mainwin/ReportPages.h"

namespace orvane {

namespace {

// These widths go into GraphRow::figure. Two kNarrow boxes side by side (12990) take the same
// width as kWide plus kRose (8055 + 4935).
constexpr int kNarrow = 6495;  // detailed daily: one of two graphs side by side
constexpr int kWide = 8055;    // detailed daily: wind graphs beside their rose
constexpr int kRose = 4935;    // detailed daily: the square rose boxes
constexpr int kFull = 13455;   // daily, monthly, yearly: every graph
constexpr int kDetailHeight = 3855;
constexpr int kDetailRoseHeight = 4935;
constexpr int kReportHeight = 2535;
constexpr int kReportRoseHeight = 5295;

// Graph heights by index: every box `plain` high, the two rose boxes (8 and
// 11 in every report) `rose` high.
std::vector<int> Heights(int count, int plain, int rose) {
  // Boxes 8 and 11 must exist, so count must be at least 12; the reports here pass 13 or 16.
  std::vector<int> h(static_cast<size_t>(count), plain);
  h[8] = rose;
  h[11] = rose;
  return h;
}

// The long reports add a third graph tab. This moves the wind tabs from 3 and 4 to 4 and 5, and
// the ground tab from 5 to 6.
const std::vector<std::string> kGraphTabs{"気温・湿度・露点温度", "降水量・気圧・日射量", "平均風速・風向",
                                          "最大瞬間風速・風向", "地中温度"};
const std::vector<std::string> kLongTabs{"気温・湿度・露点温度", "降水量・気圧・日射量", "日照・純放射・水面蒸発",
                                         "平均風速・風向",       "最大瞬間風速・風向",   "地中温度"};

// Tab 0 is the table's tab, so its caption comes first and each caption's index equals its tab
// index.
std::vector<std::string> WithFirst(const char* first, const std::vector<std::string>& rest) {
  std::vector<std::string> tabs{first};
  tabs.insert(tabs.end(), rest.begin(), rest.end());
  return tabs;
}

ReportPageDef MakeDetail() {
  ReportPageDef d;
  d.report = Report::Detail;
  d.firstCode = 1;
  d.tabCaptions = WithFirst("詳細日報一覧", kGraphTabs);
  d.titles = {"気温",       "湿度",         "露点温度",   "降水量",           "気圧",    "日射量", "平均風速", "風向",
              "風向出現率", "最大瞬間風速", "最大時風向", "最大時風向出現率", "地中温度"};
  d.graphHeights = Heights(13, kDetailHeight, kDetailRoseHeight);
  d.titleWidth = 345;
  using P = RowPlace;
  // Each page is {tab, container number, rows}. Pages 3 and 4 put the square rose Beside the first
  // row, to the right of the two wind graphs.
  d.pages = {
      {1, 1, {{0, 0, P::Top, kNarrow}, {1, 1, P::Below, kNarrow}, {2, 2, P::Beside, kNarrow}}},
      {2, 2, {{3, 3, P::Top, kNarrow}, {4, 4, P::Below, kNarrow}, {5, 5, P::Beside, kNarrow}}},
      {3, 3, {{6, 6, P::Top, kWide}, {7, 7, P::Below, kWide}, {8, 8, P::Beside, kRose}}},
      {4, 4, {{9, 9, P::Top, kWide}, {10, 10, P::Below, kWide}, {11, 11, P::Beside, kRose}}},
      {5, 24, {{12, 12, P::Top, kNarrow}}},
  };
  // These must name the tabs that hold the wind graphs and the ground graph, because the build
  // enables those tabs from the station's sensors.
  d.windTabs = {3, 4};
  d.groundTab = 5;
  return d;
}

ReportPageDef MakeDay() {
  ReportPageDef d;
  d.report = Report::Day;
  d.firstCode = 7;
  d.tabCaptions = WithFirst("日報一覧", kGraphTabs);
  d.titles = {"気温", "湿度",         "露点温度",   "降水量",   "気圧",       "日射量",          "平均風速",
              "風向", "最大瞬間風速", "最大時風向", "地中温度", "風向出現率", "最大時風向出現率"};
  d.graphHeights = Heights(13, kReportHeight, kReportRoseHeight);
  d.titleWidth = 345;
  using P = RowPlace;
  // Here titles and graphs diverge from tab 3 on: row {11, 8} shows title 11 over rose graph 8,
  // and {8, 9} shows title 8 over graph 9.
  d.pages = {
      {1, 5, {{0, 0, P::Top, kFull}, {1, 1, P::Below, kFull}, {2, 2, P::Below, kFull}}},
      {2, 6, {{3, 3, P::Top, kFull}, {4, 4, P::Below, kFull}, {5, 5, P::Below, kFull}}},
      {3, 7, {{6, 6, P::Top, kFull}, {7, 7, P::Below, kFull}, {11, 8, P::Below, kFull}}},
      {4, 8, {{8, 9, P::Top, kFull}, {9, 10, P::Below, kFull}, {12, 11, P::Below, kFull}}},
      {5, 25, {{10, 12, P::Top, kFull}}},
  };
  d.windTabs = {3, 4};
  d.groundTab = 5;
  return d;
}

// The monthly and the yearly report share their pages; only the tab-0
// caption, the containers' numbers and the title width differ.
ReportPageDef MakeLong(Report report, int firstCode, const char* tableCaption, int firstBox, int groundBox,
                       int titleWidth) {
  ReportPageDef d;
  d.report = report;
  d.firstCode = firstCode;
  d.tabCaptions = WithFirst(tableCaption, kLongTabs);
  d.titles = {"気温",       "湿度",     "露点温度",           "降水量",
              "気圧",       "日射量",   "日照時間／可照時間", "純放射量",
              "水面蒸発量", "平均風速", "最多風向",           "最大瞬間風速",
              "最大時風向", "地中温度", "最多風向出現率",     "最大時風向出現率"};
  d.graphHeights = Heights(16, kReportHeight, kReportRoseHeight);
  d.titleWidth = titleWidth;
  using P = RowPlace;
  // From tab 3 the pairs are mixed: tab 4's first row shows title 9 over graph 6, and the rose
  // graphs 8 and 11 sit under titles 14 and 15.
  d.pages = {
      {1, firstBox, {{0, 0, P::Top, kFull}, {1, 1, P::Below, kFull}, {2, 2, P::Below, kFull}}},
      {2, firstBox + 1, {{3, 3, P::Top, kFull}, {4, 4, P::Below, kFull}, {5, 5, P::Below, kFull}}},
      {3, firstBox + 2, {{6, 7, P::Top, kFull}, {7, 12, P::Below, kFull}, {8, 13, P::Below, kFull}}},
      {4, firstBox + 3, {{9, 6, P::Top, kFull}, {10, 14, P::Below, kFull}, {14, 8, P::Below, kFull}}},
      {5, firstBox + 4, {{11, 9, P::Top, kFull}, {12, 15, P::Below, kFull}, {15, 11, P::Below, kFull}}},
      {6, groundBox, {{13, 10, P::Top, kFull}}},
  };
  // Both wind tabs and the ground tab are one higher than in the daily reports, because the long
  // reports have an extra tab.
  d.windTabs = {4, 5};
  d.groundTab = 6;
  return d;
}

}  // namespace

const ReportPageDef& ReportPageOf(Report report) {
  // The array is filled once and indexed by the Report value, so its order must follow the enum's.
  // Month uses containers 9 to 13 plus 26, and Year uses 14 to 18 plus 27.
  static const std::array<ReportPageDef, kReportCount> pages{
      MakeDetail(),
      MakeDay(),
      MakeLong(Report::Month, 13, "月報一覧", 9, 26, 345),
      MakeLong(Report::Year, 20, "年報一覧", 14, 27, 255),
  };
  return pages[static_cast<size_t>(report)];
}

// Searches every row of every page and returns the first match. In the daily report graph 8 sits
// in tab 4's row {8, 9}, so this returns 4. A graph on no page returns -1.
int TabOfGraph(const ReportPageDef& page, int graph) {
  for (const ScrollPageDef& p : page.pages) {
    for (const GraphRow& row : p.rows) {
      if (row.graph == graph) return p.tab;
    }
  }
  return -1;
}

}  // namespace orvane
