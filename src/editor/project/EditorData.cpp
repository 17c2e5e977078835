#include "editor/project/EditorData.h"

#include <QDir>
#include <QFileInfo>

QString EditorDataFile(const EditorState& state, const QString& name) {
  const QDir program(state.ProgramFolder);
  for (const QString& candidate :
       {program.filePath(name), program.filePath(QStringLiteral("../share/zunta/") + name)}) {
    if (QFileInfo(candidate).isFile()) {
      return QDir::cleanPath(candidate);
    }
  }
  return QString();
}
