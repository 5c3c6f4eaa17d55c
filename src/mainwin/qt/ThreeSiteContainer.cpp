/*
 * Holds three site rows, each with a group combo box, a station combo box and two sunken labels,
 * beside a decide button. Below them are period tabs for day, month and year, each holding element
 * tabs. A choice in a row runs GroupChosen or StationChosen, which fill the row from
 * SiteGroupChosen or SiteStationChosen, and Sites() reads the labels back through IdNumber. Five
 * grids with five ScrollBoxes sit on the element tabs and seven graph boxes on the scroll
 * contents; choosing any tab scrolls every box back to its start.
 */
#include "mainwin/qt/ThreeSiteContainer.h"

#include <QSignalBlocker>

#include "mainwin/StationPanel.h"
#include "mainwin/ThreeSitePanel.h"
#include "mainwin/qt/Twips.h"
#include "platform/qt/ElidedWidgets.h"

namespace orvane {

namespace {

constexpr int kRowHeight = 22;  // pixels of one site's row
const char* const kSiteNames[3] = {"A地点", "B地点", "C地点"};

}  // namespace

ThreeSiteContainer::ThreeSiteContainer(QWidget* parent)
    : QWidget(parent),
      period_(new TabControl({"日報", "月報", "年報"}, this)),
      decide_(new QPushButton(QString::fromUtf8("地点決定"), this)) {
  setObjectName("Picture7");
  for (int site = 0; site < 3; ++site) BuildSiteRow(site);
  decide_->setToolTip(QString::fromUtf8("地点を選択し、このボタンを押してください。"));
  // The button spans the three rows: its height is 3 × 22 − 4 = 62 pixels, starting at y 4.
  decide_->setGeometry(470, 4, 100, 3 * kRowHeight - 4);
  connect(decide_, &QPushButton::clicked, this, [this] {
    if (onDecide) onDecide();
  });

  auto menu = [this](const QPoint& pos) {
    if (onContextMenu) onContextMenu(pos);
  };
  // Day and month split by element, while year splits into the table and the graphs.
  const std::vector<std::vector<std::string>> elementTabs{{"気温", "降水量"}, {"気温", "降水量"}, {"一覧表", "グラフ"}};
  for (int p = 0; p < 3; ++p) {
    auto* tabs = new TabControl(elementTabs[static_cast<size_t>(p)]);
    period_->AddToTab(p, tabs);
    elements_[static_cast<size_t>(p)] = tabs;
  }
  for (int i = 0; i < 5; ++i) {
    auto* grid = new ReportGrid;
    grids_[static_cast<size_t>(i)] = grid;
    connect(grid, &ReportGrid::contextMenuRequested, this, menu);
    auto* scroll = new ScrollBox;
    scroll->setObjectName(QString("ScrollBox%1").arg(19 + i));
    scrolls_[static_cast<size_t>(i)] = scroll;
    // For i from 0 to 3, i / 2 picks the period and i % 2 the element tab, so i = 3 is month on
    // its second tab. The grid and the scroll box share that tab, and the plan places them.
    if (i < 4) {  // day and month: grid and graph on each element tab
      TabControl* tabs = elements_[static_cast<size_t>(i / 2)];
      tabs->AddToTab(i % 2, grid);
      tabs->AddToTab(i % 2, scroll);
    } else {  // year: the table on one tab, the graphs on the other
      elements_[2]->AddToTab(0, grid);
      elements_[2]->AddToTab(1, scroll);
    }
  }
  // Graphs 0 to 3 go one to each day and month scroll box, and graphs 4 to 6 all share the year
  // box, scroll 4.
  for (int i = 0; i < 7; ++i) {
    ScrollBox* scroll = scrolls_[static_cast<size_t>(i < 4 ? i : 4)];
    auto* graph = new GraphBox(scroll->Content());
    graph->onContextMenu = menu;
    graphs_[static_cast<size_t>(i)] = graph;
  }
  // Every period choice, including the tab already shown, scrolls all five boxes back before the
  // owner is told.
  period_->onTabChosen = [this](int tab) {
    ResetScroll();
    if (onPeriodChosen) onPeriodChosen(tab);
  };
  // Element tab choices only scroll back and are not passed on to the owner.
  for (TabControl* tabs : elements_) tabs->onTabChosen = [this](int) { ResetScroll(); };
}

void ThreeSiteContainer::BuildSiteRow(int site) {
  // Rows start at y 4 and lie 22 pixels apart, so site 2 starts at 48.
  const int y = 4 + site * kRowHeight;
  auto* name = new QLabel(QString::fromUtf8(kSiteNames[site]), this);
  name->setGeometry(8, y, 50, kRowHeight - 2);
  auto* group = new platform::ElidedComboBox(this);
  group->setGeometry(60, y, 150, kRowHeight - 2);
  auto* station = new platform::ElidedComboBox(this);
  station->setGeometry(214, y, 150, kRowHeight - 2);
  auto* gLabel = new QLabel("--", this);
  gLabel->setGeometry(372, y, 36, kRowHeight - 2);
  auto* sLabel = new QLabel("--", this);
  sLabel->setGeometry(412, y, 36, kRowHeight - 2);
  for (QLabel* l : {gLabel, sLabel}) {
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    l->setAlignment(Qt::AlignCenter);
  }
  groups_[static_cast<size_t>(site)] = group;
  stations_[static_cast<size_t>(site)] = station;
  groupLabels_[static_cast<size_t>(site)] = gLabel;
  stationLabels_[static_cast<size_t>(site)] = sLabel;
  connect(group, &QComboBox::activated, this, [this, site](int) { GroupChosen(site); });
  connect(station, &QComboBox::activated, this, [this, site](int) { StationChosen(site); });
}

void ThreeSiteContainer::ReloadGroups() {
  const std::vector<std::string> names = GroupNamesInUse();
  for (int site = 0; site < 3; ++site) {
    QComboBox* group = groups_[static_cast<size_t>(site)];
    {
      // Signals are blocked while the list is rebuilt, and the selection is set to the not-chosen
      // entry at index 0.
      const QSignalBlocker block(group);
      group->clear();
      group->addItem(QString::fromUtf8(kNotChosen));
      for (const std::string& n : names) group->addItem(QString::fromStdString(n));
      group->setCurrentIndex(0);
    }
    // When groups exist, each row's stations and labels are rebuilt for the not-chosen entry; when
    // none exist, they keep what they held.
    if (!names.empty()) GroupChosen(site);
  }
}

void ThreeSiteContainer::GroupChosen(int site) {
  const size_t k = static_cast<size_t>(site);
  // The choice comes from the group's index, where 0 is the not-chosen entry after ReloadGroups.
  // The station list is filled and selected from the returned choice.
  const SiteGroupChoice choice = SiteGroupChosen(groups_[k]->currentIndex());
  {
    const QSignalBlocker block(stations_[k]);
    stations_[k]->clear();
    for (const std::string& e : choice.stationEntries) stations_[k]->addItem(QString::fromStdString(e));
    stations_[k]->setCurrentIndex(choice.selected);
  }
  groupLabels_[k]->setText(QString::fromStdString(choice.groupLabel));
  stationLabels_[k]->setText(QString::fromStdString(choice.stationLabel));
}

void ThreeSiteContainer::StationChosen(int site) {
  const size_t k = static_cast<size_t>(site);
  const SiteLabels labels = SiteStationChosen(groups_[k]->currentIndex(), stations_[k]->currentIndex());
  groupLabels_[k]->setText(QString::fromStdString(labels.groupLabel));
  stationLabels_[k]->setText(QString::fromStdString(labels.stationLabel));
}

std::vector<SiteChoice> ThreeSiteContainer::Sites() const {
  std::vector<SiteChoice> sites;
  for (int site = 0; site < 3; ++site) {
    // Sites are read from the labels' texts, not from the combo boxes, so what a row shows is what
    // Sites() returns.
    sites.push_back({IdNumber(groupLabels_[static_cast<size_t>(site)]->text().toStdString()),
                     IdNumber(stationLabels_[static_cast<size_t>(site)]->text().toStdString())});
  }
  return sites;
}

void ThreeSiteContainer::ApplyLayout(const ThreeSiteLayout& plan) {
  plan_ = plan;
  setGeometry(PixelRect(plan.container));
  period_->setGeometry(PixelRect(plan.periodTabs));
  for (size_t i = 0; i < 3; ++i) elements_[i]->setGeometry(PixelRect(plan.elementTabs[i]));
  for (size_t i = 0; i < 5; ++i) {
    grids_[i]->setGeometry(PixelRect(plan.grids[i]));
    // Each box is scrolled back to its start before its new size and content height are set.
    scrolls_[i]->Refresh();
    scrolls_[i]->setGeometry(PixelRect(plan.scrolls[i].box));
    scrolls_[i]->SetBoxHeight(plan.scrolls[i].contentHeight);
  }
  for (size_t i = 0; i < 7; ++i) graphs_[i]->SetBoxGeometry(PixelRect(plan.graphs[i]));
}

void ThreeSiteContainer::ResetScroll() {
  for (ScrollBox* scroll : scrolls_) scroll->Refresh();
}

}  // namespace orvane
