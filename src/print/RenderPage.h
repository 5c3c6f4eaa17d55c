#pragma once
// Prints one page layout from its snapshot: the one drawing routine of
// every printed page (report tables, graph and wind pages, the three-site
// comparison, the forecasts). The graphs go through the report graphs'
// DrawGraph on an engine of the page's own, so a screen graph drawn during
// a nested event loop cannot disturb the printed one.
#include <string>

#include "platform/DrawSurface.h"
#include "print/PageLayout.h"
#include "print/PrintSnapshot.h"

namespace orvane {

struct PageResult {
  bool ok = true;
  std::string fault;  // why the page could not be drawn
};

PageResult RenderPage(platform::DrawSurface& surface, const PageLayout& layout, PrintSnapshot& snapshot);

}  // namespace orvane
