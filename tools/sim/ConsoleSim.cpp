/*
 * Simulates one station's maintenance console. Feed splits incoming bytes into lines, and Line
 * turns each line into a command and its reply. Salvage prints stored records as hexadecimal text,
 * using the same record availability and seeded weather as Network::ReadData. The station's faults
 * are filtered once at construction and checked on each line, while salvage requests are also
 * counted through a FaultPlan so a fault can hit a chosen answer. Two millisecond times hold the
 * state: darkUntilMs_ swallows input during a reboot, and lastPromptMs_ holds back repeated
 * prompts.
 */
#include "sim/ConsoleSim.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <iterator>
#include <set>
#include <sstream>
#include <vector>

#include "sim/Network.h"
#include "sim/Weather.h"

namespace orvane::sim {
namespace {

constexpr const char* kPrompt = "\r\nmnt> ";

// Upper-case hexadecimal padded with zeros to `width` digits, e.g. Hex(0x1A, 8) gives "0000001A".
std::string Hex(std::uint32_t v, int width) {
  char text[16];
  std::snprintf(text, sizeof text, "%0*X", width, v);
  return text;
}

// Hexadecimal text of at most `maxDigits` digits, nothing else.
bool ParseHex(const std::string& text, int maxDigits, std::uint32_t& value) {
  // The isxdigit check refuses signs and a "0x" prefix that stoul would accept, and the length
  // limit of at most eight digits keeps the result within 32 bits.
  if (text.empty() || static_cast<int>(text.size()) > maxDigits) return false;
  if (!std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isxdigit(c); })) return false;
  value = static_cast<std::uint32_t>(std::stoul(text, nullptr, 16));
  return true;
}

std::vector<std::string> Words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> words;
  std::string w;
  while (in >> w) words.push_back(w);
  return words;
}

void Say(GroupOutput& out, const std::string& text, int delayMs = 0) {
  out.writes.push_back(Emission{Bytes(text.begin(), text.end()), delayMs});
}

}  // namespace

ConsoleSim::ConsoleSim(const SimConfig& config, int group, Station& station)
    : group_(group),
      station_(station),
      seed_(config.seed),
      resetMs_(config.consoleResetMs),
      salvageFaults_(group, config.faults),
      sysid_(config.systemId),
      termid_(station.Address()) {
  // A group or station of 0 matches any, so a spec with both 0 applies to every console.
  std::copy_if(config.faults.begin(), config.faults.end(), std::back_inserter(faults_), [&](const FaultSpec& f) {
    return (f.group == 0 || f.group == group) && (f.station == 0 || f.station == station.Number());
  });
}

bool ConsoleSim::Has(FaultKind kind) const {
  return std::any_of(faults_.begin(), faults_.end(), [kind](const FaultSpec& f) { return f.kind == kind; });
}

GroupOutput ConsoleSim::Feed(const std::uint8_t* data, std::size_t size, std::int64_t baseNow, std::int64_t nowMs) {
  GroupOutput out;
  // A silent console neither answers nor collects partial lines, and during a reboot the whole
  // chunk is discarded.
  if (nowMs < darkUntilMs_ || Has(FaultKind::SilentConsole)) return out;
  for (std::size_t i = 0; i < size; ++i) {
    const char c = static_cast<char>(data[i]);
    // A lone CR or a lone LF each end one line. lastWasCr_ survives between Feed calls, so a CR
    // ending one chunk and an LF starting the next still count once.
    if (c == '\n' && lastWasCr_) {
      lastWasCr_ = false;  // CR LF ends one line, not two
      continue;
    }
    lastWasCr_ = c == '\r';
    if (c == '\r' || c == '\n') {
      std::string line;
      line.swap(line_);
      Line(line, baseNow, nowMs, out);
      if (nowMs < darkUntilMs_) break;  // the rest is lost in the reboot
    } else if (line_.size() < 256) {
      line_.push_back(c);
    }
  }
  return out;
}

