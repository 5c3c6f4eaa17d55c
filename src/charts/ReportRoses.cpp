/*
 * Describes the two wind roses of each report, counts their direction shares from a GraphData and
 * draws them. ReportRoseDefs builds each report's table once. CountRose turns degree arrays into
 * names, drops the rows before the shown period, pairs each remaining name with its speed row and
 * hands both to ComputeWindDirectionFrequency. DrawReportRose adds the title and the RoseDateText
 * line.
 */
#include "charts/ReportRoses.h"

#include <algorithm>
#include <cstdio>

namespace orvane {
namespace {

using A = GraphArray;

// Box 8 counts the mean wind against its direction array, and box 11 counts the gusts against the
// gust direction. Only the first rose's title and left offset differ between reports.
std::vector<RoseDef> Roses(Report f, const char* meanTitle, double meanLeft, RoseDateLine date, double dateLeft,
                           GraphArray meanDir, GraphArray maxDir, RoseRows rows) {
  return {
      RoseDef{f, 8, meanTitle, meanLeft, date, dateLeft, A::Wind, meanDir, rows},
      RoseDef{f, 11, "最大時風向出現率 (%)", 900, date, dateLeft, A::MaxWind, maxDir, rows},
  };
}

std::string TwoDigits(int v) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "%02d", v);
  return buf;
}

// First row of the counted range.
size_t FirstRow(const RoseDef& rose, const CivilDate& date) {
  switch (rose.rows) {
    case RoseRows::All: return 0;
    // The three-day hourly arrays hold 72 rows, so rows 48 onward are the shown day.
    case RoseRows::ShownDay: return 48;
    // The two-month daily arrays start with the previous month, so skipping its length reaches the
    // shown month. For a July view, June's 30 days give a first row of 30.
    case RoseRows::ShownMonth: return static_cast<size_t>(DaysInMonth(PreviousMonth(date.month), date.year));
  }
  return 0;
}

}  // namespace

const std::vector<RoseDef>& ReportRoseDefs(Report family) {
  static const std::vector<RoseDef> detail =
      Roses(Report::Detail, "風向出現率 (%)", 500, RoseDateLine::None, 0, A::WDir, A::MaxWindDir, RoseRows::All);
  static const std::vector<RoseDef> day =
      Roses(Report::Day, "風向出現率 (%)", 500, RoseDateLine::Day, 1900, A::WDir, A::MaxWindDir, RoseRows::ShownDay);
  static const std::vector<RoseDef> month = Roses(Report::Month, "最多風向出現率 (%)", 800, RoseDateLine::Month, 1500,
                                                  A::ModeWindDirName, A::MaxWindDirName, RoseRows::ShownMonth);
  static const std::vector<RoseDef> year = Roses(Report::Year, "最多風向出現率 (%)", 800, RoseDateLine::Year, 1100,
                                                 A::ModeWindDirName, A::MaxWindDirName, RoseRows::All);
  return ForFamily(family, detail, day, month, year);
}

const RoseDef* FindRoseDef(Report family, int box) { return RowOnBox(ReportRoseDefs(family), box); }

RosePercentages CountRose(const RoseDef& rose, const GraphData& data) {
  // The counted rows, as names; a row beyond the speeds has no wind.
  TextSeries names;
  if (IsNameArray(rose.directions)) {
    if (const TextSeries* all = data.Names(rose.directions)) names = *all;
  } else if (const Series* degrees = data.Values(rose.directions)) {
    DegreesToNamesArray(*degrees, names);
  }
  // The clamp empties a short or empty names array instead of erasing past its end.
  const size_t first = std::min(FirstRow(rose, data.date), names.size());
  names.erase(names.begin(), names.begin() + static_cast<std::ptrdiff_t>(first));

  // Speeds start as missing, so a row with no speed behind it counts as having no wind. Speed row
  // first + i lines up with name row i.
  Series speeds(names.size(), kMissingValue);
  if (const Series* all = data.Values(rose.speeds)) {
    for (size_t i = 0; i < speeds.size() && first + i < all->size(); ++i) {
      speeds[i] = (*all)[first + i];
    }
  }
  RosePercentages percent{};
  ComputeWindDirectionFrequency(speeds, names, percent);
  return percent;
}

std::string RoseDateText(RoseDateLine line, const CivilDate& date) {
  char digits[16];
  // %04d pads the year to four digits, as in 0987年.
  std::snprintf(digits, sizeof digits, "%04d", date.year);
  const std::string year = std::string(digits) + "年";
  switch (line) {
    case RoseDateLine::None: return {};
    case RoseDateLine::Year: return year;
    case RoseDateLine::Month: return year + TwoDigits(date.month) + "月";
    case RoseDateLine::Day: return year + TwoDigits(date.month) + "月" + TwoDigits(date.day) + "日";
  }
  return {};
}

void DrawReportRose(platform::DrawSurface& surface, const RoseDef& rose, const GraphData& data, int16_t labelStyle) {
  DrawWindRose(surface, CountRose(rose, data), rose.title, rose.titleLeft, labelStyle,
               RoseDateText(rose.dateLine, data.date), rose.dateLeft);
}

}  // namespace orvane
