/*
 * Checks the compass helpers: conversion between degrees and the sixteen English or Japanese point
 * names, whole-array conversions, ConvertDirectionArray's choice by kind and style, the most
 * frequent direction, and the wind-rose frequency. Sector k is centred on 22.5 * k degrees.
 * Missing values are -999 for degrees and "-" or "-999" for names.
 */
#include "viewdata/WindDirection.h"

#include <gtest/gtest.h>

#include <map>

#include "TestSupport.h"

namespace orvane {
namespace {

TEST(WindDirection, NameTablesInSectorOrder) {
  const char* english[] = {"N", "NNE", "NE", "ENE", "E", "ESE", "SE", "SSE",
                           "S", "SSW", "SW", "WSW", "W", "WNW", "NW", "NNW"};
  const char* japanese[] = {"北", "北北東", "北東", "東北東", "東", "東南東", "南東", "南南東",
                            "南", "南南西", "南西", "西南西", "西", "西北西", "北西", "北北西"};
  // Each sector centre converts to both names, and the English name converts back to the same
  // centre.
  for (int k = 0; k < kCompassPoints; ++k) {
    const float degrees = 22.5f * static_cast<float>(k);
    EXPECT_EQ(DegreesToCompassName(degrees), english[k]);
    EXPECT_EQ(DegreesToCompassNameJp(degrees), japanese[k]);
    EXPECT_EQ(CompassNameToDegrees(english[k]), degrees);
  }
}

TEST(WindDirection, SectorBoundsBelongToTheLowerSector) {
  struct Case {
    float degrees;
    const char* name;
  };
  // Half a sector is 11.25 degrees: 11.25 is still N but 11.26 is NNE. From 348.76 up to 360 wraps
  // to N, and anything outside 0 to 360 gives "-".
  const Case cases[] = {{0.0f, "N"},     {11.25f, "N"},    {11.26f, "NNE"},  {33.75f, "NNE"}, {33.76f, "NE"},
                        {326.25f, "NW"}, {326.26f, "NNW"}, {348.75f, "NNW"}, {348.76f, "N"},  {360.0f, "N"},
                        {360.1f, "-"},   {-0.1f, "-"},     {-999.0f, "-"}};
  for (const Case& c : cases) EXPECT_EQ(DegreesToCompassName(c.degrees), c.name) << c.degrees;
  EXPECT_EQ(DegreesToCompassNameJp(-999.0f), "-");
}

TEST(WindDirection, OnlyEnglishUpperCaseNamesHaveDegrees) {
  // Only exact upper-case English names have degrees; lower case, markers and Japanese names all
  // give -999.
  for (const char* text : {"nne", "-", "X", "-999", "", "北"}) {
    EXPECT_EQ(CompassNameToDegrees(text), -999.0f) << text;
  }
}

TEST(WindDirection, ArrayConversions) {
  TextSeries names;
  // 95 degrees lies in the E sector, 78.75 to 101.25.
  DegreesToNamesArray(Series{0.0f, 95.0f, -999.0f}, names);
  EXPECT_EQ(names, (TextSeries{"N", "E", "-"}));
  Series degrees;
  NamesToDegreesArray(TextSeries{"SW", "X", "-999"}, degrees);
  EXPECT_EQ(degrees, (Series{225.0f, -999.0f, -999.0f}));
}

TEST(WindDirection, ConvertDirectionArrayByKindAndStyle) {
  test::MessageRecorder recorder;
  TextSeries names = {"E", "S"};
  Series degrees;
  // Kind 6 turns names into degrees and kind 7 turns degrees into names; style 0 converts nothing
  // but still returns true.
  EXPECT_TRUE(ConvertDirectionArray(names, degrees, 6, 2));
  EXPECT_EQ(degrees, (Series{90.0f, 180.0f}));

  Series fromData = {270.0f, 0.0f};
  TextSeries shown;
  ConvertDirectionArray(shown, fromData, 7, 1);
  EXPECT_EQ(shown, (TextSeries{"W", "N"}));  // English names for both name styles

  TextSeries untouched = {"keep"};
  Series none;
  EXPECT_TRUE(ConvertDirectionArray(untouched, none, 6, 0));
  EXPECT_TRUE(ConvertDirectionArray(untouched, none, 7, 2));
  EXPECT_EQ(untouched, TextSeries{"keep"});

  EXPECT_TRUE(recorder.boxes.empty());

  // An unknown kind or style converts nothing and says so in a box.
  EXPECT_FALSE(ConvertDirectionArray(untouched, none, 5, 0));
  EXPECT_FALSE(ConvertDirectionArray(untouched, none, 6, 3));
  EXPECT_EQ(untouched, TextSeries{"keep"});
  EXPECT_TRUE(none.empty());
  ASSERT_EQ(recorder.boxes.size(), 2u);
  for (const auto& box : recorder.boxes) {
    EXPECT_EQ(box.text, "エラー");
    EXPECT_EQ(box.title, "orvane");
    EXPECT_EQ(box.icon, platform::MsgIcon::None);
    EXPECT_EQ(box.buttons, platform::MsgButtons::Ok);
  }
}

// Builds a series with each name repeated its count times, in the given order.
TextSeries Repeat(std::initializer_list<std::pair<const char*, int>> counts) {
  TextSeries out;
  for (const auto& [name, n] : counts) out.insert(out.end(), static_cast<size_t>(n), name);
  return out;
}

TEST(WindDirection, MostFrequentTieGoesToTheStrongerNeighbourhood) {
  // N and NNW both 3; N scores 3+0+3, NNW scores 2+3+3.
  EXPECT_EQ(GetMostFrequentDirection(Repeat({{"N", 3}, {"NNW", 3}, {"WNW", 1}, {"NW", 2}})), "NNW");
  // Equal scores: the first from N wins.
  EXPECT_EQ(GetMostFrequentDirection(Repeat({{"W", 2}, {"E", 2}})), "E");
  // S alone has the highest count. SE's neighbourhood also scores 1 + 0 + 4 = 5, but only the most
  // frequent names compete, and "X" counts for none.
  EXPECT_EQ(GetMostFrequentDirection(Repeat({{"SE", 1}, {"S", 4}, {"X", 9}})), "S");
}

TEST(WindDirection, MostFrequentWithoutNamesIsMissing) {
  EXPECT_EQ(GetMostFrequentDirection(TextSeries{"X", "-", "X", "-999", "nne"}), "-999");
  EXPECT_EQ(GetMostFrequentDirection(TextSeries{}), "-999");
}

TEST(WindDirection, MostFrequentLooksOnlyAtTheRange) {
  const TextSeries names = {"E", "E", "W", "W", "W"};
  EXPECT_EQ(GetMostFrequentDirection(names, 0, 2), "E");
  EXPECT_EQ(GetMostFrequentDirection(names, 1), "W");
  // Starting at 3 and ending at 2 covers no record, so the result is "-999", as with no names.
  EXPECT_EQ(GetMostFrequentDirection(names, 3, 2), "-999");
}

TEST(WindDirection, FrequencyCountsWindyRecordsByTheRoseRules) {
  struct Case {
    const char* what;
    Series speeds;
    TextSeries names;
    std::map<int, float> expected;  // sector -> percent; every other sector 0
  };
  // Each percent is the sector's windy records over all windy records times 100. In the first case
  // only the 0.2 N and the 0.5 E count, so each gets 50.
  const Case cases[] = {
      {"calm (below 0.2, -999) leaves the total; 0.2 is wind",
       {0.1f, 0.2f, 0.5f, -999.0f},
       {"N", "N", "E", "S"},
       {{0, 50.0f}, {4, 50.0f}}},
      {"\"-\" and \"X\" leave the total", {3.0f, 3.0f, 3.0f, 3.0f}, {"SW", "X", "SW", "-"}, {{10, 100.0f}}},
      // A windy record whose direction is no compass name stays in the
      // total and in no sector: the sectors sum to less than 100.
      {"-999, an empty text or a lower-case name stays in the total",
       {1.0f, 1.0f, 1.0f, 1.0f},
       {"N", "-999", "", "nne"},
       {{0, 25.0f}}},
      {"a record beyond the speeds is calm", {2.0f}, {"E", "E"}, {{4, 100.0f}}},
  };
  for (const Case& c : cases) {
    std::array<float, kCompassPoints> percent;
    // Pre-filled with 7 so that every sector, including the zero ones, is shown to be written.
    percent.fill(7.0f);
    ComputeWindDirectionFrequency(c.speeds, c.names, percent);
    for (int k = 0; k < kCompassPoints; ++k) {
      const auto it = c.expected.find(k);
      EXPECT_FLOAT_EQ(percent[static_cast<size_t>(k)], it == c.expected.end() ? 0.0f : it->second)
          << c.what << ", sector " << k;
    }
  }
}

TEST(WindDirection, FrequencyWithoutRecordsIsAllZero) {
  std::array<float, kCompassPoints> percent;
  percent.fill(7.0f);
  // Both records are calm, so there is nothing to divide by and every sector gets 0.
  ComputeWindDirectionFrequency(Series{0.0f, 0.1f}, TextSeries{"N", "S"}, percent);
  for (float p : percent) EXPECT_EQ(p, 0.0f);
}

}  // namespace
}  // namespace orvane
