#pragma once
// A fixed-size array indexed from 1, for the settings record, where groups,
// stations and routes are numbered from 1 everywhere (screens, files,
// settings). An index outside 1..N throws std::out_of_range.
#include <array>
#include <cstddef>
#include <stdexcept>

namespace orvane {

template <typename T, std::size_t N>
class OneBased {
 public:
  T& operator[](int i) { return items_[Slot(i)]; }
  const T& operator[](int i) const { return items_[Slot(i)]; }

  static constexpr int size() { return static_cast<int>(N); }
  auto begin() { return items_.begin(); }
  auto end() { return items_.end(); }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }

  bool operator==(const OneBased&) const = default;

 private:
  static std::size_t Slot(int i) {
    if (i < 1 || i > static_cast<int>(N)) throw std::out_of_range("index outside 1..N");
    return static_cast<std::size_t>(i - 1);
  }
  std::array<T, N> items_{};
};

}  // namespace orvane
