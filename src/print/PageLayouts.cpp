// The printed page of every view page code: 1-6 detailed daily, 7-12
// daily, 13-19 monthly, 20-26 yearly report (table, graph and wind pages),
// 27 three-site comparison, 28-31 the 24-hour and 32 the 12-month forecast.
#include <map>

#include "print/PageLayout.h"

namespace orvane {
namespace {

using F = Report;
constexpr platform::Color kRed = platform::Rgb(255, 0, 0);

// Twips under the plot of a stacked cell: hour and day labels (daily),
// day and month labels (monthly), month labels (yearly).
constexpr int32_t kDayPlotBelow = 1000;
constexpr int32_t kMonthPlotBelow = 600;
constexpr int32_t kYearPlotBelow = 300;

PageCellDef Graph(F family, const char* heading, int box, CellPlace place = CellPlace::Stacked) {
  return PageCellDef{heading, place, PrintedGraphDef(family, box), std::nullopt};
}

// A wind rose cell: the screen rose of `box` with the printed title and the
// date line `dateLeft` left of the cell's width.
PageCellDef Rose(F family, const char* heading, int box, const char* title, double dateLeft,
                 CellPlace place = CellPlace::Stacked) {
  PrintedRoseDef rose = *FindRoseDef(family, box);
  rose.title = title;
  rose.titleLeft = 600;
  rose.dateLeft = dateLeft;
  return PageCellDef{heading, place, std::nullopt, rose};
}

PageLayout Page(int code, PageKind kind, F family, PageHeaderDef header) {
  PageLayout p;
  p.code = code;
  p.kind = kind;
  p.family = family;
  p.header = std::move(header);
  return p;
}

PageLayout Cells(int code, F family, PageHeaderDef header, int cellLines, int32_t plotBelow,
                 std::vector<PageCellDef> cells) {
  PageLayout p = Page(code, PageKind::Graphs, family, std::move(header));
  p.cellLines = cellLines;
  p.plotBelow = plotBelow;
  p.cells = std::move(cells);
  return p;
}

void Detail(std::map<int, PageLayout>& pages) {
  using P = CellPlace;
  const PageHeaderDef header{TitleSource::DetailTab, "", DateLine::Day};
  pages[1] = Page(1, PageKind::Table, F::Detail, header);
  // The rainfall page leaves one line fewer, so its boxes are half a line
  // taller and its lower box ends a line below the bottom margin.
  pages[2] = Cells(2, F::Detail, header, 9, 300,
                   {Graph(F::Detail, "気温", 0, P::TopLeft), Graph(F::Detail, "湿度", 1, P::BottomLeft),
                    Graph(F::Detail, "露点温度", 2, P::TopRight)});
  pages[3] = Cells(3, F::Detail, header, 8, 300,
                   {Graph(F::Detail, "降水量", 3, P::TopLeft), Graph(F::Detail, "気圧", 4, P::BottomLeft),
                    Graph(F::Detail, "日射量", 5, P::TopRight)});
  pages[4] = Cells(4, F::Detail, header, 9, 300,
                   {Graph(F::Detail, "平均風速", 6, P::TopLeft), Graph(F::Detail, "風向", 7, P::BottomLeft),
                    Rose(F::Detail, "風向出現率", 8, "風向出現率(%)", 0, P::RightColumn)});
  pages[5] = Cells(5, F::Detail, header, 9, 300,
                   {Graph(F::Detail, "最大瞬間風速", 9, P::TopLeft), Graph(F::Detail, "最大時風向", 10, P::BottomLeft),
                    Rose(F::Detail, "最大時風向出現率", 11, "最大時風向出現率(%)", 0, P::RightColumn)});
  pages[6] = Cells(6, F::Detail, header, 9, 300, {Graph(F::Detail, "地中温度", 12, P::WholeWidth)});
}

void Day(std::map<int, PageLayout>& pages) {
  const PageHeaderDef header{TitleSource::Fixed, "日報", DateLine::Day};
  const F d = F::Day;
  pages[7] = Page(7, PageKind::Table, d, header);
  pages[8] =
      Cells(8, d, header, 12, kDayPlotBelow, {Graph(d, "気温", 0), Graph(d, "湿度", 1), Graph(d, "露点温度", 2)});
  pages[9] =
      Cells(9, d, header, 12, kDayPlotBelow, {Graph(d, "降水量", 3), Graph(d, "気圧", 4), Graph(d, "日射量", 5)});
  pages[10] = Cells(10, d, header, 12, kDayPlotBelow,
                    {Graph(d, "平均風速", 6), Graph(d, "風向", 7), Rose(d, "風向出現率", 8, "風向出現率(%)", 300)});
  pages[11] = Cells(11, d, header, 12, kDayPlotBelow,
                    {Graph(d, "最大瞬間風速", 9), Graph(d, "最大時風向", 10),
                     Rose(d, "最大時風向出現率", 11, "最大時風向出現率(%)", 300)});
  pages[12] = Cells(12, d, header, 12, kDayPlotBelow, {Graph(d, "地中温度", 12)});
}

// The monthly and the yearly report print the same pages; only their
// codes, header, x axis and the rose's date line differ.
void Periods(std::map<int, PageLayout>& pages, F f, int first, TitleSource tableTitle, const char* title, DateLine date,
             int32_t plotBelow, double meanDateLeft, double maxDateLeft) {
  pages[first] = Page(first, PageKind::Table, f, PageHeaderDef{tableTitle, "", date});
  const PageHeaderDef header{TitleSource::Fixed, title, date};
  auto cells = [&](int code, std::vector<PageCellDef> c) {
    pages[code] = Cells(code, f, header, 12, plotBelow, std::move(c));
  };
  cells(first + 1, {Graph(f, "気温", 0), Graph(f, "湿度", 1), Graph(f, "露点温度", 2)});
  cells(first + 2, {Graph(f, "降水量", 3), Graph(f, "気圧", 4), Graph(f, "日射量", 5)});
  cells(first + 3, {Graph(f, "日照時間／可照時間", 7), Graph(f, "純放射量", 12), Graph(f, "水面蒸発量", 13)});
  cells(first + 4, {Graph(f, "平均風速", 6), Graph(f, "最多風向", 14),
                    Rose(f, "最多風向出現率", 8, "最多風向出現率(%)", meanDateLeft)});
  cells(first + 5, {Graph(f, "最大瞬間風速", 9), Graph(f, "最大時風向", 15),
                    Rose(f, "最大時風向出現率", 11, "最大時風向出現率(%)", maxDateLeft)});
  cells(first + 6, {Graph(f, "地中温度", 10)});
}

void Forecasts(std::map<int, PageLayout>& pages) {
  pages[27] = Page(27, PageKind::ThreeSites, F::Day, PageHeaderDef{TitleSource::Fixed, "3地点比較", DateLine::Day});
  const DayElement elements[4] = {DayElement::Temperature, DayElement::Solar, DayElement::Humidity, DayElement::Wind};
  for (int k = 0; k < 4; ++k) {
    PageLayout p =
        Page(28 + k, PageKind::DayForecast, F::Day, PageHeaderDef{TitleSource::Fixed, "24時間先予測", DateLine::Day});
    p.element = elements[k];
    pages[28 + k] = p;
  }
  pages[32] =
      Page(32, PageKind::TwelveMonthForecast, F::Day, PageHeaderDef{TitleSource::Fixed, "12ヶ月先予測", DateLine::Day});
}

std::map<int, PageLayout> AllPages() {
  std::map<int, PageLayout> pages;
  Detail(pages);
  Day(pages);
  Periods(pages, F::Month, 13, TitleSource::MonthTab, "月報", DateLine::Month, kMonthPlotBelow, 150, 250);
  Periods(pages, F::Year, 20, TitleSource::YearTab, "年報", DateLine::Year, kYearPlotBelow, 200, 150);
  Forecasts(pages);
  return pages;
}

}  // namespace

GraphDef PrintedGraphDef(Report family, int box) {
  GraphDef def = *FindGraphDef(family, box);
  if (def.series.size() == 1) def.series.front().color = kRed;
  if (def.calmSpeed) {
    def.calmSpeed.reset();
    def.plotsDirections = true;
  }
  return def;
}

const PageLayout* PageLayoutOf(int code) {
  static const std::map<int, PageLayout> pages = AllPages();
  const auto it = pages.find(code);
  return it == pages.end() ? nullptr : &it->second;
}

}  // namespace orvane
