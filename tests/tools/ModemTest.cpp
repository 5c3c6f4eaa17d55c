// The radio modem's dialogue as the collector drives it: set-up, dialling
// (with the doubled dial line), escape and hang-up.
#include <gtest/gtest.h>

#include <string>

#include "SimTestHelpers.h"

namespace orvane::sim {
namespace {

using namespace testing;

std::string Text(const GroupOutput& out) {
  const Bytes b = Written(out);
  return std::string(b.begin(), b.end());
}

TEST(SimModem, AnswersTheSetUpDialogueAndGoesOnlineOnTheDialLine) {
  GroupSim sim(OneGroup({Direct(1)}), OneGroup({Direct(1)}).groups[0]);
  EXPECT_EQ("AT\r\r\nOK\r\nAT\r\r\nOK\r\n", Text(Feed(sim, std::string("AT\rAT\r"), 0)));
  EXPECT_EQ("ATE0\r\r\nOK\r\n", Text(Feed(sim, std::string("ATE0\r"), 0)));
  EXPECT_EQ("\r\nOK\r\n", Text(Feed(sim, std::string("AT&H0\r"), 0)));
  const GroupOutput dial = Feed(sim, std::string("ATD7\rATD7\r"), 0);
  EXPECT_TRUE(sim.Online());
  EXPECT_EQ("", Text(dial));
  EXPECT_EQ(std::vector<std::string>{"ONLINE 1 7"}, dial.events);

  // The second dial line went out on the air as noise; a request still works.
  const auto answer = Frames(Feed(sim, OnAir(Request(1, {1}, kReadTime2)), 0));
  ASSERT_EQ(1U, answer.size());
  EXPECT_EQ(0xAF, Parse(answer[0])->packet.command);
}

TEST(SimModem, EscapesOnPlusesAndHangsUp) {
  const SimConfig config = OneGroup({Direct(1)});
  GroupSim sim(config, config.groups[0]);
  GoOnline(sim);
  const GroupOutput escape = Feed(sim, std::string("+++"), 0);
  EXPECT_FALSE(sim.Online());
  EXPECT_EQ("\r\nOK\r\n", Text(escape));
  const GroupOutput hangup = Feed(sim, std::string("ATH\r"), 0);
  EXPECT_EQ("\r\nOK\r\n", Text(hangup));
  EXPECT_EQ(std::vector<std::string>{"HANGUP 1"}, hangup.events);
  // Back in command mode a frame is no request.
  EXPECT_TRUE(Frames(Feed(sim, OnAir(Request(1, {1}, kReadTime2)), 0)).empty());
}

TEST(SimModem, RepliesInTheOrderTheirCausesArrived) {
  const SimConfig config = OneGroup({Direct(1)});
  GroupSim sim(config, config.groups[0]);
  GoOnline(sim);
  Bytes line = OnAir(Request(1, {1}, kReadTime2));
  line.insert(line.end(), {'+', '+', '+'});
  const GroupOutput out = Feed(sim, line, 0);
  ASSERT_EQ(2U, out.writes.size());
  EXPECT_EQ(kDle, out.writes[0].bytes.front());
  EXPECT_EQ(std::string("\r\nOK\r\n"), std::string(out.writes[1].bytes.begin(), out.writes[1].bytes.end()));
}

TEST(SimModem, PlusesInsideAFrameAreData) {
  const SimConfig config = OneGroup({Direct(1)});
  GroupSim sim(config, config.groups[0]);
  GoOnline(sim);
  Packet p = Request(1, {1}, kWriteTime);
  p.data = {'+', '+', '+', '+'};
  const GroupOutput out = Feed(sim, OnAir(p), 0);
  EXPECT_TRUE(sim.Online());
  EXPECT_EQ(1U, Frames(out).size());
}

TEST(SimModem, RefusesAnotherChannelAndUnknownCommands) {
  SimConfig config = OneGroup({Direct(1)});
  config.groups[0].channel = 3;
  GroupSim sim(config, config.groups[0]);
  Feed(sim, std::string("ATE0\r"), 0);
  EXPECT_EQ("\r\nNO CARRIER\r\n", Text(Feed(sim, std::string("ATD4\r"), 0)));
  EXPECT_FALSE(sim.Online());
  EXPECT_EQ("\r\nERROR\r\n", Text(Feed(sim, std::string("ATX9\r"), 0)));
  Feed(sim, std::string("ATD3\r"), 0);
  EXPECT_TRUE(sim.Online());
}

struct ModemFaultCase {
  const char* name;
  FaultKind kind;
  const char* reply;
};

class SimModemFault : public ::testing::TestWithParam<ModemFaultCase> {};

TEST_P(SimModemFault, ChangesTheAnswerToAt) {
  SimConfig config = OneGroup({Direct(1)});
  config.faults.push_back(FaultSpec{GetParam().kind});
  GroupSim sim(config, config.groups[0]);
  EXPECT_EQ(GetParam().reply, Text(Feed(sim, std::string("ATE0\r"), 0)));
}

INSTANTIATE_TEST_SUITE_P(Switches, SimModemFault,
                         ::testing::Values(ModemFaultCase{"Silent", FaultKind::SilentModem, ""},
                                           ModemFaultCase{"Lowercase", FaultKind::LowercaseOk, "ATE0\r\r\nok\r\n"}),
                         [](const ::testing::TestParamInfo<ModemFaultCase>& info) {
                           return std::string(info.param.name);
                         });

TEST(SimModem, SilentModemNeverGoesOnline) {
  SimConfig config = OneGroup({Direct(1)});
  config.faults.push_back(FaultSpec{FaultKind::SilentModem});
  GroupSim sim(config, config.groups[0]);
  Feed(sim, std::string("ATD1\r"), 0);
  EXPECT_FALSE(sim.Online());
}

}  // namespace
}  // namespace orvane::sim
