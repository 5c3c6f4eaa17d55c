#pragma once
// Set-up of the table tests: the loader test folder, display units to hand
// to the tables (metric unless a test chooses others), a station 1-3 with
// both sensor kinds, and golden table texts kept with
// LF in place of the model's CR line ends.
#include <array>
#include <string>

#include "Golden.h"
#include "ViewDataTestBase.h"
#include "app/Settings.h"
#include "viewdata/ReportTable.h"

namespace orvane::test {

inline constexpr int kGroup = 1;
inline constexpr int kStation = 3;

class ReportTableTest : public ViewDataTest {
 protected:
  void SetUp() override {
    ViewDataTest::SetUp();
    SetSensors(true, true);
  }
  void SetSensors(bool wind, bool ground) {
    Setting.Groups[kGroup].Pluvets[kStation].WindSensor = wind ? -1 : 0;
    Setting.Groups[kGroup].Pluvets[kStation].GroundTempSensor = ground ? -1 : 0;
  }
  void CopyTableFixture(const std::string& name) {
    WriteFileBytes(dir_.file(name), ReadFileBytes(std::string(ORVANE_TEST_DATA_DIR) + "/viewdata/tables/" + name));
  }

  static std::string WithLineFeeds(std::string text) {
    for (char& ch : text) {
      if (ch == '\r') ch = '\n';
    }
    return text;
  }
  // Compares the table text with tests/data/viewdata/tables/<name>.
  static void ExpectGolden(const std::string& text, const std::string& name) {
    EXPECT_TRUE(MatchesGolden(WithLineFeeds(text), "viewdata/tables/" + name));
  }
  // The cells of one grid row joined by "|", for compact expectations.
  static std::string Row(const ReportTable& t, int row) {
    std::string out;
    for (int c = 0; c < t.cols; ++c) out += (c ? "|" : "") + t.Cell(row, c);
    return out;
  }

  DisplayUnits units{};
};

}  // namespace orvane::test
