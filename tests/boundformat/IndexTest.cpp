/*
 * Checks the bound index text against a worked example. It is written byte for byte, then read
 * back from a window that starts at the begin marker's final "!", and its fields are numbered from
 * there. Malformed text must be refused, and entries are checked against the file's length rather
 * than the window's.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boundformat/BoundIndex.h"
#include "boundformat/BoundLayout.h"
#include "common/Cp932.h"

namespace {

// Three entries laid end to end at offsets 0, 500 and 500+300=800, so the data they name is 1000
// bytes, the length WindowOf is given below.
const std::vector<IndexEntry> kExample = {
    {"a.gif", 500, 0}, {"b.mid", 300, 500}, {"Top.txt", 200, 800}};
// The first entry's offset 0 is written as an empty field, hence "500!!" before the next name.
const std::string kExampleBody = "3!a.gif!500!!b.mid!300!500!Top.txt!200!800!";

// The bytes a reader takes: from the begin marker's final "!" on, data behind the index.
std::string WindowOf(const std::string& indexText, size_t dataLength) {
  return indexText.substr(kBeginMarker.size() - 1) + std::string(dataLength, '\xA5');
}

TEST(IndexBody, WritesTheExampleByteForByte) {
  EXPECT_EQ(IndexBody(kExample), kExampleBody);
  EXPECT_EQ(IndexText(kExample),
            "Now Begin File Index Header!" + kExampleBody + "The end of File Index Header");
}

TEST(IndexBody, GivesAnEmptyEntryTheLengthZeroAndItsSuccessorTheSameOffset) {
  EXPECT_EQ(IndexBody({{"a.txt", 7, 0}, {"empty.txt", 0, 7}, {"b.txt", 5, 7}}),
            "3!a.txt!7!!empty.txt!0!7!b.txt!5!7!");
}

TEST(ReadIndex, ReadsTheExampleAndItsEmptyFirstOffsetAsZero) {
  const std::string window = WindowOf(IndexText(kExample), 1000);
  const IndexReading reading = ReadIndex(window, window.size());
  ASSERT_TRUE(reading.problem.isEmpty()) << reading.problem.toStdString();
  EXPECT_EQ(reading.entries, kExample);
  // The 1 counts the leading "!" taken over from the begin marker.
  EXPECT_EQ(reading.length, 1 + kExampleBody.size() + kEndMarker.size());

  // The fields are numbered from the "!" that ends the begin marker.
  const QString text = DecodeCp932(window);
  EXPECT_EQ(IndexField(text, 0), QStringLiteral("3"));
  EXPECT_EQ(IndexField(text, NameField(1)), QStringLiteral("b.mid"));
  EXPECT_EQ(IndexField(text, LengthField(1)), QStringLiteral("300"));
  // The first offset is an empty field in the text even though ReadIndex gives it as 0.
  EXPECT_EQ(IndexField(text, OffsetField(0)), QString());
  EXPECT_EQ(IndexField(text, OffsetField(2)), QStringLiteral("800"));
}

TEST(ReadIndex, RefusesMalformedIndexes) {
  const std::string end(kEndMarker);
  // In the last case the length is 2^64−1, so adding the offset 2 wraps around a 64-bit sum; it is
  // refused rather than taken as the small wrapped value.
  const struct {
    const char* what;
    std::string window;
  } cases[] = {
      {"no opening \"!\"", "1!a!1!!" + end + "x"},
      {"count not a number", "!x!" + end},
      {"count beyond 64 bits", "!99999999999999999999!" + end},
      {"fewer entries than counted", "!2!a!1!!" + end + "x"},
      {"length not a number", "!1!a!1x!!" + end + "x"},
      {"signed offset", "!1!a!1!+0!" + end + "x"},
      {"a field between the last entry and the end marker", "!1!a!1!!x!" + end + "x"},
      {"no end marker", "!1!a!1!!" + std::string(100, 'z')},
      {"cut-off end marker", "!1!a!1!!" + end.substr(0, 20)},
      {"entry longer than the data", "!1!a!2000!!" + end + std::string(1000, 'x')},
      {"offset behind the data", "!2!a!1!!b!1!1000!" + end + std::string(1000, 'x')},
      {"offset and length overflowing",
       "!1!a!18446744073709551615!2!" + end + std::string(10, 'x')},
  };
  for (const auto& c : cases) {
    EXPECT_FALSE(ReadIndex(c.window, c.window.size()).problem.isEmpty()) << c.what;
  }
}

TEST(ReadIndex, ChecksTheEntriesAgainstTheFileRatherThanTheWindow) {
  const std::string window = WindowOf(IndexText({{"big.bin", 50000, 0}}), 100);
  const uint64_t indexLength = window.size() - 100;
  // Only 100 data bytes are in the window, yet the entry is accepted when the file length reaches
  // 50000 bytes past the index; with one byte fewer it is refused.
  EXPECT_TRUE(ReadIndex(window, indexLength + 50000).problem.isEmpty());
  EXPECT_FALSE(ReadIndex(window, indexLength + 49999).problem.isEmpty());
}

}  // namespace