void ConsoleSim::Line(const std::string& line, std::int64_t baseNow, std::int64_t nowMs, GroupOutput& out) {
  const std::vector<std::string> w = Words(line);
  if (w.empty()) {
    // The INT64_MIN test keeps the subtraction from overflowing. After a prompt at 0 ms, an empty
    // line at 1200 ms gets nothing and one at 1600 ms gets a prompt.
    if (lastPromptMs_ != INT64_MIN && nowMs - lastPromptMs_ < kPromptQuietMs) return;
    Say(out, kPrompt);
    lastPromptMs_ = nowMs;
    return;
  }
  std::string body;
  std::uint32_t value = 0;
  if (w.size() == 3 && w[0] == "wr" && w[1] == "sysid") {
    // RefuseWrite makes every write answer the error and keeps the stored ID. A valid write echoes
    // the value normalised, so "wr sysid 1a" answers "sysid 0000001A".
    const bool ok = !Has(FaultKind::RefuseWrite) && ParseHex(w[2], 8, value);
    if (ok) sysid_ = static_cast<std::int32_t>(value);
    body = ok ? "sysid " + Hex(value, 8) : "sysid error";
  } else if (w.size() == 3 && w[0] == "wr" && w[1] == "termid") {
    // Two hex digits up to 7F, so "wr termid 80" is an error.
    const bool ok = !Has(FaultKind::RefuseWrite) && ParseHex(w[2], 2, value) && value <= 0x7F;
    if (ok) termid_ = static_cast<int>(value);
    body = ok ? "termid " + Hex(value, 2) : "termid error";
  } else if (w.size() == 2 && w[0] == "rd" && w[1] == "sysid") {
    body = "sysid " + Hex(static_cast<std::uint32_t>(sysid_), 8);
  } else if (w.size() == 2 && w[0] == "rd" && w[1] == "termid") {
    // NoTermid answers the bare word without a value.
    body = Has(FaultKind::NoTermid) ? "termid" : "termid " + Hex(static_cast<std::uint32_t>(termid_), 2);
  } else if (w.size() == 1 && w[0] == "resetall") {
    // No prompt until the station has started again; what arrives meanwhile is lost.
    Say(out, "\r\nresetting");
    if (Has(FaultKind::NoReboot)) {
      // With NoReboot only "resetting" is sent, and Feed drops all later input.
      darkUntilMs_ = INT64_MAX;
    } else {
      Say(out, "\r\nPluvet maintenance console" + std::string(kPrompt), resetMs_);
      darkUntilMs_ = nowMs + resetMs_;
    }
    // Counted from the banner's prompt, so empty lines within kPromptQuietMs of it add no prompt.
    lastPromptMs_ = nowMs + resetMs_;
    line_.clear();
    out.events.push_back("RESET " + std::to_string(group_) + "." + std::to_string(station_.Number()));
    return;
  } else if (w.size() == 4 && w[0] == "salvage") {
    // Only four-word salvage lines advance the counts; the group count and this station's count
    // both go up by one here.
    const std::set<FaultKind> hit = salvageFaults_.NextAnswer(station_.Number());
    // A port loss replaces any reply and takes precedence over Drop.
    if (hit.count(FaultKind::ClosePort)) {
      out.closePort = true;
      out.events.push_back("PORTLOSS " + std::to_string(group_) + "." + std::to_string(station_.Number()));
      return;
    }
    if (hit.count(FaultKind::Drop)) {
      // The station took the request and says nothing more.
      out.events.push_back("DROP " + std::to_string(group_) + "." + std::to_string(station_.Number()) + " salvage");
      // No prompt was sent, so the next empty line is prompted at once.
      lastPromptMs_ = INT64_MIN;
      return;
    }
    body = Salvage(w[1], w[2], w[3], baseNow);
  } else {
    body = w[0] + " error";
  }
  // Reply, then a prompt for the line end and one more, as the collector expects.
  Say(out, body + kPrompt + kPrompt);
  // Clearing the time after a reply lets the next empty line prompt at once instead of waiting out
  // kPromptQuietMs.
  lastPromptMs_ = INT64_MIN;
}

std::string ConsoleSim::Salvage(const std::string& time, const std::string& count, const std::string& interval,
                                std::int64_t baseNow) const {
  std::uint32_t start = 0;
  // Only "3" and "6" pass through; any other text is code 1, which IntervalSeconds turns into 600
  // seconds.
  const int code = interval == "3" ? 3 : interval == "6" ? 6 : 1;
  const bool countOk = !count.empty() && count.size() <= 4 &&
                       std::all_of(count.begin(), count.end(), [](unsigned char c) { return std::isdigit(c); });
  // A malformed time or count gets this fixed block instead of records.
  if (!ParseHex(time, 8, start) || !countOk) return "00F2 0000\r\nEND";
  // Four decimal digits at most keep stoi in range, and at most six slots are read, so "0010"
  // reads six and "0000" reads none.
  const int n = std::min(std::stoi(count), 6);
  const int step = IntervalSeconds(code);
  std::string lines;
  int found = 0;
  for (int k = 0; k < n; ++k) {
    // The time is read as signed 32-bit, so "FFFFFFFF" starts at -1. With start 1000 and code 3
    // the slots are 1000, 2800 and 4600.
    const std::int64_t slot = static_cast<std::int32_t>(start) + static_cast<std::int64_t>(k) * step;
    // Slots without a record are skipped, so `found` can be below the count asked for.
    if (!station_.HasRecord(slot, baseNow)) continue;
    const WeatherRecord r = StationWeather(seed_, group_, station_.Number(), slot, code);
    // Each field is cut to 16 bits, so -5 prints as "FFFB".
    const auto h16 = [](int v) { return Hex(static_cast<std::uint16_t>(v), 4); };
    lines += Hex(static_cast<std::uint32_t>(r.time), 8) + " " + h16(r.temp) + " " + h16(r.humi) + " " + h16(r.atmo) +
             " " + h16(r.sun) + " " + h16(r.rain) + " " + h16(r.windDir) + " " + h16(r.wind) + " " + h16(r.gustTime) +
             " " + h16(r.gustDir) + " " + h16(r.gust) + " " + h16(r.groundTemp) + "\r\n";
    ++found;
  }
  if (found == 0) return "00F1 0000\r\nEND";
  // Two records give the header "0000 0002", then their lines, then "END".
  return "0000 " + Hex(static_cast<std::uint32_t>(found), 4) + "\r\n" + lines + "END";
}

}  // namespace orvane::sim
