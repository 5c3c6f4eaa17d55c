// How a backup ends: it is copied into a working folder that takes the
// stamp's name only once every copy is on the disk, so a folder named by a
// stamp is a complete backup whatever ends the program. A copy killed half
// way leaves its working folder and nothing named by the stamp; a folder
// at the stamp's name is never replaced, and a failure leaves nothing.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "BackupCopierFixture.h"
#include "CaseNames.h"
#include "FlushFault.h"
#include "TestSupport.h"
#include "server/BackupJob.h"

using namespace orvane;
namespace fs = std::filesystem;

namespace {

using test::Tree;

const char* const kStamp = "20060720_143005";
const char* const kWork = "20060720_143005.incomplete";

struct EndCase {
  const char* what;
  // Run in a process of its own, killed while the third file is copied.
  bool killed = false;
  // Before the copy starts, and once three files are copied; given D.
  std::function<void(const std::string& save)> before = nullptr;
  std::function<void(const std::string& save)> meanwhile = nullptr;
  enum class Fault { kNone, kRenameRefused, kNoReplaceUnsupported } fault = Fault::kNone;
  // The failure, after "<D>/"; nullptr: the backup is made (or killed).
  const char* error = nullptr;
  // What the destination holds in the end besides a finished backup.
  std::vector<std::string> left = {};
};

class BackupCopierEnds : public test::BackupCopierBase, public ::testing::TestWithParam<EndCase> {
 protected:
  const std::string save = dir.file("Save");

  // The destination's tree of a finished backup of the data folder.
  std::vector<std::string> Finished() const {
    std::vector<std::string> tree = {kStamp, std::string(kStamp) + "/Obs", std::string(kStamp) + "/orvane.ini"};
    for (const std::string& name : test::kListed) tree.push_back(std::string(kStamp) + "/Obs/" + name);
    std::sort(tree.begin(), tree.end());
    return tree;
  }

  // Begins the copy and steps it to its end; `meanwhile` once three files
  // are copied. Whether it finished.
  bool Run(BackupCopier& copier, const EndCase& c) {
    if (!copier.Begin()) return false;
    bool changed = false;
    const std::vector<std::string> steps = CopyAll(copier, [&](int done) {
      if (done == 3 && !changed && c.meanwhile) c.meanwhile(save);
      changed = changed || done == 3;
    });
    return copier.Error().empty() && !steps.empty() && steps.back() == "6";
  }

