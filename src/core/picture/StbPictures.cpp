#include "core/picture/StbPictures.h"

#include <climits>
#include <memory>

#include "core/picture/JpegTables.h"

// stb_image's decoders, compiled here for the formats that the core reads with them; BMP has a
// reader of its own (core/picture/Bitmap), which also takes the run-length and bit-field files.
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_NO_STDIO
#define STBI_ONLY_JPEG
#define STBI_ONLY_PNG
#define STBI_ONLY_GIF
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#include <stb/stb_image.h>
#pragma GCC diagnostic pop

namespace {

std::u16string Reason(const char* what) {
  const std::string text = std::string("the picture cannot be decoded (") + what + ")";
  return std::u16string(text.begin(), text.end());
}

// One channel multiplied by its alpha, rounded as the desktop's painter does when it draws a
// translucent pixel onto black.
uint32_t OntoBlack(uint32_t level, uint32_t alpha) {
  const uint32_t t = level * alpha;
  return (t + (t >> 8) + 0x80) >> 8;
}

// One 16-bit channel multiplied by its 16-bit alpha, rounded to 8 bits: the desktop's painter
// works at 16 bits for such pictures.
uint32_t OntoBlackNarrowed(uint64_t level, uint64_t alpha) {
  const uint64_t premultiplied = (level * alpha + 32767) / 65535;
  return static_cast<uint32_t>((premultiplied * 255 + 32767) / 65535);
}

}  // namespace

std::optional<Picture> DecodeWithStb(std::string_view bytes, std::u16string* why) {
  if (bytes.size() > INT_MAX) {
    *why = u"the picture file is too large";
    return std::nullopt;
  }
  if (!HuffmanTablesFit(bytes)) {
    *why = Reason("a Huffman table of more than 256 codes");
    return std::nullopt;
  }
  const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
  const int length = static_cast<int>(bytes.size());
  int width = 0;
  int height = 0;
  int channels = 0;
  if (stbi_info_from_memory(data, length, &width, &height, &channels) == 0) {
    *why = Reason(stbi_failure_reason());
    return std::nullopt;
  }
  // The size is checked before stb_image allocates anything for it.
  std::optional<Picture> picture = BlackPicture(width, height, why);
  if (!picture) {
    return std::nullopt;
  }
  // 16-bit samples are rounded to 8 bits, as the desktop rounds them.
  const bool deep = stbi_is_16_bit_from_memory(data, length) != 0;
  const std::unique_ptr<void, decltype(&stbi_image_free)> rgba(
      deep ? static_cast<void*>(
                 stbi_load_16_from_memory(data, length, &width, &height, &channels, 4))
           : static_cast<void*>(stbi_load_from_memory(data, length, &width, &height, &channels, 4)),
      &stbi_image_free);
  if (!rgba) {
    *why = Reason(stbi_failure_reason());
    return std::nullopt;
  }
  if (width != picture->width || height != picture->height) {
    *why = Reason("its size differs from its header's");
    return std::nullopt;
  }
  const auto* narrow = static_cast<const stbi_uc*>(rgba.get());
  const auto* wide = static_cast<const stbi_us*>(rgba.get());
  for (size_t i = 0; i < picture->pixels.size(); ++i) {
    uint32_t pixel = 0xff000000u;
    for (size_t c = 0; c < 3; ++c) {
      const size_t at = 4 * i + c;
      const uint32_t level = deep ? OntoBlackNarrowed(wide[at], wide[4 * i + 3])
                                  : OntoBlack(narrow[at], narrow[4 * i + 3]);
      pixel |= level << (16 - 8 * c);
    }
    picture->pixels[i] = pixel;
  }
  return picture;
}
