#pragma once
// The dialogue with a station's maintenance console as text: the commands
// the PC sends, the end of a reply, and the readings of the replies (write
// refusals, the system and terminal IDs read back, the salvage reply).
// Everything the console sends is outside input: a value that does not
// read is reported as missing, never taken as 0.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvane {

inline constexpr std::string_view kConsolePrompt = "mnt> ";
// A reply ends with a line end and two prompts.
inline constexpr std::string_view kConsoleReplyEnd = "\r\nmnt> \r\nmnt> ";
inline constexpr std::string_view kConsoleWakeUp = "\r\n";

// Upper-case hexadecimal, padded with "0" on the left to `width` digits; a
// longer value is written in full (a negative ID as its 32-bit form).
std::string ConsoleHex(int64_t value, int width);

// The commands, each ending with CR LF.
std::string WriteSysIdCommand(int32_t systemId);     // "wr sysid " + 8 digits
std::string WriteTermIdCommand(int32_t terminalId);  // "wr termid " + 2 digits
std::string ResetAllCommand();                       // "resetall"
std::string ReadSysIdCommand();                      // "rd sysid " (trailing blank)
std::string ReadTermIdCommand();                     // "rd termid "
std::string SalvageCommand(const std::string& time, const std::string& count, const std::string& interval);

// Whether a collected text holds the end of a reply.
bool HasReplyEnd(std::string_view text);

// A reply as parts: every reply end removed, the rest split at each single
// blank (CR and LF are no separators; empty parts stay).
std::vector<std::string> ReplyParts(std::string_view text);

// A write is refused when part 1 of its reply is exactly "error".
bool IsWriteRefused(const std::vector<std::string>& parts);

// 1 to 8 hexadecimal digits (either case) as a signed 32-bit value; nullopt
// for anything else.
std::optional<int32_t> ReadConsoleHex(std::string_view text);

// The IDs a station reports, each missing when its reply did not arrive or
// did not read. A verification or a collection needs both.
struct ConsoleIds {
  std::optional<int32_t> systemId;
  std::optional<int32_t> terminalId;

  bool Complete() const { return systemId.has_value() && terminalId.has_value(); }
};

// The system ID of a "rd sysid " reply: its first part from part 1 on that
// is not a stray prompt ("mnt>"). The terminal ID of a "rd termid " reply:
// its part 1.
std::optional<int32_t> SystemIdOfReply(const std::vector<std::string>& parts);
std::optional<int32_t> TerminalIdOfReply(const std::vector<std::string>& parts);

// The text of a salvage reply without its prompts: every "mnt> " CR LF
// "mnt> " removed, then every remaining "mnt> ".
std::string SalvageReplyText(std::string_view collected);

}  // namespace orvane
