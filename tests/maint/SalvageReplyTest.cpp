/*
 * DecodeSalvageLine turns one reply line of twelve space-separated hex fields into a
 * DecodedRecord, or nullopt when the line does not fit. ParseSalvageReply reads a status line,
 * record lines and END into three results: a status, the records, and a count of lines it could
 * not decode. The Line helper fixes every field except time, temperature, rain, gust time and
 * gust.
 */
#include "maint/SalvageReply.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

// A record line with the given temperature, rain, gust-time and gust fields.
std::string Line(const char* time, const char* temp, const char* rain = "0000", const char* gustTime = "0000",
                 const char* gust = "0000") {
  return std::string(time) + " " + temp + " 0258 2774 0032 " + rain + " 0384 0019 " + gustTime + " 0A8C " + gust +
         " 00C8";
}

TEST(SalvageReplyTest, DecodesRecordFields) {
  const auto r = DecodeSalvageLine("6699DDB8 FF9C 0258 2774 0032 0015 0384 0019 012C 0A8C 000F 00C8");
  ASSERT_TRUE(r.has_value());
  EXPECT_EQ(r->Time, 0x6699DDB8);
  // Most fields are signed 16-bit tenths: FF9C is -100, so -10.0, and 0258 is 600, so 60.0. Sun is
  // in hundredths: 0032 is 50, so 0.5.
  EXPECT_DOUBLE_EQ(r->Temp, -10.0);
  EXPECT_DOUBLE_EQ(r->Humi, 60.0);
  EXPECT_DOUBLE_EQ(r->Atmo, 1010.0);
  EXPECT_DOUBLE_EQ(r->Sun, 0.5);
  EXPECT_DOUBLE_EQ(r->Rain, 2.0);  // 0015 with its lowest bit cleared
  EXPECT_DOUBLE_EQ(r->WDir, 90.0);
  EXPECT_DOUBLE_EQ(r->Wind, 2.5);
  EXPECT_EQ(r->MaxWindTime, 300);
  EXPECT_DOUBLE_EQ(r->MaxWindDir, 270.0);
  EXPECT_DOUBLE_EQ(r->MaxWind, 1.5);
  EXPECT_DOUBLE_EQ(r->GTemp, 20.0);
}

TEST(SalvageReplyTest, FieldRules) {
  struct Case {
    std::string line;
    double temp;
    double rain;
    int32_t gustTime;
    int32_t time;
  };
  // Hex digits may be lowercase, and the time may have fewer than eight digits. 80000000 is read
  // as a signed 32-bit time. A gust time of 0 with a nonzero gust becomes 2 seconds.
  const Case cases[] = {
      {Line("0000003C", "0064"), 10.0, 0.0, 0, 60},
      {Line("0000003C", "ffff", "0014"), -0.1, 2.0, 0, 60},
      {Line("3C", "0064"), 10.0, 0.0, 0, 60},                                // fewer digits read the same
      {Line("80000000", "0064"), 10.0, 0.0, 0, INT32_MIN},                   // a negative station time
      {Line("0000003C", "0064", "0000", "0000", "000F"), 10.0, 0.0, 2, 60},  // a gust without a time: 2 s
      {Line("0000003C", "0064", "0000", "0708", "000F"), 10.0, 0.0, 1800, 60},
  };
  for (const Case& c : cases) {
    const auto r = DecodeSalvageLine(c.line);
    ASSERT_TRUE(r.has_value()) << c.line;
    EXPECT_DOUBLE_EQ(r->Temp, c.temp) << c.line;
    EXPECT_DOUBLE_EQ(r->Rain, c.rain) << c.line;
    EXPECT_EQ(r->MaxWindTime, c.gustTime) << c.line;
    EXPECT_EQ(r->Time, c.time) << c.line;
  }
  // These are rejected: too few fields, a non-hex field, an empty time field, a nine-digit time,
  // eight-digit temperature and gust-time fields, END, and an empty line.
  for (const std::string& bad : {std::string("0000003C 0064"), Line("0000003C", "XYZ"), Line("", "0064"),
                                 Line("123456789", "0064"), Line("0000003C", "000186A0"),
                                 Line("0000003C", "0064", "0000", "F00C812C"), std::string("END"), std::string("")})
    EXPECT_FALSE(DecodeSalvageLine(bad).has_value()) << bad;
}

TEST(SalvageReplyTest, Replies) {
  const std::string two =
      "0000 0002\r\n" + Line("0000003C", "0064") + "\r\n" + Line("00000294", "00C8") + "\r\nEND\r\n";
  const SalvageReply ok = ParseSalvageReply(two);
  EXPECT_EQ(ok.status, "0000");
  ASSERT_EQ(ok.records.size(), 2u);
  EXPECT_EQ(ok.records[1].Time, 0x294);
  EXPECT_EQ(ok.undecodedLines, 0);

  // The status is the first field of the first line, and this status brings no records.
  const SalvageReply none = ParseSalvageReply("00F1 0000\r\nEND\r\n");
  EXPECT_EQ(none.status, kSalvageNoRecords);
  EXPECT_TRUE(none.records.empty());

  // A damaged line is counted and skipped, and the decoded lines around it are kept.
  const SalvageReply damaged = ParseSalvageReply("0000 0002\r\n" + Line("0000003C", "0064") + "\r\n0000 12\r\nEND\r\n");
  EXPECT_EQ(damaged.records.size(), 1u);
  EXPECT_EQ(damaged.undecodedLines, 1);

  // Empty input gives an empty status, and a status line alone gives no records.
  EXPECT_EQ(ParseSalvageReply("").status, "");
  EXPECT_TRUE(ParseSalvageReply("0000\r\n").records.empty());
}

}  // namespace
}  // namespace orvane
