/*
 * Wraps the platform message service in boxes with fixed titles for the settings windows. Three
 * exclamation notices take only OK, a question with OK and Cancel turns its answer into a bool,
 * and a save reports its own failure in a critical box.
 */
#include "setup/SetupMessages.h"

#include "app/Settings.h"
#include "platform/MessageBox.h"

namespace orvane {

using platform::MsgButtons;
using platform::MsgIcon;
using platform::MsgResult;

void ShowInputError(const std::string& text) { platform::ShowMessage(text, "入力値エラー", MsgIcon::Exclamation); }

void ShowSettingError(const std::string& text) { platform::ShowMessage(text, "設定エラー", MsgIcon::Exclamation); }

void ShowWarning(const std::string& text) { platform::ShowMessage(text, "警告", MsgIcon::Exclamation); }

bool ConfirmEnd(const std::string& question) {
  return platform::ShowMessage(question, "終了確認", MsgIcon::Question, MsgButtons::OkCancel) == MsgResult::Ok;
}

bool SaveSettingsOrSay() {
  if (SaveSettings()) return true;
  // The text names the path from SettingsFilePath, so the user sees which file could not be
  // written.
  platform::ShowMessage(
      "設定ファイル " + SettingsFilePath() + " に書き込めませんでした。\r\n設定は保存されていません。", "実行エラー",
      MsgIcon::Critical);
  return false;
}

}  // namespace orvane
