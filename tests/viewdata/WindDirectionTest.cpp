#include "viewdata/WindDirection.h"

#include <gtest/gtest.h>

#include "TestSupport.h"

namespace orvane {
namespace {

TEST(WindDirection, NameTablesInSectorOrder) {
  const char* english[] = {"N", "NNE", "NE", "ENE", "E", "ESE", "SE", "SSE",
                           "S", "SSW", "SW", "WSW", "W", "WNW", "NW", "NNW"};
  const char* japanese[] = {"北", "北北東", "北東", "東北東", "東", "東南東", "南東", "南南東",
                            "南", "南南西", "南西", "西南西", "西", "西北西", "北西", "北北西"};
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
  const Case cases[] = {{0.0f, "N"},      {11.25f, "N"},     {11.26f, "NNE"}, {33.75f, "NNE"},
                        {33.76f, "NE"},   {326.25f, "NW"},   {326.26f, "NNW"}, {348.75f, "NNW"},
                        {348.76f, "N"},   {360.0f, "N"},     {360.1f, "-"},    {-0.1f, "-"},
                        {-999.0f, "-"}};
  for (const Case& c : cases) EXPECT_EQ(DegreesToCompassName(c.degrees), c.name) << c.degrees;
  EXPECT_EQ(DegreesToCompassNameJp(-999.0f), "-");
}

TEST(WindDirection, OnlyEnglishUpperCaseNamesHaveDegrees) {
  for (const char* text : {"nne", "-", "X", "-999", "", "北"}) {
    EXPECT_EQ(CompassNameToDegrees(text), -999.0f) << text;
  }
}

TEST(WindDirection, ArrayConversions) {
  TextSeries names;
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
  ConvertDirectionArray(names, degrees, 6, 2);
  EXPECT_EQ(degrees, (Series{90.0f, 180.0f}));

  Series fromData = {270.0f, 0.0f};
  TextSeries shown;
  ConvertDirectionArray(shown, fromData, 7, 1);
  EXPECT_EQ(shown, (TextSeries{"W", "N"}));  // English names for both name styles

  TextSeries untouched = {"keep"};
  Series none;
  ConvertDirectionArray(untouched, none, 6, 0);
  ConvertDirectionArray(untouched, none, 7, 2);
  EXPECT_EQ(untouched, TextSeries{"keep"});
  EXPECT_TRUE(recorder.boxes.empty());

  ConvertDirectionArray(untouched, none, 5, 0);
  ConvertDirectionArray(untouched, none, 6, 3);
  ASSERT_EQ(recorder.boxes.size(), 2u);
  EXPECT_EQ(recorder.boxes[0].text, "エラー");
  EXPECT_EQ(recorder.boxes[0].icon, platform::MsgIcon::None);
  EXPECT_EQ(recorder.boxes[0].buttons, platform::MsgButtons::Ok);
  EXPECT_EQ(untouched, TextSeries{"keep"});
}

TextSeries Repeat(std::initializer_list<std::pair<const char*, int>> counts) {
  TextSeries out;
  for (const auto& [name, n] : counts) out.insert(out.end(), static_cast<size_t>(n), name);
  return out;
}

TEST(WindDirection, MostFrequentTieGoesToTheStrongerNeighbourhood) {
  // N and NNW both 3; N scores 3+0+3, NNW scores 2+3+3.
  EXPECT_EQ(GetMostFrequentDirection(Repeat({{"N", 3}, {"NNW", 3}, {"WNW", 1}, {"NW", 2}})),
            "NNW");
  // Equal scores: the first from N wins.
  EXPECT_EQ(GetMostFrequentDirection(Repeat({{"W", 2}, {"E", 2}})), "E");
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
  EXPECT_EQ(GetMostFrequentDirection(names, 3, 2), "-999");
}

TEST(WindDirection, FrequencyLeavesCalmAndDirectionlessRecordsOut) {
  std::array<float, kCompassPoints> percent{};
  ComputeWindDirectionFrequency(Series{0.1f, 0.2f, 0.5f, -999.0f},
                                TextSeries{"N", "N", "E", "-"}, percent);
  EXPECT_FLOAT_EQ(percent[0], 50.0f);
  EXPECT_FLOAT_EQ(percent[4], 50.0f);

  // A text that is none of the 16 points leaves the total like "-" and "X":
  // the shares of the counted records sum to 100.
  ComputeWindDirectionFrequency(Series{1.0f, 1.0f, 1.0f, 1.0f},
                                TextSeries{"N", "-999", "", "nne"}, percent);
  EXPECT_FLOAT_EQ(percent[0], 100.0f);
  for (int k = 1; k < kCompassPoints; ++k) EXPECT_EQ(percent[k], 0.0f) << k;

  ComputeWindDirectionFrequency(Series{3.0f, 3.0f, 3.0f}, TextSeries{"SW", "X", "SW"}, percent);
  EXPECT_FLOAT_EQ(percent[10], 100.0f);
}

TEST(WindDirection, FrequencyWithoutRecordsIsAllZero) {
  std::array<float, kCompassPoints> percent;
  percent.fill(7.0f);
  ComputeWindDirectionFrequency(Series{0.0f, 0.1f}, TextSeries{"N", "S"}, percent);
  for (float p : percent) EXPECT_EQ(p, 0.0f);
}

}  // namespace
}  // namespace orvane
