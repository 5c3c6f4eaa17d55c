/*
 * Checks how stored metric values convert to the chosen display unit, and the unit labels for each
 * kind and choice. ConvertUnitValue takes a value, a kind and a unit. Kinds without a conversion
 * return the value unchanged, and -999 passes through every combination. GetUnitLabel reads the
 * choice from a DisplayUnits array while UnitLabelOf takes it directly, and the two are expected
 * to agree.
 */
#include "CaseNames.h"
#include "ProgramState.h"
#include "viewdata/Units.h"

#include <gtest/gtest.h>

#include "app/Settings.h"

namespace orvane {
namespace {

struct ConversionCase {
  float value;
  int16_t kind;
  int16_t unit;
  double expected;
  double tolerance;
};

class ConvertUnitValueTest : public ::testing::TestWithParam<ConversionCase> {};

TEST_P(ConvertUnitValueTest, ConvertsFromMetric) {
  const ConversionCase& c = GetParam();
  EXPECT_NEAR(ConvertUnitValue(c.value, c.kind, c.unit), c.expected, c.tolerance)
      << "kind " << c.kind << " unit " << c.unit;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    EveryUnit, ConvertUnitValueTest,
    ::testing::Values(
        ConversionCase{20.0f, 0, 0, 20.0, 1e-6},            // ℃
        ConversionCase{20.0f, 0, 1, 68.0, 1e-4},            // °F
        ConversionCase{-40.0f, 0, 1, -40.0, 1e-4},
        ConversionCase{10.0f, 1, 0, 10.0, 1e-6},            // mm
        ConversionCase{10.0f, 1, 1, 0.39, 1e-6},            // inch, two decimals
        ConversionCase{0.2f, 1, 1, 0.01, 1e-6},
        ConversionCase{3.6f, 2, 0, 3.6, 1e-6},              // MJ/㎡
        ConversionCase{3.6f, 2, 1, 1.0, 1e-6},              // kW/㎡
        ConversionCase{10.0f, 3, 0, 10.0, 1e-6},            // m/s
        ConversionCase{10.0f, 3, 1, 36.0, 1e-4},            // km/h
        ConversionCase{10.0f, 3, 2, 22.37, 1e-4},           // mph
        ConversionCase{10.0f, 3, 3, 19.43844, 1e-4},        // knots
        ConversionCase{1013.25f, 4, 0, 1013.25, 1e-4},      // hPa
        ConversionCase{1013.25f, 4, 1, 1013.25, 1e-4},      // mb = hPa
        ConversionCase{1013.25f, 4, 2, 760.0021, 1e-3},     // mmHg
        ConversionCase{1013.25f, 4, 3, 29.92130, 1e-4},     // inHg
        ConversionCase{55.0f, 5, 1, 55.0, 1e-6},            // humidity has one unit
        ConversionCase{5.5f, 8, 1, 5.5, 1e-6},
        ConversionCase{2.5f, 9, 3, 2.5, 1e-6},
        ConversionCase{2.5f, -1, 1, 2.5, 1e-6}),
    // clang-format on
    [](const ::testing::TestParamInfo<ConversionCase>& info) {
      // Names each case from its kind, unit and value, so a failing conversion points to its row.
      const ConversionCase& c = info.param;
      return "Kind" + test::NumberName(c.kind) + "Unit" + test::NumberName(c.unit) + "From" + test::NumberName(c.value);
    });

// Kinds -1 to 10 and units 0 to 3 cover every kind the label cases use, plus -1.
TEST(ConvertUnitValueMissing, StaysMissingForEveryKindAndUnit) {
  for (int16_t kind = -1; kind <= 10; ++kind) {
    for (int16_t unit = 0; unit <= 3; ++unit) {
      EXPECT_EQ(ConvertUnitValue(-999.0f, kind, unit), -999.0f) << kind << "/" << unit;
    }
  }
}

struct LabelCase {
  int16_t kind;
  int16_t choice;
  const char* label;
};

class UnitLabelTest : public ::testing::TestWithParam<LabelCase> {
 protected:
  test::ScopedProgramState state_;
};

TEST_P(UnitLabelTest, FollowsTheCurrentChoice) {
  const LabelCase& c = GetParam();
  // Starts from all zeros and changes only the entry under test, so each case sees one choice.
  DisplayUnits units{};
  units[static_cast<size_t>(c.kind)] = c.choice;
  EXPECT_EQ(GetUnitLabel(c.kind, units), c.label);
  EXPECT_EQ(UnitLabelOf(c.kind, c.choice), c.label);
}

// Choices with no unit give an empty label, such as temperature choice 2 or kind 10 with either
// choice. Kinds 6 and 7 share the compass label for choices 0 and 1, and the degree label for
// choice 2.
INSTANTIATE_TEST_SUITE_P(
    EveryLabel, UnitLabelTest,
    ::testing::Values(LabelCase{0, 0, "℃"}, LabelCase{0, 1, "ﾟF"}, LabelCase{0, 2, ""}, LabelCase{1, 0, "mm"},
                      LabelCase{1, 1, "inch"}, LabelCase{2, 0, "MJ/㎡"}, LabelCase{2, 1, "kW/㎡"},
                      LabelCase{3, 0, "m/s"}, LabelCase{3, 1, "km/h"}, LabelCase{3, 2, "mph"}, LabelCase{3, 3, "Knot"},
                      LabelCase{4, 0, "hPa"}, LabelCase{4, 1, "mb"}, LabelCase{4, 2, "mmHg"}, LabelCase{4, 3, "inHg"},
                      LabelCase{5, 0, "％"}, LabelCase{5, 1, ""}, LabelCase{6, 0, "16方位"}, LabelCase{6, 1, "16方位"},
                      LabelCase{6, 2, "°(度)"}, LabelCase{7, 0, "16方位"}, LabelCase{7, 1, "16方位"},
                      LabelCase{7, 2, "°(度)"}, LabelCase{8, 0, "h"}, LabelCase{8, 1, ""}, LabelCase{9, 0, "MJ/㎡"},
                      LabelCase{10, 0, ""}, LabelCase{10, 1, ""}),
    [](const ::testing::TestParamInfo<LabelCase>& info) {
      // Names read like Kind3Choice2.
      return "Kind" + std::to_string(info.param.kind) + "Choice" + std::to_string(info.param.choice);
    });

// A kind below 0 or above 10, or a speed choice of 4 or -1, gives an empty text.
TEST(UnitLabel, KindsOutsideTheTableHaveNoText) {
  const DisplayUnits units{};
  EXPECT_EQ(GetUnitLabel(-1, units), "");
  EXPECT_EQ(GetUnitLabel(11, units), "");
  EXPECT_EQ(UnitLabelOf(3, 4), "");
  EXPECT_EQ(UnitLabelOf(3, -1), "");
}

}  // namespace
}  // namespace orvane
