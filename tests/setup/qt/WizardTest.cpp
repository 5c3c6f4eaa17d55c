// The two wizards' page chains: the order of the pages, what each gate
// refuses, how a confirmed end and a finish leave the program, on the
// first run and from the main window.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>

#include "SetupFixture.h"
#include "setup/qt/WizardGroupListPage.h"
#include "setup/qt/frmChannelSetup.h"
#include "setup/qt/frmGraphUnit.h"
#include "setup/qt/frmGroupInfo.h"
#include "setup/qt/frmInterval.h"
#include "setup/qt/frmLoadSensor.h"
#include "setup/qt/frmLogCollect.h"
#include "setup/qt/frmPluvetInfo.h"
#include "setup/qt/frmRevise.h"
#include "setup/qt/frmWizClose.h"
#include "setup/qt/frmWizOpen.h"
#include "setup/qt/frmWizPending.h"

namespace orvane {
namespace {

using platform::MsgResult;

// Adds two helpers over the shared fixture for reading which wizard page is showing. Each test
// drives the pages by calling their click handlers directly and checks the host hooks counted in
// `calls`.
class WizardTest : public test::SetupTest {
 protected:
  template <typename T>
  T* Page() {
    auto* p = windows->Current<T>();
    EXPECT_NE(p, nullptr) << (windows->CurrentPage() ? windows->CurrentPage()->objectName().toStdString() : "none");
    return p;
  }
  // Needs a page to be shown, since it reads the title of `CurrentPage()` without a check.
  std::string Caption() const { return windows->CurrentPage()->windowTitle().toStdString(); }
};

TEST_F(WizardTest, ConnectionWizardFromAnEmptyFirstRunToTheRunningProgram) {
  Setting.RunFirst = -1;
  windows->StartFirstRun();
  // A first run hides the main-window item once, before the first page appears.
  EXPECT_EQ(calls.showMainItem, std::vector<bool>{false});
  EXPECT_TRUE(WizardMode);
  EXPECT_EQ(Caption(), "プルベット接続ウィザード - 開始");
  Page<frmWizOpen>()->cmdNext_Click();

  auto* groups = Page<frmGroupInfo>();
  groups->CheckGroup[0]->setChecked(true);
  groups->CheckGroup_Click(0);
  groups->cmdOK_Click();

  // No station yet: the group is red and Next is refused.
  auto* stations = Page<frmWizPluvetInfo1>();
  // Column 4 of the first group's row turns red while the group has no station. The only
  // station-bearing data so far is the group ticked on the previous page.
  EXPECT_EQ(stations->ListViewGroupInfo->topLevelItem(0)->foreground(4).color(), QColor(Qt::red));
  stations->cmdNext_Click();
  // This refusal is the only box of the whole run; the count of one at the end depends on every
  // later gate passing silently.
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{"プルベット情報を設定していないグループがあります。"});
  EXPECT_EQ(boxes.boxes[0].title, "設定エラー");
  stations->cmdSetting_Click();
  auto* editor = qobject_cast<frmPluvetInfo*>(stations->Editor());
  ASSERT_NE(editor, nullptr);
  // The six position boxes take degrees, minutes and seconds of latitude, then longitude. The
  // values are the same 35°41′22″ N 139°41′30″ E that AddStation uses.
  editor->CheckPluvetID[0]->setChecked(true);
  editor->CheckPluvetID_Click(0);
  const char* position[] = {"35", "41", "22", "139", "41", "30"};
  for (int b = 0; b < 6; ++b) editor->Position[0][b]->setText(position[b]);
  editor->cmdOK_Click();
  stations->cmdNext_Click();

  EXPECT_EQ(Caption(), "プルベット接続ウィザード - ID書き込み");
  Page<frmWizPending>()->cmdNext_Click();
  // Ticking gave the station its direct route: nothing lacks.
  Page<frmWizChannelSetup1>()->cmdNext_Click();
  EXPECT_EQ(Caption(), "プルベット接続ウィザード - 導通試験");
  Page<frmWizPending>()->cmdNext_Click();
  Page<frmWizClose>()->cmdFinish_Click();

