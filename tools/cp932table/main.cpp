// make_cp932_table: writes the CP932 tables of the core (core/text/Cp932Table.h) from the C
// library's CP932 converter, so that text reads and writes exactly as it did through iconv.
// Usage: make_cp932_table OUTPUT_HEADER
#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Markers for no character and for a byte that starts a pair; Read stops the tool if a decoded
// character equals either.
constexpr char16_t kNoCharacter = 0xFFFF;
constexpr char16_t kLeadByte = 0xFFFE;
// Marks a character that no code reads as, in lowest, or that is not written, in the
// written-otherwise table.
constexpr uint16_t kNoCode = 0xFFFF;

// The second byte of every pair lies between these; the table keeps no more of a row.
constexpr int kFirstTrail = 0x40;
constexpr int kLastTrail = 0xFC;

// Owns one iconv descriptor; copying is deleted so the descriptor is closed exactly once, and a
// descriptor that cannot be opened ends the program with status 1.
class Converter {
 public:
  Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {
    if (cd_ == reinterpret_cast<iconv_t>(-1)) {
      std::cerr << "iconv cannot convert from " << from << " to " << to << "\n";
      std::exit(1);
    }
  }
  ~Converter() { iconv_close(cd_); }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  // Converts exactly these bytes afresh. Returns the output, or nothing when the converter stops
  // early; incomplete tells whether it stopped because the input ended inside a sequence.
  std::optional<std::string> Convert(std::string input, bool* incomplete = nullptr) {
    // Resets the descriptor's shift state, so no earlier call affects this conversion.
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    char* in = input.data();
    size_t inLeft = input.size();
    // The input is at most a pair of bytes or one UTF-32 unit; output that does not fit makes
    // iconv fail, and Convert then returns nothing.
    char buffer[16];
    char* out = buffer;
    size_t outLeft = sizeof buffer;
    const size_t rc = iconv(cd_, &in, &inLeft, &out, &outLeft);
    if (incomplete != nullptr) {
      *incomplete = rc == static_cast<size_t>(-1) && errno == EINVAL && out == buffer;
    }
    // Any error, or input left unconverted, gives no result.
    if (rc == static_cast<size_t>(-1) || inLeft != 0) {
      return std::nullopt;
    }
    return std::string(buffer, out);
  }

 private:
  iconv_t cd_;
};

// The one UTF-16 unit that bytes read as, kLeadByte when they end inside a pair, else
// kNoCharacter.
char16_t Read(Converter& decoder, const std::string& bytes) {
  bool incomplete = false;
  const std::optional<std::string> out = decoder.Convert(bytes, &incomplete);
  if (!out) {
    // A failure with EINVAL and nothing written means the input ended inside a sequence, so a lone
    // lead byte reads as kLeadByte; any other failure is no character.
    return incomplete ? kLeadByte : kNoCharacter;
  }
  // Output of more or fewer than one UTF-16 unit cannot be stored in a char16_t table.
  if (out->size() != 2) {
    return kNoCharacter;
  }
  // The first output byte is the low one; e.g. bytes 0x42 0x30 read as 0x3042.
  const char16_t unit = static_cast<char16_t>(static_cast<unsigned char>((*out)[0]) |
                                              static_cast<unsigned char>((*out)[1]) << 8);
  // A decoded unit equal to either marker, or a surrogate, could not be told apart in the table,
  // so the tool stops.
  if (unit == kNoCharacter || unit == kLeadByte || (unit >= 0xD800 && unit <= 0xDFFF)) {
    std::cerr << "the converter reads a code as U+" << std::hex << unsigned{unit}
              << ", which the table cannot hold\n";
    std::exit(1);
  }
  return unit;
}

// Upper-case hex after 0x with at least the given digits; e.g. Hex(0x41, 4) gives 0x0041.
std::string Hex(unsigned value, int digits) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%0*X", digits, value);
  return text;
}

