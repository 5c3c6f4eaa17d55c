// The data-file vocabulary: file names, header lines, line ends, fields and
// the number at the start of a field.
#include "store/DataFiles.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "TestSupport.h"
#include "platform/TextCodec.h"

namespace orvane::test {
namespace {

// Day and month names use the last two digits of the year and the year name all four, each
// followed by the two station numbers at two digits each: 2006-07-20 with 3 and 12 gives
// "D060720_0312.csv". DataFilePath puts exactly one separator between folder and name, whether or
// not the folder ends with one.
TEST(DataFiles, NamesOfTheThreeFiles) {
  EXPECT_EQ(DayFileName(2006, 7, 20, 3, 12), "D060720_0312.csv");
  EXPECT_EQ(MonthFileName(2006, 7, 1, 2), "M0607_0102.csv");
  EXPECT_EQ(MonthFileName(2010, 12, 8, 16), "M1012_0816.csv");
  EXPECT_EQ(YearFileName(2006, 1, 3), "Y2006_0103.csv");
  EXPECT_EQ(DataFilePath("/d", "Y2006_0103.csv"), "/d/Y2006_0103.csv");
  EXPECT_EQ(DataFilePath("/d/", "Y2006_0103.csv"), "/d/Y2006_0103.csv");
}

// A record stamped exactly 00:00 belongs to the day before, as its "24:00". So 21 July 00:00 still
// names the 20 July file, and 1 August 00:00 names the July month file, while 00:10 opens the new
// day. The year 2000 is written as "00".
TEST(DataFiles, RecordFilesFollowTheMidnightRule) {
  EXPECT_EQ(DayFileNameOf(LocalDate(2006, 7, 20, 23, 50), 3, 12), "D060720_0312.csv");
  EXPECT_EQ(DayFileNameOf(LocalDate(2006, 7, 21, 0, 0), 3, 12), "D060720_0312.csv");
  EXPECT_EQ(DayFileNameOf(LocalDate(2006, 7, 21, 0, 10), 3, 12), "D060721_0312.csv");
  EXPECT_EQ(MonthFileNameOf(LocalDate(2006, 8, 1, 0, 0), 3, 12), "M0607_0312.csv");
  EXPECT_EQ(MonthFileNameOf(LocalDate(2006, 8, 1, 1, 0), 3, 12), "M0608_0312.csv");
  EXPECT_EQ(DayFileNameOf(LocalDate(2000, 3, 1, 12, 0), 1, 2), "D000301_0102.csv");
}

// The header is stored in CP932 and converted before comparing, and it ends with CRLF. Each kind's
// header holds exactly its field count of names, and the day header's gust-time and type names sit
// at their field indices.
TEST(DataFiles, HeaderLines) {
  EXPECT_EQ(platform::FromCp932(HeaderLine(DataFileKind::Year)),
            "年月日,降水量,平均気温,最高気温,最低気温,湿度,気圧,最多風向,平均風速,最大瞬間風速,最大時風向,日射,"
            "露点温度,日照,可照時間,純放射,水面蒸発,地中温度\r\n");
  EXPECT_EQ(HeaderNames(DataFileKind::Day).size(), kDayFieldCount);
  EXPECT_EQ(HeaderNames(DataFileKind::Month).size(), kMonthFieldCount);
  EXPECT_EQ(HeaderNames(DataFileKind::Year).size(), kYearFieldCount);
  EXPECT_EQ(HeaderNames(DataFileKind::Day)[kGustTimeField], kGustTimeColumnName);
  EXPECT_EQ(HeaderNames(DataFileKind::Day)[kDTypeField], kDTypeColumnName);
}

// CRLF, LF and a lone CR each end a line. A last line without an ending still counts, a trailing
// ending adds no empty line, and an empty line between two endings is kept; empty input gives no
// lines.
TEST(DataFiles, LinesEndAtCrLfLfOrCr) {
  const struct {
    const char* bytes;
    std::vector<std::string> lines;
  } cases[] = {
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\nb\n", {"a", "b"}},
      {"a\rb", {"a", "b"}},
      {"a\r\nb", {"a", "b"}},
      {"a\r\n\r\nb\r\n", {"a", "", "b"}},
      {"", {}},
      {"\r\n", {""}},
  };
  for (const auto& c : cases) {
    std::vector<std::string> got;
    for (auto line : SplitDataLines(c.bytes)) got.emplace_back(line);
    EXPECT_EQ(got, c.lines) << c.bytes;
  }
}

// LeadingNumber skips leading spaces and tabs, then reads a sign, digits, a point and an exponent,
// and ignores the rest. "1.5mm" gives 1.5, and "2e" gives 2 because the bare "e" stays unread.
// Text without a digit ("-", "."), or a value beyond the double range ("1e999"), gives nullopt.
TEST(DataFiles, LeadingNumberReadsTheNumberAtTheStartAndNothingElse) {
  const struct {
    const char* text;
    std::optional<double> value;
  } cases[] = {
      {"8.2", 8.2},        {"-3.2", -3.2},        {"+4", 4.0},
      {"0.0", 0.0},        {"1008.0", 1008.0},    {".5", 0.5},
      {"7.", 7.0},         {"1.5mm", 1.5},        {"2e1", 20.0},
      {"2e", 2.0},         {"12.5abc", 12.5},     {" -3", -3.0},
      {"\t7", 7.0},        {"-999", -999.0},      {"X", std::nullopt},
      {"", std::nullopt},  {"abc", std::nullopt}, {"-", std::nullopt},
      {".", std::nullopt}, {"x1", std::nullopt},  {"1e999", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(LeadingNumber(c.text), c.value) << c.text;
}

// Every decimal of up to 17 digits, the point anywhere, reads as the
// correctly rounded double that from_chars gives, to the last bit (the
// sign of a zero included).
TEST(DataFiles, LeadingNumberIsCorrectlyRounded) {
  // Fixed-seed xorshift steps, so every run draws the same 300000 texts and a failing text comes
  // back on the next run.
  uint64_t state = 88172645463325252ull;
  auto next = [&] {
    state ^= state << 13;
    state ^= state >> 7;
    state ^= state << 17;
    return state;
  };
  for (int i = 0; i < 300000; ++i) {
    const int digits = 1 + static_cast<int>(next() % 17);
    // point runs from 0 to digits, and point == digits never meets d, which gives a plain integer.
    // With digits 3, point 1 and the digits 4, 0, 7, text is "4.07", or "-4.07" with a drawn sign.
    const int point = static_cast<int>(next() % static_cast<uint64_t>(digits + 1));
    std::string text = next() % 2 ? "-" : "";
    std::string plain;
    for (int d = 0; d < digits; ++d) {
      if (d == point) text += '.';
      const char digit = static_cast<char>('0' + next() % 10);
      text += digit;
      plain += digit;
    }
    // The reference value is read from the unsigned text, with "0" put before a leading point, and
    // then negated. So "-.000" expects -0.0, and LeadingNumber must keep the sign of a zero.
    std::string unsignedText = text[0] == '-' ? text.substr(1) : text;
    if (unsignedText[0] == '.') unsignedText = "0" + unsignedText;
    double expected = 0;
    std::from_chars(unsignedText.data(), unsignedText.data() + unsignedText.size(), expected);
    if (text[0] == '-') expected = -expected;
    const std::optional<double> got = LeadingNumber(text);
    ASSERT_TRUE(got.has_value()) << text;
    // Comparing bit patterns, not values, makes 0.0 and -0.0 differ and demands the same rounding
    // to the last bit.
    ASSERT_EQ(std::bit_cast<uint64_t>(*got), std::bit_cast<uint64_t>(expected)) << text;
  }
}

}  // namespace
}  // namespace orvane::test
