// How a backup ends: it is copied into a working folder that takes the
// stamp's name only once every copy is on the disk, so a folder named by a
// stamp is a complete backup whatever ends the program. A copy killed half
// way leaves its working folder and nothing named by the stamp; a folder
// at the stamp's name is never replaced, and a failure leaves nothing. A
// failure after the rename (the destination's flush) takes the backup
// apart only under its working name, or leaves it whole.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/capability.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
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
  // Renames and removals of the file or folder of this name are refused
  // (EACCES).
  const char* locked = nullptr;
  // A network share whose rename cannot refuse by itself.
  bool share = false;
  // How many flushes of D fail with EIO; -1: every one.
  int destinationFlushFails = 0;
  // Which opening of D (for a flush: 1 the first) fails, and with what; 0:
  // none.
  int destinationOpenFails = 0;
  int destinationOpenError = EIO;
  // D may be written into but not read (mode 333, a drop folder): run in a
  // process of its own without the rights that would read it anyway.
  bool dropFolder = false;
  // The failure, with "<D>" for the destination; nullptr: the backup is
  // made (or killed).
  const char* error = nullptr;
  // Where the whole backup is in the end; nullptr: under the stamp when it
  // is made, nowhere when it fails.
  const char* whole = nullptr;
  // What the destination holds in the end besides that.
  std::vector<std::string> left = {};
};

void PrintTo(const EndCase& c, std::ostream* os) { *os << c.what; }

// The first flush of D after the rename fails, and the next one may be
// tried: the backup takes the working name back and has it put on the
// disk.
bool FlushFailsOnce(const EndCase& c) {
  return c.destinationFlushFails == 1 || (c.destinationOpenFails == 1 && c.destinationOpenError != EACCES);
}

std::string Replaced(std::string text, const std::string& what, const std::string& by) {
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + by.size()))
    text.replace(at, what.size(), by);
  return text;
}

// The destination, and what a finished backup holds, for the tests of how
// a backup ends.
class BackupCopierEndBase : public test::BackupCopierBase {
 protected:
  const std::string save = dir.file("Save");

  // The tree of a finished backup of the data folder, below `under` ("":
  // the backup's own folder).
  std::vector<std::string> Whole(const std::string& under) const {
    const std::string at = under.empty() ? "" : under + "/";
    std::vector<std::string> tree = {at + "Obs", at + "orvane.ini"};
    if (!under.empty()) tree.push_back(under);
    for (const std::string& name : test::kListed) tree.push_back(at + "Obs/" + name);
    std::sort(tree.begin(), tree.end());
    return tree;
  }

  // Runs `copy` in a process of its own and waits for it: how it ended.
  static int InChild(const std::function<void()>& copy) {
    const pid_t child = ::fork();
    if (child == 0) {
      copy();
      ::_exit(3);
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child) return -1;
    return status;
  }
};

class BackupCopierEnds : public BackupCopierEndBase, public ::testing::TestWithParam<EndCase> {
 protected:
  // What a power cut or a kill now would leave under the stamp's name:
  // part of the backup, rather than nothing of it or all of it.
  bool StampHoldsPart() const {
    const std::string at = save + "/" + kStamp;
    if (!fs::exists(at + "/Obs") && !fs::exists(at + "/orvane.ini")) return false;
    return Tree(at) != Whole("");
  }

