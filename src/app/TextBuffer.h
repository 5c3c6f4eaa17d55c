#pragma once
// clsStr: a growing text buffer that the settings-file writer assembles the
// whole file in. Capacity grows by whole growth steps, so a large step keeps
// the number of enlargements small.
#include <string>

namespace orvane {

class clsStr {
 public:
  static constexpr int kDefaultStep = 128;

  // Appends the text.
  void Strcat(const std::string& String2);
  // The characters in use.
  const std::string& Text() const { return text_; }
  // Replaces the whole content; in use and capacity become its length.
  void SetText(const std::string& NewText);
  // Sets the growth step; a value below 1 sets the default step.
  void SetBufSize(int NewBufSize);

  int BufSize() const { return step_; }
  long long Capacity() const { return capacity_; }

 private:
  std::string text_;
  long long capacity_ = 0;
  int step_ = kDefaultStep;
};

}  // namespace orvane
