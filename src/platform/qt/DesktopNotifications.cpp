/*
 * Watches the serial devices in use once a second and reports each one that vanishes. When
 * logind's PrepareForSleep signal can be connected on the system bus, it is turned into suspend
 * and resume events. A delay inhibitor lock is held from connection until a suspend has been
 * reported, then taken again at resume, so handlers run before the machine sleeps.
 */
#include "platform/qt/DesktopNotifications.h"

#include <unistd.h>

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDBusUnixFileDescriptor>

namespace orvane::platform {
namespace {

const char* const kLogin = "org.freedesktop.login1";
const char* const kLoginPath = "/org/freedesktop/login1";
const char* const kManager = "org.freedesktop.login1.Manager";

}  // namespace

DesktopNotifications::DesktopNotifications(DesktopEvents& events) : events_(events) {
  // Only the ports in use are looked at, as the settings are at each look.
  const DeviceRemovalWatch::Filter watched = [this](const std::string& name) { return events_.Watched(name); };
  watch_ = std::make_unique<DeviceRemovalWatch>(SerialPortDevices(), watched);
  poll_.setInterval(1000);
  connect(&poll_, &QTimer::timeout, this, [this, watched] {
    // Each name the poll reports as gone raises one device-removed event.
    for (const std::string& name : watch_->Poll(watched)) events_.RaiseDeviceRemoved(name);
  });
  poll_.start();

  QDBusConnection bus = QDBusConnection::systemBus();
  if (bus.isConnected()) {
    // When the signal cannot be connected, no lock is taken and no suspend or resume is ever
    // reported.
    sleepConnected_ = bus.connect(kLogin, kLoginPath, kManager, "PrepareForSleep", this, SLOT(PrepareForSleep(bool)));
    // The lock is taken only when the signal is connected, because only the signal's handler lets
    // it go.
    if (sleepConnected_) TakeDelayLock();
  }
}

DesktopNotifications::~DesktopNotifications() {
  // Disconnects only what the constructor connected.
  if (sleepConnected_)
    QDBusConnection::systemBus().disconnect(kLogin, kLoginPath, kManager, "PrepareForSleep", this,
                                            SLOT(PrepareForSleep(bool)));
  ReleaseDelayLock();
}

void DesktopNotifications::PrepareForSleep(bool goingToSleep) {
  if (goingToSleep) {
    // Suspend is raised before the lock is released, so its handlers finish while the lock still
    // holds sleep back.
    events_.RaiseSuspend();
    ReleaseDelayLock();
  } else {
    // The lock is retaken before resume is raised, so the next suspend is delayed as well.
    TakeDelayLock();
    events_.RaiseResume();
  }
}

void DesktopNotifications::TakeDelayLock() {
  // At most one lock is held at a time.
  if (delayLock_ >= 0) return;
  QDBusMessage call = QDBusMessage::createMethodCall(kLogin, kLoginPath, kManager, "Inhibit");
  // Inhibit's arguments: what to delay, who asks, why, and the mode "delay".
  call << QString("sleep") << QString("orvane") << QString::fromUtf8("無線リンクを停止します") << QString("delay");
  // A blocking call with a two-second timeout; an error or timeout leaves delayLock_ at -1.
  QDBusReply<QDBusUnixFileDescriptor> reply = QDBusConnection::systemBus().call(call, QDBus::Block, 2000);
  // The reply's descriptor is duplicated so the lock outlives the reply; logind keeps the delay
  // while it stays open.
  if (reply.isValid() && reply.value().isValid()) delayLock_ = ::dup(reply.value().fileDescriptor());
}

void DesktopNotifications::ReleaseDelayLock() {
  if (delayLock_ < 0) return;
  ::close(delayLock_);
  // Closing the descriptor lets logind go on to sleep; -1 marks no lock held.
  delayLock_ = -1;
}

}  // namespace orvane::platform
