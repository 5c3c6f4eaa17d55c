#include "mainwin/qt/TabControl.h"

#include <QPainter>
#include <QStyleOptionTabWidgetFrame>
#include <QStylePainter>

namespace orvane {

TabControl::TabControl(const std::vector<std::string>& captions, QWidget* parent)
    : QWidget(parent), bar_(new QTabBar(this)), pages_(captions.size()) {
  bar_->setExpanding(false);
  bar_->setDrawBase(false);
  for (const std::string& c : captions) bar_->addTab(QString::fromStdString(c));
  bar_->move(0, 0);
  connect(bar_, &QTabBar::currentChanged, this, [this](int tab) {
    ShowPage(tab);
    if (!byCode_ && onTabChosen) onTabChosen(tab);
  });
  connect(bar_, &QTabBar::tabBarClicked, this, [this](int tab) {
    // A click on the tab already selected changes nothing but is a choice too.
    if (tab == bar_->currentIndex() && bar_->isTabEnabled(tab) && onTabChosen) onTabChosen(tab);
  });
}

void TabControl::AddToTab(int tab, QWidget* w) {
  w->setParent(this);
  pages_.at(static_cast<size_t>(tab)).push_back(w);
  w->setVisible(tab == bar_->currentIndex());
  bar_->raise();
}

void TabControl::ShowPage(int tab) {
  for (size_t i = 0; i < pages_.size(); ++i) {
    for (QWidget* w : pages_[i]) w->setVisible(static_cast<int>(i) == tab);
  }
}

void TabControl::SetCurrentTab(int tab) {
  byCode_ = true;
  bar_->setCurrentIndex(tab);
  byCode_ = false;
}

void TabControl::SetTabEnabled(int tab, bool enabled) {
  // Every build sets the tabs again: an unchanged tab is not repainted.
  if (bar_->isTabEnabled(tab) == enabled) return;
  const int current = bar_->currentIndex();
  byCode_ = true;
  bar_->setTabEnabled(tab, enabled);
  // The tab bar moves away from a tab that is disabled while selected; the
  // page stays where it was until the view code chooses the tab to show.
  if (bar_->currentIndex() != current) bar_->setCurrentIndex(current);
  byCode_ = false;
  ShowPage(bar_->currentIndex());
}

void TabControl::SetTabCaption(int tab, const std::string& caption) {
  const QString text = QString::fromStdString(caption);
  if (bar_->tabText(tab) == text) return;
  bar_->setTabText(tab, text);
  bar_->resize(bar_->sizeHint().width(), bar_->sizeHint().height());
}

void TabControl::ChooseTab(int tab) {
  if (!bar_->isTabEnabled(tab)) return;
  if (tab == bar_->currentIndex()) {
    if (onTabChosen) onTabChosen(tab);
  } else {
    bar_->setCurrentIndex(tab);
  }
}

void TabControl::paintEvent(QPaintEvent*) {
  QStylePainter p(this);
  QStyleOptionTabWidgetFrame frame;
  frame.initFrom(this);
  frame.rect = rect().adjusted(0, bar_->height() - 1, 0, 0);
  frame.tabBarSize = bar_->size();
  p.drawPrimitive(QStyle::PE_FrameTabWidget, frame);
}

void TabControl::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  bar_->resize(std::min(width(), bar_->sizeHint().width()), bar_->sizeHint().height());
}

}  // namespace orvane
