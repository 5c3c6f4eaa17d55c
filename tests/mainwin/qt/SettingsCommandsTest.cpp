// The main window's settings commands: the editors of the settings menu and
// its context-menu copy, the two wizards locking the commands while they
// run, and the communication test as the connection wizard's page.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <QToolBar>

#include "BlockedWindows.h"
#include "CollectorWindowsFixture.h"
#include "mainwin/ViewState.h"
#include "mainwin/qt/frmTop.h"
#include "server/TrayClicks.h"
#include "server/qt/frmComTest.h"
#include "server/qt/frmServer.h"
#include "setup/qt/SettingsDialog.h"
#include "setup/qt/SetupWindows.h"

namespace orvane {
namespace {

class SettingsCommandsTest : public test::CollectorWindowsTest {
 protected:
  void SetUp() override {
    CollectorWindowsTest::SetUp();
    Setting.RunFirst = 0;
    OpenWindows();
    SetupHost host;
    host.collector = collector.get();
    host.endProgram = [this] { ++programEnds; };
    setup = std::make_unique<SetupWindows>(host);
  }
  // The commands a wizard keeps away, as one can see them.
  bool WizardCommandsUsable() {
    return MenuOf("観測データ(&D)")->isEnabled() && MenuOf("設定(&S)")->isEnabled() && top->Toolbar()->isEnabled() &&
           top->CommItem(3)->isEnabled();
  }
  // Shows `page` in place of the settings page shown, as its buttons do.
  frmComTest* ShowTestPage() {
    auto* before = dynamic_cast<SettingsDialog*>(setup->CurrentPage());
    auto* page = dynamic_cast<frmComTest*>(setup->ShowPage(WizardPage::ComTest));
    if (before) before->Unload();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return page;
  }
  int programEnds = 0;
};

TEST_F(SettingsCommandsTest, EachSettingsItemOpensItsEditorInsideTheDialogFlag) {
  EXPECT_FALSE(top->SettingItem(SettingsEditor::Group)->isEnabled());  // nothing to open yet
  EXPECT_FALSE(top->WizardItem(0)->isEnabled());
  top->AttachSetup(*setup);

  const std::pair<SettingsEditor, const char*> editors[] = {
      {SettingsEditor::Group, "frmGroupInfo"},       {SettingsEditor::Pluvet, "frmPluvetInfo"},
      {SettingsEditor::Route, "frmChannelSetup"},    {SettingsEditor::Interval, "frmInterval"},
      {SettingsEditor::Revise, "frmRevise"},         {SettingsEditor::GraphUnit, "frmGraphUnit"},
      {SettingsEditor::LoadSensor, "frmLoadSensor"}, {SettingsEditor::LogCollect, "frmLogCollect"},
  };
  for (const auto& [editor, name] : editors) {
    for (QAction* item : {top->SettingItem(editor), top->PopupSettingItem(editor)}) {
      ASSERT_TRUE(item->isEnabled()) << name;
      std::string opened;
      bool flagWhileOpen = false;
      QTimer::singleShot(0, [&] {
        QWidget* dlg = QApplication::activeModalWidget();
        if (!dlg) return;
        opened = dlg->objectName().toStdString();
        flagWhileOpen = server->frmFlg;
        dlg->close();  // the close box: Cancel
      });
      item->trigger();
      EXPECT_EQ(opened, name) << item->text().toStdString();
      EXPECT_TRUE(flagWhileOpen) << name;
      EXPECT_FALSE(server->frmFlg) << name;
      // An editor that can hold edits asks before its close box drops them (OK).
      for (const auto& box : boxes.boxes) EXPECT_EQ(box.text, "設定を保存せずに終了しますか？") << name;
      boxes.boxes.clear();
    }
  }
  EXPECT_TRUE(WizardCommandsUsable());
}

TEST_F(SettingsCommandsTest, AWizardKeepsTheCommandsAwayUntilItEnds) {
  top->AttachSetup(*setup);
  const std::pair<int, const char*> wizards[] = {{0, "frmWizOpen"}, {1, "frmInterval"}};
  for (const auto& [item, firstPage] : wizards) {
    top->WizardItem(item)->trigger();
    ASSERT_NE(setup->CurrentPage(), nullptr) << item;
    EXPECT_EQ(setup->CurrentPage()->objectName().toStdString(), firstPage);
    EXPECT_TRUE(WizardMode);
    EXPECT_FALSE(WizardCommandsUsable()) << item;
    EXPECT_EQ(top->PrepareContextMenu(), nullptr);
    EXPECT_TRUE(top->FileItem(6)->isEnabled());  // 終了 stays

    boxes.answers.assign(boxes.boxes.size() + 1, platform::MsgResult::Ok);  // "...を終了しますか？" OK
    setup->CurrentPage()->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(setup->CurrentPage(), nullptr) << item;
    EXPECT_FALSE(WizardMode);
    EXPECT_TRUE(WizardCommandsUsable()) << item;
  }
  EXPECT_EQ(programEnds, 0);
}

TEST_F(SettingsCommandsTest, TheConnectionWizardsTestPageIsTheTestWindow) {
  top->AttachSetup(*setup);
  top->WizardItem(0)->trigger();
  frmComTest* page = ShowTestPage();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->windowTitle().toStdString(), "プルベット接続ウィザード - 導通試験");
  EXPECT_TRUE(page->cmdPrev->isVisibleTo(page));

