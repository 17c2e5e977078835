#pragma once

#include <cstddef>
#include <span>

// Stored contents of an entry: its first 40961 bytes (all of them when it is shorter) are
// replaced by their images under a fixed byte substitution; the bytes behind stay unchanged.

inline constexpr size_t kScrambledLength = 40961;

// Turns an entry's contents into its stored form, in place.
void ScrambleEntry(std::span<char> contents);

// Turns an entry's stored form back into its contents, in place.
void UnscrambleEntry(std::span<char> stored);
