/*
 * Tests the standard-route grid and the repair of stored routes. RouteGrid holds a 16×16 table of
 * texts (cells[station-1][hop-1]), editable flags and the stations in use. LoadRouteGrid fills it
 * from a GroupInfo, and CheckRouteCellWhileTyping judges a cell per keystroke. CheckRouteGrid
 * judges the whole grid on OK, returning a station, a message and a hop to empty. StoreRouteGrid
 * writes the rows back as Route[1] arrays whose element 0 is not a hop. RepairStandardRoutes
 * resets bad stored routes in a SystemSetting and reports whether a warning is due.
 */
#include "setup/RouteGrid.h"

#include <gtest/gtest.h>

#include "setup/RouteRepair.h"

namespace orvane {
namespace {

// Expected for every failure of the one-tree rule.
constexpr const char* kOverlap = "ルートが重複しています。正しく入力してください。";

// Expected when a row has a gap, does not start at hop 1 or does not end at its own station. The
// number follows the ID with no blank.
std::string EndMessage(int s) {
  return "プルベットID" + std::to_string(s) + " の終端が異なっている、もしくは、途中が抜けています。";
}

// A grid of the stations `inUse`, with rows filled from `routes`.
RouteGrid Grid(std::vector<int> inUse, std::vector<std::pair<int, std::vector<std::string>>> routes) {
  // Only the listed rows get text. The editable flags are left as constructed, since
  // CheckRouteGrid reads only the rows of `inUse`.
  RouteGrid grid;
  grid.enabledStations = inUse;
  for (const auto& [s, hops] : routes)
    for (size_t h = 0; h < hops.size(); ++h) grid.cells[s - 1][h] = hops[h];
  return grid;
}

TEST(RouteGridTest, TreeAndEndChecks) {
  struct Case {
    const char* what;
    RouteGrid grid;
    int station;  // 0: accepted
    std::string message;
  };
  // A row is accepted when it runs from hop 1 without gaps and ends at its station. Each prefix
  // must also match the row of the station it ends at. In the case "reached from 2 and from the
  // PC", station 7's row implies that 5 is reached directly, which contradicts row 5, so 7 fails.
  const Case cases[] = {
      {"a chain through 2 and 5", Grid({2, 5, 7}, {{2, {"2"}}, {5, {"2", "5"}}, {7, {"2", "5", "7"}}}), 0, ""},
      {"2 and 5 through each other", Grid({2, 5}, {{2, {"5", "2"}}, {5, {"2", "5"}}}), 5, kOverlap},
      {"5 repeated in its own route", Grid({3, 5, 6}, {{3, {"3"}}, {5, {"5", "3", "5"}}, {6, {"6"}}}), 5, kOverlap},
      {"3 routed 3, 3", Grid({3, 4}, {{3, {"3", "3"}}, {4, {"4"}}}), 3, kOverlap},
      {"4 through 3", Grid({3, 4}, {{3, {"3"}}, {4, {"3", "4"}}}), 0, ""},
      {"cells beyond the stations in use are not read", Grid({4}, {{4, {"4", "9"}}}), 0, ""},
      {"5 reached from 2 and from the PC", Grid({2, 5, 7}, {{2, {"2"}}, {5, {"2", "5"}}, {7, {"5", "7"}}}), 7,
       kOverlap},
      {"an empty row", Grid({5}, {}), 5, EndMessage(5)},
      {"a gap in the row", Grid({3, 5}, {{3, {"3"}}, {5, {"3", "", "5"}}}), 5, EndMessage(5)},
      {"a row not starting at hop 1", Grid({3, 5}, {{3, {"3"}}, {5, {"", "5", "3"}}}), 5, EndMessage(5)},
      {"a row ending elsewhere", Grid({3, 5}, {{3, {"3"}}, {5, {"5", "3"}}}), 5, EndMessage(5)},
      {"two failing: only the lower", Grid({3, 5}, {{3, {}}, {5, {}}}), 3, EndMessage(3)},
      {"a route through a higher number", Grid({2, 9}, {{9, {"9"}}, {2, {"9", "2"}}}), 0, ""},
      {"stations out of use are not read", Grid({4}, {{4, {"4"}}, {6, {"6", "9", "1"}}}), 0, ""},
  };
  for (const Case& c : cases) {
    const auto error = CheckRouteGrid(c.grid);
    if (c.station == 0) {
      EXPECT_FALSE(error.has_value()) << c.what << ": " << (error ? error->message : "");
      continue;
    }
    ASSERT_TRUE(error.has_value()) << c.what;
    EXPECT_EQ(error->stationNo, c.station) << c.what;
    EXPECT_EQ(error->message, c.message) << c.what;
    // None of these failures names a cell to empty.
    EXPECT_EQ(error->hopToEmpty, 0) << c.what;
  }
}

TEST(RouteGridTest, HopsOnlyAmongStationsInUse) {
  // With station 12 in use a lone "1" may be typed on the way to 12 ...
  const std::vector<int> inUse = {2, 5, 12};
  // A text is kept while it can still grow into the number of a station in use. "1" can become 12
  // here, while "13" can become no station in use.
  EXPECT_EQ(CheckRouteCellWhileTyping("1", inUse), CellVerdict::Keep);
  EXPECT_EQ(CheckRouteCellWhileTyping("12", inUse), CellVerdict::Keep);
  EXPECT_EQ(CheckRouteCellWhileTyping("13", inUse), CellVerdict::Refuse);
  // ... but is no hop: OK names the cell.
  const auto error = CheckRouteGrid(Grid(inUse, {{2, {"2"}}, {5, {"1", "5"}}, {12, {"12"}}}));
  ASSERT_TRUE(error.has_value());
  EXPECT_EQ(error->stationNo, 5);
  EXPECT_EQ(error->message, kUnregisteredHopMessage);
  // The hop is 1-based: the lone "1" sits in hop 1 of station 5 and is the cell to empty.
  EXPECT_EQ(error->hopToEmpty, 1);

  const std::vector<int> low = {2, 5};
  EXPECT_EQ(CheckRouteCellWhileTyping("1", low), CellVerdict::Refuse);
  EXPECT_EQ(CheckRouteCellWhileTyping("0", low), CellVerdict::Refuse);
  EXPECT_EQ(CheckRouteCellWhileTyping("17", low), CellVerdict::Refuse);
  EXPECT_EQ(CheckRouteCellWhileTyping("", low), CellVerdict::Keep);
  // Text that is not plain digits gives Empty rather than Refuse. A leading plus sign counts as
  // such text.
  EXPECT_EQ(CheckRouteCellWhileTyping("x", low), CellVerdict::Empty);
  EXPECT_EQ(CheckRouteCellWhileTyping("+5", low), CellVerdict::Empty);
  // Stations 1 to 9: 1 is station 1, and 10 is refused when its 0 arrives.
  const std::vector<int> nine = {1, 2, 3, 4, 5, 6, 7, 8, 9};
  EXPECT_EQ(CheckRouteCellWhileTyping("1", nine), CellVerdict::Keep);
  EXPECT_EQ(CheckRouteCellWhileTyping("10", nine), CellVerdict::Refuse);
}

TEST(RouteGridTest, LoadingAGroup) {
  GroupInfo group;
  // A station is in use here when it has a name and Enable is -1.
  for (int s : {1, 3, 4}) {
    group.Pluvets[s].Name = "P" + std::to_string(s);
    group.Pluvets[s].Enable = -1;
  }
  group.Pluvets[1].Route[1] = {0, 1};
  group.Pluvets[3].Route[1] = {0, 1, 3};
  // Element 0 of each Route[1] array is not a hop, and the hops start at index 1.
  group.Pluvets[4].Route[1] = {0, 2, 4};  // through station 2, now out of use
  group.Pluvets[2].Name = "P2";           // configured, out of use
  group.Pluvets[2].Route[1] = {0, 2};
  group.Pluvets[2].Used_route = 1;
  group.Pluvets[7].Route[1] = {0, 7};  // no name: cleared
  group.Pluvets[7].Used_route = 1;

  std::vector<RefusedCell> refused;
  // Load changes the group itself: it clears unnamed stations. It also lists the hops it refused
  // to show, as (station, 1-based hop).
  const RouteGrid grid = LoadRouteGrid(group, &refused);

  EXPECT_EQ(grid.enabledStations, (std::vector<int>{1, 3, 4}));
  for (int s = 1; s <= 16; ++s)
    for (int h = 1; h <= 16; ++h) {
      // Only the first n columns are editable, n being the count of stations in use (3). Station 2
      // keeps its name but is out of use, so its row is locked.
      const bool editable = h <= 3 && (s == 1 || s == 3 || s == 4);
      EXPECT_EQ(grid.editable[s - 1][h - 1], editable) << s << "/" << h;
    }
  EXPECT_EQ(grid.cells[2][0], "1");
  EXPECT_EQ(grid.cells[2][1], "3");
  EXPECT_EQ(grid.cells[1][0], "2");  // shown grey
  // Hop 1 of station 4 named station 2, which is out of use, so the cell is left empty and
  // reported.
  EXPECT_EQ(grid.cells[3][0], "");   // refused while loading
  EXPECT_EQ(grid.cells[3][1], "4");
  ASSERT_EQ(refused.size(), 1u);
  EXPECT_EQ(refused[0].stationNo, 4);
  EXPECT_EQ(refused[0].hop, 1);
  EXPECT_EQ(group.Pluvets[7].Route[1][1], 0);
  EXPECT_EQ(group.Pluvets[7].Used_route, 0);
  EXPECT_EQ(group.Pluvets[2].Used_route, 1);  // its route reaches it
  EXPECT_EQ(group.Pluvets[3].Used_route, 1);
  // OK then refuses station 4's row until it is corrected.
  ASSERT_TRUE(CheckRouteGrid(grid).has_value());
  EXPECT_EQ(CheckRouteGrid(grid)->stationNo, 4);
}

TEST(RouteGridTest, StoringAndClearing) {
  GroupInfo group;
  for (int s : {2, 5}) {
    group.Pluvets[s].Name = "P";
    group.Pluvets[s].Enable = -1;
  }
  group.Pluvets[5].Route[1] = {0, 2, 5, 9, 9, 9};  // hops beyond the two columns
  group.Pluvets[8].Name = "out";
  group.Pluvets[8].Route[1] = {0, 8};
  group.Pluvets[8].Used_route = 1;

  // Only two stations are in use, so only two columns load. The extra stored hops 9 do not appear
  // in the grid.
  RouteGrid grid = LoadRouteGrid(group);
  // Clearing makes each station in use direct (its own number in hop 1) and empties the rows of
  // stations out of use.
  ClearRouteGrid(grid);
  EXPECT_EQ(grid.cells[1][0], "2");
  EXPECT_EQ(grid.cells[4][0], "5");
  EXPECT_EQ(grid.cells[4][1], "");
  EXPECT_EQ(grid.cells[7][0], "");
  grid.cells[4][0] = "2";
  grid.cells[4][1] = "5";
  ASSERT_FALSE(CheckRouteGrid(grid).has_value());

  StoreRouteGrid(group, grid);
  EXPECT_EQ(group.Pluvets[2].Route[1], (std::array<uint8_t, 17>{0, 2}));
  // Storing writes zeros after the last hop, which removes the stored 9s.
  EXPECT_EQ(group.Pluvets[5].Route[1], (std::array<uint8_t, 17>{0, 2, 5}));  // 0 beyond
  EXPECT_EQ(group.Pluvets[2].Used_route, 1);
  EXPECT_EQ(group.Pluvets[5].Used_route, 1);
  EXPECT_EQ(group.Pluvets[8].Route[1], (std::array<uint8_t, 17>{0, 8}));
  // After the clear and store, station 8 keeps its stored route but its Used_route drops to 0.
  EXPECT_EQ(group.Pluvets[8].Used_route, 0);
}

// Group 1 is in use, with six named stations in use, each routed directly to itself.
class RouteRepairTest : public ::testing::Test {
 protected:
  RouteRepairTest() {
    setting_.Groups[1].Enable = -1;
    for (int s = 1; s <= 6; ++s) {
      PluvetInfo& p = setting_.Groups[1].Pluvets[s];
      p.Name = "P" + std::to_string(s);
      p.Enable = -1;
      p.Route[1][1] = static_cast<uint8_t>(s);
    }
  }
  // Returns a reference, so the tests write the stored route in place.
  std::array<uint8_t, 17>& Route(int s) { return setting_.Groups[1].Pluvets[s].Route[1]; }
  SystemSetting setting_;
};

TEST_F(RouteRepairTest, RoutesThroughStationsOutOfUseOrBrokenBecomeDirect) {
  struct Case {
    const char* what;
    std::array<uint8_t, 17> route;  // of station 3
    bool warned;
    std::array<uint8_t, 17> after;
  };
  // Only routes through a station out of use, a 0 before the end or a hop above 16 raise the
  // warning. An empty route is made direct silently. Every reset clears the whole array beyond hop
  // 1.
  const Case cases[] = {
      {"through 2, in use", {0, 2, 3}, false, {0, 2, 3}},
      {"through 6, out of use", {0, 6, 3}, true, {0, 3}},
      {"no route", {0, 0, 4}, false, {0, 3}},
      {"0 in the middle", {0, 2, 0, 3}, true, {0, 3}},
      {"a hop above 16", {0, 2, 40, 3}, true, {0, 3}},
  };
  for (const Case& c : cases) {
    // The fixture is shared by all cases, so each case sets station 6 out of use and rewrites
    // station 3's route.
    setting_.Groups[1].Pluvets[6].Enable = 0;
    Route(3) = c.route;
    EXPECT_EQ(RepairStandardRoutes(setting_), c.warned) << c.what;
    EXPECT_EQ(Route(3), c.after) << c.what;
  }
}

TEST_F(RouteRepairTest, OneWarningForManyResets) {
  setting_.Groups[1].Pluvets[2].Enable = 0;
  Route(3) = {0, 2, 3};
  Route(4) = {0, 2, 4};
  setting_.Groups[2].Enable = -1;
  setting_.Groups[2].Pluvets[1].Name = "Q";
  setting_.Groups[2].Pluvets[1].Route[1] = {0, 5, 1};
  setting_.Groups[2].Pluvets[1].Used_route = 1;
  // Three resets across two groups still give one true result.
  EXPECT_TRUE(RepairStandardRoutes(setting_));
  EXPECT_EQ(Route(3), (std::array<uint8_t, 17>{0, 3}));
  EXPECT_EQ(Route(4), (std::array<uint8_t, 17>{0, 4}));
  EXPECT_EQ(setting_.Groups[2].Pluvets[1].Route[1], (std::array<uint8_t, 17>{0, 1}));
  EXPECT_EQ(setting_.Groups[2].Pluvets[1].Used_route, 1);  // the route in use is not touched
}

TEST_F(RouteRepairTest, GroupsOutOfUseAndUnnamedStationsAreLeftAlone) {
  setting_.Groups[1].Enable = 0;
  setting_.Groups[1].Pluvets[2].Enable = 0;
  Route(3) = {0, 2, 3};
  // Nothing in a group out of use is repaired, even a route through a station out of use.
  EXPECT_FALSE(RepairStandardRoutes(setting_));
  EXPECT_EQ(Route(3), (std::array<uint8_t, 17>{0, 2, 3}));
  setting_.Groups[1].Enable = -1;
  setting_.Groups[1].Pluvets[3].Name = "";
  // A station without a name is skipped too.
  EXPECT_FALSE(RepairStandardRoutes(setting_));
  EXPECT_EQ(Route(3), (std::array<uint8_t, 17>{0, 2, 3}));
}

}  // namespace
}  // namespace orvane
