/*
 * ProcessSalvagedRecords takes decoded salvage records and a SalvageProcessing that names the
 * station, the record type and -nolimit. It corrects each value with the station's factor and
 * offset pairs, holds values within limits, derives the dew point, and writes each record through
 * a StationDayFiles. RecordingDayFiles captures those writes or fails one on demand.
 * ReportFileDayFiles writes real day files in a temporary data folder, so merging can be checked.
 * The fixture configures group 2, station 5 in the global Setting, which ScopedProgramState
 * restores.
 */
#include "maint/SalvageProcessing.h"

#include <gtest/gtest.h>

#include "ProgramState.h"
#include "TestSupport.h"
#include "app/Helpers.h"
#include "app/LocalTime.h"
#include "app/Settings.h"
#include "link/DewPoint.h"
#include "link/ReportFileDayFiles.h"
#include "maint/SalvageReply.h"
#include "platform/TextCodec.h"
#include "store/DataFileFormat.h"
#include "store/DataFiles.h"

namespace orvane {
namespace {

using test::LocalDate;

// Keeps every record written so tests can read the corrected values; SearchLastDate and DelData do
// nothing.
class RecordingDayFiles final : public StationDayFiles {
 public:
  LastStoredRecord SearchLastDate(const StationFileSetup&) override { return {}; }
  DayFileOutcome DelData(const StationFileSetup&, double) override { return {}; }
  DayFileOutcome WriteData(const StationFileSetup& station, const ObservationRecord& record) override {
    // When failAt equals the number of records already written, that write fails with the status
    // text "busy" and is not recorded. The default of -1 never matches.
    if (static_cast<int>(written.size()) == failAt) return {false, true, 0, {"busy"}};
    written.push_back({station, record.date, record});
    return {};
  }
  struct Write {
    StationFileSetup station;
    double date;
    ObservationRecord record;
  };
  std::vector<Write> written;
  int failAt = -1;
};

class SalvageProcessingTest : public ::testing::Test {
 protected:
  SalvageProcessingTest() {
    TimeZoneBias = -540;
    Setting.DataFolder = dir_.path();
    Setting.Groups[2].Name = "G2";
    Setting.Groups[2].Enable = -1;
    PluvetInfo& p = Station();
    p.Name = "P5";
    p.Enable = -1;
    // -1 counts as set: the written station setup has GTempSensor true.
    p.GroundTempSensor = -1;
    // Every factor and offset is set to 9999, so each pair starts unset. The cases then expect
    // decoded values untouched, and StationPairsAndSetup sees unset pairs stored back as 1 and 0.
    for (float ReviseData::*f :
         {&ReviseData::Rain_X, &ReviseData::Temp_X, &ReviseData::Humi_X, &ReviseData::Atmo_X, &ReviseData::Sun_X,
          &ReviseData::Wind_X, &ReviseData::GTemp_X, &ReviseData::Rain, &ReviseData::Temp, &ReviseData::Humi,
          &ReviseData::Atmo, &ReviseData::Sun, &ReviseData::Wind, &ReviseData::GTemp})
      p.Revise.*f = 9999;
  }
  // Station 5 of group 2.
  static SalvageProcessing How(int dtype, bool noLimit) {
    SalvageProcessing how;
    how.groupNo = 2;
    how.stationNo = 5;
    how.dtype = dtype;
    how.noLimit = noLimit;
    return how;
  }
  static PluvetInfo& Station() { return Setting.Groups[2].Pluvets[5]; }

  static DecodedRecord Record(double date) {
    DecodedRecord r;
    r.Time = DateToUnixTime(date);
    // All values lie inside every limit, so each case changes only the field it tests.
    r.Temp = 20, r.Humi = 50, r.Atmo = 1010, r.WDir = 90, r.Wind = 2, r.MaxWind = 3, r.MaxWindDir = 180;
    r.MaxWindTime = 100;
    return r;
  }

