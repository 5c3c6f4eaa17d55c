#pragma once
// The texts of the message boxes with which the collector refuses a read or
// test request. Each names the menu where the setting is changed.
#include <cstdint>
#include <string>

namespace orvane {

struct Refusal {
  std::string title;
  std::string text;
};

// The group is in use but its port is switched off (title "エラー").
Refusal PortDisabledRefusal(int32_t groupNo);
// A whole-system request, and no group has its port switched on.
Refusal NoPortEnabledRefusal();
// The group's last start could not open port `comPort` ("COMポートエラー").
Refusal PortNotOpenedRefusal(int32_t comPort);
// The modem on `comPort` did not answer at the last start ("無線モデムエラー").
Refusal ModemNotReadyRefusal(int32_t comPort);

}  // namespace orvane
