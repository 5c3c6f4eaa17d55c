#pragma once
// What became of a read or test request that a window made of the
// collector.
namespace orvane {

enum class RequestResult {
  kIgnored,     // the group or station is not in use: nothing asked, nothing shown
  kRefused,     // a message box told the user why; nothing was queued
  kAsked,       // handed to the link (a whole-system request: to every group with its port on)
  kNothingDue,  // a read handed to the link that found no record due at any station asked
};

}  // namespace orvane
