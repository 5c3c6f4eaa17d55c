/*
 * Turns the command-line words, and files named by --config, into a SimConfig, and writes the
 * usage text from the same option table. ApplyAll walks the words, looks each option up in
 * kOptions and calls its apply function on a Builder. The Builder's Group, Station and Console
 * helpers find or append entries, so options may name the same group or station in any order and
 * any number of times. ParseOptions then adds default stations, checks every route hop against the
 * declared stations of its group and sorts groups and stations by number.
 */
#include "sim/Config.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <sstream>

namespace orvane::sim {
namespace {

// One row of kFaultNames: the name a fault is written with in --fault, and the line the usage text
// prints after it.
struct FaultNameEntry {
  FaultKind kind;
  const char* name;
  const char* help;
};

// Searched by name in ParseFault and by kind in FaultName, and listed in this order by UsageText
// under the --fault option.
constexpr FaultNameEntry kFaultNames[] = {
    {FaultKind::SilentModem, "silent-modem", "the modem answers nothing to AT commands"},
    {FaultKind::LowercaseOk, "lowercase-ok", "the modem answers \"ok\" instead of \"OK\""},
    {FaultKind::Drop, "drop", "the answer is not sent"},
    {FaultKind::CorruptCrc, "corrupt-crc", "the first CRC byte of the answer is inverted"},
    {FaultKind::Split, "split", "the answer frame is sent in two writes"},
    {FaultKind::Noise, "noise", "a burst of noise bytes goes out before the answer"},
    {FaultKind::OtherSystem, "other-system", "the answer carries system ID + 1"},
    {FaultKind::OtherStation, "other-station", "the answer names the next station as its originator"},
    {FaultKind::OutOfPeriod, "out-of-period", "record stamps (or the no-data stamp) one interval early"},
    {FaultKind::Fewer, "fewer", "the last record asked for is left out"},
    {FaultKind::Twice, "twice", "the answer is sent two times"},
    {FaultKind::ClosePort, "close-port", "the port is closed instead of answering (port loss)"},
    {FaultKind::RefuseWrite, "refuse-write", "the maintenance console answers ID writes with \"error\""},
    {FaultKind::SilentConsole, "silent-console", "the maintenance console answers nothing"},
    {FaultKind::NoReboot, "no-reboot", "the maintenance console stays silent after \"resetall\""},
    {FaultKind::NoTermid, "no-termid", "the maintenance console answers \"rd termid\" without the ID"},
};

// After the list of faults in the usage text.
constexpr const char* kFaultsOnAConsole =
    "    On a maintenance console WHEN counts its salvage requests: drop sends no\n"
    "    reply (the console stays silent), close-port closes the console's port.\n";

// Each char goes to isspace as unsigned char, since a negative char value is outside the range
// isspace accepts. A text of only blanks gives an empty string.
std::string Trim(const std::string& s) {
  std::size_t b = 0;
  std::size_t e = s.size();
  while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
  while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
  return s.substr(b, e - b);
}

// Base 0 makes std::stoll read "0x1F" as 31 and a leading 0 as octal, so "010" gives 8. Leading
// blanks are skipped but the whole text must be used, so "12abc" is refused. Non-numbers and
// values beyond long long throw and become nullopt.
std::optional<long long> ParseInt(const std::string& text) {
  if (text.empty()) return std::nullopt;
  try {
    std::size_t used = 0;
    const long long v = std::stoll(text, &used, 0);
    if (used != text.size()) return std::nullopt;
    return v;
  } catch (...) {
    return std::nullopt;
  }
}

// Bounds are inclusive, and the check runs on the long long before the narrowing cast, so
// "5000000000" with hi INT_MAX is refused instead of wrapped.
std::optional<int> ParseRanged(const std::string& text, int lo, int hi) {
  const auto v = ParseInt(text);
  if (!v || *v < lo || *v > hi) return std::nullopt;
  return static_cast<int>(*v);
}

// "G.S" -> group and station numbers.
bool ParseStationKey(const std::string& text, int& group, int& station) {
  // Only the first dot splits: "1.2.3" leaves "2.3" as the station text, which ParseInt refuses.
  const auto dot = text.find('.');
  if (dot == std::string::npos) return false;
  const auto g = ParseRanged(text.substr(0, dot), 1, 8);
  const auto s = ParseRanged(text.substr(dot + 1), 1, 16);
  if (!g || !s) return false;
  group = *g;
  station = *s;
  return true;
}

// "KEY=VALUE" -> both halves.
bool SplitAssign(const std::string& text, std::string& key, std::string& value) {
  // Splits at the first '=', so the value may itself contain '='; a leading '=' gives an empty
  // key, which every caller's number parsing refuses.
  const auto eq = text.find('=');
  if (eq == std::string::npos) return false;
  key = text.substr(0, eq);
  value = text.substr(eq + 1);
  return true;
}

// Collects the options into config. A reference returned by Group, Console or Station stays valid
// only until the next append to the same vector.
class Builder {
 public:
  GroupSpec& Group(int number) {
    for (auto& g : config.groups) {
      if (g.number == number) return g;
    }
    // A new group: no device (a new pseudo-terminal), no link, channel -1 (any) and no stations
    // yet.
    config.groups.push_back(GroupSpec{number, {}, {}, -1, {}});
    return config.groups.back();
  }

