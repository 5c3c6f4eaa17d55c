#pragma once
// What the start-up tells the operator about settings it could not use:
// a settings file from which nothing could be taken (the first-run wizard
// opens instead), and a collection cycle that is none of the six (the
// schedule then collects nothing). Each notice names the file and what was
// found in it.
#include <optional>
#include <string>
#include <string_view>

#include "app/SettingValues.h"
#include "app/Settings.h"

namespace orvane {

struct SettingsNotice {
  std::string logText;  // one log line, beginning with its tag
  std::string message;  // what a window shows (a message box, the wizard)
};

inline constexpr const char* kSettingsNoticeTitle = "設定エラー";

// The settings file is there but could not be read.
std::optional<SettingsNotice> UnreadableFileNotice(const SettingsFileState& file);

// The collection cycle `cycle` is not one the schedule knows, or the file
// had none (past the first run): either way nothing is collected by itself.
std::optional<SettingsNotice> UnknownCycleNotice(const SettingsFileState& file, const CollectCycle& cycle);

// A value as it may be shown: the control characters named in brackets
// ("[NUL]", "[TAB]", "[CR]", "[LF]", "[1B]" ...), everything else unchanged.
std::string VisibleText(std::string_view text);

}  // namespace orvane
