/*
 * Builds an opaque black picture, once its size has been checked against the pixel budget.
 */
#include "core/picture/Picture.h"

#include <string>

std::optional<Picture> BlackPicture(int64_t width, int64_t height, std::u16string* why) {
  if (width <= 0 || height <= 0) {
    *why = u"the picture has no size";
    return std::nullopt;
  }
  // Dividing instead of multiplying cannot overflow: 4096 x 8192 gives 134217728 / 4 / 8192 =
  // 4096, not above 4096, so exactly 128 MiB passes.
  if (width > kLargestPictureBytes / 4 / height) {
    const std::string size = std::to_string(width) + " x " + std::to_string(height);
    *why = u"the picture is too large (" + std::u16string(size.begin(), size.end()) + u")";
    return std::nullopt;
  }
  Picture picture;
  picture.width = static_cast<int>(width);
  picture.height = static_cast<int>(height);
  picture.pixels.assign(static_cast<size_t>(width * height), 0xff000000u);
  return picture;
}
