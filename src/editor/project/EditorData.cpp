/*
 * Looks for the editor's data files in three folders derived from the program folder, returning
 * the first one that holds the file.
 */
#include "editor/project/EditorData.h"

#include <QDir>
#include <QFileInfo>

QStringList EditorDataFolders(const EditorState& state) {
  const QDir program(state.ProgramFolder);
  QStringList folders;
  for (const char* relative : {".", "../lib/zunta", "../share/zunta"}) {
    folders.append(QDir::cleanPath(program.filePath(QLatin1String(relative))) + u'/');
  }
  return folders;
}

QString EditorDataFile(const EditorState& state, const QString& name) {
  for (const QString& folder : EditorDataFolders(state)) {
    // isFile skips a folder of that name.
    if (QFileInfo(folder + name).isFile()) {
      return folder + name;
    }
  }
  return QString();
}
