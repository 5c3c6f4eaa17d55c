#pragma once
// The standard-route grid of one group as pure data: one row per station,
// one cell per hop. Loading a group, the check of a cell while it is typed,
// the checks of OK and of a group switch (hops among the stations in use,
// end of each route, one tree from the PC), storing and clearing.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "app/Settings.h"

namespace orvane {

struct RouteGrid {
  // Numbers of the stations in use, ascending. A route has at most as many
  // hops as there are stations in use: only that many columns are editable.
  std::vector<int> enabledStations;
  // cells[s - 1][h - 1] is hop h of station s; "" = no hop.
  std::array<std::array<std::string, kPluvetCount>, kPluvetCount> cells;
  std::array<std::array<bool, kPluvetCount>, kPluvetCount> editable{};

  int EnabledCount() const { return static_cast<int>(enabledStations.size()); }
  bool InUse(int stationNo) const;
};

// A cell the loading refused: it held a stored hop that is no station in use.
struct RefusedCell {
  int stationNo = 0;
  int hop = 0;
};

// Loads group `group` into a grid. Changes the group as loading does: every
// station's route in use is recomputed (1 when route 1 passes its own
// number, else 0) and the route of a station without a name is cleared.
// Editable cells whose stored hop is no station in use come back empty and
// are listed in `refused`, so the window can say so.
RouteGrid LoadRouteGrid(GroupInfo& group, std::vector<RefusedCell>* refused = nullptr);

inline constexpr const char* kUnregisteredHopMessage = "登録されているプルベットIDを入力してください。";

// The check of an editable cell on every change of its text. A lone "1" is
// kept while a station numbered 10 or more is in use, so that 10 to 16 can
// be typed digit by digit; OK and a group switch refuse it unless station 1
// is in use.
enum class CellVerdict {
  Keep,
  Empty,   // text that is no number of one or two digits: emptied silently
  Refuse,  // kUnregisteredHopMessage, then emptied
};
CellVerdict CheckRouteCellWhileTyping(const std::string& text, const std::vector<int>& enabledStations);

// True when `n` is a station in use, or while typing a "1" that may become
// 10 to 16.
bool IsRegisteredPluvetID(const std::vector<int>& enabledStations, int n);

// The first failure of the grid, station by station in ascending order:
// a hop that is no station in use (the cell to empty is named), a route that
// does not run unbroken from hop 1 to its own station, or a station reached
// through two different predecessors (or repeated).
struct RouteGridError {
  int stationNo = 0;
  std::string message;
  int hopToEmpty = 0;  // the refused cell's hop, 0 for a route message
};
std::optional<RouteGridError> CheckRouteGrid(const RouteGrid& grid);

// Stores the grid into the group: a station in use gets route in use 1 and
// its hops 1 to the number of stations in use from the cells, 0 beyond; a
// station out of use gets route in use 0 and keeps its route.
void StoreRouteGrid(GroupInfo& group, const RouteGrid& grid);

// Empties every cell and gives every station in use the direct route.
void ClearRouteGrid(RouteGrid& grid);

}  // namespace orvane
