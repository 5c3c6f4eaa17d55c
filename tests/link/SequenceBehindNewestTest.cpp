// A read of earlier hours (時刻指定, and orvane-backlog --days over days
// already stored) fills a gap in an older day file while the station's
// later day files are whole. A collection goes on after the newest stored
// record, so what that read puts into the older day must survive a power
// cut or a failed flush some other way: the next collection asks again
// from the first record the files lack, and the month file never holds an
// hour whose records are not on the disk.
#include <cerrno>
#include <functional>
#include <optional>

#include "CaseNames.h"
#include "FlushFault.h"
#include "SequenceRestartFixture.h"
#include "store/DataFiles.h"

namespace orvane::seqtest {
namespace {

const std::string kGapDay = "D261202_0101.csv";
const std::string kMonth = "M2612_0101.csv";
const std::string kMark = "Refetch_0101.txt";
// The read of the gap, and the collection after it.
const int64_t kReadAt = At(12, 4, 13, 25);
const int64_t kNextAt = At(12, 4, 13, 35);

// The month file's hours of 2 December whose full-hour record the day
// file lacks.
std::vector<std::string> HoursWithoutTheirRecord(const Files& files) {
  std::vector<std::string> lacking;
  for (int hour = 1; hour <= 24; ++hour) {
    const std::string text = "\"26/12/02\",\"" + std::string(hour < 10 ? "0" : "") + std::to_string(hour) + ":00\"";
    if (!files.count(kMonth) || files.at(kMonth).find(text) == std::string::npos) continue;
    if (RecordLine(files, At(12, 2, 0, 0) + hour * 3600).empty()) lacking.push_back(text);
  }
  return lacking;
}

// The station's day file of 2 December ends at 14:50; the month file
// lacks the hours after it, and the year row of the day is summarised
// from what is left. 3 and 4 December are whole up to 12:20, so that the
// read's request of 12:10 to 13:00 runs across the newest record.
class GapInAnOlderDay : public SequenceRestart {
 public:
  GapInAnOlderDay() : SequenceRestart(1, 12) {}
  void SetUp() override {
    SequenceRestart::SetUp();
    undisturbed_ = Undisturbed(kNextAt);
    Fetch(At(12, 4, 12, 25));
    Files files = DataFiles();
    std::string& day = files.at(kGapDay);
    day.resize(day.find("\r\n", day.find("\"26/12/02\",\"14:50\"")) + 2);
    std::string& month = files.at(kMonth);
    const size_t from = month.find("\"26/12/02\",\"15:00\"");
    month.erase(from, month.find("\"26/12/03\",\"01:00\"") - from);
    RestartOver(files);
    before_ = StoreFiles();
  }

  // Orvane-backlog --days 3 at 13:25 of 4 December: 時刻指定 from 00:10
  // of 2 December up to now, answered whole.
  void ReadTheGap() {
    clock_->SetUtcSeconds(kReadAt);
    seq_->SelectReadAll(1, MakeLocalDate(2026, 12, 2, 1, 0));
    AnswerUpTo();
  }

  // The first record from the read's start up to the newest one that
  // `files` lack (the one after the newest when none).
  int64_t FirstMissing(const Files& files) const {
    for (int64_t t = At(12, 2, 0, 10); t <= At(12, 4, 13, 20); t += 600)
      if (RecordLine(files, t) != RecordLine(undisturbed_, t)) return t;
    return At(12, 4, 13, 30);
  }

