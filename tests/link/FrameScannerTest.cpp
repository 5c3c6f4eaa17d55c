/*
 * Tests that ScanForFrame finds the first DLE STX … DLE ETX frame in a byte buffer and reports it
 * as frame, noise, incomplete or illegal, with the unescaped payload. The table covers one buffer
 * per case; the last test grows one buffer and rescans it from the start after each arrival.
 */
#include "CaseNames.h"
#include "link/FrameScanner.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

using Kind = FrameScan::Kind;

struct ScanCase {
  const char* what;
  ByteArray buffer;
  Kind kind;
  ByteArray payload;
};

class FrameScannerTable : public ::testing::TestWithParam<ScanCase> {};

TEST_P(FrameScannerTable, Scans) {
  const ScanCase& c = GetParam();
  FrameScan s = ScanForFrame(c.buffer);
  EXPECT_EQ(s.kind, c.kind) << c.what;
  EXPECT_EQ(s.payload, c.payload) << c.what;
}

// An open frame reports the payload gathered so far, a DLE followed by anything but DLE or ETX
// stops as illegal, and bytes after the closing DLE ETX are not looked at.
INSTANTIATE_TEST_SUITE_P(
    Cases, FrameScannerTable,
    ::testing::Values(
        ScanCase{
            "doubled DLE in data", {0x10, 0x02, 0x41, 0x10, 0x10, 0x42, 0x10, 0x03}, Kind::kFrame, {0x41, 0x10, 0x42}},
        ScanCase{"DLE DLE STX starts at the second DLE", {0x10, 0x10, 0x02, 0x41, 0x10, 0x03}, Kind::kFrame, {0x41}},
        ScanCase{"noise before a frame", {0x55, 0x66, 0x10, 0x02, 0x41, 0x10, 0x03}, Kind::kFrame, {0x41}},
        ScanCase{"trailing bytes ignored", {0x10, 0x02, 0x41, 0x10, 0x03, 0x10, 0x02, 0x42}, Kind::kFrame, {0x41}},
        ScanCase{"empty frame", {0x10, 0x02, 0x10, 0x03}, Kind::kFrame, {}},
        ScanCase{"DLE ETX without STX is noise", {0x55, 0x10, 0x03, 0x77}, Kind::kNoise, {}},
        ScanCase{"lone DLE at the end", {0x55, 0x66, 0x10}, Kind::kIncomplete, {}},
        ScanCase{"frame still open", {0x10, 0x02, 0x41, 0x42}, Kind::kIncomplete, {0x41, 0x42}},
        ScanCase{"open frame ending in DLE", {0x10, 0x02, 0x41, 0x10}, Kind::kIncomplete, {0x41}},
        ScanCase{"illegal escape", {0x10, 0x02, 0x41, 0x10, 0x05, 0x10, 0x03}, Kind::kIllegal, {0x41}},
        ScanCase{"empty buffer", {}, Kind::kNoise, {}}),
    test::NameFrom(&ScanCase::what));

// The full buffer 55 66 10 02 41 10 10 10 03 yields 41 10: the doubled DLE collapses to one and
// the next DLE ETX closes the frame.
TEST(FrameScanner, SplitFrameIsFoundWhenTheRestArrives) {
  ByteArray buffer = {0x55, 0x66, 0x10};
  EXPECT_EQ(ScanForFrame(buffer).kind, Kind::kIncomplete);
  buffer.insert(buffer.end(), {0x02, 0x41, 0x10});
  EXPECT_EQ(ScanForFrame(buffer).kind, Kind::kIncomplete);
  buffer.insert(buffer.end(), {0x10, 0x10, 0x03});
  FrameScan s = ScanForFrame(buffer);
  EXPECT_EQ(s.kind, Kind::kFrame);
  EXPECT_EQ(s.payload, (ByteArray{0x41, 0x10}));
}

}  // namespace
}  // namespace orvane
