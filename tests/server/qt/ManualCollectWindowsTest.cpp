// The manual-collection dialog and the collection window of the manual
// mode: their lists and remembered choices, the run, and pictures of both.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <filesystem>

#include "SimCollectorFixture.h"
#include "server/qt/frmCollectWindow.h"
#include "server/qt/frmManualCollect.h"
#include "server/qt/frmServer.h"

using namespace orvane;

namespace {

std::string Text(QComboBox* b) { return b->currentText().toStdString(); }

class ManualCollectWindowsTest : public test::SimCollectorTest {
 protected:
  ManualCollectWindowsTest() : SimCollectorTest(test::JstToUtc(2006, 7, 20, 13, 25, 0)) {}
  std::unique_ptr<frmManualCollect> Open() {
    return std::make_unique<frmManualCollect>(*collector, platform::NowLocalDate());
  }
};

TEST_F(ManualCollectWindowsTest, FirstOpeningShowsTheDefaults) {
  auto w = Open();
  ManualCollectPanel& p = *w->panel;
  EXPECT_TRUE(p.Option1[2]->isChecked());  // １台単位
  EXPECT_TRUE(p.Option2[0]->isChecked());  // 前回の続き
  EXPECT_EQ(Text(p.cboGroup), "G1");
  EXPECT_EQ(p.cboGroup->count(), 3);  // the groups in use
  EXPECT_EQ(Text(p.cboPluvet), "P1");
  EXPECT_EQ(Text(p.cboYear), "2006");
  EXPECT_EQ(p.cboYear->itemText(0).toStdString(), "2003");
  EXPECT_EQ(Text(p.cboMonth), "07");
  EXPECT_EQ(Text(p.cboDay), "20");
  EXPECT_EQ(Text(p.cboTime), "14:00");  // the end of the current hour
  EXPECT_FALSE(p.chkLast->isChecked());
  EXPECT_FALSE(p.chkInfinity->isChecked());
  for (QWidget* wd : std::initializer_list<QWidget*>{p.cboYear, p.cboMonth, p.cboDay, p.cboTime, p.chkLast})
    EXPECT_FALSE(wd->isEnabled());
  EXPECT_TRUE(p.cboPluvet->isEnabled());
  // Everything shown is in CollectSet already.
  EXPECT_EQ(CollectSet.Group, "G1");
  EXPECT_EQ(CollectSet.Pluvet, "P1");
  EXPECT_EQ(CollectSet.Time, "14:00");
  EXPECT_EQ(CollectSet.System, 2);
}

TEST_F(ManualCollectWindowsTest, StoredChoicesComeBackAndUnknownNamesFallBack) {
  CollectSet.System = 1;
  CollectSet.Range = 1;
  CollectSet.Group = "G3";
  CollectSet.Pluvet = "P9";  // not in G3
  CollectSet.Year = "2004";
  CollectSet.Month = "02";
  CollectSet.Day = "29";
  CollectSet.Time = "24:00";
  CollectSet.Last = -1;
  auto w = Open();
  ManualCollectPanel& p = *w->panel;
  EXPECT_TRUE(p.Option1[1]->isChecked());
  EXPECT_TRUE(p.Option2[1]->isChecked());
  EXPECT_EQ(Text(p.cboGroup), "G3");
  EXPECT_EQ(Text(p.cboPluvet), "P1");
  EXPECT_EQ(Text(p.cboDay), "29");
  EXPECT_EQ(Text(p.cboTime), "24:00");
  EXPECT_TRUE(p.chkLast->isChecked());
  EXPECT_FALSE(p.cboPluvet->isEnabled());
  EXPECT_TRUE(p.cboDay->isEnabled());
  CollectSet = CollectSetting{};
  CollectSet.Group = "renamed";
  auto again = Open();
  EXPECT_EQ(Text(again->panel->cboGroup), "G1");
}

TEST_F(ManualCollectWindowsTest, DayListFollowsMonthAndYear) {
  auto w = Open();
  ManualCollectPanel& p = *w->panel;
  auto choose = [](QComboBox* box, const char* text, auto handler) {
    box->setCurrentText(QString::fromUtf8(text));
    handler();
  };
  choose(p.cboMonth, "02", [&] { p.cboMonth_Click(); });
  choose(p.cboYear, "2004", [&] { p.cboYear_Click(); });
  EXPECT_EQ(p.cboDay->count(), 29);
  choose(p.cboDay, "29", [&] { p.cboDay_Click(); });
  choose(p.cboYear, "2005", [&] { p.cboYear_Click(); });
  EXPECT_EQ(p.cboDay->count(), 28);
  EXPECT_EQ(Text(p.cboDay), "01");  // a day the month lacks becomes the first
  EXPECT_EQ(CollectSet.Day, "01");
  choose(p.cboMonth, "03", [&] { p.cboMonth_Click(); });
  choose(p.cboDay, "31", [&] { p.cboDay_Click(); });
  choose(p.cboYear, "2004", [&] { p.cboYear_Click(); });  // not February: left alone
  EXPECT_EQ(Text(p.cboDay), "31");
  choose(p.cboMonth, "04", [&] { p.cboMonth_Click(); });
  EXPECT_EQ(Text(p.cboDay), "01");
}

TEST_F(ManualCollectWindowsTest, CancelKeepsTheChangedScopeInMemory) {
  {
    auto w = Open();
    w->panel->Option1[0]->click();
    w->cmdCancel->click();
    EXPECT_EQ(w->result(), QDialog::Rejected);
  }
  EXPECT_EQ(CollectSet.System, 0);
  auto w = Open();
  EXPECT_TRUE(w->panel->Option1[0]->isChecked());
  EXPECT_FALSE(w->panel->cboGroup->isEnabled());
}

TEST_F(ManualCollectWindowsTest, RunClosesOnlyWhenTheRequestWasMade) {
  collector->StartServer();
  auto w = Open();
  // Group 2's port is off: the collector refuses and the dialog stays.
  w->panel->Option1[1]->click();
  w->panel->cboGroup->setCurrentIndex(1);
  w->panel->cboGroup_Click();
  w->cmdRun_Click();
  EXPECT_EQ(w->result(), 0);
  EXPECT_FALSE(w->Success);
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_FALSE(collector->ManualCollecting());
  EXPECT_TRUE(std::filesystem::exists(dir.file("orvane.ini")));  // saved before the tests
  // Group 3 is asked: the dialog closes and the collection counts as manual.
  std::vector<std::pair<int, int>> followed;
  w->follow = [&](int g, int s) { followed.push_back({g, s}); };
  w->panel->cboGroup->setCurrentIndex(2);
  w->panel->cboGroup_Click();
  w->cmdRun_Click();
  EXPECT_EQ(w->result(), QDialog::Accepted);
  EXPECT_TRUE(w->Success);
  EXPECT_TRUE(collector->ManualCollecting());
  EXPECT_EQ(followed, (std::vector<std::pair<int, int>>{{2, -1}}));
}

// A block time past the end of the current hour is the window's own
// refusal: the run ends there with the dialog open, nothing is asked, and
// the collector has refused nothing.
TEST_F(ManualCollectWindowsTest, ABlockTimeTooLateKeepsTheDialogOpen) {
  collector->StartServer();
  auto w = Open();
  w->panel->Option2[1]->click();
  w->panel->cboTime->setCurrentText("15:00");  // at 13:25
  w->panel->cboTime_Click();
  w->cmdRun_Click();
  EXPECT_EQ(w->result(), 0);
  EXPECT_TRUE(w->Success);
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes[0].text, kBlockTimeTooLateText);
  EXPECT_FALSE(collector->ManualCollecting());
}

