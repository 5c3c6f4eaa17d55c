// A station's maintenance console as the collector's maintenance port
// reads it: prompt, ID writes and reads, reset, salvage lines.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "SimTestHelpers.h"
#include "sim/ConsoleSim.h"
#include "sim/Station.h"
#include "sim/Weather.h"

namespace orvane::sim {
namespace {

using namespace testing;

constexpr std::int64_t kNow = 1765540800;  // 2025-12-12 12:00 UTC
// Every console reply ends with a CR LF and two prompts; the parsers below cut this off before
// reading values.
const std::string kReplyEnd = "\r\nmnt> \r\nmnt> ";

// One console for station 3 of group 2, under a config of two direct stations, 1 and 3. The
// station holds a gap from kNow-1200 to kNow-600.
struct Console {
  explicit Console(SimConfig c = OneGroup({Direct(1), Direct(3)}))
      : config(std::move(c)),
        station(2, StationSpec{3, {3}, 0, {TimeSpan{kNow - 1200, kNow - 600}}}, {}),
        sim(config, 2, station) {}

  // Feed gets the text with the fixed weather time kNow and the console's own clock nowMs. All
  // writes are joined into one string, and the whole output is kept in last for checks on delays
  // and closePort.
  std::string Send(const std::string& text, std::int64_t nowMs) {
    const GroupOutput out = sim.Feed(reinterpret_cast<const std::uint8_t*>(text.data()), text.size(), kNow, nowMs);
    std::string all;
    for (const auto& e : out.writes) all.append(e.bytes.begin(), e.bytes.end());
    last = out;
    return all;
  }

