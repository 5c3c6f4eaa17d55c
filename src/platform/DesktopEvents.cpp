#include "platform/DesktopEvents.h"

#include <sys/stat.h>

#include "platform/Registry.h"

namespace orvane::platform {
namespace {

bool Present(const std::string& path) {
  struct stat st {};
  return !path.empty() && ::stat(path.c_str(), &st) == 0;
}

}  // namespace

DeviceRemovalWatch::DeviceRemovalWatch(std::vector<Device> devices) : devices_(std::move(devices)) {
  present_.reserve(devices_.size());
  for (const Device& d : devices_) present_.push_back(Present(d.path));
}

std::vector<std::string> DeviceRemovalWatch::Poll() {
  std::vector<std::string> gone;
  for (size_t i = 0; i < devices_.size(); ++i) {
    const bool now = Present(devices_[i].path);
    if (present_[i] && !now) gone.push_back(devices_[i].name);
    present_[i] = now;
  }
  return gone;
}

std::vector<DeviceRemovalWatch::Device> SerialPortDevices() {
  std::vector<DeviceRemovalWatch::Device> ports;
  for (int n = 1; n <= 20; ++n) ports.push_back({"COM" + std::to_string(n), Registry().ComPortDevice(n)});
  return ports;
}

}  // namespace orvane::platform
