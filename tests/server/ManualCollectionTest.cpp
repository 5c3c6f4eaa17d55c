// Manual collections: the lists of the collection windows, the block-time
// check, and each scope and range asking the simulator's stations for the
// right records, or refusing with the right text.
#include <gtest/gtest.h>

#include <filesystem>

#include "SimCollectorFixture.h"
#include "TestSupport.h"
#include "app/LocalTime.h"
#include "app/Settings.h"
#include "platform/FakeTimers.h"
#include "platform/Registry.h"
#include "server/Collector.h"
#include "server/ManualCollection.h"

using namespace orvane;

namespace {

// The year list holds the given year and the two before it, and February's length follows a
// divisible-by-4 rule, as 2100 shows; the hour list names the end of each hour, so its 24 entries
// run from 01:00 to 24:00.
TEST(CollectLists, YearsMonthsDaysAndHours) {
  EXPECT_EQ(CollectYearEntries(2005), (std::vector<std::string>{"2003", "2004", "2005"}));
  EXPECT_EQ(CollectDayEntries(2004, 2).back(), "29");
  EXPECT_EQ(CollectDayEntries(2005, 2).back(), "28");
  EXPECT_EQ(CollectDayEntries(2100, 2).back(), "29");  // every year divisible by 4
  EXPECT_EQ(CollectDayEntries(2006, 4).size(), 30u);
  EXPECT_EQ(CollectDayEntries(2006, 7).front(), "01");
  const auto hours = CollectTimeEntries();
  ASSERT_EQ(hours.size(), 24u);
  EXPECT_EQ(hours.front(), "01:00");
  EXPECT_EQ(hours.back(), "24:00");
}

// At 13:25 the current hour ends at 14:00, so a chosen hour ending at 14:00 or earlier is allowed
// and 15:00 is too late; "24:00" of the 19th is 00:00 of the 20th, already past.
TEST(CollectLists, BlockTimeUpToTheEndOfTheCurrentHour) {
  const double now = test::LocalDate(2006, 7, 20, 13, 25);
  struct Case {
    const char* day;
    const char* time;
    bool late;
  } cases[] = {
      {"20", "14:00", false}, {"20", "15:00", true},  {"20", "13:00", false}, {"19", "24:00", false},  // 0:00 today
      {"20", "24:00", true},  {"01", "01:00", false},
  };
  for (const Case& c : cases) {
    // ChosenHourEnd takes the year, month, day and hour texts as the lists give them and yields
    // the hour's end as a local date.
    const auto end = ChosenHourEnd("2006", "07", c.day, c.time);
    ASSERT_TRUE(end.has_value());
    EXPECT_EQ(BlockTimeTooLate(*end, now), c.late) << c.day << " " << c.time;
  }
  // "24:00" rolls over to midnight of the next day rather than staying on the chosen day.
  EXPECT_DOUBLE_EQ(*ChosenHourEnd("2006", "07", "20", "24:00"), test::LocalDate(2006, 7, 21));
  // At 23:40 the day's "24:00" is the end of the current hour.
  EXPECT_FALSE(BlockTimeTooLate(*ChosenHourEnd("2006", "07", "20", "24:00"), test::LocalDate(2006, 7, 20, 23, 40)));
}

// The clock starts at 13:25 JST on 12 December 2026, and the read cycle is set to manual so no
// scheduled read lands in a case; one test later switches to a 10-minute cycle.
class ManualRunTest : public test::SimCollectorTest {
 protected:
  ManualRunTest() : SimCollectorTest(test::JstToUtc(2026, 12, 12, 13, 25, 0)) {}
  void SetUp() override {
    SimCollectorTest::SetUp();
    Setting.ReadCycle = "手動収集";
    collector->StartServer();
  }
  // Records stored for a station today, as "first-time xcount".
  std::string Stored(int group, int station) {
    char name[40];
    std::snprintf(name, sizeof name, "Data/D261212_%02d%02d.csv", group, station);
    const std::string bytes = test::ReadFileBytes(dir.file(name));
    if (bytes.empty()) return "-";
    int lines = -1;
    std::string first;
    for (size_t p = 0; p < bytes.size();) {
      size_t e = bytes.find("\r\n", p);
      if (e == std::string::npos) break;
      // The date field `"26/12/12",` takes 11 bytes, so the 5-byte time starts at offset 12 after
      // the next quote.
      if (lines == 0) first = bytes.substr(p + 12, 5);  // "26/12/12","hh:mm"
      ++lines;
      p = e + 2;
    }
    return first + " x" + std::to_string(lines);
  }
  // The indexes are zero-based and the texts one-based: the defaults g = 2, s = 1 name G3 P2; the
  // chosen hour ends at 10:00, so it covers the 09:10 to 10:00 records, not up to now.
  ManualCollectChoice Choice(CollectScope scope, CollectRange range, int g = 2, int s = 1) {
    ManualCollectChoice c;
    c.scope = scope;
    c.range = range;
    c.groupIndex = g;
    c.groupText = "G" + std::to_string(g + 1);
    c.stationIndex = s;
    c.pluvetText = "P" + std::to_string(s + 1);
    c.hour = ChosenHour{*ChosenHourEnd("2026", "12", "12", "10:00"), false};
    return c;
  }
};

// The counts follow from the 13:20 newest slot: after the newest with nothing stored reads 07:30
// to 13:20 (35 steps of 10 minutes plus one, 36 records), the hour ending at 10:00 reads 09:10 to
// 10:00 (6), the newest ten minutes reads 13:20 alone.
TEST_F(ManualRunTest, EachScopeAndRangeAsksForItsRecords) {
  struct Case {
    CollectScope scope;
    CollectRange range;
    // Stored records of G1P1, G1P2, G3P1, G3P2 afterwards.
    std::array<const char*, 4> stored;
  } cases[] = {
      // After the newest stored record: with nothing stored, the last six hours.
      {CollectScope::kStation, CollectRange::kAfterNewest, {"-", "-", "-", "07:30 x36"}},
      {CollectScope::kStation, CollectRange::kChosenHour, {"-", "-", "-", "09:10 x6"}},
      {CollectScope::kStation, CollectRange::kNewestTen, {"-", "-", "-", "13:20 x1"}},
      {CollectScope::kGroup, CollectRange::kNewestTen, {"-", "-", "13:20 x1", "13:20 x1"}},
      {CollectScope::kGroup, CollectRange::kChosenHour, {"-", "-", "09:10 x6", "09:10 x6"}},
      {CollectScope::kSystem, CollectRange::kNewestTen, {"13:20 x1", "13:20 x1", "13:20 x1", "13:20 x1"}},
      {CollectScope::kSystem, CollectRange::kAfterNewest, {"07:30 x36", "07:30 x36", "07:30 x36", "07:30 x36"}},
  };
  for (const Case& c : cases) {
    // Each case starts with no day files, since the after-newest range depends on what is already
    // stored.
    std::filesystem::remove_all(dir.file("Data"));
    std::filesystem::create_directories(dir.file("Data"));
    EXPECT_TRUE(RunManualCollection(*collector, Choice(c.scope, c.range), {}, platform::NowLocalDate()));
    EXPECT_TRUE(collector->ManualCollecting());
    // 13:25:30 still lies in the 13:20 slot, so the newest record does not move between cases.
    timers.Advance(30 * 1000);                    // the clock stays within the 13:20 slot
    EXPECT_FALSE(collector->ManualCollecting());  // the queues ran out
    const std::array<std::string, 4> got = {Stored(1, 1), Stored(1, 2), Stored(3, 1), Stored(3, 2)};
    for (size_t i = 0; i < 4; ++i)
      EXPECT_EQ(got[i], c.stored[i]) << static_cast<int>(c.scope) << "/" << static_cast<int>(c.range) << " #" << i;
  }
  // No case raised a box, so no request was refused.
  EXPECT_TRUE(boxes.boxes.empty());
}

// Up to now stretches the hour ending at 10:00 to the newest slot: 09:10 to 13:20 is 25 steps, 26
// records.
TEST_F(ManualRunTest, FromTheChosenHourUpToNow) {
  ManualCollectChoice c = Choice(CollectScope::kStation, CollectRange::kChosenHour, 0, 0);
  c.hour->upToNow = true;
  RunManualCollection(*collector, c, {}, platform::NowLocalDate());
  timers.Advance(60 * 1000);
  EXPECT_EQ(Stored(1, 1), "09:10 x26");  // 09:10 to 13:20
}

// Each refusal returns false, shows one error box with its own text, and leaves no manual
// collection standing.
TEST_F(ManualRunTest, WindowRefusalsWithTheirTexts) {
  struct Case {
    const char* name;
    ManualCollectChoice choice;
    std::string text;
  };
  std::vector<Case> cases;
  ManualCollectChoice noStation = Choice(CollectScope::kStation, CollectRange::kAfterNewest);
  noStation.pluvetText.clear();
  noStation.stationIndex = -1;
  cases.push_back({"no station", noStation, "G3のプルベットを登録して下さい。"});
  ManualCollectChoice noGroup = Choice(CollectScope::kGroup, CollectRange::kAfterNewest);
  noGroup.groupIndex = -1;
  noGroup.groupText.clear();
  // With no group chosen, the message keeps its fixed part and the group name before it is empty.
  cases.push_back({"no group", noGroup, "のプルベットを登録して下さい。"});
  ManualCollectChoice late = Choice(CollectScope::kStation, CollectRange::kChosenHour, 2, 0);
  // 15:00 ends after the current hour's 14:00, so the block-time check refuses it.
  late.hour->end = *ChosenHourEnd("2026", "12", "12", "15:00");
  cases.push_back({"late", late, "現時刻より先の時刻は指定できません。"});
  // Setting.Groups and Pluvets are indexed by the one-based IDs, so [3].[2] is the G3 P2 that the
  // default choice names by indexes 2 and 1.
  Setting.Groups[3].Pluvets[2].Collect = 0;
  cases.push_back({"not collected", Choice(CollectScope::kStation, CollectRange::kNewestTen),
                   "グループID=3 プルベットID=2のデータ収集が無効の状態です。\r\n"
                   "「設定」－「接続設定」－「プルベット情報設定」メニューで確認してください。"});
  for (const Case& c : cases) {
    // Boxes are cleared for each case so the single box checked belongs to it.
    boxes.boxes.clear();
    EXPECT_FALSE(RunManualCollection(*collector, c.choice, {}, platform::NowLocalDate())) << c.name;
    ASSERT_EQ(boxes.boxes.size(), 1u) << c.name;
    EXPECT_EQ(boxes.boxes[0].text, c.text) << c.name;
    EXPECT_EQ(boxes.boxes[0].title, "エラー") << c.name;
    EXPECT_FALSE(collector->ManualCollecting()) << c.name;
  }
}

TEST_F(ManualRunTest, RefusedByTheCollectorLeavesNoManualCollectionStanding) {
  // Group 3's port disabled refuses the group-scope request; rfind at 0 checks that the text
  // starts with the message.
  Setting.Groups[3].ComEnable = 0;
  EXPECT_FALSE(RunManualCollection(*collector, Choice(CollectScope::kGroup, CollectRange::kAfterNewest), {},
                                   platform::NowLocalDate()));
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes[0].text.rfind("グループID=3のCOMポートが無効の状態です。", 0), 0u);
  EXPECT_FALSE(collector->ManualCollecting());
  // The schedule of the other groups is not held by it: a cycle collects.
  Setting.ReadCycle = "10分";
  // SetReadCycle applies the 10-minute cycle; 11 minutes from 13:25 pass the 13:30 mark, so group
  // 1 stores a record though group 3 was refused.
  collector->SetReadCycle();
  timers.Advance(11 * 60 * 1000);
  EXPECT_NE(Stored(1, 1), "-");
}

