#pragma once
// What the collector tells the windows. A window derives from this, keeps
// what it shows and leaves the rest at the quiet defaults, and registers
// with Collector::AddListener for as long as it lives. Events are raised
// synchronously on the one thread, in the order they happen.
#include <cstdint>
#include <string>

#include "link/SequenceSinks.h"

namespace orvane {

class CollectorListener {
 public:
  virtual ~CollectorListener() = default;

  // A dated communication-log line of group `groupIndex` (0..7); it is
  // already in the group's CommLog and, with log collection on, its file.
  virtual void LogLine(int32_t /*groupIndex*/, const std::string& /*line*/) {}
  // A status text. The main window's status bar shows every kind; the
  // collection window of the manual mode only StatusKind::kLink.
  virtual void StatusText(const std::string& /*text*/, StatusKind /*kind*/) {}
  // A record of station `stationIndex` (0..15) of group `groupIndex` has
  // just been written to its day file, as its answer came; `date` is its
  // local date-time (midnight = the day before's 24:00). The main window
  // follows it while automatic scrolling is on (FollowNewestRecord).
  virtual void RecordWritten(int32_t /*groupIndex*/, int32_t /*stationIndex*/, double /*date*/) {}
  // The same record is on the disk and counts as stored: raised when its
  // group commits what it wrote (at the end of a job set, while it waits
  // for a station, every 64 answers). What counts records counts these.
  virtual void RecordStored(int32_t /*groupIndex*/, int32_t /*stationIndex*/, double /*date*/) {}
  // A collection starts (a job of some group went out) or ends (the last
  // group at work has run out of jobs, or the collection was stopped). The
  // main window refreshes its view every 5 s meanwhile.
  virtual void CollectingChanged(bool /*collecting*/) {}
  // The records asked of station `stationIndex` of group `groupIndex` from
  // `from` (local date-time) on were not all stored, and why; the next
  // collection asks for them again.
  virtual void StationIncomplete(int32_t /*groupIndex*/, int32_t /*stationIndex*/, double /*from*/,
                                 IncompleteReason /*why*/) {}
  // The station did not answer what it was asked, and why, but the day
  // files hold every record it was asked for: nothing is missing.
  virtual void StationUnanswered(int32_t /*groupIndex*/, int32_t /*stationIndex*/, IncompleteReason /*why*/) {}
  // The notification icon's animation: on while an answer is awaited.
  virtual void Animation(bool /*running*/) {}
  // StartServer begins (the wait cursor) and ends (the icon is shown);
  // StopServer has stopped every link (the icon goes).
  virtual void ServerStarting() {}
  virtual void ServerStarted() {}
  virtual void ServerStopped() {}
  // Communication test: the result of the station under test, and the
  // go-ahead for the next station.
  virtual void TestResult(int32_t /*groupIndex*/, bool /*ok*/) {}
  virtual void NextTest(int32_t /*groupIndex*/) {}
};

}  // namespace orvane
