// How long a manual read holds the schedule, and what it says: a read with
// nothing to ask pauses nothing and says so, a read that queued jobs
// pauses the schedule until its last job ends, a station it gives up is
// logged and named at its end, and a read that replaces one at work says
// so in the group's log. The simulator's groups 1 and 3, two stations each,
// on a 10-minute cycle.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CaseNames.h"
#include "SimCollectorFixture.h"
#include "TestSupport.h"
#include "app/Settings.h"
#include "server/Collector.h"
#include "server/ManualCollection.h"

using namespace orvane;

namespace {

const char kNothingDue[] = "収集する新しいデータはまだありません。";
const char kCancelLine[] = "[ManualCancel]実行中の手動収集を中止しました。";

// The link's status texts, and the stations given up for want of an answer.
struct Heard : CollectorListener {
  std::vector<std::string> link;
  std::vector<std::string> givenUp;
  void StatusText(const std::string& text, StatusKind kind) override {
    if (kind == StatusKind::kLink) link.push_back(text);
  }
  void StationIncomplete(int32_t g, int32_t s, double, IncompleteReason why) override {
    if (why == IncompleteReason::kNoAnswer) givenUp.push_back(std::to_string(g + 1) + "." + std::to_string(s + 1));
  }
  int Count(const std::string& start) const {
    int n = 0;
    for (const std::string& t : link) n += t.rfind(start, 0) == 0 ? 1 : 0;
    return n;
  }
};

int Count(const std::string& text, const std::string& part) {
  int n = 0;
  for (size_t p = text.find(part); p != std::string::npos; p = text.find(part, p + 1)) ++n;
  return n;
}

// Starts at 12:05:00 (JST): the cycle's reads come at 12:10:30 (group 1)
// and 12:10:40 (group 3).
class ManualReadEnd : public test::SimCollectorTest {
 protected:
  explicit ManualReadEnd(std::vector<std::string> moreOptions = {})
      : SimCollectorTest(test::JstToUtc(2026, 12, 12, 12, 5, 0), std::move(moreOptions)) {}
  void SetUp() override {
    SimCollectorTest::SetUp();
    collector->AddListener(&status);
    collector->StartServer();
  }
  void TearDown() override {
    collector->RemoveListener(&status);
    SimCollectorTest::TearDown();
  }
  // Every station current: the last six hours, up to the 12:00 record.
  void MakeStationsCurrent() {
    ASSERT_EQ(collector->ManualReadAll(), RequestResult::kAsked);
    Run(20 * 1000);
    for (int g : {1, 3})
      for (int s : {1, 2}) ASSERT_TRUE(Has(g, s, "12:00")) << g << "." << s;
  }
  // Runs the clock up to hh:mm:ss of the day.
  void RunUntil(int h, int m, int s) {
    const int64_t target = test::JstToUtc(2026, 12, 12, h, m, s);
    Run(static_cast<int>((target - platform::CurrentClock().UtcSeconds()) * 1000));
  }
  // Station s of group g has its record of hh:mm stored.
  bool Has(int g, int s, const char* hhmm) const {
    char name[40];
    std::snprintf(name, sizeof name, "Data/D261212_%02d%02d.csv", g, s);
    return test::ReadFileBytes(dir.file(name)).find("\"26/12/12\",\"" + std::string(hhmm) + "\"") != std::string::npos;
  }
  std::string EveryStationWithout(const char* hhmm) const {
    std::string missing;
    for (int g : {1, 3})
      for (int s : {1, 2})
        if (!Has(g, s, hhmm)) missing += std::to_string(g) + "." + std::to_string(s) + " ";
    return missing;
  }
  static ManualCollectChoice Choice(CollectScope scope, CollectRange range, const char* blockEnd = "13:00",
                                    bool upToNow = false) {
    ManualCollectChoice c;
    c.scope = scope;
    c.range = range;
    c.groupIndex = 2;
    c.groupText = "G3";
    c.stationIndex = 1;
    c.pluvetText = "P2";
    c.hour = ChosenHour{*ChosenHourEnd("2026", "12", "12", blockEnd), upToNow};
    return c;
  }
  static const std::string& Log(int g) { return Setting.Groups[g].CommLog; }

