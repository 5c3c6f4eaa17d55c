/*
 * Writes and reads the text lines of day and month files. FormatLine writes a record as its quoted
 * date and time, then each element's value in fixed decimals, then an optional tail for the record
 * type. ParseFile strips blanks and finds the columns by header name. It then parses every later
 * line into a record and counts the lines that are neither records nor missing-record lines. Day
 * files pass DayExtra to read the gust time and type columns, while month files pass no extra
 * step.
 */
#include "store/DataFileFormat.h"

#include <array>
#include <cmath>
#include <limits>
#include <optional>

#include "app/Helpers.h"
#include "platform/TextCodec.h"
#include "store/DataFileText.h"
#include "store/DataFiles.h"

namespace orvane {
namespace {

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

template <typename Record>
std::string FormatLine(const Record& r, const char* missing, std::string (*tail)(const Record&)) {
  // Date and time are always written, also for a missing record.
  std::string line = Quoted(PartsToDateText(r.Time)) + "," + Quoted(PartsToTimeText(r.Time)) + ",";
  // `missing` is the ready-made run of "X" fields, so a missing record keeps only its date and
  // time as real values.
  if (!r.Exist) return line + missing + "\r\n";
  bool first = true;
  for (const auto& e : kElements) {
    if (!first) line += ",";
    first = false;
    // Values follow kElements order, which is also the order HeaderNames puts in the header.
    line += FormatFixed(r.*e.field, e.decimals);
  }
  if (tail) line += tail(r);
  return line + "\r\n";
}

std::string DayTail(const DayRecord& r) {
  const auto& g = r.MaxWindTime;
  // The gust time as a quoted "hh:mm:ss" and then the type as a plain integer, the two last
  // day-file columns.
  return ",\"" + FormatTwoDigits(g.Hour) + ":" + FormatTwoDigits(g.Minute) + ":" + FormatTwoDigits(g.Second) + "\"," +
         std::to_string(r.DType);
}

// Lines of the file (ended by CR LF, LF or CR; a last line without an end
// counts), blanks and tabs removed, empty lines dropped.
std::vector<std::string> DataLines(std::string_view bytes) {
  std::vector<std::string> lines;
  for (std::string_view raw : SplitDataLines(bytes)) {
    std::string line;
    line.reserve(raw.size());
    for (char c : raw)
      if (c != ' ' && c != '\t') line += c;
    if (!line.empty()) lines.push_back(std::move(line));
  }
  return lines;
}

std::string WithoutQuotes(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text)
    if (c != '"') out += c;
  return out;
}

bool Present(std::string_view field) { return !field.empty() && field != kMissingField; }

// Where each named column sits in the file.
struct ColumnMap {
  size_t fieldCount = 0;
  int date = -1, time = -1, gust = -1, dtype = -1;
  std::array<int, kElementCount> values{};
};

std::optional<ColumnMap> MapColumns(const std::string& headerBytes, bool day) {
  // The header bytes are decoded from CP932 so that they compare with the UTF-8 column names.
  auto header = platform::FromCp932(headerBytes);
  auto names = SplitFields(header);
  auto find = [&](std::string_view name) {
    for (size_t i = 0; i < names.size(); ++i)
      if (names[i] == name) return static_cast<int>(i);
    return -1;
  };
  ColumnMap map;
  // Every record line must have exactly this many fields.
  map.fieldCount = names.size();
  map.date = find(kDateColumnName);
  map.time = find(kTimeColumnName);
  for (size_t i = 0; i < kElementCount; ++i) map.values[i] = find(kElements[i].fileName);
  if (day) {
    map.gust = find(kGustTimeColumnName);
    // DTYPE may be absent; dtype then stays -1 and DayExtra gives type 1.
    map.dtype = find(kDTypeColumnName);
  }
  // A file without one of the columns it must hold cannot be read.
  if (map.date < 0 || map.time < 0 || (day && map.gust < 0)) return std::nullopt;
  for (int v : map.values)
    if (v < 0) return std::nullopt;
  return map;
}

// Date-time of the date and time fields, or nothing when invalid.
std::optional<DateTimeParts> LineTime(std::string_view dateField, std::string_view timeField) {
  if (!Present(dateField) || !Present(timeField)) return std::nullopt;
  if (!IsValidDateText(WithoutQuotes(dateField))) return std::nullopt;
  // A time holding "24:00" skips the time-text check and goes straight to TextToDate.
  if (timeField.find("24:00") == std::string_view::npos && !IsValidTimeText(WithoutQuotes(timeField)))
    return std::nullopt;
  auto date = TextToDate(WithoutQuotes(dateField) + " " + WithoutQuotes(timeField));
  if (!date) return std::nullopt;
  return DateToParts(*date);
}

int16_t RoundHalfEvenInt16(double value) {
  // nearbyint follows the current rounding mode, which is half to even by default: 2.5 gives 2 and
  // 3.5 gives 4.
  double r = std::nearbyint(value);
  // The negated >= also sends NaN to the minimum.
  if (!(r >= std::numeric_limits<int16_t>::min())) return std::numeric_limits<int16_t>::min();
  if (r > std::numeric_limits<int16_t>::max()) return std::numeric_limits<int16_t>::max();
  return static_cast<int16_t>(r);
}

// The form a writer gives a record it was told is missing: its date and
// time followed by "X" in every other field.
bool IsMissingRecordLine(const std::vector<std::string_view>& fields, const ColumnMap& map) {
  for (size_t i = 0; i < fields.size(); ++i) {
    if (static_cast<int>(i) == map.date || static_cast<int>(i) == map.time) continue;
    if (fields[i] != kMissingField) return false;
  }
  // The date and time still have to be valid, so a line of nothing but "X" is not taken as a
  // missing record.
  return LineTime(fields[map.date], fields[map.time]).has_value();
}

template <typename Record>
DataFileRead<Record> ParseFile(std::string_view bytes, bool day,
                               bool (*extra)(Record&, const std::vector<std::string_view>&, const ColumnMap&)) {
  DataFileRead<Record> read;
  auto lines = DataLines(bytes);
  // Empty input gives no records and no unread lines.
  if (lines.empty()) return read;
  auto map = MapColumns(lines.front(), day);
  if (!map) {
    // Without its header nothing of the file can be read.
    read.unreadLines = lines.size();
    return read;
  }
  for (size_t n = 1; n < lines.size(); ++n) {
    auto fields = SplitFields(lines[n]);
    // Each failed check returns false before the push, so a partly parsed record is never stored.
    const bool record = [&] {
      if (fields.size() != map->fieldCount) return false;
      auto time = LineTime(fields[map->date], fields[map->time]);
      if (!time) return false;
      Record r;
      r.Exist = true;
      r.Time = *time;
      for (size_t i = 0; i < kElementCount; ++i) {
        auto field = fields[map->values[i]];
        // A value that is "X", empty or not a plain number rejects the whole line; LeadingNumber
        // only reads text that has passed the check.
        const auto value = Present(field) && IsValidNumberText(field) ? LeadingNumber(field) : std::nullopt;
        if (!value) return false;
        r.*kElements[i].field = *value;
      }
      if (extra && !extra(r, fields, *map)) return false;
      read.records.push_back(r);
      return true;
    }();
    // A missing-record line of full width is not counted, so only lines that are neither kind
    // count as unread.
    if (!record && !(fields.size() == map->fieldCount && IsMissingRecordLine(fields, *map))) ++read.unreadLines;
  }
  return read;
}

bool DayExtra(DayRecord& r, const std::vector<std::string_view>& fields, const ColumnMap& map) {
  auto gust = fields[map.gust];
  if (!Present(gust) || !IsValidTimeText(WithoutQuotes(gust))) return false;
  auto gustDate = TextToDate(WithoutQuotes(gust));
  if (!gustDate) return false;
  // Only the gust's time of day is kept, turned into seconds and split back into hours, minutes
  // and seconds.
  r.MaxWindTime = SecondsToTimeParts(DateToSecondsOfDay(*gustDate));
  // The type column is not checked: a line of the full width takes whatever
  // number it holds ("X" gives 0); a file without the column is 10-minute.
  r.DType = (fields.size() == kDayFieldCount && map.dtype >= 0)
                ? RoundHalfEvenInt16(LeadingNumber(fields[map.dtype]).value_or(0))
                : 1;
  return true;
}

}  // namespace

