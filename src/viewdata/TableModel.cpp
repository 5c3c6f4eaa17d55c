/*
 * Builds a report's table text in one process-wide state. InitTable clears that state and sets the
 * row count. AddColumn, AddTextColumn and AddYearColumn register columns whose series are padded
 * or cut to that count. A Make…Rows function then sets the row labels and appends header, data,
 * empty and summary lines as TAB-separated, CR-ended text, which GetTableText returns. Every step
 * reads the units, date and columns stored by the earlier ones, so the calls must follow that
 * order.
 */
#include "viewdata/TableModel.h"

#include <algorithm>

#include "app/Settings.h"
#include "viewdata/Calendar.h"
#include "viewdata/CellFormat.h"
#include "viewdata/TableModelState.h"
#include "viewdata/Units.h"

namespace orvane {

namespace table_detail {

TableModelState& State() {
  // A function-local static, created on first use. Its contents last from one table to the next
  // until InitTable clears them.
  static TableModelState state;
  return state;
}

}  // namespace table_detail

namespace {

using table_detail::State;

// Speeds from 0 to this value count as calm: the speed is shown as 0 and the direction beside it
// as calm text.
constexpr float kCalmSpeed = 0.2f;

bool EndsWith(const std::string& text, const std::string& tail) {
  return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

bool IsCalmSpeed(float speed) { return speed >= 0.0f && speed <= kCalmSpeed; }

template <typename T>
std::vector<T> Resized(const std::vector<T>& source, int count, const T& filler) {
  std::vector<T> out(source.begin(),
                     source.begin() + std::min<ptrdiff_t>(static_cast<ptrdiff_t>(source.size()), std::max(count, 0)));
  out.resize(static_cast<size_t>(std::max(count, 0)), filler);
  return out;
}

// For example, 5 gives "05" and 12 gives "12".
std::string TwoDigitText(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

std::string DataCell(size_t column, int row) {
  const auto& columns = State().columns;
  const DisplayUnits& units = State().units;
  const TableColumn& c = columns[column];
  const size_t r = static_cast<size_t>(row);
  if (c.IsText) {
    const std::string& t = c.Texts[r];
    // "X" and the missing text are both shown as "-".
    return (t == "X" || t == kMissingText) ? "-" : t;
  }
  const float v = c.Values[r];
  if (EndsWith(c.Name, "風速") && IsCalmSpeed(v)) return FormatCellValue(0.0f, c.Kind, c.Format, units);
  // A direction column takes its calm state from the column immediately to its left. This is
  // skipped for the first column and for a text column.
  if (EndsWith(c.Name, "風向") && column > 0) {
    const TableColumn& speed = columns[column - 1];
    if (!speed.IsText && IsCalmSpeed(speed.Values[r])) {
      // Which calm word is shown depends on the chosen calm-text unit setting.
      return ChosenUnit(units, kGraphUnitCalmText) != 0 ? "静穏" : "CALM";
    }
  }
  return FormatCellValue(v, c.Kind, c.Format, units);
}

void AppendLine(const std::string& first, const TextSeries& cells) {
  std::string& text = State().text;
  // The label comes first; each cell is then preceded by a TAB, and the line ends with CR.
  text += first;
  for (const std::string& cell : cells) {
    text += kTableCellSeparator;
    text += cell;
  }
  text += kTableLineEnd;
}

}  // namespace

void InitTable(int rowCount, double date, const DisplayUnits& units) {
  auto& s = State();
  s.units = units;
  s.columns.clear();
  s.rowLabels.clear();
  s.summaryCells.clear();
  s.text.clear();
  // Columns added later are resized to this count, so it must be set before any AddColumn.
  s.rowCount = std::max(rowCount, 0);
  s.date = date;
}

void AddColumn(const std::string& name, const Series& values, int16_t kind, const std::string& format,
               int32_t summary) {
  auto& s = State();
  TableColumn c;
  c.Name = name;
  c.Kind = kind;
  c.Values = Resized(values, s.rowCount, kMissingValue);
  c.Format = format;
  c.Summary = summary;
  s.columns.push_back(std::move(c));
}

void AddTextColumn(const std::string& name, const TextSeries& texts) {
  auto& s = State();
  TableColumn c;
  c.Name = name;
  // Text columns still get a Values series of missing values, the same length as the texts.
  c.Values.assign(static_cast<size_t>(s.rowCount), kMissingValue);
  c.Texts = Resized(texts, s.rowCount, std::string(kMissingText));
  c.IsText = true;
  s.columns.push_back(std::move(c));
}

void AddYearColumn(const std::string& name, const Series& values, const Series& daily, int16_t kind,
                   const std::string& format, int32_t summary) {
  AddColumn(name, values, kind, format, summary);
  // Only year columns carry Daily. MakeYearRows reads its length from the first column.
  State().columns.back().Daily = daily;
}

const std::string& GetTableText() { return State().text; }

void MakeTimeLabels() {
  auto& labels = State().rowLabels;
  labels.clear();
  for (int k = 0; k < 144; ++k) {
    // k = 0 gives 00:10, and k = 143 gives 1440 minutes, which is "24:00".
    const int minutes = (k + 1) * 10;
    labels.push_back(TwoDigitText(minutes / 60) + ":" + TwoDigitText(minutes % 60));
  }
}

void MakeHourLabels() {
  auto& labels = State().rowLabels;
  labels.clear();
  for (int h = 1; h <= 24; ++h) labels.push_back(std::to_string(h) + "時");
}

void MakeDayOfMonthLabels() {
  auto& s = State();
  s.rowLabels.clear();
  for (int d = 1; d <= s.rowCount; ++d) s.rowLabels.push_back(std::to_string(d) + "日");
}

void MakeTenDayLabels() {
  auto& labels = State().rowLabels;
  labels.clear();
  for (int m = 1; m <= 12; ++m) {
    for (const char* part : {"月上旬", "月中旬", "月下旬"}) labels.push_back(std::to_string(m) + part);
  }
}

void AppendHeaderRows() {
  TextSeries names;
  TextSeries units;
  for (const TableColumn& c : State().columns) {
    names.push_back(c.Name);
    // Text columns always show the unit caption 時分秒.
    units.push_back(c.IsText ? std::string("時分秒") : GetUnitLabel(c.Kind, State().units));
  }
  AppendLine("要素", names);
  AppendLine("単位", units);
}

void AppendDataRow(int row) {
  auto& s = State();
  if (row < 0 || row >= s.rowCount) return;  // the row makers never ask for one
  TextSeries cells;
  for (size_t c = 0; c < s.columns.size(); ++c) cells.push_back(DataCell(c, row));
  // A row without a label gets an empty first cell.
  const std::string label = static_cast<size_t>(row) < s.rowLabels.size() ? s.rowLabels[static_cast<size_t>(row)] : "";
  AppendLine(label, cells);
}

void AppendSummaryLine(const std::string& caption) { AppendLine(caption, State().summaryCells); }

void AppendEmptyLine() { State().text += kTableLineEnd; }

DayRange GetMonthDayRange(int month) {
  const int year = CivilDateFromSerial(State().date).year;
  int first = 0;
  // Returns zero-based day indexes within the year. For March in a year whose February has 29
  // days: first = 31 + 29 = 60, last = 60 + 31 − 1 = 90.
  for (int m = 1; m < month; ++m) first += DaysInMonth(m, year);
  return {first, first + DaysInMonth(month, year) - 1};
}

void MakeDetailRows() {
  MakeTimeLabels();
  AppendHeaderRows();
  for (int r = 0; r < std::min(State().rowCount, 144); ++r) AppendDataRow(r);
}

void MakeDayRows() {
  MakeHourLabels();
  AppendHeaderRows();
  for (int r = 0; r < std::min(State().rowCount, 24); ++r) AppendDataRow(r);
  AppendEmptyLine();
  AppendMaxRow();
  AppendMeanRow();
  AppendMinRow();
  AppendTotalRow();
}

void MakeMonthRows() {
  MakeDayOfMonthLabels();
  AppendHeaderRows();
  const int last = State().rowCount - 1;
  for (int r = 0; r <= last; ++r) {
    AppendDataRow(r);
    // Adds pentad summaries after rows 4, 9, 14, 19 and 24, covering days 1–5 through 21–25.
    if (r <= 24 && (r + 1) % 5 == 0) AppendSummaryRow(r - 4, r, "半旬");
  }
  // The last pentad runs from day 26 to the end of the month, so it holds 3 to 6 days.
  AppendSummaryRow(25, last, "半旬");
  AppendEmptyLine();
  AppendSummaryRow(0, 9, "上旬");
  AppendSummaryRow(10, 19, "中旬");
  AppendSummaryRow(20, last, "下旬");
  AppendMonthMeanRow();
  AppendMonthTotalRow();
}

void MakeYearRows() {
  MakeTenDayLabels();
  AppendHeaderRows();
  // Runs through all 36 ten-day rows even if rowCount is smaller. After every third row comes the
  // summary over that month's day indexes.
  for (int r = 0; r < 36; ++r) {
    if (r < State().rowCount) AppendDataRow(r);
    if ((r + 1) % 3 == 0) {
      const int month = (r + 1) / 3;
      const DayRange range = GetMonthDayRange(month);
      AppendYearSummaryRow(range.first, range.last, std::to_string(month) + "月");
    }
  }
  AppendEmptyLine();
  const auto& columns = State().columns;
  // The year row spans the first column's daily series. With no columns, days is 0 and the range
  // 0..-1 is empty.
  const int days = columns.empty() ? 0 : static_cast<int>(columns.front().Daily.size());
  AppendYearSummaryRow(0, days - 1, "1年");
}

}  // namespace orvane
