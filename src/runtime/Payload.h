#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// A payload: files that a carrying program holds in an ELF section of its own, unpacked into a
// folder before the player starts. Its bytes, all numbers little-endian:
//   the header (kHeaderBytes): magic, kind, content hash (hex), number of entries, bytes of the
//     entry list, compressed bytes, unpacked bytes;
//   the entry list: per entry its type, mode, size, name length and name (relative, "/"
//     between parts), in the order they are unpacked, a folder before what it holds; then the
//     frame list: the number of frames and per frame its compressed bytes and its first entry;
//   the zstd frames one after the other, together holding the contents of every file and the
//     target of every link, in list order. Each frame begins with an entry's contents, so that
//     the frames can be unpacked side by side, each on a core of its own.
// A file whose name ends in ".in" is a template: it is unpacked without that ending, with every
// "@RUNTIME@" replaced by the folder it is unpacked into.

inline constexpr char kPayloadMagic[8] = {'Z', 'U', 'N', 'T', 'A', 'P', 'K', '1'};
// The ELF section type of a payload section, in the range left to applications.
inline constexpr uint32_t kPayloadSectionType = 0x8a5a7401;
inline constexpr size_t kHashLength = 32;
// The largest distance back that the compressed contents refer to, as a power of two: the
// unpacker holds that much of them in memory for each frame it unpacks, and refuses a payload
// that asks for more.
inline constexpr int kPayloadWindowLog = 23;
// How many frames the packer splits the contents into (fewer when there are fewer entries with
// contents): one for each core the unpacker uses at once.
inline constexpr size_t kPayloadFrames = 2;
inline constexpr size_t kHeaderBytes = 8 + 1 + kHashLength + 4 + 8 + 8 + 8;
inline constexpr std::string_view kTemplateEnding = ".in";
inline constexpr std::string_view kTemplateFolder = "@RUNTIME@";

enum class PayloadKind : char {
  Runtime = 'R',    // the player, its libraries and data; holds the program "zunta"
  SoundFont = 'S',  // a General MIDI SoundFont, the one file ending in ".sf2"
};

enum class EntryType : char { Folder = 'd', File = 'f', Link = 'l' };

struct PayloadEntry {
  EntryType type = EntryType::File;
  uint32_t mode = 0644;
  uint64_t size = 0;  // of a file's contents or a link's target
  std::string name;
};

// A zstd frame of the payload: its compressed size and the entry whose contents it begins with;
// it holds the contents of every entry up to the next frame's first entry.
struct PayloadFrame {
  uint64_t compressedBytes = 0;
  uint32_t firstEntry = 0;
};

struct PayloadHeader {
  PayloadKind kind = PayloadKind::Runtime;
  std::string hash;  // kHashLength hex digits
  uint64_t listBytes = 0;
  uint64_t compressedBytes = 0;
  uint64_t unpackedBytes = 0;
  std::vector<PayloadEntry> entries;
  std::vector<PayloadFrame> frames;
};

// The header and entry list as bytes.
std::string EncodeHeader(const PayloadHeader& header);

// Reads the header from its first kHeaderBytes bytes, count set to its number of entries; false
// when they are no payload header. DecodeEntries then reads the count entries and the frames
// from the listBytes bytes that follow; false when they do not hold them, a name is unsafe, or
// the frames do not cover the entries and the compressed bytes in order.
bool DecodeHeader(std::string_view bytes, PayloadHeader& header, uint32_t& count);
bool DecodeEntries(std::string_view bytes, uint32_t count, PayloadHeader& header);

// True for a relative name without "." or ".." parts or empty parts.
bool SafeEntryName(const std::string& name);

// The name a file is unpacked under: a template loses its ending.
std::string UnpackedName(const std::string& name);
bool IsTemplate(const std::string& name);
