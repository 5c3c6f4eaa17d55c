// An answer that holds records both behind the station's newest stored
// record and after it: a read that starts behind the newest record and
// whose requests do not end at it (a history over stored days, a read
// started by the station's mark, a chosen hour up to now, a collection
// that asks again for a record the interval no longer keeps). Every record
// of such an answer is stored, the files end as those of a history that
// nothing disturbed, and nothing is left to ask again.
#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "CaseNames.h"
#include "SequenceRestartFixture.h"
#include "store/AskAgainMark.h"

namespace orvane::seqtest {
namespace {

const std::string kMark = "Refetch_0101.txt";
constexpr int64_t kMinute = 60;
constexpr int64_t kHour = 3600;

int64_t HourOf(int64_t t) { return t - t % kHour; }
double Local(int64_t t) { return UnixTimeToDate(static_cast<int32_t>(t)); }
int SecondsOf(int interval) { return interval == 1 ? 1800 : interval == 2 ? 3600 : 600; }

// The history stored before the read: at the interval setting `interval`,
// collected up to the newest record `newest`.
struct History {
  const char* name;
  int interval;
  int64_t newest;
};

class AcrossNewest : public SequenceRestart {
 public:
  // The first read fetches 18:00 of 29 November and the six hours before.
  AcrossNewest() : SequenceRestart(29, 11) {}
  void SetUp() override {
    Setting.Interval = "0";
    SequenceRestart::SetUp();
  }

  // A history in another folder, as `steps` make it from the first read
  // on; its data files.
  Files InFolder(const std::string& name, const std::function<void()>& steps) {
    const std::string folder = Setting.DataFolder;
    const RecordInterval interval = Setting.Interval;
    Setting.DataFolder = dir_.path() + "/" + name;
    NewProgram();
    steps();
    Files files = DataFiles();
    NewProgram();
    Setting.DataFolder = folder;
    Setting.Interval = interval;
    return files;
  }
  // The first read and a collection at `interval` up to `newest`.
  void Collect(int interval, int64_t newest) {
    Setting.Interval = std::to_string(interval);
    Fetch(firstRead_);
    Fetch(newest + 5 * kMinute);
  }
  // The program starts again on a history collected up to `newest`.
  void StartOn(int interval, int64_t newest) {
    Setting.Interval = std::to_string(interval);
    NewProgram();
    for (const std::string& name : platform::ListFiles(Setting.DataFolder)) std::filesystem::remove(Folder() + name);
    Fetch(firstRead_);
    Fetch(newest + 5 * kMinute);
    NewProgram();
  }

  // `request` at `now`, answered whole as the station answers: the times
  // of the records it sent.
  std::vector<int64_t> Read(int64_t now, const std::function<void()>& request) {
    clock_->SetUtcSeconds(now);
    request();
    std::vector<int64_t> sent;
    while (seq_->IsExistQueue()) {
      for (const RawValues& r : RecordsHeld(LastRequest(), lacks_)) sent.push_back(r.time);
      AnswerAsTheStation();
    }
    return sent;
  }

  // Every record the station sent is reported stored (and nothing else),
  // no station is reported incomplete, and no mark is left.
  void ExpectEverythingSentStored(const std::vector<int64_t>& sent, size_t storedBefore) {
    std::set<int64_t> reported;
    for (size_t i = storedBefore; i < owner_.stored.size(); ++i) reported.insert(DateToUnixTime(owner_.stored[i].date));
    EXPECT_EQ(reported, std::set<int64_t>(sent.begin(), sent.end()));
    EXPECT_TRUE(owner_.incomplete.empty());
    EXPECT_FALSE(platform::FileExists(Folder() + kMark));
  }

