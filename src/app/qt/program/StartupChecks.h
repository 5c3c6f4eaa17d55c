#pragma once
// What every program of the installation checks at start: the radio system
// ID of the registry, and the key that keeps one collector per program
// folder.
#include <charconv>
#include <climits>
#include <functional>
#include <string>

#include "platform/FileSystem.h"
#include "platform/Registry.h"

namespace orvane {

// The registry's SYSTEM_ID as a 32-bit number.
inline bool ReadSystemId(int32_t& out) {
  auto raw = platform::Registry().Get("SYSTEM_ID");
  if (!raw || raw->empty()) return false;
  long long v = 0;
  auto r = std::from_chars(raw->data(), raw->data() + raw->size(), v);
  if (r.ec != std::errc() || r.ptr != raw->data() + raw->size() || v < INT32_MIN || v > INT32_MAX) return false;
  out = static_cast<int32_t>(v);
  return true;
}

// One copy per program folder: the same installation must not collect twice.
inline std::string InstanceKey() {
  return "orvane-" + std::to_string(std::hash<std::string>{}(platform::ProgramFolder()));
}

}  // namespace orvane
