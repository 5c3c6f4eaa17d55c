#pragma once
// The DSR line of an open serial port, looked at once a second: a modem that
// lost power and came back changes it while the port itself stays open.
// Each change is reported; a line that cannot be read (a pseudo-terminal
// reports no lines) counts as unchanged.
#include <functional>
#include <memory>
#include <optional>

#include "platform/Timer.h"

namespace orvane::platform {

class DsrWatch {
 public:
  // `readDsr`: the line now, nullopt when it cannot be read.
  DsrWatch(std::unique_ptr<Timer> timer, std::function<std::optional<bool>()> readDsr, std::function<void()> onChange);
  // When the port opens: the line as it is now is the starting state.
  void Start();
  // When the port closes.
  void Stop();

 private:
  void Look();
  std::unique_ptr<Timer> timer_;
  std::function<std::optional<bool>()> readDsr_;
  std::function<void()> onChange_;
  std::optional<bool> last_;
};

}  // namespace orvane::platform
