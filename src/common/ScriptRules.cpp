#include "common/ScriptRules.h"

#include "common/ScriptNumber.h"

namespace {

// Whether text holds needle. Looks for it only where its first character stands, which the
// character search finds much faster than a general substring search; lines are short and
// rarely hold that character twice.
bool Holds(QStringView text, QStringView needle) {
  for (qsizetype p = text.indexOf(needle[0]); p >= 0; p = text.indexOf(needle[0], p + 1)) {
    if (text.sliced(p).startsWith(needle)) {
      return true;
    }
  }
  return false;
}

}  // namespace

QString LabelEnding(double target) {
  return FormatNumber(target).right(4);
}

QStringView LabelEndingOf(QStringView line) {
  return Holds(line, u"//") ? line.right(4) : QStringView();
}

QString LoopHeadEnding(int m) {
  return (QStringLiteral("00") + FormatNumber(m) + QStringLiteral(":>")).right(4);
}

QStringView LoopHeadEndingOf(QStringView line) {
  return Holds(line, u"<BeginLoop") ? line.right(4) : QStringView();
}

bool HoldsPlaceholderPrefix(QStringView text) {
  if (!text.contains(u'%')) {
    return false;
  }
  for (const char16_t* prefix : {u"%Mou", u"%Fla", u"%Tex", u"%Str"}) {
    if (Holds(text, prefix)) {
      return true;
    }
  }
  return false;
}
