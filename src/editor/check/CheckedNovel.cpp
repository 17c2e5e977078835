#include "editor/check/CheckedNovel.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

#include "common/Cp932.h"
#include "common/Fields.h"
#include "common/Files.h"
#include "common/Paths.h"
#include "common/ScriptNumber.h"
#include "common/ScriptRules.h"

namespace {

// Whether bytes are well-formed UTF-8 holding at least one character beyond ASCII.
bool IsUtf8BeyondAscii(const std::string& bytes) {
  bool beyondAscii = false;
  for (size_t i = 0; i < bytes.size();) {
    const auto lead = static_cast<unsigned char>(bytes[i]);
    const int length = lead < 0x80           ? 1
                       : (lead >> 5) == 0x6  ? 2
                       : (lead >> 4) == 0xE  ? 3
                       : (lead >> 3) == 0x1E ? 4
                                             : 0;
    if (length == 0 || i + length > bytes.size()) {
      return false;
    }
    for (int k = 1; k < length; ++k) {
      if ((static_cast<unsigned char>(bytes[i + k]) >> 6) != 0x2) {
        return false;
      }
    }
    beyondAscii = beyondAscii || length > 1;
    i += length;
  }
  return beyondAscii;
}

// The index of the first line holding a character that matches, or -1.
template <typename Matches>
int FirstLineWith(const QStringList& lines, Matches matches) {
  for (int i = 0; i < lines.size(); ++i) {
    for (QChar c : lines[i]) {
      if (matches(c)) {
        return i;
      }
    }
  }
  return -1;
}

// Findings about how the file's bytes read: characters the player cannot read, or UTF-8 that it
// reads as something other than what was written. text is the bytes as the player reads them.
void CheckEncoding(const std::string& bytes, const QString& text, const CheckedScript& script,
                   std::vector<Finding>& findings) {
  const bool utf8 = !bytes.starts_with("\xEF\xBB\xBF") && IsUtf8BeyondAscii(bytes);
  const QString hint = QStringLiteral("CP932 (Shift_JIS) で保存し直してください。");
  const int unreadable = FirstLineWith(script.lines, [](QChar c) { return c == QChar(0xFFFD); });
  if (unreadable >= 0) {
    findings.push_back(
        {script.name, unreadable + 1, FindingKind::NotCp932,
         QStringLiteral("CP932 (Shift_JIS) として読めない文字があります。") +
             (utf8 ? QStringLiteral("UTF-8 で保存されているようです。") : QString()) + hint});
    return;
  }
  if (!utf8) {
    return;
  }
  const QString asUtf8 = QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
  if (asUtf8 != text) {
    const int first =
        FirstLineWith(SplitLines(asUtf8), [](QChar c) { return c.unicode() >= 0x80; });
    findings.push_back(
        {script.name, first + 1, FindingKind::NotCp932,
         QStringLiteral("UTF-8 で保存されているため、文字化けして表示されます。") + hint});
  }
}

// Fills in what jumps and loops look up in the script: the player looks at lines 0 to 5000.
void IndexScript(CheckedScript& script) {
  const int looked = std::min<int>(script.lines.size(), kLastScriptLine + 1);
  script.classes.reserve(script.lines.size());
  for (int i = 0; i < script.lines.size(); ++i) {
    const QString& line = script.lines[i];
    const LineClass lineClass = ClassifyLine(line);
    script.classes.push_back(lineClass);
    if (i >= looked) {
      continue;
    }
    if (const QStringView label = LabelEndingOf(line); !label.isEmpty()) {
      script.labelEndings.insert(label.toString());
    }
    if (lineClass.kind != LineKind::Command) {
      continue;
    }
    if (const QStringView head = LoopHeadEndingOf(line); !head.isEmpty()) {
      script.loopHeadEndings.insert(head.toString());
    }
    const QLatin1StringView kinds = CommandArguments(lineClass.command);
    for (int a = 0; a < kinds.size(); ++a) {
      if (ArgKind(kinds[a].toLatin1()) == ArgKind::LoopEnd) {
        const QString field = CommandField(line, a);
        if (IsWholeNumber(field)) {
          if (const auto m = RoundToRange(ReadNumber(field), -32768, 32767)) {
            script.loopEnds.insert(static_cast<int>(*m));
          }
        }
      }
    }
  }
}

}  // namespace

CheckedNovel::CheckedNovel(const QString& folder) : folder_(folder) {}

const NameLookup& CheckedNovel::Look(const QString& name) {
  const auto known = lookups_.constFind(name);
  if (known != lookups_.constEnd()) {
    return *known;
  }
  NameLookup lookup;
  const ResolvedPath resolved = ResolveInFolder(folder_, name);
  if (!resolved.error.isEmpty()) {
    lookup.outcome = NameLookup::Refused;
    lookup.problem = resolved.error;
  } else if (!QFileInfo(resolved.path).isFile()) {
    lookup.outcome = NameLookup::Missing;
  } else {
    const QString exact =
        QDir::cleanPath(QDir(folder_).filePath(QString(name).replace(u'\\', u'/')));
    lookup.outcome =
        QDir::cleanPath(resolved.path) == exact ? NameLookup::Found : NameLookup::OtherCase;
    lookup.path = QDir::cleanPath(resolved.path);
  }
  return *lookups_.insert(name, lookup);
}

const CheckedScript* CheckedNovel::Load(const QString& path, std::vector<Finding>& findings) {
  const auto known = scripts_.find(path);
  if (known != scripts_.end()) {
    return known->second.get();
  }
  std::unique_ptr<CheckedScript>& slot = scripts_[path];
  const std::optional<std::string> bytes = ReadWholeFile(path);
  if (!bytes) {
    return nullptr;
  }
  slot = std::make_unique<CheckedScript>();
  CheckedScript& script = *slot;
  script.name = NameOf(path);
  const QString text = DecodeTextFile(*bytes);
  script.lines = SplitLines(text);
  CheckEncoding(*bytes, text, script, findings);
  if (script.lines.size() > kLastScriptLine) {
    findings.push_back(
        {script.name, kLastScriptLine + 1, FindingKind::TooManyLines,
         QStringLiteral("スクリプトが %1 行あります。プレーヤーが読めるのは %2 行までです。")
             .arg(script.lines.size())
             .arg(kLastScriptLine)});
  }
  IndexScript(script);
  return &script;
}

const CheckedScript* CheckedNovel::Script(const QString& path) const {
  const auto known = scripts_.find(path);
  return known == scripts_.end() ? nullptr : known->second.get();
}

std::vector<const CheckedScript*> CheckedNovel::Scripts() const {
  std::vector<const CheckedScript*> scripts;
  for (const auto& [path, script] : scripts_) {
    if (script) {
      scripts.push_back(script.get());
    }
  }
  std::sort(scripts.begin(), scripts.end(),
            [](const CheckedScript* a, const CheckedScript* b) { return a->name < b->name; });
  return scripts;
}

QString CheckedNovel::NameOf(const QString& path) const {
  return QDir(folder_).relativeFilePath(path);
}
