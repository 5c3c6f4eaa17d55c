#include "maint/qt/WindowConsole.h"

#include "platform/qt/QtSerialPort.h"
#include "platform/qt/QtTimers.h"

namespace orvane {

WindowConsole::WindowConsole(platform::SerialPortFactory* ports, platform::TimerFactory* timers) {
  if (!ports) {
    ownPorts_ = std::make_unique<platform::QtSerialPortFactory>();
    ports = ownPorts_.get();
  }
  if (!timers) {
    ownTimers_ = std::make_unique<platform::QtTimerFactory>();
    timers = ownTimers_.get();
  }
  console_ = std::make_unique<ctlMAT>(*ports, *timers);
}

}  // namespace orvane
