// The core's CP932 tables against the C library's converter they were made from, code by code:
// every byte, every pair of bytes and every Unicode character.
#include <gtest/gtest.h>
#include <iconv.h>

#include <cerrno>
#include <string>

#include "core/text/Cp932.h"

namespace {

// One iconv conversion, reset before each use.
class Iconv {
 public:
  Iconv(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
  ~Iconv() {
    if (Opened()) {
      iconv_close(cd_);
    }
  }
  Iconv(const Iconv&) = delete;
  Iconv& operator=(const Iconv&) = delete;

  bool Opened() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

  // Converts input in one stream; where the converter stops, onBad appends a replacement and
  // returns how many bytes to skip.
  template <typename OnBad>
  std::string Convert(std::string input, OnBad onBad) {
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    std::string out;
    char* in = input.data();
    size_t inLeft = input.size();
    while (inLeft > 0) {
      char buffer[64];
      char* outPtr = buffer;
      size_t outLeft = sizeof buffer;
      const size_t rc = iconv(cd_, &in, &inLeft, &outPtr, &outLeft);
      out.append(buffer, outPtr);
      if (rc == static_cast<size_t>(-1) && errno != E2BIG) {
        const size_t skip = onBad(out, inLeft);
        in += skip;
        inLeft -= skip;
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
      }
    }
    return out;
  }

 private:
  iconv_t cd_;
};

std::u16string Utf16(const std::string& littleEndian) {
  std::u16string text;
  for (size_t k = 0; k + 1 < littleEndian.size(); k += 2) {
    text.push_back(static_cast<char16_t>(static_cast<unsigned char>(littleEndian[k]) |
                                         static_cast<unsigned char>(littleEndian[k + 1]) << 8));
  }
  return text;
}

std::string LittleEndian(std::u16string_view text) {
  std::string bytes;
  for (const char16_t unit : text) {
    bytes += {static_cast<char>(unit & 0xFF), static_cast<char>(unit >> 8)};
  }
  return bytes;
}

// What iconv reads bytes as, each byte where it stops becoming U+FFFD.
std::u16string ReadByIconv(Iconv& decoder, const std::string& bytes) {
  return Utf16(decoder.Convert(bytes, [](std::string& out, size_t) {
    out += "\xFD\xFF";
    return size_t{1};
  }));
}

TEST(Cp932TableTest, ReadsEveryByteAndEveryPairAsTheCLibrary) {
  Iconv decoder("UTF-16LE", "CP932");
  ASSERT_TRUE(decoder.Opened());
  int differences = 0;
  for (int first = 0; first < 256; ++first) {
    const std::string single(1, static_cast<char>(first));
    EXPECT_EQ(text::DecodeCp932(single), ReadByIconv(decoder, single)) << std::hex << first;
    for (int second = 0; second < 256; ++second) {
      const std::string pair{static_cast<char>(first), static_cast<char>(second)};
      if (text::DecodeCp932(pair) != ReadByIconv(decoder, pair) && ++differences <= 10) {
        ADD_FAILURE() << "bytes " << std::hex << first << " " << second << " read otherwise";
      }
    }
  }
  EXPECT_EQ(differences, 0);
}

TEST(Cp932TableTest, WritesEveryCharacterAsTheCLibrary) {
  Iconv encoder("CP932", "UTF-16LE");
  ASSERT_TRUE(encoder.Opened());
  int differences = 0;
  for (char32_t c = 0; c <= 0x10FFFF; ++c) {
    if (c >= 0xD800 && c <= 0xDFFF) {
      continue;
    }
    std::u16string character;
    if (c > 0xFFFF) {
      character = {static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10)),
                   static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF))};
    } else {
      character = {static_cast<char16_t>(c)};
    }
    const std::string expected =
        encoder.Convert(LittleEndian(character), [](std::string& out, size_t left) {
          out += '?';
          return left;
        });
    if (text::EncodeCp932(character) != expected && ++differences <= 10) {
      ADD_FAILURE() << "U+" << std::hex << unsigned{c} << " is written otherwise";
    }
  }
  EXPECT_EQ(differences, 0);
}

}  // namespace
