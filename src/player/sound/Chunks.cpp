/*
 * Splits bytes into id-and-body chunks and reads numbers in either byte order; RiffChunks and
 * MidiChunks differ only in that order and in RIFF's padding of odd bodies.
 */
#include "player/sound/Chunks.h"

namespace {

// Stops once fewer than eight header bytes remain; substr cuts a body that claims too much at the
// end of bytes.
std::vector<Chunk> ChunksFrom(std::string_view bytes, size_t from, bool riff) {
  std::vector<Chunk> chunks;
  for (uint64_t at = from; at + 8 <= bytes.size();) {
    const uint64_t length = riff ? LittleEndian(bytes, at + 4, 4) : BigEndian(bytes, at + 4, 4);
    chunks.push_back({bytes.substr(at, 4), bytes.substr(at + 8, length)});
    // For example, a RIFF chunk at 12 with length 5 puts the next one at 12 + 8 + 5 + 1 = 26.
    at += 8 + length + (riff ? length % 2 : 0);
  }
  return chunks;
}

}  // namespace

uint32_t LittleEndian(std::string_view bytes, size_t at, int count) {
  uint32_t value = 0;
  for (int i = count - 1; i >= 0; --i) {
    value = (value << 8) | static_cast<unsigned char>(bytes[at + static_cast<size_t>(i)]);
  }
  return value;
}

uint32_t BigEndian(std::string_view bytes, size_t at, int count) {
  uint32_t value = 0;
  for (int i = 0; i < count; ++i) {
    value = (value << 8) | static_cast<unsigned char>(bytes[at + static_cast<size_t>(i)]);
  }
  return value;
}

std::vector<Chunk> RiffChunks(std::string_view bytes, size_t from) {
  return ChunksFrom(bytes, from, true);
}

std::vector<Chunk> MidiChunks(std::string_view bytes, size_t from) {
  return ChunksFrom(bytes, from, false);
}
