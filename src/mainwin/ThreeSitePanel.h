#pragma once
// The three-site selection panel: for each site a group list and a station
// list, both headed by "未選択", and two labels with the chosen numbers.
// The comparison reads its sites from those labels only.
#include <array>
#include <string>
#include <vector>

namespace orvane {

inline constexpr const char* kNotChosen = "未選択";

// A site after its group was chosen at `groupListIndex` (0 = "未選択"):
// the station list's entries, the entry selected in it (the first station,
// or "未選択" when the group has none) and the two labels.
struct SiteGroupChoice {
  std::vector<std::string> stationEntries;
  int selected = 0;
  std::string groupLabel;
  std::string stationLabel;
};
SiteGroupChoice SiteGroupChosen(int groupListIndex);

// The labels after a station was chosen at `stationListIndex` (0 =
// "未選択") of the group at `groupListIndex`.
struct SiteLabels {
  std::string groupLabel;
  std::string stationLabel;
  bool operator==(const SiteLabels&) const = default;
};
SiteLabels SiteStationChosen(int groupListIndex, int stationListIndex);

// The captions of the comparison's period tabs for the date of the build:
// "2006年7月20日 日報", "2006年7月 月報", "2006年 年報".
std::array<std::string, 3> ThreeSitePeriodCaptions(double date);

}  // namespace orvane
