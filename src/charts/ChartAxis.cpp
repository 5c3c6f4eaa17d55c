// The value axis: data range, scale choice, axis texts, unit caption and
// horizontal grid.
#include <cmath>
#include <cstdlib>

#include "app/NumberFormat.h"
#include "charts/ChartEngine.h"
#include "charts/ChartMath.h"
#include "viewdata/SeriesStats.h"
#include "viewdata/Units.h"

namespace orvane {
namespace {

// Ordinary grid lines use this grey at width 1; emphasised lines use the darker grey at width 2.
constexpr platform::Color kGridColor = platform::Rgb(191, 191, 191);
constexpr platform::Color kEmphasisColor = platform::Rgb(170, 170, 170);

// Only the first `count` entries are read, because entries past the count are left over from
// earlier graphs.
template <class Table>
void RaiseMax(const Table& table, int16_t count, float& result) {
  for (int16_t k = 0; k < count; ++k) {
    const float m = MaxOfRange(table[static_cast<size_t>(k)].values);
    if (m > result) result = m;
  }
}

// A series without any value leaves the minimum at -999 unless skipped.
template <class Table>
void LowerMin(const Table& table, int16_t count, bool skipEmpty, float& result) {
  for (int16_t k = 0; k < count; ++k) {
    const float m = MinOfRange(table[static_cast<size_t>(k)].values);
    // With skipEmpty set, a series whose minimum is the missing marker cannot pull the result down
    // to -999.
    if (skipEmpty && m == kChartMissing) continue;
    if (m < result) result = m;
  }
}

// Copies at most five names and stops early on a shorter table; entries past the fifth keep their
// current texts.
void SetCompass(std::vector<std::string>& texts, const char* const (&names)[5]) {
  for (size_t i = 0; i < 5 && i < texts.size(); ++i) texts[i] = names[i];
}

}  // namespace

void SetCompassLabelsEnglish(std::vector<std::string>& texts) {
  static const char* const kEnglish[5] = {"N", "W", "S", "E", "N"};
  SetCompass(texts, kEnglish);
}

void SetCompassLabelsJapanese(std::vector<std::string>& texts) {
  static const char* const kJapanese[5] = {"北", "西", "南", "東", "北"};
  SetCompass(texts, kJapanese);
}

// Starting at the missing marker means that with no series, or none above -999, the maximum stays
// -999.
float ChartEngine::GetSeriesMaxA() const {
  float result = kChartMissing;
  RaiseMax(barA_, barCountA_, result);
  RaiseMax(lineA_, lineCountA_, result);
  return result;
}

float ChartEngine::GetSeriesMaxB() const {
  float result = kChartMissing;
  RaiseMax(barB_, barCountB_, result);
  RaiseMax(lineB_, lineCountB_, result);
  return result;
}

float ChartEngine::GetSeriesMinA() const {
  // 9999 stands for "nothing found": when no series lowers it, the result becomes the missing
  // marker instead.
  float result = 9999.0f;
  LowerMin(barA_, barCountA_, false, result);
  LowerMin(lineA_, lineCountA_, false, result);
  return result == 9999.0f ? kChartMissing : result;
}

float ChartEngine::GetSeriesMinB() const {
  float result = 9999.0f;
  LowerMin(barB_, barCountB_, false, result);
  // Only set B's line series skip an all-missing series; its bar series, and every series of set
  // A, can still drop the minimum to -999.
  LowerMin(lineB_, lineCountB_, true, result);
  return result == 9999.0f ? kChartMissing : result;
}

void ChartEngine::ApplyScale(const AxisScale& scale) {
  scaleMin_ = scale.min;
  scaleMax_ = scale.max;
  scaleDivisions_ = scale.divisions;
}

// Takes the ladder for the kind's display unit; RunLadder picks a row for the range, and when none
// fits, the ladder's end row is used. noLimit counts only when its callback is set and returns
// true.
std::string ChartEngine::SelectAxisScale(float minimum, float maximum) {
  const int16_t unit = UnitOf(graphKind_);
  const LadderChoice choice = ChooseLadder(graphKind_, unit);
  AxisScale scale;
  if (choice.ladder) {
    const auto taken = RunLadder(*choice.ladder, minimum, maximum, settings_.noLimit && settings_.noLimit());
    scale = taken ? *taken : LadderEndRow(*choice.ladder, minimum, maximum);
  } else {
    // The message goes out before the fallback scale is chosen; with no rangeMessage set, the
    // fallback happens silently.
    if (settings_.rangeMessage) settings_.rangeMessage(choice.rangeMessage);
    // Draw against the kind's first unit rather than a leftover scale.
    const LadderChoice first = ChooseLadder(graphKind_, 0);
    if (first.ladder) {
      const auto taken = RunLadder(*first.ladder, minimum, maximum, settings_.noLimit && settings_.noLimit());
      scale = taken ? *taken : LadderEndRow(*first.ladder, minimum, maximum);
    } else {
      // When neither the display unit nor unit 0 has a ladder, the kind-independent scale is used.
      scale = UnknownKindScale();
    }
  }
  ApplyScale(scale);
  // Gives the height of one division in twips, rounded half to even: a 2500-twip plot over 6
  // divisions gives 417.
  divisionHeight_ = RoundHalfEven(static_cast<double>(plotHeight_) / scaleDivisions_);
  return scale.format;
}

void ChartEngine::DrawAxis(bool setA) {
  // Before InitGraph there is no surface, so nothing is computed or drawn.
  if (!target_) return;
  const float maximum = setA ? GetSeriesMaxA() : GetSeriesMaxB();
  const float minimum = setA ? GetSeriesMinA() : GetSeriesMinB();
  const std::string format = SelectAxisScale(minimum, maximum);

  // There is one text and one grid line per division boundary, index 0 at the bottom: 5 divisions
  // give 6 lines.
  const size_t lines = static_cast<size_t>(scaleDivisions_) + 1;
  std::vector<std::string> texts(lines);
  std::vector<bool> emphasis(lines, false);
  // Line i shows scaleMin + i*step: a 0..50 scale in 5 divisions gives 0, 10, 20, 30, 40, 50, each
  // in the scale's format.
  const double step = (static_cast<double>(scaleMax_) - scaleMin_) / scaleDivisions_;
  auto text = [&](size_t i) { return FormatNumber(scaleMin_ + static_cast<double>(i) * step, format); };

  const int16_t unit = UnitOf(graphKind_);
  // Kinds 6 and 7 take direction texts: compass names for units 0 and 1, and reversed numbers for
  // unit 2.
  const bool direction = graphKind_ == 6 || graphKind_ == 7;
  if (direction && unit == 0) {
    // Only the first five texts get names; any further lines keep empty strings.
    SetCompassLabelsEnglish(texts);
  } else if (direction && unit == 1) {
    SetCompassLabelsJapanese(texts);
  } else if (direction && unit == 2) {
    // Directions are plotted as 360 - degrees: north at the bottom reads 360.
    for (size_t i = 0; i < lines; ++i) texts[lines - 1 - i] = text(i);
  } else {
    for (size_t i = 0; i < lines; ++i) texts[i] = text(i);
    for (size_t i = 0; i < lines; ++i) {
      const std::string& t = texts[i];
      // Emphasis compares the formatted texts, so it marks a line only when the format yields
      // exactly "0", "32" or "1000".
      if (graphKind_ == 0 && unit == 0) {
        emphasis[i] = t == "0";
      } else if (graphKind_ == 0 && unit == 1) {
        emphasis[i] = t == "32";
      } else if (graphKind_ == 4 && (unit == 0 || unit == 1)) {
        emphasis[i] = t == "1000";
      } else if (graphKind_ == 2 && unit == 0) {
        // The line above 0.5, the 1.0 of the 0..1.5 scale.
        if (t == "0.5" && i + 1 < lines) emphasis[i + 1] = true;
      } else if (graphKind_ == 3 && unit == 0 && !setA) {
        // On set B only, a line whose value rounds half to even to a multiple of 10 is marked: 20
        // and 30 are, 25 is not.
        const double v = std::strtod(t.c_str(), nullptr);
        emphasis[i] = std::fmod(static_cast<double>(RoundHalfEven(v)), 10.0) == 0;
      }
    }
  }
  // The value texts go first, then the unit caption, then the grid; each step sets its own colour
  // and pen or font.
  DrawValueLabels(texts);
  DrawUnitLabel();
  DrawHorizontalGrid(emphasis);
}

// Every axis text uses this 9-point font; only the weight depends on the caller.
void ChartEngine::SetChartFont(bool bold) {
  target_->SetFontName("ＭＳ ゴシック");
  target_->SetFontBold(bold);
  target_->SetFontItalic(false);
  target_->SetFontSize(9);
  target_->SetFontUnderline(false);
}

void ChartEngine::DrawValueLabels(const std::vector<std::string>& texts) {
  target_->SetForeColor(platform::Rgb(0, 0, 0));
  SetChartFont(false);
  // Texts end 100 twips left of the plot, with their tops 100 above the bottom line, and climb one
  // division per text to match the grid.
  const int32_t x = originX_ - 100;
  int32_t y = originY_ - 100;
  for (const std::string& t : texts) {
    PrintRightAligned(t, x, y);
    y -= divisionHeight_;
  }
}

void ChartEngine::DrawUnitLabel() {
  target_->SetForeColor(platform::Rgb(0, 0, 0));
  SetChartFont(false);
  // The caption "[ unit ]" sits 200 twips left of and 330 above the plot's top-left corner.
  target_->MoveTo(marginLeft_ - 200, marginTop_ - 330);
  target_->Print("[ " + UnitLabelOf(graphKind_, UnitOf(graphKind_)) + " ]");
}

void ChartEngine::DrawHorizontalGrid(const std::vector<bool>& emphasis) {
  target_->SetForeColor(kGridColor);
  target_->SetDrawWidth(1);
  for (size_t i = 0; i < emphasis.size(); ++i) {
    // Line i lies i division heights above the origin, which keeps it level with value text i.
    const double y = originY_ - static_cast<double>(i) * divisionHeight_;
    if (emphasis[i]) {
      // The pen changes only for this one line and is reset right after, so every other line keeps
      // the grey at width 1.
      target_->SetForeColor(kEmphasisColor);
      target_->SetDrawWidth(2);
    }
    target_->Line(originX_, y, static_cast<double>(originX_) + plotWidth_, y);
    if (emphasis[i]) {
      target_->SetForeColor(kGridColor);
      target_->SetDrawWidth(1);
    }
  }
}

}  // namespace orvane
