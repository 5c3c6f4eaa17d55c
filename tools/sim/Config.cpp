#include "sim/Config.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <sstream>

namespace orvane::sim {
namespace {

struct FaultNameEntry {
  FaultKind kind;
  const char* name;
};

constexpr FaultNameEntry kFaultNames[] = {
    {FaultKind::SilentModem, "silent-modem"}, {FaultKind::LowercaseOk, "lowercase-ok"},
    {FaultKind::Drop, "drop"},                {FaultKind::CorruptCrc, "corrupt-crc"},
    {FaultKind::Split, "split"},              {FaultKind::Noise, "noise"},
    {FaultKind::OtherSystem, "other-system"}, {FaultKind::OtherStation, "other-station"},
    {FaultKind::OutOfPeriod, "out-of-period"}, {FaultKind::Fewer, "fewer"},
    {FaultKind::Twice, "twice"},              {FaultKind::ClosePort, "close-port"},
    {FaultKind::RefuseWrite, "refuse-write"}, {FaultKind::SilentConsole, "silent-console"},
    {FaultKind::NoReboot, "no-reboot"},       {FaultKind::NoTermid, "no-termid"},
};

std::string Trim(const std::string& s) {
  std::size_t b = 0;
  std::size_t e = s.size();
  while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
  while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
  return s.substr(b, e - b);
}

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

std::optional<int> ParseRanged(const std::string& text, int lo, int hi) {
  const auto v = ParseInt(text);
  if (!v || *v < lo || *v > hi) return std::nullopt;
  return static_cast<int>(*v);
}

// "G.S" -> group and station numbers.
bool ParseStationKey(const std::string& text, int& group, int& station) {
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
  const auto eq = text.find('=');
  if (eq == std::string::npos) return false;
  key = text.substr(0, eq);
  value = text.substr(eq + 1);
  return true;
}

class Builder {
 public:
  GroupSpec& Group(int number) {
    for (auto& g : config.groups) {
      if (g.number == number) return g;
    }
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
    GroupSpec& g = Group(group);
    for (auto& s : g.stations) {
      if (s.number == number) return s;
    }
    StationSpec s;
    s.number = number;
    s.route = {number};
    g.stations.push_back(s);
    return g.stations.back();
  }

  bool Apply(const std::string& name, const std::string& value, std::string& error);
  bool ApplyAll(const std::vector<std::string>& args, std::string& error, int depth);

  SimConfig config;
};

bool Fail(std::string& error, const std::string& text) {
  error = text;
  return false;
}

bool Known(const std::string& name) {
  static const char* const kNames[] = {"help",    "pace",         "verbose",         "events",      "config",
                                       "system-id", "seed",       "epoch",           "group",       "channel",
                                       "link",    "station",      "stations",        "route",       "skew",
                                       "gap",     "fault",        "hop-delay",       "split-gap",   "reopen-after",
                                       "answer-preamble", "noise-bytes", "console", "console-link", "reset-time",
                                       "exit-with-parent"};
  return std::any_of(std::begin(kNames), std::end(kNames), [&](const char* n) { return name == n; });
}

bool TakesValue(const std::string& name) {
  static const char* const kFlags[] = {"help", "pace", "verbose", "events", "exit-with-parent"};
  return std::none_of(std::begin(kFlags), std::end(kFlags), [&](const char* f) { return name == f; });
}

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
    if (where.find('.') != std::string::npos) {
      if (!ParseStationKey(where, fault.group, fault.station)) return false;
    } else {
      const auto g = ParseRanged(where, 1, 8);
      if (!g) return false;
      fault.group = *g;
    }
  }
  const auto colon = rest.find(':');
  const std::string name = rest.substr(0, colon);
  const auto found = std::find_if(std::begin(kFaultNames), std::end(kFaultNames),
                                  [&](const FaultNameEntry& e) { return name == e.name; });
  if (found == std::end(kFaultNames)) return false;
  fault.kind = found->kind;
  if (colon == std::string::npos) return true;
  const std::string when = rest.substr(colon + 1);
  const auto dash = when.find('-');
  const auto first = ParseRanged(when.substr(0, dash), 1, INT_MAX);
  if (!first) return false;
  fault.first = *first;
  if (dash == std::string::npos) {
    fault.last = *first;
  } else if (dash + 1 < when.size()) {
    const auto last = ParseRanged(when.substr(dash + 1), *first, INT_MAX);
    if (!last) return false;
    fault.last = *last;
  }
  return true;
}

