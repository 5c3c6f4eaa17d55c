/*
 * Pins the text helpers of the maintenance console: commands built as upper-case hexadecimal
 * padded to a given width, replies recognised by two trailing prompts and split on single spaces,
 * write refusals, ID readers that give nullopt when a part does not read, and salvage replies
 * stripped of their prompts.
 */
#include "maint/ConsoleText.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

TEST(ConsoleTextTest, Commands) {
  // A negative system ID is written as its 32-bit two's-complement form, so -2 becomes FFFFFFFE.
  EXPECT_EQ(WriteSysIdCommand(26), "wr sysid 0000001A\r\n");
  EXPECT_EQ(WriteSysIdCommand(-2), "wr sysid FFFFFFFE\r\n");
  EXPECT_EQ(WriteTermIdCommand(31), "wr termid 1F\r\n");
  EXPECT_EQ(WriteTermIdCommand(0), "wr termid 00\r\n");
  EXPECT_EQ(ResetAllCommand(), "resetall\r\n");
  EXPECT_EQ(ReadSysIdCommand(), "rd sysid \r\n");
  EXPECT_EQ(ReadTermIdCommand(), "rd termid \r\n");
  // The three arguments go into the line as given, with no padding or checks.
  EXPECT_EQ(SalvageCommand("6699DDB8", "0006", "1"), "salvage 6699DDB8 0006 1\r\n");
  EXPECT_EQ(ConsoleHex(0x123, 2), "123");  // a longer value is sent in full
}

TEST(ConsoleTextTest, RepliesAndWriteRefusals) {
  EXPECT_FALSE(HasReplyEnd("sysid 0000001A\r\nmnt> "));
  EXPECT_TRUE(HasReplyEnd("sysid 0000001A\r\nmnt> \r\nmnt> "));
  EXPECT_EQ(ReplyParts("sysid 0000001A\r\nmnt> \r\nmnt> "), (std::vector<std::string>{"sysid", "0000001A"}));
  // The reply is split on each single space, so two spaces give an empty part, and a line break
  // stays inside its part.
  EXPECT_EQ(ReplyParts("a  b\r\nc\r\nmnt> \r\nmnt> "), (std::vector<std::string>{"a", "", "b\r\nc"}));

  EXPECT_TRUE(IsWriteRefused(ReplyParts("sysid error\r\nmnt> \r\nmnt> ")));
  EXPECT_FALSE(IsWriteRefused(ReplyParts("sysid ERROR\r\nmnt> \r\nmnt> ")));  // exact, case-sensitive
  EXPECT_FALSE(IsWriteRefused(ReplyParts("sysid 0000001A\r\nmnt> \r\nmnt> ")));
  // A refusal needs a second part equal to "error"; a reply with only one part never counts as
  // one.
  EXPECT_FALSE(IsWriteRefused(ReplyParts("ok\r\nmnt> \r\nmnt> ")));  // one part passes
}

TEST(ConsoleTextTest, IdsReportWhetherTheyRead) {
  struct Case {
    const char* reply;
    std::optional<int32_t> systemId;
    std::optional<int32_t> terminalId;
  };
  // Lower-case hex reads, and FFFFFFFF reads as -1. Neither reader checks the name in the first
  // part, so a sysid reply also reads as a terminal ID. Only the system ID reader gets past stray
  // prompts in front of the value.
  const Case cases[] = {
      {"sysid 0000001A\r\nmnt> \r\nmnt> ", 26, 26},
      {"termid 1f\r\nmnt> \r\nmnt> ", 31, 31},
      {"sysid FFFFFFFF\r\nmnt> \r\nmnt> ", -1, -1},
      {"mnt> mnt> 0000001A\r\nmnt> \r\nmnt> ", 26, std::nullopt},  // stray prompts before the value
      {"termid\r\nmnt> \r\nmnt> ", std::nullopt, std::nullopt},    // a single part
      {"termid 1G\r\nmnt> \r\nmnt> ", std::nullopt, std::nullopt},
      {"sysid 123456789\r\nmnt> \r\nmnt> ", std::nullopt, std::nullopt},  // nine digits
      {"termid \r\nmnt> \r\nmnt> ", std::nullopt, std::nullopt},          // an empty part
  };
  for (const Case& c : cases) {
    const auto parts = ReplyParts(c.reply);
    EXPECT_EQ(SystemIdOfReply(parts), c.systemId) << c.reply;
    EXPECT_EQ(TerminalIdOfReply(parts), c.terminalId) << c.reply;
  }
  // Complete needs both IDs to be present, and a terminal ID of 0 counts as read.
  EXPECT_FALSE((ConsoleIds{26, std::nullopt}).Complete());
  EXPECT_TRUE((ConsoleIds{26, 0}).Complete());
}

TEST(ConsoleTextTest, SalvageReplyTextLosesItsPrompts) {
  // The leading prompt and the two trailing prompts are removed, and the reply's own line breaks
  // are kept.
  EXPECT_EQ(SalvageReplyText("mnt> 0000 0001\r\nL\r\nEND\r\nmnt> \r\nmnt> "), "0000 0001\r\nL\r\nEND\r\n");
  EXPECT_EQ(SalvageReplyText("00F1 0000\r\nEND\r\nmnt> \r\nmnt> "), "00F1 0000\r\nEND\r\n");
}

}  // namespace
}  // namespace orvane
