#pragma once
// The station rows of the station editor as pure data: what a row shows for
// a stored station, what ticking a station that is not yet stored proposes,
// the checks of OK and of a group switch in their order, and how the rows
// are stored into a group.
#include <array>
#include <optional>
#include <string>

#include "app/Settings.h"
#include "setup/CoordinateBoxes.h"
#include "setup/LocaleFile.h"

namespace orvane {

struct StationRow {
  bool ticked = false;   // CheckPluvetID: the station is in use
  std::string name;      // TextPluvetName as typed
  bool collect = false;  // chkCollect
  // The six coordinate boxes in the order of CoordinateBox.
  std::array<std::string, kCoordinateBoxCount> position;

  bool operator==(const StationRow&) const = default;
};
using StationRows = std::array<StationRow, kPluvetCount>;  // row r shows station r + 1

// The rows of a stored group: a named station shows its values (minutes and
// seconds with two digits), an unnamed one shows nothing.
StationRows StationRowsOf(const GroupInfo& group);

// The row that ticking station `stationNo` shows when the station is not
// stored yet (its stored name is empty): the name "プルベット" and the
// number, collection on, and the position of the installation area when one
// is stored and "locale.dat" has it; otherwise the position boxes keep
// what `shown` holds.
StationRow NewStationRow(int stationNo, const StationRow& shown, const std::string& locale,
                         const std::vector<LocaleLine>& lines);

// OK checks degrees against their ranges (and empties the failing box); a
// group switch checks only that the boxes are filled.
enum class StationCheck { Ok, GroupSwitch };

struct StationRowError {
  int stationNo = 0;
  std::string message;  // the whole text of the message box
  int boxToEmpty = -1;  // CoordinateBox index whose box OK empties, -1 none
};

// The first failed check over the ticked rows, or nullopt. Duplicate names
// are reported with the later station's number. Last, the name of every row
// that would be stored must be a text the settings file keeps as typed.
std::optional<StationRowError> CheckStationRows(const StationRows& rows, StationCheck mode);

// Stores every row into the group: a row with a name and a complete position
// sets use, name, collection and position; any other row clears the
// station's name, use and route in use. Routes stay as ticking left them.
void StoreStationRows(GroupInfo& group, const StationRows& rows);

// degrees + (minutes + seconds / 60) / 60, rounded to two decimals.
float DmsToDecimal(int degrees, int minutes, int seconds);

// The standard route of station `stationNo` becomes the direct route.
void SetDirectRoute(PluvetInfo& station, int stationNo);

}  // namespace orvane