bool Builder::Apply(const std::string& name, const std::string& value, std::string& error) {
  const std::string bad = "bad value for --" + name + ": " + value;
  std::string key;
  std::string rest;
  int g = 0;
  int s = 0;
  if (name == "help") {
    config.help = true;
  } else if (name == "pace") {
    config.pace = true;
  } else if (name == "verbose") {
    config.verbose = true;
  } else if (name == "events") {
    config.events = true;
  } else if (name == "exit-with-parent") {
    config.exitWithParent = true;
  } else if (name == "system-id") {
    const auto v = ParseInt(value);
    if (!v || *v < INT32_MIN || *v > static_cast<long long>(UINT32_MAX)) return Fail(error, bad);
    config.systemId = static_cast<std::int32_t>(static_cast<std::uint32_t>(*v));
  } else if (name == "seed") {
    const auto v = ParseInt(value);
    if (!v) return Fail(error, bad);
    config.seed = static_cast<std::uint64_t>(*v);
  } else if (name == "epoch") {
    const auto v = ParseTime(value);
    if (!v) return Fail(error, bad);
    config.epoch = *v;
  } else if (name == "group") {
    std::string number = value;
    std::string device;
    if (SplitAssign(value, key, rest)) {
      number = key;
      device = rest;
    }
    const auto gn = ParseRanged(number, 1, 8);
    if (!gn) return Fail(error, bad);
    Group(*gn).device = device;
  } else if (name == "channel" || name == "link") {
    if (!SplitAssign(value, key, rest)) return Fail(error, bad);
    const auto gn = ParseRanged(key, 1, 8);
    if (!gn) return Fail(error, bad);
    if (name == "link") {
      Group(*gn).link = rest;
    } else {
      const auto ch = ParseRanged(rest, 0, 9999);
      if (!ch) return Fail(error, bad);
      Group(*gn).channel = *ch;
    }
  } else if (name == "console" || name == "console-link") {
    std::string where = value;
    std::string path;
    if (SplitAssign(value, key, rest)) {
      where = key;
      path = rest;
    }
    if (!ParseStationKey(where, g, s) || (name == "console-link" && path.empty())) return Fail(error, bad);
    Station(g, s);
    ConsoleSpec& console = Console(g, s);
    if (name == "console") console.device = path;
    if (name == "console-link") console.link = path;
  } else if (name == "station") {
    if (!ParseStationKey(value, g, s)) return Fail(error, bad);
    Station(g, s);
  } else if (name == "stations") {
    if (!SplitAssign(value, key, rest)) return Fail(error, bad);
    const auto gn = ParseRanged(key, 1, 8);
    const auto dash = rest.find('-');
    const auto a = ParseRanged(rest.substr(0, dash), 1, 16);
    const auto b = dash == std::string::npos ? a : ParseRanged(rest.substr(dash + 1), 1, 16);
    if (!gn || !a || !b || *b < *a) return Fail(error, bad);
    for (int n = *a; n <= *b; ++n) Station(*gn, n);
  } else if (name == "route") {
    if (!SplitAssign(value, key, rest) || !ParseStationKey(key, g, s)) return Fail(error, bad);
    std::vector<int> hops;
    std::stringstream in(rest);
    std::string item;
    while (std::getline(in, item, '/')) {
      const auto hop = ParseRanged(item, 1, 16);
      if (!hop) return Fail(error, bad);
      hops.push_back(*hop);
    }
    if (hops.empty() || hops.back() != s) hops.push_back(s);
    if (hops.size() > 16) return Fail(error, bad);
    Station(g, s).route = hops;
  } else if (name == "skew") {
    if (!SplitAssign(value, key, rest) || !ParseStationKey(key, g, s)) return Fail(error, bad);
    const auto v = ParseInt(rest);
    if (!v) return Fail(error, bad);
    Station(g, s).skew = *v;
  } else if (name == "gap") {
    TimeSpan span;
    // A station key has a dot before any "=", a plain span has none.
    const auto eq = value.find('=');
    if (eq != std::string::npos) {
      if (!ParseStationKey(value.substr(0, eq), g, s) || !ParseSpan(value.substr(eq + 1), span))
        return Fail(error, bad);
      Station(g, s).gaps.push_back(span);
    } else {
      if (!ParseSpan(value, span)) return Fail(error, bad);
      config.gaps.push_back(span);
    }
  } else if (name == "fault") {
    FaultSpec fault;
    if (!ParseFault(value, fault)) return Fail(error, bad);
    config.faults.push_back(fault);
  } else if (name == "hop-delay" || name == "split-gap" || name == "reopen-after" ||
             name == "answer-preamble" || name == "noise-bytes" || name == "reset-time") {
    const auto v = ParseRanged(value, name == "reopen-after" ? -1 : 0, 3600000);
    if (!v) return Fail(error, bad);
    if (name == "hop-delay") config.hopDelayMs = *v;
    if (name == "split-gap") config.splitGapMs = *v;
    if (name == "reopen-after") config.reopenAfterMs = *v;
    if (name == "answer-preamble") config.answerPreamble = std::min(*v, 2000);
    if (name == "noise-bytes") config.noiseBytes = std::clamp(*v, 1, 2000);
    if (name == "reset-time") config.consoleResetMs = *v;
  } else {
    return Fail(error, "unknown option --" + name);
  }
  return true;
}

