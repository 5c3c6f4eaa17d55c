// Names of parameterised cases.
#include <gtest/gtest.h>

#include "CaseNames.h"

namespace orvane::test {
namespace {

// Blanks, commas, colons and hyphens separate words; each word gets a capital first letter and the
// separators are dropped, while a word already in capitals stays as it is.
TEST(CaseNames, WordsRunTogetherWithCapitals) {
  EXPECT_EQ(CaseName("10 min, :33 second try"), "10Min33SecondTry");
  EXPECT_EQ(CaseName("half-hourly after a 10-minute record"), "HalfHourlyAfterA10MinuteRecord");
  EXPECT_EQ(CaseName("CRC wrong"), "CRCWrong");
  EXPECT_EQ(CaseName("気温 low"), "Low");  // only ASCII letters and digits
}

TEST(CaseNames, NumbersKeepTheirSignAndFraction) {
  EXPECT_EQ(NumberName(20), "20");
  // A minus sign becomes the word Minus and the decimal point an underscore, because a test name
  // may hold only letters, digits and underscores.
  EXPECT_EQ(NumberName(-40), "Minus40");
  EXPECT_EQ(NumberName(1013.25), "1013_25");
}

struct Row {
  const char* what;
  int value;
};

class NamedRows : public ::testing::TestWithParam<Row> {};

TEST_P(NamedRows, AreNamedByTheirText) { EXPECT_GT(GetParam().value, 0); }

// NameFrom takes a member pointer and names each case by that field through CaseName, so "second,
// row" becomes SecondRow.
INSTANTIATE_TEST_SUITE_P(Cases, NamedRows, ::testing::Values(Row{"first row", 1}, Row{"second, row", 2}),
                         NameFrom(&Row::what));

// The expected full names have the form Cases/NamedRows.AreNamedByTheirText/FirstRow: the suite
// name carries the instantiation prefix and the test name carries the row suffix.
TEST(CaseNames, TheGeneratorNamesEachRow) {
  bool first = false, second = false;
  const auto* unit = ::testing::UnitTest::GetInstance();
  for (int s = 0; s < unit->total_test_suite_count(); ++s) {
    const auto* suite = unit->GetTestSuite(s);
    for (int t = 0; t < suite->total_test_count(); ++t) {
      const std::string name = std::string(suite->name()) + "." + suite->GetTestInfo(t)->name();
      first = first || name == "Cases/NamedRows.AreNamedByTheirText/FirstRow";
      second = second || name == "Cases/NamedRows.AreNamedByTheirText/SecondRow";
    }
  }
  EXPECT_TRUE(first);
  EXPECT_TRUE(second);
}

}  // namespace
}  // namespace orvane::test
