#include "common/Cp932.h"

#include <iconv.h>

#include <QStringDecoder>
#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <mutex>
#include <stdexcept>

namespace {

// One conversion through iconv. On an invalid or unconvertible sequence, onBad decides what to
// append to the output and returns how many input bytes to skip.
template <typename OnBad>
std::string Convert(const char* to, const char* from, const std::string& input, OnBad onBad) {
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) {
    throw std::runtime_error(std::string("iconv cannot convert from ") + from + " to " + to);
  }
  std::string out;
  out.reserve(input.size() * 2 + 16);
  char* in = const_cast<char*>(input.data());
  size_t inLeft = input.size();
  char buffer[4096];
  while (inLeft > 0) {
    char* outPtr = buffer;
    size_t outLeft = sizeof buffer;
    size_t rc = iconv(cd, &in, &inLeft, &outPtr, &outLeft);
    out.append(buffer, outPtr - buffer);
    if (rc == static_cast<size_t>(-1)) {
      if (errno == E2BIG) {
        continue;
      }
      // EILSEQ or EINVAL (a sequence cut off at the end): replace and go on.
      size_t skip = onBad(in, inLeft, out);
      in += skip;
      inLeft -= skip;
      iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
  }
  iconv_close(cd);
  return out;
}

// CP932 decoding by table. iconv is asked once for each byte and once for each two-byte
// sequence met; its answers are kept, so decoding a script costs one look-up per character and
// reads exactly as iconv would, replacement characters included.
class Cp932Decoder {
 public:
  static Cp932Decoder& Instance() {
    static Cp932Decoder decoder;
    return decoder;
  }

