/*
 * Lists a project's scripts from its file list rows and picks the script a step before or after
 * the current one, wrapping round at either end.
 */
#include "editor/ui/ScriptSwitching.h"

QStringList ProjectScripts(const QStringList& rows) {
  QStringList scripts;
  // Row 0 is the folder row.
  for (qsizetype i = 1; i < rows.size(); ++i) {
    if (rows[i].endsWith(QLatin1String(".txt"), Qt::CaseInsensitive)) {
      scripts.append(rows[i]);
    }
  }
  return scripts;
}

QString NeighbourScript(const QStringList& scripts, const QString& current, int step) {
  if (scripts.isEmpty()) {
    return QString();
  }
  const qsizetype at = scripts.indexOf(current);
  if (at < 0) {
    return step > 0 ? scripts.constFirst() : scripts.constLast();
  }
  const qsizetype count = scripts.size();
  // With 3 scripts, current at 0 and step -1: ((0 - 1) % 3 + 3) % 3 = 2, which is the last.
  return scripts[((at + step) % count + count) % count];
}