  Heard status;
};

struct NothingDueCase {
  const char* what;
  CollectScope scope;
  CollectRange range;
  bool upToNow;
};

class NothingDue : public ManualReadEnd, public ::testing::WithParamInterface<NothingDueCase> {};

// Every station is current, or the chosen hour (the current hour's, at
// 12:05) holds no record yet: nothing is queued, a box says so, and the
// cycle's next reads go to every group.
TEST_P(NothingDue, SaysSoAndTheNextMarkReadsEveryGroup) {
  const NothingDueCase& c = GetParam();
  MakeStationsCurrent();
  bool success = true;
  ManualCollectHooks hooks;
  hooks.success = &success;
  EXPECT_TRUE(
      RunManualCollection(*collector, Choice(c.scope, c.range, "13:00", c.upToNow), hooks, platform::NowLocalDate()));
  EXPECT_TRUE(success);
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes[0].title, "手動収集");
  EXPECT_EQ(boxes.boxes[0].text, kNothingDue);
  EXPECT_EQ(boxes.boxes[0].icon, platform::MsgIcon::Information);
  EXPECT_FALSE(collector->ManualCollecting());
  RunUntil(12, 11, 0);
  EXPECT_EQ(EveryStationWithout("12:10"), "");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NothingDue,
    ::testing::Values(
        NothingDueCase{"system, after the newest", CollectScope::kSystem, CollectRange::kAfterNewest, false},
        NothingDueCase{"group, after the newest", CollectScope::kGroup, CollectRange::kAfterNewest, false},
        NothingDueCase{"station, after the newest", CollectScope::kStation, CollectRange::kAfterNewest, false},
        NothingDueCase{"system, current hour", CollectScope::kSystem, CollectRange::kChosenHour, false},
        NothingDueCase{"group, current hour", CollectScope::kGroup, CollectRange::kChosenHour, false},
        NothingDueCase{"station, current hour", CollectScope::kStation, CollectRange::kChosenHour, false},
        NothingDueCase{"system, current hour up to now", CollectScope::kSystem, CollectRange::kChosenHour, true},
        NothingDueCase{"group, current hour up to now", CollectScope::kGroup, CollectRange::kChosenHour, true},
        NothingDueCase{"station, current hour up to now", CollectScope::kStation, CollectRange::kChosenHour, true}),
    test::NameFrom(&NothingDueCase::what));

// A read of both groups: group 1 is done at once, group 3's stations keep
// it waiting (endless retries) past the cycle's 12:10 marks. The schedule
// of both groups waits for group 3's last job; the next marks read again.
TEST_F(ManualReadEnd, TheScheduleWaitsForTheLastGroupsJobs) {
  MakeStationsCurrent();
  CollectSet.Infinity = -1;
  net.Group(3).silent = true;
  EXPECT_TRUE(RunManualCollection(*collector, Choice(CollectScope::kSystem, CollectRange::kChosenHour, "12:00"), {},
                                  platform::NowLocalDate()));
  RunUntil(12, 10, 50);
  EXPECT_TRUE(collector->ManualCollecting());
  EXPECT_FALSE(collector->Core(0).Sequence().IsExistQueue());  // group 1 is done
  EXPECT_FALSE(Has(1, 1, "12:10")) << "group 1's 12:10:30 read went out beside the manual read";
  EXPECT_FALSE(Has(3, 1, "12:10"));

  net.Group(3).silent = false;  // the next send is answered
  RunUntil(12, 11, 30);
  EXPECT_FALSE(collector->ManualCollecting());
  EXPECT_TRUE(boxes.boxes.empty());
  RunUntil(12, 21, 0);
  EXPECT_EQ(EveryStationWithout("12:20"), "");
  EXPECT_EQ(EveryStationWithout("12:10"), "");
}

// A group's jobs can go without a queue running out (a station's jobs
// dropped after its records could not be stored): the pause goes with them.
TEST_F(ManualReadEnd, AJobSetEmptiedWithoutARunOutEndsThePause) {
  MakeStationsCurrent();
  net.Group(3).silent = true;
  EXPECT_TRUE(RunManualCollection(*collector, Choice(CollectScope::kGroup, CollectRange::kChosenHour, "12:00"), {},
                                  platform::NowLocalDate()));
  ASSERT_TRUE(collector->ManualCollecting());
  collector->Core(2).Sequence().RemoveJob();
  EXPECT_FALSE(collector->ManualCollecting());
  net.Group(3).silent = false;
  RunUntil(12, 11, 0);
  EXPECT_EQ(EveryStationWithout("12:10"), "");
}

