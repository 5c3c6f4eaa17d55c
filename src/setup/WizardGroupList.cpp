/*
 * Builds the rows of the connection wizard's group lists from the settings. For each page it
 * decides which rows lack data, what each cell shows, which row to select first and whether Next
 * is refused. Only groups whose Enable is -1 get a row, in group order.
 */
#include "setup/WizardGroupList.h"

namespace orvane {

std::vector<WizardGroupRow> WizardGroupRows(const SystemSetting& setting) {
  std::vector<WizardGroupRow> rows;
  for (int g = 1; g <= kGroupCount; ++g) {
    const GroupInfo& group = setting.Groups[g];
    if (group.Enable != -1) continue;
    WizardGroupRow row;
    row.groupNo = g;
    row.name = group.Name;
    row.channel = group.Channel;
    row.comPort = group.ComPort;
    // The counts run over every entry of group.Pluvets. A station that has a route but is not in
    // use still adds to stationsWithRoute and can make LacksRoutes true.
    for (const PluvetInfo& p : group.Pluvets) {
      if (p.Enable != 0) ++row.stationsInUse;
      if (p.Used_route != 0) ++row.stationsWithRoute;
    }
    rows.push_back(row);
  }
  return rows;
}

bool RowLacks(const WizardGroupRow& row, WizardListPage page) {
  return page == WizardListPage::Stations ? row.LacksStations() : row.LacksRoutes();
}

std::vector<std::string> WizardRowCells(const WizardGroupRow& row, WizardListPage page) {
  const std::string id = "   " + std::to_string(row.groupNo);
  const std::string stations = "         " + std::to_string(row.stationsInUse);
  if (page == WizardListPage::Stations)
    return {id, row.name, "      " + std::to_string(row.channel), "      " + std::to_string(row.comPort), stations};
  // The route page shows 未設定 instead of a count whenever the route count differs from the count of
  // stations in use.
  return {id, row.name, stations, row.LacksRoutes() ? "未設定" : std::to_string(row.stationsWithRoute)};
}

std::optional<int> RowToSelect(const std::vector<WizardGroupRow>& rows, WizardListPage page) {
  if (rows.empty()) return std::nullopt;
  for (size_t i = 0; i < rows.size(); ++i)
    if (RowLacks(rows[i], page)) return static_cast<int>(i);
  // The result is an index into the vector, not a group number; with no lacking row it is 0.
  return 0;
}

std::optional<std::string> NextRefusal(const std::vector<WizardGroupRow>& rows, WizardListPage page) {
  for (const WizardGroupRow& row : rows) {
    if (!RowLacks(row, page)) continue;
    // Any one lacking row refuses Next with a single page-wide message that names no group.
    return page == WizardListPage::Stations ? "プルベット情報を設定していないグループがあります。"
                                            : "デフォルトルート情報を設定していないグループがあります。";
  }
  return std::nullopt;
}

}  // namespace orvane
