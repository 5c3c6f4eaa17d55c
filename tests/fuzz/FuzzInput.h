#pragma once
// Helpers of the fuzz targets: the input taken apart piece by piece, and a
// scratch folder for the targets that read and rewrite files on disk.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/FakeClock.h"
#include "store/Elements.h"

namespace orvane::fuzz {

// Reads the fuzz input from the front; once it is used up every read gives
// zeros and empty pieces, so a target never reads past its end.
class FuzzInput {
 public:
  FuzzInput(const uint8_t* data, size_t size) : data_(data), size_(size) {}

  bool empty() const { return at_ >= size_; }
  uint8_t Byte();
  // A value in lo..hi, from one byte (hi - lo < 256).
  int Pick(int lo, int hi);
  // The next `n` bytes (fewer at the end).
  std::string_view Bytes(size_t n);
  // A piece whose length is the next byte.
  std::string_view Piece() { return Bytes(Byte()); }
  // Everything left.
  std::string_view Rest() { return Bytes(size_ - (at_ < size_ ? at_ : size_)); }

 private:
  const uint8_t* data_;
  size_t size_;
  size_t at_ = 0;
};

// A folder of this process for the files a target writes, on a memory file
// system where there is one (a rewrite flushes to disk). Made on first use;
// no separator at the end.
const std::string& ScratchFolder();
// ScratchFolder() + "/" + name.
std::string ScratchPath(const std::string& name);
// Removes every file of the scratch folder.
void ClearScratchFolder();
void WriteScratchFile(const std::string& name, std::string_view bytes);
// Whether a rewrite of the scratch file `name` that did not hold `original`
// any more kept `original` aside: a copy "<name>.<time>.broken" with
// exactly those bytes. True as well when the file still holds them.
bool KeptWhenRewritten(const std::string& name, std::string_view original);

// A plausible reading of every element, for the records a target stores.
ObservationValues Reading();

// The scene every target plays in, set at each call: the current clock a
// fake one standing at `utcSeconds` (moved only by the target), Japan's
// time-zone bias, and message boxes answered with their default button
// without a word.
platform::FakeClock& Scene(int64_t utcSeconds);

}  // namespace orvane::fuzz
