// Picture decoding: the demo novel's 640 x 480 background as JPEG, and the same pixels written as
// PNG and as BMP, each decoded by the core into the surfaces' pixel format.
#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QFile>
#include <QImage>

#include "core/picture/DecodePicture.h"

namespace {

QByteArray DemoBackground() {
  QFile file(QStringLiteral(ZUNTA_SOURCE_DIR "/samples/demo/bg.jpg"));
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The demo's background in the format (JPEG as it is stored, PNG or BMP written by Qt).
QByteArray PictureFile(const char* format) {
  const QByteArray jpeg = DemoBackground();
  if (qstrcmp(format, "JPEG") == 0) {
    return jpeg;
  }
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImage::fromData(jpeg).convertToFormat(QImage::Format_RGB888).save(&buffer, format);
  return bytes;
}

void Decode(benchmark::State& state, const char* format) {
  const QByteArray bytes = PictureFile(format);
  std::u16string why;
  if (!DecodePicture(std::string_view(bytes.constData(), bytes.size()), &why)) {
    state.SkipWithError("the picture does not decode");
    return;
  }
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        DecodePicture(std::string_view(bytes.constData(), bytes.size()), &why));
  }
}

BENCHMARK_CAPTURE(Decode, Jpeg640x480, "JPEG")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Decode, Png640x480, "PNG")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Decode, Bmp640x480, "BMP")->Unit(benchmark::kMillisecond);

}  // namespace
