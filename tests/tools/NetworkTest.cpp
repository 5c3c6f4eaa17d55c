// Stations answering on the air: addressing and routes, READ_DATA in its
// three intervals, gaps, clocks, skew and WRITE_TIME.
#include <gtest/gtest.h>

#include "CaseNames.h"
#include "SimTestHelpers.h"
#include "sim/Network.h"
#include "sim/Weather.h"

namespace orvane::sim {
namespace {

using namespace testing;

constexpr std::int64_t kNow = 1765540800;  // 2025-12-12 12:00 UTC

// Every network is group 2 of system 77 with weather seed 9; the expected records below use the
// same seed and group.
Network Net(std::vector<StationSpec> stations, std::vector<TimeSpan> gaps = {}) {
  return Network(2, 77, 9, stations, gaps);
}

// Serialises the request and hands the bytes to Handle at time now; the reason given for any
// silence is dropped.
std::optional<Answer> Ask(Network& net, const Packet& request, std::int64_t now = kNow) {
  std::string why;
  return net.Handle(*Serialise(request), now, why);
}

TEST(SimNetwork, AnswersADirectReadDataWithTheRecordsAsked) {
  Network net = Net({Direct(3)});
  const std::int32_t start = kNow - 3000;
  // Asks for three records from station 3 at 600 s steps, kNow-3000 to kNow-1800.
  const auto answer = Ask(net, ReadDataRequest(2, {3}, start, 3, 1, 77));
  ASSERT_TRUE(answer);
  const Packet& p = answer->packet;
  EXPECT_EQ(77, p.systemId);
  // The answer goes to 254 from 18, the ID of station 3 in group 2. Its route is 18 then 254,
  // padded with 255 up to entry 17.
  EXPECT_EQ(254, p.receiverId);
  EXPECT_EQ(18, p.senderId);
  EXPECT_EQ(18, p.route[0]);
  EXPECT_EQ(254, p.route[1]);
  EXPECT_EQ(255, p.route[2]);
  EXPECT_EQ(255, p.route[17]);
  EXPECT_EQ(0xA1, p.command);
  EXPECT_EQ(0, p.result);
  ASSERT_EQ(12U + 3 * 32, p.data.size());
  // dbLen must match the data length.
  EXPECT_EQ(p.data.size(), p.dbLen);
  EXPECT_EQ(3, GetLe16(p.data, 10));
  for (int k = 0; k < 3; ++k) {
    // Record k is the encoded weather for seed 9, group 2, station 3 at start + 600k, placed at
    // offset 12 + 32k.
    const auto expected = EncodeRecord(StationWeather(9, 2, 3, start + 600 * k));
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), p.data.begin() + 12 + 32 * k)) << k;
  }
}

TEST(SimNetwork, AnswersOverAMultiHopRouteFromTheFirstHopWithTheRouteReversed) {
  // Station 4 is reached through 1, and station 7 through 1 and 4.
  Network net = Net({Direct(1), Via({1, 4}), Via({1, 4, 7})});
  const auto answer = Ask(net, ReadDataRequest(2, {1, 4, 7}, kNow - 600, 1, 1, 77));
  ASSERT_TRUE(answer);
  const Packet& p = answer->packet;
  EXPECT_EQ(7, answer->station);
  EXPECT_EQ(3, answer->hops);
  // The first hop, station 1 with ID 16, sends the answer. The route lists 7, 4 and 1 as 22, 19
  // and 16, then 254 and the 255 padding; in group 2 each ID is the station number plus 15.
  EXPECT_EQ(16, p.senderId);
  const std::vector<std::uint8_t> route(p.route.begin(), p.route.begin() + 5);
  EXPECT_EQ((std::vector<std::uint8_t>{22, 19, 16, 254, 255}), route);
}

struct SilentCase {
  const char* name;
  Packet request;
  bool breakCrc;
};