// Station 2 of group 1 never answers.
class ManualReadGiveUp : public ManualReadEnd {
 protected:
  ManualReadGiveUp() : ManualReadEnd({"--fault", "drop@1.2"}) {}
};

TEST_F(ManualReadGiveUp, EachStationGivenUpIsLoggedAndNamedAtTheEnd) {
  EXPECT_TRUE(RunManualCollection(*collector, Choice(CollectScope::kSystem, CollectRange::kAfterNewest), {},
                                  platform::NowLocalDate()));
  RunUntil(12, 6, 30);  // three sends of 10 s each, then its other jobs go with it
  EXPECT_FALSE(collector->ManualCollecting());
  // Nothing stored: the last six hours, from 06:10.
  EXPECT_EQ(Count(Log(1), "[ReadGiveUp]"), 1) << Log(1);
  EXPECT_NE(Log(1).find(" [ReadGiveUp]データ収集中断(応答なし), PluvetID=2, 未収集=2026/12/12 6:10:00\r\n"),
            std::string::npos)
      << Log(1);
  EXPECT_EQ(Count(Log(3), "[ReadGiveUp]"), 0);
  EXPECT_EQ(status.Count("手動収集終了"), 1);
  EXPECT_EQ(status.link.back(), "手動収集終了 収集できなかったプルベット(1台): 1-2(2026/12/12 6:10:00～)");
  EXPECT_TRUE(Has(1, 1, "12:00"));

  // The cycle's own read gives the station up too, without a word of the
  // manual read.
  EXPECT_EQ(status.givenUp, std::vector<std::string>{"1.2"});
  RunUntil(12, 11, 30);
  EXPECT_TRUE(Has(1, 1, "12:10"));
  EXPECT_EQ(status.givenUp, (std::vector<std::string>{"1.2", "1.2"}));
  EXPECT_EQ(Count(Log(1), "[ReadGiveUp]"), 1);
  EXPECT_EQ(status.Count("手動収集終了"), 1);
}

// A read over records already stored, of station 3-2 gone silent at 12:08
// after every station was made current: a give-up names the first record
// the day files lack from the read's first unanswered slot on, or, where
// the read asked only for stored records, only that the station did not
// answer.
struct GiveUpCase {
  const char* what;
  CollectRange range;
  const char* removed;  // a record taken from 3-2's day file first ("" none)
  bool portLost;        // the port is gone before the give-up
  const char* logged;   // the give-up's log line
  const char* named;    // how the end text names the station
};

void PrintTo(const GiveUpCase& c, std::ostream* os) { *os << c.what; }

class GiveUpOverStoredRecords : public ManualReadEnd, public ::testing::WithParamInterface<GiveUpCase> {};

