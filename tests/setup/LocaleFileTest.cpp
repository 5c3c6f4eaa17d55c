/*
 * Tests the parsing of a locale file of comma-separated lines and the lookups built on its result.
 * ParseLocaleFile turns CP932 bytes into LocaleLine values with a prefecture number, an area code,
 * a name and an optional six-field position. AreasOfPrefecture, AreaCodeFor and DefaultPositionFor
 * then search that vector. The expected names are UTF-8 literals, so parsing also converts the
 * names back from CP932.
 */
#include "setup/LocaleFile.h"

#include <gtest/gtest.h>

#include "TestSupport.h"
#include "platform/TextCodec.h"

namespace orvane {
namespace {

// Converts the UTF-8 literals of this file, so the parser is fed CP932 bytes as it would be from
// disk.
std::string Cp932(const std::string& utf8) { return platform::ToCp932(utf8); }

TEST(LocaleFileTest, ReadsWellFormedLinesAndSkipsMalformedOnes) {
  // Of these nine lines, only blank lines, an unknown prefecture, a non-numeric first field and
  // fewer than three fields drop a line. Extra fields and a broken or missing position keep the
  // line.
  const std::string bytes = Cp932(
      "13,13101,千代田区,35,41,22,139,45,3\r\n"
      "01,01100,札幌市,43,3,51,141,21,15,extra,fields\r\n"
      "13,13102,中央区,35,40\r\n"             // no position
      "13,13103,港区,35,39,x,139,44,16\r\n"   // a position field that is no number
      "\r\n"                                  // blank
      "48,99999,どこか,35,0,0,139,0,0\r\n"    // no such prefecture
      "ab,1,x,35,0,0,139,0,0\r\n"             // first field no number
      "13,13104\r\n"                          // too few fields
      "47,47201,那覇市,26,12,44,127,40,43");  // last line without a line end
  const std::vector<LocaleLine> lines = ParseLocaleFile(bytes);
  ASSERT_EQ(lines.size(), 5u);
  // Single-digit minutes and seconds come back padded to two digits: "3" becomes "03". Degrees
  // keep their digits.
  EXPECT_EQ(lines[0], (LocaleLine{13, "13101", "千代田区", StationPosition{"35", "41", "22", "139", "45", "03"}}));
  EXPECT_EQ(lines[1].pref, 1);  // "01" equals prefecture 1
  EXPECT_EQ(lines[1].position, (StationPosition{"43", "03", "51", "141", "21", "15"}));
  EXPECT_EQ(lines[2].name, "中央区");
  EXPECT_FALSE(lines[2].position.has_value());
  EXPECT_FALSE(lines[3].position.has_value());
  EXPECT_EQ(lines[4].name, "那覇市");
}

TEST(LocaleFileTest, AreaListsAndLookups) {
  const std::vector<LocaleLine> lines =
      ParseLocaleFile(Cp932("13,13101,千代田区,35,41,22,139,45,3\n"
                            "14,14100,横浜市,35,26,39,139,38,17\n"
                            "13,13102,中央区,35,40,15,139,46,20\n"
                            "13,13102,中央区二,35,40,15,139,46,20\n"));
  // The names keep file order and keep the duplicate code 13102. `selected` indexes into `names`,
  // not into `lines`.
  const AreaList stored = AreasOfPrefecture(lines, 13, "13102");
  EXPECT_EQ(stored.names, (std::vector<std::string>{"千代田区", "中央区", "中央区二"}));
  EXPECT_EQ(stored.selected, 1);  // the first line with the stored code
  // A code from another prefecture selects row 0 of a non-empty list. A prefecture with no lines
  // gives -1.
  EXPECT_EQ(AreasOfPrefecture(lines, 13, "14100").selected, 0);
  EXPECT_EQ(AreasOfPrefecture(lines, 2, "13102").selected, -1);
  EXPECT_TRUE(AreasOfPrefecture(lines, 0, "13102").names.empty());

  EXPECT_EQ(AreaCodeFor(lines, 13, "中央区"), "13102");
  EXPECT_EQ(AreaCodeFor(lines, 14, "中央区"), std::nullopt);
  EXPECT_EQ(DefaultPositionFor(lines, "14100"), (StationPosition{"35", "26", "39", "139", "38", "17"}));
  EXPECT_EQ(DefaultPositionFor(lines, kNoLocale), std::nullopt);
}

TEST(LocaleFileTest, AMissingFileHasNoLines) {
  test::TempDir dir;
  // A missing file yields no lines rather than an error.
  EXPECT_TRUE(ReadLocaleFile(dir.file("locale.dat")).empty());
  test::WriteFileBytes(dir.file("locale.dat"), Cp932("13,13101,千代田区,35,41,22,139,45,3\r\n"));
  EXPECT_EQ(ReadLocaleFile(dir.file("locale.dat")).size(), 1u);
}

TEST(LocaleFileTest, PrefectureList) {
  // The list is indexed by prefecture number, so entry 0 is empty and entries 1 to 47 match the
  // file's first field.
  const auto& names = PrefectureNames();
  EXPECT_STREQ(names[0], "");
  EXPECT_STREQ(names[1], "北海道");
  EXPECT_STREQ(names[13], "東京都");
  EXPECT_STREQ(names[26], "京都府");
  EXPECT_STREQ(names[47], "沖縄県");
}

}  // namespace
}  // namespace orvane
