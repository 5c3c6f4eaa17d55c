#pragma once
// The console control a maintenance window owns, on the serial ports and
// timers a test hands in, or else on the program's own; a console that
// cannot be opened is said in a message box.
#include <memory>

#include "maint/ctlMAT.h"
#include "platform/SerialPort.h"
#include "platform/Timer.h"

namespace orvane {

class WindowConsole {
 public:
  WindowConsole(platform::SerialPortFactory* ports, platform::TimerFactory* timers);
  ctlMAT& operator*() { return *console_; }
  ctlMAT* operator->() { return console_.get(); }

 private:
  std::unique_ptr<platform::SerialPortFactory> ownPorts_;
  std::unique_ptr<platform::TimerFactory> ownTimers_;
  std::unique_ptr<ctlMAT> console_;
};

}  // namespace orvane
