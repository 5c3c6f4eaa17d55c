/*
 * Builds a report's tab control from its page table. The grid goes on tab 0; each scroll page gets
 * a ScrollBox on its tab, whose content holds one title box and one graph box per row. Titles and
 * graphs are stored at the indexes their rows name, and a right click on the grid, a title or a
 * graph goes to onContextMenu. ApplyLayout then places everything from a plan whose lists follow
 * the same orders.
 */
#include "mainwin/qt/ReportPage.h"

#include "mainwin/qt/Twips.h"

namespace orvane {

ReportPage::ReportPage(const ReportPageDef& def, QWidget* parent)
    : TabControl(def.tabCaptions, parent), def_(def), grid_(new ReportGrid) {
  AddToTab(0, grid_);
  connect(grid_, &ReportGrid::contextMenuRequested, this, [this](const QPoint& pos) {
    if (onContextMenu) onContextMenu(pos);
  });
  // Sized from the definition's lists, so each row fills the slot its index names, whatever the
  // order of the rows.
  graphs_.assign(def.graphHeights.size(), nullptr);
  titles_.assign(def.titles.size(), nullptr);
  auto menu = [this](const QPoint& pos) {
    if (onContextMenu) onContextMenu(pos);
  };
  for (const ScrollPageDef& page : def.pages) {
    auto* scroll = new ScrollBox;
    scroll->setObjectName(QString("ScrollBox%1").arg(page.scrollBoxNo));
    AddToTab(page.tab, scroll);
    scrolls_.push_back(scroll);
    for (const GraphRow& row : page.rows) {
      auto* title = new TitleBox(def.titles[static_cast<size_t>(row.title)], scroll->Content());
      auto* graph = new GraphBox(scroll->Content());
      title->onContextMenu = menu;
      graph->onContextMenu = menu;
      titles_[static_cast<size_t>(row.title)] = title;
      graphs_[static_cast<size_t>(row.graph)] = graph;
    }
  }
}

void ReportPage::ApplyLayout(const ReportPageLayout& plan) {
  setGeometry(PixelRect(plan.container));
  grid_->setGeometry(PixelRect(plan.grid));
  for (size_t i = 0; i < scrolls_.size(); ++i) {
    ScrollBox* scroll = scrolls_[i];
    // Scrolled back to its start before the new size and content height are set.
    scroll->Refresh();
    scroll->setGeometry(PixelRect(plan.scrolls[i].box));
    scroll->SetBoxHeight(plan.scrolls[i].contentHeight);
  }
  for (size_t i = 0; i < titles_.size(); ++i) titles_[i]->setGeometry(PixelRect(plan.titles[i]));
  for (size_t i = 0; i < graphs_.size(); ++i) graphs_[i]->SetBoxGeometry(PixelRect(plan.graphs[i]));
}

void ReportPage::ResetScroll() {
  for (ScrollBox* scroll : scrolls_) scroll->Refresh();
}

}  // namespace orvane
