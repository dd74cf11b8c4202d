#pragma once
// The few numeric helpers the engine and the windows share. Integer division
// and remainder cut toward zero (the remainder takes the sign of the
// dividend); rounding goes to the nearest value with ties to even; Int keeps
// the whole part as a real. Extended precision is long double (80-bit on x86-64).

#include <cmath>
#include <cstdint>

namespace kelmora {

// Nearest whole number, ties to even (the default rounding mode).
inline int64_t Round(long double x) { return static_cast<int64_t>(std::nearbyintl(x)); }

// Whole part, cut toward zero, as an integer.
inline int64_t Trunc(long double x) { return static_cast<int64_t>(std::truncl(x)); }

// Whole part, cut toward zero, kept as a real.
inline long double Int(long double x) { return std::truncl(x); }

// Quotient and remainder cut toward zero (C++ integer semantics, named so
// that the intent shows at each use).
template <typename T>
constexpr T Div(T a, T b) {
  return a / b;
}
template <typename T>
constexpr T Mod(T a, T b) {
  return a % b;
}

static_assert(Div(-7, 2) == -3 && Mod(-7, 2) == -1 && Mod(7, -2) == 1);

}  // namespace kelmora
