#pragma once
// The day and month files the store read or wrote last, kept parsed: the
// next records of a station, newer than everything its file holds, then
// go to the end of the file without the file being read, parsed, formatted
// and replaced again. A kept copy is used only while the file on disk is
// still the one it describes (the same file, size and times); a file
// changed behind the program's back is read again.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/AppendFile.h"
#include "store/StoreTypes.h"

namespace orvane {

template <typename Record>
struct KnownFile {
  bool exists = false;
  std::vector<Record> records;  // as its reader gives them
  size_t unreadLines = 0;
  // The file holds exactly the lines its records format to (the header, a
  // line per record, CR LF after each): a record newer than all of them can
  // be appended and the file is what a rewrite would make of it. A
  // missing-record line, a line ending or a number written otherwise, or a
  // cut last line, makes it false.
  bool canonical = false;
  // The file ends inside the line of its last record (no LF after it): a
  // power cut that cut an append short can leave a line that still reads,
  // its last field short, or whole but for its LF. Not a record to count
  // as stored, nor a line to keep as it stands.
  bool lastRecordCut = false;
  platform::FileIdentity identity;
};

using KnownDayFile = KnownFile<DayRecord>;
using KnownMonthFile = KnownFile<HourRecord>;

// The day (month) file at `path` as it is now: the kept copy while it is
// current, else read (and kept). An empty file is as good as none (a power
// cut can keep a new file's folder entry and lose its data).
const KnownDayFile& LoadDayFile(const std::string& path);
const KnownMonthFile& LoadMonthFile(const std::string& path);

// The store holds a current copy of the month file at `path` (it wrote or
// read it last, and nobody changed it since); nothing is read.
bool MonthFileKnown(const std::string& path);

// The store kept a copy of the day file at `path` and, looking at the file
// again since this was last asked, found it changed behind the program's
// back: another program wrote it. The finding is taken; nothing is looked
// at now (a read's plan looks at the newest day file just before).
bool TakeDayFileChangedElsewhere(const std::string& path);

// After the store appended to a file that it had just read (or created):
// `records` is what the file holds now, the last `added` of them appended,
// `canonical` whether those read back as written, `identity` that of the
// file after the write. The kept copy of the file as read grows by the
// records appended (it is not copied whole again).
void NoteDayFileAppended(const std::string& path, const std::vector<DayRecord>& records, size_t added, bool canonical,
                         const platform::FileIdentity& identity);
void NoteMonthFileAppended(const std::string& path, const std::vector<HourRecord>& records, size_t added,
                           bool canonical, const platform::FileIdentity& identity);
// A write whose outcome on disk is not known: the file is read again next.
void ForgetKnownFile(const std::string& path);

}  // namespace orvane
