/*
 * Builds 6-pixel-wide BMPs whose pixel data is hand-written run-length codes, decodes them, and
 * compares the result row by row as the text that Letters makes. The cases cover runs, literal
 * stretches, deltas, end-of-line and end-of-bitmap codes, data that is cut off or ends early, rows
 * stored top first, and the 4-bit form.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/picture/BitmapFile.h"
#include "core/picture/DecodePicture.h"

namespace {

// Palette indices shown as letters: '.' for a pixel the codes never reach (black).
const std::vector<uint32_t> kPalette = {0x000010, 0x000011, 0x000012, 0x000013,
                                        0x000014, 0x000015, 0x000016, 0x000017};

std::vector<std::string> Letters(const Picture& picture) {
  std::vector<std::string> rows;
  for (int y = 0; y < picture.height; ++y) {
    std::string row;
    for (int x = 0; x < picture.width; ++x) {
      const uint32_t pixel = picture.pixels[static_cast<size_t>(y * picture.width + x)];
      // The low byte less 0x10 is the palette index, so 0x000012 gives 'c'; the alpha byte is not
      // looked at.
      row += pixel == 0xff000000u ? '.' : static_cast<char>('a' + (pixel & 0xFF) - 0x10);
    }
    rows.push_back(row);
  }
  return rows;
}

struct RunCase {
  const char* what;
  uint16_t bits;
  int32_t height;
  std::vector<uint8_t> codes;
  std::vector<std::string> expected;  // rows top first
};

void PrintTo(const RunCase& c, std::ostream* out) {
  *out << c.what;
}

class RunLengthTest : public testing::TestWithParam<RunCase> {};

TEST_P(RunLengthTest, FollowsTheCodes) {
  const RunCase& c = GetParam();
  const BitmapFile file{.width = 6,
                        .height = c.height,
                        .bits = c.bits,
                        .compression = c.bits == 8 ? 1u : 2u,
                        .palette = kPalette,
                        .pixels = std::string(c.codes.begin(), c.codes.end())};
  std::u16string why;
  const std::optional<Picture> picture = DecodePicture(Bytes(file), &why);
  ASSERT_TRUE(picture) << std::string(why.begin(), why.end());
  EXPECT_EQ(Letters(*picture), c.expected);
}

// In the first case the rows are coded bottom first. 2,1 gives two 'b'. 0,3 starts three literal
// indices 2,3,4, padded by one 0 to an even byte count. 1,5 gives one 'f', and 0,0 ends the line.
// 6,7 fills the next row, and 3,6 gives three 'g' before 0,1 ends the bitmap. In the delta case,
// 0,2,3,1 moves 3 right and 1 up, from x 2 to x 5.
INSTANTIATE_TEST_SUITE_P(
    Codes, RunLengthTest,
    testing::Values(
        RunCase{"8 bits: runs, a literal stretch with padding, end of line and of bitmap",
                8,
                3,
                {2, 1, 0, 3, 2, 3, 4, 0, 1, 5, 0, 0, 6, 7, 0, 0, 3, 6, 0, 1},
                {"ggg...", "hhhhhh", "bbcdef"}},
        RunCase{"8 bits: a delta skips pixels, which stay black",
                8,
                3,
                {2, 1, 0, 2, 3, 1, 1, 2, 0, 0, 6, 3, 0, 1},
                {"dddddd", ".....c", "bb...."}},
        RunCase{"8 bits: a run past the row's end is cut off",
                8,
                2,
                {9, 4, 0, 0, 2, 5, 0, 1},
                {"ff....", "eeeeee"}},
        RunCase{"8 bits: codes that stop early leave the rest black",
                8,
                2,
                {3, 6},
                {"......", "ggg..."}},
        RunCase{"8 bits stored top first", 8, -2, {6, 1, 0, 0, 6, 2, 0, 1}, {"bbbbbb", "cccccc"}},
        RunCase{"4 bits: runs alternate the two halves of their byte",
                4,
                2,
                {5, 0x12, 0, 0, 6, 0x34, 0, 1},
                {"dedede", "bcbcb."}},
        RunCase{"4 bits: an odd literal stretch, padded, then a delta",
                4,
                2,
                {0, 3, 0x56, 0x70, 0, 2, 1, 1, 1, 0x11, 0, 1},
                {"....b.", "fgh..."}}));

}  // namespace
