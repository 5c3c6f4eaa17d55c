/*
 * Builds the window's console on the given port and timer factories, creating and owning Qt ones
 * for whichever is null.
 */
#include "maint/qt/WindowConsole.h"

#include "platform/MessageBox.h"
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
  // console_ is declared after the owned factories, so it is destroyed before the factories it
  // refers to.
  console_ = std::make_unique<ctlMAT>(*ports, *timers);
  // The window says why its console could not be opened.
  console_->onOpenFailed = [](const std::string& text, const std::string& title) {
    platform::ShowMessage(text, title, platform::MsgIcon::Exclamation);
  };
}

}  // namespace orvane
