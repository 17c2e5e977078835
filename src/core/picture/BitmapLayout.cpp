#include "core/picture/BitmapLayout.h"

#include <algorithm>

#include "core/picture/LittleEndian.h"

namespace {

constexpr size_t kFileHeader = 14;

// Compression codes of the info header.
enum : uint32_t { kPlain = 0, kRuns8 = 1, kRuns4 = 2, kMasks = 3, kAlphaMasks = 6 };

std::u16string Ascii(const std::string& text) {
  return std::u16string(text.begin(), text.end());
}

// The masks a 16- or 32-bit pixel has without masks of its own: 5-5-5 and 8-8-8.
std::array<uint32_t, 3> DefaultMasks(int bits) {
  if (bits == 16) {
    return {0x7C00, 0x03E0, 0x001F};
  }
  return {0xFF0000, 0xFF00, 0xFF};
}

bool KnownHeaderSize(uint32_t size) {
  return size == 12 || size == 16 || size == 40 || size == 52 || size == 56 || size == 64 ||
         size == 108 || size == 124;
}

// The coding of a compression code and bit depth, or nothing for a combination Windows does not
// write. OS/2's headers use codes 3 and 4 for Huffman and 24-bit runs, which no reader takes.
std::optional<BitmapCoding> CodingOf(uint32_t compression, int bits, bool os2) {
  switch (compression) {
    case kPlain:
      return BitmapCoding::Plain;
    case kRuns8:
      return bits == 8 ? std::optional(BitmapCoding::Runs8) : std::nullopt;
    case kRuns4:
      return bits == 4 ? std::optional(BitmapCoding::Runs4) : std::nullopt;
    case kMasks:
    case kAlphaMasks:
      return !os2 && (bits == 16 || bits == 32) ? std::optional(BitmapCoding::Masks) : std::nullopt;
    default:
      return std::nullopt;
  }
}

}  // namespace

std::optional<BitmapLayout> ReadBitmapLayout(std::string_view bytes, std::u16string* why) {
  const uint32_t headerSize = Read32(bytes, kFileHeader);
  if (bytes.size() < kFileHeader + 4 || bytes.size() < kFileHeader + headerSize) {
    *why = u"the BMP file is cut short in its header";
    return std::nullopt;
  }
  if (!KnownHeaderSize(headerSize)) {
    *why = Ascii("unknown BMP header of " + std::to_string(headerSize) + " bytes");
    return std::nullopt;
  }
  const size_t headerEnd = kFileHeader + headerSize;
  // A field beyond a short OS/2 header is 0.
  const auto field = [&](size_t at, int size) {
    return at + static_cast<size_t>(size) <= headerEnd ? ReadLE(bytes, at, size) : 0u;
  };
  const bool os2 = headerSize == 12 || headerSize == 16 || headerSize == 64;
  BitmapLayout layout;
  if (headerSize == 12) {
    layout.width = static_cast<int16_t>(field(18, 2));
    layout.height = static_cast<int16_t>(field(20, 2));
    layout.bits = static_cast<int>(field(24, 2));
  } else {
    layout.width = static_cast<int32_t>(field(18, 4));
    layout.height = static_cast<int32_t>(field(22, 4));
    layout.bits = static_cast<int>(field(28, 2));
  }
  layout.topDown = layout.height < 0;
  layout.height = layout.topDown ? -layout.height : layout.height;
  const int bits = layout.bits;
  if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32) {
    *why = Ascii("BMP of " + std::to_string(bits) + " bits a pixel");
    return std::nullopt;
  }
  const uint32_t compression = field(30, 4);
  const std::optional<BitmapCoding> coding = CodingOf(compression, bits, os2);
  if (!coding) {
    *why = Ascii("BMP of compression " + std::to_string(compression) + " at " +
                 std::to_string(bits) + " bits a pixel");
    return std::nullopt;
  }
  layout.coding = *coding;
  layout.masks = DefaultMasks(bits);
  size_t paletteAt = headerEnd;
  if (layout.coding == BitmapCoding::Masks) {
    // The 40-byte header is followed by the masks; longer ones hold them.
    const size_t masksAt = headerSize == 40 ? headerEnd : kFileHeader + 40;
    for (size_t i = 0; i < 3; ++i) {
      layout.masks[i] = Read32(bytes, masksAt + 4 * i);
    }
    paletteAt = headerSize == 40 ? headerEnd + 12 : headerEnd;
  }
  if (bits <= 8) {
    const uint32_t most = 1u << bits;
    const uint32_t used = field(46, 4);
    const uint32_t count = used > 0 && used < most ? used : most;
    const size_t entry = headerSize == 12 ? 3 : 4;
    layout.palette.resize(count);
    for (uint32_t i = 0; i < count; ++i) {
      layout.palette[i] = 0xff000000u | (ReadLE(bytes, paletteAt + entry * i, 3) & 0xffffffu);
    }
    paletteAt += entry * count;
  }
  // The file header says where the pixels start; a position outside the file is taken to mean
  // right after the palette.
  const uint32_t offset = Read32(bytes, 10);
  layout.pixelsAt = offset >= headerEnd && offset < bytes.size() ? offset : paletteAt;
  return layout;
}
