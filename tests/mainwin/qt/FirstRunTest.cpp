// The first run of the program from settings that name no group: the
// connection wizard sets up a group and a station, its ID-writing and test
// pages are the maintenance and test windows, and the finish of either
// wizard starts the collector, which collects from the simulated stations
// into the data folder while the main window lists the new group.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <filesystem>

#include "CollectorWindowsFixture.h"
#include "maint/qt/IdWritePage.h"
#include "maint/qt/frmIDWrite.h"
#include "mainwin/ViewState.h"
#include "mainwin/qt/frmTop.h"
#include "server/qt/frmComTest.h"
#include "server/qt/frmServer.h"
#include "setup/qt/SettingsDialog.h"
#include "setup/qt/SetupWindows.h"
#include "setup/qt/WizardGroupListPage.h"
#include "setup/qt/frmGraphUnit.h"
#include "setup/qt/frmGroupInfo.h"
#include "setup/qt/frmInterval.h"
#include "setup/qt/frmLoadSensor.h"
#include "setup/qt/frmLogCollect.h"
#include "setup/qt/frmPluvetInfo.h"
#include "setup/qt/frmRevise.h"
#include "setup/qt/frmWizClose.h"
#include "setup/qt/frmWizOpen.h"

namespace orvane {
namespace {

class FirstRunTest : public test::CollectorWindowsTest {
 protected:
  void SetUp() override {
    CollectorWindowsTest::SetUp();
    // What a new installation holds: the system ID, the folders, nothing set up.
    const std::string data = Setting.DataFolder, log = Setting.LogFolder;
    Setting = SystemSetting{};
    Setting.SystemID = 4660;
    Setting.ServerAllowed = -1;
    Setting.DataFolder = data;
    Setting.LogFolder = log;
    Setting.ReadCycle = "10分";
    Setting.Interval = "0";
    Setting.Retry = "3";
    Setting.RunFirst = -1;
    OpenWindows();
    SetupHost host;
    host.collector = collector.get();
    host.endProgram = [this] { server->Form_Unload(); };
    setup = std::make_unique<SetupWindows>(host);
    top->AttachSetup(*setup);
    RegisterIdWritePage(*setup, collector.get(), nullptr, {});
    // As the program does after the finish: the links, then the main window.
    setup->Host().startAfterFirstRun = [this] {
      collector->StartServer();
      top->ReloadTop();
      setup->Host().showIntervalAndCycle();
    };
  }
  template <typename T>
  T* Page() {
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QWidget* w = setup->CurrentPage();
    EXPECT_NE(w, nullptr);
    auto* p = dynamic_cast<T*>(w);
    EXPECT_NE(p, nullptr) << (w ? w->objectName().toStdString() : "none");
    return p;
  }
};

TEST_F(FirstRunTest, TheWizardSetsUpTheNetworkAndTheFinishStartsCollecting) {
  setup->StartFirstRun();
  Page<frmWizOpen>()->cmdNext_Click();

  auto* groups = Page<frmGroupInfo>();
  ASSERT_NE(groups, nullptr);
  groups->CheckGroup[0]->setChecked(true);
  groups->CheckGroup_Click(0);  // named, channel 7, COM1 ticked
  groups->TextServerName->setText(QString::fromUtf8("本社サーバ"));
  groups->cmdOK_Click();

  auto* list = Page<frmWizPluvetInfo1>();
  ASSERT_NE(list, nullptr);
  list->cmdSetting_Click();
  auto* editor = dynamic_cast<frmPluvetInfo*>(list->Editor());
  ASSERT_NE(editor, nullptr);
  editor->CheckPluvetID[0]->setChecked(true);
  editor->CheckPluvetID_Click(0);
  const char* position[] = {"35", "41", "22", "139", "41", "30"};
  for (size_t b = 0; b < 6; ++b) editor->Position[0][b]->setText(position[b]);
  editor->cmdOK_Click();
  list->cmdNext_Click();

  // The ID-writing window as a page (its station skipped), the route list, then
  // the test window as a page.
  auto* idWrite = Page<frmIDWrite>();
  ASSERT_NE(idWrite, nullptr);
  EXPECT_EQ(idWrite->windowTitle().toStdString(), "プルベット接続ウィザード - ID書き込み");
  EXPECT_FALSE(idWrite->cmdFinish->isEnabled());  // 次へ waits for every station
  idWrite->cmdSkip->click();                      // the only station: skipped
  idWrite->cmdFinish->click();                    // 次へ
  Page<frmWizChannelSetup1>()->cmdNext_Click();
  auto* test = Page<frmComTest>();
  ASSERT_NE(test, nullptr);
  EXPECT_FALSE(net.IsOpen(1));  // nothing runs before the finish
  test->cmdFinish->click();     // 次へ
  Page<frmWizClose>()->cmdFinish_Click();

  EXPECT_FALSE(WizardMode);
  EXPECT_EQ(Setting.RunFirst, 0);
  EXPECT_EQ(Setting.Groups[1].Name, "グループ1");
  EXPECT_EQ(Setting.Groups[1].Pluvets[1].Name, "プルベット1");
  EXPECT_EQ(Setting.Groups[1].Pluvets[1].Route[1][1], 1);
  EXPECT_NE(test::ReadFileBytes(dir.file("orvane.ini")).find("RunFirst=0"), std::string::npos);
  ASSERT_EQ(top->GroupList()->count(), 1);
  EXPECT_EQ(top->GroupList()->currentText().toStdString(), "グループ1");
  EXPECT_TRUE(net.IsOpen(1));

  Run(11 * 60 * 1000);  // the schedule's first collection
  EXPECT_TRUE(std::filesystem::exists(dir.file("Data/D261212_0101.csv")));
  EXPECT_FALSE(server->Unloading());
  for (const auto& b : boxes.boxes) ADD_FAILURE() << "box: " << b.text;
}

TEST_F(FirstRunTest, GoingOnIntoTheEnvironmentWizardItsFinishStartsCollecting) {
  // The network as the connection wizard's pages left it; no cycle yet.
  GroupInfo& group = Setting.Groups[1];
  group.Name = "本庁舎";
  group.Enable = group.ComEnable = -1;
  group.Channel = 7;
  group.ComPort = 1;
  PluvetInfo& station = group.Pluvets[1];
  station.Name = "本庁舎屋上";
  station.Enable = station.Collect = -1;
  station.Route[1][1] = 1;
  station.Used_route = 1;
  Setting.ReadCycle = "手動収集";
  WizardMode = true;
  setup->ShowPage(WizardPage::Close);

  Page<frmWizClose>()->cmdNext_Click();  // 次へ: the environment wizard
  auto* interval = Page<frmInterval>();
  ASSERT_NE(interval, nullptr);
  interval->ComboCycle->setCurrentIndex(1);  // "10分"
  interval->cmdOK_Click();
  Page<frmRevise>()->cmdOK_Click();
  Page<frmGraphUnit>()->cmdOK_Click();
  Page<frmLoadSensor>()->cmdOK_Click();
  EXPECT_FALSE(net.IsOpen(1));           // nothing runs before the finish
  Page<frmLogCollect>()->cmdOK_Click();  // 完了

  EXPECT_FALSE(WizardMode);
  EXPECT_EQ(Setting.RunFirst, 0);
  const std::string saved = test::ReadFileBytes(dir.file("orvane.ini"));
  EXPECT_NE(saved.find("RunFirst=0"), std::string::npos);
  EXPECT_EQ(top->StatusPanel(3)->text().toStdString(), "収集周期 [10分]");
  EXPECT_TRUE(net.IsOpen(1));
  Run(11 * 60 * 1000);  // the chosen cycle's first collection
  EXPECT_TRUE(std::filesystem::exists(dir.file("Data/D261212_0101.csv")));
  for (const auto& b : boxes.boxes) ADD_FAILURE() << "box: " << b.text;
}

}  // namespace
}  // namespace orvane
