#pragma once
// The rows of the group editor as pure data: what a row shows for a stored
// group, the checks of OK in their order, and how OK stores the rows.
#include <array>
#include <optional>
#include <string>

#include "app/Settings.h"

namespace orvane {

// One group row as the user left it; the lists' texts are "" when they show
// no entry.
struct GroupRow {
  bool ticked = false;     // CheckGroup: the group is in use
  std::string name;        // TextGroupName as typed
  std::string channel;     // ComboChannel: "7" to "46"
  std::string comPort;     // ComboComPort: "1" to "20"
  bool comTicked = false;  // chkCom: the collector opens the port

  bool operator==(const GroupRow&) const = default;
};
using GroupRows = std::array<GroupRow, kGroupCount>;  // row r shows group r + 1

// Channels offered by the channel list (7 to 46) and ports by the COM list
// (1 to 20).
inline constexpr int kFirstChannel = 7;
inline constexpr int kLastChannel = 46;
inline constexpr int kLastComPort = 20;

// The rows as the editor shows them at load. A never-configured group shows
// channel "7" and port "1"; a stored channel outside 7 to 46 shows "7"; a
// stored port outside 1 to 20 shows no entry, so OK asks for one.
GroupRows GroupRowsOf(const SystemSetting& setting);

// The text of the first failed check of OK (nothing stored then), or nullopt
// when OK may store. Rows are compared for duplicates only when both are
// ticked, both have their port ticked and both are named. Last, the server
// name and every row's name must be texts the settings file keeps as typed.
std::optional<std::string> CheckGroupRows(const std::string& serverName, const GroupRows& rows);

// Stores the rows into the groups: a row with an empty name removes its
// group (name, use flag, and the names, use flags and routes in use of its
// 16 stations); any other row sets use, name, channel, port and port use.
// A list showing no entry keeps the stored number.
void StoreGroupRows(SystemSetting& setting, const GroupRows& rows);

// The name a row gets when it is ticked with an empty name: "グループ" and
// the group number.
std::string DefaultGroupName(int groupNo);

}  // namespace orvane
