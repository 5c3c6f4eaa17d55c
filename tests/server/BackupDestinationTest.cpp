// A backup's destination inside the data folder is refused before any of
// its missing folders is made, however the path reaches it: over a link
// to the data folder or to a folder in it, or up with "..". One that only
// passes through a link on its way out of the data folder is made. The
// data folder mounted at a second path is no link, and is seen through
// all the same.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "BackupCopierFixture.h"
#include "CaseNames.h"
#include "TestSupport.h"
#include "server/BackupJob.h"

using namespace orvane;
namespace fs = std::filesystem;

namespace {

using test::Tree;

struct DestinationCase {
  const char* what;
  const char* destination;  // below the test's folder
  std::optional<BackupRefusal> refusal;
  // "alias" is the data folder mounted at a second path (a bind mount).
  bool mounted = false;
};

void PrintTo(const DestinationCase& c, std::ostream* os) { *os << c.what; }

bool WriteTo(const char* file, const std::string& text) {
  const int fd = ::open(file, O_WRONLY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool written = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
  ::close(fd);
  return written;
}

class BackupDestination : public ::testing::TestWithParam<DestinationCase> {
 protected:
  BackupDestination() {
    fs::create_directories(data + "/sub");
    fs::create_directories(dir.file("Elsewhere"));
    test::WriteFileBytes(data + "/D060720_0101.csv", "20060720");
    fs::create_directory_symlink(data, dir.file("lnk"));
    fs::create_directory_symlink(data + "/sub", dir.file("sublnk"));
    fs::create_directory_symlink(dir.file("Elsewhere"), dir.file("outlnk"));
    fs::create_directories(dir.file("alias"));
  }

  // The check, in a process of its own with its own user and mount
  // namespaces in which "alias" is the data folder mounted at a second
  // path; its exit status: 0 accepted, 1 + the refusal, kNoMount where the
  // system does not let it mount.
  static constexpr int kNoMount = 100;
  int CheckWithTheDataFolderMounted(const std::string& destination) const {
    const pid_t child = ::fork();
    if (child == 0) {
      const std::string uid = "0 " + std::to_string(::getuid()) + " 1";
      const std::string gid = "0 " + std::to_string(::getgid()) + " 1";
      if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0 || !WriteTo("/proc/self/setgroups", "deny") ||
          !WriteTo("/proc/self/uid_map", uid) || !WriteTo("/proc/self/gid_map", gid) ||
          ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
          ::mount(data.c_str(), dir.file("alias").c_str(), nullptr, MS_BIND, nullptr) != 0)
        ::_exit(kNoMount);
      const std::optional<BackupRefusal> refusal = CheckBackupDestination(destination, data);
      ::_exit(refusal ? 1 + static_cast<int>(*refusal) : 0);
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
  }
  test::TempDir dir;
  const std::string data = dir.file("Obs");
};

TEST_P(BackupDestination, InsideTheDataFolderIsRefusedWithoutMakingAnything) {
  const DestinationCase& c = GetParam();
  const std::vector<std::string> before = Tree(data);
  const std::vector<std::string> everything = Tree(dir.path());
  const std::string destination = dir.file(c.destination);
  if (c.mounted) {
    const int status = CheckWithTheDataFolderMounted(destination);
    if (status == kNoMount) GTEST_SKIP() << "this system does not let a test mount a folder";
    EXPECT_EQ(status, c.refusal ? 1 + static_cast<int>(*c.refusal) : 0);
  } else {
    EXPECT_EQ(CheckBackupDestination(destination, data), c.refusal);
  }
  EXPECT_EQ(Tree(data), before);
  if (c.refusal)
    EXPECT_EQ(Tree(dir.path()), everything);
  else
    EXPECT_TRUE(fs::is_directory(destination));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BackupDestination,
    ::testing::Values(
        DestinationCase{"new folders below a link to the data folder", "lnk/newsub/deeper",
                        BackupRefusal::kInsideDataFolder},
        DestinationCase{"a link to the data folder", "lnk", BackupRefusal::kInsideDataFolder},
        DestinationCase{"a link to a folder inside it", "sublnk/deeper", BackupRefusal::kInsideDataFolder},
        // ".." after a link leaves the folder the link leads to.
        DestinationCase{"up from a link into it", "sublnk/../newsub", BackupRefusal::kInsideDataFolder},
        DestinationCase{"up from a new folder into it", "Elsewhere/new/../../Obs/newsub",
                        BackupRefusal::kInsideDataFolder},
        DestinationCase{"the data folder itself", "Obs", BackupRefusal::kInsideDataFolder},
        DestinationCase{"up from a link out of it", "lnk/../Save", std::nullopt},
        DestinationCase{"a link to another folder", "outlnk/new", std::nullopt},
        DestinationCase{"a folder beside it", "Obs backup/new", std::nullopt},
        DestinationCase{"the data folder mounted at a second path", "alias/bk", BackupRefusal::kInsideDataFolder, true},
        DestinationCase{"a folder in it under the second path", "alias/sub/bk", BackupRefusal::kInsideDataFolder, true},
        DestinationCase{"the second path itself", "alias", BackupRefusal::kInsideDataFolder, true},
        // Its end is outside, but a folder would be made on the way in it.
        DestinationCase{"up from a new folder under the second path", "alias/new/../../Save",
                        BackupRefusal::kInsideDataFolder, true},
        DestinationCase{"beside the second path", "aliased/bk", std::nullopt, true}),
    test::NameFrom(&DestinationCase::what));

}  // namespace