  test::ScopedProgramState state_;
  test::TempDir dir_;
};

TEST_F(SalvageProcessingTest, CorrectionsAndLimits) {
  struct Case {
    const char* what;
    void (*adjust)(DecodedRecord&);
    int dtype;
    bool noLimit;
    double ObservationValues::*field;
    double stored;
  };
  // Unless noLimit is set, temperature is held at 60, humidity at 100, pressure at 600 or more,
  // and wind direction below 360. Sun is capped at 1.2 per 10 minutes of the record type, so 3.6
  // for type 3. That cap holds even with noLimit: 13 becomes 12 for type 6. The dew point uses the
  // held humidity of 100%, so it equals the temperature.
  const Case cases[] = {
      {"temperature above 60", [](DecodedRecord& r) { r.Temp = 65.2; }, 1, false, &ObservationValues::Temp, 60.0},
      {"temperature with -nolimit", [](DecodedRecord& r) { r.Temp = 65.2; }, 1, true, &ObservationValues::Temp, 65.2},
      {"humidity above 100", [](DecodedRecord& r) { r.Humi = 103; }, 1, false, &ObservationValues::Humi, 100.0},
      {"dew point of the held humidity", [](DecodedRecord& r) { r.Humi = 103; }, 1, false, &ObservationValues::DPoint,
       20.0},
      {"30-minute sun", [](DecodedRecord& r) { r.Sun = 4.0; }, 3, false, &ObservationValues::Sun, 1.2 * 3},
      {"10-minute sun", [](DecodedRecord& r) { r.Sun = 4.0; }, 1, false, &ObservationValues::Sun, 1.2},
      {"60-minute sun with -nolimit", [](DecodedRecord& r) { r.Sun = 13; }, 6, true, &ObservationValues::Sun, 12},
      {"wind direction 360", [](DecodedRecord& r) { r.WDir = 360; }, 1, false, &ObservationValues::WDir, 359.9},
      {"pressure below 600", [](DecodedRecord& r) { r.Atmo = 500; }, 1, false, &ObservationValues::Atmo, 600},
      {"pressure below 600, -nolimit", [](DecodedRecord& r) { r.Atmo = 500; }, 1, true, &ObservationValues::Atmo, 500},
      {"unset pairs leave values as decoded", [](DecodedRecord&) {}, 1, false, &ObservationValues::Temp, 20},
  };
  for (const Case& c : cases) {
    DecodedRecord r = Record(LocalDate(2024, 7, 19, 10, 10));
    c.adjust(r);
    RecordingDayFiles files;
    const SalvageOutcome out = ProcessSalvagedRecords({r}, How(c.dtype, c.noLimit), files);
    ASSERT_EQ(out.stored, 1) << c.what;
    EXPECT_DOUBLE_EQ(files.written[0].record.values.*c.field, c.stored) << c.what;
    // The record type is stored as given.
    EXPECT_EQ(files.written[0].record.DType, c.dtype) << c.what;
  }
}

TEST_F(SalvageProcessingTest, StationPairsAndSetup) {
  // Only the wind pair and the temperature offset are set. Temp_X stays 9999, so temperature gets
  // offset 1.5 with a factor of 1.
  Station().Revise.Wind_X = 1.1f;
  Station().Revise.Wind = 0;
  Station().Revise.Temp = 1.5f;
  RecordingDayFiles files;
  const DecodedRecord r = Record(LocalDate(2024, 7, 19, 10, 10));
  ProcessSalvagedRecords({r}, How(1, false), files);
  ASSERT_EQ(files.written.size(), 1u);
  const auto& w = files.written[0];
  EXPECT_NEAR(w.record.values.Wind, 2.2, 1e-6);
  // The wind pair corrects the gust as well: 3 × 1.1 = 3.3.
  EXPECT_NEAR(w.record.values.MaxWind, 3.3, 1e-6);
  EXPECT_DOUBLE_EQ(w.record.values.MaxWindDir, 180);  // directions are not corrected
  EXPECT_DOUBLE_EQ(w.record.values.Temp, 21.5);
  // The dew point is computed after correction, from 21.5 degrees.
  EXPECT_DOUBLE_EQ(w.record.values.DPoint, CalcDewPoint(21.5, 50));
  EXPECT_EQ(w.record.MaxWindTime, 100);
  EXPECT_DOUBLE_EQ(w.date, LocalDate(2024, 7, 19, 10, 10));
  EXPECT_EQ(w.station.GroupNo, 2);
  EXPECT_EQ(w.station.ID, 5);
  EXPECT_TRUE(w.station.GTempSensor);
  // The day-file path is the data folder with a trailing backslash.
  EXPECT_EQ(w.station.Path, AddBackslash(dir_.path()));
  // Pairs that were not set are now stored as factor 1 and offset 0.
  EXPECT_FLOAT_EQ(Station().Revise.Rain_X, 1.0f);
  EXPECT_FLOAT_EQ(Station().Revise.Rain, 0.0f);
}

// "Seconds 0 become 2" belongs to the decoding: a calm record whose gust
// the wind offset raises keeps the gust time it came with.
TEST_F(SalvageProcessingTest, TheGustTimeRuleIsNotAppliedAgainAfterTheCorrection) {
  Station().Revise.Wind_X = 1;
  Station().Revise.Wind = 0.5f;
  const auto hex = [](int h, int m) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%08X", static_cast<uint32_t>(DateToUnixTime(LocalDate(2024, 7, 19, h, m))));
    return std::string(buf);
  };
  // Gust 0.0 at second 0, then gust 1.5 at second 0.
  const SalvageReply reply =
      ParseSalvageReply("0000 0000\r\n" + hex(10, 10) + " 00C8 01F4 2774 0000 0000 0384 0000 0000 0708 0000 00C8\r\n" +
                        hex(10, 20) + " 00C8 01F4 2774 0000 0000 0384 0014 0000 0708 000F 00C8\r\nEND\r\n");
  ASSERT_EQ(reply.records.size(), 2u);
  RecordingDayFiles files;
  ASSERT_EQ(ProcessSalvagedRecords(reply.records, How(1, false), files).stored, 2);
  // The first gust decodes as 0, so its time stays 0. The 0.5 offset raises the gust but does not
  // bring the 2-second rule back.
  EXPECT_DOUBLE_EQ(files.written[0].record.values.MaxWind, 0.5);
  EXPECT_EQ(files.written[0].record.MaxWindTime, 0);
  EXPECT_DOUBLE_EQ(files.written[1].record.values.MaxWind, 2.0);
  // The second gust, 000F or 1.5, had its time 0 made 2 while decoding, and that time is kept.
  EXPECT_EQ(files.written[1].record.MaxWindTime, 2);
}

TEST_F(SalvageProcessingTest, FollowsEachRecordAndStopsAtAFailure) {
  std::vector<DecodedRecord> records;
  for (int m : {10, 20, 30}) records.push_back(Record(LocalDate(2024, 7, 19, 10, m)));
  std::vector<std::pair<double, bool>> followed;
  int pumped = 0;
  SalvageProcessing how = How(1, false);
  // Each record triggers one pump and one follow call, and only the final record is flagged as
  // last.
  how.pumpEvents = [&] { ++pumped; };
  how.followRecord = [&](double date, bool isLast) { followed.push_back({date, isLast}); };

  RecordingDayFiles files;
  EXPECT_EQ(ProcessSalvagedRecords(records, how, files).stored, 3);
  ASSERT_EQ(followed.size(), 3u);
  EXPECT_FALSE(followed[1].second);
  EXPECT_TRUE(followed[2].second);
  EXPECT_DOUBLE_EQ(followed[2].first, LocalDate(2024, 7, 19, 10, 30));
  EXPECT_EQ(pumped, 3);

  RecordingDayFiles failing;
  // The second write fails. The first record stays stored, processing stops without trying the
  // third, and the store's busy flag and status texts reach the outcome.
  failing.failAt = 1;
  const SalvageOutcome out = ProcessSalvagedRecords(records, how, failing);
  EXPECT_EQ(out.stored, 1);
  EXPECT_TRUE(out.failed);
  EXPECT_TRUE(out.busy);
  EXPECT_EQ(out.statusTexts, std::vector<std::string>{"busy"});
}

// Salvaged records go through the store's merge, as radio-collected ones do.
TEST_F(SalvageProcessingTest, MergesIntoTheDayFile) {
  const auto line = [](const char* time, const char* gustTime) {
    return std::string(time) + " 00C8 01F4 2774 0000 0000 0384 0014 " + gustTime + " 0708 001E 00C8";
  };
  // Each call makes a new ReportFileDayFiles, so what it merges with comes from the file on disk,
  // not from earlier calls.
  const auto salvage = [&](std::vector<std::string> lines, int dtype) {
    std::string reply = "0000 0000\r\n";
    for (const auto& l : lines) reply += l + "\r\n";
    reply += "END\r\n";
    ReportFileDayFiles files;
    return ProcessSalvagedRecords(ParseSalvageReply(reply).records, How(dtype, false), files);
  };
  const auto hex = [](int h, int m) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%08X", static_cast<uint32_t>(DateToUnixTime(LocalDate(2024, 7, 19, h, m))));
    return std::string(buf);
  };
  // The day file of group 2, station 5, named from noon of 19 July.
  const std::string file = DataFilePath(dir_.path(), DayFileNameOf(LocalDate(2024, 7, 19, 12, 0), 2, 5));
  const auto text = [&] { return platform::FromCp932(test::ReadFileBytes(file)); };
  const auto has = [&](const char* quoted) { return text().find(quoted) != std::string::npos; };

