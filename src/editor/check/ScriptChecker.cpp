#include "editor/check/ScriptChecker.h"

#include <deque>

#include "common/Fields.h"
#include "common/ScriptRules.h"
#include "editor/check/CheckedNovel.h"
#include "editor/check/LineChecks.h"

namespace {

// The project file's first file row is its line 3.
constexpr int kFirstFileRow = 3;

// Looks up the scripts that the project lists; findings about the rows go to the project file.
std::deque<QString> ListedScripts(CheckedNovel& novel, const QString& projectName,
                                  const QStringList& files, std::vector<Finding>& findings) {
  std::deque<QString> paths;
  for (int row = 0; row < files.size(); ++row) {
    const QString& name = files[row];
    if (!name.endsWith(QLatin1String(".txt"), Qt::CaseInsensitive)) {
      continue;
    }
    const NameLookup& lookup = novel.Look(name);
    const int line = row + kFirstFileRow;
    switch (lookup.outcome) {
      case NameLookup::Refused:
        findings.push_back({projectName, line, FindingKind::FileOutsideFolder, lookup.problem});
        break;
      case NameLookup::Missing:
        findings.push_back(
            {projectName, line, FindingKind::MissingFile,
             QStringLiteral("スクリプト「%1」がプロジェクトのフォルダにありません。").arg(name)});
        break;
      case NameLookup::OtherCase:
      case NameLookup::Found:
        paths.push_back(lookup.path);
        break;
    }
  }
  return paths;
}

// Looks name up and adds it to paths when it is a script that can be found.
void AddScript(CheckedNovel& novel, const QString& name, std::deque<QString>& paths) {
  if (name.isEmpty() || HoldsPlaceholderPrefix(name)) {
    return;
  }
  const NameLookup& lookup = novel.Look(name);
  if (lookup.outcome == NameLookup::Found || lookup.outcome == NameLookup::OtherCase) {
    paths.push_back(lookup.path);
  }
}

// The scripts that the commands of script change to, and those it includes, looked up in the
// project folder.
void AddScriptsNamed(CheckedNovel& novel, const CheckedScript& script, std::deque<QString>& paths) {
  for (int i = 0; i < script.lines.size(); ++i) {
    if (const std::optional<QStringView> included = IncludedScript(script, i)) {
      AddScript(novel, included->toString(), paths);
    }
    if (script.classes[i].kind != LineKind::Command) {
      continue;
    }
    const QLatin1StringView kinds = CommandArguments(script.classes[i].command);
    for (int a = 0; a < kinds.size(); ++a) {
      if (ArgKind(kinds[a].toLatin1()) == ArgKind::Script) {
        AddScript(novel, CommandField(script.lines[i], a).toString(), paths);
      }
    }
  }
}

}  // namespace

std::vector<Finding> CheckScripts(const QString& folder, const QString& projectName,
                                  const QStringList& files) {
  std::vector<Finding> findings;
  CheckedNovel novel(folder);
  std::deque<QString> paths = ListedScripts(novel, projectName, files, findings);
  while (!paths.empty()) {
    const QString path = paths.front();
    paths.pop_front();
    if (novel.Script(path) != nullptr) {
      continue;
    }
    const CheckedScript* script = novel.Load(path, findings);
    if (script != nullptr) {
      AddScriptsNamed(novel, *script, paths);
    }
  }
  for (const CheckedScript* script : novel.Scripts()) {
    for (int i = 0; i < script->lines.size(); ++i) {
      CheckLine(novel, *script, i, findings);
    }
  }
  SortFindings(findings);
  return findings;
}
