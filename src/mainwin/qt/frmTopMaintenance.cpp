// The maintenance port's windows opened from the main window: the wired
// collection, which brings this window to the station and the records it
// salvages, and the ID writing.
#include <QComboBox>

#include "app/LocalTime.h"
#include "app/Settings.h"
#include "maint/qt/frmCableCollect.h"
#include "maint/qt/frmIDWrite.h"
#include "mainwin/FollowRecord.h"
#include "mainwin/qt/ReportPage.h"
#include "mainwin/qt/frmTop.h"
#include "server/qt/frmServer.h"
#include "viewdata/qt/ReportGrid.h"

namespace orvane {

namespace {

constexpr int kDetailedDailyReport = 1;  // the view menu's 詳細日報
constexpr int kTableTab = 0;

}  // namespace

// The dialog flag stays down: the notification icon may still show the
// main window while the transfer runs.
void frmTop::OpenCableCollect() {
  frmCableCollect dlg(collector_, server_ ? server_->Desktop() : nullptr, this);
  dlg.followStation = [this](int groupNo, int stationNo) { FollowCableStation(groupNo, stationNo); };
  dlg.followRecord = [this](double date, bool isLast) { FollowCableRecord(date, isLast); };
  dlg.onHelp = onHelp;
  dlg.exec();
}

void frmTop::OpenIDWrite() {
  if (server_) server_->frmFlg = true;
  frmIDWrite dlg(collector_, false, server_ ? server_->Desktop() : nullptr, this);
  dlg.onHelp = onHelp;
  dlg.setWindowModality(Qt::WindowModal);
  dlg.exec();
  if (server_) server_->frmFlg = false;
}

void frmTop::FollowCableStation(int groupNo, int stationNo) {
  if (groupNo < 1 || groupNo > kGroupCount || stationNo < 1 || stationNo > kPluvetCount) return;
  const GroupInfo& group = Setting.Groups[groupNo];
  const std::string& station = group.Pluvets[stationNo].Name;
  if (cboGroupName->currentText().toStdString() != group.Name ||
      cboPluvetName->currentText().toStdString() != station) {
    SelectStationByName(group.Name, station);
    RefreshView();
  }
  mnuViewSub_Click(kDetailedDailyReport);
  Page(Report::Detail)->ChooseTab(kTableTab);  // as a click: the page code follows
}

// The date moves to each record's day (a record at midnight stands on the
// day before, as its 24:00); the view is rebuilt when the date moved, and
// the last record of a request scrolls the table to it.
void frmTop::FollowCableRecord(double date, bool isLast) {
  const auto shownNow = [this] {
    return ShownPlace{cboGroupName->currentText().toStdString(), cboPluvetName->currentText().toStdString(), ViewDate(),
                      Page(Report::Detail)->Grid()->model()->rowCount()};
  };
  ShownPlace shown = shownNow();
  const FollowSteps steps = FollowNewestRecord(shown, shown.groupName, shown.pluvetName, date);
  if (steps.changeDate) {
    SetViewDate(steps.date);
    RSR();
  }
  const CivilDateTime t = SplitLocalDate(date);
  const bool midnight = t.Hour == 0 && t.Minute == 0;
  if (steps.changeDate || (isLast && !midnight)) RefreshView();
  if (!isLast) return;
  shown = shownNow();
  ScrollDetailTable(FollowNewestRecord(shown, shown.groupName, shown.pluvetName, date).topRow);
}

}  // namespace orvane
