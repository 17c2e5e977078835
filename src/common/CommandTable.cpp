/*
 * Expands the command table macro three times into parallel arrays of literals, argument letters
 * and argument names, all indexed by row, and classifies script lines against the literals.
 * ClassifyLine settles comments, ";" and plain text first, then tests each "<" of the line only
 * against the rows filed under the character that follows it, using an index built on first use.
 * The other functions read one row of the arrays and do not check k.
 */
#include "common/CommandTable.h"

#include <array>
#include <iterator>
#include <vector>

namespace {

#define ZUNTA_LITERAL(literal, handler, arguments, names) QLatin1StringView(literal),
const QLatin1StringView kLiterals[] = {ZUNTA_COMMANDS(ZUNTA_LITERAL)};
#undef ZUNTA_LITERAL

#define ZUNTA_ARGUMENTS(literal, handler, arguments, names) QLatin1StringView(arguments),
const QLatin1StringView kArguments[] = {ZUNTA_COMMANDS(ZUNTA_ARGUMENTS)};
#undef ZUNTA_ARGUMENTS

#define ZUNTA_NAMES(literal, handler, arguments, names) names,
const char* const kArgumentNames[] = {ZUNTA_COMMANDS(ZUNTA_NAMES)};
#undef ZUNTA_NAMES

// The rows of the table by the character after their literal's "<", each list in table order.
const std::array<std::vector<int>, 128>& RowsBySecondCharacter() {
  // Built once, on the first call, from the literal array; a function-local static is initialized
  // only once even under concurrent first calls.
  static const std::array<std::vector<int>, 128> rows = [] {
    std::array<std::vector<int>, 128> byCharacter;
    for (int k = 0; k < CommandCount(); ++k) {
      byCharacter[static_cast<unsigned char>(kLiterals[k][1].toLatin1()) & 0x7F].push_back(k);
    }
    return byCharacter;
  }();
  return rows;
}

}  // namespace

LineClass ClassifyLine(QStringView line) {
  if (line.startsWith(u"//")) {
    return {LineKind::Comment, -1};
  }
  if (line == u";") {
    return {LineKind::Blank, -1};
  }
  // An empty line passes this test and, holding no "<", ends as Ignored.
  if (!line.isEmpty() && !line.contains(u'<')) {
    return {LineKind::Text, -1};
  }
  // Every literal starts with "<", so the first row whose literal occurs in the line is the
  // first row whose literal starts at one of the line's "<". Only the rows whose literal goes on
  // with the character after that "<" can start there.
  const std::array<std::vector<int>, 128>& rows = RowsBySecondCharacter();
  LineClass found{LineKind::Ignored, -1};
  for (qsizetype p = line.indexOf(u'<'); p >= 0 && p + 1 < line.size();
       p = line.indexOf(u'<', p + 1)) {
    const char16_t next = line[p + 1].unicode();
    // Only the 128 ASCII codes have lists, so any other character after "<" starts no literal
    // here.
    if (next >= rows.size()) {
      continue;
    }
    for (const int k : rows[next]) {
      // Each list is in ascending row order, so once a row is found no later row of this list can
      // beat it; later "<" positions are still tried, since a lower row may start further on.
      if (found.command >= 0 && k >= found.command) {
        break;
      }
      // For "<SelectEX:..." the list for 'S' holds row 5 ("<SelectEX") before row 6 ("<Select"),
      // so row 5 matches first; at records this "<", which need not be the line's first.
      if (line.sliced(p).startsWith(kLiterals[k])) {
        found = {LineKind::Command, k, p};
        break;
      }
    }
  }
  return found;
}

int CommandCount() {
  return static_cast<int>(std::size(kLiterals));
}

QLatin1StringView CommandLiteral(int k) {
  return kLiterals[k];
}

QLatin1StringView CommandArguments(int k) {
  return kArguments[k];
}

// A row without arguments has empty names and gives an empty list, where split would give one
// empty string.
QStringList CommandArgumentNames(int k) {
  const QString names = QString::fromUtf8(kArgumentNames[k]);
  return names.isEmpty() ? QStringList() : names.split(u'|');
}

QString ArgKindName(ArgKind kind) {
  switch (kind) {
    case ArgKind::Text:
      return QStringLiteral("文字");
    case ArgKind::Number:
      return QStringLiteral("数値");
    case ArgKind::Integer:
      return QStringLiteral("整数");
    case ArgKind::Variable:
      return QStringLiteral("変数 0〜99");
    case ArgKind::Jump:
      return QStringLiteral("行");
    case ArgKind::Script:
      return QStringLiteral("スクリプト");
    case ArgKind::StartLine:
      return QStringLiteral("開始行");
    case ArgKind::Picture:
      return QStringLiteral("画像ファイル");
    case ArgKind::Music:
      return QStringLiteral("MIDI ファイル");
    case ArgKind::Sound:
      return QStringLiteral("WAV ファイル");
    case ArgKind::SaveName:
      return QStringLiteral("セーブ名");
    case ArgKind::ChoiceCount:
      return QStringLiteral("選択肢の数 1〜5");
    case ArgKind::LoopHead:
    case ArgKind::LoopEnd:
      return QStringLiteral("ループ番号");
  }
  // Reached only for a value that is none of the enumerators.
  return QString();
}
