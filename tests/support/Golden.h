#pragma once
// Golden files: the exact output a test expects, kept under tests/data.
// One switch for all of them: with ORVANE_UPDATE_GOLDEN=1 in the
// environment every comparison writes the output as the new golden file
// instead (then review the difference with git diff).
#include <gtest/gtest.h>

#include <string>

namespace orvane::test {

// tests/data/<relative>.
std::string TestDataPath(const std::string& relative);

// Whether ORVANE_UPDATE_GOLDEN=1 is set.
bool UpdatingGoldenFiles();

// Compares `actual` byte for byte with the golden file tests/data/<relative>.
// A difference names the first line that differs, its number and both
// versions of it (CR shown as \r; a line that is no UTF-8 shown as CP932
// text). While updating, writes the file when it differs and succeeds.
//   EXPECT_TRUE(test::MatchesGolden(dump, "charts/report_day.txt"));
::testing::AssertionResult MatchesGolden(const std::string& actual, const std::string& relative);
// The same with a golden file anywhere.
::testing::AssertionResult MatchesGoldenFile(const std::string& actual, const std::string& path);

}  // namespace orvane::test
