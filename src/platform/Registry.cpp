/*
 * Keeps NAME=VALUE pairs in a sorted map that is read from and written to one text file, and hands
 * out one program-wide store that is created and loaded on first use. Load replaces the map with
 * the file's lines. Set and Remove change only memory until Save rewrites the whole file in key
 * order. ResetRegistry swaps in a fresh store for another path.
 */
#include "platform/Registry.h"

#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>

#include "platform/AtomicFile.h"
#include "platform/FileSystem.h"

namespace orvane::platform {

// An empty path falls back to DefaultPath here, so Path() is never empty.
RegistryStore::RegistryStore(std::string path) : path_(path.empty() ? DefaultPath() : std::move(path)) {}

std::string RegistryStore::DefaultPath() {
  // A set, non-empty ORVANE_REGISTRY wins. Without HOME the file lands under the working
  // directory, as "./.config/orvane/registry.conf".
  if (const char* p = std::getenv("ORVANE_REGISTRY"); p && *p) return p;
  const char* home = std::getenv("HOME");
  return std::string(home && *home ? home : ".") + "/.config/orvane/registry.conf";
}

bool RegistryStore::Load() {
  // Clearing first means a failed open leaves an empty store rather than the old values.
  values_.clear();
  std::ifstream in(path_, std::ios::binary);
  if (!in) return false;
  std::string line;
  while (std::getline(in, line)) {
    // Drops a trailing CR so that CRLF files read like LF files.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    auto eq = line.find('=');
    // Lines without '=' or with an empty name are skipped. The value is everything after the first
    // '=', so "A=b=c" sets A to "b=c", and a repeated name keeps its last value.
    if (eq == std::string::npos || eq == 0) continue;
    values_[line.substr(0, eq)] = line.substr(eq + 1);
  }
  return true;
}

bool RegistryStore::Save() const {
  std::ostringstream out;
  for (const auto& [k, v] : values_) out << k << '=' << v << '\n';
  auto slash = path_.rfind('/');
  // Creates the parent folder first; a path with no slash, or only a leading one, skips this.
  if (slash != std::string::npos && slash > 0) MakeDirectories(path_.substr(0, slash));
  return ReplaceFileAtomic(path_, out.str());
}

std::optional<std::string> RegistryStore::Get(const std::string& name) const {
  auto it = values_.find(name);
  if (it == values_.end()) return std::nullopt;
  return it->second;
}

void RegistryStore::Set(const std::string& name, const std::string& value) { values_[name] = value; }

void RegistryStore::Remove(const std::string& name) { values_.erase(name); }

std::string RegistryStore::ComPortDevice(int n) const {
  // An empty COMn value counts as unset, so with COM3 unset port 3 maps to /dev/ttyS2.
  if (auto v = Get("COM" + std::to_string(n)); v && !v->empty()) return *v;
  return "/dev/ttyS" + std::to_string(n - 1);
}

namespace {
std::unique_ptr<RegistryStore>& Slot() {
  static std::unique_ptr<RegistryStore> store;
  return store;
}
}  // namespace

RegistryStore& Registry() {
  auto& s = Slot();
  if (!s) {
    s = std::make_unique<RegistryStore>();
    // Load's result is ignored: a missing file just gives an empty store.
    s->Load();
  }
  return *s;
}

void ResetRegistry(const std::string& path) {
  // The previous store is destroyed without Save, so its unsaved Set and Remove calls are lost.
  Slot() = std::make_unique<RegistryStore>(path);
  Slot()->Load();
}

}  // namespace orvane::platform