// A group whose port is gone refuses a request of any scope that concerns
// it before any job is dropped or asked: the jobs at work in every group
// stay as they were, and no other group is asked.
TEST_F(ManualRunTest, ARefusedRequestDropsNoJobAndAsksNoGroup) {
  // Silent stations keep the manual reads of groups 1 and 3 waiting, so their jobs stay queued.
  for (int g : {1, 3}) net.Group(g).silent = true;  // the reads at work wait for their stations
  ASSERT_EQ(collector->ManualReadGroup(0), RequestResult::kAsked);
  ASSERT_EQ(collector->ManualReadGroup(2), RequestResult::kAsked);
  // Group 1's device goes and does not come back: its restart cannot open
  // the port.
  platform::Registry().Set("COM1", "sim:9");
  // COM1 now names another device, so the restart after the removal cannot reopen the port, as
  // PortOpened confirms.
  collector->DeviceRemoveComplete("COM1");
  ASSERT_FALSE(collector->Core(0).PortOpened(0));
  // The snapshot holds each queue's address and job count in groups 1 and 3, so a dropped,
  // replaced or shortened queue changes it.
  const auto jobs = [this] {
    std::vector<std::pair<const void*, int>> queues;
    for (int g : {0, 2})
      for (const auto& e : collector->Core(g).Sequence().JobGroup().Entries())
        queues.push_back({e.Queue.get(), e.Queue->GetNumberOfJob()});
    return queues;
  };
  const auto before = jobs();
  ASSERT_EQ(before.size(), 2u);
  // Every scope, chosen at group 1 station 1, touches the lost port and must be refused with the
  // COM port error before anything is queued, setting the success hook to false.
  for (CollectScope scope : {CollectScope::kSystem, CollectScope::kGroup, CollectScope::kStation}) {
    boxes.boxes.clear();
    bool success = true;
    ManualCollectHooks hooks;
    hooks.success = &success;
    EXPECT_FALSE(RunManualCollection(*collector, Choice(scope, CollectRange::kNewestTen, 0, 0), hooks,
                                     platform::NowLocalDate()));
    EXPECT_FALSE(success);
    ASSERT_EQ(boxes.boxes.size(), 1u) << static_cast<int>(scope);
    EXPECT_EQ(boxes.boxes[0].title, "COMポートエラー");
    EXPECT_EQ(boxes.boxes[0].text.rfind("COMポートのオープンに失敗しました。(COM= 1)", 0), 0u);
    EXPECT_EQ(jobs(), before) << static_cast<int>(scope);
    EXPECT_FALSE(collector->ManualCollecting());
  }
}

