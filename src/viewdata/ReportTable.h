#pragma once
// A finished report table as a grid shows it: the cell texts (row 0 the
// captions, row 1 the units, column 0 the row labels), the background
// colour of each cell, the column widths, the narrowed header captions and
// the grid font. Plain data, so tests read a table without any widget.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace orvane {

struct Rgb {
  uint8_t r = 255, g = 255, b = 255;
  bool operator==(const Rgb&) const = default;
};

inline constexpr Rgb kHeaderBlue{230, 230, 255};
inline constexpr Rgb kSummaryYellow{255, 255, 220};
inline constexpr Rgb kPlainWhite{255, 255, 255};
inline constexpr Rgb kThirtyMinuteTint{200, 255, 255};
inline constexpr Rgb kSixtyMinuteTint{255, 200, 255};

// Cells shown as one: the top-left cell's text over rows x cols cells.
struct CellSpan {
  int row = 0;
  int col = 0;
  int rows = 1;
  int cols = 1;
  bool operator==(const CellSpan&) const = default;
};
// Height of every row of a report grid (at least the grid font's line); the
// printed tables take their row height from it.
inline constexpr int kGridRowHeightTwips = 240;

struct ReportTable {
  int rows = 0;
  int cols = 0;
  int fixedRows = 1;  // header rows that belong to the grid's frame
  int fixedCols = 1;
  std::string fontName = "ＭＳ ゴシック";
  std::string text;                             // the model's table text: TAB between cells, CR after each line
  std::vector<std::vector<std::string>> cells;  // rows x cols
  // rows x cols; nullopt = the grid's own background.
  std::vector<std::vector<std::optional<Rgb>>> backColors;
  std::vector<int> columnWidthsTwips;  // cols entries
  // Row 0 only: narrowed caption font width in points per column, 0 = grid font.
  std::vector<int> headerFontWidths;
  // Merged cells; none overlap, none crosses the edge of the fixed rows or columns.
  std::vector<CellSpan> spans;

  const std::string& Cell(int row, int col) const;
  std::optional<Rgb> BackColor(int row, int col) const;
};

// A table of `rows` x `cols` empty cells without colours, widths of 0 twips
// and no narrowed captions.
ReportTable EmptyReportTable(int rows, int cols);

// Puts a table text into the cells from row 0, column 0 on, as a grid's
// Clip assignment does: lines split at CR, cells at TAB; what lies outside
// the grid is dropped and cells not reached keep their text.
void PlaceTableText(ReportTable& table, const std::string& text);

// Paints the cells of rows top..bottom, columns left..right (clipped to the table).
void PaintCells(ReportTable& table, int top, int bottom, int left, int right, Rgb colour);

}  // namespace orvane
