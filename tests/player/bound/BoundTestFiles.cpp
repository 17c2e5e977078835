/*
 * Builds small ELF files for the tests of bound executables and writes them to disk. MakeElf
 * starts from fileLength zero bytes and fills in the identification bytes, the file header, the
 * program header table right after the header, and the section header table at sectionTable. Every
 * field goes through Put in the layout's byte order and word width. SmallKernel is MakeElf with a
 * single segment over the whole file. WriteTestFile stores any bytes and can mark the file
 * executable for its owner.
 */
#include "BoundTestFiles.h"

#include <gtest/gtest.h>

#include <QFile>

#include "common/Files.h"

namespace {

// Writes value into bytes at offset, size bytes wide, in the layout's byte order. Bytes beyond
// the file are left out: a table may be made to lie beyond it.
void Put(std::string& bytes, const ElfLayout& layout, uint64_t offset, int size, uint64_t value) {
  for (int i = 0; i < size && offset + i < bytes.size(); ++i) {
    // Big-endian puts the most significant byte first: with size 2 and value 0x0140, i = 0 shifts
    // by 8 and writes 0x01, then i = 1 writes 0x40.
    const int shift = 8 * (layout.bigEndian ? size - 1 - i : i);
    bytes[offset + i] = static_cast<char>((value >> shift) & 0xFF);
  }
}

}  // namespace

std::string MakeElf(const ElfLayout& layout) {
  const bool w = layout.wide;
  const int word = w ? 8 : 4;
  // These are the standard ELF64 and ELF32 sizes of the file header, a program header entry and a
  // section header entry.
  const uint64_t headerSize = w ? 64 : 52;
  const uint64_t segmentSize = w ? 56 : 32;
  const uint64_t sectionSize = w ? 64 : 40;
  std::string bytes(layout.fileLength, '\0');
  bytes.replace(0, 4, "\177ELF");
  bytes[4] = w ? 2 : 1;
  bytes[5] = layout.bigEndian ? 2 : 1;
  bytes[6] = 1;
  Put(bytes, layout, w ? 28 : 24, 4, 1);  // version
  Put(bytes, layout, w ? 52 : 40, 2, headerSize);
  // Without segments the program header offset, entry size and count stay zero.
  if (!layout.segments.empty()) {
    Put(bytes, layout, w ? 32 : 28, word, headerSize);
    Put(bytes, layout, w ? 54 : 42, 2, segmentSize);
    Put(bytes, layout, w ? 56 : 44, 2, layout.segments.size());
  }
  for (size_t i = 0; i < layout.segments.size(); ++i) {
    // Entries follow the header back to back: in a 64-bit file, segment 1 starts at 64 + 56 = 120.
    const uint64_t at = headerSize + i * segmentSize;
    const ElfPiece& piece = layout.segments[i];
    Put(bytes, layout, at, 4, piece.type);
    Put(bytes, layout, at + (w ? 8 : 4), word, piece.offset);
    Put(bytes, layout, at + (w ? 32 : 16), word, piece.length);
  }
  if (!layout.sections.empty()) {
    Put(bytes, layout, w ? 40 : 32, word, layout.sectionTable);
    Put(bytes, layout, w ? 58 : 46, 2, sectionSize);
    Put(bytes, layout, w ? 60 : 48, 2, layout.sections.size());
  }
  for (size_t i = 0; i < layout.sections.size(); ++i) {
    const uint64_t at = layout.sectionTable + i * sectionSize;
    const ElfPiece& piece = layout.sections[i];
    Put(bytes, layout, at + 4, 4, piece.type);
    Put(bytes, layout, at + (w ? 24 : 16), word, piece.offset);
    Put(bytes, layout, at + (w ? 32 : 20), word, piece.length);
  }
  return bytes;
}

std::string SmallKernel(uint64_t length) {
  ElfLayout layout;
  // Type 1 is a loadable segment; at offset 0 it also covers the headers, so the segment alone
  // reaches the end of the file.
  layout.segments = {{1, 0, length}};
  layout.fileLength = length;
  return MakeElf(layout);
}

void WriteTestFile(const QString& path, const std::string& bytes, bool executable) {
  // WriteWholeFile reports success with an empty message; ASSERT_EQ returns from this function on
  // failure, so no permissions are set then.
  ASSERT_EQ(WriteWholeFile(path, bytes), QString()) << path.toStdString();
  if (executable) {
    QFile::setPermissions(path, QFile::permissions(path) | QFile::ExeOwner);
  }
}
