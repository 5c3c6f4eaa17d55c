// The 24-hour and 12-month forecast pages: a header of six lines, the
// graph of the forecast view drawn again on the page (frame, grids and
// labels, then the observed curve and the forecast points when the view's
// own model made a forecast, the legend, the date or period row), and a
// framed block with the view's result lines. The steps the screen view
// draws alike are its own drawing steps.
#include <optional>

#include "forecast/DayForecastDrawing.h"
#include "forecast/DayViewStyles.h"
#include "forecast/ForecastDrawing.h"
#include "forecast/TwelveMonthDrawing.h"
#include "print/ForecastPageRules.h"
#include "print/PageFrame.h"
#include "print/PrintedPages.h"

namespace orvane {
namespace {

using namespace forecast_colors;
using platform::DrawSurface;

// Forecast points are marked smaller on paper than on the screen.
constexpr double kPrintedForecastRadius = 20;

// The graph area below the header: the page's content width, its content
// height less six lines.
struct GraphArea {
  double left, top, width, height;
};

// The header texts with the names cut to the header's room.
HeaderTexts FittedHeader(const DrawSurface& s, const PageFrame& f, const HeaderTexts& texts) {
  HeaderTexts fitted = texts;
  FitGroupLineNames(s, HeaderRoom(f), "", fitted.groupName, fitted.pluvetName);
  return fitted;
}

GraphArea AreaBelowHeader(const DrawSurface& s, const PageFrame& f, double headerBottom) {
  return GraphArea{f.L, headerBottom, f.W8, f.H8 - 6 * LineHeight(s)};
}

// Frame and grids of a 24-hour page: the frame three pixels wide, then the
// screen view's hour and value grids with their labels, so the paper shows
// the scale the screen shows.
void DrawDayAxes(DrawSurface& s, const DayPlotGeometry& g, DayElement element) {
  s.SetFillStyle(platform::FillStyle::Transparent);
  s.SetDrawWidth(3);
  s.Box(g.left, g.top, g.right, g.bottom, kDarkBlue);
  DrawHourAxis(s, g);
  DrawValueGrid(s, g, DayViewStyleOf(element));
}

// The box round the graph area and the result lines in its top-left corner,
// in black in the font the page's last labels left.
void PrintResultBlock(DrawSurface& s, double left, double top, double width, double height,
                      const std::vector<std::vector<std::string>>& columns) {
  s.Box(left + 255, top, left + 255 + width, top + height, s.ForeColor());
  for (size_t c = 0; c < columns.size(); ++c) {
    const double x = left + 455 + 5000.0 * static_cast<double>(c);
    s.SetCurrentY(top + 200);
    for (const std::string& line : columns[c]) PrintLineAt(s, x, line);
  }
}

}  // namespace

void PrintDayForecastPage(DrawSurface& s, const PageLayout& layout, const PrintSnapshot& snap) {
  const PageFrame f(s);
  s.SetFontBold(false);
  PrintLines(s, f.L, f.T, DayForecastHeaderLines(FittedHeader(s, f, snap.header)));
  const GraphArea area = AreaBelowHeader(s, f, s.CurrentY());

  const DayForecastView& view = snap.dayForecast;
  const DayElement element = layout.element;
  const ValueAxis axis = DayPageAxis(element, view.observed, view.forecast);
  const PlotArea plot = MovedPlotArea(DayPlotArea(area.width, area.height), area.left, area.top);
  const DayPlotGeometry g(plot, f.H, axis);

  DrawDayAxes(s, g, element);
  // Each page shows its own element's forecast: another element's failed
  // model does not hide it.
  if (view.hasForecast()) {
    DrawObservedCurve(s, g, DayViewStyleOf(element).drawLimit, view.observed);
    DrawForecastPoints(s, g, view.forecast, kPrintedForecastRadius);
  }
  // Inside the box drawn round the graph area last.
  DrawDayLegend(s, g, kPrintedForecastRadius, area.left + 255 + area.width);
  const CivilDate& d = snap.header.date;
  DrawDateLabels(s, g, HourTable(DayReference{d.year, d.month, d.day, snap.header.hour}));

  s.SetForeColor(kBlack);
  PrintResultBlock(s, area.left, area.top, area.width, area.height,
                   {{kDayResultFrameCaption, ResultLineText(view.high), ResultLineText(view.low)}});
}

void PrintTwelveMonthPage(DrawSurface& s, const PrintSnapshot& snap) {
  const PageFrame f(s);
  s.SetFontBold(false);
  PrintLines(s, f.L, f.T, TwelveMonthHeaderLines(FittedHeader(s, f, snap.header)));
  const GraphArea area = AreaBelowHeader(s, f, s.CurrentY());

  const TwelveMonthView& view = snap.twelveMonth;
  const PlotArea plot = MovedPlotArea(YearPlotArea(area.width, area.height), area.left, area.top);
  const YearPlotGeometry g(plot, f.H);

  DrawYearFrameAndGrids(s, g);
  DrawTwelveMonthSeries(s, g, view, kPrintedForecastRadius);
  DrawYearLegend(s, g, kPrintedForecastRadius);
  DrawPeriodLabels(s, g,
                   PeriodWalk(TenDayReferenceOf(snap.header.date.year, snap.header.date.month, snap.header.date.day)));

  s.SetForeColor(kBlack);
  auto column = [](const TenDayResults& r) {
    return std::vector<std::string>{r.frameCaption, ResultLineText(r.high), ResultLineText(r.low)};
  };
  PrintResultBlock(s, area.left, area.top, f.W8 - 510.0, f.H8 - 800.0,
                   {column(view.highSeries), column(view.lowSeries)});
}

}  // namespace orvane
