#include "app/qt/VersionText.h"

#include <charconv>
#include <cstdio>

#include "platform/Registry.h"

namespace orvane {

std::string VersionText(const std::string& registryVersion) {
  // The registry value is a 16-byte buffer read up to its first zero byte.
  std::string v = registryVersion.substr(0, registryVersion.find('\0'));
  if (v.size() > 15) v.resize(15);
  std::string text = "Ver. " + v;
  if (v != kProgramVersion) text += std::string(" (") + kProgramVersion + ")";
  return text;
}

std::string SystemIdText(std::optional<long long> systemId) {
  std::string text = "SystemID: ";
  if (!systemId) return text;
  char buf[32];
  long long v = *systemId;
  if (v < 0)
    std::snprintf(buf, sizeof buf, "-%08lld", -v);
  else
    std::snprintf(buf, sizeof buf, "%08lld", v);
  return text + buf;
}

std::string VersionTextFromRegistry() {
  return VersionText(platform::Registry().Get("VERSION").value_or(""));
}

std::string SystemIdTextFromRegistry() {
  auto raw = platform::Registry().Get("SYSTEM_ID");
  if (!raw) return SystemIdText(std::nullopt);
  long long v = 0;
  auto r = std::from_chars(raw->data(), raw->data() + raw->size(), v);
  if (r.ec != std::errc() || r.ptr != raw->data() + raw->size() || v < INT32_MIN || v > INT32_MAX)
    return SystemIdText(std::nullopt);
  return SystemIdText(v);
}

}  // namespace orvane
