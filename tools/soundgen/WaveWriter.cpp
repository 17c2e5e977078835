/*
 * Builds a whole RIFF WAVE file in memory and returns its bytes. It writes a PCM "fmt " chunk,
 * then an optional LIST/INFO chunk holding the title, then a "data" chunk, and wraps them all in a
 * RIFF chunk. Every chunk goes through Chunk, which writes the length field with PutLittleEndian.
 */
#include "soundgen/WaveWriter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

// Writes the lowest byte first. For example, 0x12345678 with 4 bytes gives 78 56 34 12.
void PutLittleEndian(std::string& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) {
    out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
  }
}

// A chunk with its id and length, padded to an even length as RIFF requires.
std::string Chunk(const char* id, const std::string& body) {
  std::string chunk = id;
  PutLittleEndian(chunk, static_cast<uint32_t>(body.size()), 4);
  chunk += body;
  // The pad byte is not counted in the length field written above.
  if (body.size() % 2 != 0) {
    chunk.push_back('\0');
  }
  return chunk;
}

}  // namespace

std::string WaveFile(const WaveFormat& format, const std::vector<float>& samples) {
  const int bytesPerSample = format.bitsPerSample / 8;
  std::string fmt;
  PutLittleEndian(fmt, 1, 2);  // PCM
  PutLittleEndian(fmt, static_cast<uint32_t>(format.channels), 2);
  PutLittleEndian(fmt, static_cast<uint32_t>(format.rate), 4);
  // This is the byte rate. For example, 22050 Hz with 2 channels at 16 bits gives 22050*2*2 =
  // 88200.
  PutLittleEndian(fmt, static_cast<uint32_t>(format.rate * format.channels * bytesPerSample), 4);
  PutLittleEndian(fmt, static_cast<uint32_t>(format.channels * bytesPerSample), 2);
  PutLittleEndian(fmt, static_cast<uint32_t>(format.bitsPerSample), 2);

  std::string data;
  for (const float sample : samples) {
    const float clipped = std::clamp(sample, -1.0f, 1.0f);
    if (format.bitsPerSample == 8) {
      // 8-bit samples are unsigned and centred on 128, so -1 maps to 1, 0 to 128 and 1 to 255.
      data.push_back(static_cast<char>(std::lround(128 + 127 * clipped)));
    } else {
      // The cast keeps the two's-complement bits, so -1 becomes -32767, which is written as 01 80.
      PutLittleEndian(data, static_cast<uint16_t>(std::lround(32767 * clipped)), 2);
    }
  }

  std::string body = "WAVE" + Chunk("fmt ", fmt);
  if (!format.infoTitle.empty()) {
    // The title gets a terminating NUL. For example, "chime" becomes a 6-byte INAM body that needs
    // no padding.
    body += Chunk("LIST", "INFO" + Chunk("INAM", format.infoTitle + '\0'));
  }
  body += Chunk("data", data);
  return Chunk("RIFF", body);
}
