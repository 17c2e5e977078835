/*
 * Decodes fixture JPEG, GIF and PNG files with DecodePicture and checks their size and a few
 * sampled pixels as 0xAARRGGBB. Transparency is flattened onto black, so every expected pixel is
 * opaque.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/picture/DecodePicture.h"

namespace {

struct FileCase {
  const char* name;
  int width;
  int height;
  std::vector<std::pair<int, uint32_t>> pixels;  // (index, 0xAARRGGBB) checked
};

void PrintTo(const FileCase& c, std::ostream* out) {
  *out << c.name;
}

class StbPictureTest : public testing::TestWithParam<FileCase> {};

TEST_P(StbPictureTest, DecodesTheFileOntoBlack) {
  const FileCase& c = GetParam();
  std::ifstream in(std::string(ZUNTA_TEST_DATA) + "/pictures/" + c.name, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), {}};
  std::u16string why;
  const std::optional<Picture> picture = DecodePicture(bytes, &why);
  ASSERT_TRUE(picture) << std::string(why.begin(), why.end());
  EXPECT_EQ(picture->width, c.width);
  EXPECT_EQ(picture->height, c.height);
  // Asserted rather than expected, so the sampled indices below cannot run past the pixel buffer.
  ASSERT_EQ(picture->pixels.size(), static_cast<size_t>(c.width * c.height));
  for (const auto& [index, colour] : c.pixels) {
    EXPECT_EQ(picture->pixels[static_cast<size_t>(index)], colour) << index;
  }
}

// Half-transparent white over black comes to about half of 255, which is 0x80; a fully transparent
// pixel leaves plain black.
INSTANTIATE_TEST_SUITE_P(
    Files, StbPictureTest,
    testing::Values(FileCase{"grey.jpg", 48, 32, {{0, 0xff808080}, {48 * 32 - 1, 0xff808080}}},
                    FileCase{"green.gif", 40, 30, {{0, 0xff00ff00}, {40 * 30 - 1, 0xff00ff00}}},
                    // The transparent colour shows black.
                    FileCase{"transparent.gif", 2, 1, {{0, 0xffff0000}, {1, 0xff000000}}},
                    // Opaque, half-transparent white, transparent green, opaque blue.
                    FileCase{"translucent.png",
                             4,
                             1,
                             {{0, 0xffff0000}, {1, 0xff808080}, {2, 0xff000000}, {3, 0xff0000ff}}},
                    // 16-bit samples are rounded: 65280 of 65535 is 254, not 255.
                    FileCase{"deep.png", 2, 1, {{0, 0xfffe0000}, {1, 0xff0000ff}}}));

}  // namespace
