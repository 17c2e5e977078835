#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// Little-endian numbers at a position of a file's bytes; positions beyond its end read as 0, so a
// reader checks the length once instead of at every field.

inline uint32_t ReadLE(std::string_view bytes, size_t at, int size) {
  uint32_t value = 0;
  for (int i = size - 1; i >= 0; --i) {
    const size_t where = at + static_cast<size_t>(i);
    value = (value << 8) | (where < bytes.size() ? static_cast<uint8_t>(bytes[where]) : 0u);
  }
  return value;
}

inline uint32_t Read32(std::string_view bytes, size_t at) {
  return ReadLE(bytes, at, 4);
}

inline uint16_t Read16(std::string_view bytes, size_t at) {
  return static_cast<uint16_t>(ReadLE(bytes, at, 2));
}