bool ReadConfigFile(const std::string& path, std::vector<std::string>& args, std::string& error) {
  std::ifstream in(path);
  if (!in) return Fail(error, "cannot read " + path);
  std::string line;
  while (std::getline(in, line)) {
    const auto hash = line.find('#');
    if (hash != std::string::npos) line.erase(hash);
    line = Trim(line);
    if (line.empty()) continue;
    std::size_t cut = 0;
    while (cut < line.size() && !std::isspace(static_cast<unsigned char>(line[cut]))) ++cut;
    args.push_back("--" + line.substr(0, cut));
    std::string value = Trim(line.substr(cut));
    if (!value.empty() && value[0] == '=') value = Trim(value.substr(1));
    if (!value.empty()) args.push_back(value);
  }
  return true;
}

bool Builder::ApplyAll(const std::vector<std::string>& args, std::string& error, int depth) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "-h") return Apply("help", "", error);
    if (arg.rfind("--", 0) != 0) return Fail(error, "unexpected argument: " + arg);
    std::string name = arg.substr(2);
    std::string value;
    bool inlineValue = false;
    const auto eq = name.find('=');
    if (eq != std::string::npos && TakesValue(name.substr(0, eq))) {
      value = name.substr(eq + 1);
      name = name.substr(0, eq);
      inlineValue = true;
    }
    if (!Known(name)) return Fail(error, "unknown option --" + name);
    if (TakesValue(name) && !inlineValue) {
      if (i + 1 >= args.size()) return Fail(error, "--" + name + " needs a value");
      value = args[++i];
    }
    if (name == "config") {
      if (depth > 4) return Fail(error, "--config nested too deeply");
      std::vector<std::string> fileArgs;
      if (!ReadConfigFile(value, fileArgs, error) || !ApplyAll(fileArgs, error, depth + 1)) return false;
      continue;
    }
    if (!Apply(name, value, error)) return false;
  }
  return true;
}

}  // namespace

const char* FaultName(FaultKind kind) {
  for (const auto& e : kFaultNames) {
    if (e.kind == kind) return e.name;
  }
  return "?";
}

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
    if (mo < 1 || mo > 12 || d < 1 || d > 31 || h > 23 || mi > 59 || s > 59) return std::nullopt;
    tm.tm_year = y - 1900;
    tm.tm_mon = mo - 1;
    tm.tm_mday = d;
    tm.tm_hour = h;
    tm.tm_min = mi;
    tm.tm_sec = s;
    return static_cast<std::int64_t>(timegm(&tm));
  }
  return std::nullopt;
}