  // The finish of a first run clears RunFirst to 0 and saves it. It shows the main item again and
  // calls startAfterFirstRun once, which in this fixture also starts the collector's server.
  EXPECT_FALSE(WizardMode);
  EXPECT_EQ(Setting.RunFirst, 0);
  EXPECT_NE(SavedSettings().find("RunFirst=0"), std::string::npos);
  EXPECT_EQ(calls.showMainItem, (std::vector<bool>{false, true}));
  EXPECT_EQ(calls.startAfterFirstRun, 1);
  // A first run never locked the main window's controls, so it gives none back.
  EXPECT_TRUE(calls.lockedControls.empty());
  EXPECT_EQ(windows->CurrentPage(), nullptr);
  EXPECT_EQ(boxes.boxes.size(), 1u);
}

TEST_F(WizardTest, CancellingTheFirstRunEndsTheProgramWithRunFirstStillSet) {
  Setting.RunFirst = -1;
  windows->StartFirstRun();
  // Answers are used in order, one per box: the first close is declined, the second accepted.
  boxes.answers = {MsgResult::Cancel, MsgResult::Ok};
  Page<frmWizOpen>()->cmdCancel_Click();
  EXPECT_TRUE(WizardMode);  // declined: nothing happened
  EXPECT_EQ(calls.endProgram, 0);
  Page<frmWizOpen>()->cmdCancel_Click();
  EXPECT_EQ(BoxTexts(), std::vector<std::string>(2, "プルベット接続ウィザードを終了しますか？"));
  EXPECT_FALSE(WizardMode);
  EXPECT_EQ(calls.endProgram, 1);
  // An ended first run keeps RunFirst at -1 and writes no settings file at all.
  EXPECT_EQ(Setting.RunFirst, -1);
  EXPECT_TRUE(SavedSettings().empty());
}

// A first run over a settings file that could not be read says so on its
// first page; a first run without a file, and the wizard started from the
// menu later, say nothing of the kind.
TEST_F(WizardTest, TheFirstPageSaysWhenTheSettingsCouldNotBeRead) {
  Setting.RunFirst = -1;
  // The notice arrives with CR LF line ends. The label shows it with the CR dropped, as the next
  // check spells out.
  windows->StartFirstRun("設定ファイルを読み込めませんでした (空です)。\r\n/opt/orvane/orvane.ini");
  auto* open = Page<frmWizOpen>();
  ASSERT_NE(open->LabelSettingsNotice, nullptr);
  EXPECT_EQ(open->LabelSettingsNotice->text().toStdString(),
            "設定ファイルを読み込めませんでした (空です)。\n/opt/orvane/orvane.ini");
  EXPECT_TRUE(open->LabelSettingsNotice->isVisible());
  // The box is answered OK because no answers are queued. Because this is a first run, closing
  // ends the program.
  open->close();
  EXPECT_EQ(calls.endProgram, 1);

  windows->StartFirstRun();
  // Without a notice the label is never created, not merely hidden.
  EXPECT_EQ(Page<frmWizOpen>()->LabelSettingsNotice, nullptr);
  windows->CurrentPage()->close();

  windows->StartFirstRun("設定ファイルを読み込めませんでした");
  windows->CurrentPage()->close();
  // Each close asked first (answered OK).
  EXPECT_EQ(BoxTexts(), std::vector<std::string>(3, "プルベット接続ウィザードを終了しますか？"));
  Setting.RunFirst = 0;
  // A wizard started from the menu never shows the notice, even one left from an earlier first
  // run.
  windows->StartConnectionWizard();
  EXPECT_EQ(Page<frmWizOpen>()->LabelSettingsNotice, nullptr);
}

TEST_F(WizardTest, TheLastPagesCloseBoxEndsTheFirstRunToo) {
  Setting.RunFirst = -1;
  WizardMode = true;
  // Showing the last page directly, with WizardMode set, stands for reaching it through the chain.
  windows->ShowPage(WizardPage::Close);
  windows->CurrentPage()->close();  // answered OK
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{"プルベット接続ウィザードを終了しますか？"});
  EXPECT_EQ(calls.endProgram, 1);
  EXPECT_EQ(Setting.RunFirst, -1);
}

