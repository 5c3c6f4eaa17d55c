// The communication log of one collection round, line by line.

#include "Golden.h"
#include "SequenceFixture.h"

namespace orvane::seqtest {
namespace {

using test::LocalDate;

class SequenceLog : public SequenceTest {};

// Two stations: the first answers with a record, the second misses its
// first answer, is asked again and has no data; noise arrives between.
TEST_F(SequenceLog, CollectionRound) {
  std::vector<std::string> dated;
  struct DatingOwner : RecordingOwner {
    std::vector<std::string>* out;
    void EventLog(const std::string& text) override {
      out->push_back(text);
      RecordingOwner::EventLog(text);
    }
  } owner;
  owner.out = &dated;
  seq_ = std::make_unique<clsCore_Sequence>(owner, SequenceServices{&files_});

  ConfigureStations(2);
  Setting.Retry = "2";
  files_.last = {LocalDate(2006, 7, 20, 12, 20), 1};
  seq_->ReadData();

  clock_->AdvanceMs(3000);
  RawValues v;
  v.time = static_cast<int32_t>(test::JstToUtc(2006, 7, 20, 12, 30));
  buffer_.clear();
  ByteArray line = OnTheLine(AnswerTo(owner.Requests().back(), 0, ReadDataBlock({v})));
  seq_->CheckBuffer(line);

  clock_->AdvanceMs(10000);
  seq_->Retry(true);

  ByteArray noise(5, 0x7F);
  seq_->CheckBuffer(noise);
  clock_->AdvanceMs(2000);
  line = OnTheLine(AnswerTo(owner.Requests().back(), 0xF0, {}));
  seq_->CheckBuffer(line);

  std::string actual;
  for (const std::string& l : dated) actual += l + "\n";
  EXPECT_TRUE(test::MatchesGolden(actual, "link/sequence/collection_round.log"));
}

}  // namespace
}  // namespace orvane::seqtest