// Writes values as the body of an array initialiser, a few to a line.
template <typename T, typename Format>
void WriteValues(std::ostream& out, const std::vector<T>& values, size_t perLine, Format format) {
  // Starts a line with four spaces at each multiple of perLine and ends it after the last of a
  // group or the last value; e.g. 13 values at 12 per line make one line of 12 and one of 1.
  for (size_t k = 0; k < values.size(); ++k) {
    out << (k % perLine == 0 ? "    " : " ") << format(values[k]) << ",";
    if (k % perLine == perLine - 1 || k + 1 == values.size()) {
      out << "\n";
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: make_cp932_table OUTPUT_HEADER\n";
    return 2;
  }
  // Bytes are read into UTF-16LE, and characters are written from UTF-32LE, so every code point up
  // to 0x10FFFF can be fed in as four bytes.
  Converter decoder("UTF-16LE", "CP932");
  Converter encoder("CP932", "UTF-32LE");

  // Each byte is decoded alone; a lead byte reads as kLeadByte because the input ends inside a
  // pair.
  std::vector<char16_t> singles(256);
  for (int b = 0; b < 256; ++b) {
    singles[b] = Read(decoder, std::string(1, static_cast<char>(b)));
  }

  // first greater than last marks an empty range, as both the default and a lead that pairs with
  // nothing show; start is where the row's first character sits in pairs.
  struct Range {
    int first = 0;
    int last = -1;
    size_t start = 0;
  };
  std::vector<Range> ranges(256);
  std::vector<char16_t> pairs;
  // The lowest code that reads as each character: how it is written unless told otherwise.
  std::vector<uint16_t> lowest(0x10000, kNoCode);
  // Single bytes are recorded first and pairs after them, so the first code kept for a character
  // is never replaced by a later one.
  for (int b = 0; b < 256; ++b) {
    if (singles[b] != kNoCharacter && singles[b] != kLeadByte && lowest[singles[b]] == kNoCode) {
      lowest[singles[b]] = static_cast<uint16_t>(b);
    }
  }
  for (int lead = 0; lead < 256; ++lead) {
    if (singles[lead] != kLeadByte) {
      continue;
    }
    std::vector<char16_t> row(256, kNoCharacter);
    Range& range = ranges[lead];
    // first starts above any trail so the min below finds the lowest; if nothing pairs, last stays
    // below first.
    range.first = 256;
    for (int trail = 0; trail < 256; ++trail) {
      row[trail] = Read(decoder, {static_cast<char>(lead), static_cast<char>(trail)});
      // A pair that still reads as incomplete counts as no character.
      if (row[trail] == kLeadByte) {
        row[trail] = kNoCharacter;
      }
      if (row[trail] != kNoCharacter) {
        if (trail < kFirstTrail || trail > kLastTrail) {
          std::cerr << "the converter pairs a second byte outside 0x40-0xFC\n";
          return 1;
        }
        range.first = std::min(range.first, trail);
        range.last = trail;
        // The lead is the high byte of the code; e.g. lead 0x82 with trail 0xA0 gives 0x82A0.
        const uint16_t code = static_cast<uint16_t>(lead << 8 | trail);
        if (lowest[row[trail]] == kNoCode) {
          lowest[row[trail]] = code;
        }
      }
    }
    // A lead byte that pairs with nothing gets the empty default range and adds nothing to pairs.
    if (range.last < range.first) {
      range = Range{};
      continue;
    }
    range.start = pairs.size();
    // Stores the row from its first to its last trail inclusive, with gaps kept as kNoCharacter;
    // e.g. trails 0x40 to 0x7E add 63 values.
    pairs.insert(pairs.end(), row.begin() + range.first, row.begin() + range.last + 1);
  }

  // The characters the converter writes otherwise than as the lowest code that reads as them.
  std::map<char32_t, uint16_t> otherwise;
  // The characters beyond the first plane that the converter drops (it writes language tags as
  // nothing), as ranges from first to last.
  std::vector<std::pair<char32_t, char32_t>> dropped;
  // Every code point except the surrogates, which UTF-32 cannot carry.
  for (char32_t c = 0; c <= 0x10FFFF; ++c) {
    if (c >= 0xD800 && c <= 0xDFFF) {
      continue;
    }
    // Four little-endian UTF-32 bytes; e.g. U+3042 becomes 0x42 0x30 0x00 0x00.
    const std::string in{static_cast<char>(c & 0xFF), static_cast<char>(c >> 8 & 0xFF),
                         static_cast<char>(c >> 16 & 0xFF), '\0'};
    const std::optional<std::string> out = encoder.Convert(in);
    uint16_t code = kNoCode;
    // One output byte is a single-byte code; two are a pair, read with the first byte as the lead,
    // matching the codes stored in lowest.
    if (out && out->size() == 1) {
      code = static_cast<unsigned char>((*out)[0]);
    } else if (out && out->size() == 2) {
      code = static_cast<uint16_t>(static_cast<unsigned char>((*out)[0]) << 8 |
                                   static_cast<unsigned char>((*out)[1]));
    } else if (out && out->empty() && c > 0xFFFF) {
      // Extends the last range when c follows its end directly, else starts a new one, so runs of
      // dropped characters collapse into single ranges.
      if (dropped.empty() || dropped.back().second + 1 != c) {
        dropped.emplace_back(c, c);
      } else {
        dropped.back().second = c;
      }
      continue;
    } else if (out) {
      std::cerr << "the converter writes U+" << std::hex << unsigned(c) << " in " << out->size()
                << " bytes\n";
      return 1;
    }
    // Characters beyond the first plane cannot be stored in the char16_t table; one the converter
    // writes as a code stops the tool, and one it fails on is left out.
    if (c > 0xFFFF) {
      if (code != kNoCode) {
        std::cerr << "the converter writes U+" << std::hex << unsigned(c)
                  << ", beyond the table's reach\n";
        return 1;
      }
      continue;
    }
    // Recorded when the written code differs from the lowest reading code, which covers characters
    // that read from a code but are not written (kNoCode) and characters written though no code
    // reads as them.
    if (code != lowest[c]) {
      otherwise[c] = code;
    }
  }

  std::ostringstream out;
  out << "// CP932 as the C library's converter reads and writes it. Generated by "
         "make_cp932_table\n"
         "// (tools/cp932table) from that converter; run it again rather than edit this file.\n"
         "#pragma once\n\n"
         "#include <array>\n#include <cstdint>\n\n"
         "namespace text::cp932 {\n\n"
         "// Table values that are no character: CP932 reads no code as U+FFFF or U+FFFE.\n"
         "inline constexpr char16_t kNoCharacter = 0xFFFF;\n"
         "inline constexpr char16_t kLeadByte = 0xFFFE;\n\n"
         "// What each byte alone reads as: a character, kLeadByte when it starts a pair of "
         "bytes,\n"
         "// or kNoCharacter.\n"
         "inline constexpr std::array<char16_t, 256> kSingleBytes{\n";
  WriteValues(out, singles, 12, [](char16_t v) { return Hex(v, 4); });
  out << "};\n\n"
         "// For each lead byte, the second bytes from first to last that it pairs with and where\n"
         "// their characters start in kPairs (kNoCharacter for a second byte between them that\n"
         "// pairs with none). Bytes that lead no pair have an empty range.\n"
         "struct TrailRange {\n  uint8_t first;\n  uint8_t last;\n  uint16_t start;\n};\n\n"
         "inline constexpr std::array<TrailRange, 256> kTrailRanges{{\n";
  std::vector<std::string> rangeTexts;
  for (const Range& range : ranges) {
    // An empty range is written as {1, 0, 0}, so first exceeds last and no trail falls inside it.
    rangeTexts.push_back(range.last < range.first
                             ? std::string("{1, 0, 0}")
                             : "{" + Hex(range.first, 2) + ", " + Hex(range.last, 2) + ", " +
                                   std::to_string(range.start) + "}");
  }
  WriteValues(out, rangeTexts, 4, [](const std::string& v) { return v; });
  out << "}};\n\n"
         "inline constexpr std::array<char16_t, "
      << pairs.size() << "> kPairs{\n";
  WriteValues(out, pairs, 12, [](char16_t v) { return Hex(v, 4); });
  out << "};\n\n"
         "// A character is written as the lowest code that reads as it, except these (kNoCode:\n"
         "// not written at all), in the order of their characters.\n"
         "inline constexpr uint16_t kNoCode = 0xFFFF;\n\n"
         "struct WrittenAs {\n  char16_t character;\n  uint16_t code;\n};\n\n"
         "inline constexpr std::array<WrittenAs, "
      << otherwise.size() << "> kWrittenOtherwise{{\n";
  std::vector<std::string> otherwiseTexts;
  // std::map iterates in ascending character order, the order the generated comment promises.
  for (const auto& [character, code] : otherwise) {
    otherwiseTexts.push_back("{" + Hex(character, 4) + ", " + Hex(code, 4) + "}");
  }
  WriteValues(out, otherwiseTexts, 4, [](const std::string& v) { return v; });
  out << "}};\n\n"
         "// The characters beyond the first plane that are written as nothing at all, from first "
         "to\n"
         "// last; every other one beyond it is not written.\n"
         "struct CharacterRange {\n  char32_t first;\n  char32_t last;\n};\n\n"
         "inline constexpr std::array<CharacterRange, "
      << dropped.size() << "> kWrittenAsNothing{{\n";
  std::vector<std::string> droppedTexts;
  for (const auto& [first, last] : dropped) {
    // At least five digits, since every value here is above 0xFFFF.
    droppedTexts.push_back("{" + Hex(first, 5) + ", " + Hex(last, 5) + "}");
  }
  WriteValues(out, droppedTexts, 4, [](const std::string& v) { return v; });
  out << "}};\n\n}  // namespace text::cp932\n";

  // Binary mode keeps the line endings exactly as written.
  std::ofstream file(argv[1], std::ios::binary);
  file << out.str();
  // The flush fails when the file could not be opened or written, so a bad path ends with status
  // 1.
  if (!file.flush()) {
    std::cerr << "cannot write " << argv[1] << "\n";
    return 1;
  }
  return 0;
}
