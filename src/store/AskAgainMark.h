#pragma once
// A station's "ask again" mark as it lies in the data folder. A collection
// goes on after the station's newest stored record, so records that a read
// of earlier hours puts in behind it (a chosen-hour read over days already
// stored) would never be asked for again if a power cut or a failed write
// took them. Before the first of them is written the station gets this
// mark, made durable, and the next collection asks again from the first
// record the day files lack from the mark on. The same file keeps the
// year-file months whose rows such a read has still to rebuild, so that
// the next start rebuilds them whatever their month. And before a read
// takes records the station no longer holds out of a day file (a chosen
// hour shows the station's gaps), the mark names the month-file hours they
// belong to, until the month and year files have followed: a power cut
// between the day file's replacement and the month file's leaves the next
// start to form those hours again from the day file, and to take out the
// line of an hour whose full-hour record went. Only a removal the program
// made takes a month line out: elsewhere a month line may be the last copy
// of an hour whose day records were lost.
//
// One small file per station, "Refetch_GGSS.txt", of CR LF lines: the
// local date-time of the first record to ask again for (none when nothing
// is to be asked), then one "year YYYY/MM" line per year month to rebuild,
// then one "removed YYYY/MM/DD hh:00" line per month-file hour to form
// again (hour 1 to 24):
//
//   2026/12/02 15:00:00
//   year 2026/10
//   removed 2026/12/01 17:00
//
// AskAgainMarks (store/AskAgainMarks.h) is the mark's only owner: it reads,
// keeps, moves and removes it.
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "store/MonthHour.h"
#include "store/StationFileSetup.h"
#include "store/YearMonth.h"

namespace orvane {

struct AskAgainMarkFile {
  std::optional<double> from;  // local date-time to ask again from; none: nothing to ask
  std::set<YearMonth> yearMonths;
  std::set<MonthHour> removedHours = {};
  bool operator==(const AskAgainMarkFile&) const = default;
};

// "Refetch_" + GGSS + ".txt".
std::string AskAgainMarkName(int32_t groupNo, int32_t stationNo);

// The mark's content from the file's bytes; nullopt when they are not all
// lines as written (a file edited by hand into something else, an empty
// one). Such a mark still asks (AskAgainLookBackStart), never for none: the
// records it stood for may still be missing.
std::optional<AskAgainMarkFile> ParseAskAgainMark(std::string_view bytes);

// The file's bytes read as far as they can be: the earliest of its date
// lines (written as its first line; none when no line is a date the link
// can ask for), the year months and the removed hours of the lines that
// read as such, and the first line that reads as none of them (its
// text as it stands, at most kMarkLineShown bytes of it; a file longer
// than a mark ever is counts as such a line).
struct AskAgainMarkReading {
  AskAgainMarkFile mark;
  std::optional<std::string> badLine;
};
inline constexpr size_t kMarkLineShown = 40;
AskAgainMarkReading ReadAskAgainMark(std::string_view bytes);
std::string FormatAskAgainMark(const AskAgainMarkFile& mark);

// The earliest time a mark asks from: as far back as the store looks
// (FirstRecordMissing takes no more than 61 days before the newest record).
double AskAgainLookBackStart();
// Where a mark asking from `from` starts to look for missing records
// when the newest stored record is `newest`: no more than 61 days before.
double AskAgainLooksFrom(double from, double newest);

// The first time from `from` (a local date-time, taken at the interval
// `intervalSeconds`) up to `newest` whose record the station's day files
// lack (a record counts only on a whole line); the time after `newest`
// when none is missing. The day files are read through the store's kept
// copies; at most the 61 days up to `newest` are looked at.
double FirstRecordMissing(const StationFileSetup& station, double from, double newest, int intervalSeconds);

}  // namespace orvane
