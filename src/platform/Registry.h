#pragma once
// The program's registry key, kept as a UTF-8 text file of NAME=VALUE
// lines. Holds SYSTEM_ID, INI_FILENAME, DATA_FOLDER, VERSION and the device
// path of each serial port (COM1 ... COM20).
#include <map>
#include <optional>
#include <string>

namespace orvane::platform {

class RegistryStore {
 public:
  // `path` empty: $ORVANE_REGISTRY, else ~/.config/orvane/registry.conf.
  explicit RegistryStore(std::string path = {});

  const std::string& Path() const { return path_; }
  // Reads the file; a missing file is an empty store (returns false).
  bool Load();
  // Writes the whole file through an atomic replace.
  bool Save() const;

  std::optional<std::string> Get(const std::string& name) const;
  void Set(const std::string& name, const std::string& value);
  void Remove(const std::string& name);

  // Device path of serial port n (1-based): the COMn value when set, else
  // /dev/ttyS<n-1>.
  std::string ComPortDevice(int n) const;

  static std::string DefaultPath();

 private:
  std::string path_;
  std::map<std::string, std::string> values_;
};

// The store the program uses, loaded on first use.
RegistryStore& Registry();
// Tests point the program-wide store at their own file (reloads it).
void ResetRegistry(const std::string& path);

}  // namespace orvane::platform
