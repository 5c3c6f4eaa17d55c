#pragma once
// Column reader of day and month files: loads one file as text, one column
// per header field and one row per time slot, and hands out single columns
// by header name. It knows only three fixed positions (0 the date, 1 the
// time, 13 the gust time); every other field is a value.
//
// Use: Open, Load, any number of GetColumnText / GetColumnValues, then
// Error. A missing (or empty) file is no error: every column comes out as
// -999.
#include <cstdint>
#include <string>
#include <vector>

#include "viewdata/SeriesStats.h"

namespace orvane {

// How a row finds its slot.
enum SlotMode : int16_t {
  kSlotTenMinuteDay = 0,  // slot s = record ending (s + 1) * 10 min after midnight
  kSlotHourlyMonth = 1,   // slot s = hour (s mod 24) + 1 of day (s div 24) + 1
  kSlotFirstOnly = 2,     // every row to slot 0 (as 3)
};

class DataColumnReader {
 public:
  // Remembers the file and how to place its rows; clears the error flag.
  // rowCount 0 counts the rows from the file. False when the file is
  // missing or empty.
  bool Open(const std::string& path, std::vector<std::string> keyColumns, int16_t mode, int rowCount = 0);
  // Reads the file into the column store. True when nothing was wrong (and
  // at once for a missing file).
  bool Load();
  // The column of the first header field equal to `name`, one text per
  // slot; all "-999" when the file is missing or has no such column.
  void GetColumnText(const std::string& name, TextSeries& values) const;
  // The same as numbers. A file without the column gives -999, except
  // "DTYPE", which gives 1 (but -999 for a missing file). A stored text
  // that is not a number sets the error flag.
  void GetColumnValues(const std::string& name, Series& values);
  bool Error() const { return error_; }
  bool Missing() const { return missing_; }
  int RowCount() const { return rowCount_; }

  // Slot of a row from its key texts, -1 when it has none.
  static int SlotOf(int16_t mode, const std::vector<std::string>& keys, bool* modeError);

 private:
  void PrepareHeader(const std::string& line);
  // Checks a split line; false when a field fails its check. `checked`
  // gets the texts to store.
  bool CheckFields(const std::vector<std::string_view>& fields, std::vector<std::string>& checked);
  int HeaderIndex(const std::string& name) const;

  std::string path_;
  bool missing_ = true;
  bool error_ = false;
  int16_t mode_ = 0;
  int rowCount_ = 0;
  std::vector<std::string> keyNames_;
  std::vector<int> keyPositions_;
  std::vector<std::string> header_;
  std::vector<TextSeries> columns_;
};

// The program's one reader, for the view loaders (used strictly one after
// another on the user-interface thread).
DataColumnReader& ViewColumnReader();

bool OpenDataFile(const std::string& fileName, const std::vector<std::string>& keyColumns, int16_t mode,
                  int rowCount = 0);
bool LoadDataFile();
void GetColumnText(const std::string& name, TextSeries& values);
void GetColumnValues(const std::string& name, Series& values);
bool LoadDataError();

}  // namespace orvane
