#pragma once
// The main window as the printed pages read it: its view page code, date
// and hour pickers, station lists, tab captions and selections, grids and
// the three-site panel's lists. The print command takes its snapshot from
// this when it is chosen, before its dialog opens.
#include "print/PrintSource.h"

namespace orvane {

class frmTop;
class TabControl;

class WindowPrintSource final : public PrintSource {
 public:
  explicit WindowPrintSource(const frmTop& top) : top_(top) {}

  int ViewPageCode() const override;
  CivilDate ViewDate() const override;
  int BaseHour() const override;
  std::string GroupName() const override;
  std::string PluvetName() const override;
  std::string TabCaption(PrintTabs tabs, int tab) const override;
  int SelectedTab(PrintTabs tabs) const override;
  const ReportTable* ReportGrid(int report) const override;
  const ReportTable* ThreeSiteGrid(int index) const override;
  std::string SiteGroupName(int site) const override;
  std::string SitePluvetName(int site) const override;

 private:
  const TabControl* Tabs(PrintTabs tabs) const;
  const frmTop& top_;
};

}  // namespace orvane
