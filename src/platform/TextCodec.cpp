#include "platform/TextCodec.h"

#include <iconv.h>

#include <cerrno>
#include <mutex>

namespace orvane::platform {
namespace {

// iconv descriptors are expensive to open; keep one per direction.
struct Converter {
  iconv_t cd;
  std::mutex mu;
  Converter(const char* to, const char* from) : cd(iconv_open(to, from)) {}
  ~Converter() {
    if (cd != reinterpret_cast<iconv_t>(-1)) iconv_close(cd);
  }
};

Converter& Encoder() {
  static Converter c("CP932", "UTF-8");
  return c;
}
Converter& Decoder() {
  static Converter c("UTF-8", "CP932");
  return c;
}

// Converts `in`; on an unconvertible or invalid sequence writes `bad` and
// skips `skip` input bytes (one UTF-8 character when encoding).
std::string Convert(Converter& conv, std::string_view in, std::string_view bad, bool utf8Input, bool* lossless) {
  std::lock_guard<std::mutex> lock(conv.mu);
  if (lossless) *lossless = true;
  std::string out;
  out.reserve(in.size() * 2 + 8);
  if (conv.cd == reinterpret_cast<iconv_t>(-1)) {
    if (lossless) *lossless = false;
    return std::string(in);
  }
  iconv(conv.cd, nullptr, nullptr, nullptr, nullptr);
  char* src = const_cast<char*>(in.data());
  size_t srcLeft = in.size();
  char buf[4096];
  while (srcLeft > 0) {
    char* dst = buf;
    size_t dstLeft = sizeof buf;
    size_t r = iconv(conv.cd, &src, &srcLeft, &dst, &dstLeft);
    out.append(buf, static_cast<size_t>(dst - buf));
    if (r != static_cast<size_t>(-1)) break;
    if (errno == E2BIG) continue;
    // EILSEQ or EINVAL: replace one character and go on.
    if (lossless) *lossless = false;
    out.append(bad);
    size_t skip = 1;
    if (utf8Input) {
      unsigned char c = static_cast<unsigned char>(*src);
      skip = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
    } else {
      // A lead byte takes its neighbour along only when that could be its
      // second byte: a line end or a "=" after a stray lead byte (a UTF-8
      // file read as CP932) stays what it is.
      const auto c = static_cast<unsigned char>(src[0]);
      const bool lead = (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC);
      const auto next = srcLeft >= 2 ? static_cast<unsigned char>(src[1]) : 0;
      const bool trail = (next >= 0x40 && next <= 0x7E) || (next >= 0x80 && next <= 0xFC);
      skip = lead && trail ? 2 : 1;
    }
    if (skip > srcLeft) skip = srcLeft;
    src += skip;
    srcLeft -= skip;
    iconv(conv.cd, nullptr, nullptr, nullptr, nullptr);
  }
  // Flush any shift state.
  char* dst = buf;
  size_t dstLeft = sizeof buf;
  iconv(conv.cd, nullptr, nullptr, &dst, &dstLeft);
  out.append(buf, static_cast<size_t>(dst - buf));
  return out;
}

// Every character of `text` is a whole UTF-8 sequence.
bool WholeUtf8(std::string_view text) {
  for (size_t at = 0; at < text.size();) {
    const auto lead = static_cast<unsigned char>(text[at]);
    const size_t length = lead < 0x80                    ? 1
                          : lead >= 0xC2 && lead <= 0xDF ? 2
                          : lead >= 0xE0 && lead <= 0xEF ? 3
                          : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                         : 0;
    if (length == 0 || length > text.size() - at) return false;
    for (size_t k = 1; k < length; ++k)
      if ((static_cast<unsigned char>(text[at + k]) & 0xC0) != 0x80) return false;
    at += length;
  }
  return true;
}

}  // namespace

// CP932 holds ASCII as it is: a text's ASCII end (the hexadecimal bytes of
// a log line) is copied, and only what comes before it is converted, when
// that part is whole UTF-8 (so that a broken sequence is replaced just as
// the conversion of the whole text replaces it).
std::string ToCp932(std::string_view utf8) {
  size_t head = utf8.size();
  while (head > 0 && static_cast<unsigned char>(utf8[head - 1]) < 0x80) --head;
  if (head == 0) return std::string(utf8);
  if (head == utf8.size() || !WholeUtf8(utf8.substr(0, head))) return Convert(Encoder(), utf8, "?", true, nullptr);
  return Convert(Encoder(), utf8.substr(0, head), "?", true, nullptr).append(utf8.substr(head));
}

std::string FromCp932(std::string_view cp932) { return Convert(Decoder(), cp932, "\xEF\xBF\xBD", false, nullptr); }

std::optional<std::string> FirstCharacterLostInCp932(std::string_view utf8) {
  for (size_t at = 0; at < utf8.size();) {
    const unsigned char lead = static_cast<unsigned char>(utf8[at]);
    size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    if (length > utf8.size() - at) length = utf8.size() - at;
    const std::string_view character = utf8.substr(at, length);
    at += length;
    bool lossless = true;
    const std::string bytes = Convert(Encoder(), character, "?", true, &lossless);
    if (!lossless || FromCp932(bytes) != character) return std::string(character);
  }
  return std::nullopt;
}

}  // namespace orvane::platform