TEST_P(GiveUpOverStoredRecords, NamesOnlyWhatTheDayFilesLack) {
  const GiveUpCase& c = GetParam();
  MakeStationsCurrent();
  if (*c.removed) {
    const std::string name = dir.file("Data/D261212_0302.csv");
    std::string day = test::ReadFileBytes(name);
    const size_t at = day.find("\"26/12/12\",\"" + std::string(c.removed) + "\"");
    ASSERT_NE(at, std::string::npos);
    day.erase(at, day.find("\r\n", at) + 2 - at);
    test::WriteFileBytes(name, day);
  }
  RunUntil(12, 8, 0);
  net.Group(3).silent = true;
  EXPECT_TRUE(
      RunManualCollection(*collector, Choice(CollectScope::kStation, c.range, "12:00"), {}, platform::NowLocalDate()));
  if (c.portLost) {
    // The adapter pulled during the second send, as the program's port
    // reports it: closed at once, then the event; no device to reopen.
    Run(15 * 1000);
    platform::Registry().Set("COM3", "/dev/gone");
    net.Group(3).open = false;
    net.Group(3).lost = true;
  }
  RunUntil(12, 9, 0);  // three sends of 10 s each
  EXPECT_FALSE(collector->ManualCollecting());
  EXPECT_EQ(Count(Log(3), "[ReadGiveUp]"), 1) << Log(3);
  EXPECT_NE(Log(3).find(" " + std::string(c.logged) + "\r\n"), std::string::npos) << Log(3);
  // Said once; the port's own texts may follow it.
  EXPECT_EQ(status.Count("手動収集終了"), 1);
  EXPECT_EQ(status.Count("手動収集終了 収集できなかったプルベット(1台): " + std::string(c.named)), 1);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, GiveUpOverStoredRecords,
    ::testing::Values(
        GiveUpCase{"newest ten minutes, stored", CollectRange::kNewestTen, "", false,
                   "[ReadGiveUp]データ収集中断(応答なし), PluvetID=2", "3-2(応答なし)"},
        GiveUpCase{"chosen hour, stored", CollectRange::kChosenHour, "", false,
                   "[ReadGiveUp]データ収集中断(応答なし), PluvetID=2", "3-2(応答なし)"},
        GiveUpCase{"chosen hour, one record lacking", CollectRange::kChosenHour, "11:30", false,
                   "[ReadGiveUp]データ収集中断(応答なし), PluvetID=2, 未収集=2026/12/12 11:30:00",
                   "3-2(2026/12/12 11:30:00～)"},
        GiveUpCase{"chosen hour, stored, port lost", CollectRange::kChosenHour, "", true,
                   "[ReadGiveUp]データ収集中断(通信ポート切断), PluvetID=2", "3-2(通信ポート切断)"}),
    test::NameFrom(&GiveUpCase::what));
// clang-format on

// The operator's stop (通信 → 収集停止) ends the read without a word.
TEST_F(ManualReadGiveUp, AReadStoppedByTheOperatorSaysNothingMore) {
  EXPECT_TRUE(RunManualCollection(*collector, Choice(CollectScope::kSystem, CollectRange::kAfterNewest), {},
                                  platform::NowLocalDate()));
  Run(15 * 1000);
  ASSERT_TRUE(collector->ManualCollecting());
  collector->RemoveJobAll();
  collector->SetManualCollecting(false);
  RunUntil(12, 7, 0);
  EXPECT_EQ(Count(Log(1), "[ReadGiveUp]"), 0);
  EXPECT_EQ(Count(Log(1), kCancelLine), 0);
  EXPECT_EQ(status.Count("手動収集終了"), 0);
}

// A manual request that replaces the jobs of a manual read still at work
// says so in each group whose jobs it drops; one after the read has ended,
// or over jobs of the schedule, says nothing.
TEST_F(ManualReadEnd, AReadReplacedAtWorkIsLoggedInItsGroup) {
  net.Group(3).silent = true;
  const double now = platform::NowLocalDate();
  EXPECT_TRUE(RunManualCollection(*collector, Choice(CollectScope::kGroup, CollectRange::kAfterNewest), {}, now));
  Run(2 * 1000);
  EXPECT_TRUE(RunManualCollection(*collector, Choice(CollectScope::kStation, CollectRange::kNewestTen), {}, now));
  EXPECT_EQ(Count(Log(3), kCancelLine), 1) << Log(3);
  EXPECT_EQ(Count(Log(1), kCancelLine), 0);
  // A whole-system read drops group 3's manual jobs again, and group 1's
  // (none of a manual read) without a word.
  EXPECT_TRUE(RunManualCollection(*collector, Choice(CollectScope::kSystem, CollectRange::kNewestTen), {}, now));
  EXPECT_EQ(Count(Log(3), kCancelLine), 2);
  EXPECT_EQ(Count(Log(1), kCancelLine), 0);

  net.Group(3).silent = false;
  Run(60 * 1000);
  ASSERT_FALSE(collector->ManualCollecting());
  EXPECT_TRUE(RunManualCollection(*collector, Choice(CollectScope::kSystem, CollectRange::kNewestTen), {},
                                  platform::NowLocalDate()));
  EXPECT_EQ(Count(Log(3), kCancelLine), 2);
  EXPECT_EQ(Count(Log(1), kCancelLine), 0);
}

}  // namespace
