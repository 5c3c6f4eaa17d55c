#include "CaseNames.h"
#include "link/DewPoint.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

struct DewCase {
  double temp;
  double humi;
  double expected;
};

class DewPointTable : public ::testing::TestWithParam<DewCase> {};

TEST_P(DewPointTable, LandsOnTheScanGrid) {
  const DewCase& c = GetParam();
  EXPECT_NEAR(CalcDewPoint(c.temp, c.humi), c.expected, 1e-9) << c.temp << " / " << c.humi;
}

INSTANTIATE_TEST_SUITE_P(Cases, DewPointTable,
                         ::testing::Values(DewCase{20, 50, 20 - 534 * 0.02},             // 9.32 after 535 points
                                           DewCase{0, 50, -9.14}, DewCase{20, 100, 20},  // saturated: the first point
                                           DewCase{20, 101, 20}, DewCase{20, 0, 20},     // no point down to -50
                                           DewCase{-55, 50, -55}                         // below the scan range
                                           ),
                         [](const ::testing::TestParamInfo<DewCase>& info) {
                           return "Temp" + test::NumberName(info.param.temp) + "Humidity" +
                                  test::NumberName(info.param.humi);
                         });

TEST(DewPoint, AccumulatesTheStepLikeTheStation) {
  // The scan adds -0.02 to the previous point, so the result carries the
  // rounding of 534 additions rather than being 20 - 534 * 0.02 exactly.
  double p = 20;
  for (int i = 0; i < 534; ++i) p += -0.02;
  EXPECT_EQ(CalcDewPoint(20, 50), p);
}

}  // namespace
}  // namespace orvane
