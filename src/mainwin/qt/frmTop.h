#pragma once
// The main window ("Tessival 「オルヴェイン」"): toolbar with the date picker
// and the previous and next buttons, the station panel, the view area with
// one container per kind of view, the status bar, the menus and the
// context menu. It exists in every mode, hidden in the collector modes,
// where it still keeps the collector's status texts. The dialogs of its
// menus are modal to it alone: the notification icon and the log window
// stay usable while one is up.
//
// The view logic lives in a ViewController that this window serves as its
// ViewWindow, and the view builders fill it as their ViewTarget.
#include <QMainWindow>
#include <QPointer>
#include <QTimer>
#include <array>
#include <functional>
#include <memory>
#include <optional>

#include "mainwin/CommandLocks.h"
#include "mainwin/FollowRecord.h"
#include "mainwin/MainLayout.h"
#include "mainwin/MainViewBuilders.h"
#include "mainwin/RecordFollower.h"
#include "mainwin/ViewController.h"
#include "mainwin/ViewTarget.h"
#include "mainwin/ViewWindow.h"
#include "server/CollectorListener.h"
#include "server/qt/frmComTest.h"

class QAction;
class QComboBox;
class QDateEdit;
class QLabel;
class QMenu;
class QPushButton;
class QToolBar;

namespace orvane {

class Collector;
class frmServer;
class SetupWindows;

// The settings menu's editors, in menu order (both sub-menus).
enum class SettingsEditor { Group, Pluvet, Route, Interval, Revise, GraphUnit, LoadSensor, LogCollect };
inline constexpr size_t kSettingsEditorCount = 8;
class ReportPage;
class ThreeSiteContainer;
class DayForecastContainer;
class MonthForecastContainer;
class ReportGrid;
class TabControl;

class frmTop final : public QMainWindow, public CollectorListener, private ViewWindow, private ViewTarget {
 public:
  // Listens to `collector` (may be null) for as long as it lives. The views
  // are built by the program's builders unless `builders` stands in. The
  // following of stored records is timed by `timers`, else by the
  // collector's, else by Qt's.
  explicit frmTop(Collector* collector = nullptr, ViewBuilders* builders = nullptr,
                  platform::TimerFactory* timers = nullptr);
  ~frmTop() override;
  void SetServer(frmServer* server) { server_ = server; }

  // ---- public members ----
  // Builds the three-site comparison of the sites chosen in its panel.
  void Show3tenData();
  // Refills the group lists from the groups in use and chooses the first.
  void ReloadTop();
  // Sunrise and sunset of the chosen station on the view date.
  void RSR();
  // The view menu (and its context-menu copy): 1-4 the reports, 6 the
  // three sites, 8 and 9 the forecasts.
  void mnuViewSub_Click(int index);

  // ---- collector ----
  void StatusText(const std::string& text, StatusKind kind) override;
  void CollectingChanged(bool collecting) override;
  void RecordWritten(int32_t groupIndex, int32_t stationIndex, double date) override;

  // The refresh timer's tick: the view rebuilt when its file was written.
  void Timer1_Timer();
  void SetRefreshInterval(int32_t ms);
  int32_t RefreshInterval() const { return Timer1.interval(); }
  void SetStatusText(const std::string& text);
  QString StatusText() const;
  // Rebuilds the current view (after a change of units, sensors or folder).
  void RefreshView();
  // Close by code (from the notification icon's exit).
  void CloseByCode();

  // ---- what tests and the other windows reach ----
  QTimer Timer1;
  std::function<void(int)> onHelp;  // opens the help file at a topic
  // The communication test window is open: the context menu stays shut.
  std::function<bool()> comTestLoaded;

  // ---- commands (frmTopCommands.cpp) ----
  // Disables (locked) or enables again the commands a modeless tool keeps
  // away while it runs.
  void LockCommands(CommandLock tool, bool locked);
  void OpenBackup();
  void OpenLogWindow();
  // The communication test as a tool, the commands it keeps away locked.
  void OpenComTest();
  frmComTest* ComTestWindow() const { return comTest_.data(); }
  // ---- maintenance port (frmTopMaintenance.cpp) ----
  // The wired collection, modal; the main window follows its station and
  // the records it merges.
  void OpenCableCollect();
  // The ID writing, modal, inside the dialog flag.
  void OpenIDWrite();
  void FollowCableStation(int groupNo, int stationNo);
  void FollowCableRecord(double date, bool isLast);

