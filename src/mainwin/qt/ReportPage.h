#pragma once
// One report's view container: its tab control with the report grid on the
// first tab and, on every other tab, a scrolling container of title boxes
// and graph boxes, all made from the report's page table.
#include <functional>
#include <vector>

#include "mainwin/MainLayout.h"
#include "mainwin/ReportPages.h"
#include "mainwin/qt/GraphBox.h"
#include "mainwin/qt/ScrollBox.h"
#include "mainwin/qt/TabControl.h"
#include "mainwin/qt/TitleBox.h"
#include "viewdata/qt/ReportGrid.h"

namespace orvane {

class ReportPage : public TabControl {
 public:
  ReportPage(const ReportPageDef& def, QWidget* parent = nullptr);

  const ReportPageDef& Def() const { return def_; }
  ReportGrid* Grid() const { return grid_; }
  GraphBox* Graph(int index) const { return graphs_.at(static_cast<size_t>(index)); }
  TitleBox* Title(int index) const { return titles_.at(static_cast<size_t>(index)); }
  // Scrolling containers in the order of the page table.
  ScrollBox* Scroll(int page) const { return scrolls_.at(static_cast<size_t>(page)); }
  int ScrollCount() const { return static_cast<int>(scrolls_.size()); }

  // Sizes and places everything from the plan; every container scrolled
  // back to its start.
  void ApplyLayout(const ReportPageLayout& plan);
  // Every scrolling container back at its start.
  void ResetScroll();

  // The right button over the grid, a graph or a title.
  std::function<void(const QPoint& globalPos)> onContextMenu;

 private:
  const ReportPageDef& def_;
  ReportGrid* grid_;
  std::vector<ScrollBox*> scrolls_;
  std::vector<GraphBox*> graphs_;
  std::vector<TitleBox*> titles_;
};

}  // namespace orvane
