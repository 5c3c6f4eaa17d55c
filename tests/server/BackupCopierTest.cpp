// The copier under a collection that goes on: files of the data folder the
// collector removes after the list was taken are left out and named, and a
// file that is there but cannot be read still fails the backup.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "CaseNames.h"
#include "TestSupport.h"
#include "server/BackupJob.h"

using namespace orvane;
namespace fs = std::filesystem;

namespace {

// The list as the window took it: the first and the last are data files,
// with the collector's own files between them.
const std::vector<std::string> kListed = {
    "D060720_0201.csv", "Refetch_0201.txt", "M0607_0201.csv", "tmp.csv", "D060720_0201.csv.orvane-tmp",
    "Y2006_0201.csv"};

class BackupCopierBase {
 protected:
  BackupCopierBase() {
    fs::create_directories(data);
    fs::create_directories(dir.file("Save"));
    test::WriteFileBytes(settings, "[settings]\r\n");
    for (size_t i = 0; i < kListed.size(); ++i) {
      // Sizes that take several steps, each file its own bytes.
      bytes[kListed[i]] = kListed[i] + std::string(2500 + 700 * i, static_cast<char>('a' + i));
      test::WriteFileBytes(data + "/" + kListed[i], bytes[kListed[i]]);
    }
  }
  BackupPlan Plan() const {
    BackupPlan plan;
    plan.destination = dir.file("Save");
    plan.dataFolder = data;
    plan.settingsFile = settings;
    plan.files = kListed;
    plan.now = test::LocalDate(2006, 7, 20, 14, 30, 5);
    return plan;
  }
  // Runs the copy in small steps to its end; `meanwhile` runs before each
  // step with the number of files done so far. The steps' outcomes, with
  // the files done after each file's end.
  std::vector<std::string> CopyAll(BackupCopier& copier, const std::function<void(int done)>& meanwhile) {
    std::vector<std::string> steps;
    for (int i = 0; i < 10000; ++i) {
      meanwhile(copier.FilesDone());
      const BackupCopier::Step s = copier.Next(1000);
      if (s == BackupCopier::Step::kMore) continue;
      if (s == BackupCopier::Step::kFailed) return steps;
      steps.push_back(std::to_string(copier.FilesDone()));
      if (s == BackupCopier::Step::kFinished) return steps;
    }
    ADD_FAILURE() << "the copy does not end";
    return steps;
  }
  test::TempDir dir;
  const std::string data = dir.file("Obs");
  const std::string settings = dir.file("orvane.ini");
  const std::string stamp = dir.file("Save/20060720_143005");
  std::map<std::string, std::string> bytes;
};

struct GoneCase {
  const char* what;
  std::vector<std::string> removed;  // in the list's order
  int whenDone;                      // removed once this many files are copied
};

class BackupCopierGone : public BackupCopierBase, public ::testing::TestWithParam<GoneCase> {};

TEST_P(BackupCopierGone, LeavesTheFileOutAndGoesOn) {
  const GoneCase& c = GetParam();
  BackupCopier copier(Plan());
  ASSERT_TRUE(copier.Begin()) << copier.Error();
  bool removed = false;
  const std::vector<std::string> steps = CopyAll(copier, [&](int done) {
    if (removed || done != c.whenDone) return;
    for (const std::string& name : c.removed) fs::remove(data + "/" + name);
    removed = true;
  });
  ASSERT_TRUE(copier.Error().empty()) << copier.Error();
  // Every listed file counts as done, the gone ones included, so the
  // progress moves as it did.
  EXPECT_EQ(steps, (std::vector<std::string>{"1", "2", "3", "4", "5", "6"}));
  EXPECT_EQ(copier.Skipped(), c.removed);
  EXPECT_EQ(test::ReadFileBytes(stamp + "/orvane.ini"), "[settings]\r\n");
  std::vector<std::string> copied;
  for (const auto& e : fs::directory_iterator(stamp + "/Obs")) copied.push_back(e.path().filename());
  std::vector<std::string> expected;
  for (const std::string& name : kListed)
    if (std::find(c.removed.begin(), c.removed.end(), name) == c.removed.end()) expected.push_back(name);
  std::sort(copied.begin(), copied.end());
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(copied, expected);
  for (const std::string& name : expected) EXPECT_EQ(test::ReadFileBytes(stamp + "/Obs/" + name), bytes[name]) << name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BackupCopierGone,
    ::testing::Values(GoneCase{"an ask-again mark removed before its turn", {"Refetch_0201.txt"}, 1},
                      GoneCase{"work files removed before their turn", {"tmp.csv", "D060720_0201.csv.orvane-tmp"}, 2},
                      GoneCase{"the first file removed before the copy", {"D060720_0201.csv"}, 0},
                      GoneCase{"the last file removed before its turn", {"Y2006_0201.csv"}, 5},
                      GoneCase{"the first and the last removed", {"D060720_0201.csv", "Y2006_0201.csv"}, 0}),
    test::NameFrom(&GoneCase::what));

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
  fs::remove(data + "/Refetch_0201.txt");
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
// by the collector: the backup fails at the first file it cannot open.
TEST_F(BackupCopierGoneFolder, FailsTheBackup) {
  BackupCopier copier(Plan());
  ASSERT_TRUE(copier.Begin()) << copier.Error();
  const std::vector<std::string> steps = CopyAll(copier, [this](int done) {
    if (done == 1 && fs::exists(data)) fs::rename(data, dir.file("Elsewhere"));
  });
  EXPECT_EQ(steps, (std::vector<std::string>{"1"}));
  EXPECT_EQ(copier.Error(), data + "/Refetch_0201.txt を読み込めません。(ファイルまたはフォルダが見つかりません)");
  EXPECT_TRUE(copier.Skipped().empty());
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
