/*
 * Moves one group's standard routes between stored hops and a grid of texts. LoadRouteGrid fills
 * the grid and recomputes each station's route in use. CheckRouteCellWhileTyping and
 * CheckRouteGrid judge the texts, and StoreRouteGrid writes the numbers back. Settings count
 * stations and hops from 1, while grid indexes count from 0.
 */
#include "setup/RouteGrid.h"

#include <algorithm>

#include "app/Helpers.h"

namespace orvane {

namespace {

constexpr int kNone = -1;

// A cell's number: one or two digits. Anything else is no hop.
std::optional<int> CellNumber(const std::string& text) { return DigitsValue(text, 2); }

std::string EndMessage(int stationNo) {
  return "プルベットID" + std::to_string(stationNo) + " の終端が異なっている、もしくは、途中が抜けています。";
}

// The row's filled cells form one run from hop 1 whose last cell is the
// station itself.
bool EndsAtItself(const RouteGrid& grid, int s) {
  const auto& row = grid.cells[s - 1];
  int last = 0;
  for (int h = 1; h <= grid.EnabledCount(); ++h) {
    // With three stations in use, cells "2","5","" give last hop 2 and pass for station 5; cells
    // "2","","5" fail because a filled cell follows the gap.
    if (row[h - 1].empty()) break;
    last = h;
  }
  if (last == 0) return false;
  for (int h = last + 1; h <= grid.EnabledCount(); ++h)
    if (!row[h - 1].empty()) return false;
  return CellNumber(row[last - 1]) == s;
}

// Every station on the route keeps the predecessor it had on every route
// checked before; the PC is predecessor 0.
bool FitsTree(const RouteGrid& grid, int s, std::array<int, kPluvetCount + 1>& predecessor) {
  int before = 0;
  for (int h = 1; h <= grid.EnabledCount(); ++h) {
    const auto a = CellNumber(grid.cells[s - 1][h - 1]);
    if (!a) return true;
    int& p = predecessor[*a];
    // Routes are checked in ascending station order. "2","3" for station 3 records the PC before 2
    // and 2 before 3, so a later "3","4" for station 4 fails because 3 would follow the PC.
    // "2","2" fails the same way.
    if (p == kNone)
      p = before;
    else if (p != before)
      return false;
    before = *a;
  }
  return true;
}

}  // namespace

bool RouteGrid::InUse(int stationNo) const {
  return std::find(enabledStations.begin(), enabledStations.end(), stationNo) != enabledStations.end();
}

RouteGrid LoadRouteGrid(GroupInfo& group, std::vector<RefusedCell>* refused) {
  RouteGrid grid;
  for (int s = 1; s <= kPluvetCount; ++s)
    if (group.Pluvets[s].Enable != 0) grid.enabledStations.push_back(s);
  for (int s = 1; s <= kPluvetCount; ++s) {
    PluvetInfo& p = group.Pluvets[s];
    p.Used_route = 0;
    for (int h = 1; h <= kPluvetCount; ++h) {
      const bool editable = h <= grid.EnabledCount() && p.Enable != 0;
      grid.editable[s - 1][h - 1] = editable;
      if (p.Name.empty()) {
        p.Route[1][h] = 0;
        continue;
      }
      const int hop = p.Route[1][h];
      // Route in use comes from every stored hop of a named station, including hops beyond the
      // editable columns and hops refused below.
      if (hop == s) p.Used_route = 1;
      if (hop == 0) continue;
      // Only editable cells are refused; a cell outside the editable columns keeps showing its
      // stored hop.
      if (editable && !grid.InUse(hop)) {
        if (refused) refused->push_back({s, h});
        continue;
      }
      grid.cells[s - 1][h - 1] = std::to_string(hop);
    }
  }
  return grid;
}

bool IsRegisteredPluvetID(const std::vector<int>& enabledStations, int n) {
  for (int s : enabledStations)
    if (s == n || (n == 1 && s >= 10)) return true;
  return false;
}

CellVerdict CheckRouteCellWhileTyping(const std::string& text, const std::vector<int>& enabledStations) {
  if (text.empty()) return CellVerdict::Keep;
  const auto n = CellNumber(text);
  if (!n) return CellVerdict::Empty;
  return IsRegisteredPluvetID(enabledStations, *n) ? CellVerdict::Keep : CellVerdict::Refuse;
}

std::optional<RouteGridError> CheckRouteGrid(const RouteGrid& grid) {
  std::array<int, kPluvetCount + 1> predecessor;
  predecessor.fill(kNone);
  for (int s : grid.enabledStations) {
    for (int h = 1; h <= grid.EnabledCount(); ++h) {
      const std::string& text = grid.cells[s - 1][h - 1];
      if (text.empty()) continue;
      const auto n = CellNumber(text);
      // A row's hops are checked before its end and its tree, so FitsTree only indexes
      // predecessors by numbers of stations in use.
      if (!n || !grid.InUse(*n)) return RouteGridError{s, kUnregisteredHopMessage, h};
    }
    if (!EndsAtItself(grid, s)) return RouteGridError{s, EndMessage(s), 0};
    if (!FitsTree(grid, s, predecessor))
      return RouteGridError{s, "ルートが重複しています。正しく入力してください。", 0};
  }
  return std::nullopt;
}

void StoreRouteGrid(GroupInfo& group, const RouteGrid& grid) {
  for (int s = 1; s <= kPluvetCount; ++s) {
    PluvetInfo& p = group.Pluvets[s];
    if (!grid.InUse(s)) {
      p.Used_route = 0;
      continue;
    }
    p.Used_route = 1;
    for (int h = 1; h <= kPluvetCount; ++h) {
      const auto n = h <= grid.EnabledCount() ? CellNumber(grid.cells[s - 1][h - 1]) : std::nullopt;
      p.Route[1][h] = static_cast<uint8_t>(n && grid.InUse(*n) ? *n : 0);
    }
  }
}

void ClearRouteGrid(RouteGrid& grid) {
  for (auto& row : grid.cells) row.fill("");
  // The direct route is the station alone in hop 1; the editable flags stay as loaded.
  for (int s : grid.enabledStations) grid.cells[s - 1][0] = std::to_string(s);
}

}  // namespace orvane
