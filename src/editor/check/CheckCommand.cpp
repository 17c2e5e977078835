/*
 * Runs the command-line check. It loads the project into an EditorState, runs CheckProject, and
 * prints each finding on standard output. It then writes a count of errors and warnings to
 * standard error and returns 1 for bad usage, a load failure or any error finding.
 */
#include "editor/check/CheckCommand.h"

#include <QFileInfo>
#include <algorithm>
#include <iostream>

#include "common/ProgramTexts.h"
#include "editor/check/ProjectCheck.h"
#include "editor/project/EditorState.h"
#include "editor/project/ProjectFile.h"

int RunCheckCommand(const QStringList& arguments) {
  // Exactly one argument is accepted, and it must not look like an option.
  if (arguments.size() != 1 || arguments[0].startsWith(QLatin1String("--"))) {
    std::cerr << ProgramText("zuntaedit", "使い方: zuntaedit --check PROJECT.QRX").toStdString()
              << std::endl;
    return 1;
  }
  EditorState state;
  const QFileInfo project(arguments[0]);
  if (QString why; !LoadProject(state, project.absoluteFilePath(), &why)) {
    std::cerr << QStringLiteral("読み込みエラーです: %1").arg(why).toStdString() << std::endl;
    return 1;
  }
  const std::vector<Finding> findings = CheckProject(state);
  for (const Finding& finding : findings) {
    std::cout << FormatFinding(finding).toStdString() << '\n';
  }
  std::cout.flush();
  // Errors are counted as every finding that is not a warning.
  const auto warnings = std::count_if(findings.begin(), findings.end(),
                                      [](const Finding& f) { return IsWarning(f.kind); });
  std::cerr << QStringLiteral("エラー %1 件、警告 %2 件")
                   .arg(static_cast<qsizetype>(findings.size()) - warnings)
                   .arg(warnings)
                   .toStdString()
            << std::endl;
  return HasErrors(findings) ? 1 : 0;
}
