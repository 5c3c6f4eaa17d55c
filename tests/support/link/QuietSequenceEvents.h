#pragma once
// An owner of a protocol sequence that hears everything and does nothing,
// for fuzzing and benchmarks: derive and override what you need.
#include <cstdint>
#include <string>

#include "link/SequenceSinks.h"

namespace orvane {

class QuietSequenceEvents : public SequenceEvents {
 public:
  void EventLog(const std::string&) override {}
  void SendData(const ByteArray&, int32_t) override {}
  void DisableTimeoutTimer() override {}
  void TestLog(bool) override {}
  void NextTest() override {}
  void TimeWrote(int16_t) override {}
  void NoRoute(int32_t) override {}
  void StatusText(const std::string&, StatusKind) override {}
  void JobSending() override {}
  void WaitEnded() override {}
  void QueueRanOut() override {}
  void RecordWritten(int32_t, double) override {}
  void RecordStored(int32_t, double) override {}
  void StoppedFileBusy(bool) override {}
  void StationIncomplete(int32_t, double, IncompleteReason) override {}
  void StationUnanswered(int32_t, IncompleteReason) override {}
  bool EndlessRetries() override { return false; }
  bool ManualCycle() override { return false; }
};

}  // namespace orvane
