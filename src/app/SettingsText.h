#pragma once
// The text forms of settings-file values. Each reader takes the text found
// in the file and the key's default text; a text that is not a valid value
// of its form, or lies outside the range of its field, gives the default.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace orvane {

// A whole text that is a decimal number (blanks around it allowed, optional
// sign, fraction and exponent).
std::optional<double> WholeNumber(const std::string& text);
// The decimal number at the start of the text, after leading blanks; 0 when
// it does not start with one.
double LeadingNumber(const std::string& text);

int16_t FlagFromText(const std::string& text, const std::string& def);   // -1 / 0
int16_t TruthFromText(const std::string& text, const std::string& def);  // -1 / 0, also True/False
int16_t Int16FromText(const std::string& text, const std::string& def);
uint8_t ByteFromText(const std::string& text, const std::string& def);
int32_t LongFromText(const std::string& text, const std::string& def);
float SingleFromText(const std::string& text, const std::string& def);
int16_t UnitFromText(const std::string& text, const std::string& def);

// Shortest decimal form with at most 7 significant digits; exponent form
// ("1E-05", "1.234568E+08") for very small or very large values.
std::string SingleText(float value);

using RouteEntries = std::array<uint8_t, 17>;
// Reads "00,02,05,..." into the entries; entries after the last one given
// keep their value.
void ReadRouteList(const std::string& text, RouteEntries& route);
// Two digits per entry, joined by ",".
std::string RouteListText(const RouteEntries& route);

}  // namespace orvane
