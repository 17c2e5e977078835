/*
 * Tests DecodePicture on BMP files written by Bytes from BitmapFile.h, one case per layout:
 * paletted 1-, 4- and 8-bit, 16-, 24- and 32-bit, OS/2 headers, and bit-field masks in headers of
 * several sizes. Each decoded picture is turned back into 0xRRGGBB rows, top row first, and
 * compared whole.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/picture/BitmapFile.h"
#include "core/picture/DecodePicture.h"

namespace {

using Colours = std::vector<std::vector<uint32_t>>;  // 0xRRGGBB, rows top first

struct BitmapCase {
  const char* what;
  BitmapFile file;
  Colours expected;
};

void PrintTo(const BitmapCase& c, std::ostream* out) {
  *out << c.what;
}

// The picture's pixels as 0xRRGGBB rows, every pixel checked to be opaque.
Colours ColoursOf(const Picture& picture) {
  // Pixels are read row by row at y * width + x; the alpha byte must be 0xFF and is then dropped.
  Colours rows(static_cast<size_t>(picture.height));
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      const uint32_t pixel = picture.pixels[static_cast<size_t>(y * picture.width + x)];
      EXPECT_EQ(pixel >> 24, 0xFFu) << x << "," << y;
      rows[static_cast<size_t>(y)].push_back(pixel & 0xFFFFFF);
    }
  }
  return rows;
}

class BitmapFormatTest : public testing::TestWithParam<BitmapCase> {};

TEST_P(BitmapFormatTest, DecodesEveryPixel) {
  std::u16string why;
  const std::optional<Picture> picture = DecodePicture(Bytes(GetParam().file), &why);
  // The reason is narrowed to char unit by unit for printing.
  ASSERT_TRUE(picture) << std::string(why.begin(), why.end());
  EXPECT_EQ(ColoursOf(*picture), GetParam().expected);
}

// Eight colours, so every index used by the 4-bit and 8-bit cases (0 to 7) has a known colour.
const std::vector<uint32_t> kPalette = {0x102030, 0xFF0000, 0x00FF00, 0x0000FF,
                                        0xFFFFFF, 0x808080, 0x123456, 0xFEDCBA};

// Stored bottom row first unless the height is negative.
BitmapFile Paletted(uint32_t headerSize, uint16_t bits, std::string pixels) {
  return {.headerSize = headerSize, .bits = bits, .palette = kPalette, .pixels = pixels};
}

// Compression 3 makes Bytes write the masks: after the header when it is 40 bytes long, inside it
// for longer ones.
BitmapFile Masked(uint32_t headerSize, uint16_t bits, std::array<uint32_t, 3> masks,
                  std::vector<std::vector<uint32_t>> rows, int32_t height = 2) {
  return {.headerSize = headerSize,
          .height = height,
          .bits = bits,
          .compression = 3,
          .masks = masks,
          .pixels = Rows(bits, rows)};
}

// Narrow channels are widened by repeating their top bits: 0x0841 in 5-6-5 gives red 1 (1<<3 |
// 1>>2 = 8), green 2 (2<<2 | 2>>4 = 8) and blue 1, so 0x080808. 0x4210 in 5-5-5 gives 16 each,
// 16<<3 | 16>>2 = 0x84.
constexpr std::array<uint32_t, 3> kMasks565 = {0xF800, 0x07E0, 0x001F};
constexpr std::array<uint32_t, 3> kMasks555 = {0x7C00, 0x03E0, 0x001F};

// With colorsUsed 2, index 9 decodes as black. 24-bit values are stored low byte first, as B, G,
// R. The 32-bit blue-first masks read 0x11223344 as red 0x33, green 0x22 and blue 0x11. A 10-bit
// channel of 0x200 keeps its top 8 bits, 0x80. For 3-3-2, 0x49 gives red 2 and green 2, widened to
// 0x49, and blue 1, widened to 0x55.
INSTANTIATE_TEST_SUITE_P(
    Layouts, BitmapFormatTest,
    testing::Values(
        BitmapCase{"1 bit",
                   {.headerSize = 40,
                    .bits = 1,
                    .palette = {0x112233, 0xAABBCC},
                    .pixels = Rows(1, {{1, 0, 1}, {0, 0, 1}})},
                   {{0x112233, 0x112233, 0xAABBCC}, {0xAABBCC, 0x112233, 0xAABBCC}}},
        BitmapCase{"4 bits",
                   Paletted(40, 4, Rows(4, {{1, 2, 3}, {4, 5, 7}})),
                   {{0xFFFFFF, 0x808080, 0xFEDCBA}, {0xFF0000, 0x00FF00, 0x0000FF}}},
        BitmapCase{"8 bits",
                   Paletted(40, 8, Rows(8, {{7, 6, 5}, {0, 1, 2}})),
                   {{0x102030, 0xFF0000, 0x00FF00}, {0xFEDCBA, 0x123456, 0x808080}}},
        BitmapCase{"8 bits, index beyond the colours used is black",
                   {.bits = 8,
                    .palette = {0x102030, 0xFF0000},
                    .colorsUsed = 2,
                    .pixels = Rows(8, {{1, 0, 9}, {0, 1, 0}})},
                   {{0x102030, 0xFF0000, 0x102030}, {0xFF0000, 0x102030, 0x000000}}},
        BitmapCase{"24 bits",
                   {.pixels = Rows(24, {{0x010203, 0x040506, 0x070809}, {0xA, 0xB, 0xC}})},
                   {{0x00000A, 0x00000B, 0x00000C}, {0x010203, 0x040506, 0x070809}}},
        BitmapCase{
            "24 bits top down",
            {.height = -2, .pixels = Rows(24, {{0x010203, 0x040506, 0x070809}, {0xA, 0xB, 0xC}})},
            {{0x010203, 0x040506, 0x070809}, {0x00000A, 0x00000B, 0x00000C}}},
        BitmapCase{
            "16 bits without masks are 5-5-5",
            {.bits = 16, .pixels = Rows(16, {{0x7C00, 0x03E0, 0x001F}, {0x7FFF, 0, 0x4210}})},
            {{0xFFFFFF, 0x000000, 0x848484}, {0xFF0000, 0x00FF00, 0x0000FF}}},
        BitmapCase{"32 bits ignore the alpha byte",
                   {.bits = 32,
                    .pixels = Rows(32, {{0x00FF0000, 0x7F00FF00, 0x000000FF},
                                        {0xFF123456, 0, 0x00FFFFFF}})},
                   {{0x123456, 0x000000, 0xFFFFFF}, {0xFF0000, 0x00FF00, 0x0000FF}}},
        BitmapCase{"OS/2 12-byte header, 8 bits with 3-byte colours",
                   Paletted(12, 8, Rows(8, {{7, 6, 5}, {0, 1, 2}})),
                   {{0x102030, 0xFF0000, 0x00FF00}, {0xFEDCBA, 0x123456, 0x808080}}},
        BitmapCase{"OS/2 12-byte header, 24 bits",
                   {.headerSize = 12, .pixels = Rows(24, {{1, 2, 3}, {4, 5, 6}})},
                   {{4, 5, 6}, {1, 2, 3}}},
        BitmapCase{"OS/2 64-byte header, 4 bits",
                   Paletted(64, 4, Rows(4, {{1, 2, 3}, {4, 5, 7}})),
                   {{0xFFFFFF, 0x808080, 0xFEDCBA}, {0xFF0000, 0x00FF00, 0x0000FF}}},
        BitmapCase{"bit fields after a 40-byte header, 5-6-5",
                   Masked(40, 16, kMasks565, {{0xF800, 0x07E0, 0x001F}, {0xFFFF, 0x0841, 0}}),
                   {{0xFFFFFF, 0x080808, 0x000000}, {0xFF0000, 0x00FF00, 0x0000FF}}},
        BitmapCase{"bit fields in a 52-byte header, 5-6-5",
                   Masked(52, 16, kMasks565, {{0xF800, 0x07E0, 0x001F}, {0, 0, 0}}),
                   {{0, 0, 0}, {0xFF0000, 0x00FF00, 0x0000FF}}},
        BitmapCase{
            "bit fields in a 56-byte header, 5-5-5 top down",
            Masked(56, 16, kMasks555, {{0x7C00, 0x03E0, 0x001F}, {0x4000, 0x0200, 0x0010}}, -2),
            {{0xFF0000, 0x00FF00, 0x0000FF}, {0x840000, 0x008400, 0x000084}}},
        BitmapCase{"bit fields in a 108-byte header, 32 bits blue first",
                   Masked(108, 32, {0xFF00, 0xFF0000, 0xFF000000},
                          {{0x0000FF00, 0x00FF0000, 0xFF000000}, {0x11223344, 0, 0}}),
                   {{0x332211, 0, 0}, {0xFF0000, 0x00FF00, 0x0000FF}}},
        BitmapCase{"bit fields in a 124-byte header, 10 bits a channel",
                   Masked(124, 32, {0x3FF00000, 0x000FFC00, 0x000003FF},
                          {{0x3FF00000, 0x000FFC00, 0x000003FF}, {0x20080200, 0, 0}}),
                   {{0x808080, 0, 0}, {0xFF0000, 0x00FF00, 0x0000FF}}},
        BitmapCase{"bit fields of 3-3-2 bits",
                   Masked(40, 16, {0xE0, 0x1C, 0x03}, {{0xE0, 0x1C, 0x03}, {0x49, 0, 0}}),
                   {{0x494955, 0, 0}, {0xFF0000, 0x00FF00, 0x0000FF}}}));

}  // namespace
