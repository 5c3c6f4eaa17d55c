/*
 * Tests the route and station lookups that read the global Setting: each test writes stations
 * through Configure or directly, then checks GetRoute, RouteUnset, the collected and end station
 * lists, and the position, sensor and revise getters. The getters take zero-based group and
 * station numbers, while Setting.Groups and Pluvets are written one-based, so Configure(2, 3) is
 * read back as GetRoute(1, 2). boxes_ records message boxes, and tests that expect silence check
 * that it stays empty.
 */
#include "link/Routes.h"

#include <gtest/gtest.h>

#include <vector>

#include "LinkTestHelpers.h"
#include "ProgramState.h"
#include "TestSupport.h"
#include "app/Settings.h"

namespace orvane {
namespace {

using linktest::RequestRoute;

class RoutesTest : public ::testing::Test {
 protected:
  // Station number s (1-based) of group number g: in use, collected, with
  // route r in use holding `hops`.
  PluvetInfo& Station(int g, int s) { return Setting.Groups[g].Pluvets[s]; }
  // Hops fill Route[r] from entry 1 up, and later entries are left as they were. Enable and
  // Collect use -1 for on and 0 for off, as the tests expect.
  void Configure(int g, int s, std::initializer_list<uint8_t> hops, int r = 1, bool collect = true) {
    PluvetInfo& p = Station(g, s);
    p.Name = "P" + std::to_string(s);
    p.Enable = -1;
    p.Collect = collect ? -1 : 0;
    p.Used_route = static_cast<uint8_t>(r);
    int h = 1;
    for (uint8_t hop : hops) p.Route[r][h++] = hop;
  }

