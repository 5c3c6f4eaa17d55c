// Settings kept as texts and used as numbers: read once, written back as read.
#include <gtest/gtest.h>

#include <climits>

#include "ProgramState.h"
#include "TestSupport.h"
#include "app/Settings.h"
#include "platform/FileSystem.h"
#include "platform/Registry.h"
#include "platform/TextCodec.h"

using namespace orvane;

namespace {

TEST(CollectCycle, TextsAndSeconds) {
  const struct {
    const char* text;
    std::optional<int32_t> seconds;
  } cases[] = {{"手動収集", 0}, {"10分", 600},   {"20分", 1200},        {"30分", 1800},
               {"1時間", 3600}, {"2時間", 7200}, {"5分", std::nullopt}, {"", std::nullopt}};
  for (const auto& c : cases) {
    // An unknown text such as "5分" has no seconds but is still kept as its text. OfSeconds maps a
    // known count back to its text, and manual collection is 0 seconds.
    const CollectCycle cycle(c.text);
    EXPECT_EQ(cycle.Seconds(), c.seconds) << c.text;
    EXPECT_EQ(cycle.IsManual(), c.seconds == 0) << c.text;
    EXPECT_EQ(cycle.Text(), c.text);
    if (c.seconds) {
      EXPECT_EQ(CollectCycle::OfSeconds(*c.seconds).Text(), c.text);
    }
  }
  // There are six known cycles, and the manual entry comes first.
  EXPECT_EQ(CollectCycle::Texts().size(), 6u);
  EXPECT_EQ(CollectCycle::Texts().front(), "手動収集");
}

TEST(RecordInterval, CodeIsTheLeadingWholeNumber) {
  const struct {
    const char* text;
    int32_t code;
  } cases[] = {{"0", 0}, {"1", 1}, {"2", 2}, {" 2", 2}, {"1.5", 1}, {"abc", 0}, {"", 0}, {"99999999999", INT32_MAX}};
  for (const auto& c : cases) EXPECT_EQ(RecordInterval(c.text).Code(), c.code) << c.text;
}

TEST(RetryCount, SendsAreTheNumberRoundedHalfToEven) {
  const struct {
    const char* text;
    int32_t sends;
  } cases[] = {{"5", 5}, {"10", 10}, {"2.5", 2}, {"3.5", 4}, {"x", 5}, {"", 5}, {"1e20", INT32_MAX}, {"nan", 5}};
  for (const auto& c : cases) EXPECT_EQ(RetryCount(c.text).Sends(), c.sends) << c.text;
}

// Texts the program does not know are kept and written back as they were.
TEST(SettingValues, OddTextsAreWrittenBackUnchanged) {
  test::ScopedProgramState state;
  test::TempDir dir;
  // Pointing ORVANE_HOME at the temporary folder and resetting the registry makes LoadSettings
  // read the orvane.ini written here.
  setenv("ORVANE_HOME", dir.path().c_str(), 1);
  platform::ResetRegistry(dir.file("registry.conf"));
  const std::string ini = "[General]\r\nReadCycle=15分\r\nRetry= 3.50\r\nInterval=01\r\n\r\n";
  test::WriteFileBytes(dir.file("orvane.ini"), platform::ToCp932(ini));
  LoadSettings();
  // "15分" is not a known cycle, so it has no seconds. " 3.50" is 3.5, which rounds to even as 4,
  // and "01" gives code 1.
  EXPECT_FALSE(Setting.ReadCycle.Seconds());
  EXPECT_EQ(Setting.Retry.Sends(), 4);
  EXPECT_EQ(Setting.Interval.Code(), 1);
  ASSERT_TRUE(SaveSettings());
  const std::string saved = platform::FromCp932(test::ReadFileBytes(dir.file("orvane.ini")));
  // The saved lines keep the texts exactly as they were read, not reformatted from the numbers.
  EXPECT_NE(saved.find("ReadCycle=15分\r\nRetry= 3.50\r\nInterval=01\r\n"), std::string::npos) << saved;
  // The environment and the registry are pointed away from this folder again so later tests do not
  // read it.
  unsetenv("ORVANE_HOME");
  platform::ResetRegistry(dir.file("none.conf"));
}

}  // namespace