TEST_F(ManualCollectWindowsTest, CollectionWindowStaysOpenAndShowsTheLink) {
  frmServer server(*collector);
  int quits = 0;
  server.onQuit = [&] { ++quits; };
  server.startSibling = [](const std::string&, const std::vector<std::string>&) { return false; };
  collector->StartServer();
  frmCollectWindow w(*collector, server, platform::NowLocalDate());
  w.show();
  w.panel->Option2[2]->click();  // the newest ten minutes
  w.cmdRun_Click();
  EXPECT_FALSE(collector->ManualCollecting());
  EXPECT_FALSE(w.Label3->text().isEmpty());
  Run(20 * 1000);
  EXPECT_TRUE(w.isVisible());
  EXPECT_TRUE(std::filesystem::exists(dir.file("Data/D060720_0101.csv")));
  QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(&w, &esc);  // Esc ends the program
  EXPECT_EQ(quits, 1);
  EXPECT_FALSE(net.IsOpen(1));
}

// Tab goes from the scope to its group and station lists, then to the
// range, as the controls stand.
TEST_F(ManualCollectWindowsTest, TabFollowsTheControlsAsTheyStand) {
  CollectSet.Range = 1;  // the date lists take the focus too
  auto w = Open();
  w->show();
  w->activateWindow();
  QApplication::processEvents();
  ManualCollectPanel& p = *w->panel;
  p.Option1[2]->setFocus();
  std::vector<QWidget*> visited;
  for (int i = 0; i < 9; ++i) {
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QApplication::sendEvent(QApplication::focusWidget(), &tab);
    visited.push_back(QApplication::focusWidget());
  }
  // The range options are one stop (the arrows move within them).
  ASSERT_EQ(visited.size(), 9u);
  EXPECT_NE(std::find(p.Option2.begin(), p.Option2.end(), visited[2]), p.Option2.end());
  visited[2] = nullptr;
  const std::vector<QWidget*> expected = {p.cboGroup, p.cboPluvet, nullptr,   p.cboYear,    p.cboMonth,
                                          p.cboDay,   p.cboTime,   p.chkLast, p.chkInfinity};
  EXPECT_EQ(visited, expected);
}

