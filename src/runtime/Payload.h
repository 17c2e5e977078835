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
//     between parts), in the order they are unpacked, a folder before what it holds;
//   one zstd frame holding the contents of every file and the target of every link, in list
//     order.
// A file whose name ends in ".in" is a template: it is unpacked without that ending, with every
// "@RUNTIME@" replaced by the folder it is unpacked into.

inline constexpr char kPayloadMagic[8] = {'Z', 'U', 'N', 'T', 'A', 'P', 'K', '1'};
// The ELF section type of a payload section, in the range left to applications.
inline constexpr uint32_t kPayloadSectionType = 0x8a5a7401;
inline constexpr size_t kHashLength = 32;
// The largest distance back that the compressed contents refer to, as a power of two: the
// unpacker holds that much of them in memory, and refuses a payload that asks for more.
inline constexpr int kPayloadWindowLog = 25;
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

struct PayloadHeader {
  PayloadKind kind = PayloadKind::Runtime;
  std::string hash;  // kHashLength hex digits
  uint64_t listBytes = 0;
  uint64_t compressedBytes = 0;
  uint64_t unpackedBytes = 0;
  std::vector<PayloadEntry> entries;
};

// The header and entry list as bytes.
std::string EncodeHeader(const PayloadHeader& header);

// Reads the header from its first kHeaderBytes bytes, count set to its number of entries; false
// when they are no payload header. DecodeEntries then reads the count entries from the
// listBytes bytes that follow; false when they do not hold them or a name is unsafe.
bool DecodeHeader(std::string_view bytes, PayloadHeader& header, uint32_t& count);
bool DecodeEntries(std::string_view bytes, uint32_t count, PayloadHeader& header);

// True for a relative name without "." or ".." parts or empty parts.
bool SafeEntryName(const std::string& name);

// The name a file is unpacked under: a template loses its ending.
std::string UnpackedName(const std::string& name);
bool IsTemplate(const std::string& name);
