// The station editor: rows of a group, ticking a new station, the entry
// rules of the coordinate boxes, OK with its checks, storing and route
// repair, a refused group switch, Cancel across groups, and the editor as
// the wizard's station-list page opens it.
#include <filesystem>

#include <unistd.h>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include "SetupFixture.h"
#include "app/EntryTexts.h"
#include "setup/qt/WizardGroupListPage.h"
#include "setup/qt/frmPluvetInfo.h"

namespace orvane {
namespace {

using platform::MsgResult;

class PluvetInfoTest : public test::SetupTest {
 protected:
  // Appends one character at a time, so the box's per-change check runs on each partial value, "5"
  // first and then "50".
  static void Type(QLineEdit* box, const std::string& keys) {
    for (char c : keys) box->setText(box->text() + QChar(c));
  }
  // Station numbers are 1-based and rows 0-based; the click handler runs after setChecked as a
  // real click would.
  static void Tick(frmPluvetInfo& w, int stationNo, bool on = true) {
    w.CheckPluvetID[stationNo - 1]->setChecked(on);
    w.CheckPluvetID_Click(stationNo - 1);
  }
  // The six boxes run latitude degrees, minutes, seconds, then longitude degrees, minutes,
  // seconds.
  static void SetPosition(frmPluvetInfo& w, int stationNo, const std::array<const char*, 6>& boxes) {
    for (int b = 0; b < 6; ++b) w.Position[stationNo - 1][b]->setText(boxes[b]);
  }
};

TEST_F(PluvetInfoTest, RowsOfTheFirstGroupInUse) {
  RealisticNetwork();
  Setting.Groups[1].Pluvets[5].Name = "旧観測所";  // configured, out of use
  Setting.Groups[1].Pluvets[5].LatitudeMinutes = 5;
  frmPluvetInfo w(*windows);
  EXPECT_EQ(w.windowTitle().toStdString(), "プルベット情報設定");
  EXPECT_EQ(w.GroupNo(), 1);
  // Only groups in use are listed, two after RealisticNetwork.
  EXPECT_EQ(w.ComboGroupName->count(), 2);
  EXPECT_TRUE(w.CheckPluvetID[0]->isChecked());
  EXPECT_EQ(w.CheckPluvetID[9]->text(), "10");
  // Labels are padded to two characters, " 1" next to "10".
  EXPECT_EQ(w.CheckPluvetID[0]->text(), " 1");
  EXPECT_EQ(w.Position[0][0]->text(), "35");
  EXPECT_EQ(w.Position[0][4]->text(), "41");
  EXPECT_FALSE(w.CheckPluvetID[4]->isChecked());
  EXPECT_FALSE(w.TextPluvetName[4]->isEnabled());
  EXPECT_EQ(w.TextPluvetName[4]->text().toStdString(), "旧観測所");
  // A stored 5 is shown as two digits, "05".
  EXPECT_EQ(w.Position[4][1]->text(), "05");
  EXPECT_TRUE(w.TextPluvetName[5]->text().isEmpty());
}

TEST_F(PluvetInfoTest, TickingANewStationNamesItAndGivesItTheDirectRouteAtOnce) {
  RealisticNetwork();
  frmPluvetInfo w(*windows);
  Tick(w, 5);
  EXPECT_EQ(w.TextPluvetName[4]->text().toStdString(), "プルベット5");
  // A new station is named after its ID, ticked for collection, and left without a position
  // because no area is stored.
  EXPECT_TRUE(w.chkCollect[4]->isChecked());
  EXPECT_TRUE(w.Position[4][0]->text().isEmpty());  // no area stored
  // The direct route is written at tick time: route 1 with the station itself, 5, as its first
  // hop.
  EXPECT_EQ(Setting.Groups[1].Pluvets[5].Used_route, 1);
  EXPECT_EQ(Setting.Groups[1].Pluvets[5].Route[1][1], 5);
  // OK then asks for the position of station 5.
  w.cmdOK_Click();
  EXPECT_EQ(BoxTexts(),
            std::vector<std::string>{"プルベットID 5 の緯度(度)には20-49の範囲の半角数字を入力して下さい。"});
  EXPECT_FALSE(w.Unloaded());
  // Unticking gives the collector the station back at once.
  Tick(w, 5, false);
  EXPECT_EQ(Setting.Groups[1].Pluvets[5].Used_route, 0);
}

TEST_F(PluvetInfoTest, ATickedStoredStationKeepsItsBoxesAndRoute) {
  RealisticNetwork();
  frmPluvetInfo w(*windows);
  Tick(w, 2, false);
  w.TextPluvetName[1]->setText("renamed");
  // Ticking a stored station again keeps the typed name and restores its route.
  Tick(w, 2);
  EXPECT_EQ(w.TextPluvetName[1]->text(), "renamed");
  EXPECT_EQ(Setting.Groups[1].Pluvets[2].Used_route, 1);
}

TEST_F(PluvetInfoTest, NewStationsTakeTheAreasDefaultPosition) {
  test::WriteFileBytes(dir.file("locale.dat"), "13,13101,x,35,41,2,139,45,12\r\n");
  char saved[4096];
  ASSERT_NE(getcwd(saved, sizeof saved), nullptr);
  ASSERT_EQ(chdir(dir.path().c_str()), 0);
  RealisticNetwork();
  Setting.Locale = "13101";
  frmPluvetInfo w(*windows);
  // The area's position is read at tick time, so the working folder can be restored right after.
  Tick(w, 7);
  ASSERT_EQ(chdir(saved), 0);
  std::vector<std::string> shown;
  for (QLineEdit* e : w.Position[6]) shown.push_back(e->text().toStdString());
  // The stored 2 seconds appear as "02".
  EXPECT_EQ(shown, (std::vector<std::string>{"35", "41", "02", "139", "45", "12"}));
}

TEST_F(PluvetInfoTest, CoordinateBoxesCheckWhileTypingAndWhenLeft) {
  RealisticNetwork();
  frmPluvetInfo w(*windows);
  QLineEdit* latDeg = w.Position[0][0];
  latDeg->clear();
  // "5" passes the typing check, but "50" is above 49, so the box is emptied and the range is
  // reported.
  Type(latDeg, "50");  // 5 passes, 50 is above 49
  EXPECT_TRUE(latDeg->text().isEmpty());
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{"緯度(度)には20-49の範囲の半角数字を入力して下さい。"});
  QLineEdit* lonDeg = w.Position[0][3];
  lonDeg->clear();
  // 152 stays below the typing bound of 155 and is accepted while typing; the range check comes
  // when the box is left.
  Type(lonDeg, "152");  // below the typing bound of 155
  EXPECT_EQ(lonDeg->text(), "152");
  // Non-digit text set at once is emptied silently; the message count stays at one.
  lonDeg->setText("abc");  // pasted: emptied without a message
  EXPECT_TRUE(lonDeg->text().isEmpty());
  EXPECT_EQ(boxes.boxes.size(), 1u);
  // Keys other than digits never reach a box.
  QKeyEvent letter(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
  // A letter key is filtered before the box, so the stored "41" is unchanged.
  QApplication::sendEvent(w.Position[0][1], &letter);
  EXPECT_EQ(w.Position[0][1]->text(), "41");
}

TEST_F(PluvetInfoTest, OkStoresTheDecimalPositionAndSaves) {
  RealisticNetwork();
  frmPluvetInfo w(*windows);
  Tick(w, 4);
  SetPosition(w, 4, {"35", "41", "22", "139", "41", "30"});
  w.cmdOK_Click();
  EXPECT_TRUE(boxes.boxes.empty());
  EXPECT_TRUE(w.Unloaded());
  const PluvetInfo& p = Setting.Groups[1].Pluvets[4];
  EXPECT_EQ(p.Name, "プルベット4");
  // 35°41′22″ is 35 + 41/60 + 22/3600 = 35.6894…, stored as 35.69, while LatitudeSecond keeps 22.
  EXPECT_FLOAT_EQ(p.Latitude, 35.69f);
  EXPECT_EQ(p.LatitudeSecond, 22);
  EXPECT_EQ(calls.reloadTop, 1);
  // The new station gets its own section in the saved file.
  EXPECT_NE(SavedSettings().find("[Group1Client4]"), std::string::npos);
}

TEST_F(PluvetInfoTest, DuplicateNamesAreReportedWithTheLaterStation) {
  RealisticNetwork();
  frmPluvetInfo w(*windows);
  w.TextPluvetName[2]->setText(w.TextPluvetName[0]->text());
  w.cmdOK_Click();
  // The duplicate is reported against the later station, ID 3, not the first.
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{
                            "プルベットID 3 のプルベット名が重複しています。重複しないように設定してください。"});
}

TEST_F(PluvetInfoTest, ANameTheSettingsFileCannotHoldIsRefusedAndNothingSaved) {
  RealisticNetwork();
  frmPluvetInfo w(*windows);
  w.TextPluvetName[1]->setText(QString::fromUtf8("Zürich①"));
  w.cmdOK_Click();
  ASSERT_EQ(BoxTexts(), std::vector<std::string>{"プルベットID 2 のプルベット名に使用できない文字「ü」(U+00FC)"
                                                 "が含まれています。使用できる文字で設定してください。"});
  EXPECT_EQ(boxes.boxes[0].title, "入力値エラー");
  EXPECT_FALSE(w.Unloaded());
  EXPECT_EQ(Setting.Groups[1].Pluvets[2].Name, "中央公園");
  EXPECT_FALSE(std::filesystem::exists(dir.file("orvane.ini")));
}

// Values read from the settings file that are longer than their boxes
// take are shown whole and pass the boxes' checks: a degree byte of 200 cut
// to "20" would have been stored as another, valid position.
TEST_F(PluvetInfoTest, StoredValuesLongerThanTheirBoxesAreNeverCut) {
  // One row per stored field: the field goes through a member pointer, together with the box that
  // shows it and the range message it triggers.
  struct Case {
    const char* what;
    uint8_t PluvetInfo::*field;
    uint8_t stored;
    int box;
    const char* message;
  };
  const Case cases[] = {
      {"LatitudeDegrees", &PluvetInfo::LatitudeDegrees, 200, 0, "緯度(度)には20-49の範囲の半角数字を入力して下さい。"},
      {"LatitudeMinutes", &PluvetInfo::LatitudeMinutes, 123, 1, "緯度(分)には0-59の範囲の半角数字を入力して下さい。"},
      {"LongitudeSecond", &PluvetInfo::LongitudeSecond, 255, 5, "経度(秒)には0-59の範囲の半角数字を入力して下さい。"},
  };
  RealisticNetwork();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    boxes.boxes.clear();
    PluvetInfo& station = Setting.Groups[1].Pluvets[2];
    // The field is restored at the end of each case, so each case starts from the network's
    // values.
    const uint8_t before = station.*c.field;
    station.*c.field = c.stored;
    frmPluvetInfo w(*windows);
    // Opening the window already rejects the stored value: the box stays empty and the range is
    // reported.
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{c.message});
    EXPECT_TRUE(w.Position[1][c.box]->text().isEmpty());
    w.cmdOK_Click();
    // OK reports it again, prefixed with the station ID, and the stored value is left as it was.
    EXPECT_EQ(BoxTexts().back(), std::string("プルベットID 2 の") + c.message);
    EXPECT_FALSE(w.Unloaded());
    EXPECT_EQ(station.*c.field, c.stored);
    station.*c.field = before;
  }
  EXPECT_FALSE(std::filesystem::exists(dir.file("orvane.ini")));
  // A name has no limit of its own, but a name longer than a box can take
  // is refused whole too.
  boxes.boxes.clear();
  const std::string name(kLongestEntry + 1, 'N');
  Setting.Groups[1].Pluvets[3].Name = name;
  frmPluvetInfo w(*windows);
  // The box takes one character more than the longest entry, so the name is not cut on display.
  EXPECT_EQ(w.TextPluvetName[2]->text().size(), kLongestEntry + 1);
  w.cmdOK_Click();
  // The refusal states the limit, and the stored name is left as it was.
  EXPECT_EQ(BoxTexts(),
            std::vector<std::string>{"プルベットID 3 のプルベット名が長すぎます。32767文字以内で設定してください。"});
  EXPECT_EQ(Setting.Groups[1].Pluvets[3].Name, name);
}

