#pragma once
// Every printed page as data: one PageLayout per view page code, and one
// RenderPage (RenderPage.h) that prints any of them. A layout says what
// the header prints, what the page holds (a report table, graph cells, the
// three-site comparison or a forecast) and, for graph pages, each cell: its
// heading, where it sits and the graph or wind rose it frames.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "charts/GraphDef.h"
#include "charts/ReportRoses.h"
#include "forecast/ForecastTypes.h"

namespace orvane {

enum class PageKind : uint8_t {
  Table,                // a report grid over as many pages as it needs
  Graphs,               // graph (and wind rose) cells on one sheet
  ThreeSites,           // the three-site comparison
  DayForecast,          // a 24-hour forecast
  TwelveMonthForecast,  // the 12-month forecast
};

// The title line of a report page.
enum class TitleSource : uint8_t {
  Fixed,      // PageHeaderDef::title
  DetailTab,  // the caption of tab 0 of the detailed daily report
  MonthTab,   // of the monthly report
  YearTab,    // of the yearly report
};

// The date line: "表示日  2006/07/05", "表示日  2006/07" or "表示日  2006年".
enum class DateLine : uint8_t { Day, Month, Year };

struct PageHeaderDef {
  TitleSource source = TitleSource::Fixed;
  std::string title;
  DateLine date = DateLine::Day;
};

// Where a cell sits on a graph page.
enum class CellPlace : uint8_t {
  Stacked,  // the next of up to three cells down the page
  TopLeft,  // the two columns and two rows of the detailed daily pages
  BottomLeft,
  TopRight,
  RightColumn,  // the right column over both rows (the detailed daily rose)
  WholeWidth,   // across the page, as high as a top-row cell
};

// A rose cell: the screen rose's counting (arrays, rows, date line) with
// the printed title; its date line starts dateLeft twips left of the
// cell's width, measured from the page's left edge.
using PrintedRoseDef = RoseDef;

struct PageCellDef {
  std::string heading;  // the line above the cell's frame
  CellPlace place = CellPlace::Stacked;
  std::optional<GraphDef> graph;
  std::optional<PrintedRoseDef> rose;
};

struct PageLayout {
  int code = 0;
  PageKind kind = PageKind::Graphs;
  Report family = Report::Detail;  // report pages: which report
  PageHeaderDef header;
  // Graph pages.
  std::vector<PageCellDef> cells;
  // Text lines the page's height leaves beside its cells: the cell height
  // is (0.8 H - cellLines x line) / rows (3 stacked, 2 in two columns).
  int cellLines = 12;
  // Stacked cells: twips between the plot's bottom and the cell's frame.
  int32_t plotBelow = 0;
  // 24-hour forecast pages.
  DayElement element = DayElement::Temperature;
};

// The layout of a view page code; null for a code that prints nothing.
const PageLayout* PageLayoutOf(int code);

// A report graph drawn on paper: the screen's definition of box `box` with
// a single series in red (the temperature and sunshine graphs keep their
// colours), and direction graphs plotting the arrays as stored.
GraphDef PrintedGraphDef(Report family, int box);

}  // namespace orvane
