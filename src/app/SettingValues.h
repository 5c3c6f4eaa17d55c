#pragma once
// Settings that the settings file keeps as texts and the program uses as
// numbers: the collection cycle, the observation interval and the number of
// sends of a read job. Each holds the text exactly as read (and writes it
// back unchanged) and the value read from it once, when the text is set: at
// load, or when a settings dialog stores a choice.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace orvane {

// The collection cycle: "手動収集" (no automatic collection), "10分",
// "20分", "30分", "1時間" or "2時間".
class CollectCycle {
 public:
  CollectCycle() = default;
  CollectCycle(std::string text);                                      // NOLINT: a cycle is set from its text
  CollectCycle(const char* text) : CollectCycle(std::string(text)) {}  // NOLINT
  // The text of a cycle of `seconds` (0 for manual collection only).
  static CollectCycle OfSeconds(int32_t seconds);
  // The six texts, in the order a cycle list shows them.
  static const std::vector<std::string>& Texts();

  const std::string& Text() const { return text_; }
  // 0, 600, 1200, 1800, 3600 or 7200; nullopt for a text outside the list
  // (the collection keeps the cycle it has).
  std::optional<int32_t> Seconds() const { return seconds_; }
  // "手動収集": collection only on request.
  bool IsManual() const { return seconds_ == 0; }

  bool operator==(const CollectCycle& other) const { return text_ == other.text_; }

 private:
  std::string text_;
  std::optional<int32_t> seconds_;
};

// The observation interval: "0" (10-minute records), "1" (30), "2" (60).
class RecordInterval {
 public:
  RecordInterval() = default;
  RecordInterval(std::string text);                                        // NOLINT
  RecordInterval(const char* text) : RecordInterval(std::string(text)) {}  // NOLINT

  const std::string& Text() const { return text_; }
  // The whole number the text starts with, 0 when it starts with none.
  int32_t Code() const { return code_; }

  bool operator==(const RecordInterval& other) const { return text_ == other.text_; }

 private:
  std::string text_;
  int32_t code_ = 0;
};

// How many times a read job is sent before it is given up: "1" to "10".
class RetryCount {
 public:
  RetryCount() = default;
  RetryCount(std::string text);                                    // NOLINT
  RetryCount(const char* text) : RetryCount(std::string(text)) {}  // NOLINT

  const std::string& Text() const { return text_; }
  // The text as a whole number, halves to even; 5 when it is no number.
  int32_t Sends() const { return sends_; }

  bool operator==(const RetryCount& other) const { return text_ == other.text_; }

 private:
  std::string text_;
  int32_t sends_ = 5;
};

}  // namespace orvane
