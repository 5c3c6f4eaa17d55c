/*
 * Tests DataColumnReader, which reads a CSV file whose first line names its columns. It puts each
 * data row into a fixed number of slots, chosen by the row's date and time text. A slot that no
 * row reaches holds -999, or "-999" as text. Open takes the file, its key columns, a slot mode and
 * a row count, and Load parses the rows. Some faults skip only their line, while others stop the
 * reading, and either way Load returns false and Error() stays set until the next Open. Free
 * functions drive one shared reader.
 */
#include "viewdata/ColumnReader.h"

#include <gtest/gtest.h>

#include "DataFileFixture.h"
#include "viewdata/FieldText.h"

namespace orvane {
namespace {

using test::kDayHeader;
using test::kMonthHeader;
using test::WriteDataFile;

// The eleven values that follow the date and time in a month line, the same numbers DayLine
// writes.
const std::string kValues11 = "0.5,12.3,65.0,1008.2,225.0,1.8,4.2,247.5,0.35,6.5,14.1";

// A day line has 15 fields: a quoted date and time, eleven values, a quoted gust time and a DTYPE
// of 1.
std::string DayLine(const std::string& time, const std::string& rain = "0.5") {
  return "\"06/07/20\",\"" + time + "\"," + rain + ",12.3,65.0,1008.2,225.0,1.8,4.2,247.5,0.35,6.5,14.1,\"10:13:40\",1";
}

class ColumnReaderTest : public ::testing::Test {
 protected:
  // Loads a day file (mode 0, 144 slots) made of the header and `lines`.
  bool LoadDay(const std::vector<std::string>& lines) {
    std::vector<std::string> all = {kDayHeader};
    all.insert(all.end(), lines.begin(), lines.end());
    WriteDataFile(path_, all);
    // Open is only expected to succeed, so a failed Open is reported but Load still runs and its
    // result is returned.
    EXPECT_TRUE(reader_.Open(path_, {"時刻"}, kSlotTenMinuteDay, 144));
    return reader_.Load();
  }
  TextSeries Text(const std::string& name) {
    TextSeries t;
    reader_.GetColumnText(name, t);
    return t;
  }
  Series Values(const std::string& name) {
    Series v;
    reader_.GetColumnValues(name, v);
    return v;
  }

