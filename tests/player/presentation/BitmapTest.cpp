/*
 * Builds small BMP files with bit-field colour masks, writes them into the novel folder and checks
 * that Image Load and Image Draw put every pixel on the page with its colour. The header sizes,
 * bit depths, mask orders and row orders vary per case. It also checks that a truncated file is a
 * ScriptError naming it, and that loading pictures leaves the gdk-pixbuf library unloaded.
 */
#include <QFile>
#include <array>

#include "PresentationFixture.h"
#include "player/engine/ScriptError.h"

namespace {

// Appends the low bytes of value, least significant first, as BMP fields are little-endian: Put(s,
// 0x0102, 2) appends 0x02 then 0x01.
void Put(std::string& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) {
    out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
  }
}

// Two rows of four pixels, top row first.
const QRgb kPixels[2][4] = {
    {qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255), qRgb(255, 255, 255)},
    {qRgb(0, 0, 0), qRgb(255, 255, 0), qRgb(0, 255, 255), qRgb(255, 0, 255)}};

struct BitmapCase {
  const char* what;
  uint32_t headerSize;            // 52 holds the red, green and blue masks, 56 the alpha mask too
  int bits;                       // 16 or 32
  std::array<uint32_t, 4> masks;  // red, green, blue, alpha
  bool topDown;
};

// A BMP file with bit-field masks in its info header, the alpha bits left 0 as many tools write
// them.
std::string Bitmap(const BitmapCase& c) {
  std::string data;
  for (int row = 0; row < 2; ++row) {
    // A bottom-up file stores its bottom row first, so row 0 of the data takes kPixels[1] unless
    // the case is top-down.
    for (const QRgb pixel : kPixels[c.topDown ? row : 1 - row]) {
      uint32_t value = 0;
      for (int i = 0; i < 3; ++i) {
        const uint32_t mask = c.masks[static_cast<size_t>(i)];
        const int level = i == 0 ? qRed(pixel) : i == 1 ? qGreen(pixel) : qBlue(pixel);
        // Every channel level is 0 or 255, so a full level sets all bits of its mask and a zero
        // level none; the alpha mask is never written into a pixel.
        value |= level == 255 ? mask : 0;
      }
      Put(data, value, c.bits / 8);
    }
    // Pads the data to a multiple of 4 bytes; a row of four pixels is 8 or 16 bytes, so no padding
    // is added for these cases.
    data.append((4 - data.size() % 4) % 4, '\0');
  }
  std::string info;
  Put(info, c.headerSize, 4);
  Put(info, 4, 4);
  // A negative height marks the rows as stored top first.
  Put(info, c.topDown ? static_cast<uint32_t>(-2) : 2, 4);
  Put(info, 1, 2);
  Put(info, static_cast<uint32_t>(c.bits), 2);
  Put(info, 3, 4);  // bit fields
  Put(info, static_cast<uint32_t>(data.size()), 4);
  Put(info, 2835, 4);
  Put(info, 2835, 4);
  Put(info, 0, 4);
  Put(info, 0, 4);
  // Writes (52 - 40) / 4 = 3 masks for a 52-byte header and 4, alpha included, for 56.
  for (size_t i = 0; i < (c.headerSize - 40) / 4; ++i) {
    Put(info, c.masks[i], 4);
  }
  std::string file = "BM";
  // Whole file size: for a 56-byte header with 16-bit pixels that is 14 + 56 + 16 = 86 bytes, with
  // the pixels starting at 70.
  Put(file, static_cast<uint32_t>(14 + info.size() + data.size()), 4);
  Put(file, 0, 4);
  Put(file, static_cast<uint32_t>(14 + info.size()), 4);
  return file + info + data;
}

// Lets gtest print a case by its description.
void PrintTo(const BitmapCase& c, std::ostream* out) {
  *out << c.what;
}

class BitmapTest : public PresentationTest {
 protected:
  void Write(const QString& name, const std::string& bytes) {
    QFile file(NovelPath() + u'/' + name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes.data(), static_cast<qint64>(bytes.size()));
  }
};

class BitFieldTest : public BitmapTest, public testing::WithParamInterface<BitmapCase> {};

TEST_P(BitFieldTest, PictureIsReadWithItsColours) {
  Write(QStringLiteral("masks.bmp"), Bitmap(GetParam()));
  Run(QStringLiteral("<Image Load:masks.bmp:>"));
  // The region 0:0:4:2 is the whole 4 by 2 picture, drawn with its top-left at (10, 20).
  Run(QStringLiteral("<Image Draw:0:0:4:2:10:20:>"));
  const QImage& page = Surfaces().TextBuffer.Image();
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 4; ++x) {
      EXPECT_EQ(page.pixel(10 + x, 20 + y), kPixels[y][x])
          << GetParam().what << " " << x << "," << y;
    }
  }
}

// The alpha-mask case leaves alpha 0 in every pixel yet expects opaque colours, and the blue-first
// case moves each channel one byte up from the usual order.
INSTANTIATE_TEST_SUITE_P(
    Headers, BitFieldTest,
    testing::Values(
        BitmapCase{"52 bytes, 16-bit 5-6-5", 52, 16, {0xF800, 0x07E0, 0x001F, 0}, false},
        BitmapCase{"56 bytes, 16-bit 5-6-5", 56, 16, {0xF800, 0x07E0, 0x001F, 0}, false},
        BitmapCase{"56 bytes, 16-bit 5-5-5 top down", 56, 16, {0x7C00, 0x03E0, 0x001F, 0}, true},
        BitmapCase{"52 bytes, 32-bit", 52, 32, {0xFF0000, 0xFF00, 0xFF, 0}, false},
        BitmapCase{
            "56 bytes, 32-bit, alpha mask", 56, 32, {0xFF0000, 0xFF00, 0xFF, 0xFF000000}, false},
        BitmapCase{
            "56 bytes, 32-bit, blue first", 56, 32, {0xFF00, 0xFF0000, 0xFF000000, 0}, false}));

TEST_F(BitmapTest, ABrokenBitmapThatNoReaderTakesIsAScriptErrorNamingIt) {
  const std::string whole = Bitmap({"", 56, 16, {0xF800, 0x07E0, 0x001F, 0}, false});
  QFile file(NovelPath() + QStringLiteral("/cut.bmp"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  // 40 bytes keep the 14-byte file header and only 26 bytes of the 56-byte info header.
  file.write(whole.data(), 40);  // cut inside the info header
  file.close();
  try {
    Run(QStringLiteral("<Image Load:cut.bmp:>"));
    // Reached only if loading the cut file did not throw.
    FAIL();
  } catch (const ScriptError& error) {
    EXPECT_TRUE(error.problem().contains(QStringLiteral("cut.bmp")))
        << error.problem().toStdString();
  }
}

// Reads the process's memory map and reports whether any gdk-pixbuf library is mapped; false when
// the map cannot be opened.
bool PixbufMapped() {
  QFile maps(QStringLiteral("/proc/self/maps"));
  return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libgdk_pixbuf");
}

TEST_F(BitmapTest, PicturesAreDecodedWithoutASecondReader) {
  Write(QStringLiteral("masks.bmp"), Bitmap({"", 56, 16, {0xF800, 0x07E0, 0x001F, 0}, false}));
  Run(QStringLiteral("<Image Load:masks.bmp:>"));
  // Loads a second BMP and a JPEG from the copied fixtures so that more than one decoder is
  // exercised.
  Run(QStringLiteral("<Image Load:halves.bmp:>"));
  Run(QStringLiteral("<Image Load:grey.jpg:>"));
  EXPECT_FALSE(PixbufMapped());
}

}  // namespace
