// A station's correction pairs as the stored records get them.
#include "link/StoredRecord.h"

#include <gtest/gtest.h>

#include "ProgramState.h"
#include "app/Settings.h"

namespace orvane {
namespace {

// Every element takes the pair the settings keep under its own name, and
// the elements without one are left as they are (factor 1, offset 0): a
// pair handed to the wrong element shows up here, as each value differs.
TEST(StationCorrectionTest, EachElementGetsItsOwnPair) {
  test::ScopedProgramState state;
  ReviseData& r = Setting.Groups[3].Pluvets[7].Revise;
  r.Rain_X = 0.5f, r.Rain = 1;
  r.Temp_X = 0.75f, r.Temp = -2;
  r.Humi_X = 1.25f, r.Humi = 3;
  r.Atmo_X = 1.5f, r.Atmo = -4;
  r.Sun_X = 0.125f, r.Sun = 0.25f;
  r.Wind_X = 1.75f, r.Wind = 5;
  r.GTemp_X = -1, r.GTemp = -6;
  r.MaxWind_X = 9, r.MaxWind = 9;  // the gust is corrected with the wind's pair
  r.RTemp_X = 9, r.RTemp = 9;

  struct Case {
    Element element;
    double gain;
    double offset;
  };
  const Case cases[] = {
      {Element::Rain, 0.5, 1},     {Element::Temp, 0.75, -2},   {Element::Humi, 1.25, 3}, {Element::Atmo, 1.5, -4},
      {Element::Sun, 0.125, 0.25}, {Element::Wind, 1.75, 5},    {Element::GTemp, -1, -6}, {Element::WDir, 1, 0},
      {Element::MaxWind, 1, 0},    {Element::MaxWindDir, 1, 0}, {Element::DPoint, 1, 0},
  };
  const RecordCorrection c = StationCorrection(2, 6);
  for (const Case& k : cases) {
    EXPECT_EQ(c[k.element].gain, k.gain) << ElementOf(k.element).fileName;
    EXPECT_EQ(c[k.element].offset, k.offset) << ElementOf(k.element).fileName;
  }
}

}  // namespace
}  // namespace orvane
