#include "common/Cp932.h"

#include <iconv.h>

#include <QStringDecoder>
#include <algorithm>

#include <cerrno>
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

}  // namespace

QString DecodeCp932(const std::string& bytes) {
  std::string utf16 =
      Convert("UTF-16LE", "CP932", bytes, [](const char*, size_t, std::string& out) -> size_t {
        out.append("\xFD\xFF", 2);  // U+FFFD in UTF-16LE
        return 1;
      });
  return QString(reinterpret_cast<const QChar*>(utf16.data()),
                 static_cast<qsizetype>(utf16.size() / 2));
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

QString DecodeTextFile(const std::string& bytes) {
  if (bytes.size() >= 3 && bytes.compare(0, 3, "\xEF\xBB\xBF") == 0) {
    return QString::fromUtf8(bytes.data() + 3, static_cast<qsizetype>(bytes.size() - 3));
  }
  return DecodeCp932(bytes);
}

QString DecodeScriptText(const std::string& bytes) {
  const bool littleEndian = bytes.compare(0, 2, "\xFF\xFE") == 0;
  if (littleEndian || bytes.compare(0, 2, "\xFE\xFF") == 0) {
    QStringDecoder utf16(littleEndian ? QStringConverter::Utf16LE : QStringConverter::Utf16BE,
                         QStringConverter::Flag::Stateless);
    return utf16(QByteArrayView(bytes).sliced(2));
  }
  // Multi-byte CP932 text is almost never valid UTF-8, so a file that is valid UTF-8 and holds
  // more than ASCII was saved as UTF-8.
  const bool ascii =
      std::all_of(bytes.begin(), bytes.end(), [](char c) { return (c & 0x80) == 0; });
  if (!ascii) {
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    const QString text = utf8(QByteArrayView(bytes));
    if (!utf8.hasError()) {
      return text;  // without the byte-order mark, which the decoder drops
    }
  }
  return DecodeTextFile(bytes);
}

QStringList SplitLines(const QString& text) {
  QStringList lines;
  qsizetype start = 0;
  const qsizetype n = text.size();
  for (qsizetype i = 0; i < n; ++i) {
    QChar c = text[i];
    if (c == u'\r' || c == u'\n') {
      lines.append(text.mid(start, i - start));
      if (c == u'\r' && i + 1 < n && text[i + 1] == u'\n') {
        ++i;
      }
      start = i + 1;
    }
  }
  if (start < n) {
    lines.append(text.mid(start));
  }
  return lines;
}