TEST_F(WizardTest, FromTheMainWindowTheFinishGivesBackTheLockedControlsAndStartsNothing) {
  RealisticNetwork();
  windows->StartConnectionWizard();
  // Starting from the main window unlocks its controls; the finish must lock them again.
  EXPECT_EQ(calls.lockedControls, std::vector<bool>{false});
  Page<frmWizOpen>()->cmdNext_Click();
  // OK on the group page, even with nothing changed, asks the main window to reload its top view
  // once.
  Page<frmGroupInfo>()->cmdOK_Click();
  EXPECT_EQ(calls.reloadTop, 1);
  Page<frmWizPluvetInfo1>()->cmdNext_Click();
  Page<frmWizPending>()->cmdNext_Click();
  Page<frmWizChannelSetup1>()->cmdNext_Click();
  Page<frmWizPending>()->cmdNext_Click();
  Page<frmWizClose>()->cmdFinish_Click();
  EXPECT_EQ(calls.lockedControls, (std::vector<bool>{false, true}));
  // Only `true` appears, since this wizard did not hide the main item to begin with.
  EXPECT_EQ(calls.showMainItem, std::vector<bool>{true});
  EXPECT_EQ(calls.startAfterFirstRun, 0);
  EXPECT_FALSE(WizardMode);
  EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(WizardTest, ARouteOnAStationOutOfUseMarksTheGroupUnsetAndStopsNext) {
  RealisticNetwork();
  // Station 5 of group 2 gets a name and a route in use but is never enabled. That makes group 2's
  // route data inconsistent.
  Setting.Groups[2].Pluvets[5].Name = "休止";
  Setting.Groups[2].Pluvets[5].Used_route = 1;
  windows->StartConnectionWizard();
  windows->ShowPage(WizardPage::RouteList);
  auto* page = Page<frmWizChannelSetup1>();
  // Row 1 is group 2. Its route column shows the unset mark, and the page preselects that row so
  // 設定 opens it.
  EXPECT_EQ(page->ListViewGroupInfo->topLevelItem(1)->text(3).toStdString(), "未設定");
  EXPECT_EQ(page->ListViewGroupInfo->currentItem(), page->ListViewGroupInfo->topLevelItem(1));
  page->cmdNext_Click();
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{"デフォルトルート情報を設定していないグループがあります。"});
  EXPECT_EQ(windows->CurrentPage(), page);
  // The route editor for that group recomputes the routes in use.
  page->cmdSetting_Click();
  auto* editor = qobject_cast<frmChannelSetup*>(page->Editor());
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->GroupNo(), 2);
  editor->cmdOK_Click();
  // After the editor's OK the column holds 3, matching group 2's three stations in use, in place
  // of the unset mark.
  EXPECT_EQ(page->ListViewGroupInfo->topLevelItem(1)->text(3).toStdString(), "3");
}

TEST_F(WizardTest, AListPagesCloseBoxKeepsWhatItsEditorSaved) {
  RealisticNetwork();
  windows->StartConnectionWizard();
  windows->ShowPage(WizardPage::PluvetList);
  auto* page = Page<frmWizPluvetInfo1>();
  page->cmdSetting_Click();
  auto* editor = qobject_cast<frmPluvetInfo*>(page->Editor());
  editor->TextPluvetName[0]->setText(QString::fromUtf8("本庁舎屋上A"));
  editor->cmdOK_Click();
  // The editor's OK writes the settings file at once, before the wizard ends.
  ASSERT_NE(SavedSettings().find("本庁舎屋上A"), std::string::npos);
  page->close();  // answered OK
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{"プルベット接続ウィザードを終了しますか？"});
  EXPECT_EQ(Setting.Groups[1].Pluvets[1].Name, "本庁舎屋上A");
  EXPECT_EQ(calls.lockedControls, (std::vector<bool>{false, true}));
  EXPECT_FALSE(WizardMode);
}

