/*
 * Builds the version and system-ID lines for the splash and About windows, either from given
 * values or from the registry store.
 */
#include "app/qt/VersionText.h"

#include <cstdio>

#include "app/Settings.h"

namespace orvane {

std::string VersionText(const std::string& installedVersion) {
  std::string text = "Ver. " + installedVersion;
  // Any mismatch, an empty installed version included, adds the program's own version in brackets.
  if (installedVersion != kProgramVersion) text += std::string(" (") + kProgramVersion + ")";
  return text;
}

std::string SystemIdText(std::optional<long long> systemId) {
  std::string text = "SystemID: ";
  if (!systemId) return text;
  char buf[32];
  long long v = *systemId;
  // The sign goes in front of the zero padding: -42 prints as "-00000042", and 42 as "00000042".
  if (v < 0)
    std::snprintf(buf, sizeof buf, "-%08lld", -v);
  else
    std::snprintf(buf, sizeof buf, "%08lld", v);
  return text + buf;
}

std::string VersionTextFromRegistry() { return VersionText(RegistryText("VERSION", kVersionMaxBytes).value_or("")); }

std::string SystemIdTextFromRegistry() {
  const auto id = RegistrySystemId();
  return SystemIdText(id ? std::optional<long long>(*id) : std::nullopt);
}

}  // namespace orvane
