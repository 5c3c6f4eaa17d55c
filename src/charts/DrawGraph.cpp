#include "charts/DrawGraph.h"

#include <algorithm>

#include "charts/ChartMath.h"
#include "charts/DirectionSeries.h"
#include "viewdata/WindDirection.h"

namespace orvane {
namespace {

// What the graphs of one report share.
struct FamilyRules {
  GraphPlacement screen;
  bool setA;           // series carry their recording interval
  int16_t barGap;      // percent of a bar cell left free
  bool centredPoints;  // line points at the centres of the slots (else edge to edge)
};

const FamilyRules& RulesOf(Report family) {
  static const FamilyRules kDetail{{500, 300, 500, 300, 0}, true, 0, false};
  static const FamilyRules kDay{{600, 500, 500, 600, 0}, false, 50, false};
  static const FamilyRules kMonth{{600, 500, 500, 600, 0}, false, 30, false};
  static const FamilyRules kYear{{600, 500, 500, 300, 0}, false, 20, true};
  return ForFamily(family, kDetail, kDay, kMonth, kYear);
}

struct MonthSpan {
  int previousMonth;
  int previousDays;
  int currentDays;
};

// The previous and the shown month; both counted in the shown date's year
// (December has 31 days in any year, and February lies in the same year).
MonthSpan MonthSpanOf(const CivilDate& date) {
  const int previous = PreviousMonth(date.month);
  return {previous, DaysInMonth(previous, date.year), DaysInMonth(date.month, date.year)};
}

// The x slots of a family: ten-minute slots, hours, days or ten-day periods.
int SlotCount(Report family, const CivilDate& date) {
  switch (family) {
    case Report::Detail: return 144;
    case Report::Day: return 72;
    case Report::Month: {
      const MonthSpan m = MonthSpanOf(date);
      return m.previousDays + m.currentDays;
    }
    case Report::Year: return 36;
  }
  return 0;
}

int32_t RoundedShare(int32_t width, int64_t parts, int64_t of) {
  return RoundHalfEven(static_cast<double>(static_cast<int64_t>(width) * parts) / static_cast<double>(of));
}

bool HasBars(const GraphDef& def) {
  return std::any_of(def.series.begin(), def.series.end(),
                     [](const GraphSeriesDef& s) { return s.form == SeriesForm::Bars; });
}

// The values a series hands to the engine. Direction graphs fill calm
// entries first: a degrees array in place (the roses and printed wind pages
// of the view read the fill), a names array in a working copy.
Series SeriesValues(const GraphDef& def, const GraphSeriesDef& s, const GraphData& data) {
  const Series* speeds = def.calmSpeed ? data.Values(*def.calmSpeed) : nullptr;
  if (IsNameArray(s.values)) {
    Series degrees;
    if (const TextSeries* names = data.Names(s.values)) NamesToDegreesArray(*names, degrees);
    if (!def.IsDirectionGraph()) return degrees;
    if (speeds) FillCalmDirections(*speeds, degrees);
    return PlottedDirections(degrees);
  }
  Series* values = data.Values(s.values);
  if (!values) return {};
  if (!def.IsDirectionGraph()) return *values;
  if (speeds) FillCalmDirections(*speeds, *values);
  return PlottedDirections(*values);
}

std::vector<std::string> NumberedLabels(int count, int first, int stride, const char* unit) {
  std::vector<std::string> out;
  for (int k = 0; k < count; ++k) out.push_back(std::to_string(first + stride * k) + unit);
  return out;
}

// Two-hour labels 1時 .. 23時 under the records that end on the odd hours.
void DetailXAxis(ChartEngine& engine, bool bars) {
  const int32_t step = RoundedShare(engine.GetPlotWidth(), 12, bars ? 144 : 143);
  const double offset = step * 5.0 / 12.0;
  engine.DrawXAxisLabels(step, NumberedLabels(12, 1, 2, "時"), offset);
  engine.DrawVerticalGrid(step, 11, offset);
}

// Hours 1時 7時 13時 19時 of three days, the day numbers under 13時, a
// darker line at the first hour of each day. A screen bar graph carries a
// thirteenth, empty label at its right edge; a printed one does not.
void DayXAxis(ChartEngine& engine, bool bars, bool printed, const CivilDate& shown) {
  const int32_t intervals = bars ? 72 : 71;
  const int32_t hourStep = RoundedShare(engine.GetPlotWidth(), 6, intervals);
  const int32_t dayStep = RoundedShare(engine.GetPlotWidth(), 24, intervals);
  const bool edgeLabel = bars && !printed;
  static const char* const kHours[4] = {"1時", "7時", "13時", "19時"};
  std::vector<std::string> hours(edgeLabel ? 13 : 12);
  for (int k = 0; k < 12; ++k) hours[static_cast<size_t>(k)] = kHours[k % 4];
  engine.DrawXAxisLabels(hourStep, hours);
  engine.DrawXAxisSubLabels(hourStep, DayAxisLabels(shown, edgeLabel));
  engine.DrawVerticalGrid(hourStep, bars ? 12 : 11);
  engine.DrawVerticalGridMajor(dayStep, 2);
}

// One label per month, in the middle of its three periods; a grid line
// where each month begins.
void YearXAxis(ChartEngine& engine) {
  const int32_t width = engine.GetPlotWidth();
  const int32_t monthStep = RoundedShare(width, 3, 36);
  const double offset = 3.0 * width / 72.0;
  engine.DrawXAxisLabels(monthStep, NumberedLabels(12, 1, 1, "月"), offset);
  engine.DrawVerticalGrid(monthStep, 11);
}

// Evenly spaced labels and grid lines of a graph that carries its own axis.
void StepXAxis(ChartEngine& engine, const StepAxisDef& axis) {
  const int32_t width = engine.GetPlotWidth();
  const int32_t step = axis.step.den == 0 ? 0 : RoundedShare(width, axis.step.num, axis.step.den);
  const PlotShare shift = axis.labelShift;
  const double offset = shift.den == 0 ? 0.0 : static_cast<double>(width) * shift.num / shift.den;
  const std::vector<std::string> labels =
      NumberedLabels(axis.labelCount, axis.labelFirst, axis.labelStride, axis.labelSuffix.c_str());
  engine.DrawXAxisLabels(step, labels, offset);
  engine.DrawVerticalGrid(step, axis.gridCount);
}

}  // namespace

GraphPlacement ScreenPlacement(Report family) { return RulesOf(family).screen; }

std::string IntervalSeriesName(const std::string& name, const Series* dtypes) {
  float largest = 1.0f;
  if (dtypes) {
    for (float d : *dtypes) largest = std::max(largest, d);
  }
  if (largest == 1.0f) return name + "(10分)";
  if (largest == 3.0f) return name + "(30分)";
  return name + "(60分)";
}

std::vector<std::string> DayAxisLabels(const CivilDate& shown, bool edgeLabel) {
  std::vector<std::string> labels(edgeLabel ? 13 : 12);
  labels[2] = std::to_string(DayOfPreviousDate(shown.year, shown.month, shown.day - 1)) + "日";
  labels[6] = std::to_string(DayOfPreviousDate(shown.year, shown.month, shown.day)) + "日";
  labels[10] = std::to_string(shown.day) + "日";
  return labels;
}

void DrawGraph(platform::DrawSurface& surface, const GraphDef& graphDef, const GraphData& data,
               const GraphPlacement& placement, ChartEngine& engine) {
  const StepAxisDef* ownAxis = graphDef.stepAxis ? &*graphDef.stepAxis : nullptr;
  FamilyRules rules = RulesOf(graphDef.family);
  if (ownAxis) rules = {placement, false, ownAxis->barGap, false};
  const bool raw = ownAxis && ownAxis->shownValues;
  const bool bars = HasBars(graphDef);
  const int slots = ownAxis ? ownAxis->slotCount : SlotCount(graphDef.family, data.date);
  const auto slots16 = static_cast<int16_t>(slots);

  engine.InitGraph(surface, placement.left, placement.right, placement.top, placement.bottom, placement.mode);
  if (bars) {
    engine.SetGraphOptions(graphDef.kind, rules.barGap, slots16, 0, raw);
  } else if (raw) {
    engine.SetGraphOptions(graphDef.kind, 0, 0, 0, true);
  } else {
    const int32_t offset = rules.centredPoints ? RoundedShare(engine.GetPlotWidth(), 1, 2LL * slots) : 0;
    engine.SetGraphOptions(graphDef.kind, 0, 0, offset, false);
  }

  // A line over bars, or a centred line, has a point per slot; a plain line
  // runs from the left edge (first slot) to the right edge (last slot).
  const auto lastIndex = static_cast<int16_t>(bars || rules.centredPoints ? slots : slots - 1);
  static const Series kNone;
  const Series& dtypes = data.dtypes ? *data.dtypes : kNone;
  for (const GraphSeriesDef& s : graphDef.series) {
    const Series values = SeriesValues(graphDef, s, data);
    if (rules.setA) {
      if (s.form == SeriesForm::Bars) {
        float largest = 1.0f;
        for (float d : dtypes) largest = std::max(largest, d);
        engine.AddBarSeriesA(IntervalSeriesName(s.name, &dtypes), values, dtypes, largest, s.color);
      } else {
        engine.AddLineSeriesA(s.name, values, dtypes, s.color, lastIndex);
      }
    } else if (s.form == SeriesForm::Bars) {
      engine.AddBarSeriesB(s.name, values, s.color);
    } else {
      engine.AddLineSeriesB(s.name, values, s.color, lastIndex);
    }
  }

  if (rules.setA) {
    engine.DrawLegendA();
  } else {
    engine.DrawLegendB();
  }
  engine.DrawGraphTitle(graphDef.title);
  if (rules.setA) {
    engine.DrawAxisA();
  } else {
    engine.DrawAxisB();
  }

  if (ownAxis) {
    StepXAxis(engine, *ownAxis);
    engine.DrawGraphB();
    return;
  }
  switch (graphDef.family) {
    case Report::Detail: DetailXAxis(engine, bars); break;
    case Report::Day: DayXAxis(engine, bars, placement.mode >= 1, data.date); break;
    case Report::Month: {
      const MonthSpan m = MonthSpanOf(data.date);
      engine.DrawDateAxis(static_cast<int16_t>(m.previousDays), static_cast<int16_t>(m.currentDays),
                          static_cast<int16_t>(m.previousMonth), static_cast<int16_t>(data.date.month));
      break;
    }
    case Report::Year: YearXAxis(engine); break;
  }

  if (rules.setA) {
    engine.DrawGraphA();
  } else {
    engine.DrawGraphB();
  }
}

}  // namespace orvane