class SimNetworkSilent : public ::testing::TestWithParam<SilentCase> {};

TEST_P(SimNetworkSilent, StaysSilent) {
  Network net = Net({Direct(1), Via({1, 4})});
  Bytes bytes = *Serialise(GetParam().request);
  // Flipping a bit of the last serialised byte makes the CRC check fail.
  if (GetParam().breakCrc) bytes.back() ^= 0x40;
  std::string why;
  EXPECT_FALSE(net.Handle(bytes, kNow, why).has_value());
  // Each silence must state a reason.
  EXPECT_FALSE(why.empty());
}

// Copies the packet with another receiver, so the receiver no longer matches the route's first
// hop.
Packet WithReceiver(Packet p, std::uint8_t receiver) {
  p.receiverId = receiver;
  return p;
}

// None of these requests gets an answer: system 78 instead of 77, a spoilt CRC, undeclared station
// 5, station 4 addressed directly though it is reached only through 1, group 3's address, receiver
// 19 (station 4) with station 1 as first hop, and an empty route.
INSTANTIATE_TEST_SUITE_P(
    Requests, SimNetworkSilent,
    ::testing::Values(SilentCase{"OtherSystem", ReadDataRequest(2, {1}, kNow, 1, 1, 78), false},
                      SilentCase{"BadCrc", ReadDataRequest(2, {1}, kNow, 1, 1, 77), true},
                      SilentCase{"NoSuchStation", ReadDataRequest(2, {5}, kNow, 1, 1, 77), false},
                      SilentCase{"NoRadioLinkPcTo4", ReadDataRequest(2, {4}, kNow, 1, 1, 77), false},
                      SilentCase{"OtherGroupsAddress", ReadDataRequest(3, {1}, kNow, 1, 1, 77), false},
                      SilentCase{"ReceiverNotFirstHop", WithReceiver(ReadDataRequest(2, {1, 4}, kNow, 1, 1, 77), 19),
                                 false},
                      SilentCase{"EmptyRoute", ReadDataRequest(2, {}, kNow, 1, 1, 77), false}),
    [](const ::testing::TestParamInfo<SilentCase>& info) { return std::string(info.param.name); });

TEST(SimNetwork, LeavesOutGapsAndAnswersNoDataWhenNothingIsHeld) {
  const std::int32_t start = kNow - 3000;  // slots start .. start+3000
  // The gap from start+600 to start+1800 drops start+600 and start+1200 but keeps start+1800, so
  // four of the six slots remain.
  Network net = Net({Direct(1)}, {TimeSpan{start + 600, start + 1800}});
  const auto some = Ask(net, ReadDataRequest(2, {1}, start, 6, 1, 77));
  ASSERT_TRUE(some);
  ASSERT_EQ(4, GetLe16(some->packet.data, 10));
  const std::int32_t stamps[] = {start, start + 1800, start + 2400, start + 3000};
  for (int k = 0; k < 4; ++k) EXPECT_EQ(stamps[k], static_cast<std::int32_t>(GetLe32(some->packet.data, 12 + 32 * k)));

  // Records starting 600 s after kNow are not held yet, so the answer is no-data, with 18 bytes of
  // data and the asked start at offset 10.
  const auto none = Ask(net, ReadDataRequest(2, {1}, kNow + 600, 3, 1, 77));
  ASSERT_TRUE(none);
  EXPECT_EQ(kResultNoData, none->packet.result);
  ASSERT_EQ(18U, none->packet.data.size());
  EXPECT_EQ(kNow + 600, static_cast<std::int32_t>(GetLe32(none->packet.data, 10)));
}

// Each case holds an interval code, the command the answer carries and the step in seconds.
struct IntervalCase {
  int code;
  std::uint8_t answerCode;
  int seconds;
};

class SimNetworkInterval : public ::testing::TestWithParam<IntervalCase> {};