  test::TempDir dir_;
  std::string path_ = dir_.file("D060720_0102.csv");
  DataColumnReader reader_;
};

TEST(ColumnReaderSlots, SlotTable) {
  struct Case {
    int16_t mode;
    std::vector<std::string> keys;
    int slot;
  };
  // The ten-minute day table fits (minutes since midnight / 10 − 1), rounded half to even. 10:15
  // gives 60.5, which becomes 60. 10:25 gives 61.5, which becomes 62. 00:00 falls before slot 0
  // and gets -1. Hourly month slots are (day − 1) × 24 + hour − 1, so 31 at 24:00 gives 743.
  const Case cases[] = {
      {kSlotTenMinuteDay, {"00:10"}, 0},
      {kSlotTenMinuteDay, {"10:15"}, 60},
      {kSlotTenMinuteDay, {"10:25"}, 62},
      {kSlotTenMinuteDay, {"24:00"}, 143},
      {kSlotTenMinuteDay, {"00:00"}, -1},
      {kSlotTenMinuteDay, {"09:10"}, 54},
      {kSlotHourlyMonth, {"06/07/01", "01:00"}, 0},
      {kSlotHourlyMonth, {"06/07/01", "24:00"}, 23},
      {kSlotHourlyMonth, {"06/07/31", "24:00"}, 743},
      {2, {"anything"}, 0},
      {3, {"06/07/01", "05:00"}, 0},
      // Far beyond a day: no slot, never an overflow.
      {kSlotTenMinuteDay, {"99999999999:00"}, -1},
      {kSlotTenMinuteDay, {"99999999999/01/01"}, -1},
      {kSlotTenMinuteDay, {"-99999999999:00"}, -1},
      {kSlotHourlyMonth, {"06/07/99999999999", "01:00"}, -1},
      {kSlotHourlyMonth, {"06/07/01", "99999999999:00"}, -1},
  };
  // Each known mode must leave modeError false, even when a key gives no slot.
  for (const Case& c : cases) {
    bool modeError = false;
    EXPECT_EQ(DataColumnReader::SlotOf(c.mode, c.keys, &modeError), c.slot) << c.keys[0];
    EXPECT_FALSE(modeError);
  }
  bool modeError = false;
  // An unknown mode still answers slot 0 but raises modeError.
  EXPECT_EQ(DataColumnReader::SlotOf(7, {"10:00"}, &modeError), 0);
  EXPECT_TRUE(modeError);
}

TEST(IsValidDateText, Cases) {
  struct Case {
    const char* text;
    bool valid;
  };
  const Case cases[] = {
      {"08/02/29", true},  {"08/2/29", true},   {"2000/02/29", true}, {"06/07/20", true},    {"06/04/30", true},
      {"06/12/31", true},  {"06/01/1", true},   {"07/02/29", false},  {"2100/02/29", false}, {"08/02/29/1", false},
      {"08//29", false},   {"/02/01", false},   {"06/02/", false},    {"06/13/01", false},   {"06/00/10", false},
      {"06/04/31", false}, {"06/05/00", false}, {"06-05-01", false},  {"06/5/1a", false},    {"\"06/05/01\"", false},
      {"", false},         {"-999", false},     {"X", false},
  };
  // Years may have two or four digits, and months and days one or two. 2100/02/29 is rejected, so
  // validity follows the Gregorian rule. Quotes, other separators, a fourth part or trailing
  // letters all fail.
  for (const Case& c : cases) EXPECT_EQ(IsValidDateText(c.text), c.valid) << c.text;
}

TEST_F(ColumnReaderTest, PlacesRowsByTheirTime) {
  // 10:20 is 620 minutes, so it lands in slot 61; slot 143 is 24:00.
  ASSERT_TRUE(LoadDay({DayLine("00:10", "0.1"), DayLine("10:20", "1.5"), DayLine("24:00", "2.0")}));
  EXPECT_FALSE(reader_.Error());
  const Series rain = Values("降水量");
  ASSERT_EQ(rain.size(), 144u);
  EXPECT_FLOAT_EQ(rain[0], 0.1f);
  EXPECT_FLOAT_EQ(rain[61], 1.5f);
  EXPECT_FLOAT_EQ(rain[143], 2.0f);
  EXPECT_EQ(rain[1], -999.0f);
  const TextSeries time = Text("時刻");
  EXPECT_EQ(time[143], "24:00");
  // A time slot that no row filled reads as the text "-999", not as an empty string.
  EXPECT_EQ(time[5], "-999");
  EXPECT_EQ(Text("年月日")[0], "06/07/20");  // quotes removed
  EXPECT_EQ(Text("最大風速起時")[61], "10:13:40");
  EXPECT_FLOAT_EQ(Values("DTYPE")[61], 1.0f);
  EXPECT_FALSE(reader_.Error());
}

TEST_F(ColumnReaderTest, MidnightOfTheSameDayEndsTheReading) {
  // On a ten-minute day, 00:00 has no slot and stops the reading, so the 00:20 line that follows
  // is never placed.
  EXPECT_FALSE(LoadDay({DayLine("00:10", "0.1"), DayLine("00:00", "9.9"), DayLine("00:20", "0.2")}));
  EXPECT_TRUE(reader_.Error());
  const Series rain = Values("降水量");
  EXPECT_FLOAT_EQ(rain[0], 0.1f);
  EXPECT_EQ(rain[1], -999.0f);  // the line after the failure is not read
}

TEST_F(ColumnReaderTest, BadLinesAreSkippedAndReadingGoesOn) {
  // A number that won't parse, an impossible date (06/02/30) and hour 25 each cost only their own
  // line. Reading continues, so 00:30 still reaches slot 2, but Load reports the failure.
  EXPECT_FALSE(LoadDay({DayLine("00:10", "abc"), "\"06/02/30\",\"00:20\",1,2,3,4,5,6,7,8,9,10,11,\"\",1",
                        DayLine("25:10"), DayLine("00:30", "0.3")}));
  EXPECT_TRUE(reader_.Error());
  const Series rain = Values("降水量");
  EXPECT_EQ(rain[0], -999.0f);
  EXPECT_EQ(rain[1], -999.0f);
  EXPECT_FLOAT_EQ(rain[2], 0.3f);
}

TEST_F(ColumnReaderTest, BlankLinesAreSkippedWithoutError) {
  // Lines of only blanks and tabs count neither as rows nor as faults.
  EXPECT_TRUE(LoadDay({"   \t  ", "", DayLine("00:10")}));
  EXPECT_FALSE(reader_.Error());
}

TEST_F(ColumnReaderTest, ShortLineEndsTheReading) {
  // A line with too few fields stops the reading: slot 0 keeps its value, and the 00:30 line after
  // it never reaches slot 2.
  EXPECT_FALSE(LoadDay({DayLine("00:10"), "\"06/07/20\",\"00:20\",1.0,2.0", DayLine("00:30")}));
  EXPECT_FLOAT_EQ(Values("降水量")[0], 0.5f);
  EXPECT_EQ(Values("降水量")[2], -999.0f);
}

TEST_F(ColumnReaderTest, UnquotedSingleDigitHourGetsALeadingZero) {
  // An unquoted one-digit hour is padded to two digits before the slot lookup, so "9:10" is stored
  // as "09:10" in slot 54.
  ASSERT_TRUE(
      LoadDay({"\"06/07/20\",9:10,0.5,12.3,65.0,1008.2,225.0,1.8,4.2,247.5,0.35,6.5,14.1,"
               "\"09:03:00\",1"}));
  EXPECT_EQ(Text("時刻")[54], "09:10");
}

TEST_F(ColumnReaderTest, MissingMarkersLeaveEntriesAndLaterLinesOverwrite) {
  // A second line for the same slot overwrites only its real values. "X", "x" and an empty field
  // keep what the first line put there, so 1010.0 replaces the pressure and the rest stay.
  ASSERT_TRUE(LoadDay({DayLine("00:10", "1.0"), "\"06/07/20\",\"00:10\",X,x,,1010.0,X,X,X,X,X,X,X,X,X"}));
  EXPECT_FLOAT_EQ(Values("降水量")[0], 1.0f);  // "X" keeps the first line's value
  EXPECT_FLOAT_EQ(Values("気温")[0], 12.3f);
  EXPECT_FLOAT_EQ(Values("湿度")[0], 65.0f);
  EXPECT_FLOAT_EQ(Values("気圧")[0], 1010.0f);  // replaced
  EXPECT_EQ(Text("最大風速起時")[0], "-");      // gust time "X" is no time
}

TEST_F(ColumnReaderTest, MissingMarkerLineOnItsOwnLeavesMissingValues) {
  // A line made only of missing marks still claims its slot for the time text, while every numeric
  // column, DTYPE included, stays -999.
  ASSERT_TRUE(LoadDay({"\"06/07/20\",\"00:10\",X,X,X,X,X,X,X,X,X,X,X,X,X"}));
  EXPECT_EQ(Values("降水量")[0], -999.0f);
  EXPECT_EQ(Values("DTYPE")[0], -999.0f);
  EXPECT_EQ(Text("時刻")[0], "00:10");
}

TEST_F(ColumnReaderTest, WithoutDtypeColumnEveryRowIsOneStep) {
  // A header without DTYPE makes each slot count as one step, even slots that no row filled. 風速
  // reads as missing in every slot with this header.
  WriteDataFile(path_, {kMonthHeader, test::MonthLine("06/07/20", "00:10", kValues11)});
  ASSERT_TRUE(reader_.Open(path_, {"時刻"}, kSlotTenMinuteDay, 144));
  ASSERT_TRUE(reader_.Load());
  EXPECT_EQ(Values("DTYPE"), Series(144, 1.0f));
  EXPECT_EQ(Values("風速"), Series(144, -999.0f));
}

TEST_F(ColumnReaderTest, MissingFileIsNoError) {
  // A missing file opens as false but loads as true with no error, leaving every slot at its
  // missing value.
  EXPECT_FALSE(reader_.Open(dir_.file("none.csv"), {"時刻"}, kSlotTenMinuteDay, 144));
  EXPECT_TRUE(reader_.Load());
  EXPECT_FALSE(reader_.Error());
  EXPECT_EQ(Values("DTYPE"), Series(144, -999.0f));
  EXPECT_EQ(Text("時刻"), TextSeries(144, "-999"));
}

// A day file that a power cut left empty (its folder entry kept, its data
// lost) reads as a missing one, not as a broken one.
TEST_F(ColumnReaderTest, EmptyFileIsAMissingOne) {
  // A file of zero bytes takes the same path as a missing file.
  test::WriteFileBytes(path_, "");
  EXPECT_FALSE(reader_.Open(path_, {"時刻"}, kSlotTenMinuteDay, 144));
  EXPECT_TRUE(reader_.Load());
  EXPECT_FALSE(reader_.Error());
  EXPECT_EQ(Values("気温"), Series(144, -999.0f));
}

TEST_F(ColumnReaderTest, MonthRowsPlacedByDayAndHour) {
  WriteDataFile(
      path_,
      {kMonthHeader, test::MonthLine("06/06/01", "01:00", kValues11), test::MonthLine("06/06/30", "24:00", kValues11),
       test::MonthLine("06/06/31", "01:00", kValues11), test::MonthLine("06/06/02", "01:00", kValues11)});
  ASSERT_TRUE(reader_.Open(path_, {"年月日", "時刻"}, kSlotHourlyMonth, 720));
  // The line for 06/06/31 is skipped, and the line after it is still placed: 06/06/02 at 01:00
  // goes to slot (2 − 1) × 24 + 0 = 24.
  EXPECT_FALSE(reader_.Load());  // 06/06/31 is no date: a bad line, skipped
  const Series temp = Values("気温");
  EXPECT_FLOAT_EQ(temp[0], 12.3f);
  EXPECT_FLOAT_EQ(temp[719], 12.3f);
  EXPECT_FLOAT_EQ(temp[24], 12.3f);
}

TEST_F(ColumnReaderTest, DaySlotBeyondTheRowCountEndsTheReading) {
  // 31 at 01:00 maps to slot 720, one past the last of 720 rows, which stops the reading before
  // the 08/07/01 line.
  WriteDataFile(path_, {kMonthHeader, test::MonthLine("08/07/31", "01:00", kValues11),
                        test::MonthLine("08/07/01", "01:00", kValues11)});
  ASSERT_TRUE(reader_.Open(path_, {"年月日", "時刻"}, kSlotHourlyMonth, 720));
  EXPECT_FALSE(reader_.Load());
  EXPECT_EQ(Values("気温")[0], -999.0f);
}

TEST_F(ColumnReaderTest, RowCountCountedFromTheFileWhenNotGiven) {
  WriteDataFile(path_, {kMonthHeader, test::MonthLine("06/06/01", "01:00", kValues11), "   ",
                        test::MonthLine("06/06/01", "02:00", kValues11)});
  // Without a row count, the data lines are counted and the blank one is left out, giving 2. Mode
  // 2 puts every row in slot 0, so the last row wins.
  ASSERT_TRUE(reader_.Open(path_, {"年月日"}, 2));
  EXPECT_TRUE(reader_.Load());
  EXPECT_EQ(reader_.RowCount(), 2);
  EXPECT_EQ(Text("時刻")[0], "02:00");  // every row goes to slot 0
}

TEST_F(ColumnReaderTest, SingleFieldHeaderAndUnknownModeAreErrors) {
  // A header with a single column cannot be loaded.
  WriteDataFile(path_, {"年月日"});
  ASSERT_TRUE(reader_.Open(path_, {"年月日"}, kSlotTenMinuteDay, 144));
  EXPECT_FALSE(reader_.Load());

  WriteDataFile(path_, {kMonthHeader, test::MonthLine("06/06/01", "01:00", kValues11)});
  // With an unknown mode the load fails, yet the row is still placed in slot 0 by SlotOf's
  // fallback.
  ASSERT_TRUE(reader_.Open(path_, {"時刻"}, 9, 10));
  EXPECT_FALSE(reader_.Load());
  EXPECT_FLOAT_EQ(Values("気温")[0], 12.3f);
}

TEST_F(ColumnReaderTest, OpenClearsTheErrorOfTheFileBefore) {
  // The midnight failure is cleared when the next file is opened.
  EXPECT_FALSE(LoadDay({DayLine("00:00")}));
  EXPECT_TRUE(LoadDay({DayLine("00:10")}));
  EXPECT_FALSE(reader_.Error());
}

TEST_F(ColumnReaderTest, NumbersOfTextColumnsSetTheErrorFlag) {
  ASSERT_TRUE(LoadDay({DayLine("00:10")}));
  Series v;
  // Asking a text column for numbers raises Error even after a clean load.
  reader_.GetColumnValues("年月日", v);
  EXPECT_TRUE(reader_.Error());
}

TEST_F(ColumnReaderTest, HeaderWithoutTheTimeColumnAndAHugeDateEndsTheReading) {
  // Without a time column the date stands in for the time key.
  WriteDataFile(path_, {"年月日,降水量", "\"99999999999/01/01\",1.0", "\"06/07/20\",2.0"});
  ASSERT_TRUE(reader_.Open(path_, {"時刻"}, kSlotTenMinuteDay, 144));
  EXPECT_FALSE(reader_.Load());
  // The huge date gives no slot and ends the reading, so the valid 06/07/20 line after it is never
  // placed.
  EXPECT_EQ(Values("降水量"), Series(144, -999.0f));
}

// The view reads a field to its comma, whatever its length: a number
// longer than a field holds (11 characters) is missing, as it is to the
// year-file builder, and the columns after it keep their places.
TEST_F(ColumnReaderTest, ALongNumberLeavesTheOtherColumnsInPlace) {
  // A 21-character number and a 401-character number both read as missing, while the fields after
  // them are still found by their commas.
  ASSERT_TRUE(LoadDay({DayLine("00:10", "100000000000000000000.0"), DayLine("00:20", "1" + std::string(400, '0'))}));
  const Series rain = Values("降水量");
  EXPECT_EQ(rain[0], -999.0f);
  EXPECT_EQ(rain[1], -999.0f);
  for (size_t slot : {0u, 1u}) {
    EXPECT_FLOAT_EQ(Values("気温")[slot], 12.3f) << slot;
    EXPECT_FLOAT_EQ(Values("地中温度")[slot], 14.1f) << slot;
    EXPECT_EQ(Text("最大風速起時")[slot], "10:13:40") << slot;
  }
  EXPECT_FALSE(reader_.Error());
}

TEST(ColumnReaderModule, FreeFunctionsShareOneReader) {
  test::TempDir dir;
  const std::string path = dir.file("D060720_0102.csv");
  WriteDataFile(path, {kDayHeader, DayLine("00:10", "abc")});
  // OpenDataFile, LoadDataFile and the getters act on one reader shared between calls, so each
  // call sees the file that the last OpenDataFile opened.
  EXPECT_TRUE(OpenDataFile(path, {"時刻"}, kSlotTenMinuteDay, 144));
  EXPECT_FALSE(LoadDataFile());
  EXPECT_TRUE(LoadDataError());
  TextSeries t;
  GetColumnText("時刻", t);
  EXPECT_EQ(t.size(), 144u);
  // Opening another file clears the earlier error, even when that Open fails because the file is
  // missing.
  EXPECT_FALSE(OpenDataFile(dir.file("x.csv"), {"時刻"}, kSlotTenMinuteDay, 144));
  EXPECT_FALSE(LoadDataError());
}

}  // namespace
}  // namespace orvane
