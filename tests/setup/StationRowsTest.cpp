/*
 * Tests the station-row editor's checks, conversions and storing. StationRows holds one StationRow
 * per station, with row r for station r+1. Each row has a tick, a name, a collect flag and six
 * position texts: latitude and longitude in degrees, minutes and seconds. CheckStationRows returns
 * the first error with the station, the message and the position box to empty (-1 for none), in
 * the mode OK or group switch. StationRowsOf and StoreStationRows move rows between a GroupInfo
 * and the editor. NewStationRow proposes defaults for a freshly ticked row.
 */
#include "setup/StationRows.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

// Rows are ticked with collect on and a position inside both ranges unless the caller says
// otherwise.
StationRow Row(const std::string& name, std::array<std::string, 6> position = {"35", "41", "22", "139", "45", "03"},
               bool ticked = true) {
  return StationRow{ticked, name, true, position};
}

TEST(StationRowsTest, ChecksInTheirOrder) {
  struct Case {
    const char* what;
    std::vector<std::pair<int, StationRow>> rows;  // row index, row
    StationCheck mode;
    int station;  // 0: accepted
    const char* message;
    int boxToEmpty;
  };
  // Latitude degrees must lie in 20–49 and longitude degrees in 120–155. These arrays sit one step
  // past each end, and `edges` and `edges2` sit on the ends.
  const std::array<std::string, 6> latLow = {"19", "41", "22", "139", "45", "03"};
  const std::array<std::string, 6> latHigh = {"50", "41", "22", "139", "45", "03"};
  const std::array<std::string, 6> lonLow = {"35", "41", "22", "119", "45", "03"};
  const std::array<std::string, 6> lonHigh = {"35", "41", "22", "156", "45", "03"};
  const std::array<std::string, 6> edges = {"20", "00", "00", "155", "59", "59"};
  const std::array<std::string, 6> edges2 = {"49", "0", "0", "120", "0", "0"};
  const std::array<std::string, 6> noSeconds = {"35", "41", "22", "139", "45", " "};
  const StationCheck ok = StationCheck::Ok;
  // Boxes 0 and 3 are the degree boxes emptied on failure. A bad seconds box is reported but not
  // emptied. A name of blanks counts as no name. Duplicate names are compared exactly, and only
  // among ticked rows. The check for characters that CP932 cannot hold runs last, but also on
  // unticked rows and at a group switch, unless an unticked row lacks part of its position.
  const Case cases[] = {
      {"blank-only name", {{2, Row("  ")}}, ok, 3, "プルベットID 3 のプルベット名を設定して下さい。", -1},
      {"latitude 19",
       {{0, Row("A", latLow)}},
       ok,
       1,
       "プルベットID 1 の緯度(度)には20-49の範囲の半角数字を入力して下さい。",
       0},
      {"latitude 50",
       {{0, Row("A", latHigh)}},
       ok,
       1,
       "プルベットID 1 の緯度(度)には20-49の範囲の半角数字を入力して下さい。",
       0},
      {"longitude 119",
       {{0, Row("A", lonLow)}},
       ok,
       1,
       "プルベットID 1 の経度(度)には120-155の範囲の半角数字を入力して下さい。",
       3},
      {"longitude 156",
       {{0, Row("A", lonHigh)}},
       ok,
       1,
       "プルベットID 1 の経度(度)には120-155の範囲の半角数字を入力して下さい。",
       3},
      {"bounds 20 and 155", {{0, Row("A", edges)}}, ok, 0, nullptr, -1},
      {"bounds 49 and 120", {{0, Row("A", edges2)}}, ok, 0, nullptr, -1},
      {"blank seconds",
       {{0, Row("A", noSeconds)}},
       ok,
       1,
       "プルベットID 1 の経度(秒)には0-59の範囲の半角数字を入力して下さい。",
       -1},
      {"group switch does not test the degrees", {{0, Row("A", latLow)}}, StationCheck::GroupSwitch, 0, nullptr, -1},
      {"duplicates report the later station",
       {{1, Row("A")}, {6, Row("A")}},
       ok,
       7,
       "プルベットID 7 のプルベット名が重複しています。重複しないように設定してください。",
       -1},
      {"a ticked and an unticked row may share a name", {{1, Row("A")}, {6, Row("A", {}, false)}}, ok, 0, nullptr, -1},
      {"a trailing blank makes another name", {{1, Row("A")}, {6, Row("A ")}}, ok, 0, nullptr, -1},
      {"unticked rows are not checked", {{4, Row("", {}, false)}}, ok, 0, nullptr, -1},
      // The settings file is CP932: a name it cannot give back is refused,
      // after every other check, also for a stored row out of use.
      {"a name the settings file cannot hold",
       {{1, Row("Zürich①")}},
       ok,
       2,
       "プルベットID 2 "
       "のプルベット名に使用できない文字「ü」(U+00FC)が含まれています。使用できる文字で設定してください。",
       -1},
      {"also when unticked, and at a group switch",
       {{3, Row("地点〜4", {"35", "41", "22", "139", "45", "03"}, false)}},
       StationCheck::GroupSwitch,
       4,
       "プルベットID 4 "
       "のプルベット名に使用できない文字「〜」(U+301C)が含まれています。使用できる文字で設定してください。",
       -1},
      {"the other checks come first",
       {{1, Row("Zürich", latLow)}},
       ok,
       2,
       "プルベットID 2 の緯度(度)には20-49の範囲の半角数字を入力して下さい。",
       0},
      {"an unticked row without a position is cleared, not checked",
       {{3, Row("Zürich", {"35", "", "", "", "", ""}, false)}},
       ok,
       0,
       nullptr,
       -1},
      {"every CP932 character passes", {{0, Row("①～㈱髙﨑℃－")}}, ok, 0, nullptr, -1},
  };
  for (const Case& c : cases) {
    StationRows rows;
    // Each case starts from default rows, so only the listed rows take part.
    for (const auto& [r, row] : c.rows) rows[r] = row;
    const auto error = CheckStationRows(rows, c.mode);
    if (c.station == 0) {
      EXPECT_FALSE(error.has_value()) << c.what << ": " << (error ? error->message : "");
      continue;
    }
    ASSERT_TRUE(error.has_value()) << c.what;
    EXPECT_EQ(error->stationNo, c.station) << c.what;
    EXPECT_EQ(error->message, c.message) << c.what;
    EXPECT_EQ(error->boxToEmpty, c.boxToEmpty) << c.what;
  }
}

