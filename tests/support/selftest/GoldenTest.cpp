// The golden-file comparison: what a difference says, and the one switch
// that writes the file instead.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>
#include <string>

#include "Golden.h"
#include "TestSupport.h"
#include "platform/TextCodec.h"

namespace orvane::test {
namespace {

// Every test runs with ORVANE_UPDATE_GOLDEN unset, so a run that sets the variable does not turn
// these comparisons into rewrites; TearDown puts back the outside value, or its absence.
class GoldenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (const char* v = ::getenv("ORVANE_UPDATE_GOLDEN")) saved_ = v;
    ::unsetenv("ORVANE_UPDATE_GOLDEN");
  }
  void TearDown() override {
    if (saved_) {
      ::setenv("ORVANE_UPDATE_GOLDEN", saved_->c_str(), 1);
    } else {
      ::unsetenv("ORVANE_UPDATE_GOLDEN");
    }
  }
  // The explanation attached to a failed match, which the tests compare either in whole or in
  // part.
  std::string Message(const std::string& actual) const { return MatchesGoldenFile(actual, golden_).message(); }

  TempDir dir_;
  // dir_ is declared before golden_, so it is built first and golden_ can take a path inside it.
  const std::string golden_ = dir_.file("golden.txt");
  std::optional<std::string> saved_;
};

TEST_F(GoldenTest, TheSameBytesMatch) {
  WriteFileBytes(golden_, "a\r\nb\r\n");
  EXPECT_TRUE(MatchesGoldenFile("a\r\nb\r\n", golden_));
}

TEST_F(GoldenTest, ADifferenceNamesTheFirstLineThatDiffersAndBothVersions) {
  WriteFileBytes(golden_, "one\ntwo\nthree\nfour\n");
  EXPECT_FALSE(MatchesGoldenFile("one\ntwo\nthree!\nfour?\n", golden_));
  EXPECT_EQ(Message("one\ntwo\nthree!\nfour?\n"),
            "differs from the golden file " + golden_ +
                " at line 3 (ORVANE_UPDATE_GOLDEN=1 rewrites it):\n  expected: three\n  actual:   three!");
}

TEST_F(GoldenTest, LineEndsAndTheEndOfTheFileShow) {
  WriteFileBytes(golden_, "one\r\ntwo\r\n");
  EXPECT_NE(
      Message("one\ntwo\n").find("line 1 (ORVANE_UPDATE_GOLDEN=1 rewrites it):\n  expected: one\\r\n  actual:   one"),
      std::string::npos);
  // A golden line that has no counterpart in the actual text is shown as (end of file).
  EXPECT_NE(Message("one\r\n").find(
                "line 2 (ORVANE_UPDATE_GOLDEN=1 rewrites it):\n  expected: two\\r\n  actual:   (end of file)"),
            std::string::npos);
  // When the only difference is the final line feed, the message adds a note saying so.
  EXPECT_NE(Message("one\r\ntwo\r").find("\n  (the line feed at its end is in one and not in the other)"),
            std::string::npos);
}

TEST_F(GoldenTest, ALineOfAShiftJisFileIsShownAsText) {
  WriteFileBytes(golden_, platform::ToCp932("日付,気温\n"));
  // Lines that decode as CP932 are shown as text, with the encoding named after them.
  EXPECT_NE(
      Message(platform::ToCp932("日付,湿度\n")).find("expected: 日付,気温  (CP932)\n  actual:   日付,湿度  (CP932)"),
      std::string::npos);
}

TEST_F(GoldenTest, AMissingGoldenFileFails) {
  EXPECT_FALSE(MatchesGoldenFile("", golden_));
  EXPECT_EQ(Message("x"), "no golden file " + golden_ + " (ORVANE_UPDATE_GOLDEN=1 writes it)");
}

TEST_F(GoldenTest, TheUpdateSwitchWritesTheFileInstead) {
  WriteFileBytes(golden_, "old\n");
  ::setenv("ORVANE_UPDATE_GOLDEN", "0", 1);  // only 1 switches it on
  // Any value other than 1 keeps the plain comparison, which fails here because the texts differ.
  EXPECT_FALSE(MatchesGoldenFile("new\n", golden_));
  ::setenv("ORVANE_UPDATE_GOLDEN", "1", 1);
  EXPECT_TRUE(MatchesGoldenFile("new\n", golden_));
  EXPECT_EQ(ReadFileBytes(golden_), "new\n");
  // With the switch on, a missing golden file is also written and the match passes.
  EXPECT_TRUE(MatchesGoldenFile("made\n", dir_.file("missing.txt")));
  EXPECT_EQ(ReadFileBytes(dir_.file("missing.txt")), "made\n");
}

TEST(GoldenPaths, GoldenFilesAreUnderTestsData) {
  EXPECT_EQ(TestDataPath("charts/report_day.txt"), std::string(ORVANE_TEST_DATA_DIR) + "/charts/report_day.txt");
  // MatchesGolden looks its name up under the test data folder, so a file compared with itself
  // must match.
  EXPECT_TRUE(MatchesGolden(ReadFileBytes(TestDataPath("app/settings_golden.ini")), "app/settings_golden.ini"));
}

}  // namespace
}  // namespace orvane::test
