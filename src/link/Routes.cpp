/*
 * Answers the link engine's network queries from the global `Setting` record, turning 0-based
 * group and station indexes into 1-based settings entries. Every public query checks its indexes
 * first and falls back to a fixed "nothing configured" value. A packet route is built from the
 * station's route in use, with each hop turned into a group-wide address. The correction getters
 * walk a table of member pointers and write default factors and offsets back into the settings as
 * they read them.
 */
#include "link/Routes.h"

#include "app/Settings.h"

namespace orvane {
namespace {

// Value the settings hold for a correction factor or offset that was never set.
constexpr float kNotSet = 9999.0f;
// Returned for a bad index and for a stored position of 0, so callers never get 0.
constexpr double kZeroPosition = 0.01;

bool ValidGroup(int32_t group) { return group >= 0 && group < kGroupCount; }
bool ValidStation(int32_t group, int32_t station) {
  return ValidGroup(group) && station >= 0 && station < kPluvetCount;
}

// Shifts both indexes by one, so group 0 station 0 reads Groups[1].Pluvets[1]. Callers validate
// the indexes first.
PluvetInfo& Station(int32_t group, int32_t station) { return Setting.Groups[group + 1].Pluvets[station + 1]; }

PacketRoute NoRoute() {
  PacketRoute route;
  route.fill(kRouteEnd);
  return route;
}

// A station counts only when its route in use, Enable and Collect are all nonzero.
bool InUse(const PluvetInfo& p) { return p.Used_route != 0 && p.Enable != 0 && p.Collect != 0; }

// Whether station number j relays for some enabled station along that
// station's standard route: j is a hop that has a further hop behind it.
bool RelaysOnStandardRoute(const GroupInfo& group, int j) {
  for (const PluvetInfo& f : group.Pluvets) {
    if (f.Enable == 0) continue;
    const auto& route = f.Route[1];
    // h stops at 15, so route[h + 1] reads at most hop 16. A hop followed by 0 is the route's end
    // station, which relays for nobody.
    for (int h = 1; h <= 15; ++h)
      if (route[h] == j && route[h + 1] != 0) return true;
  }
  return false;
}

// A route whose first hop is 0 would address station 0 of the group with a
// time-out of 0 ms, and a hop beyond 16 another group's station: both are
// treated as no route at all.
bool HasUsableRoute(const PluvetInfo& p) {
  const int used = p.Used_route;
  // A route number outside 1 to kRouteCount, or an empty first hop, means no route.
  if (used < 1 || used > kRouteCount || p.Route[used][1] == 0) return false;
  // Hops end at the first 0. A hop number above kPluvetCount would address another group's
  // station.
  for (int h = 1; h <= 16 && p.Route[used][h] != 0; ++h)
    if (p.Route[used][h] > kPluvetCount) return false;
  return true;
}

// The settings' correction pair of each element that has one.
struct RevisePair {
  Element element;
  float ReviseData::*factor;
  float ReviseData::*offset;
};

constexpr RevisePair kRevisePairs[] = {
    {Element::Rain, &ReviseData::Rain_X, &ReviseData::Rain},    {Element::Temp, &ReviseData::Temp_X, &ReviseData::Temp},
    {Element::Humi, &ReviseData::Humi_X, &ReviseData::Humi},    {Element::Atmo, &ReviseData::Atmo_X, &ReviseData::Atmo},
    {Element::Sun, &ReviseData::Sun_X, &ReviseData::Sun},       {Element::Wind, &ReviseData::Wind_X, &ReviseData::Wind},
    {Element::GTemp, &ReviseData::GTemp_X, &ReviseData::GTemp},
};

ReviseValues AllOnes() {
  ReviseValues values;
  // Elements without a settings pair keep factor 1.
  for (const ElementDef& e : kElements) values[e.id] = 1;
  return values;
}

float FactorOrOne(float& factor) {
  if (factor == kNotSet || factor == 0.0f) factor = 1.0f;
  return factor;
}

float OffsetOrZero(float& offset) {
  if (offset == kNotSet) offset = 0.0f;
  return offset;
}

}  // namespace

int32_t GetSystemID() { return Setting.SystemID; }

PacketRoute GetRoute(int32_t group, int32_t station) {
  if (!ValidStation(group, station)) return NoRoute();
  const PluvetInfo& p = Station(group, station);
  if (!HasUsableRoute(p)) return NoRoute();
  const int used = p.Used_route;
  PacketRoute route = NoRoute();
  // Entry 0 is the PC's address, and the hops follow from entry 1.
  route[0] = kPcAddress;
  for (int h = 1; h <= 16; ++h) {
    const int c = p.Route[used][h];
    // The rest of the route keeps the kRouteEnd fill from NoRoute.
    if (c == 0) break;
    // For example, hop 5 in group 2 gives 2 * 16 + 5 - 1 = 36.
    route[h] = static_cast<uint8_t>(group * kPluvetCount + c - 1);
  }
  return route;
}

bool RouteUnset(int32_t group, int32_t station) {
  return ValidStation(group, station) && !HasUsableRoute(Station(group, station));
}

std::vector<int32_t> GetCollectStations(int32_t group) {
  std::vector<int32_t> stations;
  if (!ValidGroup(group)) return stations;
  const GroupInfo& g = Setting.Groups[group + 1];
  for (int s = 1; s <= kPluvetCount; ++s)
    if (InUse(g.Pluvets[s])) stations.push_back(s - 1);
  return stations;
}

std::vector<int32_t> GetEndStations(int32_t group) {
  std::vector<int32_t> stations;
  if (!ValidGroup(group)) return stations;
  const GroupInfo& g = Setting.Groups[group + 1];
  for (int j = 1; j <= kPluvetCount; ++j)
    if (InUse(g.Pluvets[j]) && !RelaysOnStandardRoute(g, j)) stations.push_back(j - 1);
  return stations;
}

int16_t GetGTempSensor(int32_t group, int32_t station) {
  if (!ValidStation(group, station)) return 0;
  return Station(group, station).GroundTempSensor;
}

double GetLatitude(int32_t group, int32_t station) {
  if (!ValidStation(group, station)) return kZeroPosition;
  const double v = Station(group, station).Latitude;
  return v == 0.0 ? kZeroPosition : v;
}

double GetLongitude(int32_t group, int32_t station) {
  if (!ValidStation(group, station)) return kZeroPosition;
  const double v = Station(group, station).Longitude;
  return v == 0.0 ? kZeroPosition : v;
}

ReviseValues GetReviseGain(int32_t group, int32_t station) {
  ReviseValues out = AllOnes();
  if (!ValidStation(group, station)) return out;
  ReviseData& r = Station(group, station).Revise;
  // Writes a replaced factor back into Setting through the reference.
  for (const RevisePair& p : kRevisePairs) out[p.element] = FactorOrOne(r.*p.factor);
  return out;
}

ReviseValues GetReviseOffset(int32_t group, int32_t station) {
  ReviseValues out;
  if (!ValidStation(group, station)) return out;
  ReviseData& r = Station(group, station).Revise;
  for (const RevisePair& p : kRevisePairs) out[p.element] = OffsetOrZero(r.*p.offset);
  return out;
}

}  // namespace orvane
