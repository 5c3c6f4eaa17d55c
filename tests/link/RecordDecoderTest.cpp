/*
 * Checks how a raw station record becomes a DecodedRecord: a little-endian 32-bit time, then
 * 16-bit little-endian fields, most scaled by 0.1. Then come the per-element correction pairs, the
 * clamping of values to ranges that depend on the interval, and the completion of gust time.
 * ApplyCorrection, ApplyLimits and CompleteGustTime each work on a record that is already decoded.
 */
#include "CaseNames.h"
#include "link/RecordDecoder.h"

#include <gtest/gtest.h>

#include <array>

#include "link/RecordLimits.h"

namespace orvane {
namespace {

using Raw = std::array<uint8_t, kRawRecordSize>;

// Writes the low byte first; a negative v lands as its 16-bit two's complement, so -12 becomes F4
// FF.
void Put16(Raw& r, int at, int v) {
  r[at] = static_cast<uint8_t>(v & 0xFF);
  r[at + 1] = static_cast<uint8_t>((v >> 8) & 0xFF);
}

Raw SampleRaw() {
  Raw r{};
  const int32_t t = 1153366200;  // 2006-07-20 12:30 JST
  for (int i = 0; i < 4; ++i) r[i] = static_cast<uint8_t>(t >> (8 * i));
  Put16(r, 4, 234);    // 23.4
  Put16(r, 6, 650);    // 65.0
  Put16(r, 8, 10082);  // 1008.2
  Put16(r, 10, 35);    // 0.35
  // Rain drops bit 0 before scaling, so 3 becomes 2, which is 0.2.
  Put16(r, 12, 3);     // rain: bit 0 dropped -> 0.2
  Put16(r, 14, 2250);  // 225.0
  Put16(r, 16, 18);    // 1.8
  Put16(r, 18, 125);   // gust 125 s into the period
  Put16(r, 20, 2475);  // 247.5
  Put16(r, 22, 42);    // 4.2
  Put16(r, 24, -12);   // -1.2
  r[26] = 0xFF;        // the tail is not evaluated
  return r;
}

TEST(RecordDecoder, DecodesEveryField) {
  Raw r = SampleRaw();
  DecodedRecord d = DecodeRawRecord(r.data());
  EXPECT_EQ(d.Time, 1153366200);
  EXPECT_DOUBLE_EQ(d.Temp, 23.4);
  EXPECT_DOUBLE_EQ(d.Humi, 65.0);
  EXPECT_DOUBLE_EQ(d.Atmo, 1008.2);
  EXPECT_DOUBLE_EQ(d.Sun, 0.35);
  EXPECT_DOUBLE_EQ(d.Rain, 0.2);
  EXPECT_DOUBLE_EQ(d.WDir, 225.0);
  EXPECT_DOUBLE_EQ(d.Wind, 1.8);
  EXPECT_EQ(d.MaxWindTime, 125);
  EXPECT_DOUBLE_EQ(d.MaxWindDir, 247.5);
  EXPECT_DOUBLE_EQ(d.MaxWind, 4.2);
  EXPECT_DOUBLE_EQ(d.GTemp, -1.2);
}

TEST(RecordDecoder, RainIsUnsignedAndSignedFieldsAreNot) {
  Raw r{};
  Put16(r, 12, 0xFFFF);  // rain counter near its top
  Put16(r, 4, 0x8000);   // lowest temperature value
  Put16(r, 18, -1);      // gust time stays signed
  DecodedRecord d = DecodeRawRecord(r.data());
  // Rain is read unsigned: 0xFFFF loses bit 0 to give 65534, then 6553.4, not a negative value.
  EXPECT_DOUBLE_EQ(d.Rain, 65534 * 0.1);
  // Signed fields sign-extend, so 0x8000 is -32768, which times 0.1 gives -3276.8.
  EXPECT_DOUBLE_EQ(d.Temp, -3276.8);
  EXPECT_EQ(d.MaxWindTime, -1);
}

TEST(RecordCorrection, GustUsesTheWindPairAndDirectionsStay) {
  DecodedRecord d;
  d.Wind = 1.5;
  d.MaxWind = 3.0;
  d.WDir = 100;
  d.MaxWindDir = 200;
  d.MaxWindTime = 30;
  d.Temp = 10;
  RecordCorrection c;
  // A pair reads as value*first + second: 1.5*2 + 0.5 = 3.5, and 10*1 - 1 = 9.
  c[Element::Wind] = {2, 0.5};
  c[Element::Temp] = {1, -1};
  ApplyCorrection(d, c);
  EXPECT_DOUBLE_EQ(d.Wind, 3.5);
  // The gust takes the wind's pair, 3.0*2 + 0.5 = 6.5; the directions and the gust time are left
  // alone.
  EXPECT_DOUBLE_EQ(d.MaxWind, 6.5);
  EXPECT_DOUBLE_EQ(d.Temp, 9);
  EXPECT_DOUBLE_EQ(d.WDir, 100);
  EXPECT_DOUBLE_EQ(d.MaxWindDir, 200);
  EXPECT_EQ(d.MaxWindTime, 30);
}

struct LimitCase {
  const char* what;
  double DecodedRecord::*field;
  double value;
  int intervalCode;
  bool noLimit;
  double expected;
};

class RecordLimitTable : public ::testing::TestWithParam<LimitCase> {};

TEST_P(RecordLimitTable, Clamps) {
  const LimitCase& c = GetParam();
  DecodedRecord d;
  // Every field is clamped at once, so the atmospheric pressure is kept in range to stop its clamp
  // from hiding the field under test.
  d.Atmo = 1000;  // keep the other values inside their ranges
  d.*c.field = c.value;
  ApplyLimits(d, c.intervalCode, c.noLimit);
  // An exact compare, so each expected value must equal the clamp's floating-point result bit for
  // bit.
  EXPECT_EQ(d.*c.field, c.expected) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RecordLimitTable,
    ::testing::Values(LimitCase{"temp low", &DecodedRecord::Temp, -3276.8, 1, false, -50},
                      LimitCase{"temp low wide", &DecodedRecord::Temp, -3276.8, 1, true, -100},
                      LimitCase{"temp high", &DecodedRecord::Temp, 61, 1, false, 60},
                      LimitCase{"rain high", &DecodedRecord::Rain, 150, 1, false, 120},
                      LimitCase{"rain wide", &DecodedRecord::Rain, 150, 1, true, 150},
                      LimitCase{"humi high", &DecodedRecord::Humi, 104, 1, false, 100},
                      LimitCase{"humi wide", &DecodedRecord::Humi, 104, 1, true, 104},
                      LimitCase{"atmo low", &DecodedRecord::Atmo, 500, 1, false, 600},
                      LimitCase{"atmo low wide", &DecodedRecord::Atmo, 500, 1, true, 500},
                      LimitCase{"sun 10 min", &DecodedRecord::Sun, 1.5, 1, false, 1.2},
                      LimitCase{"sun 30 min", &DecodedRecord::Sun, 4.0, 3, false, 3.5999999999999996},
                      LimitCase{"sun 30 min exact", &DecodedRecord::Sun, 3.6, 3, false, 3.5999999999999996},
                      LimitCase{"sun 30 min wide", &DecodedRecord::Sun, 4.0, 3, true, 4.0},
                      LimitCase{"sun 60 min", &DecodedRecord::Sun, 8.0, 6, false, 7.199999999999999},
                      LimitCase{"sun negative", &DecodedRecord::Sun, -0.01, 1, false, 0},
                      LimitCase{"wind", &DecodedRecord::Wind, 70, 1, false, 60},
                      LimitCase{"gust wide", &DecodedRecord::MaxWind, 120, 1, true, 100},
                      LimitCase{"direction", &DecodedRecord::WDir, 360, 1, true, 359.9},
                      LimitCase{"gust direction", &DecodedRecord::MaxWindDir, -1, 1, false, 0},
                      LimitCase{"ground", &DecodedRecord::GTemp, 140, 1, false, 130},
                      LimitCase{"ground wide", &DecodedRecord::GTemp, 140, 1, true, 140}),
    test::NameFrom(&LimitCase::what));

TEST(RecordLimits, GustTimeCompletedOnlyWithAGust) {
  DecodedRecord d;
  d.MaxWind = 1.5;
  CompleteGustTime(d);
  // A nonzero gust with no gust time gets time 2; a calm record keeps 0.
  EXPECT_EQ(d.MaxWindTime, 2);
  DecodedRecord calm;
  CompleteGustTime(calm);
  EXPECT_EQ(calm.MaxWindTime, 0);
}

}  // namespace
}  // namespace orvane
