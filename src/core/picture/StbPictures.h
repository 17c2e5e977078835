#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/picture/Picture.h"

// A PNG, JPEG or GIF file's picture through stb_image (a GIF's first image), its transparent
// parts drawn onto black; or nothing with the reason in *why.
std::optional<Picture> DecodeWithStb(std::string_view bytes, std::u16string* why);
