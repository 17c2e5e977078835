/*
 * Decides which finding kinds are warnings: the five kinds listed here are warnings and every
 * other kind is an error. The same rule drives the text of each output line, the sort order and
 * the error test.
 */
#include "editor/check/Finding.h"

#include <algorithm>

bool IsWarning(FindingKind kind) {
  switch (kind) {
    case FindingKind::TextBeforeCommand:
    case FindingKind::SecondCommand:
    case FindingKind::ExtraArgument:
    case FindingKind::FileNameCase:
    case FindingKind::NotCp932:
      return true;
    default:
      return false;
  }
}

QString FormatFinding(const Finding& finding) {
  return QStringLiteral("%1:%2: %3: %4")
      .arg(finding.file)
      .arg(finding.line)
      .arg(IsWarning(finding.kind) ? QStringLiteral("警告") : QStringLiteral("エラー"),
           finding.message);
}

void SortFindings(std::vector<Finding>& findings) {
  // The sort is stable, so findings on one line keep their report order. Files compare by UTF-16
  // code units, with letter case counting.
  std::stable_sort(findings.begin(), findings.end(), [](const Finding& a, const Finding& b) {
    const int byFile = QString::compare(a.file, b.file);
    return byFile != 0 ? byFile < 0 : a.line < b.line;
  });
}

bool HasErrors(const std::vector<Finding>& findings) {
  return std::any_of(findings.begin(), findings.end(),
                     [](const Finding& f) { return !IsWarning(f.kind); });
}
