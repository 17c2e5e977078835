/*
 * Feeds DecodePicture bytes that are empty, cut short or carry impossible headers, and checks that
 * each is refused with its UTF-16 reason. The cases come from fixture files cut at a set length,
 * from the small bitmap kBitmap, or from a default BitmapFile with one field changed by With and
 * serialised by Bytes. Further tests pin the pixel limit, doctor two JPEG headers, and decode a
 * bitmap cut in the middle of its pixels.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "core/picture/BitmapFile.h"
#include "core/picture/DecodePicture.h"
#include "core/picture/Picture.h"

namespace {

std::string Fixture(const char* name) {
  std::ifstream in(std::string(ZUNTA_TEST_DATA) + "/pictures/" + name, std::ios::binary);
  // A fixture that fails to open gives an end iterator at once, so the result is an empty string.
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Three pixels a row and two rows at 24 bits. Each row is 9 bytes padded to 12, and the rows
// follow a 14-byte file header and a 40-byte info header, 54 bytes in all.
const std::string kBitmap = Bytes({.pixels = Rows(24, {{1, 2, 3}, {4, 5, 6}})});

// Takes the file by value so that each case edits its own copy; the capture-free lambdas below
// convert to this plain function pointer.
BitmapFile With(BitmapFile file, void (*change)(BitmapFile&)) {
  change(file);
  return file;
}

struct BrokenCase {
  const char* what;
  std::string bytes;
  std::u16string reason;  // stb_image's own words are left out: they follow its version
};

void PrintTo(const BrokenCase& c, std::ostream* out) {
  *out << c.what;
}

class BrokenPictureTest : public testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenPictureTest, IsRefusedWithItsReason) {
  std::u16string why;
  EXPECT_FALSE(DecodePicture(GetParam().bytes, &why));
  // Only the prefix is compared, so stb_image's detail in the parentheses may vary. For printing,
  // each UTF-16 unit is narrowed to a char.
  EXPECT_TRUE(why.starts_with(GetParam().reason)) << std::string(why.begin(), why.end());
}

// The messages show that the default BitmapFile is 24 bits a pixel and 3 pixels wide. A negative
// height means rows stored top first, so INT32_MIN asks for 2147483648 rows, and the reason
// reports that count whole.
INSTANTIATE_TEST_SUITE_P(
    Files, BrokenPictureTest,
    testing::Values(
        BrokenCase{"empty", "", u"the picture cannot be decoded ("},
        BrokenCase{"text", "<Image Load:a.bmp:>", u"the picture cannot be decoded ("},
        BrokenCase{"a GIF cut in its header", Fixture("broken.gif"),
                   u"the picture cannot be decoded ("},
        BrokenCase{"a JPEG cut short", Fixture("grey.jpg").substr(0, 150),
                   u"the picture cannot be decoded ("},
        BrokenCase{"a PNG cut short", Fixture("translucent.png").substr(0, 60),
                   u"the picture cannot be decoded ("},
        BrokenCase{"a BMP cut in its file header", kBitmap.substr(0, 10),
                   u"the BMP file is cut short in its header"},
        BrokenCase{"a BMP cut in its info header", kBitmap.substr(0, 40),
                   u"the BMP file is cut short in its header"},
        BrokenCase{"a BMP header of unknown size",
                   Bytes(With({}, [](BitmapFile& f) { f.headerSize = 20; })),
                   u"unknown BMP header of 20 bytes"},
        BrokenCase{"7 bits a pixel", Bytes(With({}, [](BitmapFile& f) { f.bits = 7; })),
                   u"BMP of 7 bits a pixel"},
        BrokenCase{"embedded JPEG", Bytes(With({}, [](BitmapFile& f) { f.compression = 4; })),
                   u"BMP of compression 4 at 24 bits a pixel"},
        BrokenCase{"8-bit runs at 4 bits a pixel",
                   Bytes(With({},
                              [](BitmapFile& f) {
                                // Compression 1 holds 8-bit runs, so pairing it with 4 bits a
                                // pixel is refused rather than read.
                                f.bits = 4;
                                f.compression = 1;
                              })),
                   u"BMP of compression 1 at 4 bits a pixel"},
        BrokenCase{"bit fields at 24 bits a pixel",
                   Bytes(With({}, [](BitmapFile& f) { f.compression = 3; })),
                   u"BMP of compression 3 at 24 bits a pixel"},
        BrokenCase{"no width", Bytes(With({}, [](BitmapFile& f) { f.width = 0; })),
                   u"the picture has no size"},
        BrokenCase{"no height", Bytes(With({}, [](BitmapFile& f) { f.height = 0; })),
                   u"the picture has no size"},
        BrokenCase{"a negative width", Bytes(With({}, [](BitmapFile& f) { f.width = -3; })),
                   u"the picture has no size"},
        BrokenCase{"too large", Bytes(With({}, [](BitmapFile& f) { f.width = f.height = 40000; })),
                   u"the picture is too large (40000 x 40000)"},
        BrokenCase{"the largest height stored top first",
                   Bytes(With({}, [](BitmapFile& f) { f.height = INT32_MIN; })),
                   u"the picture is too large (3 x 2147483648)"}));

// 8192 x 4096 is 33554432 pixels of 4 bytes, exactly 128 MiB, and is accepted. One row more is 32
// KiB over the limit and is refused with both sizes in the reason.
TEST(BrokenPicture, ThePixelLimitIsJustAbove128MiB) {
  std::u16string why;
  EXPECT_FALSE(BlackPicture(8192, 4097, &why));
  EXPECT_EQ(why, u"the picture is too large (8192 x 4097)");
  EXPECT_TRUE(BlackPicture(8192, 4096, &why));
}

TEST(BrokenPicture, AJpegOfTooManyPixelsIsRefusedBeforeDecoding) {
  // grey.jpg with its frame header saying 60000 x 60000.
  std::string bytes = Fixture("grey.jpg");
  const size_t frame = bytes.find("\xFF\xC0");
  ASSERT_NE(frame, std::string::npos);
  // The marker is followed by a 2-byte length and a 1-byte precision, so offsets 5 and 7 hold the
  // big-endian height and width.
  bytes.replace(frame + 5, 4, "\xEA\x60\xEA\x60");
  std::u16string why;
  EXPECT_FALSE(DecodePicture(bytes, &why));
  EXPECT_EQ(why, u"the picture is too large (60000 x 60000)");
}

TEST(BrokenPicture, AJpegHuffmanTableOfMoreThan256CodesIsRefused) {
  std::string bytes = Fixture("grey.jpg");
  const size_t table = bytes.find("\xFF\xC4");
  ASSERT_NE(table, std::string::npos);
  // Offset 5 skips the marker, the length and the class byte to reach the 16 counts of codes for
  // each length; all 16 set to 17 total 272.
  bytes.replace(table + 5, 16, std::string(16, '\x11'));  // 16 lengths of 17 codes each
  std::u16string why;
  EXPECT_FALSE(DecodePicture(bytes, &why));
  EXPECT_EQ(why, u"the picture cannot be decoded (a Huffman table of more than 256 codes)");
}

TEST(BrokenPicture, ABitmapCutInItsPixelsShowsWhatItHoldsAndBlackBeyond) {
  // Bottom row whole, then one pixel of the top row.
  std::u16string why;
  // 54 header bytes, then 12 for the bottom row (9 of pixels and 3 of padding), then 3 bytes: one
  // pixel of the top row.
  const std::optional<Picture> picture = DecodePicture(kBitmap.substr(0, 54 + 12 + 3), &why);
  ASSERT_TRUE(picture);
  // Output is top row first: the top row's one read pixel, two black pixels that were never read,
  // then the whole bottom row.
  EXPECT_EQ(picture->pixels, (std::vector<uint32_t>{0xff000004, 0xff000000, 0xff000000, 0xff000001,
                                                    0xff000002, 0xff000003}));
}

}  // namespace
