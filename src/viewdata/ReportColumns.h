#pragma once
// The four report tables described as data: for each report its columns
// (caption, where the values come from, element kind, number format,
// summary kind, which sensor it needs) and its grid (rows, fixed rows,
// colour bands, widths, narrowed captions). One builder reads them.
#include <cstdint>
#include <string>
#include <vector>

#include "app/Settings.h"
#include "store/Elements.h"
#include "viewdata/Report.h"
#include "viewdata/ReportTable.h"
#include "viewdata/SeriesStats.h"

namespace orvane {

// The format of a column; `alternate` replaces `normal` while the display
// unit of `unitKind` is `unitChoice` (two decimals for inch or inHg).
struct FormatRule {
  const char* normal = "##0.0";
  const char* alternate = nullptr;
  int16_t unitKind = -1;
  int16_t unitChoice = -1;

  std::string Resolve(const DisplayUnits& units) const;
};

// A series of the observation arrays; when `names` is set the series is
// the degrees of those 16-point names.
struct SeriesSource {
  const Series* values = nullptr;
  const TextSeries* names = nullptr;

  Series Read() const;
};

struct ReportColumnDef {
  const char* caption = "";
  SeriesSource rows;                  // one value per data row
  SeriesSource days;                  // yearly table: the daily values of month and year rows
  const TextSeries* texts = nullptr;  // a text column shows these instead
  int16_t kind = 0;
  FormatRule format;
  int32_t summary = 0;
  SensorNeed need = SensorNeed::Always;
};

// Cells top..bottom x left..right painted with `colour`; a right edge of
// kLastColumn reaches the table's last column.
struct ColourBand {
  int top = 0;
  int bottom = 0;
  int left = 0;
  int right = 0;
  Rgb colour;
};
inline constexpr int kLastColumn = -1;

struct ReportLayout {
  std::vector<ReportColumnDef> columns;
  int dataRows = 0;                // rows of the table model
  Report report = Report::Detail;  // whose row maker writes the table
  int gridRows = 0;
  int fixedRows = 1;
  std::vector<ColourBand> bands;
  bool intervalTints = false;  // rows of 30- and 60-minute records tinted by RawDType
  int columnWidthTwips = 0;    // 0: 12535 twips shared by the value columns
  int labelWidthTwips = 900;
  std::vector<int> headerFontWidths;  // by grid column; missing entries keep the grid font
};

const ReportLayout& DetailReportLayout();
const ReportLayout& DayReportLayout();
const ReportLayout& MonthReportLayout();
const ReportLayout& YearReportLayout();

}  // namespace orvane
