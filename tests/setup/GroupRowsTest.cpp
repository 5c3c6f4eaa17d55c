/*
 * Tests the setup's group table. CheckGroupRows validates the server name and the rows, returning
 * the first failing message or nothing. GroupRowsOf builds display rows from a SystemSetting, and
 * StoreGroupRows writes edited rows back. Row index r corresponds to Groups[r + 1], which is why
 * row 2 is reported as group ID 3.
 */
#include "setup/GroupRows.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

constexpr const char* kNoServer = "サーバ名称が設定されていません。設定してください。";
constexpr const char* kNoGroup = "グループが１つも設定されていません。設定してください。";
constexpr const char* kNoName = "グループ名が設定されていません。設定してください。";
constexpr const char* kNoChannel = "チャンネル番号が設定されていません。設定してください。";
constexpr const char* kNoPort = "COMポート番号が設定されていません。設定してください。";
constexpr const char* kSameName = "グループ名が重複しています。重複しないように設定してください。";
constexpr const char* kSameChannel = "チャンネルが重複しています。重複しないように設定してください。";
constexpr const char* kSamePort = "COMポートが重複しています。重複しないように設定してください。";

// Builds a row that is in use with its port ticked by default; com is the port's tick and ticked
// is the row's use.
GroupRow Row(const char* name, const char* channel, const char* port, bool com = true, bool ticked = true) {
  return GroupRow{ticked, name, channel, port, com};
}

TEST(GroupRowsTest, ChecksInTheirOrder) {
  struct Case {
    const char* what;
    std::string server;
    std::vector<std::pair<int, GroupRow>> rows;  // row index, row
    const char* message;                         // nullptr: accepted
  };
  // Checks run in this order: server name, at least one ticked row, then each ticked row's name,
  // channel and port, then duplicates, and the CP932 character checks last. A pair only counts as
  // a duplicate when both rows and both ports are ticked. Name is compared before channel, so a
  // pair sharing both reports only the name.
  const Case cases[] = {
      {"no server name", "", {{0, Row("A", "7", "1")}}, kNoServer},
      {"nothing ticked, server named", "S", {{0, Row("A", "7", "1", true, false)}}, kNoGroup},
      {"ticked without a name", "S", {{0, Row("", "7", "1")}}, kNoName},
      {"ticked without a channel", "S", {{0, Row("A", "", "1")}}, kNoChannel},
      {"ticked without a port", "S", {{0, Row("A", "7", "")}}, kNoPort},
      {"same name", "S", {{0, Row("A", "7", "1")}, {1, Row("A", "8", "2")}}, kSameName},
      {"same name and channel: only the name", "S", {{0, Row("A", "7", "1")}, {1, Row("A", "7", "2")}}, kSameName},
      {"same channel", "S", {{0, Row("A", "7", "1")}, {1, Row("B", "7", "2")}}, kSameChannel},
      {"same port", "S", {{0, Row("A", "7", "1")}, {1, Row("B", "8", "1")}}, kSamePort},
      {"same channel, one port unticked", "S", {{0, Row("A", "7", "1")}, {1, Row("B", "7", "1", false)}}, nullptr},
      {"same name, one port unticked", "S", {{0, Row("A", "7", "1", false)}, {1, Row("A", "8", "2")}}, nullptr},
      {"same channel, one row unticked", "S", {{0, Row("A", "7", "1")}, {1, Row("B", "7", "1", true, false)}}, nullptr},
      // Row 1's comparisons with every later row run before row 3's own checks.
      {"duplicate before a later nameless row",
       "S",
       {{0, Row("A", "7", "1")}, {1, Row("A", "8", "2")}, {2, Row("", "9", "3")}},
       kSameName},
      {"two distinct groups", "S", {{0, Row("A", "7", "1")}, {1, Row("B", "8", "2")}}, nullptr},
      // Names the CP932 settings file cannot give back, after the other
      // checks: the server name, then every named row, in use or not.
      {"server name outside CP932",
       "Zürich①",
       {{0, Row("A", "7", "1")}},
       "サーバ名称に使用できない文字「ü」(U+00FC)が含まれています。使用できる文字で設定してください。"},
      {"group name outside CP932, row out of use",
       "S",
       {{0, Row("A", "7", "1")}, {2, Row("Zürich①", "9", "3", true, false)}},
       "グループID 3 のグループ名に使用できない文字「ü」(U+00FC)が含まれています。使用できる文字で設定してください。"},
      {"a wave dash comes back as a full-width tilde",
       "S",
       {{0, Row("北〜南", "7", "1")}},
       "グループID 1 のグループ名に使用できない文字「〜」(U+301C)が含まれています。使用できる文字で設定してください。"},
      {"a duplicate is reported first", "S", {{0, Row("Zü", "7", "1")}, {1, Row("Zü", "8", "2")}}, kSameName},
      {"CP932 names pass", "①～㈱サーバ", {{0, Row("髙﨑①", "7", "1")}}, nullptr},
  };
  for (const Case& c : cases) {
    GroupRows rows;
    // Rows not listed keep their default value.
    for (const auto& [r, row] : c.rows) rows[r] = row;
    const auto message = CheckGroupRows(c.server, rows);
    if (c.message) {
      ASSERT_TRUE(message.has_value()) << c.what;
      EXPECT_EQ(*message, c.message) << c.what;
    } else {
      // value_or prints the unexpected message when a case that should pass fails.
      EXPECT_FALSE(message.has_value()) << c.what << ": " << message.value_or("");
    }
  }
}

