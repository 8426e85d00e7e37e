#pragma once
// Saturating arithmetic for geometry: numbers that come from markup (sizes,
// indents, list depths) or from huge fonts must not overflow 32 bits.

#include <cstdint>
#include <limits>

constexpr int32_t ClampToInt32(int64_t Value) {
  constexpr int64_t Low = std::numeric_limits<int32_t>::min();
  constexpr int64_t High = std::numeric_limits<int32_t>::max();
  return int32_t(Value < Low ? Low : (Value > High ? High : Value));
}

constexpr int32_t AddClamped(int32_t A, int64_t B) { return ClampToInt32(int64_t(A) + B); }
constexpr int32_t SubClamped(int32_t A, int64_t B) { return ClampToInt32(int64_t(A) - B); }
