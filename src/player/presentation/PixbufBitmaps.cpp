#include "player/presentation/PixbufBitmaps.h"

// GLib's headers use "signals" as a name, which Qt's headers define as a keyword; this file
// declares no signals.
#undef signals
#include <gdk-pixbuf/gdk-pixbuf.h>

#include <QLibrary>
#include <cstring>
#include <optional>

namespace {

// The few functions of the library that reading a BMP needs, with the types its header gives
// them.
struct Pixbuf {
  decltype(&gdk_pixbuf_loader_new_with_type) newLoader;
  decltype(&gdk_pixbuf_loader_write) write;
  decltype(&gdk_pixbuf_loader_close) close;
  decltype(&gdk_pixbuf_loader_get_pixbuf) picture;
  decltype(&gdk_pixbuf_get_width) width;
  decltype(&gdk_pixbuf_get_height) height;
  decltype(&gdk_pixbuf_get_rowstride) rowstride;
  decltype(&gdk_pixbuf_get_n_channels) channels;
  decltype(&gdk_pixbuf_get_bits_per_sample) bitsPerSample;
  decltype(&gdk_pixbuf_read_pixels) pixels;
  decltype(&g_object_unref) unref;
  decltype(&g_error_free) freeError;
};

template <typename Function>
bool Resolve(QLibrary& library, Function& function, const char* name) {
  function = reinterpret_cast<Function>(library.resolve(name));
  return function != nullptr;
}

// The library's functions, or nothing with the reason in *why. Opened once; it stays loaded.
const Pixbuf* OpenPixbuf(QString* why) {
  static QString failure;
  static const std::optional<Pixbuf> pixbuf = []() -> std::optional<Pixbuf> {
    QLibrary library(QStringLiteral("gdk_pixbuf-2.0"), 0);
    if (!library.load()) {
      failure = library.errorString();
      return std::nullopt;
    }
    // The GLib functions come with the library, which depends on them.
    Pixbuf f{};
    if (!Resolve(library, f.newLoader, "gdk_pixbuf_loader_new_with_type") ||
        !Resolve(library, f.write, "gdk_pixbuf_loader_write") ||
        !Resolve(library, f.close, "gdk_pixbuf_loader_close") ||
        !Resolve(library, f.picture, "gdk_pixbuf_loader_get_pixbuf") ||
        !Resolve(library, f.width, "gdk_pixbuf_get_width") ||
        !Resolve(library, f.height, "gdk_pixbuf_get_height") ||
        !Resolve(library, f.rowstride, "gdk_pixbuf_get_rowstride") ||
        !Resolve(library, f.channels, "gdk_pixbuf_get_n_channels") ||
        !Resolve(library, f.bitsPerSample, "gdk_pixbuf_get_bits_per_sample") ||
        !Resolve(library, f.pixels, "gdk_pixbuf_read_pixels") ||
        !Resolve(library, f.unref, "g_object_unref") ||
        !Resolve(library, f.freeError, "g_error_free")) {
      failure = library.errorString();
      return std::nullopt;
    }
    return f;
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
  f.freeError(error);
  return message;
}

// Copies the loader's picture of 8-bit RGB or RGBA samples.
QImage Copy(const Pixbuf& f, const GdkPixbuf* picture, QString* why) {
  const int width = f.width(picture);
  const int height = f.height(picture);
  const int channels = f.channels(picture);
  if (f.bitsPerSample(picture) != 8 || (channels != 3 && channels != 4)) {
    *why = QStringLiteral("GdkPixbuf: unexpected sample layout");
    return {};
  }
  QImage image(width, height, channels == 4 ? QImage::Format_RGBA8888 : QImage::Format_RGB888);
  if (image.isNull()) {
    *why = QStringLiteral("the picture is too large (%1 x %2)").arg(width).arg(height);
    return {};
  }
  const guint8* pixels = f.pixels(picture);
  const int stride = f.rowstride(picture);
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
  GdkPixbufLoader* loader = f->newLoader("bmp", &error);
  if (loader == nullptr) {
    *why = Message(*f, error);
    return {};
  }
  QImage image;
  const bool written =
      f->write(loader, reinterpret_cast<const guchar*>(bytes.data()), bytes.size(), &error) != 0;
  if (!written) {
    *why = Message(*f, error);
    f->close(loader, nullptr);
  } else if (f->close(loader, &error) == 0) {
    *why = Message(*f, error);
  } else if (const GdkPixbuf* picture = f->picture(loader); picture == nullptr) {
    *why = QStringLiteral("GdkPixbuf: no picture");
  } else {
    image = Copy(*f, picture, why);
  }
  f->unref(loader);
  return image;
}