  QString Decode(const std::string& bytes) {
    // Every byte gives at most one UTF-16 unit.
    QString text(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(text.data());
    char16_t* const start = out;
    const auto* in = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* const end = in + bytes.size();
    while (in < end) {
      const uint16_t single = single_[*in];
      if (single != kLead) {
        *out++ = single == kInvalid ? kReplacement : single;
        ++in;
        continue;
      }
      const uint16_t pair = in + 1 < end ? Pair(in[0], in[1]) : kInvalid;
      if (pair == kInvalid) {
        *out++ = kReplacement;  // the lead byte alone; the next byte reads afresh
        ++in;
      } else {
        *out++ = pair;
        in += 2;
      }
    }
    text.resize(out - start);
    return text;
  }

 private:
  // Table values that are no character: U+FFFF and U+FFFE never come out of CP932.
  static constexpr uint16_t kInvalid = 0xFFFF;
  static constexpr uint16_t kLead = 0xFFFE;
  static constexpr uint16_t kUnknown = 0;  // a pair not yet asked about; no pair gives U+0000
  static constexpr char16_t kReplacement = 0xFFFD;

  Cp932Decoder() : cd_(iconv_open("UTF-16LE", "CP932")) {
    if (cd_ == reinterpret_cast<iconv_t>(-1)) {
      throw std::runtime_error("iconv cannot convert from CP932 to UTF-16LE");
    }
    for (int b = 0; b < 256; ++b) {
      const unsigned char byte = static_cast<unsigned char>(b);
      single_[b] = Ask(&byte, 1);
    }
  }

  uint16_t Pair(unsigned char lead, unsigned char trail) {
    std::atomic<uint16_t>& slot = pairs_[lead << 8 | trail];
    const uint16_t known = slot.load(std::memory_order_relaxed);
    if (known != kUnknown) {
      return known;
    }
    const unsigned char sequence[2] = {lead, trail};
    const std::lock_guard<std::mutex> lock(mutex_);
    uint16_t answer = Ask(sequence, 2);
    // A pair iconv reads as anything but one character of two bytes is no pair.
    answer = answer == kLead || answer == kUnknown ? kInvalid : answer;
    slot.store(answer, std::memory_order_relaxed);
    return answer;
  }

  // What iconv makes of exactly these bytes: one UTF-16 unit, kLead when they end too early,
  // or kInvalid.
  uint16_t Ask(const unsigned char* bytes, size_t length) {
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    char* in = reinterpret_cast<char*>(const_cast<unsigned char*>(bytes));
    size_t inLeft = length;
    char16_t unit[2] = {};
    char* out = reinterpret_cast<char*>(unit);
    size_t outLeft = sizeof unit;
    const size_t rc = iconv(cd_, &in, &inLeft, &out, &outLeft);
    const size_t written = sizeof unit - outLeft;
    if (rc == static_cast<size_t>(-1)) {
      return errno == EINVAL && written == 0 ? kLead : kInvalid;
    }
    return inLeft == 0 && written == sizeof(char16_t) ? static_cast<uint16_t>(unit[0]) : kInvalid;
  }

  iconv_t cd_;
  std::mutex mutex_;
  std::array<uint16_t, 256> single_{};
  std::array<std::atomic<uint16_t>, 65536> pairs_{};
};

}  // namespace

QString DecodeCp932(const std::string& bytes) {
  return Cp932Decoder::Instance().Decode(bytes);
}

std::string EncodeCp932(const QString& text) {
  std::string utf16(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
  return Convert("CP932", "UTF-16LE", utf16, [](const char* at, size_t left, std::string& out) {
    out.push_back('?');
    // Skip the character: one UTF-16 unit, or both units of a surrogate pair.
    const auto high = static_cast<unsigned char>(at[1]);
    const bool pair = high >= 0xD8 && high <= 0xDB && left >= 4;
    return pair ? size_t{4} : std::min<size_t>(left, 2);
  });
}

bool Cp932CanHold(const QString& text) {
  return DecodeCp932(EncodeCp932(text)) == text;
}

QString FirstCharacterCp932Lacks(const QString& text) {
  if (Cp932CanHold(text)) {
    return QString();
  }
  for (qsizetype k = 0; k < text.size();) {
    const qsizetype length = text[k].isHighSurrogate() ? 2 : 1;
    const QString character = text.mid(k, length);
    if (!Cp932CanHold(character)) {
      return character;
    }
    k += length;
  }
  return QString();
}

QString DecodeTextFile(const std::string& bytes) {
  if (bytes.size() >= 3 && bytes.compare(0, 3, "\xEF\xBB\xBF") == 0) {
    return QString::fromUtf8(bytes.data() + 3, static_cast<qsizetype>(bytes.size() - 3));
  }
  return DecodeCp932(bytes);
}

namespace {

// How bytes look as UTF-8: whether they follow its patterns of lead and continuation bytes and
// hold a character beyond ASCII, and whether one of those takes three or four bytes. Overlong
// forms and the like still pass: only a decoder rules on them.
struct Utf8Shape {
  bool beyondAscii = false;
  bool longSequence = false;
};

Utf8Shape Utf8ShapeOf(const std::string& bytes) {
  Utf8Shape shape;
  for (size_t i = 0; i < bytes.size();) {
    const auto lead = static_cast<unsigned char>(bytes[i]);
    const size_t length = lead < 0x80           ? 1
                          : (lead >> 5) == 0x6  ? 2
                          : (lead >> 4) == 0xE  ? 3
                          : (lead >> 3) == 0x1E ? 4
                                                : 0;
    if (length == 0 || i + length > bytes.size()) {
      return {};
    }
    for (size_t k = 1; k < length; ++k) {
      if ((static_cast<unsigned char>(bytes[i + k]) >> 6) != 0x2) {
        return {};
      }
    }
    shape.beyondAscii = shape.beyondAscii || length > 1;
    shape.longSequence = shape.longSequence || length > 2;
    i += length;
  }
  return shape;
}

}  // namespace

DecodedScript DecodeScript(const std::string& bytes) {
  const bool littleEndian = bytes.compare(0, 2, "\xFF\xFE") == 0;
  if (littleEndian || bytes.compare(0, 2, "\xFE\xFF") == 0) {
    QStringDecoder utf16(littleEndian ? QStringConverter::Utf16LE : QStringConverter::Utf16BE,
                         QStringConverter::Flag::Stateless);
    return {utf16(QByteArrayView(bytes).sliced(2)), ScriptForm::Utf16};
  }
  if (bytes.starts_with("\xEF\xBB\xBF")) {
    return {DecodeTextFile(bytes), ScriptForm::Utf8};
  }
  // Japanese text in UTF-8 takes three bytes a character, which CP932 text almost never matches;
  // but a few two-byte UTF-8 characters are also valid CP932 (half-width katakana: "ﾏｲ" is CF B2).
  // So valid UTF-8 is taken as UTF-8 when it holds a sequence of three or four bytes, or when
  // CP932 cannot read it; otherwise it is CP932. Most CP932 files fail the quick test of the byte
  // patterns within their first characters.
  const Utf8Shape shape = Utf8ShapeOf(bytes);
  if (shape.beyondAscii) {
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    const QString text = utf8(QByteArrayView(bytes));
    if (!utf8.hasError()) {
      if (shape.longSequence) {
        return {text, ScriptForm::Utf8};
      }
      QString cp932 = DecodeCp932(bytes);
      if (cp932.contains(QChar::ReplacementCharacter)) {
        return {text, ScriptForm::Utf8};
      }
      return {std::move(cp932), ScriptForm::Cp932};
    }
  }
  return {DecodeCp932(bytes), ScriptForm::Cp932};
}

QList<QStringView> LineViews(QStringView text) {
  QList<QStringView> lines;
  qsizetype start = 0;
  const qsizetype n = text.size();
  for (qsizetype i = 0; i < n; ++i) {
    const QChar c = text[i];
    if (c == u'\r' || c == u'\n') {
      lines.append(text.sliced(start, i - start));
      if (c == u'\r' && i + 1 < n && text[i + 1] == u'\n') {
        ++i;
      }
      start = i + 1;
    }
  }
  if (start < n) {
    lines.append(text.sliced(start));
  }
  return lines;
}

QStringList SplitLines(const QString& text) {
  const QList<QStringView> views = LineViews(text);
  QStringList lines;
  lines.reserve(views.size());
  for (const QStringView line : views) {
    lines.append(line.toString());
  }
  return lines;
}
