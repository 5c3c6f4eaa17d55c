#pragma once
// The texts of the message boxes with which the collector and the test
// window refuse a read or test request, or a station the link cannot ask.
// Those of a setting name the menu where it is changed.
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
// The station has no usable route in use ("実行エラー"); the numbers are
// written with a blank where a minus sign would go.
Refusal NoRouteRefusal(int32_t groupNo, int32_t stationNo);
// The communication test finds no station to ask in the group ("実行エラー").
Refusal NoTestableStationRefusal();

}  // namespace orvane
