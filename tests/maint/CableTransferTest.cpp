// A wired collection against the simulator's console: the station's IDs
// checked, the requests made, the records merged into the station's files,
// the progress shown, and the ways a transfer ends early.
#include "maint/CableTransfer.h"

#include <gtest/gtest.h>

#include "ConsoleFixture.h"
#include "app/Helpers.h"
#include "link/ReportFileDayFiles.h"
#include "maint/CableFlags.h"
#include "platform/TextCodec.h"
#include "sim/Weather.h"
#include "store/DataFileFormat.h"
#include "store/DataFiles.h"

namespace orvane {
namespace {

using End = CableTransferResult::End;

// The fixture runs ReadCable against the simulated console on COM3 and records each message,
// refusal, progress value, followed station and record date that the hooks report. The default
// clock is 14:15 JST on 2026-12-12, so the block arithmetic in every test is fixed.
class CableTransferTest : public test::ConsoleFixture {
 protected:
  // faults and extra go straight into the simulator's options, so the derived fixtures change only
  // the start time or how the console behaves.
  explicit CableTransferTest(std::vector<std::string> faults = {}, int64_t utc = test::JstToUtc(2026, 12, 12, 14, 15),
                             std::vector<std::string> extra = {})
      : ConsoleFixture(std::move(faults), utc, std::move(extra)) {
    hooks.showMessage = [this](const std::string& t) { messages.push_back(t); };
    hooks.showRefusal = [this](const std::string& t) { refusals.push_back(t); };
    hooks.showProgress = [this](int v) { progress.push_back(v); };
    hooks.followStation = [this](int g, int s) { followed.push_back({g, s}); };
    // isLast marks the last record of one salvage request, so lastOfRequest counts the requests
    // that returned records. onRecord lets a test act in the middle of a request.
    hooks.followRecord = [this](double date, bool isLast) {
      records.push_back(date);
      if (isLast) lastOfRequest.push_back(date);
      if (onRecord) onRecord();
    };
  }

  // Each way a transfer can end, refusals and failures included, must leave the console closed and
  // CableRunning false.
  CableTransferResult Run(const CableChoice& choice) {
    CableTransferResult r = ReadCable(mat, 3, choice, hooks, files);
    EXPECT_FALSE(console_->IsOpen());
    EXPECT_FALSE(CableRunning);
    return r;
  }
  // toNewest carries the request on from the block up to the newest record instead of stopping at
  // the block's end.
  static CableChoice Block(int hour, bool toNewest) {
    CableChoice c;
    c.range = SalvageRange::ChosenBlock;
    c.year = 2026, c.month = 12, c.day = 12, c.blockHour = hour, c.toNewest = toNewest;
    return c;
  }
  // This reads the merged file back from disk, so the tests check what was stored and not only
  // what the hooks saw.
  std::vector<DayRecord> DayFile(int day = 12) const {
    const std::string bytes =
        test::ReadFileBytes(Setting.DataFolder + "/" + DayFileName(2026, 12, day, kGroup, kStation));
    return ReadDayFileText(bytes).records;
  }
  // Commands keeps everything sent since the fixture began, so a second Run in the same test also
  // sees the first run's requests.
  std::vector<std::string> Salvages() const {
    std::vector<std::string> s;
    for (const std::string& c : Commands())
      if (c.rfind("salvage ", 0) == 0) s.push_back(c);
    return s;
  }

