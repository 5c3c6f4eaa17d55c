#pragma once
// The view builders of the main window: the four reports through their
// table (ReportViews), the 24-hour and 12-month forecasts and the
// three-site comparison, each drawing through the program's drawing table.
#include <functional>
#include <optional>
#include <vector>

#include "mainwin/ReportViews.h"
#include "mainwin/ViewBuilders.h"
#include "mainwin/ViewDrawings.h"
#include "mainwin/ViewTarget.h"

namespace orvane {

class MainViewBuilders final : public ViewBuilders {
 public:
  using SitesReader = std::function<std::vector<SiteChoice>()>;
  using DateReader = std::function<double()>;

  // `sites` reads the three-site panel's labels, `viewDate` the date picker.
  MainViewBuilders(ViewTarget& target, SitesReader sites, DateReader viewDate,
                   const DrawingTable& drawings = ProgramDrawings());
  void SetFailureLog(BuildFailureLog log) { log_ = std::move(log); }

  void BuildReport(Report report, double date, int groupNo, int pluvetNo) override;
  void BuildDayForecast(double referenceTime, int groupNo, int pluvetNo) override;
  void BuildMonthForecast(double date, int groupNo, int pluvetNo) override;
  void BuildThreeSites() override;
  void DrawDeferredGraphs(Report report, int tab) override;

 private:
  // The graph boxes of the last report build not drawn yet, with what
  // draws them. A report or three-site build drops them: it reloads the
  // arrays they would read (and the report is built again when shown).
  struct DeferredGraphs {
    Report report = Report::Detail;
    double date = 0;
    int groupNo = 0;
    int pluvetNo = 0;
    std::vector<int> boxes;
    bool loadLongerPeriod = false;  // the build drew no box, and left the graphs' period unloaded
  };

  // Draws a forecast on its box and shows its results; an absent or failing
  // drawing leaves the box and the results empty.
  void Forecast(const char* name, ViewKind view, int box, int frame, double dateTime, int groupNo, int pluvetNo);

  ViewTarget& target_;
  SitesReader sites_;
  DateReader viewDate_;
  const DrawingTable& drawings_;
  BuildFailureLog log_;
  std::optional<DeferredGraphs> deferred_;
};

}  // namespace orvane