TEST_F(PluvetInfoTest, UntickingARelayResetsTheRoutesThroughItWithOneWarning) {
  RealisticNetwork();
  // Stations 3 and 4 of group 2 both through station 2.
  AddStation(2, 4, "西観測所");
  // Station 4's route 1 goes through station 2 before reaching 4.
  Setting.Groups[2].Pluvets[4].Route[1][1] = 2;
  Setting.Groups[2].Pluvets[4].Route[1][2] = 4;
  frmPluvetInfo w(*windows);
  w.ComboGroupName->setCurrentIndex(1);
  w.ComboGroupName_Click();
  // Unticking relay station 2 means that stations 3 and 4, which route through it, cannot keep
  // those routes.
  Tick(w, 2, false);
  w.cmdOK_Click();
  // Both resets together produce a single warning.
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{"標準通信ルート設定が初期化されました。"});
  EXPECT_EQ(boxes.boxes[0].title, "警告");
  // Each reset route becomes direct, its first hop being the station itself.
  EXPECT_EQ(Setting.Groups[2].Pluvets[3].Route[1][1], 3);
  EXPECT_EQ(Setting.Groups[2].Pluvets[4].Route[1][1], 4);
  // The unticked station is disabled but keeps its name.
  EXPECT_EQ(Setting.Groups[2].Pluvets[2].Enable, 0);
  EXPECT_EQ(Setting.Groups[2].Pluvets[2].Name, "山口ダム");
}

