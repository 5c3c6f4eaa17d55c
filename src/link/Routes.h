#pragma once
// The link engine's questions about the configured network, answered from
// the settings record `Setting`: the system ID, a station's packet route,
// the stations to collect, the stations that relay for nobody, and a
// station's sensor, position and correction values.
//
// Groups and stations are named by index: group 0 to 7, station 0 to 15
// (entry Pluvets[station + 1] of Groups[group + 1]). An index outside those
// ranges gets the "nothing configured" answer of each query instead of an
// error: a route of eighteen 255s, an empty list, no sensor, position 0.01,
// factor 1 and offset 0.
#include <cstdint>
#include <vector>

#include "link/Packet.h"
#include "store/Elements.h"

namespace orvane {

int32_t GetSystemID();

// The packet route of the station's route in use: 254, the addresses of the
// hops (group * 16 + station number - 1), then 255s. A station without a
// usable route in use - none chosen, a first hop of 0, or a hop that is not
// a station number 1 to 16 - gets a route of eighteen 255s; callers tell it
// by entry 0 being 255.
PacketRoute GetRoute(int32_t group, int32_t station);

// Whether a station of the network has no usable route in use (GetRoute
// gives it no route): the user is told so ("標準通信ルートが未設定です")
// by whoever shows the link's events. False for an index outside the
// network, which has no route either.
bool RouteUnset(int32_t group, int32_t station);

// Indexes of the stations in use, to be collected and with a route in use,
// in station order. Empty when there is none.
std::vector<int32_t> GetCollectStations(int32_t group);

// The stations of GetCollectStations that relay for no enabled station of
// the group along its standard route (route 1).
std::vector<int32_t> GetEndStations(int32_t group);

// GroundTempSensor as stored (-1 mounted, 0 not).
int16_t GetGTempSensor(int32_t group, int32_t station);

// Position in decimal degrees; a stored 0 gives 0.01.
double GetLatitude(int32_t group, int32_t station);
double GetLongitude(int32_t group, int32_t station);

// A station's correction values, one per element. Rain, temperature,
// humidity, pressure, solar radiation, wind and ground temperature have a
// pair of their own in the settings; the other elements hold factor 1 and
// offset 0.
using ReviseValues = ObservationValues;

// Factors: a factor of 9999 (not set) or 0 is written back into `Setting`
// as 1 before it is handed out, so the next save stores it; negative
// factors stay. MaxWind_X and RTemp_X are left alone.
ReviseValues GetReviseGain(int32_t group, int32_t station);
// Offsets: 9999 (not set) is written back into `Setting` as 0.
ReviseValues GetReviseOffset(int32_t group, int32_t station);

}  // namespace orvane
