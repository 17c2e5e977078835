#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

// The chunked layout that WAV, RIFF MIDI and standard MIDI files share: each chunk is a
// four-letter id, a four-byte length and the body. RIFF files write lengths least significant
// byte first and pad an odd body with one byte; standard MIDI files write them most significant
// byte first, unpadded.

// The unsigned number held in count bytes (1 to 4) at at, in either byte order.
uint32_t LittleEndian(std::string_view bytes, size_t at, int count);
uint32_t BigEndian(std::string_view bytes, size_t at, int count);

struct Chunk {
  std::string_view id;
  std::string_view body;  // a body claiming more bytes than the file holds ends at its end
};

// The chunks of a RIFF file, or of a standard MIDI file, from byte from on, in order.
std::vector<Chunk> RiffChunks(std::string_view bytes, size_t from);
std::vector<Chunk> MidiChunks(std::string_view bytes, size_t from);
