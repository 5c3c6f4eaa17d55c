/*
 * Maps a station's group and station numbers to its terminal ID and back, checks the IDs a
 * connected console reports against the system setting, and walks the stations in use for the ID
 * writing. A station counts as in use when its Enable is not 0, and the walk also skips groups
 * whose own Enable is 0.
 */
#include "maint/StationIds.h"

namespace orvane {

namespace {

bool StationInUse(const SystemSetting& setting, int g, int s) { return setting.Groups[g].Pluvets[s].Enable != 0; }

// The first station in use of group g after station `after`, 0 when none.
int StationAfter(const SystemSetting& setting, int g, int after) {
  // The scan starts after `after`, so 0 finds the first station in use and the last station number
  // finds none.
  for (int s = after + 1; s <= kPluvetCount; ++s)
    if (StationInUse(setting, g, s)) return s;
  return 0;
}

}  // namespace

// With 16 stations a group, group 2 station 3 gives 1 * 16 + 2 = 18.
int32_t TerminalIdOf(int groupNo, int stationNo) { return (groupNo - 1) * kPluvetCount + (stationNo - 1); }

std::optional<StationNumbers> StationOfTerminalId(int32_t terminalId) {
  if (terminalId < 0 || terminalId >= kGroupCount * kPluvetCount) return std::nullopt;
  // Terminal ID 18 gives group 18 / 16 + 1 = 2 and station 18 % 16 + 1 = 3.
  return StationNumbers{terminalId / kPluvetCount + 1, terminalId % kPluvetCount + 1};
}

ConnectedStation CheckConnectedStation(const ConsoleIds& ids, const SystemSetting& setting) {
  ConnectedStation c;
  if (!ids.Complete()) return c;
  if (*ids.systemId != setting.SystemID) {
    c.verdict = ConnectedStation::Verdict::WrongSystem;
    c.message = "システムIDが不正です。";
    return c;
  }
  const int32_t t = *ids.terminalId;
  const auto station = StationOfTerminalId(t);
  const bool registered = station && setting.Groups[station->groupNo].Enable != 0 &&
                          StationInUse(setting, station->groupNo, station->stationNo);
  if (!registered) {
    // A terminal ID outside 0 to 127 names no station of the network; it is
    // still reported by the numbers it stands for.
    const int64_t g = static_cast<int64_t>(t) / kPluvetCount + 1;
    const int64_t s = static_cast<int64_t>(t) % kPluvetCount + 1;
    c.verdict = ConnectedStation::Verdict::NotRegistered;
    if (station) c.station = *station;
    c.message = "グループID: " + std::to_string(g) + ", プルベットID: " + std::to_string(s) + "は登録されていません。";
    return c;
  }
  c.verdict = ConnectedStation::Verdict::Ok;
  c.station = *station;
  return c;
}

bool VerifiesWrite(const ConsoleIds& ids, int32_t systemId, int32_t terminalId) {
  return ids.Complete() && *ids.systemId == systemId && *ids.terminalId == terminalId;
}

StationNumbers FirstStationToWrite(const SystemSetting& setting) {
  StationNumbers at;
  for (int g = 1; g <= kGroupCount; ++g) {
    if (setting.Groups[g].Enable == 0) continue;
    at = {g, StationAfter(setting, g, 0)};
    if (at.stationNo != 0) return at;
  }
  return at;
}

StationNumbers NextStationToWrite(const SystemSetting& setting, StationNumbers current) {
  if (current.groupNo < 1 || current.groupNo > kGroupCount) return {};
  // The current group is searched first; when StationAfter gives 0 there, the later groups in use
  // are tried from their first station.
  StationNumbers at{current.groupNo, StationAfter(setting, current.groupNo, current.stationNo)};
  if (at.stationNo != 0) return at;
  for (int g = current.groupNo + 1; g <= kGroupCount; ++g) {
    if (setting.Groups[g].Enable == 0) continue;
    at = {g, StationAfter(setting, g, 0)};
    if (at.stationNo != 0) return at;
  }
  return at;
}

}  // namespace orvane
