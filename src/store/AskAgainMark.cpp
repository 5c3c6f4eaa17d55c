#include "store/AskAgainMark.h"

#include <algorithm>
#include <charconv>
#include <set>
#include <utility>

#include "app/LocalTime.h"
#include "store/DataFileText.h"
#include "store/DataFiles.h"
#include "store/KnownFiles.h"

namespace orvane {

namespace {

constexpr int64_t kDaySeconds = 86400;
// As far back as the newest stored record is looked for: a station holds
// no more than that to give again.
constexpr int64_t kLookBackDays = 61;
// A mark holds a date, a few year months and the hours of the removals
// whose month lines have not followed yet (a month file that cannot be
// written keeps them, days of them); anything longer is not ours.
constexpr size_t kMostBytes = 65536;
constexpr std::string_view kYearPrefix = "year ";
constexpr std::string_view kRemovedPrefix = "removed ";

std::string TwoDigits(int32_t n) {
  return std::string(1, static_cast<char>('0' + n / 10 % 10)) + static_cast<char>('0' + n % 10);
}

// The link times of the whole records of a day file.
std::set<int64_t> RecordTimes(const std::string& path) {
  std::set<int64_t> times;
  const KnownDayFile& known = LoadDayFile(path);
  const size_t whole = known.records.size() - (known.lastRecordCut ? 1 : 0);
  for (size_t i = 0; i < whole; ++i) {
    const DateTimeParts& t = known.records[i].Time;
    times.insert(DateToUnixTime(MakeLocalDate(t.Year, t.Month, t.Day, t.Hour, t.Minute)));
  }
  return times;
}

// Within the link's time range (1970 to 2037), as every record is.
bool InLinkRange(double date) { return date >= MakeLocalDate(1970, 1, 2) && date <= MakeLocalDate(2037, 12, 31); }

std::optional<int32_t> Digits(std::string_view text) {
  int32_t n = 0;
  if (text.empty() || text.size() > 4) return std::nullopt;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return n;
}

// "year 2026/10".
std::optional<YearMonth> ParseYearLine(std::string_view line) {
  if (line.substr(0, kYearPrefix.size()) != kYearPrefix) return std::nullopt;
  line.remove_prefix(kYearPrefix.size());
  const size_t slash = line.find('/');
  if (slash != 4 || line.size() != 7) return std::nullopt;
  const std::optional<int32_t> year = Digits(line.substr(0, 4));
  const std::optional<int32_t> month = Digits(line.substr(5));
  if (!year || !month || *year < 1970 || *year > 2037 || *month < 1 || *month > 12) return std::nullopt;
  return YearMonth{*year, *month};
}

// "removed 2026/12/01 17:00".
std::optional<MonthHour> ParseRemovedLine(std::string_view line) {
  if (line.substr(0, kRemovedPrefix.size()) != kRemovedPrefix) return std::nullopt;
  return ParseMonthHour(line.substr(kRemovedPrefix.size()));
}

}  // namespace

std::string AskAgainMarkName(int32_t groupNo, int32_t stationNo) {
  return "Refetch_" + TwoDigits(groupNo) + TwoDigits(stationNo) + ".txt";
}

namespace {

// A line of the file as the log shows it: printable ASCII as it stands,
// any other byte as "?", cut after kMarkLineShown bytes with "…".
std::string Shown(std::string_view line) {
  std::string shown;
  for (size_t i = 0; i < line.size() && i < kMarkLineShown; ++i) {
    const unsigned char c = static_cast<unsigned char>(line[i]);
    shown += c >= 0x20 && c < 0x7F ? static_cast<char>(c) : '?';
  }
  if (line.size() > kMarkLineShown) shown += "…";
  return shown;
}

}  // namespace

AskAgainMarkReading ReadAskAgainMark(std::string_view bytes) {
  AskAgainMarkReading reading;
  // Anything longer than a mark ever is was not written as one: it is read
  // as far as a mark goes, and the line across that end is not.
  const std::string_view whole = bytes;
  bytes = bytes.substr(0, kMostBytes);
  while (!bytes.empty() && !reading.badLine) {
    const size_t end = bytes.find_first_of("\r\n");
    if (end == std::string_view::npos && whole.size() > kMostBytes) {
      reading.badLine = Shown(whole.substr(static_cast<size_t>(bytes.data() - whole.data())));
      break;
    }
    const std::string_view line = bytes.substr(0, end);
    bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end);
    if (bytes.substr(0, 2) == "\r\n") {
      bytes.remove_prefix(2);
    } else if (!bytes.empty()) {
      bytes.remove_prefix(1);
    }
    if (line.empty()) continue;
    // The date is the first line as written; a mark put together by hand
    // (or two of them run together) may hold more than one: it asks from
    // the earliest, which holds all the others.
    if (const std::optional<double> date = ParseLocalDateTime(std::string(line))) {
      if (InLinkRange(*date)) {
        reading.mark.from = std::min(reading.mark.from.value_or(*date), *date);
      } else {
        reading.badLine = Shown(line);
      }
      continue;
    }
    if (const std::optional<YearMonth> month = ParseYearLine(line)) {
      reading.mark.yearMonths.insert(*month);
    } else if (const std::optional<MonthHour> hour = ParseRemovedLine(line)) {
      reading.mark.removedHours.insert(*hour);
    } else {
      reading.badLine = Shown(line);
    }
  }
  if (!reading.badLine && whole.size() > kMostBytes) reading.badLine = Shown(whole.substr(kMostBytes));
  return reading;
}

std::optional<AskAgainMarkFile> ParseAskAgainMark(std::string_view bytes) {
  AskAgainMarkReading reading = ReadAskAgainMark(bytes);
  if (reading.badLine || (!reading.mark.from && reading.mark.yearMonths.empty() && reading.mark.removedHours.empty()))
    return std::nullopt;
  return std::move(reading.mark);
}

std::string FormatAskAgainMark(const AskAgainMarkFile& mark) {
  std::string bytes;
  if (mark.from) bytes += FormatLocalDateTime(*mark.from) + "\r\n";
  for (const auto& [year, month] : mark.yearMonths)
    bytes += std::string(kYearPrefix) + std::to_string(year) + "/" + TwoDigits(month) + "\r\n";
  for (const MonthHour& hour : mark.removedHours) bytes += std::string(kRemovedPrefix) + FormatMonthHour(hour) + "\r\n";
  return bytes;
}

double AskAgainLookBackStart() { return MakeLocalDate(1970, 1, 2); }

double AskAgainLooksFrom(double from, double newest) {
  const int64_t last = DateToUnixTime(newest);
  return UnixTimeToDate(
      static_cast<int32_t>(std::max<int64_t>(DateToUnixTime(from), last - kLookBackDays * kDaySeconds)));
}

double FirstRecordMissing(const StationFileSetup& s, double from, double newest, int intervalSeconds) {
  const int64_t step = intervalSeconds > 0 ? intervalSeconds : 600;
  const int64_t last = DateToUnixTime(newest);
  int64_t t = DateToUnixTime(AskAgainLooksFrom(from, newest));
  // On the interval's marks, as every record of the station is.
  t = (t + step - 1) / step * step;
  std::string loaded;
  std::set<int64_t> times;
  for (; t <= last; t += step) {
    const std::string file =
        DataFilePath(s.Path, DayFileNameOf(UnixTimeToDate(static_cast<int32_t>(t)), s.GroupNo, s.ID));
    if (file != loaded) {
      times = RecordTimes(file);
      loaded = file;
    }
    if (!times.count(t)) break;
  }
  return UnixTimeToDate(static_cast<int32_t>(t));
}

}  // namespace orvane
