// The main window offscreen: what its load shows, the layout of its view
// area, the station panel, tabs, switching, date steps and context menu.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStatusBar>
#include <QTableView>
#include <QToolButton>
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "../ViewFakes.h"
#include "MainWindowFixture.h"
#include "app/LocalTime.h"
#include "app/Settings.h"
#include "mainwin/ViewState.h"
#include "mainwin/qt/DatePicker.h"
#include "mainwin/qt/ForecastContainers.h"
#include "mainwin/qt/PickerDates.h"
#include "mainwin/qt/ReportPage.h"
#include "mainwin/qt/ThreeSiteContainer.h"
#include "mainwin/qt/Twips.h"
#include "mainwin/qt/frmTop.h"
#include "viewdata/ObservationArrays.h"

namespace orvane {
namespace {

using test::LocalDate;

class FrmTopTest : public test::MainWindowTest {
 protected:
  void SetUp() override {
    test::UseFreshSettings(dir_.path());
    Setting.Interval = "1";
    Station(1, 2, "八王子", true, true);
    Station(1, 5, "青梅", false, false);
    Setting.Groups[1].Name = "東京";
    Setting.Groups[1].Enable = -1;
    Setting.Groups[3].Name = "大阪";  // in use, without stations
    Setting.Groups[3].Enable = -1;
    Setting.Groups[2].Name = "使わない";
    for (const char* name : {"D060720_0102.csv", "M0607_0102.csv", "Y2006_0102.csv"}) {
      test::WriteFileBytes(dir_.file(name),
                           test::ReadFileBytes(std::string(ORVANE_TEST_DATA_DIR) + "/viewdata/" + name));
    }
  }

  static void Station(int g, int s, const char* name, bool wind, bool ground) {
    PluvetInfo& p = Setting.Groups[g].Pluvets[s];
    p.Name = name;
    p.Enable = -1;
    p.Collect = -1;
    p.WindSensor = wind ? -1 : 0;
    p.GroundTempSensor = ground ? -1 : 0;
    p.Latitude = 35.68f;
    p.Longitude = 139.77f;
    p.LatitudeDegrees = 35;
    p.LatitudeMinutes = 40;
    p.LatitudeSecond = 48;
    p.LongitudeDegrees = 139;
    p.LongitudeMinutes = 46;
    p.LongitudeSecond = 12;
  }

