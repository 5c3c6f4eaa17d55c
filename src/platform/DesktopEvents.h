#pragma once
// What the desktop tells the collector: a device was removed (named as the
// serial ports are named, "COM3"), the system is about to suspend, and it
// has resumed. The Qt layer raises them from the system's own signals;
// tests raise them directly.
#include <functional>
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
  }
  void RaiseSuspend() const {
    if (onSuspend) onSuspend();
  }
  void RaiseResume() const {
    if (onResume) onResume();
  }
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
