#pragma once
// What the protocol sequence of one group reports to its owner, the group's
// communication control. The sequence raises events and asks one question;
// it never reaches a window. The owner passes the events on, and whoever
// shows them decides how.
#include <cstdint>
#include <string>

#include "link/ByteArray.h"

namespace orvane {

// What a status text is about. A status line that follows the collection's
// progress shows kLink texts; the main window's status bar shows them all.
enum class StatusKind {
  kLink,      // sending, answers, the port and the modem
  kNoData,    // a station had no records for the period asked
  kDataFile,  // a data file could not be written or read (already logged)
};

// Why the records a station was asked for stopped short of the plan.
enum class IncompleteReason {
  kNoAnswer,    // the station gave no usable answer within its sends
  kPortLost,    // ... while the group's port was lost
  kFileBusy,    // a data file was held open by another program
  kDiskFull,    // a data file could not be written: no space left
  kWriteError,  // a data file could not be written for another reason
  kStopped,     // the collection was stopped (by the user, or by a busy file elsewhere)
};

// The reason a data file that could not be written gives: `error` is the
// errno of the failed write (EBUSY, or `busy`: the file held open).
IncompleteReason WriteFailureReason(int error, bool busy = false);

class SequenceEvents {
 public:
  virtual ~SequenceEvents() = default;
  // A finished, dated communication-log line.
  virtual void EventLog(const std::string& text) = 0;
  // Bytes to write to the port; `timeOutMs` > 0 arms the response time-out.
  virtual void SendData(const ByteArray& bytes, int32_t timeOutMs) = 0;
  // Stop the response time-out.
  virtual void DisableTimeoutTimer() = 0;
  // Result of the communication test of one station.
  virtual void TestLog(bool result) = 0;
  // The communication test may go on to its next station.
  virtual void NextTest() = 0;
  // The clock of station number `pid` (1 to 16) was set.
  virtual void TimeWrote(int16_t pid) = 0;
  // Station `stationIndex` (0 to 15) has no usable route in use, so the
  // request about to be made of it is not: raised for each such request,
  // where it would have been queued. Whoever shows the link's events tells
  // the user.
  virtual void NoRoute(int32_t stationIndex) = 0;

  // A status text for the operator.
  virtual void StatusText(const std::string& text, StatusKind kind) = 0;
  // A job is about to go out. The collection counts as running from here;
  // a group stopped by a power suspend has its link reopened inside this
  // event, before the bytes are written.
  virtual void JobSending() = 0;
  // No answer is awaited any more: one came, or the time-out expired.
  virtual void WaitEnded() = 0;
  // A queue of the job set has run out (whether or not others wait).
  virtual void QueueRanOut() = 0;
  // A record of station `stationIndex` (0 to 15) has just been written to
  // its day file; `date` is the record's local date-time. Raised for each
  // record as its answer is stored, so whoever shows the collection can
  // follow it station by station; it counts as stored only at the commit.
  virtual void RecordWritten(int32_t stationIndex, double date) = 0;
  // A record written earlier is on the disk with the commit and counts as
  // stored; raised for each such record at the commit, in order.
  virtual void RecordStored(int32_t stationIndex, double date) = 0;
  // Storing an answer stopped at a day file held open by another program.
  // Raised once the answer's records have been handled, before the job
  // ends; the owner stops the collection of every group.
  // `tenMinuteRecord`: the busy write was a 10-minute record (not a
  // deletion, not a 30- or 60-minute record).
  virtual void StoppedFileBusy(bool tenMinuteRecord) = 0;
  // The read jobs of station `stationIndex` ended before every record it
  // was asked for was stored: from `from` (a local date-time: the first
  // record asked for and not stored whole; of jobs that went unanswered,
  // the first their slots ask for that the day files lack) on, its records
  // are still to be fetched. Raised once per station and stop.
  virtual void StationIncomplete(int32_t stationIndex, double from, IncompleteReason why) = 0;
  // The read jobs of station `stationIndex` went unanswered (given up, the
  // port lost, the collection stopped) while the day files hold every
  // record they still asked for: nothing is missing, the station only did
  // not answer. Raised instead of StationIncomplete.
  virtual void StationUnanswered(int32_t stationIndex, IncompleteReason why) = 0;

  // Read jobs are sent without limit ("リトライ回数 無限" is chosen for the
  // manual collection that runs now).
  virtual bool EndlessRetries() = 0;
  // The group collects on request only (its collection cycle is 手動収集):
  // the schedule neither reads nor sets clocks, so a read sets a station's
  // stale clock ahead of its records.
  virtual bool ManualCycle() = 0;
};

}  // namespace orvane
