// orvane-backlog against the simulator: the history of every station fetched
// through the manual collection's request, once; a later run fetches only
// what is new, and it never runs beside the program.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <map>
#include <ostream>
#include <string>

#include "E2eHarness.h"
#include "platform/FileSystem.h"
#include "platform/TextCodec.h"

using namespace orvane;
using e2e::Count;
using e2e::Harness;

namespace {

int Lines(const std::string& bytes) {
  int n = 0;
  for (size_t p = bytes.find("\r\n"); p != std::string::npos; p = bytes.find("\r\n", p + 2)) ++n;
  return n;
}

TEST(HistoryFetch, OnceInFullThenOnlyWhatIsNew) {
  Harness h("2026-12-12 10:00:26");
  h.Configure({{1, 1, {1}}, {1, 2, {1, 2}}}, "手動収集");
  h.StartSim();
  std::string out;
  ASSERT_EQ(h.RunBacklog({"--days", "1"}, 150, out), 0) << out << h.GroupLog(1);
  // 11 December 00:10 up to 12 December 10:00, both stations.
  EXPECT_NE(out.find("408 records stored"), std::string::npos) << out;
  for (const char* station : {"0101", "0102"}) {
    EXPECT_EQ(Lines(test::ReadFileBytes(h.DataFile(std::string("D261211_") + station + ".csv"))), 1 + 144);
    EXPECT_EQ(Lines(test::ReadFileBytes(h.DataFile(std::string("D261212_") + station + ".csv"))), 1 + 60);
  }
  const std::string first = "[DataRead]データREAD要求 指定時刻=2026/12/11 0:10:00 個数=6";
  EXPECT_EQ(Count(h.GroupLog(1), first), 2) << h.GroupLog(1);

  // A later run: nothing after 10:00 is due yet, so nothing is asked again.
  ASSERT_EQ(h.RunBacklog({}, 150, out), 0) << out;
  EXPECT_NE(out.find("nothing new to fetch"), std::string::npos) << out;
  EXPECT_NE(out.find("0 records stored"), std::string::npos) << out;
  EXPECT_EQ(Count(h.GroupLog(1), first), 2);
  EXPECT_EQ(Count(h.GroupLog(1), "[DataRead]"), 2 * 34);

  // Never beside the program: one collector per installation.
  h.StartOrvane();
  // Its link is up once the log holds a third modem start (after the two runs').
  ASSERT_TRUE(h.WaitForLinkUp(1, 3)) << h.GroupLog(1);
  EXPECT_EQ(h.RunBacklog({"--days", "1"}, e2e::kProgramSeconds, out), 1);
  EXPECT_NE(out.find("the program is running"), std::string::npos) << out;
  EXPECT_EQ(h.RunBacklog({"--days", "0"}, e2e::kProgramSeconds, out), 2);
}

}  // namespace

namespace {

// Every data file of the harness's data folder, by name.
std::map<std::string, std::string> DataFiles(const Harness& h) {
  std::map<std::string, std::string> files;
  for (const std::string& name : platform::ListFiles(h.home() + "/Data"))
    files[name] = test::ReadFileBytes(h.DataFile(name));
  return files;
}

const std::vector<e2e::StationSpec> kTwoGroups = {{1, 1, {1}}, {1, 2, {1, 2}}, {2, 1, {1}}};

// The files of a history fetch that nothing disturbed: what every run that
// met a fault must end with once the fault is gone.
const std::map<std::string, std::string>& UndisturbedFiles() {
  static const std::map<std::string, std::string> files = [] {
    Harness h("2026-12-12 10:00:26");
    h.Configure(kTwoGroups, "手動収集");
    h.StartSim();
    std::string out;
    EXPECT_EQ(h.RunBacklog({"--days", "1"}, 150, out), 0) << out;
    return DataFiles(h);
  }();
  return files;
}

}  // namespace

// A group whose answers come late (one answer of group 2 is lost and sent
// again after its time-out) keeps the fetch running until it is done too.
TEST(HistoryFetch, LateGroupDoesNotEndTheFetch) {
  Harness h("2026-12-12 10:00:26");
  h.Configure(kTwoGroups, "手動収集");
  h.StartSim({"--fault", "drop:30@2"});
  std::string out;
  ASSERT_EQ(h.RunBacklog({"--days", "1"}, 150, out), 0) << out << h.GroupLog(2);
  EXPECT_NE(out.find("612 records stored"), std::string::npos) << out;
  EXPECT_NE(h.GroupLog(2).find("[ResponseTimeout]"), std::string::npos);
  EXPECT_EQ(test::FileDifferences(DataFiles(h), UndisturbedFiles()), "");
}