// Enable -1 shows as ticked, and ComEnable 0 and -1 show as an unticked and a ticked port.
TEST(GroupRowsTest, RowsShownAtLoad) {
  SystemSetting setting;
  GroupInfo& used = setting.Groups[1];
  used.Enable = -1, used.Name = "北", used.Channel = 12, used.ComPort = 3, used.ComEnable = 0;
  GroupInfo& named = setting.Groups[2];
  // Channel 60 and port 25 are outside the lists, so the row shows channel "7" and an empty port.
  named.Name = "南", named.Channel = 60, named.ComPort = 25, named.ComEnable = -1;  // out of the lists
  GroupInfo& never = setting.Groups[3];
  // A group without a name shows "7" and "1" instead of its stored 9 and 3.
  never.Channel = 9, never.ComPort = 3;  // defaults of an unconfigured group are not shown

  const GroupRows rows = GroupRowsOf(setting);
  EXPECT_EQ(rows[0], (GroupRow{true, "北", "12", "3", false}));
  EXPECT_EQ(rows[1], (GroupRow{false, "南", "7", "", true}));
  EXPECT_EQ(rows[2], (GroupRow{false, "", "7", "1", false}));
}

TEST(GroupRowsTest, StoringKeepsUntickedGroupsAndRemovesEmptiedOnes) {
  SystemSetting setting;
  for (int g = 1; g <= 3; ++g) {
    setting.Groups[g].Name = "G" + std::to_string(g);
    setting.Groups[g].Enable = -1;
    // Groups 1 to 3 get channels 7 to 9 and ports 1 to 3.
    setting.Groups[g].Channel = static_cast<uint8_t>(g + 6);
    setting.Groups[g].ComPort = static_cast<uint8_t>(g);
    PluvetInfo& p = setting.Groups[g].Pluvets[4];
    p.Name = "P", p.Enable = -1, p.Used_route = 1, p.Route[1][1] = 4, p.Latitude = 35.5f;
  }
  GroupRows rows = GroupRowsOf(setting);
  rows[0] = Row("新名", "20", "5", false);
  // An unticked row that still has a name only has Enable cleared.
  rows[1].ticked = false;  // out of use, configuration kept
  // An unticked row with its name removed clears the group's name and its stations' name, Enable
  // and Used_route.
  rows[2] = Row("", "9", "3", true, false);

  StoreGroupRows(setting, rows);

  EXPECT_EQ(setting.Groups[1].Name, "新名");
  EXPECT_EQ(setting.Groups[1].Channel, 20);
  EXPECT_EQ(setting.Groups[1].ComPort, 5);
  EXPECT_EQ(setting.Groups[1].ComEnable, 0);
  EXPECT_EQ(setting.Groups[2].Enable, 0);
  EXPECT_EQ(setting.Groups[2].Name, "G2");
  EXPECT_EQ(setting.Groups[2].Pluvets[4].Name, "P");
  const GroupInfo& removed = setting.Groups[3];
  EXPECT_EQ(removed.Enable, 0);
  EXPECT_EQ(removed.Name, "");
  EXPECT_EQ(removed.Pluvets[4].Name, "");
  EXPECT_EQ(removed.Pluvets[4].Enable, 0);
  EXPECT_EQ(removed.Pluvets[4].Used_route, 0);
  // What the next save drops anyway is left as it was.
  EXPECT_EQ(removed.Channel, 9);
  EXPECT_EQ(removed.Pluvets[4].Route[1][1], 4);
  EXPECT_FLOAT_EQ(removed.Pluvets[4].Latitude, 35.5f);
}

// The number is the group ID, so the first group is 1.
TEST(GroupRowsTest, ANewGroupIsNamedByItsNumber) { EXPECT_EQ(DefaultGroupName(1), "グループ1"); }

}  // namespace
}  // namespace orvane
