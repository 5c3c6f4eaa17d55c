// The radio modem's dialogue as the collector drives it: set-up, dialling
// (with the doubled dial line), escape between its guard times and hang-up.
#include <gtest/gtest.h>

#include <string>

#include "CaseNames.h"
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

// Online, the modem passes everything on as data: the set-up dialogue of a
// PC that does not know the modem is online gets no answer.
TEST(SimModem, StaysOnlineAndPassesCommandsAsData) {
  const SimConfig config = OneGroup({Direct(1)});
  GroupSim sim(config, config.groups[0]);
  GoOnline(sim);
  const GroupOutput out = Feed(sim, std::string("AT\rAT\rATE0\rATH\r"), 0, 5000);
  EXPECT_TRUE(sim.Online());
  EXPECT_EQ("", Text(out));
  EXPECT_TRUE(out.events.empty());
  EXPECT_EQ("", Text(sim.Tick(10000)));
}

TEST(SimModem, EscapesOnPlusesBetweenGuardTimesAndHangsUp) {
  const SimConfig config = OneGroup({Direct(1)});
  ASSERT_EQ(500, config.escapeGuardMs);
  GroupSim sim(config, config.groups[0]);
  GoOnline(sim);
  EXPECT_EQ("", Text(Feed(sim, std::string("+++"), 0, 1000)));
  EXPECT_EQ(1500, sim.NextDueMs());
  EXPECT_EQ("", Text(sim.Tick(1499)));
  EXPECT_TRUE(sim.Online());
  const GroupOutput escape = sim.Tick(1500);
  EXPECT_FALSE(sim.Online());
  EXPECT_EQ("\r\nOK\r\n", Text(escape));
  EXPECT_EQ(std::vector<std::string>{"OFFLINE 1"}, escape.events);
  const GroupOutput hangup = Feed(sim, std::string("ATH\r"), 0, 1600);
  EXPECT_EQ("\r\nOK\r\n", Text(hangup));
  EXPECT_EQ(std::vector<std::string>{"HANGUP 1"}, hangup.events);
  // Back in command mode a frame is no request.
  EXPECT_TRUE(Frames(Feed(sim, OnAir(Request(1, {1}, kReadTime2)), 0, 1700)).empty());
}

// Bytes from the PC with their times on the modem's clock, online since 0.
struct EscapeCase {
  const char* name;
  std::vector<std::pair<std::int64_t, std::string>> sent;
  bool escapes;
};

class SimModemEscape : public ::testing::TestWithParam<EscapeCase> {};

TEST_P(SimModemEscape, CountsOnlyPlusesBetweenGuardTimes) {
  const SimConfig config = OneGroup({Direct(1)});
  GroupSim sim(config, config.groups[0]);
  GoOnline(sim);
  std::string replies;
  for (const auto& [atMs, bytes] : GetParam().sent) replies += Text(Feed(sim, bytes, 0, atMs));
  replies += Text(sim.Tick(10000));
  EXPECT_EQ(GetParam().escapes, !sim.Online());
  EXPECT_EQ(GetParam().escapes ? "\r\nOK\r\n" : "", replies);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Timings, SimModemEscape, ::testing::Values(
    EscapeCase{"AtOnce", {{500, "+++"}}, true},
    EscapeCase{"PlusesApartWithinTheGuardTime", {{2000, "+"}, {2500, "+"}, {3000, "+"}}, true},
    EscapeCase{"NoPauseBefore", {{1000, "x"}, {1400, "+++"}}, false},
    EscapeCase{"PlusesTooFarApart", {{1000, "+"}, {1400, "+"}, {1901, "+"}}, false},
    EscapeCase{"AByteWithinTheGuardTimeAfter", {{1000, "+++"}, {1499, "x"}}, false},
    EscapeCase{"FourPluses", {{1000, "++++"}}, false},
    // The guard time ran out unseen: the escape took effect before the
    // next byte, which the modem then reads as a command.
    EscapeCase{"NextByteAfterTheGuardTime", {{1000, "+++"}, {1500, "x"}}, true}),
    test::NameFrom(&EscapeCase::name));
// clang-format on

TEST(SimModem, RepliesInTheOrderTheirCausesArrived) {
  // A modem without guard times, so that both causes come in one write.
  SimConfig config = OneGroup({Direct(1)});
  config.escapeGuardMs = 0;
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
