/*
 * Tests ScrambleEntry and UnscrambleEntry on stored bytes. The scramble must move every one of 256
 * distinct bytes without losing any and be undone exactly by the unscramble. It must also change
 * only the first kScrambledLength bytes of a longer entry.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <string>

#include "core/bound/Scramble.h"

namespace {

std::string AllBytes() {
  std::string bytes(256, '\0');
  std::iota(bytes.begin(), bytes.end(), '\0');
  return bytes;
}

TEST(Scramble, IsAPermutationWithoutFixedPointsThatUnscrambleUndoes) {
  const std::string original = AllBytes();
  std::string stored = original;
  ScrambleEntry(stored);
  for (size_t b = 0; b < original.size(); ++b) {
    EXPECT_NE(stored[b], original[b]) << "byte " << b;
  }
  std::string sorted = stored;
  // Bytes are compared as unsigned so the sort matches the 0 to 255 order made by iota, whatever
  // the signedness of char.
  std::sort(sorted.begin(), sorted.end(),
            [](char a, char b) { return static_cast<uint8_t>(a) < static_cast<uint8_t>(b); });
  EXPECT_EQ(sorted, original);
  UnscrambleEntry(stored);
  EXPECT_EQ(stored, original);
}

TEST(Scramble, ReachesExactlyTheFirst40961Bytes) {
  // Two bytes past the scrambled length must stay 'x', while the last byte inside it must be
  // replaced.
  std::string stored(kScrambledLength + 2, 'x');
  ScrambleEntry(stored);
  EXPECT_EQ(std::count(stored.begin(), stored.end(), 'x'), 2);
  EXPECT_NE(stored[kScrambledLength - 1], 'x');
  EXPECT_EQ(stored.substr(kScrambledLength), "xx");
}

}  // namespace