  test::ScopedProgramState state_;
  test::MessageRecorder boxes_;
};

TEST_F(RoutesTest, MultiHopRouteGivesAddresses) {
  Configure(2, 3, {5, 3});
  // The expected addresses follow group index × 16 + hop − 1: for group index 1, hop 5 gives 16 +
  // 5 − 1 = 20 and hop 3 gives 18.
  EXPECT_EQ(GetRoute(1, 2), RequestRoute({20, 18}));
  EXPECT_FALSE(RouteUnset(1, 2));
  EXPECT_TRUE(boxes_.boxes.empty());
}

TEST_F(RoutesTest, RouteInUseIsTheOneChosen) {
  Configure(1, 4, {2, 4});
  // Route 3 is made the route in use, so for group index 0 its single hop 4 is expected as address
  // 0 × 16 + 4 − 1 = 3, and route 1 is ignored.
  Configure(1, 4, {4}, 3);
  EXPECT_EQ(GetRoute(0, 3), RequestRoute({3}));
}

TEST_F(RoutesTest, SixteenHopsFillEntriesOneToSixteen) {
  Configure(8, 16, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16});
  const PacketRoute route = GetRoute(7, 15);
  // Entry 0 holds 254, entries 1 to 16 hold the hops, and entry 17 holds 255. For group index 7,
  // hop 1 maps to 7 × 16 = 112.
  EXPECT_EQ(route[0], 254);
  for (int h = 1; h <= 16; ++h) EXPECT_EQ(route[h], 112 + h - 1) << h;
  EXPECT_EQ(route[17], 255);
}

// The link says nothing itself: RouteUnset tells its caller that the user
// is to be told.
TEST_F(RoutesTest, UnusableRoutesGiveNoRouteAndCountAsUnset) {
  struct Case {
    const char* what;
    uint8_t used;
    std::vector<uint8_t> hops;
  };
  const Case cases[] = {
      {"no route in use", 0, {4}},
      {"first hop 0", 1, {}},
      {"first hop 0, later hops set", 1, {0, 4}},
      {"route number beyond 3", 4, {4}},
      {"hop beyond station 16", 1, {3, 17}},
  };
  // An unusable route is expected as every entry 255.
  PacketRoute none;
  none.fill(255);
  for (const Case& c : cases) {
    boxes_.boxes.clear();
    PluvetInfo& p = Station(2, 5);
    // The station is reset for each case, so hops from an earlier case cannot make a later case
    // usable.
    p = PluvetInfo{};
    p.Enable = -1;
    p.Collect = -1;
    p.Used_route = c.used;
    for (size_t h = 0; h < c.hops.size(); ++h) p.Route[1][h + 1] = c.hops[h];
    EXPECT_EQ(GetRoute(1, 4), none) << c.what;
    EXPECT_TRUE(RouteUnset(1, 4)) << c.what;
    EXPECT_TRUE(boxes_.boxes.empty()) << c.what;
  }
}

TEST_F(RoutesTest, IndexOutsideTheNetworkGivesNoRouteQuietly) {
  PacketRoute none;
  none.fill(255);
  // Each pair lies just outside groups 0..7 or stations 0..15. Unlike the unusable routes, these
  // give RouteUnset false, so the caller has nothing to report.
  for (auto [g, s] : {std::pair{-1, 0}, {8, 0}, {0, -1}, {0, 16}}) {
    EXPECT_EQ(GetRoute(g, s), none);
    EXPECT_FALSE(RouteUnset(g, s));
  }
  EXPECT_TRUE(boxes_.boxes.empty());
  EXPECT_TRUE(GetCollectStations(8).empty());
  EXPECT_TRUE(GetEndStations(-1).empty());
  // An out-of-range latitude reads as 0.01, the same value a stored zero gives.
  EXPECT_EQ(GetLatitude(0, 16), 0.01);
  EXPECT_EQ(GetReviseGain(9, 0).Rain, 1.0);
  EXPECT_EQ(GetReviseOffset(9, 0).Rain, 0.0);
}

TEST_F(RoutesTest, CollectStationsNeedRouteEnableAndCollect) {
  EXPECT_TRUE(GetCollectStations(0).empty());
  Configure(1, 2, {2});
  Configure(1, 5, {5});
  Configure(1, 7, {7}, 1, false);  // not collected
  Configure(1, 9, {9});
  Station(1, 9).Used_route = 0;  // no route in use
  Configure(1, 11, {11});
  Station(1, 11).Enable = 0;
  Configure(1, 16, {16});
  // Stations 2, 5 and 16 are expected as indices 1, 4 and 15. Station 7 is not collected, station
  // 9 has no route in use, and station 11 is disabled.
  EXPECT_EQ(GetCollectStations(0), (std::vector<int32_t>{1, 4, 15}));
}

TEST_F(RoutesTest, EndStationsRelayForNobody) {
  Configure(3, 1, {1});
  Configure(3, 2, {1, 2});
  Configure(3, 3, {1, 2, 3});
  // Station 1 relays for 2 and 3, and station 2 relays for 3. Only station 3, index 2, ends a
  // route without relaying.
  EXPECT_EQ(GetEndStations(2), (std::vector<int32_t>{2}));
}

TEST_F(RoutesTest, EndStationRulesLookOnlyAtEnabledStandardRoutes) {
  Configure(1, 1, {1});
  Configure(1, 2, {2});
  Configure(1, 3, {3});
  // Station 4 (enabled, not collected, no route in use) relays through 1 on
  // its standard route: 1 is a relay.
  PluvetInfo& relay = Station(1, 4);
  relay.Enable = -1;
  relay.Route[1][1] = 1;
  relay.Route[1][2] = 4;
  // Station 5 is disabled: its route through 2 does not count.
  PluvetInfo& off = Station(1, 5);
  off.Route[1][1] = 2;
  off.Route[1][2] = 5;
  // Station 6 uses route 2 through 3, but only route 1 is examined; its
  // route 1 ends at 3, which makes no relay either.
  Configure(1, 6, {3, 6}, 2, false);
  Station(1, 6).Route[1][1] = 3;
  // The expected indices 1 and 2 are stations 2 and 3. Station 1 drops out because station 4's
  // route 1 passes through it.
  EXPECT_EQ(GetEndStations(0), (std::vector<int32_t>{1, 2}));
}

TEST_F(RoutesTest, PositionZeroBecomesHundredth) {
  struct Case {
    float stored;
    double expected;
  };
  const Case cases[] = {{0.0f, 0.01}, {-0.5f, -0.5}, {35.5f, 35.5}, {139.25f, 139.25}};
  for (const Case& c : cases) {
    Station(1, 1).Latitude = c.stored;
    Station(1, 1).Longitude = c.stored;
    // Only an exact zero becomes 0.01; negative and other values pass through unchanged.
    EXPECT_EQ(GetLatitude(0, 0), c.expected);
    EXPECT_EQ(GetLongitude(0, 0), c.expected);
  }
}

TEST_F(RoutesTest, GroundTemperatureSensorAsStored) {
  Station(2, 3).GroundTempSensor = -1;
  EXPECT_EQ(GetGTempSensor(1, 2), -1);
  EXPECT_EQ(GetGTempSensor(1, 3), 0);
}

TEST_F(RoutesTest, GainsReplaceUnsetFactorsInTheSettings) {
  ReviseData& r = Station(1, 1).Revise;
  // 9999 and 0 act as unset. The getter returns 1.0 for them and writes 1.0 back, but only for
  // Rain, Temp, Sun and the other collected elements.
  r.Rain_X = 9999;
  r.Temp_X = 0;
  r.Humi_X = -2;
  r.Atmo_X = 1.5f;
  r.Sun_X = 9999;
  r.Wind_X = 0.5f;
  r.GTemp_X = 2;
  r.MaxWind_X = 9999;
  r.RTemp_X = 0;
  const ReviseValues g = GetReviseGain(0, 0);
  EXPECT_EQ(g.Rain, 1.0);
  EXPECT_EQ(g.Temp, 1.0);
  EXPECT_EQ(g.Humi, -2.0);
  EXPECT_EQ(g.Atmo, 1.5);
  EXPECT_EQ(g.Sun, 1.0);
  EXPECT_EQ(g.Wind, 0.5);
  EXPECT_EQ(g.GTemp, 2.0);
  EXPECT_EQ(r.Rain_X, 1.0f);
  EXPECT_EQ(r.Temp_X, 1.0f);
  EXPECT_EQ(r.Sun_X, 1.0f);
  EXPECT_EQ(r.MaxWind_X, 9999.0f) << "not a collected element";
  EXPECT_EQ(r.RTemp_X, 0.0f);
  EXPECT_EQ(r.Rain, 0.0f) << "offsets untouched";
}

TEST_F(RoutesTest, OffsetsReplaceUnsetValuesInTheSettings) {
  ReviseData& r = Station(4, 9).Revise;
  r = ReviseData{};
  // Unset offsets of 9999 come back as 0.0 and are written back as 0.0. MaxWind and RTemp keep
  // 9999, and factors are not touched.
  r.Rain = 9999;
  r.Temp = -1.25f;
  r.Humi = 9999;
  r.Atmo = 3;
  r.Sun = 0;
  r.Wind = 9999;
  r.GTemp = 0.5f;
  r.MaxWind = 9999;
  r.RTemp = 9999;
  r.Temp_X = 9999;
  const ReviseValues o = GetReviseOffset(3, 8);
  EXPECT_EQ(o.Rain, 0.0);
  EXPECT_EQ(o.Temp, -1.25);
  EXPECT_EQ(o.Humi, 0.0);
  EXPECT_EQ(o.Atmo, 3.0);
  EXPECT_EQ(o.Sun, 0.0);
  EXPECT_EQ(o.Wind, 0.0);
  EXPECT_EQ(o.GTemp, 0.5);
  EXPECT_EQ(r.Rain, 0.0f);
  EXPECT_EQ(r.Humi, 0.0f);
  EXPECT_EQ(r.Wind, 0.0f);
  EXPECT_EQ(r.MaxWind, 9999.0f);
  EXPECT_EQ(r.RTemp, 9999.0f);
  EXPECT_EQ(r.Temp_X, 9999.0f) << "factors untouched";
}

TEST_F(RoutesTest, SystemIdComesFromTheSettings) {
  Setting.SystemID = 0x7FFF1234;
  EXPECT_EQ(GetSystemID(), 0x7FFF1234);
}

}  // namespace
}  // namespace orvane
