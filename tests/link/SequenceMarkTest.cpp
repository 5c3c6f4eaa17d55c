// A station's "ask again" mark keeps its word: the reads it starts delete
// no stored record, a slot the station answered is never asked for again
// because of it, the year rows of what a read put in behind the newest
// record are rebuilt whatever their month, and a mark that cannot be read
// or removed neither loses records nor has every collection read again.
#include <cerrno>
#include <filesystem>
#include <functional>
#include <optional>

#include "CaseNames.h"
#include "FlushFault.h"
#include "SequenceRestartFixture.h"

namespace orvane::seqtest {
namespace {

const std::string kMark = "Refetch_0101.txt";

// The slots from `from` up to `to` (link times, `to` not included).
std::function<bool(int64_t)> Slots(int64_t from, int64_t to) {
  return [from, to](int64_t t) { return t >= from && t < to; };
}

// ---- deleting nothing --------------------------------------------------------

// Stored up to 12:00 of 4 December; the line of 10:00 of 2 December lost
// (a power cut during an earlier read of those hours), which the mark
// stands for. The station no longer holds 12:20 to 12:40 of that day.
class ReadBecauseOfTheMark : public SequenceRestart {
 public:
  ReadBecauseOfTheMark() : SequenceRestart(1, 12) {}
  void SetUp() override {
    SequenceRestart::SetUp();
    Fetch(At(12, 4, 12, 5));
    stored_ = DataFiles();
    Files files = StoreFiles();
    std::string& day = files.at("D261202_0101.csv");
    const std::string lost = RecordLine(files, At(12, 2, 10, 0));
    day.erase(day.find(lost), lost.size());
    files[kMark] = "2026/12/02 00:10:00\r\n";
    RestartOver(files);
    lacks_ = Slots(At(12, 2, 12, 20), At(12, 2, 12, 50));
  }
  // The operator's 時刻指定 from 01:00 of 2 December, up to now.
  void ReadFrom2December() {
    clock_->SetUtcSeconds(At(12, 4, 12, 5));
    seq_->SelectReadAll(1, MakeLocalDate(2026, 12, 2, 1, 0));
    AnswerUpTo();
  }
  Files stored_;  // before the line was lost
};

struct ReadCase {
  const char* name;
  std::function<void(ReadBecauseOfTheMark&)> read;
  bool keepsWhatTheStationLacks;
};

void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }

class WhatTheStationNoLongerHolds : public ReadBecauseOfTheMark, public ::testing::WithParamInterface<ReadCase> {};

// A read the program makes by itself because of the mark only fills what
// the files lack; the operator's own chosen-hour read shows the station's
// gap, as it always has.
TEST_P(WhatTheStationNoLongerHolds, StaysStoredUnlessTheOperatorAsks) {
  GetParam().read(*this);
  const Files files = DataFiles();
  EXPECT_EQ(RecordLine(files, At(12, 2, 10, 0)), RecordLine(stored_, At(12, 2, 10, 0)));
  for (int64_t t = At(12, 2, 12, 20); t < At(12, 2, 12, 50); t += 600) {
    SCOPED_TRACE(t);
    EXPECT_EQ(RecordLine(files, t), GetParam().keepsWhatTheStationLacks ? RecordLine(stored_, t) : "");
  }
  if (GetParam().keepsWhatTheStationLacks) {
    EXPECT_EQ(test::FileDifferences(files, stored_), "");
  }
  EXPECT_FALSE(platform::FileExists(Folder() + kMark));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, WhatTheStationNoLongerHolds,
    ::testing::Values(
        ReadCase{"TheNextCollection", [](ReadBecauseOfTheMark& t) {
          EXPECT_EQ(t.Fetch(At(12, 4, 12, 5)), At(12, 2, 10, 0));
        }, true},
        ReadCase{"ChosenHourUpToNow", [](ReadBecauseOfTheMark& t) { t.ReadFrom2December(); }, false}),
    test::NameFrom(&ReadCase::name));
// clang-format on

// ---- asking once ---------------------------------------------------------------

// The station never held 10:00 to 11:50 of 2 December; stored up to 12:00
// of 4 December (from 12:10 of 1 December), but for 13:00 to 13:50 of 2
// December, lost since, for which a mark from 15:00 of 1 December asks.
class GapTheStationLacks : public SequenceRestart {
 public:
  GapTheStationLacks() : SequenceRestart(1, 12) {}
  void SetUp() override {
    lacks_ = Slots(At(12, 2, 10, 0), At(12, 2, 12, 0));
    SequenceRestart::SetUp();
    Fetch(At(12, 4, 12, 5));
    Files files = StoreFiles();
    for (int64_t t = At(12, 2, 13, 0); t < At(12, 2, 14, 0); t += 600) {
      const std::string lost = RecordLine(files, t);
      std::string& day = files.at("D261202_0101.csv");
      day.erase(day.find(lost), lost.size());
    }
    files[kMark] = "2026/12/01 15:00:00\r\n";
    RestartOver(files);
  }
};

class AnsweredSlots : public GapTheStationLacks, public ::testing::WithParamInterface<bool> {};

// The first collection asks from the gap, its answers (two of them that
// the station holds nothing) reach the disk, and then the station falls
// silent. The next collection, in the same program or after a start,
// asks from the first slot not answered, which the files still lack: the
// gap is not asked for again.
TEST_P(AnsweredSlots, AreNotAskedForAgainBecauseOfTheMark) {
  EXPECT_EQ(Fetch(At(12, 4, 12, 5), 3), At(12, 2, 10, 0));
  AnswerNoMore();
  ASSERT_EQ(owner_.incomplete.size(), 1u);
  EXPECT_EQ(owner_.incomplete[0].from, UnixTimeToDate(static_cast<int32_t>(At(12, 2, 13, 0))));
  EXPECT_TRUE(seq_->NextReadAsksFor(0, owner_.incomplete[0].from));
  if (GetParam()) RestartOver(StoreFiles());

  const size_t sent = owner_.Requests().size();
  EXPECT_EQ(Fetch(At(12, 4, 12, 25)), At(12, 2, 13, 0));
  EXPECT_EQ(FirstAskedSince(sent), At(12, 2, 13, 0));
  EXPECT_FALSE(platform::FileExists(Folder() + kMark));
  EXPECT_EQ(test::FileDifferences(DataFiles(), Undisturbed(At(12, 4, 12, 25))), "");
  // And nothing more after that.
  EXPECT_EQ(Fetch(At(12, 4, 12, 35)), At(12, 4, 12, 30));
}

INSTANTIATE_TEST_SUITE_P(Cases, AnsweredSlots, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return info.param ? std::string("AfterAStart") : std::string("InTheSameProgram");
                         });

