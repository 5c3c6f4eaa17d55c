// A 時刻指定 over days already stored takes out of a day file the records
// the station no longer holds; the month and year files follow in replaces
// of their own. A power cut (or a month file that cannot be written)
// between the day file's replace and the month file's, or the year file's,
// must not leave a month line or a year row wrong for good: after the next
// start and one collection the files are those of a station that never
// held the records. A month line whose day records were lost some other
// way is no removal's, and stays.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "CaseNames.h"
#include "FlushFault.h"
#include "SequenceRestartFixture.h"
#include "store/AskAgainMark.h"
#include "store/DataFiles.h"

namespace orvane::seqtest {
namespace {

const std::string kMonth = "M2612_0101.csv";
const std::string kMark = "Refetch_0101.txt";
// The history is stored up to 12:00 of 3 December, so that the day of
// the removals lies before the two days every repair looks at; the chosen
// hour is read three minutes later, the collection after the new start
// at 12:15.
const int64_t kStoredAt = At(12, 3, 12, 5);
const int64_t kReadAt = At(12, 3, 12, 8);
const int64_t kNextAt = At(12, 3, 12, 15);

// What a power cut leaves of `now` (the store's files as they stand): each
// file as of its last flush, or as it was `before` the read where it was
// not flushed since.
Files WhatAPowerCutLeaves(const Files& now, const std::map<std::string, std::string>& flushed, const Files& before) {
  Files left;
  for (const auto& [file, bytes] : now) {
    if (flushed.count(file)) {
      left[file] = flushed.at(file);
    } else if (before.count(file)) {
      left[file] = before.at(file);
    }
  }
  return left;
}

enum class Fault { kPowerCut, kMonthFileFails };

struct RemovalCase {
  const char* name;
  // The slots the station no longer holds, [from, to), and the chosen
  // hour whose read (with 最新まで) removes them.
  int64_t from;
  int64_t to;
  double hour;
  // The removal watched: the replace of its day file that takes out the
  // record `removed`; the power goes before the next flush of a file whose
  // name begins with `cutBefore`.
  int64_t removed;
  std::string cutBefore;
  Fault fault;
};

void PrintTo(const RemovalCase& c, std::ostream* os) { *os << c.name; }

class RemovalCut : public SequenceRestart, public ::testing::WithParamInterface<RemovalCase> {
 public:
  // Whether `name` is the work file of the replace of the day file of
  // `t` that takes its record out: the file on the disk still holds it,
  // the new content does not.
  bool RemovesRecord(const std::string& name, int64_t t) const {
    const std::string day = DayFileNameOf(UnixTimeToDate(static_cast<int32_t>(t)), 1, 1);
    if (name != day + ".orvane-tmp") return false;
    Files now{{day, test::ReadFileBytes(Folder() + day)}};
    Files next{{day, test::ReadFileBytes(Folder() + name)}};
    return !RecordLine(now, t).empty() && RecordLine(next, t).empty();
  }

