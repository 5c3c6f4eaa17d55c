#pragma once
// Fakes and data of the printing tests: a main window that answers what
// the pages read, a printer that records what reaches it, and simple
// deterministic observation arrays.
#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "../support/DrawnBoxes.h"
#include "../support/TestSupport.h"
#include "app/Settings.h"
#include "compare/ThreePlaceView.h"
#include "platform/PrintDevice.h"
#include "platform/RecordingSurface.h"
#include "platform/Replay.h"
#include "print/PrintSource.h"
#include "viewdata/ObservationArrays.h"

namespace orvane::test {

// A4 portrait in twips, as the printer reports it.
inline constexpr double kA4Width = 11906;
inline constexpr double kA4Height = 16838;
// The step from one printed text line to the next, in twips.
inline constexpr double kLine = 180;

// A box on a printed page, in twips.
struct Rect {
  double left, top, right, bottom;
};

// An A4 sheet as the printer gives it, its text at 9 points.
inline std::unique_ptr<platform::RecordingSurface> PrintedSheet() {
  auto sheet = std::make_unique<platform::RecordingSurface>(kA4Width, kA4Height);
  sheet->SetPrinter(true);
  sheet->SetFontSize(9);
  return sheet;
}

class FakePrintSource : public PrintSource {
 public:
  int code = 0;
  CivilDate date{2006, 7, 5};
  int hour = 9;
  std::string group = "東京";
  std::string pluvet = "本社";
  std::map<std::pair<PrintTabs, int>, std::string> captions{
      {{PrintTabs::Detail, 0}, "詳細日報"},    {{PrintTabs::Month, 0}, "月報一覧"},
      {{PrintTabs::Year, 0}, "年報一覧"},      {{PrintTabs::DayForecast, 0}, "気温"},
      {{PrintTabs::DayForecast, 1}, "日射量"}, {{PrintTabs::DayForecast, 2}, "湿度"},
      {{PrintTabs::DayForecast, 3}, "風速"},
  };
  std::map<PrintTabs, int> selected;
  std::vector<ReportTable> grids = std::vector<ReportTable>(4);
  std::vector<ReportTable> siteGrids = std::vector<ReportTable>(5);
  std::vector<std::string> siteGroups{"東京", "大阪", "未選択"};
  std::vector<std::string> sitePluvets{"本社", "支社", "未選択"};

  int ViewPageCode() const override { return code; }
  CivilDate ViewDate() const override { return date; }
  int BaseHour() const override { return hour; }
  std::string GroupName() const override { return group; }
  std::string PluvetName() const override { return pluvet; }
  std::string TabCaption(PrintTabs tabs, int tab) const override {
    const auto it = captions.find({tabs, tab});
    return it == captions.end() ? std::string() : it->second;
  }
  int SelectedTab(PrintTabs tabs) const override {
    const auto it = selected.find(tabs);
    return it == selected.end() ? 0 : it->second;
  }
  const ReportTable* ReportGrid(int report) const override {
    return report >= 0 && report < 4 ? &grids[static_cast<size_t>(report)] : nullptr;
  }
  const ReportTable* ThreeSiteGrid(int index) const override {
    return index >= 0 && index < 5 ? &siteGrids[static_cast<size_t>(index)] : nullptr;
  }
  std::string SiteGroupName(int site) const override { return siteGroups.at(static_cast<size_t>(site)); }
  std::string SitePluvetName(int site) const override { return sitePluvets.at(static_cast<size_t>(site)); }
};

// JIS B5 upright in twips.
inline constexpr double kB5Width = 182 * 1440 / 25.4;
inline constexpr double kB5Height = 257 * 1440 / 25.4;
inline constexpr double kTwipsPerMillimetre = 1440 / 25.4;

// A printer with fixed text metrics that keeps the documents it printed.
class FakePrintDevice : public platform::PrintDevice {
 public:
  // The paper upright (A4 unless set) and the margins it keeps, in twips,
  // as they lie on the sheet the page is printed on.
  double paperWidth = kA4Width;
  double paperHeight = kA4Height;
  Rect margins{0, 0, 0, 0};
  bool cancel = false;
  std::string failure;  // non-empty: the job fails with this reason
  platform::PrintSetup setup;
  std::function<void()> duringDialog;  // runs while the dialog is open
  int dialogs = 0;
  std::vector<platform::RecordingSurface> printed;

