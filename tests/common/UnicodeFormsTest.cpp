// The core's UTF-8 and UTF-16 readers against Qt's, which scripts were read by before: the same
// text and the same verdict on every short sequence. Each sample follows a character, so that
// neither reader sees a byte-order mark at the start (Qt's drops it there; the core's callers
// drop it themselves).
#include <gtest/gtest.h>

#include <QStringDecoder>
#include <string>

#include "core/text/Unicode.h"

namespace {

void ExpectUtf8AsQt(const std::string& sample) {
  const std::string bytes = "a" + sample;
  QStringDecoder qt(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
  const QString expected = qt(QByteArrayView(bytes));
  ASSERT_EQ(QString::fromStdU16String(text::DecodeUtf8(bytes)), expected)
      << testing::PrintToString(sample);
  ASSERT_EQ(text::IsUtf8(bytes), !qt.hasError()) << testing::PrintToString(sample);
}

TEST(UnicodeFormsTest, ReadsUtf8AsQtForEveryPairOfBytesAndWhatFollows) {
  for (int first = 0; first < 256; ++first) {
    for (int second = 0; second < 256; ++second) {
      ExpectUtf8AsQt({static_cast<char>(first), static_cast<char>(second)});
      if (first < 0xC0) {
        continue;  // the rest starts as a sequence of two bytes
      }
      // A third byte at each edge of the continuation bytes and beyond.
      for (const int third : {0x00, 0x41, 0x7F, 0x80, 0x9F, 0xA0, 0xBF, 0xC0, 0xE3, 0xFF}) {
        ExpectUtf8AsQt(
            {static_cast<char>(first), static_cast<char>(second), static_cast<char>(third)});
      }
    }
  }
}

TEST(UnicodeFormsTest, ReadsFourByteUtf8AsQt) {
  // Every lead of four bytes with continuations at the edges of the planes, and cut short.
  for (int lead = 0xF0; lead <= 0xFF; ++lead) {
    for (const int second : {0x80, 0x8F, 0x90, 0xBF, 0xC0, 0x41}) {
      for (const int third : {0x80, 0xBF, 0x41}) {
        for (const int fourth : {0x80, 0xBF, 0x41}) {
          const std::string sample{static_cast<char>(lead), static_cast<char>(second),
                                   static_cast<char>(third), static_cast<char>(fourth)};
          ExpectUtf8AsQt(sample);
          ExpectUtf8AsQt(sample.substr(0, 3));
          ExpectUtf8AsQt(sample + "b");
        }
      }
    }
  }
}

TEST(UnicodeFormsTest, ReadsUtf16AsQtInBothByteOrders) {
  for (const bool bigEndian : {false, true}) {
    for (const std::string& sample :
         {std::string(), std::string("\x42", 1), std::string("\x00\xD8\x00\xDC", 4),
          std::string("\x00\xDC\x00\xD8", 4), std::string("\xFF\xFE\xFE\xFF", 4),
          std::string("\x00\x00\x30", 3)}) {
      const std::string bytes = std::string(bigEndian ? "\0a" : "a\0", 2) + sample;
      QStringDecoder qt(bigEndian ? QStringConverter::Utf16BE : QStringConverter::Utf16LE,
                        QStringConverter::Flag::Stateless);
      EXPECT_EQ(QString::fromStdU16String(text::DecodeUtf16(bytes, bigEndian)),
                qt(QByteArrayView(bytes)))
          << testing::PrintToString(sample) << (bigEndian ? " big-endian" : " little-endian");
    }
  }
}

}  // namespace
