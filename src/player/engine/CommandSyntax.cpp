#include "player/engine/CommandSyntax.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "common/Fields.h"
#include "common/ScriptNumber.h"
#include "common/ScriptRules.h"
#include "player/engine/PlayerState.h"
#include "player/engine/ScriptError.h"

namespace {

// How many characters the values put into one text may have in all. Every ordinary text stays far
// below it; a string variable that contains its own placeholder would grow without end, and its
// text stays as it has become when the next value would pass the bound.
constexpr qsizetype kMostSubstitutedCharacters = 64 * 1024;

// The cell number written in the two characters at position at of text, when it is 0..99.
std::optional<int> CellAt(const QString& text, qsizetype at) {
  const auto cell = RoundToRange(ReadNumber(text.mid(at, 2)), 0, PlayerState::kVariables - 1);
  if (!cell) {
    return std::nullopt;
  }
  return static_cast<int>(*cell);
}

// The value of the placeholder that starts at position p1 of text and ends at p2. Nothing when
// it is no placeholder; *badCell is set when it names a cell outside 0..99.
std::optional<QString> PlaceholderValue(const QString& text, qsizetype p1, qsizetype p2,
                                        bool* badCell) {
  const PlayerState& s = State();
  const QStringView placeholder = QStringView(text).mid(p1, p2 - p1 + 1);
  if (placeholder.startsWith(QLatin1String("%Flag"))) {
    const auto cell = CellAt(text, p1 + 5);
    *badCell = !cell;
    return cell ? std::optional(FormatNumber(s.Flags[*cell])) : std::nullopt;
  }
  if (placeholder.startsWith(QLatin1String("%StrFlag"))) {
    const auto cell = CellAt(text, p1 + 8);
    *badCell = !cell;
    return cell ? std::optional(s.StrFlags[*cell]) : std::nullopt;
  }
  const struct {
    QLatin1String name;
    double value;
  } fixed[] = {
      {QLatin1String("%MouseX%"), s.MouseX},
      {QLatin1String("%MouseY%"), s.MouseY},
      {QLatin1String("%MouseButton%"), s.MouseBuffer},
      {QLatin1String("%TextTop%"), s.TextAreaTop},
      {QLatin1String("%TextLeft%"), s.TextAreaLeft},
      {QLatin1String("%TextRight%"), s.TextAreaRight},
      {QLatin1String("%TextBottom%"), s.TextAreaBottom},
  };
  for (const auto& entry : fixed) {
    if (placeholder == entry.name) {
      return FormatNumber(entry.value);
    }
  }
  return std::nullopt;
}

}  // namespace

QString ReplaceFirst(const QString& text, const QString& find, const QString& replacement) {
  const qsizetype at = text.indexOf(find);
  if (at < 0) {
    return text;
  }
  return text.left(at) + replacement + text.mid(at + find.size());
}

QString SubstituteVariables(const QString& input, bool* failed) {
  QString text = input;
  qsizetype from = 0;
  qsizetype substituted = 0;
  while (HoldsPlaceholderPrefix(text)) {
    const qsizetype p1 = text.indexOf(u'%', from);
    const qsizetype p2 = p1 < 0 ? -1 : text.indexOf(u'%', p1 + 1);
    if (p2 < 0) {
      break;
    }
    bool badCell = false;
    const std::optional<QString> value = PlaceholderValue(text, p1, p2, &badCell);
    if (badCell && failed != nullptr) {
      *failed = true;
    }
    if (!value) {
      // Not a placeholder: this "%" stays as written and the search goes on behind it.
      from = p1 + 1;
      continue;
    }
    substituted += value->size();
    if (substituted > kMostSubstitutedCharacters) {
      break;
    }
    // The replaced text is searched again, so a string variable that holds a placeholder is
    // expanded too. Nothing before p1 has changed: the search goes on from the "%" before it,
    // which may now pair with a "%" of the value, as a search from the start would find.
    text.replace(p1, p2 - p1 + 1, *value);
    from = p1 == 0 ? 0 : std::max<qsizetype>(text.lastIndexOf(u'%', p1 - 1), 0);
  }
  return text;
}

QString Args::Text(int k) const {
  const QString part = CommandField(line_, k).toString();
  bool failed = false;
  const QString substituted = SubstituteVariables(part, &failed);
  return ReplaceFirst(failed ? part : substituted, QStringLiteral("^"), QStringLiteral(":"));
}

double Args::Number(int k) const {
  const QString text = Text(k);
  const double value = ReadNumber(text);
  if (!std::isfinite(value)) {
    throw ScriptError(
        QStringLiteral("数「%1」は数の範囲 (±1.79769313486232E+308) を超えています。").arg(text));
  }
  return value;
}

int16_t Args::Integer(int k) const {
  return ToInt16(Number(k), QStringLiteral("引数の値"));
}

int Args::Variable(int k) const {
  return ToVariable(Number(k));
}

int16_t ToInt16(double value, const QString& what) {
  const std::optional<int16_t> rounded = RoundToInteger(value);
  if (!rounded) {
    throw ScriptError(QStringLiteral("%1 %2 は整数の範囲 (-32768〜32767) を超えています。")
                          .arg(what, FormatNumber(value)));
  }
  return *rounded;
}

int ToVariable(double value) {
  const auto cell = RoundToRange(value, 0, PlayerState::kVariables - 1);
  if (!cell) {
    throw ScriptError(
        QStringLiteral("変数番号 %1 は範囲 (0〜99) の外です。").arg(FormatNumber(value)));
  }
  return static_cast<int>(*cell);
}
