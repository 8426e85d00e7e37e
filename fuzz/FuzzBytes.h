#pragma once
// The option bytes at the front of a fuzz input: a fixed number of them, read
// as 0 where the input is shorter; the rest of the input is the text.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

template <size_t Count>
class TFuzzBytes {
 public:
  TFuzzBytes(const uint8_t* Data, size_t Size) {
    const size_t Given = Size < Count ? Size : Count;
    std::memcpy(FBytes, Data, Given);
    FText = std::string_view(reinterpret_cast<const char*>(Data) + Given, Size - Given);
  }

  uint8_t Byte(size_t I) const { return FBytes[I]; }
  int32_t Signed(size_t I) const { return int32_t(int8_t(FBytes[I])); }
  // Four bytes from I, little-endian, as a signed 32-bit number.
  int32_t Int32(size_t I) const {
    uint32_t Value = 0;
    for (size_t K = 0; K < 4; ++K) Value |= uint32_t(FBytes[I + K]) << (8 * K);
    int32_t Result;
    std::memcpy(&Result, &Value, sizeof Result);
    return Result;
  }
  // Eight bytes from I as the bits of a double: every value, NaNs and
  // subnormals included.
  double Double(size_t I) const {
    double Result;
    std::memcpy(&Result, FBytes + I, sizeof Result);
    return Result;
  }
  std::string_view Text() const { return FText; }

 private:
  uint8_t FBytes[Count] = {};
  std::string_view FText;
};