TEST(StationRowsTest, DegreesMinutesSecondsToDecimal) {
  struct Case {
    int d, m, s;
    float decimal;
  };
  // Results are rounded to two decimals: 35 + 41/60 + 22/3600 ≈ 35.6894 gives 35.69, and 49°59′59″
  // ≈ 49.9997 gives 50.0.
  const Case cases[] = {{35, 41, 22, 35.69f}, {139, 45, 3, 139.75f}, {20, 0, 0, 20.0f}, {49, 59, 59, 50.0f}};
  for (const Case& c : cases)
    EXPECT_FLOAT_EQ(DmsToDecimal(c.d, c.m, c.s), c.decimal) << c.d << " " << c.m << " " << c.s;
}

TEST(StationRowsTest, StoringTheRows) {
  GroupInfo group;
  PluvetInfo& kept = group.Pluvets[2];
  kept.Name = "old", kept.Enable = -1, kept.Used_route = 1, kept.Route[1][1] = 2;
  PluvetInfo& cleared = group.Pluvets[3];
  cleared.Name = "gone", cleared.Enable = -1, cleared.Used_route = 1, cleared.Route[1][1] = 3;
  cleared.Latitude = 35.0f;

  // Rows 0 to 2 are overwritten below, so what StationRowsOf loaded for them does not matter.
  StationRows rows = StationRowsOf(group);
  rows[0] = Row("新", {"35", "41", "22", "139", "45", "03"});
  rows[1] = Row("unticked", {"36", "00", "00", "140", "00", "00"}, false);
  // Unticked with a blank minutes box, so station 3 is cleared when stored.
  rows[2] = Row("no position", {"36", "", "00", "140", "00", "00"}, false);

  StoreStationRows(group, rows);

  const PluvetInfo& added = group.Pluvets[1];
  EXPECT_EQ(added.Enable, -1);
  EXPECT_EQ(added.Name, "新");
  EXPECT_EQ(added.Collect, -1);
  // The decimal values are rounded as DmsToDecimal rounds them, alongside the whole-number parts.
  EXPECT_FLOAT_EQ(added.Latitude, 35.69f);
  EXPECT_FLOAT_EQ(added.Longitude, 139.75f);
  EXPECT_EQ(added.LatitudeDegrees, 35);
  EXPECT_EQ(added.LatitudeMinutes, 41);
  EXPECT_EQ(added.LatitudeSecond, 22);
  EXPECT_EQ(added.LongitudeDegrees, 139);
  EXPECT_EQ(added.LongitudeSecond, 3);

  EXPECT_EQ(kept.Enable, 0);  // configured, out of use
  EXPECT_EQ(kept.Name, "unticked");
  // Storing leaves the routes and Used_route as they were.
  EXPECT_EQ(kept.Used_route, 1);  // ticking and unticking set it, not storing
  EXPECT_EQ(kept.Route[1][1], 2);

  EXPECT_EQ(cleared.Name, "");
  EXPECT_EQ(cleared.Enable, 0);
  EXPECT_EQ(cleared.Used_route, 0);
  // Clearing resets the name, Enable and Used_route but leaves the stored latitude.
  EXPECT_FLOAT_EQ(cleared.Latitude, 35.0f);
}