  // Five 10-minute records, out of order: the file holds them in time order.
  ASSERT_EQ(
      salvage({line(hex(10, 50).c_str(), "0000"), line(hex(10, 10).c_str(), "012C"), line(hex(10, 20).c_str(), "0000"),
               line(hex(10, 30).c_str(), "0000"), line(hex(10, 40).c_str(), "0000")},
              1)
          .stored,
      5);
  std::string t = text();
  EXPECT_LT(t.find("\"10:10\""), t.find("\"10:20\"")) << t;
  EXPECT_LT(t.find("\"10:40\""), t.find("\"10:50\"")) << t;
  EXPECT_TRUE(has("\"10:05:00\"")) << t;  // the 10:10 gust, 300 s into its period

  // A 30-minute record at 10:30 takes the place of 10:10, 10:20 and 10:30.
  ASSERT_EQ(salvage({line(hex(10, 30).c_str(), "0000")}, 3).stored, 1);
  t = text();
  EXPECT_FALSE(has("\"10:10\"")) << t;
  EXPECT_FALSE(has("\"10:20\"")) << t;
  // 10:40 and 10:50 survive the 30-minute record because they lie after it.
  EXPECT_LT(t.find("\"10:30\""), t.find("\"10:40\"")) << t;

  // A 60-minute record at 11:00 takes the place of 10:10 to 11:00.
  ASSERT_EQ(salvage({line(hex(11, 0).c_str(), "0708")}, 6).stored, 1);
  t = text();
  // The 60-minute record also removes the 30-minute 10:30 record and the later 10-minute ones.
  EXPECT_FALSE(has("\"10:30\"")) << t;
  EXPECT_FALSE(has("\"10:50\"")) << t;
  EXPECT_TRUE(has("\"11:00\"")) << t;
  EXPECT_TRUE(has("\"10:30:00\"")) << t;  // its gust, 1800 s into the hour
}

