#include "core/picture/BitmapRuns.h"

namespace {

// Writes palette colours at a cursor that moves as the codes say, within the picture only.
class RunCursor {
 public:
  RunCursor(const BitmapLayout& layout, Picture& picture) : layout_(layout), picture_(picture) {}

  void Put(uint8_t index) {
    if (x_ < layout_.width && y_ < layout_.height) {
      const int64_t row = layout_.topDown ? y_ : layout_.height - 1 - y_;
      picture_.pixels[static_cast<size_t>(row * layout_.width + x_)] = layout_.Colour(index);
    }
    ++x_;
  }
  void NextLine() {
    x_ = 0;
    ++y_;
  }
  void Move(int dx, int dy) {
    x_ += dx;
    y_ += dy;
  }
  bool Finished() const { return y_ >= layout_.height; }

 private:
  const BitmapLayout& layout_;
  Picture& picture_;
  int64_t x_ = 0;
  int64_t y_ = 0;  // rows in the file's order
};

}  // namespace

void DecodeRuns(std::string_view bytes, const BitmapLayout& layout, Picture& picture) {
  RunCursor cursor(layout, picture);
  const bool four = layout.coding == BitmapCoding::Runs4;
  // The index of the n-th pixel of a byte: the whole byte, or its high then its low half.
  const auto pixel = [four](uint8_t value, int n) -> uint8_t {
    return four ? (n % 2 == 0 ? value >> 4 : value & 0x0F) : value;
  };
  size_t at = layout.pixelsAt;
  while (at + 1 < bytes.size() && !cursor.Finished()) {
    const uint8_t count = static_cast<uint8_t>(bytes[at]);
    const uint8_t value = static_cast<uint8_t>(bytes[at + 1]);
    at += 2;
    if (count > 0) {
      for (int n = 0; n < count; ++n) {
        cursor.Put(pixel(value, n));
      }
    } else if (value == 0) {
      cursor.NextLine();
    } else if (value == 1) {
      break;
    } else if (value == 2) {
      if (at + 1 >= bytes.size()) {
        break;
      }
      cursor.Move(static_cast<uint8_t>(bytes[at]), static_cast<uint8_t>(bytes[at + 1]));
      at += 2;
    } else {
      // A literal stretch of `value` pixels, padded to an even number of bytes.
      const size_t length = four ? (value + 1u) / 2 : value;
      for (int n = 0; n < value; ++n) {
        const size_t byte = at + static_cast<size_t>(four ? n / 2 : n);
        if (byte >= bytes.size()) {
          break;
        }
        cursor.Put(pixel(static_cast<uint8_t>(bytes[byte]), n));
      }
      at += length + length % 2;
    }
  }
}
