/*
 * Builds the console's command strings and reads its replies as plain text. Commands are fixed
 * words plus ConsoleHex digits and CR LF. Replies have their prompts stripped with RemoveAll, are
 * split at blanks, and their IDs are read by ReadConsoleHex, which rejects anything that is not 1
 * to 8 hex digits.
 */
#include "maint/ConsoleText.h"

#include <cstdio>

#include "app/Helpers.h"

namespace orvane {

namespace {

void RemoveAll(std::string& text, std::string_view what) {
  // Each search resumes where the last match was erased, removing every occurrence from left to
  // right.
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at)) text.erase(at, what.size());
}

}  // namespace

std::string ConsoleHex(int64_t value, int width) {
  char buf[32];
  // The cast keeps the low 32 bits. Value 10 at width 2 gives "0A", and -1 at width 8 gives
  // "FFFFFFFF".
  std::snprintf(buf, sizeof buf, "%0*X", width, static_cast<uint32_t>(value));
  return buf;
}

std::string WriteSysIdCommand(int32_t systemId) { return "wr sysid " + ConsoleHex(systemId, 8) + "\r\n"; }
std::string WriteTermIdCommand(int32_t terminalId) { return "wr termid " + ConsoleHex(terminalId, 2) + "\r\n"; }
std::string ResetAllCommand() { return "resetall\r\n"; }
std::string ReadSysIdCommand() { return "rd sysid \r\n"; }
std::string ReadTermIdCommand() { return "rd termid \r\n"; }

std::string SalvageCommand(const std::string& time, const std::string& count, const std::string& interval) {
  return "salvage " + time + " " + count + " " + interval + "\r\n";
}

bool HasReplyEnd(std::string_view text) { return text.find(kConsoleReplyEnd) != std::string_view::npos; }

std::vector<std::string> ReplyParts(std::string_view text) {
  std::string rest(text);
  RemoveAll(rest, kConsoleReplyEnd);
  std::vector<std::string> parts;
  for (std::string_view part : SplitText(rest, " ")) parts.emplace_back(part);
  return parts;
}

bool IsWriteRefused(const std::vector<std::string>& parts) { return parts.size() > 1 && parts[1] == "error"; }

std::optional<int32_t> ReadConsoleHex(std::string_view text) {
  // At most 8 digits fit in uint32_t without overflow. "FFFFFFFF" reads as 4294967295, then
  // converts to -1.
  if (text.empty() || text.size() > 8) return std::nullopt;
  uint32_t value = 0;
  for (char c : text) {
    int digit;
    if (c >= '0' && c <= '9')
      digit = c - '0';
    else if (c >= 'A' && c <= 'F')
      digit = c - 'A' + 10;
    else if (c >= 'a' && c <= 'f')
      digit = c - 'a' + 10;
    else
      return std::nullopt;
    value = value * 16 + static_cast<uint32_t>(digit);
  }
  return static_cast<int32_t>(value);
}

std::optional<int32_t> SystemIdOfReply(const std::vector<std::string>& parts) {
  // Part 0 is skipped, as are stray "mnt>" parts. The first other part decides the result: if it
  // is unreadable, the answer is nullopt and no later part is tried.
  for (size_t i = 1; i < parts.size(); ++i)
    if (parts[i] != "mnt>") return ReadConsoleHex(parts[i]);
  return std::nullopt;
}

std::optional<int32_t> TerminalIdOfReply(const std::vector<std::string>& parts) {
  if (parts.size() < 2) return std::nullopt;
  return ReadConsoleHex(parts[1]);
}

std::string SalvageReplyText(std::string_view collected) {
  std::string text(collected);
  // The joined two-prompt form is removed first, so both prompts go together. Only then are the
  // remaining single prompts removed.
  RemoveAll(text, "mnt> \r\nmnt> ");
  RemoveAll(text, kConsolePrompt);
  return text;
}

}  // namespace orvane
