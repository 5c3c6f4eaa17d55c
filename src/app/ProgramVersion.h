#pragma once
// The version of this program, as the communication log, the splash and the
// About box show it.
namespace orvane {

inline constexpr const char* kProgramVersion = "1.1.4";

}  // namespace orvane
