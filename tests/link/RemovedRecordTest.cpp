// A 時刻指定 over days already stored whose answer lacks records the day
// files hold removes them, so that the day file shows the station's gap.
// The month and year files then follow: they are what a collection leaves
// that never had those records.
#include <functional>

#include "CaseNames.h"
#include "SequenceRestartFixture.h"

namespace orvane::seqtest {
namespace {

struct RemovedCase {
  const char* name;
  // The slots the station no longer holds, [from, to).
  int64_t from;
  int64_t to;
  // The chosen hour (its full hour, local) and the collection that stored
  // the history before it (the station's newest record then lies after
  // the chosen hour).
  double hour;
  int64_t storedAt;
};

void PrintTo(const RemovedCase& c, std::ostream* os) { *os << c.name; }

// Stored from 12:10 of 29 November up to the case's collection; the
// station held every record then.
class RemovedRecord : public SequenceRestart, public ::testing::WithParamInterface<RemovedCase> {};

// At three minutes after that collection, 時刻指定 of the hour without
// 最新まで for the one station, answered as the station now holds it.
TEST_P(RemovedRecord, LeavesTheFilesOfAStationThatNeverHeldIt) {
  const RemovedCase& c = GetParam();
  Fetch(c.storedAt);
  lacks_ = [c](int64_t t) { return t >= c.from && t < c.to; };
  clock_->SetUtcSeconds(c.storedAt + 180);
  seq_->SelectRead(0, 0, c.hour);
  AnswerUpTo();
  EXPECT_TRUE(owner_.incomplete.empty());
  const Files files = DataFiles();
  for (int64_t t = c.from; t < c.to; t += 600) EXPECT_EQ(RecordLine(files, t), "") << t;
  EXPECT_EQ(test::FileDifferences(files, Undisturbed(c.storedAt)), "");
  // The month and year files followed: nothing is left for a start to do.
  EXPECT_FALSE(platform::FileExists(Folder() + "Refetch_0101.txt"));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, RemovedRecord,
    ::testing::Values(
        // The hour's line is formed again from the records left (the
        // answer's 12:00 record forms it so as well); the day has ended,
        // and its year row follows.
        RemovedCase{"RecordInsideTheHour", At(12, 1, 11, 30), At(12, 1, 11, 40),
                    MakeLocalDate(2026, 12, 1, 12, 0), At(12, 2, 12, 5)},
        // An hour without its full-hour record has no line.
        RemovedCase{"FullHourRecord", At(12, 1, 12, 0), At(12, 1, 12, 10),
                    MakeLocalDate(2026, 12, 1, 12, 0), At(12, 2, 12, 5)},
        // The answer holds 11:10 alone.
        RemovedCase{"AllButTheFirstRecordOfTheHour", At(12, 1, 11, 20), At(12, 1, 12, 10),
                    MakeLocalDate(2026, 12, 1, 12, 0), At(12, 2, 12, 5)},
        // The "24:00" record of 29 November: the day still ends in the year
        // file, as 30 November's "24:00" stands, without that hour.
        RemovedCase{"TwentyFourOfAnEndedDay", At(11, 30, 0, 0), At(11, 30, 0, 10),
                    MakeLocalDate(2026, 11, 30, 0, 0), At(12, 2, 12, 5)},
        // The "24:00" record of 30 November, the month's last day: the
        // month's last ended day is now 29 November.
        RemovedCase{"TwentyFourThatEndsTheMonth", At(12, 1, 0, 0), At(12, 1, 0, 10),
                    MakeLocalDate(2026, 12, 1, 0, 0), At(12, 2, 12, 5)},
        // 1 December has not ended: the hour's line goes, and no year row
        // of December is written before its "24:00".
        RemovedCase{"FullHourRecordOfADayInProgress", At(12, 1, 6, 0), At(12, 1, 6, 10),
                    MakeLocalDate(2026, 12, 1, 6, 0), At(12, 1, 12, 5)}),
    test::NameFrom(&RemovedCase::name));
// clang-format on

// The month file cannot be written when the 12:00 record of 1 December
// goes: the operator is told, as of any month file that cannot take an
// hour.
TEST_F(SequenceRestart, MonthFileThatCannotFollowARemovalIsSaid) {
  Fetch(At(12, 2, 12, 5));
  lacks_ = [](int64_t t) { return t == At(12, 1, 12, 0); };
  const std::string month = test::ReadFileBytes(Folder() + "M2612_0101.csv");
  const test::ScopedReplaceFailure blocked(Folder() + "M2612_0101.csv");
  clock_->SetUtcSeconds(At(12, 2, 12, 8));
  seq_->SelectRead(0, 0, MakeLocalDate(2026, 12, 1, 12, 0));
  AnswerUpTo();
  EXPECT_EQ(RecordLine(DataFiles(), At(12, 1, 12, 0)), "");
  EXPECT_EQ(test::ReadFileBytes(Folder() + "M2612_0101.csv"), month);
  const std::string text = "[FileError]M2612_0101.csvへの書き込みができません。";
  int said = 0;
  for (size_t i = 0; i < owner_.statusTexts.size(); ++i) {
    if (owner_.statusTexts[i].rfind(text, 0) != 0) continue;
    ++said;
    EXPECT_EQ(owner_.statusKinds[i], StatusKind::kDataFile);
  }
  EXPECT_EQ(said, 1) << ::testing::PrintToString(owner_.statusTexts);
  EXPECT_EQ(Count(Setting.Groups[1].CommLog, text), 1) << Setting.Groups[1].CommLog;
}

}  // namespace
}  // namespace orvane::seqtest