const std::string& DayFileHeader() { return HeaderLine(DataFileKind::Day); }

const std::string& MonthFileHeader() { return HeaderLine(DataFileKind::Month); }

std::string FormatDayLine(const DayRecord& record) {
  // Thirteen "X" fields: eleven values plus the gust-time and type columns. The month line below
  // has eleven.
  return FormatLine<DayRecord>(record, "X,X,X,X,X,X,X,X,X,X,X,X,X", &DayTail);
}

std::string FormatMonthLine(const HourRecord& record) {
  return FormatLine<HourRecord>(record, "X,X,X,X,X,X,X,X,X,X,X", nullptr);
}

DataFileRead<DayRecord> ReadDayFileText(std::string_view bytes) { return ParseFile<DayRecord>(bytes, true, &DayExtra); }

DataFileRead<HourRecord> ReadMonthFileText(std::string_view bytes) {
  return ParseFile<HourRecord>(bytes, false, nullptr);
}

// The unread-line count is dropped, so a rewriter that has to keep the original aside needs
// ReadDayFileText instead.
std::vector<DayRecord> ParseDayFile(std::string_view bytes) { return ReadDayFileText(bytes).records; }

std::vector<HourRecord> ParseMonthFile(std::string_view bytes) { return ReadMonthFileText(bytes).records; }

}  // namespace orvane
