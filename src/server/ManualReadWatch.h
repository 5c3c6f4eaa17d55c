#pragma once
// The manual read that runs, as the collector follows it: whether its
// request is being made, which groups' job sets hold the jobs it queued,
// whether it pauses the schedule, and the stations it gave up. Plain
// state: the collector tells it what happens and asks it whether the read
// still runs; the collector says what it finds (log lines, the end text).
//
// A read runs from BeginRequest until its request is made and no group
// holds its jobs any more, whatever ended them (answered, refused, given
// up, dropped). A second request while one runs joins it: the read ends
// with the last job of either.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "link/SequenceSinks.h"

namespace orvane {

// A station a manual read gave up, and why: its records from `from` (a
// local date-time: the first the day files lack) on were not read; none
// when the day files hold every record it was asked for.
struct GivenUpStation {
  int32_t groupIndex = 0;
  int32_t stationIndex = 0;
  std::optional<double> from;
  IncompleteReason why = IncompleteReason::kNoAnswer;
};

class ManualReadWatch {
 public:
  // A manual request begins; with `pausesSchedule` the schedule reads
  // nothing while the read runs.
  void BeginRequest(bool pausesSchedule);
  // The request has been handed to every group it concerns.
  void RequestMade();
  bool Requesting() const { return requesting_; }
  // The request being made queued jobs in group `groupIndex` (0..7).
  void Queued(int32_t groupIndex);
  // The group's job set holds jobs of the manual read.
  bool Holds(int32_t groupIndex) const;
  // The group's manual jobs are gone (its job set was found empty, or
  // dropped); with `forgetGivenUp` the stations it gave up are forgotten
  // too (a new request asks the group again).
  void Release(int32_t groupIndex, bool forgetGivenUp);
  // Whether the schedule pauses: a request that pauses it is being made,
  // or a group that holds such jobs still has jobs (`hasJobs`).
  bool Pauses(const std::function<bool(int32_t groupIndex)>& hasJobs) const;
  // Notes a station given up; false (nothing noted) when its group holds
  // no manual jobs. A station given up again keeps the first record it was
  // given up from, or takes one when it had none.
  bool GaveUp(const GivenUpStation& station);
  // Once the read has ended (its request made, no group holding its
  // jobs): the stations it gave up, in the order given up, handed out
  // once. nullopt while it runs, and when none ran.
  std::optional<std::vector<GivenUpStation>> TakeEnd();
  // Ends the read without a word (the collection was stopped).
  void Reset();

 private:
  enum class Jobs : uint8_t { kNone, kFollowed, kPausing };
  static bool InRange(int32_t groupIndex) { return groupIndex >= 0 && groupIndex < 8; }

  bool running_ = false;
  bool requesting_ = false;
  bool requestPauses_ = false;
  std::array<Jobs, 8> groups_{};
  std::vector<GivenUpStation> givenUp_;
};

}  // namespace orvane
