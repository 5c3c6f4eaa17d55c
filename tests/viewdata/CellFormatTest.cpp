/*
 * Checks FormatCellValue, which converts a value of a given kind into the unit that DisplayUnits
 * selects for that kind and lays it out by a pattern of '#' and '0'. The pattern's length is a
 * minimum width, padded on the left with spaces and never cut. -999 is the missing mark and prints
 * "-" for every kind tested, whatever the unit. Kinds 6 and 7 are directions, shown as compass
 * text or degrees, and kind -1 passes the value through unconverted.
 */
#include "viewdata/CellFormat.h"

#include <gtest/gtest.h>

#include <array>

#include "ProgramState.h"
#include "app/Settings.h"

namespace orvane {
namespace {

// Metric display units (the program's start) for each test.
class FormatCellValueTest : public ::testing::Test {
 protected:
  test::ScopedProgramState state_;
  DisplayUnits units{};  // metric unless a test chooses others
};

struct UnitCase {
  int16_t kind;
  int16_t unit;
  float value;
  const char* format;
  const char* expected;
};

// Every display unit of every kind, each padded to the format's width.
TEST_F(FormatCellValueTest, ConvertsIntoEveryDisplayUnit) {
  // Worked conversions: 21.3 °C × 1.8 + 32 = 70.34 gives " 70.3"; 1013.25 gives 760.0 and 29.92 in
  // units 2 and 3 of kind 4; 10 in kind 3 gives 36.0, 22.4 and 19.4 in units 1 to 3.
  const UnitCase cases[] = {
      {0, 0, 21.3f, "##0.0", " 21.3"},      {0, 1, 21.3f, "##0.0", " 70.3"},
      {1, 0, 10.0f, "##0.0", " 10.0"},      {1, 1, 10.0f, "##0.00", "  0.39"},
      {2, 0, 3.6f, "##0.00", "  3.60"},     {2, 1, 3.6f, "##0.00", "  1.00"},
      {3, 0, 10.0f, "##0.0", " 10.0"},      {3, 1, 10.0f, "##0.0", " 36.0"},
      {3, 2, 10.0f, "##0.0", " 22.4"},      {3, 3, 10.0f, "##0.0", " 19.4"},
      {4, 0, 1013.25f, "###0.0", "1013.3"}, {4, 1, 1013.25f, "###0.0", "1013.3"},
      {4, 2, 1013.25f, "###0.0", " 760.0"}, {4, 3, 1013.25f, "###0.00", "  29.92"},
      {5, 0, 65.0f, "##0.0", " 65.0"},      {8, 0, 5.0f, "###0.0", "   5.0"},
      {9, 0, 4.25f, "###0.00", "   4.25"},  {-1, 0, 12.5f, "##0.0", " 12.5"},
  };
  for (const UnitCase& c : cases) {
    // Units are reset for each case so that one case's choice never carries into the next; kind -1
    // sets no unit at all.
    units.fill(0);
    if (c.kind >= 0) units[static_cast<size_t>(c.kind)] = c.unit;
    EXPECT_EQ(FormatCellValue(c.value, c.kind, c.format, units), c.expected) << "kind " << c.kind << " unit " << c.unit;
  }
}

TEST_F(FormatCellValueTest, MissingValueIsADash) {
  for (int16_t kind : {-1, 0, 1, 2, 3, 4, 5, 8, 9}) {
    EXPECT_EQ(FormatCellValue(-999.0f, kind, "##0.0", units), "-") << kind;
  }
  // The missing mark is checked before any conversion, otherwise -999 °C would come out as a
  // Fahrenheit number.
  units[0] = 1;  // no conversion of the missing mark into Fahrenheit
  EXPECT_EQ(FormatCellValue(-999.0f, 0, "##0.0", units), "-");
}

TEST_F(FormatCellValueTest, DirectionsFollowTheirStyle) {
  for (int16_t kind : {6, 7}) {
    units[static_cast<size_t>(kind)] = 0;
    // 247.5 degrees divided by 22.5 gives point 11 of a 16-point compass, which style 0 writes in
    // Latin letters and style 1 in kanji.
    EXPECT_EQ(FormatCellValue(247.5f, kind, "##0.0", units), "WSW");
    EXPECT_EQ(FormatCellValue(-999.0f, kind, "##0.0", units), "-");
    units[static_cast<size_t>(kind)] = 1;
    EXPECT_EQ(FormatCellValue(247.5f, kind, "##0.0", units), "西南西");
    EXPECT_EQ(FormatCellValue(-999.0f, kind, "##0.0", units), "-");
    units[static_cast<size_t>(kind)] = 2;
    EXPECT_EQ(FormatCellValue(247.5f, kind, "##0.0", units), "247.5");
    // Style 2 prints degrees with the number pattern: "247.5" already fills the five places, and
    // 22.5 is padded to " 22.5".
    EXPECT_EQ(FormatCellValue(22.5f, kind, "##0.0", units), " 22.5");
    EXPECT_EQ(FormatCellValue(-999.0f, kind, "##0.0", units), "-");
  }
}

TEST_F(FormatCellValueTest, LongerNumbersStayLonger) {
  // A number wider than the pattern keeps every digit, and a minus sign counts toward the width.
  EXPECT_EQ(FormatCellValue(2758.89f, 2, "##0.00", units), "2758.89");
  EXPECT_EQ(FormatCellValue(-12.5f, 0, "##0.0", units), "-12.5");
}

}  // namespace
}  // namespace orvane