// ---- year rows of a day two months back --------------------------------------------

// A station whose 31 October ends at 14:50 (it lacked the rest when it was
// fetched), that was off from 2 November to the end of the month, stored
// up to 06:00 of 1 December; it holds that October day whole now. A
// 時刻指定 from 31 October fills it: the day's month hours go to the disk
// at once, its year row at the commit. The start rebuilds only the year
// rows of December and November by itself.
class DayTwoMonthsBack : public SequenceRestart {
 public:
  DayTwoMonthsBack() : SequenceRestart(30, 10) {}
  void SetUp() override {
    lacks_ = [](int64_t t) {
      return (t >= At(10, 31, 15, 0) && t < At(11, 1, 0, 10)) || (t >= At(11, 2, 0, 10) && t < At(12, 1, 0, 10));
    };
    SequenceRestart::SetUp();
    Fetch(At(12, 1, 6, 5));
    lacks_ = Slots(At(11, 2, 0, 10), At(12, 1, 0, 10));
    history_ = StoreFiles();
  }
  void ReadFrom31October() {
    clock_->SetUtcSeconds(At(12, 1, 6, 15));
    seq_->SelectReadAll(1, MakeLocalDate(2026, 10, 31, 1, 0));
    AnswerUpTo(100000);
  }
  // Then two plain collections.
  void CollectTwice() {
    Fetch(At(12, 1, 6, 25));
    Fetch(At(12, 1, 6, 35));
  }
  using SequenceTest::owner_;
  Files history_;
};

// The read of 31 October disturbed; the files it leaves for the next
// start.
struct YearRowCase {
  const char* name;
  std::function<Files(DayTwoMonthsBack&)> read;
};

void PrintTo(const YearRowCase& c, std::ostream* os) { *os << c.name; }

class YearRowTwoMonthsBack : public DayTwoMonthsBack, public ::testing::WithParamInterface<YearRowCase> {};

