/*
 * Keeps a capacity count that grows in whole steps and reserves string storage to match; SetText
 * resets that count to the new text's length.
 */
#include "app/TextBuffer.h"

namespace orvane {

void clsStr::Strcat(const std::string& String2) {
  const long long needed = static_cast<long long>(text_.size() + String2.size());
  if (needed > capacity_) {
    // This is ceiling division: with step 128, capacity 0 and 300 needed, steps is (300+127)/128 =
    // 3, so capacity becomes 384.
    const long long steps = (needed - capacity_ + step_ - 1) / step_;
    capacity_ += steps * step_;
    text_.reserve(static_cast<std::string::size_type>(capacity_));
  }
  text_ += String2;
}

void clsStr::SetText(const std::string& NewText) {
  text_ = NewText;
  capacity_ = static_cast<long long>(text_.size());
}

void clsStr::SetBufSize(int NewBufSize) { step_ = NewBufSize < 1 ? kDefaultStep : NewBufSize; }

}  // namespace orvane
