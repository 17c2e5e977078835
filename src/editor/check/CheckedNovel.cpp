/*
 * Gives the script checker its view of the project folder. Look caches how each name resolves.
 * Load reads a script once, decodes it as the player does, reports findings about the whole file,
 * and indexes the script's label endings, loop heads and loop ends for the line checks. Script and
 * Scripts only hand back what Load has already read, so every script must be loaded before the
 * checks that look it up.
 */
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

// The index of the first line holding a character that matches, or -1.
template <typename Matches>
int FirstLineWith(const QList<QStringView>& lines, Matches matches) {
  // The index returned counts from 0. Callers add 1 to get a finding line.
  for (int i = 0; i < lines.size(); ++i) {
    if (std::any_of(lines[i].begin(), lines[i].end(), matches)) {
      return i;
    }
  }
  return -1;
}

// Findings about how the file's bytes read: characters that the player cannot read, or a form
// other than CP932, which the player reads but the editor saves as CP932.
void CheckEncoding(ScriptForm form, const CheckedScript& script, std::vector<Finding>& findings) {
  const QString formName = form == ScriptForm::Cp932  ? QStringLiteral("CP932 (Shift_JIS)")
                           : form == ScriptForm::Utf8 ? QStringLiteral("UTF-8")
                                                      : QStringLiteral("UTF-16");
  // Decoding turns bytes it cannot read into U+FFFD. Only the first line holding one is reported,
  // and that one finding stands for the whole script.
  const int unreadable = FirstLineWith(script.lines, [](QChar c) { return c == QChar(0xFFFD); });
  if (unreadable >= 0) {
    findings.push_back({script.name, unreadable + 1, FindingKind::UnreadableCharacter,
                        QStringLiteral("%1 として読めない文字があります。CP932 (Shift_JIS) "
                                       "で保存し直してください。")
                            .arg(formName)});
  } else if (form != ScriptForm::Cp932) {
    const int first = FirstLineWith(script.lines, [](QChar c) { return c.unicode() >= 0x80; });
    findings.push_back({script.name, std::max(first, 0) + 1, FindingKind::NotCp932,
                        QStringLiteral("%1 で保存されています。プレーヤーは読めますが、スクリプ"
                                       "トは CP932 (Shift_JIS) で書きます。エディタで開いて保存"
                                       "すると CP932 になります。")
                            .arg(formName)});
  }
}

// Fills in what jumps and loops look up in the script: the player looks at lines 0 to 5000.
void IndexScript(CheckedScript& script) {
  // Lines past the player's reach still get a class, so classes[i] exists for every lines[i]. Only
  // their labels and loop entries are left out.
  const int looked = std::min<int>(script.lines.size(), kLastScriptLine + 1);
  script.classes.reserve(script.lines.size());
  for (int i = 0; i < script.lines.size(); ++i) {
    const QStringView line = script.lines[i];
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
      // Only whole numbers that round to an integer enter loopEnds. Other values are left to the
      // line checks to report.
      if (ArgKind(kinds[a].toLatin1()) == ArgKind::LoopEnd) {
        const QStringView field = CommandField(line, a);
        if (IsWholeNumber(field)) {
          if (const auto m = RoundToInteger(ReadNumber(field))) {
            script.loopEnds.insert(*m);
          }
        }
      }
    }
  }
}

}  // namespace

std::optional<QStringView> IncludedScript(const CheckedScript& script, int i) {
  const QStringView line = script.lines[i];
  // classes must already be filled, as Load does through IndexScript. Command lines never count as
  // includes.
  if (script.classes[i].kind != LineKind::Ignored || !line.contains(kIncludeDirective)) {
    return std::nullopt;
  }
  return CommandField(line, 0);
}

CheckedNovel::CheckedNovel(const QString& folder) : folder_(folder) {}

// Lookups are cached by the name's exact text, so the same name is resolved only once.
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
    // The folder joined with the name as written, with "\" turned into "/". If it differs from the
    // path that was resolved, the file was found under another spelling of the name, which is
    // reported as OtherCase.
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
  // The slot is created before reading. If the read fails, the path keeps a null entry, so later
  // calls return nothing without reading again, and Scripts skips it.
  std::unique_ptr<CheckedScript>& slot = scripts_[path];
  const std::optional<std::string> bytes = ReadWholeFile(path);
  if (!bytes) {
    return nullptr;
  }
  slot = std::make_unique<CheckedScript>();
  CheckedScript& script = *slot;
  script.name = NameOf(path);
  DecodedScript decoded = DecodeScript(*bytes);
  script.text = std::move(decoded.text);
  script.lines = LineViews(script.text);
  CheckEncoding(decoded.form, script, findings);
  // Anything longer than the player's line count is reported once, at the first line the player
  // does not read.
  if (script.lines.size() > kLastScriptLine) {
    findings.push_back(
        {script.name, kLastScriptLine + 1, FindingKind::TooManyLines,
         QStringLiteral("スクリプトが %1 行あります。プレーヤーが読めるのは %2 行までです。")
             .arg(script.lines.size())
             .arg(kLastScriptLine)});
  }
  // Indexing runs after the findings about the file, so that labels and loop numbers are ready
  // before any line is checked.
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
  // Sorting is by the name inside the folder, not by the path the map is keyed on.
  std::sort(scripts.begin(), scripts.end(),
            [](const CheckedScript* a, const CheckedScript* b) { return a->name < b->name; });
  return scripts;
}

QString CheckedNovel::NameOf(const QString& path) const {
  return QDir(folder_).relativeFilePath(path);
}
