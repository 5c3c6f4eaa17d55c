// The settings file and the registry store as they may lie on disk: the
// INI reader, the registry's system ID and the parse of every settings
// field with what the start-up would say of the file, then a save. What a
// save writes reads back to the same settings: saving again gives the same
// bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "FuzzInput.h"
#include "app/IniFile.h"
#include "app/Settings.h"
#include "app/SettingsNotices.h"
#include "platform/FileSystem.h"
#include "platform/Registry.h"
#include "platform/TextCodec.h"

using namespace orvane;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Scene(1153380000);
  static const bool home = ::setenv("ORVANE_HOME", fuzz::ScratchFolder().c_str(), 1) == 0;
  (void)home;

  fuzz::FuzzInput in(data, size);
  const std::string_view registry = in.Piece();
  const std::string_view ini = in.Rest();

  fuzz::ClearScratchFolder();
  fuzz::WriteScratchFile("registry.conf", registry);
  platform::ResetRegistry(fuzz::ScratchPath("registry.conf"));
  (void)RegistrySystemId();
  const std::string path = SettingsFilePath();
  if (IniFileName().find('/') != std::string::npos) return 0;  // the file would lie elsewhere
  fuzz::WriteScratchFile(path.substr(fuzz::ScratchFolder().size() + 1), ini);

  clsIniFile file;
  file.LoadIniText(platform::FromCp932(ini));
  (void)file.ToText();

  Setting = SystemSetting{};
  CollectSet = CollectSetting{};
  const SettingsFileState state = LoadSettings();
  // What the start-up would say of it.
  if (const auto notice = UnreadableFileNotice(state)) (void)notice->message.size();
  if (const auto notice = UnknownCycleNotice(state, Setting.ReadCycle)) (void)notice->logText.size();
  if (SaveSettings()) {
    const auto first = platform::ReadWholeFile(path);
    LoadSettings();
    if (!SaveSettings() || platform::ReadWholeFile(path) != first) __builtin_trap();
  }
  Setting = SystemSetting{};
  CollectSet = CollectSetting{};
  return 0;
}
