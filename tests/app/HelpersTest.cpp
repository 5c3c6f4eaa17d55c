/*
 * Exercises small shared helpers: adding a path separator, two-digit number text, splitting on a
 * separator, strict digit parsing, and building a folder tree on a temporary directory.
 */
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
  // An empty path still ends with exactly one separator, so it becomes the root.
  EXPECT_EQ(AddBackslash(""), "/");
}

TEST(FormatTwoDigits, KeepsLastTwoCharacters) {
  const struct {
    int32_t n;
    const char* text;
  } cases[] = {{0, "00"}, {7, "07"}, {12, "12"}, {99, "99"}, {123, "23"}, {-5, "-5"}, {-12, "12"}};
  for (const auto& c : cases) EXPECT_EQ(FormatTwoDigits(c.n), c.text) << c.n;
}

TEST(SplitText, KeepsEmptyPieces) {
  using V = std::vector<std::string_view>;
  EXPECT_EQ(SplitText("a,,b", ","), (V{"a", "", "b"}));
  // The separator may be several characters, and a trailing one yields a final empty piece.
  EXPECT_EQ(SplitText("a\r\nb\r\n", "\r\n"), (V{"a", "b", ""}));
  EXPECT_EQ(SplitText("", ","), (V{""}));
  EXPECT_EQ(SplitText("abc", ","), (V{"abc"}));
}

TEST(DigitsValue, OnlyPlainDigits) {
  EXPECT_EQ(DigitsValue("07", 2), 7);
  EXPECT_EQ(DigitsValue("155", 3), 155);
  // A text longer than the given digit count is refused, as are signs, blanks and decimal points.
  EXPECT_EQ(DigitsValue("155", 2), std::nullopt);
  for (const char* bad : {"", " 5", "5 ", "+5", "-5", "1.5", "x"}) EXPECT_EQ(DigitsValue(bad, 3), std::nullopt) << bad;
}

TEST(MakeFolderTree, CreatesEveryMissingLevelAndIgnoresTheRest) {
  test::TempDir dir;
  const std::string deep = dir.path() + "/a/b/c";
  MakeFolderTree(deep);
  EXPECT_TRUE(platform::DirectoryExists(deep));
  MakeFolderTree(deep + "/");  // complete already, trailing separator: nothing happens
  MakeFolderTree("");
  test::WriteFileBytes(dir.path() + "/file", "x");
  // A plain file where a folder should be makes the call do nothing, raising no error and creating
  // nothing beneath it.
  MakeFolderTree(dir.path() + "/file/sub");  // a file in the way: silently nothing
  EXPECT_FALSE(platform::DirectoryExists(dir.path() + "/file/sub"));
  EXPECT_TRUE(platform::DirectoryExists(deep));
}

}  // namespace
}  // namespace orvane
