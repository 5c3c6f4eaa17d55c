// The program started again over what a crash or a power cut left of a
// collection: every record the stations hold is fetched again from the
// first one the files lack, and the month and year files end as a
// collection that nothing disturbed leaves them.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "CaseNames.h"
#include "FlushFault.h"
#include "SequenceRestartFixture.h"
#include "app/LocalTime.h"
#include "link/LittleEndian.h"
#include "link/ReportFileDayFiles.h"
#include "platform/FileSystem.h"
#include "store/DataFiles.h"

namespace orvane::seqtest {
namespace {

// ---- year rows -------------------------------------------------------------

// A commit window holds the end of 29 and of 30 November and records into
// 2 December, or the collector's cycle just after the end of 30 November;
// the year rows of the days that ended in it are rebuilt at the commit.
// When that commit never comes, or its year file cannot be written, the
// start (or the station's next read) rebuilds them, though the newest
// record lies days past the month's end by then.
struct YearRowCase {
  const char* name;
  std::function<void(SequenceRestart&)> disturb;
  int64_t nextRead = At(12, 2, 2, 15);
};

void PrintTo(const YearRowCase& c, std::ostream* os) { *os << c.name; }

class YearRowsRebuilt : public SequenceRestart, public ::testing::WithParamInterface<YearRowCase> {};

TEST_P(YearRowsRebuilt, ByTheNextStartOrRead) {
  GetParam().disturb(*this);
  Fetch(GetParam().nextRead);
  EXPECT_EQ(test::FileDifferences(DataFiles(), Undisturbed(GetParam().nextRead)), "");
}

void FetchWithTheYearFileFailing(SequenceRestart& t, int64_t now, int answers = 1000) {
  test::ScopedReplaceFailure failing(t.Folder() + "Y2026_0101.csv");
  t.Fetch(now, answers);
  ASSERT_NE(Setting.Groups[1].CommLog.find("[FileError]Y2026_0101.csv"), std::string::npos);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, YearRowsRebuilt,
    ::testing::Values(
        // Killed (kill -9, or a power cut after the last flush) one answer
        // before the end: the files as they stand, a new program.
        YearRowCase{"CommitNeverCame", [](SequenceRestart& t) {
          t.Fetch(At(12, 2, 2, 5), 55);
          t.RestartOver(t.DataFiles());
        }},
        YearRowCase{"YearWriteFailedAtTheCommit", [](SequenceRestart& t) {
          FetchWithTheYearFileFailing(t, At(12, 2, 2, 5));
        }},
        YearRowCase{"YearWriteFailedAtALiveDayEnd", [](SequenceRestart& t) {
          t.Fetch(At(11, 30, 23, 55));
          FetchWithTheYearFileFailing(t, At(12, 1, 0, 5));
          t.Fetch(At(12, 1, 0, 15));
        }},
        // The first commit of a fetch of 17 days (after 64 answers) cannot
        // write the year file; the fetch goes on, and the station's next
        // day end rebuilds November as well, long before the next read.
        YearRowCase{"YearWriteFailedEarlyInALongFetch", [](SequenceRestart& t) {
          FetchWithTheYearFileFailing(t, At(12, 16, 0, 5), 70);
          t.AnswerUpTo();
          EXPECT_EQ(test::FileDifferences(t.DataFiles(), t.Undisturbed(At(12, 16, 0, 5))), "");
        }, At(12, 16, 0, 15)}),
    test::NameFrom(&YearRowCase::name));
// clang-format on

// ---- power cut ---------------------------------------------------------------

// What a power cut leaves of a file appended to: its bytes as of its last
// flush (`durable`, nullopt when it never reached the disk) and some of
// what was appended after (`rest`), each file on its own. `newest`: the
// newest day file. nullopt: the file is gone.
struct PowerCut {
  const char* name;
  std::function<std::optional<std::string>(const std::optional<std::string>& durable, const std::string& rest,
                                           bool newest)>
      day;
  std::function<std::optional<std::string>(const std::optional<std::string>& durable, const std::string& rest)> month;
};

void PrintTo(const PowerCut& c, std::ostream* os) { *os << c.name; }

std::string Whole(const std::optional<std::string>& durable, const std::string& rest) {
  return durable.value_or("") + rest;
}
std::optional<std::string> Flushed(const std::optional<std::string>& durable, const std::string&) { return durable; }
// Cut in the middle of the last line appended.
std::string CutMidLine(const std::optional<std::string>& durable, const std::string& rest) {
  const size_t lastLine = rest.rfind("\r\n", rest.size() - 3);
  const size_t from = lastLine == std::string::npos ? 0 : lastLine + 2;
  return durable.value_or("") + rest.substr(0, from + (rest.size() - from) / 2);
}

class PowerCutWhileFetching : public SequenceRestart, public ::testing::WithParamInterface<PowerCut> {
 public:
  PowerCutWhileFetching() : SequenceRestart(28) {}
};

// The station's records from 28 November 18:10 up to 30 November 11:00
// are stored, not committed, when the power goes; the next start fetches
// from the first record the files lack (whatever part of an unflushed end
// each file kept) up to 13:10.
TEST_P(PowerCutWhileFetching, NextStartFetchesFromTheFirstRecordTheFilesLack) {
  const Files before = DataFiles();
  Files now;
  std::map<std::string, std::string> flushed;
  {
    test::ScopedFlushRecorder recorder;
    Fetch(At(11, 30, 13, 5), 41);
    now = DataFiles();
    flushed = recorder.Flushed();
  }
  const std::string newestDay = "D261130_0101.csv";
  ASSERT_TRUE(now.count(newestDay));
  Files cut;
  for (const auto& [name, bytes] : now) {
    std::optional<std::string> durable;
    if (flushed.count(name))
      durable = flushed.at(name);
    else if (before.count(name))
      durable = before.at(name);
    if (name[0] == 'Y') {
      cut[name] = bytes;  // replaced whole and flushed: as it stands
      continue;
    }
    ASSERT_EQ(bytes.compare(0, durable.value_or("").size(), durable.value_or("")), 0) << name;
    const std::string rest = bytes.substr(durable.value_or("").size());
    const std::optional<std::string> kept =
        name[0] == 'D' ? GetParam().day(durable, rest, name == newestDay) : GetParam().month(durable, rest);
    if (kept) cut[name] = *kept;
  }
  // The first record whose whole line the cut files lack (the one after
  // the last stored when they lack none).
  int64_t gap = At(11, 30, 11, 10);
  for (int64_t t = At(11, 28, 12, 10); t < gap; t += 600) {
    const double local = UnixTimeToDate(static_cast<int32_t>(t));
    const std::string file = DayFileNameOf(local, 1, 1);
    const DateTimeParts p = DateToParts(local);
    const std::string start = "\"" + PartsToDateText(p) + "\",\"" + PartsToTimeText(p) + "\",";
    const std::string& whole = now.at(file);
    const size_t at = whole.find(start);
    ASSERT_NE(at, std::string::npos);
    const std::string line = whole.substr(at, whole.find("\r\n", at) + 2 - at);
    if (!cut.count(file) || cut.at(file).find(line) == std::string::npos) gap = t;
  }

  RestartOver(cut);
  EXPECT_EQ(Fetch(At(11, 30, 13, 15)), gap);
  EXPECT_EQ(test::FileDifferences(DataFiles(), Undisturbed(At(11, 30, 13, 15))), "");
}

INSTANTIATE_TEST_SUITE_P(
    Cuts, PowerCutWhileFetching,
    ::testing::Values(
        // The newer day file kept everything, the older one only what was
        // flushed.
        PowerCut{"OlderDayFileLostItsUnflushedEnd",
                 [](const auto& durable, const std::string& rest, bool newest) -> std::optional<std::string> {
                   return newest ? Whole(durable, rest) : durable;
                 },
                 [](const auto& durable, const std::string& rest) -> std::optional<std::string> {
                   return Whole(durable, rest);
                 }},
        PowerCut{"NewestLinesCutMidway",
                 [](const auto& durable, const std::string& rest, bool newest) -> std::optional<std::string> {
                   return newest ? CutMidLine(durable, rest) : durable;
                 },
                 [](const auto& durable, const std::string& rest) -> std::optional<std::string> {
                   return CutMidLine(durable, rest);
                 }},
        // Cut between the last comma and the type of the last record: the
        // line still reads, with a type of 0.
        PowerCut{"NewestRecordCutInItsLastField",
                 [](const auto& durable, const std::string& rest, bool newest) -> std::optional<std::string> {
                   return newest ? Whole(durable, rest.substr(0, rest.size() - 3)) : durable;
                 },
                 [](const auto& durable, const std::string& rest) -> std::optional<std::string> {
                   return Whole(durable, rest);
                 }},
        // The day files kept everything, the month file only what was
        // flushed: hours of three days are missing.
        PowerCut{"MonthFileLostItsUnflushedEnd",
                 [](const auto& durable, const std::string& rest, bool) -> std::optional<std::string> {
                   return Whole(durable, rest);
                 },
                 Flushed},
        // The newest day file's folder entry reached the disk, its data not.
        PowerCut{"NewestDayFileEmpty",
                 [](const auto& durable, const std::string&, bool newest) -> std::optional<std::string> {
                   return newest ? std::optional<std::string>("") : durable;
                 },
                 Flushed},
        // The month file kept hours of a day file that is gone.
        PowerCut{"NewestDayFileGoneMonthFileWhole",
                 [](const auto& durable, const std::string&, bool newest) -> std::optional<std::string> {
                   return newest ? std::nullopt : durable;
                 },
                 [](const auto& durable, const std::string& rest) -> std::optional<std::string> {
                   return Whole(durable, rest);
                 }},
        PowerCut{"NothingBeyondTheFlushes",
                 [](const auto& durable, const std::string&, bool) -> std::optional<std::string> { return durable; },
                 Flushed}),
    test::NameFrom(&PowerCut::name));

}  // namespace
}  // namespace orvane::seqtest