// A modem that answers nothing to the first set-up (here the simulator is
// held until the dialogue has failed) is started again by the port
// revival; the fetch waits for it instead of asking over a link that is
// not up, and ends complete.
TEST(HistoryFetch, WaitsForALinkThatTheRevivalBringsUp) {
  Harness h("2026-12-12 10:00:26");
  h.Configure(kTwoGroups, "手動収集");
  h.StartSim();
  ::kill(h.sim.pid(), SIGSTOP);
  h.StartBacklog({"--days", "1"});
  const bool failed = e2e::WaitUntil([&] { return h.GroupLog(1).find("[ModemInitializeNG]") != std::string::npos; },
                                     e2e::kProgramSeconds);
  ASSERT_EQ(::kill(h.sim.pid(), SIGCONT), 0);
  ASSERT_TRUE(failed) << h.GroupLog(1);
  ASSERT_EQ(h.backlog.Wait(e2e::kLinkSeconds + 150), 0)
      << test::ReadFileBytes(h.home() + "/backlog.err") << h.GroupLog(1);
  const std::string out = test::ReadFileBytes(h.home() + "/backlog.out");
  EXPECT_NE(out.find("612 records stored"), std::string::npos) << out;
  const std::string log = h.GroupLog(1);
  EXPECT_LT(log.find("[ServerRestart]"), log.find("[DataRead]")) << log;
  EXPECT_EQ(test::FileDifferences(DataFiles(h), UndisturbedFiles()), "");
}

// A data file that cannot be written stops its station's fetch at the first
// record not stored, and the fetch says so; once the fault is gone, the
// next fetch (after the newest stored record) ends with every file as a
// fetch that met no fault.
struct WriteFault {
  const char* name;
  std::function<void(Harness&)> make;
  std::function<void(Harness&)> clear;
  int group;            // the group whose log names the file error
  std::string summary;  // a line of the summary on standard error
  // The next fetch: after each station's newest stored record, or (when a
  // station has stored nothing, so that nothing tells where it stopped) the
  // same days again.
  std::vector<std::string> next;
};

void PrintTo(const WriteFault& fault, std::ostream* os) { *os << fault.name; }

class FetchWithAWriteFault : public ::testing::TestWithParam<WriteFault> {};

TEST_P(FetchWithAWriteFault, StopsTheStationThereAndTheNextFetchCompletesIt) {
  const WriteFault& fault = GetParam();
  Harness h("2026-12-12 10:00:26");
  h.Configure(kTwoGroups, "手動収集");
  h.StartSim();
  fault.make(h);
  std::string out;
  ASSERT_EQ(h.RunBacklog({"--days", "1"}, 150, out), 3) << out;
  EXPECT_NE(out.find("incomplete"), std::string::npos) << out;
  EXPECT_NE(out.find(fault.summary), std::string::npos) << out;
  EXPECT_NE(h.GroupLog(fault.group).find("[FileError]"), std::string::npos);

  fault.clear(h);
  ASSERT_EQ(h.RunBacklog(fault.next, 150, out), 0) << out << h.GroupLog(fault.group);
  EXPECT_EQ(test::FileDifferences(DataFiles(h), UndisturbedFiles()), "");
}

INSTANTIATE_TEST_SUITE_P(
    Faults, FetchWithAWriteFault,
    ::testing::Values(WriteFault{"DiskFullMidway",
                                 [](Harness& h) { h.FillDiskAfter(40000); },
                                 [](Harness& h) { h.FreeDisk(); },
                                 1,
                                 "(disk full)",
                                 {"--days", "1"}},
                      WriteFault{
                          "FolderInTheDayFilesPlace",
                          [](Harness& h) { std::filesystem::create_directories(h.DataFile("D261212_0101.csv")); },
                          [](Harness& h) { std::filesystem::remove(h.DataFile("D261212_0101.csv")); },
                          1,
                          "group 1 station 1: not stored from 2026/12/12 00:10:00 (write error)",
                          {}},
                      // The day file takes the records, the month file cannot: the day
                      // file is then ahead of its month file, which the next fetch makes
                      // whole from it.
                      WriteFault{"FolderInTheMonthFilesPlace",
                                 [](Harness& h) {
                                   std::filesystem::create_directories(h.home() + "/Data");
                                   std::filesystem::create_directories(h.DataFile("M2612_0201.csv"));
                                 },
                                 [](Harness& h) { std::filesystem::remove(h.DataFile("M2612_0201.csv")); },
                                 2,
                                 "group 2 station 1: not stored from 2026/12/11 01:00:00 (write error)",
                                 {}}),
    [](const ::testing::TestParamInfo<WriteFault>& info) { return std::string(info.param.name); });

