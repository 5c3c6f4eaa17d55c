// The copier under a collection that goes on: the data folder is listed
// when the copy starts and again once the listed files are copied, so that
// files written meanwhile are in the backup; the collector's own files
// removed meanwhile are left out and named; any other file gone, a file
// that is there but cannot be read, or the data folder moved or replaced
// fails the backup.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "BackupCopierFixture.h"
#include "CaseNames.h"
#include "TestSupport.h"
#include "server/BackupJob.h"

using namespace orvane;
namespace fs = std::filesystem;

namespace {

using test::BackupCopierBase;

// A file made (or removed) in the data folder once `whenDone` files are
// copied.
struct Change {
  int whenDone;
  std::string name;
  bool made;
};

struct MeanwhileCase {
  const char* what;
  std::vector<Change> changes;  // in the order of `whenDone`
  std::vector<std::string> skipped;
  int files;  // listed in the end
};

class BackupCopierMeanwhile : public BackupCopierBase, public ::testing::TestWithParam<MeanwhileCase> {};

// Whatever the collection writes, or removes of its own files, meanwhile,
// in the end the copy holds, byte for byte, what the data folder holds:
// the files written since the copy started too, the working files removed
// not.
TEST_P(BackupCopierMeanwhile, CopiesWhatTheFolderHolds) {
  const MeanwhileCase& c = GetParam();
  BackupCopier copier(Plan());
  ASSERT_TRUE(copier.Begin()) << copier.Error();
  size_t applied = 0;
  const std::vector<std::string> steps = CopyAll(copier, [&](int done) {
    for (; applied < c.changes.size() && c.changes[applied].whenDone == done; ++applied) {
      const Change& change = c.changes[applied];
      if (change.made)
        WriteDataFile(change.name);
      else
        fs::remove(data + "/" + change.name);
    }
  });
  ASSERT_TRUE(copier.Error().empty()) << copier.Error();
  EXPECT_EQ(applied, c.changes.size());
  // Every listed file counts as done, the gone ones included, so the
  // progress moves as it did.
  EXPECT_EQ(copier.FileCount(), c.files);
  EXPECT_EQ(steps, Counted(c.files));
  EXPECT_EQ(copier.Skipped(), c.skipped);
  EXPECT_EQ(test::ReadFileBytes(stamp + "/orvane.ini"), "[settings]\r\n");
  EXPECT_EQ(Names(stamp + "/Obs"), Names(data));
  for (const std::string& name : Names(data))
    EXPECT_EQ(test::ReadFileBytes(stamp + "/Obs/" + name), bytes[name]) << name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BackupCopierMeanwhile,
    ::testing::Values(
        MeanwhileCase{
            "an ask-again mark removed before its turn", {{1, "Refetch_0201.txt", false}}, {"Refetch_0201.txt"}, 6},
        MeanwhileCase{"work files removed before their turn",
                      {{1, "D060720_0201.csv.orvane-tmp", false}, {1, "tmp.csv", false}},
                      {"D060720_0201.csv.orvane-tmp", "tmp.csv"},
                      6},
        // Its name comes before files already copied: a later listing takes it.
        MeanwhileCase{"a day file made after two files are copied", {{2, "D060721_0201.csv", true}}, {}, 7},
        MeanwhileCase{"a month file made in the last file's turn", {{5, "M0608_0201.csv", true}}, {}, 7},
        MeanwhileCase{"a file made while the files made meanwhile are copied",
                      {{2, "D060721_0201.csv", true}, {6, "D060722_0201.csv", true}},
                      {},
                      8}),
    test::NameFrom(&MeanwhileCase::what));

struct FailCase {
  const char* what;
  int whenDone;
  bool halfCopied;  // once the next file is half copied
  std::function<void(const std::string& data, const std::string& elsewhere)> change;
  const char* named;  // the file the failure names; nullptr: the data folder
};

class BackupCopierFails : public BackupCopierBase, public ::testing::TestWithParam<FailCase> {};

// A data file gone, or the data folder no longer the one the copy started
// from (moved, removed, or another folder made at its path), would leave a
// backup without data that was there when it started: it fails, and
// nothing of it is left.
TEST_P(BackupCopierFails, WhenDataIsLost) {
  const FailCase& c = GetParam();
  BackupCopier copier(Plan());
  ASSERT_TRUE(copier.Begin()) << copier.Error();
  int turns = 0;
  const std::vector<std::string> steps = CopyAll(copier, [&](int done) {
    if (done == c.whenDone && ++turns == (c.halfCopied ? 2 : 1)) c.change(data, elsewhere);
  });
  EXPECT_EQ(steps, Counted(c.whenDone));
  EXPECT_EQ(copier.Error(), c.named
                                ? data + "/" + c.named + " を読み込めません。(ファイルまたはフォルダが見つかりません)"
                                : data + " がコピーの途中で移動または削除されました。");
  EXPECT_EQ(copier.Next(1000), BackupCopier::Step::kFailed);
  EXPECT_TRUE(fs::is_empty(dir.file("Save")));
}

void RemoveFiles(const std::string& data, std::initializer_list<const char*> names) {
  for (const char* name : names) fs::remove(data + "/" + name);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BackupCopierFails,
    ::testing::Values(
        FailCase{"the first file removed before the copy", 0, false,
                 [](const std::string& data, const std::string&) { RemoveFiles(data, {"D060720_0201.csv"}); },
                 "D060720_0201.csv"},
        FailCase{"a month file removed during the copy", 2, false,
                 [](const std::string& data, const std::string&) { RemoveFiles(data, {"M0607_0201.csv"}); },
                 "M0607_0201.csv"},
        FailCase{"the year file removed before its turn", 4, false,
                 [](const std::string& data, const std::string&) { RemoveFiles(data, {"Y2006_0201.csv"}); },
                 "Y2006_0201.csv"},
        FailCase{"the first and the year file removed", 0, false,
                 [](const std::string& data, const std::string&) {
                   RemoveFiles(data, {"D060720_0201.csv", "Y2006_0201.csv"});
                 },
                 "D060720_0201.csv"},
        // The collector makes a missing data folder again before it writes.
        FailCase{"the data folder moved and an empty one made", 3, false,
                 [](const std::string& data, const std::string& elsewhere) {
                   fs::rename(data, elsewhere);
                   fs::create_directory(data);
                 },
                 nullptr},
        FailCase{"the data folder moved and a copy of it put back", 3, false,
                 [](const std::string& data, const std::string& elsewhere) {
                   fs::rename(data, elsewhere);
                   fs::copy(elsewhere, data);
                 },
                 nullptr},
        FailCase{"the data folder removed", 3, false,
                 [](const std::string& data, const std::string&) { fs::remove_all(data); }, nullptr},
        // The last file is read from the folder it was opened in.
        FailCase{"the data folder replaced while the last file is copied", 5, true,
                 [](const std::string& data, const std::string& elsewhere) {
                   fs::rename(data, elsewhere);
                   fs::create_directory(data);
                 },
                 nullptr}),
    test::NameFrom(&FailCase::what));

struct UnreadableCase {
  const char* what;
  std::function<void(const std::string& path)> spoil;
  bool rootReads;  // root reads the file anyway
  std::string why;
};

class BackupCopierGoneFolder : public BackupCopierBase, public ::testing::Test {};

class BackupCopierUnreadable : public BackupCopierBase, public ::testing::TestWithParam<UnreadableCase> {};

// A file that is there and cannot be read still fails the backup, after a
// gone file was left out, and nothing of the backup is left.
TEST_P(BackupCopierUnreadable, StillFailsTheBackup) {
  const UnreadableCase& c = GetParam();
  if (c.rootReads && ::geteuid() == 0) GTEST_SKIP() << "root reads a file without permissions";
  BackupCopier copier(Plan());
  ASSERT_TRUE(copier.Begin()) << copier.Error();
  fs::remove(data + "/D060720_0201.csv.orvane-tmp");
  c.spoil(data + "/M0607_0201.csv");
  const std::vector<std::string> steps = CopyAll(copier, [](int) {});
  EXPECT_EQ(steps, (std::vector<std::string>{"1", "2"}));
  EXPECT_EQ(copier.Error(), data + "/M0607_0201.csv を読み込めません。(" + c.why + ")");
  EXPECT_EQ(copier.Next(1000), BackupCopier::Step::kFailed);
  EXPECT_TRUE(fs::is_empty(dir.file("Save")));
}

INSTANTIATE_TEST_SUITE_P(Cases, BackupCopierUnreadable,
                         ::testing::Values(UnreadableCase{"a folder in place of the file",
                                                          [](const std::string& path) {
                                                            fs::remove(path);
                                                            fs::create_directory(path);
                                                          },
                                                          false, "同じ名前のフォルダがあります"},
                                           UnreadableCase{"a file without read permission",
                                                          [](const std::string& path) { ::chmod(path.c_str(), 0); },
                                                          true, "アクセス権がありません"}),
                         test::NameFrom(&UnreadableCase::what));

// The data folder gone as a whole (its drive removed) is no file removed
// by the collector: the backup fails at the next file, naming the folder.
TEST_F(BackupCopierGoneFolder, FailsTheBackup) {
  BackupCopier copier(Plan());
  ASSERT_TRUE(copier.Begin()) << copier.Error();
  const std::vector<std::string> steps = CopyAll(copier, [this](int done) {
    if (done == 1 && fs::exists(data)) fs::rename(data, elsewhere);
  });
  EXPECT_EQ(steps, (std::vector<std::string>{"1"}));
  EXPECT_EQ(copier.Error(), data + " がコピーの途中で移動または削除されました。");
  EXPECT_TRUE(copier.Skipped().empty());
  EXPECT_TRUE(fs::is_empty(dir.file("Save")));
}

// No data folder when the copy starts: there is nothing to back up, and
// nothing is made.
TEST_F(BackupCopierGoneFolder, NotThereWhenTheCopyStarts) {
  fs::rename(data, elsewhere);
  BackupCopier copier(Plan());
  EXPECT_FALSE(copier.Begin());
  EXPECT_EQ(copier.Error(), data + " を読み込めません。(ファイルまたはフォルダが見つかりません)");
  EXPECT_TRUE(fs::is_empty(dir.file("Save")));
}

TEST(BackupSkippedText, NamesTenFilesAndCountsTheRest) {
  const std::string head = "バックアップしました。次のファイルはコピーの前に削除されていたため、含まれていません。";
  EXPECT_EQ(BackupSkippedText({"Refetch_0201.txt"}), head + "\r\nRefetch_0201.txt");
  std::vector<std::string> names;
  std::string ten;
  for (int i = 1; i <= 10; ++i) {
    names.push_back("Refetch_02" + std::string(i < 10 ? "0" : "") + std::to_string(i) + ".txt");
    ten += "\r\n" + names.back();
  }
  EXPECT_EQ(BackupSkippedText(names), head + ten);
  names.push_back("tmp.csv");
  names.push_back("tmpm.csv");
  names.push_back("tmpd.csv");
  EXPECT_EQ(BackupSkippedText(names), head + ten + "\r\nほか 3 件");
}

}  // namespace