TEST(StationRowsTest, RowsShownAtLoad) {
  GroupInfo group;
  PluvetInfo& p = group.Pluvets[5];
  p.Name = "P5", p.Enable = 0, p.Collect = -1;
  p.LatitudeDegrees = 35, p.LatitudeMinutes = 5, p.LatitudeSecond = 0;
  p.LongitudeDegrees = 139, p.LongitudeMinutes = 41, p.LongitudeSecond = 9;
  const StationRows rows = StationRowsOf(group);
  // Enable 0 shows unticked, and Collect -1 shows collect on. Minutes and seconds are padded: 5
  // gives "05" and 0 gives "00".
  EXPECT_EQ(rows[4], (StationRow{false, "P5", true, {"35", "05", "00", "139", "41", "09"}}));
  EXPECT_EQ(rows[0], StationRow{});
}

TEST(StationRowsTest, TickingANewStationProposesItsDefaults) {
  const std::vector<LocaleLine> lines = {
      {13, "13101", "千代田区", StationPosition{"35", "41", "22", "139", "45", "03"}},
      {13, "13102", "中央区", std::nullopt},
  };
  StationRow shown;
  shown.position = {"1", "2", "3", "4", "5", "6"};

  // The name is a fixed prefix with the station number. The position is taken from the locale line
  // of the given code when that line has one.
  const StationRow area = NewStationRow(12, shown, "13101", lines);
  EXPECT_TRUE(area.ticked);
  EXPECT_EQ(area.name, "プルベット12");
  EXPECT_TRUE(area.collect);
  EXPECT_EQ(area.position, (std::array<std::string, 6>{"35", "41", "22", "139", "45", "03"}));

  // Without an area, or without a usable line for it, the boxes keep what
  // they show.
  EXPECT_EQ(NewStationRow(5, shown, kNoLocale, lines).position, shown.position);
  EXPECT_EQ(NewStationRow(5, shown, "13102", lines).position, shown.position);
  // A code with no matching line keeps the shown position, like a line without a position.
  EXPECT_EQ(NewStationRow(5, shown, "99999", lines).position, shown.position);
  EXPECT_EQ(NewStationRow(5, shown, kNoLocale, lines).name, "プルベット5");
}

TEST(StationRowsTest, DirectRoute) {
  PluvetInfo p;
  p.Route[1] = {9, 2, 5, 7};
  // Hop 1 becomes the station and every later hop 0, while element 0 keeps its 9.
  SetDirectRoute(p, 7);
  EXPECT_EQ(p.Route[1], (std::array<uint8_t, 17>{9, 7}));
}

}  // namespace
}  // namespace orvane
