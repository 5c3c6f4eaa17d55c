/*
 * Builds the main window's views into a ViewTarget with the drawers of a DrawingTable, logging
 * through LogToStandardError. A report build keeps the graph boxes that are out of sight in
 * deferred_, and DrawDeferredGraphs draws them one tab at a time until none remain. Each report or
 * three-site build drops whatever was kept. Forecast and three-site builds clear their boxes
 * first, and clear them again when a drawing step fails.
 */
#include "mainwin/MainViewBuilders.h"

#include "app/Settings.h"
#include "charts/ReportGraphs.h"
#include "forecast/ForecastViewState.h"
#include "mainwin/ThreeSitePanel.h"

namespace orvane {

namespace {

constexpr int kForecastLabels = 4;
constexpr int kMonthForecastLabels = 8;
constexpr int kWindForecast = 3;  // the wind speed tab, box and result frame
constexpr int kThreeSiteBoxes = 7;

}  // namespace

MainViewBuilders::MainViewBuilders(ViewTarget& target, SitesReader sites, DateReader viewDate,
                                   const DrawingTable& drawings)
    : target_(target),
      sites_(std::move(sites)),
      viewDate_(std::move(viewDate)),
      drawings_(drawings),
      log_(LogToStandardError) {}

// The views are built in the display units the user has chosen, read once
// per build.
// The graphs of the tabs not shown are left for later: a collection that
// the window follows rebuilds the view often, and mostly on its table.
void MainViewBuilders::BuildReport(Report report, double date, int groupNo, int pluvetNo) {
  // Dropped first, so boxes kept from an earlier report or date are not drawn with this build's
  // data.
  deferred_.reset();
  const DisplayUnits units = GraphUnit;
  const ViewKind view = ViewOfReport(report);
  size_t drawn = 0;
  // The callback answers true for boxes in sight and counts them. The boxes BuildReportView
  // returns are kept for later.
  std::vector<int> later =
      BuildReportView(ReportViewOf(report), date, groupNo, pluvetNo, units, target_, drawings_, log_, [&](int box) {
        const bool inSight = target_.GraphBoxInSight(view, box);
        drawn += inSight ? 1 : 0;
        return inSight;
      });
  // The flag is set only when no box was in sight.
  if (!later.empty()) deferred_ = DeferredGraphs{report, date, groupNo, pluvetNo, std::move(later), drawn == 0};
}

void MainViewBuilders::DrawDeferredGraphs(Report report, int tab) {
  if (!deferred_ || deferred_->report != report) return;
  DeferredGraphs& d = *deferred_;
  const ReportPageDef& page = ReportPageOf(report);
  std::vector<int> now;
  std::vector<int> rest;
  // Boxes on `tab` are drawn now; the rest wait for their own tab.
  for (int box : d.boxes) (TabOfGraph(page, box) == tab ? now : rest).push_back(box);
  if (now.empty()) return;
  // The flag goes only to the first batch that draws something and is cleared for any later one.
  const bool load = d.loadLongerPeriod;
  d.loadLongerPeriod = false;
  d.boxes = std::move(rest);
  // A copy is taken because resetting deferred_ below destroys d while its date and station are
  // still needed.
  const DeferredGraphs drawing = d;
  if (d.boxes.empty()) deferred_.reset();
  DrawReportBoxes(ReportViewOf(report), now, load, drawing.date, drawing.groupNo, drawing.pluvetNo, target_, drawings_,
                  log_);
}

void MainViewBuilders::Forecast(const char* name, ViewKind view, int box, int frame, double dateTime, int groupNo,
                                int pluvetNo) {
  platform::DrawSurface& surface = target_.GraphBox(view, box);
  surface.Cls();
  // The monthly result frame has eight labels; every other frame has four.
  const size_t labels = frame == kMonthForecastResults ? kMonthForecastLabels : kForecastLabels;
  std::vector<std::string> results(labels);
  // With no drawer of that name, the box stays cleared and the texts stay blank.
  if (const ForecastDrawer* draw = drawings_.Forecast(name)) {
    const bool drawn = RunBuildStep(name, log_, [&] { results = (*draw)(surface, dateTime, groupNo, pluvetNo); });
    if (!drawn) {
      surface.Cls();
      results.assign(labels, "-");
    }
  }
  // Padded or cut to the frame's label count, whatever the drawer returned.
  results.resize(labels);
  target_.SetResultTexts(frame, results);
}

void MainViewBuilders::BuildDayForecast(double referenceTime, int groupNo, int pluvetNo) {
  const char* names[] = {"ShowTemp24HourEst", "ShowSolar24HourEst", "ShowHumidity24HourEst"};
  for (int i = 0; i < 3; ++i) Forecast(names[i], ViewKind::DayForecast, i, i, referenceTime, groupNo, pluvetNo);
  // Without a wind sensor, ForgetDayForecast drops the wind element, and the wind tab is cleared,
  // blanked and disabled.
  const bool wind = StationSensors(groupNo, pluvetNo).wind;
  if (wind) {
    Forecast("ShowWind24HourEst", ViewKind::DayForecast, kWindForecast, kWindForecast, referenceTime, groupNo,
             pluvetNo);
  } else {
    ForgetDayForecast(DayElement::Wind);
    target_.GraphBox(ViewKind::DayForecast, kWindForecast).Cls();
    target_.SetResultTexts(kWindForecast, std::vector<std::string>(kForecastLabels));
  }
  target_.SetTabEnabled(TabControlId::SSTab7, kWindForecast, wind);
}

void MainViewBuilders::BuildMonthForecast(double date, int groupNo, int pluvetNo) {
  Forecast("Show12MonthEst", ViewKind::MonthForecast, 0, kMonthForecastResults, date, groupNo, pluvetNo);
}

void MainViewBuilders::BuildThreeSites() {
  deferred_.reset();
  const double date = viewDate_();
  for (int box = 0; box < kThreeSiteBoxes; ++box) target_.GraphBox(ViewKind::ThreeSites, box).Cls();
  if (drawings_.threeSites) {
    const std::vector<SiteChoice> sites = sites_();
    const DisplayUnits units = GraphUnit;
    if (!RunBuildStep("three-site comparison", log_, [&] { drawings_.threeSites(target_, sites, date, units); })) {
      for (int box = 0; box < kThreeSiteBoxes; ++box) target_.GraphBox(ViewKind::ThreeSites, box).Cls();
    }
  }
  // The period captions follow the view date even when no drawer is set or the drawing failed.
  const std::array<std::string, 3> captions = ThreeSitePeriodCaptions(date);
  for (int tab = 0; tab < 3; ++tab) target_.SetTabCaption(TabControlId::SSTab5, tab, captions[tab]);
}

}  // namespace orvane
