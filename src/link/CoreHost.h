#pragma once
// The server window as one group's communication control sees it: the
// three events it raises, and the few flags and window values that the
// read and test requests use. Every member has a quiet default, so a
// control works without any window (tests, the benchmark).
#include <cstdint>
#include <string>

namespace orvane {

// The chosen date and block time of the collection window in use
// (frmCollectWindow when loaded, otherwise frmManualCollect).
struct CollectChoice {
  int16_t chkLast = 0;  // "最新まで": 0 clear, 1 ticked
  std::string year, month, day;
  std::string time;  // "hh:00" or "24:00"
};

class CoreHost {
 public:
  virtual ~CoreHost() = default;
  // Events of the control.
  virtual void EventLog(int32_t /*groupIndex*/, const std::string& /*line*/) {}
  virtual void TestLog(int32_t /*groupIndex*/, bool /*result*/) {}
  virtual void TimeWrote(int32_t /*groupIndex*/, int16_t /*pid*/) {}
  // frmComTest.NextTest.
  virtual void NextTest() {}
  // Values the requests read and flags they set.
  virtual CollectChoice ChosenCollectTime() { return {}; }
  virtual void SetManualSuccess(bool /*value*/) {}
  virtual bool ComTestFirstTest() { return false; }
  virtual void SetComTestFirstTest(bool /*value*/) {}
  virtual void SetComTestSuccess(bool /*value*/) {}
  // frmServer.msgFlg: a box is shown on the server's behalf.
  virtual void SetMsgFlg(bool /*value*/) {}
};

}  // namespace orvane
