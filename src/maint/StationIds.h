#pragma once
// A station's identity on the maintenance cable: its terminal ID from its
// group and station numbers and back, the checks of the IDs a connected
// station reports before its records are salvaged, and the walk of the ID
// writing through the stations in use.
#include <cstdint>
#include <optional>
#include <string>

#include "app/Settings.h"
#include "maint/ConsoleText.h"

namespace orvane {

// (groupNo - 1) * 16 + (stationNo - 1): 0 to 127.
int32_t TerminalIdOf(int groupNo, int stationNo);

struct StationNumbers {
  int groupNo = 0;    // 1 to 8
  int stationNo = 0;  // 1 to 16

  bool operator==(const StationNumbers&) const = default;
};

// The group and station of a terminal ID 0 to 127; nullopt otherwise.
std::optional<StationNumbers> StationOfTerminalId(int32_t terminalId);

// Whether a connected station may be salvaged.
struct ConnectedStation {
  enum class Verdict {
    Ok,
    Unread,         // an ID did not arrive or did not read: nothing is said
    WrongSystem,    // "システムIDが不正です。"
    NotRegistered,  // the group or station is not in use
  };
  Verdict verdict = Verdict::Unread;
  StationNumbers station;  // known for Ok and NotRegistered within 0 to 127
  std::string message;     // the message box's text ("エラー"), empty for Unread
};
ConnectedStation CheckConnectedStation(const ConsoleIds& ids, const SystemSetting& setting);

// Whether the IDs read back verify a write of `systemId` and `terminalId`.
bool VerifiesWrite(const ConsoleIds& ids, int32_t systemId, int32_t terminalId);

// The stations the ID writing walks through in the connection wizard: the
// first station in use, and the one after a given station (later stations
// of its group, then the later groups in use). stationNo 0 when there is
// none; then groupNo is the last group looked at (0 when none is in use).
StationNumbers FirstStationToWrite(const SystemSetting& setting);
StationNumbers NextStationToWrite(const SystemSetting& setting, StationNumbers current);

}  // namespace orvane
