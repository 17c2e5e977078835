#include "common/ScriptRules.h"

#include "common/ScriptNumber.h"

QString LabelEnding(double target) {
  return FormatNumber(target).right(4);
}

QStringView LabelEndingOf(QStringView line) {
  return line.contains(u"//") ? line.right(4) : QStringView();
}

QString LoopHeadEnding(int m) {
  return (QStringLiteral("00") + FormatNumber(m) + QStringLiteral(":>")).right(4);
}

QStringView LoopHeadEndingOf(QStringView line) {
  return line.contains(u"<BeginLoop") ? line.right(4) : QStringView();
}

bool HoldsPlaceholderPrefix(QStringView text) {
  if (!text.contains(u'%')) {
    return false;
  }
  for (const char16_t* prefix : {u"%Mou", u"%Fla", u"%Tex", u"%Str"}) {
    if (text.contains(QStringView(prefix))) {
      return true;
    }
  }
  return false;
}
