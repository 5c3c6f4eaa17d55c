// The main window follows a collection as the answers come: a group of
// four stations answering at the radio's pace (the simulator's air time,
// on the fake clock), with automatic scrolling on as at every start.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "CollectorFixture.h"
#include "SimNetwork.h"
#include "WindowSetup.h"
#include "mainwin/qt/ReportPage.h"
#include "mainwin/qt/frmTop.h"
#include "platform/Registry.h"

namespace orvane {
namespace {

class FollowCollectionTest : public test::CollectorFixture {
 protected:
  FollowCollectionTest()
      : CollectorFixture(test::JstToUtc(2026, 12, 12, 10, 0, 5)),
        net({"--system-id", "4660", "--stations", "1=1-4", "--pace"}) {}
  void SetUp() override {
    CollectorFixture::SetUp();
    net.KeepAnswerDelays(timers);
    timers.SetIdleHook([this] { net.Pump(); });
    platform::Registry().Set("COM1", test::SimNetwork::Device(1));
    AddGroup(1, true, {1, 2, 3, 4}, platform::NowLocalDate() - 1.0 / 24);
    collector = std::make_unique<Collector>(net, timers);
    top = std::make_unique<frmTop>(collector.get());
    test::ShowLaidOut(*top, 1280, 860);
  }
  void TearDown() override {
    collector->StopServer();
    top.reset();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    CollectorFixture::TearDown();
  }
  // The rows of the detailed daily table that show a record.
  int RecordsInTable() const {
    const ReportTable& table = top->Page(Report::Detail)->Grid()->Table();
    int n = 0;
    for (int r = table.fixedRows; r < table.rows; ++r) n += table.Cell(r, 1) != "-" ? 1 : 0;
    return n;
  }
  // The station the window shows: its list and its number in the panel.
  std::string Shown() const {
    return top->StationList()->currentText().toStdString() + " " + top->PanelLabel("lblPluvetID")->text().toStdString();
  }

  test::SimNetwork net;
  std::unique_ptr<frmTop> top;
};

// Each station's answers (six hours of records, six answers a station, each
// answer more than a second after the one before) move the window to that
// station while the job set still runs, not all at once when it ends.
TEST_F(FollowCollectionTest, TheWindowShowsEachStationInTurnWhileItsAnswersCome) {
  top->StationList()->setCurrentIndex(3);
  emit top->StationList()->activated(3);
  collector->StartServer();
  timers.Advance(25'000);  // the cycle's read falls at 10:00:30
  const clsCore_Sequence& sequence = collector->Core(0).Sequence();
  ASSERT_TRUE(sequence.IsExistQueue()) << "the read has begun";

  std::vector<std::string> shown{Shown()};
  std::vector<int> recordsShown;  // at each move: the records the table shows
  for (int step = 0; step < 2000 && sequence.IsExistQueue(); ++step) {
    timers.Advance(50);
    QApplication::processEvents();
    if (Shown() != shown.back()) {
      shown.push_back(Shown());
      recordsShown.push_back(RecordsInTable());
    }
  }
  EXPECT_FALSE(sequence.IsExistQueue()) << "the job set ended";
  EXPECT_EQ(shown, (std::vector<std::string>{"P4 04", "P1 01", "P2 02", "P3 03", "P4 04"}));
  // The window moves once the station's first answer is in its day file:
  // the table built then shows its six records.
  for (int n : recordsShown) EXPECT_GE(n, 6);
}

}  // namespace
}  // namespace orvane
