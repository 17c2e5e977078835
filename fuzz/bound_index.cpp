// Fuzzes the bound index reader. An input is the tail of a bound program from the begin
// marker's final "!" on: the reader takes its first bytes as the index window, as the player
// does, and whatever index it accepts must lie inside the input.

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "boundformat/BoundIndex.h"
#include "boundformat/BoundLayout.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view tail(reinterpret_cast<const char*>(data), size);
  const std::string_view window = tail.substr(0, kIndexWindowLength);
  const IndexReading index = ReadIndex(window, tail.size());
  if (!index.problem.isEmpty()) {
    return 0;
  }
  if (index.length > window.size()) {
    std::abort();
  }
  const uint64_t dataArea = tail.size() - index.length;
  for (const IndexEntry& entry : index.entries) {
    if (entry.offset > dataArea || entry.length > dataArea - entry.offset) {
      std::abort();
    }
  }
  return 0;
}