// A fetch over days already stored (時刻指定) fills a gap in an older day
// file, and the flush of what it appends there fails (a full disk): the
// summary says the next collection asks again, and the next fetch without
// --days does, ending with every file as a fetch that met no fault.
TEST(HistoryFetch, GapBehindTheNewestRecordIsAskedAgainAfterAFailedFlush) {
  Harness h("2026-12-12 10:00:26");
  h.Configure(kTwoGroups, "手動収集");
  h.StartSim();
  std::string out;
  ASSERT_EQ(h.RunBacklog({"--days", "1"}, 150, out), 0) << out;
  // The day file of 11 December ends at 14:50, the month file without the
  // hours after it.
  std::string day = test::ReadFileBytes(h.DataFile("D261211_0101.csv"));
  day.resize(day.find("\r\n", day.find("\"26/12/11\",\"14:50\"")) + 2);
  test::WriteFileBytes(h.DataFile("D261211_0101.csv"), day);
  std::string month = test::ReadFileBytes(h.DataFile("M2612_0101.csv"));
  const size_t from = month.find("\"26/12/11\",\"15:00\"");
  month.erase(from, month.find("\"26/12/12\",\"01:00\"") - from);
  test::WriteFileBytes(h.DataFile("M2612_0101.csv"), month);

  h.FailFlushesOf("D261211_0101.csv");
  ASSERT_EQ(h.RunBacklog({"--days", "1"}, 150, out), 3) << out;
  // What went in up to 15:00 was on the disk at once and stays there.
  EXPECT_NE(out.find("1 station(s) incomplete; the next collection asks again:\n"
                     "  group 1 station 1: not stored from 2026/12/11 15:10:00 (disk full)\n"),
            std::string::npos)
      << out;
  h.FreeDisk();
  ASSERT_EQ(h.RunBacklog({}, 150, out), 0) << out << h.GroupLog(1);
  // 15:00 went in with the records before it (a rewrite of the day file,
  // on the disk at once); from 15:10 they were appended.
  EXPECT_NE(h.GroupLog(1).find("[DataRead]データREAD要求 指定時刻=2026/12/11 15:10:00"), std::string::npos);
  EXPECT_EQ(test::FileDifferences(DataFiles(h), UndisturbedFiles()), "");
}

// A station that never held 10:00 to 11:50 of 11 December, whose day file
// lost 13:00 to 13:50 since, with an "ask again" mark from 05:00: the next
// fetch asks from the gap, is answered for it (as holding nothing) and for
// 12:00, and then the station falls silent. The fetch after it asks from
// 13:00, not for the gap again, and the day file ends as it was.
TEST(HistoryFetch, GapTheStationLacksIsAskedForOnceBecauseOfTheMark) {
  Harness h("2026-12-12 10:00:26");
  h.Configure(kTwoGroups, "手動収集");
  const std::vector<std::string> gap = {"--gap", "1.1=2026-12-11T01:00Z..2026-12-11T03:00Z"};
  h.StartSim(gap);
  std::string out;
  ASSERT_EQ(h.RunBacklog({"--days", "1"}, 150, out), 0) << out;
  const std::string whole = test::ReadFileBytes(h.DataFile("D261211_0101.csv"));
  std::string day = whole;
  const size_t from = day.find("\"26/12/11\",\"13:00\"");
  day.erase(from, day.find("\"26/12/11\",\"14:00\"") - from);
  test::WriteFileBytes(h.DataFile("D261211_0101.csv"), day);
  test::WriteFileBytes(h.DataFile("Refetch_0101.txt"), "2026/12/11 05:00:00\r\n");
  const std::string asked = "[DataRead]データREAD要求 指定時刻=";

  h.sim.Kill();
  std::vector<std::string> silent = gap;
  silent.insert(silent.end(), {"--fault", "drop:4-@1.1"});
  h.StartSim(silent);
  ASSERT_EQ(h.RunBacklog({}, 150, out), 3) << out;
  const std::string first = h.GroupLog(1);
  ASSERT_EQ(Count(first, asked + "2026/12/11 10:00:00"), 1) << first;

  h.sim.Kill();
  h.StartSim(gap);
  ASSERT_EQ(h.RunBacklog({}, 150, out), 0) << out;
  const std::string second = h.GroupLog(1).substr(first.size());
  EXPECT_EQ(second.find(asked + "2026/12/11 10:00:00"), std::string::npos) << second;
  EXPECT_NE(second.find(asked + "2026/12/11 13:00:00"), std::string::npos) << second;
  EXPECT_EQ(test::ReadFileBytes(h.DataFile("D261211_0101.csv")), whole);
  EXPECT_FALSE(std::filesystem::exists(h.DataFile("Refetch_0101.txt")));
}