  ConsoleSpec& Console(int group, int station) {
    for (auto& c : config.consoles) {
      if (c.group == group && c.station == station) return c;
    }
    config.consoles.push_back(ConsoleSpec{group, station, {}, {}});
    return config.consoles.back();
  }

  StationSpec& Station(int group, int number) {
    // Declares the group too when needed, so "--station 3.2" alone creates group 3.
    GroupSpec& g = Group(group);
    for (auto& s : g.stations) {
      if (s.number == number) return s;
    }
    StationSpec s;
    s.number = number;
    // A new station is heard directly: its route holds only itself until --route changes it.
    s.route = {number};
    g.stations.push_back(s);
    return g.stations.back();
  }

  bool ApplyAll(const std::vector<std::string>& args, std::string& error, int depth);

  SimConfig config;
};

// Sets the message and returns false, so callers can fail in one statement.
bool Fail(std::string& error, const std::string& text) {
  error = text;
  return false;
}

// Both ends go through ParseTime and TO must be later than FROM: "100..200" covers seconds 100 to
// 199, while "200..200" is refused.
bool ParseSpan(const std::string& text, TimeSpan& span) {
  const auto dots = text.find("..");
  if (dots == std::string::npos) return false;
  const auto from = ParseTime(text.substr(0, dots));
  const auto to = ParseTime(text.substr(dots + 2));
  if (!from || !to || *to <= *from) return false;
  span = TimeSpan{*from, *to};
  return true;
}

bool ParseFault(const std::string& text, FaultSpec& fault) {
  std::string rest = text;
  const auto at = rest.find('@');
  if (at != std::string::npos) {
    const std::string where = rest.substr(at + 1);
    rest = rest.substr(0, at);
    // A dot means a station key; otherwise the place is a group 1..8 only.
    if (where.find('.') != std::string::npos) {
      if (!ParseStationKey(where, fault.group, fault.station)) return false;
    } else {
      const auto g = ParseRanged(where, 1, 8);
      if (!g) return false;
      fault.group = *g;
    }
  }
  const auto colon = rest.find(':');
  // With no colon, substr with npos keeps the whole rest as the name.
  const std::string name = rest.substr(0, colon);
  const auto found = std::find_if(std::begin(kFaultNames), std::end(kFaultNames),
                                  [&](const FaultNameEntry& e) { return name == e.name; });
  if (found == std::end(kFaultNames)) return false;
  fault.kind = found->kind;
  if (colon == std::string::npos) return true;
  // An empty WHEN after ':' fails at the next step, since ParseInt refuses empty text.
  const std::string when = rest.substr(colon + 1);
  const auto dash = when.find('-');
  const auto first = ParseRanged(when.substr(0, dash), 1, INT_MAX);
  if (!first) return false;
  fault.first = *first;
  // "N" hits answer N only; "N-" leaves last at INT_MAX, every answer from N on; in "N-M" an M
  // below N is refused by the lower bound *first.
  if (dash == std::string::npos) {
    fault.last = *first;
  } else if (dash + 1 < when.size()) {
    const auto last = ParseRanged(when.substr(dash + 1), *first, INT_MAX);
    if (!last) return false;
    fault.last = *last;
  }
  return true;
}

// ---- the options: one row each, in the order the usage lists them ----------

enum Section { kNetwork, kWeather, kFaults, kConsole, kTiming, kOther };

// Indexed by Section value, so the headings must stay in the enum's order.
constexpr const char* kSectionHeadings[] = {
    "Network",
    "Weather and time",
    "Faults (repeatable; WHEN = N, N-M or N- counts answers from 1; default every answer;\n"
    "        @G or @G.S limits the fault to a group or station, and with @G.S the\n"
    "        count runs over that station's answers)",
    "Maintenance console (9600 baud 8N2 on a device)",
    "Timing",
    "Other",
};

// Applies the option's value; false: the value is bad.
using ApplyValue = bool (*)(Builder& b, const std::string& value);

// One option; ApplyAll finds rows by exact name, and UsageText prints them in table order.
struct OptionRow {
  Section section;
  const char* name;
  const char* synopsis;  // the value's form; empty for a switch without value
  const char* help;      // lines after the first start with "\n"
  ApplyValue apply;      // null for --config, which reads a file of options
};

// A whole number of milliseconds from `lo` to an hour.
bool Milliseconds(const std::string& value, int lo, int& out) {
  // Accepts lo up to 3600000, the milliseconds in an hour; out is left untouched when the value
  // fails.
  const auto v = ParseRanged(value, lo, 3600000);
  if (!v) return false;
  out = *v;
  return true;
}

// "G=VALUE" with G a group number; the VALUE part.
GroupSpec* GroupAssign(Builder& b, const std::string& value, std::string& rest) {
  // Example "2=5": group 2 is found or declared and rest becomes "5". Returns null on a missing
  // '=' or a group outside 1..8.
  std::string key;
  if (!SplitAssign(value, key, rest)) return nullptr;
  const auto gn = ParseRanged(key, 1, 8);
  return gn ? &b.Group(*gn) : nullptr;
}

// "G.S[=PATH]" of a maintenance console.
ConsoleSpec* ConsoleAssign(Builder& b, const std::string& value, std::string& path) {
  // Example "1.3=PATH" gives console 1.3 and path PATH; "1.3" alone leaves path as the caller set
  // it. The station is declared too, so a console always has a station in its group.
  std::string where = value, key, rest;
  if (SplitAssign(value, key, rest)) {
    where = key;
    path = rest;
  }
  int g = 0, s = 0;
  if (!ParseStationKey(where, g, s)) return nullptr;
  b.Station(g, s);
  return &b.Console(g, s);
}

// "G.S=VALUE" of a declared station; the VALUE part.
StationSpec* StationAssign(Builder& b, const std::string& value, std::string& rest) {
  std::string key;
  int g = 0, s = 0;
  // Returns null when '=' is missing or the key is no valid G.S; otherwise the station and its
  // group are declared.
  if (!SplitAssign(value, key, rest) || !ParseStationKey(key, g, s)) return nullptr;
  return &b.Station(g, s);
}

const OptionRow kOptions[] = {
    {kNetwork, "system-id", "N", "radio system ID the stations answer to (default 1; 0x.. hex)",
     [](Builder& b, const std::string& v) {
       const auto n = ParseInt(v);
       // Accepts INT32_MIN up to 0xFFFFFFFF and stores the 32-bit pattern, so "-1" and
       // "0xFFFFFFFF" give the same ID.
       if (!n || *n < INT32_MIN || *n > static_cast<long long>(UINT32_MAX)) return false;
       b.config.systemId = static_cast<std::int32_t>(static_cast<std::uint32_t>(*n));
       return true;
     }},
    {kNetwork, "group", "G[=DEVICE]", "play group G (1..8); with DEVICE use that serial device",
     [](Builder& b, const std::string& v) {
       // Without '=', the whole value is the group number and device becomes empty, so a later
       // "--group G" clears a device set earlier for G.
       std::string number = v, device, key, rest;
       if (SplitAssign(v, key, rest)) {
         number = key;
         device = rest;
       }
       const auto gn = ParseRanged(number, 1, 8);
       if (!gn) return false;
       b.Group(*gn).device = device;
       return true;
     }},
    {kNetwork, "channel", "G=CH", "the modem of group G goes online only on channel CH",
     [](Builder& b, const std::string& v) {
       std::string rest;
       GroupSpec* g = GroupAssign(b, v, rest);
       // Both parts must parse before the channel is set, though GroupAssign may already have
       // declared the group.
       const auto ch = ParseRanged(rest, 0, 9999);
       if (!g || !ch) return false;
       g->channel = *ch;
       return true;
     }},
    {kNetwork, "link", "G=PATH",
     "keep the symbolic link PATH pointing at group G's port (none while a lost port is closed)",
     [](Builder& b, const std::string& v) {
       std::string rest;
       GroupSpec* g = GroupAssign(b, v, rest);
       if (!g) return false;
       g->link = rest;
       return true;
     }},
    {kNetwork, "station", "G.S", "station S (1..16) of group G, heard directly by the PC",
     [](Builder& b, const std::string& v) {
       int g = 0, s = 0;
       if (!ParseStationKey(v, g, s)) return false;
       b.Station(g, s);
       return true;
     }},
    {kNetwork, "stations", "G=A-B", "stations A to B of group G, heard directly",
     [](Builder& b, const std::string& v) {
       std::string key, rest;
       if (!SplitAssign(v, key, rest)) return false;
       const auto gn = ParseRanged(key, 1, 8);
       const auto dash = rest.find('-');
       const auto first = ParseRanged(rest.substr(0, dash), 1, 16);
       // Without a dash one station is declared: "1=4" gives only 1.4; "1=3-" fails on the empty
       // end and "1=5-2" is refused. Stations already in the range keep their settings.
       const auto last = dash == std::string::npos ? first : ParseRanged(rest.substr(dash + 1), 1, 16);
       if (!gn || !first || !last || *last < *first) return false;
       for (int n = *first; n <= *last; ++n) b.Station(*gn, n);
       return true;
     }},
    {kNetwork, "route", "G.S=H1/H2/../S",
     "station S is reached through the stations H1, H2, ...\n(the radio links of all routes are the links that work)",
     [](Builder& b, const std::string& v) {
       std::string rest;
       StationSpec* station = StationAssign(b, v, rest);
       if (!station) return false;
       // Example "1.5=2/3": hops 2 and 3, then 5 is appended because a route ends at its station,
       // giving {2,3,5}, as does "1.5=2/3/5". An empty item as in "2//5" fails, and an empty route
       // gives {5}.
       std::vector<int> hops;
       std::stringstream in(rest);
       std::string item;
       while (std::getline(in, item, '/')) {
         const auto hop = ParseRanged(item, 1, 16);
         if (!hop) return false;
         hops.push_back(*hop);
       }
       if (hops.empty() || hops.back() != station->number) hops.push_back(station->number);
       // The limit counts the station itself; hops are checked against declared stations later, in
       // ParseOptions.
       if (hops.size() > 16) return false;
       station->route = hops;
       return true;
     }},
    {kNetwork, "skew", "G.S=SECONDS", "the station's clock runs SECONDS ahead (negative: behind)",
     [](Builder& b, const std::string& v) {
       std::string rest;
       StationSpec* station = StationAssign(b, v, rest);
       // Any whole number is taken, including negative and 0x values.
       const auto n = ParseInt(rest);
       if (!station || !n) return false;
       station->skew = *n;
       return true;
     }},
    {kNetwork, "gap", "[G.S=]FROM..TO",
     "no records stamped from FROM up to TO (excluded), at one\n"
     "station or at all; times as UTC seconds or 2026-12-12T09:00Z",
     [](Builder& b, const std::string& v) {
       TimeSpan span;
       // A station key has a dot before any "=", a plain span has none.
       if (v.find('=') == std::string::npos) {
         if (!ParseSpan(v, span)) return false;
         b.config.gaps.push_back(span);
         return true;
       }
       std::string rest;
       StationSpec* station = StationAssign(b, v, rest);
       if (!station || !ParseSpan(rest, span)) return false;
       station->gaps.push_back(span);
       return true;
     }},
    {kWeather, "seed", "N", "weather seed (default 1)",
     [](Builder& b, const std::string& v) {
       const auto n = ParseInt(v);
       if (!n) return false;
       // Negative seeds wrap: "-1" gives 2^64-1.
       b.config.seed = static_cast<std::uint64_t>(*n);
       return true;
     }},
    {kWeather, "epoch", "TIME", "the stations' base clock starts at TIME (default: real clock)",
     [](Builder& b, const std::string& v) {
       const auto t = ParseTime(v);
       if (!t) return false;
       b.config.epoch = *t;
       return true;
     }},
    {kFaults, "fault", "NAME[:WHEN][@G[.S]]", "",
     [](Builder& b, const std::string& v) {
       FaultSpec fault;
       // Each --fault appends its own entry, so one fault kind may be listed several times with
       // different WHEN or places.
       if (!ParseFault(v, fault)) return false;
       b.config.faults.push_back(fault);
       return true;
     }},
    {kConsole, "console", "G.S[=DEVICE]",
     "play the maintenance console of station S of group G on its\n"
     "own pseudo-terminal (or DEVICE); prints \"CONSOLE G.S <path>\"",
     [](Builder& b, const std::string& v) {
       std::string path;
       ConsoleSpec* console = ConsoleAssign(b, v, path);
       if (!console) return false;
       // Set even when empty, so "--console 1.3" after "--console 1.3=PATH" clears the device
       // again.
       console->device = path;
       return true;
     }},
    {kConsole, "console-link", "G.S=PATH", "keep the symbolic link PATH pointing at that console's port",
     [](Builder& b, const std::string& v) {
       std::string path;
       ConsoleSpec* console = ConsoleAssign(b, v, path);
       // Needs "=PATH"; without it path stays empty and the option fails.
       if (!console || path.empty()) return false;
       console->link = path;
       return true;
     }},
    {kConsole, "reset-time", "MS", "the console's reboot after \"resetall\" (default 3000)",
     [](Builder& b, const std::string& v) { return Milliseconds(v, 0, b.config.consoleResetMs); }},
    {kTiming, "pace", "", "send at the air rate of 4800 baud 8N2 (about 436 bytes/s)",
     [](Builder& b, const std::string&) { return b.config.pace = true; }},
    {kTiming, "hop-delay", "MS", "delay each answer by MS per hop of its route (default 0)",
     [](Builder& b, const std::string& v) { return Milliseconds(v, 0, b.config.hopDelayMs); }},
    {kTiming, "split-gap", "MS", "pause inside split, noisy and twice-sent answers (default 100)",
     [](Builder& b, const std::string& v) { return Milliseconds(v, 0, b.config.splitGapMs); }},
    {kTiming, "reopen-after", "MS", "open a new port MS after a port loss; -1 never (default 1000)",
     [](Builder& b, const std::string& v) { return Milliseconds(v, -1, b.config.reopenAfterMs); }},
    {kTiming, "escape-guard", "MS",
     "the modem leaves its online mode on \"+++\" only with MS of\n"
     "silence before and after it, the pluses at most MS apart;\n0 at once (default 500)",
     [](Builder& b, const std::string& v) { return Milliseconds(v, 0, b.config.escapeGuardMs); }},
    {kTiming, "answer-preamble", "N", "send N bytes of A5 80 before every answer (default 0)",
     [](Builder& b, const std::string& v) {
       // Reuses the 0..3600000 check, then caps the byte count: "5000" becomes 2000.
       if (!Milliseconds(v, 0, b.config.answerPreamble)) return false;
       b.config.answerPreamble = std::min(b.config.answerPreamble, 2000);
       return true;
     }},
    {kTiming, "noise-bytes", "N", "size of a noise burst (default 24)",
     [](Builder& b, const std::string& v) {
       if (!Milliseconds(v, 0, b.config.noiseBytes)) return false;
       // Kept within 1..2000 after that check: "0" becomes 1, "9999" becomes 2000.
       b.config.noiseBytes = std::clamp(b.config.noiseBytes, 1, 2000);
       return true;
     }},
    {kOther, "config", "FILE",
     "read options from FILE: one per line, name without \"--\",\nblank, value; \"#\" starts a comment", nullptr},
    {kOther, "verbose", "", "trace every exchange on stderr",
     [](Builder& b, const std::string&) { return b.config.verbose = true; }},
    {kOther, "events", "", "also print ONLINE/OFFLINE/HANGUP/ANSWER/DROP/RESET lines on stdout",
     [](Builder& b, const std::string&) { return b.config.events = true; }},
    {kOther, "exit-with-parent", "", "end when the process that started pluvet-sim ends (for tests)",
     [](Builder& b, const std::string&) { return b.config.exitWithParent = true; }},
    {kOther, "help", "", "this text", [](Builder& b, const std::string&) { return b.config.help = true; }},
};

// Exact, case-sensitive match on the name without "--".
const OptionRow* FindOption(const std::string& name) {
  for (const OptionRow& row : kOptions)
    if (name == row.name) return &row;
  return nullptr;
}

// An empty synopsis marks a switch.
bool TakesValue(const OptionRow& row) { return row.synopsis[0] != '\0'; }

// The path is opened as given, relative to the working directory, not to any file that named it.
// Lines become words for ApplyAll.
bool ReadConfigFile(const std::string& path, std::vector<std::string>& args, std::string& error) {
  std::ifstream in(path);
  if (!in) return Fail(error, "cannot read " + path);
  std::string line;
  while (std::getline(in, line)) {
    // A '#' anywhere ends the line, even inside a value.
    const auto hash = line.find('#');
    if (hash != std::string::npos) line.erase(hash);
    line = Trim(line);
    if (line.empty()) continue;
    std::size_t cut = 0;
    while (cut < line.size() && !std::isspace(static_cast<unsigned char>(line[cut]))) ++cut;
    // The name runs to the first blank, so "gap=100..200" stays one word "--gap=100..200", which
    // ApplyAll splits at '='.
    args.push_back("--" + line.substr(0, cut));
    std::string value = Trim(line.substr(cut));
    // "channel = 2=5" drops the leading '=' and yields "--channel" and "2=5"; a switch line pushes
    // no value.
    if (!value.empty() && value[0] == '=') value = Trim(value.substr(1));
    if (!value.empty()) args.push_back(value);
  }
  return true;
}

// Words are applied left to right, so a later option overrides an earlier one of the same setting.
bool Builder::ApplyAll(const std::vector<std::string>& args, std::string& error, int depth) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // "-h" returns at once, leaving the later words unread even if they are bad.
    if (arg == "-h") {
      config.help = true;
      return true;
    }
    // Every word must begin with "--"; only an option taking a value may consume the next word.
    if (arg.rfind("--", 0) != 0) return Fail(error, "unexpected argument: " + arg);
    std::string name = arg.substr(2);
    std::string value;
    bool inlineValue = false;
    const auto eq = name.find('=');
    // "--name=value" splits only when the part before '=' names an option with a value:
    // "--channel=2=5" gives value "2=5", while "--verbose=1" keeps "verbose=1" as the name and
    // fails as unknown.
    const OptionRow* withValue = eq == std::string::npos ? nullptr : FindOption(name.substr(0, eq));
    if (withValue && TakesValue(*withValue)) {
      value = name.substr(eq + 1);
      name = name.substr(0, eq);
      inlineValue = true;
    }
    const OptionRow* option = FindOption(name);
    if (!option) return Fail(error, "unknown option --" + name);
    if (TakesValue(*option) && !inlineValue) {
      if (i + 1 >= args.size()) return Fail(error, "--" + name + " needs a value");
      // The next word is taken even when it starts with "--": "--seed --verbose" fails as a bad
      // seed.
      value = args[++i];
    }
    if (!option->apply) {  // --config
      // The command line is depth 0, so files may nest five levels before a --config fails here.
      if (depth > 4) return Fail(error, "--config nested too deeply");
      std::vector<std::string> fileArgs;
      // The file's words take effect at this point, so options after --config still override it;
      // error keeps the inner failure's message.
      if (!ReadConfigFile(value, fileArgs, error) || !ApplyAll(fileArgs, error, depth + 1)) return false;
      continue;
    }
    if (!option->apply(*this, value)) return Fail(error, "bad value for --" + name + ": " + value);
  }
  return true;
}

}  // namespace

