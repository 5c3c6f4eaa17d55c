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
  // The devices whose removal matters to the collector now (unset: all).
  std::function<bool(const std::string& deviceName)> deviceInUse;

  // Whether a device is worth looking at: one in use, or any while a
  // window with a port of its own listens.
  bool Watched(const std::string& deviceName) const {
    return !removalListeners_.empty() || !deviceInUse || deviceInUse(deviceName);
  }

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

// Devices that disappear. Each watched device path is looked at on every
// Poll; one that was there at the previous look and is gone now is
// reported by its name, once, until it comes back. A symbolic link counts
// as there only while its target exists. A device not watched is not
// looked at: when it is watched again, its next look is a first look.
class DeviceRemovalWatch {
 public:
  struct Device {
    std::string name;  // "COM3"
    std::string path;  // "/dev/ttyUSB0"
  };
  using Filter = std::function<bool(const std::string& name)>;
  // Takes the first look at the watched devices (all without a filter).
  explicit DeviceRemovalWatch(std::vector<Device> devices, const Filter& watched = {});
  // Names of the watched devices gone since the previous look, in device
  // order.
  std::vector<std::string> Poll(const Filter& watched = {});

 private:
  enum class Seen : signed char { Unknown, Absent, Present };
  std::vector<Device> devices_;
  std::vector<Seen> seen_;
};

// The serial ports COM1 to COM20 with the device paths the registry store
// gives them.
std::vector<DeviceRemovalWatch::Device> SerialPortDevices();

}  // namespace orvane::platform
