#pragma once
// The names and paths the operator types into the settings windows, as
// data: how many characters each box takes (as many as the settings,
// registry and windows keep of it, so nothing is cut after it was
// accepted), and the one check every window runs at OK, which refuses a
// text that the CP932 files would not give back as it was typed, or that
// is longer than its box takes (a box never cuts what it is given).
#include <cstddef>
#include <optional>
#include <string>

namespace orvane {

enum class EntryText {
  ServerName,    // group editor: the installation's server name
  GroupName,     // group editor: each group's name
  StationName,   // station editor: each station's name
  DataFolder,    // data-folder window: the folder of the data files
  BackupFolder,  // backup window: the destination folder
};

// The most a text box takes; a text without a limit of its own gets this.
inline constexpr int kLongestEntry = 32767;

struct EntryTextRule {
  const char* caption;  // how a message names the text
  int maxLength;        // characters the box takes
  size_t maxBytes;      // CP932 bytes the store keeps; 0: no limit of its own
};

const EntryTextRule& EntryRule(EntryText text);

// The message that refuses `value` (UTF-8), naming the first character that
// the files cannot hold as it is ("グループ名に使用できない文字「ü」(U+00FC)
// が含まれています。…"), or saying that the text is longer than its store
// keeps or than its box takes ("グループ名が長すぎます。40文字以内で…");
// nullopt when the text may be stored.
std::optional<std::string> CheckEntryText(EntryText text, const std::string& value);

}  // namespace orvane
