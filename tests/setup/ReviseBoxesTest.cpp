/*
 * Tests the table of revise boxes and the functions that show, check and store them. ReviseBoxes
 * maps each box through a pointer-to-member onto a float field of ReviseData and gives its factor
 * flag, default text and range message. ShowRevise turns stored values into texts. FirstFailingBox
 * checks the texts, and StoreRevise writes them back into the fields.
 */
#include "setup/ReviseBoxes.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

// Writes the not-set marker 9999 through each table entry. Fields that are not in the table keep
// their defaults.
ReviseData AllNotSet() {
  ReviseData r;
  for (const ReviseBox& box : ReviseBoxes()) r.*box.field = 9999;
  return r;
}

TEST(ReviseBoxesTest, ShowRules) {
  const auto& boxes = ReviseBoxes();
  struct Case {
    int box;
    float stored;
    const char* shown;
  };
  // The stored value 9999 shows the default text. A factor of 0 also shows its default, but an
  // offset of 0 is shown as a value. Values that fail their range, such as factor 2.5, are shown
  // unformatted.
  const Case cases[] = {
      {0, 9999, "1.000"}, {0, 0, "1.000"},      {1, 9999, "0.00"}, {1, 0, "0.00"},  // an offset of 0 is a value
      {2, 1.5f, "1.500"}, {2, 2.5f, "2.5"},     {3, -3, "-3.00"},  {8, 9999, "1.0000"},
      {9, 9999, "0.000"}, {9, -0.5f, "-0.500"}, {2, -1, "-1"},  // a negative factor does not pass
  };
  for (const Case& c : cases) EXPECT_EQ(ShowReviseValue(boxes[c.box], c.stored), c.shown) << c.box << " " << c.stored;
}

TEST(ReviseBoxesTest, ShowCheckAndStoreAStation) {
  ReviseData revise = AllNotSet();
  revise.MaxWind_X = 3;  // not shown, not changed
  ReviseTexts texts = ShowRevise(revise);
  EXPECT_EQ(texts[0], "1.000");
  EXPECT_EQ(texts[1], "0.00");
  EXPECT_EQ(texts[8], "1.0000");
  EXPECT_EQ(texts[9], "0.000");
  // Every default text lies inside its box's range.
  EXPECT_EQ(FirstFailingBox(texts), std::nullopt);

  texts[3] = "25";  // temperature offset out of range
  texts[12] = "3";  // a later failing box is reported on the next try
  // Only the lowest failing index is reported, so box 12 waits until box 3 passes.
  ASSERT_EQ(FirstFailingBox(texts), 3);
  EXPECT_STREQ(ReviseBoxes()[3].message, "気温加算値の設定可能範囲は -20.00～20.00 です。");
  texts[3] = ReviseBoxes()[3].defaultText;
  EXPECT_EQ(FirstFailingBox(texts), 12);
  texts[12] = "1.1";

  texts[10] = "1.100";
  // The texts "1.100" and "1.1" both store 1.1 whatever their decimals. The default texts store
  // 1.0 and 0.0.
  StoreRevise(revise, texts);
  EXPECT_FLOAT_EQ(revise.Rain_X, 1.0f);
  EXPECT_FLOAT_EQ(revise.Rain, 0.0f);
  EXPECT_FLOAT_EQ(revise.Temp, 0.0f);
  EXPECT_FLOAT_EQ(revise.Wind_X, 1.1f);
  EXPECT_FLOAT_EQ(revise.GTemp_X, 1.1f);
  EXPECT_FLOAT_EQ(revise.MaxWind_X, 3.0f);
  EXPECT_FLOAT_EQ(revise.RTemp, 0.0f);
}

TEST(ReviseBoxesTest, TableOrderAndMessages) {
  const auto& boxes = ReviseBoxes();
  EXPECT_EQ(boxes[0].field, &ReviseData::Rain_X);
  EXPECT_EQ(boxes[13].field, &ReviseData::GTemp);
  EXPECT_STREQ(boxes[8].message, "日射量補正倍率の設定可能範囲は 0.0001～1.9999 です。");
  // The boxes come in pairs: a factor at each even index, then its offset.
  for (int i = 0; i < kReviseBoxCount; ++i) EXPECT_EQ(boxes[i].isFactor, i % 2 == 0) << i;
}

}  // namespace
}  // namespace orvane
