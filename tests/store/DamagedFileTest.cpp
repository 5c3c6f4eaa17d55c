// Damaged data files: what a reader cannot read is never lost by the next
// rewrite. Line ends of any kind are read; a file that still cannot be read
// whole keeps its original bytes under a side name, logged once, and the
// rewrite goes on with what could be read plus the new record.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "StoreTestFixture.h"
#include "platform/TextCodec.h"
#include "store/BrokenOriginal.h"
#include "store/DataFileFormat.h"
#include "store/ReportFileB.h"

namespace orvane::test {
namespace {

// Three whole records of 20 July 2006, ten minutes apart, each with fifteen fields: date, time,
// eleven values, gust time and a type of 1. Rain and temperature step up from line to line, so a
// record that went missing or moved would show.
const std::string kLine1020 =
    "\"06/07/20\",\"10:20\",0.0,23.4,65.0,1008.2,225.0,1.8,4.2,247.5,0.35,16.5,24.1,\"10:13:40\",1";
const std::string kLine1030 =
    "\"06/07/20\",\"10:30\",0.5,23.5,65.0,1008.2,225.0,1.8,4.2,247.5,0.35,16.5,24.1,\"10:23:40\",1";
const std::string kLine1040 =
    "\"06/07/20\",\"10:40\",1.0,23.6,65.0,1008.2,225.0,1.8,4.2,247.5,0.35,16.5,24.1,\"10:33:40\",1";

// Drops the last two characters of DayFileHeader(), its line end, so that each case can join the
// header with the line end it tests.
std::string DayHeader() {
  std::string h = DayFileHeader();
  return h.substr(0, h.size() - 2);
}

class DamagedFileTest : public StoreTest {
 protected:
  // The day file that StoreNoon writes into. Side copies take its name as their prefix.
  const std::string day_ = DataFile("D060720_0102.csv");

  // Stores the 12:00 record of 20 July into the day file.
  bool StoreNoon() { return Store(DataFolder(), LocalDate(2006, 7, 20, 12, 0)); }