  // A path as the hooks give it, below D ("." for D itself).
  std::string BelowSave(const std::string& path) const {
    for (const std::string& prefix : {save, fs::canonical(save).string()}) {
      if (path == prefix) return ".";
      if (path.rfind(prefix + "/", 0) == 0) return path.substr(prefix.size() + 1);
    }
    return path;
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

  // Copies in a process of its own, killed in the middle of the third file
  // (two files done, the copier's step ending before the third's end), as
  // a kill or a power cut leaves it: nothing cleans up.
  void RunKilled() {
    const int status = InChild([&] {
      BackupCopier copier(Plan());
      if (!copier.Begin()) ::_exit(1);
      for (int i = 0; i < 10000; ++i) {
        const BackupCopier::Step s = copier.Next(1000);
        if (s == BackupCopier::Step::kFailed) ::_exit(2);
        if (s == BackupCopier::Step::kMore && copier.FilesDone() == 2) ::raise(SIGKILL);
      }
    });
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the copy ended on its own: " << status;
  }

  // Copies into D in a process of its own without the rights that read a
  // folder whatever its mode; its error, if any, on standard error. Whether
  // it finished.
  bool RunWithoutReading(const EndCase& c) {
    const int status = InChild([&] {
      __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
      __user_cap_data_struct none[2] = {};
      if (::syscall(SYS_capset, &header, none) != 0) ::_exit(4);
      const int fd = ::open(save.c_str(), O_RDONLY | O_DIRECTORY);
      if (fd >= 0) ::_exit(5);
      BackupCopier copier(Plan());
      const bool made = Run(copier, c);
      if (!made) std::fprintf(stderr, "%s\n", copier.Error().c_str());
      ::_exit(made ? 0 : 1);
    });
    EXPECT_FALSE(WIFEXITED(status) && WEXITSTATUS(status) >= 4) << "D could be read: the case is not tried";
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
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
  bool made = false;
  std::string error;
  if (c.dropFolder) {
    ASSERT_EQ(::chmod(save.c_str(), 0333), 0);
    made = RunWithoutReading(c);
    ASSERT_EQ(::chmod(save.c_str(), 0755), 0);
  } else {
    std::optional<test::ScopedRemoveFailure> locked;
    std::optional<test::ScopedNoReplaceUnsupported> share;
    std::optional<test::ScopedFolderFlushFailure> flushFails;
    std::optional<test::ScopedFolderOpenFailure> openFails;
    if (c.locked) locked.emplace(c.locked, EACCES);
    if (c.share) share.emplace();
    if (c.destinationFlushFails != 0) flushFails.emplace("Save", EIO, c.destinationFlushFails);
    if (c.destinationOpenFails != 0) openFails.emplace("Save", c.destinationOpenError, c.destinationOpenFails);
    // A power cut or a kill at any flush or name change finds under the
    // stamp nothing of the backup, or all of it.
    int flushes = 0;
    std::vector<std::string> events;
    std::vector<std::string> stampHeldPart;
    const auto note = [&](const std::string& event) {
      events.push_back(event);
      if (StampHoldsPart()) stampHeldPart.push_back(event);
    };
    test::ScopedFlushHook hook([&](const std::string& name) {
      ++flushes;
      note("flush " + name);
    });
    test::ScopedNameHook names(
        [&](const std::string& call, const std::string& path) { note(call + " " + BelowSave(path)); });
    BackupCopier copier(Plan());
    made = Run(copier, c);
    error = copier.Error();
    EXPECT_TRUE(stampHeldPart.empty()) << stampHeldPart.front();
    if (FlushFailsOnce(c)) {
      // The working name given back is on the disk before anything is
      // removed under it.
      const auto back = std::find(events.begin(), events.end(), std::string("rename ") + kStamp);
      ASSERT_NE(back, events.end()) << ::testing::PrintToString(events);
      const auto removal = std::find_if(back, events.end(), [](const std::string& e) {
        return e.rfind("unlink ", 0) == 0 || e.rfind("rmdir ", 0) == 0;
      });
      if (removal != events.end()) {
        EXPECT_NE(std::find(back, removal, "sync ."), removal) << ::testing::PrintToString(events);
      }
    }
    if (!c.error) {
      EXPECT_EQ(flushes, 1 + static_cast<int>(test::kListed.size()));
      // Once the last copy is flushed, the names of both folders go on the
      // disk before the working folder takes the stamp's, and that before
      // the backup is done.
      std::vector<std::string> after;
      for (const std::string& e : events) {
        after.push_back(e);
        if (e.rfind("flush ", 0) == 0) after.clear();
      }
      const auto at = [&](const std::string& event) {
        return std::find(after.begin(), after.end(), event) - after.begin();
      };
      const auto renamed = at(std::string("rename ") + kWork);
      ASSERT_LT(renamed, static_cast<long>(after.size())) << ::testing::PrintToString(after);
      EXPECT_LT(at(std::string("sync ") + kWork + "/Obs"), renamed) << ::testing::PrintToString(after);
      EXPECT_LT(at(std::string("sync ") + kWork), renamed) << ::testing::PrintToString(after);
      // A destination this program may not read cannot be flushed by it.
      EXPECT_EQ(after.back(), c.destinationOpenFails != 0 ? "rename " + std::string(kWork) : "sync .")
          << ::testing::PrintToString(after);
    }
  }
  const char* whole = c.whole ? c.whole : c.error ? nullptr : kStamp;
  std::vector<std::string> tree = c.left;
  if (whole) {
    const std::vector<std::string> finished = Whole(whole);
    tree.insert(tree.end(), finished.begin(), finished.end());
    std::sort(tree.begin(), tree.end());
    EXPECT_EQ(test::ReadFileBytes(save + "/" + whole + "/orvane.ini"), "[settings]\r\n");
    for (const std::string& name : test::kListed)
      EXPECT_EQ(test::ReadFileBytes(save + "/" + whole + "/Obs/" + name), bytes[name]) << name;
  }
  if (!c.error) {
    EXPECT_TRUE(made) << error;
  } else {
    EXPECT_FALSE(made);
    EXPECT_EQ(error, Replaced(c.error, "<D>", save));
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

const char* const kThere = "<D>/20060720_143005 は既にあります。";
const std::vector<std::string> kStampThere = {kStamp};
const std::vector<std::string> kNotesThere = {kStamp, std::string(kStamp) + "/notes.txt"};
const char* const kNotOnDisk = "<D> に書き込めません。(ディスクの入出力エラー)";

INSTANTIATE_TEST_SUITE_P(
    Cases, BackupCopierEnds,
    ::testing::Values(
        EndCase{.what = "killed while the third file is copied", .killed = true}, EndCase{.what = "finished"},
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
                .error = kThere,
                .left = kStampThere},
        EndCase{.what = "a folder at the stamp before the copy",
                .before = FolderWithAFile,
                .error = kThere,
                .left = kNotesThere},
        // Made while the copy runs: the rename may not take its place.
        EndCase{.what = "an empty folder at the stamp made during the copy",
                .meanwhile = EmptyFolder,
                .error = kThere,
                .left = kStampThere},
        EndCase{.what = "a folder at the stamp made during the copy",
                .meanwhile = FolderWithAFile,
                .error = kThere,
                .left = kNotesThere},
        EndCase{.what = "a file at the stamp made during the copy",
                .meanwhile = AFile,
                .error = kThere,
                .left = kStampThere},
        EndCase{.what = "the rename refused",
                .locked = kWork,
                .error = "<D>/20060720_143005 を作成できません。(アクセス権がありません)"},
        EndCase{.what = "finished on a share", .share = true},
        EndCase{.what = "an empty folder at the stamp made during the copy on a share",
                .meanwhile = EmptyFolder,
                .share = true,
                .error = kThere,
                .left = kStampThere},
        // The destination's flush after the rename fails: the backup is
        // taken apart under its working name only.
        EndCase{
            .what = "the destination not flushed, the backup removed", .destinationFlushFails = 1, .error = kNotOnDisk},
        EndCase{.what = "the destination not flushed, one copy cannot be removed",
                .locked = "M0607_0201.csv",
                .destinationFlushFails = 1,
                .error =
                    "<D> に書き込めません。(ディスクの入出力エラー)\r\n"
                    "<D>/20060720_143005.incomplete を削除できません。このフォルダは完全なバックアップではありません。",
                .left = {kWork, std::string(kWork) + "/Obs", std::string(kWork) + "/Obs/M0607_0201.csv"}},
        // Where the working name cannot be given back, or put on the disk,
        // nothing is removed: the backup stays whole, and the box says so.
        EndCase{.what = "the destination not flushed, the stamp kept",
                .locked = kStamp,
                .destinationFlushFails = 1,
                .error = "<D> に書き込めません。(ディスクの入出力エラー)\r\n"
                         "<D>/20060720_143005 を削除できません。(アクセス権がありません)"
                         "このフォルダにはすべてのファイルがコピーされています。",
                .whole = kStamp},
        EndCase{.what = "the destination never flushed",
                .destinationFlushFails = -1,
                .error = "<D> に書き込めません。(ディスクの入出力エラー)\r\n"
                         "<D>/20060720_143005.incomplete を削除できません。(ディスクの入出力エラー)"
                         "このフォルダにはすべてのファイルがコピーされています。",
                .whole = kWork},
        // Not opened for its flush after the rename: a disk error or no
        // descriptor left is a flush that failed, and only a folder this
        // program may not read is one it cannot flush.
        EndCase{.what = "the destination not opened for its flush, the backup removed",
                .destinationOpenFails = 1,
                .error = kNotOnDisk},
        EndCase{.what = "no descriptor left to flush the destination, the backup removed",
                .destinationOpenFails = 1,
                .destinationOpenError = EMFILE,
                .error = "<D> に書き込めません。(開いているファイルが多すぎます)"},
        EndCase{.what = "the destination may not be read, the backup made",
                .destinationOpenFails = 1,
                .destinationOpenError = EACCES},
        // The working name given back cannot be put on the disk, whatever
        // the reason: nothing is removed.
        EndCase{.what = "the destination not flushed, then not opened",
                .destinationFlushFails = 1,
                .destinationOpenFails = 2,
                .destinationOpenError = EMFILE,
                .error = "<D> に書き込めません。(ディスクの入出力エラー)\r\n"
                         "<D>/20060720_143005.incomplete を削除できません。(開いているファイルが多すぎます)"
                         "このフォルダにはすべてのファイルがコピーされています。",
                .whole = kWork},
        EndCase{.what = "the destination not flushed, then not opened for want of rights",
                .destinationFlushFails = 1,
                .destinationOpenFails = 2,
                .destinationOpenError = EACCES,
                .error = "<D> に書き込めません。(ディスクの入出力エラー)\r\n"
                         "<D>/20060720_143005.incomplete を削除できません。(アクセス権がありません)"
                         "このフォルダにはすべてのファイルがコピーされています。",
                .whole = kWork},
        // A drop folder: this program cannot flush it, and backs up into
        // it all the same.
        EndCase{.what = "finished in a folder that cannot be read", .dropFolder = true}),
    test::NameFrom(&EndCase::what));

// The copier killed at each removal of a backup whose destination was not
// flushed after the rename: never is part of the backup left under the
// stamp.
class BackupCopierTakenApart : public BackupCopierEndBase, public ::testing::Test {};

TEST_F(BackupCopierTakenApart, KilledAtAnyRemovalLeavesOnlyTheWorkingFolder) {
  const std::vector<std::string> all = Whole(kWork);
  int k = 1;
  for (;; ++k) {
    SCOPED_TRACE("killed at removal " + std::to_string(k));
    const int status = InChild([&] {
      test::ScopedFolderFlushFailure once("Save", EIO, 1);
      int removals = 0;
      test::ScopedNameHook hook([&](const std::string& call, const std::string&) {
        if ((call == "unlink" || call == "rmdir") && ++removals == k) ::raise(SIGKILL);
      });
      BackupCopier copier(Plan());
      if (!copier.Begin()) ::_exit(1);
      for (int i = 0; i < 10000; ++i)
        if (copier.Next(1000) == BackupCopier::Step::kFailed) ::_exit(0);
      ::_exit(2);
    });
    if (WIFEXITED(status)) {
      // Every removal done: nothing is left.
      EXPECT_EQ(WEXITSTATUS(status), 0);
      EXPECT_EQ(Tree(save), std::vector<std::string>{});
      break;
    }
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
    EXPECT_FALSE(fs::exists(save + "/" + kStamp));
    const std::vector<std::string> left = Tree(save);
    ASSERT_FALSE(left.empty());
    EXPECT_EQ(left.front(), kWork);
    // Removed the newest first: what is left is what was made first.
    EXPECT_EQ(left.size(), all.size() + 1 - static_cast<size_t>(k));
    for (const std::string& path : left) EXPECT_NE(std::find(all.begin(), all.end(), path), all.end()) << path;
    fs::remove_all(save + "/" + kWork);
  }
  // The settings file, six copies and two folders.
  EXPECT_EQ(k, 10);
}

}  // namespace
