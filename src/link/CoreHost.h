#pragma once
// The owner of the groups' communication controls (the collector), as one
// control sees it: the events it raises, each with its group index, and the
// two things it asks. Every member has a quiet default, so a control works
// alone (tests, the benchmark).
#include <cstdint>
#include <string>

#include "link/SequenceSinks.h"

namespace orvane {

class CoreHost {
 public:
  virtual ~CoreHost() = default;
  // A finished, dated log line of the group.
  virtual void EventLog(int32_t /*groupIndex*/, const std::string& /*line*/) {}
  // Communication test: the result of one station, and the go-ahead for
  // the next.
  virtual void TestLog(int32_t /*groupIndex*/, bool /*result*/) {}
  virtual void NextTest(int32_t /*groupIndex*/) {}
  // The clock of station number `pid` (1 to 16) was set.
  virtual void TimeWrote(int32_t /*groupIndex*/, int16_t /*pid*/) {}
  // A request for station `stationIndex` (0..15) was not made: the station
  // has no usable route in use (see SequenceEvents::NoRoute).
  virtual void NoRoute(int32_t /*groupIndex*/, int32_t /*stationIndex*/) {}
  // A status text of the link or of the data files.
  virtual void StatusText(int32_t /*groupIndex*/, const std::string& /*text*/, StatusKind /*kind*/) {}
  // A job is about to go out (see SequenceEvents::JobSending).
  virtual void JobSending(int32_t /*groupIndex*/) {}
  // No answer is awaited any more (answered, timed out, the port failed).
  virtual void WaitEnded(int32_t /*groupIndex*/) {}
  // A queue of the group's job set has run out.
  virtual void QueueRanOut(int32_t /*groupIndex*/) {}
  // A record of station `stationIndex` (0..15) was written to its day file
  // (see SequenceEvents::RecordWritten); `date` local.
  virtual void RecordWritten(int32_t /*groupIndex*/, int32_t /*stationIndex*/, double /*date*/) {}
  // A record of station `stationIndex` (0..15) is stored (committed); `date` local.
  virtual void RecordStored(int32_t /*groupIndex*/, int32_t /*stationIndex*/, double /*date*/) {}
  // The group stopped storing at a busy day file (see SequenceEvents).
  virtual void StoppedFileBusy(int32_t /*groupIndex*/, bool /*tenMinuteRecord*/) {}
  // A station's read jobs ended short of their plan (see SequenceEvents).
  virtual void StationIncomplete(int32_t /*groupIndex*/, int32_t /*stationIndex*/, double /*from*/,
                                 IncompleteReason /*why*/) {}
  // A station's read jobs went unanswered with nothing missing (see
  // SequenceEvents).
  virtual void StationUnanswered(int32_t /*groupIndex*/, int32_t /*stationIndex*/, IncompleteReason /*why*/) {}

  // A second of the group's schedule is about to run: the host brings what
  // it follows of the collection up to date (a job set can empty without a
  // queue running out). Nothing by default.
  virtual void ScheduleSecond(int32_t /*groupIndex*/) {}
  // A manual collection started from the manual-collection dialog runs: the
  // schedule starts no reads meanwhile.
  virtual bool ManualCollecting() const { return false; }
  // Read jobs are sent without limit.
  virtual bool EndlessRetries() { return false; }
  // The group was stopped by a power suspend and is to be reopened at its
  // next send: its stop keeps the schedule running.
  virtual bool HeldForResumption(int32_t /*groupIndex*/) { return false; }
};

}  // namespace orvane
