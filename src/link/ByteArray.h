#pragma once
// The byte strings the radio link passes around: packets, frames, data blocks.
#include <cstdint>
#include <vector>

namespace orvane {

using ByteArray = std::vector<uint8_t>;

// Number of elements; 0 for an empty array.
inline int32_t GetByteArrayLength(const ByteArray& bytes) { return static_cast<int32_t>(bytes.size()); }

}  // namespace orvane
