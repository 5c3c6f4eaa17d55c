// The environment windows opened alone: interval and cycle, correction
// values with their spin entries, display units, mounted sensors, retries
// and log; stored values out of range; what each tells the others.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <filesystem>

#include "SetupFixture.h"
#include "setup/qt/UpDownBox.h"
#include "setup/qt/frmGraphUnit.h"
#include "setup/qt/frmInterval.h"
#include "setup/qt/frmLoadSensor.h"
#include "setup/qt/frmLogCollect.h"
#include "setup/qt/frmRevise.h"

namespace orvane {
namespace {

using platform::MsgResult;

class EnvironmentWindowsTest : public test::SetupTest {
 protected:
  void SetUp() override {
    SetupTest::SetUp();
    RealisticNetwork();
  }
  // Reads the line edit inside the spin box, so checks compare the exact text the operator sees,
  // formatting included, not a parsed number.
  static std::string Text(const UpDownBox* box) { return box->Text()->text().toStdString(); }
  // Acts like an operator's pick: the index moves first and the matching click handler runs after,
  // so the handler sees the new index and can move the list back when it refuses the switch.
  static void Choose(QComboBox* list, int index, frmRevise& w, bool group) {
    list->setCurrentIndex(index);
    group ? w.ComboGroupName_Click() : w.ComboPluvetName_Click();
  }
};

// Box indexes in the editor's order.
constexpr int kRainFactor = 0, kTempFactor = 2, kTempOffset = 3, kSunFactor = 8, kSunOffset = 9;

TEST_F(EnvironmentWindowsTest, IntervalAndCycleShowStoredValuesAndOkTellsTheLinks) {
  Setting.Interval = "2";
  Setting.ReadCycle = "15分";  // not in the list
  frmInterval w(*windows);
  EXPECT_EQ(w.windowTitle().toStdString(), "観測間隔/収集周期設定");
  // The option index is the stored interval itself: "2" checks option 2.
  EXPECT_TRUE(w.OptionInterval[2]->isChecked());
  // A stored cycle that matches no list entry is shown as manual collection, and OK then stores
  // that shown choice instead of the old text.
  EXPECT_EQ(w.ComboCycle->currentText().toStdString(), "手動収集");
  // Seeded with a nonzero cycle so the check below shows OK rewrote the link's cycle: manual
  // collection reaches the link as 0.
  collector->Core(0).ReadCycle = 600;
  w.cmdOK_Click();
  EXPECT_EQ(Setting.Interval.Text(), "2");
  EXPECT_EQ(Setting.ReadCycle.Text(), "手動収集");
  EXPECT_EQ(collector->Core(0).ReadCycle, 0);
  // OK asks the main window exactly once to show the new interval and cycle.
  EXPECT_EQ(calls.showIntervalAndCycle, 1);
  EXPECT_NE(SavedSettings().find("ReadCycle=手動収集"), std::string::npos);
}

// What could not be saved is not applied: the settings record, the links
// and the status bar keep the interval and cycle they had, and the window
// stays open for another try.
TEST_F(EnvironmentWindowsTest, IntervalAndCycleThatCannotBeSavedAreNotApplied) {
  Setting.Interval = "0";
  Setting.ReadCycle = "10分";
  collector->Core(0).ReadCycle = 600;
  // A directory where the settings file belongs makes the save fail, so OK has nothing it may
  // apply.
  std::filesystem::create_directory(dir.file("orvane.ini"));  // the file cannot be replaced
  frmInterval w(*windows);
  w.OptionInterval[2]->setChecked(true);
  w.ComboCycle->setCurrentText(QString::fromUtf8("手動収集"));
  w.cmdOK_Click();
  // The failure is reported in a single box under the run-error title.
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes[0].title, "実行エラー");
  EXPECT_EQ(Setting.Interval.Text(), "0");
  EXPECT_EQ(Setting.ReadCycle.Text(), "10分");
  EXPECT_EQ(collector->Core(0).ReadCycle, 600);
  EXPECT_EQ(calls.showIntervalAndCycle, 0);
  EXPECT_FALSE(w.Unloaded());
}

TEST_F(EnvironmentWindowsTest, AnIntervalOutOfRangeSelectsNothingAndStaysUntilChosen) {
  Setting.Interval = "7";
  {
    frmInterval w(*windows);
    // 7 matches no option, so none is checked; there is no fallback to a default option.
    for (QRadioButton* o : w.OptionInterval) EXPECT_FALSE(o->isChecked());
    // With no option checked, OK has no interval to take and the stored 7 survives.
    w.cmdOK_Click();
  }
  EXPECT_EQ(Setting.Interval.Text(), "7");
  // A fresh window: a choice made and then cancelled stores nothing either.
  frmInterval w(*windows);
  w.OptionInterval[1]->setChecked(true);
  w.cmdCancel_Click();  // alone: closes, nothing stored
  EXPECT_TRUE(w.Unloaded());
  EXPECT_EQ(Setting.Interval.Text(), "7");
}

TEST_F(EnvironmentWindowsTest, CorrectionBoxesShowDefaultsAndFormattedValues) {
  ReviseData& r = Setting.Groups[1].Pluvets[1].Revise;
  r.Rain_X = 0;     // counts as not set
  r.Temp_X = 1.5f;  // shown with its three decimals
  r.Temp = 0;       // an offset of 0 is a value
  frmRevise w(*windows);
  // Each box keeps its own decimals: rain and temperature factors three, temperature offset two,
  // sunshine factor four, sunshine offset three; a stored factor of 0 is shown as the default
  // 1.000.
  EXPECT_EQ(Text(w.Box[kRainFactor]), "1.000");
  EXPECT_EQ(Text(w.Box[kTempFactor]), "1.500");
  EXPECT_EQ(Text(w.Box[kTempOffset]), "0.00");
  EXPECT_EQ(Text(w.Box[kSunFactor]), "1.0000");
  EXPECT_EQ(Text(w.Box[kSunOffset]), "0.000");
  // The tooltip carries the same range text that OK reports when the check fails, as the next test
  // shows.
  EXPECT_EQ(w.Box[kTempFactor]->Text()->toolTip().toStdString(), "気温補正倍率の設定可能範囲は 0.001～1.999 です。");
}

TEST_F(EnvironmentWindowsTest, AStoredValueOutOfRangeMustBeCorrectedBeforeOk) {
  Setting.Groups[1].Pluvets[1].Revise.Temp_X = 2.5f;
  frmRevise w(*windows);
  // An out-of-range stored value is shown raw, without the three-decimal format, so the operator
  // sees what must change.
  EXPECT_EQ(Text(w.Box[kTempFactor]), "2.5");
  // The first OK reports the range, puts the default 1.000 into the box, stores nothing and keeps
  // the window open.
  w.cmdOK_Click();
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{"気温補正倍率の設定可能範囲は 0.001～1.999 です。"});
  EXPECT_EQ(Text(w.Box[kTempFactor]), "1.000");
  EXPECT_FALSE(w.Unloaded());
  // The second OK finds the box in range, closes the window and stores 1.0.
  w.cmdOK_Click();
  EXPECT_TRUE(w.Unloaded());
  EXPECT_FLOAT_EQ(Setting.Groups[1].Pluvets[1].Revise.Temp_X, 1.0f);
}

