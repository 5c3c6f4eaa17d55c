// The records an answer stores count as stored once the store has them on
// the disk: the sequence commits them when its job set ends or waits, every
// 64 answers of a long one, and before a read goes on after the newest
// stored record; a station whose records did not reach the disk is
// reported from the first of them and asked no more.
#include <algorithm>
#include <cerrno>
#include <optional>
#include <ostream>
#include <utility>

#include "CaseNames.h"
#include "FlushFault.h"
#include "SequenceFixture.h"
#include "app/LocalTime.h"
#include "link/LittleEndian.h"
#include "link/ReportFileDayFiles.h"
#include "platform/FileSystem.h"

namespace orvane::seqtest {
namespace {

using test::JstToUtc;
using test::LocalDate;

int32_t At(int d, int h, int mi) { return static_cast<int32_t>(JstToUtc(2006, 7, d, h, mi)); }

// The records of 10-minute steps that `request` asks for, their
// temperatures rising.
ByteArray EveryRecordAsked(const clsCore_Packet& request) {
  const ByteArray asked = request.DBlock();
  std::vector<RawValues> records;
  for (int k = 0; k < Int16At(asked, 4); ++k) {
    RawValues v;
    v.time = Int32At(asked, 0) + k * 600;
    v.temp = static_cast<int16_t>(200 + k);
    records.push_back(v);
  }
  return ReadDataBlock(records);
}

// Day files that count their commits and lose the stations they are told to.
struct CommittingDayFiles : FakeDayFiles {
  std::vector<std::string>* events = nullptr;
  int commits = 0;
  std::vector<int> commitsAtSearch;        // commits made before each SearchLastDate
  std::vector<UncommittedStation> losing;  // what the next commit takes back
  LastStoredRecord SearchLastDate(const StationFileSetup& s) override {
    commitsAtSearch.push_back(commits);
    return FakeDayFiles::SearchLastDate(s);
  }
  CommitOutcome CommitStored() override {
    ++commits;
    events->push_back("Commit");
    return {std::exchange(losing, {}), {}};
  }
};

class SequenceCommit : public SequenceTest {
 protected:
  // Stations 1 and 2, each with twelve records after 12:00 (two requests).
  void SetUp() override {
    committing_.events = &owner_.events;
    seq_ = std::make_unique<clsCore_Sequence>(owner_, SequenceServices{&committing_});
    ConfigureStations(2);
    Setting.Interval = "0";
    Setting.Retry = "3";
    committing_.last = {LocalDate(2006, 7, 20, 12, 0), 1.0};
    clock_->SetUtcSeconds(At(20, 14, 5));
    seq_->ReadData();
  }
  // Answers the request sent last with every record it asks for.
  void AnswerAll() { Answer(0, EveryRecordAsked(LastRequest())); }
  int LastAskedStation() const { return LastRequest().GetDestID() % 16; }