  // ---- settings (frmTopSettings.cpp) ----
  // The settings menu (and its context-menu copy) and both wizard items
  // open `setup`'s windows from now on; a wizard locks the wizards' set of
  // commands while it runs, and its communication-test page is this
  // program's test window in wizard mode.
  void AttachSetup(SetupWindows& setup);
  QAction* SettingItem(SettingsEditor editor) const { return settingItems_[static_cast<size_t>(editor)]; }
  QAction* PopupSettingItem(SettingsEditor editor) const { return popupSettingItems_[static_cast<size_t>(editor)]; }
  // 0 the connection wizard, 1 the environment wizard.
  QAction* WizardItem(int index) const { return wizardItems_.at(static_cast<size_t>(index)); }
  // Menu items by their index (separators count), as the menus are built.
  QAction* FileItem(int index) const { return mnuFileSub.at(static_cast<size_t>(index)); }
  QAction* CommItem(int index) const { return mnuCommSub.at(static_cast<size_t>(index)); }
  ViewController& Views() { return *controller_; }
  QDateEdit* ViewDatePicker() const { return DTPicker1; }
  QComboBox* GroupList() const { return cboGroupName; }
  QComboBox* StationList() const { return cboPluvetName; }
  QLabel* PanelLabel(const char* name) const;
  QPushButton* PrevButton() const { return Command8; }
  QPushButton* NextButton() const { return Command9; }
  QToolBar* Toolbar() const { return Toolbar1; }
  QAction* ToolbarButton(int index) const;
  ReportPage* Page(Report report) const { return reports_[static_cast<size_t>(report)]; }
  ThreeSiteContainer* ThreeSites() const { return threeSites_; }
  DayForecastContainer* DayForecast() const { return dayForecast_; }
  MonthForecastContainer* MonthForecast() const { return monthForecast_; }
  QWidget* Container(ViewContainer c) const;
  QMenu* ContextMenu() const { return mnuPopup; }
  // Opens the context menu's steps as a right click would (nullptr when it
  // stays shut); the menu is not shown.
  QMenu* PrepareContextMenu();
  QLabel* StatusPanel(int panel) const;
  bool AutoScroll() const;
  // A rebuild after a resize waits until the size settles; this runs it now.
  bool RebuildPending() const { return rebuild_.isActive(); }
  void RebuildNow();
  // The inner area the layout planned for last (twips), when laid out.
  std::optional<MainLayoutPlan> LastPlan() const { return plan_; }
  // Lays out for the window's present size, as a resize does.
  void Form_Resize();

