#include "core/picture/Bitmap.h"

#include <algorithm>
#include <bit>

#include "core/picture/BitmapLayout.h"
#include "core/picture/BitmapRuns.h"
#include "core/picture/LittleEndian.h"

namespace {

// The 8-bit level of the channel that the mask selects: narrower channels repeat their bits
// downwards (31 of 5 bits is 255), wider ones keep their top 8 bits.
uint32_t Level(uint32_t value, uint32_t mask) {
  if (mask == 0) {
    return 0;
  }
  const int shift = std::countr_zero(mask);
  const int width = std::bit_width(mask >> shift);
  const uint32_t level = (value & mask) >> shift;
  if (width >= 8) {
    return level >> (width - 8);
  }
  uint32_t result = level << (8 - width);
  for (int filled = width; filled < 8; filled *= 2) {
    result |= result >> filled;
  }
  return result & 0xFF;
}

// The colour of pixel x of a row of plain or masked pixels.
uint32_t PixelAt(std::string_view row, int64_t x, const BitmapLayout& layout) {
  const int bits = layout.bits;
  if (bits <= 8) {
    const size_t bit = static_cast<size_t>(x) * static_cast<size_t>(bits);
    const uint32_t index =
        (static_cast<uint8_t>(row[bit / 8]) >> (8 - bits - bit % 8)) & ((1u << bits) - 1);
    return layout.Colour(index);
  }
  const size_t at = static_cast<size_t>(x) * static_cast<size_t>(bits / 8);
  if (bits == 24) {
    return 0xff000000u | ReadLE(row, at, 3);
  }
  const uint32_t value = ReadLE(row, at, bits / 8);
  return 0xff000000u | Level(value, layout.masks[0]) << 16 | Level(value, layout.masks[1]) << 8 |
         Level(value, layout.masks[2]);
}

// Fills the picture from rows of plain or masked pixels, each padded to 4 bytes; pixels beyond
// the file's end stay black.
void ReadRows(std::string_view bytes, const BitmapLayout& layout, Picture& picture) {
  const size_t stride = static_cast<size_t>((layout.width * layout.bits + 31) / 32 * 4);
  for (int64_t r = 0; r < layout.height; ++r) {
    const size_t at = layout.pixelsAt + static_cast<size_t>(r) * stride;
    if (at >= bytes.size()) {
      break;
    }
    const std::string_view row = bytes.substr(at, stride);
    const int64_t whole = static_cast<int64_t>(row.size() * 8 / static_cast<size_t>(layout.bits));
    const int64_t y = layout.topDown ? r : layout.height - 1 - r;
    uint32_t* out = picture.pixels.data() + y * layout.width;
    for (int64_t x = 0; x < std::min(layout.width, whole); ++x) {
      out[x] = PixelAt(row, x, layout);
    }
  }
}

}  // namespace

std::optional<Picture> DecodeBitmap(std::string_view bytes, std::u16string* why) {
  const std::optional<BitmapLayout> layout = ReadBitmapLayout(bytes, why);
  if (!layout) {
    return std::nullopt;
  }
  std::optional<Picture> picture = BlackPicture(layout->width, layout->height, why);
  if (!picture) {
    return std::nullopt;
  }
  if (layout->coding == BitmapCoding::Runs8 || layout->coding == BitmapCoding::Runs4) {
    DecodeRuns(bytes, *layout, *picture);
  } else {
    ReadRows(bytes, *layout, *picture);
  }
  return picture;
}
