#pragma once
// Timers on QTimer (precise) and the event pump on the Qt event loop.
#include "platform/Timer.h"

namespace orvane::platform {

class QtTimerFactory final : public TimerFactory {
 public:
  std::unique_ptr<Timer> Create() override;
};

// Makes waits process Qt events; call once after the QApplication exists.
void InstallQtEventPump();

}  // namespace orvane::platform