  std::optional<platform::PrintSetup> AskSetup() override {
    ++dialogs;
    if (duringDialog) duringDialog();
    if (cancel) return std::nullopt;
    return setup;
  }
  double SheetWidth() const override { return Landscape() ? paperHeight : paperWidth; }
  double SheetHeight() const override { return Landscape() ? paperWidth : paperHeight; }
  double PrintableWidth() const override { return SheetWidth() - margins.left - margins.right; }
  double PrintableHeight() const override { return SheetHeight() - margins.top - margins.bottom; }
  const platform::TextMetrics& Metrics() const override { return metrics_; }
  bool PrintRecording(const platform::RecordingSurface& document, std::string& error) override {
    if (!failure.empty()) {
      error = failure;
      return false;
    }
    printed.emplace_back(document.Width(), document.Height());
    printed.back().SetPrinter(true);
    platform::ReplayRecording(document, printed.back());
    return true;
  }

 private:
  bool Landscape() const { return setup.orientation == platform::PageOrientation::Landscape; }
  platform::FixedTextMetrics metrics_;
};

// Where a printed graph's title meets its legend: for every graph title
// (grey, bold) the legend entries of its plot (texts and samples in the
// row that starts 230 above the plot's frame) whose box it overlaps.
inline std::vector<std::string> TitlesOverLegends(const platform::RecordingSurface& page) {
  using platform::DrawOp;
  using platform::DrawOpKind;
  std::vector<double> plotTops;
  for (const DrawOp& op : page.Ops()) {
    if (op.kind == DrawOpKind::Box && op.width == 2) plotTops.push_back(std::min(op.y1, op.y2));
  }
  std::vector<std::string> clashes;
  for (const DrawOp& title : page.Ops()) {
    if (title.kind != DrawOpKind::Text || !title.font.bold || title.color != platform::Rgb(105, 105, 105)) continue;
    const Box t = DrawnBox(title);
    for (const DrawOp& op : page.Ops()) {
      if (op.kind != DrawOpKind::Text && op.kind != DrawOpKind::FilledBox) continue;
      const Box b = DrawnBox(op);
      const bool inLegendRow = std::any_of(plotTops.begin(), plotTops.end(), [&](double top) {
        return b.top >= top - 230 && b.bottom <= top && (op.kind == DrawOpKind::FilledBox || op.y1 == top - 230);
      });
      if (inLegendRow && Overlap(t, b))
        clashes.push_back("\"" + title.text + "\" over \"" + op.text + "\" " + Describe(b));
    }
  }
  return clashes;
}

// A table of `rows` x `cols` whose cells read "r,c", headings "見出しc"
// and "単位c".
inline ReportTable NumberedTable(int rows, int cols) {
  ReportTable t = EmptyReportTable(rows, cols);
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < cols; ++c) {
      t.cells[static_cast<size_t>(r)][static_cast<size_t>(c)] = r == 0   ? "見出し" + std::to_string(c)
                                                                : r == 1 ? "単位" + std::to_string(c)
                                                                         : std::to_string(r) + "," + std::to_string(c);
    }
  }
  return t;
}

