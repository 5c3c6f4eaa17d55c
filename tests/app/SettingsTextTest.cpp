/*
 * Tests the text conversions for settings values. The whole-number readers (flag, 16-bit, byte and
 * truth) read the default text when the text is not a value of their form. The leading-number
 * readers (long, single and unit) take whatever number begins the text. The tests also cover the
 * seven-significant-digit writer for singles and route-list reading and writing. Each table lists
 * an input beside every reader's expected result.
 */
#include <gtest/gtest.h>

#include <string>

#include "TestSupport.h"
#include "app/SettingsText.h"

namespace orvane {
namespace {

TEST(SettingsText, WholeNumberForms) {
  const struct {
    const char* text;
    int16_t flag, int16;
    int byte;
  } cases[] = {
      // text, flag, int16, byte (default "7" where the text is no value of the form)
      {"1", -1, 1, 1},       {"0", 0, 0, 0},       {"-1", -1, -1, 7},     {"2.5", -1, 2, 2},   {"3.5", -1, 4, 4},
      {"0.5", 0, 0, 0},      {" 12 ", -1, 12, 12}, {"255", -1, 255, 255}, {"256", -1, 256, 7}, {"32768", -1, 7, 7},
      {"1e2", -1, 100, 100}, {"", -1, 7, 7},       {"abc", -1, 7, 7},     {"12abc", -1, 7, 7}, {"+4", -1, 4, 4},
  };
  // Halves round to even, so 2.5 gives 2 and 3.5 gives 4. Where the text is no number, the default
  // 7 is read, so the flag becomes -1. The byte form rejects -1 and 256, and the 16-bit form
  // rejects 32768.
  for (const auto& c : cases) {
    EXPECT_EQ(FlagFromText(c.text, "7"), c.flag) << '"' << c.text << '"';
    EXPECT_EQ(Int16FromText(c.text, "7"), c.int16) << '"' << c.text << '"';
    EXPECT_EQ(ByteFromText(c.text, "7"), c.byte) << '"' << c.text << '"';
  }
}

TEST(SettingsText, TruthTakesNumbersAndWords) {
  const struct {
    const char* text;
    int16_t truth;
  } cases[] = {{"1", -1},    {"0", 0},     {"-1", -1}, {"0.2", -1}, {"True", -1},
               {"false", 0}, {"FALSE", 0}, {"yes", 0}, {"", 0}};
  // True and False are matched regardless of case. Other words and the empty text read the default
  // 0. Any nonzero number, even 0.2, is -1.
  for (const auto& c : cases) EXPECT_EQ(TruthFromText(c.text, "0"), c.truth) << '"' << c.text << '"';
}

TEST(SettingsText, LeadingNumberForms) {
  const struct {
    const char* text;
    int32_t longValue;
    float single;
    int16_t unit;
  } cases[] = {
      {"123", 123, 123.0f, 123},
      {"12abc", 12, 12.0f, 12},
      {"abc", 0, 0.0f, 0},
      {"", 0, 0.0f, 0},
      {"2.5", 2, 2.5f, 2},
      {"-3.5x", -4, -3.5f, -4},
      {" 35.681236", 36, 35.681236f, 36},
      {"1E-05", 0, 1e-5f, 0},
      {"2147483647", 2147483647, 2147483647.0f, 0},
      {"2147483648", 0, 2147483648.0f, 0},
      {"40000", 40000, 40000.0f, 0},
  };
  // LongFromText rounds the leading number half to even (-3.5 gives -4) and gives 0 beyond the
  // int32 range. UnitFromText also gives 0 once the rounded value falls outside int16, as 40000
  // does. SingleFromText keeps the parsed value.
  for (const auto& c : cases) {
    EXPECT_EQ(LongFromText(c.text, "0"), c.longValue) << '"' << c.text << '"';
    EXPECT_EQ(SingleFromText(c.text, "0"), c.single) << '"' << c.text << '"';
    EXPECT_EQ(UnitFromText(c.text, "0"), c.unit) << '"' << c.text << '"';
  }
}

TEST(SettingsText, SingleWrittenShortestWithSevenDigits) {
  const struct {
    float value;
    const char* text;
  } cases[] = {
      {9999.0f, "9999"},
      {0.0f, "0"},
      {1.0f, "1"},
      {-1.5f, "-1.5"},
      {0.1f, "0.1"},
      {35.681236f, "35.68124"},
      {139.7671f, "139.7671"},
      {0.0001f, "0.0001"},
      {0.00001f, "1E-05"},
      {0.0000123f, "1.23E-05"},
      {9999999.0f, "9999999"},
      {10000000.0f, "1E+07"},
      {123456789.0f, "1.234568E+08"},
      {-0.0f, "0"},
  };
  // Written in the shortest form with at most seven significant digits. An exponent with a sign
  // and two digits is used below 0.0001 and from 1E+07 up, and -0 prints as 0.
  for (const auto& c : cases) EXPECT_EQ(SingleText(c.value), c.text) << c.value;
}

TEST(SettingsText, RouteListsReadAndWrite) {
  RouteEntries route{};
  route[1] = 2;
  route[2] = 5;
  route[16] = 16;
  // The list is written as 17 two-digit entries joined by commas.
  EXPECT_EQ(RouteListText(route), "00,02,05,00,00,00,00,00,00,00,00,00,00,00,00,00,16");

  const struct {
    const char* text;
    std::array<uint8_t, 4> first;
    uint8_t last;
  } cases[] = {
      {"00,02,05,00,00,00,00,00,00,00,00,00,00,00,00,00,16", {0, 2, 5, 0}, 16},
      {"03,05", {3, 5, 9, 9}, 9},  // entries after the last one keep their value
      {"0", {0, 9, 9, 9}, 9},
      {"3,7,12", {3, 7, 12, 9}, 9},
      {"x,05", {0, 5, 9, 9}, 9},
  };
  for (const auto& c : cases) {
    RouteEntries r;
    // The entries are filled with 9, so any entry the reader leaves alone stays visible.
    r.fill(9);
    // Items are read in order into entries from 0, and a non-number gives 0. Entries past the last
    // item keep their value.
    ReadRouteList(c.text, r);
    for (int h = 0; h < 4; ++h) EXPECT_EQ(r[h], c.first[h]) << c.text << " entry " << h;
    EXPECT_EQ(r[16], c.last) << c.text;
  }
}

}  // namespace
}  // namespace orvane
