#include "core/picture/JpegTables.h"

#include <cstddef>
#include <cstdint>

namespace {

uint8_t Byte(std::string_view bytes, size_t at) {
  return at < bytes.size() ? static_cast<uint8_t>(bytes[at]) : 0;
}

// Whether the tables of the segment whose length field is at `at` fit; read as stb_image reads
// them: table after table while the segment's length lasts, bytes beyond the file being 0.
bool TablesFit(std::string_view bytes, size_t at) {
  int64_t left = (Byte(bytes, at) << 8 | Byte(bytes, at + 1)) - 2;
  size_t table = at + 2;
  while (left > 0) {
    int codes = 0;
    for (size_t i = 1; i <= 16; ++i) {
      codes += Byte(bytes, table + i);
    }
    if (codes > 256) {
      return false;
    }
    table += 17 + static_cast<size_t>(codes);
    left -= 17 + codes;
  }
  return true;
}

}  // namespace

bool HuffmanTablesFit(std::string_view bytes) {
  // A JPEG file opens with its start marker, which like every marker may follow any number of
  // 0xFF bytes.
  size_t at = bytes.find_first_not_of('\xFF');
  if (at == 0 || at == std::string_view::npos || Byte(bytes, at) != 0xD8) {
    return true;
  }
  // Markers and the segments they begin; bytes between them are coded pixels, in which a 0xFF
  // byte is followed by 0 or is a restart marker.
  ++at;
  while (at + 1 < bytes.size()) {
    if (Byte(bytes, at) != 0xFF) {
      ++at;
      continue;
    }
    const uint8_t marker = Byte(bytes, at + 1);
    if (marker == 0xFF) {
      ++at;
    } else if (marker == 0x00 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8)) {
      at += 2;
    } else if (marker == 0xD9) {
      break;
    } else {
      if (marker == 0xC4 && !TablesFit(bytes, at + 2)) {
        return false;
      }
      at += 2 + static_cast<size_t>(Byte(bytes, at + 2) << 8 | Byte(bytes, at + 3));
    }
  }
  return true;
}
