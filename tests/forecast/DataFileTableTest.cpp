/*
 * Tests how ParseDataFile turns month and year data-file text into a DataFileTable. Each test
 * builds CSV text, parses it, and checks which rows are kept, their month, day and hour, and the
 * values read by column position. A value that is not kept reads as DataFileTable::IsMissing.
 * Month-layout cases get a fixed header through ParseMonth; the other tests pass whole texts,
 * including leading blank lines, random bytes and a year-layout file.
 */
#include "forecast/DataFileTable.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace orvane {
namespace {

// Any content works as the header, because the parser drops the first non-empty line whatever it
// holds.
constexpr const char* kMonthHeader = "header,line\r\n";

DataFileTable ParseMonth(const std::string& body) {
  return ParseDataFile(std::string(kMonthHeader) + body, DataFileLayout::Month);
}

struct LineCase {
  const char* line;
  int month, day, hour;
  double temp, humidity;  // kAbsent for a missing value
};

// Stands in for a missing value so that EXPECT_DOUBLE_EQ can compare missing and present values in
// one expectation.
constexpr double kAbsent = -1234.0;

// Maps a missing value to kAbsent and passes any other value through unchanged.
double Or(double v) { return DataFileTable::IsMissing(v) ? kAbsent : v; }

TEST(DataFileTableTest, NormalisesDatesAndTakesFieldsByPosition) {
  const LineCase cases[] = {
      {"\"06/03/05\",\"13:00\",1.5,8.2,55.0", 3, 5, 13, 8.2, 55.0},
      {"\"06/3/5\",\"13:00\",1.5,8.2,55.0", 3, 5, 13, 8.2, 55.0},
      {"\"2006/03/05\",\"13:00\",1.5,8.2,55.0", 3, 5, 13, 8.2, 55.0},
      {"06/03/05,1:00,0.0,-2.5,60", 3, 5, 1, -2.5, 60.0},
      {" \"06/03/05\" ,\t\"24:00\", 0.5 , 7.0 , 6 5.5", 3, 5, 24, 7.0, 65.5},
      {"\"06/03/05\",\"13:00\",X,X,X", 3, 5, 13, kAbsent, kAbsent},
      // A field of 10 or more characters stays one field.
      {"\"06/03/05\",\"13:00\",1234567890123,8.2,55.0", 3, 5, 13, 8.2, 55.0},
      // A value of up to 11 characters is read; a longer one is missing
      // (a hand-edited number), as in the report views.
      {"\"06/03/05\",\"13:00\",0.0,-12345678.9,55.0", 3, 5, 13, -12345678.9, 55.0},
      {"\"06/03/05\",\"13:00\",0.0,12345678901.5,55.0", 3, 5, 13, kAbsent, 55.0},
      {"\"06/03/05\",\"13:00\",0.0,8.2,0.0000000001", 3, 5, 13, 8.2, kAbsent},
      // Non-numeric is missing, never 0.
      {"\"06/03/05\",\"13:00\",0.0,abc,?", 3, 5, 13, kAbsent, kAbsent},
      {"\"06/03/05\",\"13:00\",,,", 3, 5, 13, kAbsent, kAbsent},
      {"\"06/03/05\",\"13:00\",1.0,2.0", 3, 5, 13, 2.0, kAbsent},
      {"\"06/03/05\",\"13:00\",-999,-999,-999", 3, 5, 13, -999.0, -999.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    DataFileTable t = ParseMonth(std::string(c.line) + "\r\n");
    ASSERT_EQ(t.rowCount(), 1u);
    EXPECT_EQ(t.row(0).month, c.month);
    EXPECT_EQ(t.row(0).day, c.day);
    EXPECT_EQ(t.row(0).hour, c.hour);
    // Value columns count from 1 at the first field after the time. In "1.5,8.2,55.0", 8.2 is
    // column 2 and 55.0 is column 3.
    EXPECT_DOUBLE_EQ(Or(t.value(0, 2)), c.temp);
    EXPECT_DOUBLE_EQ(Or(t.value(0, 3)), c.humidity);
    // Each line holds at most three values after the time, so column 9 has no field and must read
    // as missing.
    EXPECT_TRUE(DataFileTable::IsMissing(t.value(0, 9)));
  }
}

TEST(DataFileTableTest, MonthFileLineAsTheDataStoreWritesIt) {
  // Eleven values follow the time. 23.4 is column 2, 65.0 column 3, 1.8 column 6 and 0.35 column
  // 9.
  DataFileTable t = ParseMonth("\"06/07/20\",\"10:00\",0.0,23.4,65.0,1008.2,225.0,1.8,4.2,247.5,0.35,16.5,24.1\r\n");
  ASSERT_EQ(t.rowCount(), 1u);
  EXPECT_DOUBLE_EQ(t.value(0, 2), 23.4);
  EXPECT_DOUBLE_EQ(t.value(0, 3), 65.0);
  EXPECT_DOUBLE_EQ(t.value(0, 6), 1.8);
  EXPECT_DOUBLE_EQ(t.value(0, 9), 0.35);
  EXPECT_TRUE(DataFileTable::IsMissing(t.value(0, 1)));  // not kept
}

TEST(DataFileTableTest, SkipsLinesWithoutTheDataLayout) {
  const char* bad[] = {
      "\"06/03/05\",\"25:00\",1.0,2.0",   // hour above 24
      "\"06/13/05\",\"13:00\",1.0,2.0",   // month above 12
      "\"06/00/05\",\"13:00\",1.0,2.0",   // month 0
      "\"06/03/32\",\"13:00\",1.0,2.0",   // day above 31
      "\"06/03/00\",\"13:00\",1.0,2.0",   // day 0
      "\"060305\",\"13:00\",1.0,2.0",     // no "/"
      "\"06/03\",\"13:00\",1.0,2.0",      // two date parts
      "\"06/03/05\",\"1300\",1.0,2.0",    // no ":"
      "\"06/03/05\"",                     // no time field
      "\"06/a/05\",\"13:00\",1.0,2.0",    // month not a number
      "\"06/03/05\",\"-1:00\",1.0,2.0",   // hour not a number
      "\"06/003/05\",\"13:00\",1.0,2.0",  // month of three characters
  };
  for (const char* line : bad) {
    SCOPED_TRACE(line);
    // A line that fails the date or time checks yields no row at all, rather than a row of missing
    // values.
    EXPECT_EQ(ParseMonth(std::string(line) + "\r\n").rowCount(), 0u);
  }
}

TEST(DataFileTableTest, FirstNonEmptyLineIsTheHeaderWhateverItHolds) {
  const std::string text =
      "\r\n  \t \r\n\"06/03/05\",\"01:00\",0.0,1.0\r\n\r\n\"06/03/05\",\"02:00\",0.0,2.0\r\n"
      "\"06/03/05\",\"03:00\",0.0,3.0";  // last line without a line end
  // The blank line and the whitespace-only line are skipped, so the 01:00 line becomes the header.
  // The later blank line is skipped, and the final line is kept even without CR LF.
  DataFileTable t = ParseDataFile(text, DataFileLayout::Month);
  ASSERT_EQ(t.rowCount(), 2u);
  EXPECT_EQ(t.row(0).hour, 2);
  EXPECT_DOUBLE_EQ(t.value(0, 2), 2.0);
  EXPECT_EQ(t.row(1).hour, 3);
}

// Whatever the bytes, every row kept has a real month, day and hour.
TEST(DataFileTableTest, ArbitraryBytesGiveOnlyValidRows) {
  // Digits, separators, quotes, "X", whitespace, line ends and bytes above 0x7F, so both valid
  // pieces and noise appear.
  const std::string alphabet = "0123456789/:,.\"X- \t\r\n\x81\x40\xff";
  uint32_t state = 1;
  for (int round = 0; round < 200; ++round) {
    std::string text = "h\r\n";
    for (int i = 0; i < 400; ++i) {
      // A linear congruential generator with fixed seed 1 makes every run use the same texts. The
      // upper bits are used because the low bits of this generator cycle quickly.
      state = state * 1664525u + 1013904223u;
      text += alphabet[(state >> 16) % alphabet.size()];
      // Inserted at i = 0, 40, 80 and so on, so some date fields come close enough to pass the
      // early checks.
      if (i % 40 == 0) text += "\"06/07/1";  // now and then a near-valid start
    }
    // The same bytes are parsed under both layouts, since each layout places the date and values
    // differently.
    for (DataFileLayout layout : {DataFileLayout::Month, DataFileLayout::Year}) {
      DataFileTable t = ParseDataFile(text, layout);
      for (size_t r = 0; r < t.rowCount(); ++r) {
        EXPECT_GE(t.row(r).month, 1);
        EXPECT_LE(t.row(r).month, 12);
        EXPECT_GE(t.row(r).day, 1);
        EXPECT_LE(t.row(r).day, 31);
        // Hour is only bounded above, because year-layout rows carry hour 0.
        EXPECT_LE(t.row(r).hour, 24);
      }
    }
  }
}

TEST(DataFileTableTest, YearFileValuesFollowTheDate) {
  const std::string text =
      "年月日,降水量,平均気温,最高気温,最低気温\r\n\"06/07/31\",0.0,25.1,30.2,20.3,X\r\n"
      "\"2006/8/1\",1.0,X,31.0,X\r\n\"06/08/02\",1.0\r\n";
  DataFileTable t = ParseDataFile(text, DataFileLayout::Year);
  ASSERT_EQ(t.rowCount(), 3u);
  EXPECT_EQ(t.row(0).month, 7);
  EXPECT_EQ(t.row(0).day, 31);
  // With no time field, value column 1 is the field right after the date. So 0.0 is column 1, 30.2
  // column 3 and 20.3 column 4.
  EXPECT_DOUBLE_EQ(t.value(0, 3), 30.2);
  EXPECT_DOUBLE_EQ(t.value(0, 4), 20.3);
  EXPECT_EQ(t.row(1).month, 8);
  EXPECT_EQ(t.row(1).day, 1);
  EXPECT_DOUBLE_EQ(t.value(1, 3), 31.0);
  EXPECT_TRUE(DataFileTable::IsMissing(t.value(1, 4)));
  EXPECT_EQ(t.row(2).hour, 0);
}

}  // namespace
}  // namespace orvane
