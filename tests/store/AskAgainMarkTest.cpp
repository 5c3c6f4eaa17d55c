// A station's "ask again" mark as it lies in the data folder: what a read
// of it gives, and where the records it stands for are first missing.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "CaseNames.h"
#include "StoreTestFixture.h"
#include "app/LocalTime.h"
#include "store/AskAgainMark.h"

namespace orvane::test {
namespace {

StationFileSetup Station(const std::string& folder) { return {3, 2, folder, false, 35.0, 139.0}; }

struct MarkCase {
  const char* name;
  std::optional<std::string> bytes;  // the file; nullopt: none
  std::optional<double> read;
};

void PrintTo(const MarkCase& c, std::ostream* os) { *os << c.name; }

class MarkFile : public StoreTest, public ::testing::WithParamInterface<MarkCase> {};

TEST_P(MarkFile, ReadsAsItWasWrittenAndNeverAsNone) {
  if (GetParam().bytes) WriteFileBytes(DataFile("Refetch_0302.txt"), *GetParam().bytes);
  EXPECT_EQ(ReadAskAgainMark(Station(DataFolder())), GetParam().read);
}

const double kEarliest = MakeLocalDate(1970, 1, 2);

INSTANTIATE_TEST_SUITE_P(Cases, MarkFile,
                         ::testing::Values(MarkCase{"None", std::nullopt, std::nullopt},
                                           MarkCase{"AsWritten", "2026/12/02 15:00:00\r\n",
                                                    MakeLocalDate(2026, 12, 2, 15, 0)},
                                           // Edited by hand: it still asks, from as far back as is looked.
                                           MarkCase{"NoDate", "soon\r\n", kEarliest}, MarkCase{"Empty", "", kEarliest},
                                           MarkCase{"BeyondTheLinksRange", "2040/01/01 00:00:00\r\n", kEarliest}),
                         test::NameFrom(&MarkCase::name));

// Set, the mark is on the disk as the next start reads it; an earlier one
// stays; removed, it is gone.
TEST_F(StoreTest, MarkKeepsTheEarliestRecordUntilRemoved) {
  const StationFileSetup station = Station(DataFolder());
  std::vector<std::string> notes;
  EXPECT_EQ(KeepAskAgainMark(station, MakeLocalDate(2026, 12, 2, 15, 0), notes), 0);
  EXPECT_EQ(KeepAskAgainMark(station, MakeLocalDate(2026, 12, 3, 0, 10), notes), 0);
  EXPECT_EQ(ReadFileBytes(DataFile("Refetch_0302.txt")), "2026/12/02 15:00:00\r\n");
  RemoveAskAgainMark(station);
  EXPECT_EQ(ReadAskAgainMark(station), std::nullopt);
  EXPECT_TRUE(notes.empty());
}

}  // namespace
}  // namespace orvane::test
