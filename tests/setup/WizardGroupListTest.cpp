/*
 * Tests the wizard's group list. WizardGroupRows gives one row per group in use, in group order,
 * with two counts: stations in use, and stations whose Used_route is 1 whether in use or not.
 * WizardRowCells formats a row for the stations page or the routes page. RowToSelect and
 * NextRefusal pick the first row still lacking that page's settings and the message refusing to go
 * on.
 */
#include "setup/WizardGroupList.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

TEST(WizardGroupListTest, RowsCountsAndRefusals) {
  SystemSetting setting;
  GroupInfo& two = setting.Groups[2];
  two.Enable = -1, two.Name = "二", two.Channel = 8, two.ComPort = 2;
  two.Pluvets[1].Enable = -1, two.Pluvets[1].Used_route = 1;
  two.Pluvets[2].Enable = -1, two.Pluvets[2].Used_route = 1;
  two.Pluvets[9].Used_route = 1;  // a route on a station out of use
  GroupInfo& five = setting.Groups[5];
  five.Enable = -1, five.Name = "五";  // no station, no route
  setting.Groups[6].Name = "off";      // not in use: no row

  const auto rows = WizardGroupRows(setting);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].groupNo, 2);
  EXPECT_EQ(rows[0].stationsInUse, 2);
  // Station 9 is out of use but has a route, so it is counted here: 2 in use, 3 with a route.
  EXPECT_EQ(rows[0].stationsWithRoute, 3);
  EXPECT_EQ(rows[1].groupNo, 5);

  using P = WizardListPage;
  // The cells are padded on the left to fixed widths: 4 for the group number, 7 for the channel
  // and port, and 10 for the count.
  EXPECT_EQ(WizardRowCells(rows[0], P::Stations),
            (std::vector<std::string>{"   2", "二", "      8", "      2", "         2"}));
  // The route column shows the not-set text when the two counts differ (2 against 3), and the
  // count when they match, as in group 5's 0.
  EXPECT_EQ(WizardRowCells(rows[0], P::Routes), (std::vector<std::string>{"   2", "二", "         2", "未設定"}));
  EXPECT_EQ(WizardRowCells(rows[1], P::Routes)[3], "0");

  // Group 5 has no station in use, so the stations page selects row 1. Group 2's counts differ, so
  // the routes page selects row 0.
  EXPECT_EQ(RowToSelect(rows, P::Stations), 1);
  EXPECT_EQ(RowToSelect(rows, P::Routes), 0);
  EXPECT_EQ(NextRefusal(rows, P::Stations), "プルベット情報を設定していないグループがあります。");
  EXPECT_EQ(NextRefusal(rows, P::Routes), "デフォルトルート情報を設定していないグループがあります。");

  two.Pluvets[9].Used_route = 0;
  five.Pluvets[3].Enable = -1, five.Pluvets[3].Used_route = 1;
  const auto fixed = WizardGroupRows(setting);
  EXPECT_EQ(RowToSelect(fixed, P::Stations), 0);
  EXPECT_EQ(NextRefusal(fixed, P::Stations), std::nullopt);
  EXPECT_EQ(NextRefusal(fixed, P::Routes), std::nullopt);
  // An empty list gives no row to select.
  EXPECT_EQ(RowToSelect({}, P::Routes), std::nullopt);
}

}  // namespace
}  // namespace orvane