  // Reads the day file back through the same parser the store uses and lists the record times in
  // file order, so each case can compare exactly which records survived the rewrite.
  std::vector<std::string> Times() {
    std::vector<std::string> times;
    for (const auto& r : ParseDayFile(ReadFileBytes(day_))) times.push_back(PartsToTimeText(r.Time));
    return times;
  }
  // Sorting keeps sides[0] the same from run to run. The length test skips a file named only
  // ".broken".
  std::vector<std::string> SideFiles() {
    std::vector<std::string> sides;
    for (const auto& name : platform::ListFiles(Setting.DataFolder))
      if (name.size() > 7 && name.substr(name.size() - 7) == ".broken") sides.push_back(name);
    std::sort(sides.begin(), sides.end());
    return sides;
  }
  // Counts every "[FileError]" in group 1's log. A damaged file must add exactly one, even when it
  // is stored into twice.
  size_t FileErrorLines() const {
    size_t n = 0;
    const std::string& log = Setting.Groups[1].CommLog;
    for (size_t at = log.find("[FileError]"); at != std::string::npos; at = log.find("[FileError]", at + 1)) ++n;
    return n;
  }
};

struct LineEndCase {
  const char* name;
  std::string bytes;
  friend void PrintTo(const LineEndCase& c, std::ostream* os) { *os << c.name; }
};

class DayFileLineEnds : public DamagedFileTest, public ::testing::WithParamInterface<LineEndCase> {};

// Line ends of LF, CR, CRLF, mixed, or missing on the last line all read in full, as does a line
// of X values. Nothing is kept aside, nothing is logged, and noon joins the three records.
TEST_P(DayFileLineEnds, EveryRecordSurvivesTheNextMerge) {
  WriteFileBytes(day_, GetParam().bytes);
  ASSERT_TRUE(StoreNoon());
  EXPECT_EQ(Times(), (std::vector<std::string>{"10:20", "10:30", "10:40", "12:00"}));
  EXPECT_TRUE(SideFiles().empty());
  EXPECT_EQ(FileErrorLines(), 0u);
}

// In the last case the 10:35 line of X values drops out of the records without counting as damage,
// so no side copy is made.
INSTANTIATE_TEST_SUITE_P(
    Forms, DayFileLineEnds,
    ::testing::Values(
        LineEndCase{"CrLf", DayHeader() + "\r\n" + kLine1020 + "\r\n" + kLine1030 + "\r\n" + kLine1040 + "\r\n"},
        LineEndCase{"LfOnly", DayHeader() + "\n" + kLine1020 + "\n" + kLine1030 + "\n" + kLine1040 + "\n"},
        LineEndCase{"LastLineWithoutEnd", DayHeader() + "\r\n" + kLine1020 + "\r\n" + kLine1030 + "\r\n" + kLine1040},
        LineEndCase{"Mixed", DayHeader() + "\n" + kLine1020 + "\r\n" + kLine1030 + "\r" + kLine1040},
        LineEndCase{"MissingRecordLineIsNoDamage", DayHeader() + "\r\n" + kLine1020 + "\r\n" + kLine1030 + "\r\n" +
                                                       "\"06/07/20\",\"10:35\",X,X,X,X,X,X,X,X,X,X,X,X,X\r\n" +
                                                       kLine1040 + "\r\n"}),
    [](const auto& info) { return std::string(info.param.name); });

struct DamageCase {
  const char* name;
  std::string bytes;
  std::vector<std::string> kept;  // times of the records after the merge
  friend void PrintTo(const DamageCase& c, std::ostream* os) { *os << c.name; }
};

class DamagedDayFile : public DamagedFileTest, public ::testing::WithParamInterface<DamageCase> {};

// The side name is the file name plus the clock at the store, 2006/07/20 12:00:00, as
// yyyymmddhhmmss, then ".broken". It holds the damaged bytes unchanged.
TEST_P(DamagedDayFile, OriginalIsKeptAsideOnceAndTheMergeGoesOn) {
  const DamageCase& c = GetParam();
  WriteFileBytes(day_, c.bytes);
  ASSERT_TRUE(StoreNoon());
  EXPECT_EQ(Times(), c.kept);
  const auto sides = SideFiles();
  ASSERT_EQ(sides.size(), 1u);
  EXPECT_EQ(sides[0], "D060720_0102.csv.20060720120000.broken");
  EXPECT_EQ(ReadFileBytes(DataFile(sides[0])), c.bytes);
  EXPECT_EQ(FileErrorLines(), 1u);
  EXPECT_NE(Setting.Groups[1].CommLog.find("[FileError]D060720_0102.csv"), std::string::npos);

  // The rewritten file reads whole: the next merge keeps nothing more aside.
  SetNow(2006, 7, 20, 12, 10);
  // After the clock moves to 12:10, a second store reads the rewritten file whole. The side file
  // count and the log count both stay at one.
  ASSERT_TRUE(Store(DataFolder(), LocalDate(2006, 7, 20, 12, 10)));
  EXPECT_EQ(SideFiles().size(), 1u);
  EXPECT_EQ(FileErrorLines(), 1u);
}

// A header that does not match (one column name differs, or the header is garbage) loses every old
// record, keeping only noon. In ValueNotANumber, substr(24) starts inside the temperature, so the
// rain field reads abc3.5 and the line still has fifteen fields. A line with only some values X,
// or dated the 21st, is damage, and only its neighbours survive.
INSTANTIATE_TEST_SUITE_P(
    Kinds, DamagedDayFile,
    ::testing::Values(
        // A flipped byte in a column name: no line can be placed.
        DamageCase{"DamagedHeader",
                   platform::ToCp932("年月日,時刻,降水量,気湿,湿度,気圧,風向,平均風速,最大瞬間風速,最大時風向,日射量,"
                                     "露点温度,地中温度,最大風速起時,DTYPE\r\n") +
                       kLine1020 + "\r\n" + kLine1030 + "\r\n",
                   {"12:00"}},
        DamageCase{"HeaderAlone", "garbage\r\n" + kLine1020 + "\r\n", {"12:00"}},
        DamageCase{"FieldMissing",
                   DayHeader() + "\r\n" + kLine1020 + "\r\n" + kLine1030.substr(0, kLine1030.rfind(',')) + "\r\n" +
                       kLine1040 + "\r\n",
                   {"10:20", "10:40", "12:00"}},
        DamageCase{"ValueNotANumber",
                   DayHeader() + "\r\n" + kLine1020 + "\r\n\"06/07/20\",\"10:30\",abc" + kLine1030.substr(24) + "\r\n",
                   {"10:20", "12:00"}},
        DamageCase{"PartlyMissingValues",
                   DayHeader() + "\r\n\"06/07/20\",\"10:30\",X,23.5,X,X,X,X,X,X,X,X,X,X,X\r\n" + kLine1040 + "\r\n",
                   {"10:40", "12:00"}},
        DamageCase{"RecordOfAnotherDay",
                   DayHeader() + "\r\n" + kLine1020 + "\r\n\"06/07/21\"" + kLine1030.substr(10) + "\r\n",
                   {"10:20", "12:00"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Deleting 10:30 also rewrites the file. The unreadable "broken" line is dropped, so the original
// goes aside first, and only 10:20 is left.
TEST_F(DamagedFileTest, DeletionKeepsTheOriginalOfADamagedDayFile) {
  const std::string bytes = DayHeader() + "\r\n" + kLine1020 + "\r\nbroken\r\n" + kLine1030 + "\r\n";
  WriteFileBytes(day_, bytes);
  clsCore_ReportFileA a = DayFileObject(DataFolder());
  a.DelData(LocalDate(2006, 7, 20, 10, 30));
  EXPECT_EQ(Times(), (std::vector<std::string>{"10:20"}));
  ASSERT_EQ(SideFiles().size(), 1u);
  EXPECT_EQ(ReadFileBytes(DataFile(SideFiles()[0])), bytes);
  EXPECT_EQ(FileErrorLines(), 1u);
}

// With every path reported busy, the store fails before touching the file. The damaged bytes stay
// in place and no side copy is made.
TEST_F(DamagedFileTest, BusyDamagedFileIsLeftAloneWithoutACopy) {
  WriteFileBytes(day_, "garbage\r\n" + kLine1020 + "\r\n");
  busy_ = [](const std::string&) { return true; };
  EXPECT_FALSE(StoreNoon());
  EXPECT_TRUE(SideFiles().empty());
  EXPECT_EQ(ReadFileBytes(day_), "garbage\r\n" + kLine1020 + "\r\n");
}

// When the plain side name is taken, "-1" goes before ".broken" and the older copy keeps its
// bytes. The bytes "first" are not a day file, so the copy is made whatever the content.
TEST_F(DamagedFileTest, SideNamesNeverOverwriteAnEarlierCopy) {
  WriteFileBytes(day_, "first");
  WriteFileBytes(DataFile("D060720_0102.csv.20060720120000.broken"), "older");
  const auto side = KeepOriginalAside(day_);
  ASSERT_TRUE(side.has_value());
  EXPECT_EQ(*side, DataFile("D060720_0102.csv.20060720120000-1.broken"));
  EXPECT_EQ(ReadFileBytes(*side), "first");
  EXPECT_EQ(ReadFileBytes(DataFile("D060720_0102.csv.20060720120000.broken")), "older");
}

// The 02:00 line has only five fields and cannot be read. Writing 03:00 keeps 01:00, sets the
// original aside, and puts the notice, which names the side file, into the writer's StatusTexts.
TEST_F(DamagedFileTest, DamagedMonthFileKeepsItsOriginal) {
  const std::string month = DataFile("M0607_0102.csv");
  const std::string bytes = std::string(MonthFileHeader()) +
                            "\"06/07/20\",\"01:00\",0.5,20.0,60.0,1000.0,90.0,2.0,5.0,180.0,0.25,12.0,22.0\n" +
                            "\"06/07/20\",\"02:00\",0.5,20.0,60.0\n";
  WriteFileBytes(month, bytes);
  clsCore_ReportFileB b;
  b.GroupNo = 1;
  b.ID = 2;
  b.Path = DataFolder();
  ObservationValues v;
  v.Rain = 0.5;
  v.Temp = 20;
  b.WriteData(true, LocalDate(2006, 7, 20, 3, 0), v);
  std::vector<std::string> hours;
  for (const auto& r : ParseMonthFile(ReadFileBytes(month))) hours.push_back(PartsToTimeText(r.Time));
  EXPECT_EQ(hours, (std::vector<std::string>{"01:00", "03:00"}));
  ASSERT_EQ(SideFiles().size(), 1u);
  EXPECT_EQ(ReadFileBytes(DataFile(SideFiles()[0])), bytes);
  ASSERT_EQ(b.StatusTexts.size(), 1u);
  EXPECT_EQ(b.StatusTexts[0],
            "[FileError]M0607_0102.csvに読めない行があるため、元のファイルをM0607_0102.csv.20060720120000.brokenとして"
            "残しました。");
}

// The records and the unreadable lines are counted separately. Blank lines and all-X lines count
// as neither. With a header that does not match, the header and both records count as unread,
// three in all. A line with sixteen fields is unread, while the line after it is still kept.
TEST(DataFileReaders, CountWhatTheyCannotRead) {
  const std::string header = DayHeader() + "\r\n";
  const struct {
    const char* name;
    std::string bytes;
    size_t records;
    size_t unread;
  } cases[] = {
      {"Whole", header + kLine1020 + "\r\n", 1, 0},
      {"Empty", "", 0, 0},
      {"HeaderOnly", header, 0, 0},
      {"BlankLines", header + "\r\n  \r\n" + kLine1020 + "\r\n", 1, 0},
      {"MissingRecordLine", header + "\"06/07/20\",\"10:30\",X,X,X,X,X,X,X,X,X,X,X,X,X\r\n", 0, 0},
      {"BadDate", header + "\"06/02/30\"" + kLine1020.substr(10) + "\r\n", 0, 1},
      {"BadHeader", "x,y\r\n" + kLine1020 + "\r\n" + kLine1030 + "\r\n", 0, 3},
      {"OneFieldTooMany", header + kLine1020 + ",1\r\n" + kLine1030 + "\r\n", 1, 1},
  };
  for (const auto& c : cases) {
    const auto read = ReadDayFileText(c.bytes);
    EXPECT_EQ(read.records.size(), c.records) << c.name;
    EXPECT_EQ(read.unreadLines, c.unread) << c.name;
  }
}

}  // namespace
}  // namespace orvane::test