TEST_F(PluvetInfoTest, ARefusedGroupSwitchReturnsTheListAndStoresNothing) {
  RealisticNetwork();
  frmPluvetInfo w(*windows);
  // A name of only spaces counts as unset.
  w.TextPluvetName[0]->setText("  ");
  w.ComboGroupName->setCurrentIndex(1);
  w.ComboGroupName_Click();
  // The switch checks the shown group's rows first and, refused, puts the list back on group 1
  // without storing.
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{"プルベットID 1 のプルベット名を設定して下さい。"});
  EXPECT_EQ(w.ComboGroupName->currentIndex(), 0);
  EXPECT_EQ(w.GroupNo(), 1);
  EXPECT_EQ(Setting.Groups[1].Pluvets[1].Name, "本庁舎屋上");
}

TEST_F(PluvetInfoTest, CancelAfterEditingTwoGroupsPutsBothBack) {
  RealisticNetwork();
  const SystemSetting before = Setting;
  frmPluvetInfo w(*windows);
  w.TextPluvetName[0]->setText("A");
  Tick(w, 6);
  SetPosition(w, 6, {"35", "0", "0", "139", "0", "0"});
  w.ComboGroupName->setCurrentIndex(1);
  w.ComboGroupName_Click();
  // The group switch already writes group 1's edits into the settings record.
  EXPECT_EQ(Setting.Groups[1].Pluvets[1].Name, "A");  // stored by the switch
  w.TextPluvetName[1]->setText("B");
  Tick(w, 3, false);
  // Meanwhile the collector sets a station's clock.
  Setting.Groups[2].Pluvets[1].LastWriteTimeDate = 46368.25;
  w.cmdCancel_Click();  // answered OK
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{"設定を保存せずに終了しますか？"});
  EXPECT_TRUE(w.Unloaded());
  SystemSetting expected = before;
  expected.Groups[2].Pluvets[1].LastWriteTimeDate = 46368.25;
  // Cancel puts back both groups' edits, the ones stored by the switch included; apart from the
  // collector's clock, the settings equal the earlier copy.
  EXPECT_EQ(Setting, expected);
}

