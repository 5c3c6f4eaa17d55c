#pragma once
// The page printers behind RenderPage, one per kind of page.
#include "charts/ChartEngine.h"
#include "charts/WindRose.h"
#include "platform/DrawSurface.h"
#include "print/PageLayout.h"
#include "print/PrintSnapshot.h"

namespace orvane {

// Report table: header, then the grid over as many pages as it needs.
void PrintTablePage(platform::DrawSurface& s, const PageLayout& layout, const PrintSnapshot& snap);

// Graph and wind pages: header, then the layout's cells.
void PrintGraphCells(platform::DrawSurface& s, const PageLayout& layout, PrintSnapshot& snap, ChartEngine& engine);

// The three-site comparison: the sites, then the table and graph, the year
// table or the year graphs the view shows.
void PrintThreeSitePage(platform::DrawSurface& s, PrintSnapshot& snap, ChartEngine& engine);
// The lowest sheet, in twips, on which that page's narrow table (a day or
// a month) gives every row the height of a text line `lineHeight` high and
// room to spare; 0 when the view prints no such table.
double ThreeSiteHeightForRows(const PrintSnapshot& snap, double lineHeight);

// A 24-hour forecast of the layout's element, and the 12-month forecast.
void PrintDayForecastPage(platform::DrawSurface& s, const PageLayout& layout, const PrintSnapshot& snap);
void PrintTwelveMonthPage(platform::DrawSurface& s, const PrintSnapshot& snap);

// A wind rose in a printed cell, counting the rows of `rose` in `data`:
// the rows of the shown day, month or year must be exactly there, else the
// page faults.
void PrintRoseCell(platform::DrawSurface& s, const PrintedRoseDef& rose, const GraphData& data, const RoseBox& box,
                   int16_t labelStyle);

}  // namespace orvane
