/*
 * Loads a day or month file into one text series per header field, indexed by time slot. Open
 * records the path, the key column names, the slot mode and the row count, and decides whether the
 * file counts as missing. Load reads the lines, finds the key columns in the header, and checks
 * each data line. Each line that passes goes to the slot computed from its key fields. The Get
 * functions then copy a column out, and the error flag collects every problem since Open. A single
 * shared reader serves the free functions at the end.
 */
#include "viewdata/ColumnReader.h"

#include <cmath>

#include "platform/FileSystem.h"
#include "viewdata/DataFileLines.h"
#include "viewdata/FieldText.h"

namespace orvane {
namespace {

// Far beyond any row count; a computed slot past it is no slot at all.
constexpr int kMaxSlot = 1000000;

bool HoldsOnlyBlanks(std::string_view line) { return line.find_first_not_of(' ') == std::string_view::npos; }

// The part of `text` before the first `sep`, or after the n-th.
std::string_view PartOf(std::string_view text, char sep, int n) {
  // Skips n separators: PartOf("12:30", ':', 1) gives "30", and an n beyond the separators present
  // gives an empty view.
  size_t start = 0;
  for (int i = 0; i < n; ++i) {
    const size_t at = text.find(sep, start);
    if (at == std::string_view::npos) return {};
    start = at + 1;
  }
  const size_t end = text.find(sep, start);
  return text.substr(start, end == std::string_view::npos ? end : end - start);
}

std::string CheckTime(std::string_view field, bool* ok) {
  // Any field that contains "24:00" is returned as "24:00" without the time check.
  if (field.find("24:00") != std::string_view::npos) return "24:00";
  std::string time = RemoveChars(field, "\"");
  if (!IsTimeOfDayText(time)) *ok = false;
  // A single-digit hour gets a leading zero when the field's second character is ':', so "9:10" is
  // stored as "09:10".
  if (field.size() >= 2 && field[1] == ':') return "0" + time;
  return time;
}

}  // namespace

bool DataColumnReader::Open(const std::string& path, std::vector<std::string> keyColumns, int16_t mode, int rowCount) {
  path_ = path;
  // An empty file is a missing one: a power cut can keep a new data file's
  // folder entry and lose its data.
  const std::optional<platform::FileStamp> stamp = platform::ReadFileStamp(path);
  // When the stamp cannot be read, only the file's existence decides whether it is missing.
  missing_ = !platform::FileExists(path) || (stamp && stamp->size == 0);
  keyNames_ = std::move(keyColumns);
  mode_ = mode;
  // A negative row count is treated as 0, so Load counts the rows itself.
  rowCount_ = rowCount > 0 ? rowCount : 0;
  error_ = false;
  return !missing_;
}

void DataColumnReader::PrepareHeader(const std::string& line) {
  header_.clear();
  for (std::string_view f : SplitFields(line)) header_.emplace_back(f);
  // A header with fewer than two fields sets the error flag but is still used.
  if (header_.size() < 2) error_ = true;
  // A key name absent from the header falls back to position 0, the date. When a name appears
  // twice, the later field wins, whereas HeaderIndex takes the first.
  keyPositions_.assign(keyNames_.size(), 0);
  for (size_t k = 0; k < keyNames_.size(); ++k) {
    for (size_t p = 0; p < header_.size(); ++p) {
      if (header_[p] == keyNames_[k]) keyPositions_[k] = static_cast<int>(p);
    }
  }
}

// Expects at least as many fields as the header has, which Load ensures before calling. A failing
// field sets the error flag and is still stored.
bool DataColumnReader::CheckFields(const std::vector<std::string_view>& fields, std::vector<std::string>& checked) {
  bool good = true;
  for (size_t p = 0; p < header_.size(); ++p) {
    const std::string_view field = fields[p];
    bool ok = true;
    if (p == kDateField) {
      RemoveCharsInto(field, "\"", checked[p]);
      ok = IsValidDateText(checked[p]);
    } else if (p == kTimeField) {
      checked[p] = CheckTime(field, &ok);
    } else if (p == kGustTimeField) {
      std::string time = RemoveChars(field, "\"");
      // An unreadable gust time is stored as "-" and does not fail the line.
      checked[p] = IsTimeOfDayText(time) || IsValidDateText(time) ? time : "-";
    } else if (field.size() > kFieldLimit) {
      // More than a field holds (a value edited by hand): missing, as the
      // year-file builder takes it, so every view of the hour agrees.
      checked[p].assign(kMissingField);
    } else {
      checked[p].assign(field);
      ok = IsMissingMarker(field) || IsNumberText(field);
    }
    if (!ok) {
      error_ = true;
      good = false;
    }
  }
  return good;
}

// Ten-minute example: "00:10" gives 0 * 6 + 1 - 1 = 0, "24:00" gives 143, and "10:15" gives 60.5,
// which rounds to 60. "00:00" gives -1, which Load rejects.
int DataColumnReader::SlotOf(int16_t mode, const std::vector<std::string>& keys, bool* modeError) {
  auto key = [&](size_t i) -> std::string_view {
    return i < keys.size() ? std::string_view(keys[i]) : std::string_view();
  };
  switch (mode) {
    case kSlotTenMinuteDay: {
      const int hh = LeadingInteger(PartOf(key(0), ':', 0));
      const int mm = LeadingInteger(PartOf(key(0), ':', 1));
      // 10:15 lies half-way between two slots; halves go to the even one.
      // A time far beyond a day (the key of a header without the time
      // column may be any text) has no slot.
      const double slot = std::nearbyint(hh * 6.0 + mm / 10.0 - 1.0);
      return slot >= -1.0 && slot <= kMaxSlot ? static_cast<int>(slot) : -1;
    }
    case kSlotHourlyMonth: {
      // Day 2 with hour 01:00 gives (2 - 1) * 24 + 1 - 1 = 24. The sum is taken in 64 bits, so a
      // huge day number cannot overflow before the range check.
      const int64_t dd = LeadingInteger(PartOf(key(0), '/', 2));
      const int64_t hh = LeadingInteger(PartOf(key(1), ':', 0));
      const int64_t slot = (dd - 1) * 24 + hh - 1;
      return slot >= -1 && slot <= kMaxSlot ? static_cast<int>(slot) : -1;
    }
    case 2:
    // Every row lands in slot 0, so the present values of a later row replace those of an earlier
    // one.
    case 3: return 0;
    // An unknown mode flags the error but still places the row in slot 0.
    default: *modeError = true; return 0;
  }
}

bool DataColumnReader::Load() {
  header_.clear();
  if (missing_) return true;
  const std::optional<DataFileText> lines = ReadDataFileLines(path_);
  if (!lines || lines->empty()) {
    error_ = true;
    return false;
  }
  PrepareHeader(std::string((*lines)[0]));
  // Counts only the lines that hold something besides spaces, for a row count left at 0.
  if (rowCount_ == 0) {
    for (size_t i = 1; i < lines->size(); ++i) {
      if (!HoldsOnlyBlanks((*lines)[i])) ++rowCount_;
    }
  }
  // The store keeps its storage from one file to the next.
  columns_.resize(header_.size());
  // Each slot starts as the missing text, so a slot that no line reaches keeps it.
  for (TextSeries& column : columns_) column.assign(static_cast<size_t>(rowCount_), kMissingText);

  std::vector<std::string> checked(header_.size());
  std::vector<std::string> keys(keyPositions_.size());
  std::string line;
  std::vector<std::string_view> fields;
  for (size_t i = 1; i < lines->size(); ++i) {
    // Spaces and tabs are removed everywhere in the line, inside quoted fields too.
    RemoveCharsInto((*lines)[i], " \t", line);
    if (line.empty()) continue;
    SplitFieldsInto(line, fields);
    // A short line stops the whole load, and the lines after it are not read.
    if (fields.size() < header_.size()) {
      error_ = true;
      break;
    }
    // A line that fails a check is skipped, but the lines after it are still read.
    if (!CheckFields(fields, checked)) continue;
    for (size_t k = 0; k < keyPositions_.size(); ++k) keys[k] = checked[keyPositions_[k]];
    bool modeError = false;
    const int slot = SlotOf(mode_, keys, &modeError);
    if (modeError) error_ = true;
    // A slot outside 0..rowCount-1 stops the load as well.
    if (slot < 0 || slot >= rowCount_) {
      error_ = true;
      break;
    }
    for (size_t p = 0; p < header_.size(); ++p) {
      // Missing markers are not written, so an earlier value in the same slot survives them.
      if (!IsMissingMarker(checked[p])) columns_[p][static_cast<size_t>(slot)] = checked[p];
    }
  }
  return !error_;
}

int DataColumnReader::HeaderIndex(const std::string& name) const {
  for (size_t p = 0; p < header_.size(); ++p) {
    if (header_[p] == name) return static_cast<int>(p);
  }
  return -1;
}

void DataColumnReader::GetColumnText(const std::string& name, TextSeries& values) const {
  const int p = missing_ ? -1 : HeaderIndex(name);
  if (p < 0 || static_cast<size_t>(p) >= columns_.size()) {
    values.assign(static_cast<size_t>(rowCount_), kMissingText);
    return;
  }
  values = columns_[static_cast<size_t>(p)];
}

void DataColumnReader::GetColumnValues(const std::string& name, Series& values) {
  const size_t rows = static_cast<size_t>(rowCount_);
  const int p = missing_ ? -1 : HeaderIndex(name);
  if (p < 0 || static_cast<size_t>(p) >= columns_.size()) {
    values.assign(rows, kMissingValue);
    if (!missing_ && name == kDTypeColumnName) FillRangeWithOne(values);
    return;
  }
  const TextSeries& column = columns_[static_cast<size_t>(p)];
  // A stored text that is not a number leaves its slot at -999.
  values.assign(rows, kMissingValue);
  for (size_t i = 0; i < rows; ++i) {
    if (column[i] == kMissingText) continue;
    if (IsNumberText(column[i])) {
      values[i] = NumberValue(column[i]);
    } else {
      error_ = true;
    }
  }
}

DataColumnReader& ViewColumnReader() {
  // Created on first use; the free functions below all share it, so each OpenDataFile replaces the
  // previous file's settings and its error flag.
  static DataColumnReader reader;
  return reader;
}

bool OpenDataFile(const std::string& fileName, const std::vector<std::string>& keyColumns, int16_t mode, int rowCount) {
  return ViewColumnReader().Open(fileName, keyColumns, mode, rowCount);
}

bool LoadDataFile() { return ViewColumnReader().Load(); }

void GetColumnText(const std::string& name, TextSeries& values) { ViewColumnReader().GetColumnText(name, values); }

void GetColumnValues(const std::string& name, Series& values) { ViewColumnReader().GetColumnValues(name, values); }

bool LoadDataError() { return ViewColumnReader().Error(); }

}  // namespace orvane
