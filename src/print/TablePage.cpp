/*
 * Prints a report table page: the report header in the page frame, then the grid, paged.
 */
#include "print/GridPrinters.h"
#include "print/PageFrame.h"
#include "print/PrintedPages.h"

namespace orvane {

void PrintTablePage(platform::DrawSurface& s, const PageLayout& layout, const PrintSnapshot& snap) {
  const PageFrame f(s);
  PrintReportHeader(s, f, layout, snap.header);
  PrintGridPaged(s, snap.grid);
}

}  // namespace orvane
