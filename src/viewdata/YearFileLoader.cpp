// The year loader reads year files with its own reader: their rows are days
// placed by the date field, and two columns hold compass names.
#include <optional>
#include <variant>

#include "app/Settings.h"
#include "platform/FileSystem.h"
#include "viewdata/Calendar.h"
#include "viewdata/DataFileLines.h"
#include "viewdata/FieldText.h"
#include "viewdata/ObservationArrays.h"
#include "viewdata/ViewLoaders.h"

namespace orvane {
namespace {

constexpr size_t kYearEntries = 366;

using YearArray = std::variant<Series*, TextSeries*>;

// The Raw array each year-file column fills: first the date, then the
// value columns in file order (the two compass-name columns as text).
struct LoadedColumn {
  const char* name;
  YearArray array;
};

std::vector<LoadedColumn> MakeLoadedColumns() {
  const YearArray values[] = {
      &RawRain,         &RawAvgTemp,     &RawMaxTemp,        &RawMinTemp, &RawHumi,   &RawAtmo,     &RawModeWindDirName,
      &RawWind,         &RawMaxWind,     &RawMaxWindDirName, &RawSun,     &RawDPoint, &RawSunshine, &RawPossibleSun,
      &RawNetRadiation, &RawEvaporation, &RawGTemp,
  };
  std::vector<LoadedColumn> columns{{kDateColumnName, &RawDate}};
  for (const auto& c : kYearColumns) columns.push_back({c.fileName, values[NumberOf(c.id) - 1]});
  return columns;
}

const std::vector<LoadedColumn>& LoadedColumns() {
  static const std::vector<LoadedColumn> columns = MakeLoadedColumns();
  return columns;
}

void SetYearDefaults() {
  RawDate.assign(kYearEntries, kMissingText);
  RawModeWindDirName.assign(kYearEntries, "X");
  RawMaxWindDirName.assign(kYearEntries, "X");
  for (Series* s :
       {&RawRain, &RawAvgTemp, &RawMaxTemp, &RawMinTemp, &RawHumi, &RawAtmo, &RawWind, &RawMaxWind, &RawMaxWindDir,
        &RawSun, &RawDPoint, &RawSunshine, &RawPossibleSun, &RawNetRadiation, &RawEvaporation, &RawGTemp}) {
    s->assign(kYearEntries, kMissingValue);
  }
}

// A field as stored: quotes removed, "X" or empty as "-999", a date as
// yy/mm/dd.
std::string NormalizeField(std::string_view field) {
  std::string text = RemoveChars(field, "\"");
  if (text.empty() || text == "X") return kMissingText;
  if (!IsValidDateText(text)) return text;
  const size_t a = text.find('/');
  const size_t b = text.find('/', a + 1);
  std::string year = text.substr(0, a);
  std::string month = text.substr(a + 1, b - a - 1);
  std::string day = text.substr(b + 1);
  if (year.size() > 2) year = year.substr(year.size() - 2);
  if (month.size() == 1) month.insert(month.begin(), '0');
  if (day.size() == 1) day.insert(day.begin(), '0');
  return year + "/" + month + "/" + day;
}

// Day-of-year index of a date field: month from characters 4-5, day from
// the last two characters. nullopt for a date that names no day of any
// year (a 29 February is placed in every year, as the file's own date).
std::optional<int> DateIndex(const std::string& date, int fileYear) {
  static constexpr int kLongestMonth[13] = {0, 31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (date.size() < 5) return std::nullopt;
  const std::string month = date.substr(3, 2);
  const std::string day = date.substr(date.size() - 2);
  if (!IsNumberText(month) || !IsNumberText(day)) return std::nullopt;
  const int m = LeadingInteger(month);
  const int d = LeadingInteger(day);
  if (m < 1 || m > 12 || d < 1 || d > kLongestMonth[m]) return std::nullopt;
  int index = d - 1;
  for (int i = 1; i < m; ++i) index += DaysInMonth(i, fileYear);
  if (index < 0 || index >= static_cast<int>(kYearEntries)) return std::nullopt;
  return index;
}

enum class LineResult { Stored, Skipped, BadDate, Failure };

class YearFileReader {
 public:
  YearFileReader(const std::vector<std::string>& header, int fileYear) : fileYear_(fileYear) {
    for (const std::string& f : header) header_.push_back(f);
    positions_.assign(LoadedColumns().size(), -1);
    for (size_t c = 0; c < LoadedColumns().size(); ++c) {
      for (size_t p = 0; p < header_.size(); ++p) {
        if (header_[p] == LoadedColumns()[c].name) positions_[c] = static_cast<int>(p);
      }
    }
  }

  LineResult Read(std::string_view rawLine) {
    const std::string line = RemoveChars(rawLine, " \t");
    if (line.empty()) return LineResult::Skipped;
    const std::vector<std::string_view> fields = SplitFields(line);
    if (fields.size() < header_.size()) return LineResult::Failure;
    const int datePosition = positions_[0];
    if (datePosition < 0) return LineResult::Skipped;
    // Only the columns the loader keeps need their text.
    std::vector<std::string> texts(LoadedColumns().size());
    for (size_t c = 0; c < LoadedColumns().size(); ++c) {
      if (positions_[c] >= 0) texts[c] = NormalizeField(fields[static_cast<size_t>(positions_[c])]);
    }
    // A damaged line without a date would land on a day of December; it is
    // passed over so that the dated lines after it are still placed.
    if (texts[0] == kMissingText) return LineResult::BadDate;
    // A date that names no day ends the reading.
    const std::optional<int> index = DateIndex(texts[0], fileYear_);
    if (!index) return LineResult::Failure;
    for (size_t c = 0; c < LoadedColumns().size(); ++c) {
      if (positions_[c] < 0) continue;
      if (std::holds_alternative<TextSeries*>(LoadedColumns()[c].array)) continue;
      // More than a field holds: missing, as the day and month files' are.
      if (texts[c].size() > kFieldLimit) texts[c] = kMissingText;
      if (texts[c] != kMissingText && !IsNumberText(texts[c])) return LineResult::Failure;
    }
    const size_t at = static_cast<size_t>(*index);
    for (size_t c = 0; c < LoadedColumns().size(); ++c) {
      if (positions_[c] < 0) continue;
      if (TextSeries* const* t = std::get_if<TextSeries*>(&LoadedColumns()[c].array)) {
        (**t)[at] = texts[c];
      } else {
        Series* s = std::get<Series*>(LoadedColumns()[c].array);
        (*s)[at] = NumberValue(texts[c]);
      }
    }
    return LineResult::Stored;
  }

 private:
  int fileYear_;
  std::vector<std::string> header_;
  std::vector<int> positions_;
};

int FileYear(const std::string& fileName) { return fileName.size() >= 5 ? LeadingInteger(fileName.substr(1, 4)) : 0; }

}  // namespace

void LoadYearDataFile(const std::string& fileName, bool showError) {
  LoadStatus = kLoadDataPresent;
  SetYearDefaults();
  const std::string path = DataFilePath(Setting.DataFolder, fileName);
  if (!platform::FileExists(path)) return;

  const std::optional<DataFileText> lines = ReadDataFileLines(path);
  bool broken = !lines;
  if (lines && !lines->empty()) {
    std::vector<std::string> header;
    for (std::string_view f : SplitFields((*lines)[0])) header.emplace_back(f);
    YearFileReader reader(header, FileYear(fileName));
    for (size_t i = 1; i < lines->size(); ++i) {
      const LineResult r = reader.Read((*lines)[i]);
      if (r == LineResult::BadDate) broken = true;
      if (r == LineResult::Failure) {
        broken = true;
        break;
      }
    }
  }
  if (broken && showError) {
    ShowBrokenFileMessage(fileName);
    SetYearDefaults();
  }
}

}  // namespace orvane
