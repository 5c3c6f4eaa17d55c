#pragma once
// What every program of the installation checks at start: the radio system
// ID of the registry, and the key that keeps one collector per program
// folder.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "app/Settings.h"
#include "platform/FileSystem.h"

namespace orvane {

// The registry's SYSTEM_ID as a 32-bit number (written unsigned above
// 2147483647 it is the 32-bit value it stands for); false when missing.
inline bool ReadSystemId(int32_t& out) {
  const std::optional<int32_t> id = RegistrySystemId();
  if (id) out = *id;
  return id.has_value();
}

// One copy per program folder: the same installation must not collect twice.
inline std::string InstanceKey() {
  return "orvane-" + std::to_string(std::hash<std::string>{}(platform::ProgramFolder()));
}

}  // namespace orvane
