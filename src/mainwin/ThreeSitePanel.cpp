/*
 * Works out what the three-site panel shows after a group or station is chosen, using the
 * list-position mappings and the station panel's number texts. It also builds the period captions
 * from a date.
 */
#include "mainwin/ThreeSitePanel.h"

#include "app/ListPositions.h"
#include "mainwin/StationPanel.h"
#include "viewdata/Calendar.h"

namespace orvane {

SiteGroupChoice SiteGroupChosen(int groupListIndex) {
  SiteGroupChoice out;
  const int g = GroupNoFromListIndex(groupListIndex);
  out.stationEntries.push_back(kNotChosen);
  const StationChoices stations = StationsInUse(g);
  out.stationEntries.insert(out.stationEntries.end(), stations.names.begin(), stations.names.end());
  // Entry 0 is always "未選択", so entry 1 is the first station. An unchosen or empty group stays on
  // entry 0, and both labels read "--" through IdText(0).
  out.selected = stations.names.empty() ? 0 : 1;
  out.groupLabel = IdText(g);
  out.stationLabel = IdText(stations.first);
  return out;
}

SiteLabels SiteStationChosen(int groupListIndex, int stationListIndex) {
  const int g = GroupNoFromListIndex(groupListIndex);
  // With no group chosen the station index is not looked up.
  if (g == 0) return {"--", "--"};
  return {IdText(g), IdText(PluvetNoFromListIndex(g, stationListIndex))};
}

std::array<std::string, 3> ThreeSitePeriodCaptions(double date) {
  const CivilDate d = CivilDateFromSerial(date);
  const std::string y = std::to_string(d.year) + "年";
  const std::string m = std::to_string(d.month) + "月";
  return {y + m + std::to_string(d.day) + "日 日報", y + m + " 月報", y + " 年報"};
}

}  // namespace orvane