  using SequenceTest::seq_;
};

// ---- reads that start behind the newest record ---------------------------------------

// A read over the history, at `now` (a function of the history's newest
// record and interval).
struct Over {
  const char* name;
  int64_t (*now)(const History&);
  // Puts what the read needs in place (a mark), then asks.
  std::function<void(AcrossNewest&, const History&)> request;
};

// The hour before the newest record's hour, and the time two hours after
// it: the read's requests of six records run across the newest record.
int64_t HourBefore(const History& h) { return HourOf(h.newest) - kHour; }
int64_t TwoHoursOn(const History& h) { return HourOf(h.newest) + 2 * kHour + 5 * kMinute; }
// The newest record is due once more: the read's last request holds it.
int64_t OneRecordOn(const History& h) { return h.newest + SecondsOf(h.interval) + 5 * kMinute; }

void PrintTo(const Over& o, std::ostream* os) { *os << o.name; }
void PrintTo(const History& h, std::ostream* os) { *os << h.name; }

// clang-format off
const History kHistories[] = {
    {"OnTheHour", 0, At(12, 4, 12, 0)},
    {"At20", 0, At(12, 4, 12, 20)},
    {"At50", 0, At(12, 4, 12, 50)},
    {"At2350OfAMonthsEnd", 0, At(11, 30, 23, 50)},
    {"Hourly", 2, At(12, 4, 14, 0)},
    {"ThirtyMinutes", 1, At(12, 4, 13, 0)},
};

const Over kReads[] = {
    // orvane-backlog --days 1: 時刻指定 of 01:00 of the newest record's
    // day, up to now, for every station.
    {"DaysOverStoredDays", TwoHoursOn, [](AcrossNewest& t, const History& h) {
       const int64_t day = h.newest - (h.newest + 9 * kHour) % 86400;
       t.seq_->SelectReadAll(1, Local(day + kHour));
     }},
    // A mark from the hour before the newest record's, whose first half
    // hour the day files lack (the station holds it): the collection
    // starts there.
    {"CollectionStartedByAMark", TwoHoursOn, [](AcrossNewest& t, const History& h) {
       const int64_t from = HourBefore(h);
       Files files = t.StoreFiles();
       for (int64_t s = from; s < from + 30 * kMinute && s < h.newest; s += SecondsOf(h.interval)) {
         const std::string line = RecordLine(files, s);
         ASSERT_NE(line, "") << s;
         std::string& day = files.at(DayFileNameOf(Local(s), 1, 1));
         day.erase(day.find(line), line.size());
       }
       files[kMark] = FormatAskAgainMark({Local(from), {}});
       t.RestartOver(files);
       t.seq_->ReadData();
     }},
    // 1台単位, 時刻指定 of the hour before the newest record's, 最新まで.
    {"ChosenHourUpToNow", TwoHoursOn, [](AcrossNewest& t, const History& h) {
       t.seq_->SelectRead(1, 0, Local(HourBefore(h)));
     }},
    // The same read when one more record is due: the request that runs
    // across the newest record is the read's last.
    {"LastAnswerAcrossTheNewest", OneRecordOn, [](AcrossNewest& t, const History& h) {
       t.seq_->SelectRead(1, 0, Local(HourBefore(h)));
     }},
};
// clang-format on

class ReadAcrossNewest : public AcrossNewest, public ::testing::WithParamInterface<std::tuple<History, Over>> {};

TEST_P(ReadAcrossNewest, StoresEveryRecordItIsSent) {
  const History& history = std::get<0>(GetParam());
  const Over& over = std::get<1>(GetParam());
  const int64_t now = over.now(history);
  StartOn(history.interval, history.newest);
  const size_t storedBefore = owner_.stored.size();
  const std::vector<int64_t> sent = Read(now, [&] { over.request(*this, history); });
  ASSERT_FALSE(sent.empty());
  EXPECT_GT(*std::max_element(sent.begin(), sent.end()), history.newest) << "the read reaches past the newest";
  EXPECT_LT(*std::min_element(sent.begin(), sent.end()), history.newest) << "the read starts behind the newest";
  ExpectEverythingSentStored(sent, storedBefore);
  const Files undisturbed = InFolder("Undisturbed", [&] { Collect(history.interval, now - 5 * kMinute); });
  EXPECT_EQ(test::FileDifferences(DataFiles(), undisturbed), "");
}

INSTANTIATE_TEST_SUITE_P(Cases, ReadAcrossNewest,
                         ::testing::Combine(::testing::ValuesIn(kHistories), ::testing::ValuesIn(kReads)),
                         [](const ::testing::TestParamInfo<std::tuple<History, Over>>& info) {
                           return test::CaseName(std::get<1>(info.param).name) + "_" +
                                  test::CaseName(std::get<0>(info.param).name);
                         });

// ---- a collection that asks again behind the newest record -------------------------

// A collection asks again for the record whose period the newest one
// shares: a 30-minute record at :30 after a 10-minute one at :40 or :50,
// or the three 10-minute records of a 30-minute record at :30. Every
// collection then starts behind the newest record.
struct AskingAgain {
  const char* name;
  int interval;    // the history's
  int64_t newest;  // its newest record, at that interval
  int then;        // the interval of the collection after it
  // Between the history and the collection (none: nothing).
  std::function<void(AcrossNewest&)> between;
  int64_t found;  // the newest record the collection finds
};

void PrintTo(const AskingAgain& c, std::ostream* os) { *os << c.name; }

class CollectionAskingAgain : public AcrossNewest, public ::testing::WithParamInterface<AskingAgain> {};

TEST_P(CollectionAskingAgain, StoresEveryRecordAndMovesOn) {
  const AskingAgain& c = GetParam();
  const int64_t now = At(12, 4, 15, 5);
  StartOn(c.interval, c.newest);
  if (c.between) c.between(*this);
  Setting.Interval = std::to_string(c.then);
  const size_t storedBefore = owner_.stored.size();
  const std::vector<int64_t> sent = Read(now, [&] { seq_->ReadData(); });
  ASSERT_FALSE(sent.empty());
  EXPECT_LT(*std::min_element(sent.begin(), sent.end()), c.found) << "the collection starts behind the newest";
  ExpectEverythingSentStored(sent, storedBefore);
  // As if the history had ended on the hour and nothing came between.
  const Files undisturbed = InFolder("Undisturbed", [&] {
    Collect(c.interval, At(12, 4, 12, 0));
    Setting.Interval = std::to_string(c.then);
    Fetch(now);
  });
  EXPECT_EQ(test::FileDifferences(DataFiles(), undisturbed), "");
  // The next collection goes on after what this one stored.
  EXPECT_EQ(Read(now + 30 * kMinute, [&] { seq_->ReadData(); }).front(), At(12, 4, 15, c.then == 0 ? 10 : 30));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, CollectionAskingAgain,
    ::testing::Values(
        // 観測間隔 changed from 10 to 30 minutes in the second half of an hour.
        AskingAgain{"TenToThirtyAt40", 0, At(12, 4, 12, 40), 1, {}, At(12, 4, 12, 40)},
        AskingAgain{"TenToThirtyAt50", 0, At(12, 4, 12, 50), 1, {}, At(12, 4, 12, 50)},
        // ... and from 30 to 10 minutes after a record at :30.
        AskingAgain{"ThirtyToTenAt30", 1, At(12, 4, 12, 30), 0, {}, At(12, 4, 12, 30)},
        // 最新10分間データ of 12:40 under 30-minute records.
        AskingAgain{"LatestTenMinutesAt40", 1, At(12, 4, 12, 30), 1, [](AcrossNewest& t) {
          t.Read(At(12, 4, 12, 48), [&t] { t.seq_->LastDataRead(0, Local(At(12, 4, 12, 45))); });
        }, At(12, 4, 12, 40)}),
    test::NameFrom(&AskingAgain::name));
// clang-format on

// The same collection after 観測間隔 10→30 at 12:40 while the station's
// mark cannot be written: the 30-minute record of 12:30 waits (the day
// file keeps the finer records of its half hour; nothing is lost), the
// records after the newest one go in (13:00's in place of 12:40 and
// 12:50), and the station is not said to be asked again: no collection of
// the run stores that record, and no mark asks for it later.
TEST_F(AcrossNewest, ARecordWaitingBehindTheNewestIsNotSaidToBeAskedAgain) {
  StartOn(0, At(12, 4, 12, 40));
  const Files before = DataFiles();
  Setting.Interval = "1";
  {
    test::ScopedReplaceFailure failing(Folder() + kMark);
    Read(At(12, 4, 15, 5), [&] { seq_->ReadData(); });
  }
  ASSERT_EQ(owner_.incomplete.size(), 1u);
  EXPECT_EQ(DateToUnixTime(owner_.incomplete[0].from), At(12, 4, 12, 30));
  EXPECT_FALSE(seq_->NextReadAsksFor(0, owner_.incomplete[0].from));
  const Files after = DataFiles();
  for (int64_t t = At(12, 4, 12, 10); t <= At(12, 4, 12, 30); t += 10 * kMinute) {
    EXPECT_NE(RecordLine(before, t), "") << t;
    EXPECT_EQ(RecordLine(after, t), RecordLine(before, t)) << t;
  }
  for (int64_t t = At(12, 4, 13, 0); t <= At(12, 4, 15, 0); t += 30 * kMinute) EXPECT_NE(RecordLine(after, t), "") << t;
}

}  // namespace
}  // namespace orvane::seqtest
