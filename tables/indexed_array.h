#pragma once
// A fixed-size array indexed by its own declared bounds (from 1, or from 42 for
// the latitude rows), so readers index the tables with the numbers the rest of
// the program uses. An index outside the bounds stops the program at once
// instead of reading a neighbouring table.

#include <cstddef>
#include <cstdio>
#include <cstdlib>

namespace kelmora {

[[noreturn]] inline void IndexOutOfBounds(long index, long low, long high) {
  std::fprintf(stderr, "kelmora: table index %ld outside [%ld..%ld]\n", index, low, high);
  std::abort();
}

template <typename T, int Low, int High>
struct IndexedArray {
  static_assert(Low <= High);
  static constexpr int low = Low;
  static constexpr int high = High;
  static constexpr std::size_t count = static_cast<std::size_t>(High - Low + 1);

  T elements[count];

  constexpr T& operator[](int i) {
    if (i < Low || i > High) IndexOutOfBounds(i, Low, High);
    return elements[i - Low];
  }
  constexpr const T& operator[](int i) const {
    if (i < Low || i > High) IndexOutOfBounds(i, Low, High);
    return elements[i - Low];
  }
  static constexpr bool Contains(int i) { return i >= Low && i <= High; }
  constexpr T* begin() { return elements; }
  constexpr T* end() { return elements + count; }
  constexpr const T* begin() const { return elements; }
  constexpr const T* end() const { return elements + count; }
};

}  // namespace kelmora
