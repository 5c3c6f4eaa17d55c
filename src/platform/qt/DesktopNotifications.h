#pragma once
// Feeds DesktopEvents from the desktop: the serial devices COM1 to COM20
// that are in use (DesktopEvents::Watched) are looked at every second and
// reported when they vanish (a USB adapter pulled); where the system bus offers logind, its PrepareForSleep signal
// becomes the suspend and resume events. A delay lock is held so the links
// can be taken down before the machine sleeps; it is let go once the
// suspend has been handled and taken again at resume.
#include <QObject>
#include <QTimer>
#include <memory>

#include "platform/DesktopEvents.h"

namespace orvane::platform {

class DesktopNotifications final : public QObject {
  Q_OBJECT
 public:
  explicit DesktopNotifications(DesktopEvents& events);
  ~DesktopNotifications() override;

  // logind answered: suspend and resume are reported.
  bool SleepSignalConnected() const { return sleepConnected_; }

 private slots:
  void PrepareForSleep(bool goingToSleep);

 private:
  void TakeDelayLock();
  void ReleaseDelayLock();

  DesktopEvents& events_;
  std::unique_ptr<DeviceRemovalWatch> watch_;
  QTimer poll_;
  bool sleepConnected_ = false;
  int delayLock_ = -1;
};

}  // namespace orvane::platform
