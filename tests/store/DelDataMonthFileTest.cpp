// A record taken out of its day file changes its hour in the month file: a
// month file that cannot take that is reported as a failed month-file
// write, with the day file holding the change.
#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <memory>

#include "CaseNames.h"
#include "StoreTestFixture.h"

namespace orvane::test {
namespace {

const std::string kDay = "D060720_0102.csv";
const std::string kMonth = "M0607_0102.csv";

double At(int h, int mi) { return LocalDate(2006, 7, 20, h, mi); }

struct UntakenCase {
  const char* name;
  double removed;  // the record taken out
  // Keeps the month file from being written while it lives.
  std::function<std::shared_ptr<void>(std::function<bool(const std::string&)>& busy)> block;
  std::string text;  // the status text, from its start
  bool busy;         // the error is EBUSY (else another one)
};

void PrintTo(const UntakenCase& c, std::ostream* os) { *os << c.name; }

class MonthFileUntaken : public StoreTest, public ::testing::WithParamInterface<UntakenCase> {};

// 11:40 to 12:00 are stored, with the 12:00 line of the month file.
TEST_P(MonthFileUntaken, IsAFailureOfTheRemoval) {
  const UntakenCase& c = GetParam();
  for (const double t : {At(11, 40), At(11, 50), At(12, 0)}) ASSERT_TRUE(Store(DataFolder(), t));
  const std::string month = ReadFileBytes(DataFile(kMonth));
  const std::string day = ReadFileBytes(DataFile(kDay));
  const std::shared_ptr<void> blocked = c.block(busy_);
  clsCore_ReportFileA a = DayFileObject(DataFolder());
  a.DelData(c.removed);
  EXPECT_EQ(a.LastResult, StoreResult::Failed);
  EXPECT_EQ(a.LastError == EBUSY, c.busy) << a.LastError;
  EXPECT_NE(a.LastError, 0);
  EXPECT_DOUBLE_EQ(a.FailedAt, At(12, 0));
  ASSERT_EQ(a.StatusTexts.size(), 1u);
  EXPECT_EQ(a.StatusTexts[0].rfind(c.text, 0), 0u) << a.StatusTexts[0];
  EXPECT_NE(Setting.Groups[1].CommLog.find(a.StatusTexts[0]), std::string::npos);
  EXPECT_NE(ReadFileBytes(DataFile(kDay)), day) << "the day file holds the removal";
  EXPECT_EQ(ReadFileBytes(DataFile(kMonth)), month);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, MonthFileUntaken,
    ::testing::Values(
        // The hour's line is to be formed again without 11:50.
        UntakenCase{"BusyOnARecordInsideTheHour", At(11, 50),
                    [](std::function<bool(const std::string&)>& busy) -> std::shared_ptr<void> {
                      busy = [](const std::string& path) { return path.ends_with(kMonth); };
                      return nullptr;
                    }, "[FileBusy]M0607_0102.csvへの書き込みができません。", true},
        // The hour's line is to go with its full-hour record.
        UntakenCase{"NotReplacedOnTheFullHourRecord", At(12, 0),
                    [](std::function<bool(const std::string&)>&) -> std::shared_ptr<void> {
                      return std::make_shared<ScopedReplaceFailure>(AddBackslash(Setting.DataFolder) + kMonth);
                    }, "[FileError]M0607_0102.csvへの書き込みができません。", false}),
    test::NameFrom(&UntakenCase::name));
// clang-format on

}  // namespace
}  // namespace orvane::test
