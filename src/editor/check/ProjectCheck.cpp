#include "editor/check/ProjectCheck.h"

#include <QFileInfo>
#include <algorithm>

#include "common/Files.h"
#include "common/Paths.h"
#include "editor/check/ScriptChecker.h"
#include "editor/compile/CompileAndRun.h"
#include "editor/compile/Compiler.h"
#include "editor/compile/ReferenceScanner.h"

namespace {

// Whether findings already hold a finding about a file at this file and line.
bool FileFoundAt(const std::vector<Finding>& findings, const QString& file, int line) {
  return std::any_of(findings.begin(), findings.end(), [&](const Finding& finding) {
    return finding.file == file && finding.line == line &&
           (finding.kind == FindingKind::MissingFile ||
            finding.kind == FindingKind::FileOutsideFolder);
  });
}

// Why the row names no file the build can pack: outside the folder, missing, or no regular file.
// Empty when it names one.
QString RowProblem(const QString& folder, const QString& row) {
  const ResolvedPath resolved = ResolveInFolder(folder, row);
  if (!resolved.error.isEmpty()) {
    return resolved.error;
  }
  const QFileInfo file(resolved.path);
  if (!file.exists()) {
    return QStringLiteral("ファイル「%1」がプロジェクトのフォルダにありません。")
        .arg(ShortName(row));
  }
  if (!file.isFile()) {
    return QStringLiteral("「%1」は通常のファイルではありません。").arg(ShortName(row));
  }
  return QString();
}

}  // namespace

std::vector<Finding> CheckProject(const EditorState& state) {
  const QString projectName = QFileInfo(state.ProjectPath).fileName();
  std::vector<Finding> findings =
      CheckScripts(state.ProjectFolder, projectName, state.ProjectFiles);
  constexpr int kFirstFileRow = 3;
  QStringList rows;
  for (qsizetype i = 0; i < state.ProjectFiles.size(); ++i) {
    const QString& row = state.ProjectFiles[i];
    const int line = static_cast<int>(i) + kFirstFileRow;
    if (row.isEmpty()) {
      continue;
    }
    const QString problem = RowProblem(state.ProjectFolder, row);
    if (problem.isEmpty()) {
      rows.append(row);
    } else if (!FileFoundAt(findings, projectName, line)) {
      findings.push_back({projectName, line, FindingKind::MissingFile, problem});
    }
  }
  QStringList scanned = rows;
  ReferenceScan scan(scanned);
  ScanProjectScripts(scan, state.ProjectFolder);
  QStringList packed;
  for (const QString& row : std::as_const(scanned)) {
    // Rows of the project were looked at above; only the names the scan added are new.
    const auto origin = scan.origins.constFind(row);
    const QString problem =
        origin == scan.origins.constEnd() ? QString() : RowProblem(state.ProjectFolder, row);
    if (problem.isEmpty()) {
      packed.append(row);
    } else if (!FileFoundAt(findings, origin->script, origin->line)) {
      findings.push_back(
          {origin->script, origin->line, FindingKind::MissingFile,
           problem + QStringLiteral("（ビルドはこの行の名前をまとめようとします）")});
    }
  }
  for (const QString& problem :
       CompileProblems(packed, state.ProjectFolder, WithExeExtension(state.ExeName))) {
    // A finding is one line.
    findings.push_back(
        {projectName, 1, FindingKind::BuildRefusal, QString(problem).replace(u'\n', u' ')});
  }
  SortFindings(findings);
  return findings;
}