  // The read of the chosen hour, disturbed as the case says. Returns what
  // a power cut left on the disk (each file as of its last flush), or
  // nullopt when the program went on.
  std::optional<Files> DisturbedRead(const RemovalCase& c) {
    const Files before = StoreFiles();
    std::optional<Files> cut;
    std::unique_ptr<test::ScopedReplaceFailure> failing;
    bool armed = false;
    test::ScopedFlushRecorder recorder;
    test::ScopedFlushHook hook([&](const std::string& name) {
      if (!armed) {
        armed = RemovesRecord(name, c.removed);
        if (armed && c.fault == Fault::kMonthFileFails)
          failing = std::make_unique<test::ScopedReplaceFailure>(Folder() + kMonth);
        return;
      }
      if (c.fault != Fault::kPowerCut || cut || name.rfind(c.cutBefore, 0) != 0) return;
      cut = WhatAPowerCutLeaves(StoreFiles(), recorder.Flushed(), before);
    });
    clock_->SetUtcSeconds(kReadAt);
    seq_->SelectRead(1, 0, c.hour);
    AnswerUpTo();
    EXPECT_TRUE(armed) << "the removal was not seen";
    if (c.fault == Fault::kPowerCut) {
      EXPECT_TRUE(cut) << "no flush after the removal's day file";
    }
    return cut;
  }
};

TEST_P(RemovalCut, LeavesNoMonthLineOrYearRowWrongAfterTheNextStart) {
  const RemovalCase& c = GetParam();
  Fetch(kStoredAt);
  lacks_ = [c](int64_t t) { return t >= c.from && t < c.to; };
  const std::optional<Files> cut = DisturbedRead(c);
  if (cut) {
    // What the fault leaves: the day file without the record, the month
    // file (or the year file) not following it yet.
    EXPECT_EQ(RecordLine(*cut, c.removed), "");
    RestartOver(*cut);
  } else {
    Start();
  }
  Fetch(kNextAt);
  const Files files = DataFiles();
  const Files never = Undisturbed(kNextAt);
  for (int64_t t = c.from; t < c.to; t += 600) EXPECT_EQ(RecordLine(files, t), "") << t;
  // The hours of the removed records are as the records left give them:
  // gone with their full-hour record, formed again without the others.
  for (int64_t t = c.from; t < c.to + 3600; t += 3600) {
    const int64_t hourEnd = (t + 3599) / 3600 * 3600;
    EXPECT_EQ(MonthLine(files, hourEnd), MonthLine(never, hourEnd)) << hourEnd;
  }
  EXPECT_EQ(test::FileDifferences(files, never), "");
  EXPECT_FALSE(platform::FileExists(Folder() + kMark)) << test::ReadFileBytes(Folder() + kMark);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, RemovalCut,
    ::testing::Values(
        // The read's first answer (00:10 to 01:00) lacks 00:20: it goes
        // before anything of the read goes in behind the newest record;
        // the hour's line is formed again from what is left.
        RemovalCase{"FirstAnswerInsideTheHour_PowerCut", At(12, 1, 0, 20), At(12, 1, 0, 30),
                    MakeLocalDate(2026, 12, 1, 1, 0), At(12, 1, 0, 20), "M", Fault::kPowerCut},
        RemovalCase{"FirstAnswerInsideTheHour_MonthFileFails", At(12, 1, 0, 20), At(12, 1, 0, 30),
                    MakeLocalDate(2026, 12, 1, 1, 0), At(12, 1, 0, 20), "M", Fault::kMonthFileFails},
        // The first answer lacks the full-hour record: the hour's line goes.
        RemovalCase{"FirstAnswerFullHour_PowerCut", At(12, 1, 1, 0), At(12, 1, 1, 10),
                    MakeLocalDate(2026, 12, 1, 1, 0), At(12, 1, 1, 0), "M", Fault::kPowerCut},
        // A later answer (16:10 to 17:00), the station's mark standing:
        // 16:50 and the full-hour record 17:00 go, and with them the line.
        RemovalCase{"LaterAnswerFullHour_PowerCut", At(12, 1, 16, 50), At(12, 1, 17, 10),
                    MakeLocalDate(2026, 12, 1, 1, 0), At(12, 1, 17, 0), "M", Fault::kPowerCut},
        RemovalCase{"LaterAnswerFullHour_MonthFileFails", At(12, 1, 16, 50), At(12, 1, 17, 10),
                    MakeLocalDate(2026, 12, 1, 1, 0), At(12, 1, 17, 0), "M", Fault::kMonthFileFails},
        // The month file followed; the power goes before the year file
        // has the ended day's row again.
        RemovalCase{"LaterAnswerFullHour_PowerCutBeforeTheYearFile", At(12, 1, 16, 50), At(12, 1, 17, 10),
                    MakeLocalDate(2026, 12, 1, 1, 0), At(12, 1, 17, 0), "Y", Fault::kPowerCut},
        // The "24:00" record of 30 November, the month's last day: the
        // line goes from November's month file, and November's last
        // ended day is 29 November.
        RemovalCase{"TwentyFourThatEndsTheMonth_PowerCut", At(12, 1, 0, 0), At(12, 1, 0, 10),
                    MakeLocalDate(2026, 12, 1, 0, 0), At(12, 1, 0, 0), "M", Fault::kPowerCut}),
    test::NameFrom(&RemovalCase::name));
// clang-format on

// A day file the store could not read is set aside and begun afresh by
// the chosen hour's read: the month lines of the hours it lost are the
// last copy of them, and no start takes them out, though the day file
// no longer holds their full-hour records. The power goes before the
// month file takes the read's hour.
TEST_F(SequenceRestart, MonthLinesOfADayFileBegunAfreshStay) {
  Fetch(kStoredAt);
  const std::string day = "D261201_0101.csv";
  const Files before = DataFiles();
  std::string damaged = before.at(day);
  for (char& ch : damaged)
    if (ch == ',') ch = ';';
  test::WriteFileBytes(Folder() + day, damaged);
  Start();
  const Files read = StoreFiles();
  lacks_ = [](int64_t t) { return t == At(12, 1, 16, 20); };
  std::optional<Files> cut;
  {
    test::ScopedFlushRecorder recorder;
    test::ScopedFlushHook hook([&](const std::string& name) {
      if (!cut && name == kMonth + ".orvane-tmp") cut = WhatAPowerCutLeaves(StoreFiles(), recorder.Flushed(), read);
    });
    clock_->SetUtcSeconds(kReadAt);
    seq_->SelectRead(0, 0, MakeLocalDate(2026, 12, 1, 17, 0));
    AnswerUpTo();
  }
  ASSERT_TRUE(cut);
  ASSERT_EQ(RecordLine(*cut, At(12, 1, 12, 0)), "") << "the day file was begun afresh";
  RestartOver(*cut);
  Fetch(kNextAt);
  const Files files = DataFiles();
  for (int hour = 1; hour <= 24; ++hour) {
    if (hour == 17) continue;
    const int64_t t = At(12, 1, 0, 0) + hour * 3600;
    EXPECT_NE(MonthLine(before, t), "") << hour;
    EXPECT_EQ(MonthLine(files, t), MonthLine(before, t)) << hour;
  }
}

}  // namespace
}  // namespace orvane::seqtest
