#pragma once

#include <QString>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The file index of a bound executable: writing it and reading it back.

// One file of a bound executable.
struct IndexEntry {
  std::string name;     // file name without folder, CP932 bytes
  uint64_t length = 0;  // bytes
  uint64_t offset = 0;  // of its first byte in the data area

  bool operator==(const IndexEntry&) const = default;
};

// The index body: the number of entries, then name, length and offset of each, every field
// ended by "!". The first entry's offset field is written empty.
std::string IndexBody(const std::vector<IndexEntry>& entries);

// The whole index text: begin marker, index body, end marker.
std::string IndexText(const std::vector<IndexEntry>& entries);

// What reading an index found.
struct IndexReading {
  std::vector<IndexEntry> entries;
  size_t length = 0;  // bytes from the begin marker's final "!" to the end of the end marker
  QString problem;    // why the index is unusable; empty when it was read
};

// Reads the index from window, the bytes that start with the begin marker's final "!".
// bytesFromWindow counts the file's bytes from that "!" to the end of the file, so that every
// entry is checked to lie inside the data area. Numbers are decimal digits; an empty number
// field reads as 0. Anything else, a missing field, an end marker that does not follow the last
// field directly, or an entry outside the data area makes the index unusable.
IndexReading ReadIndex(std::string_view window, uint64_t bytesFromWindow);
