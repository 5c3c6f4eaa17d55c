/*
 * A station's terminal ID is (group − 1) × 16 + (station − 1), running from 0 to 127 across groups
 * 1 to 8 of 16 stations each. CheckConnectedStation compares the IDs read from a console with the
 * settings. VerifiesWrite compares them with what was written. FirstStationToWrite and
 * NextStationToWrite walk the enabled stations of enabled groups in order.
 */
#include "maint/StationIds.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

SystemSetting Network() {
  SystemSetting s;
  s.SystemID = 26;
  for (int g : {1, 3, 8}) s.Groups[g].Enable = -1;
  s.Groups[1].Pluvets[2].Enable = -1;
  s.Groups[1].Pluvets[16].Enable = -1;
  // This station is enabled but its group is not, so it is neither visited nor registered.
  s.Groups[2].Pluvets[1].Enable = -1;  // group out of use
  s.Groups[8].Pluvets[16].Enable = -1;
  return s;
}

TEST(StationIdsTest, TerminalIds) {
  EXPECT_EQ(TerminalIdOf(2, 16), 31);
  EXPECT_EQ(TerminalIdOf(1, 1), 0);
  EXPECT_EQ(TerminalIdOf(8, 16), 127);
  EXPECT_EQ(StationOfTerminalId(31), (StationNumbers{2, 16}));
  // 26 is 16 + 10, which gives group 2, station 11.
  EXPECT_EQ(StationOfTerminalId(26), (StationNumbers{2, 11}));
  EXPECT_EQ(StationOfTerminalId(128), std::nullopt);
  EXPECT_EQ(StationOfTerminalId(-1), std::nullopt);
}

TEST(StationIdsTest, ConnectedStationChecks) {
  using V = ConnectedStation::Verdict;
  struct Case {
    const char* what;
    ConsoleIds ids;
    V verdict;
    StationNumbers station;
    const char* message;
  };
  // A wrong system ID gives WrongSystem with no station, even with a valid terminal ID. Terminal
  // ID 200 (12 × 16 + 8) still names group 13, station 9 in the message, although no station is
  // returned.
  const Case cases[] = {
      {"registered", {26, 15}, V::Ok, {1, 16}, ""},
      {"no terminal ID", {26, std::nullopt}, V::Unread, {}, ""},
      {"no system ID", {std::nullopt, 0}, V::Unread, {}, ""},
      {"another system", {27, 15}, V::WrongSystem, {}, "システムIDが不正です。"},
      {"station out of use", {26, 2}, V::NotRegistered, {1, 3}, "グループID: 1, プルベットID: 3は登録されていません。"},
      {"group out of use", {26, 16}, V::NotRegistered, {2, 1}, "グループID: 2, プルベットID: 1は登録されていません。"},
      {"beyond 127", {26, 200}, V::NotRegistered, {}, "グループID: 13, プルベットID: 9は登録されていません。"},
  };
  const SystemSetting setting = Network();
  for (const Case& c : cases) {
    const ConnectedStation got = CheckConnectedStation(c.ids, setting);
    EXPECT_EQ(got.verdict, c.verdict) << c.what;
    EXPECT_EQ(got.station, c.station) << c.what;
    EXPECT_EQ(got.message, c.message) << c.what;
  }
}

TEST(StationIdsTest, VerificationNeedsBothIds) {
  EXPECT_TRUE(VerifiesWrite({26, 0}, 26, 0));
  EXPECT_FALSE(VerifiesWrite({26, std::nullopt}, 26, 0));  // no answer is no terminal ID 0
  EXPECT_FALSE(VerifiesWrite({std::nullopt, 0}, 26, 0));
  EXPECT_FALSE(VerifiesWrite({25, 0}, 26, 0));
  EXPECT_FALSE(VerifiesWrite({26, 1}, 26, 0));
}

TEST(StationIdsTest, WalkThroughTheStationsInUse) {
  const SystemSetting setting = Network();
  StationNumbers at = FirstStationToWrite(setting);
  EXPECT_EQ(at, (StationNumbers{1, 2}));
  at = NextStationToWrite(setting, at);
  EXPECT_EQ(at, (StationNumbers{1, 16}));
  at = NextStationToWrite(setting, at);  // group 3 has no station: passed over
  EXPECT_EQ(at, (StationNumbers{8, 16}));
  at = NextStationToWrite(setting, at);
  // Station 0 marks the end of the walk.
  EXPECT_EQ(at.stationNo, 0);

  SystemSetting empty = setting;
  for (int s : {2, 16}) empty.Groups[1].Pluvets[s].Enable = 0;
  empty.Groups[8].Pluvets[16].Enable = 0;
  // With no station in use, the group is 8, the last enabled group here, and station 0 shows that
  // nothing is to be written.
  EXPECT_EQ(FirstStationToWrite(empty), (StationNumbers{8, 0}));
  EXPECT_EQ(FirstStationToWrite(SystemSetting{}), (StationNumbers{0, 0}));
}

}  // namespace
}  // namespace orvane