// The follow hook gets the group and, for group scope, station -1; it runs even for the late
// request refused after it, and a system-scope request calls it not at all.
TEST_F(ManualRunTest, FollowComesBeforeTheBlockTimeCheck) {
  std::vector<std::pair<int, int>> followed;
  ManualCollectHooks hooks;
  hooks.follow = [&](int g, int s) { followed.push_back({g, s}); };
  ManualCollectChoice late = Choice(CollectScope::kGroup, CollectRange::kChosenHour);
  late.hour->end = *ChosenHourEnd("2026", "12", "12", "16:00");
  RunManualCollection(*collector, late, hooks, platform::NowLocalDate());
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes[0].text, "現時刻より先の時刻は指定できません。");
  RunManualCollection(*collector, Choice(CollectScope::kStation, CollectRange::kNewestTen), hooks,
                      platform::NowLocalDate());
  RunManualCollection(*collector, Choice(CollectScope::kSystem, CollectRange::kNewestTen), hooks,
                      platform::NowLocalDate());
  EXPECT_EQ(followed, (std::vector<std::pair<int, int>>{{2, -1}, {2, 1}}));
}

// With marksManual off the request is queued yet ManualCollecting stays false, and the hour is
// still read only once.
TEST_F(ManualRunTest, TheCollectionWindowMarksNothingManual) {
  ManualCollectHooks hooks;
  hooks.marksManual = false;
  EXPECT_TRUE(RunManualCollection(*collector, Choice(CollectScope::kStation, CollectRange::kChosenHour), hooks,
                                  platform::NowLocalDate()));
  EXPECT_FALSE(collector->ManualCollecting());
  timers.Advance(60 * 1000);
  EXPECT_EQ(Stored(3, 2), "09:10 x6");  // asked once: six records, no second request
}

