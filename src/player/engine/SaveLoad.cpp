#include "common/Cp932.h"
#include "common/Files.h"
#include "common/ScriptNumber.h"
#include "platform/Folders.h"
#include "player/engine/Commands.h"
#include "player/engine/PlayerState.h"
#include "player/engine/ScriptError.h"

namespace {

// One item of a save file: a numeric or a string variable.
struct SaveItem {
  bool number;
  int cell;
};

// The 200 items of a save file in their order: numbers 0..50, texts 0..50, numbers 51..99,
// texts 51..99.
std::vector<SaveItem> SaveItems() {
  std::vector<SaveItem> items;
  items.reserve(2 * PlayerState::kVariables);
  for (auto [first, last] : {std::pair{0, 50}, std::pair{51, 99}}) {
    for (bool number : {true, false}) {
      for (int cell = first; cell <= last; ++cell) {
        items.push_back({number, cell});
      }
    }
  }
  return items;
}

// The save file for a save name: name + ".dat" in the Windows folder, found whatever its letter
// case. The name may be empty but must not name a folder.
QString SaveFilePath(const QString& name) {
  if (!name.isEmpty() && !IsPlainFileName(name)) {
    throw ScriptError(QStringLiteral("セーブ名「%1」はファイル名として使えません。").arg(name));
  }
  return ResolveInFolder(WindowsFolder(), name + QStringLiteral(".dat")).path;
}

// A number item: a blank (or the minus sign), the digits, a blank.
QString NumberItem(double value) {
  return (value < 0 ? QString() : QStringLiteral(" ")) + FormatNumber(value) + u' ';
}

// The number a save line holds, when the whole line (blanks around it aside) is one.
std::optional<double> ParseNumberItem(const QString& line) {
  const QString trimmed = line.trimmed();
  if (trimmed.isEmpty() || LeadingNumberLength(trimmed) != trimmed.size()) {
    return std::nullopt;
  }
  return ReadNumber(trimmed);
}

}  // namespace

void Save(const Args& a) {
  const QString name = a.Text(0);
  const QString path = SaveFilePath(name);
  const PlayerState& s = State();
  QString text;
  for (const SaveItem& item : SaveItems()) {
    text += item.number ? NumberItem(s.Flags[item.cell]) : s.StrFlags[item.cell];
    text += QStringLiteral("\r\n");
  }
  const QString why = WriteWholeFile(path, EncodeCp932(text));
  if (!why.isEmpty()) {
    throw ScriptError(QStringLiteral("セーブファイル「%1」を書き込めません: %2").arg(path, why));
  }
}

void Load(const Args& a) {
  const std::optional<std::string> bytes = ReadWholeFile(SaveFilePath(a.Text(0)));
  if (!bytes) {
    return;
  }
  const QStringList lines = SplitLines(DecodeTextFile(*bytes));
  PlayerState& s = State();
  const std::vector<SaveItem> items = SaveItems();
  for (size_t i = 0; i < items.size() && i < static_cast<size_t>(lines.size()); ++i) {
    const QString& line = lines[static_cast<qsizetype>(i)];
    if (!items[i].number) {
      s.StrFlags[items[i].cell] = line;
      continue;
    }
    const std::optional<double> value = ParseNumberItem(line);
    if (!value) {
      return;
    }
    s.Flags[items[i].cell] = *value;
  }
}
