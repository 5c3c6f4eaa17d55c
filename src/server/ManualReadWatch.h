#pragma once
// The manual read that runs, as the collector follows it: whether its
// request is being made, which groups' job sets hold the jobs it queued,
// and whether it pauses the schedule. Plain state: the collector tells it
// what happens and asks it whether the read still runs.
//
// A read runs from BeginRequest until its request is made and no group
// holds its jobs any more, whatever ended them (answered, refused, given
// up, dropped). A second request while one runs joins it: the read ends
// with the last job of either.
#include <array>
#include <cstdint>
#include <functional>

namespace orvane {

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
  // dropped).
  void Release(int32_t groupIndex);
  // Whether the schedule pauses: a request that pauses it is being made,
  // or a group that holds such jobs still has jobs (`hasJobs`).
  bool Pauses(const std::function<bool(int32_t groupIndex)>& hasJobs) const;
  // Ends the read without a word (the collection was stopped).
  void Reset();

 private:
  enum class Jobs : uint8_t { kNone, kFollowed, kPausing };
  static bool InRange(int32_t groupIndex) { return groupIndex >= 0 && groupIndex < 8; }

  bool requesting_ = false;
  bool requestPauses_ = false;
  std::array<Jobs, 8> groups_{};
};

}  // namespace orvane
