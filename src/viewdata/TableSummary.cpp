// Summary rows of the table model: one cell per column over a range of data
// rows (or, in the yearly table, of days).
#include <optional>

#include "viewdata/CellFormat.h"
#include "viewdata/TableModel.h"
#include "viewdata/TableModelState.h"
#include "viewdata/Units.h"
#include "viewdata/WindDirection.h"

namespace orvane {
namespace {

using table_detail::State;

// Which series of the columns a summary row reads.
enum class Source { Rows, Days };

const Series& SourceOf(const TableColumn& c, Source source) { return source == Source::Days ? c.Daily : c.Values; }

// The summarised value of a series in stored units, or nullopt when the
// kind condenses nothing by itself (none, unknown, or the neighbour rule).
std::optional<float> Statistic(const Series& s, int32_t kind, int first, int last) {
  switch (kind) {
    case kSummaryMean: return MeanOfRange(s, first, last);
    case kSummaryTotal: return SumOfRange(s, first, last);
    case kSummaryMax: return MaxOfRange(s, first, last);
    case kSummaryMin: return MinOfRange(s, first, last);
    case kSummaryModeDirection: {
      TextSeries names;
      DegreesToNamesArray(s, names);
      return CompassNameToDegrees(GetMostFrequentDirection(names, first, last));
    }
    case kSummaryVectorMean: return VectorMeanOfRange(s, first, last);
    default: return std::nullopt;
  }
}

// The value of column `index` in the first row of first..last where the
// column before it holds that column's summarised extreme. Searching the
// stored values of the summarised range itself keeps the answer right
// under every display unit and never reaches outside the range.
std::string NeighbourExtremeCell(size_t index, int first, int last, Source source) {
  const auto& s = State();
  if (index == 0) return "-";
  const TableColumn& self = s.columns[index];
  const TableColumn& before = s.columns[index - 1];
  if (s.summaryCells[index - 1] == "-") return "-";
  const Series& beforeValues = SourceOf(before, source);
  const std::optional<float> extreme = Statistic(beforeValues, before.Summary, first, last);
  if (!extreme || *extreme == kMissingValue) return {};
  const Series& values = SourceOf(self, source);
  const int end = std::min<int>(last, static_cast<int>(beforeValues.size()) - 1);
  for (int j = std::max(first, 0); j <= end; ++j) {
    if (beforeValues[static_cast<size_t>(j)] != *extreme) continue;
    const float v = static_cast<size_t>(j) < values.size() ? values[static_cast<size_t>(j)] : kMissingValue;
    return FormatCellValue(v, self.Kind, self.Format, s.units);
  }
  return {};
}

void FillSummaryCells(int first, int last, Source source) {
  auto& s = State();
  s.summaryCells.assign(s.columns.size(), std::string());
  for (size_t i = 0; i < s.columns.size(); ++i) {
    const TableColumn& c = s.columns[i];
    std::string& cell = s.summaryCells[i];
    if (c.IsText) {
      cell = "-";
    } else if (c.Summary == kSummaryAtNeighbourExtreme) {
      cell = NeighbourExtremeCell(i, first, last, source);
    } else if (source == Source::Days && c.Summary == kSummaryVectorMean) {
      cell = "-";
    } else if (const std::optional<float> v = Statistic(SourceOf(c, source), c.Summary, first, last)) {
      cell = FormatCellValue(*v, c.Kind, c.Format, s.units);
    } else {
      cell = "-";
    }
  }
}

bool IsDirection(const TableColumn& c) { return c.Kind == kKindWindDirName || c.Kind == kKindWindDirDegrees; }

// Sets every column's summary kind: `direction` for the direction columns,
// `other(c)` for the rest; then the row over all data rows.
template <typename Other>
void AppendFamilyRow(const std::string& caption, int32_t direction, Other other) {
  auto& s = State();
  for (TableColumn& c : s.columns) c.Summary = IsDirection(c) ? direction : other(c);
  AppendSummaryRow(0, static_cast<int>(s.rowLabels.size()) - 1, caption);
}

bool IsOneOf(int16_t kind, std::initializer_list<int16_t> kinds) {
  for (int16_t k : kinds) {
    if (k == kind) return true;
  }
  return false;
}

}  // namespace

void AppendSummaryRow(int first, int last, const std::string& caption) {
  FillSummaryCells(first, last, Source::Rows);
  AppendSummaryLine(caption);
}

void AppendYearSummaryRow(int first, int last, const std::string& caption) {
  FillSummaryCells(first, last, Source::Days);
  AppendSummaryLine(caption);
}

void AppendMaxRow() {
  AppendFamilyRow("最大値", kSummaryAtNeighbourExtreme, [](const TableColumn&) { return kSummaryMax; });
}

void AppendMeanRow() {
  AppendFamilyRow("平均値", kSummaryVectorMean, [](const TableColumn&) { return kSummaryMean; });
}

void AppendMinRow() {
  AppendFamilyRow("最小値", kSummaryAtNeighbourExtreme, [](const TableColumn&) { return kSummaryMin; });
}

void AppendTotalRow() {
  AppendFamilyRow("合計値", kSummaryNone, [](const TableColumn& c) {
    return IsOneOf(c.Kind, {kKindTemperature, kKindWindSpeed, kKindPressure, kKindHumidity}) ? kSummaryNone
                                                                                             : kSummaryTotal;
  });
}

void AppendMonthMeanRow() {
  AppendFamilyRow("月平均", kSummaryVectorMean, [](const TableColumn&) { return kSummaryMean; });
}

void AppendMonthTotalRow() {
  AppendFamilyRow("月合計", kSummaryNone, [](const TableColumn& c) {
    const bool noTotal = IsOneOf(c.Kind, {kKindWindSpeed, kKindPressure, kKindHumidity}) || c.Name == "最高気温" ||
                         c.Name == "最低気温" || c.Name == "露点温度";
    return noTotal ? kSummaryNone : kSummaryTotal;
  });
}

}  // namespace orvane
