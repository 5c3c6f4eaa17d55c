#pragma once
// The builders of the main window's views: each builds its view completely
// for a date, a group and a station (0 = none chosen).
#include "mainwin/ReportPages.h"

namespace orvane {

class ViewBuilders {
 public:
  virtual ~ViewBuilders() = default;
  // One report (ShowDetailDayView ... ShowYearListView below).
  virtual void BuildReport(Report report, double date, int groupNo, int pluvetNo) = 0;
  // The 24-hour forecast (Show24HourEstView): `referenceTime` is the date
  // at the reference hour.
  virtual void BuildDayForecast(double referenceTime, int groupNo, int pluvetNo) = 0;
  // Show12MonthEst.
  virtual void BuildMonthForecast(double date, int groupNo, int pluvetNo) = 0;
  // Show3tenData: the sites come from the three-site panel.
  virtual void BuildThreeSites() = 0;
  // Draws the graphs of `tab` that the last build of `report` left for
  // later (a tab not shown then), when the tab shows them or one of its
  // boxes is looked at.
  virtual void DrawDeferredGraphs(Report /*report*/, int /*tab*/) {}

  // The builders under the names the view switching knows them by.
  void ShowDetailDayView(double buildDate, int groupNo, int pluvetNo) {
    BuildReport(Report::Detail, buildDate, groupNo, pluvetNo);
  }
  void ShowDayListView(double buildDate, int groupNo, int pluvetNo) {
    BuildReport(Report::Day, buildDate, groupNo, pluvetNo);
  }
  void ShowMonthListView(double buildDate, int groupNo, int pluvetNo) {
    BuildReport(Report::Month, buildDate, groupNo, pluvetNo);
  }
  void ShowYearListView(double buildDate, int groupNo, int pluvetNo) {
    BuildReport(Report::Year, buildDate, groupNo, pluvetNo);
  }
  void Show24HourEstView(double referenceTime, int groupNo, int pluvetNo) {
    BuildDayForecast(referenceTime, groupNo, pluvetNo);
  }
};

}  // namespace orvane
