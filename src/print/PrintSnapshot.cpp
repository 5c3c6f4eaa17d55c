/*
 * Copies everything a printed page reads into a PrintSnapshot: the source's pickers, names and tab
 * captions, the chart settings, and the data for the layout's kind of page. TakePrintSnapshot
 * fills the header for every page. It then switches on the layout's kind to copy a report grid,
 * the graph arrays, one forecast or the three-site view. Grids are stored as their texts through
 * GridTexts::Of, and GridTexts::Cell and SpanAt read them back.
 */
#include "print/PrintSnapshot.h"

#include <algorithm>

#include "charts/ChartEngine.h"
#include "forecast/ForecastViewState.h"
#include "viewdata/ObservationArrays.h"

namespace orvane {
namespace {

// The number of periods an empty yearly page is given.
constexpr int kYearPeriods = 36;

// A fixed title is returned as it stands; the other sources are the caption of tab 0 of the
// report's tab control. The return after the switch covers a value outside the enum.
std::string TitleOf(const PageHeaderDef& header, const PrintSource& source) {
  switch (header.source) {
    case TitleSource::Fixed: return header.title;
    case TitleSource::DetailTab: return source.TabCaption(PrintTabs::Detail, 0);
    case TitleSource::MonthTab: return source.TabCaption(PrintTabs::Month, 0);
    case TitleSource::YearTab: return source.TabCaption(PrintTabs::Year, 0);
  }
  return header.title;
}

// Every value series is kYearPeriods long, all kMissingValue, and every name series is all
// kMissingText; only the date is kept.
GraphArrays EmptyYear(const CivilDate& date) {
  GraphArrays a;
  for (Series& s : a.values) s.assign(kYearPeriods, kMissingValue);
  for (TextSeries& s : a.names) s.assign(kYearPeriods, kMissingText);
  a.date = date;
  return a;
}

// Detailed daily pages read the Raw arrays and every other family the View arrays. A year whose
// LoadStatus is not kLoadDataPresent gets the empty year instead.
GraphArrays ArraysOf(const PageLayout& layout, const CivilDate& date) {
  if (layout.family == Report::Detail) return GraphArrays::CopyOf(RawGraphData(date));
  if (layout.family == Report::Year && LoadStatus != kLoadDataPresent) return EmptyYear(date);
  return GraphArrays::CopyOf(ViewGraphData(date));
}

// The period and element tabs of the three-site view, its captions, sites,
// the grid it shows (day and month tables, the year table) and the series
// of its graphs.
void TakeSites(PrintSnapshot& s, const PrintSource& source) {
  SiteTexts& t = s.sites;
  // Clamped so it can index `elements`; the element is likewise held to 0..1.
  t.period = std::clamp(source.SelectedTab(PrintTabs::SitePeriod), 0, 2);
  const PrintTabs elements[3] = {PrintTabs::SiteDay, PrintTabs::SiteMonth, PrintTabs::SiteYear};
  const PrintTabs elementTabs = elements[t.period];
  t.element = std::clamp(source.SelectedTab(elementTabs), 0, 1);
  t.periodCaption = source.TabCaption(PrintTabs::SitePeriod, t.period);
  t.elementCaption = source.TabCaption(elementTabs, t.element);
  for (int site = 0; site < kSiteCount; ++site) {
    t.groups[static_cast<size_t>(site)] = source.SiteGroupName(site);
    t.pluvets[static_cast<size_t>(site)] = source.SitePluvetName(site);
  }
  // Day elements map to grids 0..1 and month elements to 2..3, e.g. period 1, element 1 gives 2 x
  // 1 + 1 = 3; every year view uses grid 4.
  const int grid = t.period < 2 ? 2 * t.period + t.element : 4;
  // A null grid leaves s.grid empty, with no rows.
  if (const ReportTable* table = source.ThreeSiteGrid(grid)) s.grid = GridTexts::Of(*table);
  for (int id = 0; id < kComparisonGraphCount; ++id) {
    s.siteSeries[static_cast<size_t>(id)] = ComparisonGraphSeries(id);
  }
}

}  // namespace

GridTexts GridTexts::Of(const ReportTable& table) {
  GridTexts g;
  g.rows = table.rows;
  g.cols = table.cols;
  g.fixedRows = table.fixedRows;
  g.spans = table.spans;
  // A negative row or column count gives no cells.
  g.cells.assign(static_cast<size_t>(std::max(0, table.rows)), {});
  for (int r = 0; r < table.rows; ++r) {
    auto& row = g.cells[static_cast<size_t>(r)];
    row.reserve(static_cast<size_t>(std::max(0, table.cols)));
    for (int c = 0; c < table.cols; ++c) row.push_back(table.Cell(r, c));
  }
  return g;
}

// Out-of-range positions return a static empty string, so the reference stays valid after the
// call.
const std::string& GridTexts::Cell(int row, int col) const {
  static const std::string kEmpty;
  if (row < 0 || col < 0 || row >= static_cast<int>(cells.size())) return kEmpty;
  const auto& r = cells[static_cast<size_t>(row)];
  return col < static_cast<int>(r.size()) ? r[static_cast<size_t>(col)] : kEmpty;
}

// Ranges are half-open, and the first span in list order wins: a span at row 2 with 3 rows covers
// rows 2, 3 and 4.
const CellSpan* GridTexts::SpanAt(int row, int col) const {
  for (const CellSpan& span : spans) {
    if (row >= span.row && row < span.row + span.rows && col >= span.col && col < span.col + span.cols) return &span;
  }
  return nullptr;
}

PrintSnapshot TakePrintSnapshot(const PageLayout& layout, const PrintSource& source) {
  PrintSnapshot s;
  HeaderTexts& h = s.header;
  h.date = source.ViewDate();
  h.hour = source.BaseHour();
  h.groupName = source.GroupName();
  h.pluvetName = source.PluvetName();
  h.title = TitleOf(layout.header, source);
  s.graphUnit = GraphUnit;
  const ChartSettings& chart = Chart().Settings();
  // An empty noLimit callback reads as false.
  s.noLimit = chart.noLimit && chart.noLimit();

  switch (layout.kind) {
    case PageKind::Table:
      if (const ReportTable* t = source.ReportGrid(static_cast<int>(layout.family))) {
        s.grid = GridTexts::Of(*t);
      }
      break;
    case PageKind::Graphs: s.arrays = ArraysOf(layout, h.date); break;
    case PageKind::DayForecast:
      // The element's enum value is the index of its forecast tab.
      h.tabCaption = source.TabCaption(PrintTabs::DayForecast, static_cast<int>(layout.element));
      s.dayForecast = CurrentDayForecast().of(layout.element);
      break;
    case PageKind::TwelveMonthForecast:
      h.tabCaption = source.TabCaption(PrintTabs::DayForecast, 0);
      s.twelveMonth = CurrentTwelveMonthForecast();
      break;
    case PageKind::ThreeSites: TakeSites(s, source); break;
  }
  return s;
}

}  // namespace orvane
