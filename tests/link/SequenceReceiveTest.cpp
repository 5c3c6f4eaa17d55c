// Frame search and answer checks of the protocol sequence.
#include <algorithm>

#include "CaseNames.h"
#include "SequenceFixture.h"

namespace orvane::seqtest {
namespace {

using test::JstToUtc;
using test::LocalDate;

class SequenceReceive : public SequenceTest {
 protected:
  // Sets up three stations with the newest stored record at 12:20, so that station 3 has a read in
  // flight. It keeps that request, so each test can build answers that match it.
  void SetUp() override {
    ConfigureStations(3);
    files_.last = {LocalDate(2006, 7, 20, 12, 20), 1};
    seq_->ManualRead(2);  // station 3, one record from 12:30
    request_ = LastRequest();
    // Clearing the log lines here means each Logged check sees only what the test's own answer
    // produced, not the lines from sending the read.
    owner_.lines.clear();
  }
  // Counts every request the owner has seen, including the read from SetUp. So 1 means nothing was
  // resent, and 2 means exactly one retry went out.
  size_t Sends() const { return owner_.Requests().size(); }
  clsCore_Packet request_;
};

// kEnd: the job finishes and the queue empties. kResend: a retry is sent. kWait: the answer is
// ignored and the job stays in flight, so the owner's disable count must not change.
enum class Effect { kEnd, kResend, kWait };

struct RejectCase {
  const char* what;
  std::function<void(clsCore_Packet&)> change;  // then serialised with a fresh CRC
  std::function<void(ByteArray&)> damage;       // bytes changed after their CRC
  const char* logLine;
  Effect effect;
};

class AnswerChecks : public SequenceReceive, public ::testing::WithParamInterface<RejectCase> {};

// Every case starts from an answer with result 0 and an empty block, then frames it with DLE
// doubling. Receive must consume the whole frame even when the answer is rejected, so the buffer
// is empty afterwards in all cases.
TEST_P(AnswerChecks, LogAndEffect) {
  const RejectCase& c = GetParam();
  clsCore_Packet answer = AnswerTo(request_, 0, {});
  if (c.change) c.change(answer);
  ByteArray bytes = answer.PacketToByteArray().value();
  if (c.damage) c.damage(bytes);
  const ByteArray line = AddDLEFrame(DoubleDLE(bytes));
  const int disablesBefore = owner_.disables;
  EXPECT_TRUE(Receive(line));
  EXPECT_TRUE(buffer_.empty());
  EXPECT_TRUE(owner_.Logged(c.logLine)) << c.what << "\n" << ::testing::PrintToString(owner_.lines);
  switch (c.effect) {
    case Effect::kEnd:
      EXPECT_EQ(owner_.disables, disablesBefore + 1) << c.what;
      EXPECT_TRUE(owner_.Logged("[JobEnd]コマンド処理終了")) << c.what;
      EXPECT_FALSE(seq_->IsExistQueue()) << c.what;
      EXPECT_EQ(Sends(), 1u) << c.what;
      break;
    case Effect::kResend:
      EXPECT_EQ(owner_.disables, disablesBefore + 1) << c.what;
      EXPECT_TRUE(owner_.Logged("[Retry]リトライ...")) << c.what;
      EXPECT_EQ(Sends(), 2u) << c.what;
      break;
    case Effect::kWait:
      EXPECT_EQ(owner_.disables, disablesBefore) << c.what;
      EXPECT_TRUE(seq_->IsExistQueue()) << c.what;
      EXPECT_TRUE(seq_->Busy()) << c.what;
      EXPECT_EQ(Sends(), 1u) << c.what;
      break;
  }
}

// Builds 18 zero bytes and writes the stamp into offsets 10 to 13, lowest byte first. For example,
// 0x12345678 gives b[10]=0x78, b[11]=0x56, b[12]=0x34 and b[13]=0x12.
ByteArray NoDataBlock(int32_t stamp) {
  ByteArray b(18, 0);
  for (int i = 0; i < 4; ++i) b[10 + i] = static_cast<uint8_t>(static_cast<uint32_t>(stamp) >> (8 * i));
  return b;
}

// 12:30 JST is the first record the SetUp read asked for. The no-data and old-record cases are
// measured against this time.
const int32_t kStart = static_cast<int32_t>(JstToUtc(2006, 7, 20, 12, 30));

INSTANTIATE_TEST_SUITE_P(
    Cases, AnswerChecks,
    ::testing::Values(RejectCase{"other receiver", [](clsCore_Packet& a) { a.SetReceiverID(0x1F); }, nullptr,
                                 "[OtherPluvet]他プルベット宛データ受信, ID=1F", Effect::kWait},
                      RejectCase{"other system", [](clsCore_Packet& a) { a.SetSystemID(-2); }, nullptr,
                                 "[OtherSystem]他システム宛データ受信(混信？), SystemID=0xFFFFFFFE", Effect::kWait},
                      RejectCase{"other neighbour", [](clsCore_Packet& a) { a.SetSenderID(5); }, nullptr,
                                 "[NoRequestPluvet]未要求の隣接プルベットからデータ受信, ID=5", Effect::kWait},
                      RejectCase{"other originator",
                                 [](clsCore_Packet& a) {
                                   // The first route entry is what the log reports as the
                                   // unrequested destination, so setting it to 7 yields ID=7.
                                   PacketRoute r = a.RouteID();
                                   r[0] = 7;
                                   a.SetRouteID(r);
                                 },
                                 nullptr, "[NoRequestDest]未要求の相手先プルベットからデータ受信, ID=7", Effect::kWait},
                      RejectCase{"length field wrong", nullptr, [](ByteArray& b) { b[24] = 2; },
                                 "[DataLengthError]受信データ長エラー", Effect::kResend},
                      RejectCase{"CRC wrong", nullptr, [](ByteArray& b) { b[27] ^= 1; },
                                 "[CRC Error]受信データCRCエラー", Effect::kResend},
                      RejectCase{"no data in the period",
                                 [](clsCore_Packet& a) {
                                   // A no-data answer whose stamp equals the requested start ends
                                   // the job with NoData.
                                   a.SetResult(0xF0);
                                   a.SetDBlock(NoDataBlock(kStart));
                                 },
                                 nullptr, "[NoData]観測データ無し", Effect::kEnd},
                      RejectCase{"no data, stamp before the period",
                                 [](clsCore_Packet& a) {
                                   // The same answer stamped one second early, at 12:29:59, is
                                   // logged as old data and ignored, leaving the job waiting.
                                   a.SetResult(0xF0);
                                   a.SetDBlock(NoDataBlock(kStart - 1));
                                 },
                                 nullptr, "[OldDataReceive]旧データ受信, Date=2006/07/20 12:29:59", Effect::kWait},
                      RejectCase{"no data, other block", [](clsCore_Packet& a) { a.SetResult(0xFF); }, nullptr,
                                 "[NoData]観測データ無し", Effect::kEnd},
                      RejectCase{"result 5 ends unread", [](clsCore_Packet& a) { a.SetResult(5); }, nullptr,
                                 "[PacketReceived]パケット受信, 受信時刻=0sec", Effect::kEnd},
                      RejectCase{"other answer code", [](clsCore_Packet& a) { a.SetCommandResponse(0xAC); }, nullptr,
                                 "[PacketReceived]パケット受信, 受信時刻=0sec", Effect::kWait},
                      RejectCase{"record count past the block",
                                 [](clsCore_Packet& a) {
                                   // The block claims two records but holds one. Len=44 is the
                                   // 12-byte empty block plus one 32-byte record, which matches
                                   // the 12 below and the 76 for two records.
                                   RawValues v;
                                   v.time = kStart;
                                   a.SetDBlock(ReadDataBlock({v}, 2));
                                 },
                                 nullptr, "[BlockLengthError]受信データブロック長エラー, Len=44", Effect::kResend},
                      RejectCase{"block of 12 bytes without records",
                                 [](clsCore_Packet& a) { a.SetDBlock(ReadDataBlock({}, 0)); }, nullptr,
                                 "[BlockLengthError]受信データブロック長エラー, Len=12", Effect::kResend},
                      RejectCase{"first record before the period",
                                 [](clsCore_Packet& a) {
                                   // A first record 600 s before the start, at 12:20, is also old
                                   // data. Unlike the stale no-data stamp, it causes a resend.
                                   RawValues v;
                                   v.time = kStart - 600;
                                   a.SetDBlock(ReadDataBlock({v}));
                                 },
                                 nullptr, "[OldDataReceive]旧データ受信, Date=2006/07/20 12:20:00", Effect::kResend}),
    test::NameFrom(&RejectCase::what));

// WriteTime waits in the queue behind the read. Once the read ends, the 0xF1 answer to the clock
// setting is logged as ResponseNG with the code in hex. The status text adds the group and
// station, the queue empties and no clock is reported as set.
TEST_F(SequenceReceive, RefusedAnswerOfAnotherCommandIsResponseNG) {
  seq_->WriteTime(3);  // queued behind the read in flight
  Answer(0xF0);        // the read ends; the clock setting goes out
  clsCore_Packet clock = LastRequest();
  ASSERT_EQ(clock.CommandResponse(), 0x42);
  Receive(OnTheLine(AnswerTo(clock, 0xF1, {})));
  EXPECT_TRUE(owner_.Logged("[ResponseNG]レスポンスコードエラー(F1)"));
  EXPECT_EQ(owner_.statusTexts.back(), "[ResponseNG]レスポンスコードエラー(F1)) (GroupID= 1, PluvetID= 3)");
  EXPECT_FALSE(seq_->IsExistQueue());
  EXPECT_TRUE(owner_.clocksSet.empty());
}

TEST_F(SequenceReceive, ClockAnswerReportsTheStation) {
  // RemoveJob drops the read in flight, so the clock setting goes out at once. Its answer with
  // result 0 reports station 3.
  seq_->RemoveJob();
  seq_->WriteTime(3);
  Answer(0);
  EXPECT_EQ(owner_.clocksSet, std::vector<int16_t>{3});
  EXPECT_TRUE(owner_.Logged("[ResponseOK]レスポンスOK"));
  EXPECT_FALSE(seq_->IsExistQueue());
}

// The first piece carries two stray bytes and only part of the frame, so Receive returns false and
// keeps all 12 bytes. When the rest arrives, the frame is handled and the buffer empties.
TEST_F(SequenceReceive, SplitFrameIsHandledOnceComplete) {
  ByteArray line = OnTheLine(AnswerTo(request_, 0xF0, {}));
  ByteArray first(line.begin(), line.begin() + 10);
  ByteArray rest(line.begin() + 10, line.end());
  first.insert(first.begin(), {0x55, 0x66});
  EXPECT_FALSE(Receive(first));
  EXPECT_EQ(buffer_.size(), first.size());
  EXPECT_TRUE(Receive(rest));
  EXPECT_TRUE(buffer_.empty());
  EXPECT_TRUE(owner_.Logged("[NoData]観測データ無し"));
  // The stray bytes ahead of the frame are skipped without adding to the noise count.
  EXPECT_EQ(seq_->NoiseCount(), 0);  // bytes before a frame are not noise
}

TEST_F(SequenceReceive, ReceivedFrameIsDumped) {
  clsCore_Packet answer = AnswerTo(request_, 0xF0, {});
  ByteArray bytes = answer.PacketToByteArray().value();
  Receive(AddDLEFrame(DoubleDLE(bytes)));
  // The dump shows the packet bytes as they were before DLE doubling and framing.
  EXPECT_EQ(owner_.lines.front(), "[DataReceived]データ受信 " + ByteArrayToHexString(bytes, " "));
}

TEST_F(SequenceReceive, IllegalEscapeIsLoggedAndDropped) {
  // 0x10 followed by 0x05 is not an accepted escape. The frame is logged with the bytes read so
  // far (41) and dropped, while the job in flight stays busy.
  EXPECT_TRUE(Receive({0x10, 0x02, 0x41, 0x10, 0x05, 0x10, 0x03}));
  EXPECT_EQ(owner_.lines, std::vector<std::string>{"[IllegalData]異常データ受信 41 "});
  EXPECT_TRUE(buffer_.empty());
  EXPECT_TRUE(seq_->Busy());
}

TEST_F(SequenceReceive, EmptyFrameIsForNobody) {
  // A frame with nothing between its start and end is read as addressed to receiver 0, so it is
  // logged as meant for another station.
  Receive({0x10, 0x02, 0x10, 0x03});
  EXPECT_TRUE(owner_.Logged("[OtherPluvet]他プルベット宛データ受信, ID=0"));
}

TEST_F(SequenceReceive, CommunicationTestReportsEachStep) {
  seq_->RemoveJob();
  seq_->ComTest(0);
  clsCore_Packet test = LastRequest();
  EXPECT_EQ(test.CommandResponse(), 0x2F);
  const int32_t now = static_cast<int32_t>(JstToUtc(2006, 7, 20, 12, 35));
  // The answer carries two 4-byte clocks, each written lowest byte first with the same 12:35 JST
  // time.
  ByteArray clocks(8);
  for (int i = 0; i < 4; ++i) clocks[i] = clocks[4 + i] = static_cast<uint8_t>(static_cast<uint32_t>(now) >> (8 * i));
  Receive(OnTheLine(AnswerTo(test, 0, clocks)));
  EXPECT_EQ(owner_.testResults, std::vector<bool>{true});
  EXPECT_EQ(owner_.nextTests, 1);
  EXPECT_FALSE(seq_->IsExistQueue());

  seq_->ComTest(1);
  clsCore_Packet second = LastRequest();
  clsCore_Packet bad = AnswerTo(second, 0, clocks);
  ByteArray bytes = bad.PacketToByteArray().value();
  // Flipping the last byte breaks the CRC.
  bytes[bytes.size() - 1] ^= 0xFF;  // CRC broken
  Receive(AddDLEFrame(DoubleDLE(bytes)));
  // One send only: the failed step is given up, reported, and the test moves on.
  EXPECT_EQ(owner_.testResults, (std::vector<bool>{true, false, false}));
  EXPECT_EQ(owner_.nextTests, 2);
}

TEST_F(SequenceReceive, ClockAnswerFarOffQueuesAClockSettingAfterTheTest) {
  seq_->RemoveJob();
  seq_->ComTest(0);
  // Two clocks of zero are far from the current time, so after the test's answer a clock setting
  // (0x42) is queued and sent third.
  ByteArray clocks(8, 0);  // both clocks at 1970
  Answer(0, clocks);
  std::vector<clsCore_Packet> sent = owner_.Requests();
  ASSERT_EQ(sent.size(), 3u);  // the read, the test, then the clock setting
  EXPECT_EQ(sent[2].CommandResponse(), 0x42);
}

// The route was taken away while the test's answer was under way: the
// clock setting it asks for cannot go, and the owner hears why.
TEST_F(SequenceReceive, ClockSettingForAStationThatLostItsRouteIsReported) {
  seq_->RemoveJob();
  seq_->ComTest(0);
  // The route is cleared only after the test request has gone out. So only the follow-up clock
  // setting meets the missing route, and the owner gets a single NoRoute event instead of a send.
  Setting.Groups[1].Pluvets[1].Used_route = 0;
  const size_t before = owner_.Requests().size();
  Answer(0, ByteArray(8, 0));  // both clocks at 1970
  EXPECT_EQ(owner_.Requests().size(), before) << "no clock setting";
  EXPECT_EQ(std::count(owner_.events.begin(), owner_.events.end(), "NoRoute:0"), 1);
}

}  // namespace
}  // namespace orvane::seqtest
