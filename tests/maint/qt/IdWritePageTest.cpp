// The ID-writing window in the connection wizard's page chain: built by the
// chain, between the station list and the route list, and a confirmed
// cancel that ends the wizard.
#include "maint/qt/IdWritePage.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>

#include "../../setup/qt/SetupFixture.h"
#include "maint/qt/frmIDWrite.h"
#include "setup/qt/WizardGroupListPage.h"

namespace orvane {
namespace {

// Each test starts inside a running wizard over the realistic network, the ID-writing page
// registered before the wizard starts; help requests land in helpTopics in the order asked.
class IdWritePageTest : public test::SetupTest {
 protected:
  void SetUp() override {
    SetupTest::SetUp();
    RealisticNetwork();
    RegisterIdWritePage(*windows, collector.get(), nullptr, [this](int topic) { helpTopics.push_back(topic); });
    windows->StartConnectionWizard();
  }
  std::string Caption() const { return windows->CurrentPage()->windowTitle().toStdString(); }
  // Null whenever the current page is another window or there is none, so tests assert on it
  // before touching its buttons.
  frmIDWrite* IdPage() const { return dynamic_cast<frmIDWrite*>(windows->CurrentPage()); }
  // Pages leaving the chain are destroyed only when queued deferred deletions are delivered;
  // without this a QPointer would still see the old page.
  static void Settle() { QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
};

TEST_F(IdWritePageTest, StandsBetweenTheStationAndRouteLists) {
  windows->ShowPage(WizardPage::PluvetList);
  windows->Current<frmWizPluvetInfo1>()->cmdNext_Click();
  // A QPointer turns null once the page is deleted, telling a destroyed page from one merely
  // hidden.
  QPointer<frmIDWrite> page = IdPage();
  ASSERT_NE(page, nullptr) << Caption();
  EXPECT_EQ(Caption(), "プルベット接続ウィザード - ID書き込み");
  EXPECT_EQ(page->lblPluvetName->text().toStdString(), "本庁舎屋上");
  page->cmdHelp->click();
  EXPECT_EQ(helpTopics, std::vector<int>{26});

  page->cmdPrev->click();  // 戻る
  Settle();
  EXPECT_TRUE(page.isNull());
  EXPECT_EQ(Caption(), "プルベット接続ウィザード - プルベット情報設定");
  windows->Current<frmWizPluvetInfo1>()->cmdNext_Click();

  // Every station passed over, 次へ leads on to the route list.
  page = IdPage();
  ASSERT_NE(page, nullptr);
  EXPECT_FALSE(page->cmdFinish->isEnabled());
  // Each skip passes one station; the bound of six ends the loop, so a Finish button that never
  // enables fails at the next assertion instead of hanging.
  for (int i = 0; i < 6 && !page->cmdFinish->isEnabled(); ++i) page->cmdSkip->click();
  ASSERT_TRUE(page->cmdFinish->isEnabled());
  page->cmdFinish->click();
  Settle();
  EXPECT_TRUE(page.isNull());
  EXPECT_EQ(Caption(), "プルベット接続ウィザード - 標準通信ルート設定");
  EXPECT_TRUE(WizardMode);
  // Passing on through the chain adds no entry, whereas ending the wizard by cancel appends true,
  // as the next test shows.
  EXPECT_EQ(calls.lockedControls, std::vector<bool>{false});
}

TEST_F(IdWritePageTest, AConfirmedCancelEndsTheWizard) {
  windows->ShowPage(WizardPage::IdWrite);
  ASSERT_NE(IdPage(), nullptr);
  // The first confirmation box takes this queued Cancel, leaving the wizard and its page in place;
  // the second box finds the queue empty.
  boxes.answers.push_back(platform::MsgResult::Cancel);
  IdPage()->cmdCancel->click();
  EXPECT_TRUE(WizardMode);
  ASSERT_NE(IdPage(), nullptr);
  IdPage()->cmdCancel->click();  // answered OK
  Settle();
  EXPECT_EQ(windows->CurrentPage(), nullptr);
  EXPECT_FALSE(WizardMode);
  // Only the confirmed cancel appends true; the declined one left the record as it was, though
  // both clicks asked the same question.
  EXPECT_EQ(calls.lockedControls, (std::vector<bool>{false, true}));
  EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"プルベット接続ウィザードを終了しますか？",
                                                  "プルベット接続ウィザードを終了しますか？"}));
}

// With RunFirst at -1 a confirmed cancel ends the whole program, after a single box and counted
// once.
TEST_F(IdWritePageTest, CancellingTheFirstRunEndsTheProgram) {
  Setting.RunFirst = -1;
  windows->ShowPage(WizardPage::IdWrite);
  IdPage()->cmdCancel->click();  // answered OK
  Settle();
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes[0].text, "プルベット接続ウィザードを終了しますか？");
  EXPECT_EQ(calls.endProgram, 1);
}

}  // namespace
}  // namespace orvane
