#include "mainwin/qt/frmTop.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QScreen>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QTimeEdit>
#include <algorithm>

#include "app/ListPositions.h"
#include "app/Settings.h"
#include "app/qt/VersionText.h"
#include "mainwin/FollowRecord.h"
#include "mainwin/MainWindowRules.h"
#include "mainwin/StationPanel.h"
#include "mainwin/ViewState.h"
#include "mainwin/qt/ForecastContainers.h"
#include "mainwin/qt/PickerDates.h"
#include "mainwin/qt/ReportPage.h"
#include "mainwin/qt/ThreeSiteContainer.h"
#include "platform/Clock.h"
#include "platform/qt/QtTimers.h"
#include "server/Collector.h"
#include "server/qt/frmServer.h"
#include "store/EventLog.h"
#include "viewdata/ObservationArrays.h"

namespace orvane {

namespace {
constexpr int kRebuildDelayMs = 120;  // a drag-resize rebuilds once it pauses this long
}  // namespace

frmTop::frmTop(Collector* collector, ViewBuilders* builders, platform::TimerFactory* timers) : collector_(collector) {
  setObjectName("frmTop");
  setWindowTitle(QString::fromUtf8(kProductTitle));
  CreateToolbar();
  CreateStationPanel();
  CreateViewArea();
  CreateStatusBar();
  CreateMenus();
  CreateContextMenu();

  builders_ = std::make_unique<MainViewBuilders>(
      static_cast<ViewTarget&>(*this), [this] { return threeSites_->Sites(); }, [this] { return ViewDate(); });
  controller_ = std::make_unique<ViewController>(static_cast<ViewWindow&>(*this), builders ? *builders : *builders_);

  rebuild_.setSingleShot(true);
  rebuild_.setInterval(kRebuildDelayMs);
  connect(&rebuild_, &QTimer::timeout, this, [this] { controller_->RefreshView(); });
  Timer1.setInterval(10000);
  connect(&Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
  Timer1.start();

  if (!timers && collector_) timers = &collector_->Timers();
  if (!timers) {
    ownTimers_ = std::make_unique<platform::QtTimerFactory>();
    timers = ownTimers_.get();
  }
  follower_ = std::make_unique<RecordFollower>(
      *timers,
      [this](const StoredPlace& p) {
        const FollowSteps steps = StepsToRecord(p.groupIndex, p.stationIndex, p.date);
        return steps.selectStation || steps.changeDate;
      },
      [this](const StoredPlace& p, bool moved) { FollowStoredRecord(p, moved); });

  LoadWindow();
  if (collector_) collector_->AddListener(this);
}

frmTop::~frmTop() {
  if (collector_) collector_->RemoveListener(this);
}

// Form_Load: what the window sets up before it is first shown. It builds no
// view: the first layout does.
void frmTop::LoadWindow() {
  LogRetentionDays = 90;
  DeleteOldLogs();
  if (ViewPageCode == 0) ViewPageCode = 1;
  // Where nothing maximises the window (no window manager, some tiling
  // desktops) it still opens over the whole work area.
  if (const QScreen* s = screen()) setGeometry(s->availableGeometry());
  setWindowState(windowState() | Qt::WindowMaximized);
  const double now = platform::NowLocalDate();
  {
    const QSignalBlocker blockDate(DTPicker1);
    DTPicker1->setDate(DateOfSerial(now));
  }
  {
    const QSignalBlocker blockHour(dayForecast_->HourPicker());
    dayForecast_->HourPicker()->setTime(QTime(HourOfSerial(now), 0));
  }
  ReloadTop();
  staBar[1]->setText(QString::fromStdString(IntervalPanelText(Setting.Interval.Code())));
  staBar[2]->setText(QString::fromStdString(CyclePanelText(Setting.ReadCycle.Text())));
  SetToolbarButtonPressed(1, true);
}

void frmTop::ReloadTop() {
  const std::vector<std::string> names = GroupNamesInUse();
  {
    const QSignalBlocker block(cboGroupName);
    cboGroupName->clear();
    for (const std::string& n : names) cboGroupName->addItem(QString::fromStdString(n));
    if (!names.empty()) cboGroupName->setCurrentIndex(0);
  }
  if (!names.empty()) cboGroupName_Click();
  threeSites_->ReloadGroups();
}

// ---- station panel ----

void frmTop::cboGroupName_Click() {
  const int g = GroupNoFromListIndex(cboGroupName->currentIndex() + 1);
  const StationChoices stations = StationsInUse(g);
  {
    const QSignalBlocker block(cboPluvetName);
    cboPluvetName->clear();
    for (const std::string& n : stations.names) cboPluvetName->addItem(QString::fromStdString(n));
    if (!stations.names.empty()) cboPluvetName->setCurrentIndex(0);
  }
  // The first station is chosen with the group: one rebuild for both.
  ShowStation(g, stations.first);
  RefreshView();
}

void frmTop::cboPluvetName_Click() {
  const int g = GroupNoFromListIndex(cboGroupName->currentIndex() + 1);
  ShowStation(g, PluvetNoFromListIndex(g, cboPluvetName->currentIndex() + 1));
  RefreshView();
}

void frmTop::ShowStation(int groupNo, int pluvetNo) {
  lblGroupID->setText(QString::fromStdString(IdText(groupNo)));
  lblPluvetID->setText(QString::fromStdString(IdText(pluvetNo)));
  if (groupNo != 0 && pluvetNo != 0) {
    const PositionTexts p = StationPositionTexts(Setting.Groups[groupNo].Pluvets[pluvetNo]);
    lblLatDeg->setText(QString::fromStdString(p.latDeg));
    lblLatSec->setText(QString::fromStdString(p.latMin));  // the minutes' place
    lblLatMin->setText(QString::fromStdString(p.latSec));  // the seconds' place
    lblLongDeg->setText(QString::fromStdString(p.lonDeg));
    lblLongSec->setText(QString::fromStdString(p.lonMin));
    lblLongMin->setText(QString::fromStdString(p.lonSec));
    RSR();
  } else {
    for (QLabel* l : {lblLatDeg, lblLatSec, lblLatMin, lblLongDeg, lblLongSec, lblLongMin, lblSunrise, lblSunset}) {
      l->setText("--");
    }
  }
}

void frmTop::RSR() {
  const int s = IdNumber(PluvetIdText());
  if (s == 0) return;
  const int g = IdNumber(GroupIdText());
  if (g < 1 || g > kGroupCount || s > kPluvetCount) return;
  const SunTexts sun = StationSunTexts(Setting.Groups[g].Pluvets[s], ViewDate());
  lblSunrise->setText(QString::fromStdString(sun.sunrise));
  lblSunset->setText(QString::fromStdString(sun.sunset));
}

void frmTop::SelectStationByName(const std::string& groupName, const std::string& pluvetName) {
  const int gi = cboGroupName->findText(QString::fromStdString(groupName));
  if (gi < 0) return;
  if (gi != cboGroupName->currentIndex()) {
    const QSignalBlocker block(cboGroupName);
    cboGroupName->setCurrentIndex(gi);
  }
  const int g = GroupNoFromListIndex(gi + 1);
  const StationChoices stations = StationsInUse(g);
  {
    const QSignalBlocker block(cboPluvetName);
    cboPluvetName->clear();
    for (const std::string& n : stations.names) cboPluvetName->addItem(QString::fromStdString(n));
    const int si = cboPluvetName->findText(QString::fromStdString(pluvetName));
    cboPluvetName->setCurrentIndex(si >= 0 ? si : 0);
  }
  ShowStation(g, PluvetNoFromListIndex(g, cboPluvetName->currentIndex() + 1));
}

// ---- collector ----

void frmTop::StatusText(const std::string& text, StatusKind) { SetStatusText(text); }

void frmTop::CollectingChanged(bool collecting) { SetRefreshInterval(collecting ? 5000 : 10000); }

// Each record is followed as it is written to its day file, not when its
// group commits (that may be a minute later, at the end of the job set):
// the window steps from station to station as their answers come. Each
// would move the window and rebuild its view; the follower takes them to
// the last one's station and date at most once per 200 ms, and only while
// the window is in sight.
void frmTop::RecordWritten(int32_t groupIndex, int32_t stationIndex, double date) {
  if (!AutoScroll() || groupIndex < 0 || groupIndex >= kGroupCount || stationIndex < 0 ||
      stationIndex >= kPluvetCount) {
    return;
  }
  follower_->Stored({groupIndex, stationIndex, date});
}

FollowSteps frmTop::StepsToRecord(int32_t groupIndex, int32_t stationIndex, double date) {
  const GroupInfo& group = Setting.Groups[groupIndex + 1];
  ShownPlace shown{cboGroupName->currentText().toStdString(), cboPluvetName->currentText().toStdString(), ViewDate(),
                   Page(Report::Detail)->Grid()->model()->rowCount()};
  return FollowNewestRecord(shown, group.Name, group.Pluvets[stationIndex + 1].Name, date);
}

// The view is rebuilt when any record followed here was of another station
// or day than the one shown; records of the station and day shown only
// scroll the table (the refresh timer rebuilds the view for them). A
// rebuild already waiting for a new size (the first showing of a window
// made hidden, as under -icon) builds the place followed to, once.
void frmTop::FollowStoredRecord(const StoredPlace& place, bool moved) {
  if (!AutoScroll()) return;
  const FollowSteps steps = StepsToRecord(place.groupIndex, place.stationIndex, place.date);
  if (steps.selectStation) SelectStationByName(steps.groupName, steps.pluvetName);
  if (steps.changeDate) {
    SetViewDate(steps.date);
    RSR();
  }
  if ((moved || steps.selectStation || steps.changeDate) && !rebuild_.isActive()) RefreshView();
  ScrollDetailTable(steps.topRow);
}

void frmTop::InSightChanged(bool inSight) {
  if (inSight == follower_->InSight()) return;
  follower_->SetInSight(inSight);
  if (!inSight) return;
  // What was written while nobody looked: the timer's look, at once. The
  // first sight builds the view anyway (its layout does).
  if (seenBefore_ && plan_) controller_->TimerTick();
  seenBefore_ = true;
}

void frmTop::showEvent(QShowEvent* e) {
  QMainWindow::showEvent(e);
  InSightChanged(!isMinimized());
}

void frmTop::hideEvent(QHideEvent* e) {
  QMainWindow::hideEvent(e);
  InSightChanged(false);
}

void frmTop::changeEvent(QEvent* e) {
  QMainWindow::changeEvent(e);
  if (e->type() == QEvent::WindowStateChange) InSightChanged(isVisible() && !isMinimized());
}

// The body of the grid hides its fixed columns, so the row is reached
// through its first scrolling column.
void frmTop::ScrollDetailTable(int32_t topRow) {
  ReportGrid* grid = Page(Report::Detail)->Grid();
  const ReportTable& table = grid->Table();
  const int col = std::max(table.fixedCols, 0);
  if (topRow < 0 || topRow >= grid->model()->rowCount() || col >= grid->model()->columnCount()) return;
  grid->scrollTo(grid->model()->index(topRow, col), QAbstractItemView::PositionAtTop);
}

void frmTop::Timer1_Timer() {
  // A window never laid out (hidden since its creation) has no view to
  // keep, and one out of sight looks at its file when it is seen again.
  if (plan_ && follower_->InSight()) controller_->TimerTick();
}

void frmTop::SetRefreshInterval(int32_t ms) {
  if (Timer1.interval() != ms) Timer1.start(ms);
}

void frmTop::SetStatusText(const std::string& text) { staBar[0]->setText(QString::fromStdString(text)); }

QString frmTop::StatusText() const { return staBar[0]->text(); }

void frmTop::RefreshView() {
  // Until the first layout the boxes have no size; that layout builds the view.
  if (!plan_) return;
  controller_->RefreshView();
}

void frmTop::Show3tenData() { controller_->ShowThreeSites(); }

void frmTop::mnuViewSub_Click(int index) { controller_->SwitchView(index); }

// ---- close ----

void frmTop::CloseByCode() {
  // Every way out goes through the server window's one shutdown routine.
  if (server_) {
    server_->Form_Unload();
    return;
  }
  QApplication::quit();
}

void frmTop::closeEvent(QCloseEvent* e) {
  const bool iconShown = server_ && server_->TrayAvailable() && server_->IconShown();
  if (DecideClose(true, Setting.ServerAllowed != 0, Setting.ReadCycle.IsManual(), iconShown) == CloseAction::Hide) {
    hide();
    e->ignore();
    return;
  }
  e->accept();
  CloseByCode();
}

}  // namespace orvane
