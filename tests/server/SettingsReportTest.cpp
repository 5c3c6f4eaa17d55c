// The start-up's report of settings it could not use: the line goes into
// the log of every group in use (standard error when none is), and the
// box is shown with it.
#include <gtest/gtest.h>

#include "ProgramState.h"
#include "TestSupport.h"
#include "app/LocalTime.h"
#include "app/Settings.h"
#include "platform/TextCodec.h"
#include "server/SettingsReport.h"
#include "store/EventLog.h"

namespace orvane {
namespace {

class SettingsReportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TimeZoneBias = -540;
    Setting.LogFolder = dir.file("Log");
    Setting.LogCollection = -1;
  }
  std::string LogFile(int groupNo) const {
    return platform::FromCp932(
        test::ReadFileBytes(dir.file("Log/" + LogFileName(test::LocalDate(2026, 12, 12, 9, 0, 0), groupNo))));
  }

  test::ScopedProgramState state;
  test::TempDir dir;
  test::ScopedFakeClock clock{test::JstToUtc(2026, 12, 12, 9, 0, 0)};
  test::MessageRecorder boxes;
  const SettingsNotice notice{"[SettingError]収集周期を読めません: /opt/o.ini の ReadCycle=x 自動収集は行いません",
                              "設定ファイルの収集周期を読めないため、自動収集を行いません。"};
};

TEST_F(SettingsReportTest, EveryGroupInUseLogsTheLineAndTheBoxIsShown) {
  Setting.Groups[1].Enable = -1;
  Setting.Groups[1].Name = "G1";
  Setting.Groups[3].Enable = -1;  // in use without a name
  Setting.Groups[5].Name = "not in use";
  ReportSettingsNotice(notice);

  const std::string line = "2026/12/12 9:00:00 " + notice.logText + "\r\n";
  EXPECT_EQ(LogFile(1), line);
  EXPECT_EQ(LogFile(3), line);
  EXPECT_EQ(Setting.Groups[3].CommLog, line);
  EXPECT_EQ(LogFile(5), "");
  EXPECT_EQ(Setting.Groups[5].CommLog, "");
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes[0].title, "設定エラー");
  EXPECT_EQ(boxes.boxes[0].text, notice.message);
  EXPECT_EQ(boxes.boxes[0].icon, platform::MsgIcon::Exclamation);
}

TEST_F(SettingsReportTest, WithoutAGroupInUseTheLineGoesToStandardError) {
  testing::internal::CaptureStderr();
  LogSettingsNotice(notice);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "orvane: " + notice.logText + "\n");
  EXPECT_TRUE(boxes.boxes.empty());
  for (int g = 1; g <= kGroupCount; ++g) EXPECT_EQ(LogFile(g), "") << g;
}

}  // namespace
}  // namespace orvane