// The five tables of the three-site view (day and month temperature and
// rainfall, the year table) as the view builds them: their headings, row
// labels and merged cells. Their sites have no station; every value cell
// then shows a temperature as wide as the view prints one (" -12.3").
inline std::vector<ReportTable> ThreeSiteTables() {
  const ThreePlaceComparison c = BuildThreePlaceComparison(ThreePlaceSites{}, LocalDate(2006, 7, 5), GraphUnit);
  std::vector<ReportTable> tables(c.grids.begin(), c.grids.end());
  for (ReportTable& t : tables) {
    for (int r = t.fixedRows; r < t.rows; ++r) {
      for (int col = t.fixedCols; col < t.cols; ++col) {
        std::string& cell = t.cells[static_cast<size_t>(r)][static_cast<size_t>(col)];
        if (cell == "-") cell = " -12.3";
      }
    }
  }
  return tables;
}

// A recording split into its pages.
inline std::vector<std::vector<platform::DrawOp>> PagesOf(const platform::RecordingSurface& s) {
  std::vector<std::vector<platform::DrawOp>> pages(1);
  const std::vector<size_t> breaks = s.PageBreaks();
  for (size_t i = 0; i < s.Ops().size(); ++i) {
    if (std::count(breaks.begin(), breaks.end(), i)) pages.emplace_back();
    pages.back().push_back(s.Ops()[i]);
  }
  return pages;
}

// `count` values rising and falling between base - swing and base + swing
// (a triangle: no library maths, the same on every machine).
inline Series Wave(int count, float base, float swing) {
  Series v(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    const int at = i % 24;
    const float t = static_cast<float>(at < 12 ? at : 24 - at) / 12.0f;  // 0..1..0
    v[static_cast<size_t>(i)] = base - swing + 2 * swing * t;
  }
  return v;
}

// Every View (or Raw) array `count` entries of plausible values.
inline void FillArrays(bool raw, int count) {
  auto& temp = raw ? RawTemp : ViewTemp;
  auto& humi = raw ? RawHumi : ViewHumi;
  auto& dpoint = raw ? RawDPoint : ViewDPoint;
  auto& rain = raw ? RawRain : ViewRain;
  auto& atmo = raw ? RawAtmo : ViewAtmo;
  auto& sun = raw ? RawSun : ViewSun;
  auto& gtemp = raw ? RawGTemp : ViewGTemp;
  auto& wind = raw ? RawWind : ViewWind;
  auto& maxWind = raw ? RawMaxWind : ViewMaxWind;
  auto& wdir = raw ? RawWDir : ViewWDir;
  auto& maxDir = raw ? RawMaxWindDir : ViewMaxWindDir;
  temp = Wave(count, 20, 5);
  humi = Wave(count, 60, 20);
  dpoint = Wave(count, 12, 3);
  rain = Wave(count, 1, 1);
  atmo = Wave(count, 1010, 5);
  sun = Wave(count, 1, 1);
  gtemp = Wave(count, 18, 2);
  wind = Wave(count, 3, 2.5f);
  maxWind = Wave(count, 6, 4);
  wdir = Series(static_cast<size_t>(count));
  maxDir = Series(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    wdir[static_cast<size_t>(i)] = static_cast<float>((i * 45) % 360);
    maxDir[static_cast<size_t>(i)] = 90;
  }
  if (raw) {
    RawDType.assign(static_cast<size_t>(count), 1.0f);
    return;
  }
  ViewMaxTemp = Wave(count, 25, 5);
  ViewAvgTemp = Wave(count, 20, 5);
  ViewMinTemp = Wave(count, 15, 5);
  ViewSunshine = Wave(count, 5, 4);
  ViewPossibleSun = Wave(count, 12, 2);
  ViewNetRadiation = Wave(count, 8, 4);
  ViewEvaporation = Wave(count, 3, 2);
  static const char* const kNames[4] = {"N", "E", "S", "W"};
  ViewModeWindDirName.assign(static_cast<size_t>(count), "N");
  ViewMaxWindDirName.assign(static_cast<size_t>(count), "NNW");
  for (int i = 0; i < count; ++i) ViewModeWindDirName[static_cast<size_t>(i)] = kNames[i % 4];
}

}  // namespace orvane::test
