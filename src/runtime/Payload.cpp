/*
 * Encodes and decodes a payload's header, entry list and frame list, and checks entry names.
 * EncodeHeader builds the list first so that its byte length can go into the fixed-size header.
 * Decoding takes two steps: DecodeHeader yields the entry count and listBytes, then DecodeEntries
 * reads that many entries and the frames. It checks that they add up to the header's totals.
 * Reader keeps a position and a failure flag that stays set.
 */
#include "runtime/Payload.h"

#include <cstring>

namespace {

// Writes the lowest bytes of value first and drops the higher ones; 0x1234 in 2 bytes gives 0x34
// then 0x12.
void PutNumber(std::string& out, uint64_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) {
    out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
  }
}

// Reads numbers and texts from the front of bytes; fails once something lies beyond them.
class Reader {
 public:
  explicit Reader(std::string_view bytes) : bytes_(bytes) {}

  uint64_t Number(int bytes) {
    if (!Have(bytes)) {
      // Once a read has failed, every later read gives 0 or empty text without moving, so one
      // Failed check covers a run of reads.
      return 0;
    }
    uint64_t value = 0;
    for (int i = bytes - 1; i >= 0; --i) {
      value = (value << 8) | static_cast<uint8_t>(bytes_[at_ + i]);
    }
    at_ += bytes;
    return value;
  }

  std::string Text(uint64_t length) {
    if (!Have(length)) {
      return {};
    }
    std::string text(bytes_.substr(at_, length));
    at_ += length;
    return text;
  }

  bool Failed() const { return failed_; }

 private:
  bool Have(uint64_t length) {
    // Compares length with the bytes left instead of adding it to at_, so a huge length cannot
    // overflow.
    failed_ = failed_ || length > bytes_.size() - at_;
    return !failed_;
  }

  std::string_view bytes_;
  size_t at_ = 0;
  bool failed_ = false;
};

}  // namespace

std::string EncodeHeader(const PayloadHeader& header) {
  std::string out(kPayloadMagic, sizeof kPayloadMagic);
  out.push_back(static_cast<char>(header.kind));
  out += header.hash;
  // Pads the hash with '0', or cuts it, to exactly kHashLength characters, so the fixed fields
  // keep their offsets.
  out.resize(8 + 1 + kHashLength, '0');
  std::string list;
  for (const PayloadEntry& entry : header.entries) {
    list.push_back(static_cast<char>(entry.type));
    PutNumber(list, entry.mode, 4);
    PutNumber(list, entry.size, 8);
    PutNumber(list, entry.name.size(), 2);
    list += entry.name;
  }
  PutNumber(list, header.frames.size(), 4);
  for (const PayloadFrame& frame : header.frames) {
    PutNumber(list, frame.compressedBytes, 8);
    PutNumber(list, frame.firstEntry, 4);
  }
  PutNumber(out, header.entries.size(), 4);
  PutNumber(out, list.size(), 8);
  PutNumber(out, header.compressedBytes, 8);
  PutNumber(out, header.unpackedBytes, 8);
  return out + list;
}

bool DecodeHeader(std::string_view bytes, PayloadHeader& header, uint32_t& count) {
  if (bytes.size() < kHeaderBytes || bytes.substr(0, 8) != std::string_view(kPayloadMagic, 8)) {
    return false;
  }
  Reader reader(bytes.substr(8));
  const char kind = reader.Text(1)[0];
  if (kind != static_cast<char>(PayloadKind::Runtime) &&
      kind != static_cast<char>(PayloadKind::SoundFont)) {
    return false;
  }
  header.kind = static_cast<PayloadKind>(kind);
  header.hash = reader.Text(kHashLength);
  count = static_cast<uint32_t>(reader.Number(4));
  header.listBytes = reader.Number(8);
  header.compressedBytes = reader.Number(8);
  header.unpackedBytes = reader.Number(8);
  return !reader.Failed() && header.hash.find_first_not_of("0123456789abcdef") == std::string::npos;
}

bool DecodeEntries(std::string_view bytes, uint32_t count, PayloadHeader& header) {
  Reader reader(bytes);
  header.entries.clear();
  uint64_t contents = 0;
  for (uint32_t i = 0; i < count; ++i) {
    PayloadEntry entry;
    const char type = reader.Text(1)[0];
    // Only the permission bits survive; setuid, setgid and sticky bits are masked off.
    entry.mode = static_cast<uint32_t>(reader.Number(4)) & 0777;
    entry.size = reader.Number(8);
    entry.name = reader.Text(reader.Number(2));
    if (reader.Failed() || !SafeEntryName(entry.name) ||
        (type != 'd' && type != 'f' && type != 'l')) {
      return false;
    }
    entry.type = static_cast<EntryType>(type);
    // Folders add nothing; file and link sizes must sum to unpackedBytes.
    contents += entry.type == EntryType::Folder ? 0 : entry.size;
    header.entries.push_back(std::move(entry));
  }
  // The first frame begins with the first entry; each begins after the one before it.
  const uint64_t frames = reader.Number(4);
  header.frames.clear();
  uint64_t compressed = 0;
  for (uint64_t i = 0; i < frames && !reader.Failed(); ++i) {
    PayloadFrame frame;
    frame.compressedBytes = reader.Number(8);
    frame.firstEntry = static_cast<uint32_t>(reader.Number(4));
    // The first frame must begin at entry 0, and each later one at a greater entry below count.
    // With 5 entries, firsts 0 and 3 pass; 0 and 0, or 0 and 5, fail.
    const bool inOrder =
        header.frames.empty()
            ? frame.firstEntry == 0
            : frame.firstEntry > header.frames.back().firstEntry && frame.firstEntry < count;
    // Checking against the compressed bytes still left, rather than summing first, keeps the
    // running total from overflowing.
    if (!inOrder || frame.compressedBytes > header.compressedBytes - compressed) {
      return false;
    }
    compressed += frame.compressedBytes;
    header.frames.push_back(frame);
  }
  return !reader.Failed() && frames > 0 && compressed == header.compressedBytes &&
         contents == header.unpackedBytes;
}

bool SafeEntryName(const std::string& name) {
  if (name.empty() || name.front() == '/' || name.back() == '/') {
    return false;
  }
  size_t start = 0;
  for (;;) {
    const size_t end = name.find('/', start);
    const std::string_view part =
        std::string_view(name).substr(start, end == std::string::npos ? end : end - start);
    // For example, "a//b" has an empty part and "a/../b" a parent part; both are refused.
    if (part.empty() || part == "." || part == "..") {
      return false;
    }
    if (end == std::string::npos) {
      return true;
    }
    start = end + 1;
  }
}

bool IsTemplate(const std::string& name) {
  // A name that is only ".in" is not a template, since unpacking would leave it empty.
  return name.size() > kTemplateEnding.size() && name.ends_with(kTemplateEnding);
}

std::string UnpackedName(const std::string& name) {
  return IsTemplate(name) ? name.substr(0, name.size() - kTemplateEnding.size()) : name;
}