// 設定 waits for a chosen group; an editor handed a group outside 1..8
// edits none and stores nothing.
TEST_F(WizardTest, SettingNeedsAChosenGroupAndEditorsRefuseOthers) {
  RealisticNetwork();
  windows->StartConnectionWizard();
  for (WizardPage list : {WizardPage::PluvetList, WizardPage::RouteList}) {
    auto* page = dynamic_cast<WizardGroupListPage*>(windows->ShowPage(list));
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->cmdSetting->isEnabled());  // the first group is chosen at load
    // With no row chosen the button is disabled. The handler is still called below to show that it
    // opens no editor either.
    page->ListViewGroupInfo->setCurrentItem(nullptr);
    EXPECT_FALSE(page->cmdSetting->isEnabled());
    page->cmdSetting_Click();
    EXPECT_EQ(page->Editor(), nullptr);
    // Each list page is unloaded before the next is shown, so `Editor()` belongs to the page just
    // tested.
    page->Unload();
  }
  const SystemSetting before = Setting;
  // 0, 9 and -1 lie just outside and well outside 1..8. Each editor falls back to group 0,
  // disables its controls, and its OK changes nothing, as the whole-settings comparison checks.
  for (int groupNo : {0, 9, -1}) {
    frmPluvetInfo stations(*windows, WizardGroup{groupNo, "x"});
    EXPECT_EQ(stations.GroupNo(), 0) << groupNo;
    EXPECT_FALSE(stations.CheckPluvetID[0]->isEnabled()) << groupNo;
    stations.cmdOK_Click();
    frmChannelSetup routes(*windows, WizardGroup{groupNo, "x"});
    EXPECT_EQ(routes.GroupNo(), 0) << groupNo;
    routes.cmdOK_Click();
  }
  EXPECT_EQ(Setting, before);
}

TEST_F(WizardTest, EndingTheWizardUnderAnOpenEditorDropsTheEditorsUnsavedEdits) {
  RealisticNetwork();
  const SystemSetting before = Setting;
  windows->StartConnectionWizard();
  windows->ShowPage(WizardPage::PluvetList);
  auto* page = Page<frmWizPluvetInfo1>();
  page->cmdSetting_Click();
  auto* editor = qobject_cast<frmPluvetInfo*>(page->Editor());
  editor->CheckPluvetID[1]->setChecked(false);
  // The tick is written into Setting immediately, not on OK. Ending the wizard must therefore
  // restore the earlier values, not just close the editor.
  editor->CheckPluvetID_Click(1);  // reaches Setting at once
  page->cmdCancel_Click();         // answered OK
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{"プルベット接続ウィザードを終了しますか？"});
  EXPECT_TRUE(editor->Unloaded());
  EXPECT_EQ(Setting, before);
}

TEST_F(WizardTest, NextOnTheLastPageGoesOnIntoTheEnvironmentWizard) {
  Setting.RunFirst = -1;
  AddGroup(1, "本庁舎", 7, 1);
  AddStation(1, 1, "本庁舎屋上");
  // WindSensor starts at 0. Ticking chkWind below must turn it into -1, the value these settings
  // use for "on".
  Setting.Groups[1].Pluvets[1].WindSensor = 0;
  WizardMode = true;
  windows->ShowPage(WizardPage::Close);
  Page<frmWizClose>()->cmdNext_Click();
  EXPECT_TRUE(WizardMode);
  EXPECT_EQ(Caption(), "環境設定ウィザード - 観測間隔/収集周期設定");
  auto* interval = Page<frmInterval>();
  // Index 1 of the cycle list is the 10-minute cycle. The saved file is checked for it at the end.
  interval->ComboCycle->setCurrentIndex(1);  // "10分"
  interval->cmdOK_Click();
  // During a first run the interval and graph pages skip their main-window refresh hooks. From the
  // main window each fires once, as the next test shows.
  EXPECT_EQ(calls.showIntervalAndCycle, 0);  // no main window yet
  EXPECT_EQ(Caption(), "環境設定ウィザード - 補正値設定");
  Page<frmRevise>()->cmdOK_Click();
  EXPECT_EQ(Caption(), "環境設定ウィザード - グラフ表示単位設定");
  Page<frmGraphUnit>()->cmdOK_Click();
  EXPECT_EQ(calls.refreshView, 0);
  auto* sensors = Page<frmLoadSensor>();
  sensors->chkWind->setChecked(true);
  sensors->cmdOK_Click();
  auto* last = Page<frmLogCollect>();
  // On the last environment page the OK button reads as Finish (完了).
  EXPECT_EQ(last->cmdOK->text().toStdString(), "完了(&F)");
  last->cmdOK_Click();
  EXPECT_FALSE(WizardMode);
  EXPECT_EQ(Setting.RunFirst, 0);
  EXPECT_EQ(Setting.ReadCycle.Text(), "10分");
  EXPECT_EQ(Setting.Groups[1].Pluvets[1].WindSensor, -1);
  EXPECT_EQ(calls.startAfterFirstRun, 1);
  const std::string saved = SavedSettings();
  EXPECT_NE(saved.find("RunFirst=0"), std::string::npos);
  EXPECT_NE(saved.find("ReadCycle=10分"), std::string::npos);
}

