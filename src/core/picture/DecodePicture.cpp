/*
 * Bytes that open with "BM" go to the bitmap reader; all others go to stb_image.
 */
#include "core/picture/DecodePicture.h"

#include "core/picture/Bitmap.h"
#include "core/picture/StbPictures.h"

std::optional<Picture> DecodePicture(std::string_view bytes, std::u16string* why) {
  if (bytes.starts_with("BM")) {
    return DecodeBitmap(bytes, why);
  }
  return DecodeWithStb(bytes, why);
}
