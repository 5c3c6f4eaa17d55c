#include "CaseNames.h"
#include "link/DewPoint.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <sstream>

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

// The dew point as the station software defines it, point by point: from
// the air temperature down in steps of 0.02 to -50, the first point whose
// Newton step towards the dew point is at most 0.05. CalcDewPoint must give
// its bits exactly.
double ScanReference(double temp, double humi) {
  const auto logSaturation = [](double x) {
    return ((std::pow(x, 2) * -0.00030038790000000003 + (x * 0.07266115 + 1.809378)) + std::pow(x, 3) * 1.181765e-06) +
           std::pow(x, 4) * -3.863083e-09;
  };
  const auto slope = [](double x) {
    return (std::pow(x, 2) * 3.545295e-06 + (x * -0.0006007758000000001 + 0.07266115)) +
           std::pow(x, 3) * -1.5452332e-08;
  };
  const double vapour = std::exp(logSaturation(temp)) * humi / 100.0;
  double x = temp;
  double next = 0.0;
  for (double p = temp; p >= -50.0; p += -0.02) {
    const double e = std::exp(logSaturation(p));
    const double g = e - vapour;
    const double q = e * slope(p);
    if (q != 0.0) {
      next = x - g / q;
      if (std::fabs(next - x) <= 0.05) return p;
    }
    x = next;
  }
  return temp;
}

// Compares the bits of both for every pair; names the first few that differ.
class BitsAsTheScan {
 public:
  void Check(double temp, double humi) {
    ++compared_;
    const double want = ScanReference(temp, humi);
    const double got = CalcDewPoint(temp, humi);
    if (std::bit_cast<uint64_t>(got) == std::bit_cast<uint64_t>(want)) return;
    if (++differences_ <= 10) {
      std::ostringstream text;
      text.precision(17);
      text << "temp " << temp << ", humidity " << humi << ": " << got << " where the scan gives " << want;
      ADD_FAILURE() << text.str();
    }
  }
  int Compared() const { return compared_; }

 private:
  int compared_ = 0;
  int differences_ = 0;
};

// Every temperature a station sends within the limits (raw tenths from -50
// to 60 degrees) with the humidities of every 2 %.
TEST(DewPoint, SameBitsAsTheScanOverTheStationsTemperatures) {
  BitsAsTheScan bits;
  for (int t = -500; t <= 600; ++t)
    for (int h = 0; h <= 1000; h += 20) bits.Check(t * 0.1, h * 0.1);
  EXPECT_EQ(bits.Compared(), 1101 * 51);
}

// Corrected values fall between the tenths, and the wide limits reach -100
// to 100 degrees and 200 %: random pairs over that whole range, and its
// edges.
TEST(DewPoint, SameBitsAsTheScanForCorrectedAndWideValues) {
  BitsAsTheScan bits;
  std::mt19937_64 random(20261213);
  std::uniform_real_distribution<double> temps(-100.0, 100.0), humidities(0.0, 200.0), nearSaturation(99.0, 101.0);
  for (int i = 0; i < 6000; ++i) bits.Check(temps(random), humidities(random));
  for (int i = 0; i < 2000; ++i) bits.Check(temps(random), nearSaturation(random));
  const double nan = std::numeric_limits<double>::quiet_NaN();
  for (double temp : {-100.0, -50.000000000000007, -50.0, -49.99, 0.0, 59.99, 60.0, 99.999, 100.0, nan})
    for (double humi : {0.0, 1e-12, 0.1, 0.05, 50.0, 99.9, 100.0, 100.0000000001, 100.1, 101.0, 200.0, -5.0, nan})
      bits.Check(temp, humi);
}

}  // namespace
}  // namespace orvane
