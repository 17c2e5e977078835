#include "player/bound/ElfImage.h"

#include <QByteArray>
#include <algorithm>

namespace {

constexpr uint64_t kSectionWithoutFileBytes = 8;  // SHT_NOBITS, such as .bss

// count bytes of file from offset, or nothing when they do not all lie inside the file.
std::optional<QByteArray> ReadAt(QFile& file, uint64_t offset, uint64_t count) {
  const auto size = static_cast<uint64_t>(file.size());
  if (offset > size || count > size - offset || !file.seek(static_cast<qint64>(offset))) {
    return std::nullopt;
  }
  QByteArray bytes = file.read(static_cast<qint64>(count));
  if (static_cast<uint64_t>(bytes.size()) != count) {
    return std::nullopt;
  }
  return bytes;
}

// Reads unsigned fields of header bytes in the file's byte order.
class Fields {
 public:
  Fields(const QByteArray& bytes, bool bigEndian) : bytes_(bytes), bigEndian_(bigEndian) {}

  uint64_t At(qsizetype offset, int size) const {
    uint64_t value = 0;
    for (int i = 0; i < size; ++i) {
      const int from = bigEndian_ ? i : size - 1 - i;
      value = (value << 8) | static_cast<uint8_t>(bytes_[offset + from]);
    }
    return value;
  }

 private:
  const QByteArray& bytes_;
  bool bigEndian_;
};

// A header table (program headers or section headers): where the file header records it, and
// where each of its entries records the file bytes it describes.
struct TableShape {
  qsizetype tableOffset;  // file header field: the table's offset in the file
  qsizetype entrySize;    // file header field: bytes per entry
  qsizetype count;        // file header field: number of entries
  uint64_t minEntrySize;
  qsizetype type;  // entry field: its type (4 bytes)
  qsizetype extentOffset;
  qsizetype extentLength;
  uint64_t skippedType;  // entries of this type occupy no file bytes
};

struct ElfShape {
  uint64_t headerSize;
  int wordSize;  // of offsets and lengths
  qsizetype headerSizeField;
  TableShape segments;
  TableShape sections;
};

// PT_NULL segments describe nothing, so skipping them changes no length; NOBITS sections have a
// size but no file bytes.
constexpr ElfShape kElf32{52, 4, 40, {28, 42, 44, 32, 0, 4, 16, 0}, {32, 46, 48, 40, 4, 16, 20, 8}};
constexpr ElfShape kElf64{64, 8, 52, {32, 54, 56, 56, 0, 8, 32, 0}, {40, 58, 60, 64, 4, 24, 32, 8}};

// Raises end to offset + length; false when that overflows.
bool Reach(uint64_t& end, uint64_t offset, uint64_t length) {
  if (offset > UINT64_MAX - length) {
    return false;
  }
  end = std::max(end, offset + length);
  return true;
}

// Raises end over a header table and the file bytes of its entries; false when the table or an
// entry lies outside the file.
bool ReachTable(QFile& file, const Fields& header, const ElfShape& shape, const TableShape& table,
                bool bigEndian, uint64_t& end) {
  const uint64_t count = header.At(table.count, 2);
  if (count == 0) {
    return true;
  }
  const uint64_t entrySize = header.At(table.entrySize, 2);
  const uint64_t offset = header.At(table.tableOffset, shape.wordSize);
  const std::optional<QByteArray> bytes = ReadAt(file, offset, count * entrySize);
  if (!bytes || entrySize < table.minEntrySize || !Reach(end, offset, count * entrySize)) {
    return false;
  }
  const Fields entries(*bytes, bigEndian);
  for (uint64_t i = 0; i < count; ++i) {
    const auto at = static_cast<qsizetype>(i * entrySize);
    if (entries.At(at + table.type, 4) == table.skippedType) {
      continue;
    }
    if (!Reach(end, entries.At(at + table.extentOffset, shape.wordSize),
               entries.At(at + table.extentLength, shape.wordSize))) {
      return false;
    }
  }
  return true;
}

}  // namespace

std::optional<uint64_t> ElfImageLength(QFile& file) {
  const std::optional<QByteArray> ident = ReadAt(file, 0, 16);
  if (!ident || !ident->startsWith("\177ELF")) {
    return std::nullopt;
  }
  const char wordClass = (*ident)[4];
  const char byteOrder = (*ident)[5];
  if ((wordClass != 1 && wordClass != 2) || (byteOrder != 1 && byteOrder != 2)) {
    return std::nullopt;
  }
  const ElfShape& shape = wordClass == 2 ? kElf64 : kElf32;
  const bool bigEndian = byteOrder == 2;
  const std::optional<QByteArray> bytes = ReadAt(file, 0, shape.headerSize);
  if (!bytes) {
    return std::nullopt;
  }
  const Fields header(*bytes, bigEndian);
  uint64_t end = std::max(shape.headerSize, header.At(shape.headerSizeField, 2));
  if (!ReachTable(file, header, shape, shape.segments, bigEndian, end) ||
      !ReachTable(file, header, shape, shape.sections, bigEndian, end) ||
      end > static_cast<uint64_t>(file.size())) {
    return std::nullopt;
  }
  return end;
}
