// Plot frame, title, legends, x-axis labels, vertical grids, date axis.
#include <string>

#include "charts/ChartEngine.h"
#include "charts/ChartMath.h"
#include "viewdata/TextWidth.h"

namespace orvane {
namespace {

constexpr platform::Color kBlack = platform::Rgb(0, 0, 0);
constexpr platform::Color kTitleColor = platform::Rgb(105, 105, 105);
constexpr platform::Color kGridLight = platform::Rgb(210, 210, 210);
constexpr platform::Color kGridMajor = platform::Rgb(150, 150, 150);

// Legend entry sizes: a line sample strip, a bar sample block, the gaps.
constexpr int32_t kLineSample = 250;
constexpr int32_t kBarSample = 200;
constexpr int32_t kSampleGap = 50;
constexpr int32_t kEntryGap = 200;
// The legend's row starts this far above the plot; a printed title that
// meets it keeps this far above or left of it.
constexpr int32_t kLegendRise = 230;
constexpr double kTitleClearance = 40;

}  // namespace

// The box is drawn with a transparent fill. This keeps the bars that DrawGraphA and DrawGraphB
// paint before it visible, with the frame edge on top of them. It runs from the origin to the
// plot's right edge at marginLeft_ + plotWidth_ and up to marginTop_.
void ChartEngine::DrawPlotFrame() {
  if (!target_) return;
  target_->SetForeColor(kBlack);
  target_->SetDrawWidth(2);
  target_->SetFillStyle(platform::FillStyle::Transparent);
  target_->Box(originX_, originY_, static_cast<double>(marginLeft_) + plotWidth_, marginTop_, target_->ForeColor());
}

void ChartEngine::DrawGraphTitle(const std::string& title) {
  if (!target_) return;
  target_->SetForeColor(kTitleColor);
  SetChartFont(true);
  // Centres the title over the plot. With plotWidth_ 6000, marginLeft_ 500 and a text 1000 wide, x
  // = 3000 + 500 - 500 = 3000.
  const double x = plotWidth_ / 2.0 + marginLeft_ - target_->TextWidth(title) / 2;
  target_->SetCurrentX(x);
  if (targetMode_ < 1) {
    target_->SetCurrentY(75);
  } else {
    // On paper the title ends 200 above the plot, down in the legend's
    // row; where the two would meet across, the title stands above that
    // row instead.
    const double height = target_->TextHeight(title);
    // Only DrawLegend sets legendLeft_, and only when it has at least one entry, so this test sees
    // the legend only if the legend is drawn first; if it is unset, the title keeps its normal
    // place. With marginTop_ 600 and a text 200 high, a title that meets the legend starts at 600
    // - 230 - 40 - 200 = 130; otherwise it starts at 600 - 400 = 200.
    const bool meetsLegend = legendLeft_ && x + target_->TextWidth(title) + kTitleClearance > *legendLeft_;
    target_->SetCurrentY(meetsLegend ? marginTop_ - kLegendRise - kTitleClearance - height
                                     : marginTop_ - (height + 200));
  }
  target_->Print(title);
  // The other drawing steps also return to size 9 when they finish.
  target_->SetFontSize(9);
}

void ChartEngine::DrawLegendA() { DrawLegend(lineA_, lineCountA_, barA_, barCountA_, GetLegendTextBytesA()); }
void ChartEngine::DrawLegendB() { DrawLegend(lineB_, lineCountB_, barB_, barCountB_, GetLegendTextBytesB()); }

int16_t ChartEngine::GetLegendTextBytesA() const { return LegendTextBytes(lineA_, lineCountA_, barA_, barCountA_); }
int16_t ChartEngine::GetLegendTextBytesB() const { return LegendTextBytes(lineB_, lineCountB_, barB_, barCountB_); }

template <class Line, class Bar>
int16_t ChartEngine::LegendTextBytes(const std::vector<Line>& lines, int16_t lineCount, const std::vector<Bar>& bars,
                                     int16_t barCount) {
  int32_t sum = 0;
  for (int16_t k = 0; k < lineCount; ++k) sum += AnsiByteLength(lines[static_cast<size_t>(k)].name);
  for (int16_t k = 0; k < barCount; ++k) sum += AnsiByteLength(bars[static_cast<size_t>(k)].name);
  // The sum is kept in 32 bits and narrowed to int16_t only at the end. lineCount and barCount
  // index the vectors without a check, so they must not exceed the vector sizes.
  return static_cast<int16_t>(sum);
}

template <class Line, class Bar>
void ChartEngine::DrawLegend(const std::vector<Line>& lines, int16_t lineCount, const std::vector<Bar>& bars,
                             int16_t barCount, int16_t textBytes) {
  if (!target_) return;
  target_->SetForeColor(kBlack);
  target_->SetFillStyle(platform::FillStyle::Solid);
  SetChartFont(false);
  // Gives the estimated width of one byte of text in the current font. It is used both for the
  // total width and to advance past each name, so the plan and the placement use the same measure.
  auto widthPerByte = [this] {
    return FontWidthPercent(target_->FontName(), target_->FontSize(), target_->FontBold(), target_->FontItalic());
  };
  const int32_t w = widthPerByte();
  const int32_t entries = lineCount + barCount;
  // Gaps are counted only between entries. For example, w 100, 10 text bytes, one line and one bar
  // give 1000 + 100 + 200 + 250 + 200 = 1750, so the row starts 1750 left of the plot's right edge
  // and ends on it.
  const int32_t width = w * textBytes + kSampleGap * entries + kEntryGap * (entries - 1) + kLineSample * lineCount +
                        kBarSample * barCount;
  const int32_t y = marginTop_ - kLegendRise;
  target_->MoveTo(RoundHalfEven(static_cast<double>(plotWidth_) + marginLeft_ - width), y);
  // Recorded only when entries exist, for the overlap test in DrawGraphTitle.
  if (entries > 0) legendLeft_ = target_->CurrentX();

  auto entry = [&](const std::string& name, platform::Color color, bool line) {
    target_->SetCurrentY(y);
    const double x0 = target_->CurrentX();
    if (line) {
      // A line entry shows a strip 30 high at y + 75 to 105; a bar entry shows a block 150 high at
      // y + 15 to 165.
      target_->FilledBox(x0, y + 75, x0 + kLineSample, y + 105, color);
    } else {
      target_->FilledBox(x0, y + 15, x0 + kBarSample, y + 165, color);
    }
    target_->SetCurrentX(target_->CurrentX() + kSampleGap);
    const double xt = target_->CurrentX();
    target_->SetCurrentY(y);
    target_->Print(name);
    // Entries are placed by the estimated width, not the printed one.
    target_->SetCurrentX(xt + static_cast<double>(widthPerByte()) * AnsiByteLength(name));
    // The entry gap is added after the last entry too, but it is not counted in the width; it only
    // moves the current position.
    target_->SetCurrentX(target_->CurrentX() + kEntryGap);
  };
  for (int16_t k = 0; k < lineCount; ++k) {
    entry(lines[static_cast<size_t>(k)].name, lines[static_cast<size_t>(k)].color, true);
  }
  for (int16_t k = 0; k < barCount; ++k) {
    entry(bars[static_cast<size_t>(k)].name, bars[static_cast<size_t>(k)].color, false);
  }
}

void ChartEngine::PrintRightAligned(const std::string& text, int32_t x, int32_t y) {
  if (!target_) return;
  target_->SetCurrentY(y);
  // The text is padded on the left to 7 bytes and measured with the padding, so its right edge
  // lands at x.
  const std::string padded = PadLeftToBytes(text, 7);
  target_->SetCurrentX(x - target_->TextWidth(padded));
  target_->Print(padded);
}

void ChartEngine::DrawXAxisLabels(int32_t step, const std::vector<std::string>& labels, double offset) {
  if (!target_) return;
  SetChartFont(false);
  target_->SetForeColor(kBlack);
  // Label right edges start 160 right of the origin plus offset and advance by step.
  int32_t x = RoundHalfEven(originX_ + 160 + offset);
  const int32_t y = originY_ + 50;
  const std::string* widest = nullptr;
  double u = 0;
  for (const std::string& label : labels) {
    const double width = target_->TextWidth(label);
    if (width > u) {
      u = width;
      widest = &label;
    }
  }
  // One size for the whole row: the largest at which the widest label fits.
  // A device that will not go smaller ends the search too.
  while (u >= step) {
    const double before = target_->FontSize();
    target_->SetFontSize(before - 1);
    // The search stops, at the size just set, when the size falls below 2 or the target keeps the
    // old size.
    if (target_->FontSize() < 2 || target_->FontSize() >= before) break;
    u = widest ? target_->TextWidth(*widest) : 0;
  }
  for (const std::string& label : labels) {
    PrintRightAligned(label, x, y);
    x += step;
  }
  // Restores size 9 after any shrinking.
  target_->SetFontSize(9);
}

void ChartEngine::DrawXAxisSubLabels(int32_t step, const std::vector<std::string>& labels, double offset) {
  if (!target_) return;
  SetChartFont(true);
  target_->SetForeColor(kBlack);
  // Unlike DrawXAxisLabels there is no 160 shift here; these labels sit 250 below the origin, in
  // the font SetChartFont(true) selects.
  int32_t x = RoundHalfEven(originX_ + offset);
  const int32_t y = originY_ + 250;
  for (const std::string& label : labels) {
    PrintRightAligned(label, x, y);
    x += step;
  }
  // Bold and italic are cleared afterwards for the drawing that follows.
  target_->SetFontBold(false);
  target_->SetFontItalic(false);
  target_->SetFontSize(9);
}

void ChartEngine::DrawGrid(int32_t step, int16_t count, double offset, platform::Color color, int width) {
  if (!target_) return;
  target_->SetForeColor(color);
  target_->SetDrawWidth(width);
  // Draws count + 1 lines at offset, offset + step and so on from originX_, each rising
  // plotHeight_ from the base line. Count 0 with step 0 gives the single line that DrawDateAxis
  // uses.
  for (int32_t i = 0; i <= count; ++i) {
    const double x = offset + static_cast<double>(i) * step + originX_;
    target_->Line(x, originY_, x, static_cast<double>(originY_) - plotHeight_);
  }
}

void ChartEngine::DrawVerticalGrid(int32_t step, int16_t count, double offset) {
  DrawGrid(step, count, offset, kGridLight, 1);
}

void ChartEngine::DrawVerticalGridMajor(int32_t step, int16_t count, double offset) {
  DrawGrid(step, count, offset, kGridMajor, 2);
}

// Only barCountB_ decides between cells and intervals, so the date axis follows the B series set.
void ChartEngine::DrawDateAxis(int16_t previousDays, int16_t currentDays, int16_t previousMonth, int16_t currentMonth) {
  if (!target_) return;
  // Bars own one cell per day; line points have one interval fewer.
  int32_t n = previousDays + currentDays - (barCountB_ > 0 ? 0 : 1);
  // Keeps offsetOf from dividing by zero. For example, 30 + 31 days with bars give n = 61, and day
  // 10 of the second month lies at 39 * plotWidth_ / 61; as lines, n = 60.
  if (n < 1) n = 1;
  auto offsetOf = [&](int32_t j) { return static_cast<double>(j) * plotWidth_ / n; };
  auto dayMarks = [&](int32_t firstIndex, int16_t days) {
    for (int day : {10, 20}) {
      // A month with fewer days than the mark skips that mark.
      if (day > days) continue;
      const double off = offsetOf(firstIndex + day - 1);
      DrawVerticalGrid(0, 0, off);
      // Step 19999 is far wider than one label, so the shrinking loop in DrawXAxisLabels leaves
      // its size alone.
      DrawXAxisLabels(19999, {std::to_string(day) + "日"}, off);
    }
  };
  dayMarks(0, previousDays);
  DrawVerticalGridMajor(0, 0, offsetOf(previousDays));
  dayMarks(previousDays, currentDays);
  // With step half the plot and offset a quarter, the two month labels end at one quarter and
  // three quarters of the plot width.
  DrawXAxisSubLabels(RoundHalfEven(plotWidth_ / 2.0),
                     {std::to_string(previousMonth) + "月", std::to_string(currentMonth) + "月"}, plotWidth_ / 4.0);
}

}  // namespace orvane
