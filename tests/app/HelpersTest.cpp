#include <gtest/gtest.h>

#include <cstdint>

#include "TestSupport.h"
#include "app/Helpers.h"
#include "platform/FileSystem.h"

namespace orvane {
namespace {


TEST(AddBackslash, EndsWithOneSeparator) {
  EXPECT_EQ(AddBackslash("/data"), "/data/");
  EXPECT_EQ(AddBackslash("/data/"), "/data/");
  EXPECT_EQ(AddBackslash(""), "/");
}

TEST(FormatTwoDigits, KeepsLastTwoCharacters) {
  const struct {
    int32_t n;
    const char* text;
  } cases[] = {{0, "00"}, {7, "07"}, {12, "12"}, {99, "99"}, {123, "23"}, {-5, "-5"}, {-12, "12"}};
  for (const auto& c : cases) EXPECT_EQ(FormatTwoDigits(c.n), c.text) << c.n;
}

TEST(MakeFolderTree, CreatesEveryMissingLevelAndIgnoresTheRest) {
  test::TempDir dir;
  const std::string deep = dir.path() + "/a/b/c";
  MakeFolderTree(deep);
  EXPECT_TRUE(platform::DirectoryExists(deep));
  MakeFolderTree(deep + "/");  // complete already, trailing separator: nothing happens
  MakeFolderTree("");
  test::WriteFileBytes(dir.path() + "/file", "x");
  MakeFolderTree(dir.path() + "/file/sub");  // a file in the way: silently nothing
  EXPECT_FALSE(platform::DirectoryExists(dir.path() + "/file/sub"));
  EXPECT_TRUE(platform::DirectoryExists(deep));
}

}  // namespace
}  // namespace orvane
