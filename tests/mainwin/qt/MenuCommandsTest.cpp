// The main menu's commands that open the collector's windows: the locks
// around the communication test, the box flag around the manual
// collection and the ID writing, the wired collection, and the log window.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QToolBar>

#include "BlockedWindows.h"
#include "CollectorWindowsFixture.h"
#include "maint/qt/frmCableCollect.h"
#include "maint/qt/frmIDWrite.h"
#include "mainwin/ViewState.h"
#include "mainwin/qt/frmTop.h"
#include "server/TrayClicks.h"
#include "server/qt/frmManualCollect.h"
#include "server/qt/frmServer.h"

namespace orvane {
namespace {

class MenuCommandsTest : public test::CollectorWindowsTest {
 protected:
  void SetUp() override {
    CollectorWindowsTest::SetUp();
    OpenWindows();
    server->onShowMainWindow = [this] { ++shows; };
    collector->StartServer();
  }
  int shows = 0;
};

TEST_F(MenuCommandsTest, TheTestKeepsItsCommandsAwayUntilItCloses) {
  ASSERT_NE(top->FileItem(2), nullptr);
  EXPECT_EQ(top->FileItem(2)->text().toStdString(), "バックアップ(&B)...");
  EXPECT_EQ(top->CommItem(3)->text().toStdString(), "手動収集(&H)...");
  const bool wiredBefore = top->CommItem(7)->isEnabled();
  top->OpenComTest();
  ASSERT_NE(top->ComTestWindow(), nullptr);
  for (int i : {1, 2, 4}) EXPECT_FALSE(top->FileItem(i)->isEnabled()) << i;
  for (int i : {3, 4, 5, 7}) EXPECT_FALSE(top->CommItem(i)->isEnabled()) << i;
  EXPECT_FALSE(MenuOf("観測データ(&D)")->isEnabled());
  EXPECT_FALSE(MenuOf("設定(&S)")->isEnabled());
  EXPECT_FALSE(top->Toolbar()->isEnabled());
  EXPECT_TRUE(top->FileItem(6)->isEnabled());  // 終了
  EXPECT_TRUE(top->CommItem(1)->isEnabled());  // 通信ログ
  EXPECT_EQ(top->PrepareContextMenu(), nullptr);
  top->OpenComTest();  // one test window at a time

  top->ComTestWindow()->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(top->ComTestWindow(), nullptr);
  for (int i : {1, 2, 4}) EXPECT_TRUE(top->FileItem(i)->isEnabled()) << i;
  for (int i : {3, 4, 5}) EXPECT_TRUE(top->CommItem(i)->isEnabled()) << i;
  EXPECT_EQ(top->CommItem(7)->isEnabled(), wiredBefore);  // a command not yet usable stays so
  EXPECT_TRUE(MenuOf("観測データ(&D)")->isEnabled());
  EXPECT_TRUE(top->Toolbar()->isEnabled());
}

TEST_F(MenuCommandsTest, TwoLocksLetGoOnlyWhenBothEnd) {
  top->LockCommands(CommandLock::kWizard, true);
  top->LockCommands(CommandLock::kComTest, true);
  top->LockCommands(CommandLock::kComTest, false);
  EXPECT_FALSE(top->CommItem(3)->isEnabled());
  EXPECT_TRUE(top->FileItem(2)->isEnabled());
  top->LockCommands(CommandLock::kWizard, false);
  EXPECT_TRUE(top->CommItem(3)->isEnabled());
  EXPECT_TRUE(top->Toolbar()->isEnabled());
}

TEST_F(MenuCommandsTest, ManualCollectionRunsInsideTheDialogFlag) {
  bool flagWhileOpen = false;
  QTimer::singleShot(0, [this, &flagWhileOpen] {
    flagWhileOpen = server->frmFlg;
    server->TrayMouse(kTrayLeftDoubleClick);  // no main window over the dialog
    frmManualCollect* dlg = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == "frmManualCollect" && w->isVisible()) dlg = static_cast<frmManualCollect*>(w);
    ASSERT_NE(dlg, nullptr);
    dlg->panel->Option1[1]->click();  // グループ単位
    dlg->panel->cboGroup->setCurrentIndex(2);
    dlg->panel->cboGroup_Click();
    dlg->panel->Option2[2]->click();  // the newest ten minutes
    dlg->cmdRun_Click();
  });
  top->CommItem(3)->trigger();
  EXPECT_TRUE(flagWhileOpen);
  EXPECT_FALSE(server->frmFlg);
  EXPECT_EQ(shows, 0);
  EXPECT_TRUE(collector->ManualCollecting());
  // Automatic scrolling moved the main window to the group collected.
  EXPECT_EQ(top->GroupList()->currentText().toStdString(), "G3");
}

struct LinkEvents : CollectorListener {
  void ServerStarted() override { events.push_back("started"); }
  void ServerStopped() override { events.push_back("stopped"); }
  std::vector<std::string> events;
};

template <class Window>
Window* OpenWindow(const char* name) {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == name && w->isVisible()) return dynamic_cast<Window*>(w);
  return nullptr;
}

