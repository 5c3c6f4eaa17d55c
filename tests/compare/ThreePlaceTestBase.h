#pragma once
// Set-up of the comparison tests: the table-test folder and metric units
// (from the report-table tests), the sites A = group 1 station 1 (good
// files), B = group 1 station 2 (broken files) and C unchosen, and golden
// dumps of whole tables (cells, colour map, merged cells, widths).
#include <string>
#include <vector>

#include "../viewdata/ReportTableTestBase.h"
#include "compare/ThreePlaceSites.h"
#include "viewdata/ReportTable.h"

namespace orvane::test {

inline const ThreePlaceSites kGoodBrokenNone = {SiteStation{1, 1}, SiteStation{1, 2}, std::nullopt};

// 20 July 2006, the date of every fixture.
inline double FixtureDate() { return LocalDate(2006, 7, 20); }

class ThreePlaceTest : public ReportTableTest {
 protected:
  // The cells, one row a line with "|" between cells; a colour map (B the
  // header blue, Y the summary yellow, W white, . none); the merged cells;
  // the fixed rows and columns and the column widths.
  static std::string Dump(const ReportTable& t) {
    std::string out = "[cells]\n";
    for (int r = 0; r < t.rows; ++r) out += Row(t, r) + "\n";
    out += "[colours]\n";
    for (int r = 0; r < t.rows; ++r) {
      for (int c = 0; c < t.cols; ++c) out += ColourLetter(t.BackColor(r, c));
      out += "\n";
    }
    out += "[merged]\n";
    for (const CellSpan& s : t.spans) {
      out += "row " + std::to_string(s.row) + " col " + std::to_string(s.col) + ": " + std::to_string(s.rows) + " x " +
             std::to_string(s.cols) + "\n";
    }
    out += "[fixed] rows " + std::to_string(t.fixedRows) + " cols " + std::to_string(t.fixedCols) + "\n[widths]";
    for (int w : t.columnWidthsTwips) out += " " + std::to_string(w);
    return out + "\n";
  }
  static char ColourLetter(const std::optional<Rgb>& c) {
    if (!c) return '.';
    if (*c == kHeaderBlue) return 'B';
    if (*c == kSummaryYellow) return 'Y';
    if (*c == kPlainWhite) return 'W';
    return '?';
  }
  // Compares with tests/data/compare/<name>.
  static void ExpectGoldenDump(const ReportTable& t, const std::string& name) {
    EXPECT_TRUE(MatchesGolden(Dump(t), "compare/" + name));
  }
  static std::string Month(int m) { return (m < 10 ? "0" : "") + std::to_string(m); }

  // A month-file line of rain and temperature; the other values fixed.
  static std::string HourLine(int month, int day, int hour, const std::string& rain, const std::string& temp) {
    return MonthLine(DateText(2006, month, day), TwoDigits(hour) + ":00",
                     rain + "," + temp + ",70.0,1005.0,180.0,2.0,6.0,200.0,1.20,18.0,24.0");
  }
};

}  // namespace orvane::test
