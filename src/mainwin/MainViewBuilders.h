#pragma once
// The view builders of the main window: the four reports through their
// table (ReportViews), the 24-hour and 12-month forecasts and the
// three-site comparison, each drawing through the program's drawing table.
#include <functional>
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

 private:
  // Draws a forecast on its box and shows its results; an absent or failing
  // drawing leaves the box and the results empty.
  void Forecast(const char* name, ViewKind view, int box, int frame, double dateTime, int groupNo, int pluvetNo);

  ViewTarget& target_;
  SitesReader sites_;
  DateReader viewDate_;
  const DrawingTable& drawings_;
  BuildFailureLog log_;
};

}  // namespace orvane
