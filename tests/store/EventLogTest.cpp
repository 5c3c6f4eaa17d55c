// Log lines, the rolling communication log, daily log files and their
// deletion.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "StoreTestFixture.h"
#include "platform/TextCodec.h"
#include "store/EventLog.h"
#include "store/ReportFileB.h"

namespace orvane::test {
namespace {

TEST_F(StoreTest, LogLineIsDatedAndHasNoLineBreaks) {
  SetNow(2006, 7, 20, 9, 5, 3);
  clsCore_ReportFileA a = DayFileObject(DataFolder(), 3);
  a.WriteEventLog("a\r\nb");
  EXPECT_EQ(Setting.Groups[3].CommLog, "2006/07/20 9:05:03 a[CR][LF]b\r\n");
  EXPECT_TRUE(Setting.Groups[1].CommLog.empty());
}

TEST_F(StoreTest, LogFilePerGroupAndDay) {
  Setting.LogCollection = -1;
  SetNow(2006, 7, 20, 23, 59, 59);
  WriteEventLog(1, "[FileBusy]日本語");
  WriteEventLog(2, "second group");
  SetNow(2006, 7, 21, 0, 0, 0);
  WriteEventLog(1, "next day");
  const std::string folder = Setting.LogFolder + "/";
  EXPECT_EQ(ReadFileBytes(folder + "ZQ060720_01.log"), platform::ToCp932("2006/07/20 23:59:59 [FileBusy]日本語\r\n"));
  EXPECT_EQ(ReadFileBytes(folder + "ZQ060720_02.log"), "2006/07/20 23:59:59 second group\r\n");
  EXPECT_EQ(ReadFileBytes(folder + "ZQ060721_01.log"), "2006/07/21 0:00:00 next day\r\n");
}

// The log folder is made when a line finds it missing: at the first line,
// after it was deleted while the program runs, and when the settings name
// another folder.
TEST_F(StoreTest, LogFolderIsMadeWhenALineFindsItMissing) {
  Setting.LogCollection = -1;
  Setting.LogFolder = dir_.path() + "/Program/Log";
  SetNow(2006, 7, 20, 10, 0, 0);
  WriteEventLog(1, "first");
  WriteEventLog(1, "second");
  std::filesystem::remove_all(dir_.path() + "/Program");
  WriteEventLog(1, "after the folder went");
  const std::string file = "/ZQ060720_01.log";
  EXPECT_EQ(ReadFileBytes(Setting.LogFolder + file), "2006/07/20 10:00:00 after the folder went\r\n");
  Setting.LogFolder = dir_.path() + "/Other/Log";
  WriteEventLog(1, "in the new folder");
  EXPECT_EQ(ReadFileBytes(Setting.LogFolder + file), "2006/07/20 10:00:00 in the new folder\r\n");
  EXPECT_EQ(ReadFileBytes(dir_.path() + "/Program/Log" + file), "2006/07/20 10:00:00 after the folder went\r\n");
}

// A log folder that cannot be made (a file stands in its way) loses the
// file's lines quietly; the rolling log keeps them.
// Another program renames or deletes today's log file between two lines:
// the next line goes to the file the name gives then, as if the file were
// opened for each line.
TEST_F(StoreTest, LogLineGoesToTheFileItsNameGivesNow) {
  Setting.LogCollection = -1;
  SetNow(2006, 7, 20, 10, 0, 0);
  const std::string file = Setting.LogFolder + "/ZQ060720_01.log";
  WriteEventLog(1, "first");
  std::filesystem::rename(file, file + ".old");
  WriteEventLog(1, "after a rename");
  EXPECT_EQ(ReadFileBytes(file + ".old"), "2006/07/20 10:00:00 first\r\n");
  EXPECT_EQ(ReadFileBytes(file), "2006/07/20 10:00:00 after a rename\r\n");
  std::filesystem::remove(file);
  WriteEventLog(1, "after a deletion");
  WriteEventLog(1, "and one more");
  EXPECT_EQ(ReadFileBytes(file), "2006/07/20 10:00:00 after a deletion\r\n2006/07/20 10:00:00 and one more\r\n");
}

TEST_F(StoreTest, LogFolderThatCannotBeMadeEndsTheLineQuietly) {
  Setting.LogCollection = -1;
  WriteFileBytes(Setting.LogFolder, "not a folder");
  WriteEventLog(2, "line");
  EXPECT_EQ(ReadFileBytes(Setting.LogFolder), "not a folder");
  EXPECT_NE(Setting.Groups[2].CommLog.find("line"), std::string::npos);
}

// The group's log keeps its character count from line to line; it is cut
// exactly where counting the whole log would cut it, also after someone
// else changed the log in between.
TEST_F(StoreTest, GroupLogIsCutAsTheWholeCountWouldCutIt) {
  std::string expected;
  for (int i = 0; i < 4000; ++i) {
    std::string line = "[DataReceived]データ受信 " + std::string(static_cast<size_t>(i % 37), 'x') + std::to_string(i);
    if (i % 501 == 500) {
      // Replaced from outside: shorter, then longer than before.
      expected = i % 2 ? std::string("short\r\n") : std::string(20000, 'y') + "\r\n" + "受信\r\n";
      Setting.Groups[4].CommLog = expected;
    }
    AppendGroupLog(4, line);
    AppendRolling(expected, line);
    ASSERT_EQ(Setting.Groups[4].CommLog, expected) << i;
  }
}

TEST_F(StoreTest, WithoutLogCollectionNoFileAndNoFolder) {
  WriteEventLog(1, "line");
  EXPECT_FALSE(platform::DirectoryExists(Setting.LogFolder));
  EXPECT_FALSE(Setting.Groups[1].CommLog.empty());
}

TEST_F(StoreTest, GroupOutsideTheNetworkLogsNothing) {
  Setting.LogCollection = -1;
  WriteEventLog(0, "line");
  WriteEventLog(9, "line");
  EXPECT_FALSE(platform::DirectoryExists(Setting.LogFolder));
}

TEST(CommLog, StaysUnderTheLimitAndStartsAtALine) {
  struct Case {
    const char* name;
    std::string firstLine;  // without CR LF
    size_t dropped;         // leading lines cut off
  } cases[] = {
      {"LongOldestLineGoes", std::string(18, 'a'), 1},  // 20 characters with CR LF
      {"ShortOldestLineTakesTheNextAlong", std::string(10, 'a'), 2},
  };
  for (const auto& c : cases) {
    // Fill to exactly the limit, then append a line 18 + 2 characters long.
    std::string log = c.firstLine + "\r\n" + std::string(40, 'b') + "\r\n";
    while (log.size() < kCommLogLimit) {
      const size_t left = kCommLogLimit - log.size();
      log += std::string(std::min<size_t>(left, 100) - 2, 'c') + "\r\n";
    }
    ASSERT_EQ(log.size(), kCommLogLimit);
    std::string expected = log.substr(c.dropped == 1 ? c.firstLine.size() + 2 : c.firstLine.size() + 44);
    AppendRolling(log, std::string(18, 'z'));
    expected += std::string(18, 'z') + "\r\n";
    EXPECT_EQ(log, expected) << c.name;
    EXPECT_LE(log.size(), kCommLogLimit) << c.name;
  }
}

TEST(CommLog, CountsCharactersNotBytes) {
  std::string log;
  const std::string line = "[FileBusy]ファイル";  // 16 characters, more bytes
  for (int i = 0; i < 3000; ++i) AppendRolling(log, line);
  size_t chars = 0;
  for (unsigned char c : log) chars += (c & 0xC0) != 0x80;
  EXPECT_LE(chars, kCommLogLimit);
  EXPECT_GT(chars, kCommLogLimit - 18 - 1);
  EXPECT_EQ(log.rfind(line, 0), 0u);
}

TEST(CommLog, LineLongerThanTheLimitLeavesTheLogEmpty) {
  // The only line end after the cut position is the new line's own.
  std::string log = "old\r\n";
  AppendRolling(log, std::string(kCommLogLimit + 10, 'x'));
  EXPECT_EQ(log, "");
}

class OldLogs : public StoreTest {
 protected:
  void Touch(const std::string& name) {
    platform::MakeDirectories(Setting.LogFolder);
    WriteFileBytes(Setting.LogFolder + "/" + name, "x");
  }
  std::vector<std::string> Left() {
    auto names = platform::ListFiles(Setting.LogFolder);
    std::sort(names.begin(), names.end());
    return names;
  }
};

TEST_F(OldLogs, DeletesLogFilesOfNinetyDaysAndMore) {
  for (const char* n : {"ZQ060719_01.log", "ZQ060720_01.log", "ZQ060721_01.log", "ZQ061018_02.log", "ZQ061101_01.log",
                        "ZQ060720_01.txt", "XY060720_01.log", "ZQ060720_1.log", "ZQ991231_01.log"})
    Touch(n);
  SetNow(2006, 10, 18, 0, 30);
  DeleteOldLogs();
  EXPECT_EQ(Left(), (std::vector<std::string>{"XY060720_01.log", "ZQ060720_01.txt", "ZQ060720_1.log", "ZQ060721_01.log",
                                              "ZQ061018_02.log", "ZQ061101_01.log"}));
}

TEST_F(OldLogs, MissingFolderIsNoError) {
  DeleteOldLogs();
  EXPECT_FALSE(platform::DirectoryExists(Setting.LogFolder));
}

TEST_F(OldLogs, TickCleansUpOncePerDateDuringHourZero) {
  Touch("ZQ060720_01.log");
  SetNow(2006, 10, 18, 1, 0);
  DeleteOldLogsOnTick();
  EXPECT_EQ(Left().size(), 1u) << "not outside hour 0";
  SetNow(2006, 10, 18, 0, 0, 1);
  DeleteOldLogsOnTick();
  EXPECT_TRUE(Left().empty());
  Touch("ZQ060721_01.log");
  SetNow(2006, 10, 19, 0, 10);
  DeleteOldLogsOnTick();
  EXPECT_TRUE(Left().empty());
  Touch("ZQ060722_01.log");
  SetNow(2006, 10, 19, 0, 20);
  DeleteOldLogsOnTick();
  EXPECT_EQ(Left().size(), 1u) << "the same date is cleaned once";
}

}  // namespace
}  // namespace orvane::test