TEST_P(SimNetworkInterval, StepsByTheIntervalAndBuildsLongRecords) {
  Network net = Net({Direct(2)});
  const int step = GetParam().seconds;
  // The six slots end at kNow; with code 3 they run from kNow-9000 to kNow in 1800 s steps.
  const std::int32_t start = static_cast<std::int32_t>(kNow - 5 * step);
  const auto answer = Ask(net, ReadDataRequest(2, {2}, start, 6, GetParam().code, 77));
  ASSERT_TRUE(answer);
  EXPECT_EQ(GetParam().answerCode, answer->packet.command);
  ASSERT_EQ(6, GetLe16(answer->packet.data, 10));
  for (int k = 0; k < 6; ++k) {
    // The code goes into the weather function as well as setting the step.
    const auto expected = EncodeRecord(StationWeather(9, 2, 2, start + step * k, GetParam().code));
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), answer->packet.data.begin() + 12 + 32 * k)) << k;
  }
}

INSTANTIATE_TEST_SUITE_P(Codes, SimNetworkInterval,
                         ::testing::Values(IntervalCase{1, 0xA1, 600}, IntervalCase{3, 0xAC, 1800},
                                           IntervalCase{6, 0xAC, 3600}),
                         [](const ::testing::TestParamInfo<IntervalCase>& info) {
                           return "Code" + std::to_string(info.param.code);
                         });

TEST(SimNetwork, SkewedClockHoldsRecordsOnlyUpToItsOwnTime) {
  StationSpec behind = Direct(1);
  // The station's clock runs 700 s behind, at kNow-700.
  behind.skew = -700;
  Network net = Net({behind});
  const auto answer = Ask(net, ReadDataRequest(2, {1}, kNow - 1200, 3, 1, 77));
  ASSERT_TRUE(answer);
  EXPECT_EQ(1, GetLe16(answer->packet.data, 10));  // only kNow-1200; kNow-600 lies after 11:48:20

  const auto time = Ask(net, Request(2, {1}, kReadTime2, 77));
  ASSERT_TRUE(time);
  EXPECT_EQ(0xAF, time->packet.command);
  // The time answer holds two 4-byte values, both the station's own time.
  ASSERT_EQ(8U, time->packet.data.size());
  EXPECT_EQ(kNow - 700, static_cast<std::int32_t>(GetLe32(time->packet.data, 0)));
  EXPECT_EQ(kNow - 700, static_cast<std::int32_t>(GetLe32(time->packet.data, 4)));
}

TEST(SimNetwork, WriteTimeSetsTheClockWhichThenRunsOn) {
  Network net = Net({Direct(1), Via({1, 2})});
  Packet write = Request(2, {1, 2}, kWriteTime, 77);
  // The new time, kNow+5000, goes in the first four data bytes, addressed to station 2 through
  // station 1.
  PutLe32(write.data, static_cast<std::uint32_t>(kNow + 5000));
  const auto ack = Ask(net, write);
  ASSERT_TRUE(ack);
  EXPECT_EQ(0xC2, ack->packet.command);
  EXPECT_EQ(0, ack->packet.result);
  EXPECT_EQ(16, ack->packet.senderId);  // station 1 of group 2 relayed it

  const auto time = Ask(net, Request(2, {1, 2}, kReadTime2, 77), kNow + 60);
  ASSERT_TRUE(time);
  // 60 s later the written clock reads kNow+5060: the set time stays and the clock runs on from
  // it.
  EXPECT_EQ(kNow + 5060, static_cast<std::int32_t>(GetLe32(time->packet.data, 0)));
  // The relay's clock is untouched.
  const auto relay = Ask(net, Request(2, {1}, kReadTime2, 77), kNow + 60);
  // The relay, station 1, still reads the network time kNow+60.
  EXPECT_EQ(kNow + 60, static_cast<std::int32_t>(GetLe32(relay->packet.data, 0)));
}

}  // namespace
}  // namespace orvane::sim
