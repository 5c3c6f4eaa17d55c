#pragma once
// A tab control in the manner of the main window's pages: a row of tabs
// over one panel, each tab holding its own controls at fixed places on the
// control (places count from the control's top-left corner, tab row
// included). Code that selects a tab, enables or disables one, or renames
// one raises no handler; only the user's choice of a tab does. Disabling
// the selected tab keeps it selected.
#include <QTabBar>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

namespace orvane {

class TabControl : public QWidget {
 public:
  TabControl(const std::vector<std::string>& captions, QWidget* parent = nullptr);

  // `w` becomes a child of this control, shown while `tab` is selected.
  void AddToTab(int tab, QWidget* w);
  int TabCount() const { return static_cast<int>(pages_.size()); }
  int CurrentTab() const { return bar_->currentIndex(); }
  void SetCurrentTab(int tab);
  void SetTabEnabled(int tab, bool enabled);
  bool TabEnabled(int tab) const { return bar_->isTabEnabled(tab); }
  void SetTabCaption(int tab, const std::string& caption);
  std::string TabCaption(int tab) const { return bar_->tabText(tab).toStdString(); }
  // What a click on an enabled tab does (tests).
  void ChooseTab(int tab);

  // The user chose a tab (also the one already selected).
  std::function<void(int tab)> onTabChosen;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void ShowPage(int tab);
  QTabBar* bar_;
  std::vector<std::vector<QWidget*>> pages_;
  bool byCode_ = false;
};

}  // namespace orvane
