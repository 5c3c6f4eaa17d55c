// The group editor: rows shown from the settings, ticking, the checks and
// storing of OK, what OK tells the collector and the main window, Cancel.
#include <filesystem>

#include <unistd.h>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "SetupFixture.h"
#include "setup/qt/WizardGroupListPage.h"
#include "setup/qt/frmGroupInfo.h"
#include "setup/qt/frmWizOpen.h"

namespace orvane {
namespace {

using platform::MsgResult;

// Setup fills no network; a test calls RealisticNetwork when it needs stored groups and stations.
class GroupInfoTest : public test::SetupTest {};

TEST_F(GroupInfoTest, ShowsStoredGroupsAndNeverConfiguredRowsAtChannelSevenPortOne) {
  RealisticNetwork();
  Setting.Groups[3].Name = "予備";  // named, out of use
  // 60 is missing from the channel list, so the row must show the fallback channel.
  Setting.Groups[3].Channel = 60;   // outside the list
  Setting.Groups[3].ComPort = 4;
  frmGroupInfo w(*windows);
  EXPECT_EQ(w.windowTitle().toStdString(), "グループ情報設定");
  // Prev exists only for the wizard and stays hidden when the window is opened alone.
  EXPECT_FALSE(w.cmdPrev->isVisibleTo(&w));
  EXPECT_TRUE(w.CheckGroup[0]->isChecked());
  EXPECT_EQ(w.TextGroupName[1]->text().toStdString(), "北部観測網");
  EXPECT_EQ(w.ComboChannel[1]->currentText(), "8");
  EXPECT_FALSE(w.CheckGroup[2]->isChecked());
  EXPECT_FALSE(w.TextGroupName[2]->isEnabled());
  // A channel missing from the list is shown as 7, while the port keeps the stored 4.
  EXPECT_EQ(w.ComboChannel[2]->currentText(), "7");
  EXPECT_EQ(w.ComboComPort[2]->currentText(), "4");
  // Row 8 was never configured and shows the defaults: channel 7, port 1.
  EXPECT_EQ(w.ComboChannel[7]->currentText(), "7");
  EXPECT_EQ(w.ComboComPort[7]->currentText(), "1");
  EXPECT_EQ(w.TextServerName->text().toStdString(), "本社サーバ");
}

TEST_F(GroupInfoTest, TickingAnEmptyRowNamesItAndTicksItsPort) {
  frmGroupInfo w(*windows);
  w.CheckGroup[0]->setChecked(true);
  // Called after setChecked, as a click would; the empty row is named after its group number, its
  // port is ticked and its channel enabled.
  w.CheckGroup_Click(0);
  EXPECT_EQ(w.TextGroupName[0]->text().toStdString(), "グループ1");
  EXPECT_TRUE(w.chkCom[0]->isChecked());
  EXPECT_TRUE(w.ComboChannel[0]->isEnabled());
  // A second such row has the same channel: refused.
  w.CheckGroup[1]->setChecked(true);
  // The second new row also defaults to channel 7, which the OK check then refuses as a duplicate.
  w.CheckGroup_Click(1);
  w.cmdOK_Click();
  ASSERT_EQ(BoxTexts(), std::vector<std::string>{"チャンネルが重複しています。重複しないように設定してください。"});
  EXPECT_EQ(boxes.boxes[0].title, "入力値エラー");
  EXPECT_FALSE(w.Unloaded());
  // Nothing is stored when the check fails.
  EXPECT_TRUE(Setting.Groups[1].Name.empty());
}

TEST_F(GroupInfoTest, OkStoresSavesAndTellsTheCollectorAndTheMainWindow) {
  RealisticNetwork();
  frmGroupInfo w(*windows);
  w.TextGroupName[0]->setText(QString::fromUtf8("本庁舎系"));
  // Picked by text because a list index need not equal the channel number.
  w.ComboChannel[0]->setCurrentIndex(w.ComboChannel[0]->findText("12"));
  // Row index is group ID minus one, so unticking row 1's port clears ComEnable of group 2.
  w.chkCom[1]->setChecked(false);
  w.cmdOK_Click();
  EXPECT_TRUE(boxes.boxes.empty());
  EXPECT_TRUE(w.Unloaded());
  EXPECT_EQ(Setting.Groups[1].Name, "本庁舎系");
  EXPECT_EQ(Setting.Groups[1].Channel, 12);
  EXPECT_EQ(Setting.Groups[2].ComEnable, 0);
  // OK asks the main window once to reload.
  EXPECT_EQ(calls.reloadTop, 1);
  EXPECT_NE(SavedSettings().find("Name=本庁舎系"), std::string::npos);
}

TEST_F(GroupInfoTest, ALongServerNameIsShownWholeWhenReopenedAndKeptByOk) {
  RealisticNetwork();
  // 250 ASCII characters plus 5 more make 255.
  const std::string name = std::string(250, 'S') + "サーバ名称";  // 255 characters
  {
    frmGroupInfo w(*windows);
    // A longer name is kept whole and refused, never stored cut.
    w.TextServerName->setText(QString::fromStdString(name + "ABCDEFGHIJ"));
    // The box takes all 265 characters, so nothing is silently cut before the check.
    EXPECT_EQ(w.TextServerName->text().size(), 265);
    w.cmdOK_Click();
    ASSERT_EQ(BoxTexts(), std::vector<std::string>{"サーバ名称が長すぎます。256文字以内で設定してください。"});
    ASSERT_FALSE(w.Unloaded());
    w.TextServerName->setText(QString::fromStdString(name));
    w.cmdOK_Click();
    // At 255 characters, under the 256 limit, OK accepts the name.
    ASSERT_TRUE(w.Unloaded());
  }
  EXPECT_EQ(Setting.ServerName, name);
  frmGroupInfo again(*windows);
  // A reopened window shows the stored 255 characters in full.
  EXPECT_EQ(again.TextServerName->text().toStdString(), name);
  again.cmdOK_Click();
  EXPECT_EQ(Setting.ServerName, name);
  // The file line ends in CRLF right after the name, so it is written neither cut nor padded.
  EXPECT_NE(SavedSettings().find("ServerName=" + name + "\r\n"), std::string::npos);
}

TEST_F(GroupInfoTest, ANameTheSettingsFileCannotHoldIsRefusedAndNothingSaved) {
  RealisticNetwork();
  frmGroupInfo w(*windows);
  w.TextGroupName[1]->setText(QString::fromUtf8("Zürich①"));
  w.cmdOK_Click();
  // The message names ü with its code point; ① is not reported.
  ASSERT_EQ(BoxTexts(), std::vector<std::string>{"グループID 2 のグループ名に使用できない文字「ü」(U+00FC)"
                                                 "が含まれています。使用できる文字で設定してください。"});
  EXPECT_EQ(boxes.boxes[0].title, "入力値エラー");
  EXPECT_FALSE(w.Unloaded());
  EXPECT_EQ(Setting.Groups[2].Name, "北部観測網");
  // A refused OK never creates the settings file.
  EXPECT_FALSE(std::filesystem::exists(dir.file("orvane.ini")));
}

// A group name longer than its box takes, read from the settings file, is
// shown whole and refused at 次へ as a long typed one would be; it is never
// saved cut.
TEST_F(GroupInfoTest, ANameLongerThanItsBoxIsShownWholeAndRefusedNeverSavedCut) {
  RealisticNetwork();
  Setting.RunFirst = -1;
  std::string name, shortened;
  // 60 repeats of a 5-character name make 300 characters; 8 repeats make exactly the 40-character
  // limit.
  for (int i = 0; i < 60; ++i) name += "北部観測網";  // 300 characters
  for (int i = 0; i < 8; ++i) shortened += "北部観測網";
  Setting.Groups[2].Name = name;
  WizardMode = true;
  // In wizard mode OK acts as 次へ, and the window is reached through the page flow.
  windows->ShowPage(WizardPage::GroupInfo);
  auto* w = windows->Current<frmGroupInfo>();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->TextGroupName[1]->text().toStdString(), name);
  w->cmdOK_Click();
  ASSERT_EQ(BoxTexts(),
            std::vector<std::string>{"グループID 2 のグループ名が長すぎます。40文字以内で設定してください。"});
  EXPECT_EQ(boxes.boxes[0].title, "入力値エラー");
  // Refused, the wizard stays on the same page object.
  EXPECT_EQ(windows->Current<frmGroupInfo>(), w);
  EXPECT_EQ(Setting.Groups[2].Name, name);
  EXPECT_FALSE(std::filesystem::exists(dir.file("orvane.ini")));
  // Shortened by the operator to the limit, it is stored as shown.
  w->TextGroupName[1]->setText(QString::fromStdString(shortened));
  w->cmdOK_Click();
  // Accepted, the wizard moves on to the station-list page and stores the name exactly as it was
  // typed.
  EXPECT_NE(windows->Current<frmWizPluvetInfo1>(), nullptr);
  EXPECT_EQ(Setting.Groups[2].Name, shortened);
  EXPECT_NE(SavedSettings().find("Name=" + shortened + "\r\n"), std::string::npos);
}

TEST_F(GroupInfoTest, OnTheFirstRunOkSavesButLeavesTheMainWindowAndLinksAlone) {
  // RunFirst set to -1 is the first-run state the test's name refers to.
  Setting.RunFirst = -1;
  frmGroupInfo w(*windows);
  w.CheckGroup[0]->setChecked(true);
  w.CheckGroup_Click(0);
  w.cmdOK_Click();
  EXPECT_TRUE(w.Unloaded());
  // On the first run OK neither reloads the main window nor opens or writes to any port.
  EXPECT_EQ(calls.reloadTop, 0);
  EXPECT_FALSE(ports.state->open);  // CheckPortCh would have started the link
  EXPECT_TRUE(ports.state->writes.empty());
  EXPECT_NE(SavedSettings().find("[Group1]"), std::string::npos);
}

TEST_F(GroupInfoTest, EmptyingANameRemovesTheGroupAndItsStations) {
  RealisticNetwork();
  frmGroupInfo w(*windows);
  w.TextGroupName[1]->clear();
  w.CheckGroup[1]->setChecked(false);
  // An empty, unticked name removes the group: its stations lose their names and routes, and the
  // file loses the [Group2] section.
  w.cmdOK_Click();
  EXPECT_TRUE(Setting.Groups[2].Name.empty());
  EXPECT_TRUE(Setting.Groups[2].Pluvets[1].Name.empty());
  EXPECT_EQ(Setting.Groups[2].Pluvets[3].Used_route, 0);
  EXPECT_EQ(SavedSettings().find("[Group2]"), std::string::npos);
}

TEST_F(GroupInfoTest, CancelPutsBackItsFieldsAndKeepsWhatTheCollectorChangedMeanwhile) {
  RealisticNetwork();
  // The window is opened before the collector's changes, so what it puts back dates from before
  // them.
  frmGroupInfo again(*windows);
  // The collector logs and sets a station clock while the window is open.
  Setting.Groups[1].CommLog += "10:00:05 [JobEnd]\r\n";
  Setting.Groups[1].Pluvets[2].LastWriteTimeDate = 46000.5;
  // The server name belongs to the window, so Cancel puts it back; the log and the station clock
  // do not belong to it and are kept.
  Setting.ServerName = "changed behind the window";
  // Queued answer for the confirm box that Cancel shows.
  boxes.answers = {MsgResult::Ok};
  again.cmdCancel_Click();
  ASSERT_EQ(BoxTexts(), std::vector<std::string>{"設定を保存せずに終了しますか？"});
  EXPECT_EQ(boxes.boxes[0].title, "終了確認");
  EXPECT_TRUE(again.Unloaded());
  EXPECT_EQ(Setting.ServerName, "本社サーバ");
  EXPECT_EQ(Setting.Groups[1].CommLog, "10:00:05 [JobEnd]\r\n");
  EXPECT_DOUBLE_EQ(Setting.Groups[1].Pluvets[2].LastWriteTimeDate, 46000.5);
}

TEST_F(GroupInfoTest, CancelAnsweredCancelKeepsTheWindowAndItsEdits) {
  RealisticNetwork();
  frmGroupInfo w(*windows);
  w.TextGroupName[0]->setText("x");
  // Answered Cancel, the confirm box keeps the window and its edits.
  boxes.answers = {MsgResult::Cancel};
  w.cmdCancel_Click();
  EXPECT_FALSE(w.Unloaded());
  EXPECT_EQ(w.TextGroupName[0]->text(), "x");
}

TEST_F(GroupInfoTest, AreaListFollowsThePrefectureAndOkStoresTheAreaCode) {
  // Two areas of Tokyo (13) and one of Osaka (27), in CP932.
  test::WriteFileBytes(dir.file("locale.dat"),
                       "13,13101,\x90\xe7\x91\xe3\x93\x63\x8b\xe6,35,41,22,139,45,12\r\n"
                       "13,13102,\x92\x86\x89\x9b\x8b\xe6,35,40,14,139,46,19\r\n"
                       "27,27100,\x91\xe5\x8d\xe3\x8e\x73,34,41,37,135,30,8");
  // The area list lies in the current folder.
  char saved[4096];
  // The working folder is saved and changed because the area list is read from the current folder.
  ASSERT_NE(getcwd(saved, sizeof saved), nullptr);
  ASSERT_EQ(chdir(dir.path().c_str()), 0);
  Setting.Pref = 13;
  Setting.Locale = "13102";
  {
    frmGroupInfo w(*windows);
    // The prefecture list shows index 13 for Pref 13, and the area list holds the two areas of
    // that prefecture.
    EXPECT_EQ(w.ComboArea1->currentText().toStdString(), "東京都");
    ASSERT_EQ(w.ComboArea2->count(), 2);
    EXPECT_EQ(w.ComboArea2->currentText().toStdString(), "中央区");
    w.ComboArea1->setCurrentIndex(27);  // the list's change handler refills
    EXPECT_EQ(w.ComboArea2->currentText().toStdString(), "大阪市");
    w.CheckGroup[0]->setChecked(true);
    w.CheckGroup_Click(0);
    w.cmdOK_Click();
  }
  // OK stores the prefecture index and the area code taken from the file's line.
  EXPECT_EQ(Setting.Pref, 27);
  EXPECT_EQ(Setting.Locale, "27100");
  {
    frmGroupInfo w(*windows);
    // Index 0 means no prefecture: OK stores 0 and the code "00000".
    w.ComboArea1->setCurrentIndex(0);
    w.cmdOK_Click();
  }
  EXPECT_EQ(Setting.Pref, 0);
  EXPECT_EQ(Setting.Locale, "00000");
  // Restored so later tests read files relative to the original folder.
  ASSERT_EQ(chdir(saved), 0);
}

TEST_F(GroupInfoTest, InTheWizardPrevPutsBackAndNextGoesToTheStationList) {
  Setting.RunFirst = -1;
  WizardMode = true;
  windows->ShowPage(WizardPage::GroupInfo);
  auto* w = windows->Current<frmGroupInfo>();
  ASSERT_NE(w, nullptr);
  // In wizard mode the title is prefixed and OK is labelled 次へ.
  EXPECT_EQ(w->windowTitle().toStdString(), "プルベット接続ウィザード - グループ情報設定");
  EXPECT_EQ(w->cmdOK->text().toStdString(), "次へ(&N)");
  w->CheckGroup[0]->setChecked(true);
  w->CheckGroup_Click(0);
  w->cmdOK_Click();
  EXPECT_NE(windows->Current<frmWizPluvetInfo1>(), nullptr);
  EXPECT_EQ(Setting.Groups[1].Name, "グループ1");
  // Prev on the station-list page comes back to the group page.
  windows->Current<frmWizPluvetInfo1>()->cmdPrev_Click();
  auto* back = windows->Current<frmGroupInfo>();
  ASSERT_NE(back, nullptr);
  back->TextServerName->setText("y");
  // Prev on the group page goes back to the opening page and puts back the unsaved server-name
  // edit.
  back->cmdPrev_Click();
  EXPECT_NE(windows->Current<frmWizOpen>(), nullptr);
  EXPECT_EQ(Setting.ServerName, "本社サーバ");
}

}  // namespace
}  // namespace orvane
