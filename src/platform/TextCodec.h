#pragma once
// Conversion between the program's internal UTF-8 text and the CP932
// (Windows-31J) bytes of every data, log and settings file.
#include <optional>
#include <string>
#include <string_view>

namespace orvane::platform {

// UTF-8 -> CP932. Characters without a CP932 form become '?'.
std::string ToCp932(std::string_view utf8);
// CP932 -> UTF-8. Invalid byte sequences become U+FFFD.
std::string FromCp932(std::string_view cp932);
// The first character of the UTF-8 text that a CP932 file does not give
// back as it was: one without a CP932 form ("ü"), or one that CP932 holds
// only as another character ("〜" comes back as "～", "¥" as a
// backslash). A byte that is no UTF-8 counts as such a character. nullopt
// when the whole text comes back unchanged.
std::optional<std::string> FirstCharacterLostInCp932(std::string_view utf8);

}  // namespace orvane::platform
