#pragma once
// The four report pages of the main window described as data: the tabs of
// each report's tab control, the graph title boxes and graph boxes, and how
// each graph tab's scrolling container stacks them in rows. The window's
// construction, its layout on resize, the tab handlers and the view
// builders all read these tables.
#include <array>
#include <string>
#include <vector>

#include "viewdata/Report.h"

namespace orvane {

// Where a row of a scrolling container stands.
enum class RowPlace {
  Top,     // at the top of the container
  Below,   // under the previous row's graph box
  Beside,  // at the top, right of the first row's graph box
};

// One row: a title box and a graph box of the same report at one Top.
struct GraphRow {
  int title = 0;  // index among the report's title boxes
  int graph = 0;  // index among the report's graph boxes
  RowPlace place = RowPlace::Top;
  int figure = 0;  // design width of the graph box at a container 14625 twips wide
};

// One graph tab of a report: its scrolling container and the rows in it.
struct ScrollPageDef {
  int tab = 0;          // tab index of the report's tab control (1..)
  int scrollBoxNo = 0;  // the container's number, ScrollBox1 .. ScrollBox27
  std::vector<GraphRow> rows;
};

struct ReportPageDef {
  Report report = Report::Detail;
  int firstCode = 0;  // view page code of tab 0
  std::vector<std::string> tabCaptions;
  std::vector<std::string> titles;   // element name of each title box, by index
  std::vector<int> graphHeights;     // height of each graph box in twips, by index
  int titleWidth = 345;              // twips
  std::vector<ScrollPageDef> pages;  // graph tabs in processing order
  std::array<int, 2> windTabs{};     // the mean-wind and the maximum-gust tab
  int groundTab = 0;
};

const ReportPageDef& ReportPageOf(Report report);

// The tab that holds graph box `graph` of a report (-1: none).
int TabOfGraph(const ReportPageDef& page, int graph);

// Twips of the fixed positions inside a report's tab control.
inline constexpr double kGridLeft = 210;
inline constexpr double kPageTop = 480;  // grid and scrolling containers
inline constexpr double kScrollLeft = 120;
inline constexpr double kTitleLeft = 120;
inline constexpr double kGraphLeft = 480;
inline constexpr double kRowGap = 120;  // between rows, and above the first

}  // namespace orvane
