#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// BMP files written byte by byte for the decoder's tests, in the layouts Windows and OS/2 write.

struct BitmapFile {
  uint32_t headerSize = 40;  // 12 and 64 are OS/2's; 52 and longer hold the masks
  int32_t width = 3;
  int32_t height = 2;  // negative for rows stored top first
  uint16_t bits = 24;
  uint32_t compression = 0;         // 1 and 2 run-length, 3 bit fields
  std::vector<uint32_t> palette{};  // 0xRRGGBB
  std::array<uint32_t, 3> masks{};  // written with compression 3
  uint32_t colorsUsed = 0;
  std::string pixels{};  // the pixel data as stored
};

inline void Put(std::string& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) {
    out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
  }
}

// Rows of pixel values (palette indices or whole pixels), each packed at `bits` bits, the first
// pixel in the high bits of a byte, and padded to 4 bytes; in the order given.
inline std::string Rows(int bits, const std::vector<std::vector<uint32_t>>& rows) {
  std::string out;
  for (const std::vector<uint32_t>& row : rows) {
    std::string packed;
    uint32_t pending = 0;
    int filled = 0;
    for (const uint32_t value : row) {
      if (bits >= 8) {
        Put(packed, value, bits / 8);
        continue;
      }
      pending = (pending << bits) | value;
      filled += bits;
      if (filled == 8) {
        packed.push_back(static_cast<char>(pending));
        pending = 0;
        filled = 0;
      }
    }
    if (filled > 0) {
      packed.push_back(static_cast<char>(pending << (8 - filled)));
    }
    packed.append((4 - packed.size() % 4) % 4, '\0');
    out += packed;
  }
  return out;
}

inline std::string Bytes(const BitmapFile& f) {
  std::string info;
  Put(info, f.headerSize, 4);
  if (f.headerSize == 12) {
    Put(info, static_cast<uint32_t>(f.width), 2);
    Put(info, static_cast<uint32_t>(f.height), 2);
    Put(info, 1, 2);
    Put(info, f.bits, 2);
  } else {
    Put(info, static_cast<uint32_t>(f.width), 4);
    Put(info, static_cast<uint32_t>(f.height), 4);
    Put(info, 1, 2);
    Put(info, f.bits, 2);
    Put(info, f.compression, 4);
    Put(info, static_cast<uint32_t>(f.pixels.size()), 4);
    Put(info, 2835, 4);
    Put(info, 2835, 4);
    Put(info, f.colorsUsed, 4);
    Put(info, 0, 4);
    if (f.headerSize >= 52 && f.headerSize != 64) {
      for (const uint32_t mask : f.masks) {
        Put(info, mask, 4);
      }
    }
    info.resize(f.headerSize, '\0');
  }
  if (f.headerSize == 40 && f.compression == 3) {
    for (const uint32_t mask : f.masks) {
      Put(info, mask, 4);
    }
  }
  for (const uint32_t colour : f.palette) {
    Put(info, colour, f.headerSize == 12 ? 3 : 4);
  }
  std::string file = "BM";
  Put(file, static_cast<uint32_t>(14 + info.size() + f.pixels.size()), 4);
  Put(file, 0, 4);
  Put(file, static_cast<uint32_t>(14 + info.size()), 4);
  return file + info + f.pixels;
}