TEST_F(EnvironmentWindowsTest, ARefusedStationSwitchReturnsToTheStationShown) {
  frmRevise w(*windows);
  // 25 lies above the offset range of -20.00 to 20.00.
  w.Box[kTempOffset]->Text()->setText("25");
  // The switch checks the shown station first; once refused, the box goes back to 0.00, which is
  // what it showed for the stored 9999, the list returns to index 0, and the stored value stays
  // untouched.
  Choose(w.ComboPluvetName, 1, w, false);
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{"気温加算値の設定可能範囲は -20.00～20.00 です。"});
  EXPECT_EQ(Text(w.Box[kTempOffset]), "0.00");
  EXPECT_EQ(w.ComboPluvetName->currentIndex(), 0);
  EXPECT_FLOAT_EQ(Setting.Groups[1].Pluvets[1].Revise.Temp, 9999.0f);
  // The same through the group list: both lists come back.
  w.Box[kTempOffset]->Text()->setText("-30");
  // The same check runs before a group switch; the refusal puts back both lists and the group
  // shown.
  Choose(w.ComboGroupName, 1, w, true);
  // BoxTexts holds every message so far, so two entries means this switch added exactly one.
  EXPECT_EQ(BoxTexts(), std::vector<std::string>(2, "気温加算値の設定可能範囲は -20.00～20.00 です。"));
  EXPECT_EQ(w.ComboGroupName->currentIndex(), 0);
  EXPECT_EQ(w.ComboPluvetName->currentIndex(), 0);
  EXPECT_EQ(w.ShownGroup(), 1);
  // Now the switch stores the default into the station left.
  Choose(w.ComboPluvetName, 1, w, false);
  // With the box back in range, the switch stores the default 0.0 into station 1 of group 1 before
  // it shows station 2.
  EXPECT_FLOAT_EQ(Setting.Groups[1].Pluvets[1].Revise.Temp, 0.0f);
  // Station numbers are list index plus one: index 1 shows station 2.
  EXPECT_EQ(w.ShownStation(), 2);
}