  ctlMAT mat{*console_, timers_};
  ReportFileDayFiles files;
  CableTransferHooks hooks;
  std::vector<std::string> messages;
  std::vector<std::string> refusals;  // what the window would show in its "エラー" box
  std::vector<int> progress;
  std::vector<std::pair<int, int>> followed;
  std::vector<double> records;
  std::vector<double> lastOfRequest;
  std::function<void()> onRecord;
};

TEST_F(CableTransferTest, AChosenBlockToTheNewestRecordIntoTheDayFile) {
  // Block 13:00 at 14:15: 12:10 to 14:10, thirteen records in three requests.
  const CableTransferResult r = Run(Block(13, true));
  EXPECT_EQ(End::kCompleted, r.end);
  EXPECT_EQ("\r\n\r\nデータ収集を完了しました。", TransferEndText(r));
  // Six, six and one record cover the thirteen, and the count is sent as four hexadecimal digits.
  EXPECT_EQ((std::vector<std::string>{"salvage 6B1CBB08 0006 1", "salvage 6B1CC918 0006 1", "salvage 6B1CD728 0001 1"}),
            Salvages());
  // Progress is shown once before any request and again after each request, rounded to the nearest
  // percent: 6/13 = 46.2 gives 46, and 7/13 = 53.8 gives 54 in SilentOnce.
  EXPECT_EQ(
      (std::vector<std::string>{"データ収集中...\r\n0 / 13 (0% 完了)", "データ収集中...\r\n6 / 13 (46% 完了)",
                                "データ収集中...\r\n12 / 13 (92% 完了)", "データ収集中...\r\n13 / 13 (100% 完了)"}),
      messages);
  EXPECT_EQ((std::vector<int>{0, 46, 92, 100}), progress);
  EXPECT_EQ((std::vector<std::pair<int, int>>{{2, 5}}), followed);
  EXPECT_EQ(13u, records.size());
  EXPECT_EQ(3u, lastOfRequest.size());

  const std::vector<DayRecord> day = DayFile();
  ASSERT_EQ(13u, day.size());
  for (size_t k = 0; k < day.size(); ++k) {
    // Records are ten minutes apart starting at 12:10, so record k falls at 12:10 + 10k minutes; k
    // = 12 gives 14:10.
    const int minutes = 12 * 60 + 10 + 10 * static_cast<int>(k);
    EXPECT_EQ(minutes / 60, day[k].Time.Hour) << k;
    EXPECT_EQ(minutes % 60, day[k].Time.Minute) << k;
    EXPECT_EQ(1, day[k].DType);
    // The station's own reading, decoded, uncorrected and within limits.
    const sim::WeatherRecord w = sim::StationWeather(kSeed, kGroup, kStation, test::JstToUtc(2026, 12, 12, 0, minutes));
    EXPECT_NEAR(w.TempC(), day[k].Temp, 1e-9) << k;
    EXPECT_NEAR(w.RainMm(), day[k].Rain, 1e-9) << k;
    EXPECT_NEAR(w.SunMj(), day[k].Sun, 1e-9) << k;
  }
  // The full hours have their hourly records.
  const std::string month =
      platform::FromCp932(test::ReadFileBytes(Setting.DataFolder + "/" + MonthFileName(2026, 12, kGroup, kStation)));
  EXPECT_NE(month.find("\"26/12/12\",\"13:00\""), std::string::npos) << month;
  EXPECT_NE(month.find("\"26/12/12\",\"14:00\""), std::string::npos) << month;
  // Each of the three requests writes one collect line to group 2's log.
  EXPECT_EQ(3, LogCount(2, " [MAT Collect]有線収集 指定時刻=")) << Log(2);
}

TEST_F(CableTransferTest, TheBlockAloneAndTheNewestTenMinutes) {
  EXPECT_EQ(End::kCompleted, Run(Block(12, false)).end);
  EXPECT_EQ((std::vector<std::string>{"salvage 6B1CACF8 0006 1"}), Salvages());
  EXPECT_EQ(6u, DayFile().size());

  // Salvages().back() is used because the first run's request is still in the command list.
  CableChoice latest;
  latest.range = SalvageRange::Latest;
  Setting.Interval = "2";
  EXPECT_EQ(End::kCompleted, Run(latest).end);
  EXPECT_EQ("salvage 6B1CD728 0001 1", Salvages().back());  // 14:10, a 10-minute record
}

class FromNothing : public CableTransferTest {
 protected:
  // Starting at 14:35, a run with no day file reaches back six hours. The first record is 08:40,
  // and six requests of six run up to 14:30 (08:40 + 35 × 10 min), which gives 36 records.
  FromNothing() : CableTransferTest({}, test::JstToUtc(2026, 12, 12, 14, 35)) {}
};

TEST_F(FromNothing, ContinuesFromSixHoursAgo) {
  CableChoice c;  // 前回の続き without any day file
  EXPECT_EQ(End::kCompleted, Run(c).end);
  const std::vector<std::string> s = Salvages();
  ASSERT_EQ(6u, s.size());
  EXPECT_EQ("salvage 6B1C89D0 0006 1", s[0]);  // 08:40
  EXPECT_EQ("salvage 6B1C97E0 0006 1", s[1]);  // an hour later
  EXPECT_EQ(36u, DayFile().size());
  EXPECT_EQ("データ収集中...\r\n36 / 36 (100% 完了)", messages.back());
  // A second run goes on after the newest stored record: nothing new yet.
  messages.clear();
  // The newest stored record is 14:30, so no request is sent: the count stays at six, and the only
  // message is an empty one.
  EXPECT_EQ(End::kCompleted, Run(c).end);
  EXPECT_EQ(6u, Salvages().size());
  EXPECT_EQ((std::vector<std::string>{""}), messages);
}

class NoRecords : public CableTransferTest {
 protected:
  // The gap hides the station's records from 02:00 to 04:00 UTC, which is 11:00 to 13:00 JST at
  // the fixture's bias of -540 minutes.
  NoRecords()
      : CableTransferTest({}, test::JstToUtc(2026, 12, 12, 14, 15),
                          {"--gap", "2.5=2026-12-12T02:00Z..2026-12-12T04:00Z"}) {}
};

TEST_F(NoRecords, AreCountedButNothingIsStored) {
  const CableTransferResult r = Run(Block(12, false));  // 11:10 to 12:00 JST, all in the gap
  EXPECT_EQ(End::kCompleted, r.end);
  // The six empty slots still count toward progress, but nothing reaches the day file, and the log
  // notes the empty reply once.
  EXPECT_EQ("データ収集中...\r\n6 / 6 (100% 完了)", messages.back());
  EXPECT_TRUE(DayFile().empty());
  EXPECT_EQ(1, LogCount(2, " 観測データなし\r\n")) << Log(2);
}

TEST_F(CableTransferTest, AbortAfterTheFirstRequestKeepsItsRecords) {
  // The flag is set during the first request, yet all six of its records are merged and no second
  // request is sent, so the transfer reads the flag only between requests.
  onRecord = [] { CableAbort = true; };  // the abort button, pressed during the first request
  const CableTransferResult r = Run(Block(13, true));
  EXPECT_EQ(End::kAborted, r.end);
  EXPECT_EQ("\r\n\r\nデータ収集が中止されました。", TransferEndText(r));
  EXPECT_EQ(1u, Salvages().size());
  EXPECT_EQ(6u, DayFile().size());  // the running request merged all of its records
  EXPECT_EQ("データ収集中...\r\n6 / 13 (46% 完了)", messages.back());
}

class SilentOnce : public CableTransferTest {
 protected:
  SilentOnce() : CableTransferTest({"drop:2@2.5"}) {}
};

// The second request, at 13:10 for six records, goes unanswered. The transfer moves on to the
// third request, so 6 + 1 = 7 records are stored and the timed-out six are not counted.
TEST_F(SilentOnce, ARequestWithoutReplyIsPassedOverAndNotCounted) {
  const CableTransferResult r = Run(Block(13, true));
  EXPECT_EQ(End::kCompleted, r.end);
  EXPECT_EQ(3u, Salvages().size());
  EXPECT_EQ("データ収集中...\r\n7 / 13 (54% 完了)", messages.back());
  EXPECT_EQ(7u, DayFile().size());
  EXPECT_EQ(1, LogCount(2, " [MAT NG]有線収集 応答タイムアウト 指定時刻=2026/12/12 13:10:00, 個数=6\r\n")) << Log(2);
}

class Vanishing : public CableTransferTest {
 protected:
  // The port closes at the second request, so only the first request's six records are kept.
  Vanishing() : CableTransferTest({"close-port:2@2.5"}) {}
};

// The end names the cause, as the console's other port errors do.
TEST_F(Vanishing, ADeviceGoneMidTransferEndsItAndSaysSo) {
  const CableTransferResult r = Run(Block(13, true));
  EXPECT_EQ(End::kPortLost, r.end);
  EXPECT_EQ(2u, Salvages().size());
  EXPECT_EQ(6u, DayFile().size());
  EXPECT_EQ(1, LogCount(2, " [MAT]通信ポート切断 COM:3(Err: 8021)\r\n")) << Log(2);
  EXPECT_EQ(
      "\r\n\r\nCOM通信が切断されました。(COM= 3)\r\n指定したCOMポートが使用可能か確認してください。"
      "\r\nデータ収集が中止されました。",
      TransferEndText(r));
  // The window closed the console because another port's device went.
  EXPECT_EQ("\r\n\r\nCOM7が取り外されたため、COM通信を終了しました。(COM= 3)\r\nデータ収集が中止されました。",
            TransferEndText(r, "COM7"));
  // Naming the transfer's own port as the removed device gives the same text as naming no device.
  EXPECT_EQ(TransferEndText(r), TransferEndText(r, "COM3"));
}

// The window's text at the end: the end line below what it showed, except
// that a lost port ends the progress text with the collection; the
// instruction shown before the station answered stays above it.
TEST(TransferEndMessage, ALostPortEndsTheProgressText) {
  const std::string progress = SalvageProgressText(6, 13);
  const std::string lost =
      "COM通信が切断されました。(COM= 3)\r\n指定したCOMポートが使用可能か確認してください。"
      "\r\nデータ収集が中止されました。";
  struct Case {
    End end;
    std::string shown;
    std::string removed;
    std::string message;
  };
  // Completed and aborted ends keep the shown progress above a blank line. A lost port drops the
  // progress text, or replaces it with the removal text when another device went. The
  // connect-cable instruction stays above the lost-port text.
  const Case cases[] = {
      {End::kCompleted, SalvageProgressText(13, 13), "",
       "データ収集中...\r\n13 / 13 (100% 完了)\r\n\r\nデータ収集を完了しました。"},
      {End::kAborted, progress, "", progress + "\r\n\r\nデータ収集が中止されました。"},
      {End::kPortLost, progress, "", lost},
      {End::kPortLost, progress, "COM7",
       "COM7が取り外されたため、COM通信を終了しました。(COM= 3)\r\nデータ収集が中止されました。"},
      {End::kPortLost, kConnectCableText, "", std::string(kConnectCableText) + "\r\n\r\n" + lost},
  };
  for (const Case& c : cases) {
    CableTransferResult r;
    r.end = c.end;
    // Only end and comPort are set; the port number shows up as "(COM= 3)".
    r.comPort = 3;
    EXPECT_EQ(c.message, TransferEndMessage(c.shown, r, c.removed)) << static_cast<int>(c.end) << " " << c.shown;
  }
}

TEST_F(CableTransferTest, AFileThatCannotBeWrittenEndsTheTransfer) {
  MakeFolderTree(Setting.DataFolder);
  // The folder is created first, so the failure comes from replacing the day file. The transfer
  // stops after its first request and ends as kFailed.
  test::ScopedReplaceFailure blocked(Setting.DataFolder + "/" + DayFileName(2026, 12, 12, kGroup, kStation));
  const CableTransferResult r = Run(Block(13, true));
  EXPECT_EQ(End::kFailed, r.end);
  EXPECT_EQ(1u, Salvages().size());
  EXPECT_FALSE(r.statusTexts.empty());
  const std::string end = TransferEndText(r);
  // rfind at position 0 is a prefix test: the end text opens with a blank line and the first
  // status text.
  EXPECT_EQ(0u, end.rfind("\r\n\r\n" + r.statusTexts[0] + "\r\n", 0)) << end;
  EXPECT_EQ("データ収集が中止されました。", end.substr(end.rfind("\r\n") + 2));
}

// The refusals before any request: each closes the console.
TEST_F(CableTransferTest, AStationOfAnotherSystemOrNotInUse) {
  // 27 differs from the simulator's 26, so the station belongs to another system; the refusal goes
  // to the hook and not to a message box.
  Setting.SystemID = 27;
  EXPECT_EQ(End::kNotStarted, Run(Block(13, true)).end);
  EXPECT_EQ(refusals, std::vector<std::string>{"システムIDが不正です。"});

  Setting.SystemID = kSystemId;
  // The fixture marks stations in use with -1, and 0 takes this one out of use.
  Setting.Groups[2].Pluvets[5].Enable = 0;
  EXPECT_EQ(End::kNotStarted, Run(Block(13, true)).end);
  ASSERT_EQ(2u, refusals.size());
  EXPECT_EQ("グループID: 2, プルベットID: 5は登録されていません。", refusals[1]);
  EXPECT_TRUE(boxes_.boxes.empty()) << "the window shows them";
  EXPECT_TRUE(Salvages().empty());
  EXPECT_TRUE(followed.empty());
}

TEST_F(CableTransferTest, ABlockAfterTheNextFullHourIsRefused) {
  // At 14:15 the next full hour is 15:00, so block 16 is refused. Block 15 covers 14:10 to 15:00,
  // where only 14:10 has passed, so one record is asked for.
  EXPECT_EQ(End::kNotStarted, Run(Block(16, false)).end);
  EXPECT_EQ(refusals, std::vector<std::string>{"現時刻より先の時刻は指定できません。"});
  EXPECT_EQ(End::kCompleted, Run(Block(15, false)).end);  // 14:10 only
  EXPECT_EQ((std::vector<std::string>{"salvage 6B1CD728 0001 1"}), Salvages());
}

class UnreadTerminalId : public CableTransferTest {
 protected:
  UnreadTerminalId() : CableTransferTest({"no-termid"}) {}
};

TEST_F(UnreadTerminalId, CollectsNothingForAnUnknownStation) {
  // Without a terminal ID the station cannot be identified, so the transfer ends before any
  // request, and no refusal text is shown.
  EXPECT_EQ(End::kNotStarted, Run(Block(13, true)).end);
  EXPECT_TRUE(refusals.empty());
  EXPECT_TRUE(Salvages().empty());
  EXPECT_TRUE(followed.empty());
}

}  // namespace
}  // namespace orvane
