// Each answer fault switch, seen in what goes out on the line, and which
// answers a switch hits.
#include <gtest/gtest.h>

#include "SimTestHelpers.h"
#include "sim/Weather.h"

namespace orvane::sim {
namespace {

using namespace testing;

// kStart lies five 600 s steps before kNow.
constexpr std::int64_t kNow = 1765540800;
constexpr std::int32_t kStart = kNow - 3000;

// Builds a fresh group simulator with the given faults in place of the config's, brings its modem
// online and feeds one framed request at kNow. Each call therefore starts again from answer 1.
GroupOutput AnswerWith(std::vector<FaultSpec> faults, const Packet& request,
                       SimConfig config = OneGroup({Direct(1), Direct(2)})) {
  config.faults = std::move(faults);
  GroupSim sim(config, config.groups[0]);
  GoOnline(sim);
  return Feed(sim, OnAir(request), kNow);
}

// A read of six records from station 1 of group 1, starting at kStart with interval code 1, so the
// slots run from kStart to kStart+3000.
Packet SixRecords() { return ReadDataRequest(1, {1}, kStart, 6, 1); }

// Expects exactly one frame with a good CRC and returns its packet.
Packet OnlyAnswer(const GroupOutput& out) {
  const auto frames = Frames(out);
  EXPECT_EQ(1U, frames.size());
  const auto parsed = Parse(frames.at(0));
  EXPECT_TRUE(parsed->crcOk);
  return parsed->packet;
}

TEST(SimFaults, WithoutFaultsTheAnswerIsOneCleanFrameInOneWrite) {
  const GroupOutput out = AnswerWith({}, SixRecords());
  ASSERT_EQ(1U, out.writes.size());
  EXPECT_EQ(0, out.writes[0].delayMs);
  // The record count sits at data offset 10.
  EXPECT_EQ(6, GetLe16(OnlyAnswer(out).data, 10));
  // The default config sends no preamble, so the write starts with the frame's DLE.
  EXPECT_EQ(kDle, out.writes[0].bytes.front());
}

TEST(SimFaults, DropSendsNothing) {
  // Given only its kind, the fault still hits this first answer.
  const GroupOutput out = AnswerWith({FaultSpec{FaultKind::Drop}}, SixRecords());
  EXPECT_TRUE(out.writes.empty());
  EXPECT_FALSE(out.closePort);
}

TEST(SimFaults, CorruptCrcSpoilsOnlyTheCrc) {
  const auto frames = Frames(AnswerWith({FaultSpec{FaultKind::CorruptCrc}}, SixRecords()));
  ASSERT_EQ(1U, frames.size());
  const auto parsed = Parse(frames[0]);
  EXPECT_FALSE(parsed->crcOk);
  // The length stays right and the record count is untouched.
  EXPECT_TRUE(parsed->lengthOk);
  EXPECT_EQ(6, GetLe16(parsed->packet.data, 10));
}

TEST(SimFaults, SplitSendsTheFrameInTwoWritesApart) {
  const GroupOutput out = AnswerWith({FaultSpec{FaultKind::Split}}, SixRecords());
  ASSERT_EQ(2U, out.writes.size());
  EXPECT_LT(out.writes[0].delayMs, out.writes[1].delayMs);
  // The first write alone holds no whole frame; joined with the second, it parses as the full
  // answer.
  EXPECT_TRUE(Frames(GroupOutput{{out.writes[0]}, false, {}, {}}).empty());
  EXPECT_EQ(6, GetLe16(OnlyAnswer(out).data, 10));
}

TEST(SimFaults, NoiseComesFirstAndCannotOpenAFrame) {
  const GroupOutput out = AnswerWith({FaultSpec{FaultKind::Noise}}, SixRecords());
  ASSERT_EQ(2U, out.writes.size());
  // The noise is 24 bytes, none of them a DLE, so a reader cannot take them as the start of a
  // frame.
  EXPECT_EQ(24U, out.writes[0].bytes.size());
  EXPECT_EQ(out.writes[0].bytes.end(), std::find(out.writes[0].bytes.begin(), out.writes[0].bytes.end(), kDle));
  EXPECT_LT(out.writes[0].delayMs, out.writes[1].delayMs);
  OnlyAnswer(out);
}

TEST(SimFaults, OtherSystemAndOtherStationChangeOnlyThoseFields) {
  const Packet clean = OnlyAnswer(AnswerWith({}, SixRecords()));
  const Packet otherSystem = OnlyAnswer(AnswerWith({FaultSpec{FaultKind::OtherSystem}}, SixRecords()));
  EXPECT_EQ(clean.systemId + 1, otherSystem.systemId);
  EXPECT_EQ(clean.data, otherSystem.data);
  const Packet otherStation = OnlyAnswer(AnswerWith({FaultSpec{FaultKind::OtherStation}}, SixRecords()));
  // For station 1 of group 1 the first route entry is 0. OtherStation makes it 1 but keeps the
  // sender ID.
  EXPECT_EQ(0, clean.route[0]);
  EXPECT_EQ(1, otherStation.route[0]);
  EXPECT_EQ(clean.senderId, otherStation.senderId);
  EXPECT_EQ(clean.data, otherStation.data);
}

TEST(SimFaults, OutOfPeriodStampsOneIntervalEarly) {
  // Interval code 3 steps 1800 s. Both stamps come one interval early: kStart-1800 and kStart
  // instead of kStart and kStart+1800.
  const Packet p = OnlyAnswer(AnswerWith({FaultSpec{FaultKind::OutOfPeriod}}, ReadDataRequest(1, {1}, kStart, 2, 3)));
  ASSERT_EQ(2, GetLe16(p.data, 10));
  // Records start at offset 12 and are 32 bytes long, so the second stamp is at 44.
  EXPECT_EQ(kStart - 1800, static_cast<std::int32_t>(GetLe32(p.data, 12)));
  EXPECT_EQ(kStart, static_cast<std::int32_t>(GetLe32(p.data, 44)));
  const Packet none =
      OnlyAnswer(AnswerWith({FaultSpec{FaultKind::OutOfPeriod}}, ReadDataRequest(1, {1}, kNow + 600, 1, 1)));
  EXPECT_EQ(kResultNoData, none.result);
  // The no-data answer's time also moves one 600 s interval earlier: the asked kNow+600 becomes
  // kNow.
  EXPECT_EQ(kNow, static_cast<std::int32_t>(GetLe32(none.data, 10)));
}

TEST(SimFaults, FewerLeavesOutTheLastRecordOrAnswersNoData) {
  const Packet five = OnlyAnswer(AnswerWith({FaultSpec{FaultKind::Fewer}}, SixRecords()));
  EXPECT_EQ(0, five.result);
  // Five of six records: 12 header bytes plus 5 times 32.
  ASSERT_EQ(12U + 5 * 32, five.data.size());
  EXPECT_EQ(5, GetLe16(five.data, 10));
  // The fifth record, at 12 + 4*32 = 140, is kStart+2400; the sixth, kStart+3000, is left out.
  EXPECT_EQ(kStart + 2400, static_cast<std::int32_t>(GetLe32(five.data, 12 + 4 * 32)));
  // With one record asked, that one is left out, and a no-data answer of 18 bytes carries the
  // start time at offset 10.
  const Packet none = OnlyAnswer(AnswerWith({FaultSpec{FaultKind::Fewer}}, ReadDataRequest(1, {1}, kStart, 1, 1)));
  EXPECT_EQ(kResultNoData, none.result);
  EXPECT_EQ(18U, none.data.size());
  EXPECT_EQ(kStart, static_cast<std::int32_t>(GetLe32(none.data, 10)));
}

TEST(SimFaults, TwiceSendsTheSameFrameTwice) {
  const GroupOutput out = AnswerWith({FaultSpec{FaultKind::Twice}}, SixRecords());
  ASSERT_EQ(2U, out.writes.size());
  // Both writes carry identical bytes, each a whole frame.
  EXPECT_EQ(out.writes[0].bytes, out.writes[1].bytes);
  EXPECT_EQ(2U, Frames(out).size());
}

TEST(SimFaults, ClosePortReplacesTheAnswer) {
  const GroupOutput out = AnswerWith({FaultSpec{FaultKind::ClosePort}}, SixRecords());
  // No answer goes out; instead the output asks for the port to close.
  EXPECT_TRUE(out.closePort);
  EXPECT_TRUE(out.writes.empty());
}

TEST(SimFaults, HitOnlyTheAnswersAndStationsTheyName) {
  SimConfig config = OneGroup({Direct(1), Direct(2)});
  // With group and station 0, Drop counts the whole group's answers, so it hits answers 2 and 3.
  // CorruptCrc names station 2 of group 1 and counts only that station's answers, so its second is
  // group answer 4.
  config.faults = {FaultSpec{FaultKind::Drop, 2, 3, 0, 0}, FaultSpec{FaultKind::CorruptCrc, 2, 2, 1, 2}};
  GroupSim sim(config, config.groups[0]);
  GoOnline(sim);
  const Packet toOne = Request(1, {1}, kReadTime2);
  const Packet toTwo = Request(1, {2}, kReadTime2);
  // Group answers 1..5: station 1, 1, 2, 2, 2.
  EXPECT_EQ(1U, Frames(Feed(sim, OnAir(toOne), kNow)).size());
  // Group answer 2 is dropped.
  EXPECT_TRUE(Frames(Feed(sim, OnAir(toOne), kNow)).empty());
  // Group answer 3, station 2's first, is dropped too.
  EXPECT_TRUE(Frames(Feed(sim, OnAir(toTwo), kNow)).empty());
  const auto fourth = Frames(Feed(sim, OnAir(toTwo), kNow));  // station 2's second answer
  ASSERT_EQ(1U, fourth.size());
  EXPECT_FALSE(Parse(fourth[0])->crcOk);
  // Answer 5 is past both faults and goes out clean.
  const auto fifth = Frames(Feed(sim, OnAir(toTwo), kNow));
  ASSERT_EQ(1U, fifth.size());
  EXPECT_TRUE(Parse(fifth[0])->crcOk);
}

TEST(SimFaults, HopDelayAndAnswerPreambleShapeTheTiming) {
  SimConfig config = OneGroup({Direct(1), Via({1, 2})});
  // Two hops of 150 ms delay the answer by 300 ms.
  config.hopDelayMs = 150;
  config.answerPreamble = 6;
  const GroupOutput out = AnswerWith({}, ReadDataRequest(1, {1, 2}, kStart, 1, 1), config);
  ASSERT_EQ(1U, out.writes.size());
  EXPECT_EQ(300, out.writes[0].delayMs);
  // Six preamble bytes, A5 and 80 alternating, come before the frame's DLE STX.
  const Bytes expectedStart = {0xA5, 0x80, 0xA5, 0x80, 0xA5, 0x80, kDle, kStx};
  EXPECT_TRUE(std::equal(expectedStart.begin(), expectedStart.end(), out.writes[0].bytes.begin()));
}

TEST(SimFaults, PacedAnswersWaitForTheRequestsTimeOnTheAir) {
  SimConfig config = OneGroup({Direct(1)});
  config.pace = true;
  const Packet request = ReadDataRequest(1, {1}, kStart, 1, 1);
  const std::size_t heard = OnAir(request).size();  // preamble and frame
  const GroupOutput out = AnswerWith({}, request, config);
  ASSERT_EQ(1U, out.writes.size());
  // The delay is the request's time on the line, at 11 bits per byte and 4800 bits per second,
  // truncated; 100 bytes would give 1100000/4800 = 229 ms.
  EXPECT_EQ(static_cast<int>(heard * 11 * 1000 / 4800), out.writes[0].delayMs);
}

}  // namespace
}  // namespace orvane::sim
