// The standard-route editor: which cells are editable, the check of a cell
// while it is typed, the route checks of OK and of a group switch, storing,
// クリア and Cancel.
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "SetupFixture.h"
#include "setup/qt/frmChannelSetup.h"

namespace orvane {
namespace {

class ChannelSetupTest : public test::SetupTest {
 protected:
  // Sets the text once per character, so the cell's check sees each intermediate text as it would
  // while typing.
  static void Type(QLineEdit* cell, const std::string& keys) {
    for (char c : keys) cell->setText(cell->text() + QChar(c));
  }
  // Empties every hop after the given ones, so text left by an earlier row cannot remain.
  static void SetRow(frmChannelSetup& w, int s, std::vector<const char*> hops) {
    for (int h = 1; h <= kPluvetCount; ++h)
      w.Cell[s - 1][h - 1]->setText(h <= static_cast<int>(hops.size()) ? hops[h - 1] : "");
  }
};

TEST_F(ChannelSetupTest, OnlyTheFirstColumnsOfStationsInUseAreEditable) {
  AddGroup(1, "本庁舎", 7, 1);
  for (int s : {1, 3, 4}) AddStation(1, s, "観測所" + std::to_string(s));
  Setting.Groups[1].Pluvets[2].Name = "休止中";
  Setting.Groups[1].Pluvets[2].Route[1][1] = 2;
  // Three stations are in use, so hops 1–3 of their rows are editable. Station 2 is named but out
  // of use, so its row is shown but locked, and loading sets its Used_route.
  frmChannelSetup w(*windows);
  EXPECT_TRUE(w.Cell[0][2]->isEnabled());
  EXPECT_FALSE(w.Cell[0][3]->isEnabled());
  EXPECT_FALSE(w.Cell[1][0]->isEnabled());
  EXPECT_EQ(w.Cell[1][0]->text(), "2");  // shown, locked
  EXPECT_EQ(w.Cell[3][0]->text(), "4");
  EXPECT_EQ(Setting.Groups[1].Pluvets[2].Used_route, 1);
}

TEST_F(ChannelSetupTest, ALoneOneWaitsForStationsTenToSixteenButOkRefusesIt) {
  AddGroup(1, "本庁舎", 7, 1);
  for (int s : {2, 5, 12}) AddStation(1, s, "観測所" + std::to_string(s));
  frmChannelSetup w(*windows);
  QLineEdit* cell = w.Cell[1][1];
  Type(cell, "1");
  EXPECT_EQ(cell->text(), "1");
  Type(cell, "3");  // 13 is not in use
  // "13" names no station in use, so the cell is emptied and the message is shown.
  EXPECT_TRUE(cell->text().isEmpty());
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{"登録されているプルベットIDを入力してください。"});
  // Station 2 routed through a lone "1": station 1 is not in use.
  SetRow(w, 2, {"1", "2"});
  w.cmdOK_Click();
  EXPECT_EQ(boxes.boxes.back().text, "登録されているプルベットIDを入力してください。");
  // OK empties the cell the check names, keeps the form open and stores nothing.
  EXPECT_TRUE(w.Cell[1][0]->text().isEmpty());
  EXPECT_FALSE(w.Unloaded());
  EXPECT_EQ(Setting.Groups[1].Pluvets[2].Route[1][1], 2);
}

TEST_F(ChannelSetupTest, RoutesMustEndAtTheirStationAndFormOneTree) {
  AddGroup(1, "本庁舎", 7, 1);
  for (int s : {2, 5, 7}) AddStation(1, s, "観測所" + std::to_string(s));
  struct Case {
    std::vector<std::vector<const char*>> rows;  // stations 2, 5, 7
    const char* message;                         // nullptr: accepted
  };
  const Case cases[] = {
      {{{"2"}, {"2", "5"}, {"2", "5", "7"}}, nullptr},
      {{{"5", "2"}, {"2", "5"}, {"7"}}, "ルートが重複しています。正しく入力してください。"},
      {{{"2"}, {"5", "2", "5"}, {"7"}}, "ルートが重複しています。正しく入力してください。"},
      {{{"2"}, {"2", "", "5"}, {"7"}}, "プルベットID5 の終端が異なっている、もしくは、途中が抜けています。"},
      {{{"2"}, {}, {}}, "プルベットID5 の終端が異なっている、もしくは、途中が抜けています。"},
  };
  for (const Case& c : cases) {
    // A new form per case, so each case starts from the stored routes. The message list is cleared
    // so only this case's boxes count.
    frmChannelSetup w(*windows);
    boxes.boxes.clear();
    SetRow(w, 2, c.rows[0]);
    SetRow(w, 5, c.rows[1]);
    SetRow(w, 7, c.rows[2]);
    w.cmdOK_Click();
    if (c.message) {
      EXPECT_EQ(BoxTexts(), std::vector<std::string>{c.message}) << c.rows[1].size();
      EXPECT_FALSE(w.Unloaded());
    } else {
      EXPECT_TRUE(boxes.boxes.empty());
      EXPECT_TRUE(w.Unloaded());
      // Accepted: hop 2 of station 7's stored route is station 5.
      EXPECT_EQ(Setting.Groups[1].Pluvets[7].Route[1][2], 5);
    }
  }
}

TEST_F(ChannelSetupTest, ClearThenOkMakesEveryStationDirectAndStoresZerosBeyond) {
  RealisticNetwork();
  // A stored hop beyond the number of stations in use (a locked cell).
  Setting.Groups[1].Pluvets[1].Route[1][5] = 9;
  frmChannelSetup w(*windows);
  // The clear resets the grid only. Nothing is stored until OK.
  w.CmdCrea_Click();
  EXPECT_EQ(w.Cell[2][0]->text(), "3");
  w.cmdOK_Click();
  ASSERT_TRUE(w.Unloaded());
  for (int s = 1; s <= 3; ++s) {
    EXPECT_EQ(Setting.Groups[1].Pluvets[s].Route[1][1], s);
    EXPECT_EQ(Setting.Groups[1].Pluvets[s].Used_route, 1);
  }
  // Storing writes 0 over the hop beyond the stations in use, even though its cell was locked.
  EXPECT_EQ(Setting.Groups[1].Pluvets[1].Route[1][5], 0);
  // The saved file holds station 1's route as two-digit fields, ending in a zero hop.
  EXPECT_NE(SavedSettings().find("Route1=00,01,00"), std::string::npos);
}

TEST_F(ChannelSetupTest, ARefusedSwitchReloadsTheGroupLeftAsTheRecordHoldsIt) {
  RealisticNetwork();
  frmChannelSetup w(*windows);
  // Two rows fail; the lower station is reported.
  SetRow(w, 1, {"2"});
  SetRow(w, 2, {"3"});
  // Changing the combo first checks the group being left, as OK does.
  w.ComboGroupName->setCurrentIndex(1);
  w.ComboGroupName_Click();
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{"プルベットID1 の終端が異なっている、もしくは、途中が抜けています。"});
  // The refused switch puts the combo back, and the cells show the stored routes again instead of
  // the typed rows.
  EXPECT_EQ(w.ComboGroupName->currentIndex(), 0);
  EXPECT_EQ(w.GroupNo(), 1);
  EXPECT_EQ(w.Cell[0][0]->text(), "1");
  EXPECT_EQ(w.Cell[1][0]->text(), "2");
}

