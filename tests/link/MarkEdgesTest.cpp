// The "ask again" mark over days already stored: a chosen hour read there
// leaves no more mark than it found, a mark that asks for nothing goes,
// and a mark that cannot be written never stops a station's collection
// after its newest record.
#include <cerrno>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "CaseNames.h"
#include "FlushFault.h"
#include "SequenceRestartFixture.h"

namespace orvane::seqtest {
namespace {

const std::string kMark = "Refetch_0101.txt";

// Stored from 12:10 of 1 December up to 12:20 of 4 December; the station
// never held 10:00 to 11:50 of 2 December, so the day files lack them too.
class StoredDays : public SequenceRestart {
 public:
  StoredDays() : SequenceRestart(1, 12) {}
  void SetUp() override {
    lacks_ = [](int64_t t) { return t >= At(12, 2, 10, 0) && t < At(12, 2, 12, 0); };
    SequenceRestart::SetUp();
    Fetch(At(12, 4, 12, 25));
  }
  // The mark as the disk has it ("" none).
  std::string Mark() const { return test::ReadFileBytes(Folder() + kMark); }
  void PlaceMark(const std::string& bytes) {
    Files files = StoreFiles();
    files[kMark] = bytes;
    RestartOver(files);
  }
  // The records the next collection asks for, from the first slot on.
  int64_t NextCollectionAsksFrom(int64_t now) {
    const size_t sent = owner_.Requests().size();
    Fetch(now);
    return FirstAskedSince(sent);
  }
  std::string& Log() const { return Setting.Groups[1].CommLog; }
};

// ---- a chosen hour over stored days ---------------------------------------------

struct ChosenHourCase {
  const char* name;
  const char* before;    // the mark before the read ("" none)
  const char* after;     // the mark the read leaves
  int64_t nextAsksFrom;  // where the next collection starts
};

void PrintTo(const ChosenHourCase& c, std::ostream* os) { *os << c.name; }

class ChosenHourOverStoredDays : public StoredDays, public ::testing::WithParamInterface<ChosenHourCase> {};

// At 12:28 of 4 December, 時刻指定 15:00 of 1 December without 最新まで for
// the one station: six records, answered whole. It leaves the mark as it
// found it but for what the read itself answered.
TEST_P(ChosenHourOverStoredDays, LeavesNoMoreMarkThanItFound) {
  const ChosenHourCase& c = GetParam();
  if (*c.before) PlaceMark(c.before);
  clock_->SetUtcSeconds(At(12, 4, 12, 28));
  seq_->SelectRead(0, 0, MakeLocalDate(2026, 12, 1, 15, 0));
  AnswerUpTo();
  EXPECT_TRUE(owner_.incomplete.empty());
  EXPECT_EQ(Mark(), c.after);
  EXPECT_EQ(NextCollectionAsksFrom(At(12, 4, 12, 45)), c.nextAsksFrom);
  // The collection stored what was new, and no mark is left.
  EXPECT_FALSE(platform::FileExists(Folder() + kMark));
  EXPECT_EQ(test::FileDifferences(DataFiles(), Undisturbed(At(12, 4, 12, 45))), "");
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, ChosenHourOverStoredDays,
    ::testing::Values(
        // The read set the mark itself: once it is answered and on the
        // disk, nothing is asked again because of it.
        ChosenHourCase{"WithoutAMark", "", "", At(12, 4, 12, 30)},
        // A mark that stood before asks for what lies after the read's
        // end, and the next collection asks from its first missing record.
        ChosenHourCase{"MarkWithinTheHour", "2026/12/01 14:30:00\r\n", "2026/12/01 15:10:00\r\n", At(12, 2, 10, 0)},
        ChosenHourCase{"MarkAfterTheHour", "2026/12/03 00:00:00\r\n", "2026/12/03 00:00:00\r\n", At(12, 4, 12, 30)}),
    test::NameFrom(&ChosenHourCase::name));
// clang-format on

// ---- a mark that asks for nothing ----------------------------------------------------

// A mark dated after the newest stored record (a clock set wrong, a hand
// edit) asks for nothing a collection does not ask for anyway: it goes at
// the station's next collection.
TEST_F(StoredDays, MarkAfterTheNewestRecordGoesAtTheNextCollection) {
  PlaceMark("2027/01/10 00:00:00\r\n");
  EXPECT_EQ(NextCollectionAsksFrom(At(12, 4, 12, 45)), At(12, 4, 12, 30));
  EXPECT_FALSE(platform::FileExists(Folder() + kMark));
}

// A mark put together by hand with two dates, the earlier second: the next
// collection asks from the first record the day files lack after the
// earlier one (the station still holds 15:00 to 15:50 of 2 December).
TEST_F(StoredDays, AMarkWithTwoDatesAsksFromTheEarlier) {
  Files files = StoreFiles();
  std::string& day = files.at("D261202_0101.csv");
  const size_t from = day.find("\"26/12/02\",\"15:00\"");
  day.erase(from, day.find("\"26/12/02\",\"16:00\"") - from);
  files[kMark] = "2026/12/03 00:10:00\r\n2026/12/02 14:00:00\r\n";
  RestartOver(files);
  EXPECT_EQ(NextCollectionAsksFrom(At(12, 4, 12, 45)), At(12, 2, 15, 0));
  EXPECT_EQ(Log().find("Refetch"), std::string::npos) << Log();
  EXPECT_FALSE(platform::FileExists(Folder() + kMark));
  EXPECT_EQ(test::FileDifferences(DataFiles(), Undisturbed(At(12, 4, 12, 45))), "");
}

// ---- a mark that cannot be written -----------------------------------------------------

struct UnwritableCase {
  const char* name;
  // Puts the mark in place (after the start, as its program finds it) and
  // keeps it from being written, replaced or set aside while it lives.
  std::function<std::shared_ptr<void>(StoredDays&)> place;
  const char* said;  // the line said once, for the whole run
  int fileErrors;    // every line about the mark, also said once each
};

void PrintTo(const UnwritableCase& c, std::ostream* os) { *os << c.name; }

class UnwritableMark : public StoredDays, public ::testing::WithParamInterface<UnwritableCase> {};

// The station lacks everything from 15:00 of 1 December (the mark's date)
// up to 12:00 of 2 December. Every collection used to read behind the newest record, fail
// to write the mark at the first day end and drop the station's later
// requests. Now the records behind wait (said once, with the first of
// them, for the next collection does not ask for them), and the station
// goes on after its newest record, in this collection and the next.
TEST_P(UnwritableMark, NeverStopsTheStationAfterItsNewestRecord) {
  const UnwritableCase& c = GetParam();
  lacks_ = [](int64_t t) { return t >= At(12, 1, 15, 0) && t < At(12, 2, 12, 0); };
  const std::shared_ptr<void> locked = c.place(*this);
  Fetch(At(12, 4, 13, 5));
  const Files files = DataFiles();
  for (int64_t t = At(12, 4, 12, 10); t <= At(12, 4, 13, 0); t += 600) EXPECT_NE(RecordLine(files, t), "") << t;
  ASSERT_EQ(owner_.incomplete.size(), 1u);
  EXPECT_EQ(owner_.incomplete[0].why, IncompleteReason::kWriteError);
  EXPECT_LT(owner_.incomplete[0].from, UnixTimeToDate(static_cast<int32_t>(At(12, 4, 12, 0))));
  EXPECT_FALSE(seq_->NextReadAsksFor(0, owner_.incomplete[0].from));

  EXPECT_EQ(NextCollectionAsksFrom(At(12, 4, 13, 15)), At(12, 4, 13, 10));
  EXPECT_EQ(NextCollectionAsksFrom(At(12, 4, 13, 25)), At(12, 4, 13, 20));
  EXPECT_EQ(owner_.incomplete.size(), 1u);
  EXPECT_EQ(Count(Log(), c.said), 1) << Log();
  EXPECT_EQ(Count(Log(), "[FileError]" + kMark), c.fileErrors) << Log();
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, UnwritableMark,
    ::testing::Values(
        // A folder of its name that cannot be renamed: it asks from as
        // far back as is looked (said when it is read), and cannot be set
        // aside when the first day end behind the newest record is to be
        // kept in it.
        UnwritableCase{"FolderThatStays", [](StoredDays& t) -> std::shared_ptr<void> {
          std::filesystem::create_directories(t.Folder() + kMark + "/inside");
          t.NewProgram();
          return std::make_shared<test::ScopedRemoveFailure>(kMark, EPERM);
        }, "[FileError]Refetch_0101.txtを置き換えられません。", 2},
        // A file that can be neither replaced nor removed, asking from
        // the start of the station's gap; 3 December was lost since.
        UnwritableCase{"FileThatCannotBeReplaced", [](StoredDays& t) -> std::shared_ptr<void> {
          Files files = t.StoreFiles();
          files.erase("D261203_0101.csv");
          files[kMark] = "2026/12/01 15:00:00\r\n";
          t.RestartOver(files);
          struct Both {
            explicit Both(const std::string& path) : replace(path), remove(kMark, EPERM) {}
            test::ScopedReplaceFailure replace;
            test::ScopedRemoveFailure remove;
          };
          return std::make_shared<Both>(t.Folder() + kMark);
        }, "[FileError]Refetch_0101.txtへの書き込みができません。", 1}),
    test::NameFrom(&UnwritableCase::name));
// clang-format on

}  // namespace
}  // namespace orvane::seqtest