// A missing-record line is never read as a record of zeros: it stays
// missing, and a salvaged record at its time takes its place.
TEST_F(SalvageProcessingTest, MissingRecordLinesStayMissing) {
  const double day = LocalDate(2024, 7, 19, 12, 0);
  const std::string file = DataFilePath(dir_.path(), DayFileNameOf(day, 2, 5));
  // Default DayRecords, with Exist left unset, are written as missing-record lines.
  DayRecord missing1020, missing1040;
  missing1020.Time = DateToParts(LocalDate(2024, 7, 19, 10, 20));
  missing1040.Time = DateToParts(LocalDate(2024, 7, 19, 10, 40));
  test::WriteFileBytes(file, DayFileHeader() + FormatDayLine(missing1020) + FormatDayLine(missing1040));

  ReportFileDayFiles files;
  ASSERT_EQ(ProcessSalvagedRecords({Record(LocalDate(2024, 7, 19, 10, 20))}, How(1, false), files).stored, 1);

  const std::string text = platform::FromCp932(test::ReadFileBytes(file));
  const auto lineAt = [&](const char* time) {
    const size_t at = text.find(time);
    // Returns the whole line holding the time, or an empty string when the time is absent.
    return at == std::string::npos ? std::string() : text.substr(at, text.find("\r\n", at) - at);
  };
  EXPECT_NE(lineAt("\"10:20\"").find("20.0"), std::string::npos) << text;  // the salvaged temperature
  const std::string other = lineAt("\"10:40\"");
  // The untouched 10:40 line may be dropped or kept in its missing form with ",X,", but it must
  // not become a record.
  EXPECT_TRUE(other.empty() || other.find(",X,") != std::string::npos) << text;
}

}  // namespace
}  // namespace orvane
