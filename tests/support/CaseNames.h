#pragma once
// Readable names for the cases of a parameterised test, so that a case is
// named by what it is about (GoogleTest allows letters, digits and "_"):
//   INSTANTIATE_TEST_SUITE_P(Cases, Schedule, ::testing::Values(...),
//                            test::NameFrom(&MarkCase::what));
// names the case {"10 min, :33 second try", ...} "10Min33SecondTry".
// Header only, with nothing of the program, so the simulator's tests use
// it too.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace orvane::test {

// The words of `text` run together, each begun with a capital; a character
// that is no ASCII letter or digit ends a word and is left out.
inline std::string CaseName(std::string_view text) {
  std::string out;
  bool wordStart = true;
  for (char c : text) {
    const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    const bool digit = c >= '0' && c <= '9';
    if (!letter && !digit) {
      wordStart = true;
      continue;
    }
    out += wordStart && c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    wordStart = false;
  }
  return out;
}

// A number as part of a name: "-40" as "Minus40", "0.2" as "0_2".
inline std::string NumberName(double value) {
  std::ostringstream text;
  text << value;
  std::string out;
  for (char c : text.str()) {
    if (c == '-') {
      out += "Minus";
    } else if (c == '.') {
      out += '_';
    } else {
      out += c;
    }
  }
  return out;
}

// The name generator of a table whose rows describe themselves in a text
// member.
template <class Case, class Text>
auto NameFrom(Text Case::*member) {
  return [member](const ::testing::TestParamInfo<Case>& info) { return CaseName(info.param.*member); };
}

// The name generator of a list of command-line arguments.
inline std::string ArgumentsName(const ::testing::TestParamInfo<std::vector<std::string>>& info) {
  std::string all;
  for (const std::string& a : info.param) all += a + " ";
  return CaseName(all);
}

}  // namespace orvane::test
