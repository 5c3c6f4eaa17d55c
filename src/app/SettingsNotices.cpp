/*
 * Turns the state of the loaded settings file into the two start-up notices. Each function returns
 * an empty optional when there is nothing to report. Otherwise it returns a log line that starts
 * with kTag and a longer message for a window. The path and the cycle text pass through
 * VisibleText, so control characters show up in brackets, and a file marked as UTF-8 adds a hint
 * to both texts.
 */
#include "app/SettingsNotices.h"

#include <cstdio>

namespace orvane {

namespace {

constexpr const char* kTag = "[SettingError]";

// A file saved as UTF-8 reads as other characters: said in the log line ...
std::string Utf8LogHint(const SettingsFileState& file) { return file.utf8 ? " (UTF-8 で保存されています)" : ""; }

// ... and, as a line of its own, in the window.
std::string Utf8Line(const SettingsFileState& file) {
  return file.utf8 ? "UTF-8 で保存されたファイルです。Shift_JIS で保存してください。\r\n" : "";
}

}  // namespace

// Bytes of 0x20 and above pass through unchanged, except 0x7F. This keeps multi-byte characters
// intact. For example, ESC (0x1B) becomes "[1B]" and 0x7F becomes "[7F]". The eight-byte buffer
// holds "[XX]" and its terminator.
std::string VisibleText(std::string_view text) {
  std::string out;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte != 0x7F) {
      out += c;
      continue;
    }
    switch (byte) {
      case 0x00: out += "[NUL]"; break;
      case 0x09: out += "[TAB]"; break;
      case 0x0A: out += "[LF]"; break;
      case 0x0D: out += "[CR]"; break;
      default: {
        char named[8];
        std::snprintf(named, sizeof named, "[%02X]", byte);
        out += named;
      }
    }
  }
  return out;
}

std::optional<SettingsNotice> UnreadableFileNotice(const SettingsFileState& file) {
  // Any kind other than kUnreadable gives no notice.
  if (file.kind != SettingsFileState::Kind::kUnreadable) return std::nullopt;
  const std::string path = VisibleText(file.path);
  SettingsNotice notice;
  notice.logText = std::string(kTag) + "設定ファイルを読み込めません: " + path + " (" + file.reason + ")" +
                   Utf8LogHint(file) + " 初期設定で起動します";
  notice.message =
      "設定ファイルを読み込めませんでした (" + file.reason + ")。\r\n" + path + "\r\n" + Utf8Line(file) +
      "保存されている設定は使われず、初期設定から始めます。[次へ]で保存するとこのファイルは置き換えられます。"
      "ファイルを直すときは[キャンセル]で終了してください。";
  return notice;
}

std::optional<SettingsNotice> UnknownCycleNotice(const SettingsFileState& file, const CollectCycle& cycle) {
  // No notice is given only when the cycle has a length in seconds and the key was present. When
  // the key was missing but the cycle still has seconds, the text says the key is absent. In every
  // other case it shows the cycle text as read.
  if (cycle.Seconds() && !file.cycleMissing) return std::nullopt;
  const std::string path = VisibleText(file.path);
  const std::string value =
      file.cycleMissing && cycle.Seconds() ? "ReadCycle がありません" : "ReadCycle=" + VisibleText(cycle.Text());
  SettingsNotice notice;
  notice.logText = std::string(kTag) + "収集周期を読めません: " + path + " の " + value + Utf8LogHint(file) +
                   " 自動収集は行いません";
  notice.message = "設定ファイルの収集周期を読めないため、自動収集を行いません。\r\n" + path + "\r\n" + value + "\r\n" +
                   Utf8Line(file) + "\r\n" +
                   "「設定」－「環境設定」－「観測間隔/収集周期設定」メニューで収集周期を設定してください。";
  return notice;
}

}  // namespace orvane
