// Appends whose flush waits for a commit: one flush per file however often
// it was appended to, and a flush that fails takes back what its owner
// appended since the last commit, in every file of that owner, as far as
// no flush put it on the disk already.
#include <gtest/gtest.h>

#include <cerrno>
#include <optional>

#include "CaseNames.h"
#include "FlushFault.h"
#include "TestSupport.h"
#include "platform/AppendFile.h"
#include "platform/AtomicFile.h"
#include "platform/FileSystem.h"

namespace orvane {
namespace {

using test::ReadFileBytes;

class AppendSyncsTest : public ::testing::Test {
 protected:
  std::string File(const std::string& name) const { return dir_.file(name); }
  test::TempDir dir_;
};

TEST_F(AppendSyncsTest, EachFileIsFlushedOnceAtTheCommit) {
  test::WriteFileBytes(File("a.csv"), "head\r\n");
  const int before = test::Flushes();
  {
    platform::AppendSyncs syncs;
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(syncs.Append(File("a.csv"), "line\r\n", "head\r\n", 1).ok);
    const platform::AppendOutcome created = syncs.Append(File("b.csv"), "line\r\n", "head\r\n", 2);
    ASSERT_TRUE(created.ok);
    EXPECT_TRUE(created.created);
    EXPECT_EQ(created.identity, platform::ReadFileIdentity(File("b.csv")));
    EXPECT_EQ(test::Flushes(), before) << "nothing flushed before the commit";
    EXPECT_TRUE(syncs.Commit().empty());
    EXPECT_EQ(test::Flushes(), before + 2) << "one flush per file";
    EXPECT_TRUE(syncs.Empty());
    EXPECT_TRUE(syncs.Commit().empty());
    EXPECT_EQ(test::Flushes(), before + 2);
    ASSERT_TRUE(syncs.Append(File("a.csv"), "last\r\n", "head\r\n", 1).ok);
  }
  EXPECT_EQ(test::Flushes(), before + 3) << "what is pending when the set goes is committed";
  EXPECT_EQ(ReadFileBytes(File("a.csv")), "head\r\nline\r\nline\r\nline\r\nlast\r\n");
  EXPECT_EQ(ReadFileBytes(File("b.csv")), "head\r\nline\r\n");
}

TEST_F(AppendSyncsTest, FailedFlushTakesBackEveryAppendOfItsOwner) {
  test::WriteFileBytes(File("day.csv"), "head\r\nold\r\n");
  test::WriteFileBytes(File("month.csv"), "head\r\nold hour\r\n");
  test::WriteFileBytes(File("other.csv"), "head\r\n");
  platform::AppendSyncs syncs;
  ASSERT_TRUE(syncs.Append(File("day.csv"), "new 1\r\n", "head\r\n", 7).ok);
  ASSERT_TRUE(syncs.Append(File("month.csv"), "new hour\r\n", "head\r\n", 7).ok);
  ASSERT_TRUE(syncs.Append(File("day.csv"), "new 2\r\n", "head\r\n", 7).ok);
  ASSERT_TRUE(syncs.Append(File("next-day.csv"), "new 3\r\n", "head\r\n", 7).ok);
  ASSERT_TRUE(syncs.Append(File("other.csv"), "kept\r\n", "head\r\n", 8).ok);

  test::ScopedFlushFailure failure("month.csv", EIO);
  const std::vector<platform::AppendSyncs::Failure> failures = syncs.Commit();
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_EQ(failures[0].owner, 7);
  EXPECT_EQ(failures[0].path, File("month.csv"));
  EXPECT_EQ(failures[0].error, EIO);
  EXPECT_EQ(ReadFileBytes(File("day.csv")), "head\r\nold\r\n");
  EXPECT_EQ(ReadFileBytes(File("month.csv")), "head\r\nold hour\r\n");
  EXPECT_FALSE(platform::FileExists(File("next-day.csv"))) << "a file the owner created goes";
  EXPECT_EQ(ReadFileBytes(File("other.csv")), "head\r\nkept\r\n");
}

// A file replaced after its append (a merge writes it whole, with its own
// flush) is no longer the set's: neither flushed nor taken back.
TEST_F(AppendSyncsTest, FileReplacedSinceIsPassedOver) {
  test::WriteFileBytes(File("day.csv"), "head\r\n");
  platform::AppendSyncs syncs;
  ASSERT_TRUE(syncs.Append(File("day.csv"), "appended\r\n", "head\r\n", 1).ok);
  ASSERT_TRUE(platform::ReplaceFileAtomic(File("day.csv"), "head\r\nmerged\r\n"));
  test::ScopedFlushFailure failure("day.csv", EIO);
  EXPECT_TRUE(syncs.Commit().empty());
  EXPECT_EQ(failure.Failed(), 0);
  EXPECT_EQ(ReadFileBytes(File("day.csv")), "head\r\nmerged\r\n");
}

// A file flushed ahead of the commit (before its owner writes a later
// file) is not flushed again there unless appended to since.
TEST_F(AppendSyncsTest, FlushAheadOfTheCommitIsNotRepeated) {
  test::WriteFileBytes(File("month.csv"), "head\r\n");
  platform::AppendSyncs syncs;
  ASSERT_TRUE(syncs.Append(File("day1.csv"), "a\r\n", "head\r\n", 7).ok);
  ASSERT_TRUE(syncs.Append(File("month.csv"), "h1\r\n", "head\r\n", 7).ok);
  ASSERT_TRUE(syncs.Append(File("other.csv"), "x\r\n", "head\r\n", 8).ok);
  int before = test::Flushes();
  EXPECT_FALSE(syncs.Flush(7, File("day1.csv")));
  EXPECT_EQ(test::Flushes(), before + 1);
  EXPECT_FALSE(syncs.Flush(7, File("day1.csv")));
  EXPECT_FALSE(syncs.Flush(8, File("day1.csv"))) << "not the other owner's";
  EXPECT_EQ(test::Flushes(), before + 1) << "nothing new to flush";
  ASSERT_TRUE(syncs.Append(File("day2.csv"), "b\r\n", "head\r\n", 7).ok);
  ASSERT_TRUE(syncs.Append(File("month.csv"), "h2\r\n", "head\r\n", 7).ok);
  before = test::Flushes();
  EXPECT_TRUE(syncs.Commit().empty());
  EXPECT_EQ(test::Flushes(), before + 3) << "month.csv, day2.csv and other.csv; day1.csv is on the disk";
  EXPECT_EQ(ReadFileBytes(File("day1.csv")), "head\r\na\r\n");
  EXPECT_EQ(ReadFileBytes(File("month.csv")), "head\r\nh1\r\nh2\r\n");
}

// What Flush put on the disk ahead of the commit stays there when a later
// flush of the owner fails (whatever was written from it, a month hour of
// the records, stays true); what it appended after that flush, and a file
// it created whose folder entry no flush took, are taken back.
struct FlushedAheadCase {
  const char* name;
  std::optional<std::string> dayBefore;  // day1.csv before the set (nullopt: none)
  bool entryToo;                         // Flush takes a created file's folder entry
  std::optional<std::string> dayAfter;   // day1.csv after the failed commit (nullopt: none)
};

void PrintTo(const FlushedAheadCase& c, std::ostream* os) { *os << c.name; }

class FailedCommit : public AppendSyncsTest, public ::testing::WithParamInterface<FlushedAheadCase> {};

TEST_P(FailedCommit, TakesBackOnlyWhatNoFlushPutOnTheDisk) {
  const FlushedAheadCase& c = GetParam();
  if (c.dayBefore) test::WriteFileBytes(File("day1.csv"), *c.dayBefore);
  test::WriteFileBytes(File("month.csv"), "head\r\n");
  platform::AppendSyncs syncs;
  ASSERT_TRUE(syncs.Append(File("day1.csv"), "a\r\n", "head\r\n", 7).ok);
  EXPECT_FALSE(syncs.Flush(7, File("day1.csv"), c.entryToo));
  ASSERT_TRUE(syncs.Append(File("month.csv"), "h1\r\n", "head\r\n", 7).ok);
  ASSERT_TRUE(syncs.Append(File("day1.csv"), "b\r\n", "head\r\n", 7).ok);
  ASSERT_TRUE(syncs.Append(File("day2.csv"), "c\r\n", "head\r\n", 7).ok);
  test::ScopedFlushFailure failure("day2.csv", EIO);
  const std::vector<platform::AppendSyncs::Failure> failures = syncs.Commit();
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_EQ(failures[0].owner, 7);
  EXPECT_EQ(platform::ReadWholeFile(File("day1.csv")), c.dayAfter);
  EXPECT_FALSE(platform::FileExists(File("day2.csv")));
  EXPECT_EQ(ReadFileBytes(File("month.csv")), "head\r\n");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FailedCommit,
    ::testing::Values(FlushedAheadCase{"ExistingFile", "head\r\nold\r\n", false, "head\r\nold\r\na\r\n"},
                      FlushedAheadCase{"CreatedWithItsEntry", std::nullopt, true, "head\r\na\r\n"},
                      // A power cut could still take it whole.
                      FlushedAheadCase{"CreatedWithoutItsEntry", std::nullopt, false, std::nullopt}),
    test::NameFrom(&FlushedAheadCase::name));

TEST_F(AppendSyncsTest, FlushThatFailsTakesBackTheOwnersAppendsAtOnce) {
  test::WriteFileBytes(File("day.csv"), "head\r\nold\r\n");
  platform::AppendSyncs syncs;
  ASSERT_TRUE(syncs.Append(File("day.csv"), "new\r\n", "head\r\n", 7).ok);
  ASSERT_TRUE(syncs.Append(File("month.csv"), "hour\r\n", "head\r\n", 7).ok);
  ASSERT_TRUE(syncs.Append(File("other.csv"), "kept\r\n", "head\r\n", 8).ok);
  {
    test::ScopedFlushFailure failure("day.csv", EIO);
    const std::optional<platform::AppendSyncs::Failure> failed = syncs.Flush(7, File("day.csv"));
    ASSERT_TRUE(failed);
    EXPECT_EQ(failed->path, File("day.csv"));
    EXPECT_EQ(failed->error, EIO);
  }
  EXPECT_EQ(ReadFileBytes(File("day.csv")), "head\r\nold\r\n");
  EXPECT_FALSE(platform::FileExists(File("month.csv")));
  EXPECT_TRUE(syncs.Commit().empty()) << "reported once, by Flush";
  EXPECT_EQ(ReadFileBytes(File("other.csv")), "head\r\nkept\r\n");
}

// A file whose data a power cut took (its folder entry kept) is empty: an
// append starts it as a new file.
TEST_F(AppendSyncsTest, EmptyFileGetsItsFirstLines) {
  test::WriteFileBytes(File("day.csv"), "");
  platform::AppendSyncs syncs;
  const platform::AppendOutcome out = syncs.Append(File("day.csv"), "line\r\n", "head\r\n", 1);
  ASSERT_TRUE(out.ok);
  EXPECT_FALSE(out.created);
  EXPECT_EQ(ReadFileBytes(File("day.csv")), "head\r\nline\r\n");
  test::WriteFileBytes(File("month.csv"), "");
  ASSERT_TRUE(platform::AppendToFile(File("month.csv"), "hour\r\n", "head\r\n").ok);
  EXPECT_EQ(ReadFileBytes(File("month.csv")), "head\r\nhour\r\n");
}

}  // namespace
}  // namespace orvane