TEST_F(EnvironmentWindowsTest, SwitchedStationsAreSavedByOkAndPutBackByCancel) {
  {
    frmRevise w(*windows);
    w.Box[kTempOffset]->Text()->setText("1.25");
    // The switch already writes 1.25 into the settings record for station 1.
    Choose(w.ComboPluvetName, 1, w, false);
    w.Box[kTempOffset]->Text()->setText("-0.5");
    // Cancel undoes that write too, so the station's stored 9999 comes back and nothing is saved.
    w.cmdCancel_Click();
  }
  EXPECT_FLOAT_EQ(Setting.Groups[1].Pluvets[1].Revise.Temp, 9999.0f);
  EXPECT_TRUE(SavedSettings().empty());
  {
    frmRevise w(*windows);
    w.Box[kTempOffset]->Text()->setText("1.25");
    Choose(w.ComboPluvetName, 1, w, false);
    w.Box[kTempOffset]->Text()->setText("-0.5");
    // OK stores the station shown, station 2, and saves both it and the station the switch stored.
    w.cmdOK_Click();
  }
  EXPECT_FLOAT_EQ(Setting.Groups[1].Pluvets[1].Revise.Temp, 1.25f);
  EXPECT_FLOAT_EQ(Setting.Groups[1].Pluvets[2].Revise.Temp, -0.5f);
  const std::string saved = SavedSettings();
  EXPECT_NE(saved.find("Temp=1.25"), std::string::npos);
  EXPECT_NE(saved.find("Temp=-0.5"), std::string::npos);
}

TEST_F(EnvironmentWindowsTest, AGroupWithoutStationsKeepsTheEditsOfTheStationLeft) {
  AddGroup(3, "準備中", 9, 3);  // no station in use
  frmRevise w(*windows);
  w.Box[kRainFactor]->Text()->setText("1.1");
  // Index 2 is the added group, third in the list after groups 1 and 2.
  Choose(w.ComboGroupName, 2, w, true);
  // A group without stations leaves the station list empty and disables the boxes.
  EXPECT_EQ(w.ComboPluvetName->count(), 0);
  EXPECT_FALSE(w.Box[kRainFactor]->isEnabled());
  // Before the editor emptied, the switch stored the edited rain factor into the station it left.
  EXPECT_FLOAT_EQ(Setting.Groups[1].Pluvets[1].Revise.Rain_X, 1.1f);
  w.cmdOK_Click();  // no station chosen: what the switch stored is saved
  EXPECT_TRUE(w.Unloaded());
  EXPECT_NE(SavedSettings().find("Rain_X=1.1"), std::string::npos);
}

