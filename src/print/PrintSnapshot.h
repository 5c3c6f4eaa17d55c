#pragma once
// What a printed page draws from: a copy of everything it reads, taken
// when the print command is chosen, before its dialog opens. The dialog
// (and the message box of a graph axis that cannot be scaled) run nested
// event loops; a refresh tick or a followed record may rebuild the views
// meanwhile, move them to another station or day, and reallocate the
// arrays, the grids or the forecast views. A page reads only its snapshot.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "app/Settings.h"
#include "charts/GraphData.h"
#include "compare/ComparisonGraphs.h"
#include "forecast/DayForecastView.h"
#include "forecast/TwelveMonthView.h"
#include "print/PageLayout.h"
#include "print/PrintSource.h"
#include "viewdata/ReportTable.h"

namespace orvane {

// The texts of a grid as it shows them, its merged cells, its heading
// rows and the height of its rows.
struct GridTexts {
  int rows = 0;
  int cols = 0;
  int fixedRows = 1;                            // the grid's heading rows
  std::vector<std::vector<std::string>> cells;  // rows x cols
  std::vector<CellSpan> spans;                  // cells shown as one
  double rowHeight = kGridRowHeightTwips;

  static GridTexts Of(const ReportTable& table);
  const std::string& Cell(int row, int col) const;
  // The merged cell that covers (row, col), or nullptr.
  const CellSpan* SpanAt(int row, int col) const;
};

// The header's sources: the date and hour pickers, the group and station,
// and the title as the layout takes it (a fixed text or a tab caption).
struct HeaderTexts {
  CivilDate date;
  int hour = 0;
  std::string groupName;
  std::string pluvetName;
  std::string title;
  std::string tabCaption;  // forecast pages: the caption of the element's tab
};

// The three-site view as shown: the period tab k (0 day, 1 month, 2 year)
// and its element tab j with their captions, and the sites chosen.
struct SiteTexts {
  int period = 0;
  int element = 0;
  std::string periodCaption;
  std::string elementCaption;
  std::array<std::string, kSiteCount> groups;
  std::array<std::string, kSiteCount> pluvets;
};

struct PrintSnapshot {
  HeaderTexts header;
  GridTexts grid;      // table pages
  GraphArrays arrays;  // graph and wind pages: the Raw or View arrays
  std::array<int16_t, kGraphUnitCount> graphUnit{};
  bool noLimit = false;
  DayForecastView dayForecast;  // the page's element
  TwelveMonthView twelveMonth;
  SiteTexts sites;
  std::array<SiteSeries, kComparisonGraphCount> siteSeries;  // by comparison graph
};

// The copy a page of `layout` needs. The arrays of a yearly graph or wind
// page whose year failed to load (the screen then shows no graphs) are
// replaced by 36 empty periods: the page prints its cells without data.
PrintSnapshot TakePrintSnapshot(const PageLayout& layout, const PrintSource& source);

}  // namespace orvane
