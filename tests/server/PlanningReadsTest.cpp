// What a read costs the data folder before anything is asked: after a start
// on an installation with a history, the collector plans each read (the
// schedule's read and its two second tries) from the store's copies of the
// files, opening none of them while nobody else changed them; a file
// changed behind the program's back is read again.
#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "SimCollectorFixture.h"
#include "TestSupport.h"
#include "app/Helpers.h"
#include "app/LocalTime.h"
#include "app/Settings.h"
#include "store/ReportFileA.h"

using namespace orvane;

namespace {

// The names of the files opened in a folder (by anyone) while it lives.
class OpenWatch {
 public:
  explicit OpenWatch(const std::string& folder) : fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    if (fd_ >= 0) inotify_add_watch(fd_, folder.c_str(), IN_OPEN);
  }
  ~OpenWatch() {
    if (fd_ >= 0) ::close(fd_);
  }
  OpenWatch(const OpenWatch&) = delete;
  OpenWatch& operator=(const OpenWatch&) = delete;
  bool Watching() const { return fd_ >= 0; }
  std::vector<std::string> Opened() {
    std::vector<std::string> names;
    alignas(inotify_event) char buffer[8192];
    for (ssize_t n; (n = ::read(fd_, buffer, sizeof buffer)) > 0;) {
      for (ssize_t at = 0; at < n;) {
        const auto* e = reinterpret_cast<const inotify_event*>(buffer + at);
        if (e->len > 0) names.emplace_back(e->name);
        at += static_cast<ssize_t>(sizeof(inotify_event) + e->len);
      }
    }
    return names;
  }

 private:
  int fd_;
};

std::string WithoutLine(const std::string& bytes, const std::string& start) {
  const size_t at = bytes.find(start);
  if (at == std::string::npos) return bytes;
  return bytes.substr(0, at) + bytes.substr(bytes.find("\r\n", at) + 2);
}

int Count(const std::string& text, const std::string& part) {
  int n = 0;
  for (size_t p = text.find(part); p != std::string::npos; p = text.find(part, p + 1)) ++n;
  return n;
}

class PlanningReads : public test::SimCollectorTest {
 protected:
  PlanningReads() : SimCollectorTest(test::JstToUtc(2026, 12, 12, 10, 5, 0)) {}

  void SetUp() override {
    SimCollectorTest::SetUp();
    SeedHistory();
    collector->StartServer();
    // The cycle's read of group 1 at 10:10:30 stores each station's 10:10
    // record; its second tries come at 10:10:33 and 10:10:36.
    RunUntil(10, 10, 32);
    ASSERT_NE(Day("D261212_0101.csv").find("\"26/12/12\",\"10:10\""), std::string::npos);
  }

  // What an earlier run of the program left: the records of 11 December
  // 00:10 up to 12 December 10:00 of each station, with their month and
  // year files. They were written elsewhere and copied in, so that this
  // run of the program has not seen them, as after a start.
  void SeedHistory() {
    const std::string seed = dir.file("Seed");
    std::filesystem::create_directories(seed);
    const double first = test::LocalDate(2026, 12, 11, 0, 10);
    for (int g : {1, 3}) {
      for (int s : {1, 2}) {
        clsCore_ReportFileA file;
        file.GroupNo = g;
        file.ID = s;
        file.Path = AddBackslash(seed);
        file.Latitude = 35;
        file.Longitude = 135;
        std::vector<ObservationRecord> records;
        for (int i = 0; i < 144 + 60; ++i) {
          ObservationRecord r;
          r.date = UnixTimeToDate(DateToUnixTime(first + i / 144.0));
          r.values.Temp = 5 + i % 11;
          r.values.Humi = 60;
          r.values.Atmo = 1010;
          r.values.Wind = 1 + i % 3;
          r.values.MaxWind = 4;
          records.push_back(r);
        }
        ASSERT_EQ(file.WriteRecords(records), 144 + 60);
      }
    }
    std::filesystem::copy(seed, Setting.DataFolder, std::filesystem::copy_options::recursive);
  }

  void RunUntil(int h, int mi, int s) {
    timers.Advance(test::JstToUtc(2026, 12, 12, h, mi, s) * 1000 - clock->UtcMilliseconds());
  }
  std::string Day(const std::string& name) const { return test::ReadFileBytes(dir.file("Data/" + name)); }
  static std::string Log(int group) { return Setting.Groups[group].CommLog; }
};

TEST_F(PlanningReads, SecondTriesOpenNoDataFile) {
  OpenWatch watch(Setting.DataFolder);
  ASSERT_TRUE(watch.Watching());
  RunUntil(10, 10, 38);
  EXPECT_EQ(watch.Opened(), std::vector<std::string>{});
}

// Another program took an hour out of the month file: the next try reads
// it and puts the hour back from the day file.
TEST_F(PlanningReads, MonthFileChangedElsewhereIsReadAndRepaired) {
  const std::string month = Day("M2612_0101.csv");
  test::WriteFileBytes(dir.file("Data/M2612_0101.csv"), WithoutLine(month, "\"26/12/12\",\"09:00\""));
  RunUntil(10, 10, 34);
  EXPECT_EQ(Day("M2612_0101.csv"), month);
  EXPECT_NE(Log(1).find("[DataRepair]M2612_0101.csvの時間データ1件を日データから作り直しました。"), std::string::npos)
      << Log(1);
}

// Another program changed the air temperature of the 10:00 record in the
// day file: the next try makes the month file's 10:00 hour from what the
// day file now holds.
TEST_F(PlanningReads, DayFileChangedElsewhereRepairsItsMonthFile) {
  const std::string hour = "\"26/12/12\",\"10:00\",0.0,";
  const std::string day = Day("D261212_0101.csv");
  const std::string month = Day("M2612_0101.csv");
  ASSERT_NE(day.find(hour + "10.0,"), std::string::npos);
  ASSERT_NE(month.find(hour + "10.0,"), std::string::npos);
  std::string changed = day;
  changed.replace(day.find(hour + "10.0,"), hour.size() + 5, hour + "12.5,");
  test::WriteFileBytes(dir.file("Data/D261212_0101.csv"), changed);
  RunUntil(10, 10, 34);
  std::string repaired = month;
  repaired.replace(month.find(hour + "10.0,"), hour.size() + 5, hour + "12.5,");
  EXPECT_EQ(Day("M2612_0101.csv"), repaired);
  EXPECT_NE(Log(1).find("[DataRepair]M2612_0101.csvの時間データ1件を日データから作り直しました。"), std::string::npos)
      << Log(1);
}

// Another program took the newest record out of the day file: the next try
// sees where the station's records now end and fetches it again.
TEST_F(PlanningReads, DayFileChangedElsewhereIsReadAgain) {
  const std::string day = Day("D261212_0101.csv");
  const std::string request = "[DataRead]データREAD要求 指定時刻=2026/12/12 10:10:00 個数=1";
  ASSERT_EQ(Count(Log(1), request), 2) << "one for each station";
  test::WriteFileBytes(dir.file("Data/D261212_0101.csv"), WithoutLine(day, "\"26/12/12\",\"10:10\""));
  RunUntil(10, 10, 38);
  EXPECT_EQ(Count(Log(1), request), 3) << Log(1);
  EXPECT_EQ(Day("D261212_0101.csv"), day);
}

}  // namespace
