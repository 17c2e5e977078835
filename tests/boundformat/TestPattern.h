#pragma once

#include <cstddef>
#include <string>

// Bytes that differ from their neighbours, so that a shifted or mixed-up copy shows.
inline std::string Pattern(size_t length, int seed) {
  std::string bytes(length, '\0');
  for (size_t i = 0; i < length; ++i) {
    bytes[i] = static_cast<char>((i * 31 + i / 251 + seed) & 0xFF);
  }
  return bytes;
}
