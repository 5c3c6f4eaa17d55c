// One port loss stops a group's link once and starts it once, however it
// is met: by the port itself, by the desktop's watch of removed devices, or
// by both, in either order and at any moment of the recovery. The port
// revival goes on reopening the port until its device is back.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CaseNames.h"
#include "SimCollectorFixture.h"
#include "platform/Registry.h"

using namespace orvane;

namespace {

// The log lines of the first group, as its log window shows them.
class FirstGroupLines final : public CollectorListener {
 public:
  void LogLine(int32_t groupIndex, const std::string& line) override {
    if (groupIndex == 0) lines.push_back(line);
  }
  int Count(const std::string& part) const {
    int n = 0;
    for (const std::string& line : lines) n += line.find(part) != std::string::npos ? 1 : 0;
    return n;
  }
  std::string All() const {
    std::string all;
    for (const std::string& line : lines) all += line + "\n";
    return all;
  }
  std::vector<std::string> lines;
};

struct LossCase {
  std::string what;
  bool portReports;    // the port sees its device vanish and says so
  int removalAfterMs;  // when the desktop reports the device removed
  bool deviceBack;     // the device is there again when the group restarts
};

class PortLoss : public test::SimCollectorTest, public ::testing::WithParamInterface<LossCase> {
 protected:
  void SetUp() override {
    SimCollectorTest::SetUp();
    // No collection falls due meanwhile: the link stays idle.
    Setting.ReadCycle = "手動収集";
    collector->AddListener(&log);
    collector->StartServer();
  }
  void TearDown() override {
    collector->RemoveListener(&log);
    SimCollectorTest::TearDown();
  }

  FirstGroupLines log;
};

const std::string kLoss = "[COM Port]通信ポート切断 COM:1(";
const std::string kStop = std::string(30, '-') + "サーバ停止";
const std::string kStart = std::string(30, '-') + "サーバ開始";
const std::string kRevival = "[ServerRestart]サーバ再起動...";

TEST_P(PortLoss, StopsAndStartsTheGroupOnce) {
  const LossCase& c = GetParam();
  ASSERT_TRUE(collector->Core(0).LinkUp());
  log.lines.clear();
  if (!c.deviceBack) platform::Registry().Set("COM1", "/dev/gone");
  std::unique_ptr<platform::Timer> desktop = timers.Create();
  desktop->onTimeout = [&] {
    desktop->Stop();
    collector->DeviceRemoveComplete("COM1");
  };
  desktop->Start(c.removalAfterMs);
  if (c.portReports) {
    // As the program's port does: closed at once, then the event.
    net.Group(1).open = false;
    net.Group(1).lost = true;
  }
  Run(5000);

  EXPECT_EQ(log.Count(kLoss), 1) << log.All();
  EXPECT_EQ(log.Count(kStop), 1) << log.All();
  EXPECT_EQ(log.Count(kStart), 1) << log.All();
  EXPECT_EQ(log.Count("[Program Version]"), 1) << log.All();
  EXPECT_EQ(collector->Core(0).LinkUp(), c.deviceBack) << log.All();
  EXPECT_TRUE(collector->Core(2).LinkUp());

  // Once the device is back, the revival reopens a port the restart could
  // not open; nothing stops the group again.
  platform::Registry().Set("COM1", test::SimNetwork::Device(1));
  Run(31000);
  EXPECT_TRUE(collector->Core(0).LinkUp()) << log.All();
  EXPECT_EQ(log.Count(kStop), 1) << log.All();
  EXPECT_EQ(log.Count(kStart), 1 + log.Count(kRevival)) << log.All();
}

// The control waits a second between its stop and its start; the desktop
// looks at the devices once a second.
INSTANTIATE_TEST_SUITE_P(Cases, PortLoss,
                         ::testing::Values(LossCase{"removal in the wait before the restart", true, 500, true},
                                           LossCase{"removal after a restart that found no device", true, 3000, false},
                                           LossCase{"removal while the port is still open", false, 0, true}),
                         test::NameFrom(&LossCase::what));

}  // namespace
