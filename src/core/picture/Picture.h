#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// A decoded picture: rows top first, each pixel 0xffRRGGBB in a 32-bit word (the layout of the
// desktop's surfaces, which wrap the pixels without converting them). Parts a picture file leaves
// transparent are black.
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;  // width * height, row after row
};

// The most bytes of pixels a picture may take; a file naming a larger picture is refused before
// anything is allocated for it.
inline constexpr int64_t kLargestPictureBytes = int64_t{128} * 1024 * 1024;

// A black picture of the size, or nothing with the reason in *why when the size is empty or
// beyond kLargestPictureBytes.
std::optional<Picture> BlackPicture(int64_t width, int64_t height, std::u16string* why);
