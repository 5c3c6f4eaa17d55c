// A backup's destination inside the data folder is refused before any of
// its missing folders is made, however the path reaches it: over a link
// to the data folder or to a folder in it, or up with "..". One that only
// passes through a link on its way out of the data folder is made.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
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
};

class BackupDestination : public ::testing::TestWithParam<DestinationCase> {
 protected:
  BackupDestination() {
    fs::create_directories(data + "/sub");
    fs::create_directories(dir.file("Elsewhere"));
    test::WriteFileBytes(data + "/D060720_0101.csv", "20060720");
    fs::create_directory_symlink(data, dir.file("lnk"));
    fs::create_directory_symlink(data + "/sub", dir.file("sublnk"));
    fs::create_directory_symlink(dir.file("Elsewhere"), dir.file("outlnk"));
  }
  test::TempDir dir;
  const std::string data = dir.file("Obs");
};

TEST_P(BackupDestination, InsideTheDataFolderIsRefusedWithoutMakingAnything) {
  const DestinationCase& c = GetParam();
  const std::vector<std::string> before = Tree(data);
  const std::vector<std::string> everything = Tree(dir.path());
  const std::string destination = dir.file(c.destination);
  EXPECT_EQ(CheckBackupDestination(destination, data), c.refusal);
  EXPECT_EQ(Tree(data), before);
  if (c.refusal)
    EXPECT_EQ(Tree(dir.path()), everything);
  else
    EXPECT_TRUE(fs::is_directory(destination));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BackupDestination,
    ::testing::Values(DestinationCase{"new folders below a link to the data folder", "lnk/newsub/deeper",
                                      BackupRefusal::kInsideDataFolder},
                      DestinationCase{"a link to the data folder", "lnk", BackupRefusal::kInsideDataFolder},
                      DestinationCase{"a link to a folder inside it", "sublnk/deeper",
                                      BackupRefusal::kInsideDataFolder},
                      // ".." after a link leaves the folder the link leads to.
                      DestinationCase{"up from a link into it", "sublnk/../newsub", BackupRefusal::kInsideDataFolder},
                      DestinationCase{"up from a new folder into it", "Elsewhere/new/../../Obs/newsub",
                                      BackupRefusal::kInsideDataFolder},
                      DestinationCase{"the data folder itself", "Obs", BackupRefusal::kInsideDataFolder},
                      DestinationCase{"up from a link out of it", "lnk/../Save", std::nullopt},
                      DestinationCase{"a link to another folder", "outlnk/new", std::nullopt},
                      DestinationCase{"a folder beside it", "Obs backup/new", std::nullopt}),
    test::NameFrom(&DestinationCase::what));

}  // namespace