// BacklogChoice asks from the hour ending 10 December 01:00, so the first record read is 00:10 of
// that day, up to now.
TEST_F(ManualRunTest, HistoryOfEveryStationFromTheFirstDayUpToNow) {
  // Two days back from 12 December 13:25: 10 December 00:10 onwards.
  const ManualCollectChoice history = BacklogChoice(platform::NowLocalDate(), 2);
  EXPECT_EQ(history.scope, CollectScope::kSystem);
  EXPECT_EQ(history.range, CollectRange::kChosenHour);
  ASSERT_TRUE(history.hour.has_value());
  EXPECT_TRUE(history.hour->upToNow);
  EXPECT_DOUBLE_EQ(history.hour->end, test::LocalDate(2026, 12, 10, 1, 0));
  EXPECT_TRUE(RunManualCollection(*collector, history, {}, platform::NowLocalDate()));
  timers.Advance(5 * 60 * 1000);
  EXPECT_FALSE(collector->ManualCollecting());
  for (auto [g, s] : {std::pair{1, 1}, {1, 2}, {3, 1}, {3, 2}}) {
    // Whole days from 00:10 to 24:00, today up to 13:20; nothing before.
    for (const char* day : {"261210", "261211"}) {
      const std::string name =
          "Data/D" + std::string(day) + "_0" + std::to_string(g) + "0" + std::to_string(s) + ".csv";
      const std::string bytes = test::ReadFileBytes(dir.file(name));
      int lines = 0;
      // Every CRLF is counted, the header's too, so a whole day is 1 + 144 lines (00:10 to 24:00).
      for (size_t p = bytes.find("\r\n"); p != std::string::npos; p = bytes.find("\r\n", p + 2)) ++lines;
      EXPECT_EQ(lines, 1 + 144) << name;
    }
    // Today runs from 00:10 to 13:20: 79 steps of 10 minutes, 80 records.
    EXPECT_EQ(Stored(g, s), "00:10 x80");
    EXPECT_FALSE(
        std::filesystem::exists(dir.file("Data/D261209_0" + std::to_string(g) + "0" + std::to_string(s) + ".csv")));
  }
  EXPECT_TRUE(boxes.boxes.empty());
}

}  // namespace
