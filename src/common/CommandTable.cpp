#include "common/CommandTable.h"

#include <iterator>

namespace {

#define ZUNTA_LITERAL(literal, handler) QLatin1StringView(literal),
const QLatin1StringView kLiterals[] = {ZUNTA_COMMANDS(ZUNTA_LITERAL)};
#undef ZUNTA_LITERAL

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
  for (int k = 0; k < CommandCount(); ++k) {
    if (line.contains(kLiterals[k])) {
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