  CommittingDayFiles committing_;
};

TEST_F(SequenceCommit, RecordsCountAsStoredOnceTheirJobSetIsCommitted) {
  AnswerAll();
  AnswerAll();
  AnswerAll();
  EXPECT_TRUE(owner_.stored.empty());
  EXPECT_EQ(committing_.commits, 0);
  AnswerAll();
  EXPECT_EQ(committing_.commits, 1);
  ASSERT_EQ(owner_.stored.size(), 24u);
  EXPECT_EQ(owner_.stored.front().station, 0);
  EXPECT_DOUBLE_EQ(owner_.stored.front().date, LocalDate(2006, 7, 20, 12, 10));
  EXPECT_EQ(owner_.stored.back().station, 1);
  EXPECT_DOUBLE_EQ(owner_.stored.back().date, LocalDate(2006, 7, 20, 14, 0));
  // Committed and reported before the job set's end is told.
  const auto commit = std::find(owner_.events.begin(), owner_.events.end(), "Commit");
  EXPECT_LT(commit, std::find(owner_.events.begin(), owner_.events.end(), "QueueRanOut"));
}

// Each record is reported written as its answer is stored, so that a
// window can follow the collection station by station; the same records
// count as stored at the commit.
TEST_F(SequenceCommit, EachRecordIsReportedWrittenAsItsAnswerIsStored) {
  const struct {
    int station;
    double last;
  } answers[] = {{0, LocalDate(2006, 7, 20, 13, 0)},
                 {0, LocalDate(2006, 7, 20, 14, 0)},
                 {1, LocalDate(2006, 7, 20, 13, 0)},
                 {1, LocalDate(2006, 7, 20, 14, 0)}};
  size_t written = 0;
  for (const auto& a : answers) {
    AnswerAll();
    written += 6;
    ASSERT_EQ(owner_.written.size(), written);
    EXPECT_EQ(owner_.written.back().station, a.station);
    EXPECT_DOUBLE_EQ(owner_.written.back().date, a.last);
    if (written < 24) {
      EXPECT_TRUE(owner_.stored.empty()) << "counted as stored only at the commit";
    }
  }
  ASSERT_EQ(owner_.stored.size(), owner_.written.size());
  for (size_t i = 0; i < written; ++i) {
    EXPECT_EQ(owner_.stored[i].station, owner_.written[i].station);
    EXPECT_DOUBLE_EQ(owner_.stored[i].date, owner_.written[i].date);
  }
}

TEST_F(SequenceCommit, ReadGoingOnAfterTheStoredRecordsCommitsThemFirst) {
  AnswerAll();
  seq_->ManualRead(1);
  EXPECT_EQ(committing_.commitsAtSearch, (std::vector<int>{0, 0, 1}));
  EXPECT_EQ(owner_.stored.size(), 6u);
}

TEST_F(SequenceCommit, StationKeepingTheGroupWaitingLetsTheOthersCommit) {
  AnswerAll();
  seq_->Retry(true);  // station 1's second request goes unanswered
  EXPECT_EQ(committing_.commits, 1);
  EXPECT_EQ(owner_.stored.size(), 6u);
  EXPECT_EQ(LastAskedStation(), 0) << "sent again";
}

TEST_F(SequenceCommit, StationWhoseRecordsDidNotReachTheDiskIsReportedAndAskedNoMore) {
  AnswerAll();
  const std::string text = "[FileError]D060720_0101.csvへの書き込みができません。";
  committing_.losing = {{1, {false, false, EIO, {text}}}};
  seq_->Retry(true);
  EXPECT_TRUE(owner_.stored.empty());
  ASSERT_EQ(owner_.incomplete.size(), 1u);
  EXPECT_EQ(owner_.incomplete[0].station, 0);
  EXPECT_DOUBLE_EQ(owner_.incomplete[0].from, LocalDate(2006, 7, 20, 12, 10));
  EXPECT_EQ(owner_.incomplete[0].why, IncompleteReason::kWriteError);
  EXPECT_NE(std::find(owner_.statusTexts.begin(), owner_.statusTexts.end(), text), owner_.statusTexts.end());
  EXPECT_EQ(LastAskedStation(), 1) << "station 1's last request is dropped";

  AnswerAll();
  AnswerAll();
  EXPECT_FALSE(seq_->IsExistQueue());
  EXPECT_EQ(owner_.stored.size(), 12u);
  EXPECT_EQ(owner_.incomplete.size(), 1u);
}

// A station with 66 answers due (a backlog of 66 hours).
TEST_F(SequenceCommit, LongJobSetIsCommittedEvery64Answers) {
  seq_->RemoveJob();
  owner_.stored.clear();
  ConfigureStations(1);
  Setting.Groups[1].Pluvets[2].Collect = 0;
  committing_.last = {LocalDate(2006, 7, 17, 20, 0), 1.0};
  committing_.commits = 0;
  seq_->ReadData();
  for (int answer = 1; answer <= 64; ++answer) AnswerAll();
  EXPECT_EQ(committing_.commits, 1);
  EXPECT_EQ(owner_.stored.size(), 64u * 6);
  AnswerAll();
  AnswerAll();
  EXPECT_FALSE(seq_->IsExistQueue());
  EXPECT_EQ(committing_.commits, 2);
  EXPECT_EQ(owner_.stored.size(), 66u * 6);
}

// The real store, with a disk that cannot flush station 2's day file: its
// records are taken back out of its files and fetched again by the next
// read, as if they had never been stored.
class SequenceCommitOnDisk : public SequenceTest {
 protected:
  void SetUp() override {
    seq_ = std::make_unique<clsCore_Sequence>(owner_, SequenceServices{&files_});
    ConfigureStations(2);
    Setting.DataFolder = dir_.path() + "/Data";
    clock_->SetUtcSeconds(At(20, 13, 5));
  }
  void AnswerAll() { Answer(0, EveryRecordAsked(LastRequest())); }
  std::string File(const std::string& name) const { return test::ReadFileBytes(dir_.path() + "/Data/" + name); }
  ReportFileDayFiles files_;
};

TEST_F(SequenceCommitOnDisk, RecordsThatCouldNotBeFlushedAreFetchedAgain) {
  {
    test::ScopedFlushFailure failure("D060720_0102.csv", EIO);
    seq_->ReadData();  // nothing stored yet: the six hours before now, 36 records each
    while (seq_->IsExistQueue()) AnswerAll();
    EXPECT_EQ(failure.Failed(), 1);
  }
  ASSERT_EQ(owner_.incomplete.size(), 1u);
  EXPECT_EQ(owner_.incomplete[0].station, 1);
  EXPECT_DOUBLE_EQ(owner_.incomplete[0].from, LocalDate(2006, 7, 20, 7, 10));
  EXPECT_EQ(owner_.incomplete[0].why, IncompleteReason::kWriteError);
  EXPECT_EQ(owner_.stored.size(), 36u) << "station 1's records only";
  EXPECT_EQ(File("D060720_0102.csv"), "");
  EXPECT_EQ(File("M0607_0102.csv"), "");
  EXPECT_NE(Setting.Groups[1].CommLog.find("[FileError]D060720_0102.csvへの書き込みができません。"), std::string::npos);

  owner_.stored.clear();
  seq_->ReadData();
  while (seq_->IsExistQueue()) AnswerAll();
  EXPECT_EQ(owner_.stored.size(), 36u) << "station 2's records, fetched again";
  // Both stations sent the same values: their files end alike.
  EXPECT_EQ(File("D060720_0102.csv"), File("D060720_0101.csv"));
  EXPECT_EQ(File("M0607_0102.csv"), File("M0607_0101.csv"));
}

// Before a station's records go on into the next day's file, what it
// appended since the last commit is flushed. When that flush fails, its
// records since the last commit are taken back there, as at a commit, and
// the next read fetches them again.
TEST_F(SequenceCommitOnDisk, FlushFailingAtADaysEndTakesTheStationsRecordsBack) {
  clock_->SetUtcSeconds(At(21, 1, 5));
  {
    test::ScopedFlushFailure failure("D060720_0102.csv", EIO);
    seq_->ReadData();  // nothing stored yet: 20 July 19:10 to 21 July 01:00, 36 records each
    while (seq_->IsExistQueue()) AnswerAll();
    EXPECT_EQ(failure.Failed(), 1);
  }
  ASSERT_EQ(owner_.incomplete.size(), 1u);
  EXPECT_EQ(owner_.incomplete[0].station, 1);
  EXPECT_DOUBLE_EQ(owner_.incomplete[0].from, LocalDate(2006, 7, 20, 19, 10));
  EXPECT_EQ(owner_.incomplete[0].why, IncompleteReason::kWriteError);
  EXPECT_EQ(owner_.stored.size(), 36u) << "station 1's records only";
  EXPECT_EQ(File("D060720_0102.csv"), "");
  EXPECT_EQ(File("D060721_0102.csv"), "");
  EXPECT_EQ(File("M0607_0102.csv"), "");

  owner_.stored.clear();
  seq_->ReadData();
  while (seq_->IsExistQueue()) AnswerAll();
  EXPECT_EQ(owner_.stored.size(), 36u) << "station 2's records, fetched again";
  for (const std::string name : {"D060720", "D060721", "M0607", "Y2006"})
    EXPECT_EQ(File(name + "_0102.csv"), File(name + "_0101.csv")) << name;
}

// The day's end reaches the year file once the month file that it is built
// from is on the disk: at the commit, once for the month.
TEST_F(SequenceCommitOnDisk, YearFileFollowsTheDaysEndAtTheCommit) {
  clock_->SetUtcSeconds(At(21, 0, 35));
  seq_->ReadData();  // 20 July 18:40 up to 21 July 00:30, six answers each
  for (int answer = 0; answer < 6; ++answer) AnswerAll();
  ASSERT_NE(File("M0607_0101.csv").find("\"06/07/20\",\"24:00\""), std::string::npos);
  EXPECT_EQ(File("Y2006_0101.csv"), "") << "not before the commit";
  while (seq_->IsExistQueue()) AnswerAll();
  EXPECT_NE(File("Y2006_0101.csv"), "");
  EXPECT_EQ(File("Y2006_0101.csv"), File("Y2006_0102.csv"));
}

// The data folder's entries (the day and month files the read created)
// cannot be put on the disk at the commit: its flush fails, or the folder
// cannot even be opened for it. Either way the files are taken back with
// their records, said once for each station, and the next read fetches
// them again.
struct FolderFault {
  const char* what;
  bool atOpen;  // the folder's open fails, not its flush
};

void PrintTo(const FolderFault& c, std::ostream* os) { *os << c.what; }

int Occurrences(const std::string& text, const std::string& part) {
  int n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
  return n;
}

class DataFolderNotFlushed : public SequenceCommitOnDisk, public ::testing::WithParamInterface<FolderFault> {};

TEST_P(DataFolderNotFlushed, RecordsAreFetchedAgain) {
  {
    std::optional<test::ScopedFolderFlushFailure> flush;
    std::optional<test::ScopedFolderOpenFailure> open;
    if (GetParam().atOpen) {
      open.emplace("Data", EIO);
    } else {
      flush.emplace("Data", EIO);
    }
    seq_->ReadData();  // nothing stored yet: the six hours before now, 36 records each
    while (seq_->IsExistQueue()) AnswerAll();
    EXPECT_GT(open ? open->Failed() : flush->Failed(), 0);
  }
  ASSERT_EQ(owner_.incomplete.size(), 2u);
  for (int station : {0, 1}) {
    EXPECT_EQ(owner_.incomplete[station].station, station);
    EXPECT_DOUBLE_EQ(owner_.incomplete[station].from, LocalDate(2006, 7, 20, 7, 10));
    EXPECT_EQ(owner_.incomplete[station].why, IncompleteReason::kWriteError);
  }
  EXPECT_TRUE(owner_.stored.empty());
  for (const std::string name : {"D060720_0101.csv", "D060720_0102.csv", "M0607_0101.csv", "M0607_0102.csv"}) {
    EXPECT_FALSE(platform::FileExists(dir_.path() + "/Data/" + name)) << name;
    const std::string said = "[FileError]" + name + "への書き込みができません。(ディスクの入出力エラー)";
    if (name[0] == 'D') {
      EXPECT_EQ(Occurrences(Setting.Groups[1].CommLog, said), 1) << said;
    }
  }

  seq_->ReadData();
  while (seq_->IsExistQueue()) AnswerAll();
  EXPECT_EQ(owner_.stored.size(), 72u) << "both stations' records, fetched again";
  const std::string day = File("D060720_0101.csv");
  EXPECT_EQ(Occurrences(day, "\r\n\"06/07/20\","), 36);
  EXPECT_NE(day.find("\"06/07/20\",\"07:10\""), std::string::npos);
  EXPECT_NE(day.find("\"06/07/20\",\"13:00\""), std::string::npos);
  EXPECT_EQ(File("D060720_0102.csv"), day);
  EXPECT_NE(File("M0607_0101.csv"), "");
  EXPECT_EQ(File("M0607_0102.csv"), File("M0607_0101.csv"));
}

INSTANTIATE_TEST_SUITE_P(Cases, DataFolderNotFlushed,
                         ::testing::Values(FolderFault{"its flush fails", false},
                                           FolderFault{"it cannot be opened", true}),
                         test::NameFrom(&FolderFault::what));

}  // namespace
}  // namespace orvane::seqtest
