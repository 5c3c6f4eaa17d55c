#pragma once
// The three-site comparison's view container (Picture7): the choice of
// sites A, B and C, the "地点決定" button, and the period tabs (day, month,
// year) with their element tabs, grids and graph boxes.
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <array>
#include <functional>
#include <vector>

#include "mainwin/MainLayout.h"
#include "mainwin/ViewDrawings.h"
#include "mainwin/qt/GraphBox.h"
#include "mainwin/qt/ScrollBox.h"
#include "mainwin/qt/TabControl.h"
#include "viewdata/qt/ReportGrid.h"

namespace orvane {

class ThreeSiteContainer : public QWidget {
 public:
  explicit ThreeSiteContainer(QWidget* parent = nullptr);

  // Refills the three group lists ("未選択" and the groups in use) and
  // chooses "未選択" in each.
  void ReloadGroups();
  // The sites as their labels show them.
  std::vector<SiteChoice> Sites() const;

  TabControl* PeriodTabs() const { return period_; }
  TabControl* ElementTabs(int i) const { return elements_[static_cast<size_t>(i)]; }
  ReportGrid* Grid(int i) const { return grids_[static_cast<size_t>(i)]; }
  GraphBox* Graph(int i) const { return graphs_[static_cast<size_t>(i)]; }
  QComboBox* GroupList(int site) const { return groups_[static_cast<size_t>(site)]; }
  QComboBox* StationList(int site) const { return stations_[static_cast<size_t>(site)]; }
  QLabel* GroupLabel(int site) const { return groupLabels_[static_cast<size_t>(site)]; }
  QLabel* StationLabel(int site) const { return stationLabels_[static_cast<size_t>(site)]; }
  QPushButton* DecideButton() const { return decide_; }

  void ApplyLayout(const ThreeSiteLayout& plan);
  // Graph boxes back at their places and every container at its start.
  void ResetScroll();

  // The handlers of the site lists (also run by code that chooses an entry).
  void GroupChosen(int site);
  void StationChosen(int site);

  std::function<void()> onDecide;               // Command7
  std::function<void(int tab)> onPeriodChosen;  // SSTab5
  std::function<void(const QPoint&)> onContextMenu;

 private:
  void BuildSiteRow(int site);
  TabControl* period_;
  std::array<TabControl*, 3> elements_{};
  std::array<ReportGrid*, 5> grids_{};
  std::array<ScrollBox*, 5> scrolls_{};
  std::array<GraphBox*, 7> graphs_{};
  std::array<QComboBox*, 3> groups_{};
  std::array<QComboBox*, 3> stations_{};
  std::array<QLabel*, 3> groupLabels_{};
  std::array<QLabel*, 3> stationLabels_{};
  QPushButton* decide_;
  ThreeSiteLayout plan_{};
};

}  // namespace orvane
