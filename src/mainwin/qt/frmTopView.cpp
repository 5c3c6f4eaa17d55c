// The main window as the view code sees it: the pickers, labels, buttons,
// tabs and containers it reads and sets, the grids and boxes the builders
// fill, and the layout of everything on a resize.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QTimeEdit>
#include <QToolBar>

#include "mainwin/DateSteps.h"
#include "mainwin/qt/ForecastContainers.h"
#include "mainwin/qt/PickerDates.h"
#include "mainwin/qt/ReportPage.h"
#include "mainwin/qt/ThreeSiteContainer.h"
#include "mainwin/qt/Twips.h"
#include "mainwin/qt/frmTop.h"

namespace orvane {

// ---- ViewWindow ----

double frmTop::ViewDate() const { return SerialOfDate(DTPicker1->date()); }

// Returns false and leaves the picker unchanged when the date is out of range. Because the signal
// is blocked, ViewDateChanged is not called, so the caller must rebuild the view itself.
bool frmTop::SetViewDate(double date) {
  // The picker would clamp a date outside its range without a word.
  if (!InDatePickerRange(date)) return false;
  // The blocker lifts the block when it goes out of scope at the end of this method.
  const QSignalBlocker block(DTPicker1);
  DTPicker1->setDate(DateOfSerial(date));
  return true;
}

// Gives the base hour as a fraction of a day, ignoring minutes. For example, 18:00 gives 18 / 24 =
// 0.75.
double frmTop::BaseTime() const { return dayForecast_->HourPicker()->time().hour() / 24.0; }

std::string frmTop::GroupIdText() const { return lblGroupID->text().toStdString(); }
std::string frmTop::PluvetIdText() const { return lblPluvetID->text().toStdString(); }
std::string frmTop::PrevCaption() const { return Command8->text().toStdString(); }
std::string frmTop::NextCaption() const { return Command9->text().toStdString(); }

// PrevCaption and NextCaption read these texts back, and the context menu copies them.
void frmTop::SetStepCaptions(const std::string& prev, const std::string& next) {
  Command8->setText(QString::fromStdString(prev));
  Command9->setText(QString::fromStdString(next));
}

TabControl* frmTop::Tabs(TabControlId tabs) const {
  switch (tabs) {
    case TabControlId::SSTab5: return threeSites_->PeriodTabs();
    case TabControlId::SSTab7: return dayForecast_->Tabs();
    // Every id other than SSTab5 and SSTab7 is used directly as a reports_ index, so the report
    // tab ids must have the same values as their Report.
    default: return reports_[static_cast<size_t>(tabs)];
  }
}

int frmTop::SelectedTab(TabControlId tabs) const { return Tabs(tabs)->CurrentTab(); }

bool frmTop::TabEnabled(TabControlId tabs, int tab) const { return Tabs(tabs)->TabEnabled(tab); }

void frmTop::SelectTab(TabControlId tabs, int tab) { Tabs(tabs)->SetCurrentTab(tab); }

namespace {

// The view whose container a view container is or lies in (SSTab7 lies in
// Picture12).
ViewKind ViewOfContainer(ViewContainer c) {
  // A value outside the enumeration falls back to the detailed daily report.
  switch (c) {
    case ViewContainer::SSTab1: return ViewKind::Detail;
    case ViewContainer::SSTab2: return ViewKind::Day;
    case ViewContainer::SSTab3: return ViewKind::Month;
    case ViewContainer::SSTab4: return ViewKind::Year;
    case ViewContainer::Picture7: return ViewKind::ThreeSites;
    case ViewContainer::SSTab7:
    case ViewContainer::Picture12: return ViewKind::DayForecast;
    case ViewContainer::Picture1: return ViewKind::MonthForecast;
  }
  return ViewKind::Detail;
}

// Report values serve directly as indexes into reports_.
size_t IndexOf(Report report) { return static_cast<size_t>(report); }

}  // namespace

void frmTop::SetContainerVisible(ViewContainer container, bool visible) {
  // The container is fitted before it is shown so that it never appears with a layout from an
  // older size. Hiding a container does not fit it.
  if (visible) Fit(ViewOfContainer(container));
  Container(container)->setVisible(visible);
}

void frmTop::SetStationSelectionEnabled(bool enabled) {
  cboGroupName->setEnabled(enabled);
  cboPluvetName->setEnabled(enabled);
}

void frmTop::SetToolbarButtonPressed(int index, bool pressed) {
  if (QAction* a = ToolbarButton(index)) a->setChecked(pressed);
}

void frmTop::ResetGraphPages(ViewKind view) {
  // Only report views and the three-site view have graph pages to reset, so the two forecast views
  // are left as they are.
  if (const std::optional<Report> report = ReportOfView(view)) {
    reports_[IndexOf(*report)]->ResetScroll();
  } else if (view == ViewKind::ThreeSites) {
    threeSites_->ResetScroll();
  }
}

void frmTop::Beep() { QApplication::beep(); }

// ---- ViewTarget ----

void frmTop::ShowReportTable(Report report, const ReportTable& table) {
  // The page is fitted first so that the grid receives the table at the current layout's size.
  Fit(ViewOfReport(report));
  reports_[IndexOf(report)]->Grid()->SetTable(table);
}

void frmTop::ShowThreeSiteTable(int index, const ReportTable& table) {
  Fit(ViewKind::ThreeSites);
  threeSites_->Grid(index)->SetTable(table);
}

platform::DrawSurface& frmTop::GraphBox(ViewKind view, int index) {
  // Fitting comes first so that the builder draws on a surface sized for the current layout. Any
  // view not handled by the cases is taken to be a report view.
  Fit(view);
  switch (view) {
    case ViewKind::ThreeSites: return threeSites_->Graph(index)->Surface();
    case ViewKind::DayForecast: return dayForecast_->Graph(index)->Surface();
    case ViewKind::MonthForecast: return monthForecast_->Graph()->Surface();
    default: return reports_[IndexOf(*ReportOfView(view))]->Graph(index)->Surface();
  }
}

bool frmTop::GraphBoxInSight(ViewKind view, int index) const {
  const std::optional<Report> report = ReportOfView(view);
  // Views other than the reports have no graph tabs, so their boxes always count as in sight. A
  // report's graph is in sight only when its tab is the current one.
  if (!report) return true;
  return reports_[IndexOf(*report)]->CurrentTab() == TabOfGraph(ReportPageOf(*report), index);
}

void frmTop::SetTabEnabled(TabControlId tabs, int tab, bool enabled) { Tabs(tabs)->SetTabEnabled(tab, enabled); }

void frmTop::SetTabCaption(TabControlId tabs, int tab, const std::string& caption) {
  Tabs(tabs)->SetTabCaption(tab, caption);
}

void frmTop::SetResultTexts(int frame, const std::vector<std::string>& texts) {
  // kMonthForecastResults goes to the month forecast, and any other frame number goes to the day
  // forecast.
  if (frame == kMonthForecastResults) {
    monthForecast_->SetResults(texts);
  } else {
    dayForecast_->SetResults(frame, texts);
  }
}

int frmTop::ThreeSiteGridWidth(int index) const {
  // This gives 0 before the first layout plan exists.
  return plan_ ? static_cast<int>(plan_->threeSites.grids[static_cast<size_t>(index)].width) : 0;
}

// ---- layout ----

void frmTop::resizeEvent(QResizeEvent* e) {
  // The base class handles the event first, then the layout is recomputed for the new size.
  QMainWindow::resizeEvent(e);
  Form_Resize();
}

void frmTop::Form_Resize() {
  // The inner area below the menu bar, status bar included, in twips.
  const double scaleWidth = central_->width() * kTwipsPerPixel;
  // The status bar's height is added back because central_ ends above it.
  const double scaleHeight = (central_->height() + statusBar()->height()) * kTwipsPerPixel;
  const std::optional<MainLayoutPlan> plan = PlanMainLayout(scaleWidth, scaleHeight);
  // When no plan comes back, the old layout stays and no rebuild is started.
  if (!plan) return;
  ApplyLayout(*plan);
  // A drag sends many sizes: the view is rebuilt once the size settles.
  rebuild_.start();
}

void frmTop::ApplyLayout(const MainLayoutPlan& plan) {
  // Every view is marked stale, but only the shown ones are fitted now. A hidden view is fitted
  // later by Fit, from SetContainerVisible, ShowReportTable or GraphBox.
  plan_ = plan;
  // The toolbar takes the full width of central_ at its fixed twip height.
  Toolbar1->setGeometry(0, 0, central_->width(), TwipsToPixels(kToolbarHeight));
  Picture2->setGeometry(PixelRect(plan.viewArea));
  for (ViewKind view : kViewKinds) {
    stale_[static_cast<size_t>(view)] = true;
    if (!FittedWidget(view)->isHidden()) Fit(view);
  }
}

QWidget* frmTop::FittedWidget(ViewKind view) const {
  switch (view) {
    case ViewKind::ThreeSites: return threeSites_;
    case ViewKind::DayForecast: return dayForecast_;
    case ViewKind::MonthForecast: return monthForecast_;
    default: return reports_[IndexOf(*ReportOfView(view))];
  }
}

void frmTop::Fit(ViewKind view) {
  bool& stale = stale_[static_cast<size_t>(view)];
  // Nothing happens before the first plan, or when the view already fits it. For example, after a
  // resize a hidden day forecast stays stale until GraphBox or SetContainerVisible asks for it.
  if (!plan_ || !stale) return;
  stale = false;
  switch (view) {
    case ViewKind::ThreeSites: threeSites_->ApplyLayout(plan_->threeSites); break;
    case ViewKind::DayForecast: dayForecast_->ApplyLayout(plan_->dayForecast); break;
    case ViewKind::MonthForecast: monthForecast_->ApplyLayout(plan_->monthForecast); break;
    default: {
      const size_t r = IndexOf(*ReportOfView(view));
      reports_[r]->ApplyLayout(plan_->reports[r]);
      break;
    }
  }
}

void frmTop::RebuildNow() {
  // The timer is stopped so that a start left pending by Form_Resize does not rebuild the view a
  // second time.
  rebuild_.stop();
  controller_->RefreshView();
}

}  // namespace orvane
