#pragma once
// The chart engine: draws one bar and line graph at a time on a drawing
// surface. Every graph of the program makes the same calls in the same
// order:
//   1. InitGraph(surface, margins, mode)        geometry, clears a screen box
//   2. SetGraphOptions(kind, gap, cells, ...)   quantity kind and bar options
//   3. GetPlotWidth()                           for label and grid spacing
//   4. AddBarSeriesA/AddLineSeriesA, or the B forms (one set per graph)
//   5. DrawLegendA/B   6. DrawGraphTitle   7. DrawAxisA/B
//   8. DrawXAxisLabels, DrawXAxisSubLabels, DrawVerticalGrid(Major), or
//      DrawDateAxis
//   9. DrawGraphA/B                              bars, frame, lines
// Set A holds the 144 ten-minute slots of one day with each point's
// recording interval (DType 1, 3 or 6); set B every other graph. Lengths
// are twips, y grows downwards, values single precision, -999 is missing.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "charts/ScaleLadders.h"
#include "platform/DrawSurface.h"

namespace orvane {

constexpr float kChartMissing = -999.0f;

struct LineSeriesA {
  std::vector<float> values;
  std::vector<float> dtypes;
  platform::Color color = 0;
  int16_t lastIndex = 0;
  std::string name;
};
struct LineSeriesB {
  std::vector<float> values;
  platform::Color color = 0;
  int16_t lastIndex = 0;
  std::string name;
};
struct BarSeriesA {
  std::vector<float> values;
  std::vector<float> dtypes;
  platform::Color color = 0;
  std::string name;
};
struct BarSeriesB {
  std::vector<float> values;
  platform::Color color = 0;
  std::string name;
};

// Where the engine reads the program's display units and wide-limits mode,
// and whom it tells of a value axis it cannot scale.
struct ChartSettings {
  std::function<int16_t(int16_t kind)> graphUnit;  // the display unit of a kind
  std::function<bool()> noLimit;                   // humidity axis up to 120
  // A kind whose display unit has no scale ladder ("気温レンジエラー",
  // "その他のエラー" for a kind the engine does not know): raised while the
  // axis is drawn, before it is drawn against the kind's first unit. The
  // engine itself shows nothing.
  std::function<void(const std::string& text)> rangeMessage;
};

class ChartEngine {
 public:
  ChartEngine();

  void SetSettings(ChartSettings settings) { settings_ = std::move(settings); }
  const ChartSettings& Settings() const { return settings_; }

  // --- set-up ---
  // The engine keeps a pointer to `target`; it must outlive the graph.
  // mode < 1: screen (target cleared); 1: printer page (contents kept).
  void InitGraph(platform::DrawSurface& target, int32_t left, int32_t right, int32_t top, int32_t bottom, int16_t mode);
  void SetGraphOptions(int16_t kind, int16_t gapPercent = 0, int16_t cellCount = 0, int32_t xOffset = 0,
                       bool rawValues = false);
  int32_t GetPlotWidth() const { return plotWidth_; }

  // --- series ---
  void AddLineSeriesA(const std::string& name, const std::vector<float>& values, const std::vector<float>& dtypes,
                      platform::Color color, int16_t lastIndex);
  void AddLineSeriesB(const std::string& name, const std::vector<float>& values, platform::Color color,
                      int16_t lastIndex);
  // Regroups the copy into 30- or 60-minute totals when largestDType is 3
  // or 6 (the total stands in each block's last slot, the others hold 0).
  void AddBarSeriesA(const std::string& name, const std::vector<float>& values, const std::vector<float>& dtypes,
                     float largestDType, platform::Color color);
  void AddBarSeriesB(const std::string& name, const std::vector<float>& values, platform::Color color);

  // --- value axis ---
  void DrawAxisA() { DrawAxis(true); }
  void DrawAxisB() { DrawAxis(false); }
  float GetSeriesMaxA() const;
  float GetSeriesMaxB() const;
  float GetSeriesMinA() const;
  float GetSeriesMinB() const;
  // Sets the scale for the data range and returns the axis number format.
  std::string SelectAxisScale(float minimum, float maximum);

  // --- frame, title, legends, labels, grids ---
  void DrawPlotFrame();
  // Centred over the plot: on a screen at y 75, on paper ending 200 above
  // the plot, or above the legend's row where it would meet the legend.
  void DrawGraphTitle(const std::string& title);
  void DrawLegendA();
  void DrawLegendB();
  // The CP932 bytes of the names of every line and bar series of the set:
  // the text part of the legend's estimated width.
  int16_t GetLegendTextBytesA() const;
  int16_t GetLegendTextBytesB() const;
  void DrawXAxisLabels(int32_t step, const std::vector<std::string>& labels, double offset = 0);
  void DrawXAxisSubLabels(int32_t step, const std::vector<std::string>& labels, double offset = 0);
  void DrawVerticalGrid(int32_t step, int16_t count, double offset = 0);
  void DrawVerticalGridMajor(int32_t step, int16_t count, double offset = 0);
  void DrawDateAxis(int16_t previousDays, int16_t currentDays, int16_t previousMonth, int16_t currentMonth);
  // Prints the text (padded to 7 CP932 bytes) so that it ends at x, top at y.
  void PrintRightAligned(const std::string& text, int32_t x, int32_t y);

