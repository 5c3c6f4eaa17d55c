#pragma once
// The message boxes that every settings window and wizard page shows, with
// their fixed titles and icons, through the platform's message service
// (which also keeps the notification icon from reacting while a box is
// open).
#include <string>

namespace orvane {

// An entry the window refuses: "入力値エラー", exclamation, OK.
void ShowInputError(const std::string& text);
// A wizard list page that refuses Next: "設定エラー", exclamation, OK.
void ShowSettingError(const std::string& text);
// Information the user should notice: "警告", exclamation, OK.
void ShowWarning(const std::string& text);
// "終了確認", question, OK and Cancel; true on OK.
bool ConfirmEnd(const std::string& question);

inline constexpr const char* kLeaveWithoutSaving = "設定を保存せずに終了しますか？";
inline constexpr const char* kEndConnectionWizard = "プルベット接続ウィザードを終了しますか？";
inline constexpr const char* kEndEnvironmentWizard = "環境設定ウィザードを終了しますか？";

// Writes the settings file; when it cannot be written, says so in a box
// and returns false, so the window stays open with its edits instead of
// reporting a save that did not happen.
bool SaveSettingsOrSay();

}  // namespace orvane