// A year file that cannot be written the whole fetch long: the records are
// stored, the fetch ends well, and its summary names the file and why; the
// next start writes it.
TEST(HistoryFetch, YearFileNeverWrittenIsNamedAtTheEnd) {
  Harness h("2026-12-12 10:00:26");
  h.Configure(kTwoGroups, "手動収集");
  h.StartSim();
  // Where the replacement's temporary file would go.
  std::filesystem::create_directories(h.DataFile("Y2026_0101.csv.orvane-tmp"));
  std::string out;
  ASSERT_EQ(h.RunBacklog({"--days", "1"}, 150, out), 0) << out;
  EXPECT_NE(out.find("orvane-backlog: the year file Y2026_0101.csv could not be written (write error); the next "
                     "start rebuilds it.\n"),
            std::string::npos)
      << out;
  EXPECT_EQ(out.find("Y2026_0201.csv"), std::string::npos) << out;
  EXPECT_FALSE(std::filesystem::exists(h.DataFile("Y2026_0101.csv")));

  std::filesystem::remove(h.DataFile("Y2026_0101.csv.orvane-tmp"));
  ASSERT_EQ(h.RunBacklog({}, 150, out), 0) << out;
  EXPECT_EQ(out.find("year file"), std::string::npos) << out;
  EXPECT_EQ(test::FileDifferences(DataFiles(h), UndisturbedFiles()), "");
}

// A month file that lost an hour line (a crash between the day file and the
// month file) gets it back from the day file when the next fetch goes on.
TEST(HistoryFetch, MonthHourMissingBeforeAContinuationIsPutBack) {
  Harness h("2026-12-12 10:00:26");
  h.Configure(kTwoGroups, "手動収集");
  h.StartSim();
  std::string out;
  ASSERT_EQ(h.RunBacklog({"--days", "1"}, 150, out), 0) << out;
  const std::string month = test::ReadFileBytes(h.DataFile("M2612_0101.csv"));
  const size_t line = month.find("\"26/12/12\",\"09:00\"");
  ASSERT_NE(line, std::string::npos);
  std::string cut = month;
  cut.erase(line, month.find("\r\n", line) + 2 - line);
  test::WriteFileBytes(h.DataFile("M2612_0101.csv"), cut);

  ASSERT_EQ(h.RunBacklog({}, 150, out), 0) << out;
  EXPECT_EQ(test::ReadFileBytes(h.DataFile("M2612_0101.csv")), month);
  EXPECT_NE(h.GroupLog(1).find("[DataRepair]M2612_0101.csvの時間データ1件を日データから作り直しました。"),
            std::string::npos);
}

namespace {

// The day, month and year files of the data folder (without a work file or
// a replacement's temporary file that a killed program may leave).
std::map<std::string, std::string> StoredDataFiles(const Harness& h) {
  std::map<std::string, std::string> files = DataFiles(h);
  std::erase_if(files, [](const auto& file) {
    const std::string& name = file.first;
    return name.find_first_of("DMY") != 0 || name.size() < 4 || name.compare(name.size() - 4, 4, ".csv") != 0;
  });
  return files;
}

}  // namespace