// 手動収集 with １台単位 and 前回の続き while every station is current: the
// dialog says that nothing is due and closes, and the schedule's next reads
// go to every group.
TEST_F(MenuCommandsTest, AManualReadWithNothingDueLeavesTheScheduleRunning) {
  Run(50 * 1000);  // 10:00:55: the cycle's first reads stored every station's 10:00 record
  const auto everyStationHas = [this](const char* hhmm) {
    for (const char* file : {"D261212_0101.csv", "D261212_0102.csv", "D261212_0301.csv", "D261212_0302.csv"})
      if (test::ReadFileBytes(dir.file(std::string("Data/") + file))
              .find("\"26/12/12\",\"" + std::string(hhmm) + "\"") == std::string::npos)
        return false;
    return true;
  };
  ASSERT_TRUE(everyStationHas("10:00"));
  bool ran = false;
  QTimer::singleShot(0, [&] {
    auto* dlg = OpenWindow<frmManualCollect>("frmManualCollect");
    ASSERT_NE(dlg, nullptr);
    dlg->panel->Option1[2]->click();  // １台単位
    dlg->panel->Option2[0]->click();  // 前回の続き
    dlg->cmdRun->click();
    ran = true;
  });
  top->CommItem(3)->trigger();  // returns once the dialog has closed
  ASSERT_TRUE(ran);
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes[0].title, "手動収集");
  EXPECT_EQ(boxes.boxes[0].text, "収集する新しいデータはまだありません。");
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  EXPECT_FALSE(collector->ManualCollecting());
  Run(10 * 60 * 1000);  // past 10:10:30 and 10:10:40
  EXPECT_TRUE(everyStationHas("10:10"));
}

// The wired collection runs with the links stopped and the dialog flag
// down; the ID writing inside the flag, stopping the links only for a write.
TEST_F(MenuCommandsTest, MaintenanceWindowsOpenModalFromTheirItems) {
  LinkEvents links;
  collector->AddListener(&links);
  ASSERT_EQ(top->CommItem(7)->text().toStdString(), "有線収集(&C)...");
  ASSERT_TRUE(top->CommItem(7)->isEnabled());
  bool flagWhileOpen = true;
  std::vector<std::string> linksWhileOpen;
  QTimer::singleShot(0, [&] {
    flagWhileOpen = server->frmFlg;
    linksWhileOpen = links.events;
    auto* dlg = OpenWindow<frmCableCollect>("frmCableCollect");
    ASSERT_NE(dlg, nullptr);
    EXPECT_TRUE(dlg->isModal());
    dlg->cmdExit_Click();
  });
  top->CommItem(7)->trigger();
  EXPECT_FALSE(flagWhileOpen);
  EXPECT_EQ(linksWhileOpen, std::vector<std::string>{"stopped"});
  EXPECT_EQ(links.events, (std::vector<std::string>{"stopped", "started"}));

  QAction* idWrite = nullptr;
  for (QAction* a : top->CommItem(9)->menu()->actions())
    if (a->text().toStdString() == "ID書き込み(&W)...") idWrite = a;
  ASSERT_NE(idWrite, nullptr);
  ASSERT_TRUE(idWrite->isEnabled());
  links.events.clear();
  flagWhileOpen = false;
  QTimer::singleShot(0, [&] {
    flagWhileOpen = server->frmFlg;
    auto* dlg = OpenWindow<frmIDWrite>("frmIDWrite");
    ASSERT_NE(dlg, nullptr);
    EXPECT_TRUE(dlg->isModal());
    dlg->cmdFinish_Click();
  });
  idWrite->trigger();
  EXPECT_TRUE(flagWhileOpen);
  EXPECT_FALSE(server->frmFlg);
  EXPECT_TRUE(links.events.empty());  // nothing written: the links ran on
  collector->RemoveListener(&links);
}

// The dialogs opened inside the dialog flag block the main window alone:
// the notification icon (a window of its own where the desktop embeds it)
// still opens its menu.
TEST_F(MenuCommandsTest, TheMenusDialogsBlockOnlyTheMainWindow) {
  QAction* idWrite = nullptr;
  for (QAction* a : top->CommItem(9)->menu()->actions())
    if (a->text().toStdString() == "ID書き込み(&W)...") idWrite = a;
  QAction* about = nullptr;
  for (QAction* a : MenuOf("ﾍﾙﾌﾟ(&H)")->menu()->actions())
    if (a->text().toStdString() == "バージョン情報(&A)") about = a;
  ASSERT_NE(idWrite, nullptr);
  ASSERT_NE(about, nullptr);
  top->show();
  QWidget icon;
  icon.show();
  test::BlockedWindows watch;
  watch.Watch(*top);
  watch.Watch(icon);
  for (QAction* item : {top->FileItem(1), top->FileItem(2), top->CommItem(3), idWrite, about}) {
    const std::string name = item->text().toStdString();
    bool opened = false, topBlocked = false, iconBlocked = true;
    QTimer::singleShot(0, [&] {
      QWidget* dlg = QApplication::activeModalWidget();
      if (!dlg) return;
      opened = true;
      topBlocked = watch.Blocked(*top);
      iconBlocked = watch.Blocked(icon);
      dlg->close();
    });
    item->trigger();
    EXPECT_TRUE(opened) << name;
    EXPECT_TRUE(topBlocked) << name;
    EXPECT_FALSE(iconBlocked) << name;
  }
}

TEST_F(MenuCommandsTest, LogItemOpensTheServersLogWindow) {
  top->CommItem(1)->trigger();
  ASSERT_NE(server->LogWindow(), nullptr);
  EXPECT_TRUE(server->LogWindow()->isVisible());
}

}  // namespace
}  // namespace orvane