  // Copies in a process of its own that is killed in the middle of the
  // third file, as a kill or a power cut leaves it: nothing cleans up.
  void RunKilled() {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      BackupCopier copier(Plan());
      if (!copier.Begin()) ::_exit(1);
      for (int i = 0; i < 10000; ++i) {
        if (copier.Next(1000) == BackupCopier::Step::kFailed) ::_exit(2);
        std::error_code none;
        if (copier.FilesDone() == 2 && fs::file_size(save + "/" + kWork + "/Obs/" + test::kListed[2], none) > 0 &&
            !none)
          ::raise(SIGKILL);
      }
      ::_exit(3);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the copy ended on its own: " << status;
  }
};

TEST_P(BackupCopierEnds, NothingButACompleteBackupBearsTheStamp) {
  const EndCase& c = GetParam();
  if (c.before) c.before(save);
  if (c.killed) {
    RunKilled();
    // What the kill left is named as unfinished: two files whole, the
    // third begun.
    EXPECT_FALSE(fs::exists(save + "/" + kStamp));
    EXPECT_EQ(Names(save), std::vector<std::string>{kWork});
    EXPECT_EQ(Names(save + "/" + kWork + "/Obs"),
              (std::vector<std::string>{test::kListed[0], test::kListed[1], test::kListed[2]}));
    EXPECT_EQ(test::ReadFileBytes(save + "/" + kWork + "/Obs/" + test::kListed[1]), bytes[test::kListed[1]]);
    return;
  }
  std::optional<test::ScopedRemoveFailure> refused;
  std::optional<test::ScopedNoReplaceUnsupported> share;
  if (c.fault == EndCase::Fault::kRenameRefused) refused.emplace(kWork, EACCES);
  if (c.fault == EndCase::Fault::kNoReplaceUnsupported) share.emplace();
  // A power cut at any flush of a copy finds nothing named by the stamp.
  int flushes = 0;
  std::vector<std::string> stampedAtFlush;
  test::ScopedFlushHook hook([&](const std::string& name) {
    ++flushes;
    if (fs::exists(save + "/" + kStamp + "/Obs")) stampedAtFlush.push_back(name);
  });
  BackupCopier copier(Plan());
  const bool made = Run(copier, c);
  EXPECT_TRUE(stampedAtFlush.empty()) << stampedAtFlush.front();
  std::vector<std::string> tree = c.left;
  if (!c.error) {
    ASSERT_TRUE(made) << copier.Error();
    EXPECT_EQ(flushes, 1 + static_cast<int>(test::kListed.size()));
    const std::vector<std::string> finished = Finished();
    tree.insert(tree.end(), finished.begin(), finished.end());
    std::sort(tree.begin(), tree.end());
    EXPECT_EQ(test::ReadFileBytes(save + "/" + kStamp + "/orvane.ini"), "[settings]\r\n");
    for (const std::string& name : test::kListed)
      EXPECT_EQ(test::ReadFileBytes(save + "/" + kStamp + "/Obs/" + name), bytes[name]) << name;
  } else {
    EXPECT_FALSE(made);
    EXPECT_EQ(copier.Error(), save + "/" + c.error);
  }
  EXPECT_EQ(Tree(save), tree);
  for (const std::string& theirs : {save + "/" + kStamp, save + "/" + kStamp + "/notes.txt"})
    if (fs::is_regular_file(theirs)) {
      EXPECT_EQ(test::ReadFileBytes(theirs), "the operator's") << theirs;
    }
}

void EmptyFolder(const std::string& save) { fs::create_directory(save + "/" + kStamp); }
void FolderWithAFile(const std::string& save) {
  fs::create_directory(save + "/" + kStamp);
  test::WriteFileBytes(save + "/" + kStamp + "/notes.txt", "the operator's");
}
void AFile(const std::string& save) { test::WriteFileBytes(save + "/" + kStamp, "the operator's"); }

const std::string kThere = std::string(kStamp) + " は既にあります。";
const std::vector<std::string> kStampThere = {kStamp};
const std::vector<std::string> kNotesThere = {kStamp, std::string(kStamp) + "/notes.txt"};

INSTANTIATE_TEST_SUITE_P(
    Cases, BackupCopierEnds,
    ::testing::Values(EndCase{.what = "killed while the third file is copied", .killed = true},
                      EndCase{.what = "finished"},
                      // Backups of other moments, and an unfinished one, stay as they are.
                      EndCase{.what = "finished beside earlier backups",
                              .before =
                                  [](const std::string& save) {
                                    fs::create_directories(save + "/20060719_090000");
                                    fs::create_directories(save + "/20060720_120000.incomplete");
                                  },
                              .left = {"20060719_090000", "20060720_120000.incomplete"}},
                      EndCase{.what = "an empty folder at the stamp before the copy",
                              .before = EmptyFolder,
                              .error = kThere.c_str(),
                              .left = kStampThere},
                      EndCase{.what = "a folder at the stamp before the copy",
                              .before = FolderWithAFile,
                              .error = kThere.c_str(),
                              .left = kNotesThere},
                      // Made while the copy runs: the rename may not take its place.
                      EndCase{.what = "an empty folder at the stamp made during the copy",
                              .meanwhile = EmptyFolder,
                              .error = kThere.c_str(),
                              .left = kStampThere},
                      EndCase{.what = "a folder at the stamp made during the copy",
                              .meanwhile = FolderWithAFile,
                              .error = kThere.c_str(),
                              .left = kNotesThere},
                      EndCase{.what = "a file at the stamp made during the copy",
                              .meanwhile = AFile,
                              .error = kThere.c_str(),
                              .left = kStampThere},
                      EndCase{.what = "the rename refused",
                              .fault = EndCase::Fault::kRenameRefused,
                              .error = "20060720_143005 を作成できません。(アクセス権がありません)"},
                      // A network share whose rename cannot refuse by itself.
                      EndCase{.what = "finished on a share", .fault = EndCase::Fault::kNoReplaceUnsupported},
                      EndCase{.what = "an empty folder at the stamp made during the copy on a share",
                              .meanwhile = EmptyFolder,
                              .fault = EndCase::Fault::kNoReplaceUnsupported,
                              .error = kThere.c_str(),
                              .left = kStampThere}),
    test::NameFrom(&EndCase::what));

}  // namespace