std::optional<SimConfig> ParseOptions(const std::vector<std::string>& args, std::string& error) {
  Builder b;
  if (!b.ApplyAll(args, error, 0)) return std::nullopt;
  if (b.config.groups.empty()) b.Station(1, 1);
  for (auto& g : b.config.groups) {
    if (g.stations.empty()) b.Station(g.number, 1);
    for (const auto& s : g.stations) {
      for (int hop : s.route) {
        if (std::none_of(g.stations.begin(), g.stations.end(), [&](const StationSpec& o) { return o.number == hop; })) {
          error = "route of station " + std::to_string(g.number) + "." + std::to_string(s.number) +
                  " passes station " + std::to_string(hop) + ", which is not declared";
          return std::nullopt;
        }
      }
    }
    std::sort(g.stations.begin(), g.stations.end(),
              [](const StationSpec& a, const StationSpec& c) { return a.number < c.number; });
  }
  std::sort(b.config.groups.begin(), b.config.groups.end(),
            [](const GroupSpec& a, const GroupSpec& c) { return a.number < c.number; });
  return b.config;
}

std::string UsageText() {
  return R"(usage: pluvet-sim [options]

Plays the radio modem and the Pluvet stations of one or more groups on a
pseudo-terminal per group (or on a serial device). On start it prints one
line "GROUP <n> <port path>" per group, then "READY".

Network
  --system-id N          radio system ID the stations answer to (default 1; 0x.. hex)
  --group G[=DEVICE]     play group G (1..8); with DEVICE use that serial device
  --channel G=CH         the modem of group G goes online only on channel CH
  --link G=PATH          keep the symbolic link PATH pointing at group G's port
  --station G.S          station S (1..16) of group G, heard directly by the PC
  --stations G=A-B       stations A to B of group G, heard directly
  --route G.S=H1/H2/../S station S is reached through the stations H1, H2, ...
                         (the radio links of all routes are the links that work)
  --skew G.S=SECONDS     the station's clock runs SECONDS ahead (negative: behind)
  --gap [G.S=]FROM..TO   no records stamped from FROM up to TO (excluded), at one
                         station or at all; times as UTC seconds or 2026-12-12T09:00Z
Weather and time
  --seed N               weather seed (default 1)
  --epoch TIME           the stations' base clock starts at TIME (default: real clock)
Faults (repeatable; WHEN = N, N-M or N- counts answers from 1; default every answer;
        @G or @G.S limits the fault to a group or station, and with @G.S the
        count runs over that station's answers)
  --fault NAME[:WHEN][@G[.S]]
      silent-modem  the modem answers nothing to AT commands
      lowercase-ok  the modem answers "ok" instead of "OK"
      drop          the answer is not sent
      corrupt-crc   the first CRC byte of the answer is inverted
      split         the answer frame is sent in two writes
      noise         a burst of noise bytes goes out before the answer
      other-system  the answer carries system ID + 1
      other-station the answer names the next station as its originator
      out-of-period record stamps (or the no-data stamp) one interval early
      fewer         the last record asked for is left out
      twice         the answer is sent two times
      close-port    the port is closed instead of answering (port loss)
      refuse-write  the maintenance console answers ID writes with "error"
      silent-console the maintenance console answers nothing
      no-reboot     the maintenance console stays silent after "resetall"
      no-termid     the maintenance console answers "rd termid" without the ID
    On a maintenance console WHEN counts its salvage requests: drop sends no
    reply (the console stays silent), close-port closes the console's port.
Maintenance console (9600 baud 8N2 on a device)
  --console G.S[=DEVICE] play the maintenance console of station S of group G on its
                         own pseudo-terminal (or DEVICE); prints "CONSOLE G.S <path>"
  --console-link G.S=PATH keep the symbolic link PATH pointing at that console's port
  --reset-time MS        the console's reboot after "resetall" (default 3000)
Timing
  --pace                 send at the air rate of 4800 baud 8N2 (about 436 bytes/s)
  --hop-delay MS         delay each answer by MS per hop of its route (default 0)
  --split-gap MS         pause inside split, noisy and twice-sent answers (default 100)
  --reopen-after MS      open a new port MS after a port loss; -1 never (default 1000)
  --answer-preamble N    send N bytes of A5 80 before every answer (default 0)
  --noise-bytes N        size of a noise burst (default 24)
Other
  --config FILE          read options from FILE: one per line, name without "--",
                         blank, value; "#" starts a comment
  --verbose              trace every exchange on stderr
  --events               also print ONLINE/OFFLINE/HANGUP/ANSWER/DROP/RESET lines on stdout
  --exit-with-parent     end when the process that started pluvet-sim ends (for tests)
  --help                 this text
)";
}

}  // namespace orvane::sim
