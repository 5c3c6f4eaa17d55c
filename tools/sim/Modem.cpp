/*
 * Plays the modem's command mode. CommandByte echoes each byte and collects a line up to CR for
 * Execute, while Escape and Reset bring it back to command mode from outside. Replies are wrapped
 * in CR LF and appended to the caller's buffer, in lower case when asked and not at all for a
 * silent modem. State changes go out as event lines.
 */
#include "sim/Modem.h"

#include <algorithm>
#include <cctype>

namespace orvane::sim {

void Modem::Reset() {
  online_ = false;
  echo_ = true;
  line_.clear();
}

void Modem::Say(const std::string& text, Bytes& reply) const {
  if (options_.silent) return;
  std::string word = text;
  if (options_.lowercase) {
    std::transform(word.begin(), word.end(), word.begin(), [](unsigned char c) { return std::tolower(c); });
  }
  const std::string line = "\r\n" + word + "\r\n";
  reply.insert(reply.end(), line.begin(), line.end());
}

void Modem::CommandByte(std::uint8_t byte, Bytes& reply, std::vector<std::string>& events) {
  // A silent modem also ignores commands, so it never goes online.
  if (options_.silent) return;
  // The echo comes before the command runs, so the CR ending "ATE0" is still echoed.
  if (echo_) reply.push_back(byte);
  if (byte == '\r') {
    std::string line;
    line.swap(line_);
    Execute(line, reply, events);
  } else if (byte != '\n' && line_.size() < 256) {
    line_.push_back(static_cast<char>(byte));
  }
}

void Modem::Escape(Bytes& reply, std::vector<std::string>& events) {
  online_ = false;
  line_.clear();
  events.push_back("OFFLINE " + std::to_string(options_.group));
  Say("OK", reply);
}

void Modem::Execute(const std::string& raw, Bytes& reply, std::vector<std::string>& events) {
  std::string line;
  for (char c : raw) {
    // Spaces are dropped and letters raised, so "at d 5" becomes "ATD5".
    if (c != ' ') line.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
  }
  // Junk before the command (such as a stray "+") is skipped up to "AT".
  const auto at = line.find("AT");
  if (at == std::string::npos) return;
  line.erase(0, at);
  const std::string tail = line.substr(2);
  // "AT", "AT&H0" and "ATZ" only answer OK; "ATZ" leaves echo as it is.
  if (tail.empty() || tail == "&H0" || tail == "Z") {
    Say("OK", reply);
  } else if (tail == "E0" || tail == "E1") {
    echo_ = tail == "E1";
    Say("OK", reply);
  } else if (tail == "H" || tail == "H0") {
    events.push_back("HANGUP " + std::to_string(options_.group));
    Say("OK", reply);
  } else if (tail[0] == 'D' && tail.size() > 1 && tail.size() <= 6 &&
             std::all_of(tail.begin() + 1, tail.end(), [](unsigned char c) { return std::isdigit(c); })) {
    const int channel = std::stoi(tail.substr(1));
    // A configured channel must match; with -1 any channel connects.
    if (options_.channel >= 0 && channel != options_.channel) {
      Say("NO CARRIER", reply);
      return;
    }
    // Online at once and silently: the PC sends its second dial line
    // without waiting, and that line then passes as noise on the air.
    online_ = true;
    events.push_back("ONLINE " + std::to_string(options_.group) + " " + std::to_string(channel));
  } else {
    Say("ERROR", reply);
  }
}

}  // namespace orvane::sim