// A name of 300 characters leaves both windows at their size, cut with
// "…" and whole in the tip; the status line does not widen the window of
// the manual mode either.
TEST_F(ManualCollectWindowsTest, LongNamesAndStatusTextsKeepTheWindowsSize) {
  auto shortDialog = Open();
  const int shortWidth = shortDialog->sizeHint().width();
  const std::string longName = "P" + std::string(299, 'L');
  Setting.Groups[1].Pluvets[1].Name = longName;
  CollectSet.Pluvet = longName;
  auto dialog = Open();
  EXPECT_EQ(dialog->sizeHint().width(), shortWidth);
  dialog->show();
  QApplication::processEvents();
  EXPECT_EQ(dialog->panel->cboPluvet->currentText().toStdString(), longName);
  EXPECT_EQ(dialog->panel->cboPluvet->toolTip().toStdString(), longName);
  EXPECT_TRUE(dialog->grab().save(QString(ORVANE_BINARY_DIR) + "/server_manual_collect_long_names.png"));

  frmServer server(*collector);
  frmCollectWindow w(*collector, server, platform::NowLocalDate());
  w.show();
  QApplication::processEvents();
  const int width = w.width();
  const std::string status =
      "[CommandSend]コマンド送信, Mode=READ_DATA リトライ残り回数=3 Packet=" + std::string(400, 'F');
  w.StatusText(status, StatusKind::kLink);
  QApplication::processEvents();
  EXPECT_EQ(w.width(), width);
  EXPECT_EQ(w.Label3->text().toStdString(), status);
  EXPECT_TRUE(w.grab().save(QString(ORVANE_BINARY_DIR) + "/server_collect_window_long_status.png"));
  EXPECT_EQ(w.Label3->toolTip().toStdString(), status);
}

TEST_F(ManualCollectWindowsTest, Pictures) {
  CollectSet.System = 2;
  CollectSet.Range = 1;
  auto dialog = Open();
  dialog->show();
  QApplication::processEvents();
  EXPECT_TRUE(dialog->grab().save(QString(ORVANE_BINARY_DIR) + "/server_manual_collect.png"));
  frmServer server(*collector);
  frmCollectWindow w(*collector, server, platform::NowLocalDate());
  w.Label3->setText(QString::fromUtf8("[ModemInitializeOK]無線モデム初期化完了(COM= 1)"));
  w.show();
  QApplication::processEvents();
  EXPECT_TRUE(w.grab().save(QString(ORVANE_BINARY_DIR) + "/server_collect_window.png"));
}

}  // namespace