  // --- series drawing ---
  void DrawGraphA();
  void DrawGraphB();

  // --- state, read-only ---
  int32_t PlotHeight() const { return plotHeight_; }
  int32_t OriginX() const { return originX_; }
  int32_t OriginY() const { return originY_; }
  int32_t MarginLeft() const { return marginLeft_; }
  int32_t MarginTop() const { return marginTop_; }
  int16_t GraphKind() const { return graphKind_; }
  int16_t TargetMode() const { return targetMode_; }
  int32_t XOffset() const { return xOffset_; }
  float ScaleMin() const { return scaleMin_; }
  float ScaleMax() const { return scaleMax_; }
  int16_t ScaleDivisions() const { return scaleDivisions_; }
  int32_t DivisionHeight() const { return divisionHeight_; }
  const std::vector<BarSeriesA>& BarSeriesTableA() const { return barA_; }
  const std::vector<BarSeriesB>& BarSeriesTableB() const { return barB_; }
  const std::vector<LineSeriesA>& LineSeriesTableA() const { return lineA_; }
  const std::vector<LineSeriesB>& LineSeriesTableB() const { return lineB_; }
  int16_t BarCountA() const { return barCountA_; }
  int16_t BarCountB() const { return barCountB_; }
  int16_t LineCountA() const { return lineCountA_; }
  int16_t LineCountB() const { return lineCountB_; }
  // y of a value on the current scale.
  float ValueY(float value) const;

 private:
  int16_t UnitOf(int16_t kind) const;
  std::vector<float> Registered(const std::vector<float>& values) const;
  void DrawAxis(bool setA);
  void ApplyScale(const AxisScale& scale);
  void SetChartFont(bool bold);
  void DrawValueLabels(const std::vector<std::string>& texts);
  void DrawUnitLabel();
  void DrawHorizontalGrid(const std::vector<bool>& emphasis);
  void DrawGrid(int32_t step, int16_t count, double offset, platform::Color color, int width);
  template <class Line, class Bar>
  static int16_t LegendTextBytes(const std::vector<Line>& lines, int16_t lineCount, const std::vector<Bar>& bars,
                                 int16_t barCount);
  template <class Line, class Bar>
  void DrawLegend(const std::vector<Line>& lines, int16_t lineCount, const std::vector<Bar>& bars, int16_t barCount,
                  int16_t textBytes);
  // The renderers of one series k of a set, called by DrawGraphA/B.
  void DrawBarSeriesA(int16_t k);
  void DrawBarSeriesB(int16_t k);
  void DrawBars(const std::vector<float>& values, platform::Color color, int16_t k, int16_t n);
  void PrepareLineSeries(platform::Color color, int16_t barCount);
  double PointX(int32_t k, int16_t lastIndex) const;
  void DrawLineSeriesA(int16_t k);
  void DrawLineSeriesB(int16_t k);
  void IntervalMarker(double x, float y, float dtype, platform::Color color);

  platform::DrawSurface* target_ = nullptr;
  ChartSettings settings_;
  int32_t marginLeft_ = 0, marginRight_ = 0, marginTop_ = 0, marginBottom_ = 0;
  int32_t plotWidth_ = 0, plotHeight_ = 0, originX_ = 0, originY_ = 0;
  int16_t graphKind_ = 0;
  int16_t scaleDivisions_ = 0;
  float scaleMax_ = 0, scaleMin_ = 0;
  int32_t divisionHeight_ = 0;
  bool rawValues_ = false;
  int16_t targetMode_ = 0;
  int16_t barGapPercent_ = 0;
  int16_t cellCount_ = 0;
  int32_t xOffset_ = 0;
  // Tables keep entries of earlier graphs; the counts say how many are valid.
  std::vector<BarSeriesA> barA_;
  std::vector<BarSeriesB> barB_;
  std::vector<LineSeriesA> lineA_;
  std::vector<LineSeriesB> lineB_;
  int16_t barCountA_ = 0, barCountB_ = 0, lineCountA_ = 0, lineCountB_ = 0;
  // Where the legend of this graph begins, once drawn: a printed title
  // keeps clear of it.
  std::optional<double> legendLeft_;
};

// The program's one engine, shared by every graph procedure.
ChartEngine& Chart();

// The texts of a direction axis in names, from the bottom line up: entries
// 0 to 4 of the axis-text table become N, W, S, E, N (or 北, 西, 南, 東,
// 北); a shorter table takes what fits.
void SetCompassLabelsEnglish(std::vector<std::string>& texts);
void SetCompassLabelsJapanese(std::vector<std::string>& texts);

}  // namespace orvane