TEST_F(EnvironmentWindowsTest, SpinArrowsStepWithinTheBoxAndLeaveBadTextAlone) {
  frmRevise w(*windows);
  UpDownBox* rain = w.Box[kRainFactor];
  // At the top of the range, 1.999, an up click leaves the text unchanged.
  rain->Text()->setText("1.999");
  rain->UpClick();
  EXPECT_EQ(Text(rain), "1.999");
  // From 1, one up click adds a step of 0.001 and formats the result to three decimals.
  rain->Text()->setText("1");
  rain->UpClick();
  EXPECT_EQ(Text(rain), "1.001");
  UpDownBox* sun = w.Box[kSunOffset];
  // Down from -0.999 reaches the bottom of -1.000; a second down click stays there.
  sun->Text()->setText("-0.999");
  sun->DownClick();
  EXPECT_EQ(Text(sun), "-1.000");
  sun->DownClick();
  EXPECT_EQ(Text(sun), "-1.000");
  // Text that does not parse is left exactly as typed, and no message box appears.
  sun->Text()->setText("1.2.3");
  sun->UpClick();
  EXPECT_EQ(Text(sun), "1.2.3");
  EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(EnvironmentWindowsTest, UnitsShowStoredChoicesAndStoreTheDirectionTriple) {
  // The wind-direction option is not the stored number: a stored 1 checks option 2.
  GraphUnit[6] = 1;
  GraphUnit[3] = 7;  // out of range: the last option
  {
    frmGraphUnit w(*windows);
    EXPECT_TRUE(w.OptionWindDirection[2]->isChecked());  // 16方位(東西南北)
    EXPECT_TRUE(w.OptionWindSpeed[3]->isChecked());
    // Cancel writes nothing back, so the out-of-range 7 survives and no file is written.
    w.cmdCancel_Click();
  }
  EXPECT_EQ(GraphUnit[3], 7);
  EXPECT_TRUE(SavedSettings().empty());
  frmGraphUnit w(*windows);
  w.OptionWindDirection[1]->setChecked(true);  // 度(°)
  w.OptionTemperature[1]->setChecked(true);
  // OK writes every unit from the checked options: the last speed option gives 3 at index 3, and 度
  // gives 2 at indexes 6 and 7 and 0 at index 10.
  w.cmdOK_Click();
  EXPECT_EQ(GraphUnit[0], 1);
  EXPECT_EQ(GraphUnit[3], 3);
  EXPECT_EQ(GraphUnit[6], 2);
  EXPECT_EQ(GraphUnit[7], 2);
  EXPECT_EQ(GraphUnit[10], 0);
  // OK asks once for the view to be rebuilt with the new units.
  EXPECT_EQ(calls.refreshView, 1);
  EXPECT_NE(SavedSettings().find("WindDirection=2"), std::string::npos);
}

TEST_F(EnvironmentWindowsTest, SensorTicksFollowTheStationSwitchesAndCancelPutsThemBack) {
  // A stored 0 shows as unticked; a tick is stored as -1.
  Setting.Groups[1].Pluvets[1].WindSensor = 0;
  frmLoadSensor w(*windows);
  EXPECT_FALSE(w.chkWind->isChecked());
  w.chkWind->setChecked(true);
  w.cboPluvet->setCurrentIndex(1);
  // Switching station stores the ticks of the station left, so station 1 gets -1 for the wind
  // sensor.
  w.cboPluvet_Click();
  EXPECT_EQ(Setting.Groups[1].Pluvets[1].WindSensor, -1);
  // The station shown chosen again: its stored flags come back.
  w.chkGroundTemp->setChecked(true);
  // Running the handler again with the same station reloads its stored flags, which throws away
  // the unsaved tick.
  w.cboPluvet_Click();
  EXPECT_FALSE(w.chkGroundTemp->isChecked());
  // Another group: the station left keeps its ticks.
  w.chkGroundTemp->setChecked(true);
  w.cboGroup->setCurrentIndex(1);
  // A group switch also stores the ticks of the station left, here station 2 of group 1.
  w.cboGroup_Click();
  EXPECT_EQ(Setting.Groups[1].Pluvets[2].GroundTempSensor, -1);
  Setting.Groups[1].Pluvets[1].LastWriteTimeDate = 46368.5;  // the collector, meanwhile
  // Cancel puts back only the sensor flags the window stored; the clock set by the collector
  // during that time is kept.
  w.cmdCancel_Click();
  EXPECT_EQ(Setting.Groups[1].Pluvets[1].WindSensor, 0);
  EXPECT_EQ(Setting.Groups[1].Pluvets[2].GroundTempSensor, 0);
  EXPECT_DOUBLE_EQ(Setting.Groups[1].Pluvets[1].LastWriteTimeDate, 46368.5);
  EXPECT_TRUE(SavedSettings().empty());
}

TEST_F(EnvironmentWindowsTest, SensorOkStoresTheStationShownRebuildsTheViewAndSaves) {
  frmLoadSensor w(*windows);
  w.chkGroundTemp->setChecked(true);
  w.cmdOK_Click();
  // A tick is -1 in memory and written as 1 in the settings file.
  EXPECT_EQ(Setting.Groups[1].Pluvets[1].GroundTempSensor, -1);
  EXPECT_EQ(calls.refreshView, 1);
  EXPECT_NE(SavedSettings().find("GroundTempSensor=1"), std::string::npos);
}

TEST_F(EnvironmentWindowsTest, RetryAndLogShowTheStoredValues) {
  Setting.Retry = "10";
  Setting.LogCollection = 0;
  {
    frmLogCollect w(*windows);
    EXPECT_EQ(w.cboRetry->currentText(), "10");
    // Option 1 stands for a stored 0 and option 0 for -1.
    EXPECT_TRUE(w.OptionLogCollection[1]->isChecked());
    w.OptionLogCollection[0]->setChecked(true);
    w.cmdOK_Click();
  }
  EXPECT_EQ(Setting.LogCollection, -1);
  EXPECT_EQ(Setting.Retry.Text(), "10");
  EXPECT_NE(SavedSettings().find("LogCollection=1"), std::string::npos);
  Setting.Retry = "x";
  frmLogCollect w(*windows);
  // A retry count that matches no list entry selects nothing, and OK then leaves the stored text
  // as it was.
  EXPECT_EQ(w.cboRetry->currentIndex(), -1);
  w.cmdOK_Click();
  EXPECT_EQ(Setting.Retry.Text(), "x");
}

}  // namespace
}  // namespace orvane
