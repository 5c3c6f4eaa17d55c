// Options from the command line and from a file.
#include <gtest/gtest.h>

#include "CaseNames.h"
#include "sim/Config.h"

namespace orvane::sim {
namespace {

TEST(SimConfig, ReadsAFileOfOptions) {
  std::string error;
  // The file is named with --config and a path under SIM_TEST_DATA_DIR; no other option is given,
  // so every value checked below comes from that file.
  const auto c = ParseOptions({"--config", std::string(SIM_TEST_DATA_DIR) + "/two-groups.conf"}, error);
  ASSERT_TRUE(c) << error;
  EXPECT_EQ(12345, c->systemId);
  EXPECT_EQ(17U, c->seed);
  EXPECT_EQ(1797044400, *c->epoch);
  EXPECT_TRUE(c->pace);
  ASSERT_EQ(2U, c->groups.size());
  const GroupSpec& g1 = c->groups[0];
  EXPECT_EQ(7, g1.channel);
  ASSERT_EQ(3U, g1.stations.size());
  // The third station's route goes through 1 and 2 to 5, and its skew of -90 sets its clock 90
  // seconds behind.
  EXPECT_EQ((std::vector<int>{1, 2, 5}), g1.stations[2].route);
  EXPECT_EQ(-90, g1.stations[2].skew);
  ASSERT_EQ(1U, g1.stations[1].gaps.size());
  // The gap spans exactly 3600 seconds, with from and to both given as plain seconds.
  EXPECT_EQ(1797037200, g1.stations[1].gaps[0].from);
  EXPECT_EQ(1797040800, g1.stations[1].gaps[0].to);
  EXPECT_EQ(2, c->groups[1].number);
  EXPECT_EQ((std::vector<int>{1}), c->groups[1].stations.at(0).route);
  ASSERT_EQ(2U, c->faults.size());
  EXPECT_EQ(FaultKind::Drop, c->faults[0].kind);
  EXPECT_EQ(2, c->faults[0].first);
  EXPECT_EQ(3, c->faults[0].last);
  EXPECT_EQ(1, c->faults[0].group);
  EXPECT_EQ(5, c->faults[0].station);
  EXPECT_EQ(4, c->faults[1].first);
  // A fault given without an end runs on to INT_MAX, so it never stops.
  EXPECT_EQ(INT_MAX, c->faults[1].last);
}

TEST(SimConfig, DefaultsToOneStationOfGroupOneAndTakesDevicesAndLinks) {
  std::string error;
  // With no arguments at all, the result still holds one group with station 1 and no epoch.
  const auto plain = ParseOptions({}, error);
  ASSERT_TRUE(plain);
  ASSERT_EQ(1U, plain->groups.size());
  EXPECT_EQ(1, plain->groups[0].stations.at(0).number);
  EXPECT_FALSE(plain->epoch.has_value());

  // Both the --opt=value and the --opt value forms are read. Group 3 gets the device and the link,
  // and a single answer number such as 5 sets first and last alike.
  const auto dev = ParseOptions({"--group=3=/dev/ttyUSB0", "--link", "3=/tmp/pluvet3", "--fault", "twice:5"}, error);
  ASSERT_TRUE(dev) << error;
  EXPECT_EQ("/dev/ttyUSB0", dev->groups[0].device);
  EXPECT_EQ("/tmp/pluvet3", dev->groups[0].link);
  EXPECT_EQ(5, dev->faults[0].first);
  EXPECT_EQ(5, dev->faults[0].last);
}

TEST(SimConfig, AConsoleDeclaresItsStation) {
  std::string error;
  // A console names its station as group.station, 2.5 here, before the = and the path.
  const auto c =
      ParseOptions({"--console", "2.5=/dev/ttyUSB1", "--console-link", "2.5=/tmp/mnt25", "--reset-time", "50"}, error);
  ASSERT_TRUE(c) << error;
  ASSERT_EQ(1U, c->consoles.size());
  EXPECT_EQ(2, c->consoles[0].group);
  EXPECT_EQ(5, c->consoles[0].station);
  EXPECT_EQ("/dev/ttyUSB1", c->consoles[0].device);
  EXPECT_EQ("/tmp/mnt25", c->consoles[0].link);
  EXPECT_EQ(50, c->consoleResetMs);
  // The console's station 5 is declared in the only group, taking the place of the default station
  // 1.
  ASSERT_EQ(1U, c->groups.size());
  EXPECT_EQ(5, c->groups[0].stations.at(0).number);
}

// Each parameter is one argument list that ParseOptions must refuse.
class SimConfigRejects : public ::testing::TestWithParam<std::vector<std::string>> {};

TEST_P(SimConfigRejects, WithAMessage) {
  std::string error;
  EXPECT_FALSE(ParseOptions(GetParam(), error).has_value());
  // A refusal must explain itself through the error string, not just return nothing.
  EXPECT_FALSE(error.empty());
}

// The refused lists include an unknown option, a missing value, a route through an undeclared
// station, an unknown fault, answer number 0, a gap ending before it starts, month 13 and a config
// file that cannot be opened.
INSTANTIATE_TEST_SUITE_P(
    BadOptions, SimConfigRejects,
    ::testing::Values(std::vector<std::string>{"--bogus"}, std::vector<std::string>{"--station", "9.1"},
                      std::vector<std::string>{"--station", "1.17"}, std::vector<std::string>{"--seed"},
                      std::vector<std::string>{"--route", "1.3=2/3"},  // station 2 is not declared
                      std::vector<std::string>{"--fault", "explode"}, std::vector<std::string>{"--fault", "drop:0"},
                      std::vector<std::string>{"--gap", "200..100"},
                      std::vector<std::string>{"--epoch", "2026-13-01T00:00Z"},
                      std::vector<std::string>{"--config", "/nonexistent/pluvet.conf"}),
    test::ArgumentsName);

TEST(SimConfig, ParsesTimes) {
  // ParseTime takes an ISO time with a Z zone, or a bare integer of seconds, negative ones
  // included.
  EXPECT_EQ(0, *ParseTime("1970-01-01T00:00Z"));
  EXPECT_EQ(1797044430, *ParseTime("2026-12-12T03:00:30Z"));
  EXPECT_EQ(-5, *ParseTime("-5"));
  EXPECT_FALSE(ParseTime("2026-12-12T03:00").has_value());  // a time without its zone is ambiguous
}

}  // namespace
}  // namespace orvane::sim