 protected:
  void closeEvent(QCloseEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void showEvent(QShowEvent* e) override;
  void hideEvent(QHideEvent* e) override;
  void changeEvent(QEvent* e) override;

 private:
  // Construction (frmTopControls.cpp, frmTopMenus.cpp).
  void CreateToolbar();
  void CreateStationPanel();
  void CreateViewArea();
  void CreateStatusBar();
  void CreateMenus();
  void CreateContextMenu();
  QAction* AddCollectionItems(QMenu* menu, const char* dots);
  void ShowContextMenu(const QPoint& globalPos);
  void StopCollection();
  void SetAutoScroll(bool on);
  void OpenDataFolder();
  void OpenAbout();
  void LoadWindow();

  // Station panel (frmTop.cpp).
  void cboGroupName_Click();
  void cboPluvetName_Click();
  void ShowStation(int groupNo, int pluvetNo);
  void SelectStationByName(const std::string& groupName, const std::string& pluvetName);
  // Scrolls the detailed daily table so that `topRow` is its first body row.
  void ScrollDetailTable(int32_t topRow);
  // Automatic scrolling: where a stored record takes the window from what
  // it shows now; the follower decides when (RecordFollower).
  FollowSteps StepsToRecord(int32_t groupIndex, int32_t stationIndex, double date);
  void FollowStoredRecord(const StoredPlace& place, bool moved);
  // The window came into sight or went out of it: following and the
  // refresh timer's rebuilds wait while nobody sees the view.
  void InSightChanged(bool inSight);

  // ViewWindow (frmTopView.cpp).
  double ViewDate() const override;
  bool SetViewDate(double date) override;
  double BaseTime() const override;
  std::string GroupIdText() const override;
  std::string PluvetIdText() const override;
  std::string PrevCaption() const override;
  std::string NextCaption() const override;
  void SetStepCaptions(const std::string& prev, const std::string& next) override;
  int SelectedTab(TabControlId tabs) const override;
  bool TabEnabled(TabControlId tabs, int tab) const override;
  void SelectTab(TabControlId tabs, int tab) override;
  void SetContainerVisible(ViewContainer container, bool visible) override;
  void SetStationSelectionEnabled(bool enabled) override;
  void SetToolbarButtonPressed(int index, bool pressed) override;
  void ResetGraphPages(ViewKind view) override;
  void ShowSunTimes() override { RSR(); }
  void Beep() override;
  void OpenManualCollection() override;
  // ViewTarget (frmTopView.cpp).
  void ShowReportTable(Report report, const ReportTable& table) override;
  void ShowThreeSiteTable(int index, const ReportTable& table) override;
  platform::DrawSurface& GraphBox(ViewKind view, int index) override;
  bool GraphBoxInSight(ViewKind view, int index) const override;
  void SetTabEnabled(TabControlId tabs, int tab, bool enabled) override;
  void SetTabCaption(TabControlId tabs, int tab, const std::string& caption) override;
  void SetResultTexts(int frame, const std::vector<std::string>& texts) override;
  int ThreeSiteGridWidth(int index) const override;
  TabControl* Tabs(TabControlId tabs) const;
  void ApplyLayout(const MainLayoutPlan& plan);
  // The container of each view: the four reports, the three sites, the
  // 24-hour and the 12-month forecast. A hidden one takes the plan only
  // when it is next shown or built on, so a resize refits only what is in
  // sight.
  void Fit(ViewKind view);
  QWidget* FittedWidget(ViewKind view) const;

  Collector* collector_;
  frmServer* server_ = nullptr;
  std::unique_ptr<platform::TimerFactory> ownTimers_;  // when no timers were handed in
  std::unique_ptr<MainViewBuilders> builders_;
  std::unique_ptr<ViewController> controller_;
  std::optional<MainLayoutPlan> plan_;
  std::array<bool, kViewKindCount> stale_{};  // by view
  QTimer rebuild_;                            // the rebuild after a resize, once the size settles
  std::unique_ptr<RecordFollower> follower_;
  bool seenBefore_ = false;  // the window has been in sight

  // Controls.
  QWidget* central_ = nullptr;
  QToolBar* Toolbar1 = nullptr;
  std::array<QAction*, 12> buttons_{};  // by index 1..11
  QDateEdit* DTPicker1 = nullptr;
  QPushButton* Command8 = nullptr;
  QPushButton* Command9 = nullptr;
  QComboBox* cboGroupName = nullptr;
  QComboBox* cboPluvetName = nullptr;
  QLabel *lblGroupID = nullptr, *lblPluvetID = nullptr;
  QLabel *lblLatDeg = nullptr, *lblLatMin = nullptr, *lblLatSec = nullptr;
  QLabel *lblLongDeg = nullptr, *lblLongMin = nullptr, *lblLongSec = nullptr;
  QLabel *lblSunrise = nullptr, *lblSunset = nullptr;
  QWidget* Picture2 = nullptr;
  std::array<ReportPage*, kReportCount> reports_{};
  ThreeSiteContainer* threeSites_ = nullptr;
  DayForecastContainer* dayForecast_ = nullptr;
  MonthForecastContainer* monthForecast_ = nullptr;
  std::array<QLabel*, 3> staBar{};
  QMenu* mnuView = nullptr;
  QMenu* mnuOption = nullptr;
  std::array<QAction*, 7> mnuFileSub{};   // ﾌｧｲﾙ(&F), indexes 1..6
  std::array<QAction*, 10> mnuCommSub{};  // 通信(&C), indexes 1..9
  QPointer<frmComTest> comTest_;
  std::array<QAction*, kSettingsEditorCount> settingItems_{};
  std::array<QAction*, kSettingsEditorCount> popupSettingItems_{};
  std::array<QAction*, 2> wizardItems_{};
  QMenu* mnuPopup = nullptr;
  QAction* autoScrollItem_ = nullptr;       // mnuCommSub(5)
  QAction* popupAutoScrollItem_ = nullptr;  // mnuPopupSub(8)
  QAction* popupPrev_ = nullptr;
  QAction* popupNext_ = nullptr;
};

}  // namespace orvane