// The fetch killed (kill -9) while it stores: what it had appended but not
// yet flushed and counted stays in the files as the kill left them, and the
// next fetch, going on after each station's newest stored record, ends with
// every file as a fetch that nothing disturbed.
TEST(HistoryFetch, KilledWhileStoringLosesNothing) {
  Harness h("2026-12-12 10:00:26");
  h.Configure(kTwoGroups, "手動収集");
  // Slow enough answers for the kill to come midway.
  h.StartSim({"--hop-delay", "100"});
  h.StartBacklog({"--days", "1"});
  // Station 1-1's 34 answers are in, station 1-2's (over a relay) under way.
  ASSERT_TRUE(h.WaitForLog(1, "[ResponseOK]", 150, 40)) << h.GroupLog(1);
  ::kill(h.backlog.pid(), SIGKILL);
  ASSERT_EQ(h.backlog.Wait(e2e::kProgramSeconds), 128 + SIGKILL);
  ASSERT_LT(Count(h.GroupLog(1), "[ResponseOK]"), 68) << "killed before the end";

  std::string out;
  ASSERT_EQ(h.RunBacklog({}, 150, out), 0) << out << h.GroupLog(1);
  EXPECT_EQ(test::FileDifferences(StoredDataFiles(h), UndisturbedFiles()), "");
  // What the killed fetch had stored is not fetched again.
  const size_t stored = out.rfind(" records stored in ");
  ASSERT_NE(stored, std::string::npos) << out;
  EXPECT_LT(std::stoi(out.substr(out.rfind('\n', stored) + 1)), 612 - 40 * 6) << out;
}

namespace {

// The records of every day file: a line each, after the header line.
int RecordsInDayFiles(const Harness& h) {
  int records = 0;
  for (const auto& [name, bytes] : StoredDataFiles(h))
    if (name[0] == 'D') records += Lines(bytes) - 1;
  return records;
}

}  // namespace

class StoppedFetch : public ::testing::TestWithParam<int> {};

// The fetch stopped by SIGTERM or Ctrl-C (SIGINT) midway asks for nothing
// more, commits what it wrote and ends as a fetch that left stations
// incomplete: the summary names the station cut short, and the records it
// says it stored are exactly those in the files. The next fetch, going on
// after each station's newest stored record, ends with every file as a
// fetch that nothing disturbed.
TEST_P(StoppedFetch, EndsWithTheSummaryAndTheNextFetchCompletesIt) {
  Harness h("2026-12-12 10:00:26");
  h.Configure(kTwoGroups, "手動収集");
  h.StartSim({"--hop-delay", "100"});
  h.StartBacklog({"--days", "1"});
  // Station 1-1's 34 answers are in, station 1-2's (over a relay) under way.
  ASSERT_TRUE(h.WaitForLog(1, "[ResponseOK]", 60, 40)) << h.GroupLog(1);
  ::kill(h.backlog.pid(), GetParam());
  ASSERT_EQ(h.backlog.Wait(30), 3) << h.GroupLog(1);
  const std::string out =
      test::ReadFileBytes(h.home() + "/backlog.out") + test::ReadFileBytes(h.home() + "/backlog.err");
  EXPECT_NE(out.find("incomplete"), std::string::npos) << out;
  EXPECT_NE(out.find("group 1 station 2: not stored from 2026/12/1"), std::string::npos) << out;
  EXPECT_NE(out.find("(collection stopped)"), std::string::npos) << out;
  const size_t stored = out.rfind(" records stored in ");
  ASSERT_NE(stored, std::string::npos) << out;
  const size_t lineStart = out.rfind('\n', stored);
  const int counted = std::stoi(out.substr(lineStart == std::string::npos ? 0 : lineStart + 1));
  EXPECT_EQ(counted, RecordsInDayFiles(h)) << out;
  ASSERT_LT(counted, 612) << "stopped before the end";

  std::string next;
  ASSERT_EQ(h.RunBacklog({}, 150, next), 0) << next << h.GroupLog(1);
  EXPECT_EQ(test::FileDifferences(DataFiles(h), UndisturbedFiles()), "");
}

INSTANTIATE_TEST_SUITE_P(Signals, StoppedFetch, ::testing::Values(SIGTERM, SIGINT),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return std::string(info.param == SIGTERM ? "Term" : "Interrupt");
                         });
