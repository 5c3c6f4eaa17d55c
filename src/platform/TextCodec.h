#pragma once
// Conversion between the program's internal UTF-8 text and the CP932
// (Windows-31J) bytes of every data, log and settings file.
#include <string>
#include <string_view>

namespace orvane::platform {

// UTF-8 -> CP932. Characters without a CP932 form become '?'.
std::string ToCp932(std::string_view utf8);
// CP932 -> UTF-8. Invalid byte sequences become U+FFFD.
std::string FromCp932(std::string_view cp932);
// True when every character of the UTF-8 text has a CP932 form.
bool IsCp932Encodable(std::string_view utf8);

}  // namespace orvane::platform
