#include "player/presentation/PixbufBitmaps.h"

// GLib's headers use "signals" as a name, which Qt's headers define as a keyword; this file
// declares no signals.
#undef signals
#include <gdk-pixbuf/gdk-pixbuf.h>

#include <cstring>
#include <optional>

#include "platform/LateLibraries.h"

namespace {

// The library by the name its run-time package installs, and the few functions of it (and of
// GLib, which it brings along) that reading a BMP needs.
constexpr const char* kPixbuf = "libgdk_pixbuf-2.0.so.0";

#define ZUNTA_PIXBUF_FUNCTIONS(F)                                                              \
  F(gdk_pixbuf_loader_new_with_type)                                                           \
  F(gdk_pixbuf_loader_write)                                                                   \
  F(gdk_pixbuf_loader_close)                                                                   \
  F(gdk_pixbuf_loader_get_pixbuf)                                                              \
  F(gdk_pixbuf_get_width) F(gdk_pixbuf_get_height) F(gdk_pixbuf_get_rowstride)                 \
      F(gdk_pixbuf_get_n_channels) F(gdk_pixbuf_get_bits_per_sample) F(gdk_pixbuf_read_pixels) \
          F(g_object_unref) F(g_error_free)

struct Pixbuf {
#define ZUNTA_PIXBUF_POINTER(name) decltype(&::name) name = nullptr;
  ZUNTA_PIXBUF_FUNCTIONS(ZUNTA_PIXBUF_POINTER)
#undef ZUNTA_PIXBUF_POINTER
};

// The library's functions, or nothing with the reason in *why. Opened once; it stays loaded.
const Pixbuf* OpenPixbuf(QString* why) {
  static QString failure;
  static const std::optional<Pixbuf> pixbuf = []() -> std::optional<Pixbuf> {
    Pixbuf f;
    if (void* library = OpenLibrary(kPixbuf, failure)) {
#define ZUNTA_FIND(name) FindFunction(library, kPixbuf, #name, f.name, failure);
      ZUNTA_PIXBUF_FUNCTIONS(ZUNTA_FIND)
#undef ZUNTA_FIND
    }
    return failure.isEmpty() ? std::optional(f) : std::nullopt;
  }();
  if (!pixbuf) {
    *why = failure;
    return nullptr;
  }
  return &*pixbuf;
}

// The loader's message, and the error freed.
QString Message(const Pixbuf& f, GError* error) {
  if (error == nullptr) {
    return QStringLiteral("GdkPixbuf: unknown error");
  }
  const QString message = QString::fromUtf8(error->message);
  f.g_error_free(error);
  return message;
}

// Copies the loader's picture of 8-bit RGB or RGBA samples.
QImage Copy(const Pixbuf& f, const GdkPixbuf* picture, QString* why) {
  const int width = f.gdk_pixbuf_get_width(picture);
  const int height = f.gdk_pixbuf_get_height(picture);
  const int channels = f.gdk_pixbuf_get_n_channels(picture);
  if (f.gdk_pixbuf_get_bits_per_sample(picture) != 8 || (channels != 3 && channels != 4)) {
    *why = QStringLiteral("GdkPixbuf: unexpected sample layout");
    return {};
  }
  QImage image(width, height, channels == 4 ? QImage::Format_RGBA8888 : QImage::Format_RGB888);
  if (image.isNull()) {
    *why = QStringLiteral("the picture is too large (%1 x %2)").arg(width).arg(height);
    return {};
  }
  const guint8* pixels = f.gdk_pixbuf_read_pixels(picture);
  const int stride = f.gdk_pixbuf_get_rowstride(picture);
  for (int y = 0; y < height; ++y) {
    std::memcpy(image.scanLine(y), pixels + static_cast<qsizetype>(y) * stride,
                static_cast<size_t>(width) * static_cast<size_t>(channels));
  }
  return image;
}

}  // namespace

QImage ReadBitmapWithPixbuf(std::string_view bytes, QString* why) {
  const Pixbuf* f = OpenPixbuf(why);
  if (f == nullptr) {
    return {};
  }
  GError* error = nullptr;
  // Only the BMP loader: the file is no other kind of picture to this reader.
  GdkPixbufLoader* loader = f->gdk_pixbuf_loader_new_with_type("bmp", &error);
  if (loader == nullptr) {
    *why = Message(*f, error);
    return {};
  }
  QImage image;
  const bool written =
      f->gdk_pixbuf_loader_write(loader, reinterpret_cast<const guchar*>(bytes.data()),
                                 bytes.size(), &error) != 0;
  if (!written) {
    *why = Message(*f, error);
    f->gdk_pixbuf_loader_close(loader, nullptr);
  } else if (f->gdk_pixbuf_loader_close(loader, &error) == 0) {
    *why = Message(*f, error);
  } else if (const GdkPixbuf* picture = f->gdk_pixbuf_loader_get_pixbuf(loader);
             picture == nullptr) {
    *why = QStringLiteral("GdkPixbuf: no picture");
  } else {
    image = Copy(*f, picture, why);
  }
  f->g_object_unref(loader);
  return image;
}