  frmTop& Top(ViewBuilders* builders = nullptr) {
    top_ = std::make_unique<frmTop>(nullptr, builders, &timers_);
    return *top_;
  }
  // Shown at a fixed size and laid out, with the first view built.
  frmTop& Shown(int w = 1280, int h = 860, ViewBuilders* builders = nullptr) {
    frmTop& top = Top(builders);
    test::ShowLaidOut(top, w, h);
    return top;
  }
  std::string Text(const char* label) { return top_->PanelLabel(label)->text().toStdString(); }
  // The end of the present turn of the event loop.
  static void EndTurn() { QApplication::processEvents(); }
  // Time passes on the fake clock (the follower's interval is 200 ms).
  void Pass(int ms) { timers_.Advance(ms); }
  void TurnOffAutoScroll() {
    for (QAction* a : top_->ContextMenu()->actions()) {
      if (a->text().toStdString() == "自動スクロール(&R)") a->trigger();
    }
  }
};

TEST_F(FrmTopTest, LoadFillsTheListsAndChoosesTheFirstStation) {
  frmTop& top = Top();
  EXPECT_EQ(top.windowTitle().toStdString(), "Tessival 「オルヴェイン」");
  ASSERT_EQ(top.GroupList()->count(), 2);
  EXPECT_EQ(top.GroupList()->itemText(1).toStdString(), "大阪");
  EXPECT_EQ(top.StationList()->count(), 2);
  EXPECT_EQ(top.StationList()->currentText().toStdString(), "八王子");
  EXPECT_EQ(Text("lblGroupID"), "01");
  EXPECT_EQ(Text("lblPluvetID"), "02");
  EXPECT_EQ(Text("lblLatDeg"), "35");
  EXPECT_EQ(Text("lblLatSec"), "40");  // minutes stand in the ...Sec label
  EXPECT_EQ(Text("lblLatMin"), "48");
  EXPECT_EQ(Text("lblSunrise"), "04時 39分");
  EXPECT_EQ(Text("lblSunset"), "18時 55分");
  EXPECT_EQ(ViewPageCode, 1);
  EXPECT_EQ(top.ViewDatePicker()->date(), QDate(2006, 7, 20));
  EXPECT_TRUE(top.ToolbarButton(1)->isChecked());
  EXPECT_EQ(top.StatusPanel(2)->text().toStdString(), "観測間隔 [30分]");
  EXPECT_EQ(top.StatusPanel(3)->text().toStdString(), "収集周期 [10分]");
  // The three-site lists hold "未選択" and the groups in use.
  EXPECT_EQ(top.ThreeSites()->GroupList(2)->count(), 3);
  EXPECT_EQ(top.ThreeSites()->GroupList(2)->currentIndex(), 0);
  EXPECT_EQ(top.ThreeSites()->StationLabel(2)->text().toStdString(), "--");
}

// Where the desktop does not maximise it, the window keeps the size it was
// given before: the screen's work area.
TEST_F(FrmTopTest, TheWindowTakesTheWorkAreaBeforeItIsMaximised) {
  frmTop& top = Top();
  EXPECT_TRUE(top.windowState() & Qt::WindowMaximized);
  EXPECT_EQ(top.geometry(), QGuiApplication::primaryScreen()->availableGeometry());
}

TEST_F(FrmTopTest, GroupWithoutStationsShowsDashes) {
  frmTop& top = Top();
  top.GroupList()->setCurrentIndex(1);
  emit top.GroupList()->activated(1);
  EXPECT_EQ(top.StationList()->count(), 0);
  EXPECT_EQ(Text("lblGroupID"), "03");
  EXPECT_EQ(Text("lblPluvetID"), "--");
  for (const char* l : {"lblLatDeg", "lblLatSec", "lblLongMin", "lblSunrise", "lblSunset"}) EXPECT_EQ(Text(l), "--");
}

TEST_F(FrmTopTest, NoGroupInUseLeavesTheDesignTexts) {
  Setting.Groups[1].Enable = 0;
  Setting.Groups[3].Enable = 0;
  frmTop& top = Top();
  EXPECT_EQ(top.GroupList()->count(), 0);
  EXPECT_EQ(Text("lblPluvetID"), "--");
  EXPECT_EQ(Text("lblLatDeg"), "0");
  EXPECT_EQ(top.ThreeSites()->GroupList(0)->count(), 1);
}

TEST_F(FrmTopTest, AGroupChangeRebuildsTheViewOnce) {
  test::FakeBuilders builders;
  frmTop& top = Shown(1280, 860, &builders);
  builders.calls.clear();
  top.GroupList()->setCurrentIndex(0);
  emit top.GroupList()->activated(0);
  ASSERT_EQ(builders.calls.size(), 1u);
  EXPECT_EQ(builders.calls[0].pluvetNo, 2);
  builders.calls.clear();
  top.StationList()->setCurrentIndex(1);
  emit top.StationList()->activated(1);
  ASSERT_EQ(builders.calls.size(), 1u);
  EXPECT_EQ(builders.calls[0].pluvetNo, 5);
}

TEST_F(FrmTopTest, LayoutFollowsThePlanAndStopsAtTheFloor) {
  frmTop& top = Shown(1280, 860);
  ASSERT_TRUE(top.LastPlan().has_value());
  const MainLayoutPlan plan = *top.LastPlan();
  EXPECT_EQ(top.Page(Report::Detail)->geometry(), PixelRect(plan.reports[0].container));
  EXPECT_EQ(top.Page(Report::Detail)->Grid()->geometry(), PixelRect(plan.reports[0].grid));
  // A hidden page takes its size before it is built on or shown, so the
  // boxes of a view built while hidden are drawn at their size.
  top.mnuViewSub_Click(4);
  GraphBox* rose = top.Page(Report::Year)->Graph(8);
  EXPECT_EQ(rose->geometry(), PixelRect(plan.reports[3].graphs[8]));
  EXPECT_EQ(rose->Surface().Width(), rose->width() * 15);
  top.mnuViewSub_Click(6);
  EXPECT_EQ(top.ThreeSites()->Graph(6)->geometry(), PixelRect(plan.threeSites.graphs[6]));
  top.resize(300, 280);  // below the floor: nothing moves
  QApplication::processEvents();
  top.Form_Resize();
  EXPECT_EQ(top.LastPlan()->viewArea, plan.viewArea);
  EXPECT_EQ(top.ThreeSites()->geometry(), PixelRect(plan.threeSites.container));
}

TEST_F(FrmTopTest, ScrollRangeReachesTheLastGraph) {
  frmTop& top = Shown(1000, 600);
  ReportPage* day = top.Page(Report::Day);
  top.mnuViewSub_Click(2);
  day->ChooseTab(3);  // mean wind, with the rose at the bottom
  QApplication::processEvents();
  ScrollBox* scroll = day->Scroll(2);
  ASSERT_TRUE(scroll->isVisible());
  const int roseBottom = day->Graph(8)->geometry().bottom();
  EXPECT_GE(scroll->ScrollRange() + scroll->viewport()->height(), roseBottom);
  scroll->verticalScrollBar()->setValue(scroll->ScrollRange());
  day->ChooseTab(4);
  day->ChooseTab(3);  // a tab change puts the page back at its start
  EXPECT_EQ(scroll->ScrollPosition(), 0);
}

TEST_F(FrmTopTest, TabsSetTheViewPageCode) {
  frmTop& top = Shown();
  top.mnuViewSub_Click(3);
  top.Page(Report::Month)->ChooseTab(3);
  EXPECT_EQ(ViewPageCode, 16);
  top.mnuViewSub_Click(4);
  EXPECT_EQ(ViewPageCode, 20);
  top.Page(Report::Year)->ChooseTab(6);
  EXPECT_EQ(ViewPageCode, 26);
  top.mnuViewSub_Click(8);
  top.DayForecast()->Tabs()->ChooseTab(2);
  EXPECT_EQ(ViewPageCode, 30);
  EXPECT_EQ(top.PrevButton()->text().toStdString(), "前年");  // the forecast keeps the captions
}

// A build that disables the wind tab while it is shown goes to the
// report's first tab, with its page code; the tab comes back with a station
// that has the sensor.
TEST_F(FrmTopTest, DisablingTheShownTabGoesToTheFirstTab) {
  frmTop& top = Shown();
  top.Page(Report::Detail)->ChooseTab(3);
  ASSERT_EQ(ViewPageCode, 4);
  top.StationList()->setCurrentIndex(1);  // no wind sensors
  emit top.StationList()->activated(1);
  EXPECT_FALSE(top.Page(Report::Detail)->TabEnabled(3));
  EXPECT_EQ(top.Page(Report::Detail)->CurrentTab(), 0);
  EXPECT_EQ(ViewPageCode, 1);
  top.StationList()->setCurrentIndex(0);
  emit top.StationList()->activated(0);
  top.Page(Report::Detail)->ChooseTab(3);
  EXPECT_EQ(top.Page(Report::Detail)->CurrentTab(), 3);
  EXPECT_EQ(ViewPageCode, 4);
}

TEST_F(FrmTopTest, SwitchingShowsOneContainerAndSetsTheSteps) {
  frmTop& top = Shown();
  top.mnuViewSub_Click(3);
  EXPECT_TRUE(top.Page(Report::Month)->isVisible());
  EXPECT_FALSE(top.Page(Report::Detail)->isVisible());
  EXPECT_EQ(top.PrevButton()->text().toStdString(), "前月");
  EXPECT_TRUE(top.ToolbarButton(3)->isChecked());
  EXPECT_FALSE(top.ToolbarButton(1)->isChecked());
  top.ToolbarButton(6)->trigger();  // three sites from the toolbar
  EXPECT_TRUE(top.ThreeSites()->isVisible());
  EXPECT_FALSE(top.GroupList()->isEnabled());
  EXPECT_EQ(ViewPageCode, 27);
  EXPECT_EQ(top.ThreeSites()->PeriodTabs()->TabCaption(0), "2006年7月20日 日報");
  top.ThreeSites()->PeriodTabs()->ChooseTab(2);
  EXPECT_EQ(top.NextButton()->text().toStdString(), "翌年");
  top.ToolbarButton(9)->trigger();
  EXPECT_TRUE(top.MonthForecast()->isVisible());
  EXPECT_TRUE(top.GroupList()->isEnabled());
}

TEST_F(FrmTopTest, DateStepsMoveThePickerAndBeepAtTheEnd) {
  frmTop& top = Shown();
  top.mnuViewSub_Click(3);
  top.PrevButton()->click();
  EXPECT_EQ(top.ViewDatePicker()->date(), QDate(2006, 6, 20));
  top.ViewDatePicker()->setDate(QDate(1970, 1, 15));
  top.PrevButton()->click();  // refused: the picker keeps its date
  EXPECT_EQ(top.ViewDatePicker()->date(), QDate(1970, 1, 15));
}

// Keys as a user presses them: each with its text.
void Press(QWidget* w, int key, Qt::KeyboardModifiers mods = Qt::NoModifier, const QString& text = {}) {
  QKeyEvent press(QEvent::KeyPress, key, mods, text);
  QApplication::sendEvent(w, &press);
  QKeyEvent release(QEvent::KeyRelease, key, mods, text);
  QApplication::sendEvent(w, &release);
}
void Type(QWidget* w, const QString& keys) {
  for (QChar c : keys) Press(w, c == u'/' ? int(Qt::Key_Slash) : Qt::Key_0 + (c.unicode() - u'0'), Qt::NoModifier, c);
}

TEST_F(FrmTopTest, ADateTypedWholeIsTakenAsTypedOrRefused) {
  test::FakeBuilders builders;
  frmTop& top = Shown(1280, 860, &builders);
  QDateEdit* picker = top.ViewDatePicker();
  const QDate before(2006, 7, 20);
  struct Case {
    const char* typed;
    QDate taken;  // invalid: refused
  };
  const Case cases[] = {
      {"2025/05/06", QDate(2025, 5, 6)}, {"2025/5/6", QDate(2025, 5, 6)}, {"20250506", QDate(2025, 5, 6)},
      {"2025/02/30", QDate()},           {"1969/05/06", QDate()},         {"2025/05", QDate()},
  };
  for (const Case& c : cases) {
    picker->setDate(before);
    builders.calls.clear();
    boxes_.boxes.clear();
    picker->selectAll();  // Ctrl+A
    Type(picker, c.typed);
    EXPECT_EQ(picker->text(), QString(c.typed)) << c.typed;  // shown as typed
    EXPECT_TRUE(builders.calls.empty()) << c.typed;          // nothing built before the end
    Press(picker, Qt::Key_Return);
    if (c.taken.isValid()) {
      EXPECT_EQ(picker->date(), c.taken) << c.typed;
      ASSERT_EQ(builders.calls.size(), 1u) << c.typed;
      EXPECT_EQ(builders.calls[0].date, SerialOfDate(c.taken)) << c.typed;
      EXPECT_TRUE(boxes_.boxes.empty()) << c.typed;
    } else {
      EXPECT_EQ(picker->date(), before) << c.typed;
      EXPECT_EQ(picker->text().toStdString(), "2006/07/20") << c.typed;
      EXPECT_TRUE(builders.calls.empty()) << c.typed;
      ASSERT_EQ(boxes_.boxes.size(), 1u) << c.typed;
      EXPECT_EQ(boxes_.boxes[0].title, "入力値エラー");
      EXPECT_NE(boxes_.boxes[0].text.find(std::string("「") + c.typed + "」"), std::string::npos);
    }
  }

  // Esc, or a text erased, leaves the date as it was, without a word.
  picker->setDate(before);
  boxes_.boxes.clear();
  picker->selectAll();
  Type(picker, "2025");
  Press(picker, Qt::Key_Escape);
  picker->selectAll();
  Type(picker, "20");
  Press(picker, Qt::Key_Backspace);
  Press(picker, Qt::Key_Backspace);
  Press(picker, Qt::Key_Tab);
  EXPECT_EQ(picker->date(), before);
  EXPECT_EQ(picker->text().toStdString(), "2006/07/20");
  EXPECT_TRUE(boxes_.boxes.empty());
}

TEST_F(FrmTopTest, ADateTypedFromTheYearFieldFillsTheThreeFields) {
  frmTop& top = Shown();
  QDateEdit* picker = top.ViewDatePicker();
  picker->setFocus();
  picker->setSelectedSection(QDateTimeEdit::YearSection);
  Type(picker, "2025/05/06");
  EXPECT_EQ(picker->date(), QDate(2025, 5, 6));
}

TEST_F(FrmTopTest, APastedDateIsTakenWholeOrRefused) {
  frmTop& top = Shown();
  QDateEdit* picker = top.ViewDatePicker();
  picker->setSelectedSection(QDateTimeEdit::YearSection);  // whatever is selected
  QGuiApplication::clipboard()->setText("2025/05/06");
  Press(picker, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(picker->date(), QDate(2025, 5, 6));
  EXPECT_EQ(top.Views().Current().date, LocalDate(2025, 5, 6));
  QGuiApplication::clipboard()->setText("2025/05/06 10:00");
  Press(picker, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(picker->date(), QDate(2025, 5, 6));
  ASSERT_EQ(boxes_.boxes.size(), 1u);
  EXPECT_EQ(boxes_.boxes[0].title, "入力値エラー");
}

// The texts of a calendar's heading as they read from left to right.
std::string CalendarHeading(const QCalendarWidget& calendar) {
  const QWidget* bar = calendar.findChild<QWidget*>("qt_calendar_navigationbar");
  if (bar == nullptr) return "(no heading)";
  std::vector<std::pair<int, QString>> texts;
  for (const QWidget* w : bar->findChildren<QWidget*>()) {
    if (!w->isVisibleTo(bar)) continue;
    if (const auto* button = qobject_cast<const QToolButton*>(w)) texts.emplace_back(w->x(), button->text());
    if (const auto* label = qobject_cast<const QLabel*>(w)) texts.emplace_back(w->x(), label->text());
  }
  std::sort(texts.begin(), texts.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  QString heading;
  for (const auto& [x, text] : texts) heading += text;
  return heading.toStdString();
}

// The picker's calendar, opened by its arrow, speaks Japanese whatever the
// system's locale: the heading "2026年12月", the days 日 to 土, the week
// from Sunday.
TEST_F(FrmTopTest, TheDatePickersCalendarIsJapanese) {
  frmTop& top = Shown();
  QDateEdit* picker = top.ViewDatePicker();
  picker->setDate(QDate(2026, 12, 12));
  const QPoint arrow(picker->width() - 6, picker->height() / 2);
  QMouseEvent press(QEvent::MouseButtonPress, arrow, picker->mapToGlobal(arrow), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QApplication::sendEvent(picker, &press);
  QApplication::processEvents();
  QCalendarWidget* calendar = picker->calendarWidget();
  ASSERT_NE(calendar, nullptr);
  ASSERT_TRUE(calendar->isVisible()) << "the arrow opens the calendar";
  EXPECT_EQ(calendar->firstDayOfWeek(), Qt::Sunday);
  const auto* month = calendar->findChild<QToolButton*>("qt_calendar_monthbutton");
  ASSERT_NE(month, nullptr);
  EXPECT_EQ(month->text().toStdString(), "12月");
  EXPECT_EQ(CalendarHeading(*calendar), "2026年12月");
  const auto* days = calendar->findChild<QTableView*>("qt_calendar_calendarview");
  ASSERT_NE(days, nullptr);
  std::vector<std::string> header;
  for (int c = 0; c < 7; ++c) header.push_back(days->model()->index(0, c).data().toString().toStdString());
  EXPECT_EQ(header, (std::vector<std::string>{"日", "月", "火", "水", "木", "金", "土"}));
  // The first row of December 2026 begins on Sunday the 29th of November.
  EXPECT_EQ(days->model()->index(1, 0).data().toString().toStdString(), "29");
  EXPECT_TRUE(calendar->window()->grab().save(QString(ORVANE_BINARY_DIR) + "/mainwin_date_picker_calendar.png"));
  // The heading follows the pages turned.
  auto* next = calendar->findChild<QToolButton*>("qt_calendar_nextmonth");
  ASSERT_NE(next, nullptr);
  next->click();
  EXPECT_EQ(CalendarHeading(*calendar), "2027年1月");
  calendar->window()->hide();
}

TEST_F(FrmTopTest, ContextMenuCarriesTheStepsAndStaysShutDuringAWizard) {
  frmTop& top = Shown();
  top.mnuViewSub_Click(3);
  QMenu* menu = top.PrepareContextMenu();
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->actions()[0]->text().toStdString(), "前月(&B)");
  EXPECT_EQ(menu->actions()[1]->text().toStdString(), "翌月(&N)");
  WizardMode = true;
  EXPECT_EQ(top.PrepareContextMenu(), nullptr);
  WizardMode = false;
  top.comTestLoaded = [] { return true; };
  EXPECT_EQ(top.PrepareContextMenu(), nullptr);
}

TEST_F(FrmTopTest, StopCollectionWithoutACollectionKeepsTheStatusText) {
  frmTop& top = Shown();
  top.SetStatusText("[JobEnd]コマンド処理終了");
  top.SetRefreshInterval(5000);
  QMenu* menu = top.PrepareContextMenu();
  for (QAction* a : menu->actions()) {
    if (a->text().toStdString() == "収集停止(&A)") a->trigger();
  }
  EXPECT_EQ(top.StatusPanel(1)->text().toStdString(), "[JobEnd]コマンド処理終了");
  EXPECT_EQ(top.RefreshInterval(), 10000);
}

// The links' status texts change at every send and answer: the first panel
// shows each, and however long it is, it asks for no room of its own (a new
// text lays out nothing), and the interval and cycle panels stay where
// they are.
TEST_F(FrmTopTest, AStatusTextLeavesTheOtherPanelsInPlace) {
  frmTop& top = Shown();
  top.SetStatusText("[JobEnd]コマンド処理終了");
  EndTurn();
  const QRect interval = top.StatusPanel(2)->geometry();
  const QRect cycle = top.StatusPanel(3)->geometry();
  const std::string longText = "[DataRead]" + std::string(60, 'x') + "グループ1 プルベット16 データ受信";
  top.SetStatusText(longText);
  EndTurn();
  EXPECT_EQ(top.StatusText().toStdString(), longText);
  const QWidget* holder = top.StatusPanel(1)->parentWidget();
  EXPECT_LT(holder->sizeHint().width(), 20);
  EXPECT_LT(holder->minimumSizeHint().width(), 20);
  EXPECT_EQ(top.StatusPanel(1)->geometry(), holder->rect());
  EXPECT_EQ(top.StatusPanel(2)->geometry(), interval);
  EXPECT_EQ(top.StatusPanel(3)->geometry(), cycle);
  EXPECT_LT(top.StatusPanel(1)->geometry().right(), interval.left());
}

TEST_F(FrmTopTest, AutoScrollItemsMirrorEachOther) {
  frmTop& top = Shown();
  QAction* popupItem = nullptr;
  for (QAction* a : top.ContextMenu()->actions()) {
    if (a->text().toStdString() == "自動スクロール(&R)") popupItem = a;
  }
  ASSERT_NE(popupItem, nullptr);
  EXPECT_TRUE(top.AutoScroll());
  popupItem->trigger();
  EXPECT_FALSE(top.AutoScroll());
  popupItem->trigger();
  EXPECT_TRUE(top.AutoScroll());
}

// Automatic scrolling: a record of another station and day moves the window
// there with one rebuild once the follower's 200 ms have passed; with
// automatic scrolling off nothing moves.
TEST_F(FrmTopTest, AStoredRecordIsFollowedWhileAutomaticScrollingIsOn) {
  test::FakeBuilders builders;
  frmTop& top = Shown(1280, 860, &builders);
  builders.calls.clear();
  top.RecordWritten(0, 4, LocalDate(2006, 7, 21, 10, 30));  // group 1, station 5
  EndTurn();
  Pass(199);
  EXPECT_TRUE(builders.calls.empty()) << "followed before the interval passed";
  Pass(1);
  EXPECT_EQ(top.StationList()->currentText().toStdString(), "青梅");
  EXPECT_EQ(Text("lblPluvetID"), "05");
  EXPECT_EQ(top.ViewDatePicker()->date(), QDate(2006, 7, 21));
  ASSERT_EQ(builders.calls.size(), 1u);
  EXPECT_EQ(builders.calls[0].pluvetNo, 5);
  top.RecordWritten(0, 4, LocalDate(2006, 7, 22, 0, 0));  // midnight: the 21st's 24:00
  Pass(200);
  EXPECT_EQ(top.ViewDatePicker()->date(), QDate(2006, 7, 21));
  EXPECT_EQ(builders.calls.size(), 1u);
  TurnOffAutoScroll();
  top.RecordWritten(0, 1, LocalDate(2006, 7, 25, 10, 30));
  Pass(1000);
  EXPECT_EQ(top.StationList()->currentText().toStdString(), "青梅");
  EXPECT_EQ(builders.calls.size(), 1u);
}

// Records stored in separate turns of the event loop within 200 ms are
// followed once: the last record's station and date, with one rebuild when
// any of them is of another station or day than the one shown. A record
// stored while the window follows waits for the next interval.
TEST_F(FrmTopTest, RecordsWithinTheIntervalAreFollowedOnceToTheLast) {
  test::FakeBuilders builders;
  frmTop& top = Shown(1280, 860, &builders);
  builders.calls.clear();
  const double first = LocalDate(2006, 7, 22, 0, 10);
  for (int i = 0; i < 50; ++i) {  // stations 2 and 5, one answer every 3 ms
    top.RecordWritten(0, i % 2 ? 4 : 1, first + i / 144.0);
    EndTurn();
    Pass(3);
  }
  EXPECT_TRUE(builders.calls.empty()) << "nothing moves before 200 ms";
  Pass(50);
  ASSERT_EQ(builders.calls.size(), 1u);
  EXPECT_EQ(builders.calls[0].pluvetNo, 5);
  EXPECT_EQ(top.StationList()->currentText().toStdString(), "青梅");
  EXPECT_EQ(top.ViewDatePicker()->date(), QDate(2006, 7, 22));
  EXPECT_EQ(SplitLocalDate(builders.calls[0].date).Day, 22);

  struct Turn {
    const char* name;
    std::vector<int> stations;  // station indexes, one record each, 10 minutes apart
    size_t builds;
  } turns[] = {
      {"ends on the station shown, another station between", {4, 1, 4}, 1},
      {"only the station shown", {4, 4, 4}, 0},
      {"the station shown, then another", {4, 1}, 1},
  };
  double next = first + 50 / 144.0;
  for (const Turn& t : turns) {
    builders.calls.clear();
    for (int s : t.stations) {
      top.RecordWritten(0, s, next);
      next += 1 / 144.0;
      EndTurn();
      Pass(20);
    }
    Pass(200);
    EXPECT_EQ(builders.calls.size(), t.builds) << t.name;
    EXPECT_EQ(top.StationList()->currentText().toStdString(), t.stations.back() == 4 ? "青梅" : "八王子") << t.name;
  }
}

// Out of sight (hidden to the notification icon, or minimised) the window
// follows nothing and rebuilds nothing, not even for the refresh timer;
// once in sight again it goes to the last record with one rebuild.
TEST_F(FrmTopTest, AWindowOutOfSightCatchesUpWhenShown) {
  test::FakeBuilders builders;
  frmTop& top = Shown(1280, 860, &builders);
  struct Away {
    const char* name;
    std::function<void()> leave, back;
  } aways[] = {
      {"hidden", [&] { top.hide(); }, [&] { top.show(); }},
      {"minimised", [&] { top.showMinimized(); }, [&] { top.showNormal(); }},
  };
  for (const Away& a : aways) {
    a.leave();
    EndTurn();
    builders.calls.clear();
    for (int i = 0; i < 6; ++i) top.RecordWritten(0, i % 2 ? 1 : 4, LocalDate(2006, 7, 23, 10, i * 10));  // last: 2
    top.Timer1_Timer();
    Pass(1000);
    EXPECT_TRUE(builders.calls.empty()) << a.name;
    a.back();
    EndTurn();
    ASSERT_EQ(builders.calls.size(), 1u) << a.name;
    EXPECT_EQ(builders.calls[0].pluvetNo, 2) << a.name;
    EXPECT_EQ(top.ViewDatePicker()->date(), QDate(2006, 7, 23)) << a.name;
    Pass(1000);
    EXPECT_EQ(builders.calls.size(), 1u) << a.name;
  }
}

// Under -icon the window is made and not shown: the records stored
// meanwhile move nothing, and the first showing opens on the last one's
// station and day with the one build of its first layout.
TEST_F(FrmTopTest, AWindowNeverShownOpensOnTheLastRecord) {
  test::FakeBuilders builders;
  frmTop& top = Top(&builders);
  for (int i = 0; i < 6; ++i) top.RecordWritten(0, i % 2 ? 4 : 1, LocalDate(2006, 7, 23, 10, i * 10));  // last: 5
  top.Timer1_Timer();
  Pass(1000);
  EndTurn();
  EXPECT_TRUE(builders.calls.empty());
  EXPECT_EQ(top.StationList()->currentText().toStdString(), "八王子");
  test::ShowLaidOut(top, 1280, 860);
  EndTurn();
  Pass(1000);
  ASSERT_EQ(builders.calls.size(), 1u);
  EXPECT_EQ(builders.calls[0].pluvetNo, 5);
  EXPECT_EQ(top.StationList()->currentText().toStdString(), "青梅");
  EXPECT_EQ(top.ViewDatePicker()->date(), QDate(2006, 7, 23));
}

// The refresh timer of a window out of sight looks at the view's file when
// the window is seen again, and rebuilds the view when it was written.
TEST_F(FrmTopTest, TheRefreshTimerLooksAgainWhenTheWindowIsShown) {
  test::FakeBuilders builders;
  frmTop& top = Shown(1280, 860, &builders);
  top.hide();
  builders.calls.clear();
  test::WriteFileBytes(dir_.file("D060720_0102.csv"), test::ReadFileBytes(dir_.file("D060720_0102.csv")) + "\r\n");
  top.Timer1_Timer();
  EXPECT_TRUE(builders.calls.empty());
  top.show();
  ASSERT_EQ(builders.calls.size(), 1u);
  EXPECT_EQ(builders.calls[0].pluvetNo, 2);
  top.Timer1_Timer();
  EXPECT_EQ(builders.calls.size(), 1u) << "the file is as the rebuild saw it";
}

// A wired collection brings the window to the station's detailed daily
// table, whatever view was shown.
TEST_F(FrmTopTest, AWiredCollectionShowsItsStationsDetailedTable) {
  test::FakeBuilders builders;
  frmTop& top = Shown(1280, 860, &builders);
  top.mnuViewSub_Click(3);
  top.mnuViewSub_Click(1);
  top.Page(Report::Detail)->ChooseTab(1);
  const int graphCode = ViewPageCode;
  top.mnuViewSub_Click(3);
  builders.calls.clear();
  top.FollowCableStation(1, 5);
  EXPECT_EQ(top.StationList()->currentText().toStdString(), "青梅");
  EXPECT_EQ(Text("lblPluvetID"), "05");
  EXPECT_EQ(top.Page(Report::Detail)->CurrentTab(), 0);
  EXPECT_EQ(ViewPageCode, graphCode - 1);
  ASSERT_FALSE(builders.calls.empty());
  EXPECT_EQ(builders.calls.back().what, "report0");
  EXPECT_EQ(builders.calls.back().pluvetNo, 5);
  builders.calls.clear();
  top.FollowCableStation(1, 5);  // already there: the view alone is rebuilt
  EXPECT_EQ(builders.calls.size(), 1u);
}

// Each merged record moves the date to its day (midnight is the day
// before's 24:00); the view is rebuilt when the date moved and for the
// last record of a request unless it stands at midnight.
TEST_F(FrmTopTest, AWiredCollectionsRecordsMoveTheDate) {
  test::FakeBuilders builders;
  frmTop& top = Shown(1280, 860, &builders);
  struct Case {
    double date;
    bool isLast;
    QDate shown;
    size_t builds;
  };
  const Case cases[] = {
      {LocalDate(2006, 7, 18, 10, 0), false, QDate(2006, 7, 18), 1},
      {LocalDate(2006, 7, 18, 10, 10), false, QDate(2006, 7, 18), 0},
      {LocalDate(2006, 7, 19, 0, 0), false, QDate(2006, 7, 18), 0},
      {LocalDate(2006, 7, 19, 0, 0), true, QDate(2006, 7, 18), 0},
      {LocalDate(2006, 7, 19, 0, 10), false, QDate(2006, 7, 19), 1},
      {LocalDate(2006, 7, 19, 9, 30), true, QDate(2006, 7, 19), 1},
      {LocalDate(2006, 7, 20, 0, 0), true, QDate(2006, 7, 19), 0},
  };
  for (const Case& c : cases) {
    builders.calls.clear();
    top.FollowCableRecord(c.date, c.isLast);
    EXPECT_EQ(top.ViewDatePicker()->date(), c.shown) << FormatLocalDateTime(c.date);
    EXPECT_EQ(builders.calls.size(), c.builds) << FormatLocalDateTime(c.date);
  }
}

// The last record of a wired request, like each record the radio stores,
// scrolls the table to about an hour before it (row 2 early in the day).
TEST_F(FrmTopTest, AFollowedRecordScrollsTheTable) {
  frmTop& top = Shown(1280, 860);
  ReportGrid* grid = top.Page(Report::Detail)->Grid();
  top.FollowCableRecord(LocalDate(2006, 7, 20, 15, 0), true);
  EXPECT_EQ(top.ViewDatePicker()->date(), QDate(2006, 7, 20));
  EXPECT_EQ(grid->rowAt(0), 15 * 6 - 7);
  top.FollowCableRecord(LocalDate(2006, 7, 20, 1, 0), true);
  EXPECT_EQ(grid->rowAt(0), 2);
  top.FollowCableRecord(LocalDate(2006, 7, 20, 15, 0), false);  // not the last: stays
  EXPECT_EQ(grid->rowAt(0), 2);
  top.RecordWritten(0, 1, LocalDate(2006, 7, 20, 12, 0));
  Pass(200);
  EXPECT_EQ(grid->rowAt(0), 12 * 6 - 7);
}

// A record of the station and day shown leaves the table as the user has
// it (no rebuild): the selection stays, the table scrolls to the record.
TEST_F(FrmTopTest, ARecordOfTheStationAndDayShownKeepsTheSelection) {
  frmTop& top = Shown(1280, 860);
  ReportGrid* grid = top.Page(Report::Detail)->Grid();
  grid->SetSelection({40, 2, 44, 5});
  top.RecordWritten(0, 1, LocalDate(2006, 7, 20, 14, 30));
  Pass(200);
  const GridSelection s = grid->Selection();
  EXPECT_EQ(s.row, 40);
  EXPECT_EQ(s.col, 2);
  EXPECT_EQ(s.rowSel, 44);
  EXPECT_EQ(s.colSel, 5);
  EXPECT_EQ(grid->rowAt(0), 14 * 6 + 3 - 7);
}

TEST_F(FrmTopTest, TheDetailedReportIsBuiltWithItsGraphs) {
  frmTop& top = Shown();
  EXPECT_GT(top.Page(Report::Detail)->Grid()->Table().rows, 100);
  EXPECT_EQ(top.Page(Report::Detail)->TabCaption(0), "詳細日報");
  const std::string out = std::string(ORVANE_BINARY_DIR) + "/mainwin_fixture_detail.png";
  top.grab().save(QString::fromStdString(out));
  top.Page(Report::Detail)->ChooseTab(1);
  top.grab().save(QString::fromStdString(std::string(ORVANE_BINARY_DIR) + "/mainwin_fixture_detail_tab1.png"));
}

}  // namespace
}  // namespace orvane