TEST_F(PluvetInfoTest, WithoutAGroupInUseTheRowsStayLockedAndOkStoresNothing) {
  frmPluvetInfo w(*windows);
  // GroupNo 0 means no group is in use: the rows stay disabled, and OK closes the window without
  // saving.
  EXPECT_EQ(w.GroupNo(), 0);
  EXPECT_FALSE(w.CheckPluvetID[0]->isEnabled());
  w.cmdOK_Click();
  EXPECT_TRUE(w.Unloaded());
  EXPECT_TRUE(SavedSettings().empty());
}

// The wizard's station-list page opens the editor for the chosen group; the
// editor keeps that group although the page's choice changes.
TEST_F(PluvetInfoTest, TheWizardsEditorKeepsItsGroupAndLocksThePage) {
  RealisticNetwork();
  Setting.RunFirst = -1;
  WizardMode = true;
  windows->ShowPage(WizardPage::PluvetList);
  auto* page = windows->Current<frmWizPluvetInfo1>();
  ASSERT_NE(page, nullptr);
  // Row 1 of the page's list is group 2.
  page->ListViewGroupInfo->setCurrentItem(page->ListViewGroupInfo->topLevelItem(1));
  page->cmdSetting_Click();
  auto* editor = qobject_cast<frmPluvetInfo*>(page->Editor());
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->windowTitle().toStdString(), "プルベット接続ウィザード - プルベット情報設定");
  EXPECT_EQ(editor->TextGroupName->text().toStdString(), "北部観測網");
  // While the editor is open, the page's Next and Prev are disabled.
  EXPECT_FALSE(page->cmdNext->isEnabled());
  EXPECT_FALSE(page->cmdPrev->isEnabled());
  // The page's choice moves; 設定 only brings the open editor forward.
  page->ListViewGroupInfo->setCurrentItem(page->ListViewGroupInfo->topLevelItem(0));
  // With an editor open, 設定 returns that same editor even though another row is selected.
  page->cmdSetting_Click();
  EXPECT_EQ(page->Editor(), editor);
  Tick(*editor, 4);
  SetPosition(*editor, 4, {"36", "10", "00", "140", "05", "00"});
  editor->cmdOK_Click();
  // The station goes to group 2, the editor's group, not group 1, which the page now selects.
  EXPECT_EQ(Setting.Groups[2].Pluvets[4].Name, "プルベット4");
  EXPECT_TRUE(Setting.Groups[1].Pluvets[4].Name.empty());
  // OK closes the editor, releases the page's buttons and refreshes group 2's row, whose fifth
  // column now reads 4.
  EXPECT_EQ(page->Editor(), nullptr);
  EXPECT_TRUE(page->cmdNext->isEnabled());
  EXPECT_EQ(page->ListViewGroupInfo->topLevelItem(1)->text(4).trimmed(), "4");
}

}  // namespace
}  // namespace orvane
