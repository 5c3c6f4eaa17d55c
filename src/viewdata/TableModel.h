#pragma once
// The table model behind the four report tables. A builder describes its
// table as a list of columns (caption, element kind, values, number format,
// summary kind); a row maker then writes the whole table - header rows,
// data rows and summary rows - as one text: cells separated by TAB, every
// line ended by CR. Column k of the model is grid column k + 1; grid column
// 0 holds the row labels. The model holds one table at a time and is used
// from InitTable to GetTableText without interruption.
#include <cstdint>
#include <string>

#include "app/Settings.h"
#include "viewdata/SeriesStats.h"

namespace orvane {

// How a summary row condenses a column.
enum SummaryKind : int32_t {
  kSummaryNone = 0,  // "-" (so does any value outside 1..7)
  kSummaryMean = 1,
  kSummaryTotal = 2,
  kSummaryMax = 3,
  kSummaryMin = 4,
  kSummaryModeDirection = 5,       // most frequent 16-point direction
  kSummaryVectorMean = 6,          // vector-mean direction
  kSummaryAtNeighbourExtreme = 7,  // this column's value where the column before
                                   // reaches its summarised extreme
};

struct TableColumn {
  std::string Name;
  int16_t Kind = 0;    // ElementKind, -1 = no unit conversion
  Series Values;       // one per data row, -999 = missing
  std::string Format;  // e.g. "##0.0"
  int32_t Summary = kSummaryNone;
  Series Daily;      // yearly table: daily values of the month and year rows
  TextSeries Texts;  // text columns: the cell texts
  bool IsText = false;
};

inline constexpr const char* kTableLineEnd = "\r";
inline constexpr const char* kTableCellSeparator = "\t";

// Starts a table of `rowCount` data rows; `date` (days since 1899-12-30)
// gives the year for GetMonthDayRange. Its cells and unit row are shown in
// `units`.
void InitTable(int rowCount, double date, const DisplayUnits& units);

// Appends a value column; the series is copied, cut or extended with -999
// to the row count.
void AddColumn(const std::string& name, const Series& values, int16_t kind, const std::string& format, int32_t summary);
// Appends a text column ("X" and "-999" show as "-"); extended with "-999".
void AddTextColumn(const std::string& name, const TextSeries& texts);
// As AddColumn; `daily` is kept whole for the month and year rows.
void AddYearColumn(const std::string& name, const Series& values, const Series& daily, int16_t kind,
                   const std::string& format, int32_t summary);

// Row makers: each writes the whole table text once.
void MakeDetailRows();  // 00:10 .. 24:00, no summaries
void MakeDayRows();     // 1時 .. 24時, max, mean, min, total
void MakeMonthRows();   // days with 半旬 rows, 上旬/中旬/下旬, month mean and total
void MakeYearRows();    // ten-day periods with month rows, then the year

const std::string& GetTableText();

// The steps the row makers are made of.
void MakeTimeLabels();
void MakeHourLabels();
void MakeDayOfMonthLabels();
void MakeTenDayLabels();
void AppendHeaderRows();
void AppendDataRow(int row);
void AppendSummaryRow(int first, int last, const std::string& caption);
void AppendYearSummaryRow(int first, int last, const std::string& caption);
void AppendSummaryLine(const std::string& caption);
void AppendEmptyLine();
void AppendMaxRow();
void AppendMeanRow();
void AppendMinRow();
void AppendTotalRow();
void AppendMonthMeanRow();
void AppendMonthTotalRow();

// Indexes of the first and last day of `month` in a series indexed by day
// of the year (February has 29 days when the table's year is divisible by 4).
struct DayRange {
  int first = 0;
  int last = -1;
};
DayRange GetMonthDayRange(int month);

}  // namespace orvane
