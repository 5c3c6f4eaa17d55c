#pragma once
// What the desktop tells the collector: a device was removed (named as the
// serial ports are named, "COM3"), the system is about to suspend, and it
// has resumed. The Qt layer raises them from the system's own signals;
// tests raise them directly.
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace orvane::platform {

class DesktopEvents {
 public:
  std::function<void(const std::string& deviceName)> onDeviceRemoved;
  std::function<void()> onSuspend;
  std::function<void()> onResume;

  void RaiseDeviceRemoved(const std::string& deviceName) const {
    if (onDeviceRemoved) onDeviceRemoved(deviceName);
    // A copy: a listener may go away while it is told.
    const auto listeners = removalListeners_;
    for (const auto& [id, listener] : listeners) listener(deviceName);
  }
  // Windows that hold a port of their own hear of removals too, after the
  // collector; the id removes the listener again.
  int AddDeviceRemovedListener(std::function<void(const std::string& deviceName)> listener) {
    removalListeners_[++lastListener_] = std::move(listener);
    return lastListener_;
  }
  void RemoveDeviceRemovedListener(int id) { removalListeners_.erase(id); }
  void RaiseSuspend() const {
    if (onSuspend) onSuspend();
  }
  void RaiseResume() const {
    if (onResume) onResume();
  }

 private:
  std::map<int, std::function<void(const std::string&)>> removalListeners_;
  int lastListener_ = 0;
};

// Devices that disappear. Each device path is looked at on every Poll; one
// that was there at the previous look and is gone now is reported by its
// name, once, until it comes back. A symbolic link counts as there only
// while its target exists.
class DeviceRemovalWatch {
 public:
  struct Device {
    std::string name;  // "COM3"
    std::string path;  // "/dev/ttyUSB0"
  };
  // Takes the first look.
  explicit DeviceRemovalWatch(std::vector<Device> devices);
  // Names of the devices gone since the previous look, in device order.
  std::vector<std::string> Poll();

 private:
  std::vector<Device> devices_;
  std::vector<bool> present_;
};

// The serial ports COM1 to COM20 with the device paths the registry store
// gives them.
std::vector<DeviceRemovalWatch::Device> SerialPortDevices();

}  // namespace orvane::platform
