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
void PrintGraphCells(platform::DrawSurface& s, const PageLayout& layout, PrintSnapshot& snap,
                     ChartEngine& engine);

// A wind rose in a printed cell, counting the rows of `rose` in `data`:
// the rows of the shown day, month or year must be exactly there, else the
// page faults.
void PrintRoseCell(platform::DrawSurface& s, const PrintedRoseDef& rose, const GraphData& data,
                   const RoseBox& box, int16_t labelStyle);

}  // namespace orvane
