#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What a BMP file's headers say about its pixels: the Windows info headers (40 bytes, 52 and 56
// with the channel masks inside them, 108 and 124), and the OS/2 ones (12 bytes, and 16 to 64).

enum class BitmapCoding { Plain, Runs8, Runs4, Masks };

struct BitmapLayout {
  int64_t width = 0;
  int64_t height = 0;
  bool topDown = false;  // rows stored top first (a negative height); otherwise bottom first
  int bits = 0;          // 1, 4, 8, 16, 24 or 32 bits a pixel
  BitmapCoding coding = BitmapCoding::Plain;
  std::array<uint32_t, 3> masks{};  // red, green and blue bits of a 16- or 32-bit pixel
  std::vector<uint32_t> palette;    // 0xffRRGGBB colours of 1-, 4- and 8-bit pixels
  size_t pixelsAt = 0;              // where the pixel data starts in the file

  // The palette's colour of an index; indices beyond the palette are black.
  uint32_t Colour(uint32_t index) const {
    return index < palette.size() ? palette[index] : 0xff000000u;
  }
};

// The layout of the BMP file's bytes, or nothing with the reason in *why for a header that is
// cut short or a kind of BMP that no Windows program writes.
std::optional<BitmapLayout> ReadBitmapLayout(std::string_view bytes, std::u16string* why);