// The next start rebuilds the row of 31 October, two months back, and the
// files end as those of the same reads undisturbed. The next program
// starts in a folder of its own: nothing this one kept in memory for the
// station reaches it.
TEST_P(YearRowTwoMonthsBack, IsRebuiltByTheNextStart) {
  const Files left = GetParam().read(*this);
  Setting.DataFolder = dir_.path() + "/Next";
  platform::MakeDirectories(Setting.DataFolder);
  RestartOver(left);
  CollectTwice();
  const Files disturbed = DataFiles();

  Setting.DataFolder = dir_.path() + "/Undisturbed";
  platform::MakeDirectories(Setting.DataFolder);
  RestartOver(history_);
  ReadFrom31October();
  CollectTwice();
  ASSERT_NE(DataFiles().at("Y2026_0101.csv"), history_.at("Y2026_0101.csv"));
  EXPECT_EQ(test::FileDifferences(disturbed, DataFiles()), "");
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, YearRowTwoMonthsBack,
    ::testing::Values(
        // Killed as the commit writes the year file, before its rename.
        YearRowCase{"KilledAtTheYearFile", [](DayTwoMonthsBack& t) {
          std::optional<Files> killed;
          test::ScopedFlushHook hook([&](const std::string& name) {
            if (!killed && name == "Y2026_0101.csv.orvane-tmp") killed = t.StoreFiles();
          });
          t.ReadFrom31October();
          EXPECT_TRUE(killed);
          return killed.value_or(Files{});
        }},
        // Every write of the year file fails the whole read long; the read
        // itself ends well.
        YearRowCase{"YearFileNeverWritten", [](DayTwoMonthsBack& t) {
          test::ScopedReplaceFailure failing(t.Folder() + "Y2026_0101.csv");
          t.ReadFrom31October();
          EXPECT_TRUE(t.owner_.incomplete.empty());
          return t.StoreFiles();
        }}),
    test::NameFrom(&YearRowCase::name));
// clang-format on

// ---- a mark that cannot be read or removed -----------------------------------------

// The station lacks 10:00 to 11:50 of 2 December, so that a mark left
// standing from before then would have each collection ask again.
struct StuckMarkCase {
  const char* name;
  std::function<void(GapTheStationLacks&)> place;
  std::function<std::unique_ptr<test::ScopedRemoveFailure>()> lock;
  const char* readLine;    // logged once when the mark is read ("" none)
  const char* removeLine;  // logged once when it is to go or be replaced
  bool setAside;
};

void PrintTo(const StuckMarkCase& c, std::ostream* os) { *os << c.name; }

class StuckMark : public GapTheStationLacks, public ::testing::WithParamInterface<StuckMarkCase> {};

TEST_P(StuckMark, IsSaidOnceAndAsksNoMore) {
  const StuckMarkCase& c = GetParam();
  c.place(*this);
  NewProgram();
  std::unique_ptr<test::ScopedRemoveFailure> locked = c.lock ? c.lock() : nullptr;
  // The first collection asks from the mark on and stores all of it; the
  // next ones go on after the newest record.
  EXPECT_LE(Fetch(At(12, 4, 12, 15), 100000), At(12, 2, 10, 0));
  EXPECT_TRUE(owner_.incomplete.empty());
  for (int64_t now : {At(12, 4, 12, 25), At(12, 4, 12, 35)}) EXPECT_EQ(Fetch(now), now - 300);
  const std::string& log = Setting.Groups[1].CommLog;
  if (*c.readLine) {
    EXPECT_EQ(Count(log, c.readLine), 1) << log;
  }
  EXPECT_EQ(Count(log, c.removeLine), 1) << log;
  bool setAside = false;
  for (const auto& entry : std::filesystem::directory_iterator(Setting.DataFolder))
    setAside = setAside || entry.path().filename().string().rfind(kMark + ".", 0) == 0;
  EXPECT_EQ(setAside, c.setAside);
  locked.reset();
  // Set aside, it is not there for the next program either.
  if (!c.setAside) return;
  RestartOver(StoreFiles());
  EXPECT_EQ(Fetch(At(12, 4, 12, 45)), At(12, 4, 12, 40));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, StuckMark,
    ::testing::Values(
        // A folder of its name: it cannot be read, so it asks from as far
        // back as is looked; no file can take its place, so it is set
        // aside when the read first writes the mark.
        StuckMarkCase{"FolderOfItsName", [](GapTheStationLacks& t) {
          std::filesystem::remove(t.Folder() + kMark);
          std::filesystem::create_directories(t.Folder() + kMark + "/inside");
        }, nullptr, "[FileError]Refetch_0101.txtを読み込めません。",
          "[FileError]Refetch_0101.txtを置き換えられません。", true},
        // A file this program may neither remove nor rename.
        StuckMarkCase{"Locked", [](GapTheStationLacks&) {}, [] {
          return std::make_unique<test::ScopedRemoveFailure>(kMark, EPERM);
        }, "", "[FileError]Refetch_0101.txtを削除できません。", false}),
    test::NameFrom(&StuckMarkCase::name));
// clang-format on

}  // namespace
}  // namespace orvane::seqtest
