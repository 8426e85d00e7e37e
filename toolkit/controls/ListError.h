#pragma once
// EListError: the toolkit's list-index error, raised by a list read or write
// with an index outside the list.

#include <cstdint>
#include <stdexcept>
#include <string>

class EListError : public std::out_of_range {
 public:
  explicit EListError(int32_t Index)
      : std::out_of_range("List index out of bounds (" + std::to_string(Index) + ")"), FIndex(Index) {}
  int32_t Index() const { return FIndex; }

 private:
  int32_t FIndex;
};
