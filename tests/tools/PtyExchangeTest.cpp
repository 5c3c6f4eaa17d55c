// pluvet-sim itself over a real pseudo-terminal: start-up lines, the modem
// dialogue, one READ_DATA and the exact bytes of its answer, and a port loss.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "SimProcess.h"
#include "SimTestHelpers.h"
#include "sim/Crc32.h"
#include "sim/Weather.h"

namespace orvane::sim {
namespace {

using namespace testing;

// Unix seconds for the --epoch the first test passes; the request starts one hour before it.
constexpr std::int64_t kEpoch = 1797044400;  // 2026-12-12 03:00 UTC

// Searches left to right, each search resuming just after the previous match, so the matches never
// overlap. It is true once `times` matches have turned up; "OK\r\nOK\r\n" therefore satisfies two
// and "OK" alone does not.
bool Contains(const Bytes& got, const std::string& text, int times = 1) {
  const std::string s(got.begin(), got.end());
  std::size_t at = 0;
  for (int i = 0; i < times; ++i) {
    at = s.find(text, at);
    if (at == std::string::npos) return false;
    at += text.size();
  }
  return true;
}

// rfind at position 0 is a prefix test. A line for another group, or any other line, therefore
// gives "", which the callers assert against.
std::string PathOf(const std::string& groupLine, int group) {
  const std::string prefix = "GROUP " + std::to_string(group) + " ";
  return groupLine.rfind(prefix, 0) == 0 ? groupLine.substr(prefix.size()) : "";
}

// The dialogue the collector runs; true when every step got its "OK".
bool Dial(const PortSide& port, int channel) {
  Bytes got;
  port.Send(std::string("AT\rAT\r"));
  // Both OKs for the doubled AT must arrive before the next command, so no earlier reply is
  // mistaken for the answer to ATE0.
  if (!port.ReadUntil(got, [](const Bytes& b) { return Contains(b, "OK", 2); })) return false;
  got.clear();
  port.Send(std::string("ATE0\r"));
  if (!port.ReadUntil(got, [](const Bytes& b) { return Contains(b, "OK"); })) return false;
  got.clear();
  port.Send(std::string("AT&H0\r"));
  if (!port.ReadUntil(got, [](const Bytes& b) { return Contains(b, "OK"); })) return false;
  const std::string dial = "ATD" + std::to_string(channel) + "\r";
  // The dial command goes out twice in one write, and the function returns without waiting for any
  // reply to it.
  port.Send(dial + dial);
  return true;
}

// `seen` lives outside the predicate, so each byte reaches the Deframer exactly once while `got`
// grows across reads. Bytes after the first complete frame are not pushed. At the deadline the
// result is empty.
std::optional<Bytes> ReadFrame(const PortSide& port) {
  Bytes got;
  std::optional<Bytes> frame;
  Deframer d;
  std::size_t seen = 0;
  port.ReadUntil(got, [&](const Bytes& b) {
    for (; seen < b.size() && !frame; ++seen) frame = d.Push(b[seen]);
    return frame.has_value();
  });
  return frame;
}

Bytes PreambleAnd(const Packet& request) {
  Bytes line;
  // 550 bytes alternating 0xA5 and 0x80 come before the frame, far more than the ten bytes OnAir
  // puts in front.
  for (int i = 0; i < 550; ++i) line.push_back(i % 2 == 0 ? 0xA5 : 0x80);
  const Bytes framed = Frame(*Serialise(request));
  line.insert(line.end(), framed.begin(), framed.end());
  return line;
}

TEST(PluvetSimProcess, PlaysTheModemAndAnswersOneReadDataOverAPseudoTerminal) {
  // 4660 is 0x1234, which is why the expected answer starts 0x34, 0x12. The route and channel here
  // match the request's hops {1, 3} and the channel 5 that the test dials.
  SimProcess sim({"--system-id", "4660", "--seed", "5", "--epoch", "2026-12-12T03:00Z", "--stations", "1=1-2",
                  "--route", "1.3=1/3", "--channel", "1=5", "--escape-guard", "100"});
  const std::string path = PathOf(sim.Line(), 1);
  ASSERT_FALSE(path.empty());
  // The simulator prints the group's port path first and READY after it, and both lines are read
  // in that order before the port is opened.
  ASSERT_EQ("READY", sim.Line());
  PortSide port(path);
  ASSERT_TRUE(port.IsOpen());
  ASSERT_TRUE(Dial(port, 5));

  // Code 1 selects kReadData10 in ReadDataRequest, and six records of that kind cover start, start
  // + 600, ..., start + 3000.
  const std::int32_t start = static_cast<std::int32_t>(kEpoch - 3600);
  port.Send(PreambleAnd(ReadDataRequest(1, {1, 3}, start, 6, 1, 4660)));
  const auto frame = ReadFrame(port);
  ASSERT_TRUE(frame);

  // The answer, written out field by field.
  Bytes expected = {0x34, 0x12, 0x00, 0x00,  // system ID 4660
                    254,                     // to the PC
                    0,                       // from the first hop, station 1
                    2,    0,    254};        // originator station 3, back through station 1 to the PC
  // The nine header bytes so far are padded with 255 up to byte 24, where the length and command
  // bytes begin.
  expected.resize(24, 255);
  const Bytes tail = {204, 0xA1, 0, 0, 0, 0, 0, 0};  // 12 + 6 x 32 bytes, READ_DATA answer, result 0
  expected.insert(expected.end(), tail.begin(), tail.end());
  // Body: the start time, count 6 and code 1, then two more 16-bit fields, 0 and 6, before the
  // records.
  PutLe32(expected, static_cast<std::uint32_t>(start));
  PutLe16(expected, 6);
  PutLe16(expected, 1);
  PutLe16(expected, 0);
  PutLe16(expected, 6);
  for (int k = 0; k < 6; ++k) {
    // Seed 5 is the one given by --seed, so the records can be rebuilt here only because
    // StationWeather gives the same bytes for the same arguments.
    const auto record = EncodeRecord(StationWeather(5, 1, 3, start + 600 * k));
    expected.insert(expected.end(), record.begin(), record.end());
  }
  // The CRC-32 covers every byte before it and is appended little-endian.
  PutLe32(expected, Crc32(expected));
  EXPECT_EQ(expected, *frame);

  // The escape, after the modem's guard time of silence.
  std::this_thread::sleep_for(std::chrono::milliseconds(150));
  Bytes got;
  // The 150 ms of silence is longer than the 100 given to --escape-guard, so the simulator treats
  // +++ as an escape and not as data.
  port.Send(std::string("+++"));
  EXPECT_TRUE(port.ReadUntil(got, [](const Bytes& b) { return Contains(b, "OK"); }));
  got.clear();
  port.Send(std::string("ATH\r"));
  EXPECT_TRUE(port.ReadUntil(got, [](const Bytes& b) { return Contains(b, "OK"); }));
}

TEST(PluvetSimProcess, ClosePortHangsUpAndReopensBehindTheLink) {
  // The process ID in the directory name keeps concurrent runs from sharing a link path.
  const auto dir = std::filesystem::temp_directory_path() / ("pluvet-sim-test-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  const std::string link = (dir / "group1").string();
  {
    // close-port:1 hits group 1's port, --link keeps a symlink naming the current pseudo-terminal,
    // and --reopen-after 100 lets the port return.
    SimProcess sim({"--fault", "close-port:1", "--link", "1=" + link, "--reopen-after", "100"});
    const std::string first = PathOf(sim.Line(), 1);
    ASSERT_FALSE(first.empty());
    ASSERT_EQ("READY", sim.Line());
    EXPECT_EQ(first, std::filesystem::read_symlink(link).string());
    {
      PortSide port(link);
      ASSERT_TRUE(Dial(port, 1));
      port.Send(PreambleAnd(Request(1, {1}, kReadTime2)));
      // The request is enough to make the port drop: the simulator reports PORTLOSS on stdout and
      // the open side sees a hang-up.
      EXPECT_EQ("PORTLOSS 1", sim.Line());
      EXPECT_TRUE(port.HungUp());
    }
    // After the reopen, a new GROUP line announces the new pseudo-terminal, and the link has been
    // moved to point at it.
    const std::string second = PathOf(sim.Line(), 1);
    ASSERT_FALSE(second.empty());
    EXPECT_EQ(second, std::filesystem::read_symlink(link).string());

    // Only the first answer was hit: through the link the port works again.
    PortSide port(link);
    ASSERT_TRUE(Dial(port, 1));
    port.Send(PreambleAnd(Request(1, {1}, kReadTime2)));
    const auto frame = ReadFrame(port);
    ASSERT_TRUE(frame);
    EXPECT_EQ(0xAF, Parse(*frame)->packet.command);
  }
  // The directory is removed only after the inner scope has run SimProcess's destructor, which
  // stops the simulator.
  std::filesystem::remove_all(dir);
}

// Until the port is open again, its link is gone: the pseudo-terminal it
// named may by then belong to another program.
TEST(PluvetSimProcess, ClosePortTakesTheLinkAwayWhileThePortIsClosed) {
  const auto dir = std::filesystem::temp_directory_path() / ("pluvet-sim-gone-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  const std::string link = (dir / "group1").string();
  {
    // With -1 the port is still expected to be closed at the moment the link is checked.
    SimProcess sim({"--fault", "close-port:1", "--link", "1=" + link, "--reopen-after", "-1"});
    ASSERT_FALSE(PathOf(sim.Line(), 1).empty());
    ASSERT_EQ("READY", sim.Line());
    PortSide port(link);
    ASSERT_TRUE(Dial(port, 1));
    port.Send(PreambleAnd(Request(1, {1}, kReadTime2)));
    EXPECT_EQ("PORTLOSS 1", sim.Line());
    // symlink_status does not follow the link, so this checks the directory entry itself and not
    // the pseudo-terminal it named.
    EXPECT_FALSE(std::filesystem::is_symlink(std::filesystem::symlink_status(link))) << link;
  }
  std::filesystem::remove_all(dir);
}

TEST(PluvetSimProcess, PlaysAStationsMaintenanceConsoleOnItsOwnPort) {
  SimProcess sim({"--console", "2.5", "--reset-time", "200"});
  EXPECT_FALSE(PathOf(sim.Line(), 2).empty());
  const std::string consoleLine = sim.Line();
  // "CONSOLE 2.5 " is 12 characters, which is why the path is taken with substr(12).
  ASSERT_EQ(0U, consoleLine.rfind("CONSOLE 2.5 ", 0));
  ASSERT_EQ("READY", sim.Line());
  PortSide port(consoleLine.substr(12));
  ASSERT_TRUE(port.IsOpen());
  Bytes got;
  port.Send(std::string("\r\n\r\n\r\n"));
  ASSERT_TRUE(port.ReadUntil(got, [](const Bytes& b) { return Contains(b, "mnt> "); }));
  got.clear();
  port.Send(std::string("wr termid 14\r\n"));
  // A write echoes the setting and then prints the prompt twice. Waiting for both prompts keeps
  // the second one out of the next command's reply.
  ASSERT_TRUE(port.ReadUntil(got, [](const Bytes& b) { return Contains(b, "\r\nmnt> \r\nmnt> "); }));
  EXPECT_EQ("termid 14\r\nmnt> \r\nmnt> ", std::string(got.begin(), got.end()));
  got.clear();
  port.Send(std::string("resetall\r\n"));
  ASSERT_TRUE(port.ReadUntil(got, [](const Bytes& b) { return Contains(b, "mnt> "); }));
  got.clear();
  port.Send(std::string("rd termid \r\n"));
  ASSERT_TRUE(port.ReadUntil(got, [](const Bytes& b) { return Contains(b, "\r\nmnt> \r\nmnt> "); }));
  // After resetall, reading termid still gives 14, so the written value survives the reset.
  EXPECT_EQ("termid 14\r\nmnt> \r\nmnt> ", std::string(got.begin(), got.end()));
}

TEST(PluvetSimProcess, EndsWhenNobodyReadsItsLinesAnyMore) {
  // false leaves out --exit-with-parent, so closing stdout is the only thing that can end the
  // process, and it must end with status 0.
  SimProcess sim({}, false);
  ASSERT_FALSE(PathOf(sim.Line(), 1).empty());
  ASSERT_EQ("READY", sim.Line());
  EXPECT_TRUE(sim.CloseOutputAndWaitForExit());
}

TEST(PluvetSimProcess, RefusesABadOptionWithoutStarting) {
  SimProcess sim({"--fault", "explode"});
  // Line gives "" at end of output or at the deadline, so the simulator printed no line at all,
  // not even a GROUP line.
  EXPECT_EQ("", sim.Line());
}

}  // namespace
}  // namespace orvane::sim
