#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/picture/Picture.h"

// A BMP file's picture, opaque whatever alpha its pixels carry (as the Windows desktop shows
// it), or nothing with the reason in *why. Pixels that the file leaves out (cut off at its end,
// or skipped by run-length codes) are black.
std::optional<Picture> DecodeBitmap(std::string_view bytes, std::u16string* why);