  using SequenceTest::owner_;
  using SequenceTest::seq_;
  Files undisturbed_;
  Files before_;  // on the disk before the read
};

// What a power cut leaves of a file: its bytes as of its last flush
// (`durable`) and some of what was written after (`rest`).
using Keep = std::function<std::string(const std::string& durable, const std::string& rest)>;

struct Disturbance {
  const char* name;
  // The read of the gap, disturbed; the files it leaves for the next start
  // (nullopt: the program goes on).
  std::function<std::optional<Files>(GapInAnOlderDay&)> read;
};

void PrintTo(const Disturbance& d, std::ostream* os) { *os << d.name; }

// The power goes just before the first flush of the file named `at`: each
// file keeps what `keep` leaves of it beyond its last flush.
std::function<std::optional<Files>(GapInAnOlderDay&)> PowerCutBefore(const std::string& at, Keep keep) {
  return [at, keep](GapInAnOlderDay& t) -> std::optional<Files> {
    std::optional<Files> cut;
    test::ScopedFlushRecorder recorder;
    test::ScopedFlushHook hook([&](const std::string& name) {
      if (cut || name != at) return;
      cut.emplace();
      for (const auto& [file, bytes] : t.StoreFiles()) {
        const auto flushed = recorder.Flushed().find(file);
        const std::string durable = flushed != recorder.Flushed().end() ? flushed->second
                                    : t.before_.count(file)             ? t.before_.at(file)
                                                                        : std::string();
        const bool grew = bytes.compare(0, durable.size(), durable) == 0;
        const std::string kept = grew ? keep(durable, bytes.substr(durable.size())) : durable;
        // A file created since its folder was last flushed may be gone.
        if (!kept.empty() || flushed != recorder.Flushed().end() || t.before_.count(file)) (*cut)[file] = kept;
      }
    });
    t.ReadTheGap();
    return cut;
  };
}

std::string NothingMore(const std::string& durable, const std::string&) { return durable; }
std::string Everything(const std::string& durable, const std::string& rest) { return durable + rest; }
std::string LastLineCutMidway(const std::string& durable, const std::string& rest) {
  if (rest.size() < 4) return durable;
  const size_t lastLine = rest.rfind("\r\n", rest.size() - 3);
  const size_t from = lastLine == std::string::npos ? 0 : lastLine + 2;
  return durable + rest.substr(0, from + (rest.size() - from) / 2);
}

class ReadIntoAnOlderDay : public GapInAnOlderDay, public ::testing::WithParamInterface<Disturbance> {};

TEST_P(ReadIntoAnOlderDay, NextCollectionAsksFromTheFirstRecordTheFilesLack) {
  const std::optional<Files> cut = GetParam().read(*this);
  if (cut) {
    EXPECT_EQ(HoursWithoutTheirRecord(*cut), std::vector<std::string>{}) << "as the power cut left them";
    RestartOver(*cut);
  }
  EXPECT_EQ(HoursWithoutTheirRecord(DataFiles()), std::vector<std::string>{});
  const int64_t missing = FirstMissing(DataFiles());
  ASSERT_LT(missing, At(12, 4, 13, 30)) << "the disturbance took nothing";
  EXPECT_EQ(Fetch(kNextAt), missing);
  EXPECT_EQ(test::FileDifferences(DataFiles(), undisturbed_), "");
  // Everything is there again: the collection after goes on after the
  // newest record.
  EXPECT_FALSE(platform::FileExists(Folder() + kMark));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, ReadIntoAnOlderDay,
    ::testing::Values(
        // The first records appended after 14:50 of 2 December, lost with
        // their flush, in part, or kept whole while the read went no further.
        Disturbance{"PowerCutAtTheGapsFirstFlush", PowerCutBefore(kGapDay, NothingMore)},
        Disturbance{"PowerCutAtTheGapsFirstFlushLastLineCut", PowerCutBefore(kGapDay, LastLineCutMidway)},
        Disturbance{"PowerCutAtTheGapsFirstFlushAllKept", PowerCutBefore(kGapDay, Everything)},
        // The gap filled, the request across the newest record (12:20 of
        // 4 December) stored, the records after 13:00 appended and lost
        // at the commit's flush.
        Disturbance{"PowerCutAtTheCommit", PowerCutBefore("D261204_0101.csv", NothingMore)},
        // The flush of what the read appended to 2 December fails (a full
        // disk): the program goes on and collects again.
        Disturbance{"FlushOfTheGapFails", [](GapInAnOlderDay& t) -> std::optional<Files> {
          {
            test::ScopedFlushFailure failing(kGapDay, ENOSPC);
            t.ReadTheGap();
            EXPECT_GT(failing.Failed(), 0);
          }
          EXPECT_EQ(t.owner_.incomplete.size(), 1u);
          for (const auto& i : t.owner_.incomplete) EXPECT_TRUE(t.seq_->NextReadAsksFor(i.station, i.from));
          return std::nullopt;
        }}),
    test::NameFrom(&Disturbance::name));
// clang-format on

// The read cannot put the station's mark on the disk: it stores nothing
// behind the newest record, and the next collection, which does not ask
// for the gap, is not said to; what the station has after its newest
// record goes in.
TEST_F(GapInAnOlderDay, ReadWithoutItsMarkStoresNothingBehindTheNewestRecord) {
  {
    test::ScopedReplaceFailure failing(Folder() + kMark);
    ReadTheGap();
  }
  ASSERT_EQ(owner_.incomplete.size(), 1u);
  EXPECT_EQ(owner_.incomplete[0].from, UnixTimeToDate(static_cast<int32_t>(At(12, 2, 0, 10))));
  EXPECT_FALSE(seq_->NextReadAsksFor(0, owner_.incomplete[0].from));
  EXPECT_NE(Setting.Groups[1].CommLog.find("[FileError]" + kMark), std::string::npos);
  const Files after = DataFiles();
  for (int64_t t = At(12, 2, 0, 10); t <= At(12, 4, 13, 20); t += 600) {
    SCOPED_TRACE(t);
    EXPECT_EQ(RecordLine(after, t), RecordLine(t <= At(12, 4, 12, 20) ? before_ : undisturbed_, t));
  }
  EXPECT_EQ(HoursWithoutTheirRecord(after), std::vector<std::string>{});
}

// A read that fills the gap undisturbed puts the mark on the disk before
// the first record behind the newest one reaches it, and removes it once
// it has stored everything: nothing is asked again.
TEST_F(GapInAnOlderDay, ReadThatStoresItAllLeavesNoMark) {
  std::vector<std::string> markAtTheFirstFlush;
  {
    test::ScopedFlushHook hook([&](const std::string& name) {
      if (name == kGapDay && markAtTheFirstFlush.empty())
        markAtTheFirstFlush.push_back(test::ReadFileBytes(Folder() + kMark));
    });
    ReadTheGap();
  }
  EXPECT_EQ(markAtTheFirstFlush, std::vector<std::string>{"2026/12/02 00:10:00\r\n"});
  EXPECT_TRUE(owner_.incomplete.empty());
  EXPECT_FALSE(platform::FileExists(Folder() + kMark));
  EXPECT_EQ(Fetch(kNextAt), At(12, 4, 13, 30));
  EXPECT_EQ(test::FileDifferences(DataFiles(), undisturbed_), "");
}

// 3 December ends at 14:50 as well. The read fills 2 December, whose
// appends are flushed before its month hours are written, and then the
// flush of what it appends to 3 December fails (a full disk): what went
// to 2 December stays on the disk with its month hours, and counts; the
// station is reported from the first record of 3 December not stored.
TEST_F(GapInAnOlderDay, FailedFlushOfALaterDayKeepsWhatAnEarlierOnePutOnTheDisk) {
  Files files = StoreFiles();
  std::string& day = files.at("D261203_0101.csv");
  day.resize(day.find("\r\n", day.find("\"26/12/03\",\"14:50\"")) + 2);
  std::string& month = files.at(kMonth);
  const size_t from = month.find("\"26/12/03\",\"15:00\"");
  month.erase(from, month.find("\"26/12/04\",\"01:00\"") - from);
  RestartOver(files);
  {
    test::ScopedFlushFailure failing("D261203_0101.csv", ENOSPC);
    ReadTheGap();
    EXPECT_GT(failing.Failed(), 0);
  }
  const Files after = DataFiles();
  EXPECT_EQ(HoursWithoutTheirRecord(after), std::vector<std::string>{});
  for (int64_t t = At(12, 2, 15, 0); t <= At(12, 3, 0, 0); t += 600)
    EXPECT_EQ(RecordLine(after, t), RecordLine(undisturbed_, t)) << t;
  ASSERT_EQ(owner_.incomplete.size(), 1u);
  // 15:00 went in with the records before it, a rewrite on the disk at
  // once; from 15:10 they were appended.
  EXPECT_EQ(owner_.incomplete[0].from, UnixTimeToDate(static_cast<int32_t>(At(12, 3, 15, 10))));
  bool counted = false;
  for (const auto& r : owner_.stored)
    counted = counted || r.date == UnixTimeToDate(static_cast<int32_t>(At(12, 3, 0, 0)));
  EXPECT_TRUE(counted) << "24:00 of 2 December is stored";
  EXPECT_EQ(Fetch(kNextAt), At(12, 3, 15, 10));
  EXPECT_EQ(test::FileDifferences(DataFiles(), undisturbed_), "");
}

}  // namespace
}  // namespace orvane::seqtest
