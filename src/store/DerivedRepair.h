#pragma once
// The month and year files are derived from the day files: an hour of the
// month file from the day records of that hour, a day row of the year file
// from the month file. A write cut short between the two (the program
// killed, a full disk, a busy month file) leaves a day file ahead of its
// month file, and the collection, which goes on after the newest day
// record, would never write that hour again. The repair puts back what the
// day files give.
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "store/MonthHour.h"
#include "store/ReportFileB.h"
#include "store/StationFileSetup.h"
#include "store/YearMonth.h"

namespace orvane {

struct DerivedRepair {
  int hoursRewritten = 0;  // month-file hours put back or corrected
  std::vector<std::string> statusTexts;
  // A month file that could not take the repair (logged).
  std::optional<clsCore_ReportFileB::Failure> failure;
};

// Repairs the hours of the day that holds the record `newest` (a "24:00"
// record belongs to the day before) and of the day before it: every full
// hour of the day file whose month-file line is missing or differs is
// written again (one "[DataRepair]" line per month file for the log), and
// the year file's rows of each month touched are rebuilt, with those
// whose rebuild could not be written before (RebuildYearMonths). With
// `checkYear` (at the start) the hours of the newest day's month and of
// the month before are compared as well, each from the day of its own
// month file's last whole hour on (a power cut takes the end of a month
// file that was appended to, up to days of it, and can keep one month's
// file and lose the end of the other's; a last line cut short is no whole
// hour and is written again), the whole month when its file holds no whole
// hour, and a month before without its file as far back as one commit
// window reaches at the observation interval (Setting.Interval); then the
// year rows of both months are rebuilt too: a program that ended before
// its commit (which rebuilds the year rows of every day it ended, up to
// days before its newest record) leaves them behind. A rebuild that
// changes nothing writes nothing.
//
// A station found whole stays known as whole while the store's own writes
// of its files succeed and its month file is the one the store knows: a
// later repair of it (the next collection going on) then reads nothing. A
// write that fails, its month file changed behind the program's back, or
// one of its two day files found so changed when the store last looked at
// it (the newest one at every read's plan), makes the next repair look
// again.
//
// With `from` (the station's "ask again" mark: records may have gone in
// behind the newest one, and a power cut or a failed write may have left
// an hour of them without its month line) the hours are compared from the
// day of `from` on as well, however whole the station was found; the year
// rows of `yearMonths` (those the mark keeps: a read behind the newest
// record wrote their month hours, and their rows may not have followed)
// are rebuilt too.
//
// With `removedHours` (those the mark names: a removal took records out of
// their day files, and a power cut or a failed write may have kept the
// month and year files from following) each such hour is formed again from
// its day file, its line taken out when the day file no longer holds its
// full-hour record, and the year rows of their months are rebuilt. Only
// such an hour loses its line: elsewhere a month line whose full-hour
// record a day file lacks may be the last copy of records lost otherwise
// (a damaged day file begun afresh, one removed by hand), and it stays. A
// day file that is not there takes out nothing either.
DerivedRepair RepairDerivedFilesOf(const StationFileSetup& station, double newest, bool checkYear = false,
                                   std::optional<double> from = std::nullopt,
                                   const std::set<YearMonth>& yearMonths = {},
                                   const std::set<MonthHour>& removedHours = {});

// A write of the station's day or month file failed: its derived files are
// looked at again at the next repair.
void NoteDerivedFilesInDoubt(const std::string& path, int32_t groupNo, int32_t id);

// Rebuilds the months `months` (year, month) of the station's year file from
// its month files, the days summarised as the collection leaves them
// (DaysSummarised::kEndedDays), together with every month whose rebuild
// could not be written before: such a month is rebuilt again at each
// later call for the station (its next day end, commit or repair) until
// it is written. What kept a month from being written is logged and noted
// in `statusTexts`. False when a month could not be written.
bool RebuildYearMonths(const StationFileSetup& station, std::set<YearMonth> months,
                       std::vector<std::string>& statusTexts);

// A year file with a month that could not be written and has not been
// since (in this process): the next rebuild of the station's year rows,
// or the next start, writes it.
struct YearFileInDoubt {
  std::string file;  // its path
  int error = 0;     // the errno of its last failed write, when known
  // Every month of it that is unwritten is kept on the disk, in the
  // station's "ask again" mark, for the next start to rebuild.
  bool kept = false;
  YearMonth earliest{0, 0};  // the earliest month of it unwritten
};
std::vector<YearFileInDoubt> YearFilesInDoubt();

// The station's year months that could not be written and have not been
// since (in this process).
std::set<YearMonth> YearMonthsInDoubtOf(const StationFileSetup& station);
// The station's mark on the disk keeps `months` for the next start.
void NoteYearMonthsKept(const StationFileSetup& station, const std::set<YearMonth>& months);

}  // namespace orvane
