// Sending, retries and job end of the protocol sequence.
#include "SequenceFixture.h"

namespace orvane::seqtest {
namespace {

using test::JstToUtc;
using test::LocalDate;

class SequenceSend : public SequenceTest {};

TEST_F(SequenceSend, ReadJobGoesOutAfterItsLogLineAndPreamble) {
  ConfigureStations(3);
  files_.last = {LocalDate(2006, 7, 20, 12, 20), 1};
  seq_->ManualRead(2);

  ASSERT_EQ(owner_.events.size(), 5u);
  EXPECT_EQ(owner_.events[0], "EventLog:[DataRead]データREAD要求 指定時刻=2006/07/20 12:30:00 個数=1");
  EXPECT_EQ(owner_.events[1], "SendData:preamble");
  EXPECT_EQ(owner_.events[2], "EventLog:[SendPreamble]プリアンブル送信(A580), GroupNo=1");
  EXPECT_EQ(owner_.events[3], "SendData:packet");
  EXPECT_EQ(owner_.events[4].rfind(
                "EventLog:[CommandSend]コマンド送信, Mode=READ_DATA リトライ残り回数=5 Packet=78 56 34 12 02 FE ", 0),
            0u)
      << owner_.events[4];

  const ByteArray& preamble = owner_.sends[0].bytes;
  ASSERT_EQ(preamble.size(), 550u);
  EXPECT_EQ(preamble[0], 0xA5);
  EXPECT_EQ(preamble[1], 0x80);
  EXPECT_EQ(preamble[549], 0x80);
  EXPECT_EQ(owner_.sends[1].timeOutMs, 10000);
  // The packet dumped in the log is the one framed on the line.
  clsCore_Packet sent = LastRequest();
  EXPECT_EQ(owner_.lines.back(), "[CommandSend]コマンド送信, Mode=READ_DATA リトライ残り回数=5 Packet=" +
                                     ByteArrayToHexString(sent.PacketToByteArray().value(), " "));

  ASSERT_FALSE(owner_.statusTexts.empty());
  EXPECT_EQ(owner_.statusTexts.back(),
            "[CommandSend]コマンド送信, Mode=READ_DATA リトライ残り回数=5 (GroupID= 1, PluvetID= 3)");
  EXPECT_EQ(owner_.statusKinds.back(), StatusKind::kLink);
  EXPECT_TRUE(owner_.collecting);
  EXPECT_EQ(owner_.jobsSending, 1);
  EXPECT_TRUE(seq_->Busy());
}

TEST_F(SequenceSend, MidnightStartShowsTheDateOnly) {
  ConfigureStations(1);
  clock_->SetUtcSeconds(JstToUtc(2006, 7, 20, 0, 5));
  files_.last = {LocalDate(2006, 7, 19, 23, 50), 1};
  seq_->ReadData();
  EXPECT_EQ(owner_.lines.front(), "[DataRead]データREAD要求 指定時刻=2006/07/20 個数=1");
}

TEST_F(SequenceSend, TwoHopRouteWaitsTwiceAsLong) {
  ConfigureStations(2);
  SetRoute(2, {1, 2});
  seq_->LastDataRead(1, LocalDate(2006, 7, 20, 12, 35));
  EXPECT_EQ(owner_.sends.back().timeOutMs, 20000);
  EXPECT_EQ(LastRequest().ReceiverID(), 0);  // first hop: station 1
}

TEST_F(SequenceSend, TimeOutsResendUntilTheJobIsGivenUp) {
  ConfigureStations(1);
  Setting.Retry = "3";
  seq_->LastDataRead(0, LocalDate(2006, 7, 20, 12, 35));
  seq_->Retry(true);
  seq_->Retry(true);
  EXPECT_EQ(owner_.Requests().size(), 3u);
  seq_->Retry(true);

  EXPECT_EQ(owner_.Requests().size(), 3u);
  EXPECT_EQ(owner_.CountLogged("[ResponseTimeout]レスポンスタイムアウト"), 3);
  EXPECT_EQ(owner_.CountLogged("[Retry]リトライ..."), 2);
  EXPECT_EQ(owner_.CountLogged("[JobEnd]コマンド処理終了"), 1);
  std::vector<std::string> sends;
  for (const std::string& l : owner_.lines)
    if (l.rfind("[CommandSend]", 0) == 0) sends.push_back(l.substr(0, l.find(" Packet=")));
  EXPECT_EQ(sends, (std::vector<std::string>{"[CommandSend]コマンド送信, Mode=READ_DATA リトライ残り回数=3",
                                             "[CommandSend]コマンド送信, Mode=READ_DATA リトライ残り回数=2",
                                             "[CommandSend]コマンド送信, Mode=READ_DATA リトライ残り回数=1"}));
  EXPECT_FALSE(owner_.collecting);
  EXPECT_EQ(owner_.waitsEnded, 3);
  EXPECT_FALSE(seq_->Busy());
  EXPECT_FALSE(seq_->IsExistQueue());
  EXPECT_EQ(owner_.statusTexts.back(), "[ResponseTimeout]レスポンスタイムアウト (GroupID= 1, PluvetID= 1)");
}

TEST_F(SequenceSend, EndlessRetriesShowInfinity) {
  ConfigureStations(1);
  owner_.endless = true;
  seq_->ManualRead(0);
  EXPECT_NE(owner_.lines.back().find("リトライ残り回数=無限 "), std::string::npos);
}

TEST_F(SequenceSend, TimeOutWithNothingQueuedOnlyLogs) {
  seq_->Retry(true);
  EXPECT_EQ(owner_.lines, std::vector<std::string>{"[ResponseTimeout]レスポンスタイムアウト"});
  EXPECT_TRUE(owner_.sends.empty());
}

// Two queues wait; the first one's only job is given up. The second queue
// must lose nothing: its first job is the next one on the air.
TEST_F(SequenceSend, GiveUpLosesNoJobOfTheNextQueue) {
  ConfigureStations(2);
  Setting.Retry = "1";
  Setting.Interval = "1";
  files_.last = {LocalDate(2006, 7, 20, 12, 0), 3};
  clock_->SetUtcSeconds(JstToUtc(2006, 7, 20, 12, 35));
  seq_->ManualRead(0);                                    // mode 44: one job for station 1
  seq_->LastDataReadAll(LocalDate(2006, 7, 20, 12, 35));  // mode 33: stations 1 and 2
  ASSERT_EQ(seq_->JobGroup().GetNumberOfQueue(), 2);
  ASSERT_EQ(owner_.Requests().size(), 1u);  // the second waits for the first

  seq_->Retry(true);

  std::vector<clsCore_Packet> sent = owner_.Requests();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[1].CommandResponse(), 0x21);
  EXPECT_EQ(sent[1].GetDestID(), 0);  // station 1 of the second queue
  ASSERT_TRUE(seq_->JobGroup().GetActiveQueue());
  EXPECT_EQ(seq_->JobGroup().GetActiveQueue()->GetNumberOfJob(), 2);
  EXPECT_EQ(owner_.CountLogged("[JobEnd]コマンド処理終了"), 1);