TEST_F(WizardTest, EnvironmentPagesGoBackAndEndWithTheirOwnQuestion) {
  RealisticNetwork();
  windows->StartEnvironmentWizard();
  EXPECT_TRUE(WizardMode);
  // The first environment page has no Prev to go back to.
  EXPECT_FALSE(Page<frmInterval>()->cmdPrev->isVisibleTo(windows->CurrentPage()));
  Page<frmInterval>()->cmdOK_Click();
  EXPECT_EQ(calls.showIntervalAndCycle, 1);
  Page<frmRevise>()->cmdOK_Click();
  Page<frmGraphUnit>()->cmdOK_Click();
  EXPECT_EQ(calls.refreshView, 1);
  auto* sensors = Page<frmLoadSensor>();
  sensors->chkGroundTemp->setChecked(true);
  // Going back discards the unconfirmed ground-temperature tick, so the sensor stays 0.
  sensors->cmdPrev_Click();  // drops the tick
  EXPECT_EQ(Setting.Groups[1].Pluvets[1].GroundTempSensor, 0);
  Page<frmGraphUnit>()->cmdPrev_Click();
  Page<frmRevise>()->cmdPrev_Click();
  boxes.answers = {MsgResult::Cancel, MsgResult::Ok};
  // The environment wizard asks its own question. Declining keeps the page and the mode; accepting
  // unlocks nothing extra and never ends the program.
  windows->CurrentPage()->close();
  EXPECT_NE(windows->CurrentPage(), nullptr);  // declined
  EXPECT_TRUE(WizardMode);
  windows->CurrentPage()->close();
  EXPECT_EQ(BoxTexts(), std::vector<std::string>(2, "環境設定ウィザードを終了しますか？"));
  EXPECT_FALSE(WizardMode);
  EXPECT_EQ(calls.lockedControls, (std::vector<bool>{false, true}));
  EXPECT_EQ(calls.endProgram, 0);
}

TEST_F(WizardTest, TheEnvironmentFinishFromTheMainWindowSavesAndGivesTheControlsBack) {
  RealisticNetwork();
  windows->StartEnvironmentWizard();
  windows->ShowPage(WizardPage::LogCollect);
  auto* last = Page<frmLogCollect>();
  // Option 1 stores LogCollection as 0, replacing the fixture's -1, and the finish saves it.
  last->OptionLogCollection[1]->setChecked(true);
  last->cmdOK_Click();
  EXPECT_FALSE(WizardMode);
  EXPECT_EQ(Setting.LogCollection, 0);
  EXPECT_NE(SavedSettings().find("LogCollection=0"), std::string::npos);
  EXPECT_EQ(calls.showMainItem, std::vector<bool>{true});
  EXPECT_EQ(calls.lockedControls, (std::vector<bool>{false, true}));
  EXPECT_EQ(calls.startAfterFirstRun, 0);
}

TEST_F(WizardTest, PagesOpenTheHelpAtTheirTopics) {
  windows->StartConnectionWizard();
  Page<frmWizOpen>()->cmdHelp_Click();
  windows->ShowPage(WizardPage::GroupInfo);
  Page<frmGroupInfo>()->cmdHelp_Click();
  windows->ShowPage(WizardPage::Interval);
  // The interval page is reached through its button's click rather than its handler. The three
  // topics are recorded in the order the pages asked.
  Page<frmInterval>()->cmdHelp->click();
  EXPECT_EQ(helpTopics, (std::vector<int>{28, 31, 189}));
}

}  // namespace
}  // namespace orvane
