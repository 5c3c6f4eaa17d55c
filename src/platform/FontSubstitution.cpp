/*
 * Maps a requested font family to an installed one by exact, case-sensitive lookup in a fixed
 * table of eight pairs. Each requested face appears in both its full-width and its ASCII spelling,
 * and a name not in the table comes back as given.
 */
#include "platform/FontSubstitution.h"

#include <array>
#include <string_view>

namespace orvane::platform {
namespace {

struct Substitute {
  std::string_view requested;
  std::string_view installed;
};

constexpr std::array<Substitute, 8> kSubstitutes{{
    {"ＭＳ ゴシック", "IPAGothic"},
    {"MS Gothic", "IPAGothic"},
    {"ＭＳ Ｐゴシック", "IPAPGothic"},
    {"MS PGothic", "IPAPGothic"},
    {"ＭＳ 明朝", "IPAMincho"},
    {"MS Mincho", "IPAMincho"},
    {"ＭＳ Ｐ明朝", "IPAPMincho"},
    {"MS PMincho", "IPAPMincho"},
}};

}  // namespace

std::string SubstituteFontFamily(const std::string& requested) {
  for (const auto& s : kSubstitutes) {
    if (s.requested == requested) return std::string(s.installed);
  }
  return requested;
}

}  // namespace orvane::platform
