#include "boundformat/BoundIndex.h"

#include <limits>
#include <optional>

#include "boundformat/BoundLayout.h"
#include "common/Cp932.h"

namespace {

// A number field: decimal digits only, empty read as 0; nothing when it is not such a number or
// does not fit in 64 bits.
std::optional<uint64_t> ReadIndexNumber(std::string_view field) {
  uint64_t value = 0;
  for (const char c : field) {
    if (c < '0' || c > '9') {
      return std::nullopt;
    }
    const auto digit = static_cast<uint64_t>(c - '0');
    if (value > (std::numeric_limits<uint64_t>::max() - digit) / 10) {
      return std::nullopt;
    }
    value = value * 10 + digit;
  }
  return value;
}

// Appends the fields of an index that follow the ones already in fields until it holds count
// of them; fields[n] is field n, counted from the "!" at position 0. Returns the position behind
// the last field's "!", or nothing when a field lacks its "!" within the window.
std::optional<size_t> CollectFields(std::string_view window, size_t count, size_t position,
                                    std::vector<std::string_view>& fields) {
  while (fields.size() < count) {
    const size_t end = window.find(kFieldEnd, position);
    if (end == std::string_view::npos) {
      return std::nullopt;
    }
    fields.push_back(window.substr(position, end - position));
    position = end + 1;
  }
  return position;
}

IndexReading Unusable(const QString& problem) {
  IndexReading reading;
  reading.problem = problem;
  return reading;
}

}  // namespace

std::string IndexBody(const std::vector<IndexEntry>& entries) {
  std::string body = std::to_string(entries.size()) + kFieldEnd;
  for (size_t k = 0; k < entries.size(); ++k) {
    const IndexEntry& entry = entries[k];
    body += entry.name + kFieldEnd;
    body += std::to_string(entry.length) + kFieldEnd;
    body += (k == 0 ? std::string() : std::to_string(entry.offset)) + kFieldEnd;
  }
  return body;
}

std::string IndexText(const std::vector<IndexEntry>& entries) {
  return std::string(kBeginMarker) + IndexBody(entries) + std::string(kEndMarker);
}

IndexReading ReadIndex(std::string_view window, uint64_t bytesFromWindow) {
  if (window.empty() || window.front() != kFieldEnd) {
    return Unusable(QStringLiteral("ファイル索引の始まりが見つかりません。"));
  }
  std::vector<std::string_view> fields;
  std::optional<size_t> position = CollectFields(window, 1, 1, fields);
  const std::optional<uint64_t> count =
      position ? ReadIndexNumber(fields[0]) : std::optional<uint64_t>();
  if (!count) {
    return Unusable(QStringLiteral("ファイル索引のファイル数が読めません。"));
  }
  // Every entry takes at least its three "!" within the window.
  if (*count > window.size() / 3) {
    return Unusable(QStringLiteral("ファイル索引が途中で切れています。"));
  }
  const auto entries = static_cast<int>(*count);
  // Field 0 and three fields for each entry.
  position = CollectFields(window, 3 * static_cast<size_t>(entries) + 1, *position, fields);
  if (!position) {
    return Unusable(QStringLiteral("ファイル索引が途中で切れています。"));
  }
  IndexReading reading;
  reading.entries.reserve(entries);
  for (int k = 0; k < entries; ++k) {
    IndexEntry entry;
    entry.name = std::string(fields[NameField(k)]);
    const std::optional<uint64_t> length = ReadIndexNumber(fields[LengthField(k)]);
    const std::optional<uint64_t> offset = ReadIndexNumber(fields[OffsetField(k)]);
    if (!length || !offset) {
      return Unusable(QStringLiteral("ファイル索引の「%1」の長さか位置が数ではありません。")
                          .arg(DecodeCp932(entry.name)));
    }
    entry.length = *length;
    entry.offset = *offset;
    reading.entries.push_back(std::move(entry));
  }
  if (window.substr(*position).substr(0, kEndMarker.size()) != kEndMarker) {
    return Unusable(QStringLiteral("ファイル索引の終わりの印が見つかりません。"));
  }
  reading.length = *position + kEndMarker.size();
  if (bytesFromWindow < reading.length) {
    return Unusable(QStringLiteral("ファイル索引がファイルの外にはみ出しています。"));
  }
  const uint64_t dataArea = bytesFromWindow - reading.length;
  for (const IndexEntry& entry : reading.entries) {
    if (entry.offset > dataArea || entry.length > dataArea - entry.offset) {
      return Unusable(QStringLiteral("ファイル索引の「%1」はファイルの外を指しています。")
                          .arg(DecodeCp932(entry.name)));
    }
  }
  return reading;
}