  page->cmdPrev->click();  // 戻る: the standard-route list
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ASSERT_NE(setup->CurrentPage(), nullptr);
  EXPECT_EQ(setup->CurrentPage()->objectName().toStdString(), "frmWizChannelSetup1");

  page = ShowTestPage();
  ASSERT_NE(page, nullptr);
  page->cmdFinish->click();  // 次へ: the wizard's last page
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ASSERT_NE(setup->CurrentPage(), nullptr);
  EXPECT_EQ(setup->CurrentPage()->objectName().toStdString(), "frmWizClose");
  EXPECT_TRUE(WizardMode);
  EXPECT_FALSE(WizardCommandsUsable());

  page = ShowTestPage();
  ASSERT_NE(page, nullptr);
  boxes.answers.assign(boxes.boxes.size() + 1, platform::MsgResult::Ok);
  page->cmdCancel->click();  // confirmed: the wizard ends, the commands come back
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(WizardMode);
  EXPECT_TRUE(WizardCommandsUsable());
  EXPECT_EQ(programEnds, 0);
}

TEST_F(SettingsCommandsTest, OverASettingsDialogTheIconsMenuOpensWithTheLogWindowAndTheExit) {
  top->AttachSetup(*setup);
  top->show();
  // Where the desktop embeds the notification icon, the icon is a window
  // of the program outside the main window.
  QWidget icon;
  icon.show();
  server->ShowLogWindow();
  test::BlockedWindows watch;
  watch.Watch(*top);
  watch.Watch(icon);
  watch.Watch(*server->LogWindow());

  bool topBlocked = false, iconBlocked = true, logBlocked = true, menuOpen = false;
  std::vector<bool> items;
  QTimer::singleShot(0, [&] {
    QWidget* dlg = QApplication::activeModalWidget();
    if (!dlg) return;
    topBlocked = watch.Blocked(*top);
    iconBlocked = watch.Blocked(icon);
    logBlocked = watch.Blocked(*server->LogWindow());
    server->TrayMouse(kTrayRightButtonDown);
    menuOpen = server->PopupMenu()->isVisible();
    for (QAction* a : server->PopupMenu()->actions())
      if (!a->isSeparator()) items.push_back(a->isEnabled());
    server->PopupMenu()->hide();
    dlg->close();
  });
  top->SettingItem(SettingsEditor::Group)->trigger();
  EXPECT_EQ(boxes.boxes.size(), 1u);  // "設定を保存せずに終了しますか？" OK
  EXPECT_TRUE(topBlocked);
  EXPECT_FALSE(iconBlocked);
  EXPECT_FALSE(logBlocked);
  EXPECT_TRUE(menuOpen);
  // グラフ再表示 cannot bring up the blocked main window; 通信ログ表示 and 終了 can be chosen.
  EXPECT_EQ(items, (std::vector<bool>{false, true, true}));

  server->TrayMouse(kTrayRightButtonDown);  // the dialog has closed
  EXPECT_TRUE(server->PopupMenu()->actions()[0]->isEnabled());
  server->PopupMenu()->hide();
}

}  // namespace
}  // namespace orvane
