/*
 * Adapts the core text conversions, which work on std::u16string_view and std::u16string, to
 * QString and QStringView: each function turns its argument into the core's form, calls the
 * matching text:: function and wraps the result back.
 */
#include "common/Cp932.h"

#include <vector>

#include "core/text/Cp932.h"

namespace {

// The view shares the QString's UTF-16 storage and is valid only while text lives unchanged.
std::u16string_view Units(QStringView text) {
  return {text.utf16(), static_cast<size_t>(text.size())};
}

}  // namespace

QString DecodeCp932(const std::string& bytes) {
  // Decoded straight into the string's own units: scripts are large, and a second buffer to copy
  // from would cost as much as the decoding.
  QString text(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
  // text::DecodeCp932 returns how many units it wrote into the buffer of bytes.size() units, and
  // the string is cut to that count.
  text.resize(
      static_cast<qsizetype>(text::DecodeCp932(bytes, reinterpret_cast<char16_t*>(text.data()))));
  return text;
}

std::string EncodeCp932(const QString& text) {
  return text::EncodeCp932(Units(text));
}

bool Cp932CanHold(const QString& text) {
  return text::Cp932CanHold(Units(text));
}

QString FirstCharacterCp932Lacks(const QString& text) {
  const std::u16string_view lacked = text::FirstCharacterCp932Lacks(Units(text));
  return QString(reinterpret_cast<const QChar*>(lacked.data()),
                 static_cast<qsizetype>(lacked.size()));
}

QString DecodeTextFile(const std::string& bytes) {
  return QString::fromStdU16String(text::DecodeTextFile(bytes));
}

DecodedScript DecodeScript(const std::string& bytes) {
  const ScriptForm form = text::ScriptFormOf(bytes);
  if (form == ScriptForm::Cp932) {
    return {DecodeCp932(bytes), form};
  }
  // UTF-8 and UTF-16 scripts go through the core's decoder for the detected form instead of the
  // in-place path.
  return {QString::fromStdU16String(text::DecodeScriptIn(bytes, form)), form};
}

QList<QStringView> LineViews(QStringView text) {
  const std::vector<std::u16string_view> views = text::LineViews(Units(text));
  QList<QStringView> lines;
  lines.reserve(static_cast<qsizetype>(views.size()));
  for (const std::u16string_view line : views) {
    // Each view points into text, so the caller must keep text alive while using the list.
    lines.append(QStringView(line.data(), static_cast<qsizetype>(line.size())));
  }
  return lines;
}

QStringList SplitLines(const QString& text) {
  const QList<QStringView> views = LineViews(text);
  QStringList lines;
  lines.reserve(views.size());
  for (const QStringView line : views) {
    // Copied, so the lines outlive the views into text.
    lines.append(line.toString());
  }
  return lines;
}
