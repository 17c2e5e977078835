#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/picture/Picture.h"

// The picture that a file's bytes hold: BMP (every header, bit depth and compression that
// Windows writes), PNG, JPEG, or the first image of a GIF. Anything else, or a file cut short
// before its pixels, gives nothing with the reason in *why.
std::optional<Picture> DecodePicture(std::string_view bytes, std::u16string* why);
