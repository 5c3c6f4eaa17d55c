#pragma once
// Texts of the splash and About windows.
#include <optional>
#include <string>

#include "app/ProgramVersion.h"

namespace orvane {

inline constexpr const char* kProductTitle = "Tessival 「オルヴェイン」";

// "Ver. " + installed version (the registry's VERSION; empty when missing),
// plus " (1.1.4)" unless it is exactly 1.1.4.
std::string VersionText(const std::string& installedVersion);
// "SystemID: " + the ID with at least 8 digits, or "SystemID: " alone.
std::string SystemIdText(std::optional<long long> systemId);

// The same texts read from the registry store.
std::string VersionTextFromRegistry();
std::string SystemIdTextFromRegistry();

}  // namespace orvane
