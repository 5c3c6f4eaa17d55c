#pragma once
// A station's "ask again from" mark. A collection goes on after the
// station's newest stored record, so records that a read of earlier hours
// puts in behind it (a chosen-hour read over days already stored) would
// never be asked for again if a power cut or a failed write took them.
// Before the first of them is written the station gets this mark, made
// durable, and the next collection asks again from the first record the
// day files lack from the mark on; it goes once a read has stored them.
//
// The mark is one small file per station in the data folder,
// "Refetch_GGSS.txt", holding the local date-time of the first record
// to ask again for ("2026/12/02 15:00:00").
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "store/StationFileSetup.h"

namespace orvane {

// "Refetch_" + GGSS + ".txt".
std::string AskAgainMarkName(int32_t groupNo, int32_t stationNo);

// The mark's date-time from the file's bytes; nullopt when they hold none
// (a file edited by hand into something else is no mark).
std::optional<double> ParseAskAgainMark(std::string_view bytes);

// The station's mark; nullopt without one. A mark file that holds no
// date-time (edited by hand) asks from the earliest time the store looks
// at, never from none: the records it stood for may still be missing.
std::optional<double> ReadAskAgainMark(const StationFileSetup& station);

// Sets the mark to `from` (a local date-time), unless it already asks from
// `from` or earlier, and flushes it to the disk (file and folder). Returns
// 0, or the errno of the failed write (logged, and noted in `notes` for the
// status bar); the mark is then as it was.
int KeepAskAgainMark(const StationFileSetup& station, double from, std::vector<std::string>& notes);

// Removes the mark. Not flushed: a mark that a power cut brings back asks
// once more for records that are all there.
void RemoveAskAgainMark(const StationFileSetup& station);

// The first time from `from` (a local date-time, taken at the interval
// `intervalSeconds`) up to `newest` whose record the station's day files
// lack (a record counts only on a whole line); the time after `newest`
// when none is missing. The day files are read through the store's kept
// copies; at most the 61 days up to `newest` are looked at.
double FirstRecordMissing(const StationFileSetup& station, double from, double newest, int intervalSeconds);

}  // namespace orvane
