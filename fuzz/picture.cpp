// Fuzzes the core's picture decoders. Any bytes decode to a picture whose pixels fill its size,
// within the pixel limit, or are refused with a reason.

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/picture/DecodePicture.h"
#include "core/picture/Picture.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::u16string why;
  const std::optional<Picture> picture =
      DecodePicture(std::string_view(reinterpret_cast<const char*>(data), size), &why);
  if (!picture) {
    if (why.empty()) {
      std::abort();
    }
    return 0;
  }
  const int64_t pixels = int64_t{picture->width} * picture->height;
  if (picture->width <= 0 || picture->height <= 0 || pixels * 4 > kLargestPictureBytes ||
      picture->pixels.size() != static_cast<size_t>(pixels)) {
    std::abort();
  }
  return 0;
}
