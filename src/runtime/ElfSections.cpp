/*
 * Reads and writes payload sections in a 64-bit little-endian ELF program. PayloadSections preads
 * the file header and section table, then returns the bounds-checked spans of the
 * kPayloadSectionType sections. WithPayloadSections appends the payloads behind the contents and
 * moves the section table to the end. It then rewrites the header's table offset and entry count.
 * Both accept a header only when its section entry size equals Elf64_Shdr.
 */
#include "runtime/ElfSections.h"

#include <elf.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

#include "runtime/Payload.h"

namespace {

// The file header of a 64-bit little-endian ELF file whose section table entries are Elf64_Shdr;
// false when bytes are not one.
bool ReadFileHeader(const char* bytes, size_t size, Elf64_Ehdr& header) {
  if (size < sizeof header) {
    return false;
  }
  // memcpy reads the header from bytes of any alignment.
  std::memcpy(&header, bytes, sizeof header);
  return std::memcmp(header.e_ident, ELFMAG, SELFMAG) == 0 &&
         header.e_ident[EI_CLASS] == ELFCLASS64 && header.e_ident[EI_DATA] == ELFDATA2LSB &&
         header.e_shentsize == sizeof(Elf64_Shdr);
}

}  // namespace

std::vector<FileSpan> PayloadSections(int fd, std::string& why) {
  struct stat info {};
  Elf64_Ehdr header{};
  char bytes[sizeof header];
  if (fstat(fd, &info) != 0 || pread(fd, bytes, sizeof bytes, 0) != sizeof bytes ||
      !ReadFileHeader(bytes, sizeof bytes, header)) {
    why = "64 ビット ELF のプログラムではありません";
    return {};
  }
  const auto fileSize = static_cast<uint64_t>(info.st_size);
  std::vector<Elf64_Shdr> table(header.e_shnum);
  const uint64_t tableBytes = table.size() * sizeof(Elf64_Shdr);
  // fileSize is subtracted from only after the offset is known to lie within it, so the size check
  // cannot wrap around.
  if (header.e_shoff > fileSize || tableBytes > fileSize - header.e_shoff ||
      pread(fd, table.data(), tableBytes, static_cast<off_t>(header.e_shoff)) !=
          static_cast<ssize_t>(tableBytes)) {
    why = "セクションの表がファイルの外にあります";
    return {};
  }
  std::vector<FileSpan> spans;
  for (const Elf64_Shdr& section : table) {
    if (section.sh_type != kPayloadSectionType) {
      continue;
    }
    if (section.sh_offset > fileSize || section.sh_size > fileSize - section.sh_offset) {
      why = "実行環境のセクションがファイルの外にあります";
      return {};
    }
    spans.push_back({section.sh_offset, section.sh_size});
  }
  return spans;
}

std::string WithPayloadSections(const std::string& elf, const std::vector<std::string>& payloads,
                                std::string& why) {
  Elf64_Ehdr header{};
  if (!ReadFileHeader(elf.data(), elf.size(), header) ||
      header.e_shoff + uint64_t{header.e_shnum} * sizeof(Elf64_Shdr) != elf.size()) {
    why = "セクションの表で終わる 64 ビット ELF のプログラムではありません";
    return {};
  }
  std::string out = elf.substr(0, header.e_shoff);
  std::string table = elf.substr(header.e_shoff);
  for (const std::string& payload : payloads) {
    Elf64_Shdr section{};
    section.sh_type = kPayloadSectionType;
    // Each payload starts where out ends before it is appended, so payloads lie back to back
    // without padding.
    section.sh_offset = out.size();
    section.sh_size = payload.size();
    section.sh_addralign = 1;
    out += payload;
    table.append(reinterpret_cast<const char*>(&section), sizeof section);
  }
  // The section table is aligned as a linker aligns it.
  out.resize((out.size() + 7) / 8 * 8, '\0');
  // For example, 6001 bytes of contents and payloads pad to 6008, and the table starts there.
  header.e_shoff = out.size();
  header.e_shnum = static_cast<Elf64_Half>(header.e_shnum + payloads.size());
  std::memcpy(out.data(), &header, sizeof header);
  return out + table;
}