  // config and station are declared before sim, so both exist when sim is constructed from them.
  SimConfig config;
  Station station;
  ConsoleSim sim;
  GroupOutput last;
};

// The collector's reading of a reply: reply ends removed, split at blanks.
std::vector<std::string> Parts(std::string text) {
  // Reply ends are removed first so a value is not glued to a prompt; "sysid 0000001A" plus the
  // end splits into "sysid" and "0000001A".
  for (auto at = text.find(kReplyEnd); at != std::string::npos; at = text.find(kReplyEnd))
    text.erase(at, kReplyEnd.size());
  std::vector<std::string> parts;
  std::size_t from = 0;
  for (auto at = text.find(' '); at != std::string::npos; at = text.find(' ', from)) {
    parts.push_back(text.substr(from, at - from));
    from = at + 1;
  }
  parts.push_back(text.substr(from));
  return parts;
}

TEST(SimConsole, AWakeUpBurstGetsOnePromptAndALaterOneAnother) {
  Console c;
  // Three CR LFs in one burst earn a single prompt.
  EXPECT_EQ("\r\nmnt> ", c.Send("\r\n\r\n\r\n", 0));
  // Lines that come soon after a prompt get none.
  EXPECT_EQ("", c.Send("\r\n", 100));
  EXPECT_EQ("", c.Send("\r\n", 200));
  // At 200 + kPromptQuietMs, the quiet time has passed since both the first prompt and the last
  // line, so a new prompt is sent.
  EXPECT_EQ("\r\nmnt> ", c.Send("\r\n", 200 + ConsoleSim::kPromptQuietMs));
}

TEST(SimConsole, WritesAndReadsBackBothIds) {
  Console c;
  EXPECT_EQ("sysid 0000001A" + kReplyEnd, c.Send("wr sysid 0000001A\r\n", 0));
  EXPECT_EQ("termid 1F" + kReplyEnd, c.Send("wr termid 1F\r\n", 0));
  // Index 1 is the value after the name.
  EXPECT_EQ("0000001A", Parts(c.Send("rd sysid \r\n", 0)).at(1));
  EXPECT_EQ("1F", Parts(c.Send("rd termid \r\n", 0)).at(1));
  // 0x1A is 26 and 0x1F is 31, so the written hex values are what the console now holds.
  EXPECT_EQ(26, c.sim.SystemId());
  EXPECT_EQ(31, c.sim.TerminalId());
}

TEST(SimConsole, StartsWithTheConfiguredIdsAndRefusesBadWrites) {
  Console c;
  EXPECT_EQ("00000001", Parts(c.Send("rd sysid \r\n", 0)).at(1));
  // 0x12, or 18, is the starting ID of station 3 in group 2.
  EXPECT_EQ("12", Parts(c.Send("rd termid \r\n", 0)).at(1));  // group 2, station 3
  // Neither 0x80 nor nine hex digits, one more than the eight a system ID is shown with, is
  // accepted, and the IDs keep their values.
  EXPECT_EQ("error", Parts(c.Send("wr termid 80\r\n", 0)).at(1));
  EXPECT_EQ("error", Parts(c.Send("wr sysid 12345678A\r\n", 0)).at(1));
  EXPECT_EQ(0x12, c.sim.TerminalId());
}

TEST(SimConsole, RefuseWriteFaultAnswersErrorToEveryWrite) {
  SimConfig config = OneGroup({Direct(3)});
  // The fault covers answers 1 to INT_MAX of station 3 in group 2, so every write to this console
  // is hit.
  config.faults.push_back(FaultSpec{FaultKind::RefuseWrite, 1, INT_MAX, 2, 3});
  Console c(config);
  EXPECT_EQ("error", Parts(c.Send("wr sysid 0000001A\r\n", 0)).at(1));
  EXPECT_EQ("error", Parts(c.Send("wr termid 01\r\n", 0)).at(1));
  // The refused write leaves the system ID at its starting value 1.
  EXPECT_EQ(1, c.sim.SystemId());
}

// The console faults, each where the program must notice it: no answer at
// all, no boot after a reset, a terminal ID read without its value.
TEST(SimConsole, ConsoleFaults) {
  // Builds a config whose one fault hits every answer of this console's station.
  const auto with = [](FaultKind kind) {
    SimConfig config = OneGroup({Direct(3)});
    config.faults.push_back(FaultSpec{kind, 1, INT_MAX, 2, 3});
    return config;
  };
  Console silent(with(FaultKind::SilentConsole));
  // A silent console answers neither the wake-up burst nor a later command.
  EXPECT_EQ("", silent.Send("\r\n\r\n\r\n", 0));
  EXPECT_EQ("", silent.Send("rd sysid \r\n", 100));

  Console noReboot(with(FaultKind::NoReboot));
  // After "resetting" nothing more comes, even 60 seconds later.
  EXPECT_EQ("\r\nresetting", noReboot.Send("resetall\r\n", 0));
  EXPECT_EQ("", noReboot.Send("\r\n", 60000));
  EXPECT_EQ("", noReboot.Send("rd sysid \r\n", 60100));

  Console noTermid(with(FaultKind::NoTermid));
  // The reply carries the name but no value, while the system ID still reads normally.
  EXPECT_EQ("termid" + kReplyEnd, noTermid.Send("rd termid \r\n", 0));
  EXPECT_EQ("00000001", Parts(noTermid.Send("rd sysid \r\n", 0)).at(1));

  // A fault of another station leaves this console alone.
  SimConfig other = OneGroup({Direct(1), Direct(3)});
  // The fault names station 1, not this console's station 3.
  other.faults.push_back(FaultSpec{FaultKind::SilentConsole, 1, INT_MAX, 2, 1});
  Console unaffected(other);
  EXPECT_EQ("\r\nmnt> ", unaffected.Send("\r\n", 0));
}

TEST(SimConsole, DropAndClosePortCountSalvageRequests) {
  SimConfig config = OneGroup({Direct(3)});
  // These faults count this station's salvage requests: the second is dropped and the third closes
  // the port.
  config.faults.push_back(FaultSpec{FaultKind::Drop, 2, 2, 2, 3});
  config.faults.push_back(FaultSpec{FaultKind::ClosePort, 3, 3, 2, 3});
  Console c(config);
  char startHex[16];
  // The start time goes out as unpadded upper-case hex.
  std::snprintf(startHex, sizeof startHex, "%X", static_cast<unsigned>(kNow - 3000));
  const std::string request = std::string("salvage ") + startHex + " 0001 1\r\n";
  // rfind from position 0 checks that the reply begins with the header 0000 0001.
  EXPECT_EQ(0U, c.Send(request, 0).rfind("0000 0001", 0));  // the first is answered
  EXPECT_EQ("", c.Send(request, 100));                      // the second is dropped
  // A dropped answer sends nothing and leaves the port open, unlike ClosePort.
  EXPECT_FALSE(c.last.closePort);
  EXPECT_EQ("", c.Send(request, 200));  // the third closes the port
  EXPECT_TRUE(c.last.closePort);
  EXPECT_EQ(0U, c.Send(request, 300).rfind("0000 0001", 0));  // the fourth is answered again
}

TEST(SimConsole, ResetGoesQuietAndPromptsAfterTheReboot) {
  Console c;
  // Joined, the reset reply is the notice, then a banner and a prompt.
  EXPECT_EQ("\r\nresetting\r\nPluvet maintenance console\r\nmnt> ", c.Send("resetall\r\n", 0));
  ASSERT_EQ(2U, c.last.writes.size());
  // The first write holds only the notice, with no prompt in it.
  EXPECT_EQ(std::string::npos, std::string(c.last.writes[0].bytes.begin(), c.last.writes[0].bytes.end()).find("mnt> "));
  // The banner and prompt come in a second write, delayed 3000 ms for the reboot.
  EXPECT_EQ(3000, c.last.writes[1].delayMs);
  // A command at 1000 ms falls inside the reboot and gets no answer.
  EXPECT_EQ("", c.Send("rd sysid \r\n", 1000));  // lost in the reboot
  // At 3100 ms, the boot prompt from 3000 ms is still within the quiet time, so a bare line gets
  // no prompt.
  EXPECT_EQ("", c.Send("\r\n", 3100));           // the boot prompt is still fresh
  EXPECT_EQ("00000001", Parts(c.Send("rd sysid \r\n", 3200)).at(1));
}

// The collector's reading of a salvage reply: prompts removed, split at CR LF.
std::vector<std::string> SalvageLines(std::string text) {
  // The double prompt is cut before the single one. Cutting single prompts first would leave the
  // CR LF between them as an extra empty line.
  for (const std::string& cut : {std::string("mnt> \r\nmnt> "), std::string("mnt> ")}) {
    for (auto at = text.find(cut); at != std::string::npos; at = text.find(cut)) text.erase(at, cut.size());
  }
  std::vector<std::string> parts;
  std::size_t from = 0;
  // from moves two bytes past each CR LF break.
  for (auto at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", from)) {
    parts.push_back(text.substr(from, at - from));
    from = at + 2;
  }
  parts.push_back(text.substr(from));
  return parts;
}

std::string Hex16(int v) {
  char t[8];
  // Going through uint16_t, a negative value shows as its 16-bit two's complement, so -5 gives
  // FFFB.
  std::snprintf(t, sizeof t, "%04X", static_cast<unsigned>(static_cast<std::uint16_t>(v)));
  return t;
}

TEST(SimConsole, SalvageSendsTheHeldRecordsAsHexLines) {
  Console c;
  // Slots run every 600 s from start to start+3000, six in all. kNow-1200 equals start+1800 and
  // falls in the gap, while the gap's end, kNow-600 or start+2400, is kept.
  const std::int64_t start = kNow - 3000;  // the gap takes kNow-1200
  char startHex[16];
  std::snprintf(startHex, sizeof startHex, "%X", static_cast<unsigned>(start));
  const auto lines = SalvageLines(c.Send(std::string("salvage ") + startHex + " 0006 1\r\n", 0));
  // Besides the header and the five record lines, the split leaves two more pieces from the rest
  // of the reply.
  ASSERT_EQ(5U + 3U, lines.size());
  EXPECT_EQ("0000 0005", lines[0]);
  const std::int64_t stamps[] = {start, start + 600, start + 1200, start + 2400, start + 3000};
  for (int k = 0; k < 5; ++k) {
    // Each expected record is rebuilt from the weather function with seed 42, group 2 and station
    // 3 at the same stamp.
    const WeatherRecord r = StationWeather(42, 2, 3, stamps[k]);
    char time[16];
    std::snprintf(time, sizeof time, "%08X", static_cast<unsigned>(stamps[k]));
    // A record line is the 8-digit hex time followed by eleven 4-digit hex fields, separated by
    // blanks.
    const std::string expected = std::string(time) + " " + Hex16(r.temp) + " " + Hex16(r.humi) + " " + Hex16(r.atmo) +
                                 " " + Hex16(r.sun) + " " + Hex16(r.rain) + " " + Hex16(r.windDir) + " " +
                                 Hex16(r.wind) + " " + Hex16(r.gustTime) + " " + Hex16(r.gustDir) + " " +
                                 Hex16(r.gust) + " " + Hex16(r.groundTemp);
    EXPECT_EQ(expected, lines[1 + k]) << k;
  }
}

TEST(SimConsole, SalvageOfNothingAnswersNoRecords) {
  Console c;
  char startHex[16];
  // A start 600 s after kNow asks for records not yet held.
  std::snprintf(startHex, sizeof startHex, "%X", static_cast<unsigned>(kNow + 600));
  const auto lines = SalvageLines(c.Send(std::string("salvage ") + startHex + " 0003 1\r\n", 0));
  ASSERT_GE(lines.size(), 1U);
  // Only the first header field is checked: it is 00F1, not the 0000 of a reply with records.
  EXPECT_EQ(0U, lines[0].rfind("00F1", 0));
}

}  // namespace
}  // namespace orvane::sim
