/*
 * Checks the command table and its answer lookup, the data-block lengths accepted for short
 * answers, and the rule by which a station's clock answer calls for a clock setting. It also
 * checks how EnqueueClockSetting builds one WRITE_TIME job from a configured station's route, and
 * when MakeRequestPacket refuses a route. The clock answers are built by ClockAnswer, and the job
 * tests run against the shared Setting under a scoped program state.
 */
#include "link/Commands.h"

#include <gtest/gtest.h>

#include "LinkTestHelpers.h"
#include "ProgramState.h"
#include "TestSupport.h"
#include "app/Settings.h"
#include "link/Framing.h"

namespace orvane {
namespace {

using linktest::Hex;
using linktest::RequestRoute;

TEST(CommandsTest, CodeTable) {
  struct Case {
    uint8_t code;
    const char* name;
    int requestBlock;
    AnswerHandling handling;
  };
  // Both 0x21 and 0x2C are READ_DATA with an 8-byte request block; only the listed codes are
  // checked.
  const Case cases[] = {
      {0x13, "ACTION_CHANGEPROG", 4, AnswerHandling::EndJob}, {0x14, "ACTION_RESET", 0, AnswerHandling::EndJob},
      {0x15, "ACTION_MEMCLEAR", 0, AnswerHandling::EndJob},   {0x21, "READ_DATA", 8, AnswerHandling::Records},
      {0x22, "READ_TIME", 0, AnswerHandling::ReadTime},       {0x23, "READ_STATUS", 0, AnswerHandling::ReadStatus},
      {0x24, "READ_VER", 0, AnswerHandling::ReadVer},         {0x25, "READ_TRAFFIC", 0, AnswerHandling::ReadTraffic},
      {0x26, "READ_WAVE", 0, AnswerHandling::ReadWave},       {0x27, "READ_ERROR", 0, AnswerHandling::ReadError},
      {0x2C, "READ_DATA", 8, AnswerHandling::Records},        {0x2F, "READ_TIME2", 0, AnswerHandling::ReadTime2},
      {0x31, "CLEAR_TRAFFIC", 0, AnswerHandling::EndJob},     {0x32, "CLEAR_WAVE", 0, AnswerHandling::EndJob},
      {0x33, "CLEAR_ERROR", 0, AnswerHandling::EndJob},       {0x42, "WRITE_TIME", 4, AnswerHandling::ClockWritten},
  };
  for (const Case& c : cases) {
    const CommandInfo* info = FindCommand(c.code);
    ASSERT_NE(info, nullptr) << int(c.code);
    EXPECT_STREQ(info->name, c.name);
    EXPECT_EQ(info->requestBlockLength, c.requestBlock) << c.name;
    EXPECT_EQ(info->handling, c.handling) << c.name;
    // Each command is found again through its answer code, but the bare request code must never
    // match an answer.
    EXPECT_EQ(FindAnswer(AnswerCode(c.code)), info) << c.name;
    EXPECT_EQ(FindAnswer(c.code), nullptr) << "a request code is no answer";
  }
  EXPECT_EQ(FindCommand(0x99), nullptr);
  EXPECT_EQ(CommandName(0x99), "");
  EXPECT_EQ(FindAnswer(0xA8), nullptr);
  EXPECT_EQ(CommandName(0x2C), "READ_DATA");
}

// Most short answers need one exact length, for example 4 for 0xA2 and 68 for 0xA6. 0xA5 accepts
// 0, 2 and 254 but not 5, and codes the rule does not cover, such as 0xA1 and 0x93 here, are
// accepted.
TEST(CommandsTest, MinorAnswerLengths) {
  struct Case {
    uint8_t answer;
    int32_t dbLen;
    bool accepted;
  };
  const Case cases[] = {
      {0xA2, 4, true},  {0xA2, 0, false}, {0xA2, 8, false},  {0xA3, 4, true},   {0xA3, 2, false},
      {0xA4, 8, true},  {0xA4, 4, false}, {0xA5, 0, true},   {0xA5, 2, true},   {0xA5, 254, true},
      {0xA5, 5, false}, {0xA6, 68, true}, {0xA6, 66, false}, {0xA6, 70, false}, {0xA7, 8, true},
      {0xA7, 6, false}, {0xAF, 8, true},  {0xAF, 4, false},  {0xA1, 5, true},   {0x93, 3, true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(IsMinorAnswerLengthAccepted(c.answer, c.dbLen), c.accepted)
        << std::hex << int(c.answer) << std::dec << " DBLen " << c.dbLen;
}

// A clock answer from address `from` over a route of `hops` hops.
clsCore_Packet ClockAnswer(uint8_t code, std::initializer_list<int64_t> clocks, uint8_t from = 20, int hops = 1) {
  // The route holds the originator at index 0, then hops numbered 1 to hops, with 255 after them;
  // each clock is packed as four bytes, low byte first.
  clsCore_Packet p;
  PacketRoute route;
  route.fill(255);
  route[0] = from;
  for (int h = 1; h <= hops; ++h) route[h] = static_cast<uint8_t>(h);
  p.SetRouteID(route);
  p.SetCommandResponse(code);
  ByteArray block;
  for (int64_t t : clocks)
    for (int i = 0; i < 4; ++i) block.push_back(static_cast<uint8_t>(static_cast<uint32_t>(t) >> (8 * i)));
  p.SetDBlock(block);
  p.SetDBLen(static_cast<uint8_t>(block.size()));
  return p;
}

// A one-hop READ_TIME may be 10 s off either way and 11 s sets the clock; two hops allow 20 s, and
// a route with no 255 allows nothing. READ_TIME2 sets the clock when its two clocks are more than
// 2 s apart in either order.
TEST(CommandsTest, StationClockRule) {
  const int64_t now = 1700000000;
  struct Case {
    const char* what;
    uint8_t code;
    std::initializer_list<int64_t> clocks;
    int hops;
    bool setClock;
  };
  const Case cases[] = {
      {"READ_TIME exactly 10 s late", 0xA2, {now - 10}, 1, false},
      {"READ_TIME 11 s late", 0xA2, {now - 11}, 1, true},
      {"READ_TIME 10 s ahead", 0xA2, {now + 10}, 1, false},
      {"READ_TIME 11 s ahead", 0xA2, {now + 11}, 1, true},
      {"READ_TIME negated clock counts as its size", 0xA2, {-now}, 1, false},
      {"READ_TIME two hops allow 20 s", 0xA2, {now + 20}, 2, false},
      {"READ_TIME two hops, 21 s", 0xA2, {now + 21}, 2, true},
      {"READ_TIME route without end allows 0 s", 0xA2, {now + 1}, 17, true},
      {"READ_TIME route without end, exact", 0xA2, {now}, 17, false},
      {"READ_TIME2 clocks 2 s apart, on time", 0xAF, {now, now + 2}, 1, false},
      {"READ_TIME2 clocks 3 s apart", 0xAF, {now, now + 3}, 1, true},
      {"READ_TIME2 clocks 3 s apart the other way", 0xAF, {now + 3, now}, 1, true},
      {"READ_TIME2 agreeing, 11 s late", 0xAF, {now - 11, now - 10}, 1, true},
      {"READ_TIME2 agreeing, 10 s late", 0xAF, {now - 10, now - 9}, 1, false},
  };
  for (const Case& c : cases) {
    const MinorAnswerCheck check = CheckMinorAnswer(ClockAnswer(c.code, c.clocks, 20, c.hops), now);
    EXPECT_TRUE(check.wellFormed) << c.what;
    EXPECT_EQ(check.setClock, c.setClock) << c.what;
  }
}

// The originating address is reduced to a station within its group: 37 gives 5 and 127 gives 15.
TEST(CommandsTest, StationOfAnAnswerIsItsOriginatorWithinTheGroup) {
  EXPECT_EQ(CheckMinorAnswer(ClockAnswer(0xA2, {0}, 37), 0).station, 5);
  EXPECT_EQ(CheckMinorAnswer(ClockAnswer(0xA3, {0}, 127), 0).station, 15);
}

// A length that breaks the rule marks the answer malformed, and a malformed answer never asks for
// a clock setting, even when the declared DBLen is right but the block is empty.
TEST(CommandsTest, MalformedClockAnswersNeverSetTheClock) {
  clsCore_Packet longTime = ClockAnswer(0xA2, {0, 0});  // 8 bytes where 4 belong
  MinorAnswerCheck check = CheckMinorAnswer(longTime, 1700000000);
  EXPECT_FALSE(check.wellFormed);
  EXPECT_FALSE(check.setClock);

  clsCore_Packet hollow = ClockAnswer(0xAF, {});
  hollow.SetDBLen(8);  // claims two clocks, carries none
  check = CheckMinorAnswer(hollow, 1700000000);
  EXPECT_FALSE(check.wellFormed);
  EXPECT_FALSE(check.setClock);
}

// A 68-byte 0xA6 block passes on its length alone and never asks for a clock setting.
TEST(CommandsTest, OtherMinorAnswersOnlyCheckLength) {
  clsCore_Packet wave = ClockAnswer(0xA6, {});
  wave.SetDBlock(ByteArray(68, 0xFF));
  wave.SetDBLen(68);
  const MinorAnswerCheck check = CheckMinorAnswer(wave, 0);
  EXPECT_TRUE(check.wellFormed);
  EXPECT_FALSE(check.setClock);
}

class ClockSettingTest : public ::testing::Test {
 protected:
  // The system ID is copied into each request packet.
  ClockSettingTest() { Setting.SystemID = 1000; }

  // Marks the station enabled and collected, selects route 1 and writes the hops into it from
  // index 1; an empty list leaves the first hop at 0.
  void Configure(int g, int s, std::initializer_list<uint8_t> hops) {
    PluvetInfo& p = Setting.Groups[g].Pluvets[s];
    p.Enable = -1;
    p.Collect = -1;
    p.Used_route = 1;
    int h = 1;
    for (uint8_t hop : hops) p.Route[1][h++] = hop;
  }

  test::ScopedProgramState state_;
  test::MessageRecorder boxes_;
};

// Group index 1 and station 6 pick Groups[2].Pluvets[7], whose hops 3 and 7 come out as addresses
// 18 and 22. The entry's Mode 66 is the WRITE_TIME code 0x42.
TEST_F(ClockSettingTest, QueuesOneWriteTimeJob) {
  Configure(2, 7, {3, 7});
  clsCore_JobGroup jobs;
  ASSERT_TRUE(EnqueueClockSetting(jobs, 1, 6));
  ASSERT_EQ(jobs.GetNumberOfQueue(), 1);
  const clsCore_JobGroup::Entry& entry = jobs.Entries().front();
  EXPECT_EQ(entry.Mode, 66);
  EXPECT_EQ(entry.Priority, 0);
  ASSERT_EQ(entry.Queue->GetNumberOfJob(), 1);
  const clsCore_Queue::Job& job = *entry.Queue->Head();
  EXPECT_EQ(job.name, "WRITE_TIME");
  EXPECT_EQ(job.ID, 6);
  EXPECT_EQ(job.Flag, 3);
  EXPECT_EQ(job.nRetry, 5);
  EXPECT_EQ(job.Failed, 0);
  // The block stays empty until send time; with this two-hop route the time-out is 20000.
  const clsCore_Packet& p = *job.Packet;
  EXPECT_EQ(p.RouteID(), RequestRoute({18, 22}));
  EXPECT_EQ(p.ReceiverID(), 18) << "the first hop";
  EXPECT_EQ(p.SenderID(), 254);
  EXPECT_EQ(p.SystemID(), 1000);
  EXPECT_EQ(p.CommandResponse(), 0x42);
  EXPECT_EQ(p.Flag(), 0);
  EXPECT_TRUE(p.DBlock().empty());
  EXPECT_EQ(p.CalcTimeOutTime(), 20000);
}

TEST_F(ClockSettingTest, QueuedPacketSerialisesToTheWireBytes) {
  Configure(1, 6, {6});
  clsCore_JobGroup jobs;
  ASSERT_TRUE(EnqueueClockSetting(jobs, 0, 5));
  clsCore_Packet& p = *jobs.GetActiveQueue()->Head()->Packet;
  // The clock 0x6553F133 appears in the expected bytes as 33 F1 53 65.
  p.SetDBlockLong(0x6553F133);  // the clock written at send time
  EXPECT_EQ(*p.PacketToByteArray(), Hex("E8 03 00 00 05 FE FE 05 FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF "
                                        "04 42 00 00 00 00 00 00 33 F1 53 65 65 10 FB 7F"));
}

// A second call while a clock setting is queued still returns true but adds no queue: the head job
// keeps ID 0.
TEST_F(ClockSettingTest, SecondClockSettingIsRefusedButStillSends) {
  Configure(1, 1, {1});
  Configure(1, 2, {2});
  clsCore_JobGroup jobs;
  ASSERT_TRUE(EnqueueClockSetting(jobs, 0, 0));
  EXPECT_TRUE(EnqueueClockSetting(jobs, 0, 1));
  ASSERT_EQ(jobs.GetNumberOfQueue(), 1);
  EXPECT_EQ(jobs.GetActiveQueue()->Head()->ID, 0);
}

// With no first hop there is no job and no queue, and no message box is raised either.
TEST_F(ClockSettingTest, StationWithoutRouteGetsNoJob) {
  Configure(1, 3, {});  // route in use, first hop 0
  clsCore_JobGroup jobs;
  EXPECT_FALSE(EnqueueClockSetting(jobs, 0, 2));
  EXPECT_EQ(jobs.GetNumberOfQueue(), 0);
  EXPECT_TRUE(boxes_.boxes.empty());
}

TEST(CommandsTest, RequestPacketNeedsAFirstHop) {
  PacketRoute none;
  none.fill(255);
  EXPECT_EQ(MakeRequestPacket(0, none, 0x2F), nullptr);
  PacketRoute noHop = RequestRoute({});
  EXPECT_EQ(MakeRequestPacket(0, noHop, 0x2F), nullptr);
  PacketRoute noEnd;
  // Each of the three routes is refused with nullptr; a usable route sends to its first hop and
  // names its last hop as the destination.
  noEnd.fill(3);  // no 255 anywhere: a time-out of 0 ms
  EXPECT_EQ(MakeRequestPacket(0, noEnd, 0x2F), nullptr);
  const auto p = MakeRequestPacket(3, RequestRoute({50, 52}), 0x2F);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->ReceiverID(), 50);
  EXPECT_EQ(p->GetDestID(), 52);
  EXPECT_EQ(p->CommandResponse(), 0x2F);
  EXPECT_FALSE(p->Flag_PreambleOn());
}

}  // namespace
}  // namespace orvane