// Returns the first table name for kind, or "?" when none matches.
const char* FaultName(FaultKind kind) {
  for (const auto& e : kFaultNames) {
    if (e.kind == kind) return e.name;
  }
  return "?";
}

// Plain seconds return at once through ParseInt. A full stamp with seconds fills 7 fields; without
// seconds the first scan stops short, so s is reset to 0 and the shorter pattern is tried. %n
// records how much was read, so trailing text is refused, and the last char must be 'Z'.
std::optional<std::int64_t> ParseTime(const std::string& raw) {
  const std::string text = Trim(raw);
  if (const auto v = ParseInt(text)) return *v;
  std::tm tm{};
  int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
  char z = 0;
  int used = 0;
  if (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%c%n", &y, &mo, &d, &h, &mi, &s, &z, &used) == 7 ||
      (s = 0, std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d%c%n", &y, &mo, &d, &h, &mi, &z, &used) == 6)) {
    if (z != 'Z' || static_cast<std::size_t>(used) != text.size()) return std::nullopt;
    // Fixed ranges only: the day is checked against 1..31 for every month.
    if (mo < 1 || mo > 12 || d < 1 || d > 31 || h > 23 || mi > 59 || s > 59) return std::nullopt;
    tm.tm_year = y - 1900;
    tm.tm_mon = mo - 1;
    tm.tm_mday = d;
    tm.tm_hour = h;
    tm.tm_min = mi;
    tm.tm_sec = s;
    // timegm reads the fields as UTC, with no local time zone applied.
    return static_cast<std::int64_t>(timegm(&tm));
  }
  return std::nullopt;
}

std::optional<SimConfig> ParseOptions(const std::vector<std::string>& args, std::string& error) {
  // A fresh Builder, so each call starts from the SimConfig defaults.
  Builder b;
  if (!b.ApplyAll(args, error, 0)) return std::nullopt;
  // With no group named at all, station 1.1 is played.
  if (b.config.groups.empty()) b.Station(1, 1);
  for (auto& g : b.config.groups) {
    // A group declared only by --group, --channel or --link gets station 1; Station finds the
    // existing group, so the loop's vector does not grow.
    if (g.stations.empty()) b.Station(g.number, 1);
    for (const auto& s : g.stations) {
      for (int hop : s.route) {
        // Each hop must be a station of the same group; the default route of a station's own
        // number always passes.
        if (std::none_of(g.stations.begin(), g.stations.end(), [&](const StationSpec& o) { return o.number == hop; })) {
          error = "route of station " + std::to_string(g.number) + "." + std::to_string(s.number) + " passes station " +
                  std::to_string(hop) + ", which is not declared";
          return std::nullopt;
        }
      }
    }
    // Sorted so later use follows station and group numbers, not the order the options named them.
    std::sort(g.stations.begin(), g.stations.end(),
              [](const StationSpec& a, const StationSpec& c) { return a.number < c.number; });
  }
  std::sort(b.config.groups.begin(), b.config.groups.end(),
            [](const GroupSpec& a, const GroupSpec& c) { return a.number < c.number; });
  return b.config;
}

// Rows print in kOptions order and a heading prints whenever the section changes, so rows of one
// section must stay together.
std::string UsageText() {
  std::string text =
      "usage: pluvet-sim [options]\n"
      "\n"
      "Plays the radio modem and the Pluvet stations of one or more groups on a\n"
      "pseudo-terminal per group (or on a serial device). On start it prints one\n"
      "line \"GROUP <n> <port path>\" per group, then \"READY\".\n"
      "\n";
  constexpr std::size_t kHelpColumn = 23;  // after the two-blank indent
  const std::string helpIndent(2 + kHelpColumn, ' ');
  int section = -1;
  for (const OptionRow& row : kOptions) {
    if (row.section != section) {
      section = row.section;
      text += std::string(kSectionHeadings[section]) + "\n";
    }
    std::string left = std::string("--") + row.name;
    if (TakesValue(row)) left += std::string(" ") + row.synopsis;
    std::string help = row.help;
    // Pads the left part to 23 columns, or one blank when longer: "--group G[=DEVICE]" has 18
    // characters and gets 5 blanks. A row without help, like --fault, gets none.
    if (!help.empty()) left += left.size() < kHelpColumn ? std::string(kHelpColumn - left.size(), ' ') : " ";
    // Each later help line gets 25 blanks, putting it under the first line's help after the
    // two-blank indent.
    for (std::size_t nl = help.find('\n'); nl != std::string::npos; nl = help.find('\n', nl + 1))
      help.insert(nl + 1, helpIndent);
    text += "  " + left + help + "\n";
    if (row.section == kFaults) {
      for (const FaultNameEntry& f : kFaultNames) {
        std::string name = f.name;
        // Fault names are padded to 13 columns, then one blank, under a six-blank indent.
        name += std::string(name.size() < 13 ? 13 - name.size() : 0, ' ');
        text += "      " + name + " " + f.help + "\n";
      }
      text += kFaultsOnAConsole;
    }
  }
  return text;
}

}  // namespace orvane::sim