TEST_F(ChannelSetupTest, CancelAfterTwoGroupsPutsEveryRouteBack) {
  RealisticNetwork();
  const SystemSetting before = Setting;
  frmChannelSetup w(*windows);
  SetRow(w, 3, {"2", "3"});
  SetRow(w, 2, {"2"});
  w.ComboGroupName->setCurrentIndex(1);
  w.ComboGroupName_Click();
  ASSERT_TRUE(boxes.boxes.empty());
  // An accepted switch stores the edited group into Setting at once.
  EXPECT_EQ(Setting.Groups[1].Pluvets[3].Route[1][1], 2);
  w.CmdCrea_Click();
  w.ComboGroupName->setCurrentIndex(0);
  w.ComboGroupName_Click();
  w.cmdCancel_Click();  // answered OK
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{"設定を保存せずに終了しますか？"});
  EXPECT_TRUE(w.Unloaded());
  // Cancel, once confirmed, restores the whole setting as it was when the form opened, including
  // the group stored at the switch.
  EXPECT_EQ(Setting, before);
}

TEST_F(ChannelSetupTest, EnterDoesNotPressOk) {
  RealisticNetwork();
  frmChannelSetup w(*windows);
  for (QPushButton* b : {w.cmdOK, w.cmdCancel, w.CmdCrea, w.cmdHelp}) {
    EXPECT_FALSE(b->isDefault());
    // No button is default or auto-default, so Enter in a cell presses none of them.
    EXPECT_FALSE(b->autoDefault());
  }
  w.cmdHelp_Click();
  EXPECT_EQ(helpTopics, std::vector<int>{33});
}

}  // namespace
}  // namespace orvane
