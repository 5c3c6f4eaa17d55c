/*
 * Checks the station panel's text helpers against fixed inputs. It covers two-digit id captions
 * and their parse back to numbers, stored position bytes shown as text, sunrise and sunset texts
 * for a place and date, and the names of stations and groups enabled in the settings. Only the
 * last test writes the shared Setting, so only it holds a ScopedProgramState.
 */
#include <gtest/gtest.h>

#include "ProgramState.h"
#include "TestSupport.h"
#include "mainwin/StationPanel.h"

namespace orvane {
namespace {

TEST(StationPanel, IdTextsAndTheirNumbers) {
  EXPECT_EQ(IdText(3), "03");
  EXPECT_EQ(IdText(16), "16");
  EXPECT_EQ(IdText(0), "--");
  struct Case {
    const char* caption;
    int number;
  };
  // As expected here, "7x" parses to 7, while "x7", "" and the "--" caption all give 0, the same
  // number that IdText(0) shows as "--".
  for (const Case& c : {Case{"03", 3}, Case{"16", 16}, Case{"--", 0}, Case{"", 0}, Case{"7x", 7}, Case{"x7", 0}}) {
    EXPECT_EQ(IdNumber(c.caption), c.number) << c.caption;
  }
}

TEST(StationPanel, PositionShowsTheStoredBytes) {
  PluvetInfo s;
  s.LatitudeDegrees = 35;
  s.LatitudeMinutes = 7;
  s.LatitudeSecond = 5;
  s.LongitudeDegrees = 5;
  s.LongitudeMinutes = 0;
  s.LongitudeSecond = 59;
  // Minutes and seconds are padded to two digits and degrees are not: longitude degrees 5 show as
  // "5", but minutes 0 show as "00".
  EXPECT_EQ(StationPositionTexts(s), (PositionTexts{"35", "07", "05", "5", "00", "59"}));
}

TEST(StationPanel, SunTimes) {
  PluvetInfo tokyo;
  tokyo.Latitude = 35.68f;
  tokyo.Longitude = 139.77f;
  EXPECT_EQ(StationSunTexts(tokyo, test::LocalDate(2010, 6, 21)), (SunTexts{"04時 25分", "19時 00分"}));
  EXPECT_EQ(StationSunTexts(tokyo, test::LocalDate(2010, 12, 22)), (SunTexts{"06時 47分", "16時 32分"}));
  PluvetInfo noLongitude = tokyo;
  noLongitude.Longitude = 0;
  // A longitude of 0 is expected to give "--" for both times, as is a date with no sunrise or
  // sunset at latitude 80.
  EXPECT_EQ(StationSunTexts(noLongitude, test::LocalDate(2010, 6, 21)), (SunTexts{"--", "--"}));
  PluvetInfo polar;
  polar.Latitude = 80;
  polar.Longitude = 15;
  EXPECT_EQ(StationSunTexts(polar, test::LocalDate(2010, 6, 21)), (SunTexts{"--", "--"}));   // polar day
  EXPECT_EQ(StationSunTexts(polar, test::LocalDate(2010, 12, 21)), (SunTexts{"--", "--"}));  // polar night
}

TEST(StationPanel, StationsInUseOfAGroup) {
  test::ScopedProgramState state;
  Setting.Groups[5].Enable = -1;
  Setting.Groups[5].Name = "G5";
  Setting.Groups[2].Enable = -1;
  Setting.Groups[2].Name = "G2";
  auto station = [](int s, const char* name, int16_t enable) {
    Setting.Groups[5].Pluvets[s].Name = name;
    Setting.Groups[5].Pluvets[s].Enable = enable;
  };
  station(3, "三", -1);
  station(9, "九", -1);
  // Enable 1 is not -1, so station 4 is left out. Names come in slot order, and first is the
  // lowest enabled slot, 3. A group with no enabled station, or group 0, gives first 0. Group
  // names list only enabled groups in group order.
  station(4, "off", 1);
  const StationChoices c = StationsInUse(5);
  EXPECT_EQ(c.names, (std::vector<std::string>{"三", "九"}));
  EXPECT_EQ(c.first, 3);
  EXPECT_EQ(StationsInUse(2).first, 0);
  EXPECT_EQ(StationsInUse(0).first, 0);
  EXPECT_EQ(GroupNamesInUse(), (std::vector<std::string>{"G2", "G5"}));
}

}  // namespace
}  // namespace orvane
