#pragma once
// The rows of the connection wizard's two group lists: the station-list
// page (groups lacking stations) and the route-list page (groups lacking
// standard routes).
#include <optional>
#include <string>
#include <vector>

#include "app/Settings.h"

namespace orvane {

struct WizardGroupRow {
  int groupNo = 0;
  std::string name;
  int channel = 0;
  int comPort = 0;
  int stationsInUse = 0;
  int stationsWithRoute = 0;  // over all 16 stations, in use or not

  bool LacksStations() const { return stationsInUse == 0; }
  bool LacksRoutes() const { return stationsWithRoute != stationsInUse; }
};

// One row per group in use, in group order.
std::vector<WizardGroupRow> WizardGroupRows(const SystemSetting& setting);

enum class WizardListPage { Stations, Routes };

// Whether the row is marked red on the page.
bool RowLacks(const WizardGroupRow& row, WizardListPage page);

// The cells of a row, from the item text on.
std::vector<std::string> WizardRowCells(const WizardGroupRow& row, WizardListPage page);

// The row to select when the page becomes active: the first lacking row,
// else the first row; nullopt for an empty list.
std::optional<int> RowToSelect(const std::vector<WizardGroupRow>& rows, WizardListPage page);

// The message that refuses Next while a row lacks, or nullopt.
std::optional<std::string> NextRefusal(const std::vector<WizardGroupRow>& rows, WizardListPage page);

}  // namespace orvane
