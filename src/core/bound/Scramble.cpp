#include "core/bound/Scramble.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace {

using Substitution = std::array<uint8_t, 256>;

// b -> 167 b + 89 (mod 256): a permutation, since 167 is odd, and one without fixed points
// (166 b = -89 has no solution mod 256, 166 being even and 89 odd), so every scrambled byte
// differs from the original one.
constexpr Substitution MakeScramble() {
  Substitution table{};
  for (int b = 0; b < 256; ++b) {
    table[b] = static_cast<uint8_t>((167 * b + 89) & 0xFF);
  }
  return table;
}

constexpr Substitution Invert(const Substitution& forward) {
  Substitution inverse{};
  for (int b = 0; b < 256; ++b) {
    inverse[forward[b]] = static_cast<uint8_t>(b);
  }
  return inverse;
}

constexpr Substitution kScramble = MakeScramble();
constexpr Substitution kUnscramble = Invert(kScramble);

void Substitute(std::span<char> bytes, const Substitution& table) {
  const size_t count = std::min(bytes.size(), kScrambledLength);
  for (size_t i = 0; i < count; ++i) {
    bytes[i] = static_cast<char>(table[static_cast<uint8_t>(bytes[i])]);
  }
}

}  // namespace

void ScrambleEntry(std::span<char> contents) {
  Substitute(contents, kScramble);
}

void UnscrambleEntry(std::span<char> stored) {
  Substitute(stored, kUnscramble);
}
