#include "common/CommandTable.h"

#include <QVarLengthArray>
#include <algorithm>
#include <iterator>

namespace {

#define ZUNTA_LITERAL(literal, handler, arguments) QLatin1StringView(literal),
const QLatin1StringView kLiterals[] = {ZUNTA_COMMANDS(ZUNTA_LITERAL)};
#undef ZUNTA_LITERAL

#define ZUNTA_ARGUMENTS(literal, handler, arguments) QLatin1StringView(arguments),
const QLatin1StringView kArguments[] = {ZUNTA_COMMANDS(ZUNTA_ARGUMENTS)};
#undef ZUNTA_ARGUMENTS

}  // namespace

LineClass ClassifyLine(QStringView line) {
  if (line.startsWith(u"//")) {
    return {LineKind::Comment, -1};
  }
  if (line == u";") {
    return {LineKind::Blank, -1};
  }
  if (!line.isEmpty() && !line.contains(u'<')) {
    return {LineKind::Text, -1};
  }
  // Every literal starts with "<", so a literal occurs in the line exactly when it starts at one
  // of the line's "<": testing there alone finds the same first row, many times faster.
  QVarLengthArray<qsizetype, 8> starts;
  for (qsizetype p = line.indexOf(u'<'); p >= 0; p = line.indexOf(u'<', p + 1)) {
    starts.append(p);
  }
  for (int k = 0; k < CommandCount(); ++k) {
    const QLatin1StringView literal = kLiterals[k];
    const bool occurs = std::any_of(starts.begin(), starts.end(), [&](qsizetype p) {
      return p + 1 < line.size() && line[p + 1] == QLatin1Char(literal[1]) &&
             line.mid(p).startsWith(literal);
    });
    if (occurs) {
      return {LineKind::Command, k};
    }
  }
  return {LineKind::Ignored, -1};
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
