#include "app/EntryTexts.h"

#include <cstdio>

#include "platform/TextCodec.h"

namespace orvane {

namespace {

// Indexed by EntryText. The server name takes 256 characters and a group
// name 40, as the group editor has always limited them; a station name and
// the backup destination have no limit of their own; the data folder is
// kept in the registry in at most 255 CP932 bytes (a longer value is not
// read back, and the next start would fall back to the default folder).
constexpr EntryTextRule kRules[] = {
    {"サーバ名称", 256, 0},
    {"グループ名", 40, 0},
    {"プルベット名", kLongestEntry, 0},
    {"フォルダ", 255, 255},
    {"保存先フォルダ", kLongestEntry, 0},
};

// "U+00FC" for one character given in UTF-8.
std::string CodePointText(const std::string& character) {
  const auto* b = reinterpret_cast<const unsigned char*>(character.data());
  const size_t n = character.size();
  unsigned long cp = b[0];
  if (n == 2) cp = (b[0] & 0x1Fu) << 6 | (b[1] & 0x3Fu);
  if (n == 3) cp = (b[0] & 0x0Fu) << 12 | (b[1] & 0x3Fu) << 6 | (b[2] & 0x3Fu);
  if (n == 4) cp = (b[0] & 0x07u) << 18 | (b[1] & 0x3Fu) << 12 | (b[2] & 0x3Fu) << 6 | (b[3] & 0x3Fu);
  char text[16];
  std::snprintf(text, sizeof text, "U+%04lX", cp);
  return text;
}

// Characters as a text box counts them; every character the files hold is
// one.
size_t CharacterCount(const std::string& utf8) {
  size_t n = 0;
  for (unsigned char c : utf8) n += (c & 0xC0u) != 0x80u ? 1 : 0;
  return n;
}

}  // namespace

const EntryTextRule& EntryRule(EntryText text) { return kRules[static_cast<int>(text)]; }

std::optional<std::string> CheckEntryText(EntryText text, const std::string& value) {
  const EntryTextRule& rule = EntryRule(text);
  if (const auto lost = platform::FirstCharacterLostInCp932(value))
    return std::string(rule.caption) + "に使用できない文字「" + *lost + "」(" + CodePointText(*lost) +
           ")が含まれています。使用できる文字で設定してください。";
  if (rule.maxBytes > 0 && platform::ToCp932(value).size() > rule.maxBytes)
    return std::string(rule.caption) + "が長すぎます。半角" + std::to_string(rule.maxBytes) +
           "文字（全角文字は2文字分）以内で設定してください。";
  // A text longer than its box takes (read from the settings file, or
  // pasted) is refused whole, never kept cut.
  if (CharacterCount(value) > static_cast<size_t>(rule.maxLength))
    return std::string(rule.caption) + "が長すぎます。" + std::to_string(rule.maxLength) +
           "文字以内で設定してください。";
  return std::nullopt;
}

}  // namespace orvane
