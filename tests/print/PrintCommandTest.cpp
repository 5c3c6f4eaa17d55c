// The print command: dialog, view code, snapshot, record, then print.
#include <gtest/gtest.h>

#include <algorithm>

#include "PrintFixture.h"
#include "ProgramState.h"
#include "TestSupport.h"
#include "app/Settings.h"
#include "charts/ChartEngine.h"
#include "print/PrintCommand.h"

namespace orvane {
namespace {

using platform::DrawOpKind;

class PrintCommand : public ::testing::Test {
 protected:
  void SetUp() override {
    source.code = 8;
    test::FillArrays(false, 72);
  }

  PrintOutcome Print() {
    return PrintCurrentView(device, source, printing, [this](const std::string& l) { log.push_back(l); });
  }

  test::ScopedProgramState state;
  test::FakePrintSource source;
  test::FakePrintDevice device;
  test::MessageRecorder messages;
  bool printing = false;
  std::vector<std::string> log;
};

TEST_F(PrintCommand, CancelPrintsNothingSaysNothingAndClearsTheFlag) {
  device.cancel = true;
  bool flagInDialog = false;
  device.duringDialog = [&] { flagInDialog = printing; };
  EXPECT_EQ(Print(), PrintOutcome::Cancelled);
  EXPECT_TRUE(flagInDialog);
  EXPECT_FALSE(printing);
  EXPECT_TRUE(device.printed.empty());
  EXPECT_TRUE(messages.boxes.empty());
}

TEST_F(PrintCommand, ACodeWithoutAPageSendsNothing) {
  for (int code : {0, 33, -1}) {
    source.code = code;
    EXPECT_EQ(Print(), PrintOutcome::NothingToPrint) << code;
  }
  EXPECT_TRUE(device.printed.empty());
  EXPECT_FALSE(printing);
}

// While the dialog is up a stored record may move the window to another
// station and view; the page is the one on screen when 印刷 was chosen.
TEST_F(PrintCommand, ThePageIsTheViewShownWhenTheCommandWasChosen) {
  source.code = 7;
  source.grids[1] = test::NumberedTable(40, 5);
  device.duringDialog = [&] {
    source.code = 8;
    source.pluvet = "支社";
    source.date = CivilDate{2006, 7, 6};
    source.grids[1] = test::NumberedTable(3, 2);
  };
  EXPECT_EQ(Print(), PrintOutcome::Printed);
  ASSERT_EQ(device.printed.size(), 1u);
  std::vector<std::string> texts;
  for (const platform::DrawOp& op : device.printed[0].Ops()) {
    if (op.kind == DrawOpKind::Text) texts.push_back(op.text);
  }
  ASSERT_GE(texts.size(), 4u);
  EXPECT_EQ(texts[0], "日報");
  EXPECT_EQ(texts[1], "表示日  2006/07/05");
  EXPECT_EQ(texts[2], "グループ名 東京  プルベット名 本社");
  EXPECT_NE(std::find(texts.begin(), texts.end(), "39,4"), texts.end());

  // A view without a page when chosen prints nothing, whatever it shows later.
  source.code = 0;
  device.duringDialog = [&] { source.code = 7; };
  EXPECT_EQ(Print(), PrintOutcome::NothingToPrint);
  EXPECT_EQ(device.printed.size(), 1u);
}

TEST_F(PrintCommand, CopiesAreThePrintersBusinessThePageIsDrawnOnce) {
  device.setup.copies = 2;
  EXPECT_EQ(Print(), PrintOutcome::Printed);
  EXPECT_EQ(device.printed.size(), 1u);
  EXPECT_TRUE(device.printed[0].PageBreaks().empty());
}

TEST_F(PrintCommand, LandscapeReachesThePageBeforeItIsLaidOut) {
  // The daily table: graph pages on a sheet across are laid out larger.
  source.code = 7;
  device.setup.orientation = platform::PageOrientation::Landscape;
  ASSERT_EQ(Print(), PrintOutcome::Printed);
  const platform::DrawOp& title = device.printed[0].Ops().front();
  EXPECT_FLOAT_EQ(title.x1, 0.1f * 16838);
  EXPECT_FLOAT_EQ(title.y1, 0.1f * 11906);
}

TEST_F(PrintCommand, AFailingPrinterIsLoggedAndShownWithItsReason) {
  device.failure = "プリンタ(LBP)を開けません。";
  EXPECT_EQ(Print(), PrintOutcome::DeviceFailed);
  ASSERT_EQ(messages.boxes.size(), 1u);
  EXPECT_EQ(messages.boxes[0].title, "実行エラー");
  EXPECT_EQ(messages.boxes[0].text, "プリンタ(LBP)を開けません。");
  ASSERT_EQ(log.size(), 1u);
  EXPECT_NE(log[0].find("プリンタ(LBP)"), std::string::npos);
  EXPECT_FALSE(printing);
}

// A reason of two lines (the file could not be written, the folder must
// be writable): the box shows both lines, and the log has each on a line
// of its own with the tag, so that a search for the tag finds the whole
// reason.
TEST_F(PrintCommand, EachLineOfAFailingPrintersReasonIsLoggedWithTheTag) {
  device.failure =
      "ファイル(/srv/prints/report.pdf)への印刷に失敗しました。(アクセス権がありません)\r\n"
      "フォルダ /srv/prints に書き込めるようにしてください。";
  EXPECT_EQ(Print(), PrintOutcome::DeviceFailed);
  ASSERT_EQ(messages.boxes.size(), 1u);
  EXPECT_EQ(messages.boxes[0].text, device.failure);
  EXPECT_EQ(log, (std::vector<std::string>{
                     "[PrintError]ファイル(/srv/prints/report.pdf)への印刷に失敗しました。(アクセス権がありません)",
                     "[PrintError]フォルダ /srv/prints に書き込めるようにしてください。"}));
}

TEST_F(PrintCommand, APageThatCannotBeDrawnFromItsDataReachesNoPrinter) {
  source.code = 10;        // daily wind page
  ViewWDir.push_back(90);  // 73 directions beside 72 speeds
  ViewWind.push_back(5);
  EXPECT_EQ(Print(), PrintOutcome::PageFault);
  EXPECT_TRUE(device.printed.empty());
  EXPECT_TRUE(messages.boxes.empty());
  ASSERT_EQ(log.size(), 1u);
  EXPECT_NE(log[0].find("73"), std::string::npos) << log[0];
}

TEST_F(PrintCommand, APageDrawsFromItsSnapshotWhateverRebuildsTheArraysMeanwhile) {
  // A unit without a scale makes the chart engine raise its range message;
  // the program shows it in a box, whose event loop may let a refresh
  // rebuild the views.
  GraphUnit[0] = 9;
  ASSERT_EQ(Print(), PrintOutcome::Printed);
  const std::string undisturbed = device.printed.back().Dump();

  const ChartSettings saved = Chart().Settings();
  ChartSettings rebuilding = saved;
  int rebuilds = 0;
  rebuilding.rangeMessage = [&](const std::string&) {
    ++rebuilds;
    test::FillArrays(false, 24);  // another view's arrays
    ViewTemp.assign(5, 99.0f);
  };
  Chart().SetSettings(rebuilding);
  const PrintOutcome outcome = Print();
  Chart().SetSettings(saved);
  ASSERT_EQ(outcome, PrintOutcome::Printed);
  EXPECT_GT(rebuilds, 0);
  EXPECT_EQ(device.printed.back().Dump(), undisturbed);
}

}  // namespace
}  // namespace orvane