  Answer(0xF0);  // no data: the job ends, station 2 is next
  EXPECT_EQ(LastRequest().GetDestID(), 1);
}

TEST_F(SequenceSend, NoSecondSendWhileAJobIsInFlight) {
  ConfigureStations(2);
  files_.last = {LocalDate(2006, 7, 20, 12, 20), 1};
  seq_->ReadData();
  ASSERT_EQ(owner_.Requests().size(), 1u);
  seq_->ReadData();  // same mode: refused, and the job in flight is not sent again
  Setting.Interval = "2";
  files_.last = {LocalDate(2006, 7, 20, 11, 0), 6};
  seq_->ReadData();  // another mode: queued behind
  EXPECT_EQ(owner_.Requests().size(), 1u);
  EXPECT_EQ(seq_->JobGroup().GetNumberOfQueue(), 2);

  Answer(0xF0);
  Answer(0xF0);  // the first queue is done (two stations): the waiting one goes out
  std::vector<clsCore_Packet> sent = owner_.Requests();
  ASSERT_EQ(sent.size(), 3u);
  EXPECT_EQ(sent[1].CommandResponse(), 0x21);
  EXPECT_EQ(sent[2].CommandResponse(), 0x2C);
}

TEST_F(SequenceSend, ClockSettingIsStampedAtEverySend) {
  ConfigureStations(1);
  seq_->WriteTime(1);
  const int64_t first = JstToUtc(2006, 7, 20, 12, 35);
  ByteArray block = LastRequest().DBlock();
  ASSERT_EQ(block.size(), 4u);
  EXPECT_EQ(block[0] | (block[1] << 8) | (block[2] << 16) | (static_cast<uint32_t>(block[3]) << 24), first);
  EXPECT_EQ(LastRequest().CommandResponse(), 0x42);
}

TEST_F(SequenceSend, NoiseLineComesBeforeTheNextLine) {
  Receive(ByteArray(12, 0x55));
  EXPECT_EQ(seq_->NoiseCount(), 12);
  EXPECT_TRUE(buffer_.empty());
  seq_->WriteEventLog("a\r\nb");
  ASSERT_EQ(owner_.lines.size(), 2u);
  EXPECT_EQ(owner_.lines[0], "[Noise]合計受信バイト数＝(12)");
  EXPECT_EQ(owner_.lines[1], "a[CR][LF]b");
  EXPECT_EQ(seq_->NoiseCount(), 0);
}

TEST_F(SequenceSend, RemoveJobDropsEverythingAndDisarms) {
  ConfigureStations(1);
  seq_->ReadData();
  seq_->RemoveJob();
  EXPECT_FALSE(seq_->IsExistQueue());
  EXPECT_FALSE(seq_->Busy());
  EXPECT_EQ(owner_.disables, 1);
}

}  // namespace
}  // namespace orvane::seqtest

namespace orvane::seqtest {
namespace {

// A group stopped by a power suspend is reopened before its next send,
// inside the JobSending event; a request for one station that runs inside
// that reopening wins, and the job it replaced is not sent after it.
struct ReopeningOwner : RecordingOwner {
  bool held = true;
  std::function<void()> duringReopen;
  int reopened = 0;
  void JobSending() override {
    RecordingOwner::JobSending();
    if (!held) return;
    held = false;
    ++reopened;
    if (duringReopen) duringReopen();
  }
};

TEST_F(SequenceTest, RequestInsideTheReopeningIsTheOnlySend) {
  ReopeningOwner owner;
  seq_ = std::make_unique<clsCore_Sequence>(owner, SequenceServices{&files_});
  ConfigureStations(2);
  files_.last = {test::LocalDate(2006, 7, 20, 12, 20), 1};
  owner.duringReopen = [&] { seq_->LastDataRead(1, test::LocalDate(2006, 7, 20, 12, 35)); };
  seq_->ReadData();
  EXPECT_EQ(owner.reopened, 1);
  std::vector<clsCore_Packet> sent = owner.Requests();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].GetDestID(), 1);
  EXPECT_TRUE(seq_->Busy());
}

}  // namespace
}  // namespace orvane::seqtest
