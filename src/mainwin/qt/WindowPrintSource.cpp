/*
 * Answers the printed pages' questions by reading the main window's widgets at the moment of each
 * call: the date and hour from the pickers, names from the lists' current text, tabs from the
 * TabControl that each PrintTabs value maps to, and tables from the report and three-site grids.
 * Report, grid or site indexes out of range give null or an empty string without touching any
 * widget.
 */
#include "mainwin/qt/WindowPrintSource.h"

#include <QComboBox>
#include <QDateEdit>
#include <QTimeEdit>

#include "mainwin/ViewState.h"
#include "mainwin/qt/ForecastContainers.h"
#include "mainwin/qt/ReportPage.h"
#include "mainwin/qt/ThreeSiteContainer.h"
#include "mainwin/qt/frmTop.h"

namespace orvane {

// Qualified so that it reads the program's global view page code rather than calling this method
// again.
int WindowPrintSource::ViewPageCode() const { return orvane::ViewPageCode; }

CivilDate WindowPrintSource::ViewDate() const {
  const QDate d = top_.ViewDatePicker()->date();
  return CivilDate{d.year(), d.month(), d.day()};
}

int WindowPrintSource::BaseHour() const { return top_.DayForecast()->HourPicker()->time().hour(); }

std::string WindowPrintSource::GroupName() const { return top_.GroupList()->currentText().toStdString(); }

std::string WindowPrintSource::PluvetName() const { return top_.StationList()->currentText().toStdString(); }

const TabControl* WindowPrintSource::Tabs(PrintTabs tabs) const {
  switch (tabs) {
    case PrintTabs::Detail: return top_.Page(Report::Detail);
    case PrintTabs::Month: return top_.Page(Report::Month);
    case PrintTabs::Year: return top_.Page(Report::Year);
    case PrintTabs::DayForecast: return top_.DayForecast()->Tabs();
    case PrintTabs::SitePeriod: return top_.ThreeSites()->PeriodTabs();
    case PrintTabs::SiteDay: return top_.ThreeSites()->ElementTabs(0);
    case PrintTabs::SiteMonth: return top_.ThreeSites()->ElementTabs(1);
    case PrintTabs::SiteYear: return top_.ThreeSites()->ElementTabs(2);
  }
  // Reached only for a value outside the cases listed above.
  return nullptr;
}

std::string WindowPrintSource::TabCaption(PrintTabs tabs, int tab) const {
  const TabControl* t = Tabs(tabs);
  // Unknown tab sets and tab indexes outside 0..TabCount()-1 give an empty caption; for example,
  // tab 3 of three tabs gives "".
  return t && tab >= 0 && tab < t->TabCount() ? t->TabCaption(tab) : std::string();
}

int WindowPrintSource::SelectedTab(PrintTabs tabs) const {
  const TabControl* t = Tabs(tabs);
  // With no tab control, 0 is reported as the selection.
  return t ? t->CurrentTab() : 0;
}

const ReportTable* WindowPrintSource::ReportGrid(int report) const {
  if (report < 0 || report >= kReportCount) return nullptr;
  return &top_.Page(static_cast<Report>(report))->Grid()->Table();
}

const ReportTable* WindowPrintSource::ThreeSiteGrid(int index) const {
  // The three-site container holds five grids, so only indexes 0 to 4 reach it.
  if (index < 0 || index >= 5) return nullptr;
  return &top_.ThreeSites()->Grid(index)->Table();
}

std::string WindowPrintSource::SiteGroupName(int site) const {
  if (site < 0 || site >= 3) return {};
  return top_.ThreeSites()->GroupList(site)->currentText().toStdString();
}

std::string WindowPrintSource::SitePluvetName(int site) const {
  if (site < 0 || site >= 3) return {};
  return top_.ThreeSites()->StationList(site)->currentText().toStdString();
}

}  // namespace orvane
