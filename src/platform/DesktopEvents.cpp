/*
 * Reports devices whose paths vanish by comparing what the previous Poll saw with what stat sees
 * now; the serial-port list pairs COM1 to COM20 with paths from the registry store.
 */
#include "platform/DesktopEvents.h"

#include <sys/stat.h>

#include "platform/Registry.h"

namespace orvane::platform {
namespace {

bool Present(const std::string& path) {
  struct stat st {};
  // stat follows a symbolic link; an empty path is never present, so such a device is never
  // reported gone.
  return !path.empty() && ::stat(path.c_str(), &st) == 0;
}

}  // namespace

DeviceRemovalWatch::DeviceRemovalWatch(std::vector<Device> devices, const Filter& watched)
    : devices_(std::move(devices)), seen_(devices_.size(), Seen::Unknown) {
  Poll(watched);
}

std::vector<std::string> DeviceRemovalWatch::Poll(const Filter& watched) {
  std::vector<std::string> gone;
  for (size_t i = 0; i < devices_.size(); ++i) {
    if (watched && !watched(devices_[i].name)) {
      // Forgetting the state makes the next watched look a first look, so a removal while
      // unwatched is never reported late.
      seen_[i] = Seen::Unknown;
      continue;
    }
    const Seen now = Present(devices_[i].path) ? Seen::Present : Seen::Absent;
    // Only a Present to Absent change counts, so each removal is named once and a first look
    // reports nothing.
    if (seen_[i] == Seen::Present && now == Seen::Absent) gone.push_back(devices_[i].name);
    seen_[i] = now;
  }
  return gone;
}

std::vector<DeviceRemovalWatch::Device> SerialPortDevices() {
  std::vector<DeviceRemovalWatch::Device> ports;
  for (int n = 1; n <= 20; ++n) ports.push_back({"COM" + std::to_string(n), Registry().ComPortDevice(n)});
  return ports;
}

}  // namespace orvane::platform
