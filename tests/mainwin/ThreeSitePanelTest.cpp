/*
 * Checks the three-site panel's choice logic. Picking a group list entry yields that group's
 * station entries and labels, picking a station yields the group and station ids, and the period
 * captions format a date. List entry 0 is the unchosen entry and the enabled groups follow it, so
 * with groups 2 and 5 enabled, entry 1 is group 2 and entry 2 is group 5.
 */
#include <gtest/gtest.h>

#include "ProgramState.h"
#include "TestSupport.h"
#include "app/Settings.h"
#include "mainwin/ThreeSitePanel.h"

namespace orvane {
namespace {

class ThreeSitePanelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Setting.Groups[2].Enable = -1;  // list entry 1
    Setting.Groups[5].Enable = -1;  // list entry 2, no station in use
    Setting.Groups[2].Pluvets[4].Enable = -1;
    Setting.Groups[2].Pluvets[4].Name = "四";
    Setting.Groups[2].Pluvets[7].Enable = -1;
    Setting.Groups[2].Pluvets[7].Name = "七";
  }

  test::ScopedProgramState state_;
};

TEST_F(ThreeSitePanelTest, ChoosingAGroupSelectsItsFirstStation) {
  // Group 2's enabled stations are slots 4 and 7, listed after the unchosen entry. Entry 1, its
  // first station, is selected and labelled "04".
  const SiteGroupChoice c = SiteGroupChosen(1);
  EXPECT_EQ(c.stationEntries, (std::vector<std::string>{"未選択", "四", "七"}));
  EXPECT_EQ(c.selected, 1);
  EXPECT_EQ(c.groupLabel, "02");
  EXPECT_EQ(c.stationLabel, "04");
}

TEST_F(ThreeSitePanelTest, NotChosenAndEmptyGroups) {
  const SiteGroupChoice none = SiteGroupChosen(0);
  EXPECT_EQ(none.stationEntries, (std::vector<std::string>{"未選択"}));
  EXPECT_EQ(none.selected, 0);
  EXPECT_EQ(none.groupLabel, "--");
  EXPECT_EQ(none.stationLabel, "--");
  const SiteGroupChoice empty = SiteGroupChosen(2);
  EXPECT_EQ(empty.stationEntries.size(), 1u);
  EXPECT_EQ(empty.groupLabel, "05");
  EXPECT_EQ(empty.stationLabel, "--");
}

TEST_F(ThreeSitePanelTest, ChoosingAStation) {
  EXPECT_EQ(SiteStationChosen(1, 2), (SiteLabels{"02", "07"}));
  EXPECT_EQ(SiteStationChosen(1, 0), (SiteLabels{"02", "--"}));  // "未選択" keeps the group
  // Entry 0 is the unchosen group, so both labels are "--" whatever station index is passed.
  EXPECT_EQ(SiteStationChosen(0, 1), (SiteLabels{"--", "--"}));
}

TEST(ThreeSitePeriodCaptions, WriteTheDateWithoutLeadingZeros) {
  const std::array<std::string, 3> c = ThreeSitePeriodCaptions(test::LocalDate(2006, 7, 5));
  EXPECT_EQ(c[0], "2006年7月5日 日報");
  EXPECT_EQ(c[1], "2006年7月 月報");
  EXPECT_EQ(c[2], "2006年 年報");
}

}  // namespace
}  // namespace orvane
